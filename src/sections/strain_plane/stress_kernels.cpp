/*
 * Sums the stresses of one shape (points, a polygon edge, a circle or thin strips) into N, My and
 * Mz and, if the mode asks, their derivatives with respect to the strain plane. The strain depends
 * on the first frame coordinate y alone, so a path through the shape is cut where the strain
 * passes from one piece of the law to the next. Constant pieces are summed in closed form and the
 * others at Gauss points, where the law gives stress and slope. A kernel collects its sums in a
 * local response, and Finish_Kernel adds that to the caller's, deriving the group plane's terms
 * first where one is given.
 */
#include "sections/strain_plane/stress_kernels.h"

#include "sections/strain_plane/material_law.h"

#include <cmath>
#include <numbers>

namespace {

// Gauss-Legendre points on [0, 1]: three along straight pieces (exact for the polynomial
// integrands of linear and parabolic laws), five across circular strips.
constexpr double Gauss3_Point[] = {0.11270166537926, 0.5, 0.88729833462074};
// Both weight sets sum to 1, so a sample's share is its weight times the length (or angle) of the
// piece it lies in.
constexpr double Gauss3_Weight[] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
constexpr double Gauss5_Point[] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                   0.9530899229693319};
constexpr double Gauss5_Weight[] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                    0.1184634425280945};

using ITEMS = std::vector<std::unique_ptr<XMASQUE_GROUP_ITEM>>;

/// Walks the law's pieces along a path whose strain rises linearly from eps_a to eps_b and calls
/// piece(t0, t1, segment) for every stressed piece, t the fraction of the path.
template <typename PIECE>
void Walk_Segments(const COMPILED_LAW& law, double eps_a, double eps_b, PIECE&& piece)
{
    // Needs eps_a <= eps_b and segments in order of rising upper bound. For strains from -1 to 3
    // and bounds 0, 2 and 10 the pieces are t = 0 to 0.25, 0.25 to 0.75 and 0.75 to 1. A part of
    // the path beyond the last bound is not passed on and so carries no stress.
    double t0 = 0.0;
    double reached = eps_a;
    const int count = std::min(law.segment_count, Max_Law_Segments);
    for (int i = 0; i < count; ++i) {
        const STRESS_STRAIN_SEGMENT& s = law.segments[i];
        // Skips segments that end before the path starts, and also those of zero length, so no
        // empty piece is produced.
        if (s.to <= reached) {
            continue;
        }
        const bool last = s.to >= eps_b;
        // Setting 1.0 directly makes the path end exactly. It also covers uniform strain: with
        // eps_a == eps_b the first segment not skipped is already the last, so the division by
        // zero is never reached.
        const double t1 = last ? 1.0 : (s.to - eps_a) / (eps_b - eps_a);
        // Kinds below Curve_Constant carry no stress. They are not reported, but t0 and reached
        // still move past them.
        if (s.kind >= Curve_Constant) {
            piece(t0, t1, s);
        }
        if (last) {
            return;
        }
        t0 = t1;
        reached = s.to;
    }
}

/// Stress of a constant piece: its zone is that of its upper bound.
double Constant_Stress(const STRESS_STRAIN_SEGMENT& s)
{
    double sigma = 0.0;
    Calc_Segment_Stress(&s, 1.0, s.to, &sigma, nullptr);
    return sigma;
}

double Work_Strain(const COMPILED_LAW& law, double y)
{
    return law.work_plane.eps0 + law.work_plane.kappa * y;
}

/// Adds an area point: stress sigma and tangent E at (y, z) over the area dA; zz is ∫z² dA / dA.
void Add_Area_Point(SECTION_RESPONSE& r, double sigma, double E, double y, double z, double zz, double dA, bool tangent)
{
    // Mz takes the opposite sign to My because a positive stress at positive y gives a negative
    // Mz. The tangent's Mz entries below follow the same sign.
    r.forces.N += sigma * dA;
    r.forces.My += sigma * z * dA;
    r.forces.Mz -= sigma * y * dA;
    if (!tangent) {
        return;
    }
    const double e = E * dA;
    // First index the strain variable, second the force. The kappa_z entries are needed although
    // the current strain does not vary with z, since they say how the forces react once it does.
    // Only (kappa_z, My) uses zz, because a strip that extends in z has a mean z² larger than the
    // square of its mean z.
    auto& t = r.tangent;
    t[Variable_Eps0][Force_N] += e;
    t[Variable_Eps0][Force_My] += e * z;
    t[Variable_Eps0][Force_Mz] -= e * y;
    t[Variable_Kappa_Y][Force_N] += e * y;
    t[Variable_Kappa_Y][Force_My] += e * y * z;
    t[Variable_Kappa_Y][Force_Mz] -= e * y * y;
    t[Variable_Kappa_Z][Force_N] += e * z;
    t[Variable_Kappa_Z][Force_My] += e * zz;
    t[Variable_Kappa_Z][Force_Mz] -= e * y * z;
}

/// Adds a boundary point of Green's line integral -∮ h z^(m+1)/(m+1) dy with weight w = dy.
void Add_Boundary_Point(SECTION_RESPONSE& r, double sigma, double E, double y, double z, double w, bool tangent)
{
    // The inner integral over z can be done in advance only because stress and slope do not depend
    // on z. Take a unit square run counter-clockwise, y to the right and z up, with stress 1: the
    // bottom edge has z = 0 and gives nothing, the top edge has z = 1 and w = -1 in total and
    // gives N = 1, the area.
    const double z2 = z * z / 2.0;
    r.forces.N -= sigma * z * w;
    r.forces.My -= sigma * z2 * w;
    r.forces.Mz += sigma * y * z * w;
    if (!tangent) {
        return;
    }
    const double e = E * w;
    auto& t = r.tangent;
    t[Variable_Eps0][Force_N] -= e * z;
    t[Variable_Eps0][Force_My] -= e * z2;
    t[Variable_Eps0][Force_Mz] += e * y * z;
    t[Variable_Kappa_Y][Force_N] -= e * y * z;
    t[Variable_Kappa_Y][Force_My] -= e * y * z2;
    t[Variable_Kappa_Y][Force_Mz] += e * y * y * z;
    t[Variable_Kappa_Z][Force_N] -= e * z2;
    t[Variable_Kappa_Z][Force_My] -= e * z * z * z / 3.0;
    t[Variable_Kappa_Z][Force_Mz] += e * y * z2;
}

/// Adds a kernel's local result, with the group plane's terms when one is given.
void Finish_Kernel(SECTION_RESPONSE& local, const GROUP_STRAIN_PLANE* g, SECTION_RESPONSE* response, int mode)
{
    // The group terms must be derived on the local sums. They are assigned rather than added, so
    // running this on the shared response would overwrite B and ω of groups already added and
    // apply this group's plane to their forces.
    if (g != nullptr) {
        Add_Group_Strain_Terms(local, *g, mode);
    }
    for (int i = 0; i < Force_Components; ++i) {
        Component(response->forces, i) += Component(local.forces, i);
        for (int c = 0; c < Force_Components; ++c) {
            response->tangent[c][i] += local.tangent[c][i];
        }
    }
}

} // namespace

void Add_Group_Strain_Terms(SECTION_RESPONSE& r, const GROUP_STRAIN_PLANE& g, int mode)
{
    // The minus before kappa_y undoes the sign in Mz. A force of 10 at y = 2, z = 3 has N = 10, My
    // = 30, Mz = -20; with g = 1 + 0.5 y + 0.1 z this gives 10 + 3 + 10 = 23, which is 10 times g
    // = 2.3 at that point.
    auto b_of = [&g](double n, double my, double mz) { return g.eps0 * n + g.kappa_z * my - g.kappa_y * mz; };
    r.forces.B = b_of(r.forces.N, r.forces.My, r.forces.Mz);
    if ((mode & Integrate_Tangent) == 0) {
        return;
    }
    auto& t = r.tangent;
    // The B entries of these three variables have to be filled first, because the ω column below
    // is read from them.
    for (int c = Variable_Eps0; c <= Variable_Kappa_Z; ++c) {
        t[c][Force_B] = b_of(t[c][Force_N], t[c][Force_My], t[c][Force_Mz]);
    }
    // ∂/∂ω of ε = ... - ω g: (N, ω) = -∫E g, (My, ω) = -∫E g z, (Mz, ω) = +∫E g y, (B, ω) = -∫E g².
    t[Variable_Omega][Force_N] = -t[Variable_Eps0][Force_B];
    t[Variable_Omega][Force_My] = -t[Variable_Kappa_Z][Force_B];
    t[Variable_Omega][Force_Mz] = t[Variable_Kappa_Y][Force_B];
    t[Variable_Omega][Force_B] =
        b_of(t[Variable_Omega][Force_N], t[Variable_Omega][Force_My], t[Variable_Omega][Force_Mz]);
}

int Integrate_Point_Group(const GROUP_STRAIN_PLANE* g, const COMPILED_LAW* law, const ITEMS* items, double scale,
                          SECTION_RESPONSE* response, int mode)
{
    // A missing argument returns 0 with nothing added. A bad item further down also returns 0, but
    // the valid items are still summed and added to the response.
    if (law == nullptr || items == nullptr || response == nullptr) {
        return 0;
    }
    const bool tangent = (mode & Integrate_Tangent) != 0;
    SECTION_RESPONSE local;
    int ok = 1;
    for (const auto& item : *items) {
        // The cast is not checked at run time, so the items passed here must refer to nodes.
        const auto* node = item ? static_cast<const XMASQUE_NODE*>(item->element) : nullptr;
        if (node == nullptr) {
            ok = 0;
            continue;
        }
        const double eps = Work_Strain(*law, node->frame_y);
        const STRESS_STRAIN_SEGMENT* s = Find_Law_Segment(*law, eps);
        // A strain outside the law or in a stress-free piece contributes nothing and does not
        // count as a failure.
        if (s == nullptr || s->kind < Curve_Constant) {
            continue;
        }
        double sigma = 0.0;
        double E = 0.0;
        Calc_Segment_Stress(s, 1.0, eps, &sigma, &E);
        // The item's value acts as the point's area. A constant piece has no slope, so its tangent
        // is left out.
        Add_Area_Point(local, sigma, E, node->frame_y, node->frame_z, node->frame_z * node->frame_z,
                       scale * item->value, tangent && s->kind != Curve_Constant);
    }
    Finish_Kernel(local, g, response, mode);
    return ok;
}

int Integrate_Edge(const GROUP_STRAIN_PLANE* g, const COMPILED_LAW* law, const XMASQUE_NODE* start,
                   const XMASQUE_NODE* end, double scale, SECTION_RESPONSE* response, int mode)
{
    if (law == nullptr || start == nullptr || end == nullptr || response == nullptr) {
        return 0;
    }
    double y1 = start->frame_y, z1 = start->frame_z;
    double y2 = end->frame_y, z2 = end->frame_z;
    // Such an edge has dy = 0 and adds nothing to the line integral. Returning here is a success,
    // not an error.
    if (y1 == y2) {
        return 1;
    }
    // Walk_Segments needs rising strain, which rising y ensures as kappa is not negative.
    if (y1 > y2) { // integrate towards rising y; the stored direction fixes the sign
        std::swap(y1, y2);
        std::swap(z1, z2);
        scale = -scale;
    }
    const bool tangent = (mode & Integrate_Tangent) != 0;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    SECTION_RESPONSE local;
    Walk_Segments(*law, Work_Strain(*law, y1), Work_Strain(*law, y2),
                  [&](double t0, double t1, const STRESS_STRAIN_SEGMENT& s) {
                      const double ya = y1 + t0 * dy, za = z1 + t0 * dz;
                      const double yb = y1 + t1 * dy, zb = z1 + t1 * dz;
                      const double piece = yb - ya;
                      if (s.kind == Curve_Constant) {
                          const double sigma = scale * Constant_Stress(s);
                          // Exact integrals of z, z² and y z over dy along the straight piece. For
                          // y from 0 to 2 and z from 1 to 3, iz = 2 * 4 / 2 = 4. No tangent is
                          // added, as the stress does not change with strain here.
                          const double iz = piece * (za + zb) / 2.0;
                          const double izz = piece * (za * za + za * zb + zb * zb) / 3.0;
                          const double iyz = piece * ((ya + yb) * (za + zb) + ya * za + yb * zb) / 6.0;
                          local.forces.N -= sigma * iz;
                          local.forces.My -= sigma * izz / 2.0;
                          local.forces.Mz += sigma * iyz;
                          return;
                      }
                      for (int k = 0; k < 3; ++k) {
                          const double y = ya + Gauss3_Point[k] * piece;
                          const double z = za + Gauss3_Point[k] * (zb - za);
                          double sigma = 0.0, E = 0.0;
                          Calc_Segment_Stress(&s, 1.0, Work_Strain(*law, y), &sigma, &E);
                          Add_Boundary_Point(local, sigma, E, y, z, scale * Gauss3_Weight[k] * piece, tangent);
                      }
                  });
    Finish_Kernel(local, g, response, mode);
    return 1;
}

int Integrate_Circle_Group(const COMPILED_LAW* law, const XMASQUE_NODE* centre, double radius,
                           SECTION_RESPONSE* response, double scale, int mode)
{
    if (law == nullptr || centre == nullptr || response == nullptr) {
        return 0;
    }
    // A zero radius is an empty shape and counts as success.
    if (radius == 0.0) {
        return 1;
    }
    if (radius < 0.0) { // a circular hole
        radius = -radius;
        scale = -scale;
    }
    const bool tangent = (mode & Integrate_Tangent) != 0;
    const double r = radius;
    const double yc = centre->frame_y;
    const double zc = centre->frame_z;
    const double eps0 = law->work_plane.eps0;
    const double kappa = law->work_plane.kappa;
    const double eps_a = Work_Strain(*law, yc - r);
    const double eps_b = Work_Strain(*law, yc + r);
    // φ from 0 to π across the circle in the strain direction: y = yc - r cos φ.
    auto phi_at = [&](double t) {
        if (t <= 0.0) {
            return 0.0;
        }
        if (t >= 1.0 || kappa == 0.0) {
            return std::numbers::pi;
        }
        // Turns the path fraction into a strain, then into y, and d = yc - y = r cos φ. Halfway, d
        // = 0 and φ = π/2. The clamp keeps rounding at the rim from putting a negative number
        // under the root.
        const double d = yc - (eps_a + t * (eps_b - eps_a) - eps0) / kappa;
        return std::atan2(std::sqrt(std::max(0.0, r * r - d * d)), d);
    };
    SECTION_RESPONSE local;
    Walk_Segments(*law, eps_a, eps_b, [&](double t0, double t1, const STRESS_STRAIN_SEGMENT& s) {
        const double phi0 = phi_at(t0);
        const double phi1 = phi_at(t1);
        const double dphi = phi1 - phi0;
        if (s.kind == Curve_Constant) {
            const double sigma = scale * Constant_Stress(s);
            // Integral of 2 r² sin² φ over the strip. From 0 to π it gives π r², from 0 to π/2
            // half of that. The first moment takes yc times this area and corrects it for the
            // strip's offset from the centre.
            const double area = r * r * (dphi - std::cos(phi0 + phi1) * std::sin(dphi));
            const double s0 = std::sin(phi0), s1 = std::sin(phi1);
            const double first_y = yc * area + 2.0 / 3.0 * r * r * r * (s0 * s0 * s0 - s1 * s1 * s1);
            local.forces.N += sigma * area;
            local.forces.My += sigma * zc * area;
            local.forces.Mz -= sigma * first_y;
            return;
        }
        for (int k = 0; k < 5; ++k) {
            const double phi = phi0 + Gauss5_Point[k] * dphi;
            const double half_width = r * std::sin(phi);
            const double y = yc - r * std::cos(phi);
            // Strip width 2 r sin φ times its height dy = r sin φ dφ. The strip is centred on zc,
            // and its own extent in z adds half_width² / 3 to the mean z².
            const double dA = scale * Gauss5_Weight[k] * 2.0 * dphi * half_width * half_width;
            double sigma = 0.0, E = 0.0;
            Calc_Segment_Stress(&s, 1.0, Work_Strain(*law, y), &sigma, &E);
            Add_Area_Point(local, sigma, E, y, zc, zc * zc + half_width * half_width / 3.0, dA, tangent);
        }
    });
    // No group plane is taken here, so B and the ω column are not derived for circles.
    Finish_Kernel(local, nullptr, response, mode);
    return 1;
}

int Integrate_Line_Items(const GROUP_STRAIN_PLANE* g, const COMPILED_LAW* law, const ITEMS* items, double scale,
                         SECTION_RESPONSE* response, int mode)
{
    if (law == nullptr || items == nullptr || response == nullptr) {
        return 0;
    }
    const bool tangent = (mode & Integrate_Tangent) != 0;
    SECTION_RESPONSE local;
    int ok = 1;
    for (const auto& item : *items) {
        const auto* edge = item ? static_cast<const XMASQUE_EDGE*>(item->element) : nullptr;
        if (edge == nullptr || edge->start == nullptr || edge->end == nullptr) {
            ok = 0;
            continue;
        }
        const XMASQUE_NODE* a = edge->start;
        const XMASQUE_NODE* b = edge->end;
        // Unlike in Integrate_Edge the scale keeps its sign, because a strip's area does not
        // depend on the direction of its edge.
        if (a->frame_y > b->frame_y) {
            std::swap(a, b);
        }
        const double dy = b->frame_y - a->frame_y;
        const double dz = b->frame_z - a->frame_z;
        // Length is measured along the chord, so a strip at constant y still counts; its strain is
        // uniform and it is walked as a single piece.
        const double length = std::hypot(dy, dz);
        const double w = scale * item->value;
        Walk_Segments(*law, Work_Strain(*law, a->frame_y), Work_Strain(*law, b->frame_y),
                      [&](double t0, double t1, const STRESS_STRAIN_SEGMENT& s) {
                          const double piece = (t1 - t0) * length;
                          if (s.kind == Curve_Constant) {
                              const double tm = 0.5 * (t0 + t1);
                              const double y = a->frame_y + tm * dy, z = a->frame_z + tm * dz;
                              // With constant stress the midpoint alone gives the exact force and
                              // moments of the straight piece.
                              Add_Area_Point(local, Constant_Stress(s), 0.0, y, z, z * z, w * piece, false);
                              return;
                          }
                          for (int k = 0; k < 3; ++k) {
                              const double t = t0 + Gauss3_Point[k] * (t1 - t0);
                              const double y = a->frame_y + t * dy, z = a->frame_z + t * dz;
                              double sigma = 0.0, E = 0.0;
                              Calc_Segment_Stress(&s, 1.0, Work_Strain(*law, y), &sigma, &E);
                              Add_Area_Point(local, sigma, E, y, z, z * z, w * Gauss3_Weight[k] * piece, tangent);
                          }
                      });
    }
    Finish_Kernel(local, g, response, mode);
    return ok;
}

int Integrate_Line_Group(const COMPILED_LAW* law, const ITEMS* items, double scale, double* N, double* My, double* Mz)
{
    SECTION_RESPONSE r;
    // Mode 0 asks for forces only. The sums are added below even when the result is 0, so the
    // valid strips still count, and an output pointer may be null if that force is not wanted.
    const int ok = Integrate_Line_Items(nullptr, law, items, scale, &r, 0);
    if (N != nullptr) {
        *N += r.forces.N;
    }
    if (My != nullptr) {
        *My += r.forces.My;
    }
    if (Mz != nullptr) {
        *Mz += r.forces.Mz;
    }
    return ok;
}
