/*
 * Implements the algebra of strain planes and force vectors together with the global switches and
 * weights that steer it. Planes are held in polar form, so sums go through Cartesian curvature
 * components, and moves to another frame shift the origin before turning the axes.
 * Calc_Group_Strain_at_Point joins the parts: it adds a material's pre-strain to the plane,
 * subtracts the group's own strain and evaluates the compiled law for the stress. The flag word,
 * the pre-strain factor and the weights are shared by all callers, so a temporary change has to be
 * undone by whoever made it.
 */
#include "sections/strain_plane/strain_plane.h"

#include "sections/strain_plane/material_law.h"
#include "sections/strain_plane/section_frame.h"

#include <cmath>
#include <numbers>

int Strain_Plane_Flags = 0;
double Pre_Strain_Factor = 1.0;

namespace {

constexpr double Two_Pi = 2.0 * std::numbers::pi;
constexpr double Far_Axis = 1e10; // m: the neutral axis of a plane without curvature

// The set mark is separate from the values, so weights that were given as four ones still count as
// set.
struct FACTORS
{
    double weights[Force_Components] = {1.0, 1.0, 1.0, 1.0};
    bool set = false;
};
FACTORS Strain_Plane_Factors;

double Polar_Angle(double y, double x)
{
    // The zero vector has no direction and gets the angle 0, whatever the signs of its zeros.
    return (x == 0.0 && y == 0.0) ? 0.0 : Wrap_Angle(std::atan2(y, x));
}

} // namespace

double Wrap_Angle(double angle)
{
    // The remainder keeps the sign of the angle, so a negative result is raised by a full turn:
    // -π/2 becomes 3π/2.
    angle = std::fmod(angle, Two_Pi);
    if (angle < 0.0) {
        angle += Two_Pi;
    }
    // A tiny negative angle such as -1e-20 rounds to exactly 2π when the full turn is added, which
    // would leave the half-open range.
    return angle >= Two_Pi ? 0.0 : angle;
}

int Get_Strain_Plane_Flags()
{
    return Strain_Plane_Flags;
}

void Set_Strain_Plane_Flags(int flags)
{
    Strain_Plane_Flags = flags;
}

int Set_Strain_Plane_Factors(const double* factors)
{
    for (int i = 0; i < Force_Components; ++i) {
        Strain_Plane_Factors.weights[i] = factors != nullptr ? factors[i] : 1.0;
    }
    Strain_Plane_Factors.set = factors != nullptr;
    return 1;
}

const double* Get_Strain_Plane_Factors(double* out)
{
    if (out != nullptr) {
        for (int i = 0; i < Force_Components; ++i) {
            out[i] = Strain_Plane_Factors.weights[i];
        }
    }
    if (!Strain_Plane_Factors.set) {
        return nullptr;
    }
    // Without out the caller gets a pointer to the live record, whose values change with the next
    // Set_Strain_Plane_Factors.
    return out != nullptr ? out : Strain_Plane_Factors.weights;
}

int Scale_Force_Vector(FORCE_VECTOR* vector, const double* weights)
{
    if (vector == nullptr || weights == nullptr) {
        return 0;
    }
    for (int i = 0; i < Force_Components; ++i) {
        Component(*vector, i) *= weights[i];
    }
    return 1;
}

int Apply_Strain_Plane_Factors(FORCE_VECTOR* vector)
{
    if (vector == nullptr) {
        return 0;
    }
    if (Strain_Plane_Factors.set) {
        Scale_Force_Vector(vector, Strain_Plane_Factors.weights);
    }
    return 1;
}

// A plane counts as active only if the global switch and its own flag are both set and at least
// one component is non-zero. A plane of zeros is therefore inactive even when it is in force.
int Is_Strain_Plane_Active(const GROUP_STRAIN_PLANE* plane)
{
    return (Strain_Plane_Flags & Strain_Plane_Group_Strains) != 0 && plane != nullptr &&
                   (plane->flags & Group_Strain_In_Force) != 0 &&
                   (plane->eps0 != 0.0 || plane->kappa_y != 0.0 || plane->kappa_z != 0.0)
               ? 1
               : 0;
}

double Calc_Group_Own_Strain(const GROUP_STRAIN_PLANE* plane, double y, double z)
{
    if ((Strain_Plane_Flags & Strain_Plane_Group_Strains) == 0 || plane == nullptr ||
        (plane->flags & Group_Strain_In_Force) == 0) {
        return 0.0;
    }
    return plane->eps0 + plane->kappa_y * y + plane->kappa_z * z;
}

int Has_Section_Group_Strains(const XMASQUE_SECTION* section)
{
    if (section == nullptr || (Strain_Plane_Flags & Strain_Plane_Group_Strains) == 0) {
        return 0;
    }
    // Reads the result stored by Check_XMASQUE_Group_Strains, so the section must have been
    // updated since its groups last changed.
    return (section->flags & Section_Has_Group_Strain) != 0 ? 1 : 0;
}

int Make_Polar_Group_Strain(const GROUP_STRAIN_PLANE* plane, double f, STRAIN_PLANE* out)
{
    if (plane == nullptr || out == nullptr) {
        return 0;
    }
    // The sign goes into the components, because the polar curvature is never negative. With f =
    // 1, kappa_y = 0.01 and kappa_z = 0 the result is curvature 0.01 in the direction π.
    const double ky = -f * plane->kappa_y;
    const double kz = -f * plane->kappa_z;
    *out = STRAIN_PLANE{Polar_Angle(kz, ky), -f * plane->eps0, std::abs(f) * std::hypot(plane->kappa_y, plane->kappa_z),
                        0.0};
    return 1;
}

int Add_Strain_Planes(const STRAIN_PLANE* a, const STRAIN_PLANE* b, STRAIN_PLANE* out)
{
    if (out == nullptr) {
        return 0;
    }
    // A missing plane counts as zero. Both inputs are copied before out is written, so out may be
    // the same object as a or b.
    const STRAIN_PLANE pa = a != nullptr ? *a : STRAIN_PLANE{};
    const STRAIN_PLANE pb = b != nullptr ? *b : STRAIN_PLANE{};
    // Polar curvatures can't be added directly: 0.003 in direction 0 and 0.004 in direction π/2
    // give 0.005, not 0.007.
    const double ky = pa.kappa * std::cos(pa.alpha) + pb.kappa * std::cos(pb.alpha);
    const double kz = pa.kappa * std::sin(pa.alpha) + pb.kappa * std::sin(pb.alpha);
    // This angle lies between -π and π and is not wrapped, unlike the one from
    // Make_Polar_Group_Strain.
    out->alpha = (ky == 0.0 && kz == 0.0) ? 0.0 : std::atan2(kz, ky);
    out->kappa = std::hypot(ky, kz);
    out->eps0 = pa.eps0 + pb.eps0;
    out->omega = pa.omega + pb.omega;
    return 1;
}

int Move_Strain_Plane(const STRAIN_PLANE* plane, double y, double z, double theta, STRAIN_PLANE* out, int flags)
{
    const XMASQUE_FRAME frame{y, z, theta};
    return Move_Strain_Plane_to_Frame(plane, &frame, out, flags);
}

int Move_Strain_Plane_to_Frame(const STRAIN_PLANE* plane, const XMASQUE_FRAME* frame, STRAIN_PLANE* out, int flags)
{
    if (plane == nullptr || frame == nullptr || out == nullptr) {
        return 0;
    }
    const XMASQUE_FRAME f = (flags & Frame_Invert) != 0 ? Inverse_Frame(*frame) : *frame;
    STRAIN_PLANE p = *plane;
    // The new eps0 is the plane's strain at the new origin. It needs the old direction, so it
    // comes before the change of alpha. With eps0 0.001, curvature 0.002 in direction 0 and an
    // origin at y = 0.5 it becomes 0.002.
    p.eps0 += p.kappa * (f.y0 * std::cos(p.alpha) + f.z0 * std::sin(p.alpha));
    // The direction is not wrapped and may become negative; the curvature is the same in every
    // frame.
    p.alpha -= f.angle;
    *out = p;
    return 1;
}

int Calc_Strain_at_Point(const XMASQUE_SECTION*, const STRAIN_PLANE* plane, double y, double z, double* strain)
{
    if (plane == nullptr || strain == nullptr) {
        return 0;
    }
    *strain = plane->eps0 + plane->kappa * (y * std::cos(plane->alpha) + z * std::sin(plane->alpha));
    return 1;
}

int Get_Neutral_Axis_of_Strain_Plane(const XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double out[3])
{
    if (section == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    const double alpha = plane->alpha;
    // The axis is perpendicular to the gradient. The extra full turn for directions below -π/2
    // keeps the result within 0 to 2π for alpha from -π to π.
    out[0] = alpha < -0.5 * std::numbers::pi ? alpha + 2.5 * std::numbers::pi : alpha + 0.5 * std::numbers::pi;
    double d = 0.0;
    // The test multiplies instead of dividing, so a nearly flat plane can't produce a distance
    // beyond Far_Axis.
    if (std::abs(plane->kappa) * Far_Axis < std::abs(plane->eps0) || plane->kappa == 0.0) {
        d = plane->eps0 * plane->kappa > 0.0 ? -Far_Axis : Far_Axis;
    } else {
        // The distance is measured along the gradient: eps0 -0.001 with curvature 0.01 puts the
        // zero strain at 0.1.
        d = -plane->eps0 / plane->kappa;
    }
    out[1] = d * std::cos(alpha);
    out[2] = d * std::sin(alpha);
    return 1;
}

int Force_Vector_to_Polar(const FORCE_VECTOR* vector, POLAR_FORCE_VECTOR* out)
{
    if (vector == nullptr || out == nullptr) {
        return 0;
    }
    *out = POLAR_FORCE_VECTOR{Polar_Angle(vector->Mz, vector->My), vector->N, std::hypot(vector->My, vector->Mz),
                              vector->B};
    return 1;
}

int Force_Vector_from_Polar(const POLAR_FORCE_VECTOR* polar, FORCE_VECTOR* out)
{
    if (polar == nullptr || out == nullptr) {
        return 0;
    }
    *out = FORCE_VECTOR{polar->N, polar->M * std::cos(polar->phi), polar->M * std::sin(polar->phi), polar->B};
    return 1;
}

int Add_Force_Vectors(const FORCE_VECTOR* a, const FORCE_VECTOR* b, FORCE_VECTOR* out)
{
    if (out == nullptr) {
        return 0;
    }
    const FORCE_VECTOR fa = a != nullptr ? *a : FORCE_VECTOR{};
    const FORCE_VECTOR fb = b != nullptr ? *b : FORCE_VECTOR{};
    *out = FORCE_VECTOR{fa.N + fb.N, fa.My + fb.My, fa.Mz + fb.Mz, fa.B + fb.B};
    return 1;
}

int Move_Force_Vector(const FORCE_VECTOR* vector, double y, double z, double theta, FORCE_VECTOR* out, int flags)
{
    const XMASQUE_FRAME frame{y, z, theta};
    return Move_Force_Vector_to_Frame(vector, &frame, out, flags);
}

int Move_Force_Vector_to_Frame(const FORCE_VECTOR* vector, const XMASQUE_FRAME* frame, FORCE_VECTOR* out, int flags)
{
    if (vector == nullptr || frame == nullptr || out == nullptr) {
        return 0;
    }
    const XMASQUE_FRAME f = (flags & Frame_Invert) != 0 ? Inverse_Frame(*frame) : *frame;
    FORCE_VECTOR v = *vector;
    // The moments are first taken about the new origin and then turned, because y0 and z0 are
    // given along the old axes. A force of 100 at z = 0.2 has My = 20, and moving to an origin at
    // that point leaves 0.
    double my = v.My - f.z0 * v.N;
    double mz = v.Mz + f.y0 * v.N;
    if (f.angle != 0.0) {
        const double c = std::cos(f.angle);
        const double s = std::sin(f.angle);
        const double turned_y = my * c + mz * s;
        // The old my is still needed here, which is why the turned value waits in a separate
        // variable.
        mz = mz * c - my * s;
        my = turned_y;
    }
    v.My = my;
    v.Mz = mz;
    *out = v;
    return 1;
}

int Move_Force_Vector_Back(const FORCE_VECTOR* vector, double y, double z, double theta, FORCE_VECTOR* out, int flags)
{
    const XMASQUE_FRAME frame{y, z, theta};
    return Move_Force_Vector_from_Frame(vector, &frame, out, flags);
}

int Move_Force_Vector_from_Frame(const FORCE_VECTOR* vector, const XMASQUE_FRAME* frame, FORCE_VECTOR* out, int flags)
{
    if (vector == nullptr || frame == nullptr || out == nullptr) {
        return 0;
    }
    const XMASQUE_FRAME f = (flags & Frame_Invert) != 0 ? Inverse_Frame(*frame) : *frame;
    FORCE_VECTOR v = *vector;
    double my = v.My;
    double mz = v.Mz;
    if (f.angle != 0.0) {
        const double c = std::cos(f.angle);
        const double s = std::sin(f.angle);
        // Undoes Move_Force_Vector_to_Frame in reverse order: it turns back first, then moves the
        // origin. The other order would apply y0 and z0 along the turned axes.
        const double turned_y = my * c - mz * s;
        mz = mz * c + my * s;
        my = turned_y;
    }
    v.My = my + f.z0 * v.N;
    v.Mz = mz - f.y0 * v.N;
    *out = v;
    return 1;
}

int Calc_Group_Strain_at_Point(const XMASQUE_SECTION* section, const XMASQUE_GROUP* group, const STRAIN_PLANE* plane,
                               double y, double z, double* strain, double* stress)
{
    // Asking for neither value is not an error.
    if (strain == nullptr && stress == nullptr) {
        return 1;
    }
    const STRAIN_PLANE p = plane != nullptr ? *plane : STRAIN_PLANE{};
    double eps = 0.0;
    Calc_Strain_at_Point(section, &p, y, z, &eps);
    const XMASQUE_STRESS_STRAIN_LINE* line = group != nullptr ? group->line : nullptr;
    if (line != nullptr) {
        const STRAIN_PLANE& q = line->compiled.pre_strain_plane;
        if (q.eps0 != 0.0 || q.kappa != 0.0) {
            // The global factor scales the pre-strain only at this point of use; the compiled
            // plane stays unchanged.
            eps += Pre_Strain_Factor * (q.eps0 + q.kappa * (y * std::cos(q.alpha) + z * std::sin(q.alpha)));
        }
    }
    if (group != nullptr) {
        // The plane's omega scales the own strain, so a plane with omega 0 ignores it even when
        // the group strains are switched on.
        eps -= p.omega * Calc_Group_Own_Strain(&group->own_strain, y, z);
    }
    if (strain != nullptr) {
        *strain = eps;
    }
    if (stress != nullptr) {
        double sigma = 0.0;
        if (line != nullptr) {
            double stress_factor = 1.0;
            Get_Strain_Zone_Factor(eps, &stress_factor, nullptr);
            // The segment is looked up with the unscaled strain, whereas the curve argument below
            // uses the strain multiplied by its zone factor.
            const STRESS_STRAIN_SEGMENT* s = Find_Law_Segment(line->compiled, eps);
            // A strain outside all segments, or in one of a kind below Curve_Constant, leaves the
            // stress at 0.
            if (s != nullptr && s->kind >= Curve_Constant) {
                const double zone_eps = Get_Strain_Zone_Factor(eps, nullptr, nullptr) * eps;
                const double u = s->scale * (zone_eps - s->from);
                // The curve value is scaled by sigma1 and shifted by sigma0, and the zone's stress
                // factor then applies to the whole sum.
                sigma = stress_factor * (s->sigma1 * Calc_Law_Curve_Value(s->kind, u, s->exponent) + s->sigma0);
            }
        }
        *stress = sigma;
    }
    return 1;
}
