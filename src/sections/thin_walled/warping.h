#pragma once
// Warping ordinates, shear centre and warping constant. The unit warping ordinate w about a pole P grows along
// a line by twice the area swept by the ray from P, dw = (y - y_P) dz - (z - z_P) dy, less psi ds / t in a
// closed cell with the unit torsion flow psi. The centreline model keeps w at the line ends; the outline model
// keeps it per line item of the result tree. Lengths in cm, w in cm2, I_w in cm6.

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"

/// Done bit of a side entry in the continuity pass.
constexpr int Entry_Done = 0x100000;

/// Centreline model: ordinates by propagation from the first node with the cell correction, zero mean, the
/// warping constant about the shear centre, the extremes, the Wagner term and the scaling to a given I_w.
void Calc_VIRE_Warping();

/// Makes the line ordinates of one part agree at its nodes, following its side entries.
void _Calc_Part_Warping(VIRE_RESULT_ITEM* group); // NOLINT(bugprone-reserved-identifier): the family's name

/// Shift record of Shift_Line_Warping.
struct VIRE_WARPING_SHIFT
{
    double a;    ///< subtracted from the ordinates
    double y, z; ///< the new pole
};
/// per_entry callback: lowers the entry's line ordinates by shift->a, moves its pole and updates its warping
/// integrals. Returns 1.
int Shift_Line_Warping(VIRE_SIDE_ENTRY* entry, void* shift);

/// The ordinate of a line item at s: swept area from the section origin, w_a, less the cell term.
double Calc_Line_Warping_at(const VIRE_LINE* line, double s);

/// Frame of the warping integrand.
struct VIRE_WARPING_FRAME
{
    const VIRE_LINE* line;
    int reference_kind; ///< VIRE_REFERENCE_KIND of the pole shift
    double f;           ///< fraction of the line from its start
    double y0, z0;      ///< shift of the pole
};
/// The integrand at s whose integral over -1 ... 1, halved, is the integral of w dA over the first fraction f.
void Calc_Line_Warping_Integrand(double* value, const VIRE_WARPING_FRAME& frame, double s);

/// Context of the warping walk.
struct VIRE_WARPING_WALK
{
    int flags;
    VIRE_SHEAR_CENTRE_VALUES root;     ///< of the whole section
    VIRE_SHEAR_CENTRE_VALUES part;     ///< of the current part
    const VIRE_RESULT_ITEM* integrals; ///< of the current group
    int has_extremes;
    double w_min, w_max; ///< running extremes over the lines
};
/// per_entry callback: sectorial first moments and the extremes of w about the shear centre of the entry's line.
int Calc_Line_Warping_Integrals(VIRE_SIDE_ENTRY* entry, void* walk);

/// Shear centre and warping constant from the summed integrals of a group (out cleared first).
void Calc_Part_Shear_Centre(const VIRE_RESULT_ITEM& integrals, VIRE_SHEAR_CENTRE_VALUES* out);

/// Walk callbacks: the root's values into walk->root (and the nodes' work fields reset), or the part's into
/// walk->part. Return 1.
int Calc_Group_Part_Values(VIRE_RESULT_ITEM* group, void* walk);
int Calc_Item_Part_Values(VIRE_RESULT_ITEM* group, void* walk);
