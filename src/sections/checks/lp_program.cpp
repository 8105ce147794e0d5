/*
 * Holds the data of a linear program for the plastic load factor and passes its solution on to an
 * exchangeable solver. Each element combines a shared interaction hull with its own matrix of row
 * coefficients, and a filler callback supplies the values. The layout step then assigns each
 * element its range of columns and rows, and a result can be sized once those totals exist.
 * Building, resolving and deleting a model go through one global table of solver functions, which
 * has to be set first.
 */
#include "sections/checks/lp_program.h"

#include <algorithm>

namespace {

// Null until Set_LP_Solver_Ops is called; until then building returns null, resolving returns 0
// and deleting does nothing.
const LP_SOLVER_OPS* LP_Solver_Ops = nullptr;

std::uint32_t Flag_of(const LP_ELEMENT* element, int k)
{
    // Without a flag list each force reads as 0, which makes it a variable with a column of its
    // own.
    return element->Component_Flags != nullptr ? element->Component_Flags[k] : 0u;
}

} // namespace

const LP_SOLVER_OPS Default_LP_Solver_Ops = {Build_lp_solve_Model, Resolve_lp_solve_Model, Delete_lp_solve_Model,
                                             nullptr};

// Stores the pointer and not a copy, so the table must outlive its use. The previous table is
// returned so that a caller can put it back afterwards.
const LP_SOLVER_OPS* Set_LP_Solver_Ops(const LP_SOLVER_OPS* ops)
{
    const LP_SOLVER_OPS* previous = LP_Solver_Ops;
    LP_Solver_Ops = ops;
    return previous;
}

const LP_SOLVER_OPS* Get_LP_Solver_Ops()
{
    return LP_Solver_Ops;
}

LP_MODEL* Build_LP_Model(const LP_PROBLEM* problem)
{
    const LP_SOLVER_OPS* ops = LP_Solver_Ops;
    return ops != nullptr && ops->Build != nullptr ? ops->Build(problem, ops->User_Data) : nullptr;
}

int Resolve_LP_Model(LP_MODEL* model, const double* load, const int* free_rows, double f_y, LP_RESULT* result)
{
    const LP_SOLVER_OPS* ops = LP_Solver_Ops;
    if (ops == nullptr || ops->Resolve == nullptr) {
        return 0;
    }
    return ops->Resolve(model, load, free_rows, f_y, result, ops->User_Data);
}

// The table is looked up again at each call, so the one in place here must be able to delete what
// the one at build time created.
void Delete_LP_Model(LP_MODEL* model)
{
    const LP_SOLVER_OPS* ops = LP_Solver_Ops;
    if (ops != nullptr && ops->Delete != nullptr) {
        ops->Delete(model, ops->User_Data);
    }
}

bool Is_LP_Force_Fixed(const LP_ELEMENT* element, int k)
{
    return (Flag_of(element, k) & LP_FORCE_FIXED) != 0;
}

int Count_LP_Fixed_Forces(const LP_ELEMENT* element)
{
    if (element == nullptr) {
        return 0;
    }
    int fixed = 0;
    for (int k = 0; k < element->Force_Count; ++k) {
        fixed += Is_LP_Force_Fixed(element, k) ? 1 : 0;
    }
    return fixed;
}

// Fixed forces get no column. An element with three forces, the last of them flagged as fixed, has
// two variable ones.
int Count_LP_Variable_Forces(const LP_ELEMENT* element)
{
    return element == nullptr ? 0 : element->Force_Count - Count_LP_Fixed_Forces(element);
}

int Is_LP_Element_Symmetric(const LP_ELEMENT* element)
{
    return element != nullptr ? Is_Hull_Symmetric(element->Hull) : 0;
}

// Keeps the pointers to the hull, flags and row codes without copying what they point to, so these
// must outlive the element. The matrix starts at zero with one row of d coefficients for each of
// the n rows.
LP_ELEMENT* New_LP_Element(const INTERACTION_HULL* hull, int n, const std::uint32_t* flags, const int* row_codes)
{
    if (hull == nullptr || n < 0) {
        return nullptr;
    }
    const int d = hull->Dimension;
    auto* element = new LP_ELEMENT{};
    element->Force_Count = d;
    element->Facet_Count = hull->Facet_Count;
    element->Row_Count = n;
    element->Component_Flags = flags;
    element->Row_Codes = row_codes;
    element->Matrix.assign(static_cast<std::size_t>(n * d), 0.0);
    element->Scales.assign(static_cast<std::size_t>(d), 0.0);
    element->Hull = hull;
    // Has to follow the assignment of the flags and the force count, from which it is counted.
    element->Fixed_Count = Count_LP_Fixed_Forces(element);
    return element;
}

void Free_LP_Element(LP_ELEMENT* element)
{
    delete element;
}

const double* Get_LP_Element_Row(const LP_ELEMENT* element, int r, int* code)
{
    // Set before the checks, so the caller reads -1 both for a bad row and for an element without
    // row codes.
    if (code != nullptr) {
        *code = -1;
    }
    if (element == nullptr || element->Matrix.empty() || r < 0 || r >= element->Row_Count) {
        return nullptr;
    }
    if (code != nullptr && element->Row_Codes != nullptr) {
        *code = element->Row_Codes[r];
    }
    return &element->Matrix[static_cast<std::size_t>(r * element->Force_Count)];
}

const double* Find_LP_Element_Row(const LP_ELEMENT* element, int code)
{
    if (element == nullptr || element->Matrix.empty()) {
        return nullptr;
    }
    // Without a code list the code is the row index itself.
    if (element->Row_Codes == nullptr) {
        return code >= 0 && code < element->Row_Count ? Get_LP_Element_Row(element, code, nullptr) : nullptr;
    }
    for (int r = 0; r < element->Row_Count; ++r) {
        // When a code occurs twice, the first row with it is returned.
        if (element->Row_Codes[r] == code) {
            return Get_LP_Element_Row(element, r, nullptr);
        }
    }
    return nullptr;
}

const double* Get_LP_Element_Facet(const LP_ELEMENT* element, int k, double* rhs)
{
    if (element == nullptr) {
        if (rhs != nullptr) {
            *rhs = 0.0;
        }
        return nullptr;
    }
    return Get_Hull_Facet(element->Hull, k, rhs);
}

// Gives each element a consecutive block of columns, variable forces first and then absolute
// values, and a block of rows, absolute-value rows first and then facets. Take two symmetric
// elements with 2 variable forces and 1 facet each. The first has columns from 0 and 2 and rows
// from 0 and 4; the second has columns from 4 and 6 and rows from 5 and 9. Null elements take no
// space.
void Layout_LP_Problem(LP_PROBLEM* problem)
{
    if (problem == nullptr) {
        return;
    }
    int K = 0, R_f = 0, R_a = 0;
    // The totals are cleared first, so the layout can be run again after the elements change.
    problem->Total_Forces = problem->Total_Fixed = problem->Total_Facet_Rows = 0;
    problem->Total_Abs_Columns = problem->Total_Abs_Rows = 0;
    for (LP_ELEMENT* e : problem->Elements) {
        if (e == nullptr) {
            continue;
        }
        // Counted anew because the flags may have been set after the element was created, as a
        // filler can do.
        e->Fixed_Count = Count_LP_Fixed_Forces(e);
        const int v = e->Force_Count - e->Fixed_Count;
        // The facets of a symmetric hull apply to absolute values, so each variable force then
        // needs one more column and two more rows.
        const bool symmetric = Is_LP_Element_Symmetric(e) != 0;
        e->Abs_Column_Count = symmetric ? v : 0;
        e->Abs_Row_Count = symmetric ? 2 * v : 0;
        e->Column_Offset = K;
        e->Abs_Column_Offset = K + v;
        e->Abs_Row_Offset = R_f + R_a;
        // Must stand between the two row offsets: the facet rows begin where this element's
        // absolute-value rows end.
        R_a += e->Abs_Row_Count;
        e->Facet_Row_Offset = R_f + R_a;
        K += v + e->Abs_Column_Count;
        R_f += e->Facet_Count;
        problem->Total_Forces += e->Force_Count;
        problem->Total_Fixed += e->Fixed_Count;
        problem->Total_Facet_Rows += e->Facet_Count;
        problem->Total_Abs_Columns += e->Abs_Column_Count;
        problem->Total_Abs_Rows += e->Abs_Row_Count;
    }
}

LP_PROBLEM* New_LP_Problem(const INTERACTION_HULL* hull, int n, const int* row_codes, int m, LP_ELEMENT_FILLER filler,
                           double f_y, void* user_data)
{
    if (hull == nullptr || filler == nullptr || m < 1 || n < 0) {
        return nullptr;
    }
    auto* problem = new LP_PROBLEM{};
    problem->Element_Count = m;
    problem->Row_Count = n;
    problem->Row_Codes = row_codes;
    // Null entries let Free_LP_Problem run on a half-filled list, since deleting null has no
    // effect.
    problem->Elements.assign(static_cast<std::size_t>(m), nullptr);
    for (int i = 0; i < m; ++i) {
        LP_ELEMENT* element = New_LP_Element(hull, n, nullptr, nullptr);
        // Stored before the filler runs, so that a failure releases this element together with the
        // earlier ones.
        problem->Elements[static_cast<std::size_t>(i)] = element;
        if (element == nullptr || filler(element, i, f_y, user_data) == 0) {
            Free_LP_Problem(problem);
            return nullptr;
        }
    }
    // Runs after all fillers, because flags set by them decide how many columns and rows each
    // element takes.
    Layout_LP_Problem(problem);
    return problem;
}

// Frees the elements with the problem but leaves the hull alone, which the elements share.
void Free_LP_Problem(LP_PROBLEM* problem)
{
    if (problem == nullptr) {
        return;
    }
    for (LP_ELEMENT* e : problem->Elements) {
        Free_LP_Element(e);
    }
    delete problem;
}

// Takes its sizes from the totals of the problem, so Layout_LP_Problem must have run before.
LP_RESULT* New_LP_Result(const LP_PROBLEM* problem)
{
    if (problem == nullptr) {
        return nullptr;
    }
    auto* result = new LP_RESULT{};
    result->Element_Count = problem->Element_Count;
    result->Total_Forces = problem->Total_Forces;
    result->Row_Count = problem->Row_Count;
    result->Sums.assign(static_cast<std::size_t>(problem->Row_Count), 0.0);
    result->Values.assign(static_cast<std::size_t>(problem->Total_Forces), 0.0);
    result->Ratio = 1.0;
    result->Elements.assign(static_cast<std::size_t>(problem->Element_Count), LP_ELEMENT_RESULT{});
    std::size_t offset = 0;
    for (std::size_t i = 0; i < problem->Elements.size(); ++i) {
        const LP_ELEMENT* e = problem->Elements[i];
        LP_ELEMENT_RESULT& r = result->Elements[i];
        r.Force_Count = e != nullptr ? e->Force_Count : 0;
        // Each element views its own slice of the common value array: with 3 forces each, the
        // second begins at index 3. The array must not be resized afterwards, or these pointers
        // would dangle.
        r.Values = result->Values.data() + offset;
        offset += static_cast<std::size_t>(r.Force_Count);
    }
    return result;
}

void Free_LP_Result(LP_RESULT* result)
{
    delete result;
}

// Overwrites the numbers in place and keeps the array sizes, so the elements' pointers into the
// values stay valid. The ratio and the element records are left as they are.
void Clear_LP_Result(LP_RESULT* result)
{
    if (result == nullptr) {
        return;
    }
    std::fill(result->Sums.begin(), result->Sums.end(), 0.0);
    std::fill(result->Values.begin(), result->Values.end(), 0.0);
}
