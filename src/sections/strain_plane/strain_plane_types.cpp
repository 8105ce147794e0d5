/*
 * Gives indexed access to the records of the strain-plane engine, so that loops and text records
 * can address named values by position, and adds the dot product and length of a force vector.
 */
#include "sections/strain_plane/strain_plane_types.h"

#include <cmath>

std::array<double*, Material_Law_Size> Material_Law_Values(MATERIAL_LAW& law)
{
    return {&law.betaD,
            &law.betaZ,
            &law.epsD,
            &law.epsZ,
            &law.epsu,
            &law.epsV,
            &law.exponent,
            &law.steigung,
            &law.Pre_Curvature,
            &law.Pre_Curvature_Angle,
            &law.Softening_Factor,
            &law.Softening_Length,
            &law.Spare_1,
            &law.Spare_2};
}

double& Component(FORCE_VECTOR& f, int i)
{
    switch (i) {
    case Force_N:
        return f.N;
    case Force_My:
        return f.My;
    case Force_Mz:
        return f.Mz;
    // Every index other than 0, 1 and 2 lands on B, so a bad index is not reported.
    default:
        return f.B;
    }
}

double Component(const FORCE_VECTOR& f, int i)
{
    return Component(const_cast<FORCE_VECTOR&>(f), i);
}

double Dot(const FORCE_VECTOR& a, const FORCE_VECTOR& b)
{
    return a.N * b.N + a.My * b.My + a.Mz * b.Mz + a.B * b.B;
}

double Norm(const FORCE_VECTOR& f)
{
    return std::sqrt(Dot(f, f));
}
