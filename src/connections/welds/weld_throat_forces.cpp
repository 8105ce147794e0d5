#include "connections/welds/weld_throat_forces.h"

#include "connections/welds/weld_throat_force_terms.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <numbers>

using namespace weld_throat;

namespace {

constexpr double Millimetres_per_Metre = 1000.0;

LOAD_CASE Load_Case(const WELDED_LAP_JOINT& j)
{
    const WELD& w = j.Weld;
    if (w.Kind == WELD_BUTT && w.Full_Penetration != 0) {
        return LOAD_CASE::Full_Butt;
    }
    if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
        return LOAD_CASE::Shear_Only;
    }
    if (j.Weld_Side <= WELD_BOTH_SIDES) {
        return LOAD_CASE::Shared_Pair;
    }
    return (j.Options & WELD_ECCENTRICITY) != 0 ? LOAD_CASE::Eccentric_Single : LOAD_CASE::One_of_Pair;
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

WELD_LOAD_TERMS Load_Terms(const WELDED_LAP_JOINT& j)
{
    WELD_LOAD_TERMS terms;
    terms.Case = Load_Case(j);
    const double t2 = j.Plate_2.T;
    const double M_p = Millimetres_per_Metre * j.M_p_Ed; // N·mm
    const double M_s = Millimetres_per_Metre * std::fabs(j.M_s_Ed);
    const double plate_bending = t2 > 0.0 ? M_p / t2 : 0.0;
    switch (terms.Case) {
    case LOAD_CASE::Full_Butt:
        // The edge of the butt weld with the larger stress: N and the bending of the plate add.
        terms.F_N = std::fabs(j.N_Ed) + 6.0 * std::fabs(plate_bending);
        terms.B = 6.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    case LOAD_CASE::Shear_Only:
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    case LOAD_CASE::Shared_Pair:
        terms.F_N = std::fabs(plate_bending) + std::fabs(j.N_Ed) / 2.0;
        terms.B = 3.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed) / 2.0;
        terms.V_s = std::fabs(j.V_s_Ed) / 2.0;
        break;
    case LOAD_CASE::One_of_Pair: {
        // Whichever side is named, the weld on which plate bending adds to N governs.
        const double plus = std::fabs(j.N_Ed / 2.0 + plate_bending), minus = std::fabs(j.N_Ed / 2.0 - plate_bending);
        terms.Plus_Side = plus >= minus;
        terms.F_N = terms.Plus_Side ? plus : minus;
        terms.B = 3.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    }
    case LOAD_CASE::Eccentric_Single: {
        terms.Plus_Side = j.Weld_Side == WELD_LEFT;
        const double eccentric = j.N_Ed * t2 / 2.0;
        terms.Delta_M = terms.Plus_Side ? eccentric - M_p : eccentric + M_p;
        const double a = j.Weld.Throat;
        terms.Eccentric_Root = terms.Delta_M > Tolerance && a > 0.0;
        terms.F_N = terms.Eccentric_Root ? std::fabs(j.N_Ed + terms.Delta_M / a) : std::fabs(j.N_Ed);
        terms.B = 6.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    }
    }
    return terms;
}

/// θ' of the decomposition: θ for a full-penetration butt weld, θ/2 otherwise, 90° for a joint in line.
double Decomposition_Angle(const WELD& w)
{
    constexpr double in_line = 0.1, right_angle = 90.0;
    if (w.Opening_Angle < in_line) {
        return right_angle;
    }
    return w.Kind == WELD_BUTT && w.Full_Penetration != 0 ? w.Opening_Angle : w.Opening_Angle / 2.0;
}

/// A given force per length of weld; its stress f_w,Ed = F_w,Ed / a.
int Take_Given_Line_Force(WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    constexpr double given_length = 0.1; // mm
    const double a = j.Weld.Throat;
    if (a < Tolerance && j.F_w_Ed_Input > Tolerance) {
        Write_No_Throat_Line(list, detail, Resultant_Heading, "Kraft nicht wirksam");
        j.F_w_Ed = 0.0;
        return 1;
    }
    j.F_w_Ed = j.F_w_Ed_Input;
    j.f_w_Ed_Input = a >= Tolerance ? Kilo * j.F_w_Ed / a : 0.0;
    if (list != nullptr && detail >= DETAIL_LINE && j.Weld.Length > given_length) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        Write_OLI_Text(list, detail == DETAIL_LINE ? "Nahtkraft "
                                                   : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden "
                                                     "Kraft ");
        Write_OLI_Text(list, "F╬\\w,Ed╬r = %.2lf kN/m\n", j.F_w_Ed * Kilo);
    }
    return 0;
}

/// A given stress on the throat area; its force per length F_w,Ed = f_w,Ed a.
int Take_Given_Stress(WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const double a = j.Weld.Throat;
    if (a < Tolerance && j.f_w_Ed_Input > Tolerance) {
        Write_No_Throat_Line(list, detail, Resultant_Heading, "Kraft nicht ermittelbar");
        j.F_w_Ed = 0.0;
        return 1;
    }
    j.F_w_Ed = Millimetres_per_Metre * j.f_w_Ed_Input * a;
    j.F_w_Ed_Input = j.F_w_Ed;
    if (list != nullptr && detail >= DETAIL_LINE) {
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, "%sresultierende Nahtkraft ", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, "%s%s%s", OLI_Line_Prefix, Resultant_Heading, OLI_Line_Prefix);
        }
        Write_OLI_Text(list, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", OLI_Times_Sign);
        Write_OLI_Text(list, " = %.2lf kN/m\n", j.F_w_Ed * Kilo);
    }
    return 0;
}

} // namespace

int Calc_Weld_Throat_Forces(WELDED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr) {
        return 1;
    }
    WELDED_LAP_JOINT& j = *joint;
    const double l = j.Effective_Length;
    if (l < Tolerance) {
        if (list != nullptr) {
            if (detail >= DETAIL_INPUTS) {
                Write_OLI_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                               OLI_Line_Prefix);
            }
            Write_OLI_Text(list, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n", OLI_Line_Prefix,
                           Get_Red_Alarm_Mark());
        }
        j.F_Sigma_Perp = j.F_Tau_Perp = j.F_Tau_Par = 0.0;
        return 1;
    }
    const WELD_LOAD_TERMS terms = Load_Terms(j);
    LINE_FORCES f;
    f.F_N_l = (terms.B / l + terms.F_N) / l;
    f.F_Vs_l = terms.V_s / l;
    f.F_Vp_l = terms.V_p / l;
    f.Theta = Decomposition_Angle(j.Weld);
    if (terms.Case == LOAD_CASE::Shear_Only) {
        j.F_Sigma_Perp = 0.0;
        j.F_Tau_Perp = Millimetres_per_Metre * f.F_Vs_l;
        j.F_Tau_Par = Millimetres_per_Metre * f.F_Vp_l;
    } else {
        const double theta = Radians(f.Theta);
        j.F_Sigma_Perp = Millimetres_per_Metre * (f.F_N_l * std::sin(theta) + f.F_Vs_l * std::cos(theta));
        j.F_Tau_Perp = Millimetres_per_Metre * (f.F_N_l * std::cos(theta) - f.F_Vs_l * std::sin(theta));
        j.F_Tau_Par = Millimetres_per_Metre * f.F_Vp_l;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Throat_Force_Texts(j, terms, f, list, detail);
    }
    return 0;
}

int Calc_Weld_Throat_Stress_Components(WELDED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr) {
        return 1;
    }
    WELDED_LAP_JOINT& j = *joint;
    if (j.Force_Input == WELD_INTERNAL_FORCES && Calc_Weld_Throat_Forces(&j, list, detail) != 0) {
        j.Sigma_Perp = j.Tau_Perp = j.Tau_Par = 0.0;
        return 1;
    }
    const double a = j.Weld.Throat;
    const bool loaded = std::fabs(j.F_Sigma_Perp) > Tolerance || std::fabs(j.F_Tau_Perp) > Tolerance ||
                        std::fabs(j.F_Tau_Par) > Tolerance;
    if (a < Tolerance) {
        j.Sigma_Perp = j.Tau_Perp = j.Tau_Par = 0.0;
        if (loaded) {
            Write_No_Throat_Line(list, detail, Stress_Heading, "Spannungen nicht ermittelbar");
            return 1;
        }
        return 0;
    }
    const bool shear_only = j.Weld.Kind == WELD_SLOT || j.Weld.Kind == WELD_PLUG;
    j.Sigma_Perp = shear_only ? 0.0 : Kilo * std::fabs(j.F_Sigma_Perp) / a;
    j.Tau_Perp = Kilo * std::fabs(j.F_Tau_Perp) / a;
    j.Tau_Par = Kilo * std::fabs(j.F_Tau_Par) / a;
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Stress_Terms(j, list, detail);
    }
    return 0;
}

int Calc_Weld_Resultant_Force(WELDED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr) {
        return 1;
    }
    WELDED_LAP_JOINT& j = *joint;
    if (j.Force_Input == WELD_LINE_FORCES) {
        return Take_Given_Line_Force(j, list, detail);
    }
    if (j.Force_Input == WELD_STRESSES) {
        return Take_Given_Stress(j, list, detail);
    }
    if (Calc_Weld_Throat_Forces(&j, list, detail) != 0) {
        j.F_w_Ed = 0.0;
        return 1;
    }
    // F_w,Ed = (F(sigma_perp)² + F(tau_perp)² + F(tau_par)²)^1/2; slot and plug welds carry shear only.
    const bool shear_only = j.Weld.Kind == WELD_SLOT || j.Weld.Kind == WELD_PLUG;
    const double sigma = shear_only ? 0.0 : j.F_Sigma_Perp;
    const double F = Kilo * std::sqrt(j.F_Tau_Par * j.F_Tau_Par + sigma * sigma + j.F_Tau_Perp * j.F_Tau_Perp);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Resultant_Formula(j, shear_only, F, list, detail);
    }
    const double a = j.Weld.Throat;
    if (a < Tolerance && F > Tolerance) {
        Write_No_Throat_Line(list, detail, Resultant_Heading, "Kraft nicht ermittelbar");
        j.F_w_Ed = 0.0;
        return 1;
    }
    j.f_w_Ed_Input = a >= Tolerance && F != 0.0 ? F / a : 0.0;
    j.F_w_Ed = Millimetres_per_Metre * F;
    j.F_w_Ed_Input = j.F_w_Ed;
    return 0;
}
