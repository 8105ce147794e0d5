/*
 * Computes area, centroid, second moments, principal axes and mean pre-strain of a section by
 * running the ordinary stress integration with artificial laws, so that the resulting forces are
 * the geometric integrals. Calc_Section_Integrals updates the section, sums the selected groups
 * and only then refers the sums to the centroid. The runs read the nodes' frame coordinates, so
 * the section's frame is turned for some of them and must be put back afterwards.
 */
#include "sections/strain_plane/section_integrals.h"

#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/stress_kernels.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Turn_Threshold = 1e-10;
constexpr double Product_Negligible = 1e-10; // relative to I_yy + I_zz

/// A one-piece law: sigma = 1 (constant) or sigma = eps (linear) up to the largest strain.
COMPILED_LAW Single_Piece_Law(int kind, STRAIN_PLANE work)
{
    COMPILED_LAW law;
    law.work_plane = work;
    law.segment_count = 1;
    STRESS_STRAIN_SEGMENT& s = law.segments[0];
    s.to = No_Strain_Limit;
    s.kind = kind;
    s.sigma0 = kind == Curve_Constant ? 1.0 : 0.0;
    s.sigma1 = kind == Curve_Linear ? 1.0 : 0.0;
    s.exponent = 1.0;
    return law;
}

// With stress 1 everywhere, N is the area, My the first moment over z and Mz the negative first
// moment over y.
const COMPILED_LAW Unit_Block = Single_Piece_Law(Curve_Constant, {0.0, 1.0, 0.0, 0.0});
// With eps0 0 and curvature 1 the stress equals the first frame coordinate y, so the moments
// become second moments.
const COMPILED_LAW Linear_Block = Single_Piece_Law(Curve_Linear, {0.0, 0.0, 1.0, 0.0});

SECTION_RESPONSE Run(XMASQUE_GROUP& group, const COMPILED_LAW& law, double w, int& ok)
{
    SECTION_RESPONSE r;
    // A failed run leaves ok at 0 for good, while the later runs still take place.
    ok &= Integrate_Group_Kernel(group, law, w, r, Integrate_Forces_Only);
    return r;
}

void Turn_Frame(XMASQUE_SECTION& s, double angle)
{
    s.frame.angle += angle;
    // The node coordinates must follow the new angle before the next run, which would otherwise
    // integrate in the old direction.
    Update_Strain_Plane_Section(&s, 0);
}

bool Has_Own_Strain(const XMASQUE_GROUP& group)
{
    const GROUP_STRAIN_PLANE& g = group.own_strain;
    // The global switch, the group's own flag and a plane that is not zero must all be present.
    return (Strain_Plane_Flags & Strain_Plane_Group_Strains) != 0 && (g.flags & Group_Strain_In_Force) != 0 &&
           (g.eps0 != 0.0 || g.kappa_y != 0.0 || g.kappa_z != 0.0);
}

/// ∫g² dA of the group's own strain state: the linear law with g as its work plane gives σ = g.
double Own_Strain_Square(XMASQUE_SECTION& s, XMASQUE_GROUP& group, double w, int& ok)
{
    GROUP_STRAIN_PLANE g;
    Transform_Strain_Plane_to_Frame(&group.own_strain, s.frame.y0, s.frame.z0, s.frame.angle, &g);
    const double angle = std::atan2(g.kappa_z, g.kappa_y);
    const XMASQUE_FRAME saved = s.frame;
    // The curvature test matters for signed zeros: atan2 of two zeros can return π, which would
    // turn the frame for a constant strain.
    const bool turn = std::abs(angle) > Turn_Threshold && (g.kappa_y != 0.0 || g.kappa_z != 0.0);
    if (turn) {
        Turn_Frame(s, angle);
        Transform_Strain_Plane_to_Frame(&g, 0.0, 0.0, angle, &g);
    }
    // The work plane has one curvature along the first coordinate, hence the turn. Curvatures 3
    // and 4 give an angle of about 53.13° and a single curvature of 5.
    const COMPILED_LAW own = Single_Piece_Law(Curve_Linear, {0.0, g.eps0, std::hypot(g.kappa_y, g.kappa_z), 0.0});
    SECTION_RESPONSE r = Run(group, own, w, ok);
    Add_Group_Strain_Terms(r, g, Integrate_Forces_Only);
    if (turn) {
        // Restoring the saved frame, not turning back by the angle, leaves no rounding error for
        // the next group.
        s.frame = saved;
        Update_Strain_Plane_Section(&s, 0);
    }
    return r.forces.B;
}

void Set_Principal_Values(SECTION_INTEGRALS& v)
{
    // Moves the second moments from the frame origin to the centroid, so y_c and z_c must already
    // be divided by the area. With zero area nothing is subtracted.
    const double I_zz = v.I_zz - v.area * v.z_c * v.z_c;
    const double I_yy = v.I_yy - v.area * v.y_c * v.y_c;
    const double I_yz = v.I_yz - v.area * v.y_c * v.z_c;
    // For equal I_yy and I_zz, mere rounding noise in I_yz would otherwise give an angle of 45°.
    if (std::abs(I_yz) <= Product_Negligible * (std::abs(I_yy) + std::abs(I_zz))) {
        v.I_1 = I_zz;
        v.I_2 = I_yy;
        v.angle = 0.0;
        return;
    }
    const double R = std::sqrt((I_zz - I_yy) * (I_zz - I_yy) + 4.0 * I_yz * I_yz);
    const double I_a = (I_yy + I_zz + R) / 2.0;
    const double I_b = (I_yy + I_zz - R) / 2.0;
    // The angle is kept within 45° so that I_1 stays with the axis nearer to I_zz, even if it is
    // the smaller value. For I_yy = 5, I_zz = 2, I_yz = 2, R is 5, the values are 6 and 1 and
    // theta is -63.4°; the last branch gives I_1 = 1, I_2 = 6 and angle 26.6°.
    const double theta = std::atan2(-2.0 * I_yz, I_zz - I_yy) / 2.0;
    constexpr double Quarter = std::numbers::pi / 4.0;
    if (std::abs(theta) <= Quarter) {
        v.I_1 = I_a, v.I_2 = I_b, v.angle = theta;
    } else if (theta > Quarter) {
        v.I_1 = I_b, v.I_2 = I_a, v.angle = theta - 2.0 * Quarter;
    } else {
        v.I_1 = I_b, v.I_2 = I_a, v.angle = theta + 2.0 * Quarter;
    }
}

} // namespace

bool Is_Group_Selected(const XMASQUE_GROUP& group, int mask)
{
    if (group.line == nullptr) {
        return false;
    }
    // Goes by the bare type, unlike Is_Compression_Only_Law: type 0 with a negative epsu falls
    // under Select_Other_Laws. The class switch matters only for two-sided laws.
    switch (Get_Law_Type(*group.line)) {
    case Law_Compression_Only:
        return (mask & Select_Compression_Only) != 0;
    case Law_Two_Sided:
        return (mask & (group.values.class_switch != 0 ? Select_Switched_Two_Sided : Select_Plain_Two_Sided)) != 0;
    default:
        return (mask & Select_Other_Laws) != 0;
    }
}

// Adds to out without clearing it, and y_c and z_c receive undivided first moments. The section
// must be up to date on entry, since the first runs use the node coordinates as they stand.
int Integrate_Group_Integrals(XMASQUE_SECTION* section, XMASQUE_GROUP* group, int level, SECTION_INTEGRALS* out)
{
    if (section == nullptr || group == nullptr || out == nullptr || group->type < Group_Points ||
        group->type > Group_Lines) {
        return 0;
    }
    const double w = group->values.weight;
    if (w == 0.0) {
        return 1;
    }
    int ok = 1;
    const SECTION_RESPONSE unit = Run(*group, Unit_Block, w, ok);
    // A point of area 2 at frame position (3, 4) with weight 1 adds area 2, y_c 6 and z_c 8 here,
    // then I_yy 18, I_yz 24 and, after the turn, I_zz 32.
    out->area += unit.forces.N;
    out->y_c -= unit.forces.Mz;
    out->z_c += unit.forces.My;
    if (level == Level_Area) {
        return ok;
    }
    const SECTION_RESPONSE linear = Run(*group, Linear_Block, w, ok);
    out->I_yy -= linear.forces.Mz;
    out->I_yz += linear.forces.My;
    const XMASQUE_FRAME saved = section->frame;
    Turn_Frame(*section, std::numbers::pi / 2.0); // the first frame coordinate becomes z
    const SECTION_RESPONSE turned = Run(*group, Linear_Block, w, ok);
    out->I_zz -= turned.forces.Mz;
    section->frame = saved;
    Update_Strain_Plane_Section(section, 0);
    if (level == Level_Second_Moments) {
        return ok;
    }
    if (Has_Own_Strain(*group)) {
        out->I_gg += Own_Strain_Square(*section, *group, w, ok);
    }
    return ok;
}

int Calc_Section_Integrals(XMASQUE_SECTION* section, int mask, int level, SECTION_INTEGRALS* out)
{
    if (out == nullptr) {
        return 0;
    }
    *out = SECTION_INTEGRALS{};
    if (section == nullptr) {
        return 0;
    }
    // Zero or a negative level asks for everything.
    if (level <= 0) {
        level = Level_All;
    }
    int ok = Update_Strain_Plane_Section(section, 0);
    for (XMASQUE_GROUP* group : section->groups) {
        if (group != nullptr && Is_Group_Selected(*group, mask)) {
            ok &= Integrate_Group_Integrals(section, group, level, out);
        }
    }
    // With a total area of zero there is no centroid, and y_c and z_c keep the plain sums.
    if (out->area != 0.0) {
        out->y_c /= out->area;
        out->z_c /= out->area;
    }
    if (level != Level_Area) {
        Set_Principal_Values(*out);
    }
    return ok;
}

int Calc_Mean_Pre_Strain_Plane(XMASQUE_SECTION* section, int mask, STRAIN_PLANE* out)
{
    if (out == nullptr) {
        return 0;
    }
    *out = STRAIN_PLANE{};
    if (section == nullptr) {
        return 0;
    }
    int ok = Update_Strain_Plane_Section(section, 0);
    double A = 0.0, P_N = 0.0, P_My = 0.0, P_Mz = 0.0;
    for (XMASQUE_GROUP* group : section->groups) {
        if (group == nullptr || !Is_Group_Selected(*group, mask) || group->values.weight == 0.0) {
            continue;
        }
        // The pre-strain eps0 + kappa (y cos a + z sin a) integrated from the group's plain integrals.
        SECTION_INTEGRALS v;
        // The y_c and z_c of v are still first moments, as the sums below need. This level leaves
        // out the own-strain integral, which is not used here.
        ok &= Integrate_Group_Integrals(section, group, Level_Second_Moments, &v);
        // The line is not null here, because Is_Group_Selected rejects groups without one.
        const STRAIN_PLANE& q = group->line->compiled.pre_strain_plane;
        const double ky = q.kappa * std::cos(q.alpha);
        const double kz = q.kappa * std::sin(q.alpha);
        A += v.area;
        P_N += q.eps0 * v.area + ky * v.y_c + kz * v.z_c;
        P_My += q.eps0 * v.z_c + ky * v.I_yz + kz * v.I_zz;
        P_Mz -= q.eps0 * v.y_c + ky * v.I_yy + kz * v.I_yz;
    }
    // Only a positive total area gives a mean; holes larger than the areas give the zero plane.
    const double s = A > 0.0 ? 1.0 / A : 0.0;
    const double my = s * P_My;
    // P_Mz was summed with a negative sign, like a moment Mz; the minus turns it back to the y
    // direction.
    const double mz = -s * P_Mz;
    // Without curvature mz can be -0.0, for which atan2 would return π, so the angle is set to 0
    // explicitly.
    out->alpha = (my == 0.0 && mz == 0.0) ? 0.0 : Wrap_Angle(std::atan2(my, mz));
    out->eps0 = s * P_N;
    out->kappa = std::hypot(my, mz);
    return ok;
}
