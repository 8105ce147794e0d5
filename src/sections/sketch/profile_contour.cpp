// The outline polygon of a profile per type.
#include "sections/sketch/profile_contour.h"

#include "sections/sketch/corner_groups.h"
#include "sections/sketch/sketch_primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Builds the outline of one profile as a closed list of points in a shared working contour. Build
// picks a shape function by kind, family or type; each writes the unrotated outline at the given
// origin and sets a pivot. The public function then turns the outline about that pivot, copies it
// out and carries the caller's origin and reference point along. The separate arc helpers fill
// plain arrays with the points of an elliptical quarter and do not touch the contour.
constexpr double Pi = std::numbers::pi;
// Points between the two ends of a rounded corner: 5 + 2 makes the seven points per corner.
constexpr int Contour_Corner_Inner_Points = 5;
/// A tip without toe radius: six copies of its corner, one point less than a rounded tip.
constexpr int Sharp_Tip_Points = 6;
/// A toe radius up to this size leaves the flange tip sharp, mm.
constexpr double Smallest_Toe_Radius = 0.01;
constexpr int Tube_Points = 32;

using POINT = OUTLINE_POINT;
constexpr POINT Up = Outline_Up, Down = Outline_Down, Left = Outline_Left, Right = Outline_Right;

/// Corners of seven points; a sharp flange tip takes six.
class CONTOUR_WRITER : public OUTLINE_WRITER
{
  public:
    // The writer stores straight into the given arrays without a size of its own, so these must
    // hold the complete outline.
    CONTOUR_WRITER(double* y, double* z) : OUTLINE_WRITER(y, z, Contour_Corner_Inner_Points) {}
    void Root(POINT c, POINT u1, POINT u2, double r, bool rolled) { Corner(c, u1, u2, r, rolled); }
    void Toe(POINT c, POINT u1, POINT u2, double r)
    {
        // The choice changes the number of points, 7 for a rounded tip against 6 for a sharp one,
        // so later points have no fixed index.
        if (r > Smallest_Toe_Radius) {
            Corner(c, u1, u2, r, true);
        } else {
            Repeat(c, Sharp_Tip_Points);
        }
    }
};

struct CORNERS
{
    // Zero means no rounding. Which flange or tip a radius belongs to is settled by each shape
    // function.
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};

/// The working outline and its pivot.
struct CONTOUR
{
    // Only the first n entries are valid; the rest may hold points of an earlier outline.
    std::array<double, Profile_Contour_Size> y, z;
    int n = 0;
    POINT pivot = {0, 0};
};

/// Point 2m-1-i is the mirror image of point i about y = yc, for the m points of the left half.
void Complete_Symmetric(CONTOUR& c, int half, double yc)
{
    // With half = 3, point 0 goes to 5, 1 to 4 and 2 to 3. The reversed order lets the right half
    // continue where the left one ended, so the polygon does not cross itself. The arrays need
    // room for 2 * half points.
    for (int i = 0; i < half; ++i) {
        c.y[2 * half - 1 - i] = 2 * yc - c.y[i];
        c.z[2 * half - 1 - i] = c.z[i];
    }
    c.n = 2 * half;
}

void Flat(CONTOUR& c, const STEEL_PROFILE& p, double y0, double z0, int mirror)
{
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    // Mirroring leaves the rectangle in place and swaps its sides: with y0 = 0 and t_w = 10 the
    // near side moves to 10, and the pivot with it.
    const double near = mirror ? y0 + p.t_w : y0, far = mirror ? y0 : y0 + p.t_w;
    w.Add(near, z0);
    w.Add(near, z0 + p.h);
    w.Add(far, z0 + p.h);
    w.Add(far, z0);
    c.n = w.Count();
    c.pivot = {near, z0};
}

/// Leg b along +y, leg h along -z, the heel at the origin.
void Angle(CONTOUR& c, const STEEL_PROFILE& p, const CORNERS& r, double y0, double z0, int flip, int mirror)
{
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    w.Add(y0 + p.b_o, z0);
    w.Add(y0, z0);
    w.Add(y0, z0 - p.h);
    w.Toe({y0 + p.t_w, z0 - p.h}, Left, Down, r.r3);
    w.Root({y0 + p.t_w, z0 - p.t_fo}, Up, Right, r.r1, p.rolled != 0);
    w.Toe({y0 + p.b_o, z0 - p.t_fo}, Left, Down, r.r4);
    c.n = w.Count();
    c.pivot = {y0, z0};
    // Both reflections pass through the heel, so the pivot needs no change. Flip acts on y and
    // mirror on z; with h = 100 the leg from z0 - 100 to z0 then reaches from z0 to z0 + 100. The
    // two together equal a half turn.
    for (int i = 0; i < c.n; ++i) {
        if (flip)
            c.y[i] = 2 * y0 - c.y[i];
        if (mirror)
            c.z[i] = 2 * z0 - c.z[i];
    }
}

void I_Shape(CONTOUR& c, const STEEL_PROFILE& p, const CORNERS& r, double y0, double z0)
{
    // The wider flange sets the axis so that the outline begins at y0: widths of 100 above and 200
    // below put yc at y0 + 100 and the upper flange between y0 + 50 and y0 + 150.
    const double yc = y0 + std::max(p.b_o, p.b_u) / 2;
    const bool rolled = p.rolled != 0;
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    w.Add(yc - p.b_o / 2, z0);
    w.Toe({yc - p.b_o / 2, z0 + p.t_fo}, Up, Right, r.r3);
    w.Root({yc - p.t_w / 2, z0 + p.t_fo}, Left, Down, r.r1, rolled);
    w.Root({yc - p.t_w / 2, z0 + p.h - p.t_fu}, Up, Left, r.r2, rolled);
    w.Toe({yc - p.b_u / 2, z0 + p.h - p.t_fu}, Right, Down, r.r4);
    w.Add(yc - p.b_u / 2, z0 + p.h);
    // Only the left half was written, from top to bottom: 30 points with rounded tips, 28 with
    // sharp ones, hence 60 or 56 in all.
    Complete_Symmetric(c, w.Count(), yc);
    c.pivot = {yc, z0};
}

/// Web back at y0; both flanges b_o wide and t_fo thick.
void Channel(CONTOUR& c, const STEEL_PROFILE& p, const CORNERS& r, double y0, double z0)
{
    const double w_ = p.b_o, t = p.t_fo;
    const bool rolled = p.rolled != 0;
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    // The outline starts at the upper inner root, goes around the outside and ends at the lower
    // inner root, so the closing edge is the inner face of the web.
    w.Root({y0 + p.t_w, z0 + t}, Down, Right, r.r1, rolled);
    w.Toe({y0 + w_, z0 + t}, Left, Up, r.r3);
    w.Add(y0 + w_, z0);
    w.Add(y0, z0);
    w.Add(y0, z0 + p.h);
    w.Add(y0 + w_, z0 + p.h);
    w.Toe({y0 + w_, z0 + p.h - t}, Down, Left, r.r3);
    w.Root({y0 + p.t_w, z0 + p.h - t}, Right, Up, r.r1, rolled);
    c.n = w.Count();
    c.pivot = {y0, z0 + p.h / 2};
}

/// Four rounded corners clockwise from the top right of the rectangle from (y1, z1) to (y2, z2).
void Rounded_Rectangle(CONTOUR& c, double y1, double z1, double y2, double z2, double r)
{
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    // The corners must follow each other around the rectangle, since the edges are just the joins
    // between one corner's last point and the next one's first.
    w.Corner({y2, z1}, Left, Down, r, true);
    w.Corner({y2, z2}, Up, Left, r, true);
    w.Corner({y1, z2}, Right, Up, r, true);
    w.Corner({y1, z1}, Down, Right, r, true);
    c.n = w.Count();
}

void Rectangle(CONTOUR& c, const STEEL_PROFILE& p, const CORNERS& r, double y0, double z0, int inner)
{
    if (inner) {
        // The hollow is inset by the web thickness at the sides and by the flange thickness above
        // and below, with its own radius r3.
        Rounded_Rectangle(c, y0 + p.t_w, z0 + p.t_fo, y0 + p.b_o - p.t_w, z0 + p.h - p.t_fo, r.r3);
    } else {
        Rounded_Rectangle(c, y0, z0, y0 + p.b_o, z0 + p.h, r.r1);
    }
    // Inner and outer outline share this pivot, so two calls with the same angle keep the hollow
    // in place within the wall.
    c.pivot = {y0 + p.b_o / 2, z0};
}

void Tube(CONTOUR& c, const STEEL_PROFILE& p, double y0, double z0, int inner)
{
    c.pivot = {y0 + p.h / 2, z0 + p.h / 2};
    // The height serves as outer diameter: h = 100 and t_w = 5 give radii of 50 and 45.
    const double radius = inner ? p.h / 2 - p.t_w : p.h / 2;
    for (int k = 0; k < Tube_Points; ++k) {
        // Steps of 360 / 32 = 11.25 degrees; the first point is not repeated at the end.
        const double t = k * 2 * Pi / Tube_Points;
        c.y[k] = c.pivot.y + radius * std::cos(t);
        c.z[k] = c.pivot.z + radius * std::sin(t);
    }
    c.n = Tube_Points;
}

void Tee(CONTOUR& c, const STEEL_PROFILE& p, const CORNERS& r, double y0, double z0, int flip)
{
    const double yc = y0 + p.b_o / 2, t = p.t_fo;
    const bool rolled = p.rolled != 0;
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    w.Add(y0, z0);
    w.Toe({y0, z0 + t}, Up, Right, r.r3);
    w.Root({yc - p.t_w / 2, z0 + t}, Left, Down, r.r1, rolled);
    w.Add(yc - p.t_w / 2, z0 + p.h);
    w.Add(yc + p.t_w / 2, z0 + p.h);
    w.Root({yc + p.t_w / 2, z0 + t}, Down, Right, r.r1, rolled);
    w.Toe({y0 + p.b_o, z0 + t}, Left, Up, r.r3);
    w.Add(y0 + p.b_o, z0);
    c.n = w.Count();
    c.pivot = {yc, z0};
    // The pivot follows the outer face of the flange: z0 is mapped to z0 + h and z0 + h to z0.
    if (flip) {
        // Upside down in the same box: the flange at the bottom, the web ending at z0.
        for (int i = 0; i < c.n; ++i)
            c.z[i] = 2 * z0 + p.h - c.z[i];
        c.pivot = {yc, z0 + p.h};
    }
}

// Here b_o is the width over both flanges, with the web in its middle. The upper flange runs left
// and the lower one right.
void Z_Shape(CONTOUR& c, const STEEL_PROFILE& p, const CORNERS& r, double y0, double z0, int mirror)
{
    const double yc = y0 + p.b_o / 2, t = p.t_fo;
    const bool rolled = p.rolled != 0;
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    w.Root({yc - p.t_w / 2, z0 + t}, Down, Left, r.r1, rolled);
    w.Toe({y0, z0 + t}, Right, Up, r.r3);
    w.Add(y0, z0);
    w.Add(yc + p.t_w / 2, z0);
    w.Root({yc + p.t_w / 2, z0 + p.h - t}, Up, Right, r.r1, rolled);
    w.Toe({y0 + p.b_o, z0 + p.h - t}, Left, Down, r.r3);
    w.Add(y0 + p.b_o, z0 + p.h);
    w.Add(yc - p.t_w / 2, z0 + p.h);
    c.n = w.Count();
    c.pivot = {yc, z0};
    // Reflection about the web's centre line swaps the flange sides within the same box and leaves
    // the pivot where it is.
    if (mirror) {
        for (int i = 0; i < c.n; ++i)
            c.y[i] = 2 * yc - c.y[i];
    }
}

void Box(CONTOUR& c, const STEEL_PROFILE& p, double y0, double z0, int inner)
{
    // The wider of the two plates, overhangs included, sets the axis, so the outline begins at y0.
    // The inner outline uses the same axis and thus stays centred in the outer one.
    const double yc = y0 + std::max(p.b_o + 2 * p.u_o, p.b_u + 2 * p.u_u) / 2;
    c.pivot = {yc, z0};
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    const double zt = z0 + p.t_fo, zb = z0 + p.h - p.t_fu;
    if (inner) {
        // The horizontal width of the inclined web: t_w L / dz.
        const double dz = zb - zt, dy = (p.b_o - p.b_u) / 2;
        // Example: dy = 300, dz = 400 and t_w = 10 give a web length of 500 and e = 12.5. A clear
        // height of zero or less falls back to t_w and avoids the division.
        const double e = dz > 0 ? p.t_w * std::hypot(dy, dz) / dz : p.t_w;
        w.Add(yc - p.b_o / 2 + e, zt);
        w.Add(yc - p.b_u / 2 + e, zb);
        w.Add(yc + p.b_u / 2 - e, zb);
        w.Add(yc + p.b_o / 2 - e, zt);
        c.n = w.Count();
        return;
    }
    w.Add(yc - p.b_o / 2 - p.u_o, z0);
    w.Add(yc - p.b_o / 2 - p.u_o, zt);
    w.Add(yc - p.b_o / 2, zt);
    w.Add(yc - p.b_u / 2, zb);
    w.Add(yc - p.b_u / 2 - p.u_u, zb);
    w.Add(yc - p.b_u / 2 - p.u_u, z0 + p.h);
    Complete_Symmetric(c, w.Count(), yc);
}

void Trough(CONTOUR& c, const STEEL_PROFILE& p, double y0, double z0)
{
    const double yc = y0 + std::max(p.b_o, p.b_u) / 2, phi = Get_Profile_Web_Inclination(&p);
    // The inclined web cut horizontally is wider than its thickness by 1 / cos(phi).
    const double web = p.t_w / std::cos(phi);
    CONTOUR_WRITER w(c.y.data(), c.z.data());
    w.Add(yc - p.b_o / 2, z0);
    w.Add(yc - p.b_u / 2, z0 + p.h);
    w.Add(yc - p.b_u / 2 + web, z0 + p.h);
    // The inner corner lies t_fo below the top edge, where the web's slope has moved it sideways
    // by t_fo tan(phi).
    w.Add(yc - p.b_o / 2 + web - p.t_fo * std::tan(phi), z0 + p.t_fo);
    Complete_Symmetric(c, w.Count(), yc);
    c.pivot = {yc, z0};
}

/// Editor sections: the nodes as they stand (arcs not expanded), y counted to the left.
void Editor_Nodes(CONTOUR& c, const STEEL_PROFILE& p, double y0, double z0)
{
    // Nodes beyond the size of the working arrays are dropped. Nodes of several polygons follow
    // each other in one list without separation.
    const int n = std::min<int>(static_cast<int>(p.nodes.size()), Profile_Contour_Size);
    for (int i = 0; i < n; ++i) {
        c.y[i] = y0 - p.nodes[i].y;
        c.z[i] = z0 + p.nodes[i].z;
    }
    c.n = n;
    c.pivot = {y0, z0};
}

void Build(CONTOUR& c, const STEEL_PROFILE& p, int flip, int mirror, int inner, double y0, double z0)
{
    c.pivot = {y0, z0};
    if (p.kind == PROFILE_EDITOR) {
        Editor_Nodes(c, p, y0, z0);
        return;
    }
    CORNERS r;
    Get_Profile_Corner_Sizes(&p, &r.r1, &r.r2, &r.r3, &r.r4);
    if (Match_Profile_Family(PROFILE_I, p.type)) {
        I_Shape(c, p, r, y0, z0);
        return;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        Flat(c, p, y0, z0, mirror);
        break;
    case PROFILE_ROUND_BAR:
        // A round bar gets a pivot but no points, so the count stays 0.
        c.pivot = {y0 + p.h / 2, z0};
        break;
    case PROFILE_ANGLE:
        Angle(c, p, r, y0, z0, flip, mirror);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Channel(c, p, r, y0, z0);
        break;
    case PROFILE_RHS:
        Rectangle(c, p, r, y0, z0, inner);
        break;
    case PROFILE_CHS:
        Tube(c, p, y0, z0, inner);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Tee(c, p, r, y0, z0, flip);
        break;
    case PROFILE_Z:
        Z_Shape(c, p, r, y0, z0, mirror);
        break;
    case PROFILE_BOX:
        Box(c, p, y0, z0, inner);
        break;
    case PROFILE_TROUGH:
        Trough(c, p, y0, z0);
        break;
    default:
        break;
    }
}

/// Working storage of the builder: one outline at a time.
CONTOUR Contour;

} // namespace

// The angle is in degrees. Origin and reference are read and written back, each only when both of
// its pointers are given; y and z may be null when the count alone is wanted. The working contour
// is shared, so calls must not overlap.
void Build_Profile_Contour(const STEEL_PROFILE* profile, int flip, int mirror, int inner, double* origin_y,
                           double* origin_z, double angle, int* count, double y[], double z[], double* reference_y,
                           double* reference_z)
{
    const bool origin_given = origin_y && origin_z;
    const double y0 = origin_given ? *origin_y : 0.0, z0 = origin_given ? *origin_z : 0.0;
    // Resets the shared contour, so that a type which writes no points reports 0 and not the count
    // of the call before.
    Contour.n = 0;
    if (profile)
        Build(Contour, *profile, flip, mirror, inner, y0, z0);
    const double radians = angle * Pi / 180;
    Rotate_Points(Contour.pivot.y, Contour.pivot.z, Contour.y.data(), Contour.z.data(), Contour.n, radians);
    if (Contour.n > 0 && y && z) {
        std::copy_n(Contour.y.data(), Contour.n, y);
        std::copy_n(Contour.z.data(), Contour.n, z);
    }
    if (count)
        *count = Contour.n;
    // The caller's origin turns with the outline and is changed in place. Calling again with the
    // same variables and an angle therefore starts from the turned position.
    if (origin_given)
        Rotate_Point(*origin_y, *origin_z, Contour.pivot.y, Contour.pivot.z, radians);
    if (reference_y && reference_z)
        Rotate_Point(*reference_y, *reference_z, Contour.pivot.y, Contour.pivot.z, radians);
}

void Get_Arc_Points(double y[], double z[], int q, double cy, double cz, double ry, double rz, int direction, int m)
{
    for (int k = 1; k <= m; ++k) {
        // The start q counts steps of 90 / (m + 1) degrees. With m = 5 a step is 15 degrees: q = 0
        // gives 15 to 75 and q = 6 gives 105 to 165. The ends of the quarter are left out for the
        // caller to supply.
        const double a = (q + k) * (Pi / 2) / (m + 1);
        // A negative direction stores the same points backwards: with m = 5 the point for k = 1
        // goes to index 4 instead of 0.
        const int at = direction < 0 ? m - k : k - 1;
        // The angle is counted from the negative z direction towards positive y: at 15 degrees the
        // point lies 0.259 ry beside and 0.966 rz off the centre.
        y[at] = cy + ry * std::sin(a);
        z[at] = cz - rz * std::cos(a);
    }
}

void Get_Arc_Points_5(double y[], double z[], int q, double cy, double cz, double ry, double rz, int direction)
{
    // Fills five entries of each array; a whole quarter corresponds to q = 6.
    Get_Arc_Points(y, z, q, cy, cz, ry, rz, direction, 5);
}

void Get_Arc_Points_3(double y[], double z[], int q, double cy, double cz, double ry, double rz, int direction)
{
    // Fills three entries at steps of 22.5 degrees, so a whole quarter corresponds to q = 4.
    Get_Arc_Points(y, z, q, cy, cz, ry, rz, direction, 3);
}
