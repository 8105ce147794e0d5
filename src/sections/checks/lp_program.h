#pragma once
// The linear program of the plastic load factor: the largest factor lambda on a vector of section forces that
// the lines of a thin-walled section carry in equilibrium with partial internal forces inside each line's
// interaction hull. Forces are normalised: the program works at unit yield strength and f_y (kN/cm2) enters only
// when a load vector is solved (load factor f = lambda f_y). A replaceable solver stands behind one slot; the
// default operations use lp_solve. Build once per section, re-solve for every load vector, delete once.

#include "sections/checks/interaction_hull.h"

#include <cstdint>
#include <vector>

/// One line of the section: d partial forces with their section contributions, capacities and hull.
struct LP_ELEMENT
{
    int Force_Count;      ///< d, the hull's dimension
    int Fixed_Count;      ///< forces flagged LP_FORCE_FIXED
    int Facet_Count;      ///< the hull's facets
    int Column_Offset;    ///< element columns before this element's first variable
    int Facet_Row_Offset; ///< non-equilibrium rows before this element's first facet row
    int Abs_Column_Count; ///< variable count when the hull is symmetric, else 0
    int Abs_Row_Count;    ///< twice the variable count when symmetric, else 0
    int Abs_Column_Offset;
    int Abs_Row_Offset;
    int Row_Count;                        ///< n equilibrium rows
    const std::uint32_t* Component_Flags; ///< d words (borrowed); null: every force free
    const int* Row_Codes;                 ///< n section component codes (borrowed); null: row r has code r
    std::vector<double> Matrix;           ///< n x d: contribution of one unit normalised force to component r
    std::vector<double> Scales;           ///< d plastic capacities at unit yield strength
    const INTERACTION_HULL* Hull;         ///< borrowed
};

struct LP_PROBLEM
{
    int Element_Count;
    int Total_Forces;
    int Total_Fixed;
    int Total_Facet_Rows;
    int Total_Abs_Columns;
    int Total_Abs_Rows;
    int Row_Count;                     ///< n balanced section components
    const int* Row_Codes;              ///< borrowed; null: row r has code r
    std::vector<LP_ELEMENT*> Elements; ///< owned; an entry may be null and is skipped
};

struct LP_ELEMENT_RESULT
{
    int Force_Count;
    double* Values; ///< d values inside the LP_RESULT's value area
    double Line_Load_Factor;
    double Line_Utilisation;
};

struct LP_RESULT
{
    int Reserved;
    int Element_Count;
    int Total_Forces;
    int Row_Count;
    std::vector<double> Sums;   ///< n equilibrium sums; residuals after a solve
    std::vector<double> Values; ///< the elements' values, Total_Forces in element order
    double Smallest_Residual;
    double Largest_Residual;
    double Load_Factor; ///< f
    double Utilisation; ///< U = 1/f
    double Smallest_Line_Load_Factor;
    double Largest_Line_Utilisation;
    double Ratio; ///< smallest line load factor / f; 1.0 until computed
    std::vector<LP_ELEMENT_RESULT> Elements;
};

struct _lprec; // NOLINT(bugprone-reserved-identifier): the linear-program solver's own record

/// A built program and its solver state.
struct LP_MODEL
{
    const LP_PROBLEM* Problem; ///< borrowed
    _lprec* Lp;                ///< owned
    int Code;                  ///< LP_CODE of the last operation
};

/// Codes left in the LP_MODEL.
enum LP_CODE : int
{
    LP_Solved = 0,
    LP_Out_of_Memory = 1,
    LP_Failure = 3,
    LP_Numeric_Trouble = 4,
    LP_Infeasible = 5,
    LP_Unbounded = 6,
    LP_Degenerate = 7,
};

/// Upper bound of the load factor column: a load factor that cannot be bounded.
constexpr double LP_Load_Factor_Bound = 1000000.0;
/// Utilisation of a program that carries nothing in the load direction.
constexpr double LP_Utilisation_Unbounded = 1e10;

/// Whether a utilisation is the one of a section that carries nothing in the load direction (no limit state): the
/// list names it so instead of printing its value. Its U_σ, √(U² − U_τ²), differs from it by the rounding alone.
inline bool Is_LP_Utilisation_Unbounded(double U)
{
    constexpr double rounding = 1e-6;
    return U >= LP_Utilisation_Unbounded * (1.0 - rounding);
}

struct LP_SOLVER_OPS
{
    LP_MODEL* (*Build)(const LP_PROBLEM* problem, void* user_data);
    int (*Resolve)(LP_MODEL* model, const double* load, const int* free_rows, double f_y, LP_RESULT* result,
                   void* user_data);
    int (*Delete)(LP_MODEL* model, void* user_data);
    void* User_Data;
};

extern const LP_SOLVER_OPS Default_LP_Solver_Ops;

/// Installs ops (the pointer is kept); returns the previous ones.
const LP_SOLVER_OPS* Set_LP_Solver_Ops(const LP_SOLVER_OPS* ops);
const LP_SOLVER_OPS* Get_LP_Solver_Ops();
/// Forward to the installed ops; null, 0 and nothing without ops.
LP_MODEL* Build_LP_Model(const LP_PROBLEM* problem);
int Resolve_LP_Model(LP_MODEL* model, const double* load, const int* free_rows, double f_y, LP_RESULT* result);
void Delete_LP_Model(LP_MODEL* model);

/// Fills element index (0..m-1): its component flags and row codes, matrix and scales. Non-zero when filled.
using LP_ELEMENT_FILLER = int (*)(LP_ELEMENT* element, int index, double f_y, void* user_data);

/// m elements filled by the filler, laid out; null without elements, hull or filler, or when one element fails.
LP_PROBLEM* New_LP_Problem(const INTERACTION_HULL* hull, int n, const int* row_codes, int m, LP_ELEMENT_FILLER filler,
                           double f_y, void* user_data);
void Free_LP_Problem(LP_PROBLEM* problem);
/// Offsets and totals: each element owns its variable then absolute-value columns, its absolute-value rows
/// then its facet rows.
void Layout_LP_Problem(LP_PROBLEM* problem);
LP_ELEMENT* New_LP_Element(const INTERACTION_HULL* hull, int n, const std::uint32_t* flags, const int* row_codes);
void Free_LP_Element(LP_ELEMENT* element);
/// The matrix row of a section component code; null when absent or without a matrix.
const double* Find_LP_Element_Row(const LP_ELEMENT* element, int code);
/// Matrix row r (0..n-1) and its code (-1 without a map); null outside.
const double* Get_LP_Element_Row(const LP_ELEMENT* element, int r, int* code);
/// The hull's normal of facet k and its rhs; null and 0 outside.
const double* Get_LP_Element_Facet(const LP_ELEMENT* element, int k, double* rhs);
int Count_LP_Fixed_Forces(const LP_ELEMENT* element);
int Is_LP_Element_Symmetric(const LP_ELEMENT* element);
/// Number of the element's forces that have a column.
int Count_LP_Variable_Forces(const LP_ELEMENT* element);
bool Is_LP_Force_Fixed(const LP_ELEMENT* element, int k);

LP_RESULT* New_LP_Result(const LP_PROBLEM* problem);
void Free_LP_Result(LP_RESULT* result);
/// Zeroes the n sums and all values.
void Clear_LP_Result(LP_RESULT* result);

// The lp_solve operations of the slot; they ignore the user data.
LP_MODEL* Build_lp_solve_Model(const LP_PROBLEM* problem, void* user_data);
int Resolve_lp_solve_Model(LP_MODEL* model, const double* load, const int* free_rows, double f_y, LP_RESULT* result,
                           void* user_data);
int Delete_lp_solve_Model(LP_MODEL* model, void* user_data);
