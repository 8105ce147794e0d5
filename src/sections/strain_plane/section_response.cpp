/*
 * Sums what the groups contribute to the section's forces and tangent for one strain plane.
 * Integrate_Section_Response turns the section's frame so that the strain varies along its y axis,
 * lets Integrate_Group_Response add one group at a time, then turns the sum back and restores the
 * frame. For a group, the line's pre-strain and the group's own strain are added to the plane, and
 * the result is left in the line's compiled law for the kernel. Because the frame and these work
 * planes change during a call, two calls on one section must not overlap.
 */
#include "sections/strain_plane/section_response.h"

#include "sections/strain_plane/law_segments.h"
#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/stress_kernels.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Turn_Threshold = 1e-10;        // rad: smaller composed-plane angles need no further turn
constexpr double Switched_Off_Stiffness = 1e-6; // self entry of a component whose weight is 0
/// The force conjugate to each plane variable: N-eps0, Mz-kappa_y, My-kappa_z, B-omega.
constexpr int Conjugate_Force[Force_Components] = {Force_N, Force_Mz, Force_My, Force_B};

// The old a is needed until b is computed. With c = 0 and s = 1 the pair (1, 0) becomes (0, 1).
void Turn_Pair(double& a, double& b, double c, double s)
{
    const double turned = a * c - b * s;
    b = a * s + b * c;
    a = turned;
}

void Apply_Factors(SECTION_RESPONSE& r, bool tangent)
{
    double f[Force_Components];
    if (Get_Strain_Plane_Factors(f) == nullptr) {
        return;
    }
    for (int i = 0; i < Force_Components; ++i) {
        Component(r.forces, i) *= f[i];
    }
    if (!tangent) {
        return;
    }
    for (int c = 0; c < Force_Components; ++c) {
        for (int i = 0; i < Force_Components; ++i) {
            const double factor = f[i] * f[Conjugate_Force[c]];
            const bool self = Conjugate_Force[c] == i;
            // Rows and columns are both weighted, so a zero factor for Mz clears the Mz row and
            // the kappa_y column. The entry where they meet gets the small value instead, as a row
            // of zeros would make the tangent singular.
            r.tangent[c][i] = self && factor == 0.0 ? Switched_Off_Stiffness : r.tangent[c][i] * factor;
        }
    }
}

// Three switches must agree: the section's, the global one and the group's. An all-zero strain
// counts as none, which spares the extra terms.
bool Uses_Group_Strain(const XMASQUE_SECTION& section, const XMASQUE_GROUP& group)
{
    const GROUP_STRAIN_PLANE& g = group.own_strain;
    return (section.options.flags & Option_Group_Strains) != 0 &&
           (Strain_Plane_Flags & Strain_Plane_Group_Strains) != 0 && (g.flags & Group_Strain_In_Force) != 0 &&
           (g.eps0 != 0.0 || g.kappa_y != 0.0 || g.kappa_z != 0.0);
}

} // namespace

int Integrate_Group_Kernel(XMASQUE_GROUP& group, const COMPILED_LAW& law, double scale, SECTION_RESPONSE& target,
                           int mode)
{
    switch (group.type) {
    case Group_Points:
        return Integrate_Point_Group(nullptr, &law, &group.items, scale, &target, mode);
    case Group_Edges: {
        int ok = 1;
        for (const XMASQUE_EDGE* edge : group.edges) {
            // A failed edge does not stop the loop, so the others still contribute. Results are
            // joined bitwise, so a success has to come back with its lowest bit set.
            ok &= edge != nullptr ? Integrate_Edge(nullptr, &law, edge->start, edge->end, scale, &target, mode) : 0;
        }
        return ok;
    }
    case Group_Circle:
        return Integrate_Circle_Group(&law, group.centre, group.radius, &target, scale, mode);
    case Group_Lines:
        return Integrate_Line_Items(nullptr, &law, &group.items, scale, &target, mode);
    default:
        return 0;
    }
}

void Turn_Response(SECTION_RESPONSE& r, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Turn_Pair(r.forces.My, r.forces.Mz, c, s);
    // The first loop turns the moments, the second the curvatures they are differentiated by; the
    // tangent matches the turned forces only with both.
    for (auto& column : r.tangent) {
        Turn_Pair(column[Force_My], column[Force_Mz], c, s);
    }
    for (int row = 0; row < Force_Components; ++row) {
        Turn_Pair(r.tangent[Variable_Kappa_Y][row], r.tangent[Variable_Kappa_Z][row], c, s);
    }
}

int Integrate_Group_Response(XMASQUE_SECTION* section, XMASQUE_STRESS_STRAIN_LINE* line, const STRAIN_PLANE* plane,
                             XMASQUE_GROUP* group, double scale, SECTION_RESPONSE* response, int mode)
{
    if (section == nullptr || line == nullptr || group == nullptr || response == nullptr) {
        return 0;
    }
    if (scale == 0.0) {
        return 1;
    }
    const STRAIN_PLANE p = plane != nullptr ? *plane : STRAIN_PLANE{};
    const STRAIN_PLANE& pre = line->compiled.pre_strain_plane;
    const bool use_pre = pre.eps0 != 0.0 || pre.kappa != 0.0;
    const bool use_group = Uses_Group_Strain(*section, *group);
    GROUP_STRAIN_PLANE g;
    if (use_group) {
        const XMASQUE_FRAME& f = section->frame;
        Transform_Strain_Plane_to_Frame(&group->own_strain, f.y0, f.z0, f.angle, &g);
    }

    // The caller has already turned the frame to the plane, so alpha starts at 0 and p.alpha is
    // not used. omega is left out of this sum and reaches only the group strain.
    STRAIN_PLANE w{0.0, p.eps0, p.kappa, 0.0};
    if (use_pre || use_group) {
        if (use_pre) {
            const STRAIN_PLANE q{pre.alpha, pre.eps0 * Pre_Strain_Factor, pre.kappa * Pre_Strain_Factor, 0.0};
            Add_Strain_Planes(&w, &q, &w);
        }
        if (use_group) {
            STRAIN_PLANE own;
            Make_Polar_Group_Strain(&g, p.omega, &own);
            Add_Strain_Planes(&w, &own, &w);
        }
    }
    const XMASQUE_FRAME saved = section->frame;
    double beta = 0.0;
    // An added strain can point the sum away from the frame's y axis, so the frame is turned by
    // the difference for this group. Without curvature there is no direction to follow.
    if (w.kappa != 0.0 && std::abs(w.alpha) > Turn_Threshold) {
        beta = w.alpha;
        section->frame.angle += beta;
        Update_Strain_Plane_Section(section, 0);
        if (use_group) {
            Transform_Strain_Plane_to_Frame(&g, 0.0, 0.0, beta, &g);
        }
    }
    w.alpha = 0.0;
    w.omega = 0.0;
    line->compiled.work_plane = w;

    SECTION_RESPONSE local;
    // The group terms and the turn back must touch this group's share alone, so it is gathered in
    // local; otherwise the kernel adds straight into response.
    SECTION_RESPONSE& target = use_group || beta != 0.0 ? local : *response;
    const int ok = Integrate_Group_Kernel(*group, line->compiled, scale, target, mode);
    if (use_group) {
        Add_Group_Strain_Terms(local, g, mode);
    }
    if (beta != 0.0) {
        Turn_Response(local, beta);
        section->frame = saved;
        Update_Strain_Plane_Section(section, 0);
    }
    if (&target == &local) {
        Add_Section_Responses(response, &local, response);
    }
    return ok;
}

int Integrate_Section_Response(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, SECTION_RESPONSE* out, double x,
                               int mode)
{
    if (out == nullptr) {
        return 0;
    }
    *out = SECTION_RESPONSE{};
    if (section == nullptr || plane == nullptr) {
        return 0;
    }
    STRAIN_PLANE p = *plane;
    if (p.kappa < 0.0) { // the kernels need the strain to rise along the turned frame's y
        p.alpha += std::numbers::pi;
        p.kappa = -p.kappa;
    }
    const XMASQUE_FRAME saved = section->frame;
    if (p.alpha != 0.0) {
        section->frame.angle = saved.angle + p.alpha;
    }
    int ok = Update_Strain_Plane_Section(section, 0);
    const STRAIN_PLANE turned{0.0, p.eps0, p.kappa, p.omega};
    for (XMASQUE_GROUP* group : section->groups) {
        if (group == nullptr || group->line == nullptr) {
            continue;
        }
        XMASQUE_STRESS_STRAIN_LINE* line = group->line;
        // With weight 0.5 and x = 0.8, a switched two-sided group counts 0.4 and any other 0.5.
        double w = Get_Law_Type(*line) == Law_Two_Sided && group->values.class_switch != 0 ? x : 1.0;
        w *= group->values.weight;
        ok &= Integrate_Group_Response(section, line, &turned, group, w, out, mode);
        XMASQUE_STRESS_STRAIN_LINE* ref = line->reference;
        // The same group is integrated again with the referenced law: w = 0.4 and a reference
        // value of -1 subtract 0.4 of it. A line that refers to itself is skipped.
        if (ref != nullptr && ref != line && line->reference_value != 0.0) {
            // e.g. the concrete displaced by a bar, with a negative value
            SECTION_RESPONSE extra;
            ok &= Integrate_Group_Response(section, ref, &turned, group, w * line->reference_value, &extra, mode);
            Add_Section_Responses(out, &extra, out);
        }
    }
    if (p.alpha != 0.0) {
        Turn_Response(*out, p.alpha);
        Copy_XMASQUE_Section_Frame(section, &saved, 0);
    }
    // The factors apply to components in the section's own frame, so they follow the turn back.
    Apply_Factors(*out, (mode & Integrate_Tangent) != 0);
    return ok;
}

int Integrate_Strain_Plane_Forces(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double x, FORCE_VECTOR* out)
{
    if (out == nullptr) {
        return 0;
    }
    SECTION_RESPONSE r;
    const int ok = Integrate_Section_Response(section, plane, &r, x, Integrate_Forces_Only);
    *out = r.forces;
    return ok;
}

int Integrate_Strain_Plane_Response(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double x,
                                    SECTION_RESPONSE* out)
{
    return Integrate_Section_Response(section, plane, out, x, Integrate_All);
}

int Add_Section_Responses(const SECTION_RESPONSE* a, const SECTION_RESPONSE* b, SECTION_RESPONSE* out)
{
    if (out == nullptr) {
        return 0;
    }
    // Both inputs are copied first because callers pass the same response as input and as out. A
    // null input counts as zero.
    const SECTION_RESPONSE ra = a != nullptr ? *a : SECTION_RESPONSE{};
    const SECTION_RESPONSE rb = b != nullptr ? *b : SECTION_RESPONSE{};
    for (int i = 0; i < Force_Components; ++i) {
        Component(out->forces, i) = Component(ra.forces, i) + Component(rb.forces, i);
        for (int c = 0; c < Force_Components; ++c) {
            out->tangent[c][i] = ra.tangent[c][i] + rb.tangent[c][i];
        }
    }
    return 1;
}

int Calc_Tension_Compression_Resultants(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double x, double out[6])
{
    if (section == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    auto resultant = [&](int side, double* r) {
        Build_Stress_Strain_Segments_One_Sided(section, side);
        FORCE_VECTOR f;
        Integrate_Strain_Plane_Forces(section, plane, x, &f);
        r[0] = f.N;
        // The lever is moment over force, with opposite signs for y and z: N = 200, Mz = 10 and My
        // = 10 give y = -0.05 and z = 0.05. Without a force the point is set to 0.
        r[1] = f.N != 0.0 ? -f.Mz / f.N : 0.0;
        r[2] = f.N != 0.0 ? f.My / f.N : 0.0;
    };
    resultant(Law_Tension_Side, out);
    resultant(Law_Compression_Side, out + 3);
    // The segments now cover the compression side only, so they are rebuilt for both sides before
    // later integrations use them.
    Build_Stress_Strain_Segments_One_Sided(section, Law_Both_Sides);
    return 1;
}
