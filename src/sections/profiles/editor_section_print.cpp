// Editor sections in the output list: line form, outline form and thick-walled form.

#include "sections/profiles/editor_section_print.h"

#include "sections/profiles/editor_section_geometry.h"
#include "sections/profiles/sheet_line_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Shared by all later prints once Set_Editor_Picture_Factor has changed it. It is multiplied by
// the picture's area in cm² for the line form; the outline form writes −1 in that place.
int Editor_Picture_Factor = 1710;

constexpr double mm_per_cm = 10.0;
// Converts the principal axis angle of the outline form, which is read in radians.
constexpr double Degrees_per_Radian = 57.29577951308232;
/// The line picture: 7 cm wide when it is wider than 7:9, else 9 cm high; the tables start 1.5 cm beside it.
constexpr double Wide_Ratio = 0.7777777777777778;
// The table margin 8.5 is the width 7.0 plus the gap 1.5; change them together. For the narrow
// case the margin is computed from the actual width.
constexpr double Wide_Width_cm = 7.0, High_Height_cm = 9.0, Table_Gap_cm = 1.5, Wide_Table_Margin_cm = 8.5;
/// The outline picture: 6 cm wide when it is wider than 4:3, else 4.5 cm high.
constexpr double Outline_Ratio = 1.3333333333333333;
// Here too the tables start beyond the widest picture: 8.5 cm against at most 6 cm.
constexpr double Outline_Width_cm = 6.0, Outline_Height_cm = 4.5, Outline_Table_Margin_cm = 8.5;
/// Layout words of the list viewer.
constexpr int Picture_Flags = 4295, Outline_Picture_Flags = 4231;
constexpr int Y_Before_Picture = 768, Y_After_Picture = 1024, Y_Heading_Gap = 256, Y_Reset = 4, Margin_Mode = 257;
/// Text record code and the symbol word of node marks.
constexpr int Text_Code = 210;
constexpr int Node_Symbol_Word = 1;

// Coordinates as the section gives them, without the centroid shift that the caches of the
// geometry functions apply. The centroid is therefore drawn at its own coordinates and not at the
// origin.
struct NODE
{
    int id = 0;
    double y = 0.0, z = 0.0; ///< cm
};

// The ends point into the node vector of Read_Line_Model. That vector must outlive the lines and
// must not grow or be reassigned while they are in use.
struct LINE
{
    int id = 0;
    double t = 0.0;
    const NODE* a = nullptr;
    const NODE* b = nullptr;
};

std::string Next_Line()
{
    std::string line;
    Next_Editor_Section_Line(&line);
    return line;
}

// For the text lines that print a number in any case. Where a missing value should drop its line,
// Write_Value_Line is used instead.
double Value_or_Zero(const EDITOR_SECTION* section, const char* key)
{
    double value = 0.0;
    return Get_Editor_Section_Value(section, key, &value) != 0 ? value : 0.0;
}

// The name is a fixed array that may be filled to its last character without a terminator, so the
// length is bounded by its size. Trailing blanks are cut, and a name of blanks alone becomes
// empty.
std::string Section_Name(const EDITOR_SECTION* section)
{
    std::string name(section->name, strnlen(section->name, sizeof section->name));
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : name.substr(0, last + 1);
}

// Callers write the line "1 0 1" directly before these two lines. With the heading switched off
// they write "0 0 0" and leave this call out, so line and text must stay together.
void Write_Heading_Lines(std::FILE* file, const EDITOR_SECTION* section, bool thin_walled)
{
    std::fprintf(file, " Sonderquerschnitt: %s\n", Section_Name(section).c_str());
    std::fprintf(file, thin_walled ? " importiert aus dem Programm ╬H╬_K7-PRYM╬r,  Typ: dünnwandig\n"
                                   : " importiert aus dem Programm ╬H╬_K7-PRYM╬r,  Typ: dickwandig (ohne Abbildung)\n");
}

// Reads all nodes before the first line, as the lines keep pointers to them. Rows are not checked
// for completeness: an unreadable node row leaves zeros. A line naming a node that isn't there
// makes the whole model fail.
bool Read_Line_Model(const EDITOR_SECTION* section, std::vector<NODE>& nodes, std::vector<LINE>& lines)
{
    constexpr int Max_Items = 10000;
    int n = 0, m = 0;
    if (Find_Editor_Section_Block(section, "NODES", &n) == 0 || n < 0 || n > Max_Items) {
        return false;
    }
    nodes.assign(static_cast<std::size_t>(n), NODE{});
    for (NODE& node : nodes) {
        std::sscanf(Next_Line().c_str(), "%d%lf%lf", &node.id, &node.y, &node.z);
    }
    if (Find_Editor_Section_Block(section, "LINES", &m) == 0 || m < 0 || m > Max_Items) {
        return false;
    }
    // With duplicate ids the first node is taken, as in the geometry functions.
    auto find = [&nodes](int id) -> const NODE* {
        for (const NODE& node : nodes) {
            if (node.id == id) {
                return &node;
            }
        }
        return nullptr;
    };
    for (int i = 0; i < m; ++i) {
        LINE line;
        int a = 0, b = 0;
        std::sscanf(Next_Line().c_str(), "%d%d%d%lf", &line.id, &a, &b, &line.t);
        line.a = find(a);
        line.b = find(b);
        if (line.a == nullptr || line.b == nullptr) {
            return false;
        }
        lines.push_back(line);
    }
    // Place_Line_Picture starts from nodes[0], so an empty model must be refused here.
    return !nodes.empty() && !lines.empty();
}

/// The plate rectangle of a line, section mm times f: both ends moved by half the thickness to either side.
std::array<double, 8> Plate_Corners(const LINE& l, double f)
{
    // The line must have a length, since it is divided by; callers ask Has_Length first. The
    // corners run round the plate: a (0, 0), b (10, 0), t = 2 and f = 0.5 give (0, 0.5), (5, 0.5),
    // (5, −0.5), (0, −0.5).
    const double dy = l.b->y - l.a->y, dz = l.b->z - l.a->z, length = std::hypot(dy, dz);
    const double ny = -dz / length * l.t / 2.0, nz = dy / length * l.t / 2.0;
    return {f * (l.a->y + ny), f * (l.a->z + nz), f * (l.b->y + ny), f * (l.b->z + nz),
            f * (l.b->y - ny), f * (l.b->z - nz), f * (l.a->y - ny), f * (l.a->z - nz)};
}

// Guards the division in Plate_Corners. A line of zero length is left out of the picture but still
// appears in the table of lines.
bool Has_Length(const LINE& l)
{
    return std::hypot(l.b->y - l.a->y, l.b->z - l.a->z) > 0.0;
}

// y1 and z1 are the larger bounds and y2 and z2 the smaller ones, as Place_Line_Picture fills them
// and the window record is written.
struct WINDOW
{
    double y1 = 0.0, y2 = 0.0, z1 = 0.0, z2 = 0.0; ///< picture cm
};

/// An axis arrow from the start point towards a second point with its label (picture cm).
void Write_Axis_Arrow(std::FILE* file, double y, double z, double toward_y, double toward_z, const char* label,
                      const WINDOW& w)
{
    // The second point only gives the direction; how far away it lies has no effect on the arrow.
    // If both points coincide nothing is drawn.
    const double dy = toward_y - y, dz = toward_z - z, d = std::hypot(dy, dz);
    if (d <= 0.0) {
        return;
    }
    const double uy = dy / d, uz = dz / d;
    // The shaft takes half the distance to the nearest window edge, whichever way the arrow
    // points. With 3 cm of room it is 1.5 cm long, so two axes from the same point come out
    // equally long. The absolute values make the order of the window bounds irrelevant.
    const double room = std::min({std::fabs(w.y1 - y), std::fabs(w.y2 - y), std::fabs(w.z1 - z), std::fabs(w.z2 - z)});
    const double length = room / 2.0;
    const double ey = y + uy * length, ez = z + uz * length;
    std::fprintf(file, " 6 0.04\n 1 %f %f %f %f\n", y, z, ey, ez);
    std::fprintf(file, " 6 0.01\n 20 10\n");
    constexpr double k = 1.0; // the arrow's sizes are picture cm
    const double tip = 0.3 * k, half = 0.1 * k;
    // A filled triangle: the tip 0.3 cm beyond the end of the shaft and the two base points 0.1 cm
    // to either side, found by turning the direction by a right angle.
    std::fprintf(file, "18 3 %f %f %f %f %f %f\n", ey + uy * tip, ez + uz * tip, ey - uz * half, ez + uy * half,
                 ey + uz * half, ez - uy * half);
    std::fprintf(file, " 7 5\n 23 0 0\n");
    // The label starts 0.6 cm beyond the shaft, which is 0.3 cm clear of the tip.
    std::fprintf(file, " 9 %f %f %f %f %d \xAE%s\xAF\n", ey + uy * 0.6 * k, ez + uz * 0.6 * k, 0.0, 0.0, Text_Code,
                 label);
}

// Opens a table and leaves it open: the caller writes the column heads and rows and must close it
// with #END_OF_TEXT.
void Write_Table_Frame_Start(std::FILE* file, const char* title)
{
    std::fprintf(file, "#SHOWTABLE\n 0 1 0\n%s\n 1 1 -1 -1 1\n 5.4\n", title);
}

// Lists ids as in the section, not positions in the vectors, so the tables match the numbers in
// the picture. Lengths go from cm to mm: a thickness of 1.25 cm is printed as 12.5.
void Write_Line_Tables(std::FILE* file, const std::vector<NODE>& nodes, const std::vector<LINE>& lines)
{
    Write_Table_Frame_Start(file, " ╬H╬_Punktkoordinaten╬r");
    std::fprintf(file, "   Nr.      y       z\n    -      mm      mm\n");
    for (const NODE& node : nodes) {
        std::fprintf(file, " ╬b%4d╬r %8.1f%8.1f\n", node.id, mm_per_cm * node.y, mm_per_cm * node.z);
    }
    std::fprintf(file, "#END_OF_TEXT\n");
    Write_Table_Frame_Start(file, " ╬H╬_Linienelemente╬r");
    std::fprintf(file, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    for (const LINE& line : lines) {
        std::fprintf(file, " ╬b%4d╬r %5d%5d %6.1f\n", line.id, line.a->id, line.b->id, mm_per_cm * line.t);
    }
    std::fprintf(file, "#END_OF_TEXT\n");
}

/// The value lines of the outline and thick-walled forms, each only when its key is there.
void Write_Value_Line(std::FILE* file, const EDITOR_SECTION* section, const char* key, const char* format,
                      bool absolute)
{
    // The format is passed on as it is and must hold exactly one conversion for a double. With
    // absolute set the sign is dropped, as used for the section moduli, whose values can be stored
    // with either sign.
    double value = 0.0;
    if (Get_Editor_Section_Value(section, key, &value) != 0) {
        std::fprintf(file, format, absolute ? std::fabs(value) : value);
    }
}

/// The picture of the line model beside its tables: its size (cm), the scale f from section cm to picture cm, its
/// window and where the tables begin.
struct LINE_PICTURE
{
    double f = 0, width = 0, height = 0, table_margin = 0;
    WINDOW window{};
};

/// Sizes the picture to the section with a margin; false for a section without extent.
bool Place_Line_Picture(const std::vector<NODE>& nodes, const std::vector<LINE>& lines, LINE_PICTURE& picture)
{
    // Needs at least one node, which Read_Line_Model makes sure of.
    double y_min = nodes[0].y, y_max = y_min, z_min = nodes[0].z, z_max = z_min, t_max = 0.0;
    for (const NODE& node : nodes) {
        y_min = std::min(y_min, node.y), y_max = std::max(y_max, node.y);
        z_min = std::min(z_min, node.z), z_max = std::max(z_max, node.z);
    }
    for (const LINE& line : lines) {
        t_max = std::max(t_max, line.t);
    }
    // Half of the largest thickness is added on each side, so that plates at the edge fit in with
    // their full width.
    const double W = y_max - y_min + t_max, H = z_max - z_min + t_max;
    // The margin m that makes (W + m)(H + m) = 1.5 W H.
    const double m = std::sqrt((W + H) * (W + H) / 4.0 + W * H / 2.0) - (W + H) / 2.0;
    // Example: W = H = 10 gives m = 2.25 and a field of 12.25 by 12.25, about 150 or 1.5 times the
    // section's area.
    const double Wp = W + m, Hp = H + m;
    // Zero thickness with all nodes on one line parallel to an axis gives W · H = 0, so m = 0 and
    // one side stays 0. Written as a negated comparison, the test also refuses values that are not
    // numbers.
    if (!(Wp > 0.0) || !(Hp > 0.0)) {
        return false;
    }
    // Square example: the ratio 1 counts as wide, so the picture is 7 by 7 cm and the tables start
    // at 8.5 cm. With a ratio of 0.5 it is 4.5 by 9 cm and they start at 6 cm. In neither case is
    // the height above 9 cm.
    const bool wide = Wp / Hp > Wide_Ratio;
    picture.width = wide ? Wide_Width_cm : High_Height_cm * Wp / Hp;
    picture.height = wide ? Wide_Width_cm * Hp / Wp : High_Height_cm;
    picture.table_margin = wide ? Wide_Table_Margin_cm : picture.width + Table_Gap_cm;
    // The records are written in cm of the picture (the list viewer takes the window as the picture's size): f
    // turns section cm into picture cm, the offsets of the labels are picture cm too.
    picture.f = picture.width / Wp;
    // The window is centred on the middle of the scaled section. The records can then use section
    // coordinates times f without being moved to an origin.
    const double cy = picture.f * (y_min + y_max) / 2.0, cz = picture.f * (z_min + z_max) / 2.0;
    picture.window = {cy + picture.width / 2.0, cy - picture.width / 2.0, cz + picture.height / 2.0,
                      cz - picture.height / 2.0};
    return true;
}

/// The plates as filled polygons (fill pattern 11).
void Write_Plate_Fills(std::FILE* file, const std::vector<LINE>& lines, double f)
{
    // Written ahead of the outlines, marks and axes, so that painting in record order doesn't
    // cover them.
    std::fprintf(file, "20 11\n");
    for (const LINE& line : lines) {
        if (Has_Length(line)) {
            const auto c = Plate_Corners(line, f);
            std::fprintf(file, "18 4 %.3f %.3f  %.3f %.3f  %.3f %.3f  %.3f %.3f\n", c[0], c[1], c[2], c[3], c[4], c[5],
                         c[6], c[7]);
        }
    }
}

/// The outline of each plate in a hairline, its centre line and its number at the middle.
void Write_Plate_Lines(std::FILE* file, const std::vector<LINE>& lines, double f)
{
    constexpr int Plate_Corner_Count = 4;
    std::fprintf(file, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (const LINE& line : lines) {
        if (!Has_Length(line)) {
            continue;
        }
        const auto c = Plate_Corners(line, f);
        std::fprintf(file, " 6 0.01\n");
        for (int e = 0; e < Plate_Corner_Count; ++e) {
            // The fourth edge leads back to the first corner; corner e has its coordinates at 2e
            // and 2e + 1.
            const int g = (e + 1) % Plate_Corner_Count;
            std::fprintf(file, " 1 %f %f %f %f\n", c[2 * e], c[2 * e + 1], c[2 * g], c[2 * g + 1]);
        }
        // The centre line uses the node positions themselves, scaled but without the thickness
        // offset, and carries the line id at its middle.
        const double ay = f * line.a->y, az = f * line.a->z, by = f * line.b->y, bz = f * line.b->z;
        std::fprintf(file, " 6 0.03\n 1 %f %f %f %f\n 4 1\n", ay, az, by, bz);
        std::fprintf(file, " 9 %f %f %f %f %d \xAE%d \xAF\n", (ay + by) / 2.0, (az + bz) / 2.0, 0.0, 0.0, Text_Code,
                     line.id);
    }
}

// Applied after scaling, so labels keep the same distance from their marks however large the
// section is.
constexpr double Label_Offset_y = 0.2, Label_Offset_z = 0.1, Centroid_Offset_y = 0.3; ///< picture cm

void Write_Node_Marks(std::FILE* file, const std::vector<NODE>& nodes, double f)
{
    std::fprintf(file, " 7 2\n");
    for (const NODE& node : nodes) {
        const double y = f * node.y, z = f * node.z;
        std::fprintf(file, " 34 %f %f %d\n", y, z, Node_Symbol_Word);
        std::fprintf(file, " 9 %f %f %f %f %d \xAE %d  \xAF\n", y - Label_Offset_y, z - Label_Offset_z, 0.0, 0.0,
                     Text_Code, node.id);
    }
}

/// The axes m and n of the editor at the centroid S, when the section gives it.
void Write_Centroid_Axes(std::FILE* file, const EDITOR_SECTION* section, double f, const WINDOW& w)
{
    // Only sets the direction of the two arrows; their drawn length comes from the room in the
    // window.
    constexpr double Axis_Length = 1.0; ///< picture cm
    double e_y = 0.0, e_z = 0.0;
    // Both coordinates must be there. A default of 0 would place the centroid mark at the origin
    // of the editor, which is a real position in this picture.
    if (Get_Editor_Section_Value(section, ".EY_", &e_y) == 0 || Get_Editor_Section_Value(section, ".EZ_", &e_z) == 0) {
        return;
    }
    const double y = f * e_y, z = f * e_z;
    Write_Axis_Arrow(file, y, z, y + Axis_Length, z, "m", w);
    Write_Axis_Arrow(file, y, z, y, z + Axis_Length, "n", w);
    std::fprintf(file, " 34 %f %f %d\n", y, z, Node_Symbol_Word);
    std::fprintf(file, " 9 %f %f %f %f %d \xAES\xAF\n", y - Centroid_Offset_y, z - Label_Offset_z, 0.0, 0.0, Text_Code);
}

} // namespace

// Returns the new value, not the former one, so a caller who wants to restore the factor must know
// it. The value is taken without a check.
int Set_Editor_Picture_Factor(int value)
{
    Editor_Picture_Factor = value;
    return Editor_Picture_Factor;
}

void Print_Editor_Section_Line_Model(std::FILE* file, const EDITOR_SECTION* section, int flags)
{
    std::vector<NODE> nodes;
    std::vector<LINE> lines;
    // The model is read and the picture placed before the first output, so a section that can't be
    // printed leaves no half-opened records in the list.
    if (file == nullptr || section == nullptr || !Read_Line_Model(section, nodes, lines)) {
        return;
    }
    LINE_PICTURE picture;
    if (!Place_Line_Picture(nodes, lines, picture)) {
        return;
    }
    std::fprintf(file, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n", Picture_Flags, Y_Before_Picture);
    if ((flags & EDITOR_PRINT_NO_HEADING) != 0) {
        std::fprintf(file, "0 0 0\n");
    } else {
        std::fprintf(file, "1 0 1\n");
        Write_Heading_Lines(file, section, true);
    }
    const WINDOW& w = picture.window;
    // Area times factor, cut to a whole number: 1710 · 7 · 7 = 83790 for a square picture.
    std::fprintf(file, "0 0 0\n%d\n%f %f %f %f\n",
                 static_cast<int>(Editor_Picture_Factor * picture.width * picture.height), w.y1, w.y2, w.z1, w.z2);
    Write_Plate_Fills(file, lines, picture.f);
    Write_Plate_Lines(file, lines, picture.f);
    Write_Node_Marks(file, nodes, picture.f);
    Write_Centroid_Axes(file, section, picture.f, w);
    // The −1 ends the picture's records. The margin then moves the tables beside the picture, and
    // it has to be set back to 0 after them.
    std::fprintf(file, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n", Margin_Mode, picture.table_margin,
                 Y_After_Picture);
    // This step is written only when the heading lines were printed above the picture.
    if ((flags & EDITOR_PRINT_NO_HEADING) == 0) {
        std::fprintf(file, "#SETYPOS\n%d 1.0\n", Y_Heading_Gap);
    }
    Write_Line_Tables(file, nodes, lines);
    // Puts margin and position back, so that whatever is printed next isn't indented like the
    // tables.
    std::fprintf(file, "#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", Margin_Mode, Y_Reset);
}

// Falls back to the line form when there is no model, no sheet line or no extent. These checks
// come before any output, so the fallback starts on an untouched list. Unlike the line form it
// shows the values of the section beside the picture instead of node and line tables.
void Print_Editor_Section_Outline(std::FILE* file, const EDITOR_SECTION* section, int flags)
{
    if (file == nullptr || section == nullptr) {
        return;
    }
    auto model = Build_Sheet_Line_Model_of_Editor_Section(section);
    if (model == nullptr || model->lines.empty()) {
        Print_Editor_Section_Line_Model(file, section, flags);
        return;
    }
    // Must run before the extents of the model are read for the picture size below.
    Calc_Sheet_Line_Outlines(model.get());
    const double W = model->y_max - model->y_min, H = model->z_max - model->z_min;
    if (!(W > 0.0) || !(H > 0.0)) {
        Print_Editor_Section_Line_Model(file, section, flags);
        return;
    }
    // Example: 20 by 10 cm has the ratio 2 and becomes 6 by 3 cm; a square section becomes 4.5 by
    // 4.5 cm.
    const bool wide = W / H > Outline_Ratio;
    const double width = wide ? Outline_Width_cm : Outline_Height_cm * W / H;
    const double height = wide ? Outline_Width_cm * H / W : Outline_Height_cm;
    const bool mm = (flags & EDITOR_PRINT_MM) != 0;
    const double f = mm ? mm_per_cm : 1.0;
    const char* unit = mm ? "mm" : "cm";
    const char* number = mm ? "%.1f" : "%.2f";
    // Formats a length given in cm with its unit: 12.5 becomes "125.0 mm" or "12.50 cm". The
    // returned strings live until the end of the fprintf call in which they are used, so their
    // c_str() is valid there.
    auto length = [&](double v) {
        char text[64];
        std::snprintf(text, sizeof text, number, f * v);
        return std::string(text) + " " + unit;
    };
    // Missing keys are printed as 0 in these text lines, while the table of values further down
    // leaves their lines out.
    const double y_min = Value_or_Zero(section, ".YMN"), y_max = Value_or_Zero(section, ".YMX");
    const double z_min = Value_or_Zero(section, ".ZMN"), z_max = Value_or_Zero(section, ".ZMX");
    const double e_y = Value_or_Zero(section, ".EY_"), e_z = Value_or_Zero(section, ".EZ_");
    const double y_M = Value_or_Zero(section, ".YM_"), z_M = Value_or_Zero(section, ".ZM_");
    const double alpha = Value_or_Zero(section, ".ALF");
    std::fprintf(file, "#SHOWTABLE\n");
    if ((flags & EDITOR_PRINT_NO_HEADING) != 0) {
        std::fprintf(file, "0 0 0\n");
    } else {
        std::fprintf(file, "1 0 1\n");
        Write_Heading_Lines(file, section, true);
    }
    std::fprintf(file, " 0 0 -1 -1 0\n");
    std::fprintf(file, " Querschnittsabmessungen:  y╬\\min╬r = %s, y╬\\max╬r = %s, z╬\\min╬r = %s, z╬\\max╬r = %s\n",
                 length(y_min).c_str(), length(y_max).c_str(), length(z_min).c_str(), length(z_max).c_str());
    // Width and height are the extents of the computed outline, not the difference of the limits
    // printed in the line above.
    std::fprintf(file, " Querschnittsbreite/höhe:  b = %s, h = %s\n", length(W).c_str(), length(H).c_str());
    std::fprintf(file, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %s, e╬\\z╬r = %s, ║ = %.2f °\n",
                 length(e_y).c_str(), length(e_z).c_str(), alpha * Degrees_per_Radian);
    // Both points are stored from the same origin, so the distance is their difference: y_M = −3
    // and e_y = 2 print as −5.
    if ((flags & EDITOR_PRINT_SHEAR_CENTRE) != 0) {
        std::fprintf(file, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %s, z╬\\SM╬r = %s\n",
                     length(y_M - e_y).c_str(), length(z_M - e_z).c_str());
    }
    std::fprintf(file, "#END_OF_TEXT\n");
    // The window runs from 0 to width and 0 to height, matching the corner and size passed to
    // Plot_Sheet_Line_Model. The line form instead writes the larger bound first.
    std::fprintf(file, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n%f %f %f %f\n",
                 Outline_Picture_Flags, Y_Before_Picture, -1, 0.0, width, 0.0, height);
    Plot_Sheet_Line_Model(file, model.get(), 0.0, 0.0, width, height);
    std::fprintf(file, "%d\n", -1);
    std::fprintf(file, "#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d -0.25\n", Margin_Mode,
                 Outline_Table_Margin_cm, Y_After_Picture, Y_Heading_Gap);
    std::fprintf(file, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    // These lines have cm in their fixed formats; EDITOR_PRINT_MM doesn't affect them.
    Write_Value_Line(file, section, ".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false);
    Write_Value_Line(file, section, ".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false);
    Write_Value_Line(file, section, ".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false);
    Write_Value_Line(file, section, ".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", false);
    // The warping and shear centre values follow the same flag as the distance line above, so both
    // appear or are left out together.
    if ((flags & EDITOR_PRINT_SHEAR_CENTRE) != 0) {
        Write_Value_Line(file, section, ".CM_", " Wölbträgheitsmoment        I╬\\ð╬r  = %12.2f cm╬/6╬r\n", false);
        Write_Value_Line(file, section, ".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", false);
        Write_Value_Line(file, section, ".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n", false);
        Write_Value_Line(file, section, ".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n", false);
        Write_Value_Line(file, section, ".rom", " Querschnittsstrecke        r╬\\ð╬r  = %12.2f\n", false);
    }
    std::fprintf(file, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", Margin_Mode, Y_Reset);
}

// Takes no flags: the heading is printed in any case and there is no picture, only the values
// whose keys the section has.
void Print_Thick_Walled_Editor_Section(std::FILE* file, const EDITOR_SECTION* section)
{
    if (file == nullptr || section == nullptr) {
        return;
    }
    std::fprintf(file, "#SHOWTABLE\n1 0 1\n");
    Write_Heading_Lines(file, section, false);
    std::fprintf(file, " 1 0 -1 -1 0\n Kennwerte\n");
    Write_Value_Line(file, section, ".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false);
    Write_Value_Line(file, section, ".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", false);
    Write_Value_Line(file, section, ".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false);
    Write_Value_Line(file, section, ".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false);
    Write_Value_Line(file, section, ".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", true);
    Write_Value_Line(file, section, ".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", true);
    std::fprintf(file, "#END_OF_TEXT\n");
}

// The outline flag is a wish: Print_Editor_Section_Outline may itself go back to the line form.
// The other flags are passed on unchanged to either form.
void Print_Editor_Section(std::FILE* file, const EDITOR_SECTION* section, int flags)
{
    if ((flags & EDITOR_PRINT_OUTLINE) != 0) {
        Print_Editor_Section_Outline(file, section, flags);
    } else {
        Print_Editor_Section_Line_Model(file, section, flags);
    }
}

// Flags 0 mean the line form with heading.
void Print_Editor_Section_Plain(std::FILE* file, const EDITOR_SECTION* section)
{
    Print_Editor_Section_Line_Model(file, section, 0);
}

// Goes through the shared list in its stored order and skips empty entries and sections not marked
// as used. The flags reach thin-walled sections alone; the thick-walled form has no variants.
void Print_Used_Editor_Sections(std::FILE* file, int flags)
{
    for (const EDITOR_SECTION_PTR& section : Editor_Sections) {
        if (section == nullptr || section->used == 0) {
            continue;
        }
        if (section->kind == EDITOR_SECTION_THIN_WALLED) {
            Print_Editor_Section(file, section.get(), flags);
        } else {
            Print_Thick_Walled_Editor_Section(file, section.get());
        }
    }
}

void Print_Used_Editor_Sections_Plain(std::FILE* file)
{
    Print_Used_Editor_Sections(file, 0);
}
