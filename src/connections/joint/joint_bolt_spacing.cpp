// Bolt spacing of the end plates of a joint: EN 1993-1-8 Table 3.3 for the end plate and the column flange, and
// the room for the bolts beside the column flange.

#include "connections/joint/joint_bolt_spacing.h"

#include "connections/joint/joint_listing_text.h"
#include "connections/joint/splice_plates.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>

namespace joint_detail {
namespace {

constexpr double Value_Given = 0.001;
constexpr int Check_and_Report = 1;
constexpr int Minimum_Distances_Only = 2;
constexpr int Maximum_Check = 1;

bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

/// Weathering steels (grade indices 12 and 13) have their own maximum distances.
bool Weathering(const STEEL_PLATE& a, const STEEL_MATERIAL& b)
{
    return Is_Bolt_Size_M14_or_M18(a.Material.Grade_Index) == 1 || Is_Bolt_Size_M14_or_M18(b.Grade_Index) == 1;
}

struct SPACING_RUN
{
    const FASTENER& fastener;
    double t_min;
    int weathering;
    std::FILE* list;
    int print;
    int found = 0;

    void Check(const char* label, double e, double p, int direction)
    {
        found |=
            Check_Fastener_Spacing(fastener, t_min, e, p, direction, weathering, label, list, 0, print, Maximum_Check);
    }
};

int Summarise(const JOINT_GEOMETRY& g, int found, std::FILE* out, int show)
{
    if (out != nullptr && g.Bolt_Spacing_Check == Minimum_Distances_Only) {
        if (found & SPACING_MINIMUM_MISSED) {
            Write_OLI_Text(out, "%s%s", OLI_Line_Prefix, Get_Red_Colour_Markup());
            Write_OLI_Text(out, "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
                                "einzuhalten !!");
            Write_OLI_Text(out, "%s\n", Get_Colour_Reset_Markup());
        }
        return 0;
    }
    if ((found & SPACING_MAXIMUM_EXCEEDED) && out != nullptr) {
        Write_OLI_Text(out, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(out, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (!(found & SPACING_MINIMUM_MISSED)) {
        return 0;
    }
    if (out != nullptr) {
        Write_OLI_Text(out, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        Write_OLI_Text(out, "%sSchraubenabstände am Stirnblech überprüfen %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("Schraubenabstände am Stirnblech überprüfen !");
    }
    return 1;
}

int Check_End_Plate(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int show)
{
    const bool splice = g.Joint_Kind == JOINT_BEAM_SPLICE;
    const STEEL_PROFILE& column = g.Column_Profile;
    const double b_p = s.End_Plate.B, e2 = s.Bolt_Edge_Distance;
    const double w2 = s.Bolts_per_Row == 4 ? s.Inner_Bolt_Distance : 0.0;
    int failed = 0;
    // The bolt axis beside the column flange: e'2 = (b_c + 2 e2 − b_p) / 2.
    const double e2_column = (column.b_u + 2.0 * e2 - b_p) / 2.0;
    const bool column_flange = !splice;
    if (column_flange && e2_column < Value_Given) {
        if (g.Bolt_Spacing_Check == Minimum_Distances_Only) {
            if (out != nullptr) {
                Write_OLI_Text(out,
                               "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf "
                               "mm ¾ 0) %s\n",
                               OLI_Line_Prefix, e2_column, Get_Red_Alarm_Mark());
            }
        } else {
            if (out != nullptr) {
                Write_OLI_Text(out,
                               "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) "
                               "%s\n",
                               OLI_Line_Prefix, e2_column, Get_Red_Alarm_Mark());
            }
            if (show) {
                PrintMessage("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !",
                             e2_column);
            }
            failed = 1;
        }
    }
    const double t_min = splice ? s.End_Plate.T : std::min(s.End_Plate.T, column.t_fu);
    const int print = g.Bolt_Spacing_Check == Check_and_Report && out != nullptr ? 1 : 0;
    SPACING_RUN run{s.Fastener, t_min, Weathering(s.End_Plate, column.steel) ? 1 : 0, out, print};
    if (print) {
        if (failed) {
            Add_OLI_Vertical_Space(Listing_Indent_Step);
        }
        Write_OLI_Text(out, "%s╬_Schraubenabstände am Stirnblech\n", OLI_Line_Prefix);
    }
    run.Check("horizontal:", e2, w2, SPACING_ACROSS);
    run.Check("", 0.0, b_p - 2.0 * (e2 + w2), SPACING_ACROSS);
    run.Check("oben-unten:", s.First_Row_Distance, 0.0, SPACING_ALONG);
    run.Check("", s.Column_End_Distance, 0.0, SPACING_ALONG);
    for (int i = 0; i + 1 < std::min(s.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
        run.Check("", 0.0, s.Row_Pitch[i], SPACING_ALONG);
    }
    run.Check("", s.Last_Row_Distance, 0.0, SPACING_ALONG);
    if (column_flange && e2_column > Value_Given) {
        if (print) {
            Write_OLI_Text(out, "%s╬_Schraubenabstand vom Stützenrand\n", OLI_Line_Prefix);
        }
        run.Check("horizontal:", e2_column, 0.0, SPACING_ACROSS);
    }
    return failed | Summarise(g, run.found, out, show);
}

/// The three sets of a cover-plate splice; a bottom set equal to the top one is tested through the top one.
int Check_Cover_Plate_Spacing(const JOINT_GEOMETRY& g, std::FILE* out, int detail, int show)
{
    const STEEL_PROFILE* left = &g.Side[0].Beam_Profile;
    const STEEL_PROFILE* right = &g.Side[1].Beam_Profile;
    int failed = Check_Splice_Bolt_Spacing(&g.Splice_Top_Flange, left, right, SPLICE_TOP_FLANGE, out, show, detail);
    failed |= Check_Splice_Bolt_Spacing(&g.Splice_Web, left, right, SPLICE_WEB, out, show, detail);
    if (Compare_Splice_Plate_Sets(&g.Splice_Top_Flange, &g.Splice_Bottom_Flange) != 1) {
        failed |=
            Check_Splice_Bolt_Spacing(&g.Splice_Bottom_Flange, left, right, SPLICE_BOTTOM_FLANGE, out, show, detail);
    }
    return failed;
}

} // namespace

int Check_Joint_Bolt_Spacing(const JOINT_GEOMETRY& g, std::FILE* out, int detail, int show)
{
    if (g.Bolt_Spacing_Check <= 0 || (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2) ||
        g.Joint_Kind == JOINT_COLUMN_HEAD) {
        return 0;
    }
    if (g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES) {
        return Check_Cover_Plate_Spacing(g, out, detail, show);
    }
    int failed = 0;
    for (int side = 0; side < 2; ++side) {
        const JOINT_SIDE& s = g.Side[side];
        if (!Side_Used(g, side) || s.Connection_Kind != CONNECTION_END_PLATE) {
            continue;
        }
        const bool heading = g.Side_Selection == JOINT_SIDES_BOTH && out != nullptr && detail > 0;
        const double indent = Get_OLI_Left_Indent();
        if (heading) {
            Write_OLI_Text(out, "%sSchrauben %s:\n", OLI_Line_Prefix, side == 0 ? "rechts" : "links");
            Set_OLI_Left_Indent(indent + Listing_Indent_Step);
        }
        const int side_failed = Check_End_Plate(g, s, out, show);
        if (heading) {
            if (!side_failed) {
                Write_OLI_Text(out, "%s%s\n", OLI_Line_Prefix, Get_Purple_Ok_Mark());
            }
            Set_OLI_Left_Indent(indent);
        }
        failed |= side_failed;
    }
    return failed;
}

} // namespace joint_detail
