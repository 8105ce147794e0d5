/*
 * Turns the summed area integrals of an item into elastic section values, all kept in one record
 * that later steps read back. Calc_VIRE_Section_Values clears the record, shifts the integrals to
 * the centroid, finds the principal axes and takes moduli from the bounding box. When an item is
 * given, Fill_Extents then walks the tree below it and measures the outline points in the
 * centroidal and principal frames. It has to come last because it needs the centroid, moments and
 * angle.
 */
#include "sections/thin_walled/section_values_from_integrals.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

VIRE_OUTLINE_BLOCKS VIRE_Outline_Blocks = {};

namespace {

constexpr double Pi = std::numbers::pi;
/// A product of inertia below this fraction of I_y + I_z counts as zero.
constexpr double Product_Tolerance = 1e-6;
/// A principal angle up to this size counts as zero for the outline extents.
constexpr double Angle_Tolerance = 1e-6;

/// State of the outline-extents walk: the frame of the item and the extremes found so far.
struct EXTENTS_FRAME
{
    bool first_point;
    bool rotate;
    double y_s, z_s;
    double cos_a, minus_sin_a;
    double m11, m12, m21, m22; ///< k_y = m11 Y + m12 Z, k_z = m21 Y + m22 Z
    double ky_min, ky_max, kz_min, kz_max;
    double u_min, u_max, v_min, v_max;
};

// The first point sets both limits; otherwise the zeros the frame starts with would count as a
// measured extreme.
void Widen(double value, bool first, double& low, double& high)
{
    if (first) {
        low = high = value;
        return;
    }
    low = std::min(low, value);
    high = std::max(high, value);
}

void Measure_Point(EXTENTS_FRAME& frame, double y, double z)
{
    const double Y = y - frame.y_s;
    const double Z = z - frame.z_s;
    const double k_y = frame.m11 * Y + frame.m12 * Z;
    const double k_z = frame.m21 * Y + frame.m22 * Z;
    double u = Y;
    double v = Z;
    // Subtracting Z times minus_sin_a gives u = Y cos(alpha) + Z sin(alpha). Without rotation u
    // and v stay Y and Z.
    if (frame.rotate) {
        // cos_a and minus_sin_a hold cos(alpha) and -sin(alpha).
        u = Y * frame.cos_a - Z * frame.minus_sin_a;
        v = Y * frame.minus_sin_a + Z * frame.cos_a;
    }
    const bool first = frame.first_point;
    Widen(k_y, first, frame.ky_min, frame.ky_max);
    Widen(k_z, first, frame.kz_min, frame.kz_max);
    Widen(u, first, frame.u_min, frame.u_max);
    Widen(v, first, frame.v_min, frame.v_max);
    frame.first_point = false;
}

void Measure_Line_Outline(EXTENTS_FRAME& frame, const VIRE_LINE& line)
{
    for (const VIRE_OUTLINE_PIECE& piece : line.outline) {
        if (!Is_Valid_Outline_Piece(piece)) {
            continue;
        }
        if (!Is_Arc_Outline_Piece(piece)) {
            Measure_Point(frame, piece.y1, piece.z1);
            Measure_Point(frame, piece.y2, piece.z2);
            continue;
        }
        // An arc is sampled, not solved for its extremes: count 3 gives 6 chords and 7 points from
        // u = -1 to 1, and count 0 still gives both ends.
        const int chords = std::max(1, 2 * piece.count);
        for (int j = 0; j <= chords; ++j) {
            const double u = j == chords ? 1.0 : -1.0 + 2.0 * j / chords;
            double y = 0.0;
            double z = 0.0;
            Get_VIRE_Line_Point(u, &piece, &y, &z);
            Measure_Point(frame, y, z);
        }
    }
}

// Groups recurse into their children, and null children drop out at the first test. A line is
// measured only if its item has count 1.
void Calc_VIRE_Outline_Extents(const VIRE_RESULT_ITEM* item, EXTENTS_FRAME& frame)
{
    if (item == nullptr) {
        return;
    }
    if (Is_VIRE_Group(item)) {
        for (int i = 0; item->children != nullptr && i < item->count; ++i) {
            Calc_VIRE_Outline_Extents(item->children[i], frame);
        }
        return;
    }
    if (item->kind == Result_Line && item->count == 1 && item->line != nullptr) {
        Measure_Line_Outline(frame, *item->line);
    }
}

double Ratio_or_Zero(double numerator, double divisor)
{
    return divisor != 0.0 ? numerator / divisor : 0.0;
}

double Inverse_or_Zero(double value)
{
    return value != 0.0 ? 1.0 / value : 0.0;
}

void Fill_Extents(const VIRE_RESULT_ITEM& item, VIRE_PART_VALUES& v)
{
    // With D = 0 the four factors stay 0, so k_y and k_z are 0 at every point and their moduli
    // come out as 0.
    const double D = v.I_y * v.I_z - v.I_yz * v.I_yz;
    EXTENTS_FRAME frame{};
    frame.first_point = true;
    frame.rotate = std::fabs(v.alpha) > Angle_Tolerance;
    frame.y_s = v.y_s;
    frame.z_s = v.z_s;
    frame.cos_a = std::cos(v.alpha);
    frame.minus_sin_a = -std::sin(v.alpha);
    if (D != 0.0) {
        frame.m11 = -v.I_yz / D;
        frame.m12 = v.I_z / D;
        frame.m21 = -v.I_y / D;
        frame.m22 = v.I_yz / D;
    }
    Calc_VIRE_Outline_Extents(&item, frame);
    // For I_yz = 0 the factors reduce to k_y = Z / I_y and k_z = -Y / I_z. Wk_y_max is then I_y
    // over the largest Z, but Wk_z_min belongs to the largest Y because of the minus sign.
    v.Wk_y_min = Inverse_or_Zero(frame.ky_min);
    v.Wk_y_max = Inverse_or_Zero(frame.ky_max);
    v.Wk_z_min = Inverse_or_Zero(frame.kz_min);
    v.Wk_z_max = Inverse_or_Zero(frame.kz_max);
    v.u_min = frame.u_min;
    v.u_max = frame.u_max;
    v.v_min = frame.v_min;
    v.v_max = frame.v_max;
    v.W_u_min = Ratio_or_Zero(v.I_u, v.v_min);
    v.W_u_max = Ratio_or_Zero(v.I_u, v.v_max);
    v.W_v_min = Ratio_or_Zero(v.I_v, v.u_min);
    v.W_v_max = Ratio_or_Zero(v.I_v, v.u_max);
}

} // namespace

void Calc_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_u, double* I_v)
{
    // For equal moments even a product of rounding size would turn the axes by 45 degrees, so it
    // is cut off here. The test also catches a tensor of zeros.
    if (std::fabs(I_yz) <= Product_Tolerance * (std::fabs(I_y) + std::fabs(I_z))) {
        *alpha = 0.0;
        *I_u = I_y;
        *I_v = I_z;
        return;
    }
    const double phi = std::atan2(-2.0 * I_yz, I_y - I_z);
    const double R = std::sqrt((I_y - I_z) * (I_y - I_z) + 4.0 * I_yz * I_yz);
    double a = phi / 2;
    double first = (I_y + I_z + R) / 2;
    double second = (I_y + I_z - R) / 2;
    // Turning by 90 degrees keeps u near y, and the moments must swap with it. For I_y = 4, I_z =
    // 10, I_yz = 4, R is 10 and a is about -63.4 degrees; the result is 26.6 degrees with I_u = 2
    // and I_v = 12.
    if (a > Pi / 4 || a < -Pi / 4) {
        a += a > Pi / 4 ? -Pi / 2 : Pi / 2;
        std::swap(first, second);
    }
    *alpha = a;
    *I_u = first;
    *I_v = second;
}

VIRE_INTEGRAL_BLOCK Get_VIRE_Integral_Block(const VIRE_RESULT_ITEM& item)
{
    return {item.outline, item.range2_min, item.range2_max};
}

void Calc_VIRE_Section_Values(const VIRE_RESULT_ITEM* item, const VIRE_INTEGRAL_BLOCK& block, VIRE_PART_VALUES* values)
{
    if (values == nullptr) {
        return;
    }
    VIRE_PART_VALUES& v = *values;
    v = VIRE_PART_VALUES{};
    const VIRE_OUTLINE_INTEGRALS& o = block.outline;
    v.A = o.A;
    v.Iy1 = o.Iy1;
    v.Iz1 = o.Iz1;
    v.Izz = o.Izz;
    v.Iyy = o.Iyy;
    v.Iyz = o.Iyz;
    v.range2_min = block.range2_min;
    v.range2_max = block.range2_max;
    v.I_y = o.Izz;
    v.I_z = o.Iyy;
    v.I_yz = o.Iyz;
    const double A = o.A;
    // Without a positive area the centroid stays at the origin and the moments stay those about
    // the origin. Otherwise A = 10, Iy1 = 20 and Iyy = 100 give y_s = 2 and I_z = 100 - 4 * 10 =
    // 60.
    if (A > 0.0) {
        v.y_s = o.Iy1 / A;
        v.z_s = o.Iz1 / A;
        v.I_y = o.Izz - v.z_s * v.z_s * A;
        v.I_z = o.Iyy - v.y_s * v.y_s * A;
        v.I_yz = o.Iyz - v.y_s * v.z_s * A;
    }
    const double ys = v.y_s;
    const double zs = v.z_s;
    // Integrals of Y (Y2 + Z2) and Z (Y2 + Z2) about the centroid.
    const double P_y =
        o.Iyyy + o.Iyzz - 3 * ys * o.Iyy - ys * o.Izz - 2 * zs * o.Iyz + 2 * ys * (ys * ys + zs * zs) * A;
    // The closing term gathers all parts with the first moments, using Iy1 = ys A and Iz1 = zs A.
    const double P_z =
        o.Izzz + o.Iyyz - 3 * zs * o.Izz - zs * o.Iyy - 2 * ys * o.Iyz + 2 * zs * (ys * ys + zs * zs) * A;
    Calc_Principal_Axes(v.I_y, v.I_z, v.I_yz, &v.alpha, &v.I_u, &v.I_v);
    const double P_u = P_y * std::cos(v.alpha) + P_z * std::sin(v.alpha);
    const double P_v = -P_y * std::sin(v.alpha) + P_z * std::cos(v.alpha);
    v.r_v = v.I_v > 0.0 ? P_u / v.I_v : 0.0;
    v.r_u = v.I_u > 0.0 ? P_v / v.I_u : 0.0;
    v.dy_min = o.y_min - ys;
    v.dy_max = o.y_max - ys;
    v.dz_min = o.z_min - zs;
    v.dz_max = o.z_max - zs;
    // The distances keep their signs, so a fibre below the centroid gives a negative modulus when
    // I_y is positive.
    v.W_y_min = Ratio_or_Zero(v.I_y, v.dz_min);
    v.W_y_max = Ratio_or_Zero(v.I_y, v.dz_max);
    v.W_z_min = Ratio_or_Zero(v.I_z, v.dy_min);
    v.W_z_max = Ratio_or_Zero(v.I_z, v.dy_max);
    if (item != nullptr) {
        Fill_Extents(*item, v);
    }
}
