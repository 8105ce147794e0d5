// The stiffness coefficients of EN 1993-1-8 Table 6.11, one function per component.

#include "connections/components/stiffness_coefficients.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/basic_components.h"
#include "connections/components/component_text.h"
#include "connections/components/joint_stiffness.h"
#include "connections/joint/joint_geometry_functions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using components_detail::To_cm2;

namespace {

// Divisors below this count as zero, which turns a division by nothing into an error, a rigid
// result or a zero coefficient. It also serves as the tolerance when weld throats are compared
// with plate thicknesses.
constexpr double Min_Value = 0.001;
// Highest bit number that Is_Component_Active looks up in the active set; a number outside 1 to 24
// is reported as inactive.
constexpr int Component_Bits = 24;

/// What one coefficient needs: the geometry, the side, the row, the results and where its lines go.
struct COEFFICIENT
{
    const JOINT_GEOMETRY& g;
    // Must refer to the element inside g.Side, not to a copy, because Column_Web_Shear finds the
    // side's index by comparing addresses.
    const JOINT_SIDE& side;
    int row;
    // Number printed in the formula lines, after Component_Bit_Number has mapped it, so the
    // four-bolt form of component 4 also prints as k_4.
    int number;
    const JOINT_SIDE_RESULT& r;
    std::FILE* list;
    int detail;

    bool Lines() const { return list != nullptr && detail >= DETAIL_LINE; }
    bool Inputs() const { return list != nullptr && detail > DETAIL_LINE; }
    /// "  (Schraubenreihe n)" behind the lines of bolted components, unless at detail 1.
    void Row_Name() const
    {
        if (Inputs()) {
            Write_OLI_Text(list, "  (Schraubenreihe %d)", row + 1);
        }
    }
    // Every rigid case leaves through here, so the list gives the reason next to the infinity sign
    // while the caller receives 1e20 as an ordinary number.
    double Rigid(const char* reason) const
    {
        if (Lines()) {
            Write_OLI_Text(list, "%sk╬\\%d╬r = ý%s\n", OLI_Line_Prefix, number, reason);
        }
        return Rigid_Stiffness;
    }
    // Unlike the result lines, the error line ignores the detail level and appears whenever a list
    // is given. The value text names the quantity that made the coefficient impossible.
    double Error(const std::string& value) const
    {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s%s:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n",
                           OLI_Line_Prefix, value.c_str(), number);
        }
        return Stiffness_Error;
    }
};

std::string Value_Text(const char* format, double value)
{
    // snprintf cuts off anything beyond 63 characters, and the returned string owns its copy, so
    // the local buffer may go out of scope.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool Has_Column_Stiffeners(const JOINT_GEOMETRY& g)
{
    return g.Column_Stiffener_Count > 0;
}

/// k_1 = 0.38 A_vc/(β z): the column web panel in shear.
double Column_Web_Shear(const COEFFICIENT& c)
{
    const JOINT_GEOMETRY& g = c.g;
    if (Has_Column_Stiffeners(g) && g.Column_Diagonal_Active != 0) {
        return c.Rigid("  (ausgesteift)");
    }
    // β is a divisor. When the moments on both sides balance it falls to zero, no shear reaches
    // the panel, and the coefficient is rigid instead of an error.
    if (c.r.Beta < Min_Value) {
        return c.Rigid("  (irrelevant, da M╬\\1╬r = M╬\\2╬r)");
    }
    // Calc_Lever_Arm wants an index, but the context carries a reference; the address tells which
    // of the two sides it is.
    const int side_index = &c.side == &g.Side[0] ? 0 : 1;
    const double z = Calc_Lever_Arm(g, side_index, &c.r, nullptr, nullptr, nullptr, 0);
    if (z < Min_Value) {
        return c.Error(Value_Text("z = %.1lf mm", z));
    }
    const STEEL_PROFILE& column = g.Column_Profile;
    double A = column.values.A_vz;
    if (g.Column_Web_Plate_Count > 0) {
        // A plate dimension below 0.1 mm counts as not given: the thickness then falls back to the
        // column web and the width to the clear web height. The thickness has to be settled first
        // because the clear height depends on it.
        const double t_s = g.Column_Web_Plate.T >= 0.1 ? g.Column_Web_Plate.T : column.t_w;
        const double b_s = g.Column_Web_Plate.B >= 0.1 ? g.Column_Web_Plate.B
                                                       : Calc_Clear_Web_Height(column, g.Column_Web_Plate_Weld, t_s);
        A = Calc_Web_Shear_Area_with_Plates(column.values.A_vz, g.Column_Web_Plate_Count, b_s, t_s, column.values.d_w,
                                            column.t_w, g.Column_Stiffener_Count, nullptr, 0);
    }
    // For example, A = 3000 mm², β = 1 and z = 300 mm give 0.38 · 3000 / 300 = 3.8 mm. The area
    // stays in mm² here; To_cm2 is applied just for printing.
    const double k = 0.38 * A / (c.r.Beta * z);
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm", OLI_Line_Prefix, c.number, x, x, k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  A╬\\vc╬r = %.2lf cm²,  ╗ = %.3lf,  z = %.1lf mm", A * To_cm2, c.r.Beta, z);
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

/// k_2 = 0.7 b_eff,c,wc t_wc/d_c: the column web in compression.
double Column_Web_Compression(const COEFFICIENT& c)
{
    const JOINT_GEOMETRY& g = c.g;
    if (Has_Column_Stiffeners(g) && g.Column_Stiffener_Full_Height != 0) {
        return c.Rigid("  (ausgesteift)");
    }
    const STEEL_PROFILE& column = g.Column_Profile;
    const double d_c = column.values.d_w;
    if (d_c < Min_Value) {
        return c.Error(Value_Text("d╬\\c╬r = %.1lf mm", d_c));
    }
    // Each supplementary plate adds half the column web thickness, whatever its own thickness: a
    // 10 mm web counts as 15 mm with one plate and 20 mm with two.
    const double t_eff = column.t_w * (1.0 + 0.5 * g.Column_Web_Plate_Count);
    const double k = 0.7 * c.r.B_eff_c_wc * t_eff / d_c;
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,c,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm", OLI_Line_Prefix,
                       c.number, x, x, k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  b╬\\eff,c,wc╬r = %.1lf mm", c.r.B_eff_c_wc);
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

/// The web thickness that supplementary web plates give in tension (EN 1993-1-8 6.2.6.3 (8)).
double Web_Thickness_in_Tension(const JOINT_GEOMETRY& g)
{
    const double t_wc = g.Column_Profile.t_w;
    const int n = g.Column_Web_Plate_Count;
    const double t_s = g.Column_Web_Plate.T;
    const double a_s = g.Column_Web_Plate_Weld;
    // Without a plate, or with one of no thickness, the bare web counts. This test also keeps the
    // weld comparisons below from passing trivially against a zero thickness.
    if (n <= 0 || t_s <= Min_Value) {
        return t_wc;
    }
    // A weld throat as thick as the plate earns half a web thickness per plate, so a 10 mm web
    // with two plates gives 20 mm.
    if (a_s >= t_s - Min_Value) {
        return t_wc * (1.0 + 0.5 * n);
    }
    // A throat of at least t_s/√2, about 7.1 mm for a 10 mm plate, earns a fixed factor that
    // depends on the plate's steel grade and not on the number of plates. Thinner welds and other
    // grades fall through to the bare web thickness.
    if (a_s >= t_s / std::numbers::sqrt2 - Min_Value) {
        const int grade = g.Column_Web_Plate.Material.Grade_Index;
        if (Is_S235_Class_Grade(grade) || Is_S275_Class_Grade(grade) || Is_S355_Class_Grade(grade)) {
            return 1.4 * t_wc;
        }
        if (Is_S420_Class_Grade(grade) || Is_S460_Class_Grade(grade)) {
            return 1.3 * t_wc;
        }
    }
    return t_wc;
}

/// k_3 = 0.7 b_eff,t,wc t_wc/d_c: the column web in tension.
double Column_Web_Tension(const COEFFICIENT& c)
{
    const JOINT_GEOMETRY& g = c.g;
    double b_eff = c.r.B_eff_t_wc;
    // Bolted sides take the effective width of the single row, welded sides the one value of the
    // whole side. The row range is tested before the arrays are indexed, and a row without tension
    // returns 0 instead of a rigid value.
    if (c.side.Connection_Kind != CONNECTION_WELDED) {
        if (c.row < 0 || c.row >= Joint_Max_Bolt_Rows || c.r.Column_Row_Tension_Rows[c.row] <= 0) {
            return 0.0;
        }
        b_eff = c.r.Column_Flange_Row[c.row].L_eff;
    } else if (Has_Column_Stiffeners(g) && g.Column_Stiffener_Full_Height != 0) {
        // Full-height stiffeners make the web rigid for welded sides only; a bolted row keeps its
        // finite coefficient even when the column is stiffened.
        return c.Rigid("  (ausgesteift)");
    }
    const double d_c = g.Column_Profile.values.d_w;
    if (d_c < Min_Value) {
        return c.Error(Value_Text("d╬\\c╬r = %.1lf mm", d_c));
    }
    const double k = 0.7 * b_eff * Web_Thickness_in_Tension(g) / d_c;
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm", OLI_Line_Prefix,
                       c.number, x, x, k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  b╬\\eff,t,wc╬r = %.1lf mm", b_eff);
        }
        if (c.side.Connection_Kind != CONNECTION_WELDED) {
            c.Row_Name();
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

/// k = 0.9 (1 − s) l_eff t³/m³ of a T-stub row in bending: column flange (4) or end plate (5).
double Flange_in_Bending(const COEFFICIENT& c, const JOINT_ROW_T_STUB& row, double t, int takes_part,
                         const char* t_name, bool row_name)
{
    // Zero means that the row contributes no stiffness, which is the opposite of Rigid_Stiffness,
    // so callers must not treat the two alike.
    if (takes_part <= 0) {
        return 0.0;
    }
    if (row.M <= Min_Value) {
        return 0.0;
    }
    // Share of the row assigned to the outer bolts. It is taken off here, and
    // Four_Bolt_Flange_Part uses the same share for the other part; with s = 0 the formula is the
    // ordinary T-stub one.
    const double s = row.Outer_Bolt_Share;
    // For example, s = 0, l_eff = 200 mm, t = 15 mm and m = 30 mm give 0.9 · 200 · 3375 / 27000 =
    // 22.5 mm. Thickness and lever arm enter with the third power, so small changes in either
    // weigh heavily.
    const double k = 0.9 * (1.0 - s) * row.L_eff * t * t * t / (row.M * row.M * row.M);
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        if (s > Min_Value) {
            Write_OLI_Text(c.list, "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm", OLI_Line_Prefix,
                           c.number, x, x, x, t_name, k);
        } else {
            Write_OLI_Text(c.list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm", OLI_Line_Prefix, c.number,
                           x, x, t_name, k);
        }
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm", row.L_eff, row.M);
        }
        if (row_name) {
            c.Row_Name();
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

// Guards the per-row arrays of the side result, which hold Joint_Max_Bolt_Rows entries; it does
// not tell whether the joint really has that row.
bool Valid_Row(int row)
{
    return row >= 0 && row < Joint_Max_Bolt_Rows;
}

double Column_Flange(const COEFFICIENT& c, bool row_name)
{
    if (!Valid_Row(c.row)) {
        return 0.0;
    }
    return Flange_in_Bending(c, c.r.Column_Flange_Row[c.row], c.g.Column_Profile.t_fo,
                             c.r.Column_Row_Tension_Rows[c.row], "fc", row_name);
}

double End_Plate(const COEFFICIENT& c, bool row_name)
{
    if (!Valid_Row(c.row)) {
        return 0.0;
    }
    return Flange_in_Bending(c, c.r.End_Plate_Row[c.row], c.side.End_Plate.T, c.r.End_Plate_Row_Tension_Rows[c.row],
                             "p", row_name);
}

/// The flange part of a four-bolt row (thesis method): α_F s l_eff t³/m_2³.
double Four_Bolt_Flange_Part(const COEFFICIENT& c, const JOINT_ROW_T_STUB& row, double t, double alpha_F, int shown)
{
    // M_2 is cubed in the divisor, so a row without this distance contributes nothing.
    if (row.M_2 <= Min_Value) {
        return 0.0;
    }
    // With α_F = 0.9, s = 0.25, l_eff = 200 mm, t = 15 mm and m_2 = 30 mm this gives 0.9 · 0.25 ·
    // 200 · 3375 / 27000 = 5.625 mm.
    const double k = alpha_F * row.Outer_Bolt_Share * row.L_eff * t * t * t / (row.M_2 * row.M_2 * row.M_2);
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\p╬r· / m╬\\2╬r· = %.2lf mm",
                       OLI_Line_Prefix, shown, alpha_F, x, x, x, k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm", row.L_eff, row.M_2);
        }
        c.Row_Name();
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

bool Four_Bolt_Row(const COEFFICIENT& c)
{
    // The method, the side's layout and the actual bolt count of this row must all agree.
    // Valid_Row stands before the array access so that short-circuiting protects the index.
    return c.g.Four_Bolt_Row_Method == 1 && c.side.Bolts_per_Row == 4 && Valid_Row(c.row) &&
           c.r.Row_Bolt_Count[c.row] == 4;
}

// α_F for the flange part: the larger value applies when the first row lies in an extension, the
// smaller one when it does not.
constexpr double Alpha_F_Stiffened = 0.9;
constexpr double Alpha_F_Free = 1.0 / 9.0;

double Column_Flange_Four_Bolts(const COEFFICIENT& c)
{
    // Unless the row really has four bolts and the column has stiffeners, the ordinary two-bolt
    // formula serves, without the row name in the list.
    if (!Four_Bolt_Row(c) || !Has_Column_Stiffeners(c.g)) {
        return Column_Flange(c, false);
    }
    const double t_b_fo = c.r.Beam_Profile.t_fo;
    // Positive when the first row lies nearer the plate end than the middle of the beam flange
    // does. An overhang of 80 mm, a 12 mm flange and a first row at 40 mm give 80 + 6 − 40 = 46
    // mm.
    const double distance = c.side.Connection_Kind == CONNECTION_FLANGE_ANGLES
                                ? c.side.Flange_Angle_Profile.b_o + 0.5 * t_b_fo - c.side.First_Row_Distance
                                : c.r.End_Plate_Overhang_Top + 0.5 * t_b_fo - c.r.First_Row_Distance;
    // The first row of an extension is left to the ordinary formula below. The remaining rows use
    // the flange part, and their α_F follows from whether an extension row exists, not from their
    // own position.
    if (distance <= Min_Value || c.row != 0) {
        const double alpha_F = distance > Min_Value ? Alpha_F_Stiffened : Alpha_F_Free;
        return Four_Bolt_Flange_Part(c, c.r.Column_Flange_Row[c.row], c.g.Column_Profile.t_fo, alpha_F, 4);
    }
    return Column_Flange(c, true);
}

double End_Plate_Four_Bolts(const COEFFICIENT& c)
{
    if (!Four_Bolt_Row(c)) {
        return End_Plate(c, false);
    }
    // Here the overhang alone is compared, without the half flange thickness that the column
    // flange form adds. A first row at 40 mm under an 80 mm overhang counts as an extension row.
    const bool extension = c.r.First_Row_Distance < c.r.End_Plate_Overhang_Top;
    if (!extension || c.row != 0) {
        return Four_Bolt_Flange_Part(c, c.r.End_Plate_Row[c.row], c.side.End_Plate.T,
                                     extension ? Alpha_F_Stiffened : Alpha_F_Free, 5);
    }
    return End_Plate(c, true);
}

/// The leg of a flange cleat on the column flange: m from the bolt line to the other leg (EN 1993-1-8 Figure 6.13).
double Flange_Cleat(const COEFFICIENT& c)
{
    const STEEL_PROFILE& angle = c.side.Flange_Angle_Profile;
    const double t_a = angle.t_w;
    const double b_a = c.side.Flange_Angle_Length;
    // Clear distance from the bolt line to the inner face of the other leg. With h = 120, a first
    // row at 50 and a 12 mm leg it is 58 mm.
    const double d = angle.h - c.side.First_Row_Distance - angle.t_fo;
    // A gap above 0.4 t_a moves the bending line to the middle of the leg, otherwise it lies in
    // the root fillet. Continuing with d = 58 and t_a = 12, a gap over 4.8 mm gives m = 64 mm; a
    // smaller one with r_o = 11 gives 49.2 mm.
    const double m = c.side.Flange_Angle_Gap > 0.4 * t_a ? d + 0.5 * t_a : d - 0.8 * angle.r_o;
    if (m < Min_Value) {
        return c.Error(Value_Text("m = %.1lf", m));
    }
    // The 0.45 is 0.9 times an effective length of half the cleat length, which is why the list
    // prints 0.9 and 0.5 b_a.
    const double k = 0.45 * b_a * t_a * t_a * t_a / (m * m * m);
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm", OLI_Line_Prefix, c.number, x, x,
                       k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm", 0.5 * b_a, m);
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

bool Friction_Grip(const FASTENER& f)
{
    return f.Preloaded != 0 && f.Slip_Resistant != 0;
}

/// k_10 = 1.6 A_s/L_b (10 A_s/L_b for friction-grip bolts in edition 0): the bolts in tension.
double Bolts_in_Tension(const COEFFICIENT& c)
{
    const FASTENER& f = c.side.Fastener;
    // Outside edition 0 preloading alone makes the bolts rigid. In edition 0 they stay finite, and
    // the factor rises from 1.6 to 10 only if they are slip resistant as well.
    if (EC3_NAD_Version != 0 && f.Preloaded != 0) {
        return c.Rigid("  (vorgespannt, Kat. E)");
    }
    const double factor = EC3_NAD_Version == 0 && Friction_Grip(f) ? 10.0 : 1.6;
    const double t_p = c.side.End_Plate.T;
    // The clamped package starts with the part opposite: the column flange, or for a splice a
    // second plate as thick as this one. A 15 mm flange, a 20 mm end plate and a 5 mm separation
    // layer give 40 mm.
    double clamped = c.g.Joint_Kind == JOINT_BEAM_SPLICE ? t_p : c.g.Column_Profile.t_fo;
    clamped += c.side.Connection_Kind == CONNECTION_FLANGE_ANGLES ? c.side.Flange_Angle_Profile.t_w : t_p;
    if (c.side.Packing_Plate_Used != 0) {
        clamped += c.side.Packing_Plate.T;
    }
    if (c.side.Separation_Layer != SEPARATION_LAYER_NONE) {
        clamped += c.side.Separation_Layer_Plate.T;
    }
    const double L_b = Calc_Bolt_Elongation_Length(f, clamped, nullptr, 0);
    if (L_b < Min_Value) {
        return c.Error(Value_Text("L╬\\b╬r = %.1lf", L_b));
    }
    const double k = factor * f.A_s / L_b;
    if (c.Lines()) {
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = %.2lf mm,  ", OLI_Line_Prefix, c.number, factor,
                       OLI_Times_Sign, k);
        // Second call with the same arguments, this time for its text: it completes the line begun
        // above, so fastener and clamped thickness must stay unchanged between the calls.
        Calc_Bolt_Elongation_Length(f, clamped, c.list, FASTENER_TEXT_FORMULA);
        c.Row_Name();
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

double Bolt_Diameter_M16()
{
    constexpr double m16 = 16.0;
    // Reference diameter shared by the shear and bearing coefficients; both divide by it.
    return Get_Bolt_Diameter(BOLT_M16, m16, 0);
}

const STEEL_PLATE& Bearing_Plate(const COEFFICIENT& c)
{
    return c.side.End_Plate;
}

/// k_11 = 16 n_b d² f_ub/(E d_M16): the bolts in shear.
double Bolts_in_Shear(const COEFFICIENT& c)
{
    const FASTENER& f = c.side.Fastener;
    if (Friction_Grip(f)) {
        return c.Rigid("  (gleitfest)");
    }
    const double E = c.side.Connection_Kind == CONNECTION_FLANGE_ANGLES ? c.side.Flange_Angle_Profile.steel.E
                                                                        : Bearing_Plate(c).Material.E;
    if (E < Min_Value) {
        return c.Error(Value_Text("E = %.1lf", E));
    }
    const double d = f.D;
    // Two bolts with d = 20 mm and f_ub = 800 N/mm² on steel with E = 210000 N/mm² give, for a
    // reference diameter of 16 mm, 16 · 2 · 400 · 800 / (210000 · 16) ≈ 3.05 mm.
    const double k = 16.0 * c.r.Bolt_Count * d * d * f.F_ub / (E * Bolt_Diameter_M16());
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n", OLI_Line_Prefix,
                       c.number, x, x, x, x, k);
    }
    return k;
}

/// The distances of a row for bearing: to the edge along the force and the pitch, and the plate thickness.
void Bearing_Geometry(const COEFFICIENT& c, double& e_b, double& p_b, double& t_j, double& f_u, double& E)
{
    const JOINT_SIDE& s = c.side;
    if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
        const STEEL_PROFILE& angle = s.Flange_Angle_Profile;
        f_u = angle.steel.Fu;
        E = angle.steel.E;
        // In a cleat, row 0 is the bolt row measured by First_Row_Distance and bears on thickness
        // t_w. Later rows belong to the other leg, so their numbering restarts there: row 1 lies
        // at the first distance and row 2 one pitch further.
        if (c.row == 0) {
            e_b = s.First_Row_Distance;
            p_b = 0.0;
            t_j = angle.t_w;
        } else {
            e_b = s.Angle_First_Row_Distance + (c.row - 1) * s.Angle_Row_Pitch;
            p_b = s.Angle_Row_Pitch;
            t_j = angle.t_fo;
        }
        return;
    }
    const STEEL_PLATE& plate = Bearing_Plate(c);
    f_u = plate.Material.Fu;
    E = plate.Material.E;
    t_j = plate.T;
    double y = c.r.First_Row_Distance;
    // Adds the pitches above the row, so row 2 lies at the first distance plus pitches 0 and 1.
    // The second condition keeps the index inside the array.
    for (int i = 0; i < c.row && i < Joint_Max_Bolt_Rows; ++i) {
        y += c.r.Row_Pitch[i];
    }
    // The nearer plate end governs: in a 400 mm plate a row at 300 mm has e_b = 100 mm.
    e_b = std::min(y, plate.L - y);
    const int rows = s.Bolt_Row_Count;
    if (rows <= 1) {
        p_b = 0.0;
    } else if (c.row == 0) {
        p_b = c.r.Row_Pitch[0];
    } else if (c.row >= rows - 1) {
        p_b = c.r.Row_Pitch[c.row - 1];
    } else {
        // An inner row takes the mean of its neighbouring pitches, so 80 and 120 mm give 100 mm,
        // while the end rows have just one pitch to use.
        p_b = 0.5 * (c.r.Row_Pitch[c.row - 1] + c.r.Row_Pitch[c.row]);
    }
}

/// k_12 = 24 n_b k_b k_t d f_u/E: the plates in bearing.
double Bolts_in_Bearing(const COEFFICIENT& c)
{
    const FASTENER& f = c.side.Fastener;
    if (Friction_Grip(f)) {
        return c.Rigid("  (gleitfest)");
    }
    if (!Valid_Row(c.row)) {
        return 0.0;
    }
    double e_b = 0.0, p_b = 0.0, t_j = 0.0, f_u = 0.0, E = 0.0;
    Bearing_Geometry(c, e_b, p_b, t_j, f_u, E);
    const double d = f.D;
    if (E < Min_Value || d < Min_Value) {
        return c.Error(Value_Text("E = %.1lf", E));
    }
    // The edge term reaches its cap of 1.25 at e_b = 3d, the pitch term at p_b = 3.5d. With d =
    // 20, e_b = 30 and p_b = 60 mm they are 0.875 and 1.125, and the smaller governs.
    const double k_b1 = std::min(1.25, 0.25 * e_b / d + 0.5);
    const double k_b2 = std::min(1.25, 0.25 * p_b / d + 0.375);
    const double k_b = std::min(k_b1, k_b2);
    const double k_t = std::min(2.5, 1.5 * t_j / Bolt_Diameter_M16());
    const double k = 24.0 * c.r.Bolt_Count * k_b * k_t * d * f_u / E;
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm", OLI_Line_Prefix,
                       c.number, x, x, x, x, x, k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf", k_b, k_t);
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

/// k_15 = A_eff E_e/(t_e E_p): a thermal separation layer between end plate and column.
double Separation_Layer(const COEFFICIENT& c)
{
    const STEEL_PLATE& layer = c.side.Separation_Layer_Plate;
    const double E_p = c.side.End_Plate.Material.E;
    // Both quantities are divisors, so either one missing makes the coefficient an error.
    if (layer.T < Min_Value || E_p < Min_Value) {
        return c.Error(Value_Text("t╬\\e╬r = %.1lf mm", layer.T));
    }
    // The ratio of the moduli converts the soft layer into an equivalent length of end-plate
    // steel. An area of 10000 mm², a 10 mm layer and a ratio of 1/100 give 10 mm.
    const double k = c.r.Separation_Layer_A_eff * layer.Material.E / (layer.T * E_p);
    if (c.Lines()) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(c.list, "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm", OLI_Line_Prefix,
                       c.number, x, x, k);
        if (c.Inputs()) {
            Write_OLI_Text(c.list, ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf N/mm²",
                           c.r.Separation_Layer_A_eff * To_cm2, layer.Material.E, E_p);
        }
        Write_OLI_Text(c.list, "\n");
    }
    return k;
}

int Component_Bit_Number(int component)
{
    if (component == COMPONENT_COLUMN_FLANGE_FOUR_BOLTS) {
        return COMPONENT_COLUMN_FLANGE_BENDING;
    }
    if (component == COMPONENT_END_PLATE_FOUR_BOLTS) {
        return COMPONENT_END_PLATE_BENDING;
    }
    return component;
}

} // namespace

int Is_Component_Active(const JOINT_SIDE_RESULT& result, int component)
{
    // Mapping comes first, as the four-bolt numbers 41 and 51 lie beyond the bit range and would
    // otherwise count as inactive. Component 5 is then read from bit 4.
    const int n = Component_Bit_Number(component);
    if (n < 1 || n > Component_Bits) {
        return 0;
    }
    return (result.Active_Components >> (n - 1)) & 1;
}

double Calc_Stiffness_Coefficient(const JOINT_GEOMETRY& geometry, int side, int row, int component,
                                  const JOINT_SIDE_RESULT* result, std::FILE* list, int detail)
{
    if (result == nullptr || side < 0 || side > 1) {
        return Stiffness_Error;
    }
    // An inactive component leaves before anything is written. Its 1e20 adds practically nothing
    // to a sum of reciprocals, so callers need no special case.
    if (Is_Component_Active(*result, component) == 0) {
        return Rigid_Stiffness;
    }
    // The context gets the mapped number for printing, while the switch below works on the
    // original one; otherwise the four-bolt forms would never be reached.
    const COEFFICIENT c{geometry, geometry.Side[side], row, Component_Bit_Number(component), *result, list, detail};
    if (list != nullptr && detail > DETAIL_LINE) {
        Write_OLI_Text(list, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", OLI_Line_Prefix, component);
    }
    switch (component) {
    case COMPONENT_COLUMN_WEB_SHEAR:
        return Column_Web_Shear(c);
    case COMPONENT_COLUMN_WEB_COMPRESSION:
        return Column_Web_Compression(c);
    case COMPONENT_COLUMN_WEB_TENSION:
        return Column_Web_Tension(c);
    case COMPONENT_COLUMN_FLANGE_BENDING:
        return Column_Flange(c, true);
    case COMPONENT_END_PLATE_BENDING:
        return End_Plate(c, true);
    case COMPONENT_COLUMN_FLANGE_FOUR_BOLTS:
        return Column_Flange_Four_Bolts(c);
    case COMPONENT_END_PLATE_FOUR_BOLTS:
        return End_Plate_Four_Bolts(c);
    case COMPONENT_FLANGE_CLEAT_BENDING:
        return Flange_Cleat(c);
    // These components take part in the resistance but add no flexibility here, so they are rigid
    // without a stated reason.
    case COMPONENT_BEAM_FLANGE_COMPRESSION:
    case COMPONENT_BEAM_WEB_TENSION:
    case COMPONENT_PLATE:
    case COMPONENT_WELDS:
    case COMPONENT_HAUNCHED_BEAM:
        return c.Rigid("");
    case COMPONENT_BOLTS_TENSION:
        return Bolts_in_Tension(c);
    case COMPONENT_BOLTS_SHEAR:
        return Bolts_in_Shear(c);
    case COMPONENT_BOLTS_BEARING:
        return Bolts_in_Bearing(c);
    case COMPONENT_SEPARATION_LAYER:
        return Separation_Layer(c);
    // A number that is active but has no formula here gives 0, not the error value.
    default:
        return 0.0;
    }
}
