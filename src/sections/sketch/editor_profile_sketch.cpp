// The sketch of a cross-section-editor profile.
#include "sections/sketch/editor_profile_sketch.h"

#include "geometry/circles.h"
#include "geometry/drawing_scale.h"
#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "sections/profiles/sheet_line_model.h"
#include "sections/sketch/editor_outline_points.h"
#include "sections/sketch/sketch_drawers.h"
#include "sections/sketch/sketch_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Draws an editor profile from outline points whose y is already negated, placed by one frame of
// origin, angle and scale. The entry function collects the points in shared buffers, measures
// them, settles the frame and, when the caller gives no scale, opens a picture. A section of
// object type 0 is drawn as plates from its sheet lines, any other as filled polygons with white
// holes on top. Dimensions, numbers and marks follow last, so that they lie over the fill. Section
// coordinates are in mm and paper sizes in cm, so paper sizes are multiplied by the frame's scale.
constexpr double Pi = std::numbers::pi;
// A sketch scale below this, zero and negative ones included, counts as not given and leads to a
// fitted picture of its own.
constexpr double Smallest_Scale = 1e-8;
constexpr double Angle_Tolerance = 0.001;
constexpr double Room_Width = 15.2, Room_Height_Allowance = 0.8, Top_Margin = 0.4; ///< cm
constexpr double Dimension_Text_Height = 0.1;
constexpr int Text_Below_First = -2;
constexpr double Number_Box = 0.2;       ///< side of the white square behind a number, cm
constexpr double Straight_Sagitta = 0.1; ///< mm
constexpr double Smallest_Offset = 0.1;  ///< shear-centre offsets up to this draw no "M", mm
constexpr double Smallest_Alpha = 0.1;   ///< principal angles up to this draw no principal axes, degrees
constexpr double Mark_Diameter = 0.1;    ///< cm
constexpr double Named_Cross_Length = 0.5, Plain_Cross_Length = 1.0; ///< cm
constexpr int Solid_Fill = 64;
/// At most this many solid polygons and holes are drawn.
constexpr int Polygon_Limit = 100;

/// One placed polygon or set of nodes.
struct PLACED
{
    // The three arrays run in parallel: Add_Point appends to each of them, and the loops index
    // them together.
    std::vector<double> y, z;
    // Node id of each point; 0 marks a point that is no node, such as one on an arc, and gets no
    // number.
    std::vector<int> id;
};

// Placement and pen settings shared by the drawing steps; Place_Editor_Frame fills it once before
// anything is drawn.
struct EDITOR_FRAME
{
    // The angle is in radians about (y0, z0). The scale is mm of section per cm of paper: at 10, a
    // 0.2 cm square becomes 2 mm wide.
    double y0 = 0, z0 = 0, angle = 0, scale = 1;
    // A negative fill colour leaves polygons unfilled, and a negative line width suppresses the
    // axes of sheet lines.
    int fill_colour = -1, fill_pattern = 0, line_width = 1, line_colour = 0;
};

// Turns the placed points about the frame's origin, so Add_Point must have shifted them there
// first. Calling it twice would turn them twice.
void Turn(const EDITOR_FRAME& f, PLACED& p)
{
    Rotate_Points(f.y0, f.z0, p.y.data(), p.z.data(), static_cast<int>(p.y.size()), f.angle);
}

// Shifts the point to the frame's origin without scaling it; the caller turns the whole set once
// it is complete.
void Add_Point(PLACED& p, const EDITOR_FRAME& f, double y, double z, int id)
{
    p.y.push_back(f.y0 + y);
    p.z.push_back(f.z0 + z);
    p.id.push_back(id);
}

/// A number centred on a white square of 0.2 cm in the colour.
void Draw_Number(double y, double z, int number, int colour, double scale)
{
    char text[16];
    Format_Integer_Text(text, number);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.White_Colour_Slot);
    Set_OLI_Fill_Pattern(Plot_Palette_Slots.Label_Pattern_Slot);
    // The square goes first and the text over it, so that lines already drawn beneath do not cross
    // the digits. Colour and pattern stay changed afterwards; the entry function's push and pop of
    // the graphic state enclose this.
    Fill_OLI_Rectangle_Centred(y, z, Number_Box * scale, Number_Box * scale);
    Set_OLI_Fill_Colour_by_Palette(colour);
    Draw_OLI_Text_Centred(y, z, text);
}

// Skips points without a positive id, which keeps the expanded arc points unnumbered.
void Draw_Point_Numbers(const PLACED& p, double scale)
{
    for (size_t i = 0; i < p.y.size(); ++i) {
        if (p.id[i] > 0)
            Draw_Number(p.y[i], p.z[i], p.id[i], Plot_Palette_Slots.Blue_Colour_Slot, scale);
    }
}

/// A sheet line with both nodes found.
struct SHEET_LINE_REF
{
    const PROFILE_LINE* line;
    int a, b; ///< node indices
};

// Resolves the node ids of each sheet line to indices and drops a line when either end is missing.
// The results point into the profile's own lines, so the profile must outlive them and stay
// unchanged.
std::vector<SHEET_LINE_REF> Found_Lines(const STEEL_PROFILE& p)
{
    std::vector<SHEET_LINE_REF> found;
    for (const PROFILE_LINE& line : p.lines) {
        const int a = Find_Profile_Node_Index(&p, line.start_node);
        const int b = Find_Profile_Node_Index(&p, line.end_node);
        if (a >= 0 && b >= 0)
            found.push_back({&line, a, b});
    }
    return found;
}

/// The plates' outlines through the sheet-line model, built in the sketch frame (editor y negated).
void Draw_Sheet_Outlines(const STEEL_PROFILE& p, const std::vector<SHEET_LINE_REF>& lines, const EDITOR_FRAME& f)
{
    auto model = New_Sheet_Line_Model(static_cast<int>(p.nodes.size()), static_cast<int>(lines.size()));
    if (!model)
        return;
    // All nodes are entered in their own order, so the node indices held by the found lines are
    // valid in the model too.
    for (size_t i = 0; i < p.nodes.size(); ++i)
        Set_Sheet_Line_Node(model.get(), static_cast<int>(i), -p.nodes[i].y, p.nodes[i].z);
    // Here j counts the found lines and not those of the profile; the model was sized for that
    // shorter list.
    for (size_t j = 0; j < lines.size(); ++j) {
        const PROFILE_LINE& l = *lines[j].line;
        // Negating y mirrors the section: the arc and the fillets change sides.
        Set_Sheet_Line(model.get(), static_cast<int>(j), lines[j].a, lines[j].b, -l.sagitta, l.t_start, l.t_end, 0, 0,
                       l.r_start_right, l.r_end_right, l.r_start_left, l.r_end_left);
    }
    Calc_Sheet_Line_Outlines(model.get());
    for (const SHEET_LINE& line : model->lines) {
        PLACED outline;
        for (size_t k = 0; k < line.outline_y.size(); ++k)
            Add_Point(outline, f, line.outline_y[k], line.outline_z[k], 0);
        // The model works at the editor's origin without rotation. Shifting and turning its
        // finished outlines brings them onto the nodes, which were placed with the same frame.
        Turn(f, outline);
        Sketch_Polygon(static_cast<int>(outline.y.size()), outline.y.data(), outline.z.data(), f.fill_colour,
                       f.fill_pattern, 1, f.line_colour);
    }
}

/// The axis of a sheet line: straight, or the arc of its sagitta v through both nodes.
void Draw_Line_Axis(double y1, double z1, double y2, double z2, double v, const EDITOR_FRAME& f)
{
    const int black = Plot_Palette_Slots.Drawing_Colour_Slot;
    if (f.line_width < 0)
        return;
    if (std::fabs(v) <= Straight_Sagitta) {
        Draw_OLI_Line_Coloured(y1, z1, y2, z2, black, f.line_width);
        return;
    }
    const double c = std::hypot(y2 - y1, z2 - z1);
    // Radius from sagitta and chord: v = 10 and c = 100 give (100 + 2500) / 20 = 130. Straight
    // lines have returned above, so the division is never by zero.
    const double r = (v * v + c * c / 4) / (2 * std::fabs(v));
    // Opening angle in degrees: c = 100 and r = 130 give 2 asin(0.385), about 45. The limit of 1
    // keeps rounding near a half circle from pushing the argument out of the range of asin.
    const double sweep = r > 0 ? 2 * std::asin(std::min(1.0, c / (2 * r))) * 180 / Pi : 0;
    double cy = 0, cz = 0;
    if (Intersect_Circles(y1, z1, r, y2, z2, r, v > 0 ? Left_of_Centres : Right_of_Centres, cy, cz) != 0)
        return;
    // The sweep is positive for both signs of v, so the arc must begin at the first node for v > 0
    // and at the second for v < 0.
    const double start = v > 0 ? std::atan2(z1 - cz, y1 - cy) : std::atan2(z2 - cz, y2 - cy);
    // The line width is written directly into the picture, so the state is saved around the arc to
    // keep the width from reaching later drawing.
    Push_OLI_Graphic_State();
    Set_OLI_Fill_Colour_by_Palette(black);
    Write_OLI_Picture_Record(" 4 %d\n", f.line_width);
    Draw_OLI_Arc(cy, cz, 2 * r, start * 180 / Pi, sweep);
    Pop_OLI_Graphic_State();
}

// The placed nodes must be indexed like the profile's nodes, because the found lines refer to them
// by index. Plates are drawn before the axes, whose lines would otherwise vanish under the fill.
void Draw_Sheet_Section(const STEEL_PROFILE& p, const PLACED& nodes, const EDITOR_FRAME& f, int options, int dimensions)
{
    const std::vector<SHEET_LINE_REF> lines = Found_Lines(p);
    Draw_Sheet_Outlines(p, lines, f);
    for (const SHEET_LINE_REF& l : lines) {
        const double y1 = nodes.y[l.a], z1 = nodes.z[l.a], y2 = nodes.y[l.b], z2 = nodes.z[l.b];
        const double v = l.line->sagitta;
        Draw_Line_Axis(y1, z1, y2, z2, v, f);
        if (!dimensions || (options & Sketch_Editor_Axes))
            continue;
        const double t = std::atan2(z2 - z1, y2 - y1);
        const bool curved = std::fabs(v) > Straight_Sagitta;
        // Moves the number from the middle of the chord to the crown of the arc, v to the right of
        // the line's direction. A line from (0, 0) to (100, 0) with v = 10 has its number at (50,
        // -10).
        const double my = (y1 + y2) / 2 + (curved ? v * std::sin(t) : 0);
        const double mz = (z1 + z2) / 2 - (curved ? v * std::cos(t) : 0);
        Draw_Number(my, mz, l.line->id, Plot_Palette_Slots.Brown_Colour_Slot, f.scale);
    }
}

/// Solid polygons (numbers -1, -2, ...) and holes (1, 2, ...) in the order they appear.
struct POLYGON_SET
{
    std::vector<PLACED> solids, holes;
};

// Sorts the points by the sign of their polygon number in one pass, keeping a current solid and a
// current hole. Points numbered 0 are left out.
POLYGON_SET Split_Polygons(const double y[], const double z[], const int polygon[], const int id[], int n,
                           const EDITOR_FRAME& f)
{
    POLYGON_SET set;
    int solid = 0, hole = 0;
    for (int i = 0; i < n; ++i) {
        const int number = polygon[i];
        // A new solid starts only at a number lower than those before it, a new hole at a higher
        // one. For -1, -1, 1, -2 this gives two solids and one hole; a later -1 would match
        // neither the start nor the current number and be dropped. Beyond the limit the current
        // number stays, so points of further polygons are dropped as well.
        if (number < 0 && number < solid && static_cast<int>(set.solids.size()) < Polygon_Limit) {
            solid = number;
            set.solids.emplace_back();
        } else if (number > 0 && number > hole && static_cast<int>(set.holes.size()) < Polygon_Limit) {
            hole = number;
            set.holes.emplace_back();
        }
        if (number < 0 && number == solid) {
            Add_Point(set.solids.back(), f, y[i], z[i], id[i]);
        } else if (number > 0 && number == hole) {
            Add_Point(set.holes.back(), f, y[i], z[i], id[i]);
        }
    }
    for (PLACED& s : set.solids)
        Turn(f, s);
    for (PLACED& h : set.holes)
        Turn(f, h);
    return set;
}

void Draw_Edges(const PLACED& p, const EDITOR_FRAME& f)
{
    const int n = static_cast<int>(p.y.size());
    // The remainder closes the polygon: with n = 4 the last edge runs from point 3 to point 0. An
    // empty polygon draws nothing.
    for (int i = 1; i <= n; ++i)
        Draw_OLI_Line_Coloured(p.y[i - 1], p.z[i - 1], p.y[i % n], p.z[i % n], f.line_colour, f.line_width);
}

// Holes are painted over the solids rather than cut out, so all solids must be filled before the
// first hole. Edges come last, as a fill would cover part of them.
void Draw_Polygon_Section(const POLYGON_SET& set, const EDITOR_FRAME& f, int options)
{
    if (f.fill_colour >= 0) {
        Set_OLI_Fill_Colour_by_Palette(f.fill_colour);
        Set_OLI_Fill_Pattern(f.fill_pattern);
        for (const PLACED& s : set.solids)
            Fill_OLI_Polygon_if_Colour(static_cast<int>(s.y.size()), s.y.data(), s.z.data());
        // The white is laid even when the holes' edges are switched off by the option; without a
        // fill colour there is nothing to cover and it is omitted.
        Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.White_Colour_Slot);
        Set_OLI_Fill_Pattern(Plot_Palette_Slots.Label_Pattern_Slot);
        for (const PLACED& h : set.holes)
            Fill_OLI_Polygon_if_Colour(static_cast<int>(h.y.size()), h.y.data(), h.z.data());
    }
    Set_OLI_Fill_Colour_by_Palette(f.line_colour);
    for (const PLACED& s : set.solids)
        Draw_Edges(s, f);
    if (!(options & Sketch_No_Inner_Outline)) {
        for (const PLACED& h : set.holes)
            Draw_Edges(h, f);
    }
}

// Numbers the holes by their position in the set, from 1, which differs from the polygon number
// when the editor's numbers have gaps.
void Draw_Hole_Numbers(const POLYGON_SET& set, double scale)
{
    for (size_t k = 0; k < set.holes.size(); ++k) {
        const PLACED& h = set.holes[k];
        double sy = 0, sz = 0;
        int numbered = 0;
        for (size_t i = 0; i < h.y.size(); ++i) {
            // The mean is taken over the nodes alone. Counting the arc points would pull the
            // number towards the curved edges.
            if (h.id[i] > 0) {
                sy += h.y[i];
                sz += h.z[i];
                ++numbered;
            }
        }
        if (numbered > 0)
            Draw_Number(sy / numbered, sz / numbered, static_cast<int>(k) + 1, Plot_Palette_Slots.Brown_Colour_Slot,
                        scale);
    }
}

void Draw_Editor_Marks(const STEEL_PROFILE& p, const EDITOR_FRAME& f, int marks)
{
    const int green = Plot_Palette_Slots.Bolt_Fill_Colour_Slot;
    // Section values are in editor coordinates, so y is subtracted and z added. Nothing is turned
    // here, which fits the frame: its angle is 0 when marks are asked for with a positive value.
    const double sy = f.y0 - p.values.y_s, sz = f.z0 + p.values.z_s, alpha = p.values.alpha;
    const bool principal = std::fabs(alpha) > Smallest_Alpha;
    // The direction in radians, counted from the upright axis: alpha = 30 degrees gives 60
    // degrees, about 1.047. The unturned cross uses Pi / 2.
    const double principal_angle = Pi / 2 - alpha * Pi / 180;
    Set_OLI_Fill_Colour_by_Palette(green);
    if (marks == Sketch_Axis_Cross_Named) {
        if (principal) {
            // The principal axes' letters are single bytes of the list's character set.
            Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Brown_Colour_Slot);
            Draw_OLI_Label_Box(sy, sz, "\xD3", "\xC1", Named_Cross_Length, principal_angle);
            Set_OLI_Fill_Colour_by_Palette(green);
        }
        Draw_OLI_Label_Box(sy, sz, "z", "y", Named_Cross_Length, Pi / 2);
    } else if (marks == Sketch_Axis_Cross_Plain) {
        Draw_OLI_Label_Box(sy, sz, "", "", Plain_Cross_Length, principal ? principal_angle : Pi / 2);
    } else {
        Fill_OLI_Circle(sy, sz, Mark_Diameter * f.scale);
    }
    Set_OLI_Fill_Pattern(Solid_Fill);
    Set_OLI_Fill_Colour_by_Palette(green);
    Draw_Sketch_Point_Mark(sy, sz, f.scale, "S");
    // The shear centre is measured from the centroid and not from the origin, hence the start from
    // sy and sz. One offset above the limit is enough to show it.
    if (std::fabs(p.values.y_M) > Smallest_Offset || std::fabs(p.values.z_M) > Smallest_Offset)
        Draw_Sketch_Point_Mark(sy - p.values.y_M, sz + p.values.z_M, f.scale, "M");
}

/// The room of the picture around the section, cm on paper: more with dimension lines, which stand `offset` off it.
struct SKETCH_ROOM
{
    double margin, offset, room;
};

SKETCH_ROOM Sketch_Room(bool dimensions)
{
    return dimensions ? SKETCH_ROOM{1.0, 0.3, 0.6} : SKETCH_ROOM{0.4, 0, 0};
}

/// Width and height of the section (mm) from the editor's frame or its outline points; false when there is nothing
/// to draw.
bool Editor_Extent(const STEEL_PROFILE& p, bool sheet_lines, const double* y, const double* z, int n, double& w,
                   double& h)
{
    w = h = 0;
    if (sheet_lines) {
        if (p.lines.empty())
            return false;
        // Sheet sections rely on the size stored by the editor, since the node points leave out
        // the plate thickness.
        w = p.editor.width;
        h = p.editor.height;
    } else {
        if (!p.lines.empty() || n < 1)
            return false;
        for (int i = 0; i < n; ++i) {
            // Both maxima start at 0, so the extent is counted from the origin: points at y = 20
            // and y = 120 give a width of 120.
            w = std::max(w, y[i]);
            h = std::max(h, z[i]);
        }
    }
    // A section less than 1 mm wide or high is not drawn, which also keeps a zero size out of the
    // choice of scale.
    return !(w < 1 || h < 1);
}

/// Where and how the section is drawn: at the caller's origin and scale, or, without a scale, in a picture of its
/// own at a scale that fits the room; false when it needs a picture of its own and there is no list.
bool Place_Editor_Frame(const PROFILE_SKETCH& sketch, std::FILE* list, int marks, int dimensions, double w, double h,
                        EDITOR_FRAME& f, bool& automatic)
{
    const SKETCH_ROOM room = Sketch_Room(dimensions != 0);
    f.fill_colour = sketch.fill_colour;
    f.fill_pattern = f.fill_colour == 0 ? OLI_Fill_Pattern_Plain : Plot_Palette_Slots.Profile_Fill_Pattern_Slot;
    f.line_width = sketch.line_width;
    f.line_colour = sketch.line_colour;
    const double angle = sketch.rotation * Pi / 180;
    double s = sketch.scale;
    automatic = s < Smallest_Scale;
    if (!automatic) {
        f.y0 = sketch.origin_y;
        f.z0 = sketch.origin_z;
        // Marks and dimensions are laid out along the axes, so the section stays unturned beside
        // them.
        f.angle = (marks > 0 || dimensions) ? 0 : angle;
    } else {
        if (!list)
            return false;
        // The dimension lines take their share of the paper first: the width left is 15.2 - 0.6 =
        // 14.6 cm with them and 15.2 cm without.
        const double factor = Choose_Drawing_Scale(w, h, Room_Width - room.room,
                                                   (Sketch_Picture_Height - Room_Height_Allowance) - room.room, true);
        // The reciprocal turns paper sizes into section sizes: a factor of 0.1 gives s = 10, and a
        // margin of 1.0 cm becomes 10 mm. The rotation goes to the picture as a whole, so the
        // frame's own angle stays 0 and its origin (0, 0).
        s = 1 / factor;
        Begin_OLI_Picture(list, -room.margin * s, h + Top_Margin * s, w + Top_Margin * s, -room.margin * s, factor,
                          factor, angle, nullptr);
        Write_Sketch_Picture_Opening();
    }
    if (std::fabs(f.angle) <= Angle_Tolerance)
        f.angle = 0;
    f.scale = s;
    return true;
}

/// The numbers of the points and holes with the editor's axes, unless the sketch shows its own, and the overall
/// width and height.
void Draw_Editor_Dimensions(const EDITOR_FRAME& f, const PLACED& nodes, const POLYGON_SET& polygons, int options,
                            double w, double h)
{
    const double s = f.scale, offset = Sketch_Room(true).offset;
    if (!(options & Sketch_Editor_Axes)) {
        Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Blue_Colour_Slot);
        Draw_OLI_Label_Box(f.y0, f.z0, "zp", "yp", Named_Cross_Length, Pi / 2);
        Draw_Point_Numbers(nodes, s);
        for (const PLACED& solid : polygons.solids)
            Draw_Point_Numbers(solid, s);
        if (!(options & Sketch_No_Inner_Outline)) {
            for (const PLACED& hole : polygons.holes)
                Draw_Point_Numbers(hole, s);
            Draw_Hole_Numbers(polygons, s);
        }
    }
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
    // Each dimension line stands 0.3 cm on paper outside the section, which at s = 10 is 3 mm; the
    // margin of 1.0 cm leaves space for its text.
    Draw_OLI_Dimension(f.y0 - offset * s, f.z0, f.y0 - offset * s, f.z0 + h, Dimension_Text_Height, Text_Below_First);
    Draw_OLI_Dimension(f.y0 + w, f.z0 - offset * s, f.y0, f.z0 - offset * s, Dimension_Text_Height, Text_Below_First);
}

} // namespace

double Sketch_Editor_Profile(PROFILE_SKETCH* sketch, std::FILE* list, int options, int marks, int dimensions)
{
    // Nothing is drawn for a missing sketch, a missing profile or another kind. The result is then
    // the unchanged scale, or 0 without a sketch.
    if (!sketch || !sketch->profile || sketch->profile->kind != PROFILE_EDITOR)
        return sketch ? sketch->scale : 0.0;
    const STEEL_PROFILE& p = *sketch->profile;
    const bool sheet_lines = p.object_type == 0;

    // Static buffers avoid allocating 10000 entries per array on every call, but two calls must
    // not run at the same time.
    static std::vector<double> y(Editor_Outline_Size), z(Editor_Outline_Size);
    static std::vector<int> polygon(Editor_Outline_Size), id(Editor_Outline_Size);
    // Arc points leave their id entry untouched, so ids of an earlier sketch would otherwise
    // appear as numbers on them.
    std::fill(id.begin(), id.end(), 0);
    const int n = Get_Editor_Outline_Points(&p, y.data(), z.data(), polygon.data(), id.data());
    double w = 0, h = 0;
    if (!Editor_Extent(p, sheet_lines, y.data(), z.data(), n, w, h))
        return sketch->scale;
    EDITOR_FRAME f;
    bool automatic = false;
    if (!Place_Editor_Frame(*sketch, list, marks, dimensions, w, h, f, automatic))
        return sketch->scale;

    Push_OLI_Graphic_State();
    PLACED nodes;
    POLYGON_SET polygons;
    if (sheet_lines) {
        for (int i = 0; i < n; ++i) {
            // With object type 0 every node counts as a polygon of its own, so its arc would run
            // back to itself and adds no points. Point i is therefore node i, as the drawing of
            // the sheet lines needs.
            if (polygon[i] == 0)
                Add_Point(nodes, f, y[i], z[i], id[i]);
        }
        Turn(f, nodes);
        Draw_Sheet_Section(p, nodes, f, options, dimensions);
    } else {
        polygons = Split_Polygons(y.data(), z.data(), polygon.data(), id.data(), n, f);
        Draw_Polygon_Section(polygons, f, options);
    }
    if (dimensions)
        Draw_Editor_Dimensions(f, nodes, polygons, options, w, h);
    if (marks >= Sketch_Axis_Cross_Named && marks <= Sketch_Centroid_Dot)
        Draw_Editor_Marks(p, f, marks);
    // The state is restored before the picture is closed, in the reverse of the order in which
    // they were opened.
    Pop_OLI_Graphic_State();
    if (automatic)
        End_Sketch_Picture(list);
    // The scale really used, which tells the caller the fitted value when none was given.
    return f.scale;
}
