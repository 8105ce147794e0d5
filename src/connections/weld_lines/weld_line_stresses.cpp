// Weld stresses in the end points of the weld lines and the check of every loaded point as a weld joining two
// plates: directional method EN 1993-1-8 4.5.3.2 or simplified method 4.5.3.3.

#include "connections/weld_lines/weld_line_layout.h"
#include "connections/welds/weld_resistance_checks.h"
#include "connections/welds/weld_strengths.h"
#include "connections/welds/welded_lap_joint_check.h"
#include "report/text/text_records.h"
#include "standards/materials/partial_factors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <vector>

namespace {

/// Largest distributed weld number.
constexpr int Max_Checked_Number = 12;
/// Extremes beyond this magnitude mark "no value".
constexpr double Extreme_Limit = 1e4;

/// sigma = N/A + [(z I_z - y I_yz) M_y + (z I_yz - y I_y) M_z] / (I_y I_z - I_yz²), the bending stress about the
/// centroid of the line cross-section; with a vanishing determinant the uncoupled terms.
double Bending_Stress(const LINE_SECTION& s, double y, double z, double M_y, double M_z)
{
    const double D = s.I_wy * s.I_wz - s.I_wyz * s.I_wyz;
    if (std::fabs(D) > Zero_Value) {
        return ((z * s.I_wz - y * s.I_wyz) * M_y + (z * s.I_wyz - y * s.I_wy) * M_z) / D;
    }
    double sigma = 0.0;
    if (s.I_wy > Zero_Value) {
        sigma += z * M_y / s.I_wy;
    }
    if (s.I_wz > Zero_Value) {
        sigma -= y * M_z / s.I_wz;
    }
    return sigma;
}

void Add_Torsion(int type, int slot, double tau_T, WELD_POINT& pt)
{
    if (Is_Round_Weld_Type(type)) {
        pt.tau_wz += tau_T;
        return;
    }
    // the other types but the flat bar and the hollow section take the torsion per line in the check
    const RING_SHEAR ring = Ring_Torsion_Shear(type, slot, tau_T);
    pt.tau_wy += ring.tau_wy;
    pt.tau_wz += ring.tau_wz;
}

struct EXTREMES
{
    double max_sigma = -std::numeric_limits<double>::max();
    double min_sigma = std::numeric_limits<double>::max();
    double max_tau_y = -std::numeric_limits<double>::max();
    double max_tau_z = -std::numeric_limits<double>::max();

    void Take(const WELD_POINT& pt)
    {
        if (std::fabs(pt.sigma_wx) <= Zero_Value && std::fabs(pt.tau_wy) <= Zero_Value &&
            std::fabs(pt.tau_wz) <= Zero_Value) {
            return;
        }
        max_sigma = std::max(max_sigma, pt.sigma_wx);
        min_sigma = std::min(min_sigma, pt.sigma_wx);
        max_tau_y = std::max(max_tau_y, pt.tau_wy);
        max_tau_z = std::max(max_tau_z, pt.tau_wz);
    }
    static double Max_or_Zero(double v) { return v < -Extreme_Limit ? 0.0 : v; }
};

/// The shear stresses of a point with the line's torsional shear added along the line, on the side where the
/// shear along it is largest.
struct WELD_POINT_SHEAR
{
    double tau_wy, tau_wz;
};

WELD_POINT_SHEAR With_Torsion(const WELD_LINE& line, const WELD_POINT& pt)
{
    WELD_POINT_SHEAR shear{pt.tau_wy, pt.tau_wz};
    if (line.tau_T > Zero_Value) {
        double& along = line.across_is_z ? shear.tau_wy : shear.tau_wz;
        along += along < 0.0 ? -line.tau_T : line.tau_T;
    }
    return shear;
}

WELDED_LAP_JOINT Make_Joint(const WELD_LINE_CHECK& rec, PARTIAL_FACTORS* factors)
{
    WELDED_LAP_JOINT joint;
    Init_Welded_Lap_Joint(&joint);
    joint.Weld.Kind = rec.weld_kind;
    joint.Weld.Full_Penetration = rec.full_penetration;
    joint.Weld.Full_Length = rec.ends_reduce_length == 0 ? 1 : 0;
    joint.Weld.Opening_Angle = rec.opening_angle;
    joint.Edition = rec.edition;
    if (rec.edition != 0 && rec.filler_strength > 0.01) {
        joint.Weld.Use_Filler_Metal = 1;
        joint.Weld.Filler_Metal = rec.filler_metal;
        joint.Weld.Filler_Strength_Given = Get_Filler_Metal(rec.filler_metal) == nullptr ? 1 : 0;
        joint.Weld.Filler_Strength = rec.filler_strength;
    }
    Reset_Partial_Factors(factors);
    factors->Gamma_M2 = rec.gamma_M2;
    factors->Gamma_M0 = rec.gamma_M0;
    joint.Partial_Factors = factors;
    Copy_Plate(&rec.plate, &joint.Plate_1);
    Copy_Steel_Material(&rec.profile.steel, &joint.Plate_2.Material);
    joint.Options = WELD_VALIDATED_BY_CALLER | (rec.directional_method != 0 ? WELD_DIRECTIONAL_METHOD : 0);
    joint.Force_Input = WELD_STRESSES;
    joint.Verify_Loads = 1;
    return joint;
}

} // namespace

RING_SHEAR Ring_Torsion_Shear(int type, int slot, double tau_T)
{
    RING_SHEAR ring;
    if (type != PROFILE_FLAT && type != PROFILE_RHS) {
        return ring;
    }
    // One sense of rotation round the ring: top, right, bottom, left.
    switch (slot) {
    case 0:
        ring.tau_wy = tau_T;
        break;
    case 3:
        ring.tau_wy = -tau_T;
        break;
    case 1:
        ring.tau_wz = tau_T;
        break;
    case 2:
        ring.tau_wz = -tau_T;
        break;
    default:
        break;
    }
    return ring;
}

namespace {

/// What every point's stresses take from the section and the forces.
struct POINT_STRESS_TERMS
{
    bool use_N = false, use_My = false, use_Mz = false, conventional = false;
    double sigma_N = 0.0, tau_y = 0.0, tau_z = 0.0, tau_T = 0.0;
    double contact_share = 0.0; ///< of the compressive stress carried by contact
};

POINT_STRESS_TERMS Point_Stress_Terms(const WELD_LINE_CHECK& rec, const LINE_FORCES& f, const LINE_SECTION& s)
{
    POINT_STRESS_TERMS t;
    t.contact_share = rec.contact_share;
    t.use_N = std::fabs(f.N) >= Zero_Value && s.A_w > Zero_Value;
    t.use_My = std::fabs(f.M_wy) >= Zero_Value;
    t.use_Mz = std::fabs(f.M_wz) >= Zero_Value;
    t.sigma_N = t.use_N ? 1000.0 * f.N / s.A_w : 0.0;
    t.tau_y = s.A_wy > Zero_Value ? 1000.0 * f.V_y / s.A_wy : 0.0;
    t.tau_z = s.A_wz > Zero_Value ? 1000.0 * f.V_z / s.A_wz : 0.0;
    t.conventional = t.tau_y != 0.0 || t.tau_z != 0.0;
    t.tau_T = s.W_wt > Zero_Value ? 1e6 * f.M_x / s.W_wt : 0.0;
    return t;
}

/// The weld stresses of one point (at pt.y, pt.Z) of a line of the slot.
void Set_Point_Stresses(const WELD_LINE_CHECK& rec, const LINE_FORCES& f, const LINE_SECTION& s,
                        const POINT_STRESS_TERMS& t, int slot, const WELD_LINE& line, WELD_POINT& pt)
{
    const int type = rec.profile.type;
    const double z_s = rec.profile.values.z_s;
    if (t.use_N || t.use_My || t.use_Mz) {
        const double y = pt.y - s.y_w, z = pt.Z - (s.z_w + z_s);
        pt.sigma_wx = t.sigma_N + 1e6 * Bending_Stress(s, y, z, t.use_My ? f.M_wy : 0.0, t.use_Mz ? f.M_wz : 0.0);
    }
    if (t.contact_share > Zero_Value && pt.sigma_wx < -Zero_Value) {
        pt.sigma_wx *= 1.0 - t.contact_share;
        pt.contact = true;
    }
    if (t.conventional) {
        if (Is_Round_Weld_Type(type)) {
            pt.tau_wz = 2.0 * ((z_s - pt.Z) * t.tau_y + pt.y * t.tau_z) / rec.profile.h;
            pt.tau_wy = 0.0;
        } else if (!line.tip) {
            pt.tau_wz = line.area == AREA_Z ? t.tau_z : 0.0;
            pt.tau_wy = line.area == AREA_Y ? t.tau_y : 0.0;
        }
    }
    if (std::fabs(t.tau_T) > Zero_Value) {
        Add_Torsion(type, slot, t.tau_T, pt);
    }
}

} // namespace

void Compute_Point_Stresses(const WELD_LINE_CHECK& rec, const LINE_FORCES& f, LINE_SECTION& s)
{
    const POINT_STRESS_TERMS t = Point_Stress_Terms(rec, f, s);
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        WELD_LINE& line = s.lines[slot];
        if (!line.present) {
            continue;
        }
        for (WELD_POINT& pt : line.points) {
            if (pt.Z > -Zero_Value) {
                Set_Point_Stresses(rec, f, s, t, slot, line, pt);
            }
        }
    }
}

void Store_Slot_Extremes(WELD_LINE_CHECK& rec, const LINE_SECTION& s)
{
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        EXTREMES e;
        if (s.lines[slot].present) {
            for (const WELD_POINT& pt : s.lines[slot].points) {
                if (pt.Z > -Zero_Value) {
                    // the extremes of the shear that the weld check sees, torsion along the line included
                    WELD_POINT with_torsion = pt;
                    const WELD_POINT_SHEAR shear = With_Torsion(s.lines[slot], pt);
                    with_torsion.tau_wy = shear.tau_wy;
                    with_torsion.tau_wz = shear.tau_wz;
                    e.Take(with_torsion);
                }
            }
        }
        rec.slot_max_sigma_wx[slot] = EXTREMES::Max_or_Zero(e.max_sigma);
        rec.slot_min_sigma_wx[slot] = e.min_sigma > Extreme_Limit ? 0.0 : e.min_sigma;
        rec.slot_max_tau_wy[slot] = EXTREMES::Max_or_Zero(e.max_tau_y);
        rec.slot_max_tau_wz[slot] = EXTREMES::Max_or_Zero(e.max_tau_z);
    }
}

namespace {

/// The factor of τ² in the equivalent stress of a plate (EN 1993-1-1, (6.1)).
constexpr double Von_Mises_Shear_Weight = 3.0;

/// A partial-penetration butt weld on a face whose plate element has no weld on its other face reaches into the
/// element from one side only (a wall of a hollow section, a flange welded on its outer face alone): it reaches
/// through at the element's full thickness, not at half of it.
bool Welded_from_One_Face(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot)
{
    const PLATE_ELEMENT_FACES e = Get_Plate_Element_Faces(rec.profile, slot);
    return e.found && std::none_of(e.other, e.other + e.other_count, [&](int other) { return s.lines[other].present; });
}

/// The lap joint of one line: its weld kind, throat, plate 2 and the faces welded.
void Set_Line_Weld(WELDED_LAP_JOINT& joint, const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot,
                   const WELD_LINE& line)
{
    const bool butt = rec.butt_slot[slot] != 0;
    joint.Weld.Kind = butt ? WELD_BUTT : rec.weld_kind;
    joint.Weld.Full_Penetration = butt ? 1 : rec.full_penetration;
    joint.Weld.Throat = line.a;
    joint.Weld.Length = 0.0;
    joint.Plate_2.T = line.t2;
    const bool partial_butt = joint.Weld.Kind == WELD_BUTT && joint.Weld.Full_Penetration == 0;
    joint.Weld_Side = partial_butt && Welded_from_One_Face(rec, s, slot) ? WELD_LEFT : WELD_BOTH_SIDES;
}

/// A butt weld that resists as the plate: fully penetrated, or a partial one whose throats reach through the plate.
bool Resists_as_Plate(const WELDED_LAP_JOINT& joint)
{
    return joint.Weld.Kind == WELD_BUTT && Butt_Weld_Terms(joint).As_Plate;
}

/// The lap joint of one line; the angle θ of its throat section (radians).
double Configure_Line(WELDED_LAP_JOINT& joint, const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int slot,
                      const WELD_LINE& line)
{
    Set_Line_Weld(joint, rec, s, slot, line);
    // A butt weld that resists as the plate (fully penetrated, or a partial one whose throats reach through the
    // plate) takes the stresses of the plate's section: σ⊥ = σ_w,x. Turned by half the opening angle as a fillet
    // weld's throat, they would give σ_v = √2·σ_w,x against the plate's f_y.
    return Resists_as_Plate(joint) ? 0.0 : rec.opening_angle / 2.0 * std::numbers::pi / 180.0;
}

/// Calls visit(slot, line) for each line that the point checks take, in their order: by weld number, a ring once.
template <typename VISIT>
void For_Checked_Lines(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, VISIT visit)
{
    const bool round = Is_Round_Weld_Type(rec.profile.type);
    for (int number = 1; number <= Max_Checked_Number; ++number) {
        for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
            const WELD_LINE& line = s.lines[slot];
            if (line.present && (round ? slot == 0 && number == 1 : rec.number[slot] == number)) {
                visit(slot, line);
            }
        }
    }
}

bool Is_Loaded(const WELD_LINE& line, const WELD_POINT& pt)
{
    return pt.Z > -Zero_Value && (std::fabs(pt.sigma_wx) > Zero_Value || std::fabs(pt.tau_wy) > Zero_Value ||
                                  std::fabs(pt.tau_wz) > Zero_Value || line.tau_T > Zero_Value);
}

/// The check of one point as a weld joining two plates: the stresses on its throat section (the directional
/// method's σ⊥ = σ_w cos θ − τ_across sin θ, τ⊥ = σ_w sin θ + τ_across cos θ, τ∥ = τ_along; the simplified
/// method's resultant), then the lap-joint check; what it found, with the joint's results.
WELDED_LAP_JOINT_CHECK_FINDINGS Find_Point_Check(WELDED_LAP_JOINT& joint, const WELD_LINE_CHECK& rec,
                                                 const WELD_LINE& line, const WELD_POINT& pt, double theta,
                                                 WELD_POINT_SHEAR& shear)
{
    shear = With_Torsion(line, pt);
    Clear_Welded_Lap_Joint_Results(joint);
    if (rec.directional_method != 0) {
        const double tau_across = line.across_is_z ? shear.tau_wz : shear.tau_wy;
        const double tau_along = line.across_is_z ? shear.tau_wy : shear.tau_wz;
        joint.Sigma_Perp = pt.sigma_wx * std::cos(theta) - tau_across * std::sin(theta);
        joint.Tau_Perp = pt.sigma_wx * std::sin(theta) + tau_across * std::cos(theta);
        joint.Tau_Par = tau_along;
        joint.f_w_Ed_Input = 0.0;
    } else {
        joint.Sigma_Perp = joint.Tau_Perp = joint.Tau_Par = 0.0;
        // A butt weld that resists as the plate is the plate (EN 1993-1-8, 4.7.1(1)): its normal and shear stresses
        // combine as the plate's do, σ_v = (σ² + 3 τ²)^½ (EN 1993-1-1, (6.1)), against f_y/γ_M0. Their resultant,
        // the simplified method's measure for a fillet weld, would let it carry shear up to f_y: √3 times the shear
        // strength of the plate it stands for.
        const double shear_weight = Resists_as_Plate(joint) ? Von_Mises_Shear_Weight : 1.0;
        joint.f_w_Ed_Input = std::sqrt(pt.sigma_wx * pt.sigma_wx +
                                       shear_weight * (shear.tau_wy * shear.tau_wy + shear.tau_wz * shear.tau_wz));
    }
    return Find_Welded_Lap_Joint_Check(joint);
}

bool Check_Fails(const WELDED_LAP_JOINT_CHECK_FINDINGS& found)
{
    return found.Invalid || found.Failed;
}

/// The result code of the point's check alone: 1 when it failed.
int Check_Point(WELDED_LAP_JOINT& joint, const WELD_LINE_CHECK& rec, const WELD_LINE& line, const WELD_POINT& pt,
                double theta, WELD_POINT_SHEAR& shear)
{
    return Check_Fails(Find_Point_Check(joint, rec, line, pt, theta, shear)) ? 1 : 0;
}

/// The point of the ring weld at the angle φ from the y axis towards z (y = r cos φ, z = r sin φ about the profile's
/// centroid), with its stresses.
WELD_POINT Ring_Point(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const POINT_STRESS_TERMS& t, double phi)
{
    const double r = rec.profile.h / 2.0;
    WELD_POINT pt;
    pt.y = r * std::cos(phi);
    pt.Z = rec.profile.values.z_s + r * std::sin(phi);
    Set_Point_Stresses(rec, s.forces, s, t, 0, s.lines[0], pt);
    return pt;
}

/// The amplitude of the harmonic part of a stress A + B cos φ + C sin φ round the ring, from its values at four
/// quarter points; a bound of its slope |d/dφ|.
double Harmonic_Amplitude(double at_0, double at_90, double at_180, double at_270)
{
    return std::hypot((at_0 - at_180) / 2.0, (at_90 - at_270) / 2.0);
}

/// One interval of the search with the utilisations at its ends.
struct RING_INTERVAL
{
    double a, b, U_a, U_b;
    double Bound(double slope) const { return std::max(U_a, U_b) + slope * (b - a) / 2.0; }
};

/// Searched to this utilisation below the proven bound.
constexpr double Ring_Search_Accuracy = 1e-5;
/// Intervals of the first division of the ring and the most evaluations of the search.
constexpr int Ring_First_Intervals = 24;
constexpr int Ring_Most_Evaluations = 20000;

} // namespace

/// The utilisation of a ring weld peaks where its normal and shear stresses together are largest, which in general
/// is none of the points where each alone peaks (0 to 3). σ_w,x(φ) and τ_w(φ) are a constant plus one harmonic each
/// (the contact share only flattens the compressed part), so each stress changes by at most its amplitude per radian,
/// and every measure the check compares (σ_1 = (σ⊥² + 3 (τ⊥² + τ∥²))^½ ≤ √3 (σ_w² + τ_w²)^½, σ⊥, the simplified
/// resultant) by at most √3 (A_σ² + A_τ²)^½. Divided by the smallest strength that a measure is compared with, this
/// bounds the slope L of U(φ); a branch-and-bound over φ splits the interval of the largest bound
/// max(U_a, U_b) + L (b − a)/2 until no interval may exceed the best utilisation found by more than 1e-5. That point
/// becomes point 4 where it exceeds points 0 to 3.
void Add_Ring_Peak_Point(WELD_LINE_CHECK& rec, LINE_SECTION& s)
{
    WELD_LINE& line = s.lines[0];
    if (!Is_Round_Weld_Type(rec.profile.type) || !line.present || rec.check_mode < Weld_Check_Full) {
        return;
    }
    PARTIAL_FACTORS factors;
    WELDED_LAP_JOINT joint = Make_Joint(rec, &factors);
    const double theta = Configure_Line(joint, rec, s, 0, line);
    const POINT_STRESS_TERMS terms = Point_Stress_Terms(rec, s.forces, s);
    // The slopes come from the stresses without the contact share, which only flattens them.
    POINT_STRESS_TERMS free_terms = terms;
    free_terms.contact_share = 0.0;
    double stored = 0.0;
    WELD_POINT_SHEAR shear{};
    for (int i = 0; i < 4; ++i) {
        if (!Is_Loaded(line, line.points[i])) {
            continue;
        }
        if (Check_Point(joint, rec, line, line.points[i], theta, shear) != 0) {
            return; // the stored points show the failure
        }
        stored = std::max(stored, joint.U_Max);
    }
    const double quarter = std::numbers::pi / 2.0;
    WELD_POINT q[4];
    for (int i = 0; i < 4; ++i) {
        q[i] = Ring_Point(rec, s, free_terms, i * quarter);
    }
    const double A_sigma = Harmonic_Amplitude(q[0].sigma_wx, q[1].sigma_wx, q[2].sigma_wx, q[3].sigma_wx);
    const double A_tau = Harmonic_Amplitude(q[0].tau_wz, q[1].tau_wz, q[2].tau_wz, q[3].tau_wz);
    // The smallest strength a measure is compared with, N/mm²: f_1w,d and f_2w,d, or F_w,Rd / a.
    Check_Point(joint, rec, line, q[0], theta, shear);
    double strength = 0.0;
    if (joint.f_1w_d > Zero_Value && joint.f_2w_d > Zero_Value) {
        strength = std::min(joint.f_1w_d, joint.f_2w_d);
    } else if (joint.F_w_Rd > Zero_Value && joint.Weld.Throat > Zero_Value) {
        strength = joint.F_w_Rd / (1000.0 * joint.Weld.Throat);
    }
    if (strength <= Zero_Value || A_sigma + A_tau <= Zero_Value) {
        return;
    }
    const double slope = std::sqrt(3.0) * std::hypot(A_sigma, A_tau) / strength;
    auto U_at = [&](double phi, bool& failed) {
        const WELD_POINT pt = Ring_Point(rec, s, terms, phi);
        failed = failed || Check_Point(joint, rec, line, pt, theta, shear) != 0;
        return joint.U_Max;
    };
    bool failed = false;
    double best = -1.0, best_phi = 0.0;
    std::vector<RING_INTERVAL> open;
    const double step = 2.0 * std::numbers::pi / Ring_First_Intervals;
    double U_start = U_at(0.0, failed);
    for (int k = 0; k < Ring_First_Intervals; ++k) {
        const double a = k * step, b = (k + 1) * step;
        const double U_b = k + 1 == Ring_First_Intervals ? U_start : U_at(b, failed);
        open.push_back({a, b, k == 0 ? U_start : open.back().U_b, U_b});
    }
    for (const RING_INTERVAL& i : open) {
        if (i.U_a > best) {
            best = i.U_a;
            best_phi = i.a;
        }
    }
    const auto by_bound = [slope](const RING_INTERVAL& x, const RING_INTERVAL& y) {
        return x.Bound(slope) < y.Bound(slope);
    };
    std::make_heap(open.begin(), open.end(), by_bound);
    int evaluations = Ring_First_Intervals;
    while (!open.empty() && !failed && evaluations < Ring_Most_Evaluations &&
           open.front().Bound(slope) > best + Ring_Search_Accuracy) {
        std::pop_heap(open.begin(), open.end(), by_bound);
        const RING_INTERVAL i = open.back();
        open.pop_back();
        const double m = (i.a + i.b) / 2.0;
        const double U_m = U_at(m, failed);
        ++evaluations;
        if (U_m > best) {
            best = U_m;
            best_phi = m;
        }
        for (const RING_INTERVAL& half : {RING_INTERVAL{i.a, m, i.U_a, U_m}, RING_INTERVAL{m, i.b, U_m, i.U_b}}) {
            open.push_back(half);
            std::push_heap(open.begin(), open.end(), by_bound);
        }
    }
    if (failed || best <= stored + Ring_Search_Accuracy) {
        return;
    }
    line.points[Ring_Peak_Point] = Ring_Point(rec, s, terms, best_phi);
}

namespace {

/// The plate a governing butt weld resists as, and the f_y it takes, for the list.
void Store_Plate_Terms(const WELDED_LAP_JOINT& joint, WELD_LINE_CHECK& rec)
{
    const BUTT_WELD_TERMS butt = joint.Weld.Kind == WELD_BUTT ? Butt_Weld_Terms(joint) : BUTT_WELD_TERMS{};
    rec.gov_plate_t = butt.As_Plate ? butt.Plate_Thickness : 0.0;
    const BUTT_WELD_STRENGTH_TERMS strength = Butt_Weld_Strength_Terms(joint, rec.gov_plate_t);
    rec.gov_plate_f_y = butt.As_Plate && !strength.Modified ? strength.F_y : 0.0;
}

} // namespace

PARTIAL_BUTT_LINES Partial_Butt_Lines(const WELD_LINE_CHECK& rec, const LINE_SECTION& s)
{
    PARTIAL_BUTT_LINES lines;
    PARTIAL_FACTORS factors;
    WELDED_LAP_JOINT joint = Make_Joint(rec, &factors);
    For_Checked_Lines(rec, s, [&](int slot, const WELD_LINE& line) {
        Set_Line_Weld(joint, rec, s, slot, line);
        if (Resists_as_Plate(joint)) {
            lines.As_Plate_Numbers.push_back(rec.number[slot]);
        } else {
            lines.Any_as_Fillet = true;
        }
    });
    return lines;
}

int Check_Weld_Points(WELD_LINE_CHECK& rec, LINE_SECTION& s, std::vector<WELD_POINT_CHECK>* kept)
{
    PARTIAL_FACTORS factors;
    WELDED_LAP_JOINT joint = Make_Joint(rec, &factors);
    bool failed = false;
    const bool round = Is_Round_Weld_Type(rec.profile.type);
    for (int number = 1; number <= Max_Checked_Number; ++number) {
        for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
            WELD_LINE& line = s.lines[slot];
            if (!line.present || (round ? slot != 0 || number != 1 : rec.number[slot] != number)) {
                continue;
            }
            const double theta = Configure_Line(joint, rec, s, slot, line);
            for (int index = 0; index < Max_Line_Points; ++index) {
                WELD_POINT& pt = line.points[index];
                if (!Is_Loaded(line, pt)) {
                    continue;
                }
                WELD_POINT_SHEAR shear{};
                const WELDED_LAP_JOINT_CHECK_FINDINGS found = Find_Point_Check(joint, rec, line, pt, theta, shear);
                const int result = Check_Fails(found) ? 1 : 0;
                double U = joint.U_Max;
                if (result != 0 || failed) {
                    failed = true;
                    if (U < Zero_Value) {
                        U = -1.0;
                    }
                }
                pt.checked = true;
                pt.failed = result != 0;
                pt.U = U;
                if (kept != nullptr) {
                    kept->push_back(WELD_POINT_CHECK{slot, index, theta, joint, found});
                }
                double& U_slot = rec.U_slot[slot];
                if (U_slot > -Zero_Value && (U > U_slot || U < -Zero_Value)) {
                    U_slot = U;
                }
                if (rec.U_max > -Zero_Value && (U > rec.U_max || U < -Zero_Value)) {
                    rec.U_max = U;
                    s.gov_slot = slot;
                    s.gov_point = index;
                    rec.gov_sigma_perp = joint.Sigma_Perp;
                    rec.gov_tau_perp = joint.Tau_Perp;
                    rec.gov_tau_par = joint.Tau_Par;
                    rec.gov_sigma_1 = joint.Sigma_1_w_Ed;
                    rec.gov_f_1wd = joint.f_1w_d;
                    rec.gov_sigma_2 = joint.Sigma_2_w_Ed;
                    rec.gov_f_2wd = joint.f_2w_d;
                    rec.gov_F_wEd = joint.F_w_Ed;
                    rec.gov_F_wRd = joint.F_w_Rd;
                    Store_Plate_Terms(joint, rec);
                    rec.gov_sigma_wx = pt.sigma_wx;
                    rec.gov_tau_wy = shear.tau_wy;
                    rec.gov_tau_wz = shear.tau_wz;
                }
            }
        }
    }
    return failed ? 1 : 0;
}

void Write_Weld_Point_Checks(const WELD_LINE_CHECK& rec, const LINE_SECTION& s,
                             const std::vector<WELD_POINT_CHECK>& kept, const WELD_LINE_REPORT& report)
{
    for (const WELD_POINT_CHECK& c : kept) {
        Write_Point_Check(rec, s, c.slot, c.index, c.joint, c.found, c.theta, report);
    }
}
