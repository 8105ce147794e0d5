#pragma once
// Shear and warping integrals along the lines of the outline model: shear flows per unit shear force and per
// unit torsion with their resultants, the sectorial integrals of every line, and the warping-shear flows per
// unit warping torsion. Every integral along a line cuts s = -1 ... +1 into m equal pieces (the line's segment
// count, 1 ... 4; straight lines 1) and takes the 5-point Gauss-Legendre rule on each.

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/warping.h"

/// Values of Calc_Line_Shear_Integrand, cumulative: mode m gives the first m.
constexpr int Shear_Integrand_Count = 11;
/// Values of Calc_Line_Warping_Shear_Integrand.
constexpr int Warping_Shear_Integrand_Count = 5;

/// The running sums of the shear passes of all parts, copied into the section root by the part pass.
struct VIRE_SHEAR_PASS_SUMS
{
    double Fy_Vy, Fy_Vz, Fz_Vy, Fz_Vz; ///< resultants of the unit shear flows
    double Kyy, Kyz, Kzz;              ///< integrals of q_y2 / t, q_y q_z / t and q_z2 / t along the lines
    double It_cells;                   ///< closed-cell torsion term
    int cell_count;
};

/// Context of the warping-shear pass: the warping walk and the running sums of the resultants.
struct VIRE_WARPING_SHEAR_PASS
{
    VIRE_WARPING_WALK walk;
    double moment; ///< torque of the warping-shear flows about the reference point
    double Fy, Fz; ///< resultants
    double energy; ///< integral of q_w2 / t along the lines
    bool has_extremes;
};

/// Integrand of the shear integrals at s: 1 q_y L/t, 2 q_z L/t, 3 L/t, 4 e_y L q_y, 5 e_y L q_z, 6 e_z L q_y,
/// 7 e_z L q_z, 8 (y e_z - z e_y) L q_T, 9 q_y2 L/t, 10 q_z2 L/t, 11 q_y q_z L/t; e the unit tangent.
void Calc_Line_Shear_Integrand(const VIRE_LINE* line, int mode, double s, double out[]);
/// Integrand of the warping-shear integrals at s: 0 q_w L/t; 1 the torque about the reference point; 2 F_y;
/// 3 F_z; 4 q_w2 L/t (cumulative by mode, up to 5).
void Calc_Line_Warping_Shear_Integrand(const VIRE_LINE* line, int mode, double s, double out[]);
/// Integral over the line of the first `count` values of an integrand.
void Integrate_Along_Line(const VIRE_LINE* line, int count, void (*integrand)(const VIRE_LINE*, int, double, double[]),
                          double out[]);

/// The shear pass of one part: turns the static moments S_u, S_v of its lines into flows per unit V_y and V_z
/// with the section values P and the part values V, closes the flows of its cells and integrates the resultants.
void Calc_Part_Shear_Pass(VIRE_RESULT_ITEM* part, const VIRE_PART_VALUES& P, const VIRE_PART_VALUES& V,
                          VIRE_SHEAR_PASS_SUMS& sums);
/// A part's shares of the section's shear forces as its shear pass takes them: the forces along the part's own
/// principal axes u', v' per unit V_y and V_z of the section, V_u' = U_y·V_y + U_z·V_z, V_v' = W_y·V_y + W_z·V_z.
/// A part's share follows its second moments about the section's centroid against the section's; a part alone
/// takes the section's forces turned into its axes. The flows of its lines are then V_u'·S_v'/I_v' and
/// V_v'·S_u'/I_u' with the static moments about its axes. P and V as for Calc_Part_Shear_Pass.
struct VIRE_PART_SHEAR_SHARE
{
    double U_y, U_z, W_y, W_z;
};
VIRE_PART_SHEAR_SHARE Calc_VIRE_Part_Shear_Share(const VIRE_PART_VALUES& P, const VIRE_PART_VALUES& V);
/// group_post callback of the warping-shear walk (context: VIRE_WARPING_SHEAR_PASS). Returns 1.
int Calc_Part_Warping_Shear_Pass(VIRE_RESULT_ITEM* part, void* context);
/// The warping-shear pass over all parts of the section root, then its shear centre. Returns 1.
int Calc_VIRE_Warping_Shear();
/// Sectorial integrals of all lines, warping normalisation and shear centre. Returns 1.
int Calc_VIRE_Sectorial_Integrals();

/// Position code of the line among the side entries: entries before it + 1, plus 1000 x its chain-start bits,
/// plus 10000 for a chain starting where lines still meet; negated (side -1) when walked backward. 0 with side 0
/// for an unknown line; the total number of entries for a line without an entry.
int Get_VIRE_Line_Face_Code(int line_id, int* side);
/// The line's kind; 0 for a null line.
int Get_VIRE_Line_Kind(const VIRE_LINE* line);
/// Clears the block and fills it from the result root, the section values block and the reference block.
/// The fill's result, or 0 without an analysis result.
int Fill_VIRE_Summary_Block(VIRE_SUMMARY_BLOCK* summary);
