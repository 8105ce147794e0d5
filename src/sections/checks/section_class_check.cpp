// The c/t check of the current thin-walled section of a profile and its report.

#include "sections/checks/section_class_check.h"

#include <cmath>
#include <initializer_list>

#include "base/rounding.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_stress_extremes.h"
#include "sections/profiles/section_part_classes.h"
#include "sections/profiles/steel_profile.h"

namespace {

constexpr double Force_Noise = 0.01;    // kN
constexpr double Moment_Noise = 0.0001; // kNm, kNm²
constexpr double Warping_Noise = 1e-6;  // kNm
constexpr double No_Force = 0.001;
constexpr double Printed_Utilisation = 0.001;
constexpr double Class_Tolerance = 1.001;    // a ratio up to 0.1 % above the limit still meets it
constexpr double Default_Fire_Factor = 0.85; // EN 1993-1-2, 4.2.2: ε = 0.85·√(235/f_y)
constexpr double Tab_Position = 10.0;
/// ψ and α are shown where they differ from 1 by more than this.
constexpr double Shown_Ratio_Change = 0.005;
/// α is printed with three decimals: a bound at 0.5 is shown where it changes the printed α.
constexpr double Shown_Alpha_Change = 0.0005;
constexpr double Half_Compressed = 0.5;

double Without_Noise(double value, double noise)
{
    return std::fabs(value) < noise ? 0.0 : value;
}

SECTION_FORCES Remove_Noise(const SECTION_FORCES& f)
{
    SECTION_FORCES r;
    r.N = Without_Noise(f.N, Force_Noise);
    r.V_y = Without_Noise(f.V_y, Force_Noise);
    r.V_z = Without_Noise(f.V_z, Force_Noise);
    r.M_y = Without_Noise(f.M_y, Moment_Noise);
    r.M_z = Without_Noise(f.M_z, Moment_Noise);
    r.T_t = Without_Noise(f.T_t, Moment_Noise);
    r.B = Without_Noise(f.B, Moment_Noise);
    r.T_w = Without_Noise(f.T_w, Warping_Noise);
    return r;
}

bool Has_Forces(const SECTION_FORCES& f)
{
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B}) {
        if (std::fabs(v) >= No_Force)
            return true;
    }
    return false;
}

double Fire_Factor(const SECTION_CLASS_OPTIONS& options)
{
    if (options.fire == 0)
        return 1.0;
    return options.fire_factor < No_Force ? Default_Fire_Factor : options.fire_factor;
}

CLASSIFY_INPUT Make_Classify_Input(const STEEL_PROFILE& profile, const SECTION_CLASS_OPTIONS& options)
{
    CLASSIFY_INPUT in;
    // The plate limits of the edition in force (EN 1993-1-1:2025 Table 7.3 differs from the 2005 Table 5.2).
    in.family = Family_EN_1993_1_1 | (EC3_NAD_Version != 0 ? Kind_EN_1993_2025 : 0);
    in.flags = (options.no_stress_rule == 0 ? Classify_Reduced_Stress : 0) | Classify_Given_Epsilon;
    const bool cold_epsilon = options.fire != 0 && options.fire_f_y_20 >= No_Force;
    in.f_y = cold_epsilon ? options.fire_f_y_20 : profile.steel.Fy;
    in.E = cold_epsilon ? options.fire_E_20 : profile.steel.E;
    in.stress_limit = options.gamma_M0 > 0.0 ? profile.steel.Fy / options.gamma_M0 : profile.steel.Fy;
    in.epsilon = Fire_Factor(options);
    in.steel = options.steel_by_thickness != nullptr ? options.steel_by_thickness
               : options.fire == 0                   ? &profile.steel
                                                     : nullptr;
    return in;
}

/// "im Brandfall ε = 0.85·(235 N/mm²/f_y)^0.5 = 0.85·(235/355.0)^0.5 = 0.692,  f_y = 355.0 N/mm² bei 20 °C"
/// (EN 1993-1-2, 4.2.2), with the E factor of the cold ε when the steel's E is not 210000 N/mm².
void Write_Fire_Epsilon(const STEEL_PROFILE& profile, const SECTION_CLASS_OPTIONS& options, std::FILE* file)
{
    const bool cold_epsilon = options.fire_f_y_20 >= No_Force;
    const double f_y = cold_epsilon ? options.fire_f_y_20 : profile.steel.Fy;
    const double E = cold_epsilon ? options.fire_E_20 : profile.steel.E;
    const double factor = Fire_Factor(options);
    const double epsilon = Calc_Epsilon(f_y, E, nullptr);
    constexpr double reference_E = 210000.0, E_shown = 0.5; // N/mm²
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(file, "im Brandfall ¥ = %.2lf%s(235 N/mm²/f╬\\y╬r", factor, x);
    const bool E_factor = E >= No_Force && std::fabs(E - reference_E) > E_shown;
    if (E_factor)
        Write_OLI_Text(file, "%sE/210000 N/mm²", x);
    Write_OLI_Text(file, ")╬/0.5╬r = %.2lf%s(235/%.1lf", factor, x, f_y);
    if (E_factor)
        Write_OLI_Text(file, "%s%.0lf/210000", x, E);
    Write_OLI_Text(file, ")╬/0.5╬r = %.3lf,  f╬\\y╬r = %.1lf N/mm²", factor * epsilon, f_y);
    if (E_factor)
        Write_OLI_Text(file, ",  E = %.0lf N/mm²", E);
    Write_OLI_Text(file, "%s", cold_epsilon ? " bei 20 °C" : "");
}

void Write_Utilisation(std::FILE* file, double u)
{
    Write_OLI_Text(file, "Ausnutzung U╬\\c/t╬r = %.3lf  %s╬r", u, Utilisation_Comparison(u).c_str());
}

void Write_Class_Line(const STEEL_PROFILE& profile, const SECTION_CLASS_OPTIONS& options, const SECTION_CLASS_RESULT& r,
                      std::FILE* file)
{
    const int section_class = Get_Section_Class_of_Utilisations(r);
    Write_OLI_Text(file, "%sQuerschnitt in Klasse %d", OLI_Line_Prefix, section_class);
    if (section_class <= 3) {
        Write_OLI_Text(file, ",  Materialbeiwert ");
        if (options.fire == 0) {
            Write_OLI_Text(file, "¥ = %.3lf", r.epsilon[section_class - 1]);
        } else {
            Write_Fire_Epsilon(profile, options, file);
        }
    }
    Write_OLI_Text(file, "\n");
}

bool Shows_Psi(const CLASSIFY_GOVERNING& g, int reference_class)
{
    return g.condition == Condition_Part && reference_class >= 3 && std::fabs(g.psi - 1.0) > Shown_Ratio_Change;
}

/// ψ bounded below by −1 where the bound changes the printed ψ: a line of its own under the ratio's line.
void Write_Psi_Bound(std::FILE* file, const CLASSIFY_GOVERNING& g, int reference_class, bool tabbed)
{
    if (!Shows_Psi(g, reference_class) || !(g.stress_ratio < g.psi - Shown_Ratio_Change))
        return;
    Write_OLI_Text(file, tabbed ? "%s╬t  " : "%s  ", OLI_Line_Prefix);
    Write_OLI_Text(
        file, "╠╬\\1╬r = %.2lf N/mm²,  ╠╬\\2╬r = %.2lf N/mm²:  Ê = max(╠╬\\2╬r/╠╬\\1╬r, -1) = max(%.2lf, -1) = %.2lf\n",
        g.sigma_1, g.sigma_2, g.stress_ratio, g.psi);
}

/// α of classes 1 and 2; below 0.5 the limits of an internal part are taken at 0.5, which the line says.
void Write_Compressed_Fraction(std::FILE* file, const CLASSIFY_GOVERNING& g)
{
    Write_OLI_Text(file, ",  ║ = %.3lf", g.alpha);
    if (g.alpha_taken_as_half && g.alpha < Half_Compressed - Shown_Alpha_Change)
        Write_OLI_Text(file, " < 0.5: Grenzwert mit ║ = 0.5");
}

/// The figures of one governing condition on a line of their own: the ratio as c/t (with c and t of a plate
/// part), its limit as a multiple of ε (ε² for the wall of a tube) and the ε taken, with σ_com,Ed when
/// EN 1993-1-1 5.5.2(9) raised it; ψ and α where they set the limit.
void Write_Governing_Ratio(std::FILE* file, const CLASSIFY_GOVERNING& g, int reference_class, bool tabbed)
{
    if (g.condition == Condition_None || !(g.epsilon > 0.0))
        return;
    const bool circular = g.part_code == Part_Circular_Wall;
    Write_OLI_Text(file, tabbed ? "%s╬t  " : "%smaßgebend: ", OLI_Line_Prefix);
    switch (g.condition) {
    case Condition_Angle_Leg:
        Write_OLI_Text(file, "L-Profil auf Druck: h/t = %.2lf", g.c_t);
        break;
    case Condition_Angle_Mean:
        Write_OLI_Text(file, "L-Profil auf Druck: (b + h)/2t = %.2lf", g.c_t);
        break;
    default:
        Write_OLI_Text(file, "%s = %.1lf/%.1lf = %.2lf", circular ? "d/t" : "c/t", g.c, g.t, g.c_t);
        break;
    }
    // A limit of the table (72·ε) keeps its two decimals and ε of S235 its three; one interpolated at ψ (121.0241·ε)
    // and ε at σ_com,Ed (1.63764) print enough that their product gives the limit printed: 121.02·1.638 is 198.23,
    // not the 198.18 taken.
    const double factor = circular ? g.epsilon * g.epsilon : g.epsilon;
    constexpr int coefficient_fewest = 2, coefficient_most = 4, epsilon_fewest = 3, epsilon_most = 5;
    const double coefficient = g.limit / factor;
    Write_OLI_Text(file, " %s %.*lf%s¥%s = %.2lf",
                   Get_Compare_Sign_LE(static_cast<float>(g.c_t), static_cast<float>(g.limit)),
                   Exact_Decimals(coefficient, coefficient_fewest, coefficient_most), coefficient, OLI_Times_Sign,
                   circular ? "²" : "", g.limit);
    Write_OLI_Text(file, " (¥ = %.*lf", Exact_Decimals(g.epsilon, epsilon_fewest, epsilon_most), g.epsilon);
    if (g.sigma_com > 0.0)
        Write_OLI_Text(file, " für ╠╬\\com,Ed╬r = %.2lf N/mm²", g.sigma_com);
    if (g.condition == Condition_Part) {
        if (Shows_Psi(g, reference_class))
            Write_OLI_Text(file, ",  Ê = %.2lf", g.psi);
        if (reference_class < 3 && !circular && std::fabs(g.alpha - 1.0) > Shown_Ratio_Change)
            Write_Compressed_Fraction(file, g);
        // The outstand's class-3 limit 21·ε·√k_σ (EN 1993-1-1 Table 5.2, k_σ of EN 1993-1-5 Table 4.2 at ψ).
        if (g.k_sigma > 0.0)
            Write_OLI_Text(file, ",  k╬\\╠╬r = %.3lf", g.k_sigma);
    }
    Write_OLI_Text(file, ")\n");
    Write_Psi_Bound(file, g, reference_class, tabbed);
}

void Write_Part_Lines(const STEEL_PROFILE& profile, const SECTION_CLASS_RESULT& r, std::FILE* file)
{
    if (profile.type == PROFILE_CHS) {
        Write_OLI_Text(file, "╬t");
        return;
    }
    const int k = r.reference_class - 1;
    const double outstand = r.outstand[k], internal = r.internal[k];
    if (outstand > Printed_Utilisation) {
        Write_OLI_Text(file, "╬teinseitig gestützt: ");
        Write_Utilisation(file, outstand);
        Write_OLI_Text(file, "\n");
        Write_Governing_Ratio(file, r.outstand_governing, r.reference_class, true);
    }
    if (internal > Printed_Utilisation) {
        Write_OLI_Text(file, "╬tbeidseitig gestützt: ");
        Write_Utilisation(file, internal);
        Write_OLI_Text(file, "\n");
        Write_Governing_Ratio(file, r.internal_governing, r.reference_class, true);
    }
    if (outstand > Printed_Utilisation && internal > Printed_Utilisation)
        Write_OLI_Text(file, "╬tgesamt: ");
}

/// EN 1993-1-1 gives a tube of class 4 no resistance: its wall buckles as a shell (EN 1993-1-6).
void Write_Class_4_Tube_Refusal(const SECTION_CLASS_RESULT& r, std::FILE* file)
{
    if (!r.circular_wall || Get_Section_Class_of_Utilisations(r) != 4)
        return;
    Write_OLI_Text(file,
                   "%sKreishohlprofil in Klasse 4: keine Beanspruchbarkeit nach EN 1993-1-1, Schalenbeulen nach "
                   "EN 1993-1-6 nachzuweisen %s\n",
                   OLI_Line_Prefix, Get_Red_Alarm_Mark());
}

/// The condition that gave the whole section's utilisation.
const CLASSIFY_GOVERNING& Governing_of_All(const SECTION_CLASS_RESULT& r)
{
    return r.outstand_governing.condition != Condition_None &&
                   (r.internal_governing.condition == Condition_None ||
                    r.outstand[r.reference_class - 1] >= r.internal[r.reference_class - 1])
               ? r.outstand_governing
               : r.internal_governing;
}

} // namespace

int Get_Section_Class_of_Utilisations(const SECTION_CLASS_RESULT& r)
{
    const double U1 = r.all[0], U2 = r.all[1], U3 = r.all[2];
    const bool class_1_met = U1 > 0.0 && U1 < Class_Tolerance;
    const double u1 = class_1_met ? U1 : 0.0;
    if (u1 < U2 && U2 < Class_Tolerance)
        return U2 < U3 && U3 < Class_Tolerance ? 3 : 2;
    if (u1 < U3 && U3 < Class_Tolerance)
        return 3;
    return class_1_met ? 1 : 4;
}

int Check_Section_Class(const STEEL_PROFILE* profile, const SECTION_CLASS_OPTIONS& options, const SECTION_FORCES& given,
                        double* U, std::FILE* file, int detail)
{
    if (U != nullptr)
        *U = 0.0;
    const SECTION_FORCES f = Remove_Noise(given);
    if (!Has_Forces(f)) {
        if (file != nullptr && detail > 0) {
            Write_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix,
                           Get_Purple_Alarm_Mark());
        }
        return 0;
    }
    if (profile == nullptr || Calc_Profile_Stress_Extremes(profile, f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B,
                                                           nullptr, nullptr, nullptr, nullptr) != 0)
        return 1;
    const CLASSIFY_INPUT input = Make_Classify_Input(*profile, options);
    CLASSIFY_RESULT parts;
    if (Classify_Section_Parts(&input, &parts) == 0)
        return 1;
    SECTION_CLASS_RESULT r;
    for (int k = 0; k < 3; ++k) {
        r.all[k] = parts.all[k];
        r.outstand[k] = parts.outstand[k];
        r.internal[k] = parts.internal[k];
    }
    r.epsilon[0] = parts.epsilon_1;
    r.epsilon[1] = parts.epsilon_2;
    r.epsilon[2] = parts.epsilon_3;
    r.circular_wall = parts.circular_wall;
    r.reference_class = options.allowed_class < 1 ? 3 : 2;
    r.U = r.all[r.reference_class - 1];
    r.outstand_governing = parts.outstand_governing[r.reference_class - 1];
    r.internal_governing = parts.internal_governing[r.reference_class - 1];
    if (r.U <= Printed_Utilisation)
        return 0;
    if (U != nullptr)
        *U = r.U;
    if (file != nullptr)
        Write_Section_Class_Check(*profile, options, r, file, detail);
    return 0;
}

void Write_Section_Class_Check(const STEEL_PROFILE& profile, const SECTION_CLASS_OPTIONS& options,
                               const SECTION_CLASS_RESULT& r, std::FILE* file, int detail)
{
    if (detail < 1) {
        Write_OLI_Text(file, "%sU╬\\c/t╬r = %.3lf  %s╬r\n", OLI_Line_Prefix, r.U, Utilisation_Comparison(r.U).c_str());
        Write_Class_4_Tube_Refusal(r, file);
        return;
    }
    const double tab = Tab_Position;
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, &tab, 1);
    // Each part line shows its own figures; a single line (detail 1, a tube) those of the whole.
    const bool single = detail == 1 || profile.type == PROFILE_CHS;
    if (detail == 1) {
        Write_OLI_Text(file, "%sc/t-Nachweis: ╬t", OLI_Line_Prefix);
    } else {
        Write_Class_Line(profile, options, r, file);
        Write_OLI_Text(file, "%sc/t-Nachweis: ", OLI_Line_Prefix);
        Write_Part_Lines(profile, r, file);
    }
    Write_Utilisation(file, r.U);
    Write_OLI_Text(file, "  (bzgl. Querschnittsklasse %d)\n", r.reference_class);
    Clear_OLI_Tabs();
    if (single)
        Write_Governing_Ratio(file, Governing_of_All(r), r.reference_class, false);
    Write_Class_4_Tube_Refusal(r, file);
}
