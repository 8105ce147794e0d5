/*
 * Shares in-plane forces and a moment among a group of points and writes the German derivation
 * into a report list. The two force computations take the same path: reject an unloaded group,
 * form the centroid and second moments, move the forces to the centroid, then work out a share per
 * point. One answers with a single force and can print at once; the other keeps the whole
 * distribution so that any point can be printed later from it. No state survives a call. A
 * separate routine at the end gives the material factor epsilon.
 */
#include "report/text/point_group_forces.h"

#include "base/text_format.h"
#include "geometry/scalar_routines.h"
#include "report/text/list_symbols.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double KN_PER_N = 0.001;
constexpr double KNM_PER_NMM = 1e-6;
// 1 cm2 is 100 mm2, so a sum of 20000 mm2 prints as 200.00.
constexpr double CM2_PER_MM2 = 0.01;
constexpr double REFERENCE_FY = 235.0;   // N/mm2, EN 1993-1-1 Table 5.2
constexpr double REFERENCE_E = 210000.0; // N/mm2
constexpr double E_MATCH = 1.0;          // an E this close to 210000 prints no E factor
// The factor 235/f_y is printed above this ratio, that is for f_y below 2350 N/mm2.
constexpr double FY_RATIO_PRINTED = 0.1;

// Null weights count as 1 for every point, so weighted and unweighted groups share one code path
// and the weight sum becomes the number of points.
double Weight(const double* w, int i)
{
    return w ? w[i] : 1.0;
}

/// The force shares of one point.
struct POINT_FORCE
{
    double T_y = 0.0;
    double T_z = 0.0;
    // A moment in N*mm, not a force; it stays 0 when the moment could be shared out.
    double Uncarried = 0.0;
    double T() const { return std::hypot(T_y, T_z); }
};

// The load after it was moved to the centroid, with the divisor for the moment shares. moment_sum
// and distribution must fit together: dividing by the full polar sum while applying one component
// would carry less than M.
struct GROUP_LOAD
{
    double V_y, V_z, M; // M: the moment about the centroid
    double moment_sum;  // u
    int distribution;
};

// Adds a direct share, proportional to the weight, and a moment share at right angles to the lever
// arm from the centroid. Four unweighted points at (±50, ±50) mm with V_z = 40000 N acting at y_F
// = 100 mm give M = 4000000 N*mm and a moment sum of 20000 mm2. The point (50, 50) then gets T_y =
// -10000 N and T_z = 10000 + 10000 = 20000 N, a resultant of about 22361 N.
POINT_FORCE Point_Force(const POINT_GROUP_VALUES& g, const GROUP_LOAD& load, double y, double z, double w)
{
    POINT_FORCE force;
    // Guards the division when the weights add up to nothing; the direct shares then stay 0.
    if (g.weight_sum > Negligible_Value) {
        force.T_y = w * load.V_y / g.weight_sum;
        force.T_z = w * load.V_z / g.weight_sum;
    }
    if (load.moment_sum > Negligible_Value) {
        // The moment's y-force grows with the z-distance, so it drops out when the y-distances
        // alone carry the moment. The opposite signs here and in the z-force make both components
        // turn the same way about the centroid.
        if (load.distribution != POINT_GROUP_Y_DISTANCES) {
            force.T_y -= w * load.M * (z - g.z_s) / load.moment_sum;
        }
        if (load.distribution != POINT_GROUP_Z_DISTANCES) {
            force.T_z += w * load.M * (y - g.y_s) / load.moment_sum;
        }
    } else if (std::fabs(load.M) > Negligible_Value) {
        // No lever arm is left under this rule, so the moment is handed back whole instead of
        // being divided by about 0. A single point with 10000 N acting 50 mm beside it reports
        // 500000 N*mm.
        force.Uncarried = load.M;
    }
    return force;
}

/// The group values, the forces at the centroid and the distribution rule.
void Write_Group_Lines(std::FILE* file, const POINT_GROUP_VALUES& g, bool weighted, const GROUP_LOAD& load)
{
    const char* p = OLI_Line_Prefix;
    const char* x = OLI_Times_Sign;
    // The coordinates, forces and A' with the digits that let each point's T_y,i and T_z,i follow to 0.01 kN.
    Write_OLI_Text(file, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.2lf mm,  z╬\\s╬r' = %.2lf mm\n", p, g.y_s, g.z_s);
    if (weighted) {
        // With weights A' is their sum and I_p' their polar moment; a count of points would not match the forces.
        Write_OLI_Text(file,
                       "%sQuerschnittsfläche  A' = ▓f╬\\vt,i╬r = %.5lf,  polares Trägheitsmoment I╬\\p╬r' = "
                       "▓f╬\\vt,i╬r%s(y╬\\i╬r'² + z╬\\i╬r'²) = %.2lf cm²\n",
                       p, g.weight_sum, x, load.moment_sum * CM2_PER_MM2);
    } else {
        // Without weights weight_sum is a count of points, hence the format without decimals.
        Write_OLI_Text(file,
                       "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
                       "▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                       p, x, g.weight_sum, load.moment_sum * CM2_PER_MM2);
    }
    Write_OLI_Text(file,
                   "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.2lf kN,  V╬\\z╬r' = %.2lf kN,  M╬\\x╬r' = %.3lf kNm\n",
                   p, load.V_y * KN_PER_N, load.V_z * KN_PER_N, load.M * KNM_PER_NMM);
    if (weighted) {
        Write_OLI_Text(file,
                       "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                       "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "
                       "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                       p, x, x, x, x);
    } else {
        Write_OLI_Text(file,
                       "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                       "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                       "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                       p, x, x);
    }
}

/// The line of the selected point: its distances from the centroid and its force.
void Write_Point_Line(std::FILE* file, const POINT_GROUP_VALUES& g, int k, double y, double z, const POINT_FORCE& force,
                      const GROUP_LOAD& load)
{
    // Points count from 0 in the code and from 1 in the list.
    const int number = k + 1;
    Write_OLI_Text(file, "%s%s %d: ╬t", OLI_Line_Prefix, "Punkt", number);
    Write_OLI_Text(file, "y╬\\%d╬r' = %.2lf mm ╬tz╬\\%d╬r' = %.2lf mm ╬t", number, y - g.y_s, number, z - g.z_s);
    // With one force component and no moment the resultant equals that component in size, so one
    // value is printed for both. A moment rules this out, as it can add the other component.
    const bool no_moment = std::fabs(load.M) < Negligible_Value;
    if (std::fabs(load.V_y) < Negligible_Value && no_moment) {
        Write_OLI_Text(file, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", number, number, force.T() * KN_PER_N);
    } else if (std::fabs(load.V_z) < Negligible_Value && no_moment) {
        Write_OLI_Text(file, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", number, number, force.T() * KN_PER_N);
    } else {
        Write_OLI_Text(file, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", number,
                       force.T_y * KN_PER_N, number, force.T_z * KN_PER_N, number, force.T() * KN_PER_N);
    }
}

// Expects the largest resultant and its index from 0. A resultant of practically 0 names no
// governing point, so the alarm mark takes the place of the value.
void Write_Maximum_Line(std::FILE* file, int index, double T, int n)
{
    if (T > Negligible_Value) {
        Write_OLI_Text(file, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                       OLI_Line_Prefix, index + 1, T * KN_PER_N, n);
    } else {
        Write_OLI_Text(file, "%sMaximale Beanspruchung nicht ermittelbar %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
}

// The moment comes in N*mm, so 500000 prints as 0.50 kNm. The text is finished in a local buffer
// because the warning writer is given one string without arguments.
void Write_Uncarried_Warning(std::FILE* file, double moment)
{
    char text[OLI_TEXT_LIMIT];
    Format_Report_Text(text, sizeof text,
                       "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                       "(n╬\\x╬r%sn╬\\z╬r < 2)",
                       moment * KNM_PER_NMM, OLI_Times_Sign);
    Write_OLI_Purple_Warning_Line(file, text);
}

/// The outcome of the distribution over all points.
struct GROUP_RESULT
{
    double T = 0.0; // the result: the selected point's or the largest force
    int Index = 0;  // the point of the largest force
    double Uncarried = 0.0;
    bool Warning = false;
    POINT_FORCE Selected;
};

// Works in one of two ways. With selected from 0 to n - 1 it stops at that point and returns its
// force; with a negative selected no index matches and the loop searches for the largest
// resultant.
GROUP_RESULT Distribute(const POINT_GROUP_VALUES& g, int n, const double* y, const double* z, const double* w,
                        const GROUP_LOAD& load, int selected)
{
    GROUP_RESULT result;
    for (int i = 0; i < n; ++i) {
        const POINT_FORCE force = Point_Force(g, load, y[i], z[i], Weight(w, i));
        if (force.Uncarried != 0.0) {
            result.Warning = true;
        }
        if (i == selected) {
            result.T = force.T();
            result.Index = i;
            result.Uncarried = force.Uncarried;
            result.Selected = force;
            return result;
        }
        // Strictly greater, so among equal forces the first point is named. In the example at
        // Point_Force the points (50, 50) and (50, -50) tie, and the lower index wins.
        if (force.T() > result.T) {
            result.T = force.T();
            result.Index = i;
        }
        // Compared by size because the moment may be negative; the sign is kept for the output.
        if (std::fabs(force.Uncarried) > std::fabs(result.Uncarried)) {
            result.Uncarried = force.Uncarried;
        }
    }
    return result;
}

/// Weight sum, centroid and second moments about the centroid; polar_sum as the distribution carries the moment.
POINT_GROUP_VALUES Group_Values(int n, const double* y, const double* z, const double* w, int distribution)
{
    POINT_GROUP_VALUES g;
    // The sums go in the callee's order, dz2 before dy2. Both pointers have the same type, so a
    // swap would compile and exchange the two values unnoticed.
    Calc_Point_Group_Properties(n, y, z, w, &g.y_s, &g.z_s, &g.weight_sum, &g.sum_w_dz2, &g.sum_w_dy2, &g.polar_sum,
                                POINT_GROUP_ABOUT_CENTROID, 0.0, 0.0);
    // polar_sum becomes the divisor of the moment shares, so it must hold just the distances that
    // carry the moment. For points at (±50, ±50) the y-rule leaves 10000 of the 20000 mm2, which
    // doubles the moment's z-forces and so still carries all of M.
    if (distribution == POINT_GROUP_Y_DISTANCES) {
        g.polar_sum = g.sum_w_dy2;
    } else if (distribution == POINT_GROUP_Z_DISTANCES) {
        g.polar_sum = g.sum_w_dz2;
    }
    return g;
}

/// The forces moved to the centroid: M about it from the forces acting at (y_F, z_F).
GROUP_LOAD Group_Load(const POINT_GROUP_VALUES& g, double V_y, double V_z, double M_x, double y_F, double z_F,
                      int distribution)
{
    // V_z adds to the moment with its y-offset and V_y takes from it with its z-offset, the same
    // sense of rotation as in Point_Force. The initializers must follow the member order of
    // GROUP_LOAD.
    return {V_y, V_z, M_x + V_z * (y_F - g.y_s) + V_y * (g.z_s - z_F), g.polar_sum, distribution};
}

// Tests M_x rather than the moment at the centroid, which is enough: with both forces negligible,
// moving them adds almost nothing.
bool Has_Group_Load(int n, double V_y, double V_z, double M_x)
{
    return n >= 1 && (std::fabs(V_y) >= Negligible_Value || std::fabs(V_z) >= Negligible_Value ||
                      std::fabs(M_x) >= Negligible_Value);
}

// Leaves the line open at its end. For f_y = 355 and E = 210000 it shows 235/355 and 0.814; with E
// = 200000 the factor 200000/210000 is added and the result is 0.794.
void Write_Epsilon_Text(std::FILE* file, double f_y, double E, double epsilon)
{
    const report::SYMBOL_TEXT symbol(report::SYMBOL_EPSILON);
    const bool E_factor = std::fabs(E - REFERENCE_E) > E_MATCH;
    Write_OLI_Text(file, "%s", symbol.c_str());
    if (std::fabs(REFERENCE_FY / f_y) > FY_RATIO_PRINTED) {
        Write_OLI_Text(file, " = (");
        Write_OLI_Text(file, "235/%.0lf", f_y);
        if (E_factor) {
            Write_OLI_Text(file, "%s", OLI_Times_Sign);
            Write_OLI_Text(file, "%.0lf/210000", E);
        }
        Write_OLI_Text(file, ")╬/0.5╬r");
    } else if (E_factor) {
        Write_OLI_Text(file, " = (");
        Write_OLI_Text(file, "%.0lf/210000", E);
        Write_OLI_Text(file, ")╬/0.5╬r");
    }
    Write_OLI_Text(file, " = %.3lf", epsilon);
}

} // namespace

void Calc_Point_Group_Properties(int n, const double* y, const double* z, const double* w, double* y_s, double* z_s,
                                 double* weight_sum, double* sum_w_dz2, double* sum_w_dy2, double* polar_sum,
                                 int reference_mode, double y_r, double z_r)
{
    double A = 0.0, S_y = 0.0, S_z = 0.0;
    for (int i = 0; i < n; ++i) {
        A += Weight(w, i);
        S_y += Weight(w, i) * y[i];
        S_z += Weight(w, i) * z[i];
    }
    double centre_y = S_y, centre_z = S_z; // the raw sums when the weights vanish
    if (A > Negligible_Value) {
        centre_y = S_y / A;
        centre_z = S_z / A;
    }
    // y_r and z_r are local copies, reused here as the reference point. The mode affects the
    // second moments alone; y_s and z_s return the same centre in every mode.
    if (reference_mode == POINT_GROUP_ABOUT_CENTROID) {
        y_r = centre_y;
        z_r = centre_z;
    } else if (reference_mode == POINT_GROUP_ABOUT_ORIGIN) {
        y_r = 0.0;
        z_r = 0.0;
    }
    // Needs a second pass, because the reference may be the centroid, which is known only after
    // the first.
    double dy2 = 0.0, dz2 = 0.0;
    for (int i = 0; i < n; ++i) {
        dy2 += Weight(w, i) * (y[i] - y_r) * (y[i] - y_r);
        dz2 += Weight(w, i) * (z[i] - z_r) * (z[i] - z_r);
    }
    if (y_s) {
        *y_s = centre_y;
    }
    if (z_s) {
        *z_s = centre_z;
    }
    if (weight_sum) {
        *weight_sum = A;
    }
    if (sum_w_dz2) {
        *sum_w_dz2 = dz2;
    }
    if (sum_w_dy2) {
        *sum_w_dy2 = dy2;
    }
    if (polar_sum) {
        *polar_sum = dy2 + dz2;
    }
}

double Calc_Point_Group_Forces(int n, const double* y, const double* z, const double* w, double V_y, double V_z,
                               double M_x, double y_F, double z_F, int selected, int distribution, double* T_y,
                               double* T_z, double* uncarried_moment, std::FILE* file, int detail)
{
    // The outputs are cleared before any return, so a group without load leaves zeros and not the
    // caller's old values.
    if (T_y) {
        *T_y = 0.0;
    }
    if (T_z) {
        *T_z = 0.0;
    }
    if (uncarried_moment) {
        *uncarried_moment = 0.0;
    }
    // From here on selected >= 0 means that both force outputs exist and the index lies within the
    // arrays. The unchecked writes and the reads of y[selected] and z[selected] below rely on it.
    // In the other cases the call answers with the largest force.
    if (!T_y || !T_z || selected >= n) {
        selected = -1;
    }
    if (!Has_Group_Load(n, V_y, V_z, M_x)) {
        return 0.0;
    }
    const POINT_GROUP_VALUES g = Group_Values(n, y, z, w, distribution);
    const GROUP_LOAD load = Group_Load(g, V_y, V_z, M_x, y_F, z_F, distribution);
    const GROUP_RESULT result = Distribute(g, n, y, z, w, load, selected);
    if (selected >= 0) {
        *T_y = result.Selected.T_y;
        *T_z = result.Selected.T_z;
    }
    if (uncarried_moment) {
        *uncarried_moment = result.Uncarried;
    }
    if (!file) {
        return result.T;
    }
    // The printed formulas show the polar moment in both components, so they would not match the
    // other two rules.
    if (detail > 0 && distribution == POINT_GROUP_POLAR) {
        Write_Group_Lines(file, g, w != nullptr, load);
    }
    if (selected >= 0) {
        Write_Point_Line(file, g, selected, y[selected], z[selected], result.Selected, load);
    } else {
        Write_Maximum_Line(file, result.Index, result.T, n);
    }
    // A positive force may have been printed just before, since the direct shares are still formed
    // when the moment cannot be carried.
    if (result.Warning) {
        Write_Uncarried_Warning(file, result.Uncarried);
    }
    return result.T;
}

// Uses the same helpers as Calc_Point_Group_Forces, so both give the same forces for the same
// input. The result holds copies of the coordinates, so printing later does not need the input
// arrays.
POINT_GROUP_FORCES Point_Group_Forces(int n, const double* y, const double* z, const double* w, double V_y, double V_z,
                                      double M_x, double y_F, double z_F, int distribution)
{
    POINT_GROUP_FORCES f;
    f.Weighted = w != nullptr;
    f.Distribution = distribution;
    // A negative n gives an empty list; cast directly it would turn into a huge size.
    f.Points.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        f.Points[std::size_t(i)].y = y[i];
        f.Points[std::size_t(i)].z = z[i];
    }
    // The coordinates are stored before this test, so an unloaded group still returns its points.
    f.Loaded = Has_Group_Load(n, V_y, V_z, M_x);
    if (!f.Loaded) {
        return f;
    }
    f.Group = Group_Values(n, y, z, w, distribution);
    const GROUP_LOAD load = Group_Load(f.Group, V_y, V_z, M_x, y_F, z_F, distribution);
    f.V_y = load.V_y;
    f.V_z = load.V_z;
    f.M = load.M;
    f.Moment_Sum = load.moment_sum;
    for (int i = 0; i < n; ++i) {
        const POINT_FORCE force = Point_Force(f.Group, load, y[i], z[i], Weight(w, i));
        POINT_GROUP_SHARE& share = f.Points[std::size_t(i)];
        share.T_y = force.T_y;
        share.T_z = force.T_z;
        share.T = force.T();
        f.Uncarried = force.Uncarried; // the same for every point: the group's I_p' and M
    }
    return f;
}

void Write_Point_Group_Share(const POINT_GROUP_FORCES& f, int k, std::FILE* file, int detail)
{
    // An index outside the stored points prints nothing.
    if (file == nullptr || !f.Loaded || k < 0 || k >= static_cast<int>(f.Points.size())) {
        return;
    }
    // Put together from values already at the centroid. Sending them through Group_Load again
    // would count the moment of the offset twice.
    const GROUP_LOAD load{f.V_y, f.V_z, f.M, f.Moment_Sum, f.Distribution};
    if (detail > 0 && f.Distribution == POINT_GROUP_POLAR) {
        Write_Group_Lines(file, f.Group, f.Weighted, load);
    }
    const POINT_GROUP_SHARE& share = f.Points[std::size_t(k)];
    POINT_FORCE force;
    force.T_y = share.T_y;
    force.T_z = share.T_z;
    Write_Point_Line(file, f.Group, k, share.y, share.z, force, load);
    if (f.Uncarried != 0.0) {
        Write_Uncarried_Warning(file, f.Uncarried);
    }
}

double Calc_Epsilon(double f_y, double E, std::FILE* file)
{
    // Stops before the division by f_y.
    if (f_y < Negligible_Value) {
        return 0.0;
    }
    // Replaced before printing, so a missing E shows no E factor in the list.
    if (E < Negligible_Value) {
        E = REFERENCE_E;
    }
    const double epsilon = std::sqrt((REFERENCE_FY / f_y) * (1.0 / REFERENCE_E) * E);
    if (file) {
        Write_Epsilon_Text(file, f_y, E, epsilon);
    }
    return epsilon;
}
