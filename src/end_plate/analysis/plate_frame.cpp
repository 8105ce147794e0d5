#include "end_plate/analysis/plate_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double Quarter_Turn = 90.0; // degrees
constexpr double Degrees_per_Radian = 180.0 / std::numbers::pi;
/// An edge within this angle of a direction runs along it, rad: far above the round-off of corners stored to six
/// decimals of a millimetre, far below any edge drawn at an angle on purpose.
constexpr double Parallel_Tolerance = 1.0e-6;
/// Edges shorter than this give no direction, mm.
constexpr double Shortest_Edge = 1.0e-3;
/// The plate's own axes run along the pair of directions of more than this share of its perimeter.
constexpr double Dominant_Share = 0.5;

/// The edge's direction folded into [0, 90) degrees: the turn that lays it along x or y.
double Folded_Direction(const OUTLINE_POINT& a, const OUTLINE_POINT& b)
{
    const double phi = std::atan2(b.Y - a.Y, b.X - a.X) * Degrees_per_Radian;
    double folded = std::fmod(phi, Quarter_Turn);
    return folded < 0.0 ? folded + Quarter_Turn : folded;
}

/// The distance of two folded directions on the quarter circle, degrees.
double Folded_Distance(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, Quarter_Turn - d);
}

/// The angle by which the polygon's edges are turned from the axes, degrees in (-45, 45]: that of the pair of
/// perpendicular directions along which more than half of its perimeter runs, so that a rectangle turned as a whole
/// keeps its own axes also with a corner cut off. 0 when that pair is the axes or no pair holds that much (a circle
/// drawn as a polygon).
double Common_Edge_Turn(const OUTLINE_POLYGON& outline)
{
    const int n = std::clamp(outline.Count, 0, Max_Outline_Corners);
    struct DIRECTION
    {
        double Folded, Length;
    };
    std::vector<DIRECTION> directions;
    double perimeter = 0.0;
    for (int i = 0; i < n; ++i) {
        const OUTLINE_POINT& a = outline.Points[i];
        const OUTLINE_POINT& b = outline.Points[(i + 1) % n];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        if (length < Shortest_Edge) {
            continue;
        }
        perimeter += length;
        const double folded = Folded_Direction(a, b);
        const auto same = std::find_if(directions.begin(), directions.end(), [&](const DIRECTION& d) {
            return Folded_Distance(folded, d.Folded) <= Parallel_Tolerance * Degrees_per_Radian;
        });
        if (same != directions.end()) {
            same->Length += length;
        } else {
            directions.push_back({folded, length});
        }
    }
    const auto longest = std::max_element(directions.begin(), directions.end(),
                                          [](const DIRECTION& a, const DIRECTION& b) { return a.Length < b.Length; });
    if (longest == directions.end() || longest->Length <= Dominant_Share * perimeter ||
        Folded_Distance(longest->Folded, 0.0) <= Parallel_Tolerance * Degrees_per_Radian) {
        return 0.0;
    }
    const double first = longest->Folded;
    // An edge along (cos φ, sin φ) is the x axis turned by -φ in the sense of the profile's rotation.
    return first >= Quarter_Turn / 2.0 ? Quarter_Turn - first : -first;
}

/// The point turned by `degrees` in the sense of the profile's rotation: (x, y) to (x c + y s, -x s + y c).
OUTLINE_POINT Turned(OUTLINE_POINT p, double degrees)
{
    const double a = degrees / Degrees_per_Radian, c = std::cos(a), s = std::sin(a);
    return {p.X * c + p.Y * s, -p.X * s + p.Y * c};
}

void Turn_Polygon(OUTLINE_POLYGON& polygon, const PLATE_FRAME& frame)
{
    for (int i = 0; i < std::clamp(polygon.Count, 0, Max_Outline_Corners); ++i) {
        polygon.Points[i] = To_Own_Axes(frame, polygon.Points[i]);
    }
}

PLATE_GEOMETRY Take_Geometry(const END_PLATE& ep)
{
    PLATE_GEOMETRY g;
    g.B = ep.Plate.B, g.L = ep.Plate.L;
    g.Outline = ep.Plate_Outline;
    g.Cut_Out_Outline = ep.Cut_Out_Outline;
    g.Centroid_X = ep.Centroid_On_Plate_X, g.Centroid_Y = ep.Centroid_On_Plate_Y;
    g.Rotation = ep.Rotation;
    for (int i = 0; i < std::clamp(ep.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        g.Bolts.push_back({ep.Bolts[i].X, ep.Bolts[i].Y});
    }
    return g;
}

void Put_Geometry(END_PLATE& ep, const PLATE_GEOMETRY& g)
{
    ep.Plate.B = g.B, ep.Plate.L = g.L;
    ep.Plate_Outline = g.Outline;
    ep.Cut_Out_Outline = g.Cut_Out_Outline;
    ep.Centroid_On_Plate_X = g.Centroid_X, ep.Centroid_On_Plate_Y = g.Centroid_Y;
    ep.Rotation = g.Rotation;
    for (std::size_t i = 0; i < g.Bolts.size(); ++i) {
        ep.Bolts[i].X = g.Bolts[i].X, ep.Bolts[i].Y = g.Bolts[i].Y;
    }
}

PLATE_GEOMETRY Turned_Geometry(const PLATE_GEOMETRY& g, const PLATE_FRAME& frame)
{
    PLATE_GEOMETRY own = g;
    own.B = frame.Width, own.L = frame.Length;
    Turn_Polygon(own.Outline, frame);
    Turn_Polygon(own.Cut_Out_Outline, frame);
    const OUTLINE_POINT c = To_Own_Axes(frame, {g.Centroid_X, g.Centroid_Y});
    own.Centroid_X = c.X, own.Centroid_Y = c.Y;
    own.Rotation = g.Rotation - frame.Angle;
    for (OUTLINE_POINT& b : own.Bolts) {
        b = To_Own_Axes(frame, b);
    }
    return own;
}

} // namespace

PLATE_FRAME Find_Plate_Frame(const END_PLATE& ep)
{
    PLATE_FRAME frame;
    frame.Width = ep.Plate.B, frame.Length = ep.Plate.L;
    if (ep.Plate_Shape != PLATE_POLYGONAL) {
        return frame;
    }
    const double angle = Common_Edge_Turn(ep.Plate_Outline);
    if (angle == 0.0) {
        return frame;
    }
    double min_x = std::numeric_limits<double>::max(), min_y = min_x;
    double max_x = std::numeric_limits<double>::lowest(), max_y = max_x;
    for (int i = 0; i < std::clamp(ep.Plate_Outline.Count, 0, Max_Outline_Corners); ++i) {
        const OUTLINE_POINT p = Turned(ep.Plate_Outline.Points[i], -angle);
        min_x = std::min(min_x, p.X), max_x = std::max(max_x, p.X);
        min_y = std::min(min_y, p.Y), max_y = std::max(max_y, p.Y);
    }
    frame.Angle = angle;
    frame.Origin_X = min_x, frame.Origin_Y = min_y;
    frame.Width = max_x - min_x, frame.Length = max_y - min_y;
    return frame;
}

OUTLINE_POINT To_Own_Axes(const PLATE_FRAME& frame, OUTLINE_POINT p, double unit)
{
    if (!frame.Turned()) {
        return p;
    }
    const OUTLINE_POINT q = Turned(p, -frame.Angle);
    return {q.X - unit * frame.Origin_X, q.Y - unit * frame.Origin_Y};
}

OUTLINE_POINT To_Plate_Axes(const PLATE_FRAME& frame, OUTLINE_POINT p, double unit)
{
    if (!frame.Turned()) {
        return p;
    }
    return Turned({p.X + unit * frame.Origin_X, p.Y + unit * frame.Origin_Y}, frame.Angle);
}

OWN_AXES_SCOPE::OWN_AXES_SCOPE(END_PLATE& end_plate, const PLATE_FRAME& frame) : record_(end_plate)
{
    if (frame.Turned()) {
        turned_ = true;
        saved_ = Take_Geometry(record_);
        Put_Geometry(record_, Turned_Geometry(saved_, frame));
    }
}

OWN_AXES_SCOPE::~OWN_AXES_SCOPE()
{
    if (turned_) {
        Put_Geometry(record_, saved_);
    }
}
