// The centre lines of the profile's plates, in local profile coordinates (u along the flanges, v down the height,
// both from the centroid, mm), and their placement on the plate (cm).

#include "end_plate/analysis/line_loads.h"

#include "sections/profiles/steel_profile.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Mm_to_Cm = 0.1;
/// A tube is laid as a regular polygon of this many sides.
constexpr int Tube_Segments = 32;

/// Local lines before placement: nodes (u, v) and lines with their plate and stress widths, mm.
struct LOCAL_LINES
{
    // Lines refer to these nodes by index, so each builder must fill them in the order that its
    // lines use.
    std::vector<FE_POINT> Nodes;
    std::vector<PROFILE_LINES::LINE> Lines;
    // Both widths start as the plate thickness; Apply_Weld_Widths may later replace the stress
    // width alone.
    void Line(int a, int b, double width) { Lines.push_back({a, b, width, width}); }
};

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

// The line order top flange, bottom flange, web is fixed, since Apply_Weld_Widths assigns by
// position. The web gets its own nodes 4 and 5 at the flange middles, because each flange is one
// undivided line.
void I_Lines(const STEEL_PROFILE& p, double z_s, LOCAL_LINES& l)
{
    // Each flange line lies half its thickness inside the edge. With h = 200, both flanges 10
    // thick and z_s = 100, top is 5 - 100 = -95 and bottom is 200 - 5 - 100 = 95.
    const double top = p.t_fo / 2.0 - z_s, bottom = p.h - p.t_fu / 2.0 - z_s;
    l.Nodes = {{-p.b_o / 2.0, top},   {p.b_o / 2.0, top}, {-p.b_u / 2.0, bottom},
               {p.b_u / 2.0, bottom}, {0.0, top},         {0.0, bottom}};
    l.Line(0, 1, p.t_fo);
    l.Line(2, 3, p.t_fu);
    l.Line(4, 5, p.t_w);
}

/// Channels: the bottom flange takes the top flange's width and thickness.
void Channel_Lines(const STEEL_PROFILE& p, double y_s, double z_s, LOCAL_LINES& l)
{
    const double top = p.t_fo / 2.0 - z_s, bottom = p.h - p.t_fo / 2.0 - z_s;
    // Distances across start at the web's outer face, which lies at u = y_s. With y_s = -20, b_o =
    // 75 and t_w = 8, the tips are at 55 and the web line at -16.
    const double tip = y_s + p.b_o, web = y_s + p.t_w / 2.0;
    l.Nodes = {{tip, top}, {web, top}, {tip, bottom}, {web, bottom}};
    l.Line(0, 1, p.t_fo);
    l.Line(2, 3, p.t_fo);
    l.Line(1, 3, p.t_w);
}

void Tee_Lines(const STEEL_PROFILE& p, double z_s, LOCAL_LINES& l)
{
    const double top = p.t_fo / 2.0 - z_s;
    // The web has no second flange, so it runs to the full height instead of stopping at a centre
    // line.
    l.Nodes = {{-p.b_o / 2.0, top}, {p.b_o / 2.0, top}, {0.0, top}, {0.0, p.h - z_s}};
    l.Line(0, 1, p.t_fo);
    l.Line(2, 3, p.t_w);
}

void Z_Lines(const STEEL_PROFILE& p, double z_s, LOCAL_LINES& l)
{
    const double top = p.t_fo / 2.0 - z_s, bottom = p.h - p.t_fo / 2.0 - z_s;
    // The flanges leave the web at u = 0 to opposite sides, the top one towards negative u;
    // mirroring swaps these sides.
    l.Nodes = {{-p.b_o / 2.0, top}, {0.0, top}, {p.b_o / 2.0, bottom}, {0.0, bottom}};
    l.Line(0, 1, p.t_fo);
    l.Line(2, 3, p.t_fo);
    l.Line(1, 3, p.t_w);
}

void Angle_Lines(const STEEL_PROFILE& p, double y_s, double z_s, LOCAL_LINES& l)
{
    const double leg = y_s + p.t_w / 2.0, bottom = p.h - p.t_fo / 2.0 - z_s;
    l.Nodes = {{leg, -z_s}, {leg, bottom}, {y_s + p.b_o, bottom}};
    l.Line(0, 1, p.t_w);
    l.Line(1, 2, p.t_fo);
}

void Box_Lines(const STEEL_PROFILE& p, double y_s, double z_s, LOCAL_LINES& l)
{
    const double top = p.t_fo / 2.0 - z_s, bottom = p.h - p.t_fu / 2.0 - z_s;
    const double left = y_s + p.t_w / 2.0;
    // Both left corners share one u, while each right corner follows its own flange width, so the
    // right wall slopes when b_o and b_u differ.
    l.Nodes = {{left, top}, {y_s + p.b_o - p.t_w / 2.0, top}, {left, bottom}, {y_s + p.b_u - p.t_w / 2.0, bottom}};
    l.Line(0, 1, p.t_fo);
    l.Line(2, 3, p.t_fu);
    l.Line(0, 2, p.t_w);
    l.Line(1, 3, p.t_w);
}

void Tube_Lines(const STEEL_PROFILE& p, double y_s, double z_s, LOCAL_LINES& l)
{
    // The height serves as the outer diameter, so the nodes lie on the circle at mid-wall: h = 100
    // and t_w = 4 give 48.
    const double r_m = (p.h - p.t_w) / 2.0;
    const double c_u = y_s + p.h / 2.0, c_v = p.h / 2.0 - z_s;
    for (int i = 0; i < Tube_Segments; ++i) {
        const double phi = 2.0 * std::numbers::pi * i / Tube_Segments;
        l.Nodes.push_back({c_u - r_m * std::sin(phi), c_v + r_m * std::cos(phi)});
        // The modulo closes the ring, joining node 31 to node 0. The indices hold only if the node
        // list was empty on entry.
        l.Line(i, (i + 1) % Tube_Segments, p.t_w);
    }
}

/// An editor section: every node at u = y_s - y, v = z - z_s; a line whose node is not found is left out.
void Editor_Lines(const STEEL_PROFILE& p, double y_s, double z_s, LOCAL_LINES& l)
{
    // All nodes are copied in their given order, because the indices found below are used directly
    // on the copied list.
    for (const PROFILE_NODE& node : p.nodes) {
        l.Nodes.push_back({y_s - node.y, node.z - z_s});
    }
    for (const PROFILE_LINE& line : p.lines) {
        const int a = Find_Profile_Node_Index(&p, line.start_node);
        const int b = Find_Profile_Node_Index(&p, line.end_node);
        if (a >= 0 && b >= 0) {
            // A tapering plate is laid with its mean thickness, so 8 to 12 gives 10.
            l.Line(a, b, (line.t_start + line.t_end) / 2.0);
        }
    }
}

/// A flat bar h x t is laid as a thin box: its width t, with walls that keep the box inside the bar.
STEEL_PROFILE Flat_Bar_as_Box(const STEEL_PROFILE& p)
{
    STEEL_PROFILE box = p;
    const double t = p.t_w;
    box.type = PROFILE_RHS;
    box.b_o = box.b_u = t;
    // The side walls share the full width, and the cap of 0.2 h keeps top and bottom thin in a
    // stocky bar. For t = 50 and h = 100 the walls are 25 and the flanges min(25, 20) = 20. From t
    // = h on, the two roles swap.
    if (t < p.h) {
        box.t_w = t / 2.0;
        box.t_fo = box.t_fu = std::min(t / 2.0, 0.2 * p.h);
    } else {
        box.t_fo = box.t_fu = p.h / 2.0;
        box.t_w = std::min(p.h / 2.0, 0.2 * t);
    }
    return box;
}

/// Stress widths from the throats of the single fillet welds.
void Apply_Weld_Widths(int type, const double (&a)[Single_Weld_Count], LOCAL_LINES& l)
{
    // A position beyond the list is ignored, and the plate width stays untouched.
    auto set = [&](std::size_t line, double width) {
        if (line < l.Lines.size()) {
            l.Lines[line].Stress_Width = width;
        }
    };
    if (type == PROFILE_TEE || type == PROFILE_HALF_I) {
        set(0, a[0] + a[1]);
        set(1, a[2] + a[6]);
    } else if (type == PROFILE_ANGLE) {
        set(0, a[2] + a[6]);
        set(1, a[0] + a[1]);
    } else if (type == PROFILE_RHS) {
        // Lines: top, bottom, left, right.
        set(0, a[0]);
        set(1, a[3]);
        set(2, a[1]);
        set(3, a[2]);
    } else if (type == PROFILE_CHS) {
        for (std::size_t i = 0; i < l.Lines.size(); ++i) {
            set(i, a[0]);
        }
    } else {
        set(0, a[0] + a[1]);
        set(1, a[3] + a[4]);
        set(2, a[2] + a[6]);
    }
}

// Keep this in step with Apply_Weld_Widths, whose last branch treats whatever type remains as top
// flange, bottom flange and web.
bool Has_Weld_Layout(int type)
{
    return Is_I_Type(type) || type == PROFILE_C || type == PROFILE_U || type == PROFILE_Z || type == PROFILE_TEE ||
           type == PROFILE_HALF_I || type == PROFILE_ANGLE || type == PROFILE_RHS || type == PROFILE_CHS;
}

// Besides the lines it returns the type actually laid: -1 for an editor section, PROFILE_RHS for a
// flat bar turned into a box. The caller's mirror and weld steps rely on that type.
LINE_LOAD_RESULT Local_Lines(const STEEL_PROFILE& given, LOCAL_LINES& l, int& type)
{
    const STEEL_PROFILE p = given.type == PROFILE_FLAT && given.kind != PROFILE_EDITOR ? Flat_Bar_as_Box(given) : given;
    const double y_s = p.values.y_s, z_s = p.values.z_s;
    type = p.kind == PROFILE_EDITOR ? -1 : p.type;
    if (p.kind == PROFILE_EDITOR) {
        Editor_Lines(p, y_s, z_s, l);
        // Lines with unknown nodes were dropped, so a section can have nodes and still end up
        // without a line.
        if (l.Nodes.empty() || l.Lines.empty()) {
            return LINE_LOADS_UNSUPPORTED_PROFILE;
        }
    } else if (Is_I_Type(p.type)) {
        I_Lines(p, z_s, l);
    } else if (p.type == PROFILE_C || p.type == PROFILE_U) {
        Channel_Lines(p, y_s, z_s, l);
    } else if (p.type == PROFILE_TEE || p.type == PROFILE_HALF_I) {
        Tee_Lines(p, z_s, l);
    } else if (p.type == PROFILE_Z) {
        Z_Lines(p, z_s, l);
    } else if (p.type == PROFILE_ANGLE) {
        Angle_Lines(p, y_s, z_s, l);
    } else if (p.type == PROFILE_RHS) {
        Box_Lines(p, y_s, z_s, l);
    } else if (p.type == PROFILE_CHS) {
        Tube_Lines(p, y_s, z_s, l);
    } else {
        return LINE_LOADS_UNSUPPORTED_PROFILE;
    }
    if (int(l.Nodes.size()) > Max_Profile_Line_Nodes || int(l.Lines.size()) > Max_Profile_Lines) {
        return LINE_LOADS_TOO_MANY;
    }
    return LINE_LOADS_BUILT;
}

} // namespace

LINE_LOAD_RESULT Lay_Profile_Lines(const LINE_LOAD_SOURCE& source, PROFILE_LINES& lines)
{
    // Cleared first, so a failed call leaves no lines from an earlier one.
    lines = PROFILE_LINES{};
    if (source.Profile == nullptr) {
        return LINE_LOADS_UNSUPPORTED_PROFILE;
    }
    LOCAL_LINES local;
    int type = 0;
    if (const LINE_LOAD_RESULT r = Local_Lines(*source.Profile, local, type); r != LINE_LOADS_BUILT) {
        return r;
    }
    // This must come before the rotation, so that the flip is about the profile's own v axis
    // through the centroid.
    if (source.Mirror != 0 && (type == PROFILE_ANGLE || type == PROFILE_Z)) {
        for (FE_POINT& node : local.Nodes) {
            node.X = -node.X;
        }
    }
    // The throats are in mm like the local widths, so they go in before the conversion to cm
    // below.
    if (source.Single_Welds != 0 && type >= 0 && Has_Weld_Layout(type)) {
        Apply_Weld_Widths(type, source.Weld_Throats, local);
    }
    const double alpha = source.Alpha * std::numbers::pi / 180.0;
    const double c = std::cos(alpha), s = std::sin(alpha);
    // A positive angle turns the u axis towards negative plate Y. At 90° with X_0 = 100 and Y_0 =
    // 150, the node (0, 95) lands at X = 0.1 (100 + 95) = 19.5 and Y = 15. Keeping the node order
    // keeps the line indices valid.
    for (const FE_POINT& n : local.Nodes) {
        lines.Nodes.push_back(
            {Mm_to_Cm * (source.X_0 + n.X * c + n.Y * s), Mm_to_Cm * (source.Y_0 - n.X * s + n.Y * c)});
    }
    for (PROFILE_LINES::LINE line : local.Lines) {
        line.Width *= Mm_to_Cm;
        line.Stress_Width *= Mm_to_Cm;
        lines.Lines.push_back(line);
    }
    return LINE_LOADS_BUILT;
}
