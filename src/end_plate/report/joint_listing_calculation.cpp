// The joint listing: the fire data and the block "Berechnung" with the methods, the bolt properties of the FE model
// and the FE parameters.

#include "end_plate/model/bolt_values.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_listing_steps.h"
#include "end_plate/report/strain_limits.h"
#include "fire/fire_design.h"
#include "fire/fire_parameter_texts.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/fastener_resistance.h"

#include <cmath>

namespace {

constexpr double Indent_Step = 0.3; ///< cm, value lines under a heading
constexpr double N_to_kN = 0.001;
constexpr double N_per_mm_to_kN_per_cm = 0.01;
constexpr double Fraction_to_Per_Mille = 1000.0;
/// A preload above this (N) is a preload; the resistance comparison allows the same margin.
constexpr double Preload_Present = 0.1;

// Independent of Check_Mode: plastic bolts can also be listed when the plate is not calculated
// plastically, so the two are asked separately.
bool Has_Plastic_Bolts(const END_PLATE& joint)
{
    return joint.Plastic_Bolts != 0;
}

// Design yield strength in N/mm², with the partial factor that the calculation used. Fy = 235 and
// a factor of 1.1 give 213.6; a factor that is zero or negative gives 0 instead of a division by
// zero.
double Plate_f_yd(const END_PLATE& joint)
{
    return joint.Gamma_Plate_Used > 0.0 ? joint.Plate.Material.Fy / joint.Gamma_Plate_Used : 0.0;
}

// Writes the heading and the lines for the check mode first, then one line for each check that is
// switched on. The force factor and the load increase stand outside the mode tests and are listed
// in every mode.
void Write_Methods(const END_PLATE& joint, std::FILE* list)
{
    // The leading blank belongs to the word, so the affirmative sentence gets no double blank.
    const char* contact = joint.Check_Contact_Pressure ? "" : " nicht";
    Write_OLI_Text(list, "%s╬HBerechnung\n", OLI_Line_Prefix);
    switch (joint.Check_Mode) {
    case CHECK_MODE_FE_ONLY:
        Write_OLI_Text(list, "%sSchnittgrößenermittlung (FEM)\n", OLI_Line_Prefix);
        break;
    case CHECK_MODE_ELASTIC:
        Write_OLI_Text(list, "%sNachweisführung:\n", OLI_Line_Prefix);
        Write_OLI_Text(list, "%sSchnittgrößenermittlung (FEM) und Tragfähigkeitsnachweise\n", OLI_Line_Prefix);
        if (joint.Check_Plate_Stress) {
            // The format adds the ending "en", so the words are passed without it: "plastisch"
            // becomes "plastischen". This write leaves the line open, and the contact text below
            // completes it.
            Write_OLI_Text(list, "%sNachweis der Stirnplatte mit dem %sen Verfahren", OLI_Line_Prefix,
                           joint.Plate_Check_Plastic ? "plastisch" : "elastisch");
            Write_OLI_Text(list, ", Kontaktpressungen%s nachweisen\n", contact);
        }
        break;
    case CHECK_MODE_PLASTIC:
        Write_OLI_Text(list, "%sNachweisführung:\n", OLI_Line_Prefix);
        Write_OLI_Text(list, "%sSchnittgrößenermittlung (FEM) und Tragfähigkeitsnachweise plastisch", OLI_Line_Prefix);
        // The contact text continues the line begun above. The line break therefore stands after
        // the block and is written whether or not the plate is checked.
        if (joint.Check_Plate_Stress) {
            Write_OLI_Text(list, ", Kontaktpressungen%s nachweisen", contact);
        }
        Write_OLI_Text(list, "\n");
        break;
    default:
        break;
    }
    // With CHECK_MODE_FE_ONLY no resistance check is listed, even if its flag is set.
    if (joint.Check_Mode == CHECK_MODE_ELASTIC || joint.Check_Mode == CHECK_MODE_PLASTIC) {
        if (joint.Check_Section) {
            Write_OLI_Text(list, "%sNachweis des Trägerquerschnitts mit dem %sen Verfahren\n", OLI_Line_Prefix,
                           joint.Section_Check_Plastic ? "plastisch" : "elastisch");
        }
        if (joint.Check_Welds) {
            Write_OLI_Text(list, "%sNachweis der Schweißnähte mit dem %sen Verfahren\n", OLI_Line_Prefix,
                           joint.Weld_Check_Simplified ? "vereinfacht" : "richtungsbezogen");
        }
        if (joint.Check_Bolts) {
            Write_OLI_Text(list, "%sNachweis der Schrauben", OLI_Line_Prefix);
            Write_OLI_Text(list, ", die Abstände werden %süberprüft\n", joint.Check_Bolt_Spacing ? "" : "╬_nicht╬r ");
        }
    }
    if (Force_Factor_Applies(joint.Force_Factor)) {
        Write_OLI_Text(list, "%sFaktorisierung der Schnittgrößen mit %s\n", OLI_Line_Prefix,
                       Format_Force_Factor(joint.Force_Factor));
    }
    if (joint.Load_Increase) {
        Write_OLI_Text(list, "%sErmittlung der Gesamttragfähigkeit aus Laststeigerung\n", OLI_Line_Prefix);
    }
}

// Needs an open line after it: the last write is only the line prefix under the bolt heading, and
// the bolt text of Write_Calculation_Listing continues there.
void Write_Plastic_Plate(const END_PLATE& joint, std::FILE* list)
{
    const double f_yd = Plate_f_yd(joint);
    Write_OLI_Text(list, "%splastische Berechnung der Stirnplatte:\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    // The limit is the product of the two values listed behind it: a factor of 0.9 and f_yd = 235
    // give 211.5 N/mm².
    Write_OLI_Text(list, "plastische Grenzspannung f╬\\y,pl╬r = f╬\\y,f╬r%sf╬\\yd╬r = %.1lf N/mm², f╬\\y,f╬r = %.3lf, ",
                   OLI_Times_Sign, joint.Plate_Utilisation_Factor * f_yd, joint.Plate_Utilisation_Factor);
    Write_OLI_Text(list, "f╬\\yd╬r = %.1lf N/mm²\n", f_yd);
    Write_OLI_Text(list, "%smaximale Randdehnung max ¥╬\\y,pl╬r = %.0fë", OLI_Line_Prefix, joint.Max_Edge_Strain);
    // Edge_Strain_Marked decides whether the mark appears, while Edge_Strain_Limit is the number
    // shown to the reader. A change of the limit has to consider both constants.
    if (joint.Max_Edge_Strain > Edge_Strain_Marked) {
        Write_OLI_Text(list, " > %.0lfë %s╬r", Edge_Strain_Limit, Get_Red_Alarm_Mark());
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%splastische Berechnung der Schrauben:\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
}

/// "F_t,Rd = (k2·f_ub·A_s) / γ_M2 = … kN": the value the FE model takes.
void Write_Template_Tension_Resistance(const END_PLATE& joint, std::FILE* list)
{
    Calc_Bolt_Tension_Resistance(joint.Bolt_Template, 0, joint.Gamma_Bolt_Used, 0.0, list, FASTENER_TEXT_FORMULA);
}

// Starts on the line that Write_Bolt_Template has opened and ends with a fresh prefix, so that the
// preload text can follow directly.
void Write_Plastic_Template(const END_PLATE& joint, std::FILE* list)
{
    // Template_Ft_Rd_Gamma is in N: 90400 N with a factor of 0.9 is listed as 81.4 kN.
    Write_OLI_Text(list, "plastische Grenzkraft F╬\\t,f╬r = f╬\\t,f╬r%sF╬\\t,Rd╬r = %.1lf kN, f╬\\t,f╬r = %.3lf, ",
                   OLI_Times_Sign, joint.Template_Ft_Rd_Gamma * joint.Bolt_Utilisation_Factor * N_to_kN,
                   joint.Bolt_Utilisation_Factor);
    // In the fire situation the stored resistance is listed as a plain value; otherwise the
    // formula text shows how it comes about.
    if (joint.Design_Situation == SITUATION_FIRE) {
        Write_OLI_Text(list, "F╬\\t,Rd╬r = %.1lf kN", joint.Template_Ft_Rd_Gamma * N_to_kN);
    } else {
        Write_Template_Tension_Resistance(joint, list);
    }
    Write_OLI_Text(list, "\n");
    const double elongation = joint.Bolt_Template.Elongation;
    // Elongation is already in per cent, so only the factor is applied: 10 % with a factor of 0.25
    // gives 2.50 %.
    Write_OLI_Text(list, "%swirksame Bruchdehnung ¥╬\\t,f╬r = f╬\\t,¥╬r%s¥╬\\ub╬r = %.2lf%%, f╬\\t,¥╬r = %.3lf",
                   OLI_Line_Prefix, OLI_Times_Sign, joint.Bolt_Strain_Factor * elongation, joint.Bolt_Strain_Factor);
    if (joint.Bolt_Strain_Factor > Strain_Factor_Marked) {
        Write_OLI_Text(list, " > %.2lf %s╬r", Strain_Factor_Limit, Get_Red_Alarm_Mark());
    }
    Write_OLI_Text(list, ", ¥╬\\ub╬r = %.1lf%%", elongation);
    Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
}

// Writes no line break on any path, because Write_User_Values decides how the line goes on.
void Write_Template_Preload(const END_PLATE& joint, std::FILE* list, bool plastic)
{
    const double preload = joint.Template_Preload;
    // Without a preload there is nothing to compare, so neither a limit nor a mark is written.
    if (preload <= Preload_Present) {
        Write_OLI_Text(list, "ohne Vorspannung (F╬\\p,C╬r = 0)");
        return;
    }
    Write_OLI_Text(list, "Vorspannkraft der Schrauben F╬\\p,C╬r = %.1lf kN", preload * N_to_kN);
    // The rule of the geometry check: below F_t,f with plastic bolts, else below F_t,Rk (not F_t,Rd, which the
    // check does not compare with).
    const char* limit_name = plastic ? "F╬\\t,f╬r" : "F╬\\t,Rk╬r";
    // Zero means that the preload keeps its limit. The function receives the joint and applies its
    // own rule; limit_name only names that limit in the text, so both must be changed together.
    if (Is_Preload_too_High(joint, preload, joint.Template_Ft_Rd, joint.Template_Ft_Rd_Gamma) == 0) {
        Write_OLI_Text(list, "  <  %s  %s╬r", limit_name, Get_Purple_Ok_Mark());
    } else {
        Write_OLI_Text(list, "  ‗  %s  %s╬r", limit_name, Get_Red_Alarm_Mark());
    }
}

/// ", c_f, F_p,C benutzerdefiniert": the template values that the user gave.
void Write_User_Values(const END_PLATE& joint, std::FILE* list, bool plastic)
{
    // Each of the three conditions below adds at most one item, so n cannot exceed the array. A
    // further condition needs a larger array.
    const char* items[3] = {};
    int n = 0;
    if (!joint.Template_Spring_Auto) {
        items[n++] = "c╬\\f╬r";
    }
    // One item for two factors, since both share a single automatic flag. Without plastic bolts
    // neither factor is listed, so the flag is ignored.
    if (plastic && !joint.Plastic_Bolts_Auto) {
        items[n++] = "f╬\\t,f╬r, f╬\\t,¥╬r";
    }
    // The same threshold as in Write_Template_Preload, so "ohne Vorspannung" is never followed by
    // a user-defined preload.
    if (joint.Template_Preload > Preload_Present && !joint.Template_Preload_Auto) {
        items[n++] = "F╬\\p,C╬r";
    }
    if (n == 0) {
        return;
    }
    // With plastic bolts the preload stands on a line of its own and has room for the note;
    // otherwise it shares its line with the resistance, and the note moves to the next line.
    if (plastic) {
        Write_OLI_Text(list, ",  ");
    } else {
        Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
    }
    for (int k = 0; k < n; ++k) {
        Write_OLI_Text(list, "%s%s", k > 0 ? ", " : "", items[k]);
    }
    Write_OLI_Text(list, " benutzerdefiniert");
}

// Puts the template text together from pieces that rely on each other's open lines: spring
// constant, resistance, preload, user-defined values. The last line stays open, and
// Write_FE_Parameters ends it.
void Write_Bolt_Template(const END_PLATE& joint, std::FILE* list)
{
    const bool plastic = Has_Plastic_Bolts(joint);
    Write_OLI_Text(list, "Federkonstante der Schrauben c╬\\f╬r = %.1lf kN/cm",
                   joint.Template_Spring_Stiffness * N_per_mm_to_kN_per_cm);
    Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
    if (plastic) {
        Write_Plastic_Template(joint, list);
    } else {
        Write_OLI_Text(list, "Zugtragfähigkeit der Schrauben F╬\\t,Rd╬r = %.1lf kN, ",
                       joint.Template_Ft_Rd_Gamma * N_to_kN);
    }
    Write_Template_Preload(joint, list, plastic);
    Write_User_Values(joint, list, plastic);
}

// Used instead of the template text when the bolts may differ from one another: it gives no
// values, only the names of the quantities to be looked up in the table. Plastic bolts add their
// resistance and strain quantities.
void Write_Free_Bolt_Note(const END_PLATE& joint, std::FILE* list)
{
    Write_OLI_Text(list, " (c╬\\f╬r");
    if (Has_Plastic_Bolts(joint)) {
        Write_OLI_Text(list, ", F╬\\t,Rk╬r, F╬\\t,f╬r, f╬\\t,f╬r, f╬\\t,¥╬r");
    }
    Write_OLI_Text(list, ", F╬\\p,C╬r");
    Write_OLI_Text(list, " s. Tabelle)");
}

void Write_FE_Parameters(const END_PLATE& joint, std::FILE* list)
{
    // Ends the line that the template text or the free bolt note has left open.
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%srechnerischer Bettungsmodul der Stirnplatte c╬\\b╬r = %.1lf kN/cm·%s\n", OLI_Line_Prefix,
                   joint.Bedding_Modulus, joint.Bedding_Auto ? "" : " (benutzerdefiniert)");
    Write_OLI_Text(
        list,
        "%sAnzahl / Größe der finiten Elemente je Richtung n╬\\x╬r / úx = %d / %.1lf mm, n╬\\y╬r / úy = %d / "
        "%.1lf mm%s\n",
        OLI_Line_Prefix, joint.Elements_X, joint.Element_Size_X, joint.Elements_Y, joint.Element_Size_Y,
        joint.Mesh_Auto ? "" : " (benutzerdefiniert)");
    // The tolerance is stored as a fraction and listed in per mille without decimals: 0.005
    // appears as 5.
    Write_OLI_Text(list, "%smax. %d Iterationsschritte bei einer Toleranzgrenze von %.0lfë\n", OLI_Line_Prefix,
                   joint.Max_Iterations, joint.Tolerance * Fraction_to_Per_Mille);
}

} // namespace

void Write_Fire_Listing(const END_PLATE& joint, std::FILE* list, int detail, int extra_info)
{
    if (joint.Design_Situation != SITUATION_FIRE) {
        return;
    }
    // The indent found on entry is kept and set again after each indented block, so the caller's
    // text goes on at its own indent.
    const double indent = Get_OLI_Left_Indent();
    Write_OLI_Text(list, "%s╬HNachweis im Brandfall\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%sTemperatur des Trägerprofils:\n", OLI_Line_Prefix);
    // The heading's paragraph is closed before the indent changes, which keeps the heading apart
    // from the indented values.
    End_OLI_Paragraph(list);
    Set_OLI_Left_Indent(indent + Indent_Step);
    Write_Fire_Parameters(&joint.Fire, list, detail, extra_info);
    Set_OLI_Left_Indent(indent);
    Write_OLI_Text(list, "%sTemperatur im Anschluss", OLI_Line_Prefix);
    // A ratio from about 0 upwards means that the joint temperature follows from that of the beam.
    // A clearly negative one, such as -1, selects the joint temperature given directly in °C; the
    // small margin keeps a computed 0 on the first path.
    if (joint.Joint_Temperature_Ratio > -0.001) {
        Write_OLI_Text(list, ":\n");
        End_OLI_Paragraph(list);
        Set_OLI_Left_Indent(indent + Indent_Step);
        Write_OLI_Text(list,
                       "%svereinfachte Berechnung aus der Temperatur des Trägers, Abminderungsfaktor f╬\\░╬r = %.3lf\n",
                       OLI_Line_Prefix, joint.Joint_Temperature_Ratio);
        if (!Member_Carries_a_Floor(joint.Fire)) {
            Write_OLI_Text(list,
                           "%sTräger ohne Decke, oben beflammt: Anschluss mit der Temperatur des Trägers "
                           "(EN 1993-1-2, D.3(2))\n",
                           OLI_Line_Prefix);
        }
        Set_OLI_Left_Indent(indent);
    } else {
        Write_OLI_Text(list, " ░ = %.1lf °C\n", joint.Joint_Temperature);
    }
}

// The order of the calls is fixed by the open lines: the plate text or the bolt sentence starts a
// line, the bolt text continues it, and the FE parameters close it.
void Write_Calculation_Listing(const END_PLATE& joint, std::FILE* list)
{
    Write_Methods(joint, list);
    const bool fe_checks = joint.Check_Mode == CHECK_MODE_ELASTIC || joint.Check_Mode == CHECK_MODE_PLASTIC;
    if (fe_checks) {
        Write_OLI_Text(list, "%sFEM-Berechnung%s:\n", OLI_Line_Prefix,
                       joint.Design_Situation == SITUATION_FIRE ? " (Brandfall)" : "");
    }
    // Only a free arrangement with differing bolts has no common template; regular and circular
    // arrangements use the template even if Uniform_Bolts is not set.
    const bool template_bolts = joint.Uniform_Bolts || joint.Bolt_Arrangement != BOLTS_FREE;
    if (joint.Check_Mode == CHECK_MODE_PLASTIC) {
        Write_Plastic_Plate(joint, list);
    } else {
        Write_OLI_Text(list, "%sDie Schrauben werden %s berechnet", OLI_Line_Prefix,
                       Has_Plastic_Bolts(joint) ? "plastisch" : "elastisch");
        // The comma leads over to the template text. The free bolt note brings its own blank and
        // bracket and needs none.
        if (template_bolts) {
            Write_OLI_Text(list, ", ");
        }
    }
    if (template_bolts) {
        Write_Bolt_Template(joint, list);
    } else {
        Write_Free_Bolt_Note(joint, list);
    }
    Write_FE_Parameters(joint, list);
}
