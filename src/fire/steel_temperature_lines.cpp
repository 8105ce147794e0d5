// The list's lines of a steel temperature: the section factors and the shadow factor of EN 1993-1-2, 4.2.5, the
// temperature-time diagram and the temperature reached, printed from the terms of one calculation.

#include "fire/steel_heating.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

namespace {

constexpr double Per_Metre = 1000.0;
constexpr double Seconds_per_Minute = 60.0;
constexpr double Least_Moisture_Delay_Shown = 0.1; // min
constexpr float Diagram_Space_After = -0.5f;       // cm

void Write_Unprotected_Section_Factor(const STEEL_TEMPERATURE_TERMS& terms, std::FILE* list, int detail)
{
    const SECTION_FACTOR_TERMS& s = terms.section;
    if (s.perimeter_computed && detail >= 2) {
        Write_OLI_Text(list, "%sbrandbeanspruchte Oberfläche des Querschnitts A╬\\m╬r = %.1lf mm²/mm\n",
                       OLI_Line_Prefix, s.perimeter);
    }
    if (detail >= 1) {
        Write_OLI_Text(list, "%sProfilfaktor des ungeschützten Bauteils A╬\\m╬r/V = %.1lf mm / %.1lf mm² = %.1lf 1/m\n",
                       OLI_Line_Prefix, s.perimeter, s.area, s.factor * Per_Metre);
    }
    if (terms.section_factor_raised) {
        Write_OLI_Text(list, "%sA╬\\m╬r/V = %.1lf 1/m < %.1lf 1/m  ê  A╬\\m╬r/V = %.1lf 1/m\n", OLI_Line_Prefix,
                       s.factor * Per_Metre, Least_Unprotected_Section_Factor * Per_Metre,
                       Least_Unprotected_Section_Factor * Per_Metre);
    }
}

void Write_Computed_Shadow_Factor(const SHADOW_FACTOR_TERMS& t, std::FILE* list, int detail)
{
    if (t.box.perimeter_computed && detail >= 2) {
        Write_OLI_Text(list,
                       "%sbrandbeanspruchte innenseitige Oberfläche des umschließenden Kastens A╬\\b╬r = %.1lf "
                       "mm²/mm\n",
                       OLI_Line_Prefix, t.box.perimeter);
    }
    if (detail < 1)
        return;
    Write_OLI_Text(list, "%sProfilfaktor für den umschließenden Kasten A╬\\b╬r/V = %.1lf mm / %.1lf mm² = %.1lf 1/m",
                   OLI_Line_Prefix, t.box.perimeter, t.box.area, t.box.factor * Per_Metre);
    if (t.box_raised) {
        Write_OLI_Text(list, " < %.1lf 1/m  ê  A╬\\b╬r/V = %.1lf 1/m\n", Least_Unprotected_Section_Factor * Per_Metre,
                       Least_Unprotected_Section_Factor * Per_Metre);
    } else {
        Write_OLI_Text(list, "\n");
    }
    // The section factors with three decimals and, where 0.9 times it follows, the ratio with four: from the
    // 0.1 1/m of the lines above a ratio of 59.5/97.6 could miss the printed one by a unit of its last digit (about
    // a third of I sections), and 0.9 times a ratio of three decimals the printed k_sh (about a quarter).
    const int ratio_decimals = t.i_profile && !t.capped ? 4 : 3;
    Write_OLI_Text(list, "%sKorrekturfaktor k╬\\sh╬r = (A╬\\b╬r/V) / (A╬\\m╬r/V) = %.3lf / %.3lf = %.*lf",
                   OLI_Line_Prefix, t.A_b_V * Per_Metre, t.A_m_V * Per_Metre, ratio_decimals, t.ratio);
    if (t.capped)
        Write_OLI_Text(list, " > 1.0  ê  k╬\\sh╬r = %.1lf", 1.0);
    if (t.i_profile)
        Write_OLI_Text(list, ",  I-Profil: 0.9%sk╬\\sh╬r = %.3lf", OLI_Times_Sign, t.k_sh);
    Write_OLI_Text(list, "\n");
}

void Write_Shadow_Factor(const SHADOW_FACTOR_TERMS& t, std::FILE* list, int detail)
{
    if (t.source == SHADOW_FACTOR_CONVEX && detail >= 1)
        Write_OLI_Text(list, "%sKorrekturfaktor k╬\\sh╬r = %.1lf\n", OLI_Line_Prefix, t.k_sh);
    else if (t.source == SHADOW_FACTOR_COMPUTED)
        Write_Computed_Shadow_Factor(t, list, detail);
}

void Write_Protected_Section_Factor(const STEEL_TEMPERATURE_TERMS& terms, std::FILE* list, int detail)
{
    const SECTION_FACTOR_TERMS& s = terms.section;
    if (s.perimeter_computed && detail >= 2) {
        Write_OLI_Text(list,
                       terms.heating.protection == PROTECTION_BOX
                           ? "%sinnere Abwicklung der brandbeanspruchten Kastenverkleidung A╬\\p╬r = %.1lf mm²/mm\n"
                           : "%sinnere Abwicklung der brandbeanspruchten profilfolgenden Verkleidung A╬\\p╬r = "
                             "%.1lf mm²/mm\n",
                       OLI_Line_Prefix, s.perimeter);
    }
    if (detail >= 1) {
        Write_OLI_Text(list, "%sProfilfaktor des geschützten Bauteils A╬\\p╬r/V = %.1lf mm / %.1lf mm² = %.1lf 1/m\n",
                       OLI_Line_Prefix, s.perimeter, s.area, s.factor * Per_Metre);
    }
}

void Write_Heat_Steps(const STEEL_TEMPERATURE_TERMS& terms, std::FILE* list)
{
    End_OLI_Paragraph(list);
    if (terms.run_done > 0)
        Write_Heat_Step_Diagram(list, terms.heating.time_step, terms.history);
    OLI_setYPositionCM(list, 1, Diagram_Space_After);
}

/// How each step of the temperature was taken, so that it can be followed by hand: EN 1993-1-2 (4.25) or (4.27)
/// with the gas and the steel temperature at the end of the step (iterated until the step's end temperature no
/// longer changes) and c_a as the mean of its values at the start and the end of the step; an explicit step with
/// the start values gives other figures (a few tenths of a degree at Δt = 5 s).
void Write_Step_Rule(const STEEL_HEATING& r, std::FILE* list, bool with_step)
{
    Write_OLI_Text(list, "%sje Zeitschritt", OLI_Line_Prefix);
    if (with_step)
        Write_OLI_Text(list, " út = %.3lf s", r.time_step * Seconds_per_Minute);
    Write_OLI_Text(list,
                   ": EN 1993-1-2 (%s) mit ░╬\\g╬r, ░╬\\a╬r am Schrittende (iteriert), c╬\\a╬r Mittel aus Anfang "
                   "und Ende\n",
                   r.protection > 0 ? "4.27" : "4.25");
}

void Write_Temperature_Lines(const STEEL_HEATING& r, std::FILE* list, int detail)
{
    const bool computed = r.fire_curve >= 0;
    if (detail < 2) {
        Write_OLI_Text(list, "%sQuerschnittstemperatur ", OLI_Line_Prefix);
        if (computed)
            Write_OLI_Text(list, "nach t = %.1lf min: ", r.fire_duration);
        Write_OLI_Text(list, "T╬\\a╬r = %.1lf °C\n", r.steel_temperature);
        if (computed)
            Write_Step_Rule(r, list, true);
        return;
    }
    if (r.protection > 0 && r.moisture_delay > Least_Moisture_Delay_Shown) {
        Write_OLI_Text(list, "%sZeitgewinn infolge Feuchtigkeitsgehalt des Dämmstoffs t╬\\v╬r", OLI_Line_Prefix);
        Write_OLI_Text(list, " = (p╬\\p╬r%s╦╬\\p╬r%sd╬\\p╬r²)/(5%s┼╬\\p╬r)", OLI_Times_Sign, OLI_Times_Sign,
                       OLI_Times_Sign);
        Write_OLI_Text(list, " = %.1lf min\n", r.moisture_delay);
    }
    Write_OLI_Text(list, "%sQuerschnittstemperatur ", OLI_Line_Prefix);
    if (computed) {
        Write_OLI_Text(list, "nach t = %.1lf min", r.fire_duration);
        Write_OLI_Text(list, " (út = %.3lf s)", r.time_step * Seconds_per_Minute);
        Write_OLI_Text(list, ": ");
    }
    Write_OLI_Text(list, "╬HT╬\\a╬r╬H = %.1lf °C\n", r.steel_temperature);
    if (computed)
        Write_Step_Rule(r, list, false);
}

} // namespace

void Write_Steel_Temperature(const STEEL_TEMPERATURE_TERMS& terms, std::FILE* list, int detail, int diagram)
{
    if (list == nullptr)
        return;
    if (terms.heating.fire_curve >= 0) {
        if (terms.heating.protection > 0) {
            Write_Protected_Section_Factor(terms, list, detail);
        } else {
            Write_Unprotected_Section_Factor(terms, list, detail);
            Write_Shadow_Factor(terms.shadow, list, detail);
        }
        if (diagram != 0)
            Write_Heat_Steps(terms, list);
    }
    Write_Temperature_Lines(terms.heating, list, detail);
}
