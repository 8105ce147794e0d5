#include "end_plate/checks/combination_bolt_steps.h"

#include "base/rounding.h"

#include "connections/bolts/bearing_connection.h"
#include "connections/bolts/resistance_conventions.h"
#include "end_plate/checks/check_sections.h"
#include "end_plate/model/end_plate.h"
#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace {

/// The symbol of a resistance: the cold one, or in the fire situation its counterpart at temperature (subscript t,
/// EN 1993-1-2, D.1).
const char* Symbol(const BOLT_CHECK_SETTINGS& settings, const char* cold, const char* fire)
{
    return settings.Fire != 0 ? fire : cold;
}

/// "Brandfall: F_v,t,Rd = k_b,θ·F_v,Rd·γ_M2/γ_M,fi = 0.960·94.00 kN·1.25/1.00 = 112.80 kN": the resistance the
/// utilisation divides by, from the one at 20 °C that the connection text printed (EN 1993-1-2, D.1).
struct FIRE_TERM
{
    const char* Symbol;      ///< the resistance in fire
    const char* Cold_Symbol; ///< the resistance at 20 °C
    const char* Factor_Name; ///< the reduction it takes
    double Factor;
    double Cold; ///< N
};

/// The decimals a reduction factor is printed with: three for a value of the tables (0.100), up to six for one
/// interpolated between them (k_b,θ = 0.959824 at 124.8 °C), so that the printed factor gives the printed resistance:
/// five left the product of 0.65278 and 341.73 kN 0.007 kN off the resistance taken.
int Factor_Decimals(double k)
{
    constexpr int fewest = 3, most = 6;
    return Exact_Decimals(k, fewest, most);
}

void Write_Fire_Resistance(std::FILE* list, const BOLT_CHECK_SETTINGS& settings, const char* direction,
                           const FIRE_TERM& term)
{
    if (settings.Fire == 0) {
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sBrandfall%s: %s = %s%s%s%s└╬\\M2╬r/└╬\\M,fi╬r = %.*lf%s%.3lf kN%s%.2lf/%.2lf = %.2lf kN\n",
                   OLI_Line_Prefix, direction, term.Symbol, term.Factor_Name, x, term.Cold_Symbol, x,
                   Factor_Decimals(term.Factor), term.Factor, x, term.Cold * Kilo, x, settings.Gamma_M2,
                   settings.Gamma_M_fi, Fire_Resistance_Factor(settings, term.Factor) * term.Cold * Kilo);
}

const char* Bolt_Factor_Name = "k╬\\b,░╬r";
/// The end plate's tensile strength at the joint temperature over the one at 20 °C.
const char* Plate_Factor_Name = "(f╬\\u,░╬r/f╬\\u╬r)";

/// A resistance of the bolt in fire, from its value in fire (the factor taken back out for the cold value).
FIRE_TERM Bolt_Term(const BOLT_CHECK_SETTINGS& settings, const char* symbol, const char* cold_symbol, double reduced)
{
    const double factor = Fire_Resistance_Factor(settings, settings.Bolt_Fire_Factor);
    return {symbol, cold_symbol, Bolt_Factor_Name, settings.Bolt_Fire_Factor, factor > 0.0 ? reduced / factor : 0.0};
}

/// In fire the bolt's bearing and the plate's block tearing reduce apart (EN 1993-1-2, D.1; the block at the plate's
/// strengths): "min V_eff,t,Rd = 41.79 kN (f_y,θ = 235.0 N/mm², f_u,θ = 235.0 N/mm², γ_M,fi = 1.00)", then
/// "Brandfall: F_b,t,Rd = min(k_b,θ·ΣF_b,Rd·γ_M2/γ_M,fi, min V_eff,t,Rd) = min(0.903·57.60 kN·1.25/1.00, 41.79 kN)".
void Write_Fire_Bearing_with_Block(const BOLT_BEARING_RESULT& bearing, const BOLT_CHECK_SETTINGS& settings,
                                   std::FILE* list)
{
    const char* p = OLI_Line_Prefix;
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list,
                   "%sBlockversagen im Brandfall: min V╬\\eff,t,Rd╬r = %.2lf kN (f╬\\y,░╬r = %.1lf N/mm², f╬\\u,░╬r = "
                   "%.1lf N/mm², └╬\\M,fi╬r = %.2lf)\n",
                   p, bearing.Fire_Block * Kilo, bearing.F_y_Fire, bearing.F_u_Fire, settings.Gamma_M_fi);
    Write_OLI_Text(list,
                   "%sBrandfall: F╬\\b,t,Rd╬r = min(%s%s▓F╬\\b,Rd╬r%s└╬\\M2╬r/└╬\\M,fi╬r, min V╬\\eff,t,Rd╬r) = "
                   "min(%.*lf%s%.3lf kN%s%.2lf/%.2lf, %.2lf kN) = %.2lf kN\n",
                   p, Bolt_Factor_Name, x, x, Factor_Decimals(settings.Bolt_Fire_Factor), settings.Bolt_Fire_Factor, x,
                   bearing.Terms.Bearing_Sum * Kilo, x, settings.Gamma_M2, settings.Gamma_M_fi,
                   bearing.Fire_Block * Kilo, bearing.F_b_Rd * Kilo);
}

} // namespace

namespace {

/// "f_vt,i = 1 - F_t,i/(1.4·F_t,Rd,i), F_t,Rd,i = 224.30 kN (= F_p,Cd)": the weights of the shear shares (EN 1993-1-8
/// Table 3.4 turned into the share of a bolt), with the area share n A_i/ΣA where the bolts differ and the tension
/// resistance of each bolt where they differ.
void Write_Weight_Formula(const END_PLATE& joint, const GROUP_CHECK& check, std::FILE* list)
{
    constexpr double same = 0.5; // N, mm²
    bool equal_areas = true, equal_resistances = true;
    for (const BOLT_CHECK_VALUES& b : check.bolts) {
        equal_areas = equal_areas && std::fabs(b.Area_Share - check.bolts[0].Area_Share) < Negligible_Value;
        equal_resistances = equal_resistances && std::fabs(b.Weight_F_t_Rd - check.bolts[0].Weight_F_t_Rd) < same;
    }
    const char* ratio = joint.Plastic_Bolts != 0 ? "F╬\\t,i╬r/F╬\\t,Rd,i╬r" : "F╬\\t,i╬r/(1.4╬/.╬rF╬\\t,Rd,i╬r)";
    if (equal_areas) {
        Write_OLI_Text(list, "%sf╬\\vt,i╬r = 1 - %s", OLI_Line_Prefix, ratio);
    } else {
        Write_OLI_Text(list, "%sf╬\\vt,i╬r = n%sA╬\\i╬r/▓A%s[1 - %s]", OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign,
                       ratio);
    }
    if (equal_resistances && !check.bolts.empty()) {
        Write_OLI_Text(list, ",  F╬\\t,Rd,i╬r = %.3lf kN", check.bolts[0].Weight_F_t_Rd * Kilo);
        if (check.bolts[0].Weight_Design_Preload) {
            Write_OLI_Text(list, " = F╬\\p,Cd╬r");
        }
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

void Write_Point_Section(const END_PLATE& joint, const GROUP_CHECK& check, std::FILE* list)
{
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(list, "%s╬_Punktequerschnitt\n", p);
    Write_OLI_Text(list, "%s╬Sy╬\\i╬r╬S,z╬\\i╬r╬S Koordinaten bezogen auf den Lasteinleitungspunkt (Trägerschwerpunkt)",
                   p);
    if (check.T) {
        Write_OLI_Text(list, ", F╬\\t,i╬r╬S Zugkräfte");
        if (check.S) {
            Write_OLI_Text(list, ", f╬\\vt,i╬r╬S Wichtungsfaktoren");
        }
    }
    Write_OLI_Text(list, "\n");
    if (check.T && check.S) {
        Write_Weight_Formula(joint, check, list);
    }
    bool equal_resistances = true;
    for (const BOLT_CHECK_VALUES& b : check.bolts) {
        equal_resistances = equal_resistances && std::fabs(b.Weight_F_t_Rd - check.bolts[0].Weight_F_t_Rd) < 0.5;
    }
    for (std::size_t i = 0; i < check.bolts.size(); ++i) {
        const BOLT_CHECK_VALUES& b = check.bolts[i];
        const int k = static_cast<int>(i) + 1;
        Write_OLI_Text(list, "%sSchraube %d ╬ty╬\\%d╬r = %.1lf mm  ╬tz╬\\%d╬r = %.1lf mm", p, k, k, b.y, k, b.z);
        if (check.T) {
            // With shear the forces print to the newton and the weights to five decimals: the shares f_vt,i·V'/A'
            // follow from them to the hundredth of a kN (f_vt,1 = 0.125 gave 23.29 kN for the 23.28 kN taken).
            Write_OLI_Text(list, check.S ? "  ╬tF╬\\t,%d╬r = %.3lf kN" : "  ╬tF╬\\t,%d╬r = %.2lf kN", k, b.F_t * Kilo);
            if (check.S) {
                Write_OLI_Text(list, "  ╬tf╬\\vt,%d╬r = %.5lf", k, b.Weight);
                if (!equal_resistances) {
                    Write_OLI_Text(list, "  ╬tF╬\\t,Rd,%d╬r = %.3lf kN", k, b.Weight_F_t_Rd * Kilo);
                }
            }
        }
        Write_OLI_Text(list, "\n");
    }
}

/// The calculation of the point section: the group values with the first bolt, then each bolt's shear.
void Write_Shear_Distribution(const GROUP_CHECK& check, std::FILE* list, int detail)
{
    if (detail >= 2) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    Write_OLI_Text(list, "%s╬_Berechnung des Punktequerschnitts\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%s╬SSchubkräfte\n", OLI_Line_Prefix);
    for (int i = 0; i < static_cast<int>(check.bolts.size()); ++i) {
        Write_Point_Group_Share(check.shear, i, list, i == 0 ? detail - 1 : 0);
    }
    if (detail >= 2) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
}

void Write_Applied_Tension(int k, double F_t_Ed, bool unpreloaded_solve, std::FILE* list)
{
    // With preloaded bolts the FE bolt force barely exceeds the preload: the applied tension of EN 1993-1-8 (3.8a)
    // then comes from a second FE solve of the combination without preloads, which the list names.
    Write_OLI_Text(list, "%sangreifende Zugkraft %s: ╬tF╬\\t,Ed,%d╬r = %.2lf kN\n", OLI_Line_Prefix,
                   unpreloaded_solve ? "aus einer zweiten FE-Berechnung ohne Vorspannung" : "(ohne Vorspannung)", k,
                   F_t_Ed * Kilo);
}

void Write_Shear_Lines(int k, const BOLT_SHEAR_RESULT& shear, const BOLT_CHECK_SETTINGS& settings, std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    const char* p = OLI_Line_Prefix;
    if (shear.Slip != 0) {
        // Category C (EN 1993-1-8 Table 3.2): the slip resistance, its applied tension already in it.
        const char* F_s = Symbol(settings, "F╬\\s,Rd╬r", "F╬\\s,t,Rd╬r");
        Write_Fire_Resistance(list, settings, "", Bolt_Term(settings, F_s, "F╬\\s,Rd╬r", shear.F_v_Rd));
        Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\v,%d╬r = T╬\\%d╬r / %s = %.3lf\n", p, k, k, F_s, shear.U_v);
        return;
    }
    const char* F_v = Symbol(settings, "F╬\\v,Rd╬r", "F╬\\v,t,Rd╬r");
    const char* F_t_Rd = Symbol(settings, "F╬\\t,Rd╬r", "F╬\\t,t,Rd╬r");
    const double u_t = shear.U_t_Ratio;
    Write_Fire_Resistance(list, settings, "", Bolt_Term(settings, F_v, "F╬\\v,Rd╬r", shear.F_v_Rd));
    if (u_t > 0.0) {
        Write_Fire_Resistance(list, settings, "", Bolt_Term(settings, F_t_Rd, "F╬\\t,Rd╬r", shear.F_t_Rd));
    }
    Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\v,%d╬r = T╬\\%d╬r / %s = %.3lf", p, k, k, F_v, shear.U_v);
    if (u_t > 0.0) {
        Write_OLI_Text(list, ",  U╬\\t,%d╬r = F╬\\t,%d╬r / %s = %.3lf", k, k, F_t_Rd, u_t);
        // The value by which the shear check limits U_t to 1.
        if (settings.Plastic_Bolts != 0 && u_t > 1.0) {
            Write_OLI_Text(list, " > 1  ê  U╬\\t,%d╬r = 1", k);
        }
    }
    Write_OLI_Text(list, "\n");
    if (shear.U_t > 0.0) {
        // The shares print five decimals: from three (0.120 + 0.604/1.4) the sum is off by up to 0.0009, and from
        // four 0.1141 + 0.0944/1.4 gave 0.1815 for the 0.181 taken.
        Write_OLI_Text(list, "%sInteraktion: ╬tU╬\\vt,%d╬r = U╬\\v,%d╬r + U╬\\t,%d╬r/1.4 = %.5lf + %.5lf/1.4 = %.3lf\n",
                       p, k, k, k, shear.U_v, shear.U_t, shear.U_vt);
    }
}

namespace {

/// The index of the force a bearing check takes: T_k, its part normal (T_k,n) or parallel (T_k,p) to an edge.
const char* Bearing_Force_Index(int force)
{
    switch (force) {
    case BEARING_NORMAL_TO_EDGE:
        return ",n";
    case BEARING_PARALLEL_TO_EDGE:
        return ",p";
    default:
        return "";
    }
}

} // namespace

void Write_Bearing_Force(int k, const BOLT_BEARING_RESULT& bearing, std::FILE* list)
{
    if (list == nullptr || bearing.Force == BEARING_RESULTANT) {
        return;
    }
    // EN 1993-1-8:2005 Table 3.4, note 3): a load not parallel to an edge, verified by its parts normal and
    // parallel to that edge.
    Write_OLI_Text(list, "%sKraft schräg zum Rand, Anteil %s zum Rand: ╬tT╬\\%d%s╬r = %.2lf kN\n", OLI_Line_Prefix,
                   bearing.Force == BEARING_NORMAL_TO_EDGE ? "senkrecht" : "parallel", k,
                   Bearing_Force_Index(bearing.Force), bearing.T * Kilo);
}

void Write_Bearing_Lines(int k, const BOLT_BEARING_RESULT& bearing, const BOLT_CHECK_SETTINGS& settings,
                         std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    const char* p = OLI_Line_Prefix;
    // The divisor is the bearing resistance limited by the bolt's block tearing (EN 1993-1-8 3.10.2), named as the
    // minimum that the bearing terms print above it.
    const char* cold = bearing.Terms.Block_Checked ? Bearing_Block_Minimum_Symbol : "F╬\\b,Rd╬r";
    const char* F_b = Symbol(settings, cold, "F╬\\b,t,Rd╬r");
    if (bearing.Failed == 0 && bearing.U_b > Negligible_Value) {
        if (settings.Fire != 0 && bearing.Terms.Block_Checked) {
            Write_Fire_Bearing_with_Block(bearing, settings, list);
        } else {
            Write_Fire_Resistance(list, settings, "", Bolt_Term(settings, F_b, cold, bearing.F_b_Rd));
        }
        Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\b,%d╬r = T╬\\%d%s╬r / %s = %.3lf\n", p, k, k,
                       Bearing_Force_Index(bearing.Force), F_b, bearing.U_b);
    }
}

void Write_Tension_Lines(int k, const BOLT_TENSION_RESULT& tension, double U_tp, const BOLT_CHECK_SETTINGS& settings,
                         std::FILE* list)
{
    if (list == nullptr || tension.Failed != 0) {
        return;
    }
    const char* F_tp = settings.Plastic_Bolts != 0 ? Symbol(settings, "B╬\\p,Rd╬r", "B╬\\p,t,Rd╬r")
                                                   : Symbol(settings, "F╬\\tp,Rd╬r", "F╬\\tp,t,Rd╬r");
    if (settings.Fire != 0) {
        // F_tp,t,Rd = min(F_t,t,Rd, B_p,t,Rd): the bolt takes k_b,θ, punching the plate's f_u,θ/f_u.
        Write_Fire_Resistance(
            list, settings, "",
            {"B╬\\p,t,Rd╬r", "B╬\\p,Rd╬r", Plate_Factor_Name, settings.Plate_Fire_Factor, tension.B_p_Rd});
        if (settings.Plastic_Bolts == 0) {
            Write_Fire_Resistance(
                list, settings, "",
                {"F╬\\t,t,Rd╬r", "F╬\\t,Rd╬r", Bolt_Factor_Name, settings.Bolt_Fire_Factor, tension.F_t_Rd});
            Write_OLI_Text(list, "%s%s = min(F╬\\t,t,Rd╬r, B╬\\p,t,Rd╬r) = %.2lf kN\n", OLI_Line_Prefix, F_tp,
                           tension.F_tp_Rd * Kilo);
        }
    }
    Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\tp,%d╬r = F╬\\t,%d╬r / %s = %.3lf\n", OLI_Line_Prefix, k, k, F_tp, U_tp);
    if (settings.Plastic_Bolts != 0 && tension.U_t >= 0.0) {
        const char* F_t_Rd = Symbol(settings, "F╬\\t,Rd╬r", "F╬\\t,t,Rd╬r");
        Write_Fire_Resistance(list, settings, "", Bolt_Term(settings, F_t_Rd, "F╬\\t,Rd╬r", tension.Own_F_t_Rd));
        // The forces to the newton: 52.18/112.82 gave 0.4625 for the 0.462 taken.
        Write_OLI_Text(list, "%sZug der Schraube: ╬tU╬\\t,%d╬r = F╬\\t,%d╬r / %s = %.3lf / %.3lf = %.3lf\n",
                       OLI_Line_Prefix, k, k, F_t_Rd, tension.F_t * Kilo, tension.Own_F_t_Rd * Kilo, tension.U_t);
    }
}

void Write_Bolt_Lines(const END_PLATE& joint, const GROUP_CHECK& check, std::FILE* list, int detail)
{
    if (list == nullptr || detail < 1) {
        return;
    }
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(list, "%s╬_Nachweis der Schrauben\n", p);
    // A plastic bolt's own tension enters its utilisation: shown beside punching.
    const bool elastic_column = joint.Plastic_Bolts != 0 && check.T;
    if (detail == 1) {
        Write_OLI_Text(list, "%s╬S", p);
        if (check.T) {
            Write_OLI_Text(list, "U╬\\tp╬r╬S Ausnutzung aus %sDurchstanzen", joint.Plastic_Bolts != 0 ? "" : "Zug/");
            if (check.S) {
                Write_OLI_Text(list, ", U╬\\vt╬r╬S Ausnutzung aus Abscheren mit Zug");
            }
        } else if (check.S) {
            Write_OLI_Text(list, "U╬\\v╬r╬S Ausnutzung aus Abscheren");
        }
        if (check.S) {
            Write_OLI_Text(list, ", U╬\\b╬r╬S Ausnutzung aus Lochleibung");
        }
        Write_OLI_Text(list, ", U Ausnutzung der Schrauben");
        if (elastic_column) {
            if (check.S) {
                Write_OLI_Text(list, "\n%s╬S", p);
            } else {
                Write_OLI_Text(list, ", ");
            }
            Write_OLI_Text(list, "U╬\\t╬r╬S elastische Zugausnutzung");
        }
        Write_OLI_Text(list, "\n");
    }
    for (int i = 0; i < static_cast<int>(check.bolts.size()); ++i) {
        const BOLT_CHECK_VALUES& b = check.bolts[i];
        const int k = i + 1;
        Write_OLI_Text(list, "%sSchraube %d", p, k);
        if (check.T) {
            Write_OLI_Text(list, " ╬tU╬\\tp,%d╬r = %s", k, Utilisation_Text(b.U_tp).c_str());
            if (check.S) {
                Write_OLI_Text(list, " ╬tU╬\\vt,%d╬r = %s ╬tU╬\\b,%d╬r = %s", k, Utilisation_Text(b.U_vt).c_str(), k,
                               Utilisation_Text(b.U_b).c_str());
            }
        } else if (check.S) {
            Write_OLI_Text(list, " ╬tU╬\\v,%d╬r = %s ╬tU╬\\b,%d╬r = %s", k, Utilisation_Text(b.U_v).c_str(), k,
                           Utilisation_Text(b.U_b).c_str());
        }
        Write_OLI_Text(list, " ╬tU╬\\%d╬r = %s", k, Utilisation_Text(b.U_max).c_str());
        if (elastic_column) {
            Write_OLI_Text(list, " ╬tU╬\\t,%d╬r = %s", k, Utilisation_Text(b.U_t).c_str());
        }
        Write_OLI_Text(list, "\n");
    }
}

void Write_Combination_Lines(const END_PLATE& joint, int index, const GROUP_CHECK& check, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const COMBINATION_RESULT& r = joint.Combination_Results[index];
    const char* p = OLI_Line_Prefix;
    if (detail == 1) {
        Write_OLI_Text(list, "%sGesamt:", p);
        if (check.T) {
            Write_OLI_Text(list, " ╬tU╬\\tp╬r = %s", Utilisation_Text(r.Tension_Punching).c_str());
        }
        if (check.S) {
            Write_OLI_Text(list, " ╬tU╬\\vt╬r = %s ╬tU╬\\b╬r = %s", Utilisation_Text(r.Shear_Tension).c_str(),
                           Utilisation_Text(r.Bearing).c_str());
        }
        Write_OLI_Text(list, " ╬tU");
        Write_Utilisation_Tail(list, r.Bolts);
        Add_OLI_Vertical_Space(Check_Block_Space);
    } else if (detail >= 2) {
        // With plastic bolts U_tp is punching alone and U_t the bolt's own tension, as the detail-1 legend says.
        // The maximum on a line of its own: behind the heading its value and verdict wrapped onto the next line.
        Write_OLI_Text(list, "%sAusnutzung aus Zug/Durchstanzen, Abscheren und Lochleibung:\n%smax U = max(", p, p);
        if (check.T) {
            Write_OLI_Text(list, "U╬\\tp╬r%s%s", joint.Plastic_Bolts != 0 ? ",U╬\\t╬r" : "", check.S ? "," : "");
        }
        if (check.S) {
            Write_OLI_Text(list, "U╬\\vt╬r,U╬\\b╬r");
        }
        Write_OLI_Text(list, ")");
        Write_Utilisation_Tail(list, r.Bolts);
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
}

void Write_Plastic_Contributions(const COMBINATION_RESULT& r, double min_U_t_s, const PLASTIC_PARTS& parts,
                                 std::FILE* list)
{
    const bool elastic = parts.Elastic, min_plastic = parts.Min_Plastic, bolt_forces = parts.Bolt_Forces;
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(list, "%sIn der Ausnutzung der Schrauben U╬\\max╬r ist ", p);
    if (elastic) {
        Write_OLI_Text(list, "die minimale elastische Zugausnutzung min U╬\\t,s╬r = %.3lf", min_U_t_s);
        if (min_plastic && bolt_forces) {
            Write_OLI_Text(list, ",\n%s", p);
        } else if (min_plastic || bolt_forces) {
            Write_OLI_Text(list, " sowie\n%s", p);
        } else {
            Write_OLI_Text(list, " ");
        }
    }
    if (min_plastic) {
        Write_OLI_Text(list, "die minimale plastische Ausnutzung der Verbindung U╬\\pl,min╬r = %.3lf", r.Min_Plastic);
        if (bolt_forces) {
            Write_OLI_Text(list, "\n%ssowie ", p);
        } else if (elastic) {
            Write_OLI_Text(list, " ");
        } else {
            Write_OLI_Text(list, " \n%s", p);
        }
    }
    if (bolt_forces) {
        Write_OLI_Text(list, "die plastische Ausnutzung der Schraubenzugkräfte U╬\\pl,s╬r = %.3lf",
                       r.Plastic_Bolt_Forces);
        if (elastic || min_plastic) {
            Write_OLI_Text(list, " ");
        } else {
            Write_OLI_Text(list, " \n%s", p);
        }
    }
    Write_OLI_Text(list, "enthalten.\n");
    Add_OLI_Vertical_Space(Check_Block_Space);
}

void Write_Result_Line(const END_PLATE& joint, int index, const GROUP_CHECK& check, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const COMBINATION_RESULT& r = joint.Combination_Results[index];
    constexpr double result_tab = 40.0;
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, &result_tab, 1);
    int governing = 0;
    if (joint.Plastic_Bolts == 0) {
        constexpr double same = 0.0001;
        for (int i = 0; i < static_cast<int>(check.bolts.size()) && governing == 0; ++i) {
            if (std::fabs(check.bolts[i].U_max - r.Bolts) < same) {
                governing = i + 1;
            }
        }
    }
    if (governing > 0) {
        Write_OLI_Text(list, "%s%sAusnutzung der Schrauben [Schraube %d]╬r  ╬tU╬\\max╬r", OLI_Line_Prefix,
                       Result_Line_Mark(detail), governing);
    } else {
        Write_OLI_Text(list, "%s%sAusnutzung der Schrauben╬r  U╬\\max╬r", OLI_Line_Prefix, Result_Line_Mark(detail));
    }
    Write_Utilisation_Tail(list, r.Bolts);
}
