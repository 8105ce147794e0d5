/*
 * Finds plastic moduli by loading a material section with a pure moment until its limit load, for
 * four bending directions and two variants of the search. Calc_VIRE_Plastic_Moduli picks the
 * strength, the reference point and the directions; each direction then turns the section's frame,
 * runs both variants and puts the frame back. A single row is one limit search followed, on
 * success, by an integration of the forces in the plane found. The strain plane engine keeps its
 * options, flags and factors between calls, so each level restores what it changed.
 */
#include "sections/thin_walled/plastic_moduli.h"

#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/thin_walled/material_section.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <cmath>
#include <numbers>

namespace {

// Variant A gives the perpendicular moment no weight in the search, so it may arise freely;
// variant B weights it against a target of zero.
constexpr int Variant_A = 0;
constexpr int Variant_B = 1;
// Rows 0 to 3 hold variant A and rows 4 to 7 variant B, each in the same order of directions.
constexpr int Row_Count = 8;
constexpr int Directions = 4;
/// cm per m, and the powers that turn m3 into cm3 and m4 into cm4.
constexpr double Cm_per_m = 100.0;
constexpr double Cubic_cm_per_m = 1e6;
constexpr double Quartic_cm_per_m = 1e8;
/// Engine factors of the two variants and of the force integration (N, M, M_perp, B weights).
constexpr double Factors_A[4] = {1, 1, 0, 0};
constexpr double Factors_B[4] = {1, 1, 1, 0};
constexpr double Factors_All[4] = {1, 1, 1, 1};
/// Start plane of variant A: curvature about the bending axis.
constexpr STRAIN_PLANE Start_Plane_A = {std::numbers::pi / 2, 0.0, 0.01, 0.0};

void Clear_Row(VIRE_PLASTIC_ROW* row)
{
    *row = VIRE_PLASTIC_ROW{};
    // A negative modulus marks a row without a result, since W is overwritten only after a
    // successful search.
    row->W = -1.0;
}

/// The point of the neutral axis through P0 in direction d that lies on y = y0 or on z = z0, whichever the
/// axis crosses more steeply.
void Neutral_Axis_Point(VIRE_PLASTIC_ROW* row, double p_y, double p_z, double direction)
{
    const double c = std::cos(direction);
    const double s = std::sin(direction);
    // Dividing by the larger of sine and cosine keeps the divisor at about 0.7 or more. For P0 =
    // (2, 3), a slope of 0.5 and y0 = 5, z_n = 3 + 3 * 0.5 = 4.5.
    if (std::abs(s) < std::abs(c)) {
        row->y_n = row->y0;
        row->z_n = p_z + (row->y0 - p_y) * s / c;
    } else {
        row->z_n = row->z0;
        row->y_n = p_y + (row->z0 - p_z) * c / s;
    }
}

} // namespace

// The row must have been cleared by the caller: a failed search fills in only the reference point
// and the angle. sigma_R must not be zero, as the integrated forces are divided by it.
void Calc_VIRE_Plastic_Row(XMASQUE_SECTION* section, VIRE_PLASTIC_ROW* row, const STRAIN_PLANE_OPTIONS& options,
                           double sigma_R, double y0, double z0, double angle, const double* saved_factors, int variant)
{
    row->y0 = y0;
    row->z0 = z0;
    row->angle = angle;
    const int saved_flags = Get_Strain_Plane_Flags();
    // The moment is sigma_R times 1 m3, so the load factor at the limit is the modulus in m3:
    // 0.0005 becomes 500 cm3.
    const FORCE_VECTOR load = {0.0, sigma_R, 0.0, 0.0};
    STRAIN_PLANE_OPTIONS search = options;
    // Group strains are switched off for the search, in the options and in the flags alike, and on
    // again for the integration below. W therefore leaves them out while W_perp and W_w include
    // them.
    search.flags &= ~Option_Group_Strains;
    Set_Strain_Plane_Options(section, &search);
    Set_Strain_Plane_Factors(variant == Variant_A ? Factors_A : Factors_B);
    Set_Strain_Plane_Flags(saved_flags & ~Strain_Plane_Group_Strains);
    LIMIT_LOAD_RESULT limit{};
    if (variant == Variant_A) {
        // Goes together with Limit_Use_Start below; variant B passes neither a start plane nor the
        // flag.
        limit.plane = Start_Plane_A;
    }
    const int found = Search_Strain_Plane_Limit_Load_Checked(section, &load, 1.0, &Fine_Equilibrium_Options, &limit,
                                                             variant == Variant_A ? Limit_Use_Start : 0);
    if (found != 0) {
        row->W = limit.load_factor * Cubic_cm_per_m;
        double axis[3] = {};
        Get_Neutral_Axis_of_Strain_Plane(section, &limit.plane, axis);
        const double a = Cm_per_m * axis[1];
        const double b = Cm_per_m * axis[2];
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The axis comes in the turned frame, so its point is rotated back by the angle and moved
        // to (y0, z0), and the angle is added to its direction. At 90° with a = 2 and b = 0 the
        // point is (y0, z0 + 2).
        Neutral_Axis_Point(row, y0 + c * a - s * b, z0 + s * a + c * b, angle + axis[0]);
        row->beta = axis[0];
        row->e3 = limit.plane.kappa;
        row->e4 = limit.plane.omega;
        STRAIN_PLANE_OPTIONS integrate = options;
        integrate.flags |= Option_Group_Strains;
        Set_Strain_Plane_Options(section, &integrate);
        Set_Strain_Plane_Factors(Factors_All);
        Set_Strain_Plane_Flags(saved_flags | Strain_Plane_Group_Strains);
        FORCE_VECTOR forces{};
        Integrate_Strain_Plane_Forces(section, &limit.plane, 1.0, &forces);
        row->W_perp = Cubic_cm_per_m * forces.Mz / sigma_R;
        row->W_w = Quartic_cm_per_m * forces.B / sigma_R;
    }
    // Reached after a failed search as well. Flags and factors are set without naming a section,
    // so values left behind would affect later calculations on others.
    Set_Strain_Plane_Flags(saved_flags);
    Set_Strain_Plane_Options(section, &options);
    Set_Strain_Plane_Factors(saved_factors);
}

void Calc_VIRE_Plastic_Rows_for_Direction(XMASQUE_SECTION* section, VIRE_PLASTIC_ROW* row_A, VIRE_PLASTIC_ROW* row_B,
                                          double sigma_R, double y0, double z0, double angle)
{
    // Cleared before the null test, so a null section still yields rows marked as having no
    // result.
    Clear_Row(row_A);
    Clear_Row(row_B);
    if (section == nullptr) {
        return;
    }
    // A copy, because the next call overwrites the section's frame. The new frame has its origin
    // at the reference point, in m, and its axes turned by the bending angle, so both variants
    // bend about the same local axis.
    const XMASQUE_FRAME saved_frame = section->frame;
    Set_XMASQUE_Section_Frame(section, y0 / Cm_per_m, z0 / Cm_per_m, angle, 0);
    STRAIN_PLANE_OPTIONS options{};
    Get_Strain_Plane_Options(section, &options);
    double factors[4] = {1, 1, 1, 1};
    const double* saved = Get_Strain_Plane_Factors(factors);
    Calc_VIRE_Plastic_Row(section, row_A, options, sigma_R, y0, z0, angle, saved, Variant_A);
    Calc_VIRE_Plastic_Row(section, row_B, options, sigma_R, y0, z0, angle, saved, Variant_B);
    Copy_XMASQUE_Section_Frame(section, &saved_frame, 0);
}

// Returns 1 once all directions have been tried, even if single searches failed, so callers must
// look at W in each row. On a return of 0 with a non-null out, every row is in its cleared state.
int Calc_VIRE_Plastic_Moduli(VIRE_PLASTIC_ROWS* out)
{
    if (out == nullptr) {
        return 0;
    }
    for (VIRE_PLASTIC_ROW& row : out->row) {
        Clear_Row(&row);
    }
    if (!Is_VIRE_Outline_Model()) {
        return 0;
    }
    XMASQUE_SECTION* section = Get_VIRE_Default_Material_Section();
    if (section == nullptr) {
        return 0;
    }
    // The bilinear law reaches exactly its full strength at the limit strain.
    const MATERIAL_LAW& law = Get_VIRE_Default_Material_Law();
    // Stress at the end of the hardening branch: betaZ = 240, slope 1000, epsZ = 0.001 and epsu =
    // 0.051 give 50 + 240 = 290. With zero slope it is betaZ itself.
    const double sigma_R = (law.epsu - law.epsZ) * law.steigung + law.betaZ;
    // Without a result tree the rows refer to the coordinate origin and unturned axes.
    const bool calculated = VIRE_Result_Root != nullptr;
    const VIRE_PART_VALUES& values = VIRE_Outline_Blocks.section;
    const double y0 = calculated ? values.y_s : 0.0;
    const double z0 = calculated ? values.z_s : 0.0;
    const double alpha = calculated ? values.alpha : 0.0;
    // The y and z directions come first, then the two principal ones; at alpha = 0 the second pair
    // repeats the first.
    const double angles[Directions] = {0.0, std::numbers::pi / 2, alpha, alpha + std::numbers::pi / 2};
    for (int i = 0; i < Directions; ++i) {
        Calc_VIRE_Plastic_Rows_for_Direction(section, &out->row[i], &out->row[i + Directions], sigma_R, y0, z0,
                                             angles[i]);
    }
    static_assert(2 * Directions == Row_Count);
    return 1;
}
