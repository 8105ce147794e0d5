// Stiffener geometry of frame corners and column heads, measured from the beam's top edge at the column face.

#include "connections/joint/joint_corner_positions.h"

#include "connections/joint/joint_column_positions.h"
#include "connections/joint/joint_geometry_functions.h"

#include <cmath>

namespace joint_detail {
namespace {

// Computes the distances between stiffeners in the column and in the beam, and the angles and
// lengths of the diagonals that span them. The column routine starts from the flange lines of the
// used beam, corrects for slope, strap or plate, and passes the stored distance on to the
// diagonal. The beam routine chooses between a haunched formula, a frame corner formula and the
// plain flange centre distance. Both write their results into the record, and
// Column_Diagonal_Active and Beam_Diagonal_Active must be settled before they run.
constexpr double Degrees_to_Radians = 0.017453292519943295;
constexpr double Radians_to_Degrees = 57.29577951308232;
constexpr double Length_Given = 0.1;
/// Transformation_Parameter_Given: 1 given by the user, 2 taken from the annex.
constexpr int Transformation_Given_by_User = 1;
// A third value, 0, is tested directly below and leads to corrections of its own.
constexpr int Transformation_from_Annex = 2;
/// Column heads carry a haunch on both beams.
constexpr double Head_Haunch_Count = 2.0;

// The Beam_Inclined switch decides: a stored inclination without it counts as level.
double Beam_Alpha(const JOINT_SIDE& s)
{
    return s.Beam_Inclined ? s.Beam_Inclination * Degrees_to_Radians : 0.0;
}

double T_Stub_Plate_Thickness(const JOINT_GEOMETRY& g, int side)
{
    JOINT_STIFFENING_PLATE plate;
    Get_T_Stub_Flange_Plate(g, side, 0, &plate);
    return plate.Plate.T;
}

double Positive(double x)
{
    return x > 0.0 ? x : 0.0;
}

/// atan and hypotenuse of the diagonal over a clear web height.
void Diagonal_of(double y, double h_w, double& angle, double& length)
{
    // Without a clear web height there is no diagonal, and the division below would fail.
    // Otherwise y = h_w = 200 gives 45° and a length of 282.8.
    if (h_w <= Length_Given) {
        angle = length = 0.0;
        return;
    }
    angle = std::atan(y / h_w) * Radians_to_Degrees;
    length = std::hypot(h_w, y);
}

void Column_Diagonal(JOINT_GEOMETRY& g, const JOINT_SIDE& s, int side, double d_st, double cos_a, double alpha)
{
    const STEEL_PROFILE& c = g.Column_Profile;
    const double h_w = c.h - c.t_fo - c.t_fu;
    const double t_st = g.Column_Stiffener.T;
    // Half the stiffener thickness comes off at the lower end. For a level welded beam with d_st =
    // 300, t_st = 10 and a 16 mm T-stub plate, y = 300 − 5 − 8 = 287.
    double y = d_st - t_st / 2.0;
    if (s.Connection_Kind == CONNECTION_WELDED) {
        y -= T_Stub_Plate_Thickness(g, side) / 2.0 / cos_a;
    } else if (!g.Tension_Strap && !g.Head_Plate_Effective) {
        // With a strap or an effective head plate nothing comes off at the upper end, as d_st was
        // already measured to that level.
        y -= t_st / 2.0 / cos_a;
    }
    if (s.Beam_Inclined && g.Column_Diagonal_Type == 0) {
        // For diagonal type 0 the rise of the sloping beam across the column web shortens the
        // vertical leg.
        y -= std::tan(alpha) * h_w;
    }
    Diagonal_of(y, h_w, g.Column_Diagonal_Angle, g.Column_Diagonal_Length);
}

/// Frame corners and column heads of variant 2 with a haunched beam: from the end of the haunch.
double Haunched_Variant_2_Distance(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, int side, double t_a, double c)
{
    const bool head = g.Joint_Kind == JOINT_COLUMN_HEAD;
    const double k = head ? Head_Haunch_Count : 1.0;
    // The angle between haunch flange and beam. It must not be zero, because the terms below
    // divide by its sine or tangent.
    const double delta = (s.Haunch_Angle - s.Beam_Inclination) * Degrees_to_Radians;
    const double alpha = Beam_Alpha(s);
    const double t_fv = s.Haunch_Flange_Thickness, t_p = s.End_Plate.T;
    const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
    // The horizontal reach is the column depth plus one haunch, or two on a column head; dividing
    // by the cosine turns it into a length along the beam.
    double d = (k * s.Haunch_Length + g.Column_Profile.h) / c;
    if (end_plate && !head) {
        d += k * t_p / std::tan(delta);
    }
    d -= t_fv / (2.0 * std::sin(delta));
    if (head) {
        // A column head has a haunch flange at each end, so half its cut width comes off a second
        // time. At 12 mm thickness and 30° each deduction is 12 / (2 · 0.5) = 12 mm.
        return d - t_fv / (2.0 * std::sin(delta));
    }
    const double tan_tf2 = std::tan(alpha) * s.Beam_Profile.t_fu;
    if (s.Connection_Kind == CONNECTION_WELDED) {
        d -= tan_tf2;
        const double t = T_Stub_Plate_Thickness(g, side);
        if (t > Length_Given) {
            d -= t / (2.0 * c);
        }
    } else if (end_plate && !g.Tension_Strap && !g.Head_Plate_Effective) {
        d -= t_a / (2.0 * c) + t_p * std::tan(alpha);
        if (s.Transformation_Parameter_Given != Transformation_from_Annex) {
            d -= tan_tf2;
        }
    } else if (end_plate && g.Head_Plate_Effective) {
        d += s.End_Plate_Overhang_Top;
        if (s.Transformation_Parameter_Given == Transformation_Given_by_User) {
            d -= g.Tension_Plate_Thickness / c;
        }
    }
    return d;
}

// Corrects the base distance at its far end by connection. An end plate with a tension strap
// leaves the base unchanged.
double Frame_Corner_Distance(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, int side, double base, double t_a, double c)
{
    const double alpha = Beam_Alpha(s);
    const double t_p = s.End_Plate.T;
    const double tan_tf2 = std::tan(alpha) * s.Beam_Profile.t_fu;
    double d = base;
    if (s.Connection_Kind == CONNECTION_WELDED) {
        const double t = T_Stub_Plate_Thickness(g, side);
        if (t > Length_Given) {
            d -= t / (2.0 * c);
        }
        if (s.Transformation_Parameter_Given == Transformation_from_Annex) {
            d -= tan_tf2;
        }
    } else if (s.Connection_Kind == CONNECTION_END_PLATE && !g.Tension_Strap) {
        if (!g.Head_Plate_Effective) {
            d -= t_a / (2.0 * c);
        } else if (s.Transformation_Parameter_Given == Transformation_Given_by_User) {
            d += t_p * std::tan(alpha) - g.Tension_Plate_Thickness / c + s.End_Plate_Overhang_Top;
        } else {
            d += t_p * std::tan(alpha) + s.End_Plate_Overhang_Top;
            if (s.Transformation_Parameter_Given == 0) {
                d += tan_tf2;
            }
        }
    }
    return d;
}

} // namespace

void Settle_Frame_Corner_Stiffener_Lines(JOINT_GEOMETRY& g)
{
    const int side = g.Side_Selection == JOINT_SIDES_1 ? 1 : 0;
    const JOINT_SIDE& s = g.Side[side];
    const STEEL_PROFILE& c = g.Column_Profile;
    const double z_o = Upper_Flange_Line(s), z_u = Lower_Flange_Line(s);
    const double alpha_b = Beam_Alpha(s);
    const double t_fc = side == 0 ? c.t_fu : c.t_fo;
    double d_st = z_u - z_o;
    // This correction and the next have opposite signs, so they cancel for a beam without haunch
    // when both switches are set. At 10° and a 15 mm flange each is about 2.6 mm.
    if (g.Column_Inclination_Switch) {
        d_st -= std::tan(alpha_b) * t_fc;
    }
    if (g.Column_Slope_Formula_Switch && !s.Beam_Haunched) {
        d_st += std::tan(alpha_b) * t_fc;
    }
    const double alpha = g.Column_Inclination_Switch ? alpha_b : 0.0;
    const double cos_a = std::cos(alpha);
    const double h_po = s.Connection_Kind == CONNECTION_END_PLATE ? s.End_Plate_Overhang_Top : 0.0;
    if (g.Tension_Strap) {
        // Adding z_o back moves the upper end from the flange centre to the beam's top edge.
        d_st += z_o;
    } else if (g.Head_Plate_Effective) {
        // The upper end becomes the underside of the head plate: with z_o = 10, z_u = 290, an
        // overhang of 20 and a level 15 mm plate, 280 − (15 − 10 − 20) = 295. A negative overhang
        // counts as zero.
        d_st -= g.Tension_Plate_Thickness / cos_a - z_o - Positive(h_po);
    } else {
        const bool below_overhang = s.Connection_Kind == CONNECTION_END_PLATE && h_po < s.First_Row_Distance;
        const double t = T_Stub_Plate_Thickness(g, side);
        if ((s.Connection_Kind == CONNECTION_WELDED || below_overhang) && g.Column_Inclination_Switch &&
            t > Length_Given) {
            d_st += z_o - t / (2.0 * std::cos(alpha_b));
        }
    }
    // Stored before the diagonal is computed, which takes the same corrected distance as its
    // vertical leg.
    g.Column_Stiffener_Distance = d_st;
    if (g.Column_Diagonal_Active) {
        Column_Diagonal(g, s, side, d_st, cos_a, alpha);
    }
}

void Settle_Beam_Stiffener_Distance(JOINT_GEOMETRY& g, int side)
{
    JOINT_SIDE& s = g.Side[side];
    const STEEL_PROFILE& col = g.Column_Profile;
    // t_b is the column flange towards the beam and t_a the far one; the two swap places with the
    // side.
    const double t_a = side == 0 ? col.t_fo : col.t_fu, t_b = side == 0 ? col.t_fu : col.t_fo;
    const double c = s.Beam_Inclined ? std::cos(s.Beam_Inclination * Degrees_to_Radians) : 1.0;
    const bool variant_2 = g.Joint_Variant == 2 && g.Joint_Kind != JOINT_BEAM_TO_COLUMN;
    const bool corner = g.Joint_Kind == JOINT_FRAME_CORNER;
    double& d = s.Beam_Stiffener_Distance;
    if (variant_2 && s.Beam_Haunched) {
        d = Haunched_Variant_2_Distance(g, s, side, t_a, c);
    } else {
        const double base = variant_2 ? (col.h - t_b / 2.0) / c : col.h - t_b / 2.0;
        // A level beam on a 300 mm column with 15 mm flanges gives 300 − 7.5 − 7.5 = 285, the
        // distance between the flange centres.
        d = corner ? Frame_Corner_Distance(g, s, side, base, t_a, c) : base - t_a / (2.0 * c);
    }
    if (corner && g.Joint_Variant == 2 && s.Beam_Diagonal_Active) {
        const STEEL_PROFILE& b = s.Beam_Profile;
        const double y = d - s.Beam_Stiffener.T / 2.0;
        double length = 0.0;
        // The angle goes straight into the side, the length by way of a local into the stiffener
        // plate; without clear web height both become 0.
        Diagonal_of(y, b.h - b.t_fo - b.t_fu, s.Beam_Diagonal_Angle, length);
        s.Beam_Diagonal_Stiffener.L = length;
    }
}

} // namespace joint_detail
