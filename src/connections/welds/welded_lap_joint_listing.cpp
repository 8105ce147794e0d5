// The input listing of a welded lap joint: weld, plates and loads.

#include "connections/bolts/resistance_conventions.h"
#include "connections/welds/welded_lap_joint.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/material_texts.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Indent_Step = 0.3; ///< cm
// Stresses, and the shears of slot and plug welds, get no line unless they exceed this.
constexpr double Given = 0.001;
constexpr double Given_Length = 0.1; ///< mm
/// Print_Plate masks: the material of all thickness ranges, or thickness and material.
constexpr int Plate_Mask_All_Grades = 64;
constexpr int Plate_Mask = 67;

/// A heading raises the left indent by one step; the block end lowers it again.
struct HEADING_BLOCK
{
    double Saved;
    // The heading itself goes out at the old indent; only what follows is set in. Blocks can nest
    // because each one keeps the indent it found.
    HEADING_BLOCK(std::FILE* list, const char* heading) : Saved(Get_OLI_Left_Indent())
    {
        Write_OLI_Text(list, "%s╬H%s\n", OLI_Line_Prefix, heading);
        Set_OLI_Left_Indent(Saved + Indent_Step);
    }
    // Restoring the saved value instead of subtracting the step leaves no rounding drift, and it
    // also happens on an early return: 0.9 cm goes to 1.2 cm and back to exactly 0.9 cm.
    ~HEADING_BLOCK() { Set_OLI_Left_Indent(Saved); }
};

/// The length the total forces of a line force refer to.
double Force_Length(const WELD& w)
{
    // A fillet weld not marked as full length loses one throat at each end: 100 mm with a 5 mm
    // throat gives 90 mm. Other welds count with their whole length.
    return w.Kind == WELD_FILLET && w.Full_Length == 0 ? w.Length - 2.0 * w.Throat : w.Length;
}

void Write_Plates(const WELDED_LAP_JOINT& j, std::FILE* list, int detail)
{
    const int mask = j.Print_All_Grades != 0 ? Plate_Mask_All_Grades : Plate_Mask;
    // A slot or plug weld is described by plate 1 alone. Plate 2 and the packing are left out, and
    // plate 1 then goes without its index.
    const bool shear_only = j.Weld.Kind == WELD_SLOT || j.Weld.Kind == WELD_PLUG;
    const HEADING_BLOCK block(list, shear_only ? "Anschlussblech" : "Anschlussbleche");
    Write_OLI_Text(list, "%sBlech 1 mit ", OLI_Line_Prefix);
    Print_Plate(&j.Plate_1, list, mask, detail, shear_only ? "" : "1");
    if (!shear_only) {
        Write_OLI_Text(list, "%sBlech 2 mit ", OLI_Line_Prefix);
        Print_Plate(&j.Plate_2, list, mask, detail, "2");
        if (j.Weld.Kind == WELD_FILLET && j.Packing_Plate != 0) {
            Write_OLI_Text(list, "%sFutterblech mit ", OLI_Line_Prefix);
            Write_OLI_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n", j.Packing_Thickness);
        }
    }
    if (j.Print_All_Grades != 0) {
        Print_Steel_Material_by_Thickness(&j.Plate_1.Material, list, 0, detail, "1");
    }
}

void Write_Internal_Forces(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    const char* p = OLI_Parallel_Sign;
    const char* s = OLI_Perpendicular_Sign;
    // For slot and plug welds only the two shears are listed, as forces in plate 1; for the other
    // kinds up to five values are listed, as forces in plate 2.
    if (j.Weld.Kind == WELD_SLOT || j.Weld.Kind == WELD_PLUG) {
        Write_OLI_Text(list, "%sBemessungsschnittgrößen im Anschlussblech 1", OLI_Line_Prefix);
        Write_OLI_Text(list, "\n");
        // The magnitude is tested, so a negative shear is listed too, while one of 0.0005 is
        // dropped.
        if (std::fabs(j.V_p_Ed) > Given) {
            Write_OLI_Text(list, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", OLI_Line_Prefix,
                           p, j.V_p_Ed * Kilo);
        }
        if (std::fabs(j.V_s_Ed) > Given) {
            Write_OLI_Text(list, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", OLI_Line_Prefix,
                           s, j.V_s_Ed * Kilo);
        }
        return;
    }
    Write_OLI_Text(list, "%sBemessungsschnittgrößen im Anschlussblech 2", OLI_Line_Prefix);
    Write_OLI_Text(list, "\n");
    // From here on each value other than an exact zero gets a line, without the threshold used
    // above.
    if (j.N_Ed != 0.0) {
        Write_OLI_Text(list, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", OLI_Line_Prefix, j.N_Ed * Kilo);
    }
    if (j.M_p_Ed != 0.0) {
        Write_OLI_Text(list, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", OLI_Line_Prefix, p,
                       j.M_p_Ed * Kilo);
    }
    if (j.M_s_Ed != 0.0) {
        Write_OLI_Text(list, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", OLI_Line_Prefix, s,
                       j.M_s_Ed * Kilo);
    }
    if (j.V_p_Ed != 0.0) {
        Write_OLI_Text(list, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", OLI_Line_Prefix, p,
                       j.V_p_Ed * Kilo);
    }
    if (j.V_s_Ed != 0.0) {
        Write_OLI_Text(list, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", OLI_Line_Prefix, s,
                       j.V_s_Ed * Kilo);
    }
    // Only an axial force or M_p_Ed on a one-sided weld brings up the question of eccentricity, so
    // shears or M_s_Ed alone give no note.
    if (j.Weld_Side > WELD_BOTH_SIDES && (j.N_Ed != 0.0 || j.M_p_Ed != 0.0)) {
        if ((j.Options & WELD_ECCENTRICITY) != 0) {
            Write_OLI_Text(list,
                           "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden "
                           "berücksichtigt\n",
                           OLI_Line_Prefix, j.Weld_Side == WELD_LEFT ? "links" : "rechts");
        } else {
            // Without the option the weld is described as one side of a pair. This agrees with
            // Sides_for_Check in the validation, which passes such fillet and partly penetrated
            // butt welds on as welded from both sides.
            Write_OLI_Text(list, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n", OLI_Line_Prefix,
                           j.Weld_Side == WELD_LEFT ? "linke" : "rechte");
        }
    }
}

void Write_Line_Forces(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    const WELD& w = j.Weld;
    // Fillet and butt welds longer than 0.1 mm are listed with total forces in kN. The other
    // kinds, and welds without a length to multiply by, keep line forces in kN/m.
    const bool totals = (w.Kind == WELD_FILLET || w.Kind == WELD_BUTT) && w.Length > Given_Length;
    const double length = Force_Length(w);
    const char* both = j.Weld_Side == WELD_BOTH_SIDES ? " (je Naht)" : "";
    if ((j.Options & WELD_DIRECTIONAL_METHOD) == 0) {
        Write_OLI_Text(list, "%sBemessungskraft in der Schweißnaht%s", OLI_Line_Prefix, both);
        if (j.F_w_Ed_Input != 0.0) {
            if (totals) {
                // N/m times mm times 1e-6 gives kN: 200000 N/m over 90 mm is 18 kN.
                Write_OLI_Text(list, "  F╬\\w,Ed╬r = %.2lf kN", j.F_w_Ed_Input * length * 1e-6);
            } else {
                Write_OLI_Text(list, "  F╬\\w,Ed╬r = %.2lf kN/m", j.F_w_Ed_Input * Kilo);
            }
        }
        // The heading stands without a value when the force is zero, so the line end is written
        // outside the test.
        Write_OLI_Text(list, "\n");
        return;
    }
    Write_OLI_Text(list, "%sBemessungskräfte in der Schweißnaht%s", OLI_Line_Prefix, both);
    Write_OLI_Text(list, "\n");
    const double values[] = {j.F_Sigma_Perp, j.F_Tau_Perp, j.F_Tau_Par};
    // Each text takes four arguments in this order: line prefix, index sign, value, unit. The
    // values, texts and indices are read with the same i, so their entries must keep one order.
    const char* texts[] = {
        "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf %s\n",
        "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf %s\n",
        "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf %s\n"};
    const char* indices[] = {OLI_Perpendicular_Sign, OLI_Perpendicular_Sign, OLI_Parallel_Sign};
    for (int i = 0; i < 3; ++i) {
        if (values[i] != 0.0) {
            Write_OLI_Text(list, texts[i], OLI_Line_Prefix, indices[i],
                           totals ? values[i] * length * 1e-6 : values[i] * Kilo, totals ? "kN" : "kN/m");
        }
    }
}

void Write_Stresses(const WELDED_LAP_JOINT& j, std::FILE* list)
{
    if ((j.Options & WELD_DIRECTIONAL_METHOD) == 0) {
        if (j.f_w_Ed_Input > Given) {
            Write_OLI_Text(list, "%sBemessungsspannung in der Schweißnaht", OLI_Line_Prefix);
            Write_OLI_Text(list, "  ╠╬\\w,Ed╬r = %.1lf N/mm²\n", j.f_w_Ed_Input);
        }
        return;
    }
    Write_OLI_Text(list, "%sBemessungsspannungen in der Schweißnaht", OLI_Line_Prefix);
    Write_OLI_Text(list, "\n");
    if (j.Sigma_Perp > Given) {
        Write_OLI_Text(list, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.1lf N/mm²\n", OLI_Line_Prefix,
                       OLI_Perpendicular_Sign, j.Sigma_Perp);
    }
    if (j.Tau_Perp > Given) {
        Write_OLI_Text(list,
                       "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n",
                       OLI_Line_Prefix, OLI_Perpendicular_Sign, j.Tau_Perp);
    }
    if (j.Tau_Par > Given) {
        Write_OLI_Text(list,
                       "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n",
                       OLI_Line_Prefix, OLI_Parallel_Sign, j.Tau_Par);
    }
}

} // namespace

void Print_Welded_Lap_Joint_Input(const WELDED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || list == nullptr) {
        return;
    }
    const WELDED_LAP_JOINT& j = *joint;
    {
        // The braces end this block before the plates are written. Without them the indent would
        // be lowered only at the end of the function, and the plates would stand under this
        // heading.
        const HEADING_BLOCK block(list, "Verbindungsmittel");
        // The stronger of the two plates decides whether the weld is described as high-strength,
        // and only for Edition 1.
        const double f_y = std::max(Grade_Yield_Strength(j.Plate_1.Material), Grade_Yield_Strength(j.Plate_2.Material));
        const bool high_strength = j.Edition == 1 && Is_High_Strength_Yield(f_y);
        Print_Weld_Description(&j.Weld, j.Weld_Side, j.Packing_Plate, high_strength ? 1 : 0, list, detail, 0);
    }
    Write_Plates(j, list, detail);
    if (j.Verify_Loads == 0) {
        return;
    }
    // This block lasts to the end of the function, so whatever the load writers add stays indented
    // under the heading.
    const HEADING_BLOCK block(list, "Nachweise");
    // A plug weld under internal forces gets no method line, whatever WELD_DIRECTIONAL_METHOD
    // says.
    if (!(j.Weld.Kind == WELD_PLUG && j.Force_Input == WELD_INTERNAL_FORCES)) {
        Write_OLI_Text(list,
                       (j.Options & WELD_DIRECTIONAL_METHOD) != 0 ? "%srichtungsbezogenes Verfahren\n"
                                                                  : "%svereinfachtes Verfahren\n",
                       OLI_Line_Prefix);
    }
    switch (j.Force_Input) {
    case WELD_INTERNAL_FORCES:
        Write_Internal_Forces(j, list);
        break;
    case WELD_LINE_FORCES:
        Write_Line_Forces(j, list);
        break;
    // Each Force_Input other than the two above is listed as stresses.
    default:
        Write_Stresses(j, list);
        break;
    }
}
