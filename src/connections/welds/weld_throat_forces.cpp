#include "connections/welds/weld_throat_forces.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Tolerance = 0.001;
constexpr double Load_Given = 0.01; ///< N or N·m
constexpr double Millimetres_per_Metre = 1000.0;

/// How the loads reach the weld.
enum class LOAD_CASE
{
    Full_Butt,       ///< a full-penetration butt weld carries N and M_p as a plate section
    Shear_Only,      ///< slot and plug welds
    Shared_Pair,     ///< welds on both sides share the loads
    One_of_Pair,     ///< one weld of a pair, the other carries the rest
    Eccentric_Single ///< a one-sided weld with the eccentricity of N
};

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

/// The normal force F_N (N), the in-plane bending term B (N·mm), the shears (N), and what the texts need.
struct WELD_LOAD_TERMS
{
    LOAD_CASE Case = LOAD_CASE::Shared_Pair;
    double F_N = 0.0, B = 0.0, V_p = 0.0, V_s = 0.0;
    double Delta_M = 0.0;        ///< N·mm, eccentricity moment
    bool Eccentric_Root = false; ///< the eccentricity moment puts the root in tension
    bool Plus_Side = true;       ///< the side whose plate bending adds to N (one of a pair, eccentric single)
};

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

void Write_Share_Line(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, std::FILE* list)
{
    if (terms.Case == LOAD_CASE::Shared_Pair) {
        const double loads[] = {j.N_Ed, j.M_p_Ed, j.V_p_Ed, j.V_s_Ed};
        int present = 0;
        for (double load : loads) {
            present += std::fabs(load) > Load_Given ? 1 : 0;
        }
        Write_OLI_Text(list, "%sje Naht: ", OLI_Line_Prefix);
        int written = 0;
        auto separator = [&]() {
            if (written == 3 && present == 4) {
                Write_OLI_Text(list, ",\n%s", OLI_Line_Prefix);
            } else if (written > 0) {
                Write_OLI_Text(list, ", ");
            }
            ++written;
        };
        if (std::fabs(j.N_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", j.N_Ed / 2.0 * Kilo);
        }
        if (std::fabs(j.M_p_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm", OLI_Parallel_Sign, OLI_Parallel_Sign,
                           j.M_p_Ed / 2.0 * Kilo);
        }
        if (std::fabs(j.V_p_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", OLI_Parallel_Sign, OLI_Parallel_Sign,
                           j.V_p_Ed / 2.0 * Kilo);
        }
        if (std::fabs(j.V_s_Ed) > Load_Given) {
            separator();
            Write_OLI_Text(list, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", OLI_Perpendicular_Sign,
                           OLI_Perpendicular_Sign, j.V_s_Ed / 2.0 * Kilo);
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    if (terms.Case == LOAD_CASE::One_of_Pair) {
        Write_OLI_Text(list, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", OLI_Line_Prefix);
        if (std::fabs(j.N_Ed) > Load_Given || std::fabs(j.M_s_Ed) > Load_Given) {
            Write_OLI_Text(list, "%sje Naht: ", OLI_Line_Prefix);
            if (std::fabs(j.N_Ed) > Load_Given) {
                Write_OLI_Text(list, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", j.N_Ed / 2.0 * Kilo);
            }
            if (std::fabs(j.M_s_Ed) > Load_Given) {
                Write_OLI_Text(list, "%sM╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm",
                               std::fabs(j.N_Ed) > Load_Given ? ",  " : "", OLI_Perpendicular_Sign,
                               OLI_Perpendicular_Sign, j.M_s_Ed / 2.0 * Kilo);
            }
            Write_OLI_Text(list, "\n");
        }
    }
}

void Write_Normal_Force_Line(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, double F_N_l, std::FILE* list)
{
    const bool N = std::fabs(j.N_Ed) > Load_Given;
    const bool M_p = std::fabs(j.M_p_Ed) > Load_Given && terms.Case != LOAD_CASE::Eccentric_Single;
    const bool eccentric = terms.Case == LOAD_CASE::Eccentric_Single && terms.Eccentric_Root;
    const bool M_s = std::fabs(j.M_s_Ed) > Load_Given;
    Write_OLI_Text(list, "%sF╬\\N,Ed╬r = ", OLI_Line_Prefix);
    if (!M_p && !eccentric && !M_s) {
        Write_OLI_Text(list, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", F_N_l);
        return;
    }
    Write_OLI_Text(list, "(");
    bool first = true;
    auto plus = [&]() {
        if (!first) {
            Write_OLI_Text(list, " + ");
        }
        first = false;
    };
    if (N) {
        plus();
        Write_OLI_Text(list, "N╬\\Ed╬r%s", terms.Case == LOAD_CASE::One_of_Pair ? "/2" : "");
    }
    if (M_p) {
        switch (terms.Case) {
        case LOAD_CASE::Full_Butt:
            plus();
            Write_OLI_Text(list, "M╬\\%s,Ed╬r%s6/t╬\\2╬r", OLI_Parallel_Sign, OLI_Times_Sign);
            break;
        case LOAD_CASE::One_of_Pair:
            if (first) {
                first = false;
            }
            Write_OLI_Text(list, " %s M╬\\%s,Ed╬r/t╬\\2╬r", terms.Plus_Side ? "+" : "-", OLI_Parallel_Sign);
            break;
        default:
            plus();
            Write_OLI_Text(list, "M╬\\%s,Ed╬r/t╬\\2╬r", OLI_Parallel_Sign);
            break;
        }
    }
    if (eccentric) {
        plus();
        Write_OLI_Text(list, "úM╬\\%s,Ed╬r/a", OLI_Parallel_Sign);
    }
    if (M_s) {
        plus();
        Write_OLI_Text(list, "M╬\\%s,Ed╬r%s6/l╬\\eff╬r", OLI_Perpendicular_Sign, OLI_Times_Sign);
    }
    Write_OLI_Text(list, ")");
    Write_OLI_Text(list, " / l╬\\eff╬r = %.2lf kN/m\n", F_N_l);
}

struct LINE_FORCES
{
    double F_N_l = 0.0, F_Vp_l = 0.0, F_Vs_l = 0.0; ///< N/mm
    double Theta = 0.0;                             ///< degrees of the decomposition
};

/// The forces on the throat area in one line (the print detail of one line a check).
void Write_Throat_Force_Line(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    constexpr int Components = 3;
    const double values[Components] = {j.F_Sigma_Perp, j.F_Tau_Perp, j.F_Tau_Par};
    if (std::fabs(values[0]) <= Tolerance && std::fabs(values[1]) <= Tolerance && std::fabs(values[2]) <= Tolerance) {
        return;
    }
    Write_OLI_Text(list, "%sKräfte auf der wirksamen Nahtfläche: ", OLI_Line_Prefix);
    bool first = true;
    const char* symbols[Components] = {"F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m", "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m",
                                       "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"};
    const char* indices[Components] = {OLI_Perpendicular_Sign, OLI_Perpendicular_Sign, OLI_Parallel_Sign};
    for (int i = 0; i < Components; ++i) {
        if (std::fabs(values[i]) > Tolerance) {
            Write_OLI_Text(list, "%s", first ? "" : ", ");
            Write_OLI_Text(list, symbols[i], indices[i], values[i] * Kilo);
            first = false;
        }
    }
    Write_OLI_Text(list, "\n");
}

/// The largest line forces at the root of the weld (or on its face), from the loads.
void Write_Root_Forces(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f, std::FILE* list)
{
    if (terms.Case == LOAD_CASE::Shared_Pair || terms.Case == LOAD_CASE::One_of_Pair) {
        Write_Share_Line(j, terms, list);
    }
    Write_OLI_Text(list, "%sBemessungswerte der ", OLI_Line_Prefix);
    const bool root = j.Weld.Kind == WELD_FILLET || (j.Weld.Kind == WELD_BUTT && j.Weld.Full_Penetration == 0);
    if (root) {
        Write_OLI_Text(list, "im Wurzelpunkt wirkenden ");
    }
    Write_OLI_Text(list, "maximalen Kräfte:\n");
    if (terms.Case == LOAD_CASE::Eccentric_Single) {
        if (terms.Eccentric_Root) {
            Write_OLI_Text(list,
                           "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf "
                           "kNm\n",
                           OLI_Line_Prefix, OLI_Parallel_Sign, OLI_Times_Sign, terms.Plus_Side ? "-" : "+",
                           OLI_Parallel_Sign, terms.Delta_M * Kilonewton_Metre);
        } else {
            Write_OLI_Text(list,
                           "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n",
                           OLI_Line_Prefix);
        }
    }
    if (f.F_N_l > Tolerance) {
        Write_Normal_Force_Line(j, terms, f.F_N_l, list);
    }
    if (f.F_Vp_l > Tolerance) {
        Write_OLI_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", OLI_Line_Prefix,
                       OLI_Parallel_Sign, OLI_Parallel_Sign, f.F_Vp_l);
    }
    if (f.F_Vs_l > Tolerance) {
        Write_OLI_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", OLI_Line_Prefix,
                       OLI_Perpendicular_Sign, OLI_Perpendicular_Sign, f.F_Vs_l);
    }
}

/// The line forces turned onto the throat area by the angle theta of the decomposition (EN 1993-1-8 4.5.3.2).
void Write_Throat_Components(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f,
                             std::FILE* list)
{
    const bool shear_only = terms.Case == LOAD_CASE::Shear_Only;
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    if (shear_only) {
        Write_OLI_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                       OLI_Line_Prefix);
    } else {
        Write_OLI_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n",
                       OLI_Line_Prefix, f.Theta);
        if (std::fabs(j.F_Sigma_Perp) > Tolerance) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", OLI_Line_Prefix, s, OLI_Times_Sign);
            if (f.F_Vs_l > Tolerance) {
                Write_OLI_Text(list, " + F╬\\V%s,Ed╬r%scos(║)", s, OLI_Times_Sign);
            }
            Write_OLI_Text(list, " = %.2lf kN/m\n", j.F_Sigma_Perp * Kilo);
        } else {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", OLI_Line_Prefix, s);
        }
    }
    if (std::fabs(j.F_Tau_Perp) > Tolerance) {
        if (shear_only) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", OLI_Line_Prefix, s, s,
                           j.F_Tau_Perp * Kilo);
        } else {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)", OLI_Line_Prefix, s, OLI_Times_Sign);
            if (f.F_Vs_l > Tolerance) {
                Write_OLI_Text(list, " - F╬\\V%s,Ed╬r%ssin(║)", s, OLI_Times_Sign);
            }
            Write_OLI_Text(list, " = %.2lf kN/m\n", j.F_Tau_Perp * Kilo);
        }
    } else {
        Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", OLI_Line_Prefix, s);
    }
    if (std::fabs(j.F_Tau_Par) > Tolerance) {
        Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", OLI_Line_Prefix, p, p,
                       j.F_Tau_Par * Kilo);
    } else {
        Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", OLI_Line_Prefix, p);
    }
}

void Write_Throat_Force_Texts(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f,
                              std::FILE* list, int detail)
{
    if (detail == DETAIL_LINE) {
        Write_Throat_Force_Line(j, list);
        return;
    }
    Write_Root_Forces(j, terms, f, list);
    Write_Throat_Components(j, terms, f, list);
}

/// The thickness-zero failure line of the stress and force conversions.
void Write_No_Throat_Line(std::FILE* list, int detail, const char* heading, const char* text)
{
    if (list == nullptr) {
        return;
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, heading);
    }
    Write_OLI_Text(list, "%swirksame Nahtdicke = 0  ê  %s %s\n", OLI_Line_Prefix, text, Get_Red_Alarm_Mark());
}

constexpr const char* Stress_Heading = "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n";
constexpr const char* Resultant_Heading =
    "Bemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n";

void Write_Stress_Terms(const WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "%sSpannungen auf der wirksamen Nahtfläche:  ", OLI_Line_Prefix);
        bool first = true;
        const double values[] = {j.Sigma_Perp, j.Tau_Perp, j.Tau_Par};
        const char* formats[] = {"╠╬\\%s╬r = %.1lf N/mm²", "Í╬\\%s╬r = %.1lf N/mm²", "Í╬\\%s╬r = %.1lf N/mm²"};
        const char* indices[] = {s, s, p};
        for (int i = 0; i < 3; ++i) {
            if (values[i] >= Tolerance) {
                Write_OLI_Text(list, "%s", first ? "" : ", ");
                Write_OLI_Text(list, formats[i], indices[i], values[i]);
                first = false;
            }
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    if (j.Force_Input == WELD_LINE_FORCES &&
        (std::fabs(j.F_Sigma_Perp) > 10.0 || std::fabs(j.F_Tau_Perp) > 10.0 || std::fabs(j.F_Tau_Par) > 10.0)) {
        Write_OLI_Text(list, "%sbezogene Nahtkräfte: ", OLI_Line_Prefix);
        bool first = true;
        const double values[] = {j.F_Sigma_Perp, j.F_Tau_Perp, j.F_Tau_Par};
        const char* formats[] = {"F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(╠╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                 "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                 "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"};
        const char* indices[] = {s, s, p};
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(values[i]) > 10.0) {
                Write_OLI_Text(list, "%s", first ? "" : ", ");
                Write_OLI_Text(list, formats[i], indices[i], indices[i], values[i] * Kilo);
                first = false;
            }
        }
        Write_OLI_Text(list, "\n");
    }
    Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, Stress_Heading);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (j.Sigma_Perp >= Tolerance) {
        Write_OLI_Text(list, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,", s, s, j.Sigma_Perp);
    } else {
        Write_OLI_Text(list, "╠╬\\%s╬r = 0,", s);
    }
    if (j.Tau_Perp >= Tolerance) {
        Write_OLI_Text(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,", s, s, j.Tau_Perp);
    } else {
        Write_OLI_Text(list, " Í╬\\%s╬r = 0,", s);
    }
    if (j.Tau_Par >= Tolerance) {
        Write_OLI_Text(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²\n", p, p, j.Tau_Par);
    } else {
        Write_OLI_Text(list, " Í╬\\%s╬r = 0\n", p);
    }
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

void Write_Resultant_Formula(const WELDED_LAP_JOINT& j, bool shear_only, double F, std::FILE* list, int detail)
{
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "%sresultierende Nahtkraft: ", OLI_Line_Prefix);
    } else {
        Write_OLI_Text(list, "%s%s%s", OLI_Line_Prefix, Resultant_Heading, OLI_Line_Prefix);
    }
    const char* s = OLI_Perpendicular_Sign;
    const char* p = OLI_Parallel_Sign;
    if (shear_only) {
        Write_OLI_Text(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", s, p);
    } else {
        Write_OLI_Text(list, "F╬\\w,Ed╬r = (");
        bool first = true;
        if (std::fabs(j.F_Sigma_Perp) > Tolerance) {
            Write_OLI_Text(list, "F╬\\Ed╬r(╠╬\\%s╬r)²", s);
            first = false;
        }
        if (std::fabs(j.F_Tau_Perp) > Tolerance) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r)²", first ? "" : " + ", s);
            first = false;
        }
        if (std::fabs(j.F_Tau_Par) > Tolerance) {
            Write_OLI_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r)²", first ? "" : " + ", p);
        }
        Write_OLI_Text(list, ")╬/1/2╬r");
    }
    Write_OLI_Text(list, " = %.2lf kN/m\n", F);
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
