// Effective row stiffness, lever arms and equivalent stiffness of an end-plate side (EN 1993-1-8 6.2.7, 6.3.3).

#include "connections/components/joint_stiffness.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/basic_components.h"
#include "connections/components/component_text.h"
#include "connections/components/stiffness_coefficients.h"
#include "connections/joint/joint_geometry_functions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <cmath>

using components_detail::INDENTED_BLOCK;

namespace {

// Threshold in mm for three tests: a coefficient at or below it counts as missing, a row stiffness
// below its negative counts as failed, and a lever arm or sum of k·h at or below it counts as not
// formed.
constexpr double Min_Value = 0.001;
// Limit for Σ(1/k) in 1/mm. Sums at or below it are treated as fully rigid, so the reciprocal
// never goes beyond 1e8 mm.
constexpr double Min_Sum = 1e-8;

/// 1/k, and 0 for a rigid component.
double Flexibility(double k)
{
    // Rigid components drop out of the sum here. A zero k is not caught, so callers have to test
    // Missing as well and discard the sum.
    return k >= Rigid_Stiffness ? 0.0 : 1.0 / k;
}

// True for zero and for negative error values alike. Coefficients that keep their rigid default
// are not missing.
bool Missing(double k)
{
    return k <= Min_Value;
}

// Has to be checked before Side[side] is indexed.
bool Valid_Side(int side)
{
    return side == 0 || side == 1;
}

/// The four-bolt terms of a splice row: both end plates and the bolts, with the flange part of the thesis method.
double Splice_Row_Sum(const JOINT_GEOMETRY& g, int side, int row, const JOINT_SIDE_RESULT& r, double k_5, double k_10,
                      std::FILE* list, bool text, bool& missing)
{
    const JOINT_SIDE& s = g.Side[side];
    // Both conditions are needed: in a joint laid out for four bolts per row, a single row may
    // still hold two, and it then takes the ordinary sum below.
    const bool four_bolts = s.Bolts_per_Row == 4 && r.Row_Bolt_Count[row] == 4;
    if (!four_bolts) {
        if (text) {
            Write_OLI_Text(list, "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r", OLI_Line_Prefix, row + 1);
        }
        // The plate of this side is counted twice, standing for both plates of the splice. With
        // k_5 = 5 and k_10 = 10 the sum is 2/5 + 1/10 = 0.5, which gives k_eff = 2 mm.
        return 2.0 * Flexibility(k_5) + Flexibility(k_10);
    }
    // Only the first row can lie in the extension, and it does so when its distance from the
    // plate's top edge is smaller than the overhang.
    const bool extension_row = row == 0 && r.First_Row_Distance < r.End_Plate_Overhang_Top;
    if (extension_row || g.Four_Bolt_Row_Method != 1) {
        if (text) {
            Write_OLI_Text(list, "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r)", OLI_Line_Prefix,
                           row + 1, OLI_Times_Sign);
        }
        // Four bolts act as two pairs in parallel, which halves the bolt flexibility while the
        // plate terms stay as they are. With k_5 = 5 and k_10 = 10 the sum is 0.4 + 0.05 = 0.45
        // instead of 0.5.
        return 2.0 * Flexibility(k_5) + 0.5 * Flexibility(k_10);
    }
    const double k_5_F =
        Calc_Stiffness_Coefficient(g, side, row, COMPONENT_END_PLATE_FOUR_BOLTS, &r, list, text ? DETAIL_LINE : 0);
    // The flag tells the caller to reject the row. The returned 0 must not be read as a sum,
    // because a zero sum would otherwise mean a rigid row.
    if (Missing(k_5_F)) {
        missing = true;
        return 0.0;
    }
    // Web part and flange part are each a series of plate, plate and bolts; the two parts then act
    // in parallel, so their stiffnesses add. With k_5 = 5, k_5_F = 4 and k_10 = 10: web 0.5 gives
    // k_S = 2, flange 0.6 gives k_F = 1.667, and the result is 1/3.667 = 0.273.
    const double web = 2.0 * Flexibility(k_5) + Flexibility(k_10);
    const double flange = 2.0 * Flexibility(k_5_F) + Flexibility(k_10);
    // A part made only of rigid components has flexibility 0, so it gets the rigid value instead
    // of a division by zero.
    const double k_S = web > 0.0 ? 1.0 / web : Rigid_Stiffness;
    const double k_F = flange > 0.0 ? 1.0 / flange : Rigid_Stiffness;
    if (text) {
        Write_OLI_Text(list, "%s▓(1/k╬\\i,%d╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r))",
                       OLI_Line_Prefix, row + 1);
    }
    return 1.0 / (k_S + k_F);
}

// Prints the coefficients of one row on a single line. The component constant itself serves as the
// subscript of k, so numbers and values must run in parallel.
void Write_Coefficient_Line(std::FILE* list, int row, const int* numbers, const double* values, int count)
{
    Write_OLI_Text(list, "%s%2d: ", OLI_Line_Prefix, row + 1);
    for (int i = 0; i < count; ++i) {
        Write_OLI_Text(list, "%sk╬\\%d╬r = %.2lf mm", i > 0 ? ",  " : "", numbers[i], values[i]);
    }
    Write_OLI_Text(list, "\n");
}

/// The tension-row count with the override.
int Tension_Rows(const JOINT_GEOMETRY& g, const JOINT_SIDE_RESULT& r)
{
    // The clamp keeps the row loops inside the arrays of Joint_Max_Bolt_Rows entries, and a
    // negative count becomes an empty loop.
    const int n = Get_Tension_Row_Count(g, &r);
    return n < 0 ? 0 : (n > Joint_Max_Bolt_Rows ? Joint_Max_Bolt_Rows : n);
}

void Write_Row_Heading(const JOINT_SIDE& s, const JOINT_SIDE_RESULT& r, int row, std::FILE* list)
{
    Write_OLI_Text(list, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d", OLI_Line_Prefix, row + 1);
    if (s.Bolts_per_Row == 4) {
        Write_OLI_Text(list, " ╬S(%d Schrauben)╬r", r.Row_Bolt_Count[row]);
    }
    Write_OLI_Text(list, ":\n");
}

/// The coefficients of a tension row (EN 1993-1-8 Table 6.11): k_3, k_4 of the column, k_5, k_10 and k_15 of a
/// separation layer; rigid where the joint has no such component. Each formed one is kept for the summary line.
struct ROW_COEFFICIENTS
{
    // Largest number of coefficients one row can form: k_3, k_4, k_5, k_10 and k_15. The arrays
    // are filled without a bounds check, so a further component needs a larger value here.
    static constexpr int Most = 5;
    double k_3 = Rigid_Stiffness;
    double k_4 = Rigid_Stiffness;
    double k_5 = Rigid_Stiffness;
    double k_10 = Rigid_Stiffness;
    double k_15 = Rigid_Stiffness;
    int numbers[Most] = {};
    double values[Most] = {};
    int count = 0;
    // Components the joint does not have keep the rigid default and therefore never make a row
    // missing.
    bool Any_Missing() const { return Missing(k_3) || Missing(k_4) || Missing(k_5) || Missing(k_10) || Missing(k_15); }
};

ROW_COEFFICIENTS Row_Coefficients(const JOINT_GEOMETRY& geometry, int side, int row, const JOINT_SIDE_RESULT& r,
                                  std::FILE* list, int detail, bool text)
{
    const bool splice = geometry.Joint_Kind == JOINT_BEAM_SPLICE;
    const bool layer = geometry.Side[side].Separation_Layer != SEPARATION_LAYER_NONE;
    // The component texts are one detail step below the row's own text, and are off when the row
    // writes none.
    const int component_detail = text ? detail - 1 : 0;
    ROW_COEFFICIENTS k;
    // Forms one coefficient and records it in call order, which is also the order of the summary
    // line.
    const auto coefficient = [&](int component) {
        const double value =
            Calc_Stiffness_Coefficient(geometry, side, row, component, &r, text ? list : nullptr, component_detail);
        k.numbers[k.count] = component;
        k.values[k.count] = value;
        ++k.count;
        return value;
    };
    // A splice joins two end plates without a column, so k_3 and k_4 stay rigid.
    if (!splice) {
        k.k_3 = coefficient(COMPONENT_COLUMN_WEB_TENSION);
        k.k_4 = coefficient(COMPONENT_COLUMN_FLANGE_BENDING);
    }
    k.k_5 = coefficient(COMPONENT_END_PLATE_BENDING);
    k.k_10 = coefficient(COMPONENT_BOLTS_TENSION);
    if (layer) {
        k.k_15 = coefficient(COMPONENT_SEPARATION_LAYER);
    }
    return k;
}

/// Σ(1/k_i) of the row with its line; missing is set when a needed coefficient cannot be formed.
double Row_Flexibility(const JOINT_GEOMETRY& geometry, int side, int row, const JOINT_SIDE_RESULT& r,
                       const ROW_COEFFICIENTS& k, std::FILE* list, bool text, bool& missing)
{
    double sum = 0.0;
    if (geometry.Joint_Kind == JOINT_BEAM_SPLICE) {
        sum = Splice_Row_Sum(geometry, side, row, r, k.k_5, k.k_10, list, text, missing);
    } else {
        sum = Flexibility(k.k_3) + Flexibility(k.k_4) + Flexibility(k.k_5) + Flexibility(k.k_10);
        if (text) {
            Write_OLI_Text(list, "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r", OLI_Line_Prefix,
                           row + 1);
        }
    }
    // Added after either branch, so the layer counts once, for a splice too. The text continues
    // the formula line that the branch has begun.
    if (geometry.Side[side].Separation_Layer != SEPARATION_LAYER_NONE) {
        sum += Flexibility(k.k_15);
        if (text) {
            Write_OLI_Text(list, " + 1/k╬\\15╬r");
        }
    }
    return sum;
}

/// k_eff,r = 1 / Σ(1/k_i,r) (EN 1993-1-8 6.3.3.1 (2)); rigid when the sum vanishes.
double Effective_Stiffness(int row, double sum, std::FILE* list, bool text)
{
    // Completes the formula line that Row_Flexibility left open, so the two must be called in that
    // order.
    if (text) {
        Write_OLI_Text(list, " = %.3lf", sum);
    }
    if (sum > Min_Sum) {
        const double k_eff = 1.0 / sum;
        if (text) {
            Write_OLI_Text(list, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n", row + 1, row + 1, k_eff);
        }
        return k_eff;
    }
    if (text) {
        Write_OLI_Text(list, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n", row + 1, row + 1);
    }
    return Rigid_Stiffness;
}

} // namespace

// Forms the coefficients, adds up their flexibilities and inverts the sum. Callers have to tell
// the results apart: 0 for an inactive row, invalid arguments or another connection kind,
// Stiffness_Error when a coefficient is missing, Rigid_Stiffness when nothing deforms, and
// otherwise k_eff in mm.
double Calc_Effective_Row_Stiffness(const JOINT_GEOMETRY& geometry, int side, int row, const JOINT_SIDE_RESULT* result,
                                    std::FILE* list, int detail)
{
    if (result == nullptr || !Valid_Side(side) || row < 0 || row >= Joint_Max_Bolt_Rows) {
        return 0.0;
    }
    const JOINT_SIDE& s = geometry.Side[side];
    const JOINT_SIDE_RESULT& r = *result;
    if (s.Connection_Kind != CONNECTION_END_PLATE) {
        return 0.0;
    }
    const bool text = list != nullptr && detail > DETAIL_LINE;
    if (r.End_Plate_Row_Active[row] == 0) {
        if (text) {
            Write_OLI_Text(list, "%sSchraubenreihe %d nicht aktiv\n", OLI_Line_Prefix, row + 1);
        }
        return 0.0;
    }
    if (text) {
        Write_Row_Heading(s, r, row, list);
    }
    const INDENTED_BLOCK block(text);
    const ROW_COEFFICIENTS k = Row_Coefficients(geometry, side, row, r, list, detail, text);
    // At this level the row gets only the summary line; heading and formula need a higher detail,
    // so the two forms never mix.
    if (list != nullptr && detail == DETAIL_LINE) {
        Write_Coefficient_Line(list, row, k.numbers, k.values, k.count);
    }
    // The sum is formed even when a coefficient is already missing, so that the listing shows the
    // formula before its question marks. Splice_Row_Sum can only raise the flag, never clear it.
    bool missing = k.Any_Missing();
    const double sum = Row_Flexibility(geometry, side, row, r, k, list, text, missing);
    if (missing) {
        if (text) {
            Write_OLI_Text(list, "  ê  k╬\\eff,%d╬r = ???\n", row + 1);
        }
        return Stiffness_Error;
    }
    return Effective_Stiffness(row, sum, list, text);
}

// Weights each row's lever arm by its stiffness. With two rows of k = 4 at h = 400 and 300, the
// sums are 1000000 and 2800, and z_eq = 357.1 mm. One failed row makes the whole result
// Stiffness_Error.
double Calc_Equivalent_Lever_Arm(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result,
                                 std::FILE* list, int detail)
{
    if (result == nullptr || !Valid_Side(side)) {
        return Stiffness_Error;
    }
    const JOINT_SIDE_RESULT& r = *result;
    const int n = Tension_Rows(geometry, r);
    double sum_h2 = 0.0;
    double sum_h = 0.0;
    bool failed = false;
    for (int row = 0; row < n; ++row) {
        // Row texts appear only from DETAIL_INPUTS on. Calc_Equivalent_Stiffness lists the rows
        // itself before it calls this function, so lower levels do not repeat them.
        const double k =
            Calc_Effective_Row_Stiffness(geometry, side, row, &r, detail >= DETAIL_INPUTS ? list : nullptr, detail);
        // Inactive rows return 0, pass this test and add nothing to the sums; only an error value
        // stops the loop.
        if (k < -Min_Value) {
            failed = true;
            break;
        }
        // A rigid row has no finite weight and is left out. If every row is rigid, sum_h stays 0
        // and the result is Stiffness_Error.
        if (k < Rigid_Stiffness) {
            const double h = r.Row_Lever_Arm[row];
            sum_h2 += k * h * h;
            sum_h += k * h;
        }
    }
    const double z_eq = !failed && sum_h > Min_Value ? sum_h2 / sum_h : Stiffness_Error;
    if (list != nullptr && detail >= DETAIL_LINE) {
        // Display limit only: larger sums are left out of the listing, while z_eq is still formed
        // from them.
        constexpr double shown_sums = 1e5;
        Write_OLI_Text(list, "%s╬Häquivalenter innerer Hebelarm╬r ", OLI_Line_Prefix);
        if (detail != DETAIL_LINE) {
            Write_OLI_Text(list, "\n");
        }
        const INDENTED_BLOCK block(detail != DETAIL_LINE);
        Write_OLI_Text(list, "%sz╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)",
                       detail != DETAIL_LINE ? OLI_Line_Prefix : "", OLI_Times_Sign, OLI_Times_Sign);
        if (detail > DETAIL_LINE && sum_h2 < shown_sums && sum_h < shown_sums) {
            Write_OLI_Text(list, " = %.1lf / %.1lf", sum_h2, sum_h);
        }
        if (z_eq < 0.0) {
            Write_OLI_Text(list, " = ???\n");
        } else {
            Write_OLI_Text(list, " = %.2lf mm\n", z_eq);
        }
    }
    return z_eq;
}

namespace {

/// The lever arm of an end plate: from the row positions for one or two rows, z_eq or its approximations beyond.
double End_Plate_Lever_Arm(const JOINT_GEOMETRY& g, int side, const JOINT_SIDE_RESULT& r, double t_half,
                           std::FILE* list, int detail)
{
    const STEEL_PROFILE& beam = r.Beam_Profile;
    const double h_po = r.End_Plate_Overhang_Top;
    const double e_o = r.First_Row_Distance;
    // Height of the first bolt row above the beam's lower edge, e_o being measured from the
    // plate's top edge. With h = 400, h_po = 80 and e_o = 40, D = 440 mm, so the row lies 40 mm
    // above the beam.
    const double D = beam.h + h_po - e_o;
    const int n = Tension_Rows(g, r);
    const bool text = list != nullptr && detail > DETAIL_LINE;
    if (text) {
        Write_OLI_Text(list, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss", OLI_Line_Prefix);
    }
    const INDENTED_BLOCK block(text);
    if (n == 1) {
        const double z = D - t_half;
        if (text) {
            Write_OLI_Text(list,
                           " mit 1 Zug-Schraubenreihe:\n%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n",
                           OLI_Line_Prefix, z);
        }
        return z;
    }
    // With one row above the flange and one below, the tension force is taken midway between them.
    // For D = 440, t_half = 7 and a pitch of 100, z = 440 - 7 - 50 = 383 mm. Two rows without an
    // extension row go on to z_eq.
    if (n == 2 && e_o < h_po) {
        const double z = D - t_half - 0.5 * r.Row_Pitch[0];
        if (text) {
            Write_OLI_Text(
                list,
                " mit Überstand und 2 Zug-Schraubenreihen:\n%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - "
                "p╬\\1-2╬r/2 = %.1lf mm\n",
                OLI_Line_Prefix, z);
        }
        return z;
    }
    if (text) {
        Write_OLI_Text(list, " mit %d Zug-Schraubenreihen:\n", n);
    }
    const double z_eq = Calc_Equivalent_Lever_Arm(g, side, &r, text ? list : nullptr, detail);
    // An error from the equivalent lever arm ends up in the approximations below, which need only
    // the geometry and no stiffness.
    if (z_eq >= Min_Value) {
        return z_eq;
    }
    constexpr int rows_for_three = 4;
    double z = 0.0;
    // Takes the middle of the first three rows, but only with a nonzero EC3_NAD_Version, at least
    // four tension rows and the first of them in the overhang. Other cases with three or more rows
    // use the first two.
    if (EC3_NAD_Version != 0 && n >= rows_for_three && e_o < h_po) {
        z = D - t_half - 0.5 * (r.Row_Pitch[0] + r.Row_Pitch[1]);
        if (text) {
            Write_OLI_Text(
                list,
                "%snäherungsweise mit Überstand und 3 Zug-Schraubenreihen: z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - "
                "t╬\\b,fu╬r/2 - p╬\\1-3╬r/2 = %.1lf mm\n",
                OLI_Line_Prefix, z);
        }
    } else if (n < 3) {
        // Reached with two rows and no extension row; the first row alone then sets the lever arm.
        z = D - t_half;
        if (text) {
            Write_OLI_Text(
                list,
                "%snäherungsweise mit 1 Zug-Schraubenreihe: z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = "
                "%.1lf mm\n",
                OLI_Line_Prefix, z);
        }
    } else {
        z = D - t_half - 0.5 * r.Row_Pitch[0];
        if (text) {
            Write_OLI_Text(
                list,
                "%snäherungsweise mit 2 Zug-Schraubenreihen: z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - "
                "p╬\\1-2╬r/2 = %.1lf mm\n",
                OLI_Line_Prefix, z);
        }
    }
    return z;
}

// Lets callers of Calc_Lever_Arm pass null for a part they do not need.
void Store(double* target, double value)
{
    if (target != nullptr) {
        *target = value;
    }
}

} // namespace

// Returns the lever arm z and splits it at the beam's centroid, z_s from the top edge, into a
// tension and a compression part that add up to z. For invalid arguments or an unhandled
// connection kind it returns 0 and leaves both targets untouched, so callers should initialise
// them.
double Calc_Lever_Arm(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result, double* tension,
                      double* compression, std::FILE* list, int detail)
{
    if (result == nullptr || !Valid_Side(side)) {
        return 0.0;
    }
    const JOINT_SIDE& s = geometry.Side[side];
    const JOINT_SIDE_RESULT& r = *result;
    const STEEL_PROFILE& beam = r.Beam_Profile;
    const double h_b = beam.h;
    const double z_s = beam.values.z_s;
    const bool text = list != nullptr && detail > DETAIL_LINE;
    switch (s.Connection_Kind) {
    case CONNECTION_WELDED: {
        // The forces act at mid-thickness of the two flanges, which may differ in thickness.
        const double z = h_b - 0.5 * (beam.t_fo + beam.t_fu);
        Store(tension, z_s - 0.5 * beam.t_fo);
        Store(compression, h_b - z_s - 0.5 * beam.t_fu);
        if (text) {
            Write_OLI_Text(list, "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n", OLI_Line_Prefix,
                           z);
        }
        return z;
    }
    case CONNECTION_FLANGE_ANGLES: {
        const STEEL_PROFILE& angle = s.Flange_Angle_Profile;
        const double t_a = angle.t_fo;
        // Compression acts half an angle thickness below the beam, tension at the bolt row in the
        // upright leg of the top angle. With h_b = 300, b_o = 100, t_a = 10 and a row distance of
        // 40, z = 365 mm; for z_s = 150 the parts are 155 and 210.
        const double z = h_b + angle.b_o + 0.5 * t_a - s.First_Row_Distance;
        const double c = h_b - z_s + 0.5 * t_a;
        Store(compression, c);
        Store(tension, z - c);
        if (text) {
            Write_OLI_Text(list,
                           "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: z = %.1lf mm\n",
                           OLI_Line_Prefix, z);
        }
        return z;
    }
    case CONNECTION_END_PLATE: {
        const double t_half = Calc_Half_with_Offset(beam.t_fu, r.End_Plate_Overhang_Bottom);
        // Without a tension row there is no bolt position to measure from, so the flange lever arm
        // is used. That call also receives the two targets.
        if (r.Not_in_Bending != 0 || Tension_Rows(geometry, r) == 0) {
            return Calc_Flange_Lever_Arm(&beam, r.End_Plate_Overhang_Top, r.End_Plate_Overhang_Bottom, tension,
                                         compression, list, detail);
        }
        const double z = End_Plate_Lever_Arm(geometry, side, r, t_half, list, detail);
        Store(compression, h_b - z_s - t_half);
        // Equals z minus the compression part, so the two parts still add up to z when z is
        // approximate.
        Store(tension, z + t_half - (h_b - z_s));
        return z;
    }
    default:
        return 0.0;
    }
}

// Replaces all tension rows by one spring at z_eq, k_eq = Σ(k·h) / z_eq. Two rows of k = 4 at 400
// and 300 mm give 2800 / 357.1 = 7.84 mm. A result of 0 means it could not be determined.
double Calc_Equivalent_Stiffness(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result,
                                 std::FILE* list, int detail)
{
    if (result == nullptr || !Valid_Side(side) || geometry.Side[side].Connection_Kind != CONNECTION_END_PLATE) {
        return 0.0;
    }
    const JOINT_SIDE_RESULT& r = *result;
    const int n = Tension_Rows(geometry, r);
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (text) {
        Write_OLI_Text(list, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n", OLI_Line_Prefix,
                       n);
    }
    const INDENTED_BLOCK block(text && detail != DETAIL_LINE);
    double sum = 0.0;
    for (int row = 0; row < n; ++row) {
        const double k = Calc_Effective_Row_Stiffness(geometry, side, row, &r, text ? list : nullptr, detail);
        if (k < -Min_Value) {
            // Clearing the partial sum sends a failed row to the "not determinable" exit below, so
            // the rows already added cannot pass for a result.
            sum = 0.0;
            break;
        }
        sum += k * r.Row_Lever_Arm[row];
    }
    const double z_eq = Calc_Equivalent_Lever_Arm(geometry, side, &r, text ? list : nullptr, detail);
    // Also guards the division: z_eq may be an error value, and the sum is 0 when there are no
    // tension rows or none is active.
    if (z_eq <= Min_Value || sum <= 0.0) {
        if (text) {
            Write_OLI_Text(list, "%säquivalenter Steifigkeitskoeffizient k╬\\eq╬r╬H nicht ermittelbar %s\n",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        return 0.0;
    }
    const double k_eq = sum / z_eq;
    if (text) {
        if (k_eq >= Rigid_Stiffness) {
            Write_OLI_Text(list, "%säquivalenter Steifigkeitskoeffizient k╬\\eq╬r = ý\n", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(
                list,
                "%säquivalenter Steifigkeitskoeffizient k╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm\n",
                OLI_Line_Prefix, OLI_Times_Sign, k_eq);
        }
    }
    return k_eq;
}
