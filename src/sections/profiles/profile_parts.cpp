/*
 * Breaks a standard cross-section into rectangles and corner pieces and derives its section values
 * from that list. Build_Profile_Parts empties the list and picks the builder for the type, which
 * appends through Add_Rectangle and Add_Spandrel. Calc_Parts_Moments then sums the list into area,
 * centroid and second moments. Calc_Parts_Plastic_Moduli takes the area from there and bisects for
 * the line that halves it. The list is the only thing handed from one stage to the next, so a new
 * shape needs only a builder and a case.
 */
#include "sections/profiles/profile_parts.h"

#include "sections/profiles/profile_check.h"

#include <algorithm>
#include <cmath>

namespace {

// Bound in mm² for a total area: at or below it the centroid is not divided out and the plastic
// moduli are 0.
constexpr double Small = 0.001;

// Radii of the corner pieces. In open shapes c_o and c_u fill the roots between web and flange,
// and e_o and e_u round the tips; in a hollow rectangle c_o is the outer radius and e_o the inner
// one.
struct CORNERS
{
    double c_o, c_u, e_o, e_u;
};

CORNERS Corners_of(const STEEL_PROFILE& profile)
{
    CORNERS c{};
    Get_Profile_Corner_Sizes(&profile, &c.c_o, &c.c_u, &c.e_o, &c.e_u);
    // Zero radii make Add_Spandrel skip every corner, so a welded section consists of its plates
    // alone.
    if (profile.rolled == 0)
        c = CORNERS{}; // weld legs count in clear dimensions only
    return c;
}

void Add_Rectangle(PROFILE_PARTS* parts, double p_left, double z_top, double width, double height)
{
    // A plate without a positive width and height is dropped, so builders may pass differences
    // such as h - t_fo - t_fu unchecked.
    if (width > 0.0 && height > 0.0)
        parts->rectangles.push_back({width, height, p_left + width / 2.0, z_top + height / 2.0});
}

/// A spandrel of radius r whose corner lies at (p, z); dp, dz (±1) point from the corner to its centroid.
void Add_Spandrel(PROFILE_PARTS* parts, double r, double sign, double p, double z, double dp, double dz)
{
    if (r > 0.0) {
        parts->spandrels.push_back(
            {sign * Spandrel_Factor * r * r, p + dp * Spandrel_Centroid * r, z + dz * Spandrel_Centroid * r});
    }
}

constexpr double Added = 1.0, Removed = -1.0;

// The vertical leg stops at the top of the horizontal one, so the heel counts once: h = b_o = 100
// with t_w = t_fo = 10 gives 10·90 + 100·10 = 1900 mm².
void Build_Angle(const STEEL_PROFILE& p, const CORNERS& c, PROFILE_PARTS* parts)
{
    Add_Rectangle(parts, 0.0, 0.0, p.t_w, p.h - p.t_fo);
    Add_Rectangle(parts, 0.0, p.h - p.t_fo, p.b_o, p.t_fo);
    Add_Spandrel(parts, c.c_o, Added, p.t_w, p.h - p.t_fo, +1, -1);
    Add_Spandrel(parts, c.e_o, Removed, p.t_w, 0.0, -1, +1);          // tip of the vertical leg
    Add_Spandrel(parts, c.e_u, Removed, p.b_o, p.h - p.t_fo, -1, +1); // tip of the horizontal leg
}

void Build_I(const STEEL_PROFILE& p, const CORNERS& c, PROFILE_PARTS* parts)
{
    // The wider flange sets the axis, which keeps its left edge at p = 0: b_o = 100 and b_u = 200
    // put the axis at 100 and the top flange from 50 to 150.
    const double axis = std::max(p.b_o, p.b_u) / 2.0;
    const double bottom = p.h - p.t_fu;
    Add_Rectangle(parts, axis - p.b_o / 2.0, 0.0, p.b_o, p.t_fo);
    Add_Rectangle(parts, axis - p.t_w / 2.0, p.t_fo, p.t_w, p.h - p.t_fo - p.t_fu);
    Add_Rectangle(parts, axis - p.b_u / 2.0, bottom, p.b_u, p.t_fu);
    for (const double side : {-1.0, 1.0}) {
        Add_Spandrel(parts, c.c_o, Added, axis + side * p.t_w / 2.0, p.t_fo, side, +1);
        Add_Spandrel(parts, c.c_u, Added, axis + side * p.t_w / 2.0, bottom, side, -1);
        // Tips are rounded on the flange's inner face only, so the piece points back to the web
        // and into the flange thickness.
        Add_Spandrel(parts, c.e_o, Removed, axis + side * p.b_o / 2.0, p.t_fo, -side, -1);
        Add_Spandrel(parts, c.e_u, Removed, axis + side * p.b_u / 2.0, bottom, -side, +1);
    }
}

// Both flanges take b_o, t_fo and the upper radii; b_u and t_fu are not read.
void Build_Channel(const STEEL_PROFILE& p, const CORNERS& c, PROFILE_PARTS* parts)
{
    const double bottom = p.h - p.t_fo;
    Add_Rectangle(parts, 0.0, p.t_fo, p.t_w, p.h - 2.0 * p.t_fo);
    Add_Rectangle(parts, 0.0, 0.0, p.b_o, p.t_fo);
    Add_Rectangle(parts, 0.0, bottom, p.b_o, p.t_fo);
    Add_Spandrel(parts, c.c_o, Added, p.t_w, p.t_fo, +1, +1);
    Add_Spandrel(parts, c.c_o, Added, p.t_w, bottom, +1, -1);
    Add_Spandrel(parts, c.e_o, Removed, p.b_o, p.t_fo, -1, -1);
    Add_Spandrel(parts, c.e_o, Removed, p.b_o, bottom, -1, +1);
}

void Build_Hollow_Rectangle(const STEEL_PROFILE& p, const CORNERS& c, PROFILE_PARTS* parts)
{
    Add_Rectangle(parts, 0.0, 0.0, p.b_o, p.t_fo);
    Add_Rectangle(parts, 0.0, p.h - p.t_fo, p.b_o, p.t_fo);
    Add_Rectangle(parts, 0.0, p.t_fo, p.t_w, p.h - 2.0 * p.t_fo);
    Add_Rectangle(parts, p.b_o - p.t_w, p.t_fo, p.t_w, p.h - 2.0 * p.t_fo);
    for (const double side_p : {0.0, 1.0}) {
        for (const double side_z : {0.0, 1.0}) {
            // Directions from the chosen corner into the section; they also shift the inner corner
            // inward by the wall thicknesses.
            const double dp = side_p == 0.0 ? 1.0 : -1.0, dz = side_z == 0.0 ? 1.0 : -1.0;
            Add_Spandrel(parts, c.c_o, Removed, side_p * p.b_o, side_z * p.h, dp, dz);
            Add_Spandrel(parts, c.e_o, Added, side_p * p.b_o + dp * p.t_w, side_z * p.h + dz * p.t_fo, dp, dz);
        }
    }
}

void Build_Tee(const STEEL_PROFILE& p, const CORNERS& c, PROFILE_PARTS* parts)
{
    const double axis = p.b_o / 2.0;
    Add_Rectangle(parts, 0.0, 0.0, p.b_o, p.t_fo);
    Add_Rectangle(parts, axis - p.t_w / 2.0, p.t_fo, p.t_w, p.h - p.t_fo);
    for (const double side : {-1.0, 1.0}) {
        Add_Spandrel(parts, c.c_o, Added, axis + side * p.t_w / 2.0, p.t_fo, side, +1);
        Add_Spandrel(parts, c.e_o, Removed, axis + side * p.b_o / 2.0, p.t_fo, -side, -1);
    }
}

void Build_Zed(const STEEL_PROFILE& p, const CORNERS& c, PROFILE_PARTS* parts)
{
    // Each flange runs from its outer edge to the far face of the web. With b_o = 110 and t_w =
    // 10, b_f is 60: the web covers 50 to 60, the top flange 0 to 60 and the bottom flange 50 to
    // 110.
    const double b_f = (p.b_o + p.t_w) / 2.0;
    const double web_left = p.b_o / 2.0 - p.t_w / 2.0, web_right = p.b_o / 2.0 + p.t_w / 2.0;
    const double bottom = p.h - p.t_fo;
    Add_Rectangle(parts, web_left, p.t_fo, p.t_w, p.h - 2.0 * p.t_fo);
    Add_Rectangle(parts, 0.0, 0.0, b_f, p.t_fo);
    Add_Rectangle(parts, p.b_o - b_f, bottom, b_f, p.t_fo);
    Add_Spandrel(parts, c.c_o, Added, web_left, p.t_fo, -1, +1);
    Add_Spandrel(parts, c.c_o, Added, web_right, bottom, +1, -1);
    Add_Spandrel(parts, c.e_o, Removed, 0.0, p.t_fo, +1, -1);
    Add_Spandrel(parts, c.e_o, Removed, p.b_o, bottom, -1, +1);
}

void Build_Box(const STEEL_PROFILE& p, PROFILE_PARTS* parts)
{
    // The overhang counts on both sides: b_o = 300 with u_o = 20 gives a top plate of 340.
    const double top_width = p.b_o + 2.0 * p.u_o, bottom_width = p.b_u + 2.0 * p.u_u;
    const double axis = std::max(top_width, bottom_width) / 2.0;
    const double h_w = p.h - p.t_fo - p.t_fu;
    Add_Rectangle(parts, axis - top_width / 2.0, 0.0, top_width, p.t_fo);
    Add_Rectangle(parts, axis - bottom_width / 2.0, p.h - p.t_fu, bottom_width, p.t_fu);
    // The webs stand under the outer faces b_o (b_u may differ only by the inclination, neglected here).
    Add_Rectangle(parts, axis - p.b_o / 2.0, p.t_fo, p.t_w, h_w);
    Add_Rectangle(parts, axis + p.b_o / 2.0 - p.t_w, p.t_fo, p.t_w, h_w);
}

/// Area and first moment of the parts on the near side of a cut at coordinate s along p (along_p) or z.
void Split_Parts(const PROFILE_PARTS& parts, bool along_p, double s, double* area_below, double* moment_abs)
{
    *area_below = 0.0;
    *moment_abs = 0.0;
    for (const PROFILE_RECTANGLE& r : parts.rectangles) {
        const double centre = along_p ? r.p : r.z, extent = along_p ? r.width : r.height;
        const double breadth = along_p ? r.height : r.width;
        const double low = centre - extent / 2.0;
        // Clamping covers all three cases: 0 for a part wholly beyond the cut, the full extent for
        // one wholly before it, and a split in between.
        const double below = std::clamp(s - low, 0.0, extent), above = extent - below;
        // Centroids of the two pieces: below s at low + below/2, above it at high - above/2.
        const double high = low + extent;
        *area_below += breadth * below;
        *moment_abs += breadth * below * (s - (low + below / 2.0)) + breadth * above * ((high - above / 2.0) - s);
    }
    // A spandrel is not cut but lumped at its centroid, so its whole area falls on one side; a
    // removed one carries a negative area and reduces both sums.
    for (const PROFILE_SPANDREL& d : parts.spandrels) {
        const double position = along_p ? d.p : d.z;
        if (position < s)
            *area_below += d.area;
        *moment_abs += d.area * std::fabs(position - s);
    }
}

double Plastic_Modulus(const PROFILE_PARTS& parts, bool along_p, double total_area)
{
    // The reversed start values survive when there are no rectangles, and the test below then
    // returns 0.
    double low = 1e300, high = -1e300;
    for (const PROFILE_RECTANGLE& r : parts.rectangles) {
        const double centre = along_p ? r.p : r.z, extent = along_p ? r.width : r.height;
        low = std::min(low, centre - extent / 2.0);
        high = std::max(high, centre + extent / 2.0);
    }
    if (!(low < high) || total_area <= Small)
        return 0.0;
    // The equal-area line: the area below grows monotonically with s, so bisection converges.
    constexpr int Bisection_Steps = 60;
    // The modulus is the sum of area times distance from the halving line. A plate 10 wide and 100
    // high is cut at 50, which gives 2·(500·25) = 25000 mm³, or b·h²/4.
    double area = 0.0, moment = 0.0;
    for (int step = 0; step < Bisection_Steps; ++step) {
        const double s = (low + high) / 2.0;
        Split_Parts(parts, along_p, s, &area, &moment);
        (area < total_area / 2.0 ? low : high) = s;
    }
    // The loop's last sums belong to a cut made before the final narrowing, so they are taken
    // again at the final midpoint.
    Split_Parts(parts, along_p, (low + high) / 2.0, &area, &moment);
    return moment;
}

} // namespace

// The list is emptied first, so a type without a builder returns false and leaves no parts behind.
bool Build_Profile_Parts(const STEEL_PROFILE& profile, PROFILE_PARTS* parts)
{
    *parts = PROFILE_PARTS{};
    const CORNERS corners = Corners_of(profile);
    switch (profile.type) {
    case PROFILE_FLAT:
        Add_Rectangle(parts, 0.0, 0.0, profile.t_w, profile.h);
        return true;
    case PROFILE_ANGLE:
        Build_Angle(profile, corners, parts);
        return true;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        Build_I(profile, corners, parts);
        return true;
    case PROFILE_C:
    case PROFILE_U:
        Build_Channel(profile, corners, parts);
        return true;
    case PROFILE_RHS:
        Build_Hollow_Rectangle(profile, corners, parts);
        return true;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Build_Tee(profile, corners, parts);
        return true;
    case PROFILE_Z:
        Build_Zed(profile, corners, parts);
        return true;
    case PROFILE_BOX:
        Build_Box(profile, parts);
        return true;
    default:
        return false;
    }
}

PARTS_MOMENTS Calc_Parts_Moments(const PROFILE_PARTS& parts)
{
    PARTS_MOMENTS m;
    for (const PROFILE_RECTANGLE& r : parts.rectangles) {
        const double area = r.width * r.height;
        m.A += area, m.S_p += area * r.p, m.S_z += area * r.z;
    }
    for (const PROFILE_SPANDREL& d : parts.spandrels)
        m.A += d.area, m.S_p += d.area * d.p, m.S_z += d.area * d.z;
    // The area and first moments are kept here, while centroid and second moments stay 0.
    if (m.A <= Small)
        return m;
    m.p_s = m.S_p / m.A;
    m.z_s = m.S_z / m.A;
    // A second pass is needed because the distances refer to the centroid found by the first.
    for (const PROFILE_RECTANGLE& r : parts.rectangles) {
        const double area = r.width * r.height, dp = r.p - m.p_s, dz = r.z - m.z_s;
        m.I_y += area * (dz * dz + r.height * r.height / 12.0);
        m.I_z += area * (dp * dp + r.width * r.width / 12.0);
        // The minus sign turns p, which runs rightward, into a leftward distance; a zed with its
        // top flange on the left therefore gets a negative I_yz.
        m.I_yz += area * (-dp) * dz;
    }
    for (const PROFILE_SPANDREL& d : parts.spandrels) {
        const double dp = d.p - m.p_s, dz = d.z - m.z_s;
        // Spandrels add only their area times distance squared; their small second moment about
        // their own centroid is left out.
        m.I_y += d.area * dz * dz;
        m.I_z += d.area * dp * dp;
        m.I_yz += d.area * (-dp) * dz;
    }
    return m;
}

// Either output may be null and is then not calculated. W_pl_y comes from a horizontal cut moved
// along z, W_pl_z from a vertical cut moved along p.
void Calc_Parts_Plastic_Moduli(const PROFILE_PARTS& parts, double* W_pl_y, double* W_pl_z)
{
    const double area = Calc_Parts_Moments(parts).A;
    if (W_pl_y != nullptr)
        *W_pl_y = Plastic_Modulus(parts, false, area);
    if (W_pl_z != nullptr)
        *W_pl_z = Plastic_Modulus(parts, true, area);
}
