// The load cases of a joint in the output list: a heading that says where the forces act, the sign-convention
// sketch, and a table (five or more cases) or one block of lines per case. Forces in kN, moments in kNm.

#include "connections/joint/joint_listing.h"

#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

constexpr double N_to_kN = 0.001;
constexpr double Nmm_to_kNm = 1e-6;
/// A printed value up to this magnitude counts as zero.
constexpr double Printed_Zero = 0.001;
/// Cases from which the table form is used.
constexpr int Table_Form_Cases = 5;
/// Cases and columns beyond which a table breaks over pages.
constexpr int Long_Table_Cases = 20;
constexpr int Wide_Table_Columns = 9;
/// Layout flags of a table that may break (640) and of the text after it (896); the bookmark kind of tables.
constexpr unsigned Breaking_Table_Flags = 640;
constexpr unsigned Text_Flags = 896;
constexpr int Table_Bookmark = 14;
/// Column width in the table's layout line: 10 characters a column plus 4.5 for the case numbers.
constexpr double Column_Width = 10.0;
constexpr double Number_Column_Width = 4.5;
/// The visible width of a column head without its trailing blank.
constexpr int Component_Label_Width = 9;
/// The detail level that leaves the names out of the line form.
constexpr int Detail_without_Names = 3;
/// The tab interval of the line form.
constexpr double Line_Form_Tab = 5.0;
constexpr int Tab_Unit_Characters = 1;
/// The sketch beside the heading: the list's store slot, picture height and the margins and widths.
constexpr int Sketch_Slot = 1;
constexpr double Sketch_Height = 2.5;

const char* Component_Letter(int component)
{
    static constexpr const char* letters[] = {"N", "M", "V"};
    return letters[component];
}

const char* Unit(int component)
{
    return component == LOAD_M ? "kNm" : "kN";
}

double Printed(const JOINT_LOAD_CASE& c, int value)
{
    return c.Value[value] * (value % 3 == LOAD_M ? Nmm_to_kNm : N_to_kN);
}

bool Is_Two_Sided(const JOINT_GEOMETRY& g)
{
    return (g.Joint_Kind == JOINT_BEAM_TO_COLUMN && g.Side_Selection == JOINT_SIDES_BOTH) ||
           g.Joint_Kind == JOINT_COLUMN_HEAD;
}

/// The subscript of a value by variant and group, e.g. "b1,Ed", "j,c2,Ed", "d".
std::string Subscript(const JOINT& j, int variant, int group)
{
    const std::string side = Is_Two_Sided(j.Geometry) ? (group == 0 ? "1" : "2") : "";
    const bool beam = group < 2;
    const std::string column = group == 2 ? "c1" : "c2";
    switch (variant) {
    case LOAD_VARIANT_AXIS_INTERSECTION:
        return beam ? "j,b" + side + ",Ed" : "j," + column + ",Ed";
    case LOAD_VARIANT_FACE_NORMAL_PLANE:
        return beam ? "d" + side : column;
    default:
        return beam ? "b" + side + ",Ed" : column + ",Ed";
    }
}

void Write_Heading(const JOINT& j, std::FILE* out, int variant)
{
    switch (variant) {
    case LOAD_VARIANT_FACE_SYSTEM_AXES:
    case LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS:
        Write_OLI_Text(out, "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n",
                       OLI_Line_Prefix);
        break;
    case LOAD_VARIANT_AXIS_INTERSECTION: {
        const bool haunch = j.Geometry.Side[0].Beam_Haunched || j.Geometry.Side[1].Beam_Haunched;
        Write_OLI_Text(out, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen%s\n", OLI_Line_Prefix,
                       haunch && j.Load_List.List_Option_2 ? " bezogen auf die ungevoutete Trägerachse" : "");
        break;
    }
    case LOAD_VARIANT_FACE_NORMAL_PLANE:
        Write_OLI_Text(out, "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n",
                       OLI_Line_Prefix);
        break;
    default:
        break;
    }
}

/// The picture name of the sign convention and whether it is the wide one (margin 13 cm, 4 cm wide).
bool Sketch_Name(const JOINT_GEOMETRY& g, int variant, std::string& name, bool& wide)
{
    if (variant == LOAD_VARIANT_AXIS_INTERSECTION || variant == LOAD_VARIANT_FACE_NORMAL_OPPOSITE) {
        return false;
    }
    const bool one = g.Side_Selection == JOINT_SIDES_1;
    wide = false;
    switch (g.Joint_Kind) {
    case JOINT_BEAM_TO_COLUMN:
        name = g.Side_Selection == JOINT_SIDES_BOTH ? "kos_lasten1b" : (one ? "kos_lasten1a" : "kos_lasten1");
        wide = g.Side_Selection == JOINT_SIDES_BOTH;
        break;
    case JOINT_BEAM_SPLICE:
        name = "kos_lasten";
        break;
    case JOINT_FRAME_CORNER:
        if (g.Joint_Variant == 3) {
            name = one ? "kos_lasten3a" : "kos_lasten3";
        } else {
            name = one ? "kos_lasten2a" : "kos_lasten2";
            wide = true;
        }
        break;
    default:
        name = "kos_lasten2";
        wide = true;
        break;
    }
    name += variant == LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS ? "_1" : "_0";
    return true;
}

void Write_Sketch(const JOINT& j, std::FILE* out, int variant)
{
    std::string name;
    bool wide = false;
    if (!j.Print_Options.sketches || !Sketch_Name(j.Geometry, variant, name, wide)) {
        return;
    }
    constexpr float wide_margin = 13.0F, narrow_margin = 14.0F;
    constexpr double wide_width = 4.0, narrow_width = 3.0;
    OLI_storeYPosition(out, Sketch_Slot);
    OLI_setMarginsCM(out, 1, wide ? wide_margin : narrow_margin, 0.0F);
    Write_OLI_Symbol_Picture(out, name.c_str(), wide ? wide_width : narrow_width, Sketch_Height);
    OLI_restoreYPosition(out, Sketch_Slot);
    OLI_setMarginsCM(out, 1, 0.0F, 0.0F);
}

/// Which of the twelve values are shown: those non-zero in some case. The forces normal to the opposite face
/// (variant 3) are not listed: only the case numbers and names.
std::array<bool, Joint_Load_Case_Value_Count> Shown_Values(const std::vector<JOINT_LOAD_CASE>& cases, int count,
                                                           int variant)
{
    std::array<bool, Joint_Load_Case_Value_Count> shown{};
    if (variant == LOAD_VARIANT_FACE_NORMAL_OPPOSITE) {
        return shown;
    }
    for (int i = 0; i < count; ++i) {
        for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
            shown[v] = shown[v] || std::fabs(Printed(cases[i], v)) > Printed_Zero;
        }
    }
    return shown;
}

void Write_Table(const JOINT& j, std::FILE* out, int variant, const std::vector<JOINT_LOAD_CASE>& cases, int count)
{
    const auto shown = Shown_Values(cases, count, variant);
    int columns[4] = {};
    for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
        columns[v / 3] += shown[v] ? 1 : 0;
    }
    const int total = columns[0] + columns[1] + columns[2] + columns[3];
    const bool group_1 = columns[0] > 0;
    End_OLI_Paragraph(out);
    OLI_setFlags(out, Breaking_Table_Flags);
    OLI_setBookmark(out, Table_Bookmark, "");
    std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", group_1 ? 1 : 0);
    if (group_1) {
        std::string title;
        for (int v = 0; v < 3; ++v) {
            if (shown[v]) {
                title += (title.empty() ? "" : ", ") + std::string(Component_Letter(v)) + "╬\\" +
                         Subscript(j, variant, 0) + "╬r";
            }
        }
        const bool ec3_signs = variant == LOAD_VARIANT_FACE_SYSTEM_AXES || variant == LOAD_VARIANT_FACE_NORMAL_PLANE;
        std::fprintf(out, "%s: Schnittgrößen nach der %s\n", title.c_str(),
                     ec3_signs ? "Vorzeichenregel des EC 3-1-8" : "Vorzeichenregel der Statik");
    }
    std::fprintf(out, "1 1 -1 -1 6");
    if (total >= Wide_Table_Columns || j.Load_List.Count > Long_Table_Cases) {
        std::fprintf(out, " 0 0 0 0 0 0 0 %d", 2);
    }
    const int c1 = columns[0], c2 = c1 + columns[1], c3 = c2 + columns[2], c4 = c3 + columns[3];
    std::fprintf(out, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", Column_Width * c1 + Number_Column_Width,
                 Column_Width * c2 + Number_Column_Width, Column_Width * c3 + Number_Column_Width,
                 Column_Width * c4 + Number_Column_Width);
    std::fprintf(out, " Lk  ");
    for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
        if (shown[v]) {
            // Right-aligned in a column of ten characters, the mark-up codes taking no room.
            const std::string sub = Subscript(j, variant, v / 3);
            const int visible = 1 + static_cast<int>(sub.size());
            const std::string head =
                std::string(Component_Label_Width > visible ? Component_Label_Width - visible : 0, ' ') +
                Component_Letter(v % 3) + "╬\\" + sub + "╬r ";
            std::fprintf(out, "%s", head.c_str());
        }
    }
    std::fprintf(out, "\n --  ");
    for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
        if (shown[v]) {
            std::fprintf(out, "     %-3s  ", Unit(v % 3));
        }
    }
    std::fprintf(out, "\n");
    for (int i = 0; i < count; ++i) {
        std::fprintf(out, " %-4d", i + 1);
        for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
            if (!shown[v]) {
                continue;
            }
            const double value = Printed(cases[i], v);
            if (std::fabs(value) > Printed_Zero) {
                std::fprintf(out, "%9.2lf ", value);
            } else {
                std::fprintf(out, "     ---  ");
            }
        }
        char name[Joint_Load_Case_Name_Size] = {};
        std::memcpy(name, cases[i].Name, sizeof name - 1);
        Trim_Blanks(name);
        std::fprintf(out, name[0] != '\0' ? "  %s\n" : "%s\n", name);
    }
    std::fprintf(out, "#END_OF_TEXT\n");
    OLI_setYPositionCM(out, 1, -0.5F);
    OLI_setFlags(out, Text_Flags);
    Write_OLI_Text(out, " \n");
    Add_OLI_Vertical_Space(-0.3);
}

void Write_Group_Line(const JOINT& j, std::FILE* out, int variant, const JOINT_LOAD_CASE& c, int group)
{
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        any = any || std::fabs(Printed(c, 3 * group + k)) > Printed_Zero;
    }
    if (!any) {
        return;
    }
    Write_OLI_Text(out, " ╬t");
    for (int k = 0; k < 3; ++k) {
        const double value = Printed(c, 3 * group + k);
        if (std::fabs(value) > Printed_Zero) {
            Write_OLI_Text(out, "%s╬\\%s╬r = %.2lf %s  ", Component_Letter(k), Subscript(j, variant, group).c_str(),
                           value, Unit(k));
        }
    }
    static constexpr const char* ends[] = {"(rechts)", "(links)", "(unten)", "(oben)"};
    const bool beam = group < 2;
    if (!beam || Is_Two_Sided(j.Geometry)) {
        Write_OLI_Text(out, "%s", ends[group]);
    }
    Write_OLI_Text(out, "\n");
}

/// The forces of the column end c1 of a frame corner, in kN and kNm, from the two beam groups by equilibrium of the
/// corner at the intersection of the system axes: N with its sign, M and V as magnitudes. θ is the inclination of
/// the selected side's beam (its effective inclination, or the given one when the forces are taken unturned).
std::array<double, 3> Derived_Column_Forces(const JOINT& j, const JOINT_LOAD_CASE& c)
{
    const JOINT_GEOMETRY& g = j.Geometry;
    const JOINT_SIDE& side = g.Side[g.Side_Selection == JOINT_SIDES_1 ? 1 : 0];
    const double theta =
        (j.Load_List.List_Option_2 ? side.Beam_Inclination : side.Effective_Inclination) * std::numbers::pi / 180.0;
    const double s = std::sin(theta), co = std::cos(theta);
    const double n1 = Printed(c, LOAD_GROUP_BEAM_0 + LOAD_N), m1 = Printed(c, LOAD_GROUP_BEAM_0 + LOAD_M),
                 v1 = Printed(c, LOAD_GROUP_BEAM_0 + LOAD_V);
    const double n2 = Printed(c, LOAD_GROUP_BEAM_1 + LOAD_N), m2 = Printed(c, LOAD_GROUP_BEAM_1 + LOAD_M),
                 v2 = Printed(c, LOAD_GROUP_BEAM_1 + LOAD_V);
    if (g.Side_Selection == JOINT_SIDES_1) {
        return {co * v1 + s * n1 - s * n2 - co * v2, std::fabs(m2 - m1), std::fabs(s * v1 + co * (n2 - n1) - s * v2)};
    }
    return {s * n1 + co * v2 - co * v1 - s * n2, std::fabs(m1 - m2), std::fabs(s * v1 + co * n1 - s * v2 - co * n2)};
}

/// A frame corner (not of variant 3) whose column end c1 holds no forces in the intersection of the system axes
/// gets them derived from the beams.
bool Derives_Column_Forces(const JOINT& j, int variant, const JOINT_LOAD_CASE& c)
{
    if (variant != LOAD_VARIANT_AXIS_INTERSECTION || j.Geometry.Joint_Kind != JOINT_FRAME_CORNER ||
        j.Geometry.Joint_Variant == 3) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(Printed(c, LOAD_GROUP_COLUMN_1 + k)) > Printed_Zero) {
            return false;
        }
    }
    return true;
}

void Write_Derived_Column_Line(const JOINT& j, std::FILE* out, int variant, const JOINT_LOAD_CASE& c)
{
    const std::array<double, 3> forces = Derived_Column_Forces(j, c);
    bool any = false;
    for (double value : forces) {
        any = any || std::fabs(value) > Printed_Zero;
    }
    if (!any) {
        return;
    }
    Write_OLI_Text(out, " ╬t");
    const std::string sub = Subscript(j, variant, LOAD_GROUP_COLUMN_1 / 3);
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(forces[k]) > Printed_Zero) {
            Write_OLI_Text(out, "%s╬\\%s╬r = %.2lf %s  ", Component_Letter(k), sub.c_str(), forces[k], Unit(k));
        }
    }
    Write_OLI_Text(out, "(unten)\n");
}

void Write_Lines(const JOINT& j, std::FILE* out, int detail, int variant, const std::vector<JOINT_LOAD_CASE>& cases,
                 int count)
{
    if (variant == LOAD_VARIANT_FACE_NORMAL_OPPOSITE) {
        return;
    }
    Set_OLI_Tab_Interval(Tab_Unit_Characters, Line_Form_Tab);
    for (int i = 0; i < count; ++i) {
        const JOINT_LOAD_CASE& c = cases[i];
        char name[Joint_Load_Case_Name_Size] = {};
        std::memcpy(name, c.Name, sizeof name - 1);
        Trim_Blanks(name);
        Write_OLI_Text(out, "%sLk %d", OLI_Line_Prefix, i + 1);
        if (detail < Detail_without_Names && name[0] != '\0') {
            Write_OLI_Text(out, ": ╬t%s\n%s", Format_Grey_Text(name), OLI_Line_Prefix);
        } else {
            Write_OLI_Text(out, ":");
        }
        bool zero = true;
        for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
            zero = zero && std::fabs(Printed(c, v)) <= Printed_Zero;
        }
        if (zero) {
            Write_OLI_Text(out, "\n");
            continue;
        }
        for (int group = 0; group < 4; ++group) {
            if (group == LOAD_GROUP_COLUMN_1 / 3 && Derives_Column_Forces(j, variant, c)) {
                Write_Derived_Column_Line(j, out, variant, c);
            } else {
                Write_Group_Line(j, out, variant, c, group);
            }
        }
    }
    End_OLI_Paragraph(out);
}

} // namespace

void Write_Joint_Load_Case_Tables(const JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || list == nullptr) {
        return;
    }
    const JOINT_LOAD_LIST& loads = joint->Load_List;
    const int array = Get_Joint_Load_Array(loads.Variant);
    if (loads.Count < 1 || array < 0 || static_cast<int>(loads.Cases[array].size()) < loads.Count) {
        return;
    }
    if (loads.Count == 1 && !Is_Joint_Load_Case_Nonzero(&loads, 0) &&
        loads.Variant != LOAD_VARIANT_FACE_NORMAL_OPPOSITE) {
        return;
    }
    const bool table = loads.Count >= Table_Form_Cases;
    const bool two_sided_table = table && joint->Geometry.Joint_Kind == JOINT_BEAM_TO_COLUMN &&
                                 joint->Geometry.Side_Selection == JOINT_SIDES_BOTH;
    if (!two_sided_table) {
        Write_Sketch(*joint, list, loads.Variant);
    }
    Write_Heading(*joint, list, loads.Variant);
    if (table) {
        Write_Table(*joint, list, loads.Variant, loads.Cases[array], loads.Count);
    } else {
        Write_Lines(*joint, list, detail, loads.Variant, loads.Cases[array], loads.Count);
    }
}
