#include "sections/profiles/section_part_classes.h"

#include "sections/profiles/current_section.h"
#include "standards/materials/steel_material.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double N_per_mm2_per_kN_per_cm2 = 10.0;
/// Compression below this fraction of f_y is no compression: the part is not classified.
constexpr double Least_Compression = 1e-5;
constexpr double Tension_Only_Psi = -1000.0;

/// beta_1..3 of EN 1999-1-1, Table 6.2, by buckling class A/B and unwelded/welded.
struct ALUMINIUM_BETA
{
    double outstand[3];
    double internal[3];
};
constexpr ALUMINIUM_BETA Aluminium_Beta[4] = {
    {{3.0, 4.5, 6.0}, {11.0, 16.0, 22.0}}, // class A, not welded
    {{2.5, 4.0, 5.0}, {9.0, 13.0, 18.0}},  // class A, welded
    {{3.5, 4.5, 5.0}, {13.0, 16.5, 18.0}}, // class B, not welded
    {{3.0, 3.5, 4.0}, {10.0, 13.5, 15.0}}, // class B, welded
};

/// f_y of a part t mm thick over the f_y of the input's steel: a web of 8 mm between flanges of 45 mm in S355 has
/// 355 N/mm² (EN 1993-1-1 Table 3.1), not the flanges' 335, and so the smaller ε. 1 without a steel.
double Part_Strength_Ratio(const CLASSIFY_INPUT& in, double t)
{
    if (in.steel == nullptr || !(in.steel->Fy > 0.0)) {
        return 1.0;
    }
    return Part_Yield_Strength(*in.steel, t) / in.steel->Fy;
}

const ALUMINIUM_BETA& Beta_of(int flags)
{
    const int row = ((flags & Classify_Buckling_Class_B) != 0 ? 2 : 0) + ((flags & Classify_Welded) != 0 ? 1 : 0);
    return Aluminium_Beta[row];
}

double Epsilon_of(const PLATE_ELEMENT_INPUT& in, int family)
{
    double e = (in.flags & Classify_Given_Epsilon) != 0 ? in.epsilon : 1.0;
    if (in.f_y > 0.0) {
        const double reference = family == Family_DIN_18800 ? 240.0 : (family == Family_EN_1999_1_1 ? 250.0 : 235.0);
        e *= std::sqrt(reference / in.f_y);
    }
    if (in.E > 0.0) {
        e *= std::sqrt(in.E / (family == Family_EN_1999_1_1 ? 70000.0 : 210000.0));
    }
    return e;
}

void Set_Limits(PLATE_ELEMENT_LIMITS& l, double l1, double l2, double l3)
{
    l.limit[0] = l1;
    l.limit[1] = l2;
    l.limit[2] = l3;
}

/// Outstand with its free edge carrying the largest compression (code 0) or the least (code 1).
void Outstand_Limits(PLATE_ELEMENT_LIMITS& l, int code, int family, int flags)
{
    const double e = l.epsilon, e3 = l.epsilon_3, psi = l.psi, a = l.alpha;
    const bool tip_in_tension = code == Part_Outstand_Free_End;
    l.k_sigma = !tip_in_tension ? 0.57 - 0.21 * psi + 0.07 * psi * psi
                : psi >= 0.0    ? 0.578 / (psi + 0.34)
                                : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    if (family == Family_EN_1999_1_1) {
        const double eta = tip_in_tension ? 0.7 + 0.3 * psi : 1.0;
        const double* b = Beta_of(flags).outstand;
        Set_Limits(l, b[0] * e / eta, b[1] * e / eta, b[2] * e / eta);
    } else if (family == Family_DIN_18800) {
        Set_Limits(l, 9.0 * e, 11.0 * e, 19.6876 * e3 * std::sqrt(l.k_sigma));
        l.class_3_takes_k_sigma = true;
    } else {
        const double d = tip_in_tension ? a * std::sqrt(a) : a;
        Set_Limits(l, 9.0 * e / d, 10.0 * e / d, 21.0 * e3 * std::sqrt(l.k_sigma));
        l.class_3_takes_k_sigma = true;
    }
}

void Internal_Limits(PLATE_ELEMENT_LIMITS& l, int family, bool newer, int flags)
{
    const double e = l.epsilon, e3 = l.epsilon_3, psi = l.psi, a = l.alpha;
    l.k_sigma = psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (family == Family_EN_1999_1_1) {
        const double eta = 0.7 + 0.3 * psi;
        const double* b = Beta_of(flags).internal;
        Set_Limits(l, b[0] * e / eta, b[1] * e / eta, b[2] * e / eta);
        return;
    }
    if (family == Family_DIN_18800) {
        const double root = std::sqrt(l.k_sigma);
        l.class_3_takes_k_sigma = true;
        if (psi > 0.0) {
            Set_Limits(l, 32.0 * e, 37.0 * e, (1.0 - 0.278 * psi - 0.025 * psi * psi) * 27.1367 * e3 * root);
        } else {
            Set_Limits(l, 32.0 * e / a, 37.0 * e / a, 27.1367 * e3 * root);
        }
        return;
    }
    const double class_3 =
        newer ? 38.0 * e3 / (0.608 + 0.343 * psi + 0.049 * psi * psi) : 42.0 * e3 / (0.67 + 0.33 * psi);
    if (a <= 0.5) {
        Set_Limits(l, 72.0 * e, 83.0 * e, class_3);
        l.alpha_taken_as_half = true;
    } else if (newer) {
        Set_Limits(l, 126.0 * e / (5.5 * a - 1.0), 188.0 * e / (6.53 * a - 1.0), class_3);
    } else {
        Set_Limits(l, 396.0 * e / (13.0 * a - 1.0), 456.0 * e / (13.0 * a - 1.0), class_3);
    }
}

/// Walls of circular hollow sections: limits of d/t in multiples of epsilon².
void Circular_Limits(PLATE_ELEMENT_LIMITS& l, int family, bool newer, int flags)
{
    const double e2 = l.epsilon * l.epsilon, e32 = l.epsilon_3 * l.epsilon_3, psi = l.psi;
    l.k_sigma = 1.0;
    if (family == Family_EN_1999_1_1) {
        const double* b = Beta_of(flags).internal;
        const auto square = [](double x) { return x * x / 9.0; };
        Set_Limits(l, square(b[0] * l.epsilon), square(b[1] * l.epsilon), square(b[2] * l.epsilon_3));
    } else if (family == Family_DIN_18800) {
        Set_Limits(l, 50.0 * e2, 70.0 * e2, (90.0 - 10.0 * (psi + 1.0)) * e32);
    } else {
        Set_Limits(l, 50.0 * e2, 70.0 * e2, newer ? 2520.0 * e32 / (5.0 * psi + 23.0) : 90.0 * e32);
    }
}

/// A plastic compressed fraction below this is taken as this, so that the outstand limits 9ε/α stay finite.
constexpr double Least_Plastic_Alpha = 0.01;
constexpr int Bisection_Steps = 60;

/// The plastic stress distribution of EN 1993-1-1, Table 5.2 for the limits of classes 1 and 2: the section fully
/// yielded in compression beyond a neutral line parallel to the elastic one, placed so that the yielded section
/// carries the axial force of the elastic stresses. s is the distance towards the more compressed side (cm).
struct PLASTIC_NEUTRAL_LINE
{
    bool valid = false;
    double y_0 = 0.0, z_0 = 0.0; ///< reference point of s
    double n_y = 0.0, n_z = 0.0; ///< unit direction of growing compression
    double d = 0.0;              ///< s of the neutral line
    double s(double y, double z) const { return (y - y_0) * n_y + (z - z_0) * n_z; }
};

/// One piece of a plate line between two stations: its area and the s at its two ends.
struct STRIP
{
    double area, s_1, s_2;
};

double Compressed_Area(const std::vector<STRIP>& strips, double d)
{
    double area = 0.0;
    for (const STRIP& strip : strips) {
        const double low = std::min(strip.s_1, strip.s_2), high = std::max(strip.s_1, strip.s_2);
        if (high <= d) {
            continue;
        }
        area += high - low > 0.0 ? strip.area * std::min(1.0, (high - std::max(low, d)) / (high - low)) : strip.area;
    }
    return area;
}

/// The neutral line from the stresses at the station centres of every plate line (kN/cm², tension positive) and
/// the design yield strength f (N/mm²); not valid when the section has no gradient of stress or no lines.
PLASTIC_NEUTRAL_LINE Plastic_Neutral_Line(const CUR_SECTION_WORK& work, double f)
{
    PLASTIC_NEUTRAL_LINE line;
    const int lines = std::min(work.point_count / Section_Points_per_Line, Section_Part_Capacity);
    if (lines < 1 || f <= 0.0) {
        return line;
    }
    const auto centre = [&work](int l, int k) -> const SECTION_POINT& {
        return work.points[Section_Points_per_Line * l + 3 * k];
    };
    constexpr int Last_Station = Section_Stations_per_Line - 1;
    // Weighted least squares of the linear stress field over the station areas.
    double A = 0.0, Sy = 0.0, Sz = 0.0, Ss = 0.0, N = 0.0;
    std::vector<double> weights;
    for (int l = 0; l < lines; ++l) {
        const double length =
            std::hypot(centre(l, Last_Station).y - centre(l, 0).y, centre(l, Last_Station).z - centre(l, 0).z);
        for (int k = 0; k <= Last_Station; ++k) {
            const SECTION_POINT& p = centre(l, k);
            const double w = p.t * length / Last_Station * (k == 0 || k == Last_Station ? 0.5 : 1.0);
            weights.push_back(w);
            A += w, Sy += w * p.y, Sz += w * p.z, Ss += w * p.sigma;
            N -= w * p.sigma;
        }
    }
    if (A <= 0.0) {
        return line;
    }
    line.y_0 = Sy / A, line.z_0 = Sz / A;
    const double mean = Ss / A;
    // The axial force that the stresses carry: their mean over the lines (the value at the lines' centroid of a
    // linear field) times the area of the section values, which the unit stress of N gives.
    const double unit_N = work.points[0].s_N;
    N = unit_N > 0.0 ? -mean / unit_N : N;
    double Syy = 0.0, Syz = 0.0, Szz = 0.0, Sys = 0.0, Szs = 0.0;
    for (int l = 0, i = 0; l < lines; ++l) {
        for (int k = 0; k <= Last_Station; ++k, ++i) {
            const SECTION_POINT& p = centre(l, k);
            const double y = p.y - line.y_0, z = p.z - line.z_0, w = weights[i];
            Syy += w * y * y, Syz += w * y * z, Szz += w * z * z;
            Sys += w * y * (p.sigma - mean), Szs += w * z * (p.sigma - mean);
        }
    }
    double b = 0.0, c = 0.0;
    const double det = Syy * Szz - Syz * Syz;
    if (std::fabs(det) > 1e-9 * (Syy * Szz + 1e-30)) {
        b = (Sys * Szz - Szs * Syz) / det;
        c = (Szs * Syy - Sys * Syz) / det;
    } else if (Syy >= Szz && Syy > 0.0) {
        b = Sys / Syy; // all lines on one straight line along y
    } else if (Szz > 0.0) {
        c = Szs / Szz;
    }
    const double gradient = std::hypot(b, c);
    const double extent = std::sqrt((Syy + Szz) / A);
    if (gradient * extent <= Least_Compression * std::max(std::fabs(mean), f / N_per_mm2_per_kN_per_cm2)) {
        return line;
    }
    line.n_y = -b / gradient, line.n_z = -c / gradient;
    std::vector<STRIP> strips;
    double s_min = HUGE_VAL, s_max = -HUGE_VAL;
    for (int l = 0; l < lines; ++l) {
        for (int k = 0; k < Last_Station; ++k) {
            const SECTION_POINT& p = centre(l, k);
            const SECTION_POINT& q = centre(l, k + 1);
            const double s_1 = line.s(p.y, p.z), s_2 = line.s(q.y, q.z);
            const double length = std::hypot(q.y - p.y, q.z - p.z);
            strips.push_back({length * (p.t + q.t) / 2, s_1, s_2});
            s_min = std::min({s_min, s_1, s_2}), s_max = std::max({s_max, s_1, s_2});
        }
    }
    // f (A_c − (A − A_c)) = N_c: the compressed area that carries the axial force.
    const double f_d = f / N_per_mm2_per_kN_per_cm2;
    const double target = (A + N / f_d) / 2.0;
    double low = s_min, high = s_max;
    if (target >= A) {
        high = low; // the whole section in compression
    } else if (target <= 0.0) {
        low = high; // none of it
    } else {
        for (int step = 0; step < Bisection_Steps; ++step) {
            const double mid = (low + high) / 2.0;
            (Compressed_Area(strips, mid) > target ? low : high) = mid;
        }
    }
    line.d = (low + high) / 2.0;
    line.valid = true;
    return line;
}

/// The thickness t of c/t of part i in cm: the part's own where it has one (the table's t_f of a sloped flange),
/// else the mean of its two end points.
double Part_Thickness_cm(const CUR_SECTION_WORK& work, int i)
{
    const SECTION_PART& part = work.parts[i];
    if (part.t > 0.0) {
        return part.t;
    }
    const auto t_at = [&work](int point) {
        return point >= 0 && point < work.point_count ? work.points[point].t : 0.0;
    };
    return (t_at(part.first_point) + t_at(part.last_point)) / 2.0;
}

/// The thickness of part i in mm.
double Part_Thickness(const CUR_SECTION_WORK& work, int i)
{
    constexpr double mm_per_cm = 10.0;
    return mm_per_cm * Part_Thickness_cm(work, i);
}

/// The compressed fraction of the clear width c of part i under the plastic distribution. c lies between the
/// part's ends (moved inward as its stresses are): at the free edge of an outstand, centred on an internal part.
double Plastic_Alpha_of_Part(const CUR_SECTION_WORK& work, int i, const PLASTIC_NEUTRAL_LINE& line)
{
    const SECTION_PART& part = work.parts[i];
    const auto at = [&work](int point) { return work.points[std::clamp(point, 0, work.point_count - 1)]; };
    const SECTION_POINT& p = at(part.first_point);
    const SECTION_POINT& q = at(part.last_point);
    const double y_1 = p.y * (1.0 - part.red_start) + q.y * part.red_start;
    const double z_1 = p.z * (1.0 - part.red_start) + q.z * part.red_start;
    const double y_2 = q.y * (1.0 - part.red_end) + p.y * part.red_end;
    const double z_2 = q.z * (1.0 - part.red_end) + p.z * part.red_end;
    const double length = std::hypot(y_2 - y_1, z_2 - z_1);
    const double c = std::max(0.0, part.c_t) * Part_Thickness_cm(work, i);
    const double share = length > 0.0 ? std::min(1.0, c / length) : 1.0;
    double u_1 = (1.0 - share) / 2.0, u_2 = 1.0 - u_1;
    if (part.code == Part_Outstand_Free_Start) {
        u_1 = 0.0, u_2 = share;
    } else if (part.code == Part_Outstand_Free_End) {
        u_1 = 1.0 - share, u_2 = 1.0;
    }
    const double s_start = line.s(y_1, z_1), s_end = line.s(y_2, z_2);
    const double s_1 = s_start + u_1 * (s_end - s_start), s_2 = s_start + u_2 * (s_end - s_start);
    const double low = std::min(s_1, s_2), high = std::max(s_1, s_2);
    const double alpha = high - low > 0.0 ? (high - line.d) / (high - low) : (high > line.d ? 1.0 : 0.0);
    return std::clamp(alpha, Least_Plastic_Alpha, 1.0);
}

int Part_Data(const CUR_SECTION_WORK& work, int i, double* c_t, double* stress_start, double* stress_end)
{
    *c_t = 1.0;
    *stress_start = *stress_end = 0.0;
    if (i < 0 || i >= work.part_count || i >= Section_Part_Capacity) {
        return Part_Unclassified;
    }
    const SECTION_PART& part = work.parts[i];
    if (part.code == Part_Unclassified) {
        return Part_Unclassified;
    }
    *c_t = std::max(1.0, part.c_t);
    const auto stress_at = [&work](int point) {
        return point >= 0 && point < work.point_count ? N_per_mm2_per_kN_per_cm2 * work.points[point].sigma : 0.0;
    };
    const double s1 = stress_at(part.first_point), s2 = stress_at(part.last_point);
    // The end reductions exclude the corner zones: the stresses there are taken at the reduced ends.
    *stress_start = s1 * (1.0 - part.red_start) + s2 * part.red_start;
    *stress_end = s2 * (1.0 - part.red_end) + s1 * part.red_end;
    return part.code;
}

/// A ratio that exceeds the whole section's ratio of class k (0 to 2) becomes it, with the ε it took.
void Take_for_All(CLASSIFY_RESULT& r, int k, double ratio, double epsilon)
{
    double* epsilon_of_all[3] = {&r.epsilon_1, &r.epsilon_2, &r.epsilon_3};
    if (ratio > r.all[k]) {
        r.all[k] = ratio;
        *epsilon_of_all[k] = epsilon;
    }
}

/// EN 1993-1-1, Table 5.2 sheet 3: an angle in compression is of class 3 only when h/t ≤ 15ε for its longer leg
/// and (b + h)/2t ≤ 11.5ε; the legs as outstands (sheet 2) are classified besides. A section that fails these
/// conditions is of class 4, so they bound the classes 1 and 2 as well, there with ε itself; class 3 takes the
/// ε of 5.5.2(9) for the section's largest compression.
constexpr double Angle_Leg_Limit = 15.0;
constexpr double Angle_Mean_Limit = 11.5;

void Apply_Angle_Conditions(const CLASSIFY_INPUT& in, const CUR_SECTION_WORK& work, double sigma_com,
                            CLASSIFY_RESULT& r)
{
    const int family = in.family & Family_Bits;
    const double h_t = work.angle_h_t, b_t = work.angle_b_t;
    if (family != Family_EN_1993_1_1 || !(h_t > 0.0) || !(b_t > 0.0)) {
        return;
    }
    PLATE_ELEMENT_INPUT element;
    element.flags = in.flags, element.f_y = in.f_y, element.E = in.E, element.epsilon = in.epsilon;
    const double epsilon = Epsilon_of(element, family);
    const bool raised = (in.flags & Classify_Reduced_Stress) != 0 && in.stress_limit > 0.0 && sigma_com > 0.0 &&
                        sigma_com < in.stress_limit;
    const double epsilon_3 = raised ? epsilon * std::sqrt(in.stress_limit / sigma_com) : epsilon;
    const double longer = std::max(h_t, b_t), mean = (h_t + b_t) / 2.0;
    for (int k = 0; k < 3; ++k) {
        const double e = k < 2 ? epsilon : epsilon_3;
        const bool by_mean = mean / Angle_Mean_Limit >= longer / Angle_Leg_Limit;
        const double c_t = by_mean ? mean : longer;
        const double limit = (by_mean ? Angle_Mean_Limit : Angle_Leg_Limit) * e;
        const double ratio = c_t / limit;
        if (ratio > r.outstand[k]) {
            r.outstand[k] = ratio;
            r.outstand_governing[k] = {by_mean ? Condition_Angle_Mean : Condition_Angle_Leg,
                                       Part_Outstand_Free_Start,
                                       0.0,
                                       0.0,
                                       c_t,
                                       limit,
                                       e,
                                       k == 2 && raised ? sigma_com : 0.0,
                                       1.0,
                                       1.0};
        }
        Take_for_All(r, k, ratio, e);
    }
}

} // namespace

int Calc_Plate_Element_Limits(const PLATE_ELEMENT_INPUT* input, PLATE_ELEMENT_LIMITS* limits)
{
    if (input == nullptr || limits == nullptr) {
        return 0;
    }
    PLATE_ELEMENT_LIMITS& l = *limits;
    l = PLATE_ELEMENT_LIMITS{};
    int code = input->part_code;
    if (code == Part_Unclassified) {
        l.k_sigma = 1.0;
        return 1;
    }
    const int family = input->family & Family_Bits;
    const bool newer = family == Family_EN_1993_1_1 && (input->family & Kind_EN_1993_2025) != 0;
    // Compression positive; the outstand codes follow the more compressed end.
    const double c1 = -input->stress_start, c2 = -input->stress_end;
    const double sigma_max = std::max(c1, c2), sigma_2 = std::min(c1, c2);
    if (c2 > c1 && (code == Part_Outstand_Free_Start || code == Part_Outstand_Free_End)) {
        code = code == Part_Outstand_Free_Start ? Part_Outstand_Free_End : Part_Outstand_Free_Start;
    }
    if (sigma_max <= Least_Compression * input->f_y) {
        l.alpha = 0.0;
        l.psi = Tension_Only_Psi;
        l.k_sigma = 1.0;
        return 1;
    }
    l.epsilon = l.epsilon_3 = Epsilon_of(*input, family);
    const bool reduced =
        family == Family_DIN_18800 || (family == Family_EN_1993_1_1 && (input->flags & Classify_Reduced_Stress) != 0);
    if (reduced && input->stress_limit > 0.0 && sigma_max < input->stress_limit) {
        l.epsilon_3 = l.epsilon * std::sqrt(input->stress_limit / sigma_max);
    }
    // EN 1993-1-1 Table 5.2 and EN 1993-1-5 Table 4.1/4.2 at ψ = −1 below it: the limits and k_σ of ψ = −1 are the
    // smaller, so the bound lies on the safe side.
    l.stress_ratio = sigma_2 / sigma_max;
    l.psi = std::max(l.stress_ratio, -1.0);
    l.alpha = l.psi >= 0.0 || (input->flags & Classify_Alpha_One) != 0 ? 1.0 : 1.0 / (1.0 - l.psi);
    if (family == Family_EN_1993_1_1 && input->plastic_alpha >= 0.0 && (input->flags & Classify_Alpha_One) == 0) {
        l.alpha = std::clamp(input->plastic_alpha, Least_Plastic_Alpha, 1.0);
    }
    switch (code) {
    case Part_Outstand_Free_Start:
    case Part_Outstand_Free_End:
        Outstand_Limits(l, code, family, input->flags);
        break;
    case Part_Internal:
        Internal_Limits(l, family, newer, input->flags);
        break;
    case Part_Circular_Wall:
        Circular_Limits(l, family, newer, input->flags);
        break;
    default:
        l.k_sigma = 1.0;
        break;
    }
    return 1;
}

int Get_Section_Part_Data(int part, double* c_t, double* stress_start, double* stress_end)
{
    double ct = 0.0, s1 = 0.0, s2 = 0.0;
    const int code = Part_Data(Cur_Section_Work, part, &ct, &s1, &s2);
    if (c_t != nullptr) {
        *c_t = ct;
    }
    if (stress_start != nullptr) {
        *stress_start = s1;
    }
    if (stress_end != nullptr) {
        *stress_end = s2;
    }
    return code;
}

int Classify_Section_Parts(const CLASSIFY_INPUT* input, CLASSIFY_RESULT* result)
{
    if (result != nullptr) {
        *result = CLASSIFY_RESULT{};
    }
    if (input == nullptr || result == nullptr) {
        return 0;
    }
    const CUR_SECTION_WORK& work = input->section != nullptr ? *input->section : Cur_Section_Work;
    CLASSIFY_RESULT& r = *result;
    double sigma_com_max = 0.0;
    bool compressed_throughout = true;
    bool classified = false;
    const bool plastic = (input->family & Family_Bits) == Family_EN_1993_1_1;
    const PLASTIC_NEUTRAL_LINE neutral =
        plastic ? Plastic_Neutral_Line(work, input->stress_limit > 0.0 ? input->stress_limit : input->f_y)
                : PLASTIC_NEUTRAL_LINE{};
    for (int i = 0; i < work.part_count && i < Section_Part_Capacity; ++i) {
        PLATE_ELEMENT_INPUT element;
        double c_t = 0.0;
        element.part_code = Part_Data(work, i, &c_t, &element.stress_start, &element.stress_end);
        if (element.part_code == Part_Unclassified) {
            continue;
        }
        classified = true;
        element.family = input->family;
        element.flags = input->flags;
        const double strength_ratio = Part_Strength_Ratio(*input, Part_Thickness(work, i));
        element.f_y = input->f_y * strength_ratio;
        element.E = input->E;
        element.stress_limit = input->stress_limit * strength_ratio;
        element.epsilon = input->epsilon;
        if (neutral.valid && element.part_code != Part_Circular_Wall) {
            element.plastic_alpha = Plastic_Alpha_of_Part(work, i, neutral);
        }
        PLATE_ELEMENT_LIMITS limits;
        Calc_Plate_Element_Limits(&element, &limits);
        const int code = element.part_code;
        const double compression = std::max(-element.stress_start, -element.stress_end);
        sigma_com_max = std::max(sigma_com_max, compression);
        compressed_throughout = compressed_throughout && -element.stress_start > Least_Compression * input->f_y &&
                                -element.stress_end > Least_Compression * input->f_y;
        double* group = code == Part_Outstand_Free_Start || code == Part_Outstand_Free_End ? r.outstand
                        : code == Part_Internal || code == Part_Circular_Wall              ? r.internal
                                                                                           : nullptr;
        if (group == nullptr) {
            continue;
        }
        r.circular_wall = r.circular_wall || (code == Part_Circular_Wall && limits.limit[2] > 0.0);
        const double stored_c_t = std::max(0.0, work.parts[i].c_t);
        const double t = Part_Thickness(work, i);
        CLASSIFY_GOVERNING* governing = group == r.outstand ? r.outstand_governing : r.internal_governing;
        for (int k = 0; k < 3; ++k) {
            if (limits.limit[k] <= 0.0) {
                continue;
            }
            const double ratio = stored_c_t / limits.limit[k];
            if (ratio > group[k]) {
                group[k] = ratio;
                const bool raised = k == 2 && limits.epsilon_3 != limits.epsilon;
                governing[k] = {Condition_Part,
                                code,
                                stored_c_t * t,
                                t,
                                stored_c_t,
                                limits.limit[k],
                                k < 2 ? limits.epsilon : limits.epsilon_3,
                                raised ? compression : 0.0,
                                limits.psi,
                                limits.alpha,
                                k == 2 && limits.class_3_takes_k_sigma ? limits.k_sigma : 0.0};
                governing[k].sigma_1 = std::min(element.stress_start, element.stress_end);
                governing[k].sigma_2 = std::max(element.stress_start, element.stress_end);
                governing[k].stress_ratio = limits.stress_ratio;
                governing[k].alpha_taken_as_half = k < 2 && limits.alpha_taken_as_half;
                Take_for_All(r, k, ratio, governing[k].epsilon);
            }
        }
        if ((input->flags & Classify_Reduced_Stress) != 0 && limits.epsilon_3 > 0.0 &&
            limits.epsilon * group[2] / limits.epsilon_3 > 1.0) {
            r.reduced_class_3 = std::max(r.reduced_class_3, group[2] * group[2]);
        }
    }
    if (classified && compressed_throughout) {
        Apply_Angle_Conditions(*input, work, sigma_com_max, r);
    }
    return 1;
}
