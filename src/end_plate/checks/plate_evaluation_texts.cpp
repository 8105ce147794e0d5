#include "end_plate/checks/plate_evaluation_steps.h"

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/checks/check_sections.h"
#include "end_plate/checks/plate_evaluation.h"
#include "end_plate/fe_results/fe_result_output.h"
#include "end_plate/fe_results/fe_result_tables.h"
#include "end_plate/model/bolt_values.h"
#include "end_plate/model/end_plate.h"
#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>

namespace {

constexpr double Kilonewton_per_Newton = 0.001;
/// Utilisations within this of a maximum name the governing site or bolt.
constexpr double Same_Utilisation = 0.0001;

/// The 1-based number of the first site whose plate utilisation is the maximum (1 when none).
template <class VALUES>
int Governing_Site(std::span<const VALUES> sites, double plate)
{
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (std::fabs(sites[i].U_p - plate) < Same_Utilisation) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

/// The terms of the unit-width strip at the governing site. Plastic strip (the stresses 4 m/t² and q/t under the von
/// Mises condition): U = √((m_eq/m_pl)² + (q/v_pl)²) with m_eq = √(m_xx² + m_yy² − m_xx m_yy + 3 m_xy²),
/// m_pl = f_yd t²/4 and v_pl = f_yd t/√3. Elastic strip: the largest of σ_v/f_yd, |σ|_max/f_yd and τ_max/τ_yd.
template <class VALUES>
void Write_Strip_Criterion(const END_PLATE& joint, const VALUES& v, double f_yd, std::FILE* list)
{
    const char* p = OLI_Line_Prefix;
    const char* x = OLI_Times_Sign;
    if (joint.Plate_Check_Plastic == 0) {
        const double tau_yd = f_yd / std::sqrt(3.0);
        Write_OLI_Text(list,
                       "%sKriterium (elastischer Plattenstreifen): U╬\\p╬r = max(╠╬\\v╬r/f╬\\yd╬r, "
                       "|╠|╬\\max╬r/f╬\\yd╬r, Í╬\\max╬r/Í╬\\yd╬r)\n",
                       p);
        // The stresses and the strengths on lines of their own: on one line the last unit broke after its "N/".
        Write_OLI_Text(list, "%s╠╬\\v╬r = %.2lf N/mm², |╠|╬\\max╬r = %.2lf N/mm², Í╬\\max╬r = %.2lf N/mm²\n", p,
                       v.Sigma_v, v.Sigma_x, v.Tau);
        Write_OLI_Text(list, "%sf╬\\yd╬r = %.2lf N/mm², Í╬\\yd╬r = f╬\\yd╬r/3╬/1/2╬r = %.2lf N/mm²\n", p, f_yd, tau_yd);
        return;
    }
    constexpr double N_per_kN = 1000.0;
    const double t = joint.Plate.T;
    const double m_eq =
        std::sqrt(std::max(0.0, v.M_xx * v.M_xx + v.M_yy * v.M_yy - v.M_xx * v.M_yy + 3.0 * v.M_xy * v.M_xy));
    const double m_pl = f_yd * t * t / 4.0 / N_per_kN; // kNm/m
    const double q = std::hypot(v.Q_x, v.Q_y);         // kN/m
    const double v_pl = f_yd * t / std::sqrt(3.0);     // N/mm = kN/m
    const double U =
        std::sqrt((m_pl > 0.0 ? std::pow(m_eq / m_pl, 2) : 0.0) + (v_pl > 0.0 ? std::pow(q / v_pl, 2) : 0.0));
    Write_OLI_Text(list,
                   "%sKriterium (plastischer Plattenstreifen): U╬\\p╬r = ((m╬\\eq╬r/m╬\\pl╬r)² + (q/v╬\\pl╬r)²)"
                   "╬/1/2╬r\n",
                   p);
    Write_OLI_Text(list,
                   "%sm╬\\xx╬r = %.5lf, m╬\\yy╬r = %.5lf, m╬\\xy╬r = %.5lf kNm/m, q╬\\x╬r = %.4lf, q╬\\y╬r = %.4lf "
                   "kN/m\n",
                   p, v.M_xx, v.M_yy, v.M_xy, v.Q_x, v.Q_y);
    Write_OLI_Text(list,
                   "%sm╬\\eq╬r = (m╬\\xx╬r² + m╬\\yy╬r² - m╬\\xx╬r%sm╬\\yy╬r + 3%sm╬\\xy╬r²)╬/1/2╬r = %.4lf kNm/m, "
                   "q = (q╬\\x╬r² + q╬\\y╬r²)╬/1/2╬r = %.3lf kN/m\n",
                   p, x, x, m_eq, q);
    Write_OLI_Text(
        list,
        "%sm╬\\pl╬r = f╬\\yd╬r%st²/4 = %.2lf%s%.1lf²/4 = %.3lf kNm/m, v╬\\pl╬r = f╬\\yd╬r%st/3╬/1/2╬r = %.1lf kN/m\n",
        p, x, f_yd, x, t, m_pl, x, v_pl);
    // m_eq and q print a decimal more than m_pl, and their terms one more again (with as many, m_eq of -7.7999,
    // -27.9097 and -0.5285 is 24.95866 for the 24.9586 printed): U_p has four decimals, and 9.669/13.219 left it 0.7315
    // for the 0.7316 taken.
    Write_OLI_Text(list, "%sU╬\\p╬r = ((%.4lf/%.3lf)² + (%.3lf/%.1lf)²)╬/1/2╬r = %.4lf\n", p, m_eq, m_pl, q, v_pl, U);
}

/// How the plate utilisation of the governing site arises: the term that gives it, with its figures.
template <class VALUES>
void Write_Plate_Criterion(const END_PLATE& joint, const VALUES& v, std::FILE* list)
{
    const char* p = OLI_Line_Prefix;
    const double f_yd = Plate_Design_Yield_Strength(joint);
    const auto governs = [&](double u) { return u > Negligible_Value && std::fabs(u - v.U_p) < Same_Utilisation; };
    if (governs(v.U_Sigma)) {
        Write_Strip_Criterion(joint, v, f_yd, list);
    } else if (governs(v.U_bz)) {
        Write_OLI_Text(list, "%sKriterium (Kontaktpressung): U╬\\p╬r = b╬\\z╬r/f╬\\yd╬r = %.2lf/%.2lf = %.4lf\n", p,
                       v.B_z, f_yd, v.U_bz);
    } else if constexpr (std::is_same_v<VALUES, FE_NODE_VALUES>) {
        if (governs(v.U_q_pl)) {
            Write_OLI_Text(list, "%sKriterium (plastische FE-Berechnung): Querkraftausnutzung U╬\\p╬r = %.4lf\n", p,
                           v.U_q_pl);
        } else if (governs(v.U_eps)) {
            Write_OLI_Text(list,
                           "%sKriterium (plastische FE-Berechnung): U╬\\p╬r = ¥╬\\pl╬r/max ¥╬\\pl╬r = "
                           "%.2lfë/%.2lfë = %.4lf\n",
                           p, v.Eps_pl, joint.Max_Edge_Strain, v.U_eps);
        }
    }
}

/// The 1-based number of the first site of the largest contact utilisation U_bz (0 when none has one).
template <class VALUES>
int Contact_Site(std::span<const VALUES> sites)
{
    int best = 0;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (sites[i].U_bz > Negligible_Value && (best == 0 || sites[i].U_bz > sites[best - 1].U_bz)) {
            best = static_cast<int>(i) + 1;
        }
    }
    return best;
}

/// The contact pressure's utilisation U_bz = b_z/f_yd of the table of utilisations, at its site, where it does not
/// give U_p and so has no criterion line of its own.
template <class VALUES>
void Write_Contact_Line(const END_PLATE& joint, std::span<const VALUES> sites, const char* kind, std::FILE* list)
{
    const int site = Contact_Site(sites);
    if (site == 0) {
        return;
    }
    const VALUES& v = sites[static_cast<std::size_t>(site - 1)];
    Write_OLI_Text(list, "%sKontaktpressung [%s %d]: U╬\\bz╬r = b╬\\z╬r/f╬\\yd╬r = %.2lf/%.2lf = %.4lf\n",
                   OLI_Line_Prefix, kind, site, v.B_z, Plate_Design_Yield_Strength(joint), v.U_bz);
}

} // namespace

/// The result kinds of the plots (mask 0x1) or tables (mask 0x2) that are chosen and that this check fills.
int FE_Output_Mask(const END_PLATE& joint, bool tables)
{
    int allowed = FE_OUT_DEFLECTION | FE_OUT_MOMENTS | FE_OUT_SHEAR_FORCES | FE_OUT_CONTACT_PRESSURE |
                  FE_OUT_PRINCIPAL_MOMENTS | FE_OUT_PRINCIPAL_SHEAR;
    if (tables) {
        allowed |= FE_OUT_BOLT_FORCES | FE_OUT_HIDDEN_15;
    }
    if (joint.Check_Mode != CHECK_MODE_FE_ONLY && joint.Check_Plate_Stress != 0) {
        allowed |= FE_OUT_UTILISATIONS;
        if (joint.Plate_Check_Plastic == 0) {
            allowed |= FE_OUT_STRESSES;
        }
        if (Is_Plastic_Analysis(joint) != 0) {
            allowed |= FE_OUT_PLASTIC_EDGE_STRAIN | FE_OUT_PLASTIC_UTILISATION;
        }
    }
    const int chosen = joint.FE_Output_Selected & (tables ? joint.FE_Output_Table : joint.FE_Output_Contour);
    const int wanted = tables ? static_cast<int>(FE_Table_Wanted) : static_cast<int>(FE_Output_Wanted);
    int mask = wanted | (chosen & allowed);
    if (tables && joint.Print_Options.design_values != 0) {
        mask |= FE_Table_Governing_Rows; // the optimised table of the FE results
    }
    return mask;
}

void Write_FE_Output(const END_PLATE& joint, int index, std::FILE* list, int detail)
{
    if (list == nullptr || detail < 1) {
        return;
    }
    End_OLI_Paragraph(list);
    Write_FE_Result_Output(index, 0, &joint, FE_Output_Mask(joint, false), list);
    Write_End_Plate_Force_Tables(index, 0, &joint.FE_Results, FE_Output_Mask(joint, true), list, joint.FE_Option_1, 0,
                                 joint.Print_Options.intermediate_results != 0 ? 1 : 0);
}

void Write_FE_Summary(const END_PLATE& joint, int index, std::FILE* list, int detail)
{
    if (list == nullptr || detail < 1 || joint.Print_Options.intermediate_results == 0 ||
        index >= static_cast<int>(joint.FE_Results.FE_Combination_Results.size())) {
        return;
    }
    const FE_COMBINATION_SUMMARY& s = joint.FE_Results.FE_Combination_Results[index];
    const char* p = OLI_Line_Prefix;
    constexpr double per_mille = 1000.0, accuracy_shown = 0.0001;
    Write_OLI_Text(list, "%s╬_FEM-Berechnung\n", p);
    Write_OLI_Text(list, "%sAnzahl Iterationsschritte %d von %d", p, s.Iterations, joint.Max_Iterations);
    if (s.Accuracy > accuracy_shown) {
        Write_OLI_Text(list, ", Genauigkeit %.1lfë", s.Accuracy * per_mille);
        if (s.Accuracy * per_mille > joint.Tolerance * per_mille + Negligible_Value) {
            Write_OLI_Text(list, " > %.0lfë %s", joint.Tolerance * per_mille, Get_Purple_Alarm_Mark());
        }
    }
    Write_OLI_Text(list, "\n");
    const int n = std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts);
    int preloaded = 0;
    for (int i = 0; i < n; ++i) {
        preloaded += joint.Bolts[i].Preload > Negligible_Value ? 1 : 0;
    }
    bool line = false;
    if (preloaded >= 1) {
        Write_OLI_Text(list, "%s%d Schrauben vorgespannt", p, preloaded);
        line = true;
    } else if (joint.Plastic_Bolts != 0) {
        Write_OLI_Text(list, "%skeine Schraube vorgespannt", p);
        line = true;
    }
    if (joint.Plastic_Bolts != 0) {
        const std::span<const BOLT_VALUES> bolts = Combination_Bolt_Values(joint.FE_Results, index);
        int q = 0;
        for (int i = 0; i < std::min(n, static_cast<int>(bolts.size())); ++i) {
            q += std::fabs(bolts[i].F_t - Plastic_Limit_Force(joint, i) * Kilonewton_per_Newton) < Negligible_Value ? 1
                                                                                                                    : 0;
        }
        Write_OLI_Text(list, ", ");
        if (q == 0) {
            Write_OLI_Text(list, "keine Schraube plastiziert");
        } else if (q < n) {
            Write_OLI_Text(list, "%d Schraube%s plastiziert", q, q > 1 ? "n" : "");
        } else {
            Write_OLI_Text(list, "alle Schrauben plastiziert");
        }
    }
    if (line) {
        Write_OLI_Text(list, "\n");
    }
    Write_OLI_Text(list, "%sSumme der Kräfte aus äußeren Lasten %.1lf kN\n", p, s.External_Sum);
    Write_OLI_Text(list, "%sSumme der Schraubenkräfte %.1lf kN\n", p, s.Bolt_Sum);
    Write_OLI_Text(list, "%sSumme der Bettungsreaktionen %.1lf kN\n", p, s.Bedding_Sum);
    constexpr double mm2_per_cm2_percent = 10000.0; // cm² over mm², in per cent
    const double plate_area = joint.Plate.B * joint.Plate.L;
    Write_OLI_Text(list, "%sPressungsfläche %.1lf cm²  =  %.2lf%% der Stirnplattenfläche\n", p, s.Contact_Area,
                   plate_area > Negligible_Value ? s.Contact_Area / plate_area * mm2_per_cm2_percent : 0.0);
    Write_OLI_Text(list,
                   "%sRotationsebene bzgl. des Profilschwerpunkts u╬\\z,m╬r = %.3lf mm, ┌╬\\y╬r = %.3lf°, "
                   "┌╬\\z╬r = %.3lf°\n",
                   p, s.U_z_m, s.Phi_y, s.Phi_z);
    Write_OLI_Text(list, "%sRotationswinkel des Stirnplattenstoßes 2%s┌╬\\y╬r = %.3lf°, 2%s┌╬\\z╬r = %.3lf°\n", p,
                   OLI_Times_Sign, 2.0 * s.Phi_y, OLI_Times_Sign, 2.0 * s.Phi_z);
    if (s.U_pl_Min > Negligible_Value) {
        Write_OLI_Text(list, "%suntere Grenze der plastischen Ausnutzung der Verbindung U╬\\pl,min╬r = %.3lf\n", p,
                       s.U_pl_Min);
    }
    Add_OLI_Vertical_Space(Check_Block_Space);
}

namespace {

/// The strain utilisation of the governing bolt as it is formed (the FE result copy): the strain of the bolt is its
/// elongation w_t over the plate thickness t_p (the half of the splice that the FE model holds) plus the strain of
/// the preload F_p,C / (E A_s), against the effective elongation f_t,ε ε_ub.
void Write_Bolt_Strain_Terms(const END_PLATE& joint, int number, const BOLT_VALUES& v, std::FILE* list)
{
    if (number < 1 || number > std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts)) {
        return;
    }
    const END_PLATE_BOLT& bolt = joint.Bolts[number - 1];
    const FASTENER& f = bolt.Fastener;
    const char* p = OLI_Line_Prefix;
    constexpr double kilonewton = 0.001, preloaded = 0.001;
    // The splice is symmetric: each plate lifts by w_t, the bolt lengthens by 2 w_t over its grip 2 t_p (over which
    // c_f is formed), so its strain is w_t/t_p. ε_t prints four decimals of a per cent, so w_t prints six of a
    // millimetre and F_p,C whole newtons: with fewer (0.1010 mm over 20.0 mm gives 0.5050 %, the strain taken 0.5052 %)
    // the strain did not follow from its printed terms.
    Write_OLI_Text(list,
                   "%sw╬\\t╬r = %.6lf mm: Abheben der Stirnplatte an der Achse der Schraube %d (FE-Verschiebung); "
                   "die Schraube verlängert sich um 2%sw╬\\t╬r über ihre Klemmlänge 2%st╬\\p╬r\n",
                   p, v.W_t, number, OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, "%sDehnung der Schraube %d:  ¥╬\\t╬r = w╬\\t╬r/t╬\\p╬r", p, number);
    const bool preload = bolt.Preload > preloaded && f.A_s > 0.0;
    if (preload) {
        Write_OLI_Text(list, " + F╬\\p,C╬r/(E%sA╬\\s╬r)", OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.6lf mm/%.1lf mm", v.W_t, joint.Plate.T);
    if (preload) {
        Write_OLI_Text(list, " + %.3lf kN/(%.0lf kN/mm²%s%.1lf mm²)", bolt.Preload * kilonewton,
                       Get_Bolt_E_Modulus(f) * kilonewton, OLI_Times_Sign, f.A_s);
    }
    Write_OLI_Text(list, " = %.4lf%%\n", v.Eps_wt);
    Write_OLI_Text(list, "%s  U╬\\s,%d╬r = ¥╬\\t╬r/(f╬\\t,¥╬r%s¥╬\\ub╬r) = %.4lf%% / (%.3lf%s%.2lf%%) = %.3lf\n", p,
                   number, OLI_Times_Sign, v.Eps_wt, joint.Bolt_Strain_Factor, OLI_Times_Sign, f.Elongation, v.U_wt);
}

} // namespace

void Write_Plate_Result_Lines(const END_PLATE& joint, int index, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const COMBINATION_RESULT& r = joint.Combination_Results[index];
    const char* p = OLI_Line_Prefix;
    const char* mark = Result_Line_Mark(detail);
    bool written = false;
    if (r.Plate > Negligible_Value) {
        const bool nodes = joint.FE_Option_1 != 0;
        const int site = nodes ? Governing_Site(Combination_Node_Values(joint.FE_Results, index), r.Plate)
                               : Governing_Site(Combination_Element_Values(joint.FE_Results, index), r.Plate);
        Write_OLI_Text(list, "%s%sAusnutzung der Stirnplatte [%s %d]╬r  U╬\\max╬r", p, mark, nodes ? "Kno" : "Ele",
                       site);
        Write_Utilisation_Tail(list, r.Plate);
        const auto node_values = Combination_Node_Values(joint.FE_Results, index);
        const auto element_values = Combination_Element_Values(joint.FE_Results, index);
        const std::size_t at = static_cast<std::size_t>(site - 1);
        if (detail >= 1 && nodes && at < node_values.size()) {
            Write_Plate_Criterion(joint, node_values[at], list);
        } else if (detail >= 1 && !nodes && at < element_values.size()) {
            Write_Plate_Criterion(joint, element_values[at], list);
        }
        if (detail >= 1 && r.Contact_Pressure > Negligible_Value &&
            std::fabs(r.Contact_Pressure - r.Plate) >= Same_Utilisation) {
            if (nodes) {
                Write_Contact_Line(joint, node_values, "Kno", list);
            } else {
                Write_Contact_Line(joint, element_values, "Ele", list);
            }
        }
        written = true;
    }
    if (r.Bolt_Strain > Negligible_Value) {
        const std::span<const BOLT_VALUES> bolts = Combination_Bolt_Values(joint.FE_Results, index);
        int bolt = 1;
        for (std::size_t i = 0; i < bolts.size(); ++i) {
            if (std::fabs(bolts[i].U_wt - r.Bolt_Strain) < Same_Utilisation) {
                bolt = static_cast<int>(i) + 1;
                break;
            }
        }
        if (detail >= 1 && bolt <= static_cast<int>(bolts.size())) {
            Write_Bolt_Strain_Terms(joint, bolt, bolts[bolt - 1], list);
        }
        Write_OLI_Text(list, "%s%sAusnutzung der Schrauben aus Dehnung [Schraube %d]╬r  U╬\\s,max╬r", p, mark, bolt);
        Write_Utilisation_Tail(list, r.Bolt_Strain);
        written = true;
    }
    if (r.Min_Plastic > Negligible_Value) {
        Write_OLI_Text(list, "%s%sminimale plastische Ausnutzung der Verbindung╬r  U╬\\pl,min╬r", p, mark);
        Write_Utilisation_Tail(list, r.Min_Plastic);
        written = true;
    }
    if (r.Plastic_Bolt_Forces > Negligible_Value) {
        Write_OLI_Text(list, "%s%splastische Ausnutzung der Schraubenzugkräfte╬r  U╬\\pl,t,s╬r", p, mark);
        Write_Utilisation_Tail(list, r.Plastic_Bolt_Forces);
        written = true;
    }
    const auto& summaries = joint.FE_Results.FE_Combination_Results;
    if (written && index < static_cast<int>(summaries.size())) {
        constexpr double per_mille = 1000.0;
        const double accuracy = summaries[index].Accuracy * per_mille, limit = joint.Tolerance * per_mille;
        if (accuracy > limit + Negligible_Value) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "FEM: Genauigkeitsgrenze bei der iterativen Berechnung überschritten (%.0lfë > %.0lfë)",
                          accuracy, limit);
            Write_OLI_Purple_Warning_Line(list, text);
        }
    }
}

void Write_Plastic_Bolt_Force_Terms(const PLASTIC_BOLT_FORCE_TERMS& t, std::FILE* list)
{
    constexpr double kN = 0.001;
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(list, "%s╬_Plastische Ausnutzung der Schraubenzugkräfte\n", p);
    Write_OLI_Text(list,
                   "%s╬SC╬r╬S elastischer Anteil der Schraubenkraft: min(c╬\\f╬r╬/.╬rw╬\\t╬r, F╬\\t╬r) vorgespannt, "
                   "sonst F╬\\t╬r, D╬r╬S Anteil der Grenzkraft F╬\\t,f╬r╬S",
                   p);
    if (t.Bolt_Strain > Negligible_Value) {
        Write_OLI_Text(list,
                       ": F╬\\t,f╬r╬S, wenn C/U╬\\s,max╬r╬S ‗ F╬\\t,f╬r╬S, sonst max(C/U╬\\s,max╬r╬S, C), "
                       "U╬\\s,max╬r╬S = %.6lf",
                       t.Bolt_Strain);
    }
    Write_OLI_Text(list, "\n");
    for (std::size_t i = 0; i < t.Bolts.size(); ++i) {
        const PLASTIC_BOLT_TERM& b = t.Bolts[i];
        const int k = static_cast<int>(i) + 1;
        // w_t as in the bolt strain, C to the newton and U_s,max to six decimals: C = c_f·w_t and D = C/U_s,max
        // follow from their printed terms (with w_t to four decimals 970.82 kN/mm·0.0257 mm gave 24.95 kN for the
        // 24.92 kN taken).
        Write_OLI_Text(list, "%sSchraube %d ╬tF╬\\t,%d╬r = %.2lf kN ╬tw╬\\t,%d╬r = %.6lf mm ╬tC╬\\%d╬r = %.3lf kN", p,
                       k, k, b.F * kN, k, b.w, k, b.C * kN);
        Write_OLI_Text(list, " ╬tD╬\\%d╬r = %.2lf kN%s\n", k, b.D * kN,
                       b.Elongated ? "" : "  (w╬\\t╬r ¾ 0.001 mm: C = 0)");
    }
    Write_OLI_Text(list, "%sU╬\\pl,s╬r = Summe C / Summe D = %.2lf kN / %.2lf kN = %.3lf", p, t.S * kN, t.Sum_D * kN,
                   t.Sum_D > Negligible_Value ? t.S / t.Sum_D : 0.0);
    if (t.Rho >= 0.0 && t.Rho >= t.U) {
        Write_OLI_Text(list, ", kleinstes elastisches Verhältnis F╬\\t,el╬r/F╬\\t,f╬r = %.3lf maßgebend", t.Rho);
    }
    Write_OLI_Text(list, "\n");
    Add_OLI_Vertical_Space(Check_Block_Space);
}
