/*
 * Checks a weld against the two plates it joins and works out its effective length, keeping the
 * finding of facts apart from the printing of them. Check_Weld gathers the inputs, lets
 * Find_Weld_Errors complete the weld and fill a findings record, then hands that record to
 * Write_Weld_Findings, whose report helpers write list lines and message boxes without judging the
 * limits again. The effective length follows the same split, and its result is what the check
 * against 30 mm and 6 a takes as l_eff. The state shared with the rest of the program is the
 * edition and annex read at the start and EC3_Condition_Pending, raised while a violated throat
 * minimum is listed.
 */
#include "connections/welds/weld_check.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Slack in mm given to most limits here, so that a value lying on a limit, or a rounding error
// beside it, passes: a 3.9995 mm plate still meets 4 mm.
constexpr double Tolerance = 0.001;
constexpr double Plate_Given = 0.01;     ///< mm
constexpr double Min_Throat = 3.0;       ///< mm, EN 1993-1-8 4.5.2(2)
constexpr double German_Thick_Min = 5.0; ///< mm, DIN EN 1993-1-8/NA for t_max >= 30 mm
constexpr double No_Throat = 0.1;        ///< mm: a smaller throat is no fillet weld to check

// std::sin takes radians, while the weld stores its opening angle in degrees.
double Degrees_to_Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

/// The smallest plate thickness that may be welded (EN 1993-1-8 4.1(1)); the later edition admits thinner plates.
double Min_Plate_Thickness(int hollow, int edition)
{
    // Edition 0 has its own pair of limits; every other value takes the later pair, so a further
    // edition would need its own branch.
    if (edition == 0) {
        return hollow != 0 ? 2.5 : 4.0;
    }
    return hollow != 0 ? 1.5 : 3.0;
}

// Fillet welds without an angle get 90°, and others are clamped only when both plates are given:
// 45° becomes 60° between two plates but stays 45° if one is missing. Butt welds keep their angle
// untouched, because Partial_Butt_Finding reads an angle near 0 as plates lying in line.
void Normalise_Angle(WELD& weld, double t1, double t2)
{
    // no_angle serves twice, as the smallest angle in degrees that counts as given and as the
    // smallest thickness in mm that lets the clamp apply. Changing it moves both.
    constexpr double no_angle = 0.1, min_angle = 60.0, max_angle = 120.0, right_angle = 90.0;
    if (weld.Kind == WELD_SLOT || weld.Kind == WELD_PLUG) {
        weld.Opening_Angle = right_angle;
        return;
    }
    if (weld.Kind != WELD_FILLET) {
        return;
    }
    if (weld.Opening_Angle < no_angle) {
        weld.Opening_Angle = right_angle;
    } else if (t1 > no_angle && t2 > no_angle) {
        // EN 1993-1-8 4.3.2.1(1): fillet welds between fusion faces of 60° to 120°.
        weld.Opening_Angle = std::clamp(weld.Opening_Angle, min_angle, max_angle);
    }
}

// A strength entered by the user wins over the table. A filler metal that the lookup does not find
// leaves the stored strength as it was, hence the null test before F_u is read.
void Set_Filler_Strength(WELD& weld)
{
    if (weld.Filler_Strength_Given == 0 && Get_Filler_Metal(weld.Filler_Metal) != nullptr) {
        weld.Filler_Strength = Get_Filler_Metal(weld.Filler_Metal)->F_u;
    }
}

// Where and how much to report, passed to all report helpers. It is filled by position, so the
// order of the fields must match the braces in Write_Unmet_Throat_Minima and Write_Weld_Findings.
struct CHECK_CONTEXT
{
    std::FILE* List;
    int Show_Messages;
    // Never null here: both places that build the context replace a null label by an empty text,
    // since it goes straight into a %s.
    const char* Label;
    int List_All;
};

// A thickness that is not given can never be thin, so a weld with one plate left at 0 does not
// fail for that plate. With t_min = 4, a plate of 3.9 mm is thin and one of 0 mm is merely
// skipped.
WELD_PLATE_FINDING Plate_Finding(double t, double t_min)
{
    WELD_PLATE_FINDING f;
    f.T = t;
    f.T_min = t_min;
    f.Given = t > Plate_Given;
    f.Thin = f.Given && t < t_min - Tolerance;
    return f;
}

/// One plate against the smallest thickness: the line when too thin or listing all, the message box when too thin.
void Report_Plate_Thickness(const CHECK_CONTEXT& c, int index, const WELD_PLATE_FINDING& f, bool hollow)
{
    // A plate that was not given stays silent even when everything is to be listed.
    if (!f.Given) {
        return;
    }
    const char* hollow_text = hollow ? "Hohlprofil: " : "";
    if (c.List != nullptr && (f.Thin || c.List_All != 0)) {
        Write_OLI_Text(c.List, "%s%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s %.1lf mm", OLI_Line_Prefix, c.Label,
                       hollow_text, index, f.T, Get_Compare_Sign_LE(float(f.T), float(f.T_min)), f.T_min);
        Write_OLI_Text(c.List, "  %s\n", f.Thin ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
    }
    if (f.Thin && c.Show_Messages != 0) {
        PrintMessage("%sBlechdicke t%d = %.1lf mm < %.1lf mm", hollow_text, index, f.T, f.T_min);
    }
}

/// A throat minimum: the line when violated or listing all, the condition note, the message box.
void Report_Throat_Minimum(const CHECK_CONTEXT& c, bool violated, const char* line, const char* message, double a,
                           const char* sign, double a_min)
{
    // The two format strings come from the caller and must keep their argument order: line takes
    // prefix, label, a, sign and a_min, while message takes the same without the prefix. A
    // mismatch would be undefined behaviour at run time.
    if (c.List != nullptr && (violated || c.List_All != 0)) {
        Write_OLI_Text(c.List, line, OLI_Line_Prefix, c.Label, a, sign, a_min);
        Write_OLI_Text(c.List, "  %s\n", violated ? Get_EC3_Condition_Mark() : Get_Purple_Ok_Mark());
        if (violated) {
            // Raised only together with the printed mark, so a run with message boxes alone leaves
            // the flag as it was. Nothing here clears it again.
            EC3_Condition_Pending = 1;
        }
    }
    if (violated && c.Show_Messages != 0) {
        PrintMessage(message, c.Label, a, sign, a_min);
    }
}

/// The German annex's throat maximum a_max = 0.7 t_min (welding practice, not a condition of the resistance).
void Report_Throat_Maximum(const CHECK_CONTEXT& c, double a, double t_a)
{
    // t_a is the plate chosen in Fillet_Throat_Minima, not necessarily the thinner one: with t_a =
    // 10 mm the maximum is 7.0 mm.
    const double a_max = 0.7 * t_a;
    // Small excesses are kept out of the short list. For a_max = 7.0 a throat of 7.05 mm appears
    // only when listing all, then with the alarm mark, while 7.2 mm is listed in either case.
    constexpr double listing_margin = 0.1;
    const bool too_thick = a > a_max + Tolerance;
    if (c.List != nullptr && (a > a_max + listing_margin || c.List_All != 0)) {
        Write_OLI_Text(c.List, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm", OLI_Line_Prefix,
                       c.Label, a, Get_Compare_Sign_LE(float(a), float(a_max)), OLI_Times_Sign, a_max);
        Write_OLI_Text(c.List, " (Schweißtechnik, s. DIN 18800)");
        Write_OLI_Text(c.List, "  %s\n", too_thick ? Get_Purple_Alarm_Mark() : Get_Purple_Ok_Mark());
    }
}

/// Prints the minima of Fillet_Throat_Minima as the rules found them.
void Report_Throat_Minima(const CHECK_CONTEXT& c, const FILLET_THROAT_MINIMA& m, double a)
{
    // Works from the flags already found and compares nothing itself apart from choosing the sign.
    // At most one annex rule is set, so there is at most one annex line, followed by the 3 mm line
    // if that minimum was checked.
    if (m.German == GERMAN_THROAT_THICK_PLATE) {
        Report_Throat_Minimum(c, m.German_Unmet,
                              "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm",
                              "%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", a,
                              Get_Compare_Sign_LE(float(a), float(m.German_Min)), m.German_Min);
    } else if (m.German == GERMAN_THROAT_ROOT_RULE) {
        Report_Throat_Minimum(c, m.German_Unmet,
                              "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = "
                              "t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm",
                              "%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", a,
                              Get_Compare_Sign_LE(float(a), float(m.German_Min)), m.German_Min);
    }
    if (m.Basic_Checked) {
        Report_Throat_Minimum(c, m.Basic_Unmet, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm",
                              "%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", a,
                              Get_Compare_Sign_GE(float(a), float(Min_Throat)), Min_Throat);
    }
}

/// The throat minima and the German annex's maximum, in the order the list has always given them: the annex's
/// minimum, its maximum, the basic minimum.
void Report_Fillet_Throat(const CHECK_CONTEXT& c, const FILLET_THROAT_MINIMA& m, double a)
{
    // Report_Throat_Minima prints both minima in one go, so the maximum can come between them only
    // by calling it twice, each time with a copy that has the other minimum switched off. Passing
    // m itself twice would list each minimum twice.
    FILLET_THROAT_MINIMA german = m;
    german.Basic_Checked = false;
    Report_Throat_Minima(c, german, a);
    // The plate is 0 where the annex sets no maximum, which is the signal to leave the line out.
    if (m.German_Max_Plate > Tolerance) {
        Report_Throat_Maximum(c, a, m.German_Max_Plate);
    }
    FILLET_THROAT_MINIMA basic = m;
    basic.German = GERMAN_THROAT_NONE;
    Report_Throat_Minima(c, basic, a);
}

/// The deduction Δt of EN 1993-1-8 4.7.2 for a partial-penetration butt weld.
double Butt_Deduction(double t, int sides)
{
    constexpr double thin_limit = 15.0, thin_deduction = 3.0, factor = 0.2;
    if (sides == SIDES_BOTH) {
        // The two branches meet at the limit: at t = 15 mm the fixed 3 mm equals 0.2 · 15, so the
        // deduction has no jump there. From one side there is no fixed part, and 10 mm gives 2 mm.
        return t <= thin_limit ? thin_deduction : factor * t;
    }
    return factor * t;
}

// Finds the governing plate as the one with the least thickness left after its deduction, then
// derives the throat limit from it. For plates in line with t1 = 20 and t2 = 10, welded from both
// sides, plate 1 leaves 20 - 4 = 16 and plate 2 leaves 10 - 3 = 7, so the limit is 7 / 2 = 3.5 mm.
// From one side plate 2 leaves 10 - 2 = 8 mm, which is the limit itself.
PARTIAL_BUTT_FINDING Partial_Butt_Finding(const WELD& weld, const WELD_CHECK_INPUTS& in, int sides, double t_min_pl)
{
    PARTIAL_BUTT_FINDING f;
    f.Applies = true;
    f.a = weld.Throat;
    f.Sides = sides;
    const double a = weld.Throat, theta = weld.Opening_Angle, t1 = in.t1, t2 = in.t2;
    constexpr double no_throat = 0.1, in_line = 0.01, in_line_plate_1 = 0.1;
    // Applies stays true with Checked false, which lets the report say that there was no check
    // instead of staying silent.
    if (a < no_throat) {
        f.No_Throat = true;
        return f;
    }
    // Plate 2 measured across the weld.
    double t2_across = std::fabs(t2);
    // Below this angle the plates lie in line and t2 counts as it is. Otherwise the cut across
    // plate 2 is longer than its thickness: t2 = 10 at 60° gives 11.5 mm, or 20 mm when the angle
    // is taken from the other face, as sin 30° = 0.5.
    if (std::fabs(theta) >= in_line) {
        const double angle = sides == SIDES_ONE_OTHER_FACE ? 90.0 - theta : theta;
        const double s = std::sin(Degrees_to_Radians(angle));
        // The sine becomes 0 for a right angle taken from the other face, 90 - 90; the plain
        // thickness then stands in for a division by zero.
        t2_across = s != 0.0 ? std::fabs(t2 / s) : std::fabs(t2);
    }
    const double limit_t = t_min_pl - Tolerance;
    // With neither plate thick enough to be welded there is no governing plate. Checked stays
    // false and the throat is not judged.
    if (!(t1 > limit_t) && !(t2_across > limit_t)) {
        return f;
    }
    // Plate 1 brings its own deduction only when the plates lie in line.
    const bool plate_1 = t1 > limit_t && theta < in_line_plate_1;
    const bool plate_2 = t2_across > limit_t;
    double t = 0.0, dt = 0.0;
    if (plate_1) {
        t = t1;
        dt = Butt_Deduction(t1, sides);
    } else {
        // A starting value without deduction, for plate 2 to undercut. At 90° with t1 = 20 and t2
        // = 12, welded from both sides, t starts at 20, then plate 2 leaves 12 - 3 = 9 and takes
        // over, giving a limit of 4.5 mm.
        t = std::max(t1, t2_across);
    }
    if (plate_2) {
        const double dt2 = Butt_Deduction(t2_across, sides);
        if (t2_across - dt2 < t - dt) {
            t = t2_across;
            dt = dt2;
        }
    }
    f.Checked = true;
    f.T = t;
    f.Delta_T = dt;
    // Welded from both sides, the two throats share the remaining thickness, so each may use half
    // of it.
    f.Limit = sides == SIDES_BOTH ? (t - dt) / 2.0 : t - dt;
    f.Too_Thick = a > f.Limit + Tolerance;
    return f;
}

void Report_Partial_Butt_Throat(const CHECK_CONTEXT& c, const PARTIAL_BUTT_FINDING& f)
{
    if (f.No_Throat) {
        // This note does not depend on List_All, so that a missing throat is not taken for a
        // passed check.
        if (c.List != nullptr) {
            Write_OLI_Text(c.List, "%s%sNahtdicke a = 0  ê  kein Check\n", OLI_Line_Prefix, c.Label);
        }
        return;
    }
    if (!f.Checked) {
        return;
    }
    const bool both = f.Sides == SIDES_BOTH;
    if (c.List != nullptr && (f.Too_Thick || c.List_All != 0)) {
        // The plate and its deduction on a line of their own: the comparison with its mark then fits one line.
        Write_OLI_Text(c.List, "%s%snicht durchgeschweißt: t = %.1lf mm, út = %.1lf mm\n", OLI_Line_Prefix, c.Label,
                       f.T, f.Delta_T);
        // Both texts take the same arguments in the same order, so only the formula shown differs;
        // keep them in step when changing either.
        Write_OLI_Text(c.List,
                       both ? "%s%sNahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm"
                            : "%s%sNahtdicke a = %.1lf mm %s t-út = %.1lf mm",
                       OLI_Line_Prefix, c.Label, f.a, Get_Compare_Sign_GE(float(f.a), float(f.Limit)), f.Limit);
        Write_OLI_Text(c.List, "  %s\n", f.Too_Thick ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
    }
    if (f.Too_Thick && c.Show_Messages != 0) {
        PrintMessage(both ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = "
                            "%.1lf mm\n"
                          : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = "
                            "%.1lf mm\n",
                     f.a, f.Limit, f.T, f.Delta_T);
    }
}

/// The hole of a slot or plug weld; a plug hole shorter than its diameter becomes round.
WELD_HOLE_FINDING Hole_Finding(WELD& weld)
{
    // A slot as long as its diameter already counts as too short, because its effective length 2
    // (l - d) would be 0; the tolerance therefore works against the slot here. A plug with l = d
    // is simply a round hole and passes.
    if (weld.Kind == WELD_SLOT) {
        return weld.Hole_Length < weld.Hole_Diameter + Tolerance ? HOLE_SLOT_TOO_SHORT : HOLE_LONG_ENOUGH;
    }
    if (weld.Hole_Length < weld.Hole_Diameter) {
        weld.Hole_Length = weld.Hole_Diameter;
        return HOLE_PLUG_MADE_ROUND;
    }
    return HOLE_PLUG_LONG_ENOUGH;
}

// The length is the one entered, passed separately because the weld may already hold the corrected
// value.
void Report_Hole(const CHECK_CONTEXT& c, WELD_HOLE_FINDING hole, double length)
{
    if (c.List == nullptr) {
        return;
    }
    switch (hole) {
    case HOLE_SLOT_TOO_SHORT:
        Write_OLI_Text(c.List, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", OLI_Line_Prefix, c.Label, length);
        break;
    case HOLE_PLUG_MADE_ROUND:
        Write_OLI_Text(c.List, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n", OLI_Line_Prefix, c.Label,
                       length);
        break;
    case HOLE_PLUG_LONG_ENOUGH:
        if (c.List_All != 0) {
            Write_OLI_Text(c.List, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", OLI_Line_Prefix, c.Label,
                           length, Get_Purple_Ok_Mark());
        }
        break;
    default:
        break;
    }
}

} // namespace

WELD_CHECK_INPUTS Weld_Check_Inputs(double t1, double t2, int sides, int hollow)
{
    WELD_CHECK_INPUTS in;
    in.t1 = t1;
    in.t2 = t2;
    in.sides = sides;
    in.hollow = hollow;
    // The edition and annex are read at the moment of the call, so both must be set beforehand.
    // Find_Weld_Errors takes them from this record, which lets a caller who fills the record by
    // hand check a weld under other rules.
    in.edition = EC3_NAD_Version;
    in.german_rules = Get_NAD_EC3()->Rules_Flag != 0;
    return in;
}

bool WELD_FINDINGS::Failed() const
{
    // The flags start as false and the hole as not checked, so a full-penetration butt weld, whose
    // findings stay at their defaults, does not fail.
    return Plates[0].Thin || Plates[1].Thin || Butt.Too_Thick || Hole == HOLE_SLOT_TOO_SHORT;
}

FILLET_THROAT_MINIMA Fillet_Throat_Minima(double a, double t1, double t2, int hollow)
{
    // The sides do not enter the throat limits, so the value passed for them has no effect.
    return Fillet_Throat_Minima(a, Weld_Check_Inputs(t1, t2, SIDES_BOTH, hollow));
}

// Tests the annex's minimum first, since missing it can make the 3 mm minimum redundant, then
// picks the plate for the maximum, and last decides whether the 3 mm minimum applies.
FILLET_THROAT_MINIMA Fillet_Throat_Minima(double a, const WELD_CHECK_INPUTS& in)
{
    FILLET_THROAT_MINIMA m;
    if (a < No_Throat) {
        return m;
    }
    const double t1 = in.t1, t2 = in.t2;
    const int hollow = in.hollow;
    bool skip_basic = false;
    if (in.german_rules) {
        const double t_min_pl = Min_Plate_Thickness(hollow, in.edition);
        const double t_min = std::min(t1, t2), t_max = std::max(t1, t2);
        constexpr double thick_plate = 30.0, thin_plate = 3.0;
        // For t_max = 30 and a = 4 the 5 mm minimum is missed and the 3 mm one is skipped, so the
        // weld gets one remark instead of two.
        if (t_max > thick_plate - Tolerance) {
            m.German = GERMAN_THROAT_THICK_PLATE;
            m.German_Min = German_Thick_Min;
            // the 5 mm minimum, once missed, stands for the 3 mm one too
            skip_basic = m.German_Unmet = a < German_Thick_Min - Tolerance;
        } else if (t_max > thin_plate - Tolerance) {
            m.German = GERMAN_THROAT_ROOT_RULE;
            // Neither minimum covers the other here. At t_max = 25 the root rule asks for 4.5 mm,
            // so a = 4 fails it but meets 3 mm; at t_max = 9 it asks for 2.5 mm, so a = 2.8 meets
            // it but fails 3 mm.
            m.German_Min = std::sqrt(t_max) - 0.5;
            m.German_Unmet = a < m.German_Min - Tolerance;
        }
        double t_a = t_min;
        // A plate too thin to be welded at all does not set the maximum. With a least thickness of
        // 4 mm, t1 = 10 and t2 = 2, t_a becomes 10 and the maximum 7 mm instead of 1.4 mm.
        if (t_min < t_min_pl - Tolerance) {
            t_a = t1 > t_min_pl - Tolerance ? t1 : t2;
        }
        m.German_Max_Plate = hollow == 0 && t_a > Tolerance ? t_a : 0.0;
    }
    // The later edition lets hollow-section walls below 3 mm carry thinner welds.
    const double thinner = t1 > Plate_Given && t2 > Plate_Given ? std::min(t1, t2) : std::max(t1, t2);
    // thinner is the smaller plate if both are given, else the one that is: for t1 = 0 and t2 =
    // 2.5 it is 2.5 mm rather than 0, and the 3 mm minimum is dropped.
    if (in.edition != 0 && hollow != 0 && thinner < Min_Throat - Tolerance) {
        skip_basic = true;
    }
    m.Basic_Checked = !skip_basic;
    m.Basic_Unmet = m.Basic_Checked && a < Min_Throat - Tolerance;
    return m;
}

void Write_Unmet_Throat_Minima(std::FILE* list, const UNMET_THROAT& weld, const char* label)
{
    if (list == nullptr || weld.a < No_Throat) {
        return;
    }
    // Only the violated minima: list_all 0.
    const CHECK_CONTEXT c{list, 0, label != nullptr ? label : "", 0};
    Report_Throat_Minima(c, Fillet_Throat_Minima(weld.a, weld.t1, weld.t2, weld.hollow), weld.a);
}

WELD_FINDINGS Find_Weld_Errors(WELD& w, const WELD_CHECK_INPUTS& in)
{
    WELD_FINDINGS f;
    f.Hollow = in.hollow != 0;
    const double t_min_pl = Min_Plate_Thickness(in.hollow, in.edition);
    // A hollow section is welded from one side whatever the caller passed.
    const int sides = f.Hollow ? SIDES_ONE : in.sides;
    Normalise_Angle(w, in.t1, in.t2);
    if (w.Kind == WELD_BUTT && w.Full_Penetration != 0) {
        // A full-penetration butt weld resists as the plate: no plate, throat or length rule applies.
        Set_Filler_Strength(w);
        // Checked is still false here, which makes Write_Weld_Findings print nothing.
        return f;
    }
    f.Checked = true;
    f.Plates[0] = Plate_Finding(in.t1, t_min_pl);
    f.Plates[1] = Plate_Finding(in.t2, t_min_pl);
    if (w.Kind == WELD_FILLET && w.Throat >= No_Throat) {
        f.Fillet_Throat = true;
        f.a = w.Throat;
        f.Throat = Fillet_Throat_Minima(w.Throat, in);
    }
    if (w.Kind == WELD_FILLET || w.Kind == WELD_BUTT) {
        Set_Filler_Strength(w);
    }
    if (w.Kind == WELD_BUTT) {
        f.Butt = Partial_Butt_Finding(w, in, sides, t_min_pl);
    }
    if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
        // Must be saved before Hole_Finding, which may overwrite the length in the weld. A plug
        // with l = 15 and d = 20 is reported with 15, while the weld goes on with 20.
        f.Hole_Length = w.Hole_Length;
        f.Hole = Hole_Finding(w);
    }
    return f;
}

void Write_Weld_Findings(const WELD_FINDINGS& f, std::FILE* list, int show_messages, const char* label, int list_all)
{
    if (!f.Checked || (list == nullptr && show_messages == 0)) {
        return;
    }
    const CHECK_CONTEXT c{list, show_messages, label != nullptr ? label : "", list_all};
    // The numbers 1 and 2 are the indices printed after t, while the array counts from 0.
    Report_Plate_Thickness(c, 1, f.Plates[0], f.Hollow);
    Report_Plate_Thickness(c, 2, f.Plates[1], f.Hollow);
    if (f.Fillet_Throat) {
        Report_Fillet_Throat(c, f.Throat, f.a);
    }
    if (f.Butt.Applies) {
        Report_Partial_Butt_Throat(c, f.Butt);
    }
    Report_Hole(c, f.Hole, f.Hole_Length);
}

int Check_Weld(WELD* weld, double t1, double t2, int sides, int hollow, std::FILE* list, int show_messages,
               const char* label, int list_all)
{
    if (weld == nullptr) {
        return 0;
    }
    // The weld is completed even when neither a list nor message boxes are wanted, so its angle,
    // filler strength and plug length can differ after the call.
    const WELD_FINDINGS f = Find_Weld_Errors(*weld, Weld_Check_Inputs(t1, t2, sides, hollow));
    Write_Weld_Findings(f, list, show_messages, label, list_all);
    return f.Failed() ? 1 : 0;
}

// Slots and plugs are decided first because their length comes from the hole; their Length field
// is not read. A slot with l = 60 and d = 20 gives 2 · 40 = 80 mm, and a fillet weld with l_w =
// 100 and a = 5, without returned ends, gives 90 mm.
EFFECTIVE_WELD_LENGTH Effective_Weld_Length(const WELD& w)
{
    EFFECTIVE_WELD_LENGTH e;
    if (w.Kind == WELD_SLOT) {
        e.Rule = LENGTH_OF_SLOT;
        e.L_eff = 2.0 * (w.Hole_Length - w.Hole_Diameter);
    } else if (w.Kind == WELD_PLUG) {
        e.Rule = LENGTH_OF_PLUG_HOLE;
        e.L_eff = w.Hole_Length;
    } else if (w.Length <= Tolerance) {
        e.Rule = LENGTH_NOT_GIVEN;
    } else if (w.Kind == WELD_BUTT || w.Full_Length != 0) {
        e.Rule = LENGTH_FULL;
        e.L_eff = w.Length;
    } else {
        // EN 1993-1-8 4.5.1(2): without returned ends each end loses one throat.
        e.Rule = LENGTH_LESS_ENDS;
        e.L_eff = w.Length - 2.0 * w.Throat;
    }
    return e;
}

void Write_Effective_Weld_Length(const EFFECTIVE_WELD_LENGTH& e, std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    switch (e.Rule) {
    case LENGTH_OF_SLOT:
        Write_OLI_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", OLI_Line_Prefix, OLI_Times_Sign,
                       e.L_eff);
        break;
    case LENGTH_OF_PLUG_HOLE:
        Write_OLI_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", OLI_Line_Prefix, e.L_eff);
        break;
    case LENGTH_FULL:
        Write_OLI_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", OLI_Line_Prefix, e.L_eff);
        break;
    case LENGTH_LESS_ENDS:
        Write_OLI_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", OLI_Line_Prefix,
                       OLI_Times_Sign, e.L_eff);
        break;
    // A weld without a length has no formula to show, so nothing is written.
    default:
        break;
    }
}

double Calc_Effective_Weld_Length(const WELD* weld, std::FILE* list)
{
    if (weld == nullptr) {
        return 0.0;
    }
    const EFFECTIVE_WELD_LENGTH e = Effective_Weld_Length(*weld);
    Write_Effective_Weld_Length(e, list);
    return e.L_eff;
}

WELD_LENGTH_FINDING Effective_Length_Finding(int kind, int full_penetration, double a, double l_eff)
{
    WELD_LENGTH_FINDING f;
    // A length of 0 means that none was given, and such a weld is not judged instead of being
    // called ineffective.
    f.Applies = l_eff >= Tolerance && (kind == WELD_FILLET || (kind == WELD_BUTT && full_penetration == 0));
    if (!f.Applies) {
        return f;
    }
    // EN 1993-1-8 4.5.1(2): a fillet weld shorter than 30 mm or 6 a carries no load.
    f.L_eff = l_eff;
    f.Six_a = Least_Length_Throats * a;
    // The two limits are tested separately, without tolerance, so both lines can appear. With a =
    // 6 a length of 33 mm passes 30 mm but misses 6 a = 36 mm; 6 a is the stricter limit once a
    // exceeds 5 mm.
    f.Too_Short = l_eff < Least_Weld_Length;
    f.Below_6a = l_eff < f.Six_a;
    return f;
}

void Write_Effective_Length_Finding(const WELD_LENGTH_FINDING& f, std::FILE* list, const char* label, int list_all)
{
    if (list == nullptr || !f.Applies) {
        return;
    }
    const char* text = label != nullptr ? label : "";
    if (list_all != 0 || f.Too_Short) {
        // The 30 mm in the text is fixed, while the sign compares with Least_Weld_Length, so the
        // two must be changed together.
        Write_OLI_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", OLI_Line_Prefix, text, f.L_eff,
                       Get_Compare_Sign_LE(float(f.L_eff), float(Least_Weld_Length)));
        if (f.Too_Short) {
            Write_OLI_Text(list, "  ê  statisch nicht wirksam %s\n", Get_Purple_Alarm_Mark());
        } else {
            Write_OLI_Text(list, "  %s\n", Get_Purple_Ok_Mark());
        }
    }
    if (list_all != 0 || f.Below_6a) {
        Write_OLI_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm", OLI_Line_Prefix, text,
                       f.L_eff, Get_Compare_Sign_LE(float(f.L_eff), float(f.Six_a)), OLI_Times_Sign, f.Six_a);
        if (f.Below_6a) {
            Write_OLI_Text(list, "  ê  statisch nicht wirksam %s\n", Get_Purple_Alarm_Mark());
        } else {
            Write_OLI_Text(list, "  %s\n", Get_Purple_Ok_Mark());
        }
    }
}

int Check_Effective_Weld_Length(int kind, int full_penetration, double a, double l_eff, std::FILE* list,
                                const char* label, int list_all)
{
    const WELD_LENGTH_FINDING f = Effective_Length_Finding(kind, full_penetration, a, l_eff);
    Write_Effective_Length_Finding(f, list, label, list_all);
    return f.Ineffective() ? 1 : 0;
}
