// Geometry of a joint side: heights of inclined and haunched beams, clear web heights, column-head inclination,
// offsets of the beam axes and the flange lever arm.

#include "connections/joint/joint_geometry_functions.h"

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Turns the stored dimensions of a joint into derived heights, angles and lever arms and leaves
// the record unchanged. Angles arrive in degrees and are converted just before the trigonometric
// calls. Calc_Beam_Axis_Offset builds on Calc_Haunched_Centroid_Height for both sides and carries
// each result along the mean slope to the column axis. Cases that do not apply mostly yield 0
// instead of an error, so a caller cannot tell them from a true zero.
constexpr double Degrees_to_Radians = 0.017453292519943295;
constexpr double Radians_to_Degrees = 57.29577951308232;
/// An angle difference up to this counts as zero (degrees); a length up to this counts as not given (mm).
constexpr double Angle_Tolerance = 0.1;
constexpr double Length_Given = 0.1;
/// A weld throat counts as a corner weld only between this and the plate thickness less it (mm).
constexpr double Weld_Tolerance = 0.001;
/// Radians below which the mean haunch angle counts as zero.
constexpr double Mean_Angle_Zero = 0.001;
/// Detail level from which the flange lever arm is printed.
constexpr int Lever_Arm_Detail = 1;

// The comparison is strict and ignores the sign: 0.1° still counts as horizontal, -0.2° as
// inclined.
bool Is_Inclined(double alpha_b)
{
    return std::fabs(alpha_b) > Angle_Tolerance;
}

/// The leg a·√2 of a fillet weld that fits on a plate of thickness t, else 0.
double Weld_Leg(double a, double t)
{
    // For a = 5 and t = 10 the leg is 7.07; a = 10 on the same plate exceeds 9.999 and gives 0, so
    // a weld through the full thickness takes no room in the corner.
    return a >= Weld_Tolerance && a <= t - Weld_Tolerance ? a * std::sqrt(2.0) : 0.0;
}

} // namespace

double Calc_Half_with_Offset(double t, double offset)
{
    // With t = 20 an offset of -10 gives 15, while offsets of 0, +10 or -0.05 give 10.
    return offset < -Length_Given ? (t - offset) / 2.0 : t / 2.0;
}

double Calc_Flange_Lever_Arm(const STEEL_PROFILE* profile, double offset_top, double offset_bottom, double* top,
                             double* bottom, std::FILE* list, int detail)
{
    if (profile == nullptr) {
        // The outputs are cleared as well, so the caller does not go on with old values.
        if (top != nullptr) {
            *top = 0.0;
        }
        if (bottom != nullptr) {
            *bottom = 0.0;
        }
        return 0.0;
    }
    const double g = Calc_Half_with_Offset(profile->t_fo, offset_top);
    const double k = Calc_Half_with_Offset(profile->t_fu, offset_bottom);
    // For h = 300, flanges of 15 and no offsets, g = k = 7.5 and z = 285. The two partial
    // distances below add up to z, because z_s cancels out.
    const double z = profile->h - g - k;
    // The strict comparison means that the line first appears at detail 2.
    if (list != nullptr && detail > Lever_Arm_Detail) {
        Write_OLI_Text(list, "%sInnerer Hebelarm z = %.1lf mm\n", OLI_Line_Prefix, z);
    }
    if (bottom != nullptr) {
        *bottom = profile->h - profile->values.z_s - k;
    }
    if (top != nullptr) {
        *top = profile->values.z_s - g;
    }
    return z;
}

double Calc_Vertical_Beam_Height(const JOINT_SIDE& side)
{
    const STEEL_PROFILE& beam = side.Beam_Profile;
    // Editor sections leave before the type is looked at, whatever type they carry.
    if (beam.kind == PROFILE_EDITOR) {
        return 0.0;
    }
    double height = 0.0;
    switch (beam.type) {
    case PROFILE_FLAT:
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_TEE:
    case PROFILE_W:
    case PROFILE_HALF_I:
        height = beam.h;
        break;
    case PROFILE_ANGLE:
        height = beam.b_o; // the second leg stands vertical
        break;
    default:
        return 0.0;
    }
    if (Is_Inclined(side.Beam_Inclination)) {
        // The vertical cut through an inclined beam is longer than its depth: h = 300 at 10° gives
        // 304.6. The sign of the angle does not matter, but it must stay clear of 90°, where the
        // cosine vanishes.
        height /= std::cos(side.Beam_Inclination * Degrees_to_Radians);
    }
    return height;
}

double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char* text)
{
    // On this path the text is not touched, so the caller has to initialise its buffer.
    if (std::fabs(alpha_v - alpha_b) <= Angle_Tolerance || L_v <= Length_Given) {
        return 0.0;
    }
    // L_v = 1000, alpha_b = 5° and alpha_v = 15° give 1000 · (0.2679 - 0.0875) = 180.5. A haunch
    // flatter than the beam gives a negative height.
    const double h_v = L_v * (std::tan(alpha_v * Degrees_to_Radians) - std::tan(alpha_b * Degrees_to_Radians));
    if (text != nullptr) {
        std::snprintf(text, Haunch_Height_Text_Size,
                      "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = %.1lf mm",
                      OLI_Times_Sign, h_v);
    }
    return h_v;
}

double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v)
{
    // The test on L_v also keeps the division below away from zero; negative heights count as not
    // given.
    if (L_v <= Length_Given || h_v <= Length_Given) {
        return 0.0;
    }
    return std::atan(std::tan(alpha_b * Degrees_to_Radians) + h_v / L_v) * Radians_to_Degrees;
}

double Calc_Height_to_Haunch_Flange(const JOINT_SIDE& side, double x)
{
    const STEEL_PROFILE& beam = side.Beam_Profile;
    const bool one_flange_haunch = side.Beam_Haunched && !side.Haunch_Both_Flanges;
    // On this path x is not added. A level beam haunched at both flanges comes here too.
    if (!one_flange_haunch && !side.Beam_Inclined) {
        return beam.h;
    }
    const double a_b = side.Beam_Inclination * Degrees_to_Radians;
    const double a_v = side.Haunch_Angle * Degrees_to_Radians;
    // Dividing by the cosine turns thicknesses square to a flange into vertical ones. For a level
    // beam with h = 300, x = 0, a 12 mm haunch flange, 15° and L = 1000, this is 300 - 6.2 + 267.9
    // = 561.7.
    return (beam.h + x) / std::cos(a_b) - side.Haunch_Flange_Thickness / (2.0 * std::cos(a_v)) +
           side.Haunch_Length * (std::tan(a_v) - std::tan(a_b));
}

double Calc_Haunched_Centroid_Height(const JOINT_SIDE& side, int plain)
{
    const STEEL_PROFILE& beam = side.Beam_Profile;
    const double z_s = beam.values.z_s;
    const double a_b = side.Beam_Inclination * Degrees_to_Radians;
    if (!side.Beam_Haunched) {
        return side.Beam_Inclined ? z_s / std::cos(a_b) : z_s;
    }
    if (side.Haunch_Both_Flanges) {
        // The equivalent profile must have been worked out before this call; nothing here fills
        // it.
        return side.Equivalent_Profile.values.z_s;
    }
    if (!side.Beam_Inclined) {
        return z_s;
    }
    // The plain form leaves out the haunch share; Calc_Beam_Axis_Offset asks for it in variant-2
    // frame corners.
    if (plain) {
        return z_s / std::cos(a_b);
    }
    // The centroid of the haunched section lies on the bisector of beam and haunch flange.
    const double a_v = side.Haunch_Angle * Degrees_to_Radians;
    const double m = (a_v + a_b) / 2.0;
    // q is the part of the haunch length over which the axis follows the bisector m instead of the
    // beam slope. With h = 300, z_s = 150, L = 1000, a_b = 5° and a_v = 15°, q is 973.9 and the
    // result 150.6 + 86.5 = 237.1.
    const double q = side.Haunch_Length - (beam.h - z_s) / std::cos((a_v - a_b) / 2.0) * std::sin(m);
    return z_s / std::cos(a_b) + q * (std::tan(m) - std::tan(a_b));
}

double Calc_Column_Head_Angle(const JOINT_GEOMETRY& geometry, int head_switch)
{
    if (geometry.Joint_Kind != JOINT_COLUMN_HEAD || geometry.Joint_Variant != 1 ||
        geometry.Side_Selection != JOINT_SIDES_BOTH || head_switch != 0) {
        return 0.0;
    }
    auto top_overhang = [](const JOINT_SIDE& side) {
        // Negative overhangs count as 0, and other connection kinds have none.
        return side.Connection_Kind == CONNECTION_END_PLATE ? std::max(side.End_Plate_Overhang_Top, 0.0) : 0.0;
    };
    // The rise across the column depth: a height offset of 20 over h = 300 with equal overhangs
    // gives 0.0666 rad, or 3.8°.
    return std::atan2(geometry.Beam_Height_Offset + top_overhang(geometry.Side[0]) - top_overhang(geometry.Side[1]),
                      geometry.Column_Profile.h);
}

double Calc_Beam_Axis_Offset(const JOINT_GEOMETRY& geometry)
{
    if (geometry.Side_Selection != JOINT_SIDES_BOTH) {
        return 0.0;
    }
    const int plain = geometry.Joint_Kind == JOINT_FRAME_CORNER && geometry.Joint_Variant == 2 ? 1 : 0;
    const STEEL_PROFILE& column = geometry.Column_Profile;
    auto mean_angle = [](const JOINT_SIDE& side) {
        return (side.Beam_Inclination + side.Haunch_Angle) / 2.0 * Degrees_to_Radians;
    };
    auto end_plate_term = [](const JOINT_SIDE& side, double m) {
        return side.Connection_Kind == CONNECTION_END_PLATE ? side.End_Plate.T * std::tan(m) : 0.0;
    };
    const JOINT_SIDE& s0 = geometry.Side[0];
    double y_0 = Calc_Haunched_Centroid_Height(s0, plain);
    const bool both_0 = s0.Beam_Haunched && s0.Haunch_Both_Flanges;
    const double m_0 = mean_angle(s0);
    // A side haunched at both flanges keeps the centroid of its equivalent profile without a slope
    // term.
    if (!both_0 && std::fabs(m_0) > Mean_Angle_Zero) {
        // Side 0 is carried over h - z_s of the column and side 1 below over z_s, so both heights
        // refer to the same column axis.
        y_0 += end_plate_term(s0, m_0) + (column.h - column.values.z_s) * std::tan(m_0);
    }
    const JOINT_SIDE& s1 = geometry.Side[1];
    const double H = geometry.Beam_Height_Offset;
    if (s1.Beam_Haunched && s1.Haunch_Both_Flanges) {
        return H + s1.Equivalent_Profile.values.z_s - y_0;
    }
    double y_1 = H + Calc_Haunched_Centroid_Height(s1, plain);
    const double m_1 = mean_angle(s1);
    if (std::fabs(m_1) > Mean_Angle_Zero) {
        y_1 += end_plate_term(s1, m_1) + column.values.z_s * std::tan(m_1);
    }
    // Level beams with centroids at 150 and 200 and H = 20 give 220 - 150 = 70.
    return y_1 - y_0;
}

double Calc_Clear_Web_Height(const STEEL_PROFILE& profile, double a, double t_limit)
{
    double corner_top = 0.0, corner_bottom = 0.0;
    Get_Profile_Corner_Sizes(&profile, &corner_top, &corner_bottom, nullptr, nullptr);
    if (t_limit < Length_Given) {
        t_limit = profile.t_w;
    }
    const double w = Weld_Leg(a, t_limit);
    // Weld and corner share the same space, so the larger counts, not the sum: h = 300, flanges of
    // 15, corners of 27 and a leg of 7.07 leave 300 - 54 - 30 = 216. The result is not limited at
    // 0.
    return profile.h - std::max(w, corner_top) - std::max(w, corner_bottom) - profile.t_fo - profile.t_fu;
}

int Is_High_Strength_Joint_Steel(const JOINT_GEOMETRY& geometry, int side, int any)
{
    // The range test comes before the side is used as an index.
    if (!EC3_NAD_Version || side < 0 || side > 1) {
        return 0;
    }
    const JOINT_SIDE& s = geometry.Side[side];
    const bool a = Is_High_Strength_Steel(Grade_Yield_Strength(s.Beam_Profile.steel)) != 0;
    // A splice is judged by the beam steel alone, so the switch any has no effect here.
    if (geometry.Joint_Kind == JOINT_BEAM_SPLICE) {
        return a ? 1 : 0;
    }
    const bool b = Is_High_Strength_Steel(Grade_Yield_Strength(geometry.Column_Profile.steel)) != 0;
    const STEEL_MATERIAL* third = s.Connection_Kind == CONNECTION_END_PLATE       ? &s.End_Plate.Material
                                  : s.Connection_Kind == CONNECTION_FLANGE_ANGLES ? &s.Flange_Angle_Profile.steel
                                                                                  : nullptr;
    // Other connection kinds bring no third steel, so beam and column decide alone.
    if (third == nullptr) {
        return (any ? a || b : a && b) ? 1 : 0;
    }
    const bool c = Is_High_Strength_Steel(Grade_Yield_Strength(*third)) != 0;
    return (any ? a || b || c : a && b && c) ? 1 : 0;
}
