#include "connections/bolts/pin_connection_check.h"

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/pin_forces.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace {

constexpr double Indent_Step = 0.3;         ///< cm
constexpr double Tolerance = 0.001;         ///< N, N m
constexpr double Geometry_Tolerance = 0.01; ///< mm
constexpr double Tension_Threshold = 0.1;   ///< N
constexpr double Interaction_Band = 0.01;   ///< the shear-tension interaction tolerates up to 1.01
constexpr double Millimetre_to_Metre = 0.001;
constexpr int Geometry_Option_A = 1;
constexpr int Geometry_Option_B = 2;

struct PIN_RUN
{
    LAP_CHECK_RUN Run;
    int Pass = 0;
    int* Governing;
    bool Bar_1 = true; ///< eye bar 1 is checked
    bool Bar_2 = true;
};

bool Is_Bolt(const BOLTED_LAP_JOINT& j)
{
    return (j.Options & LAP_PIN_IS_BOLT) != 0;
}

/// k_v, the share of a shear force V that one shear plane carries. The pin model of the earlier edition and a given
/// moment with V = F_Ed give the whole force, shared by the two planes; the situations of the later edition already
/// give the shear of one plane. A bolt as pin keeps 1.0.
double Shear_Factor(const BOLTED_LAP_JOINT& j, bool per_plane)
{
    if (per_plane || Is_Bolt(j)) {
        return 1.0;
    }
    return 0.5;
}

/// Whether the pin model of the pass gives the shear of one plane.
bool Model_Shear_per_Plane()
{
    return EC3_NAD_Version == 1;
}

/// The compact list (level 0) writes a zero action in place of a check line.
void Zero_Action_Line(const PIN_RUN& p, const char* text)
{
    if (p.Run.List != nullptr && p.Run.Detail == DETAIL_COMPUTE && p.Run.J.Has_Loads != 0) {
        Write_OLI_Text(p.Run.List, "%s%s = 0\n", OLI_Line_Prefix, text);
    }
}

/// A check line of the pass; the governing situation follows the raise of U_max.
void Judge(PIN_RUN& p, const LAP_PROOF_LINE& line, int e, double R, double A, int bits)
{
    const double before = p.Run.J.Results.U_max;
    Judge_Lap_Proof(p.Run, line, e, R, A, bits);
    if (p.Run.J.Results.U_max > before && p.Governing != nullptr) {
        *p.Governing = p.Pass;
    }
}

/// Opens a section title at level 1 and above, bold and indented from level 2 on.
double Section(const PIN_RUN& p, const char* title)
{
    const double indent = Get_OLI_Left_Indent();
    std::FILE* list = p.Run.List;
    if (list == nullptr || p.Run.Detail < DETAIL_LINE) {
        return indent;
    }
    const bool bold = p.Run.Detail >= DETAIL_INPUTS;
    Write_OLI_Text(list, "%s%s%s%s\n", OLI_Line_Prefix, bold ? "╬H" : "", title, bold ? "" : ":");
    if (bold) {
        Set_OLI_Left_Indent(indent + Indent_Step);
    }
    return indent;
}

/// A geometric requirement: value >= limit (or <= for maxima) within 0.01 mm. The sign reads from value to limit.
bool Requirement(const PIN_RUN& p, const char* label, double value, const char* limit_label, double limit, bool maximum)
{
    const bool met = maximum ? value <= limit + Geometry_Tolerance : value >= limit - Geometry_Tolerance;
    const double shown = std::fabs(value - limit) < Geometry_Tolerance ? limit : value;
    if (p.Run.List != nullptr) {
        const char* sign =
            maximum ? Get_Compare_Sign_GE(float(shown), float(limit)) : Get_Compare_Sign_LE(float(shown), float(limit));
        Write_OLI_Text(p.Run.List, "%s%s = %.1lf mm  %s  %s = %.1lf mm  %s\n", OLI_Line_Prefix, label, shown, sign,
                       limit_label, limit, met ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    return met;
}

/// The minimum distances of option B (EN 1993-1-8 Table 3.9); eye bar 2 writes them as one run of text.
void Write_Distance_Minima(std::FILE* list, bool second, double d0)
{
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sMinimale Abstände:\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", OLI_Line_Prefix, x, 1.6 * d0);
    Write_OLI_Text(list, second ? "min c = 0.75%sd╬\\0╬r = %.1lf mm, " : "min c = 0.75%sd╬\\0╬r = %.1lf mm\n", x,
                   0.75 * d0);
    Write_OLI_Text(list,
                   second ? "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "
                          : "%smin (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ",
                   OLI_Line_Prefix, x, 0.3 * d0);
    Write_OLI_Text(list, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", x, x, 1.25 * d0);
}

/// EN 1993-1-8 Table 3.9 for one eye bar (2: the outer pair, each with half the force).
bool Eye_Bar_Geometry(const PIN_RUN& p, int bar)
{
    const BOLTED_LAP_JOINT& j = p.Run.J;
    std::FILE* list = p.Run.List;
    const int detail = p.Run.Detail;
    const bool second = bar == PIN_EYE_BAR_2;
    const STEEL_PLATE& plate = second ? j.Plate_2 : j.Plate_1;
    const double t = plate.T, f_y = plate.Material.Fy, F = second ? j.F_v_Ed / 2.0 : j.F_v_Ed;
    const double d0 = j.Fastener.Plate.T, e1 = j.E1_1, e2 = j.E2_1, gamma_M0 = j.Factors->Gamma_M0;
    const char* x = OLI_Times_Sign;
    bool met = true;
    if (j.Eye_Bar_Geometry == Geometry_Option_A) {
        const double base = t * f_y > 0.0 ? F * gamma_M0 / (2.0 * t * f_y) : 0.0;
        const double a_min = base + 2.0 * d0 / 3.0, c_min = base + d0 / 3.0;
        if (list != nullptr && detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list,
                           second ? "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                    "F╬\\Ed╬r/2 = %.1lf kN\n"
                                  : "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                    "F╬\\Ed╬r = %.2lf kN\n",
                           OLI_Line_Prefix, t, d0, F * Kilo);
        }
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(
                list,
                "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + "
                "2/3%sd╬\\0╬r = %.1lf mm\n",
                OLI_Line_Prefix, x, x, x, x, a_min);
        }
        met = Requirement(p, (std::string("a = e╬\\1╬r-0.5") + OLI_Times_Sign + "d╬\\0╬r").c_str(), e1 - d0 / 2.0,
                          "a╬\\min╬r", a_min, false) &&
              met;
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(
                list,
                "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) "
                "+ d╬\\0╬r/3 = %.1lf mm\n",
                OLI_Line_Prefix, x, x, x, c_min);
        }
        met = Requirement(p, (std::string("c = e╬\\2╬r-0.5") + OLI_Times_Sign + "d╬\\0╬r").c_str(), e2 - d0 / 2.0,
                          "c╬\\min╬r", c_min, false) &&
              met;
        return met;
    }
    const double t_min = f_y > 0.0 ? 0.7 * std::sqrt(F * gamma_M0 / f_y) : 0.0;
    const double d0_max = second ? 5.0 * t : 2.5 * t;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r%s = %.1lf kN\n", OLI_Line_Prefix,
                       second ? "/2" : "", F * Kilo);
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n",
                       OLI_Line_Prefix, x, x, t_min);
    }
    met = Requirement(p, "t", t, "t╬\\min╬r", t_min, false) && met;
    if (list != nullptr && detail >= DETAIL_LINE) {
        if (second) {
            Write_OLI_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n", OLI_Line_Prefix, x,
                           x, d0_max);
        } else {
            Write_OLI_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n", OLI_Line_Prefix, x,
                           d0_max);
        }
    }
    met = Requirement(p, "d╬\\0╬r", d0, "d╬\\0,max╬r", d0_max, true) && met;
    if (second && p.Bar_1) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sKontrolle der Abstände s. Augenstab 1\n", OLI_Line_Prefix);
        }
        return met;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Distance_Minima(list, second, d0);
    }
    met = Requirement(p, "e╬\\1╬r", e1, "min e╬\\1╬r", 1.6 * d0, false) && met;
    met = Requirement(p, "c = e╬\\2╬r-d╬\\0╬r/2", e2 - d0 / 2.0, "min c", 0.75 * d0, false) && met;
    met = Requirement(p, "e╬\\1╬r-e╬\\2╬r", e1 - e2, "min (e╬\\1╬r-e╬\\2╬r)", 0.3 * d0, false) && met;
    met = Requirement(p, "e╬\\2╬r", e2, "min e╬\\2╬r", 1.25 * d0, false) && met;
    return met;
}

void Check_Geometry(PIN_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    const bool option = j.Eye_Bar_Geometry == Geometry_Option_A || j.Eye_Bar_Geometry == Geometry_Option_B;
    if (j.Has_Loads == 0 || !option || (!p.Bar_1 && !p.Bar_2)) {
        return;
    }
    std::FILE* list = p.Run.List;
    const int detail = p.Run.Detail;
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%sGeometrische Anforderungen\n", OLI_Line_Prefix, detail >= DETAIL_INPUTS ? "╬H" : "");
    }
    const bool headings = list != nullptr && (detail >= DETAIL_INPUTS || (p.Bar_1 && p.Bar_2));
    bool met = true;
    for (const int bar : {PIN_EYE_BAR_1, PIN_EYE_BAR_2}) {
        if (bar == PIN_EYE_BAR_1 ? !p.Bar_1 : !p.Bar_2) {
            continue;
        }
        const double indent = Get_OLI_Left_Indent();
        if (headings) {
            Write_OLI_Text(list, bar == PIN_EYE_BAR_1 ? "%s╬_Augenstab 1\n" : "%s╬_Augenstab 2╬r", OLI_Line_Prefix);
            if (bar == PIN_EYE_BAR_2) {
                Write_OLI_Text(list, "%s\n", detail == DETAIL_LINE ? "  ╬S(mit F╬\\Ed╬r╬S/2)" : "");
            }
            if (detail >= DETAIL_INPUTS) {
                Set_OLI_Left_Indent(indent + Indent_Step);
            }
        }
        met = Eye_Bar_Geometry(p, bar) && met;
        Set_OLI_Left_Indent(indent);
    }
    if (!met) {
        j.Result_Flags |= LAP_PIN_GEOMETRY;
    }
}

void Section_Shear(PIN_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    const double indent = Section(p, "Abscheren");
    double V = 0.0;
    Calc_Pin_Moment_and_Shear(j, p.Pass, 0, nullptr, &V, p.Run.List, p.Run.Detail);
    const double F_v_Ed = Shear_Factor(j, Model_Shear_per_Plane()) * V;
    if (F_v_Ed > Tolerance || j.Has_Loads == 0) {
        const int e = Calc_Shear_Resistance_per_Plane(&j, p.Run.List, p.Run.Detail);
        Judge(p, {"F╬\\v,Ed╬r", "F╬\\v,Rd╬r"}, e, j.Results.F_v_Rd, F_v_Ed, LAP_SHEAR_SIDE);
    } else {
        Zero_Action_Line(p, "Scherkraft F╬\\v,Ed╬r");
    }
    End_Lap_Proof(indent);
}

/// The serviceability bearing of a replaceable pin on one eye bar: F_b,Rd,ser and the contact stress σ_h,Ed against
/// f_h,Rd (EN 1993-1-8 Table 3.10, (3.13), (3.14)).
void Serviceability_Bearing(PIN_RUN& p, int bar, double F_ser)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    const bool second = bar == PIN_EYE_BAR_2;
    if (F_ser > Tolerance || j.Has_Loads == 0) {
        const int e = Calc_Pin_Bearing_Resistance_SLS(&j, p.Run.List, p.Run.Detail, bar);
        Judge(p, {"F╬\\b,Ed,ser╬r", "F╬\\b,Rd,ser╬r"}, e, second ? j.Results.F_b_Rd_ser_2 : j.Results.F_b_Rd_ser, F_ser,
              LAP_BEARING);
    } else {
        Zero_Action_Line(p, second ? "F╬\\b,Ed,ser╬r" : "Scherkraft F╬\\b,Ed,ser╬r");
    }
    bool stress_known = true;
    if (j.Has_Loads != 0 && Calc_Pin_Bearing_Stress(&j, p.Run.List, p.Run.Detail, bar) != 0) {
        if (p.Run.List != nullptr) {
            Write_OLI_Text(p.Run.List, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        j.Result_Flags |= LAP_BEARING;
        stress_known = false;
    }
    const int e = Calc_Pin_Bearing_Stress_Limit(&j, p.Run.List, p.Run.Detail, bar);
    const double sigma = second ? j.Results.Sigma_h_Ed_2 : j.Results.Sigma_h_Ed;
    const double limit = second ? j.Results.f_h_Rd_2 : j.Results.f_h_Rd;
    if (stress_known || e != 0) {
        // An unknown stress has no utilisation; a failed limit is still reported.
        LAP_PROOF_LINE line{"╠╬\\h,Ed╬r", "f╬\\h,Rd╬r"};
        line.Form = LINE_STRESS;
        Judge(p, line, e, limit, sigma, LAP_BEARING);
    }
}

void Section_Bearing(PIN_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    std::FILE* list = p.Run.List;
    const int detail = p.Run.Detail;
    const double indent = Section(p, "Lochleibung");
    const bool headings = list != nullptr && (detail >= DETAIL_INPUTS || (detail == DETAIL_LINE && p.Bar_1 && p.Bar_2));
    const bool replaceable = j.Fastener.Replaceable != 0;
    if (p.Bar_1) {
        if (headings) {
            Write_OLI_Text(list, "%s╬_Augenstab 1 und Bolzen\n", OLI_Line_Prefix);
        }
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n", OLI_Line_Prefix,
                           Detail_Colon(detail), j.F_v_Ed * Kilo);
        }
        if (j.F_v_Ed > Tolerance || j.Has_Loads == 0) {
            const int e = Calc_Bearing_Resistance(&j, list, detail, LAP_PLATE_1);
            Judge(p, {"F╬\\b,Ed╬r", "F╬\\b,Rd╬r"}, e, j.Results.F_b_Rd, j.F_v_Ed, LAP_BEARING);
        } else {
            Zero_Action_Line(p, "Scherkraft F╬\\b,Ed╬r");
        }
        if (replaceable) {
            if (list != nullptr && detail >= DETAIL_LINE) {
                Write_OLI_Text(list, "%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n", OLI_Line_Prefix,
                               Detail_Colon(detail), j.F_v_Ed_ser * Kilo);
            }
            Serviceability_Bearing(p, PIN_EYE_BAR_1, j.F_v_Ed_ser);
        }
    }
    if (p.Bar_2) {
        if (headings) {
            Write_OLI_Text(list, "%s╬_Augenstab 2 und Bolzen╬r\n", OLI_Line_Prefix);
        }
        const double F = Calc_Eye_Bar_2_Bearing_Force(j, 0, list, detail);
        if (F > Tolerance || j.Has_Loads == 0) {
            const int e = Calc_Bearing_Resistance(&j, list, detail, LAP_PLATE_2);
            Judge(p, {"F╬\\b,Ed╬r", "F╬\\b,Rd╬r"}, e, j.Results.F_b_Rd_2, F, LAP_BEARING);
        } else {
            Zero_Action_Line(p, "F╬\\b,Ed╬r");
        }
        if (replaceable) {
            Serviceability_Bearing(p, PIN_EYE_BAR_2, Calc_Eye_Bar_2_Bearing_Force(j, 1, list, detail));
        }
    }
    End_Lap_Proof(indent);
}

/// W_el = π d³/32 (mm³).
double Elastic_Modulus(const BOLTED_LAP_JOINT& j)
{
    const double d = j.Fastener.Plate.B;
    return std::numbers::pi * d * d * d / 32.0;
}

/// M_Rd in N m: a pin 1.5 f_yp W_el/γ_M0 (EN 1993-1-8 Table 3.10); a bolt as pin 0.9 f_yp W (W_el for 10.9).
double Bending_Resistance(const PIN_RUN& p)
{
    const BOLTED_LAP_JOINT& j = p.Run.J;
    const FASTENER& f = j.Fastener;
    const double W_el = Elastic_Modulus(j), f_yp = f.Plate.Material.Fy;
    const bool bolt = Is_Bolt(j), class_10_9 = Table_Grade(f) == BOLT_CLASS_10_9;
    const double W_pl = W_el * 16.0 / (3.0 * std::numbers::pi);
    const double M =
        Divide_by_Gamma((bolt ? 0.9 : 1.5) * f_yp * (bolt && !class_10_9 ? W_pl : W_el), j.Factors->Gamma_M0) *
        Millimetre_to_Metre;
    std::FILE* list = p.Run.List;
    const int detail = p.Run.Detail;
    const char* x = OLI_Times_Sign;
    constexpr double cm3 = 0.001;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        if (bolt && class_10_9) {
            Write_OLI_Text(list,
                           "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem "
                           "elastischen Widerstandsmoment berechnet.\n",
                           OLI_Line_Prefix);
        }
        Write_OLI_Text(list, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·", OLI_Line_Prefix,
                       bolt ? "der Schraube" : "des Bolzens", ": ", x, W_el * cm3);
        if (bolt && !class_10_9) {
            Write_OLI_Text(list, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·", x, x, W_pl * cm3);
        }
        Write_OLI_Text(list, "\n");
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        const char* c = Detail_Colon(detail);
        if (!bolt) {
            Write_OLI_Text(list, "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r", OLI_Line_Prefix,
                           c, x, x);
        } else if (class_10_9) {
            Write_OLI_Text(list, "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r", OLI_Line_Prefix,
                           c, x, x);
        } else {
            Write_OLI_Text(list, "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / └╬\\M0╬r", OLI_Line_Prefix,
                           c, x, x);
        }
        Write_OLI_Text(list, " = %.3lf kNm", M * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
        }
        Write_OLI_Text(list, "\n");
    }
    return M;
}

/// The moment of the pass (N m): the pin model, or the given moment.
double Pass_Moment(const PIN_RUN& p, int serviceability, bool text)
{
    const BOLTED_LAP_JOINT& j = p.Run.J;
    if ((j.Options & LAP_PIN_GIVEN_MOMENT) != 0) {
        return serviceability != 0 ? 0.0 : j.Given_M_Ed;
    }
    if (j.Has_Loads == 0) {
        return 0.0;
    }
    double M = 0.0;
    Calc_Pin_Moment_and_Shear(j, p.Pass, serviceability, &M, nullptr, text ? p.Run.List : nullptr, p.Run.Detail);
    return M;
}

void Section_Bending(PIN_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    std::FILE* list = p.Run.List;
    const int detail = p.Run.Detail;
    const double indent = Section(p, "Biegung");
    const double M_Ed = Pass_Moment(p, 0, true);
    if (M_Ed > Tolerance || j.Has_Loads == 0) {
        const double M_Rd = Bending_Resistance(p);
        j.Results.M_Rd = M_Rd;
        LAP_PROOF_LINE line{"M╬\\Ed╬r", "M╬\\Rd╬r"};
        line.Form = LINE_MOMENT;
        Judge(p, line, M_Rd < Negative_Resistance ? 1 : 0, M_Rd, M_Ed, LAP_PIN_BENDING);
    } else {
        Zero_Action_Line(p, "M╬\\Ed╬r");
    }
    if (j.Fastener.Replaceable != 0) {
        const double M_ser = Pass_Moment(p, 1, true);
        if (M_ser > Tolerance || j.Has_Loads == 0) {
            const double W_el = Elastic_Modulus(j), f_yp = j.Fastener.Plate.Material.Fy;
            // EN 1993-1-8 Table 3.10: M_Rd,ser = 0.8 f_yp W_el / γ_M6,ser of a replaceable pin.
            const double M_Rd_ser = Divide_by_Gamma(0.8 * f_yp * W_el, j.Factors->Gamma_M6_ser) * Millimetre_to_Metre;
            j.Results.M_Rd_ser = M_Rd_ser;
            if (list != nullptr && detail >= DETAIL_INPUTS) {
                Write_OLI_Text(list, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n",
                               OLI_Line_Prefix, ": ", OLI_Times_Sign, W_el * 0.001);
            }
            if (list != nullptr && detail >= DETAIL_LINE) {
                Write_OLI_Text(
                    list,
                    "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = %.3lf kNm",
                    OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, M_Rd_ser * Kilo);
                if (detail >= DETAIL_INPUTS) {
                    Write_OLI_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
                }
                Write_OLI_Text(list, "\n");
            }
            LAP_PROOF_LINE line{"M╬\\Ed,ser╬r", "M╬\\Rd,ser╬r"};
            line.Form = LINE_MOMENT;
            // A failed serviceability moment fails the check through its bits; the largest utilisation stands.
            line.Error_Keeps_U_max = true;
            Judge(p, line, M_Rd_ser < Negative_Resistance ? 1 : 0, M_Rd_ser, M_ser, LAP_PIN_BENDING);
        } else {
            Zero_Action_Line(p, "M╬\\Ed,ser╬r");
        }
    }
    End_Lap_Proof(indent);
}

void Section_Tension(PIN_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    if (j.F_t_Ed <= Tension_Threshold) {
        return;
    }
    const double indent = Section(p, "Zug");
    const int e = Calc_Tension_Resistance_with_Pullout(&j, p.Run.List, p.Run.Detail);
    LAP_PROOF_LINE line{"F╬\\t,Ed╬r", "F╬\\t,Rd╬r"};
    line.Form = LINE_FORCE_FINE;
    Judge(p, line, e, j.Results.F_t_Rd, j.F_t_Ed, LAP_PIN_BENDING);
    End_Lap_Proof(indent);
}

/// The shear force of the pass on one plane, without text.
double Pass_Shear(const PIN_RUN& p)
{
    const BOLTED_LAP_JOINT& j = p.Run.J;
    if ((j.Options & LAP_PIN_GIVEN_MOMENT) != 0) {
        return Shear_Factor(j, false) * j.F_v_Ed;
    }
    double V = 0.0;
    Calc_Pin_Moment_and_Shear(j, p.Pass, 0, nullptr, &V, nullptr, 0);
    return Shear_Factor(j, Model_Shear_per_Plane()) * V;
}

void Section_Interactions(PIN_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.Run.J;
    LAP_JOINT_RESULTS& r = j.Results;
    std::FILE* list = p.Run.List;
    if (j.Has_Loads == 0 || r.F_v_Rd <= Tolerance) {
        return;
    }
    const double F_v_Ed = Pass_Shear(p);
    if (r.M_Rd > Tolerance) {
        const double indent = Section(p, "Kombination von Abscheren und Biegung");
        const double M_Ed = Pass_Moment(p, 0, false);
        // EN 1993-1-8 Table 3.10: (M_Ed/M_Rd)² + (F_v,Ed/F_v,Rd)² <= 1.
        const double U_raw = std::pow(F_v_Ed / r.F_v_Rd, 2) + std::pow(M_Ed / r.M_Rd, 2);
        r.U_Shear_Bending = U_raw;
        if (U_raw < Negative_Resistance) {
            if (list != nullptr) {
                Write_OLI_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
            }
            j.Result_Flags |= LAP_FAILED;
            r.U_max = Undetermined_Utilisation;
        } else {
            const double U = Round_Utilisation(U_raw);
            if (list != nullptr) {
                Write_OLI_Text(list, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = %.3lf  %s\n", OLI_Line_Prefix,
                               U, Utilisation_Comparison(U).c_str());
            }
            if (Keep_Utilisation(j, U) && p.Governing != nullptr) {
                *p.Governing = p.Pass;
            }
        }
        End_Lap_Proof(indent);
    }
    if (r.F_t_Rd > Tolerance) {
        const double indent = Section(p, "Kombination von Abscheren und Zug");
        // EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
        double U = F_v_Ed / r.F_v_Rd + j.F_t_Ed / (Shear_Tension_Interaction_Divisor * r.F_t_Rd);
        if (U > 1.0 && U < 1.0 + Interaction_Band) {
            U = 1.0;
        }
        if (list != nullptr && p.Run.Detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "%sF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s\n",
                           OLI_Line_Prefix, OLI_Times_Sign, U, Utilisation_Comparison(U).c_str());
        }
        if (Keep_Utilisation(j, U) && p.Governing != nullptr) {
            *p.Governing = p.Pass;
        }
        End_Lap_Proof(indent);
    }
}

void Run_Pass(PIN_RUN& p)
{
    const BOLTED_LAP_JOINT& j = p.Run.J;
    if ((j.Options & LAP_PIN_NO_SHEAR) == 0) {
        Section_Shear(p);
    }
    if ((j.Options & LAP_PIN_NO_BEARING) == 0 && (p.Bar_1 || p.Bar_2)) {
        Section_Bearing(p);
    }
    Section_Bending(p);
    Section_Tension(p);
    Section_Interactions(p);
}

} // namespace

void Check_Pin_Connection(BOLTED_LAP_JOINT* joint, int* governing_situation, std::FILE* list, int detail)
{
    if (governing_situation != nullptr) {
        *governing_situation = -1;
    }
    if (joint == nullptr || joint->Factors == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return;
    }
    BOLTED_LAP_JOINT& j = *joint;
    PIN_RUN p{{j, list, detail}, 0, governing_situation};
    p.Bar_1 = (j.Options & LAP_PLATE_1_UNCHECKED) == 0;
    p.Bar_2 = (j.Options & LAP_PLATE_2_UNCHECKED) == 0;
    if (Refuse_Negative_Design_Forces(p.Run)) {
        return;
    }
    Check_Geometry(p);
    if (EC3_NAD_Version != 1) {
        Run_Pass(p);
        return;
    }
    for (p.Pass = 0; p.Pass < Pin_Situation_Count; ++p.Pass) {
        const double indent = Get_OLI_Left_Indent();
        if (list != nullptr) {
            Write_OLI_Text(list, "%s%s%s\n", OLI_Line_Prefix, detail >= DETAIL_INPUTS ? "╬H" : "",
                           Get_Pin_Situation_Title(p.Pass));
            Set_OLI_Left_Indent(indent + Indent_Step);
        }
        Run_Pass(p);
        Set_OLI_Left_Indent(indent);
    }
}
