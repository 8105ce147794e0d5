/*
 * Checks whether a bolt is screwed deep enough into a threaded hole of a plate. The minimum depth
 * comes from a strength formula or from a table by bolt and steel class, depending on the edition,
 * and is then compared with the fastener's Thread_Length. A combination that the rule in force
 * does not admit has no minimum and counts as failed; its reasons travel in the terms as flags
 * until the writer turns them into text. Forming the terms prints nothing, so the result is the
 * same with or without a list.
 */
#include "connections/bolts/threaded_hole_engagement.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_grades.h"

#include <array>
#include <cmath>

namespace {

constexpr double Tolerance = 0.001;
constexpr double Depth_Tolerance = 0.01; ///< mm: a depth this close below the minimum is taken as equal
// Marks a minimum that was never formed; a real one is not negative.
constexpr double Not_Admissible = -1.0;

// The first four values are column indices of Screw_In_Ratio. COLUMN_NONE lies one past the end
// and must be refused before the table is read.
enum STEEL_COLUMN : int
{
    COLUMN_S235 = 0,
    COLUMN_S275 = 1,
    COLUMN_S355 = 2,
    COLUMN_S420 = 3, ///< also high-strength steels
    COLUMN_NONE = 4,
};
// Row indices of Screw_In_Ratio under the same rule: ROW_NONE is no valid index.
enum BOLT_ROW : int
{
    ROW_4_6 = 0,
    ROW_5_6 = 1,
    ROW_8_8 = 2,
    ROW_10_9 = 3,
    ROW_NONE = 4,
};

/// L_t/d of a bolt screwed into a plate, by bolt class (rows) and steel class (columns).
constexpr std::array<std::array<double, 4>, 4> Screw_In_Ratio = {{
    {1.0, 1.0, 1.0, 1.0},
    {1.02, 1.0, 1.0, 1.0},
    {1.34, 1.23, 1.11, 1.06},
    {1.58, 1.43, 1.26, 1.19},
}};

/// The column of a plate's steel under the later edition, whose high-strength steels take that of S420.
int Steel_Column(const STEEL_PLATE& plate)
{
    const int grade = plate.Material.Nearest_Grade;
    // The yield strength is tested before the grade, so a high-strength steel takes the S420
    // column whatever its nearest grade is.
    if (Is_High_Strength_Yield(Grade_Yield_Strength(plate.Material))) {
        return COLUMN_S420;
    }
    if (Is_S235_Class_Grade(grade) != 0) {
        return COLUMN_S235;
    }
    if (Is_S275_Class_Grade(grade) != 0) {
        return COLUMN_S275;
    }
    if (Is_S355_Class_Grade(grade) != 0) {
        return COLUMN_S355;
    }
    return Is_S420_Class_Grade(grade) != 0 ? COLUMN_S420 : COLUMN_NONE;
}

int Bolt_Row(const FASTENER& f)
{
    if (f.User_Grade != 0) {
        // A user's own grade falls into the first row whose strength it does not exceed, so values
        // in between move up: f_ub = 600 takes the row of 8.8, where the ratios are at least as
        // large as in the row of 5.6. The extra 0.001 keeps exactly 800 in that row, and a
        // strength above 1000 has none.
        constexpr std::array<double, 4> upper = {400.001, 500.001, 800.001, 1000.001}; // N/mm², f_ub of the rows
        for (int row = ROW_4_6; row <= ROW_10_9; ++row) {
            if (f.F_ub < upper[static_cast<std::size_t>(row)]) {
                return row;
            }
        }
        return ROW_NONE;
    }
    switch (f.Grade_Index) {
    case BOLT_CLASS_4_6:
        return ROW_4_6;
    case BOLT_CLASS_5_6:
        return ROW_5_6;
    case BOLT_CLASS_8_8:
        return ROW_8_8;
    case BOLT_CLASS_10_9:
        return ROW_10_9;
    default:
        return ROW_NONE;
    }
}

/// EN 1993-1-8:2005: min e = d 600/f_u (0.3 + 0.4 f_ub/500), for a plate not stronger than the bolt.
void Earlier_Minimum(SCREW_IN_DEPTH_TERMS& t)
{
    // Refusing f_u <= 0 also keeps the division below from meeting a zero.
    t.Strengths_Refused = t.F_u > t.F_ub + Tolerance || t.F_u <= 0.0;
    t.Admissible = !t.Strengths_Refused;
    if (t.Admissible) {
        // For d = 20 mm, f_u = 360 and f_ub = 800 this is 20 * 600 / 360 * (0.3 + 0.64) = 31.3 mm.
        t.Minimum = t.D * 600.0 / t.F_u * (0.3 + 0.4 * t.F_ub / 500.0);
    }
}

/// The later edition: min e = d L_t/d for M12 to M36 by steel and bolt class.
void Later_Minimum(const STEEL_PLATE& plate, const FASTENER& f, SCREW_IN_DEPTH_TERMS& t)
{
    constexpr double smallest = 11.999, largest = 36.001; // mm: M12 to M36
    // All four reasons are gathered before the decision, so the text can name each that applies.
    // The limits are widened by 0.001 mm to admit exactly 12 and 36 mm.
    t.Size_Too_Small = f.D < smallest;
    t.Size_Too_Large = f.D > largest;
    const int column = Steel_Column(plate);
    t.Steel_Refused = column == COLUMN_NONE;
    const int row = Bolt_Row(f);
    t.Class_Refused = row == ROW_NONE;
    t.Admissible = !t.Size_Too_Small && !t.Size_Too_Large && !t.Steel_Refused && !t.Class_Refused;
    if (t.Admissible) {
        // Admissible has ruled out ROW_NONE and COLUMN_NONE, so both indices lie inside the table.
        // An M20 of class 8.8 in S235 gets 1.34 and needs 26.8 mm.
        t.Ratio = Screw_In_Ratio[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        t.Minimum = f.D * t.Ratio;
    }
}

/// An admissible bolt without a diameter has no minimum either: the depth cannot be shown sufficient.
bool Has_Minimum(const SCREW_IN_DEPTH_TERMS& t)
{
    return t.Admissible && t.Minimum >= 0.0;
}

void Write_Refusal(std::FILE* list, const char* what)
{
    Write_OLI_Text(list, "%s%s nicht zugelassen %s\n", OLI_Line_Prefix, what, Get_Red_Alarm_Mark());
}

} // namespace

SCREW_IN_DEPTH_TERMS Screw_In_Depth_Terms(const STEEL_PLATE& plate, const FASTENER& fastener, bool later_edition)
{
    SCREW_IN_DEPTH_TERMS t;
    t.Later_Edition = later_edition;
    t.D = fastener.D;
    t.F_u = plate.Material.Fu;
    t.F_ub = fastener.F_ub;
    // Both rules overwrite this only for an admissible combination.
    t.Minimum = Not_Admissible;
    if (later_edition) {
        Later_Minimum(plate, fastener, t);
    } else {
        Earlier_Minimum(t);
    }
    return t;
}

void Write_Screw_In_Refusals(const SCREW_IN_DEPTH_TERMS& t, std::FILE* list)
{
    if (list == nullptr || t.Admissible) {
        return;
    }
    // This reason comes only from the earlier edition, and the three below only from the later
    // one, so the two groups do not appear together.
    if (t.Strengths_Refused) {
        Write_OLI_Text(list, "%sFestigkeiten f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm² nicht zugelassen %s\n",
                       OLI_Line_Prefix, t.F_u, t.F_ub, Get_Red_Alarm_Mark());
    }
    if (t.Size_Too_Small || t.Size_Too_Large) {
        Write_OLI_Text(list, "%sSchraubegröße nicht zugelassen", OLI_Line_Prefix);
        Write_OLI_Text(list, t.Size_Too_Small ? " %.1lf mm < 12 mm" : " %.1lf mm > 36 mm", t.D);
        Write_OLI_Text(list, " %s\n", Get_Red_Alarm_Mark());
    }
    if (t.Steel_Refused) {
        Write_Refusal(list, "Stahlsorte");
    }
    if (t.Class_Refused) {
        Write_Refusal(list, "Schraubenfestigkeit");
    }
}

THREADED_HOLE_TERMS Threaded_Hole_Terms(const STEEL_PLATE& plate, const FASTENER& fastener, bool later_edition)
{
    THREADED_HOLE_TERMS t;
    // A pin leaves with Failed still false, so the check returns 0 for it.
    t.Applies = fastener.Kind != FASTENER_PIN;
    if (!t.Applies) {
        return t;
    }
    t.Minimum = Screw_In_Depth_Terms(plate, fastener, later_edition);
    t.Depth = fastener.Thread_Length;
    // Without a minimum the depth cannot be judged, and the refusal itself is the failure.
    if (!Has_Minimum(t.Minimum)) {
        t.Failed = true;
        return t;
    }
    const double minimum = t.Minimum.Minimum;
    // With a minimum of 26.80 mm, a depth of 26.795 mm passes and 26.78 mm fails.
    t.Failed = t.Depth + Depth_Tolerance <= minimum;
    // A depth that passes only through the tolerance is shown as its own minimum; otherwise the
    // text would put a larger minimum beside a positive mark.
    t.Shown = !t.Failed && t.Depth < minimum ? t.Depth : minimum;
    return t;
}

void Write_Threaded_Hole_Terms(const THREADED_HOLE_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || !t.Applies) {
        return;
    }
    const SCREW_IN_DEPTH_TERMS& m = t.Minimum;
    if (!Has_Minimum(m)) {
        Write_Screw_In_Refusals(m, list);
        return;
    }
    Write_OLI_Text(list, "%smin úe", OLI_Line_Prefix);
    if (detail >= DETAIL_LINE && m.Later_Edition) {
        Write_OLI_Text(list, " = d%sL╬\\t╬r/d", OLI_Times_Sign);
    } else if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)", OLI_Times_Sign, OLI_Times_Sign,
                       OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf mm", t.Shown);
    // A depth of practically zero gets neither comparison nor mark; only the minimum is printed,
    // while Failed still carries the result.
    if (t.Depth > Depth_Tolerance) {
        Write_OLI_Text(list, "  %s  úe = %.1lf mm  %s", Get_Compare_Sign_LE(float(t.Shown), float(t.Depth)), t.Depth,
                       t.Failed ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
    }
    if (detail >= DETAIL_INPUTS && m.Later_Edition) {
        Write_OLI_Text(list, "╬r, d = %.1lf mm, L╬\\t╬r/d = %.2lf", m.D, m.Ratio);
    } else if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²", m.D, m.F_u, m.F_ub);
    }
    Write_OLI_Text(list, "\n");
}

int Check_Threaded_Hole_Engagement(const STEEL_PLATE& plate, const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    // Only the value 1 selects the table; with any other value the strength formula applies.
    const THREADED_HOLE_TERMS t = Threaded_Hole_Terms(plate, joint.Fastener, EC3_NAD_Version == 1);
    Write_Threaded_Hole_Terms(t, list, detail);
    return t.Failed ? 1 : 0;
}
