// Outlines, arrows, thick lines, areas with holes, offset lines, sectors and slots of pictures.

#include "geometry/directions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_points.h"
#include "report/plot/plot_entities.h"
#include "report/plot/plot_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Builds outlines and filled areas from model coordinates and writes them as picture records,
// either through line and polyline functions or as point lists. Filled areas extend the picture
// extent with unturned points, while their records take turned ones. The rectangle and the polygon
// with holes also set the fill pattern and repeat their rings in the plot when areas are wanted
// there. Slots and sectors are first collected as one point list, from which extent and record are
// then made.
constexpr double Degree = std::numbers::pi / 180.0;
constexpr double Sector_Step = std::numbers::pi / 16.0;
/// Chords of a half circle at the ends of a slot.
constexpr int Slot_Half_Circle_Chords = 16;

/// Cosine and sine of a direction.
struct DIRECTION
{
    double c, s;
};
DIRECTION Direction_of(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

bool Plot_Areas_Wanted()
{
    // Both a current plot file and a Plot_Filling of 0 or more are needed; the picture records are
    // written either way.
    return Cur_Plot_File && Plot_Filling >= 0;
}

/// A point list in model units.
struct POINTS
{
    std::vector<double> x, y;
    void Add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    int Count() const { return static_cast<int>(x.size()); }
};

/// A half circle of radius r about (cx, cy) from angle a0, 17 points.
void Add_Half_Circle(POINTS& points, double cx, double cy, double r, double a0)
{
    for (int k = 0; k <= Slot_Half_Circle_Chords; ++k) {
        const double t = a0 + k * std::numbers::pi / Slot_Half_Circle_Chords;
        points.Add(cx + r * std::cos(t), cy + r * std::sin(t));
    }
}

/// The closed outline of a slot: along x when w > h, else along y.
POINTS Slot_Outline(double cx, double cy, double w, double h)
{
    POINTS points;
    // The half circles sit at the ends of the longer side and run counter-clockwise; the straight
    // sides arise between the last point of one half and the first of the other. With w = 10 and h
    // = 4, r is 2 and the centres lie 3 to the right and left of cx. For w = h both centres
    // coincide, which gives a circle.
    if (w > h) {
        const double r = h / 2;
        const double e = (w - h) / 2;
        Add_Half_Circle(points, cx + e, cy, r, -std::numbers::pi / 2);
        Add_Half_Circle(points, cx - e, cy, r, std::numbers::pi / 2);
    } else {
        const double r = w / 2;
        const double e = (h - w) / 2;
        Add_Half_Circle(points, cx, cy + e, r, 0.0);
        Add_Half_Circle(points, cx, cy - e, r, std::numbers::pi);
    }
    return points;
}

} // namespace

void Draw_OLI_Rectangle_Outline(double x1, double y1, double x2, double y2)
{
    Draw_OLI_Line(x1, y1, x1, y2);
    Draw_OLI_Line(x1, y2, x2, y2);
    Draw_OLI_Line(x2, y2, x2, y1);
    Draw_OLI_Line(x2, y1, x1, y1);
}

void Draw_OLI_Rectangle_Outline_Centred(double cx, double cy, double w, double h)
{
    Draw_OLI_Rectangle_Outline(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Draw_OLI_Arrow(double x1, double y1, double x2, double y2, double length, double width)
{
    // The head lies at the first point; both barbs end at length along the line and half the width
    // aside. For a line along +x from (0, 0), length 2 and width 1 put them at (2, 0.5) and (2,
    // -0.5).
    const DIRECTION d = Direction_of(Calc_Line_Angle(x1, y1, x2, y2));
    const double bx = x1 + length * d.c;
    const double by = y1 + length * d.s;
    const double hx = -d.s * width / 2;
    const double hy = d.c * width / 2;
    Push_OLI_Graphic_State();
    Draw_OLI_Line(x1, y1, x2, y2);
    Draw_OLI_Line(x1, y1, bx + hx, by + hy);
    Draw_OLI_Line(x1, y1, bx - hx, by - hy);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline)
{
    const DIRECTION d = Direction_of(Calc_Line_Angle_Full(x1, y1, x2, y2));
    const double h = width / 2;
    // The corners go round the line: both ends shifted left by half the width, then both shifted
    // right in reverse order. Without the reversal two sides would cross.
    const std::array<double, 4> x = {x1 - d.s * h, x2 - d.s * h, x2 + d.s * h, x1 + d.s * h};
    const std::array<double, 4> y = {y1 + d.c * h, y2 + d.c * h, y2 - d.c * h, y1 - d.c * h};
    // Filling depends on colour output and the outline only on its flag, so with both off nothing
    // is drawn.
    if (Colour_Output_On)
        Fill_OLI_Quadrangle(x.data(), y.data());
    if (outline != 0)
        Draw_OLI_Polyline(4, x.data(), y.data());
}

void Fill_OLI_Rectangle_Pattern(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1, double ix2,
                                double iy2)
{
    Extend_OLI_Picture_Extent(ox1, oy1);
    Extend_OLI_Picture_Extent(ox2, oy2);
    const OLI_TURNED_RECTANGLE outer = Turn_OLI_Rectangle(ox1, oy1, ox2, oy2);
    Write_OLI_Rectangle_Record(outer);
    Set_OLI_Fill_Pattern(OLI_Fill_Pattern_Plain);
    // The inner rectangle must lie strictly inside on all four sides, tested before turning and
    // with corners in either order. An inner one from 0 to 5 in an outer one from 0 to 10 touches
    // the edge and is left out of both outputs.
    const bool inside = std::fmin(ix1, ix2) > std::fmin(ox1, ox2) && std::fmax(ix1, ix2) < std::fmax(ox1, ox2) &&
                        std::fmin(iy1, iy2) > std::fmin(oy1, oy2) && std::fmax(iy1, iy2) < std::fmax(oy1, oy2);
    const OLI_TURNED_RECTANGLE inner = Turn_OLI_Rectangle(ix1, iy1, ix2, iy2);
    if (inside)
        Write_OLI_Rectangle_Record(inner);
    if (!Plot_Areas_Wanted())
        return;
    Begin_Plot_Area(inside ? 1 : 0);
    Write_Plot_Rectangle_Ring(outer.x1, Plot_Y_of(outer.y1), outer.x2, Plot_Y_of(outer.y2));
    if (inside)
        Write_Plot_Rectangle_Ring(inner.x1, Plot_Y_of(inner.y1), inner.x2, Plot_Y_of(inner.y2));
}

void Fill_OLI_Polygon_with_Holes(int n, const double x[], const double y[], int holes, const int counts[],
                                 const double hx[], const double hy[], int circles, const double cx[],
                                 const double cy[], const double areas[])
{
    if (n < 1)
        return;
    for (int i = 0; i < n; ++i)
        Extend_OLI_Picture_Extent(x[i], y[i]);
    const OLI_TURNED_POINTS outline = Turn_OLI_Points(n, x, y);
    Write_OLI_Polygon_Record(outline);
    Set_OLI_Fill_Pattern(OLI_Fill_Pattern_Plain);

    std::vector<OLI_TURNED_POINTS> hole_rings;
    for (int h = 0, first = 0; h < holes; ++h) {
        // A negative count is taken as 0 for the points and for the offset alike. Counts of 4 and
        // 3 put the second hole at index 4 of hx and hy.
        const int count = std::max(counts[h], 0);
        hole_rings.push_back(Turn_OLI_Points(count, hx + first, hy + first));
        Write_OLI_Polygon_Record(hole_rings.back());
        first += count;
    }
    std::vector<OLI_TURNED_POINT> centres;
    std::vector<double> radii;
    for (int c = 0; c < circles; ++c) {
        centres.push_back(Turn_OLI_Point(cx[c], cy[c]));
        // Circles are given by their area: 12.57 gives a radius of about 2. The radius stays in
        // model units for the plot and is scaled only for the record.
        radii.push_back(std::sqrt(areas[c] / std::numbers::pi));
        Write_OLI_Circle_Record(centres.back(), radii.back() * Picture_Scale_X, radii.back() * Picture_Scale_Y);
        // Write_OLI_Circle_Record leaves its line open, so it is ended here.
        Write_OLI_Picture_Record("\n");
    }
    if (!Plot_Areas_Wanted())
        return;
    // The rings follow in the order outline, holes, circles; the number passed counts those after
    // the outline.
    Begin_Plot_Area(holes + circles);
    Write_Plot_Polygon_Ring(outline.x, Plot_Ys_of(outline.y));
    for (const OLI_TURNED_POINTS& ring : hole_rings)
        Write_Plot_Polygon_Ring(ring.x, Plot_Ys_of(ring.y));
    for (size_t c = 0; c < centres.size(); ++c)
        Write_Plot_Circle_Ring(centres[c].x, Plot_Y_of(centres[c].y), radii[c]);
}

void Draw_OLI_Line_Offset(double x1, double y1, double x2, double y2, double x0, double y0)
{
    Extend_OLI_Picture_Extent(x1 + x0, y1 + y0);
    Extend_OLI_Picture_Extent(x2 + x0, y2 + y0);
    const OLI_TURNED_POINT a = Turn_OLI_Point(x1, y1);
    const OLI_TURNED_POINT b = Turn_OLI_Point(x2, y2);
    // The offset is turned like the ends and added before scaling, whereas the extent takes the
    // unturned sums.
    const OLI_TURNED_POINT o = Turn_OLI_Point(x0, y0);
    Write_OLI_Picture_Record(" 1  %lf %lf %lf %lf\n", (a.x + o.x) * Picture_Scale_X, (a.y + o.y) * Picture_Scale_Y,
                             (b.x + o.x) * Picture_Scale_X, (b.y + o.y) * Picture_Scale_Y);
}

void Draw_OLI_Arc_Offset(double cx, double cy, double d, double start, double sweep)
{
    const double r = d / 2;
    Open_Plot_Group();
    const std::vector<double> angles = Arc_Chord_Angles(start, sweep);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // The chords are computed about the origin and the centre is passed as the offset. The
        // angle list holds at least start and end, so there is at least one pair.
        Draw_OLI_Line_Offset(r * std::cos(angles[i]), r * std::sin(angles[i]), r * std::cos(angles[i + 1]),
                             r * std::sin(angles[i + 1]), cx, cy);
    }
    Close_Plot_Group();
}

void Fill_OLI_Sector(double cx, double cy, double d, double start, double sweep)
{
    const double r = d / 2;
    double a0 = start * Degree;
    double a1 = a0 + sweep * Degree;
    Raise_Arc_Angles(a0, a1);
    POINTS points;
    points.Add(cx, cy);
    points.Add(cx + r * std::cos(a0), cy + r * std::sin(a0));
    // Grid points k pi/16 strictly inside the sweep; two turns give at most 65 of them.
    constexpr int Grid_Points_Max = 65;
    for (int k = 0; k < Grid_Points_Max; ++k) {
        const double t = k * Sector_Step;
        // The strict comparison keeps out the start and end, which are added separately. From 0
        // over 30 degrees only pi/16 and pi/8 qualify, which makes a polygon of five points with
        // the centre.
        if (a0 < t && t < a1)
            points.Add(cx + r * std::cos(t), cy + r * std::sin(t));
    }
    points.Add(cx + r * std::cos(a1), cy + r * std::sin(a1));
    Open_Plot_Group();
    for (int i = 0; i < points.Count(); ++i)
        Extend_OLI_Picture_Extent(points.x[i], points.y[i]);
    Write_OLI_Polygon_Record(Turn_OLI_Points(points.Count(), points.x.data(), points.y.data()));
    Close_Plot_Group();
}

void Draw_OLI_Slot(double cx, double cy, double w, double h)
{
    const POINTS outline = Slot_Outline(cx, cy, w, h);
    Draw_OLI_Polyline(outline.Count(), outline.x.data(), outline.y.data());
}

void Fill_OLI_Slot(double cx, double cy, double w, double h)
{
    const POINTS outline = Slot_Outline(cx, cy, w, h);
    for (int i = 0; i < outline.Count(); ++i)
        Extend_OLI_Picture_Extent(outline.x[i], outline.y[i]);
    Write_OLI_Polygon_Record(Turn_OLI_Points(outline.Count(), outline.x.data(), outline.y.data()));
}
