/*
 * Checks the edge distances and bolt pitches of a lap joint against limits derived from hole
 * diameter, slot length, plate thickness and steel type. Find_Lap_Joint_Spacings forms the
 * findings without output, and the list and the message boxes are both fed from that one value, so
 * they cannot disagree on a limit. A missed minimum makes the result 1, whereas an exceeded
 * maximum is only marked in the list. A dimension of practically zero means not given and is
 * skipped, unless none is given, which is an error.
 */
#include "connections/bolts/lap_joint_spacings.h"

#include "connections/bolts/bolted_lap_joint_validation.h"
#include "connections/bolts/resistance_conventions.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_material.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Tolerance = 0.001;    ///< mm
constexpr double Same_Distance = 0.1;  ///< mm: plate 2 is checked only when it differs from plate 1 by more
constexpr double Tab_Interval = 3.0;   ///< cm
constexpr double Vertical_Space = 0.3; ///< cm

bool Is_Normal_or_Oversize(const FASTENER& f)
{
    return f.Hole_Type == HOLE_NORMAL || f.Hole_Type == HOLE_OVERSIZE;
}
bool Is_Slot(const FASTENER& f)
{
    // Depends on the slot types being numbered without a gap between these two enumerators; a hole
    // type inserted there would count as a slot.
    return f.Hole_Type >= HOLE_SHORT_SLOT_ACROSS && f.Hole_Type <= HOLE_LONG_SLOT_ALONG;
}

/// What a distance or pitch is checked against.
struct SPACING_BASIS
{
    // Held by reference, so the fastener must outlive the basis.
    const FASTENER& Fastener;
    double d0 = 0.0;
    // mm by which a slot reaches beyond a round hole at each end; 0 for other holes.
    double Slot = 0.0;
    // mm, the thinner of the two plates.
    double t_min = 0.0;
    bool Weathering = false;
};

void Keep(LAP_SPACING_FINDINGS& findings, const SPACING_FINDING& finding)
{
    // The flags are only ever raised, so a later finding that passes cannot clear an earlier miss.
    findings.Min_Missed = findings.Min_Missed || finding.Min_Missed;
    findings.Max_Exceeded = findings.Max_Exceeded || finding.Max_Exceeded;
    findings.Findings.push_back(finding);
}

/// e1 or e2 of one plate: k d0 (+ΔL along the slot) <= e, and for normal holes e <= 4 t + 40 mm (weathering steel
/// max(8 t, 125 mm)).
SPACING_FINDING Distance_Finding(const SPACING_BASIS& b, bool along, double e, double t, const char* t_name)
{
    const FASTENER& f = b.Fastener;
    SPACING_FINDING s;
    s.Along = along;
    s.Value = e;
    // The larger factor holds for slots in either direction; the slot length is added only when
    // the slot lies in the direction checked.
    s.Factor = Is_Slot(f) ? 1.5 : 1.2;
    s.Slot_Here = along ? Is_Slot_Along_Force(f) : Is_Slot_Across_Force(f);
    // With d0 = 22 mm a round hole needs 1.2 * 22 = 26.4 mm; a slot in this direction with ΔL = 10
    // mm needs 1.5 * 22 + 10 = 43 mm.
    s.Min = s.Factor * b.d0 + (s.Slot_Here ? b.Slot : 0.0);
    // The tolerance keeps a distance set exactly to the limit from failing through floating-point
    // noise.
    s.Min_Missed = e < s.Min - Tolerance;
    s.Thickness_Name = t_name;
    // Oversize holes have the maximum too; for the remaining hole types Max is not set and must
    // not be read.
    s.Has_Max = Is_Normal_or_Oversize(f);
    if (s.Has_Max) {
        // A 10 mm plate allows 4 * 10 + 40 = 80 mm, in weathering steel 125 mm; from about 15.6 mm
        // on, 8 t governs there, so 20 mm allows 160 mm.
        s.Max = b.Weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0;
        s.Max_Exceeded = e > s.Max + Tolerance;
    }
    return s;
}

/// p1 or p2: 2.2 d0 or 2.4 d0 (+2ΔL along the slot) <= p <= min(14 t_min, 200 mm) (weathering 175 mm).
SPACING_FINDING Pitch_Finding(const SPACING_BASIS& b, bool along, double p)
{
    const FASTENER& f = b.Fastener;
    SPACING_FINDING s;
    s.Pitch = true;
    s.Along = along;
    s.Value = p;
    s.Factor = along ? 2.2 : 2.4;
    s.Slot_Here = along ? Is_Slot_Along_Force(f) : Is_Slot_Across_Force(f);
    // A pitch lies between two holes and each slot takes ΔL from it, hence twice the value: d0 =
    // 22 mm and ΔL = 10 mm need 2.2 * 22 + 20 = 68.4 mm along the force.
    s.Min = s.Factor * b.d0 + (s.Slot_Here ? 2.0 * b.Slot : 0.0);
    s.Min_Missed = p < s.Min - Tolerance;
    s.Cap = b.Weathering ? 175.0 : 200.0;
    // At t_min = 10 mm the limit is 140 mm; at 15 mm, 14 t would be 210 mm and the cap governs.
    // Unlike the edge distances, this applies to slots as well.
    s.Max = std::min(14.0 * b.t_min, s.Cap);
    s.Max_Exceeded = p > s.Max + Tolerance;
    return s;
}

/// The end of a line: red when its minimum is missed, purple when its maximum is exceeded.
void End_Line(std::FILE* list, const SPACING_FINDING& s)
{
    // The minimum is tested first because both limits can be broken at once on thin plates: d0 =
    // 22 mm and t_min = 3 mm give 48.4 and 42 mm, so a pitch of 45 mm breaks both and is marked
    // red.
    if (s.Min_Missed) {
        Write_OLI_Text(list, "  %s\n", Get_Red_Alarm_Mark());
    } else if (s.Max_Exceeded) {
        Write_OLI_Text(list, "  %s\n", Get_Purple_Alarm_Mark());
    } else {
        Write_OLI_Text(list, "\n");
    }
}

void Write_Distance(std::FILE* list, const SPACING_FINDING& s, const LAP_SPACING_FINDINGS& findings)
{
    const double e = s.Value;
    Write_OLI_Text(list, "%sRandabstand: ", OLI_Line_Prefix);
    // Both format strings take the same arguments in the same order; a change to one has to be
    // made in the other.
    Write_OLI_Text(list,
                   s.Along ? "╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"
                           : "╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm",
                   e, Get_Greater_Equal_Sign(e, s.Min), s.Factor, OLI_Times_Sign, s.Slot_Here ? "+úL" : "", s.Min);
    if (s.Slot_Here) {
        Write_OLI_Text(list, ",  úL = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm", findings.Slot);
    }
    if (s.Has_Max) {
        Write_OLI_Text(list, ",  ");
        const char* sign = Get_Compare_Sign_LE(float(e), float(s.Max));
        if (findings.Weathering) {
            Write_OLI_Text(list,
                           s.Along ? "╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\%s╬r, 125 mm) = %.1lf mm"
                                   : "╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\%s╬r, 125 mm) = %.1lf mm",
                           e, sign, OLI_Times_Sign, s.Thickness_Name, s.Max);
        } else {
            Write_OLI_Text(list,
                           s.Along ? "╬te╬\\1╬r = %.1lf mm %s 4%st╬\\%s╬r + 40 mm = %.1lf mm"
                                   : "╬te╬\\2╬r = %.1lf mm %s 4%st╬\\%s╬r + 40 mm = %.1lf mm",
                           e, sign, OLI_Times_Sign, s.Thickness_Name, s.Max);
        }
    }
    End_Line(list, s);
}

void Write_Pitch(std::FILE* list, const SPACING_FINDING& s)
{
    const double p = s.Value;
    char slot_text[16] = "";
    // Stays empty without a slot in this direction, so the formula below then shows the factor and
    // d0 alone.
    if (s.Slot_Here) {
        std::snprintf(slot_text, sizeof slot_text, "+2%súL", OLI_Times_Sign);
    }
    Write_OLI_Text(list, "%sLochabstand: ", OLI_Line_Prefix);
    // The factors 2.2 and 2.4 are written out in this text and in the message boxes, so a change
    // to those in Pitch_Finding has to be repeated in both places.
    Write_OLI_Text(list,
                   s.Along ? "╬tp╬\\1╬r = %.1lf mm %s 2.2%sd╬\\0╬r%s = %.1lf mm"
                           : "╬tp╬\\2╬r = %.1lf mm %s 2.4%sd╬\\0╬r%s = %.1lf mm",
                   p, Get_Greater_Equal_Sign(p, s.Min), OLI_Times_Sign, slot_text, s.Min);
    Write_OLI_Text(list, ",  ");
    Write_OLI_Text(list,
                   s.Along ? "╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, %.0lf mm) = %.1lf mm"
                           : "╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, %.0lf mm) = %.1lf mm",
                   p, Get_Compare_Sign_LE(float(p), float(s.Max)), OLI_Times_Sign, s.Cap, s.Max);
    End_Line(list, s);
}

void Show_Messages(const LAP_SPACING_FINDINGS& findings)
{
    if (findings.All_Zero) {
        PrintMessage("Fehler bei den Schraubenabständen !!");
        return;
    }
    // Only missed minima raise a message, one for each finding; exceeded maxima appear in the list
    // alone.
    for (const SPACING_FINDING& s : findings.Findings) {
        if (!s.Min_Missed) {
            continue;
        }
        if (s.Pitch) {
            PrintMessage(
                s.Along ? "Schraubenabstand p1 < 2.2 d0 = %.1lf mm" : "Schraubenabstand p2 < 2.4 d0 = %.1lf mm", s.Min);
        } else {
            PrintMessage(s.Along ? "Schraubenabstand e1 < %.1lf d0 = %.1lf mm"
                                 : "Schraubenabstand e2 < %.1lf d0 = %.1lf mm",
                         s.Factor, s.Min);
        }
    }
}

} // namespace

LAP_SPACING_FINDINGS Find_Lap_Joint_Spacings(const BOLTED_LAP_JOINT& j, int prior_error)
{
    LAP_SPACING_FINDINGS findings;
    const double e2 = std::min(j.E2_1, j.E2_2);
    // Comes before the tests below, so missing dimensions are reported even when the check is
    // switched off or an earlier error is passed in.
    if (j.E1_1 <= Tolerance && j.E1_2 <= Tolerance && j.P1 <= Tolerance && e2 <= Tolerance && j.P2 <= Tolerance) {
        findings.All_Zero = true;
        findings.Result = 1;
        return findings;
    }
    if (prior_error != 0 || j.Spacings_Unchecked != 0) {
        // An earlier error is passed on as 1, a check that is merely switched off gives 0. Checked
        // stays false in both cases, so the list gets no lines.
        findings.Result = prior_error != 0 ? 1 : 0;
        return findings;
    }
    findings.Checked = true;
    const FASTENER& f = j.Fastener;
    SPACING_BASIS b{f};
    b.d0 = Lap_Joint_Hole_Diameter(f);
    // An extra of 22 mm with a nominal clearance of 2 mm gives (22 - 2) / 2 = 10 mm at each end.
    b.Slot = Is_Slot(f) ? (f.Hole_Extra - Nominal_Clearance(f)) / 2.0 : 0.0;
    b.t_min = std::min(j.Plate_1.T, j.Plate_2.T);
    // One plate of weathering steel is enough to apply its limits to both.
    b.Weathering = Is_Weathering_Steel(j.Plate_1.Material) || Is_Weathering_Steel(j.Plate_2.Material);
    findings.Slot = b.Slot;
    findings.Weathering = b.Weathering;
    if (j.E1_1 > Tolerance) {
        Keep(findings, Distance_Finding(b, true, j.E1_1, j.Plate_1.T, "1"));
    }
    // A difference in thickness alone calls for a second finding, because the maximum depends on
    // the plate: 10 and 15 mm allow 80 and 100 mm for the same e1.
    if (j.E1_2 > Tolerance &&
        (std::fabs(j.E1_1 - j.E1_2) > Same_Distance || std::fabs(j.Plate_1.T - j.Plate_2.T) > Same_Distance)) {
        Keep(findings, Distance_Finding(b, true, j.E1_2, j.Plate_2.T, "2"));
    }
    if (j.P1 > Tolerance) {
        Keep(findings, Pitch_Finding(b, true, j.P1));
    }
    if (j.E2_1 > Tolerance) {
        Keep(findings, Distance_Finding(b, false, j.E2_1, b.t_min, "min"));
    }
    // Both e2 findings use t_min, so here only a different distance can change the outcome.
    if (j.E2_2 > Tolerance && std::fabs(j.E2_1 - j.E2_2) > Same_Distance) {
        Keep(findings, Distance_Finding(b, false, j.E2_2, b.t_min, "min"));
    }
    if (j.P2 > Tolerance) {
        Keep(findings, Pitch_Finding(b, false, j.P2));
    }
    findings.Result = findings.Min_Missed ? 1 : 0;
    return findings;
}

void Write_Lap_Joint_Spacings(const LAP_SPACING_FINDINGS& findings, std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    // Has to precede the test of Checked, which is false in this case too and would swallow the
    // error line.
    if (findings.All_Zero) {
        Write_OLI_Text(list, "%sFehler bei den Schraubenabständen %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        return;
    }
    if (!findings.Checked) {
        return;
    }
    Set_OLI_Tab_Interval(OLI_UNIT_CODE_2, Tab_Interval);
    for (const SPACING_FINDING& s : findings.Findings) {
        if (s.Pitch) {
            Write_Pitch(list, s);
        } else {
            Write_Distance(list, s, findings);
        }
    }
    if (findings.Max_Exceeded) {
        Write_OLI_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (findings.Min_Missed) {
        Write_OLI_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
        // Leaves before the closing vertical space, which is added only when all minima are met.
        return;
    }
    Add_OLI_Vertical_Space(Vertical_Space);
}

// List and message boxes are independent: a null list silences only the text, show = 0 only the
// boxes, and the result is the same either way.
int Check_Lap_Joint_Spacings(BOLTED_LAP_JOINT& joint, std::FILE* list, int show, int prior_error)
{
    const LAP_SPACING_FINDINGS findings = Find_Lap_Joint_Spacings(joint, prior_error);
    Write_Lap_Joint_Spacings(findings, list);
    if (show != 0) {
        Show_Messages(findings);
    }
    return findings.Result;
}
