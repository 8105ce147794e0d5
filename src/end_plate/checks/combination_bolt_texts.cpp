#include "end_plate/checks/combination_bolt_steps.h"

#include "end_plate/checks/check_sections.h"
#include "end_plate/model/end_plate.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace {

constexpr double Negligible = 0.001;
constexpr double Kilonewton = 0.001;

/// The symbol of a resistance: the cold one, or in the fire situation its counterpart at temperature (subscript t,
/// EN 1993-1-2, D.1).
const char* Symbol(const BOLT_CHECK_SETTINGS& settings, const char* cold, const char* fire)
{
    return settings.Fire != 0 ? fire : cold;
}

/// "Brandfall: F_v,t,Rd = k_b,θ·117.50 kN = 112.80 kN,  k_b,θ = 0.960": the resistance the utilisation divides by,
/// from the one the connection text printed (formed with γ_M,fi).
void Write_Fire_Resistance(std::FILE* list, const BOLT_CHECK_SETTINGS& settings, const char* direction,
                           const char* symbol, double reduced)
{
    const double k = settings.Bolt_Fire_Factor;
    if (settings.Fire == 0 || k <= 0.0) {
        return;
    }
    Write_OLI_Text(list, "%sBrandfall%s: %s = k╬\\b,░╬r%s%.2lf kN = %.2lf kN,  k╬\\b,░╬r = %.3lf\n", OLI_Line_Prefix,
                   direction, symbol, OLI_Times_Sign, reduced / k * Kilonewton, reduced * Kilonewton, k);
}

} // namespace

void Write_Point_Section(const GROUP_CHECK& check, std::FILE* list)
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
    constexpr double kilonewton = 0.001;
    for (std::size_t i = 0; i < check.bolts.size(); ++i) {
        const BOLT_CHECK_VALUES& b = check.bolts[i];
        const int k = static_cast<int>(i) + 1;
        Write_OLI_Text(list, "%sSchraube %d ╬ty╬\\%d╬r = %.1lf mm  ╬tz╬\\%d╬r = %.1lf mm", p, k, k, b.y, k, b.z);
        if (check.T) {
            Write_OLI_Text(list, "  ╬tF╬\\t,%d╬r = %.2lf kN", k, b.F_t * kilonewton);
            if (check.S) {
                Write_OLI_Text(list, "  ╬tf╬\\vt,%d╬r = %.3lf", k, b.Weight);
            }
        }
        Write_OLI_Text(list, "\n");
    }
}

/// The calculation of the point section: the group values with the first bolt, then each bolt's shear.
void Write_Shear_Distribution(const END_PLATE& joint, const LOAD_COMBINATION& c, const GROUP_CHECK& check,
                              std::FILE* list, int detail)
{
    if (detail >= 2) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    Write_OLI_Text(list, "%s╬_Berechnung des Punktequerschnitts\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%s╬SSchubkräfte\n", OLI_Line_Prefix);
    const int n = static_cast<int>(check.bolts.size());
    std::vector<double> y(n), z(n), w(n);
    for (int i = 0; i < n; ++i) {
        y[i] = check.bolts[i].y;
        z[i] = check.bolts[i].z;
        w[i] = check.bolts[i].Weight;
    }
    const ROTATED_SHEAR V = Rotate_Shear(joint, c);
    for (int i = 0; i < n; ++i) {
        double T_y = 0.0, T_z = 0.0, uncarried = 0.0;
        Calc_Point_Group_Forces(n, y.data(), z.data(), w.data(), V.V_y, V.V_z, c.M_x, 0.0, 0.0, i, POINT_GROUP_POLAR,
                                &T_y, &T_z, &uncarried, list, i == 0 ? detail - 1 : 0);
    }
    if (detail >= 2) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
}

void Write_Shear_Lines(int k, const BOLT_SHEAR_RESULT& shear, double F_t, const BOLT_CHECK_SETTINGS& settings,
                       std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    const char* p = OLI_Line_Prefix;
    const char* F_v = Symbol(settings, "F╬\\v,Rd╬r", "F╬\\v,t,Rd╬r");
    const char* F_t_Rd = Symbol(settings, "F╬\\t,Rd╬r", "F╬\\t,t,Rd╬r");
    const double u_t = shear.F_t_Rd > Negligible ? F_t / shear.F_t_Rd : 0.0;
    Write_Fire_Resistance(list, settings, "", F_v, shear.F_v_Rd);
    if (u_t > 0.0) {
        Write_Fire_Resistance(list, settings, "", F_t_Rd, shear.F_t_Rd);
    }
    Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\v,%d╬r = T╬\\%d╬r / %s = %.3lf", p, k, k, F_v, shear.U_v);
    if (u_t > 0.0) {
        Write_OLI_Text(list, ",  U╬\\t,%d╬r = F╬\\t,%d╬r / %s = %.3lf", k, k, F_t_Rd, Snap_Utilisation(u_t));
        // The same snapped value by which the shear check limits U_t to 1.
        if (settings.Plastic_Bolts != 0 && Snap_Utilisation(u_t) > 1.0) {
            Write_OLI_Text(list, " > 1  ê  U╬\\t,%d╬r = 1", k);
        }
    }
    Write_OLI_Text(list, "\n");
    if (shear.U_t > 0.0) {
        Write_OLI_Text(list, "%sInteraktion: ╬tU╬\\vt,%d╬r = U╬\\v,%d╬r + U╬\\t,%d╬r/1.4 = %.3lf\n", p, k, k, k,
                       shear.U_vt);
    }
}

void Write_Bearing_Lines(int k, const BOLT_BEARING_RESULT& bearing, const BOLT_CHECK_SETTINGS& settings,
                         std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    const char* p = OLI_Line_Prefix;
    const char* F_b = Symbol(settings, "F╬\\b,Rd╬r", "F╬\\b,t,Rd╬r");
    if (bearing.U_bz > Negligible) {
        Write_Fire_Resistance(list, settings, " z", F_b, bearing.F_b_Rd_z);
        Write_OLI_Text(list, "%sAusnutzung z: ╬tU╬\\bz,%d╬r = T╬\\z,%d╬r / %s = %.3lf\n", p, k, k, F_b, bearing.U_bz);
    }
    if (bearing.U_by > Negligible) {
        Write_Fire_Resistance(list, settings, " y", F_b, bearing.F_b_Rd_y);
        Write_OLI_Text(list, "%sAusnutzung y: ╬tU╬\\by,%d╬r = T╬\\y,%d╬r / %s = %.3lf\n", p, k, k, F_b, bearing.U_by);
    }
    if (bearing.Failed == 0 && bearing.U_b > Negligible) {
        Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\b,%d╬r", p, k);
        if (bearing.U_bz > Negligible && bearing.U_by > Negligible) {
            Write_OLI_Text(list, " = (U╬\\by,%d╬r² + U╬\\bz,%d╬r²)╬/1/2╬r", k, k);
        }
        Write_OLI_Text(list, " = %.3lf\n", bearing.U_b);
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
    Write_Fire_Resistance(list, settings, "", F_tp, tension.F_tp_Rd);
    Write_OLI_Text(list, "%sAusnutzung: ╬tU╬\\tp,%d╬r = F╬\\t,%d╬r / %s = %.3lf\n", OLI_Line_Prefix, k, k, F_tp, U_tp);
}

void Write_Bolt_Lines(const END_PLATE& joint, const GROUP_CHECK& check, std::FILE* list, int detail)
{
    if (list == nullptr || detail < 1) {
        return;
    }
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(list, "%s╬_Nachweis der Schrauben\n", p);
    const bool elastic_column = joint.Plastic_Bolts != 0 && joint.Min_Elastic_Tension != 0 && check.T;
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
            Write_OLI_Text(list, " ╬tU╬\\tp,%d╬r = %.3lf", k, b.U_tp);
            if (check.S) {
                Write_OLI_Text(list, " ╬tU╬\\vt,%d╬r = %.3lf ╬tU╬\\b,%d╬r = %.3lf", k, b.U_vt, k, b.U_b);
            }
        } else if (check.S) {
            Write_OLI_Text(list, " ╬tU╬\\v,%d╬r = %.3lf ╬tU╬\\b,%d╬r = %.3lf", k, b.U_v, k, b.U_b);
        }
        Write_OLI_Text(list, " ╬tU╬\\%d╬r = %.3lf", k, b.U_max);
        if (elastic_column) {
            Write_OLI_Text(list, " ╬tU╬\\t,%d╬r = %.3lf", k, b.U_t);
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
            Write_OLI_Text(list, " ╬tU╬\\tp╬r = %.3lf", r.Tension_Punching);
        }
        if (check.S) {
            Write_OLI_Text(list, " ╬tU╬\\vt╬r = %.3lf ╬tU╬\\b╬r = %.3lf", r.Shear_Tension, r.Bearing);
        }
        Write_OLI_Text(list, " ╬tU");
        Write_Utilisation_Tail(list, r.Bolts, joint.Print_Options.tolerance_percent);
        Add_OLI_Vertical_Space(Check_Block_Space);
    } else if (detail >= 2) {
        // With plastic bolts U_tp is punching alone, as the legend of the detail-1 lines says.
        Write_OLI_Text(list, "%sAusnutzung aus %sDurchstanzen, Abscheren und Lochleibung:  max U = max(", p,
                       joint.Plastic_Bolts != 0 ? "" : "Zug/");
        if (check.T) {
            Write_OLI_Text(list, "U╬\\tp╬r%s", check.S ? "," : "");
        }
        if (check.S) {
            Write_OLI_Text(list, "U╬\\vt╬r,U╬\\b╬r");
        }
        Write_OLI_Text(list, ")");
        Write_Utilisation_Tail(list, r.Bolts, joint.Print_Options.tolerance_percent);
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
    Write_Utilisation_Tail(list, r.Bolts, joint.Print_Options.tolerance_percent);
}
