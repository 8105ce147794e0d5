#pragma once
// The result tree of the outline model: a root group of the whole section, a second root group for the shear
// computation (its children are all line items), one group per connected part and one item per line. Every item
// carries the same integral fields, so that lines sum into their part and parts into the root by one recursive
// operation, and every later step (shear flow, torsion, warping, stress factors) runs as callbacks over the tree.
// The analysis owns the buffer of the items; VIRE_Result_Root and VIRE_Shear_Root are null while no analysis
// result exists. Lengths in cm.

#include "sections/thin_walled/outline_integrals.h"

#include <cstdarg>

struct VIRE_LINE;

/// Kinds of a result item.
enum VIRE_RESULT_KIND : int
{
    Result_Line = 1,           ///< line item of a plate line
    Result_Auxiliary_Line = 2, ///< line item of an auxiliary line: no outline integrals, no box
    Result_Group = 3,
};

/// A side entry of a part's shear chains: VIRE_CHAIN_FLAG bits and the line walked.
struct VIRE_SIDE_ENTRY
{
    int flags;
    VIRE_LINE* line;
};

/// Inner points of a five-point line function: s = -0.6, -0.2, 0.2, 0.6.
constexpr int Line_Deviation_Count = 4;

/// The fields of a line item only. s runs from -1 at the start to +1 at the end; a deviation is the value minus
/// the straight interpolation between the end values at an inner point.
struct VIRE_LINE_RESULT
{
    double w_a, w_e;           ///< unit warping ordinate at the start and the end, cm2
    double w_pole_y, w_pole_z; ///< pole of w_a and w_e
    double qy_a, qy_e;         ///< first shear-flow function (static moment S_u) at the ends, cm3
    double qy_dev[Line_Deviation_Count];
    double qz_a, qz_e; ///< second shear-flow function (static moment S_v)
    double qz_dev[Line_Deviation_Count];
    double sw_a, sw_e; ///< sectorial first moment with the circulating warping-shear flows
    double sw_dev[Line_Deviation_Count];
    double qc_a, qc_e;       ///< closed-cell flow of the third right-hand side of the shear cell system
    double f_cell;           ///< integral of ds / t along the line
    double ry_cell, rz_cell; ///< cell right-hand-side terms of the two shear-flow functions
    double rw_cell;          ///< cell right-hand-side term of the warping shear
};

struct VIRE_RESULT_ITEM
{
    int kind;                    ///< VIRE_RESULT_KIND
    int count;                   ///< children of a group; 1 for a line item
    int entry_count;             ///< side entries of a group
    int cell_count;              ///< cells of a part (shear step)
    VIRE_RESULT_ITEM** children; ///< group: its child items
    VIRE_LINE* line;             ///< line item: its line
    VIRE_SIDE_ENTRY* entries;    ///< group: its side entries, in chain order
    VIRE_OUTLINE_INTEGRALS outline;
    double range2_min, range2_max;                 ///< third extent pair (line item: smallest and largest thickness)
    double w_min, w_max;                           ///< extremes of the warping ordinate about the shear centre
    double A_l, Iy1_l, Iz1_l, Iyy_l, Iyz_l, Izz_l; ///< centre-line integrals of 1, y, z, y2, yz, z2 (dA = t ds)
    double T1_l, T2_l, T3_l, T4_l;                 ///< centre-line integrals of y3, y2 z, y z2, z3
    double Iw1, Iwy, Iwz, Iww, Iwyy, Iwyz, Iwzz;   ///< warping integrals of w, w y, w z, w2, w y2, w y z, w z2
    double Fy_Vy, Fy_Vz, Fz_Vy, Fz_Vz;             ///< resultants of the unit shear flows
    double Fy_w, Fz_w;                             ///< resultants of the unit warping-shear flow
    double K_yy, K_yz, K_zz;                       ///< shear-deformation terms
    double E_w;                                    ///< warping-shear energy term
    double It_open;                                ///< open torsion term, (1/3) integral of t3 ds, cm4
    double It_cells;                               ///< closed-cell torsion term (shear step; not summed)
    double It_line;                                ///< torsion constant of the line with its corner corrections
    double u1, u2;                                 ///< outline length on outer sides and on cell sides, cm
    VIRE_LINE_RESULT line_fields;                  ///< line items only
    VIRE_SIDE_ENTRY* entry;                        ///< line item: its side entry
};

/// Callbacks of the two walkers; each may be null. per_child gets the child's line (null for a group child).
struct VIRE_RESULT_WALKER
{
    int (*root_pre)(VIRE_RESULT_ITEM* root, void* user);
    int (*group_pre)(VIRE_RESULT_ITEM* group, void* user);
    int (*per_child)(VIRE_LINE* line, int kind, void* user);
    int (*per_entry)(VIRE_SIDE_ENTRY* entry, void* user);
    int (*group_post)(VIRE_RESULT_ITEM* group, void* user);
    int (*root_post)(VIRE_RESULT_ITEM* root, void* user);
    void* user_root;
    void* user_group;
    void* user_child;
    void* user_entry;
};

/// Root group of the whole section; null without an analysis result.
extern VIRE_RESULT_ITEM* VIRE_Result_Root;
/// Root group of the shear computation: its children are all line items.
extern VIRE_RESULT_ITEM* VIRE_Shear_Root;

inline bool Is_VIRE_Group(const VIRE_RESULT_ITEM* item)
{
    return item != nullptr && item->kind == Result_Group;
}

inline bool Is_VIRE_Line_Item(const VIRE_RESULT_ITEM* item)
{
    return item != nullptr && (item->kind == Result_Line || item->kind == Result_Auxiliary_Line);
}

/// One group: group_pre, per_child for each non-null child, per_entry for each side entry, group_post. 0 for a
/// null or non-group item or as soon as a callback returns 0; else group_post's result (1 without it).
int Walk_VIRE_Result_Group(VIRE_RESULT_ITEM* group, const VIRE_RESULT_WALKER* walker);
/// root_pre; when a group callback is set, the group walk over every child of the root (each must be a group);
/// root_post. 0 without a root group or as soon as a callback returns 0.
int Walk_VIRE_Parts(const VIRE_RESULT_WALKER* walker);

/// Recomputes the summed fields of a group from its children, recursively: outline integrals and box (not from
/// auxiliary lines), centre-line integrals, It_open, It_line, u1, u2. Warping, resultants and It_cells stay 0.
void Sum_VIRE_Result_Integrals(VIRE_RESULT_ITEM* group);
/// Adds the children's seven warping integrals to the group's, recursively (the group's are not cleared first).
void Sum_VIRE_Warping_Integrals(VIRE_RESULT_ITEM* group);

/// per_entry callback: multiplies qc_a of the entry's line item by *factor (a double). Returns 1.
int Scale_Line_Torsion_Flow(VIRE_SIDE_ENTRY* entry, void* factor);
/// per_entry callback: counts (an int) the entries that have a line. Returns 1.
int Count_Items_with_Data(VIRE_SIDE_ENTRY* entry, void* counter);
/// Ascending sort order on the first int of two records.
int Compare_First_Ints(const void* a, const void* b);

/// Diagnostic message of the analysis on standard output; never stops an analysis.
void Print_VIRE_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The line item of a line, or null.
VIRE_RESULT_ITEM* Get_VIRE_Line_Item(const VIRE_LINE* line);
