// The check and the resistance of a T-stub in compression on concrete (EN 1993-1-8 6.2.5, 6.2.6.9; the spreading
// factor of EN 1992-1-1 6.7).

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "connections/components/t_stub_compression.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/concrete_values.h"

#include <algorithm>
#include <cmath>

using components_detail::INDENTED_BLOCK;
using components_detail::To_kN;

namespace {

// Computes the compression force that a plate can pass into concrete, and compares it with the
// design force. Calc_T_Stub_Compression_Resistance first runs Check_T_Stub_Compression, which also
// bounds and fills input fields, then goes from f_cd through the spreading factor and f_jd to
// c_max, the bearing area and F_c_Rd. The steps share the record: F_c_Rd = -1 marks an iteration
// that did not settle, and U = -1 a utilisation that could not be formed. The partial factors must
// be linked to the record before the calculation.
constexpr double Foot_Plate_c2 = 0.1;     ///< mm: a smaller c2 means foot-plate mode
constexpr double Min_Geometry = 1.0;      ///< mm
constexpr double Min_f_ck = 5.0;          ///< N/mm²
constexpr double Max_Spread_Factor = 9.0; ///< A_c1/A_c0 <= 9, so that √(A_c1/A_c0) <= 3 (EN 1992-1-1 6.7)
constexpr double Max_Spread_Root = 3.0;   ///< √(A_c1/A_c0) <= 3 (EN 1992-1-1 6.7 (2))
// One threshold for "practically zero" in several units: ratios, N, N/mm² and mm².
constexpr double Min_Value = 0.001;

// The mode is derived from c2 at each call and not stored, so c2 must keep its value from the
// check to the end of the calculation.
bool Foot_Plate(const T_STUB_COMPRESSION& r)
{
    return r.c2 < Foot_Plate_c2;
}

/// The width of the stub along the web: the column plate on a foot plate, else the flange's width.
double Stub_Width(const T_STUB_COMPRESSION& r)
{
    // In T-stub mode this equals the plate width, so the overhang c3 beside the stub comes out as
    // 0 and r.b_s is not used.
    return Foot_Plate(r) ? r.b_s : r.plate.B;
}

// The list line carries no label; only the box names the T-stub.
void Geometry_Error(std::FILE* list, bool show, const char* label)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%sFehler in den Geometriedaten\n", OLI_Line_Prefix);
    }
    if (show) {
        PrintMessage("%sFehler in den Geometriedaten", label);
    }
}

/// The concrete's class values; f_ck from them or from the user's strength.
void Value_Concrete(T_STUB_COMPRESSION& r)
{
    // The class values are set through a plate, so the concrete travels in a temporary one and
    // only the material comes back. An f_ck already in the record is replaced by the strength of
    // that material.
    STEEL_PLATE concrete;
    Reset_Plate(&concrete);
    concrete.Material = r.concrete;
    Set_Concrete_Values_by_Class(&concrete);
    r.concrete = concrete.Material;
    r.f_ck = r.concrete.Fy;
}

/// f_cd = α_cc f_ck / γ_c of the active annex (persistent and transient situations).
double Design_Concrete_Strength(const T_STUB_COMPRESSION& r, double& alpha_cc, double& gamma_c)
{
    const NAD_EC2* ec2 = Get_NAD_EC2();
    // Without an active annex both values are 0 and f_cd becomes 0 instead of a division by zero.
    // They are handed back for the list line. With α_cc = 0.85, f_ck = 20 N/mm² and γ_c = 1.5,
    // f_cd is 11.33 N/mm².
    alpha_cc = ec2 != nullptr ? ec2->Alpha_cc : 0.0;
    gamma_c = ec2 != nullptr ? ec2->Gamma_c[0] : 0.0;
    return gamma_c > Min_Value ? alpha_cc * r.f_ck / gamma_c : 0.0;
}

/// c = t_p √(f_y / (3 f_jd γ_M0)), the additional bearing width (EN 1993-1-8 6.2.5 (4)).
double Bearing_Width(const T_STUB_COMPRESSION& r, double f_jd, double gamma_M0)
{
    // A vanishing f_jd gives no bearing width at all, not an infinite one. With t_p = 20 mm, f_y =
    // 235 N/mm², f_jd = 11.33 N/mm² and γ_M0 = 1.0, the denominator is 34 and c = 20 · √6.91 =
    // 52.6 mm.
    const double denominator = 3.0 * f_jd * gamma_M0;
    return denominator > Min_Value ? r.plate.T * std::sqrt(r.plate.Material.Fy / denominator) : 0.0;
}

// Serves both the given and the iterated factor. For a given one the areas stay 0 and converged
// stays false, so given has to be tested before those fields are used.
struct SPREAD
{
    double s = Max_Spread_Root; ///< √(A_c1/A_c0), at most 3
    double ratio = 0.0;         ///< A_c1/A_c0
    int evaluations = 0;
    bool converged = false;
    bool given = false; ///< the user's A_c1/A_c0, not iterated
    double A_c0 = 0.0, A_c1 = 0.0;
};

/// The spreading factor of EN 1992-1-1 6.7: the loaded area grows by c, the distribution area by t_p on each side
/// of it; iterated until A_c1/A_c0 settles.
SPREAD Iterate_Spread(const T_STUB_COMPRESSION& r, double f_cd, double gamma_M0)
{
    constexpr int max_evaluations = 21;
    constexpr double settled = 0.001;
    SPREAD sp;
    // Matches the starting root of 3, so the first comparison is made against the ratio that the
    // first strength assumed.
    double previous = Max_Spread_Factor;
    const double b_s = Stub_Width(r);
    const double t_p = r.plate.T;
    // The factor depends on itself: a larger root raises f_jd, which narrows c and with it the
    // loaded area, and that changes the ratio. For b_s = B = 200, t_s = 10, c1 = c2 = 100, t_p =
    // 20 mm, f_y = 235 N/mm², β_j f_cd = 7.556 N/mm² and γ_M0 = 1.0, the ratios are 1.361, 1.270,
    // 1.268 and 1.267; the fourth evaluation settles.
    for (sp.evaluations = 1; sp.evaluations <= max_evaluations; ++sp.evaluations) {
        const double c = Bearing_Width(r, r.beta_j * sp.s * f_cd, gamma_M0);
        const double c1 = std::min(c, r.c1);
        // A foot plate has no c2 of its own, so the projection is what remains of the plate length
        // behind c1 and the stub.
        const double c2 = Foot_Plate(r) ? std::min(c, r.plate.L - r.c1 - r.t_s) : std::min(c, r.c2);
        const double c3 = std::min(c, 0.5 * (r.plate.B - b_s));
        // The check lets b_s exceed the plate width by up to 0.001 mm, so c3 can be slightly
        // negative; the bound keeps B from falling below the stub width.
        const double B = b_s + 2.0 * std::max(0.0, c3);
        const double L = r.t_s + c1 + c2;
        sp.A_c0 = B * L;
        sp.A_c1 = (B + t_p) * (L + t_p);
        sp.ratio = sp.A_c0 > Min_Value ? sp.A_c1 / sp.A_c0 : Max_Spread_Factor;
        // The root returned is the one this evaluation was computed with, so it belongs to the
        // previous ratio, which differs by no more than 0.001.
        if (std::fabs(sp.ratio - previous) <= settled) {
            sp.converged = true;
            return sp;
        }
        previous = sp.ratio;
        // Only the root is capped. The ratio keeps its value above 9, so that
        // Write_Bearing_Strength can show both the computed and the limited root.
        sp.s = sp.ratio <= Max_Spread_Factor ? std::sqrt(sp.ratio) : Max_Spread_Root;
    }
    // The loop counter ends one above the limit, so it is set back to the number of evaluations
    // made; converged stays false.
    sp.evaluations = max_evaluations;
    return sp;
}

// One list line is put together from several writes and only the last one ends it, so a part added
// in between must not contain a line break.
void Write_Spread(std::FILE* list, int detail, const SPREAD& sp)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sAusbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf", OLI_Line_Prefix, sp.ratio);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, " (%d Iter.)", sp.evaluations);
    }
    Write_OLI_Text(list, ",  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.2lf cm²", x, sp.A_c0 * components_detail::To_cm2);
    Write_OLI_Text(list, ",  A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)%s(l╬\\eff╬r+t╬\\p╬r) = %.2lf cm²\n", x,
                   sp.A_c1 * components_detail::To_cm2);
}

/// One projection limited to c_max, with its line.
double Limit_Projection(std::FILE* list, int detail, const char* name, const char* label, double c, double c_max)
{
    // The limit applies with or without a list; the text only reports it. For c = 100 mm and c_max
    // = 60.7 mm the result is 60.7 mm and the line gets a second part with that value.
    const double limited = std::min(c, c_max);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sc╬\\%s╬r%s = %.1lf mm  %s  c╬\\max╬r", OLI_Line_Prefix, name, label, c,
                       Get_Compare_Sign_LE(static_cast<float>(c), static_cast<float>(c_max)));
        if (limited < c) {
            Write_OLI_Text(list, "  ê  c╬\\%s╬r = %.1lf mm", name, limited);
        }
        Write_OLI_Text(list, "\n");
    }
    return limited;
}

// Only writes text and changes nothing in the record. It needs write_verdict, which
// Set_T_Stub_Compression_Links sets, so a record that has only been reset gets no verdict.
void Verdict(const T_STUB_COMPRESSION& r, std::FILE* list, int detail)
{
    if (r.write_verdict == 0 || list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    constexpr double space = 0.3;
    constexpr double U_shown_limit = 999.999;
    // Leaves out the utilisation line for the marker U = -1, for zero and for values too large to
    // be useful; the verdict itself still follows.
    if (r.U > Min_Value && r.U < U_shown_limit) {
        Add_OLI_Vertical_Space(space);
        Write_OLI_Text(list, "%smaximale Ausnutzung U╬\\max╬r = %.3lf  %s  1  %s\n", OLI_Line_Prefix, r.U,
                       Get_Compare_Sign_LE(static_cast<float>(r.U), 1.0f),
                       r.U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    Add_OLI_Vertical_Space(space);
    const bool failed = r.U < -Min_Value || r.U > 1.0 || (r.error_flags & T_STUB_COMPRESSION_NOT_VERIFIED) != 0;
    Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix,
                   failed ? Get_Capacity_Not_Ensured_Text() : Get_Proof_Fulfilled_Text());
    Write_OLI_EC3_Condition_Note(list);
}

/// With a design force: U = F_c,Ed / F_c,Rd and the verdict.
void Check_Design_Force(T_STUB_COMPRESSION& r, std::FILE* list, int detail)
{
    // Without loads or with a force of at most 0.001 N there is no comparison and no verdict, and
    // U stays at the 0 that the calculation started with.
    if (r.loads_given == 0 || r.F_c_Ed <= Min_Value) {
        return;
    }
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (text) {
        Write_OLI_Text(list, "%s╬HNachweis\n", OLI_Line_Prefix);
    }
    // Catches the -1 of an unsettled iteration and a resistance of practically zero before the
    // division below. U = -1 then makes the verdict negative.
    if (r.F_c_Rd < -Min_Value || (r.error_flags & T_STUB_COMPRESSION_NOT_VERIFIED) != 0 || r.F_c_Rd < Min_Value) {
        if (text) {
            Write_OLI_Text(list, "%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        r.error_flags |= T_STUB_COMPRESSION_NOT_VERIFIED;
        r.U = -1.0;
    } else {
        constexpr double U_tolerance = 1.001;
        // Both forces are in N, so the ratio needs no conversion; To_kN serves the text only. For
        // F_c_Ed = 120 kN and F_c_Rd = 150 kN, U is 0.8.
        const double U = r.F_c_Ed / r.F_c_Rd;
        if (text) {
            Write_OLI_Text(
                list, "%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1  %s\n",
                OLI_Line_Prefix, r.F_c_Ed * To_kN,
                Get_Compare_Sign_LE(static_cast<float>(r.F_c_Ed), static_cast<float>(r.F_c_Rd)), r.F_c_Rd * To_kN, U,
                Get_Compare_Sign_LE(static_cast<float>(U), 1.0f), U < U_tolerance ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        }
        r.U = std::max(r.U, U);
        if (U > U_tolerance) {
            r.error_flags |= T_STUB_COMPRESSION_NOT_VERIFIED;
        }
    }
    Verdict(r, list, detail);
}

/// Without partial factors or with refused input: no resistance, and with a design force the failed verdict.
int Refuse_Input(T_STUB_COMPRESSION& r, std::FILE* list, int detail)
{
    // The flag is set even without loads, so the caller can tell refused input from a resistance
    // that was computed. F_c_Rd and c_max are 0 by then, while l_eff and b_eff keep the values
    // they had before the call.
    r.error_flags |= T_STUB_COMPRESSION_NOT_VERIFIED;
    r.U = -1.0;
    if (r.loads_given != 0 && r.F_c_Ed > Min_Value) {
        Verdict(r, list, detail);
    }
    return T_STUB_COMPRESSION_NOT_VERIFIED;
}

/// f_cd with its line.
double Concrete_Strength(const T_STUB_COMPRESSION& r, std::FILE* list, int detail)
{
    double alpha_cc = 0.0;
    double gamma_c = 0.0;
    const double f_cd = Design_Concrete_Strength(r, alpha_cc, gamma_c);
    // The strength is needed by the calculation in either case; only the text depends on the list
    // and the detail.
    if (list == nullptr || detail < DETAIL_LINE) {
        return f_cd;
    }
    const bool inputs = detail >= DETAIL_INPUTS;
    Write_OLI_Text(list, "%sBemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r", OLI_Line_Prefix);
    if (inputs) {
        Write_OLI_Text(list, " = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r", OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf N/mm²", f_cd);
    if (inputs) {
        Write_OLI_Text(list, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf", alpha_cc, gamma_c);
    }
    Write_OLI_Text(list, "\n");
    return f_cd;
}

/// √(A_c1/A_c0) from the user's ratio or iterated; an iteration that does not settle leaves F_c,Rd = -1.
SPREAD Spreading_Factor(T_STUB_COMPRESSION& r, double f_cd, double gamma_M0, std::FILE* list, int detail)
{
    // The check has already brought a given ratio into 1 to 9, so an entry of 0.5 arrives as 1 and
    // gives a root of 1, and an entry of 4 gives 2. Anything below 0.001 asks for the iteration.
    if (r.spread_factor >= Min_Value) {
        SPREAD sp;
        sp.given = true;
        sp.ratio = r.spread_factor;
        sp.s = std::min(Max_Spread_Root, std::sqrt(r.spread_factor));
        return sp;
    }
    SPREAD sp = Iterate_Spread(r, f_cd, gamma_M0);
    if (sp.converged) {
        Write_Spread(list, detail, sp);
    } else {
        // The marker outlasts the steps that follow: the calculation replaces F_c_Rd only when it
        // is not negative, and Check_Design_Force turns it into a failed check.
        r.F_c_Rd = -1.0;
        if (list != nullptr) {
            Write_OLI_Text(list, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r nicht ermittelbar %s\n",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
    }
    return sp;
}

/// The lines of f_jd (EN 1993-1-8 6.2.5 (7)) and of c_max.
void Write_Bearing_Strength(const T_STUB_COMPRESSION& r, const SPREAD& sp, double f_jd, std::FILE* list, int detail)
{
    // Reads r.c_max, so it has to be called after that value is set.
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(
        list,
        "%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = ╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r "
        "= %.2lf N/mm²",
        OLI_Line_Prefix, x, x, f_jd);
    // The given factor comes first, because its root has no iterated ratio behind it. An iterated
    // ratio of 12 is shown as 3.464 > 3 and then as 3.
    if (sp.given) {
        Write_OLI_Text(list, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf\n", sp.s);
    } else if (sp.ratio > Max_Spread_Factor) {
        Write_OLI_Text(list,
                       "\n%s  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf %s 3  ê  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.0lf\n",
                       OLI_Line_Prefix, std::sqrt(sp.ratio), ">", Max_Spread_Root);
    } else {
        Write_OLI_Text(list, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3\n", sp.s);
    }
    Write_OLI_Text(list,
                   "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r = %.1lf mm",
                   OLI_Line_Prefix, Foot_Plate(r) ? "p" : "f", x, x, x, r.c_max);
    Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²\n", r.plate.Material.Fy);
}

/// l_eff and b_eff of the bearing area: the projections c_1, c_2 and, on a wider plate, c_3 beside the stub, each
/// limited to c_max (EN 1993-1-8 6.2.5 (4), Figure 6.4). True when the plate projects beside the stub.
bool Bearing_Area(T_STUB_COMPRESSION& r, std::FILE* list, int detail)
{
    constexpr double wider_plate = 0.2; // mm: a narrower overhang counts as none
    // The limited projections stay in local variables. The record keeps the entered c1 and c2, so
    // a repeated calculation starts from the same input and the mode does not change.
    const double c1 = Limit_Projection(list, detail, "1", "", r.c1, r.c_max);
    const double c2 = Foot_Plate(r) ? Limit_Projection(list, detail, "2", " = l╬\\p╬r-t╬\\s╬r-c╬\\1╬r",
                                                       r.plate.L - r.t_s - r.c1, r.c_max)
                                    : Limit_Projection(list, detail, "2", "", r.c2, r.c_max);
    const double b_s = Stub_Width(r);
    double c3 = 0.0;
    // The same flag decides whether the c_3 term appears in the formula of l_eff. For b_s = 150, B
    // = 300 and c_max = 60.7 mm, the overhang of 75 mm is cut to 60.7 mm and l_eff becomes 271.4
    // mm.
    const bool sides = r.plate.B - b_s > wider_plate;
    if (sides) {
        c3 = Limit_Projection(list, detail, "3", " = 0.5 (b╬\\p╬r - b╬\\s╬r)", 0.5 * (r.plate.B - b_s), r.c_max);
    }
    r.l_eff = b_s + 2.0 * c3;
    r.b_eff = c1 + r.t_s + c2;
    return sides;
}

/// The line of l_eff and b_eff; in more detail their terms and, for information, the concentrated resistance
/// F_Rd,u of EN 1992-1-1 6.7 (2).
void Write_Bearing_Area(const T_STUB_COMPRESSION& r, bool sides, double f_cd, double s, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    // The lowest level that writes gets the two results in a single line; the terms and the
    // informative load need more detail.
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list,
                       "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n",
                       OLI_Line_Prefix, r.l_eff, r.b_eff);
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r", OLI_Line_Prefix);
    if (sides) {
        Write_OLI_Text(list, " = b╬\\s╬r+2%sc╬\\3╬r", x);
    }
    Write_OLI_Text(list, " = %.1lf mm,  b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n", r.l_eff, r.b_eff);
    // Formed from the final lengths and not taken from SPREAD, whose areas are 0 when the factor
    // was given. The load shown with it does not enter F_c_Rd.
    const double A_c0 = r.l_eff * r.b_eff;
    Write_OLI_Text(
        list,
        "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r "
        "= %.2lf kN  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²\n",
        OLI_Line_Prefix, x, x, A_c0 * f_cd * s * To_kN, x, A_c0 * components_detail::To_cm2);
}

void Write_Resistance(const T_STUB_COMPRESSION& r, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    Write_OLI_Text(list, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r", OLI_Line_Prefix);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", OLI_Times_Sign, OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf kN\n", r.F_c_Rd * To_kN);
}

} // namespace

// Does more than test: it bounds the spreading factor and sets the concrete values and f_ck, on
// which the calculation then relies. The tests do not stop at the first error, so one call reports
// the plate, the geometry and the concrete together.
int Check_T_Stub_Compression(T_STUB_COMPRESSION* record, std::FILE* list, int show_messages, int label)
{
    if (record == nullptr) {
        return 1;
    }
    T_STUB_COMPRESSION& r = *record;
    const char* box_label = label != 0 ? "Äquivalenter T-Stummel (Druck): " : "";
    const bool show = show_messages != 0;
    // A factor below 0.001 is left as it is, because it selects the iteration; 0.5 is raised to 1,
    // and 12 is lowered to 9.
    if (r.spread_factor >= Min_Value && r.spread_factor < 1.0) {
        r.spread_factor = 1.0;
    } else if (r.spread_factor > Max_Spread_Factor) {
        r.spread_factor = Max_Spread_Factor;
    }
    bool error = false;
    if (Foot_Plate(r)) {
        // The plate length is checked only in this mode, where the projection c2 is derived from
        // it. In T-stub mode c2 is tested directly instead.
        error |= Check_Plate(&r.plate, list, show_messages,
                             PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL,
                             box_label) != 0;
        if (r.c1 < Min_Geometry || r.t_s < Min_Geometry || r.b_s < Min_Geometry) {
            Geometry_Error(list, show, box_label);
            error = true;
        }
        if (r.b_s > r.plate.B + Min_Value) {
            if (list != nullptr) {
                Write_OLI_Text(list, "%sBreite des Stützenblechs > Breite der Fußplatte\n", OLI_Line_Prefix);
            }
            if (show) {
                PrintMessage("%sFehler in den Geometriedaten", box_label);
            }
            error = true;
        }
    } else {
        error |= Check_Plate(&r.plate, list, show_messages,
                             PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL, box_label) != 0;
        if (r.c1 < Min_Geometry || r.c2 < Min_Geometry || r.t_s < Min_Geometry) {
            Geometry_Error(list, show, box_label);
            error = true;
        }
    }
    // Has to come before the strength test, since it is what gives f_ck its current value.
    Value_Concrete(r);
    if (r.f_ck < Min_f_ck) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n", OLI_Line_Prefix);
        }
        if (show) {
            PrintMessage("%sBetonfestigkeit fck < 5 N/mm²", box_label);
        }
        error = true;
    }
    if (error && list != nullptr) {
        Write_OLI_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    return error ? 1 : 0;
}

int Calc_T_Stub_Compression_Resistance(T_STUB_COMPRESSION* record, std::FILE* list, int detail)
{
    if (record == nullptr) {
        return T_STUB_COMPRESSION_NOT_VERIFIED;
    }
    T_STUB_COMPRESSION& r = *record;
    r.error_flags = 0;
    // Results of an earlier call must not survive: Check_Design_Force takes the larger of the old
    // and new U, and a leftover F_c_Rd of -1 would block the new result.
    r.F_c_Rd = r.c_max = r.U = 0.0;
    // The factors are tested first, so without them the input check is skipped and writes no
    // lines. The check runs here without message boxes and without a label.
    if (r.partial_factors == nullptr || Check_T_Stub_Compression(&r, list, 0, 0) != 0) {
        return Refuse_Input(r, list, detail);
    }
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    const double gamma_M0 = r.partial_factors->Gamma_M0;
    if (text) {
        Write_OLI_Text(list, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", OLI_Line_Prefix);
    }
    // The object lives until the return, so it spans the lines written by the steps below.
    const INDENTED_BLOCK block(text);
    const double f_cd = Concrete_Strength(r, list, detail);
    const SPREAD sp = Spreading_Factor(r, f_cd, gamma_M0, list, detail);
    const double f_jd = r.beta_j * sp.s * f_cd;
    // c_max is computed again from the final f_jd, so it also holds for a given factor, where no
    // iteration has produced a width.
    r.c_max = Bearing_Width(r, f_jd, gamma_M0);
    Write_Bearing_Strength(r, sp, f_jd, list, detail);
    const bool sides = Bearing_Area(r, list, detail);
    Write_Bearing_Area(r, sides, f_cd, sp.s, list, detail);
    if (r.F_c_Rd >= 0.0) {
        // With the values traced in Iterate_Spread, f_jd = 8.51 N/mm², l_eff = 200 mm and b_eff =
        // 10 + 2 · 60.7 = 131.4 mm, which gives about 223.5 kN.
        r.F_c_Rd = f_jd * r.l_eff * r.b_eff; // EN 1993-1-8 6.2.5 (3): F_c,Rd = f_jd b_eff l_eff
    }
    Write_Resistance(r, list, detail);
    Check_Design_Force(r, list, detail);
    return r.error_flags & T_STUB_COMPRESSION_NOT_VERIFIED;
}
