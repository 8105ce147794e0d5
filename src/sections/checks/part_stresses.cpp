/*
 * Turns a normal force and two bending moments on a steel profile into a compressed fraction α and
 * a governing edge stress for the top flange, bottom flange and web. Calc_Part_Stress_Distribution
 * first settles negligible loads, pure normal force and circular sections; for the rest it builds
 * a linear elastic stress field and samples it at the ends of each part. The field counts
 * compression negative while the results count it positive, so the sign is turned once, after the
 * parts are evaluated. For some webs a plastic α is added, which the pointer-based entry point
 * prefers to the elastic one.
 */
#include "sections/checks/part_stresses.h"

#include <algorithm>
#include <cmath>

#include "geometry/segments.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plate_classification.h"
#include "sections/profiles/steel_profile.h"

namespace {

/// A plastic compressed fraction below this counts as this: the web is then as good as in tension.
constexpr double Least_Plastic_Alpha = 0.01;

constexpr double Force_Threshold = 0.1; // N, Nmm
// In N: the margin by which the normal force must exceed zero, or pass the plastic force of the
// webs.
constexpr double Compression_Threshold = 0.001;
// An outstand with 1 % or less of its width in compression counts as not compressed.
constexpr double Outstand_Fraction_Threshold = 0.01;
constexpr double Width_Threshold = 0.001;

// Coordinates relative to the point (y_s, z_s) or (0, z_s) of the profile, with z growing from the
// top flange towards the bottom one.
struct POINT
{
    double y;
    double z;
};

/// σ(y, z) = σ_N + c_y·y + c_z·z, compression negative.
struct STRESS_FIELD
{
    double Sigma_N = 0.0;
    double c_y = 0.0;
    double c_z = 0.0;
    // Two points where σ is 0. They serve only to give the direction of the neutral line, so their
    // distance is arbitrary, but they must not coincide.
    POINT Neutral_1{0.0, 0.0};
    POINT Neutral_2{0.0, 0.0};

    double At(POINT p) const { return Sigma_N + c_y * p.y + c_z * p.z; }
};

bool Is_I_Family(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

// Relies on Intersect_Lines returning non-zero when there is no single intersection; the
// intersection point itself is discarded. Along such a part the stress is constant, so callers may
// sample one end.
bool Parallel_to_Neutral_Line(const STRESS_FIELD& field, POINT p1, POINT p2)
{
    double y = 0.0;
    double z = 0.0;
    return Intersect_Lines(field.Neutral_1.y, field.Neutral_1.z, field.Neutral_2.y, field.Neutral_2.z, p1.y, p1.z, p2.y,
                           p2.z, y, z) != 0;
}

// Takes σ with compression negative; zero stress counts as not compressed.
PART_STRESS Uniform(double sigma)
{
    return {sigma < 0.0 ? Alpha_Uniform_Compression : 0.0, sigma};
}

// α is the distance from the more compressed end to the zero of the stress line, divided by the
// width: -100 and 50 give -100/-150 = 0.667. When both ends are compressed the zero lies outside
// the part and α exceeds 1: -100 and -50 give 2.
PART_STRESS Internal_Part(const STRESS_FIELD& field, POINT p1, POINT p2)
{
    if (Parallel_to_Neutral_Line(field, p1, p2))
        return Uniform(field.At(p1));
    const double s1 = field.At(p1);
    const double s2 = field.At(p2);
    const double lo = std::min(s1, s2);
    const double hi = std::max(s1, s2);
    // Without compression α is 0, and the equality test below keeps the division from a zero
    // denominator when rounding makes both ends equal.
    if (lo >= 0.0)
        return {0.0, lo};
    if (lo == hi)
        return {Alpha_Uniform_Compression, lo};
    return {lo / (lo - hi), lo};
}

// The sign of α tells which end is compressed: tip -20 and root 80 give 0.2, while tip 80 and root
// -20 give -0.2. Swapping the two points therefore changes the result, unlike in Internal_Part.
PART_STRESS Single_Outstand(const STRESS_FIELD& field, POINT tip, POINT root)
{
    if (Parallel_to_Neutral_Line(field, tip, root))
        return Uniform(field.At(tip));
    const double s_tip = field.At(tip);
    const double s_root = field.At(root);
    const double lo = std::min(s_tip, s_root);
    const double hi = std::max(s_tip, s_root);
    if (lo >= 0.0)
        return {0.0, lo};
    if (lo == hi)
        return {Alpha_Uniform_Compression, lo};
    const double f = lo / (lo - hi);
    // The stress is still passed on when the fraction is dropped: -1 and 149 give 0.0067, hence α
    // = 0 with σ = -1.
    if (f <= Outstand_Fraction_Threshold)
        return {0.0, lo};
    return {s_tip <= s_root ? f : -f, lo};
}

/// A flange with an outstand on either side of the web: the more compressed tip governs.
PART_STRESS Pair_of_Outstands(const STRESS_FIELD& field, POINT p1, POINT p2, double root_offset)
{
    if (Parallel_to_Neutral_Line(field, p1, p2))
        return Uniform(field.At(p1));
    // p1 must be the tip on the negative y side and p2 the one on the positive side, because the
    // sign of the root offset is fixed to match. Equal tips take p1.
    if (field.At(p1) <= field.At(p2))
        return Single_Outstand(field, p1, {-root_offset, p1.z});
    return Single_Outstand(field, p2, {root_offset, p2.z});
}

/// The two webs of a hollow section: the more compressed one supplies the values.
PART_STRESS Two_Hollow_Webs(const STRESS_FIELD& field, POINT left_1, POINT left_2, POINT right_1, POINT right_2)
{
    const double r1 = field.At(right_1);
    const double r2 = field.At(right_2);
    if (Parallel_to_Neutral_Line(field, left_1, left_2))
        return Uniform(std::min(field.At(left_1), r1));
    const double left_min = std::min(field.At(left_1), field.At(left_2));
    // The left web governs when neither end of the right one is more compressed, so a tie goes to
    // the left.
    if (left_min <= r1 && left_min <= r2)
        return Internal_Part(field, left_1, left_2);
    const double lo = std::min(r1, r2);
    const double hi = std::max(r1, r2);
    if (lo == hi)
        return Uniform(lo);
    return {lo / (lo - hi), lo};
}

struct GEOMETRY
{
    double h, t_w, b_t, t_ft, b_b, t_fb, z_s, y_s;
    double c1, c2, c3;
};

GEOMETRY Geometry_of(const STEEL_PROFILE& p)
{
    // The initialiser is positional, so its order must follow the members of GEOMETRY, with z_s
    // before y_s. The three corner sizes start at 0 and are filled by the next call.
    GEOMETRY g{p.h, p.t_w, p.b_o, p.t_fo, p.b_u, p.t_fu, p.values.z_s, p.values.y_s, 0.0, 0.0, 0.0};
    Get_Profile_Corner_Sizes(&p, &g.c1, &g.c2, &g.c3, nullptr);
    return g;
}

// Flange points lie at mid-thickness, so the stress is that of the flange's middle plane and not
// of its outer fibre.
POINT Top_Flange_1(const GEOMETRY& g)
{
    return {-g.b_t / 2.0, g.t_ft / 2.0 - g.z_s};
}
POINT Top_Flange_2(const GEOMETRY& g)
{
    return {g.b_t / 2.0, g.t_ft / 2.0 - g.z_s};
}
// The clear web starts below the flange and its corner: t_ft = 10, c1 = 15 and z_s = 100 give z =
// -75.
POINT Web_Top(const GEOMETRY& g)
{
    return {0.0, g.t_ft + g.c1 - g.z_s};
}
POINT Web_Bottom(const GEOMETRY& g)
{
    return {0.0, g.h - g.t_fb - g.c2 - g.z_s};
}

/// Step through the parts of the type; false for types without parts.
bool Evaluate_Parts(const STEEL_PROFILE& profile, const STRESS_FIELD& field, PROFILE_PART_STRESSES& out)
{
    const GEOMETRY g = Geometry_of(profile);
    const int type = profile.type;
    if (Is_I_Family(type) || type == PROFILE_C || type == PROFILE_U || type == PROFILE_HALF_I || type == PROFILE_TEE) {
        out.Top = Pair_of_Outstands(field, Top_Flange_1(g), Top_Flange_2(g), g.t_w / 2.0 + g.c1);
        // The other shapes of this group leave Bottom at its default.
        if (Is_I_Family(type)) {
            out.Bottom = Pair_of_Outstands(field, {-g.b_b / 2.0, g.h - g.t_fb / 2.0 - g.z_s},
                                           {g.b_b / 2.0, g.h - g.t_fb / 2.0 - g.z_s}, g.t_w / 2.0 + g.c2);
        }
        // A tee's web is free at its lower end, so it is an outstand with its tip there and its
        // root at the flange; the other webs are held at both ends.
        out.Web = type == PROFILE_TEE ? Single_Outstand(field, Web_Bottom(g), Web_Top(g))
                                      : Internal_Part(field, Web_Top(g), Web_Bottom(g));
        return true;
    }
    switch (type) {
    case PROFILE_FLAT:
        out.Web = Internal_Part(field, Web_Top(g), Web_Bottom(g));
        return true;
    case PROFILE_ANGLE: {
        // The leg parallel to y lies at the lower edge but is reported as Top, and the upright leg
        // as Web. Both are outstands whose roots are at the common corner, so the tips come first.
        const double z_leg_2 = g.h - g.t_ft / 2.0 - g.z_s;
        out.Top = Single_Outstand(field, {-g.b_t - g.y_s, z_leg_2}, {-g.t_w - g.c1 - g.y_s, z_leg_2});
        const double y_leg_1 = -g.t_w / 2.0 - g.y_s;
        out.Web = Single_Outstand(field, {y_leg_1, -g.z_s}, {y_leg_1, g.h - g.t_ft - g.c1 - g.z_s});
        return true;
    }
    case PROFILE_RHS:
    case PROFILE_BOX: {
        const double z_top = g.t_ft / 2.0 - g.z_s;
        const double z_bottom = g.h - g.t_fb / 2.0 - g.z_s;
        // The flange between the webs is an internal part: b_t = 100, t_w = 5 and c3 = 5 leave y
        // from -40 to 40.
        out.Top = Internal_Part(field, {g.t_w - g.b_t / 2.0 + g.c3, z_top}, {g.b_t / 2.0 - g.t_w - g.c3, z_top});
        out.Bottom =
            Internal_Part(field, {g.t_w - g.b_b / 2.0 + g.c3, z_bottom}, {g.b_b / 2.0 - g.t_w - g.c3, z_bottom});
        const double z_1 = g.t_ft + g.c3 - g.z_s;
        const double z_2 = g.h - g.t_fb - g.c3 - g.z_s;
        // The upper ends use the top width and the lower ends the bottom width, so the sampled
        // webs are inclined when the widths differ.
        out.Web = Two_Hollow_Webs(field, {g.t_w / 2.0 - g.b_t / 2.0, z_1}, {g.t_w / 2.0 - g.b_b / 2.0, z_2},
                                  {(g.b_t - g.t_w) / 2.0, z_1}, {(g.b_b - g.t_w) / 2.0, z_2});
        return true;
    }
    default:
        return false;
    }
}

void Set_All(PROFILE_PART_STRESSES& out, PART_STRESS value)
{
    out.Top = out.Bottom = out.Web = value;
}

// Must run after the parts are evaluated, since the comparisons there depend on compression being
// negative. α is a ratio and keeps its value.
void Turn_to_Compression_Positive(PROFILE_PART_STRESSES& out)
{
    for (PART_STRESS* part : {&out.Top, &out.Bottom, &out.Web})
        part->Sigma = -part->Sigma;
}

/// Solid bar and tube: extreme fibres of the resultant moment; only the web outputs.
PROFILE_PART_STRESSES Circular_Part_Stresses(const STEEL_PROFILE& p, double N, double M_y, double M_z)
{
    PROFILE_PART_STRESSES out;
    const double A = p.values.A;
    const double sigma_N = A != 0.0 ? -N / A : 0.0;
    const double I = p.values.I_y;
    // A circular section has the same second moment of area about any diameter, so the two moments
    // combine into one: 3 and 4 act like 5.
    const double M = std::hypot(M_y, M_z);
    if (I == 0.0) {
        out.Web = Uniform(sigma_N);
    } else {
        const double s_max = sigma_N + M * (p.h / 2.0) / I;
        const double s_min = sigma_N - M * (p.h / 2.0) / I;
        out.Web = s_min == s_max ? Uniform(s_min) : PART_STRESS{s_min / (s_min - s_max), s_min};
    }
    // This path bypasses Turn_to_Compression_Positive, so the sign is turned here.
    out.Web.Sigma = -out.Web.Sigma;
    return out;
}

/// The webs that a section symmetric about its y axis bends about: one for the I shapes and the channels, two for
/// the hollow sections; 0 for shapes whose plastic neutral axis is not found by a web alone.
int Webs_about_y(const STEEL_PROFILE& p)
{
    if (Is_I_Family(p.type))
        return p.symmetric != 0 ? 1 : 0;
    if (p.type == PROFILE_C || p.type == PROFILE_U)
        return 1;
    if (p.type == PROFILE_RHS || p.type == PROFILE_BOX)
        return p.symmetric != 0 ? 2 : 0;
    return 0;
}

/// EN 1993-1-1, Table 5.2: the compressed fraction α of the web under the plastic stress distribution, which sets
/// the limits of classes 1 and 2 in every edition: the neutral axis of the yielded section lies in the clear web,
/// α = (1 + N/(n·c·t_w·f_y))/2 for n webs under N (compression positive) and M_y.
bool Plastic_Web_Alpha(const STEEL_PROFILE& p, double N, double M_z, double& alpha)
{
    const int webs = Webs_about_y(p);
    if (webs == 0 || std::fabs(M_z) >= Force_Threshold)
        return false;
    // In a symmetric section the yielded flanges balance each other, which leaves the normal force
    // to the clear webs. The test that follows also prevents a division by zero.
    const double P = webs * p.values.d_w * p.t_w * p.steel.Fy; // N: plastic normal force of the clear webs
    if (P <= Force_Threshold)
        return false;
    // Beyond the plastic force of the webs the neutral axis leaves the clear web, which is then
    // wholly compressed or wholly in tension. In between, N = 200 kN with P = 500 kN gives α = (1
    // + 0.4)/2 = 0.7.
    if (N > P - Compression_Threshold) {
        alpha = 1.0;
    } else if (N < Compression_Threshold - P) {
        alpha = 0.0;
    } else {
        alpha = (1.0 + N / P) / 2.0;
    }
    return true;
}

// D is handed back so that the caller can tell a section without usable bending stiffness; the
// field then holds the normal stress alone.
STRESS_FIELD Make_Stress_Field(const STEEL_PROFILE& p, double N, double M_y, double M_z, double& D)
{
    STRESS_FIELD field;
    const PROFILE_VALUES& v = p.values;
    field.Sigma_N = v.A != 0.0 ? -N / v.A : 0.0;
    D = v.I_y * v.I_z - v.I_yz * v.I_yz;
    if (D == 0.0)
        return field;
    // Bending about axes that need not be principal. For I_yz = 0 this reduces to c_y = M_z/I_z
    // and c_z = -M_y/I_y.
    field.c_y = (v.I_y * M_z + v.I_yz * M_y) / D;
    field.c_z = -(v.I_z * M_y + v.I_yz * M_z) / D;
    // Without a gradient in y the neutral line is parallel to the y axis at z = -σ_N/c_z.
    // Otherwise the zero of σ is solved for y at two heights, which would divide by zero here.
    if (field.c_y == 0.0) {
        // Falls back to t_w for profiles with practically no flange width, to keep the two points
        // apart.
        const double half = (p.b_o > Width_Threshold ? p.b_o : p.t_w) / 2.0;
        const double z0 = field.c_z != 0.0 ? -field.Sigma_N / field.c_z : 0.0;
        field.Neutral_1 = {-half, z0};
        field.Neutral_2 = {half, z0};
    } else {
        const double zs = v.z_s;
        field.Neutral_1 = {(-field.Sigma_N - field.c_z * -zs) / field.c_y, -zs};
        field.Neutral_2 = {(-field.Sigma_N - field.c_z * zs) / field.c_y, zs};
    }
    return field;
}

} // namespace

// Forces are in N and Nmm, with N positive in compression; stresses come back positive in
// compression as well.
PROFILE_PART_STRESSES Calc_Part_Stress_Distribution(const STEEL_PROFILE& profile, double N, double M_y, double M_z)
{
    PROFILE_PART_STRESSES out;
    const bool no_moments = std::fabs(M_y) < Force_Threshold && std::fabs(M_z) < Force_Threshold;
    if (no_moments && std::fabs(N) < Force_Threshold)
        return out;
    const double A = profile.values.A;
    // Pure compression loads all parts alike. Pure tension returns the default result, so its
    // stress is not reported.
    if (no_moments) {
        if (N > Compression_Threshold)
            Set_All(out, {Alpha_Uniform_Compression, A != 0.0 ? N / A : 0.0});
        return out;
    }
    if (profile.type == PROFILE_ROUND_BAR || profile.type == PROFILE_CHS)
        return Circular_Part_Stresses(profile, N, M_y, M_z);

    double D = 0.0;
    const STRESS_FIELD field = Make_Stress_Field(profile, N, M_y, M_z, D);
    // Without a stress gradient there is no neutral line to test the parts against, so only the
    // normal stress counts. It is negated here because this exit comes before the sign is turned.
    if (D == 0.0 || (field.c_y == 0.0 && field.c_z == 0.0)) {
        if (A != 0.0)
            Set_All(out, {field.Sigma_N < 0.0 ? 1.0 : 0.0, -field.Sigma_N});
        return out;
    }
    out.Elastic_Table_Used = Evaluate_Parts(profile, field, out);
    Turn_to_Compression_Positive(out);
    double alpha = 0.0;
    // Only a web with elastic compression gets a plastic α. The lower limit also keeps it above 0,
    // which is how Calc_Profile_Part_Stresses recognises that one was found.
    if (out.Web.Alpha > 0.0 && Plastic_Web_Alpha(profile, N, M_z, alpha))
        out.Web.Plastic_Alpha = std::max(alpha, Least_Plastic_Alpha);
    return out;
}

// Any output pointer may be null and is then skipped. A null profile yields the default result
// rather than leaving the outputs untouched.
void Calc_Profile_Part_Stresses(const STEEL_PROFILE* profile, double* alpha_top, double* alpha_bottom, double N,
                                double M_y, double M_z, double* alpha_web, double* sigma_top, double* sigma_bottom,
                                double* sigma_web, std::FILE* file)
{
    PROFILE_PART_STRESSES out;
    if (profile != nullptr)
        out = Calc_Part_Stress_Distribution(*profile, N, M_y, M_z);
    const auto set = [](double* target, double value) {
        if (target != nullptr)
            *target = value;
    };
    set(alpha_top, out.Top.Alpha);
    set(alpha_bottom, out.Bottom.Alpha);
    set(alpha_web, out.Web.Plastic_Alpha > 0.0 ? out.Web.Plastic_Alpha : out.Web.Alpha);
    set(sigma_top, out.Top.Sigma);
    set(sigma_bottom, out.Bottom.Sigma);
    set(sigma_web, out.Web.Sigma);
    if (out.Elastic_Table_Used && file != nullptr)
        Write_OLI_Text(file, "%sDer Beiwert ║ wird elastisch ermittelt.\n", OLI_Line_Prefix);
}
