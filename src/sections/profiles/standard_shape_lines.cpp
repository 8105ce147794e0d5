#include "sections/profiles/standard_shape_lines.h"

#include "sections/profiles/current_section.h"
#include "sections/profiles/library_records.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

/// A root radius below this is no radius: c runs to the face.
constexpr double Least_Root_Radius = 0.01;
constexpr int CHS_Node_Count = 16;
/// Side of the arcs of the first half circle (the second half runs the other way round).
constexpr double CHS_Arc_Side = -1.0;

struct SHAPE_NODE
{
    double y, z;
};

struct SHAPE_LINE
{
    int start, end; ///< node numbers from 1
    double t;
    int part_code;
    double c_t;
    double sagitta = 0.0; ///< rise of a circular arc at mid-chord, signed along the line's left normal
    /// Fillet radii of a rolled shape at the start and the end node, on the line's left and right face.
    double r_start_left = 0.0, r_start_right = 0.0, r_end_left = 0.0, r_end_right = 0.0;
};

struct SHAPE_LAYOUT
{
    std::vector<SHAPE_NODE> nodes;
    std::vector<SHAPE_LINE> lines;
};

bool Starts_With(const char* name, const char* prefix)
{
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

/// The shape of a name without a library class, by its designation letters.
int Shape_of_Name(const char* name)
{
    constexpr char Half_Sign = static_cast<char>(0xAB); // code page 850
    const char c = name[0];
    if (c == 'H' || c == 'I' || c == 'S' || Starts_With(name, "DIL")) {
        return Shape_I;
    }
    if (c == 'C' || c == 'U') {
        return Shape_Channel;
    }
    if (c == 'L') {
        return Shape_Angle;
    }
    if (c == 'W') {
        return Shape_I;
    }
    if (c == 'Z') {
        return Shape_Z;
    }
    if (Starts_With(name, "1/2I") || c == 'T' || c == Half_Sign) {
        return Shape_T;
    }
    if (Starts_With(name, "MSH") || c == 'M' || Starts_With(name, "QR") || Starts_With(name, "RR")) {
        return Shape_RHS;
    }
    if (c == 'R') {
        return Shape_CHS;
    }
    if (Starts_With(name, "Q23")) {
        return Shape_Open_Box;
    }
    if (Starts_With(name, "Q24")) {
        return Shape_Lowered_Box;
    }
    if (Starts_With(name, "Q22")) {
        return Shape_Unequal_I;
    }
    if (Starts_With(name, "Q31")) {
        return Shape_Box;
    }
    return 0;
}

int Select_Shape(int library_record, const char* name)
{
    if (library_record >= 1) {
        const int shape_class = Get_Profile_Shape_Class(name);
        if (shape_class != SHAPE_CLASS_NONE) {
            return shape_class == Shape_Flat || shape_class == Shape_Round_Bar || shape_class > Shape_Unequal_I
                       ? 0
                       : shape_class;
        }
    }
    return Shape_of_Name(name);
}

/// The allowances at the top and the bottom web-to-flange corners (cm), by which EN 1993-1-1, Table 5.2 shortens
/// the clear widths c beyond the face of the plate they meet: the root radius of a rolled shape, the weld leg a·√2
/// of a welded one, 0 where there is neither.
struct CORNER_ALLOWANCE
{
    double top = 0.0, bottom = 0.0;
};

SHAPE_LAYOUT Layout_I(double h, double b, double tw, double tf, CORNER_ALLOWANCE s)
{
    const double top = (b / 2 - tw / 2 - s.top) / tf, bottom = (b / 2 - tw / 2 - s.bottom) / tf;
    const double web = (h - 2 * tf - s.top - s.bottom) / tw;
    return {{{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b, tf / 2 - h}, {0, -tf / 2}, {-b / 2, -tf / 2}, {-b, -tf / 2}},
            {{1, 2, tf, Part_Outstand_Free_Start, top},
             {3, 2, tf, Part_Outstand_Free_Start, top},
             {2, 5, tw, Part_Internal, web},
             {4, 5, tf, Part_Outstand_Free_Start, bottom},
             {6, 5, tf, Part_Outstand_Free_Start, bottom}}};
}

SHAPE_LAYOUT Layout_T(double h, double b, double tw, double tf, CORNER_ALLOWANCE s)
{
    const double flange = ((b - tw) / 2 - s.top) / tf;
    return {{{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b, tf / 2 - h}, {-b / 2, 0}},
            {{1, 2, tf, Part_Outstand_Free_Start, flange},
             {3, 2, tf, Part_Outstand_Free_Start, flange},
             {4, 2, tw, Part_Outstand_Free_Start, (h - tf - s.top) / tw}}};
}

/// b is the flange width over the web: the flange's c runs from its tip to the web face and the corner.
SHAPE_LAYOUT Layout_Channel(double h, double b, double tw, double tf, CORNER_ALLOWANCE s)
{
    return {{{-b, tf / 2 - h}, {-tw / 2, tf / 2 - h}, {-tw / 2, -tf / 2}, {-b, -tf / 2}},
            {{1, 2, tf, Part_Outstand_Free_Start, (b - tw - s.top) / tf},
             {2, 3, tw, Part_Internal, (h - 2 * tf - s.top - s.bottom) / tw},
             {3, 4, tf, Part_Outstand_Free_End, (b - tw - s.bottom) / tf}}};
}

/// s is the inner corner radius: the walls' c is their flat width inside.
SHAPE_LAYOUT Layout_RHS(double h, double b, double tw, double tf, CORNER_ALLOWANCE s)
{
    const double across = (b - 2 * tw - 2 * s.top) / tf;
    const double side = (h - 2 * tf - 2 * s.top) / tw;
    return {{{-tw / 2, -tf / 2}, {tw / 2 - b, -tf / 2}, {-tw / 2, tf / 2 - h}, {tw / 2 - b, tf / 2 - h}},
            {{1, 2, tf, Part_Internal, across},
             {2, 4, tw, Part_Internal, side},
             {4, 3, tf, Part_Internal, across},
             {3, 1, tw, Part_Internal, side}}};
}

/// Each leg's c runs from its tip to the face of the other leg and the root corner.
SHAPE_LAYOUT Layout_Angle(double h, double b, double t1, double t2_given, CORNER_ALLOWANCE s)
{
    constexpr double Least_Leg_Thickness = 0.01;
    const bool given = std::fabs(t2_given) >= Least_Leg_Thickness;
    const double t2 = given ? t2_given : t1;
    return {{{-t1 / 2, -h}, {-t1 / 2, -t2 / 2}, {-b, -t2 / 2}},
            {{1, 2, t1, Part_Outstand_Free_Start, (h - t2 - s.top) / t1},
             {3, 2, t2, Part_Outstand_Free_Start, (b - t1 - s.top) / t2}}};
}

SHAPE_LAYOUT Layout_Z(double h, double b, double tw, double tf, CORNER_ALLOWANCE s)
{
    const double top = ((b - tw) / 2 - s.top) / tf, bottom = ((b - tw) / 2 - s.bottom) / tf;
    return {{{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b / 2, -tf / 2}, {-b, -tf / 2}},
            {{1, 2, tf, Part_Outstand_Free_Start, top},
             {2, 3, tw, Part_Internal, (h - 2 * tf - s.top - s.bottom) / tw},
             {4, 3, tf, Part_Outstand_Free_Start, bottom}}};
}

SHAPE_LAYOUT Layout_CHS(double D, double t)
{
    SHAPE_LAYOUT layout;
    const double R = (D - t) / 2;
    for (int k = 0; k < CHS_Node_Count; ++k) {
        const double phi = k * std::numbers::pi / 8;
        layout.nodes.push_back({-D / 2 - R * std::sin(phi), -D / 2 - R * std::cos(phi)});
    }
    // Two half circles from node 9 (the bottom) back to node 1 (the top). Each line is the arc of the mid-line
    // circle between its nodes: chords would leave the wall 0.6 % short in area and 2 % in second moment.
    const double rise = R * (1 - std::cos(std::numbers::pi / CHS_Node_Count));
    for (int k = 9; k > 1; --k) {
        layout.lines.push_back({k, k - 1, t, Part_Circular_Wall, D / t, CHS_Arc_Side * rise});
    }
    for (int k = 9; k <= CHS_Node_Count; ++k) {
        layout.lines.push_back(
            {k, k == CHS_Node_Count ? 1 : k + 1, t, Part_Circular_Wall, D / t, -CHS_Arc_Side * rise});
    }
    return layout;
}

SHAPE_LAYOUT Layout_Unequal_I(double h, double t1, double t2, double tw, double b1, double b2, CORNER_ALLOWANCE s)
{
    const double flange_1 = (b1 / 2 - tw / 2 - s.top) / t1;
    const double flange_2 = (b2 / 2 - tw / 2 - s.bottom) / t2;
    const double web = (h - t1 - t2 - s.top - s.bottom) / tw;
    return {{{b1 / 2, t1 / 2 - h},
             {0, t1 / 2 - h},
             {-b1 / 2, t1 / 2 - h},
             {b2 / 2, -t2 / 2},
             {0, -t2 / 2},
             {-b2 / 2, -t2 / 2}},
            {{1, 2, t1, Part_Outstand_Free_Start, flange_1},
             {3, 2, t1, Part_Outstand_Free_Start, flange_1},
             {2, 5, tw, Part_Internal, web},
             {4, 5, t2, Part_Outstand_Free_Start, flange_2},
             {6, 5, t2, Part_Outstand_Free_Start, flange_2}}};
}

/// Smallest overhang or span of the box shapes, cm.
constexpr double Least_Box_Length = 0.001;

/// The dimensions of the box shapes (f4 bottom width B, f5 bottom thickness tb, f6 twice the web thickness, f7
/// height H); the web thickness is half of f6.
struct BOX_FRAME
{
    double B, tb, tw, H;
    double z_bottom() const { return tb / 2 - H; }
};

BOX_FRAME Box_Frame(const float f[])
{
    return {f[4], f[5], f[6] / 2, f[7]};
}

/// Code 8: two webs at w from the edges of equal flanges.
SHAPE_LAYOUT Layout_Box(const float f[])
{
    const BOX_FRAME k = Box_Frame(f);
    const double tt = f[1], w = std::max({double(f[2]), Least_Box_Length, k.tw / 2});
    const double zb = k.z_bottom(), zt = -tt / 2, B = k.B;
    const double overhang_t = (w - k.tw / 2) / tt, between_t = (std::fabs(2 * (w - B / 2)) - k.tw) / tt;
    const double overhang_b = (w - k.tw / 2) / k.tb, between_b = (std::fabs(2 * (w - B / 2)) - k.tw) / k.tb;
    const double web = (k.H - tt - k.tb) / k.tw;
    return {{{B / 2, zb},
             {B / 2 - w, zb},
             {w - B / 2, zb},
             {-B / 2, zb},
             {B / 2, zt},
             {B / 2 - w, zt},
             {w - B / 2, zt},
             {-B / 2, zt}},
            {{5, 6, tt, Part_Outstand_Free_Start, overhang_t},
             {6, 7, tt, Part_Internal, between_t},
             {6, 2, k.tw, Part_Internal, web},
             {1, 2, k.tb, Part_Outstand_Free_Start, overhang_b},
             {2, 3, k.tb, Part_Internal, between_b},
             {8, 7, tt, Part_Outstand_Free_Start, overhang_t},
             {7, 3, k.tw, Part_Internal, web},
             {4, 3, k.tb, Part_Outstand_Free_Start, overhang_b}}};
}

/// Code 9: an open box whose webs carry two separate top plates of width a.
SHAPE_LAYOUT Layout_Open_Box(const float f[])
{
    const BOX_FRAME k = Box_Frame(f);
    const double tt = f[1];
    const double w1 = std::max({double(f[2]), Least_Box_Length, k.tw / 2});
    const double w2 = std::max({double(f[3]), Least_Box_Length, k.tw / 2});
    double a = f[0];
    if (a - w2 < k.tw / 2) {
        a = w2 + k.tw / 2;
    }
    if (a - w2 < Least_Box_Length) {
        a = w2 + Least_Box_Length;
    }
    const double zb = k.z_bottom(), zt = -tt / 2, B = k.B;
    // Each plate is measured by its own thickness, from the web face to its free edge; the webs are internal parts.
    const double outer_t = (w2 - k.tw / 2) / tt, inner_t = (a - w2 - k.tw / 2) / tt;
    const double overhang_b = (w1 - k.tw / 2) / k.tb, between_b = (std::fabs(2 * (w1 - B / 2)) - k.tw) / k.tb;
    const double web = (k.H - tt - k.tb) / k.tw;
    return {{{B / 2, zb},
             {B / 2 - w1, zb},
             {w1 - B / 2, zb},
             {-B / 2, zb},
             {B / 2 - w1 + w2, zt},
             {B / 2 - w1, zt},
             {B / 2 - w1 + w2 - a, zt},
             {a - B / 2 + w1 - w2, zt},
             {w1 - B / 2, zt},
             {w1 - B / 2 - w2, zt}},
            {{5, 6, tt, Part_Outstand_Free_Start, outer_t},
             {7, 6, tt, Part_Outstand_Free_Start, inner_t},
             {6, 2, k.tw, Part_Internal, web},
             {1, 2, k.tb, Part_Outstand_Free_Start, overhang_b},
             {2, 3, k.tb, Part_Internal, between_b},
             {10, 9, tt, Part_Outstand_Free_Start, outer_t},
             {8, 9, tt, Part_Outstand_Free_Start, inner_t},
             {9, 3, k.tw, Part_Internal, web},
             {4, 3, k.tb, Part_Outstand_Free_Start, overhang_b}}};
}

/// Code 10: a box whose top plate of thickness t lies w2 below the tops of the webs.
SHAPE_LAYOUT Layout_Lowered_Box(const float f[])
{
    const BOX_FRAME k = Box_Frame(f);
    const double a = f[0], t = f[1];
    const double w1 = std::max({double(f[2]), Least_Box_Length, k.tw / 2});
    const double w2 = std::max({double(f[3]), Least_Box_Length, t / 2});
    const double zb = k.z_bottom(), B = k.B;
    const double web_top = (w2 - t / 2) / k.tw, web = ((k.H - k.tb) - (t / 2 + w2)) / k.tw;
    const double overhang_b = (w1 - k.tw / 2) / k.tb;
    return {{{B / 2, zb},
             {B / 2 - w1, zb},
             {w1 - B / 2, zb},
             {-B / 2, zb},
             {B / 2 - w1, -w2},
             {w1 - B / 2, -w2},
             {B / 2 - w1, 0},
             {w1 - B / 2, 0}},
            {{7, 5, k.tw, Part_Outstand_Free_Start, web_top},
             {6, 5, t, Part_Internal, (a - k.tw) / t},
             {5, 2, k.tw, Part_Internal, web},
             {1, 2, k.tb, Part_Outstand_Free_Start, overhang_b},
             {2, 3, k.tb, Part_Internal, (a - k.tw) / k.tb},
             {8, 6, k.tw, Part_Outstand_Free_Start, web_top},
             {6, 3, k.tw, Part_Internal, web},
             {4, 3, k.tb, Part_Outstand_Free_Start, overhang_b}}};
}

/// The corner allowances of the shape: a library profile's root radius (its inner corner radius for a hollow
/// section), or the corners that a parametric shape was given with.
CORNER_ALLOWANCE Corner_Allowance(int shape, int library_record, const float f[])
{
    if (library_record >= 1) {
        const double r = shape == Shape_RHS ? f[LIB_R2] : f[LIB_R1];
        const double s = r > Least_Root_Radius ? r : 0.0;
        return {s, s};
    }
    if (shape == Shape_RHS) {
        return {f[Parameter_Toe_Top], f[Parameter_Toe_Top]};
    }
    return {f[Parameter_Root_Top], f[Parameter_Root_Bottom]};
}

/// The fillets of a rolled I: root radii at the web-to-flange junctions, toe radii at the flange tips (cm).
struct I_FILLETS
{
    double root_top = 0.0, root_bottom = 0.0, toe_top = 0.0, toe_bottom = 0.0;
};

/// A library profile's radii, or a parametric shape's corners where they are fillets of the material (weld legs
/// only shorten the clear widths).
I_FILLETS I_Fillets_of(int library_record, const float f[])
{
    if (library_record >= 1) {
        return {f[LIB_R1], f[LIB_R1], f[LIB_R2], f[LIB_R2]};
    }
    if (f[Parameter_Rolled_Corners] == 0.0f) {
        return {};
    }
    return {f[Parameter_Root_Top], f[Parameter_Root_Bottom], f[Parameter_Toe_Top], f[Parameter_Toe_Bottom]};
}

/// The fillets of a rolled I on the lines of its layout (flange halves from the tips to the junctions, the web from
/// the top junction down), so that the outlines, and the plastic methods that integrate them, carry the fillets'
/// area as the section values do (HEA 200: W_pl,y 429.5 cm³ with them, 406.9 without).
void Add_I_Fillets(SHAPE_LAYOUT& layout, const I_FILLETS& r)
{
    constexpr int I_Line_Count = 5;
    if (layout.lines.size() != I_Line_Count) {
        return;
    }
    auto set = [&layout](int line, double start_left, double start_right, double end_left, double end_right) {
        SHAPE_LINE& l = layout.lines[line];
        l.r_start_left = start_left, l.r_start_right = start_right;
        l.r_end_left = end_left, l.r_end_right = end_right;
    };
    set(0, 0.0, r.toe_top, 0.0, r.root_top);
    set(1, r.toe_top, 0.0, r.root_top, 0.0);
    set(2, r.root_top, r.root_top, r.root_bottom, r.root_bottom);
    set(3, r.toe_bottom, 0.0, r.root_bottom, 0.0);
    set(4, 0.0, r.toe_bottom, 0.0, r.root_bottom);
}

SHAPE_LAYOUT Layout_of(int shape, int library_record, const float f[])
{
    const CORNER_ALLOWANCE s = Corner_Allowance(shape, library_record, f);
    switch (shape) {
    case Shape_I:
    case Shape_I_Turned: {
        SHAPE_LAYOUT layout = Layout_I(f[0], f[1], f[2], f[3], s);
        Add_I_Fillets(layout, I_Fillets_of(library_record, f));
        return layout;
    }
    case Shape_T:
        return Layout_T(f[0], f[1], f[2], f[3], s);
    case Shape_Channel:
        return Layout_Channel(f[0], f[1], f[2], f[3], s);
    case Shape_RHS:
        return Layout_RHS(f[0], f[1], f[2], f[3], s);
    case Shape_Angle:
        return Layout_Angle(f[0], f[1], f[2], f[3], s);
    case Shape_Z:
        return Layout_Z(f[0], f[1], f[2], f[3], s);
    case Shape_CHS:
        return Layout_CHS(f[0], f[2]);
    case Shape_Unequal_I: {
        SHAPE_LAYOUT layout = Layout_Unequal_I(f[0], f[1], f[2], f[3], f[4], f[5], s);
        Add_I_Fillets(layout, I_Fillets_of(library_record, f));
        return layout;
    }
    case Shape_Box:
        return Layout_Box(f);
    case Shape_Open_Box:
        return Layout_Open_Box(f);
    case Shape_Lowered_Box:
        return Layout_Lowered_Box(f);
    default:
        return {};
    }
}

void Add_Layout(const SHAPE_LAYOUT& layout)
{
    VIRE_SECTION& section = Cur_VIRE_Section;
    const int node_count = static_cast<int>(layout.nodes.size());
    const int line_count = static_cast<int>(layout.lines.size());
    for (int k = 0; k < node_count; ++k) {
        Add_VIRE_Node(k + 1, layout.nodes[k].y, layout.nodes[k].z);
        section.packed_node_ids[k] = k + 1;
        section.packed_node_y[k] = static_cast<float>(layout.nodes[k].y);
        section.packed_node_z[k] = static_cast<float>(layout.nodes[k].z);
    }
    for (int l = 0; l < line_count; ++l) {
        const SHAPE_LINE& line = layout.lines[l];
        const VIRE_LINE_PROPS props{
            line.t,          line.t,          line.sagitta, 0, 0, line.r_start_left, line.r_start_right,
            line.r_end_left, line.r_end_right};
        Add_VIRE_Line(l + 1, Line_Plate, line.start, line.end, &props);
        section.packed_line_ids[l] = l + 1;
        section.packed_line_start[l] = line.start - 1;
        section.packed_line_end[l] = line.end - 1;
        section.packed_line_t[l] = static_cast<float>(line.t);
        SECTION_PART& part = Cur_Section_Work.parts[l];
        part.code = line.part_code;
        part.c_t = line.c_t;
        part.first_point = Section_Points_per_Line * l;
        part.last_point = Section_Points_per_Line * l + Section_Points_per_Line - 3; // centre point of station 10
    }
    section.packed_node_count = node_count;
    section.packed_line_count = line_count;
    Cur_Section_Work.part_count = line_count;
}

} // namespace

void Store_Angle_Leg_Ratios()
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    constexpr int Leg_Count = 2;
    if (section.packed_line_count != Leg_Count) {
        return;
    }
    const int a[Leg_Count] = {section.packed_line_start[0], section.packed_line_end[0]};
    const int b[Leg_Count] = {section.packed_line_start[1], section.packed_line_end[1]};
    int corner = -1, tip[Leg_Count] = {-1, -1};
    for (int i = 0; i < Leg_Count; ++i) {
        for (int j = 0; j < Leg_Count; ++j) {
            if (a[i] == b[j] && a[i] >= 0) {
                corner = a[i], tip[0] = a[1 - i], tip[1] = b[1 - j];
            }
        }
    }
    const double t[Leg_Count] = {section.packed_line_t[0], section.packed_line_t[1]};
    if (corner < 0 || !(t[0] > 0.0) || !(t[1] > 0.0)) {
        return;
    }
    double ratio[Leg_Count];
    for (int k = 0; k < Leg_Count; ++k) {
        // The corner node lies on the other leg's mid-line: the leg reaches t/2 of the other leg beyond it.
        const double along = std::hypot(section.packed_node_y[tip[k]] - section.packed_node_y[corner],
                                        section.packed_node_z[tip[k]] - section.packed_node_z[corner]);
        ratio[k] = (along + t[1 - k] / 2) / t[k];
    }
    Cur_Section_Work.angle_h_t = ratio[0];
    Cur_Section_Work.angle_b_t = ratio[1];
}

int Build_Standard_Shape_Lines(int library_record, const char* name, const float f[], int* standard)
{
    const int shape = Select_Shape(library_record, name);
    const SHAPE_LAYOUT layout = Layout_of(shape, library_record, f);
    if (layout.lines.empty()) {
        Cur_VIRE_Section.packed_node_count = 0;
        Cur_VIRE_Section.packed_line_count = 0;
        return 0;
    }
    Add_Layout(layout);
    if (shape == Shape_Angle) {
        Store_Angle_Leg_Ratios();
    }
    if (standard != nullptr) {
        *standard = 1;
    }
    return 0;
}

std::vector<STANDARD_PART_RATIO> Get_Standard_Shape_Part_Ratios(int library_record, const char* name, const float f[])
{
    const SHAPE_LAYOUT layout = Layout_of(Select_Shape(library_record, name), library_record, f);
    std::vector<STANDARD_PART_RATIO> ratios;
    for (const SHAPE_LINE& line : layout.lines) {
        ratios.push_back({line.part_code, line.t, line.c_t});
    }
    return ratios;
}
