#include "sections/profiles/tapered_flange_sections.h"

#include "geometry/section_values.h"
#include "sections/profiles/profile_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Small = 0.001;
constexpr int Arc_Segments = 64; ///< chords per fillet: the area lost to them is below 4e-4·r²

/// Slopes of the inner faces (rise per run), by norm.
constexpr double IPN_Flange_Slope = 0.14;       ///< DIN 1025-1
constexpr double UPN_Flange_Slope = 0.08;       ///< DIN 1026-1, h ≤ 300 mm
constexpr double Large_UPN_Flange_Slope = 0.05; ///< DIN 1026-1, h > 300 mm
constexpr double Large_UPN_Height = 300.0;      ///< mm
constexpr double T_Face_Slope = 0.02;           ///< EN 10055: flange and both web faces
constexpr double T_Web_Toe_per_Toe = 0.5;       ///< EN 10055: web toe radius r3 = r2/2 = t/4
constexpr double Percent = 100.0;

struct FAMILY_NAME
{
    const char* prefix;
    TAPERED_FAMILY family;
    int type;
};

constexpr FAMILY_NAME Family_Names[] = {
    {"IPN", Tapered_IPN, PROFILE_I},
    {"UPN", Tapered_UPN, PROFILE_U},
    {"T", Tapered_T, PROFILE_TEE},
};

/// A vertex of the sharp outline and the radius that rounds it (0: stays sharp).
struct CORNER
{
    double p, z, r;
};

struct OUTLINE
{
    std::vector<double> p, z;
};

double Tangent_Length(const CORNER& before, const CORNER& at, const CORNER& after)
{
    if (at.r <= 0.0)
        return 0.0;
    const double ap = before.p - at.p, az = before.z - at.z, bp = after.p - at.p, bz = after.z - at.z;
    const double cos_angle = (ap * bp + az * bz) / (std::hypot(ap, az) * std::hypot(bp, bz));
    const double half = std::acos(std::clamp(cos_angle, -1.0, 1.0)) / 2.0;
    return at.r / std::tan(half);
}

/// The arc of radius r tangent to both edges at the corner, as chords; the arc lies inside the corner's angle, so
/// one function rounds the convex toes and the re-entrant roots alike.
void Add_Rounded_Corner(OUTLINE& out, const CORNER& before, const CORNER& at, const CORNER& after)
{
    if (at.r <= 0.0) {
        out.p.push_back(at.p), out.z.push_back(at.z);
        return;
    }
    double up = before.p - at.p, uz = before.z - at.z, vp = after.p - at.p, vz = after.z - at.z;
    const double lu = std::hypot(up, uz), lv = std::hypot(vp, vz);
    up /= lu, uz /= lu, vp /= lv, vz /= lv;
    const double half = std::acos(std::clamp(up * vp + uz * vz, -1.0, 1.0)) / 2.0;
    const double d = at.r / std::tan(half), to_centre = at.r / std::sin(half);
    const double bp = up + vp, bz = uz + vz, lb = std::hypot(bp, bz);
    const double cp = at.p + bp / lb * to_centre, cz = at.z + bz / lb * to_centre;
    const double a1 = std::atan2(at.z + uz * d - cz, at.p + up * d - cp);
    double sweep = std::atan2(at.z + vz * d - cz, at.p + vp * d - cp) - a1;
    if (sweep > Pi)
        sweep -= 2.0 * Pi;
    if (sweep < -Pi)
        sweep += 2.0 * Pi;
    for (int k = 0; k <= Arc_Segments; ++k) {
        const double a = a1 + sweep * k / Arc_Segments;
        out.p.push_back(cp + at.r * std::cos(a));
        out.z.push_back(cz + at.r * std::sin(a));
    }
}

/// The closed outline with its corners rounded; false when two roundings of one edge overlap.
bool Round_Outline(const std::vector<CORNER>& corners, OUTLINE& out)
{
    const std::size_t n = corners.size();
    const auto at = [&](std::size_t i) -> const CORNER& { return corners[(i + n) % n]; };
    for (std::size_t i = 0; i < n; ++i) {
        const double edge = std::hypot(at(i + 1).p - at(i).p, at(i + 1).z - at(i).z);
        const double used = Tangent_Length(at(i - 1), at(i), at(i + 1)) + Tangent_Length(at(i), at(i + 1), at(i + 2));
        if (!(edge > Small) || used > edge + Small)
            return false;
    }
    for (std::size_t i = 0; i < n; ++i)
        Add_Rounded_Corner(out, at(i - 1), at(i), at(i + 1));
    return true;
}

/// The part of the outline on the side c ≤ x (upper) or x ≤ c (lower) of the line x = c, x being p or z
/// (Sutherland-Hodgman against one half-plane; the cut edges along the line add nothing to the integrals).
OUTLINE Clip(const OUTLINE& in, bool along_p, double c, bool upper)
{
    const std::vector<double>& x = along_p ? in.p : in.z;
    const auto inside = [&](std::size_t i) { return upper ? x[i] >= c : x[i] <= c; };
    OUTLINE out;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (inside(i))
            out.p.push_back(in.p[i]), out.z.push_back(in.z[i]);
        if (inside(i) != inside(j)) {
            const double f = (c - x[i]) / (x[j] - x[i]);
            out.p.push_back(in.p[i] + f * (in.p[j] - in.p[i]));
            out.z.push_back(in.z[i] + f * (in.z[j] - in.z[i]));
        }
    }
    return out;
}

double Area(const OUTLINE& o)
{
    return o.p.size() < 3 ? 0.0 : Calc_Polygon_Area(o.p, o.z);
}

/// The first moment of the outline about the line x = c, as a positive number.
double First_Moment_about(const OUTLINE& o, bool along_p, double c)
{
    if (o.p.size() < 3)
        return 0.0;
    const double signed_area = Calc_Signed_Area(o.p, o.z);
    const double moment = along_p ? Calc_Polygon_Static_Moment_Y(o.p, o.z) : Calc_Polygon_Static_Moment_X(o.p, o.z);
    return std::fabs(moment - c * signed_area);
}

/// W_pl about the axis along which x is constant: the equal-area axis, found by bisection, and the first moments of
/// both halves about it (EN 1993-1-1 6.2.5: the plastic neutral axis halves the area of a uniform section).
double Plastic_Modulus(const OUTLINE& o, bool along_p)
{
    const std::vector<double>& x = along_p ? o.p : o.z;
    double low = *std::min_element(x.begin(), x.end()), high = *std::max_element(x.begin(), x.end());
    const double half = Area(o) / 2.0;
    constexpr int Bisections = 60;
    for (int i = 0; i < Bisections; ++i) {
        const double c = (low + high) / 2.0;
        (Area(Clip(o, along_p, c, true)) > half ? low : high) = c;
    }
    const double c = (low + high) / 2.0;
    return First_Moment_about(Clip(o, along_p, c, true), along_p, c) +
           First_Moment_about(Clip(o, along_p, c, false), along_p, c);
}

/// Thickness of a sloped flange at the distance d from its tip, t_f being measured at m from the tip.
double Flange_Thickness(double t_f, double slope, double m, double d)
{
    return t_f + slope * (d - m);
}

/// The I with both flanges' inner faces sloped; t_f at b/4 from the tip.
bool IPN_Outline(const STEEL_PROFILE& p, OUTLINE& out)
{
    const double h = p.h, b = p.b_o, s = p.t_w, m = b / 4.0;
    const double tip = Flange_Thickness(p.t_fo, IPN_Flange_Slope, m, 0.0);
    const double root = Flange_Thickness(p.t_fo, IPN_Flange_Slope, m, (b - s) / 2.0);
    if (!(tip > Small) || !(root < h / 2.0) || !(b > s))
        return false;
    const double left = (b - s) / 2.0, right = (b + s) / 2.0, r1 = p.r_o, r2 = p.r2_o;
    return Round_Outline({{0.0, 0.0, 0.0},
                          {b, 0.0, 0.0},
                          {b, tip, r2},
                          {right, root, r1},
                          {right, h - root, r1},
                          {b, h - tip, r2},
                          {b, h, 0.0},
                          {0.0, h, 0.0},
                          {0.0, h - tip, r2},
                          {left, h - root, r1},
                          {left, root, r1},
                          {0.0, tip, r2}},
                         out);
}

struct CHANNEL_FLANGE
{
    double slope, m; ///< m: where t_f is measured, from the tip
};

CHANNEL_FLANGE Channel_Flange(const STEEL_PROFILE& p)
{
    if (p.h > Large_UPN_Height + Small)
        return {Large_UPN_Flange_Slope, (p.b_o - p.t_w) / 2.0};
    return {UPN_Flange_Slope, p.b_o / 2.0};
}

/// The channel, web on the left at p 0..t_w, inner flange faces sloped.
bool UPN_Outline(const STEEL_PROFILE& p, OUTLINE& out)
{
    const double h = p.h, b = p.b_o, s = p.t_w;
    const CHANNEL_FLANGE f = Channel_Flange(p);
    const double tip = Flange_Thickness(p.t_fo, f.slope, f.m, 0.0);
    const double root = Flange_Thickness(p.t_fo, f.slope, f.m, b - s);
    if (!(tip > Small) || !(root < h / 2.0) || !(b > s))
        return false;
    const double r1 = p.r_o, r2 = p.r2_o;
    return Round_Outline({{0.0, 0.0, 0.0},
                          {b, 0.0, 0.0},
                          {b, tip, r2},
                          {s, root, r1},
                          {s, h - root, r1},
                          {b, h - tip, r2},
                          {b, h, 0.0},
                          {0.0, h, 0.0}},
                         out);
}

/// Half the web thickness of a tee at the depth z from the top; t_w is measured at mid-height.
double Tee_Half_Web(const STEEL_PROFILE& p, double z)
{
    return p.t_w / 2.0 + T_Face_Slope * (p.h / 2.0 - z);
}

/// The tee, flange on top; flange and web faces sloped, flange t_f at b/4 from the tip.
bool T_Outline(const STEEL_PROFILE& p, OUTLINE& out)
{
    const double h = p.h, b = p.b_o, m = b / 4.0, centre = b / 2.0;
    const double tip = Flange_Thickness(p.t_fo, T_Face_Slope, m, 0.0);
    // The root corner: the right web face p = centre + Tee_Half_Web(z) meets the flange face z = t(b − p).
    const double P0 = centre + p.t_w / 2.0 + T_Face_Slope * h / 2.0;
    const double Z0 = Flange_Thickness(p.t_fo, T_Face_Slope, m, b);
    const double root_z = (Z0 - T_Face_Slope * P0) / (1.0 - T_Face_Slope * T_Face_Slope);
    const double root_half = Tee_Half_Web(p, root_z), toe_half = Tee_Half_Web(p, h);
    if (!(tip > Small) || !(toe_half > Small) || !(root_z < h) || !(centre - root_half > Small))
        return false;
    const double r1 = p.r_o, r2 = p.r2_o, r3 = T_Web_Toe_per_Toe * p.r2_o;
    return Round_Outline({{0.0, 0.0, 0.0},
                          {b, 0.0, 0.0},
                          {b, tip, r2},
                          {centre + root_half, root_z, r1},
                          {centre + toe_half, h, r3},
                          {centre - toe_half, h, r3},
                          {centre - root_half, root_z, r1},
                          {0.0, tip, r2}},
                         out);
}

/// St. Venant constant of a plate of length L and thickness t with the given number of free ends (EN-style thin
/// plate b·t³/3 with 0.315·t taken off per free end, as the flanges of the I formula take 0.63·t for two).
double Plate_Torsion(double L, double t, int free_ends)
{
    constexpr double End_Correction = 0.315;
    return std::max(L - End_Correction * free_ends * t, 0.0) * t * t * t / 3.0;
}

/// The I formula of the rolled I (plates and fillet junctions) with the mean thickness of the flange outstands.
double IPN_Torsion(const STEEL_PROFILE& p)
{
    STEEL_PROFILE parallel = p;
    const double mean = Flange_Thickness(p.t_fo, IPN_Flange_Slope, p.b_o / 4.0, (p.b_o - p.t_w) / 4.0);
    parallel.t_fo = parallel.t_fu = mean;
    parallel.rolled = 1;
    return Calc_Profile_Torsion_Constant(&parallel);
}

/// Two flanges of the mean outstand thickness with a free tip, the web between them. No gain is taken for the two
/// corner junctions, which lowers I_T (the torsional shear τ = M_x·t/I_T is then on the safe side).
double UPN_Torsion(const STEEL_PROFILE& p, const CHANNEL_FLANGE& f)
{
    const double mean = Flange_Thickness(p.t_fo, f.slope, f.m, (p.b_o - p.t_w) / 2.0);
    return 2.0 * Plate_Torsion(p.b_o, mean, 1) + Plate_Torsion(p.h - 2.0 * mean, p.t_w, 0);
}

/// Flange with two free ends, stem with one, and the web-to-flange junction of the I formula.
double T_Torsion(const STEEL_PROFILE& p)
{
    const double flange = Flange_Thickness(p.t_fo, T_Face_Slope, p.b_o / 4.0, (p.b_o - p.t_w) / 4.0);
    const double web = 2.0 * Tee_Half_Web(p, (flange + p.h) / 2.0);
    return Plate_Torsion(p.b_o, flange, 2) + Plate_Torsion(p.h - flange, web, 1) +
           Calc_I_Junction_Torsion(flange, web, p.r_o);
}

/// The shear centre of the channel's mid-line model, e = 3·b'²·t_f / (6·b'·t_f + h'·t_w) from the web mid-line
/// away from the flanges, with b' = b − t_w/2, h' = h − t_f and t_f the thickness at the middle of b'; relative to
/// the centroid in y = −p.
double UPN_Shear_Centre(const STEEL_PROFILE& p, const CHANNEL_FLANGE& f, double p_s)
{
    const double b_m = p.b_o - p.t_w / 2.0;
    const double t = Flange_Thickness(p.t_fo, f.slope, f.m, b_m / 2.0);
    const double h_m = p.h - t;
    const double e = 3.0 * b_m * b_m * t / (6.0 * b_m * t + h_m * p.t_w);
    return p_s - (p.t_w / 2.0 - e);
}

bool Build_Outline(const STEEL_PROFILE& p, TAPERED_FAMILY family, OUTLINE& out)
{
    switch (family) {
    case Tapered_IPN:
        return IPN_Outline(p, out);
    case Tapered_UPN:
        return UPN_Outline(p, out);
    case Tapered_T:
        return T_Outline(p, out);
    default:
        return false;
    }
}

} // namespace

TAPERED_FACES Get_Tapered_Faces(TAPERED_FAMILY family, double h)
{
    switch (family) {
    case Tapered_IPN:
        return {IPN_Flange_Slope * Percent, 0.0, 0.0};
    case Tapered_UPN:
        return {(h > Large_UPN_Height + Small ? Large_UPN_Flange_Slope : UPN_Flange_Slope) * Percent, 0.0, 0.0};
    case Tapered_T:
        return {T_Face_Slope * Percent, T_Face_Slope * Percent, T_Web_Toe_per_Toe};
    default:
        return {};
    }
}

TAPERED_FAMILY Get_Tapered_Family(const char* name, int type)
{
    if (name == nullptr)
        return Tapered_None;
    std::string compact;
    for (const char* c = name; *c != 0; ++c) {
        if (*c != ' ')
            compact.push_back(char(std::toupper(static_cast<unsigned char>(*c))));
    }
    for (const FAMILY_NAME& f : Family_Names) {
        const std::size_t length = std::strlen(f.prefix);
        if (type == f.type && compact.size() > length && compact.compare(0, length, f.prefix) == 0 &&
            std::isdigit(static_cast<unsigned char>(compact[length])))
            return f.family;
    }
    return Tapered_None;
}

TAPERED_FAMILY Get_Profile_Tapered_Family(const STEEL_PROFILE& profile)
{
    if (profile.kind != PROFILE_LIBRARY || profile.rolled == 0)
        return Tapered_None;
    char name[Profile_Name_Size];
    std::memcpy(name, profile.name, sizeof name);
    name[Profile_Name_Size - 1] = 0;
    return Get_Tapered_Family(name, profile.type);
}

bool Calc_Tapered_Section_Values(const STEEL_PROFILE& profile, TAPERED_FAMILY family, TAPERED_SECTION_VALUES* out)
{
    OUTLINE o;
    if (out == nullptr || !Build_Outline(profile, family, o))
        return false;
    double p_s = 0.0, z_s = 0.0;
    Calc_Polygon_Centroid(o.p, o.z, p_s, z_s);
    const double signed_area = Calc_Signed_Area(o.p, o.z), A = std::fabs(signed_area);
    if (!(A > Small))
        return false;
    // The sums carry the orientation's sign; the area's sign removes it.
    const double sign = signed_area > 0.0 ? 1.0 : -1.0;
    TAPERED_SECTION_VALUES v;
    v.A = A;
    v.y_s = -p_s;
    v.z_s = z_s;
    v.I_y = sign * Calc_Polygon_Inertia_X(o.p, o.z) - A * z_s * z_s;
    v.I_z = sign * Calc_Polygon_Inertia_Y(o.p, o.z) - A * p_s * p_s;
    v.W_pl_y = Plastic_Modulus(o, false);
    v.W_pl_z = Plastic_Modulus(o, true);
    switch (family) {
    case Tapered_IPN:
        v.I_T = IPN_Torsion(profile);
        break;
    case Tapered_UPN:
        v.I_T = UPN_Torsion(profile, Channel_Flange(profile));
        v.y_M = UPN_Shear_Centre(profile, Channel_Flange(profile), p_s);
        break;
    default:
        v.I_T = T_Torsion(profile);
        break;
    }
    *out = v;
    return true;
}

double Get_Tapered_Flange_Measure(TAPERED_FAMILY family, const STEEL_PROFILE& profile)
{
    switch (family) {
    case Tapered_IPN:
    case Tapered_T:
        return profile.b_o / 4.0;
    case Tapered_UPN:
        return Channel_Flange(profile).m;
    default:
        return 0.0;
    }
}

SLOPED_FLANGE Get_Sloped_Flange_Mid_Line(double t_f, double slope_percent, double L, double m)
{
    SLOPED_FLANGE f{t_f / 2.0, t_f / 2.0, t_f, t_f, 0.0};
    if (slope_percent <= 0.0)
        return f;
    const double beta = std::atan(slope_percent / Percent) / 2.0, T = std::tan(beta);
    const double rho = L != 0.0 ? m / L : 0.5;
    f.z_A = t_f / 2.0 - rho * T * L;
    f.z_B = t_f / 2.0 + (1.0 - rho) * T * L;
    // The faces lie t/2 from the mid-line along its normal, which meets the outer face at z/cos β.
    f.t_A = 2.0 * f.z_A / std::cos(beta);
    f.t_B = 2.0 * f.z_B / std::cos(beta);
    f.beta_d = beta * 180.0 / Pi;
    return f;
}
