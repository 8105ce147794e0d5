// Checks of the splice plate sets of a cover-plate splice: the plates against the beams they join, and the bolt
// distances against EN 1993-1-8 Table 3.3.

#include "connections/joint/splice_plates.h"

#include "base/text_format.h"
#include "connections/joint/joint_listing_text.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <string>

namespace {

constexpr double Tolerance = 0.001;
constexpr double Distance_Given = 0.01;
constexpr int Plate_Full_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL;
constexpr int Plate_Width_Thickness = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH;
constexpr int Maximum_Check = 1;

struct BEAM_ROOM
{
    double c_top = 0.0, c_bottom = 0.0;
    double t_top = 0.0, t_bottom = 0.0;
};

BEAM_ROOM Room_of(const STEEL_PROFILE& p, bool corners)
{
    BEAM_ROOM r;
    if (corners) {
        Get_Profile_Corner_Sizes(&p, &r.c_top, &r.c_bottom, nullptr, nullptr);
    }
    // A flat bar has no flanges.
    if (p.type != PROFILE_FLAT) {
        r.t_top = p.t_fo;
        r.t_bottom = p.t_fu;
    }
    return r;
}

int Red(std::FILE* out, int show, const std::string& line, const std::string& box)
{
    if (out != nullptr) {
        Write_OLI_Text(out, "%s %s\n", line.c_str(), Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("%s", box.c_str());
    }
    return 1;
}

int Check_Web_Set(SPLICE_PLATE_SET& set, const STEEL_PROFILE* L, const STEEL_PROFILE* R, double dz, double d,
                  std::FILE* out, int show, const char* label, bool corners)
{
    set.Inner_Plate_Used = 0;
    int failed = Check_Plate(&set.Outer_Plate, out, show, Plate_Full_Mask, label) != 0 ? 1 : 0;
    if (L == nullptr || R == nullptr) {
        return failed;
    }
    const char* word = L->type == PROFILE_FLAT ? "L" : "Stegl";
    const BEAM_ROOM l = Room_of(*L, corners), r = Room_of(*R, corners);
    const double above_L = L->values.z_s - l.c_top - l.t_top;
    const double above_R = R->values.z_s - r.t_top - r.c_top - dz;
    const double below_L = L->h - l.c_bottom - l.t_bottom - L->values.z_s;
    const double below_R = dz - r.c_bottom + R->h - R->values.z_s - r.t_bottom;
    const double A = std::min(above_L, above_R), B = std::min(below_L, below_R);
    const double b_o = set.Outer_Plate.B;
    if (b_o > A + B + Tolerance) {
        failed |= Red(
            out, show,
            Format_Report_String("%sBreite der %sasche %.1lf mm > max b = %.1lf mm", OLI_Line_Prefix, word, b_o, A + B),
            Format_Report_String("%sasche zu breit !", word));
    }
    SPLICE_BOLT_GROUP* groups[] = {&set.Left_Bolts, &set.Right_Bolts};
    for (SPLICE_BOLT_GROUP* g : groups) {
        g->Edge_Distance_2 = b_o - g->Edge_Distance - (g->Bolts_per_Row - 1) * g->Cross_Pitch;
    }
    const double top = b_o / 2.0 - d, bottom = b_o / 2.0 + d;
    if (above_L + Tolerance < top || above_R + Tolerance < top) {
        Red(out, show, Format_Report_String("%s%sasche zu weit oben (úz = %.1lf mm)", OLI_Line_Prefix, word, A - top),
            Format_Report_String("%sasche zu weit oben !", word));
    }
    if (below_L + Tolerance < bottom || below_R + Tolerance < bottom) {
        Red(out, show,
            Format_Report_String("%s%sasche zu weit unten (úz = %.1lf mm)", OLI_Line_Prefix, word, B - bottom),
            Format_Report_String("%sasche zu weit unten !", word));
    }
    set.Outer_Face_Offset = (L->t_w - R->t_w) / 2.0;
    return failed;
}

int Check_Flange_Set(SPLICE_PLATE_SET& set, const STEEL_PROFILE* L, const STEEL_PROFILE* R, double dz, int position,
                     std::FILE* out, int show, const char* label, bool corners)
{
    const bool top = position == SPLICE_TOP_FLANGE;
    int failed = Check_Plate(&set.Outer_Plate, out, show, Plate_Full_Mask, "Außenlasche: ") != 0 ? 1 : 0;
    const double b_o = set.Outer_Plate.B;
    const bool profiles = L != nullptr && R != nullptr;
    if (profiles) {
        const double limit = top ? std::min(L->b_o, R->b_o) : std::min(L->b_u, R->b_u);
        if (b_o > limit + Tolerance) {
            failed |= Red(out, show,
                          Format_Report_String("%s%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm",
                                               OLI_Line_Prefix, label, b_o, limit),
                          Format_Report_String("%sAußenlasche zu breit !", label));
        }
    }
    const SPLICE_BOLT_GROUP& gl = set.Left_Bolts;
    const SPLICE_BOLT_GROUP& gr = set.Right_Bolts;
    set.Middle_Pitch_2 = b_o - (gl.Edge_Distance + gr.Edge_Distance + (gr.Bolts_per_Row - 1) * gr.Cross_Pitch +
                                (gl.Bolts_per_Row - 1) * gl.Cross_Pitch);
    if (profiles) {
        const double zl = L->values.z_s, zr = R->values.z_s;
        set.Outer_Face_Offset = top ? zl - zr + dz : (zr - dz) + (L->h - R->h) - zl;
        const BEAM_ROOM l = Room_of(*L, corners), r = Room_of(*R, corners);
        set.Inner_Face_Offset =
            top ? (l.t_top - r.t_top) + (zr - dz) - zl : (zl - r.t_bottom) + dz + R->h + (l.t_bottom - zr) - L->h;
    }
    if (!set.Inner_Plate_Used) {
        return failed;
    }
    set.Inner_Plate.L = set.Outer_Plate.L;
    failed |= Check_Plate(&set.Inner_Plate, out, show, Plate_Width_Thickness, "Innenlasche: ") != 0 ? 1 : 0;
    if (profiles) {
        const BEAM_ROOM l = Room_of(*L, corners);
        const double limit = (b_o - L->t_w) / 2.0 - (top ? l.c_top : l.c_bottom);
        if (set.Inner_Plate.B > limit + Tolerance) {
            failed |= Red(out, show,
                          Format_Report_String("%s%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm",
                                               OLI_Line_Prefix, label, set.Inner_Plate.B, limit),
                          Format_Report_String("%sInnenlasche zu breit !", label));
        }
    }
    for (SPLICE_BOLT_GROUP* g : {&set.Left_Bolts, &set.Right_Bolts}) {
        g->Edge_Distance_2 = set.Inner_Plate.B - ((g->Bolts_per_Row - 1) * g->Cross_Pitch + g->Edge_Distance);
    }
    return failed;
}

int Check_Given_Distances(const SPLICE_BOLT_GROUP& g, std::FILE* out, int show)
{
    int failed = 0;
    const auto missing = [&](bool is_missing, const char* line, const char* box) {
        if (!is_missing) {
            return;
        }
        if (out != nullptr) {
            Write_OLI_Red_Message_Line(out, line);
        }
        if (show) {
            PrintMessage("%s", box);
        }
        failed = 1;
    };
    missing(g.End_Distance < Distance_Given, "Schraubenabstand e╬\\1╬r = 0", "Schraubenabstand e1 = 0");
    missing(g.Rows > 1 && g.Pitch < Distance_Given, "Schraubenabstand p╬\\1╬r = 0", "Schraubenabstand p1 = 0");
    missing(g.Edge_Distance < Distance_Given, "Schraubenabstand e╬\\2╬r = 0", "Schraubenabstand e2 = 0");
    missing(g.Bolts_per_Row > 1 && g.Cross_Pitch < Distance_Given, "Schraubenabstand p╬\\2╬r = 0",
            "Schraubenabstand p2 = 0");
    return failed;
}

int Check_Group_Spacing(const SPLICE_PLATE_SET& set, const SPLICE_BOLT_GROUP& g, const STEEL_PROFILE* L,
                        const STEEL_PROFILE* R, int position, const char* beam, bool already_failed, std::FILE* out,
                        int show, int detail)
{
    FASTENER fastener = g.Fastener;
    int failed = Check_Fastener(&fastener, out, show) != 0 ? 1 : 0;
    STEEL_PLATE other = set.Outer_Plate;
    if (L != nullptr && R != nullptr) {
        switch (position) {
        case SPLICE_TOP_FLANGE:
            other.T = std::min(L->t_fo, R->t_fo);
            other.B = std::min(L->b_o, R->b_o);
            break;
        case SPLICE_WEB:
            other.T = std::min(L->t_w, R->t_w);
            other.B = 2.0 * set.Outer_Plate.L;
            break;
        default:
            other.T = std::min(L->t_fu, R->t_fu);
            other.B = std::min(L->b_u, R->b_u);
            break;
        }
        other.L = 2.0 * set.Outer_Plate.L;
        other.Material = L->steel;
    }
    const double t_min = std::min(set.Outer_Plate.T, other.T);
    const int weathering = Is_Bolt_Size_M14_or_M18(set.Outer_Plate.Material.Grade_Index) == 1 ||
                                   Is_Bolt_Size_M14_or_M18(other.Material.Grade_Index) == 1
                               ? 1
                               : 0;
    const bool print = out != nullptr && detail > 0;
    if (print) {
        if (already_failed || failed) {
            Add_OLI_Vertical_Space(joint_detail::Listing_Indent_Step);
        }
        static constexpr const char* where[] = {" am Obergurt", " am Steg", " am Untergurt"};
        const bool flat_web = position == SPLICE_WEB && L != nullptr && L->type == PROFILE_FLAT;
        Write_OLI_Text(out, "%s╬_%s%sSchraubenabstände%s\n", OLI_Line_Prefix, beam != nullptr ? beam : "",
                       beam != nullptr ? " Träger: " : "", flat_web ? "" : where[std::clamp(position, 0, 2)]);
    }
    failed |= Check_Given_Distances(g, out, show);
    const double w2 = position == SPLICE_WEB ? 0.0 : set.Middle_Pitch_2;
    int found = 0;
    const auto rule = [&](const char* label, double e, double p, int direction) {
        found |= Check_Fastener_Spacing(fastener, t_min, e, p, direction, weathering, label, out, 0, print ? 1 : 0,
                                        Maximum_Check);
    };
    rule("vertikal:  ", g.Edge_Distance, g.Cross_Pitch, SPACING_ACROSS);
    rule("", g.Edge_Distance_2, w2, SPACING_ACROSS);
    rule("horizontal:", g.End_Distance, g.Pitch, SPACING_ALONG);
    rule("", 0.0, set.Middle_Pitch_1, SPACING_ALONG);
    rule("", g.End_Distance_2, 0.0, SPACING_ALONG);
    if ((found & SPACING_MAXIMUM_EXCEEDED) && out != nullptr) {
        Write_OLI_Text(out, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(out, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (found & SPACING_MINIMUM_MISSED) {
        if (out != nullptr) {
            Write_OLI_Text(out, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
            Write_OLI_Text(out, "%sSchraubenabstände überprüfen %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        if (show) {
            PrintMessage("Schraubenabstände überprüfen !");
        }
        failed = 1;
    }
    return failed;
}

} // namespace

int Check_Splice_Plate_Set(SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right, double dz,
                           double d, double gap, int position, std::FILE* list, int show, int detail, const char* label)
{
    (void)detail;
    if (set == nullptr) {
        return 0;
    }
    SPLICE_PLATE_SET& s = *set;
    for (SPLICE_BOLT_GROUP* g : {&s.Left_Bolts, &s.Right_Bolts}) {
        g->End_Distance_2 = g->Edge_Distance_2 = 0.0;
    }
    s.Middle_Pitch_1 = s.Middle_Pitch_2 = s.Outer_Face_Offset = s.Inner_Face_Offset = 0.0;
    const SPLICE_BOLT_GROUP& l = s.Left_Bolts;
    const SPLICE_BOLT_GROUP& r = s.Right_Bolts;
    if (!s.Outer_Plate_Used || l.Rows == 0 || l.Bolts_per_Row == 0 || r.Rows == 0 || r.Bolts_per_Row == 0) {
        return 0;
    }
    const bool corners = !(position == SPLICE_WEB && s.Chamfered_Edges);
    // Along the force: the left group's rows and end distance, the right group's rows, and the middle pitch w1.
    const double L = (l.Rows - 1) * l.Pitch + l.End_Distance, R = (r.Rows - 1) * r.Pitch;
    s.Middle_Pitch_1 = s.Outer_Plate.L - r.End_Distance - L - R;
    const double half = (s.Outer_Plate.L - gap) / 2.0;
    s.Left_Bolts.End_Distance_2 = half - L;
    s.Right_Bolts.End_Distance_2 = half - r.End_Distance - R;
    const char* name = label != nullptr ? label : "";
    if (position == SPLICE_WEB) {
        return Check_Web_Set(s, left, right, dz, d, list, show, name, corners);
    }
    return Check_Flange_Set(s, left, right, dz, position, list, show, name, corners);
}

int Check_Splice_Bolt_Spacing(const SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right,
                              int position, std::FILE* list, int show, int detail)
{
    if (set == nullptr || !set->Outer_Plate_Used) {
        return 0;
    }
    const bool equal = Compare_Splice_Bolt_Groups(&set->Left_Bolts, &set->Right_Bolts) == 1;
    int failed = Check_Group_Spacing(*set, set->Left_Bolts, left, right, position, equal ? nullptr : "linker", false,
                                     list, show, detail);
    if (!equal) {
        failed |= Check_Group_Spacing(*set, set->Right_Bolts, left, right, position, "rechter", failed != 0, list, show,
                                      detail);
    }
    return failed;
}
