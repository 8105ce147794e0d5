#include "connections/welds/welded_lap_joint_check.h"

#include "base/rounding.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/welds/weld_resistance_checks.h"
#include "connections/welds/weld_strengths.h"
#include "connections/welds/weld_throat_forces.h"
#include "connections/welds/welded_lap_joint_validation.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Tolerance = 0.001;
constexpr double No_Angle = 0.1; ///< degrees
constexpr double Right_Angle = 90.0;
constexpr double Indent_Step = 0.3;   ///< cm
constexpr double Verdict_Space = 0.3; ///< cm
constexpr double Millimetres_per_Metre = 1000.0;

bool Is_Inclined(double theta)
{
    return theta > No_Angle && std::fabs(theta - Right_Angle) > Tolerance;
}

/// Raises the left indent for a block and lowers it again.
struct INDENT_BLOCK
{
    double Saved;
    bool Active;
    explicit INDENT_BLOCK(bool active) : Saved(Get_OLI_Left_Indent()), Active(active)
    {
        if (Active) {
            Set_OLI_Left_Indent(Saved + Indent_Step);
        }
    }
    ~INDENT_BLOCK()
    {
        if (Active) {
            Set_OLI_Left_Indent(Saved);
        }
    }
};

void Write_Angle_Line(std::FILE* list, bool heading, double theta)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", OLI_Line_Prefix, heading ? "╬H" : "", theta);
    }
}

int Check_Fillet(WELDED_LAP_JOINT& j, std::FILE* list, int detail, const char* u_label)
{
    const bool heading = list != nullptr && detail > DETAIL_LINE;
    if (heading) {
        Write_OLI_Text(list, "%s╬HTragfähigkeit einer Kehlnaht\n", OLI_Line_Prefix);
    }
    const INDENT_BLOCK indent(heading);
    const double theta = j.Weld.Opening_Angle;
    if (j.Weld_Side != WELD_BOTH_SIDES || !Is_Inclined(theta)) {
        return Check_Weld_Resistance(&j, list, detail, u_label);
    }
    // The two welds of an inclined plate meet it under θ and 180° − θ.
    Write_Angle_Line(list, heading, theta);
    int result = Check_Weld_Resistance(&j, list, detail, u_label);
    j.Weld.Opening_Angle = 180.0 - theta;
    Write_Angle_Line(list, heading, j.Weld.Opening_Angle);
    result |= Check_Weld_Resistance(&j, list, detail, u_label);
    j.Weld.Opening_Angle = theta;
    return result;
}

int Check_Butt(WELDED_LAP_JOINT& j, std::FILE* list, int detail, const char* u_label)
{
    const double theta = j.Weld.Opening_Angle;
    const bool partial_pair = j.Weld.Full_Penetration == 0 && j.Weld_Side == WELD_BOTH_SIDES;
    const bool heading = list != nullptr && detail > DETAIL_LINE;
    if (theta > No_Angle) {
        j.Weld.Opening_Angle = 180.0 - theta;
    }
    if (heading) {
        Write_OLI_Text(list, "%s╬HTragfähigkeit einer ", OLI_Line_Prefix);
        if (j.Weld.Full_Penetration == 0) {
            Write_OLI_Text(list, "nicht ");
        }
        Write_OLI_Text(list, "durchgeschweißten Stumpfnaht\n");
    }
    if (partial_pair && Is_Inclined(j.Weld.Opening_Angle)) {
        Write_Angle_Line(list, heading, j.Weld.Opening_Angle);
    }
    int result = Check_Butt_Weld_Resistance(&j, list, detail, u_label);
    j.Weld.Opening_Angle = theta;
    if (partial_pair && Is_Inclined(theta)) {
        Write_Angle_Line(list, heading, theta);
        result |= Check_Butt_Weld_Resistance(&j, list, detail, u_label);
    }
    return result;
}

/// EN 1993-1-8 4.5.2(4): a plug weld carries shear on its hole area A_w, spread over its perimeter.
int Check_Plug(WELDED_LAP_JOINT& j, std::FILE* list, int detail, const char* u_label)
{
    const WELD& w = j.Weld;
    if (list != nullptr && detail > DETAIL_LINE) {
        Write_OLI_Text(list, "%s╬HTragfähigkeit von Lochschweißungen\n", OLI_Line_Prefix);
    }
    if (j.Verify_Loads != 0) {
        if (j.Force_Input == WELD_INTERNAL_FORCES) {
            if (Calc_Weld_Resultant_Force(&j, list, detail) != 0) {
                j.U_Max = Weld_Undetermined_Utilisation;
                return 1;
            }
        } else if (j.Force_Input == WELD_STRESSES) {
            j.F_w_Ed = Millimetres_per_Metre * j.f_w_Ed_Input * w.Throat;
        } else {
            j.F_w_Ed = j.F_w_Ed_Input;
        }
    }
    const double d = w.Hole_Diameter, extra = std::max(w.Hole_Length - d, 0.0);
    j.Plug_Area = (std::numbers::pi * d / 4.0 + extra) * d;
    const double u = std::numbers::pi * d + 2.0 * extra;
    Calc_Weld_Strength_Simplified(&j, list != nullptr && detail >= DETAIL_INPUTS ? list : nullptr);
    j.F_w_Rd = u > 0.0 ? Millimetres_per_Metre * j.f_vw_d * j.Plug_Area / u : 0.0;
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n",
                       OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, j.Plug_Area * Square_Centimetre);
        Write_OLI_Text(list,
                       "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = "
                       "%.2lf kN/m",
                       OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, j.F_w_Rd * Kilo);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  f╬\\vw,d╬r = %.1lf N/mm²", j.f_vw_d);
        }
        Write_OLI_Text(list, "\n");
    }
    if (j.Verify_Loads == 0 || j.F_w_Ed <= Tolerance) {
        return 0;
    }
    if (j.F_w_Rd < -Tolerance) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        return 1;
    }
    if (j.F_w_Rd < Tolerance) {
        // A loaded plug without resistance carries nothing.
        if (list != nullptr) {
            Write_OLI_Text(list, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix,
                           Get_Purple_Alarm_Mark());
        }
        return 1;
    }
    const double U = Weld_Utilisation(j.F_w_Ed, j.F_w_Rd);
    j.U_Max = std::max(j.U_Max, U);
    if (list != nullptr) {
        Write_OLI_Text(list, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  U╬\\%s╬r = %.3lf  %s  %s",
                       OLI_Line_Prefix, j.F_w_Ed * Kilo, Get_Compare_Sign_LE(float(j.F_w_Ed), float(j.F_w_Rd)),
                       j.F_w_Rd * Kilo, u_label, U, Get_Utilisation_Sign(U), Get_Utilisation_Limit(U));
        if ((j.Options & WELD_NO_MARKS) == 0) {
            Write_OLI_Text(list, "  %s", Get_Utilisation_Mark(U));
        }
        Write_OLI_Text(list, "\n");
    }
    return 0;
}

/// The opening angle of the packing welds: of two welds on an inclined plate the smaller one governs.
double Packing_Weld_Angle(const WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const double theta = j.Weld.Opening_Angle;
    double theta_p = theta;
    if (j.Weld_Side == WELD_BOTH_SIDES && theta > Right_Angle) {
        theta_p = 180.0 - theta;
    }
    if (list != nullptr && detail > DETAIL_LINE && std::fabs(theta_p - Right_Angle) > Tolerance) {
        Write_OLI_Text(list, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", OLI_Line_Prefix, theta_p);
    }
    return theta_p;
}

/// The throat the load needs, a U_max, and at least 3 mm (EN 1993-1-8 4.5.2(2)).
double Throat_for_Load(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    constexpr double min_throat = 3.0; // mm
    const double a = j.Weld.Throat;
    double a_erf = a;
    if (j.U_Max >= Tolerance) {
        a_erf = a * j.U_Max;
        if (list != nullptr) {
            Write_OLI_Text(list,
                           "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                           OLI_Line_Prefix, OLI_Times_Sign, a_erf, j.U_Max);
        }
    } else if (list != nullptr) {
        Write_OLI_Text(list, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", OLI_Line_Prefix, a_erf);
    }
    if (a_erf < min_throat - Tolerance) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n",
                           OLI_Line_Prefix, a_erf, min_throat, min_throat);
        }
        a_erf = min_throat;
    }
    return a_erf;
}

/// A packing at least as thick as the weld's leg a_1 is welded on its own; a thinner one adds its thickness to the
/// leg of the weld through it.
void Write_Packing_Welds(std::FILE* list, int detail, bool separate, double a_erf, double a1, double required)
{
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       separate ? "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"
                                : "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n",
                       OLI_Line_Prefix);
    }
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, detail == DETAIL_LINE ? "" : "  ");
    if (separate) {
        Write_OLI_Text(list,
                       "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                       "a╬\\erf╬r = 2 x %.1lf mm.\n",
                       a_erf);
    } else {
        Write_OLI_Text(list,
                       "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm,  "
                       "a╬\\1╬r = %.1lf mm\n",
                       OLI_Times_Sign, required, a1);
    }
}

/// The given throat against the required one; a shortfall is an error of the joint.
void Compare_Required_Throat(WELDED_LAP_JOINT& j, std::FILE* list)
{
    const double a = j.Weld.Throat;
    const double ratio = a > Tolerance ? Judged_Utilisation(j.Required_Throat / a) : Weld_Undetermined_Utilisation;
    const bool ok = ratio <= 1.0;
    if (!ok) {
        j.Result_Flags |= WELD_RESULT_ERROR;
    }
    if (list == nullptr) {
        return;
    }
    Write_OLI_Text(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", OLI_Line_Prefix, a,
                   Get_Compare_Sign_LE(float(a), float(j.Required_Throat)), j.Required_Throat);
    if (!ok) {
        Write_OLI_Text(list, "  %s", Get_Not_Ok_Mark());
    } else if ((j.Options & WELD_NO_MARKS) == 0) {
        Write_OLI_Text(list, "  %s", Get_Ok_Mark());
    }
    Write_OLI_Text(list, "\n");
}

/// Welding with a packing plate (EN 1993-1-8 4.11): the throat needed to carry the load through the packing.
void Check_Packing_Plate(WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s╬HSchweißen mit Futterblechen\n", OLI_Line_Prefix);
    }
    const INDENT_BLOCK indent(list != nullptr);
    j.Required_Throat = 0.0;
    const double theta_p = Packing_Weld_Angle(j, list, detail);
    const double c = std::cos(theta_p / 2.0 * std::numbers::pi / 180.0);
    const double a_erf = Throat_for_Load(j, list);
    const double a1 = c > 0.0 ? a_erf / c : a_erf;
    if (list != nullptr) {
        Write_OLI_Text(list,
                       "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  "
                       "cos(┌/2) = %.3lf\n",
                       OLI_Line_Prefix, a1, c);
    }
    const bool separate = j.Packing_Thickness >= a1 - Tolerance;
    j.Required_Throat = separate ? a_erf : (a1 + j.Packing_Thickness) * c;
    if (list != nullptr) {
        Write_Packing_Welds(list, detail, separate, a_erf, a1, j.Required_Throat);
    }
    if (j.Verify_Loads != 0) {
        Compare_Required_Throat(j, list);
    } else if (list != nullptr && detail < DETAIL_LINE) {
        Write_OLI_Text(list, separate ? "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n" : "%sa╬\\erf╬r = %.1lf mm\n",
                       OLI_Line_Prefix, j.Required_Throat);
    }
}

void Write_Verdict(const WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    if (j.Verify_Loads == 0 || j.Print_Verdict == 0 || list == nullptr) {
        return;
    }
    constexpr double undetermined_limit = 999.999;
    if (detail >= DETAIL_LINE && j.U_Max > Tolerance && j.U_Max < undetermined_limit) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, "maximale Ausnutzung U╬\\max╬r");
        } else {
            Write_OLI_Text(list, "╬H");
            Write_OLI_Text(list, "maximale Ausnutzung U╬\\max╬r");
            Write_OLI_Text(list, "╬H");
        }
        Write_OLI_Text(list, " = %.3lf  %s", j.U_Max, Utilisation_Comparison(j.U_Max).c_str());
        Write_OLI_Text(list, "\n");
    }
    Add_OLI_Vertical_Space(Verdict_Space);
    const bool failed = j.U_Max < -Tolerance || j.U_Max > 1.0 || (j.Result_Flags & WELD_RESULT_ERROR) != 0;
    Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix,
                   failed ? Get_Capacity_Not_Ensured_Text() : Get_Proof_Fulfilled_Text());
    Write_OLI_EC3_Condition_Note(list);
}

} // namespace

int Check_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, int show_messages, const char* u_label)
{
    if (joint == nullptr) {
        return 1;
    }
    WELDED_LAP_JOINT& j = *joint;
    const char* label = u_label != nullptr ? u_label : "";
    j.Result_Flags = 0;
    Clear_Welded_Lap_Joint_Results(j);
    // "Verdict only" still validates and calculates: it only keeps both out of the list.
    std::FILE* const steps = (j.Options & WELD_VERDICT_ONLY) != 0 ? nullptr : list;
    const bool known_kind = j.Weld.Kind >= WELD_FILLET && j.Weld.Kind < Weld_Kind_Count;
    const bool invalid =
        !known_kind || (j.Skip_Validation == 0 &&
                        Validate_Welded_Lap_Joint(&j, steps, show_messages, detail > DETAIL_LINE ? 1 : 0) != 0);
    if (invalid) {
        j.Result_Flags |= WELD_RESULT_ERROR;
        j.U_Max = Weld_Failed_Utilisation;
        Write_Verdict(j, list, detail);
        return 1;
    }
    int failed = 0;
    switch (j.Weld.Kind) {
    case WELD_FILLET:
        failed = Check_Fillet(j, steps, detail, label);
        break;
    case WELD_SLOT:
        if (steps != nullptr && detail > DETAIL_LINE) {
            Write_OLI_Text(steps, "%s╬HTragfähigkeit einer Schlitznaht\n", OLI_Line_Prefix);
        }
        failed = Check_Weld_Resistance(&j, steps, detail, label);
        break;
    case WELD_BUTT:
        failed = Check_Butt(j, steps, detail, label);
        break;
    default:
        failed = Check_Plug(j, steps, detail, label);
        break;
    }
    if (failed != 0) {
        j.Result_Flags |= WELD_RESULT_ERROR | WELD_RESULT_FAILURE;
        j.U_Max = Weld_Failed_Utilisation;
        Write_Verdict(j, list, detail);
        return 1;
    }
    if (j.Weld.Kind == WELD_FILLET && j.Packing_Plate != 0) {
        Check_Packing_Plate(j, steps, detail);
    }
    Write_Verdict(j, list, detail);
    return 0;
}
