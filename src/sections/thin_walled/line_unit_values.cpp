/*
 * Answers point and extreme-value queries by choosing a mode and handing the work to the factor
 * functions of the line values. Point queries fill a factor structure and copy its five members to
 * the caller in order. Shear extremes go straight to the section routine. Warping and normal
 * stress extremes set up a record and a walker here, and the walk calls back once per line.
 */
#include "sections/thin_walled/line_unit_values.h"

#include "sections/thin_walled/line_points.h"
#include "sections/thin_walled/line_values.h"

#include <algorithm>

namespace {

// Passed on as stress_mode: 0 keeps flows and ordinates as they are, non-zero divides by thickness
// or, for the warping ordinate, by the warping constant.
constexpr int Flow_Mode = 0;
constexpr int Stress_Mode = 1;
constexpr int Default_Samples = 11;

void Shear_Values(const VIRE_LINE* line, double s, int axis_kind, double axis_angle, int mode, double out[5])
{
    VIRE_SHEAR_FACTORS f{};
    Get_Line_Shear_Factors(line, &f, axis_kind, s, axis_angle, mode);
    const double values[5] = {f.f1, f.f2, f.f3, f.f4, f.f5};
    std::copy(values, values + 5, out);
}

void Warping_Values(const VIRE_LINE* line, double s, int pole_kind, double y_P, double z_P, int mode, double out[5])
{
    // The zero start matters: the stress factor function leaves its output untouched for a null
    // line or one without a result item, and the caller then gets five zeros.
    VIRE_STRESS_FACTORS g{};
    Get_Line_Stress_Factors(line, pole_kind, &g, s, y_P, z_P, mode);
    const double values[5] = {g.g1, g.g2, g.g3, g.g4, g.g5};
    std::copy(values, values + 5, out);
}

void Warping_Extremes(int pole_kind, double y_P, double z_P, int n, int mode, double min[5], double max[5])
{
    VIRE_EXTREMES_RECORD record{};
    // Makes the first sample overwrite the zeroed extremes. Without it a quantity that is positive
    // everywhere would report a minimum of 0. If the walk samples no line, the zeros stay and are
    // returned.
    record.first_sample = 1;
    record.reference_kind = pole_kind;
    record.samples = n < 2 ? Default_Samples : n;
    record.stress_mode = mode;
    record.y0 = y_P;
    record.z0 = z_P;
    VIRE_RESULT_WALKER walker{};
    walker.per_child = Collect_Line_Stress_Extremes;
    walker.user_child = &record;
    Walk_VIRE_Parts(&walker);
    std::copy(record.minima, record.minima + 5, min);
    std::copy(record.maxima, record.maxima + 5, max);
}

} // namespace

void Get_VIRE_Line_Shear_Flows(const VIRE_LINE* line, double s, int axis_kind, double axis_angle, double out[5])
{
    Shear_Values(line, s, axis_kind, axis_angle, Flow_Mode, out);
}

void Get_VIRE_Line_Shear_Stresses(const VIRE_LINE* line, double s, int axis_kind, double axis_angle, double out[5])
{
    Shear_Values(line, s, axis_kind, axis_angle, Stress_Mode, out);
}

void Calc_VIRE_Shear_Flow_Extremes(int axis_kind, double axis_angle, int n, double min[5], double max[5])
{
    Calc_Section_Extremes(axis_kind, n < 2 ? Default_Samples : n, min, axis_angle, max, Flow_Mode);
}

void Calc_VIRE_Shear_Stress_Extremes(int axis_kind, double axis_angle, int n, double min[5], double max[5])
{
    Calc_Section_Extremes(axis_kind, n < 2 ? Default_Samples : n, min, axis_angle, max, Stress_Mode);
}

void Get_VIRE_Line_Warping(const VIRE_LINE* line, double s, int pole_kind, double y_P, double z_P, double out[5])
{
    Warping_Values(line, s, pole_kind, y_P, z_P, Flow_Mode, out);
}

void Get_VIRE_Line_Warping_Stresses(const VIRE_LINE* line, double s, double out[5])
{
    // Stress mode takes the shear centre itself as pole, so the kind and the zero coordinates have
    // no influence here.
    Warping_Values(line, s, Reference_Shear_Centre, 0.0, 0.0, Stress_Mode, out);
}

void Calc_VIRE_Warping_Extremes_0(int pole_kind, double y_P, double z_P, int n, double min[5], double max[5])
{
    Warping_Extremes(pole_kind, y_P, z_P, n, Flow_Mode, min, max);
}

// The pole arguments do not change the result, because stress mode evaluates about the shear
// centre.
void Calc_VIRE_Warping_Extremes_1(int pole_kind, double y_P, double z_P, int n, double min[5], double max[5])
{
    Warping_Extremes(pole_kind, y_P, z_P, n, Stress_Mode, min, max);
}

void Calc_VIRE_Normal_Stress_Extremes(int force_point_kind, double y_F, double z_F, int axis_kind, double axis_angle,
                                      double min[3], double max[3])
{
    VIRE_OUTLINE_SAMPLER sampler{};
    sampler.first_point = 1;
    sampler.force_point_kind = force_point_kind;
    sampler.axis_kind = axis_kind;
    sampler.y_F = y_F;
    sampler.z_F = z_F;
    sampler.beta = axis_angle;
    std::fill(min, min + 3, 0.0);
    std::fill(max, max + 3, 0.0);
    // The sampler works directly on the caller's arrays, so nothing is copied after the walk, and
    // the zeros filled in above remain if no point is sampled.
    sampler.minima = min;
    sampler.maxima = max;
    VIRE_RESULT_WALKER walker{};
    walker.per_child = Sample_VIRE_Outline_Normal_Stresses;
    walker.user_child = &sampler;
    Walk_VIRE_Parts(&walker);
}
