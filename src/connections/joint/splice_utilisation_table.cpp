// The utilisation table of a splice-plate joint: per load case the utilisations that the sibling splice-plate
// program stored with the joint. This program never fills them, so the table appears only for records that carry
// them.

#include "connections/joint/splice_plates.h"

#include "host/print/list_directives.h"
#include "report/tables/table_cells.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Serves two purposes: a utilisation up to this value neither opens a column nor prints as a
// number in the U column, and a height offset up to it still counts as none in the symmetry test.
constexpr double Shown_Limit = 0.001;
// The slack above 1 keeps rounding from marking a full utilisation: 1.0008 prints as 1.001 but is
// not shown as exceeded.
constexpr double Exceeded_Limit = 1.001;
constexpr double Maximum_Tolerance = 0.0001;
/// A beam utilisation below this marks a failed calculation: the maximum is then not starred.
constexpr double Failed_Beam_Limit = -0.1;
constexpr int Long_Table_Cases = 20;
constexpr double Column_Width = 8.0;
constexpr double Number_Column_Width = 4.5;
constexpr unsigned Text_Flags = 896;
constexpr int Legend_Style = 3;
constexpr int Text_Style = 4;
constexpr int Items_per_Line = 3;

// Symmetric means equal beam profiles, no height offset, and equal left and right bolt groups in
// all three sets. The table then shows a single beam, so each condition must hold before the
// second beam's columns may be dropped.
bool Is_Symmetric(const JOINT& j)
{
    const JOINT_GEOMETRY& g = j.Geometry;
    if (Compare_Profiles(&g.Side[0].Beam_Profile, &g.Side[1].Beam_Profile) != 1 ||
        std::fabs(g.Splice_Height_Offset) > Shown_Limit) {
        return false;
    }
    for (const SPLICE_PLATE_SET* set : {&g.Splice_Top_Flange, &g.Splice_Web, &g.Splice_Bottom_Flange}) {
        if (Compare_Splice_Bolt_Groups(&set->Left_Bolts, &set->Right_Bolts) != 1) {
            return false;
        }
    }
    return true;
}

// The columns the table needs and the maximum to star, gathered over all cases before the first
// line is printed. Header, rows and legend all follow these flags, which keeps them in step.
struct SHOWN
{
    bool plates = false;
    bool stress[2] = {};
    bool ct[2] = {};
    double maximum = 0.0;
    bool failed_beam = false;
};

// The caller must make sure that results holds at least count entries. One case above Shown_Limit
// is enough to open a column for the whole table.
SHOWN Find_Shown(const std::vector<JOINT_CASE_RESULT>& results, int count, bool symmetric)
{
    SHOWN s;
    for (int i = 0; i < count; ++i) {
        const JOINT_CASE_RESULT& r = results[i];
        s.plates = s.plates || r.Plate_Utilisation > Shown_Limit;
        // For a symmetric joint the flags of beam 1 stay false, and its values are not searched
        // for a failed calculation either.
        for (int b = 0; b < (symmetric ? 1 : 2); ++b) {
            s.stress[b] = s.stress[b] || r.Beam_Stress_Utilisation[b] > Shown_Limit;
            s.ct[b] = s.ct[b] || r.Beam_CT_Utilisation[b] > Shown_Limit;
            s.failed_beam = s.failed_beam || r.Beam_Stress_Utilisation[b] < Failed_Beam_Limit ||
                            r.Beam_CT_Utilisation[b] < Failed_Beam_Limit;
        }
        s.maximum = std::max(s.maximum, r.Joint_Utilisation);
    }
    // A single failed beam removes the star from the whole table: printed values lie above 0.001,
    // so none comes within 0.0001 of -1.
    if (s.failed_beam) {
        s.maximum = -1.0;
    }
    return s;
}

// Each branch fills eight visible characters, seven for the number and one for the mark, to keep
// the column aligned.
void Write_Joint_Cell(std::FILE* list, double u, double maximum)
{
    if (u <= Shown_Limit) {
        std::fputs("  ---   ", list);
        return;
    }
    const bool exceeded = u > Exceeded_Limit;
    const bool largest = std::fabs(u - maximum) <= Maximum_Tolerance;
    // Red takes precedence for the colour, the star for the mark. A maximum of 1.2 is red with a
    // star, a smaller 1.1 red with an exclamation mark, and a maximum of 0.85 blue with a star.
    std::fputs(exceeded ? Get_Red_Colour_Markup() : largest ? Get_Blue_Colour_Markup() : "", list);
    std::fprintf(list, "%7.3lf", u);
    std::fputs(largest ? "╬H*╬r" : exceeded ? "╬H!╬r" : " ", list);
    std::fputs(Get_Colour_Reset_Markup(), list);
}

// Explains only the columns that were printed; both beams share one entry per kind. The counter
// advances with the beam and joint entries alone, so U gets number 1 without beam columns and 3
// with both kinds.
void Write_Legend(std::FILE* list, const SHOWN& s)
{
    OLI_setYPositionCM(list, 1, -0.5F);
    OLI_setFlags(list, Text_Flags);
    Set_OLI_Text_Style(Legend_Style);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    int item = 1;
    if (s.plates) {
        Write_OLI_List_Item(list, 0, Items_per_Line, "U╬\\l╬r: Ausnutzung der Laschen");
    }
    if (s.stress[0] || s.stress[1]) {
        Write_OLI_List_Item(list, item++, Items_per_Line, "U╬\\╠╬r: Spannungsausnutzung der Träger");
    }
    if (s.ct[0] || s.ct[1]) {
        Write_OLI_List_Item(list, item++, Items_per_Line, "U╬\\c/t╬r: c/t-Ausnutzung der Träger");
    }
    Write_OLI_List_Item(list, item++, Items_per_Line, "U: Ausnutzung der Verbindung");
    Write_OLI_List_Item(list, 0, Items_per_Line, ", ╬H*╬r) maximale Ausnutzung");
    Write_OLI_Text(list, "\n");
    // Ends the legend style, so that text written afterwards does not inherit it.
    Set_OLI_Text_Style(Text_Style);
    Add_OLI_Vertical_Space(0.3);
}

} // namespace

void Write_Splice_Utilisation_Table(const JOINT* joint, std::FILE* list)
{
    if (joint == nullptr || list == nullptr) {
        return;
    }
    const int count = joint->Load_List.Count;
    const std::vector<JOINT_CASE_RESULT>& results = joint->Case_Results;
    // Guards the indexing by load case below. Too few results suppress the table entirely, heading
    // included; surplus results are ignored.
    if (count < 1 || static_cast<int>(results.size()) < count) {
        return;
    }
    const bool symmetric = Is_Symmetric(*joint);
    const SHOWN s = Find_Shown(results, count, symmetric);
    Write_OLI_Text(list, "%s╬HAusnutzungen", OLI_Line_Prefix);
    if (!symmetric) {
        Write_OLI_Text(list, "\n%s                     Träger links                        Träger rechts",
                       OLI_Line_Prefix);
    }
    End_OLI_Paragraph(list);
    // The U column is always there. Plates and two kinds for two beams bring the count to at most
    // 6, or 4 for a symmetric joint.
    int columns = 1 + (s.plates ? 1 : 0);
    for (int b = 0; b < 2; ++b) {
        columns += (s.stress[b] ? 1 : 0) + (s.ct[b] ? 1 : 0);
    }
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
    // From 21 cases on, further values join the same directive line, which is why the line break
    // is written only with the widths that follow.
    if (count > Long_Table_Cases) {
        std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    }
    // With four columns the two widths are 8 × 3 + 4.5 = 28.5 and 8 × 4 + 4.5 = 36.5.
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf\n", Column_Width * (columns - 1) + Number_Column_Width,
                 Column_Width * columns + Number_Column_Width);
    std::fputs(" Lk  ", list);
    if (s.plates) {
        std::fputs("   U╬\\l╬r   ", list);
    }
    // The order of the heads, stress then c/t for each beam, must be that of the cells in the rows
    // below.
    for (int b = 0; b < 2; ++b) {
        std::fputs(s.stress[b] ? "   U╬\\╠╬r   " : "", list);
        std::fputs(s.ct[b] ? "   U╬\\c/t╬r " : "", list);
    }
    std::fputs("   U    \n --  ", list);
    for (int k = 0; k < columns; ++k) {
        std::fputs("   ---  ", list);
    }
    std::fputs("\n", list);
    for (int i = 0; i < count; ++i) {
        const JOINT_CASE_RESULT& r = results[i];
        // Such a case keeps its number but gets a message in place of its cells, so stored
        // utilisations are not shown for it.
        if (r.Method_Not_Applicable) {
            std::fprintf(list, " %s%-4d  Verfahren nicht anwendbar%s\n", Get_Red_Colour_Markup(), i + 1,
                         Get_Colour_Reset_Markup());
            continue;
        }
        std::fprintf(list, " %-4d", i + 1);
        if (s.plates) {
            Write_OLI_Utilisation_Cell(list, r.Joint_Utilisation, r.Plate_Utilisation);
        }
        for (int b = 0; b < 2; ++b) {
            if (s.stress[b]) {
                Write_OLI_Utilisation_Cell(list, r.Joint_Utilisation, r.Beam_Stress_Utilisation[b]);
            }
            if (s.ct[b]) {
                Write_OLI_Utilisation_Cell(list, r.Joint_Utilisation, r.Beam_CT_Utilisation[b]);
            }
        }
        // Only this last column can carry the star, since the maximum is taken from the joint
        // utilisations.
        Write_Joint_Cell(list, r.Joint_Utilisation, s.maximum);
        std::fputs("\n", list);
    }
    std::fputs("#END_OF_TEXT\n", list);
    Write_Legend(list, s);
}
