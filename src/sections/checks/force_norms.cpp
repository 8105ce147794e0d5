/*
 * Evaluates how close a set of dimensionless internal forces comes to the plastic limit of a line,
 * and the factor that would scale them onto that limit. Strip_Interaction solves the normal force
 * and bending equation in closed form. The norm functions join its result with a shear share by a
 * root of squares, and their inverse partners turn that into a scale through Inverse. Callers pick
 * a row of the constant table by id and evaluate it through Norm_Inverse_at_Point.
 */
#include "sections/checks/force_norms.h"

#include "sections/checks/tsv_components.h"

#include <algorithm>
#include <cmath>

namespace {

/// Inverse norm of a null vector, and of any vector whose norm is below Smallest_Norm.
constexpr double Inverse_of_Zero = 1e10;
constexpr double Smallest_Norm = 1e-10;

constexpr std::uint32_t Bounded(TSV_COMPONENT code)
{
    return LP_FORCE_BOUNDED | static_cast<std::uint32_t>(code);
}

/// The shear-stress utilisation of a line: given, non-negative, bounded and growing with the load.
constexpr std::uint32_t Shear_Utilisation =
    LP_FORCE_BOUNDED | LP_FORCE_NON_NEGATIVE | LP_FORCE_LOAD_SCALED | LP_FORCE_FIXED | Component_Ut;

// Compares exactly, so -0.0 counts as zero while a tiny value such as 1e-200 does not.
bool Is_Null(const double* x, int d)
{
    for (int k = 0; k < d; ++k) {
        if (x[k] != 0.0) {
            return false;
        }
    }
    return true;
}

double Inverse(double norm, const double* x, int d)
{
    if (Is_Null(x, d)) {
        return Inverse_of_Zero;
    }
    // The floor also covers a vector that is not null but whose squares underflow: a lone 1e-200
    // has norm 0 and would otherwise divide by zero.
    return 1.0 / std::max(norm, Smallest_Norm);
}

// The order of the component flags must match the indices that the norm function reads from x. The
// two function pointers share one signature, so swapping them would still compile.
constexpr FORCE_NORM Norms[] = {
    {1,
     1,
     4,
     {Bounded(Component_N), Bounded(Component_Mz), Bounded(Component_Vy), Bounded(Component_T)},
     nullptr,
     Inverse_Norm_N_M_V_T,
     Norm_N_M_V_T},
    {1, 2, 3, {Bounded(Component_N), Bounded(Component_Mz), Shear_Utilisation}, nullptr, Inverse_Norm_N_M, Norm_N_M},
    {1,
     3,
     4,
     {Bounded(Component_N), Bounded(Component_My), Bounded(Component_Mz), Shear_Utilisation},
     nullptr,
     Inverse_Norm_N_M2_Tau,
     Norm_N_M2_Tau},
    {1,
     4,
     6,
     {Bounded(Component_N), Bounded(Component_My), Bounded(Component_Mz), Bounded(Component_Vy), Bounded(Component_Vz),
      Bounded(Component_T)},
     nullptr,
     Inverse_Norm_N_M2_V2_T,
     Norm_N_M2_V2_T},
};

} // namespace

double Strip_Interaction(double a, double b)
{
    // Positive root of t^2 - |b| t - a^2 = 0. For a = 0.6 and b = 0.64 it gives sqrt(0.1024 +
    // 0.36) + 0.32 = 1, and doubling both inputs doubles t.
    const double half_b = std::fabs(b) / 2;
    return std::sqrt(half_b * half_b + a * a) + half_b;
}

const FORCE_NORM* Get_Force_Norm(int id)
{
    for (const FORCE_NORM& norm : Norms) {
        if (norm.Id == id) {
            // Points into the constant table, so the address stays the same for each id and can
            // serve as a key; the caller must not free it.
            return &norm;
        }
    }
    return nullptr;
}

double Norm_Inverse_at_Point(const FORCE_NORM* norm, const double* values)
{
    if (norm == nullptr || norm->Inverse_Norm == nullptr) {
        return 0.0;
    }
    return norm->Inverse_Norm(values, norm->Parameter);
}

double Norm_N_M_V_T(const double* x, const void*)
{
    if (Is_Null(x, 4)) {
        return 0.0;
    }
    // Torsion acts on shear as bending acts on normal force, so both pairs use the same strip
    // formula before they are combined.
    return std::hypot(Strip_Interaction(x[0], x[1]), Strip_Interaction(x[2], x[3]));
}

double Inverse_Norm_N_M_V_T(const double* x, const void* p)
{
    return Inverse(Norm_N_M_V_T(x, p), x, 4);
}

double Norm_N_M(const double* x, const void*)
{
    if (Is_Null(x, 3)) {
        return 0.0;
    }
    return std::hypot(x[2], Strip_Interaction(x[0], x[1]));
}

double Inverse_Norm_N_M(const double* x, const void* p)
{
    return Inverse(Norm_N_M(x, p), x, 3);
}

double Norm_N_M2_Tau(const double* x, const void*)
{
    if (Is_Null(x, 4)) {
        return 0.0;
    }
    // The two bending shares add linearly by absolute value, so moments of opposite sign do not
    // cancel.
    return std::hypot(x[3], Strip_Interaction(x[0], std::fabs(x[1]) + std::fabs(x[2])));
}

double Inverse_Norm_N_M2_Tau(const double* x, const void* p)
{
    return Inverse(Norm_N_M2_Tau(x, p), x, 4);
}

double Norm_N_M2_V2_T(const double* x, const void*)
{
    if (Is_Null(x, 6)) {
        return 0.0;
    }
    // Shear of the strip: the two shear forces and the torsion's outer shear ring, T/2 on either face.
    const double half_T = std::fabs(x[5]) / 2;
    // Same root as Strip_Interaction with a^2 = Vy^2 + Vz^2 and b = T. For shares 0.6, 0 and 0.64
    // it gives 0.68 + 0.32 = 1.
    const double k = std::sqrt(x[3] * x[3] + x[4] * x[4] + half_T * half_T) + half_T;
    return std::hypot(Strip_Interaction(x[0], std::fabs(x[1]) + std::fabs(x[2])), k);
}

double Inverse_Norm_N_M2_V2_T(const double* x, const void* p)
{
    return Inverse(Norm_N_M2_V2_T(x, p), x, 6);
}
