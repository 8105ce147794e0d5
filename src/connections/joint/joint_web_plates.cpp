// The mean length of a supplementary web plate (EN 1993-1-8 6.2.6.1: the plate reaches the stiffeners or spans
// the beam height), the web plate of a side with its defaults, and the mean lever of the bolt rows.

#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_geometry_functions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Degrees_to_Radians = 0.017453292519943295;
// A length below this (mm) counts as not given and is replaced by a default or left out of the
// formula.
constexpr double Length_Given = 0.1;
// Smallest weld throat that counts, and the margin it keeps to the plate thickness;
// Calc_Mean_Bolt_Row_Lever also uses it as the smallest usable sum of weights.
constexpr double Weld_Tolerance = 0.001;
/// A plate counts as within the straight web depth up to this margin (mm).
constexpr double Web_Depth_Tolerance = 0.01;

/// The weld leg √2·a of a web plate that fits in the straight web: 0 otherwise.
double Web_Plate_Weld_Leg(double a, double t_plate, double t_web, double b_plate, double d)
{
    // A plate without a thickness is judged with the web thickness, the same default that
    // Get_Web_Plate fills in.
    const double t = t_plate < Length_Given ? t_web : t_plate;
    // The throat must stay below the plate thickness and the plate within the web depth. With a =
    // 5, t = 8, b_plate = 200 and d = 200 the leg is 7.07. A width of 0, meaning not given, passes
    // the width test.
    const bool fits = a >= Weld_Tolerance && a <= t - Weld_Tolerance && b_plate <= d + Web_Depth_Tolerance;
    return fits ? std::sqrt(2.0) * a : 0.0;
}

// Gives 0 when no stiffener plate exists, so the length formulas can subtract the result without a
// case of their own.
double Stiffener_Thickness(const JOINT_GEOMETRY& g, int side, int head_plate)
{
    JOINT_STIFFENING_PLATE plate;
    Find_Web_Stiffener_Plate_Guarded(g, side, head_plate, &plate);
    return plate.Exists ? plate.Plate.T : 0.0;
}

double T_Stub_Plate_Thickness(const JOINT_GEOMETRY& g, int side, int head_plate)
{
    JOINT_STIFFENING_PLATE plate;
    Find_T_Stub_Flange_Plate(g, side, head_plate, plate);
    return plate.Exists ? plate.Plate.T : 0.0;
}

double Side_Height(const JOINT_SIDE& side)
{
    return side.Equivalent_Profile.h;
}

// A negative overhang, where the end plate stops short of the beam edge, counts as 0.
double Top_Overhang(const JOINT_SIDE& side)
{
    return side.Connection_Kind == CONNECTION_END_PLATE ? std::max(side.End_Plate_Overhang_Top, 0.0) : 0.0;
}

/// The column web plate spans the beam heights of the sides in use.
double Span_of_Beams(const JOINT_GEOMETRY& g)
{
    const double H = g.Beam_Height_Offset;
    const double h_0 = Side_Height(g.Side[0]), h_1 = Side_Height(g.Side[1]);
    switch (g.Side_Selection) {
    case JOINT_SIDES_0:
        return h_0;
    case JOINT_SIDES_1:
        return h_1;
    default:
        // H is the level of side 1 below side 0, and may be negative. With h_0 = h_1 = 300, H = 50
        // gives 350 - 0 = 350, and H = -50 gives 300 + 50 = 350: the span runs from the higher top
        // edge to the lower bottom edge in both cases.
        return std::max(H + h_1, h_0) - std::min(H, 0.0);
    }
}

// Starts from the stiffener distance D and takes off the weld legs and the plate thicknesses that
// reach into it. The result may be negative; Calc_Web_Plate_Mean_Length cuts it at 0.
double Beam_Web_Plate_Length(const JOINT_GEOMETRY& g, int switch_1)
{
    // The clamp keeps the index at 0 or 1 for any selection value.
    const int s = std::clamp(g.Side_Selection, 0, 1);
    const JOINT_SIDE& side = g.Side[s];
    if (side.Beam_Web_Plate_Count <= 0) {
        return 0.0;
    }
    const double D = side.Beam_Stiffener_Distance;
    if (side.Beam_Stiffener_Kind < BEAM_STIFFENER_TRANSVERSE) {
        return D;
    }
    const STEEL_PROFILE& beam = side.Beam_Profile;
    const double w = Web_Plate_Weld_Leg(side.Beam_Web_Plate_Weld, side.Beam_Web_Plate.T, beam.t_w,
                                        side.Beam_Web_Plate.B, beam.values.d_w);
    double t_st = Stiffener_Thickness(g, s, 0);
    const bool corner_2 = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2;
    // In a welded corner of variant 2 half the thickness goes off, with the T-stub flange plate
    // added to the stiffener unless the tension plate flag is set. D = 300, w = 7, t_st = 10 and a
    // 12 mm flange plate give 300 - 14 - 11 = 275.
    if (corner_2 && side.Connection_Kind == CONNECTION_WELDED) {
        if (!g.Tension_Plate_Flag) {
            t_st += T_Stub_Plate_Thickness(g, s, 0);
        }
        return D - 2.0 * w - t_st / 2.0;
    }
    const int given = side.Transformation_Parameter_Given;
    if (corner_2 && (given == 0 || given == 2) && !switch_1) {
        return D - t_st - 2.0 * w;
    }
    if (corner_2) {
        const double c = beam.rolled ? beam.r_u : (beam.butt_weld_u ? 0.0 : std::sqrt(2.0) * beam.a_u);
        const double alpha = side.Beam_Inclination * Degrees_to_Radians;
        // Without switch_1 the slope factors are 1 and 0, and the formula below falls back to D -
        // t_st - 2w.
        const double k_c = switch_1 ? std::cos(alpha) : 1.0;
        const double k_t = switch_1 ? std::tan(alpha) : 0.0;
        const double m = t_st / 2.0 + w;
        const double d = side.Fastener.D;
        // One end loses m square to the plate, the sloping end m / k_c plus a share that grows
        // with the tangent. For D = 300, m = 12, 10 degrees, d = 20, t_fu = 10 and c = 15: 300 -
        // 12 - (12.19 + 35 * 0.1763) = 269.6.
        return D - m - (m / k_c + (d / 2.0 + beam.t_fu + c) * k_t);
    }
    return D - t_st - 2.0 * w;
}

double Column_Plate_without_Stiffeners(const JOINT_GEOMETRY& g, int switch_2, double w)
{
    const STEEL_PROFILE& column = g.Column_Profile;
    if (g.Joint_Kind == JOINT_BEAM_TO_COLUMN || g.Joint_Kind == JOINT_COLUMN_HEAD) {
        if (g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 1 && Joint_Model_Legacy) {
            const double H = g.Beam_Height_Offset;
            const double u_0 = -Top_Overhang(g.Side[0]);
            const double u_1 = H - Top_Overhang(g.Side[1]);
            // The older model measures from the mean of the two top edges, overhangs included, to
            // the lower bottom edge. H = 50, both heights 300 and no overhang give 350 - 25 = 325,
            // where Span_of_Beams gives 350.
            return std::max(H + Side_Height(g.Side[1]), Side_Height(g.Side[0])) - (u_0 + u_1) / 2.0;
        }
        return Span_of_Beams(g);
    }
    if (g.Joint_Variant == 1 && switch_2) {
        return Span_of_Beams(g);
    }
    const int s = std::clamp(g.Side_Selection, 0, 1);
    const JOINT_SIDE& side = g.Side[s];
    const bool sloped = g.Joint_Variant == 1 && g.Column_Inclination_Switch && side.Beam_Inclined;
    const double alpha = side.Beam_Inclination * Degrees_to_Radians;
    const double k_c = sloped ? std::cos(alpha) : 1.0;
    const double k_t = sloped ? std::tan(alpha) : 0.0;
    const double h_wc = column.h - column.t_fo - column.t_fu;
    const bool tension_plate_path = g.Tension_Plate_Flag || g.Tension_Plate_Option;
    const double t_p = tension_plate_path ? 0.0 : T_Stub_Plate_Thickness(g, s, 0);
    // The slope is taken at the middle of the clear column web, which makes this a mean length.
    // Height 400, h_wc = 260 and 10 degrees, with w and t_p at 0, give 400 - 0.1763 * 130 = 377.1.
    double l_s = Side_Height(side) - (w + t_p) / k_c - k_t * h_wc / 2.0;
    const double t_z = g.Tension_Plate_Thickness;
    // The tension plate counts only where no T-stub flange plate was deducted above, so that one
    // of the two shortens the length and not both. A top overhang of the end plate gives its
    // amount back.
    if (t_z > Length_Given && t_p < Length_Given) {
        const double h_po =
            side.Connection_Kind == CONNECTION_END_PLATE ? std::max(side.End_Plate_Overhang_Top, 0.0) : 0.0;
        l_s -= t_z / k_c - h_po;
    }
    return l_s;
}

double Column_Plate_with_Stiffeners(const JOINT_GEOMETRY& g, int switch_2, double w)
{
    const STEEL_PROFILE& column = g.Column_Profile;
    const int s = g.Joint_Kind == JOINT_FRAME_CORNER ? std::clamp(g.Side_Selection, 0, 1) : 0;
    const double t_st = Stiffener_Thickness(g, s, switch_2);
    const double D = g.Column_Stiffener_Distance;
    const bool variant_1 = g.Joint_Variant == 1;
    const bool corner_or_head = g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD;
    if (g.Joint_Kind == JOINT_BEAM_TO_COLUMN || g.Joint_Kind == JOINT_BEAM_SPLICE ||
        (g.Joint_Kind == JOINT_COLUMN_HEAD && Joint_Model_Legacy) || (corner_or_head && variant_1 && switch_2)) {
        // Straight ends: both weld legs and a whole stiffener thickness go off, but only half of
        // it with Tension_Plate_Option. D = 300, w = 7 and t_st = 10 give 276, or 281 with the
        // option.
        double l_s = D - 2.0 * w - t_st / 2.0;
        if (!g.Tension_Plate_Option) {
            l_s -= t_st / 2.0;
        }
        return l_s;
    }
    // k_c and k_t hold the slope of one end of the plate, k_c2 and k_t2 that of the other; 1 and 0
    // mean a square end.
    double k_c = 1.0, k_t = 0.0, k_c2 = 1.0, k_t2 = 0.0;
    if (g.Joint_Kind == JOINT_FRAME_CORNER) {
        const JOINT_SIDE& side = g.Side[s];
        if (side.Beam_Inclined) {
            const double alpha = side.Beam_Inclination * Degrees_to_Radians;
            k_c = std::cos(alpha);
            k_t = std::tan(alpha);
        }
        if (variant_1 && g.Column_Inclination_Switch) {
            k_c2 = k_c;
            k_t2 = k_t;
        }
    } else {
        const double A = Calc_Column_Head_Angle(g, switch_2);
        k_c = std::cos(A);
        k_t = std::fabs(std::tan(A));
        if (g.Tension_Plate_Flag) {
            k_c2 = k_c;
            k_t2 = k_t;
        } else {
            const double A2 = std::atan2(g.Beam_Height_Offset, column.h);
            k_c2 = std::cos(A2);
            // The minus sign makes a positive height offset lengthen the plate: offset 40,
            // column.h = 200 and h_wc = 180 add 0.2 * 90 = 18 in the last formula.
            k_t2 = -std::tan(A2);
        }
    }
    const double t_q = T_Stub_Plate_Thickness(g, s, switch_2);
    // Half the T-stub flange plate where there is one, otherwise half the stiffener. With a
    // tension plate option or flag nothing is taken off at this end.
    double q = t_q > 0.0 ? t_q / 2.0 : t_st / 2.0;
    if (g.Tension_Plate_Option || g.Tension_Plate_Flag) {
        q = 0.0;
    }
    const double m = D - w / k_c2 - q / k_c2;
    const double h_wc = column.h - column.t_fo - column.t_fu;
    // This form counts both slopes, and equal slopes cancel, as parallel ends leave the mean
    // length unchanged. The form below uses the second slope alone.
    if (g.Column_Slope_Formula_Switch && !g.Tension_Plate_Option && !g.Tension_Plate_Flag) {
        return h_wc * (k_t - k_t2) / 2.0 + m - (w + t_st / 2.0) / k_c;
    }
    return m - k_t2 * h_wc / 2.0 - (w + t_st / 2.0);
}

double Column_Web_Plate_Length(const JOINT_GEOMETRY& g, int switch_2)
{
    if (g.Column_Web_Plate_Count <= 0) {
        return 0.0;
    }
    const STEEL_PROFILE& column = g.Column_Profile;
    const double w = Web_Plate_Weld_Leg(g.Column_Web_Plate_Weld, g.Column_Web_Plate.T, column.t_w, g.Column_Web_Plate.B,
                                        column.values.d_w);
    if (g.Column_Stiffener_Count < 1) {
        return Column_Plate_without_Stiffeners(g, switch_2, w);
    }
    return Column_Plate_with_Stiffeners(g, switch_2, w);
}

} // namespace

// Splices, frame corners of variant 3 and a mode other than beam or column give 0. So does a plate
// whose deductions use up its whole length.
double Calc_Web_Plate_Mean_Length(const JOINT_GEOMETRY& geometry, int switch_1, int switch_2, int mode)
{
    if (geometry.Joint_Kind == JOINT_BEAM_SPLICE ||
        (geometry.Joint_Kind == JOINT_FRAME_CORNER && geometry.Joint_Variant == 3)) {
        return 0.0;
    }
    double l_s = 0.0;
    if (mode == WEB_PLATE_OF_BEAM) {
        l_s = Beam_Web_Plate_Length(geometry, switch_1);
    } else if (mode == WEB_PLATE_OF_COLUMN) {
        l_s = Column_Web_Plate_Length(geometry, switch_2);
    }
    return std::max(l_s, 0.0);
}

// Fills count and plate for one side. Both are cleared before the configuration is tested, so a
// joint that has no such plate leaves a count of 0 and a reset plate. Lengths given in the record
// are kept; only missing ones are derived.
void Get_Web_Plate(const JOINT_GEOMETRY& geometry, int side, int switch_2, int* count, STEEL_PLATE* plate, int beam)
{
    if (count == nullptr || plate == nullptr) {
        return;
    }
    *count = 0;
    Reset_Plate(plate);
    const JOINT_GEOMETRY& g = geometry;
    if (g.Joint_Kind == JOINT_BEAM_SPLICE || side < 0 || side > 1) {
        return;
    }
    const bool corner_or_head = g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD;
    // Corners and heads of variant 1 and corners of variant 3 carry no beam web plate; those of
    // variant 2 carry no column web plate.
    if (beam &&
        ((corner_or_head && g.Joint_Variant == 1) || (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3))) {
        return;
    }
    if (!beam && corner_or_head && g.Joint_Variant == 2) {
        return;
    }
    const JOINT_SIDE& s = g.Side[side];
    const STEEL_PROFILE& profile = beam ? s.Beam_Profile : g.Column_Profile;
    *count = beam ? s.Beam_Web_Plate_Count : g.Column_Web_Plate_Count;
    if (*count <= 0) {
        return;
    }
    Copy_Plate(beam ? &s.Beam_Web_Plate : &g.Column_Web_Plate, plate);
    // The thickness must be settled first because the clear web height below is worked out with
    // it.
    if (plate->T < Length_Given) {
        plate->T = profile.t_w;
    }
    if (plate->B < Length_Given) {
        const double a = beam ? s.Beam_Web_Plate_Weld : g.Column_Web_Plate_Weld;
        plate->B = Calc_Clear_Web_Height(profile, a, plate->T);
    }
    if (plate->L < Length_Given) {
        // Works from the geometry, not from the plate completed here, so the defaults set above do
        // not enter the length.
        plate->L = beam ? Calc_Web_Plate_Mean_Length(g, s.Beam_Haunched, 0, WEB_PLATE_OF_BEAM)
                        : Calc_Web_Plate_Mean_Length(g, 0, switch_2, WEB_PLATE_OF_COLUMN);
        const double alpha_c = Calc_Column_Head_Angle(g, 0);
        if (!beam && g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 1 && switch_2 && side == 1 &&
            alpha_c > 0.0) {
            // On side 1 of a sloping head the plate is shorter by the drop across the column:
            // column.h = 200 at 5 degrees takes off 17.5. A length given in the record does not
            // come here.
            plate->L -= g.Column_Profile.h * std::tan(alpha_c);
        }
    }
}

// Averages the row distances from the compression point, each row weighted by its share of a full
// row of bolts. Connections other than end plates, and sides without bolts, give 0.
double Calc_Mean_Bolt_Row_Lever(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result)
{
    if (side < 0 || side > 1) {
        return 0.0;
    }
    const JOINT_SIDE& s = geometry.Side[side];
    if (s.Connection_Kind != CONNECTION_END_PLATE || s.Bolts_per_Row <= 0) {
        return 0.0;
    }
    const int selected = geometry.Rows_Individually ? TENSION_ROWS_INDIVIDUAL : TENSION_ROWS_IN_GROUPS;
    // With a result only the tension rows of the chosen model count, without one all rows of the
    // side. The clamp keeps the loop within the row limit.
    const int rows =
        std::clamp(result != nullptr ? result->Tension_Row_Count[selected] : s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    const int* bolts = result != nullptr ? result->Row_Bolt_Count : s.Row_Bolt_Count;
    const double* pitch = result != nullptr ? result->Row_Pitch : s.Row_Pitch;
    const double t_fu = result != nullptr ? result->Beam_Profile.t_fu : s.Beam_Profile.t_fu;
    const double h_pu = result != nullptr ? result->End_Plate_Overhang_Bottom : s.End_Plate_Overhang_Bottom;
    const double e_o = result != nullptr ? result->First_Row_Distance : s.First_Row_Distance;
    // A bottom overhang below -0.1 enlarges the thickness: t_fu = 10 and h_pu = -5 give 15.
    const double t_bottom = h_pu < -Length_Given ? t_fu - h_pu : t_fu;
    // Distances from the centre of the bottom flange, the lower compression point of the end plate.
    double h = s.End_Plate.L - t_bottom / 2.0 - (h_pu + e_o);
    double weighted = 0.0, weights = 0.0;
    for (int k = 0; k < rows; ++k) {
        // A full row weighs 1. Rows at 325 and 245 with 4 and 2 of 4 bolts give (325 + 0.5 * 245)
        // / 1.5 = 298.3.
        const double g = static_cast<double>(bolts[k]) / s.Bolts_per_Row;
        weighted += g * h;
        weights += g;
        // pitch[k] leads from row k to the next row down, so the lever is lowered only after row k
        // has been counted.
        h -= pitch[k];
    }
    return weights > Weld_Tolerance ? weighted / weights : 0.0;
}
