// The default operations of the linear-program slot, on lp_solve 5.5. Column 1 is the load factor lambda
// (maximised, 0 .. 1e6); then per element its variable forces and, for a symmetric hull, one absolute-value
// column per variable force. Rows 1..n balance the section components; per element follow its absolute-value
// rows (a_k >= |y_k|) and its facet rows (normal . x <= rhs). A re-solve changes only the lambda coefficients
// and the types of free rows.

#include "sections/checks/lp_program.h"

#include <lp_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

/// Break-at accuracy of lp_solve's numeric checks, and how often it is relaxed (by 5 each time) after a failure.
constexpr double Numeric_Accuracy = 0.00001;
// From a threshold of 1e-5 the three rounds run at 5e-5, 2.5e-4 and 1.25e-3.
constexpr double Accuracy_Relaxation = 5.0;
constexpr int Accuracy_Retries = 3;
/// Smallest load factor that still gives a utilisation 1/f.
constexpr double Smallest_Load_Factor = 1e-10;

/// LP_CODE of an lp_solve status s (index s - NOMEMORY).
constexpr int First_Status = NOMEMORY;
// The table spans NOMEMORY (-2) to ACCURACYERROR (25): OPTIMAL (0) sits at index 2, INFEASIBLE (2)
// at index 4 and ACCURACYERROR at the last index, 27. The position of an entry is the mapping, so
// none can be moved or dropped alone.
constexpr std::array<int, 28> Status_Codes = {
    LP_Out_of_Memory,   LP_Failure, LP_Solved,  LP_Failure, LP_Infeasible, LP_Unbounded, LP_Degenerate,
    LP_Numeric_Trouble, LP_Failure, LP_Failure, LP_Failure, LP_Failure,    LP_Failure,   LP_Failure,
    LP_Failure,         LP_Failure, LP_Failure, LP_Failure, LP_Failure,    LP_Failure,   LP_Failure,
    LP_Failure,         LP_Failure, LP_Failure, LP_Failure, LP_Failure,    LP_Failure,   LP_Numeric_Trouble};

// A status outside the table becomes LP_Failure instead of reading past the array.
int Code_of_Status(int status)
{
    const int index = status - First_Status;
    return index >= 0 && index < static_cast<int>(Status_Codes.size()) ? Status_Codes[static_cast<std::size_t>(index)]
                                                                       : LP_Failure;
}

// With lambda and the variables at zero, each row holds as long as no facet rhs is negative. An
// infeasible status then points to numerics rather than to the section, which is why it is retried
// along with the two numeric failures.
bool Is_Retry_Status(int status)
{
    return status == INFEASIBLE || status == NUMFAILURE || status == ACCURACYERROR;
}

int Lambda_Column()
{
    return 1;
}

// lp_solve numbers columns from 1 and lambda takes the first, hence the 2: an element with
// Column_Offset 6 has its first variable force in column 8. The variable number counts only forces
// that are not fixed, so it can be smaller than the force index k.
int Force_Column(const LP_ELEMENT& e, int variable)
{
    return 2 + e.Column_Offset + variable;
}

// Meaningful for a symmetric element only, as others own no absolute-value columns. The same
// variable number links a force to its absolute value.
int Abs_Column(const LP_ELEMENT& e, int variable)
{
    return 2 + e.Abs_Column_Offset + variable;
}

/// Column of force k (index among all d forces) for the facet rows; 0 for a fixed force.
int Facet_Column(const LP_ELEMENT& e, int k, int variable)
{
    // 0 can mark a fixed force because no lp_solve column has that number. Callers advance their
    // variable counter only when they get a real column.
    if (Is_LP_Force_Fixed(&e, k)) {
        return 0;
    }
    return Is_LP_Element_Symmetric(&e) != 0 ? Abs_Column(e, variable) : Force_Column(e, variable);
}

int Row_Code(const LP_PROBLEM& p, int r)
{
    return p.Row_Codes != nullptr ? p.Row_Codes[r] : r;
}

// Forces are multiples of their plastic capacity, so a bounded force stays within -1..1, a
// non-negative one starts at 0, and both flags together give 0..1. The absolute-value columns keep
// lp_solve's default lower bound of 0. Returns false as soon as lp_solve refuses a bound.
bool Set_Column_Bounds(lprec* lp, const LP_ELEMENT& e, double infinity)
{
    const bool symmetric = Is_LP_Element_Symmetric(&e) != 0;
    for (int k = 0, v = 0; k < e.Force_Count; ++k) {
        if (Is_LP_Force_Fixed(&e, k)) {
            continue;
        }
        const std::uint32_t flags = e.Component_Flags != nullptr ? e.Component_Flags[k] : 0u;
        const bool bounded = (flags & LP_FORCE_BOUNDED) != 0;
        const bool non_negative = (flags & LP_FORCE_NON_NEGATIVE) != 0;
        const int column = Force_Column(e, v);
        const double lower = non_negative ? 0.0 : (bounded ? -1.0 : -infinity);
        const double upper = bounded ? 1.0 : infinity;
        if (!set_lowbo(lp, column, lower) || !set_upbo(lp, column, upper)) {
            return false;
        }
        if (symmetric && bounded && !set_upbo(lp, Abs_Column(e, v), 1.0)) {
            return false;
        }
        ++v;
    }
    return true;
}

// Row r + 1 balances component r, and Set_Load_Coefficients relies on that number. A component to
// which no element contributes therefore still gets its row; a non-zero load on it later forces
// lambda to 0 unless the row is free. The lambda entry stays 0 here.
bool Add_Equilibrium_Rows(lprec* lp, const LP_PROBLEM& p, std::vector<double>& dense)
{
    for (int r = 0; r < p.Row_Count; ++r) {
        std::fill(dense.begin(), dense.end(), 0.0);
        const int code = Row_Code(p, r);
        for (const LP_ELEMENT* e : p.Elements) {
            const double* row = e != nullptr ? Find_LP_Element_Row(e, code) : nullptr;
            if (row == nullptr) {
                continue;
            }
            for (int k = 0, v = 0; k < e->Force_Count; ++k) {
                if (!Is_LP_Force_Fixed(e, k)) {
                    dense[static_cast<std::size_t>(Force_Column(*e, v++))] = row[k];
                }
            }
        }
        if (!add_constraint(lp, dense.data(), EQ, 0.0)) {
            return false;
        }
    }
    return true;
}

// The order, absolute-value rows before facet rows, has to agree with Facet_Row_Offset, from which
// Set_Facet_Coefficients computes its row numbers.
bool Add_Element_Rows(lprec* lp, const LP_ELEMENT& e, std::vector<double>& values, std::vector<int>& columns)
{
    const int v_count = e.Force_Count - Count_LP_Fixed_Forces(&e);
    if (Is_LP_Element_Symmetric(&e) != 0) {
        for (int v = 0; v < v_count; ++v) {
            // The two rows are -y - a <= 0 and y - a <= 0. For y = -0.4 the first demands a >= 0.4
            // and the second a >= -0.4, so together they give a >= |y|.
            int pair[2] = {Force_Column(e, v), Abs_Column(e, v)};
            double lower[2] = {-1.0, -1.0}, upper[2] = {1.0, -1.0};
            if (!add_constraintex(lp, 2, lower, pair, LE, 0.0) || !add_constraintex(lp, 2, upper, pair, LE, 0.0)) {
                return false;
            }
        }
    }
    for (int j = 0; j < e.Facet_Count; ++j) {
        double rhs = 0.0;
        const double* normal = Get_LP_Element_Facet(&e, j, &rhs);
        int count = 0;
        for (int k = 0, v = 0; k < e.Force_Count; ++k) {
            const int column = Facet_Column(e, k, v);
            if (column == 0) {
                continue;
            }
            ++v;
            values[static_cast<std::size_t>(count)] = normal[k];
            columns[static_cast<std::size_t>(count++)] = column;
        }
        // The row is added even when the element has only fixed forces and count is 0: its lambda
        // coefficient comes with the load, and later rows must keep their numbers.
        if (!add_constraintex(lp, count, values.data(), columns.data(), LE, rhs)) {
            return false;
        }
    }
    return true;
}

bool Fill_lp_solve_Model(lprec* lp, const LP_PROBLEM& p, int columns)
{
    set_maxim(lp);
    const double infinity = get_infinite(lp);
    set_verbose(lp, CRITICAL);
    // Row entry mode makes appending rows cheap. lp_solve expects the objective before the
    // constraints in this mode, and the mode has to be switched off before the first solve, which
    // the last statement does.
    if (!set_add_rowmode(lp, TRUE) || !set_obj(lp, Lambda_Column(), 1.0) ||
        !set_upbo(lp, Lambda_Column(), LP_Load_Factor_Bound)) {
        return false;
    }
    for (const LP_ELEMENT* e : p.Elements) {
        if (e != nullptr && !Set_Column_Bounds(lp, *e, infinity)) {
            return false;
        }
    }
    // lp_solve reads a dense row from index 1, so the buffer has one entry more than there are
    // columns and entry 0 goes unused.
    std::vector<double> dense(static_cast<std::size_t>(columns + 1), 0.0);
    if (!Add_Equilibrium_Rows(lp, p, dense)) {
        return false;
    }
    std::vector<double> values(static_cast<std::size_t>(columns + 1));
    std::vector<int> numbers(static_cast<std::size_t>(columns + 1));
    for (const LP_ELEMENT* e : p.Elements) {
        if (e != nullptr && !Add_Element_Rows(lp, *e, values, numbers)) {
            return false;
        }
    }
    return set_add_rowmode(lp, FALSE) != 0;
}

/// Fixed values to the program's normalised form: divided by the scale, load-scaled ones also multiplied by f_y.
void Normalise_Fixed_Values(const LP_PROBLEM& p, LP_RESULT& result, double f_y)
{
    // Works in place on the values the caller left in the result; Collect_Element_Results turns
    // them back into real forces after a successful solve. Variable forces are skipped, since
    // their values are overwritten from the solution.
    for (std::size_t i = 0; i < p.Elements.size(); ++i) {
        const LP_ELEMENT* e = p.Elements[i];
        if (e == nullptr) {
            continue;
        }
        double* x = result.Elements[i].Values;
        for (int k = 0; k < e->Force_Count; ++k) {
            if (!Is_LP_Force_Fixed(e, k)) {
                continue;
            }
            const double scale = e->Scales[static_cast<std::size_t>(k)];
            if (scale != 0.0) {
                x[k] /= scale;
            }
            // Component_Flags can be read without a null check here, because null flags mean that
            // every force is free and the loop has then skipped it.
            if ((e->Component_Flags[k] & LP_FORCE_LOAD_SCALED) != 0 && f_y != 0.0) {
                x[k] *= f_y;
            }
        }
    }
}

// Row r reads lambda * (fixed contribution - load) + variable contribution = 0, so fixed and
// variable forces together balance lambda times the load. With load 50 and a fixed contribution of
// 20 the coefficient is -30, and the variable forces must supply 30 lambda.
bool Set_Load_Coefficients(lprec* lp, const LP_PROBLEM& p, const LP_RESULT& result, const double* load,
                           const int* free_rows)
{
    for (int r = 0; r < p.Row_Count; ++r) {
        const int row = r + 1;
        // A free row constrains nothing, so its lambda coefficient does not matter and the load
        // component is left unbalanced.
        if (free_rows != nullptr && free_rows[r] != 0) {
            if (!set_constr_type(lp, row, FR)) {
                return false;
            }
            continue;
        }
        double lambda = -load[r];
        for (std::size_t i = 0; i < p.Elements.size(); ++i) {
            const LP_ELEMENT* e = p.Elements[i];
            const double* coefficients = e != nullptr ? Find_LP_Element_Row(e, Row_Code(p, r)) : nullptr;
            if (coefficients == nullptr || e->Fixed_Count == 0) {
                continue;
            }
            for (int k = 0; k < e->Force_Count; ++k) {
                if (Is_LP_Force_Fixed(e, k)) {
                    lambda += coefficients[k] * result.Elements[i].Values[k];
                }
            }
        }
        if (!set_mat(lp, row, Lambda_Column(), lambda) || !set_constr_type(lp, row, EQ) || !set_rh(lp, row, 0.0)) {
            return false;
        }
    }
    return true;
}

// Fixed forces grow with lambda, so their share of normal . x moves into the lambda column and the
// rhs stays as built. Elements without fixed forces are skipped, since their lambda coefficients
// are still 0.
bool Set_Facet_Coefficients(lprec* lp, const LP_PROBLEM& p, const LP_RESULT& result)
{
    for (std::size_t i = 0; i < p.Elements.size(); ++i) {
        const LP_ELEMENT* e = p.Elements[i];
        if (e == nullptr || e->Fixed_Count == 0 || e->Component_Flags == nullptr) {
            continue;
        }
        const bool symmetric = Is_LP_Element_Symmetric(e) != 0;
        const double* x = result.Elements[i].Values;
        for (int j = 0; j < e->Facet_Count; ++j) {
            const double* normal = Get_LP_Element_Facet(e, j, nullptr);
            double lambda = 0.0;
            for (int k = 0; k < e->Force_Count; ++k) {
                if (Is_LP_Force_Fixed(e, k)) {
                    // For a symmetric hull the facet rows act on absolute values. As lambda is
                    // never negative, |lambda x| equals lambda |x| and the share stays linear in
                    // lambda.
                    lambda += normal[k] * (symmetric ? std::fabs(x[k]) : x[k]);
                }
            }
            // With 3 equilibrium rows and a symmetric first element of 2 variable forces, rows 4
            // to 7 are its absolute-value rows, Facet_Row_Offset is 4 and its first facet is row
            // 8.
            const int row = p.Row_Count + 1 + e->Facet_Row_Offset + j;
            if (!set_mat(lp, row, Lambda_Column(), lambda)) {
                return false;
            }
        }
    }
    return true;
}

/// Solves, relaxing the accuracy threshold after infeasible or numerically failed runs; the lp_solve status.
int Solve_with_Retries(lprec* lp)
{
    unscale(lp);
    int status = solve(lp);
    if (!Is_Retry_Status(status)) {
        return status;
    }
    const double saved = get_break_numeric_accuracy(lp);
    double accuracy = saved;
    for (int retry = 0; retry < Accuracy_Retries && Is_Retry_Status(status); ++retry) {
        accuracy *= Accuracy_Relaxation;
        set_break_numeric_accuracy(lp, accuracy);
        unscale(lp);
        status = solve(lp);
    }
    // The threshold is restored whatever the last status was, so relaxation does not outlast this
    // call.
    set_break_numeric_accuracy(lp, saved);
    return status;
}

/// Line values at the limit state, equilibrium sums, line load factors; then the values to real forces.
void Collect_Element_Results(const LP_PROBLEM& p, LP_RESULT& result, const std::vector<double>& columns, double lambda,
                             double f_y)
{
    const double f = result.Load_Factor, U = result.Utilisation;
    bool first = true;
    for (std::size_t i = 0; i < p.Elements.size(); ++i) {
        const LP_ELEMENT* e = p.Elements[i];
        if (e == nullptr) {
            continue;
        }
        LP_ELEMENT_RESULT& r = result.Elements[i];
        double* x = r.Values;
        // get_variables returns column 1 at index 0, hence the - 1. Fixed forces have no column;
        // their limit value is lambda times the normalised value.
        for (int k = 0, v = 0; k < e->Force_Count; ++k) {
            x[k] =
                Is_LP_Force_Fixed(e, k) ? lambda * x[k] : columns[static_cast<std::size_t>(Force_Column(*e, v++) - 1)];
        }
        for (int row = 0; row < p.Row_Count; ++row) {
            const double* c = Find_LP_Element_Row(e, Row_Code(p, row));
            for (int k = 0; c != nullptr && k < e->Force_Count; ++k) {
                result.Sums[static_cast<std::size_t>(row)] += c[k] * x[k];
            }
        }
        // The hull works on normalised forces, so both this and the sums above must come before x
        // is scaled back.
        const double E = f * Hull_Inverse_Norm(e->Hull, x);
        r.Line_Load_Factor = E;
        r.Line_Utilisation = std::fabs(E) > Smallest_Load_Factor ? 1.0 / E : LP_Utilisation_Unbounded;
        // Brings the forces from the limit state down to the applied load: with x = 0.5, scale
        // 100, lambda = 2 and f_y = 20, U is 1/40 and the force is 0.5 * 100 * 20 / 40 = 25.
        // Load-scaled forces leave f_y out, because Normalise_Fixed_Values has already multiplied
        // it into the fixed ones.
        for (int k = 0; k < e->Force_Count; ++k) {
            const bool load_scaled = (e->Component_Flags != nullptr && (e->Component_Flags[k] & LP_FORCE_LOAD_SCALED));
            x[k] *= e->Scales[static_cast<std::size_t>(k)] * (load_scaled ? U : f_y * U);
        }
        // The first element present seeds both extremes; the starting value 0 would otherwise win
        // the minimum.
        if (first || E < result.Smallest_Line_Load_Factor) {
            result.Smallest_Line_Load_Factor = E;
        }
        if (first || r.Line_Utilisation > result.Largest_Line_Utilisation) {
            result.Largest_Line_Utilisation = r.Line_Utilisation;
        }
        first = false;
    }
}

// Sums arrive at the limit state in normalised form, and f_y * U = 1/lambda brings them to the
// applied load: load 50, lambda 2 and a sum of 100 leave 50 - 0.5 * 100 = 0. Free rows are
// included, so theirs is the part of the load not balanced.
void Collect_Residuals(LP_RESULT& result, const double* load, double f_y)
{
    result.Smallest_Residual = result.Largest_Residual = 0.0;
    for (int r = 0; r < result.Row_Count; ++r) {
        double& sum = result.Sums[static_cast<std::size_t>(r)];
        sum = load[r] - f_y * result.Utilisation * sum;
        if (r == 0 || sum < result.Smallest_Residual) {
            result.Smallest_Residual = sum;
        }
        if (r == 0 || sum > result.Largest_Residual) {
            result.Largest_Residual = sum;
        }
    }
}

} // namespace

// Returns a model even on failure, with Lp null and the reason in Code; Resolve_lp_solve_Model
// then reports failure. The problem is only referenced and must outlive the model, because each
// re-solve reads its elements again.
LP_MODEL* Build_lp_solve_Model(const LP_PROBLEM* problem, void*)
{
    auto* model = new LP_MODEL{problem, nullptr, LP_Failure};
    if (problem == nullptr) {
        return model;
    }
    const int v_columns = problem->Total_Forces - problem->Total_Fixed;
    const int columns = 1 + v_columns + problem->Total_Abs_Columns;
    lprec* lp = make_lp(0, columns);
    if (lp == nullptr) {
        model->Code = LP_Out_of_Memory;
        return model;
    }
    if (!Fill_lp_solve_Model(lp, *problem, columns)) {
        delete_lp(lp);
        model->Code = LP_Failure;
        return model;
    }
    set_break_numeric_accuracy(lp, Numeric_Accuracy);
    // No load is in the lambda column yet, and the status of this run is not evaluated: a model
    // counts as built once its rows and bounds are in.
    solve(lp);
    model->Lp = lp;
    model->Code = LP_Solved;
    return model;
}

// Returns 1 with the result filled, or 0 with the reason in Code. The result must be laid out for
// the same problem, as its elements and sums are indexed in parallel, and its value area must hold
// the real fixed forces on entry.
int Resolve_lp_solve_Model(LP_MODEL* model, const double* load, const int* free_rows, double f_y, LP_RESULT* result,
                           void*)
{
    if (model == nullptr) {
        return 0;
    }
    const LP_PROBLEM* p = model->Problem;
    if (model->Lp == nullptr || p == nullptr || load == nullptr || result == nullptr) {
        model->Code = LP_Failure;
        return 0;
    }
    // lp_solve starts a solve from the state its last solve left, and a degenerate program then ends at another
    // optimal vertex, with a utilisation that differs in the ninth digit: the result of a check would depend on
    // the checks before it, and on the list, whose text evaluates the section once more. Each solve therefore
    // works on a copy of the model as built.
    const std::unique_ptr<lprec, decltype(&delete_lp)> copy(copy_lp(model->Lp), &delete_lp);
    lprec* const lp = copy.get();
    if (lp == nullptr) {
        model->Code = LP_Out_of_Memory;
        return 0;
    }
    std::vector<double> columns(static_cast<std::size_t>(get_Ncolumns(lp) + 1));
    // Has to precede both coefficient steps, which read the normalised fixed values from the
    // result.
    Normalise_Fixed_Values(*p, *result, f_y);
    if (!Set_Load_Coefficients(lp, *p, *result, load, free_rows) || !Set_Facet_Coefficients(lp, *p, *result)) {
        model->Code = LP_Failure;
        return 0;
    }
    const int status = Solve_with_Retries(lp);
    if (status != OPTIMAL) {
        model->Code = Code_of_Status(status);
        return 0;
    }
    // Lambda alone has an objective coefficient, and it is 1, so the objective value is lambda
    // itself.
    const double lambda = get_objective(lp);
    if (!get_variables(lp, columns.data())) {
        model->Code = LP_Failure;
        return 0;
    }
    // With lambda = 0.05 and f_y = 23.5 the load factor is 1.175 and the utilisation 1/1.175 =
    // 0.851. A load factor of practically zero gets the marker value instead of a division by it.
    result->Load_Factor = lambda * f_y;
    result->Utilisation =
        std::fabs(result->Load_Factor) > Smallest_Load_Factor ? 1.0 / result->Load_Factor : LP_Utilisation_Unbounded;
    result->Smallest_Line_Load_Factor = result->Largest_Line_Utilisation = 0.0;
    result->Ratio = 1.0;
    std::fill(result->Sums.begin(), result->Sums.end(), 0.0);
    Collect_Element_Results(*p, *result, columns, lambda, f_y);
    if (result->Load_Factor > 0.0) {
        result->Ratio = result->Smallest_Line_Load_Factor / result->Load_Factor;
    }
    Collect_Residuals(*result, load, f_y);
    model->Code = LP_Solved;
    return 1;
}

// Frees the solver record and the model but not the borrowed problem. Lp is null after a failed
// build. The return value is 0 in either case.
int Delete_lp_solve_Model(LP_MODEL* model, void*)
{
    if (model == nullptr) {
        return 0;
    }
    if (model->Lp != nullptr) {
        delete_lp(model->Lp);
    }
    delete model;
    return 0;
}
