/*
 * Turns each directed edge of an outline into closed-form area-integral terms and sums them into a
 * caller's record. Each term is the integral over the triangle from the origin to the edge, so
 * single terms depend on the origin and only the sum over a closed polygon is the region's
 * integral. The accumulators only add, so the caller must zero the sums before the first edge.
 * Add_Edge_Integrals gathers all moments and the box; the shear callback gathers area and first
 * moments and watches that edges join up.
 */
#include "sections/thin_walled/outline_integrals.h"

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

/// Midpoint m, half difference h and D = my hz - mz hy of an edge; D is the shoelace term of the edge.
struct EDGE_TERMS
{
    double my, mz, hy, hz, D;
};

EDGE_TERMS Edge_Terms(double y1, double z1, double y2, double z2)
{
    EDGE_TERMS e;
    e.my = (y1 + y2) / 2;
    e.mz = (z1 + z2) / 2;
    e.hy = (y2 - y1) / 2;
    e.hz = (z2 - z1) / 2;
    e.D = e.my * e.hz - e.mz * e.hy;
    return e;
}

/// Largest accepted gap between consecutive edges of one line, cm.
constexpr double Continuity_Tolerance = 1e-6;

} // namespace

double Edge_Integral_zk(int k, double y1, double z1, double y2, double z2)
{
    const EDGE_TERMS e = Edge_Terms(y1, z1, y2, z2);
    double P = 0.0;
    switch (k) {
    case 0:
        P = 1.0;
        break;
    case 1:
        P = e.mz;
        break;
    case 2:
        // Mean of z^2 along the edge: with z = mz + t hz and t from -1 to 1, the odd powers of t
        // cancel and t^2 averages 1/3.
        P = e.mz * e.mz + e.hz * e.hz / 3;
        break;
    case 3:
        P = e.mz * e.mz * e.mz + e.mz * e.hz * e.hz;
        break;
    default:
        return 0.0;
    }
    // A polynomial of degree k integrates over the origin triangle to area D times its edge mean
    // times 2 / (k + 2). Edge (1,0) to (1,1), k = 1: D = 0.5, P = 0.5, result 1/6, which is area
    // 0.5 times centroid height 1/3.
    return e.D * 2.0 / (k + 2) * P;
}

double Edge_Integral_y_zk(int k, double y1, double z1, double y2, double z2)
{
    const EDGE_TERMS e = Edge_Terms(y1, z1, y2, z2);
    double Q = 0.0;
    switch (k) {
    case 0:
        Q = e.my;
        break;
    case 1:
        Q = e.my * e.mz + e.hy * e.hz / 3;
        break;
    case 2:
        Q = e.my * (e.mz * e.mz + e.hz * e.hz / 3) + 2 * e.hy * e.mz * e.hz / 3;
        break;
    default:
        return 0.0;
    }
    // The integrand y z^k has degree k + 1, hence the divisor k + 3.
    return e.D * 2.0 / (k + 3) * Q;
}

double Edge_Integral_y2_zk(int k, double y1, double z1, double y2, double z2)
{
    const EDGE_TERMS e = Edge_Terms(y1, z1, y2, z2);
    const double y2_mean = e.my * e.my + e.hy * e.hy / 3;
    double R = 0.0;
    switch (k) {
    case 0:
        R = y2_mean;
        break;
    case 1:
        R = e.mz * y2_mean + 2 * e.my * e.hy * e.hz / 3;
        break;
    default:
        return 0.0;
    }
    return e.D * 2.0 / (k + 4) * R;
}

double Edge_Integral_y3(double y1, double z1, double y2, double z2)
{
    const EDGE_TERMS e = Edge_Terms(y1, z1, y2, z2);
    return e.D * 0.4 * e.my * (e.my * e.my + e.hy * e.hy);
}

void Add_Edge_Integrals(VIRE_OUTLINE_INTEGRALS* record, int* first_point, double y1, double z1, double y2, double z2)
{
    VIRE_OUTLINE_INTEGRALS& r = *record;
    r.A += Edge_Integral_zk(0, y1, z1, y2, z2);
    r.Iy1 += Edge_Integral_y_zk(0, y1, z1, y2, z2);
    r.Iz1 += Edge_Integral_zk(1, y1, z1, y2, z2);
    r.Iyy += Edge_Integral_y2_zk(0, y1, z1, y2, z2);
    r.Iyz += Edge_Integral_y_zk(1, y1, z1, y2, z2);
    r.Izz += Edge_Integral_zk(2, y1, z1, y2, z2);
    r.Iyyy += Edge_Integral_y3(y1, z1, y2, z2);
    r.Iyyz += Edge_Integral_y2_zk(1, y1, z1, y2, z2);
    r.Iyzz += Edge_Integral_y_zk(2, y1, z1, y2, z2);
    r.Izzz += Edge_Integral_zk(3, y1, z1, y2, z2);
    // The first edge overwrites the box, so the caller need not preset it; zeros left there would
    // wrongly pull the origin into the extent.
    if (*first_point == 0) {
        r.y_min = std::min(y1, y2);
        r.y_max = std::max(y1, y2);
        r.z_min = std::min(z1, z2);
        r.z_max = std::max(z1, z2);
        *first_point = 1;
        return;
    }
    r.y_min = std::min({r.y_min, y1, y2});
    r.y_max = std::max({r.y_max, y1, y2});
    r.z_min = std::min({r.z_min, z1, z2});
    r.z_max = std::max({r.z_max, z1, z2});
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2, void* record)
{
    VIRE_LINE_SHEAR_RECORD& r = *static_cast<VIRE_LINE_SHEAR_RECORD*>(record);
    r.A += Edge_Integral_zk(0, y1, z1, y2, z2);
    r.Iy1 += Edge_Integral_y_zk(0, y1, z1, y2, z2);
    r.Iz1 += Edge_Integral_zk(1, y1, z1, y2, z2);
    const double jump = std::fabs(y1 - r.y_prev) + std::fabs(z1 - r.z_prev);
    // The terms are already added, so a jump is reported but never drops the edge. On the first
    // edge y_prev and z_prev mean nothing, and has_point suppresses the test.
    if (r.has_point != 0 && jump > Continuity_Tolerance) {
        Print_VIRE_Message("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                           "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                           r.line != nullptr ? r.line->id : 0, r.label, jump, s1, y1, z1, s2, y2, z2);
    } else {
        r.has_point = 1;
    }
    // Moves on after a jump too, so one gap gives one message.
    r.y_prev = y2;
    r.z_prev = z2;
    return 1;
}
