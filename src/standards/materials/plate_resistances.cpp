/*
 * Each of the three calculations first forms its resistance from the numbers alone and only then,
 * if a list is given, writes the text, so the list and the detail level never change the returned
 * value. Shear and tension form two candidates, one for the gross and one for the net section, and
 * let the smaller available one govern. A candidate whose factor is not given stays 0, which means
 * "not available" and not "no strength". The text is built from fragments that continue one output
 * line, so the order of the write calls is the layout.
 */
#include "standards/materials/plate_resistances.h"

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// As a limit for the partial factors this also keeps every division by a factor away from zero.
// For widths it is the tolerance too: a net height of 199.995 against 200 is still the full
// section.
constexpr double Given = 0.01;     // mm, and for factors
constexpr double Available = 0.01; // N
constexpr double Sqrt3 = 1.7320508075688772;
/// In edition 1 the plastic shear resistance of a plate is divided by 1.27 where γ_M2 enters the check.
constexpr double Edition1_Shear_Divisor = 1.27;
/// EN 1993-1-1 6.2.3 (2): N_u,Rd = 0.9 A_net f_u / γ_M2.
constexpr double Net_Section_Factor_Edition0 = 0.9;
// Factors from N and mm to the printed units: N to kN, mm² to cm², mm³ to cm³ and N·mm to kNcm.
// They are applied in the write calls only, never to a returned value.
constexpr double kN = 0.001;
constexpr double cm2 = 0.01;
constexpr double cm3 = 0.001;
constexpr double kNcm = 0.0001;

// Length is counted in bytes, so a letter that takes several bytes in UTF-8 falls back to "h" just
// as null and the empty string do. The result may be the caller's own pointer and lives no longer
// than that.
const char* Height_Symbol(const char* symbol)
{
    return symbol != nullptr && std::strlen(symbol) == 1 ? symbol : "h";
}

} // namespace

double Calc_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net, double gamma_M0,
                                   double gamma_M2, std::FILE* list, int detail, const char* symbol)
{
    const bool m0 = gamma_M0 > Given;
    const bool m2 = gamma_M2 > Given;
    // A missing gross height also counts as a net section, so that h_net alone can still give a
    // resistance when V_pl comes out as 0.
    const bool net = h < Given || h_net < h - Given;
    // The divisor depends on γ_M2 being given, not on a net section being present. With f_y 235, t
    // 10, h 200 and γ_M0 1.0, V_pl is 271.35 kN, and 213.67 kN in edition 1.
    const bool edition1 = m2 && EC3_NAD_Version == 1;
    const double V_u = m2 ? t * h_net * fu / (Sqrt3 * gamma_M2) : 0.0;
    double V_pl = 0.0;
    if (m0) {
        V_pl = fy * t * h / (Sqrt3 * gamma_M0) / (edition1 ? Edition1_Shear_Divisor : 1.0);
    }
    // Without a net section V_u is ignored even when it is the smaller value.
    const bool u_counts = m2 && net && V_u > Available;
    const bool both = m0 && u_counts && V_pl > Available;
    double V = 0.0;
    // The minimum is taken only if both values are available, otherwise a 0 for a missing one
    // would win. With V_pl 271.35 kN and V_u 249.42 kN (f_u 360, t 10, h_net 150, γ_M2 1.25) the
    // net section governs.
    if (both) {
        V = std::min(V_pl, V_u);
    } else if (V_pl > Available) {
        V = V_pl;
    } else if (u_counts) {
        V = V_u;
    }
    if (list == nullptr || V <= Available) {
        return V;
    }
    const char* s = Height_Symbol(symbol);
    const char* x = OLI_Times_Sign;
    // The exact comparison holds because V was copied from V_pl, not recalculated.
    const bool pl_shown = both || V == V_pl;
    const bool u_shown = both || (!pl_shown && u_counts);
    // A single candidate is written straight behind the name V_Rd. With two, each gets a line
    // under its own name and V_Rd follows as their minimum.
    if (!both) {
        Write_OLI_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r", OLI_Line_Prefix);
    }
    if (pl_shown) {
        if (both) {
            Write_OLI_Text(list, "%sV╬\\pl,Rd╬r", OLI_Line_Prefix);
        }
        Write_OLI_Text(list, " = (A╬\\v╬r%sf╬\\y╬r) / (", x);
        if (edition1) {
            Write_OLI_Text(list, "1.27%s", x);
        }
        Write_OLI_Text(list, "3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", x, V_pl * kN);
        if (detail > 1) {
            Write_OLI_Text(list, ",  A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", s, x, h * t * cm2, s, h);
        }
        Write_OLI_Text(list, "\n");
    }
    if (u_shown) {
        if (both) {
            Write_OLI_Text(list, "%sV╬\\u,Rd╬r", OLI_Line_Prefix);
        }
        Write_OLI_Text(list, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN", x, x, V_u * kN);
        if (detail > 1) {
            Write_OLI_Text(list, ",  A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm", s, x,
                           h_net * t * cm2, s, h_net);
        }
        Write_OLI_Text(list, "\n");
    }
    if (both) {
        Write_OLI_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r", OLI_Line_Prefix);
        if (detail > 0) {
            Write_OLI_Text(list, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        }
        Write_OLI_Text(list, " = %.2lf kN\n", V * kN);
    }
    return V;
}

double Calc_Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, std::FILE* list, int detail,
                                     const char* symbol)
{
    if (gamma_M0 <= Given) {
        return 0.0;
    }
    // With f_y 235 and γ_M0 1.0 this is 135.68 N/mm²; a plate of t 10 and h 100 has W_t = 16666.7
    // mm³ and so reaches 226.13 kNcm.
    const double tau_Rd = fy / (Sqrt3 * gamma_M0);
    if (tau_Rd <= Available) {
        return 0.0;
    }
    const double W_t = t * h * h / 6.0;
    const double M_Rd = W_t * tau_Rd;
    // Unlike shear and tension, torsion writes nothing at all at detail level 0, not even the
    // result.
    if (list != nullptr && detail > 0) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", OLI_Line_Prefix);
        Write_OLI_Text(list, " = W╬\\t╬r%s(f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r)) = %.2lf kNcm", x, x, M_Rd * kNcm);
        if (detail != 1) {
            const char* s = Height_Symbol(symbol);
            Write_OLI_Text(list, ",  W╬\\t╬r = t%s%s²/6 = %.2lf cm·,  %s = %.1lf mm", x, s, W_t * cm3, s, h);
        }
        Write_OLI_Text(list, "\n");
    }
    return M_Rd;
}

namespace {

// Starts with a comma and writes no line end: it continues a formula line that the caller closes.
void Write_Net_Area(std::FILE* list, double t, double b_net)
{
    Write_OLI_Text(list, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm", OLI_Times_Sign,
                   b_net * t * cm2, b_net);
}

void Write_Second_Line(std::FILE* list, bool net_yield, double N)
{
    const char* x = OLI_Times_Sign;
    if (net_yield) {
        Write_OLI_Text(list, "N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", x, N * kN);
    } else {
        Write_OLI_Text(list, "N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", x, x, N * kN);
    }
}

} // namespace

double Calc_Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net, double k, int net_yield,
                                     double gamma_M0, double gamma_M2, std::FILE* list, int detail)
{
    // The given k has no effect outside edition 1. The text prints this factor and not the
    // argument, so it shows the number that was used.
    const double factor = EC3_NAD_Version == 1 ? k : Net_Section_Factor_Edition0;
    const bool m0 = gamma_M0 > Given;
    const bool m2 = gamma_M2 > Given;
    // A net width of 0 means that none was given, so the gross section then stands alone.
    const bool net = b_net > Given && b_net < b - Given;
    const bool yield_switch = net_yield != 0;
    const double N_pl = m0 ? b * t * fy / gamma_M0 : 0.0;
    double second = 0.0;
    // The switch selects the strength together with its factor: f_y with γ_M0, or f_u with γ_M2
    // and k. For t 10, b_net 78, f_y 235, f_u 360, γ_M0 1.0 and γ_M2 1.25 that is 183.30 kN, or
    // 202.18 kN with k 0.9.
    if (net && yield_switch && m0) {
        second = t * b_net * fy / gamma_M0;
    } else if (net && !yield_switch && m2) {
        second = factor * t * b_net * fu / gamma_M2;
    }
    const bool pl = N_pl > Available;
    const bool sec = second > Available;
    const double N = pl && sec ? std::min(N_pl, second) : (pl ? N_pl : (sec ? second : 0.0));
    if (list == nullptr || N <= Available) {
        return N;
    }
    const char* p = OLI_Line_Prefix;
    const char* x = OLI_Times_Sign;
    // Level 0 prints only the result, level 1 adds both formulas and their minimum, level 2 the
    // areas and k.
    if (pl && sec) {
        if (detail > 0) {
            Write_OLI_Text(list, "%sN╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", p, x, N_pl * kN);
            if (detail > 1) {
                Write_OLI_Text(list, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", x, b * t * cm2, b);
            }
            Write_OLI_Text(list, "\n%s", p);
            Write_Second_Line(list, yield_switch, second);
            if (detail > 1) {
                if (!yield_switch) {
                    Write_OLI_Text(list, ",  k = %.2lf", factor);
                }
                Write_Net_Area(list, t, b_net);
            }
            Write_OLI_Text(list, "\n");
            Write_OLI_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)", p);
        } else {
            Write_OLI_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
        }
        Write_OLI_Text(list, " = %.2lf kN\n", N * kN);
        return N;
    }
    Write_OLI_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
    if (detail <= 0) {
        Write_OLI_Text(list, " = %.2lf kN\n", N * kN);
        return N;
    }
    // From here exactly one candidate is available, so without N_pl the switch alone tells which
    // net formula applies.
    if (pl) {
        Write_OLI_Text(list, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", x, N * kN);
        if (detail != 1) {
            Write_OLI_Text(list, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", x, b * t * cm2, b);
        }
    } else if (yield_switch) {
        Write_OLI_Text(list, " = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", x, N * kN);
        if (detail != 1) {
            Write_Net_Area(list, t, b_net);
        }
    } else {
        Write_OLI_Text(list, " = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r = %.2lf kN", x, x, N * kN);
        if (detail != 1) {
            Write_OLI_Text(list, ",  k = %.2lf", factor);
            Write_Net_Area(list, t, b_net);
            Write_OLI_Text(list, ",  └╬\\Mu╬r = %.2lf", gamma_M2);
        }
    }
    Write_OLI_Text(list, "\n");
    return N;
}
