/*
 * Checks the input of a welded lap joint ahead of the resistance calculation and adjusts the joint
 * on the way. Find_Welded_Lap_Joint_Errors gathers the findings with list and messages off,
 * Write_Welded_Lap_Joint_Findings turns them into list lines and message boxes, and
 * Validate_Welded_Lap_Joint runs both in that order. A reduced penetration depth, zeroed forces
 * and the effective length stay in the joint, while the throat set for a full-penetration butt
 * weld lasts only during the search. Refused weld or plate input ends the search before the hole
 * rules and the effective length.
 */
#include "connections/welds/welded_lap_joint_validation.h"

#include "connections/welds/weld_check.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Serves as mm in the hole rules and as degrees for the opening angle.
constexpr double Tolerance = 0.001;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

/// Puts the throat back on every exit of the validation.
struct THROAT_GUARD
{
    // A reference to the joint's own weld beside a copy of its throat. Only the throat is put
    // back; other changes to the weld remain.
    WELD& Weld;
    double Throat;
    ~THROAT_GUARD() { Weld.Throat = Throat; }
};

/// The penetration depth may not reach beyond the weld's root geometry, nor across half the plate of a pair.
void Limit_Penetration(WELDED_LAP_JOINT& j)
{
    WELD& w = j.Weld;
    constexpr double given = 0.1;
    if (w.Kind != WELD_FILLET || w.Penetration_Depth <= given || j.Packing_Plate != 0) {
        return;
    }
    const double a = w.Throat, theta = Radians(w.Opening_Angle);
    // A bound can only lower the depth, and one of 0.1 mm or less is ignored.
    auto limit = [&](double bound) {
        if (bound > given && bound < w.Penetration_Depth) {
            w.Penetration_Depth = bound;
        }
    };
    const double sin_opposite = std::sin(std::numbers::pi - theta);
    if (sin_opposite != 0.0) {
        // With a = 5 mm and θ = 90° this is 7.07 - 3.54 = 3.54 mm, so a depth of 5 mm is cut to
        // 3.54 mm and one of 3 mm stays.
        limit(a / std::cos(theta / 2.0) - a * std::sin(theta / 2.0) / sin_opposite);
    }
    if (j.Weld_Side == WELD_BOTH_SIDES) {
        const double t2 = j.Plate_2.T;
        constexpr double thin_limit = 15.0, thin_deduction = 3.0, factor = 0.2, min_rest = 0.2;
        // The two branches meet at 15 mm, where both deduct 3 mm. A 10 mm plate gives (10 - 3) / 2
        // = 3.5 mm for each weld, a 20 mm plate (20 - 4) / 2 = 8 mm.
        const double dt = t2 <= thin_limit ? thin_deduction : factor * t2;
        if (t2 - dt > min_rest && (t2 - dt) / 2.0 < w.Penetration_Depth) {
            w.Penetration_Depth = (t2 - dt) / 2.0;
        }
        // The same geometry for the opposite weld of the pair, which meets the plate under 180° -
        // θ. With a = 5 mm and θ = 120° the first bound is 5 mm and this one 2.89 mm, so the weld
        // in the acute angle governs.
        const double phi = (std::numbers::pi - theta) / 2.0;
        if (std::sin(theta) != 0.0) {
            limit(a / std::cos(phi) - a * std::sin(phi) / std::sin(theta));
        }
    }
}

/// A full-penetration butt weld's throat is the plate it joins (each side t/2 of a weld on both sides).
BUTT_THROAT_RULE Set_Full_Butt_Throat(WELDED_LAP_JOINT& j)
{
    WELD& w = j.Weld;
    // With plates of 12 and 10 mm, a pair under 90° gets 10 / 2 = 5 mm, a one-sided weld under 90°
    // gets 10 mm, and an angle of 0 gives the thinner plate, 10 mm.
    if (w.Opening_Angle >= Tolerance) {
        w.Throat = j.Weld_Side > WELD_BOTH_SIDES ? j.Plate_2.T : j.Plate_2.T / 2.0;
        return BUTT_THROAT_OF_PLATE_2;
    }
    w.Throat = std::min(j.Plate_1.T, j.Plate_2.T);
    return BUTT_THROAT_OF_THINNER_PLATE;
}

void Write_Full_Butt_Throat(const WELDED_LAP_JOINT_FINDINGS& f, std::FILE* list)
{
    if (f.Butt_Throat == BUTT_THROAT_OF_PLATE_2) {
        Write_OLI_Text(list, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix, f.Plate_2_T);
    } else if (f.Butt_Throat == BUTT_THROAT_OF_THINNER_PLATE) {
        Write_OLI_Text(list, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", OLI_Line_Prefix,
                       f.Butt_Throat_Value);
    }
}

WELD_HOLE_RULE Hole_Rule(HOLE_RULE rule, double value, double limit, bool violated)
{
    return WELD_HOLE_RULE{rule, value, limit, violated};
}

/// EN 1993-1-8 4.3.5: slot width at least 4 t; plug holes at least t + 8 mm, plugs as thick as the plate up to
/// 16 mm, at least 16 mm or t/2 above.
int Find_Hole_Rules(const WELDED_LAP_JOINT& j, WELD_HOLE_RULE rules[Max_Hole_Rules])
{
    const WELD& w = j.Weld;
    const double t1 = j.Plate_1.T, d = w.Hole_Diameter, a = w.Throat;
    if (w.Kind == WELD_SLOT) {
        // A 10 mm plate needs a width of 40 mm; 39.9995 mm still passes through the tolerance.
        const double d_min = 4.0 * t1;
        rules[0] = Hole_Rule(HOLE_RULE_SLOT_WIDTH, d, d_min, d < d_min - Tolerance);
        return 1;
    }
    if (w.Kind != WELD_PLUG) {
        return 0;
    }
    constexpr double hole_extra = 8.0, thick_plate = 16.0, very_thick_plate = 32.0;
    const double d_min = t1 + hole_extra;
    rules[0] = Hole_Rule(HOLE_RULE_PLUG_DIAMETER, d, d_min, d < d_min - Tolerance);
    if (t1 > thick_plate) {
        // A 20 mm plate needs a plug of 16 mm, a 40 mm plate one of 20 mm. At exactly 32 mm both
        // formulas give 16 mm, so the differing comparisons here and in the rule below change the
        // text but not the limit.
        const double a_min = t1 >= very_thick_plate ? t1 / 2.0 : thick_plate;
        rules[1] = Hole_Rule(t1 > very_thick_plate ? HOLE_RULE_PLUG_HALF_PLATE : HOLE_RULE_PLUG_16_MM, a, a_min,
                             a < a_min - Tolerance);
    } else {
        // Up to 16 mm the plug has to match the plate, so a thicker plug violates the rule just as
        // a thinner one does.
        rules[1] = Hole_Rule(HOLE_RULE_PLUG_AS_PLATE, a, t1, std::fabs(a - t1) > Tolerance);
    }
    return 2;
}

/// A detailing rule with its line, marks and message.
void Write_Hole_Rule(const WELD_HOLE_RULE& r, std::FILE* list, int show_messages, int list_all)
{
    const char* line = "";
    const char* sign = "";
    const char* message = "";
    // Declared outside the switch because line points into it until the text is written. The
    // format is built in two passes: snprintf inserts the times sign, and each doubled percent
    // sign becomes a placeholder for Write_OLI_Text.
    char slot_line[128];
    switch (r.Rule) {
    case HOLE_RULE_SLOT_WIDTH:
        std::snprintf(slot_line, sizeof slot_line, "%%sLochdurchmesser d = %%.1lf mm %%s 4%st = %%.1lf mm",
                      OLI_Times_Sign);
        line = slot_line;
        sign = Get_Compare_Sign_LE(float(r.Value), float(r.Limit));
        message = "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm";
        break;
    case HOLE_RULE_PLUG_DIAMETER:
        line = "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm";
        sign = Get_Compare_Sign_LE(float(r.Value), float(r.Limit));
        message = "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm";
        break;
    case HOLE_RULE_PLUG_16_MM:
        line = "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm";
        sign = Get_Compare_Sign_GE(float(r.Value), float(r.Limit));
        message = "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm";
        break;
    case HOLE_RULE_PLUG_HALF_PLATE:
        line = "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm";
        sign = Get_Compare_Sign_GE(float(r.Value), float(r.Limit));
        message = "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm";
        break;
    case HOLE_RULE_PLUG_AS_PLATE:
        line = "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm";
        sign = r.Violated ? "!=" : "=";
        message = "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm";
        break;
    }
    // A violated rule is listed even without list_all. The message box below does not depend on
    // the list.
    if (list != nullptr && (r.Violated || list_all != 0)) {
        Write_OLI_Text(list, line, OLI_Line_Prefix, r.Value, sign, r.Limit);
        Write_OLI_Text(list, "  %s\n", r.Violated ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
    }
    if (r.Violated && show_messages != 0) {
        PrintMessage(message, r.Value, r.Limit);
    }
}

/// The sides that Check_Weld sees: 1 for slot and plug welds; a weld of a pair with internal forces counts as
/// welded from both sides.
int Sides_for_Check(const WELDED_LAP_JOINT& j)
{
    const WELD& w = j.Weld;
    if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
        return WELD_LEFT;
    }
    // A full-penetration butt weld is not among these and keeps its own side, as does each weld
    // with line forces or stresses.
    const bool root_weld = w.Kind == WELD_FILLET || (w.Kind == WELD_BUTT && w.Full_Penetration == 0);
    if (j.Force_Input == WELD_INTERNAL_FORCES && root_weld && j.Weld_Side > WELD_BOTH_SIDES &&
        (j.Options & WELD_ECCENTRICITY) == 0) {
        return WELD_BOTH_SIDES;
    }
    return j.Weld_Side;
}

} // namespace

// Ignored axial forces and the finding on the effective length do not count as failure; only a
// stop or a violated hole rule does.
bool WELDED_LAP_JOINT_FINDINGS::Failed() const
{
    if (Stopped) {
        return true;
    }
    for (int i = 0; i < Hole_Rule_Count; ++i) {
        if (Hole_Rules[i].Violated) {
            return true;
        }
    }
    return false;
}

WELDED_LAP_JOINT_FINDINGS Find_Welded_Lap_Joint_Errors(WELDED_LAP_JOINT& j)
{
    WELDED_LAP_JOINT_FINDINGS f;
    WELD& w = j.Weld;
    // Must stand before the throat is set for a butt weld, so that the early return below also
    // restores the given one.
    const THROAT_GUARD guard{w, w.Throat};
    f.Kind = w.Kind;
    const bool shear_only = w.Kind == WELD_SLOT || w.Kind == WELD_PLUG;
    if (shear_only) {
        // Noted before the forces are zeroed, since afterwards nothing would show that they had
        // been given.
        f.Axial_Ignored = j.N_Ed != 0.0 || j.M_p_Ed != 0.0 || j.M_s_Ed != 0.0;
        j.Weld_Side = WELD_LEFT;
        j.Force_Input = WELD_INTERNAL_FORCES;
        j.N_Ed = j.M_p_Ed = j.M_s_Ed = 0.0;
    }
    Limit_Penetration(j);
    if (w.Kind == WELD_BUTT && w.Full_Penetration != 0) {
        f.Butt_Throat = Set_Full_Butt_Throat(j);
        // Kept in the findings because the guard has put the old throat back by the time the lines
        // are written.
        f.Butt_Throat_Value = w.Throat;
        f.Plate_2_T = j.Plate_2.T;
    }
    f.Weld_and_Plates_Checked = (j.Options & WELD_VALIDATED_BY_CALLER) == 0;
    if (f.Weld_and_Plates_Checked) {
        WELD_CHECK_INPUTS inputs = Weld_Check_Inputs(j.Plate_1.T, j.Plate_2.T, Sides_for_Check(j), 0);
        inputs.edition = j.Edition;
        f.Weld = Find_Weld_Errors(w, inputs);
        // Copied before Check_Plate gets the joint's plates through a non-const pointer, so the
        // writer can repeat the check on the same input.
        Copy_Plate(&j.Plate_1, &f.Plates_as_Given[0]);
        Copy_Plate(&j.Plate_2, &f.Plates_as_Given[1]);
        constexpr int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
        f.Plate_Refused[0] = Check_Plate(&j.Plate_1, nullptr, 0, mask, "Blech 1: ") != 0;
        f.Plate_Refused[1] = Check_Plate(&j.Plate_2, nullptr, 0, mask, "Blech 2: ") != 0;
        f.Stopped = f.Weld.Failed() || f.Plate_Refused[0] || f.Plate_Refused[1];
        // On this exit the joint keeps its former Effective_Length.
        if (f.Stopped) {
            return f;
        }
    }
    f.Hole_Rule_Count = Find_Hole_Rules(j, f.Hole_Rules);
    // The guard has not run yet, so a full-penetration butt weld enters with the throat derived
    // from its plates.
    f.Length = Effective_Weld_Length(w);
    j.Effective_Length = f.Length.L_eff;
    if (w.Kind == WELD_FILLET && f.Weld_and_Plates_Checked) {
        f.Length_Checked = true;
        f.Length_Finding = Effective_Length_Finding(w.Kind, w.Full_Penetration, w.Throat, j.Effective_Length);
    }
    return f;
}

void Write_Welded_Lap_Joint_Findings(const WELDED_LAP_JOINT_FINDINGS& f, std::FILE* list, int show_messages,
                                     int list_all)
{
    if (list == nullptr && show_messages == 0) {
        return;
    }
    if (list != nullptr && list_all != 0) {
        Write_Full_Butt_Throat(f, list);
    }
    if (f.Weld_and_Plates_Checked) {
        Write_Weld_Findings(f.Weld, list, show_messages, "", list_all);
        // The plate check has no findings of its own: it gives its lines when it runs, here on the plates as given.
        constexpr int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
        const char* labels[] = {"Blech 1: ", "Blech 2: "};
        for (int i = 0; i < 2; ++i) {
            STEEL_PLATE plate;
            // The findings are const and Check_Plate takes a plate it may write to, so it works on
            // a local copy.
            Copy_Plate(&f.Plates_as_Given[i], &plate);
            Check_Plate(&plate, list, show_messages, mask, labels[i]);
        }
        // The closing error line is skipped here, so it appears only for a violated hole rule.
        if (f.Stopped) {
            return;
        }
    }
    for (int i = 0; i < f.Hole_Rule_Count; ++i) {
        Write_Hole_Rule(f.Hole_Rules[i], list, show_messages, list_all);
    }
    if (list == nullptr) {
        return;
    }
    if (f.Axial_Ignored) {
        Write_OLI_Text(list,
                       f.Kind == WELD_SLOT ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                                           : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                       OLI_Line_Prefix);
        Write_OLI_Text(list, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
    }
    if (list_all != 0) {
        Write_Effective_Weld_Length(f.Length, list);
    }
    if (f.Length_Checked) {
        Write_Effective_Length_Finding(f.Length_Finding, list, "", list_all);
    }
    if (f.Failed()) {
        Write_OLI_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
}

int Validate_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int show_messages, int list_all)
{
    if (joint == nullptr) {
        return 1;
    }
    const WELDED_LAP_JOINT_FINDINGS f = Find_Welded_Lap_Joint_Errors(*joint);
    Write_Welded_Lap_Joint_Findings(f, list, show_messages, list_all);
    // The result comes from the findings, so it is the same with or without a list and messages.
    return f.Failed() ? 1 : 0;
}
