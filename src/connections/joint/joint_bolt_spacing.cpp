// Bolt spacing of the end plates of a joint: EN 1993-1-8 Table 3.3 for the end plate and the column flange, and
// the room for the bolts beside the column flange.

#include "connections/joint/joint_bolt_spacing.h"

#include "connections/joint/joint_bolt_distances.h"
#include "connections/joint/joint_listing_text.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <string_view>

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

/// The texts of a summary: the end plate or the angle legs.
struct SPACING_TEXTS
{
    const char* Line;
    const char* Box;
};
constexpr SPACING_TEXTS End_Plate_Texts{"%sSchraubenabstände am Stirnblech überprüfen %s\n",
                                        "Schraubenabstände am Stirnblech überprüfen !"};
constexpr SPACING_TEXTS Angle_Texts{"%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n",
                                    "Schraubenabstände an den Winkelschenkeln überprüfen !"};

int Summarise(const JOINT_GEOMETRY& g, int found, std::FILE* out, int show,
              const SPACING_TEXTS& texts = End_Plate_Texts)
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
        Write_OLI_Text(out, texts.Line, OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("%s", texts.Box);
    }
    return 1;
}

int Check_End_Plate(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int show, int* no_ok_line)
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
    BOLT_DISTANCE_FINDINGS distances;
    Check_Beam_Flange_Edge(s, out, distances);
    if (column_flange) {
        Check_Column_Web_Room(g, s, out, distances);
    }
    Write_T_Stub_Notes(g, s, out);
    if (!distances.Beyond_Beam_Flange) {
        Check_Weld_Distances(s, out, show);
    }
    *no_ok_line = distances.No_Ok_Line;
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
    failed |= Summarise(g, run.found, out, show);
    if (g.Bolt_Spacing_Check == Minimum_Distances_Only && (run.found & SPACING_MINIMUM_MISSED)) {
        *no_ok_line = 1;
    }
    failed |= Check_Flange_Distances(g, s, out, show);
    return failed;
}

/// The bolts between a tension strap and the beam's upper flange (frame corners).
int Check_Strap_Spacing(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int show)
{
    const STEEL_PROFILE& beam = s.Beam_Profile;
    STEEL_PLATE strap;
    strap.Material = g.Column_Profile.steel;
    strap.T = g.Tension_Plate_Thickness;
    strap.B = g.Strap_Width;
    const double t_min = std::min(strap.T, beam.t_fo);
    const int print = g.Bolt_Spacing_Check == Check_and_Report && out != nullptr ? 1 : 0;
    SPACING_RUN run{g.Strap_Fastener, t_min, Weathering(strap, beam.steel) ? 1 : 0, out, print};
    if (print) {
        Write_OLI_Text(out, "%s╬_Schraubenabstände an der Zuglasche\n", OLI_Line_Prefix);
    }
    run.Check("seitlich:", g.Strap_Edge_Distance, 0.0, SPACING_ACROSS);
    run.Check("", 0.0, g.Strap_Width - 2.0 * g.Strap_Edge_Distance, SPACING_ACROSS);
    run.Check("längs:", g.Strap_End_Distance, 0.0, SPACING_ALONG);
    const int rows = std::clamp(g.Strap_Bolt_Rows, 0, Joint_Max_Bolt_Rows);
    for (int i = 0; rows > 1 && i + 1 < rows; ++i) {
        run.Check("", 0.0, g.Strap_Row_Pitch[i], SPACING_ALONG);
    }
    return Summarise(g, run.found, out, show);
}

/// Room for a nut or washer: the larger of the washer and the mean nut width.
double Nut_Room(const FASTENER& f)
{
    return std::max(f.D_p, (f.S + f.E_corner) / 2.0);
}

int Report_Angle_Room(const JOINT_GEOMETRY& g, const char* member, std::FILE* out, int show)
{
    if (g.Bolt_Spacing_Check == Minimum_Distances_Only) {
        if (out != nullptr) {
            Write_OLI_Text(out, "%s%s: Abstände nicht ausführbar %s\n", OLI_Line_Prefix, member, Get_Red_Alarm_Mark());
        }
        return 0;
    }
    if (out != nullptr) {
        Write_OLI_Text(out, "%s%s: Abstände überprüfen %s\n", OLI_Line_Prefix, member, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("%s: Abstände überprüfen !%s", member, std::string_view(member) == "Flanschwinkel" ? "\n" : "");
    }
    return 1;
}

/// Flange angles: room for the nuts beside the flanges, then the spacing of both legs (EN 1993-1-8 Table 3.3).
int Check_Angle_Spacing(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int show)
{
    const STEEL_PROFILE& angle = s.Flange_Angle_Profile;
    const STEEL_PROFILE& beam = s.Beam_Profile;
    const double b_a = s.Flange_Angle_Length, e2 = s.Bolt_Edge_Distance, e_o = s.First_Row_Distance;
    const double c1 = Nut_Room(s.Fastener), c2 = Nut_Room(s.Angle_Fastener);
    int failed = 0;
    if ((g.Column_Profile.b_u + 2.0 * e2 - b_a) / 2.0 < c1 / 2.0) {
        failed |= Report_Angle_Room(g, "Stützenflansch", out, show);
    }
    if ((beam.b_o + 2.0 * e2 - b_a) / 2.0 < c2 / 2.0) {
        failed |= Report_Angle_Room(g, "Trägerflansch", out, show);
    }
    if (e2 < c1 / 2.0 || e2 < c2 / 2.0 || e_o < c1 / 2.0) {
        failed |= Report_Angle_Room(g, "Flanschwinkel", out, show);
    }
    if (s.Angle_Bolt_Rows <= 0) {
        return failed;
    }
    const double w2 = s.Bolts_per_Row == 4 ? s.Inner_Bolt_Distance : 0.0;
    STEEL_PLATE leg;
    leg.Material = angle.steel;
    leg.T = angle.t_w;
    leg.B = angle.h;
    const double t_min = std::min(leg.T, beam.t_fo);
    const int print = g.Bolt_Spacing_Check == Check_and_Report && out != nullptr ? 1 : 0;
    const int weathering = Weathering(leg, beam.steel) ? 1 : 0;
    SPACING_RUN column_leg{s.Fastener, t_min, weathering, out, print};
    if (print) {
        Write_OLI_Text(out, "%s╬_Schraubenabstände am Winkelschenkel 2 (Stütze)\n", OLI_Line_Prefix);
    }
    column_leg.Check("horizontal:", e2, w2, SPACING_ACROSS);
    column_leg.Check("", 0.0, b_a - 2.0 * (e2 + w2), SPACING_ACROSS);
    column_leg.Check("oben-unten:", e_o, 0.0, SPACING_ALONG);
    if (s.Column_End_Distance > Value_Given) {
        column_leg.Check("", s.Column_End_Distance, 0.0, SPACING_ALONG);
    }
    // The rows of the upper and the lower angle face each other across the beam.
    column_leg.Check("", 0.0, 2.0 * (angle.b_o - e_o) + beam.h, SPACING_ALONG);
    SPACING_RUN beam_leg{s.Angle_Fastener, t_min, weathering, out, print};
    if (print) {
        Write_OLI_Text(out, "%s╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)\n", OLI_Line_Prefix);
    }
    if (Program_Variant_Level >= 2) {
        beam_leg.Check("quer zur Kraftrichtung:", e2, w2, SPACING_ACROSS);
        beam_leg.Check("", 0.0, b_a - 2.0 * (e2 + w2), SPACING_ACROSS);
    }
    beam_leg.Check("in Kraftrichtung:", s.Angle_First_Row_Distance, 0.0, SPACING_ALONG);
    beam_leg.Check("", 0.0, s.Angle_Row_Pitch, SPACING_ALONG);
    return failed | Summarise(g, column_leg.found | beam_leg.found, out, show, Angle_Texts);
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
        const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
        if (!Side_Used(g, side) || (!end_plate && s.Connection_Kind != CONNECTION_FLANGE_ANGLES)) {
            continue;
        }
        const bool heading = g.Side_Selection == JOINT_SIDES_BOTH && out != nullptr && detail > 0;
        const double indent = Get_OLI_Left_Indent();
        if (heading) {
            Write_OLI_Text(out, "%sSchrauben %s:\n", OLI_Line_Prefix, side == 0 ? "rechts" : "links");
            Set_OLI_Left_Indent(indent + Listing_Indent_Step);
        }
        int no_ok_line = 0;
        int side_failed = 0;
        if (end_plate) {
            side_failed = Check_End_Plate(g, s, out, show, &no_ok_line);
            if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Tension_Strap) {
                side_failed |= Check_Strap_Spacing(g, s, out, show);
            }
        } else {
            side_failed = Check_Angle_Spacing(g, s, out, show);
        }
        if (heading) {
            if (!side_failed && !no_ok_line) {
                Write_OLI_Text(out, "%s%s\n", OLI_Line_Prefix, Get_Purple_Ok_Mark());
            }
            Set_OLI_Left_Indent(indent);
        }
        failed |= side_failed;
    }
    return failed;
}

} // namespace joint_detail
