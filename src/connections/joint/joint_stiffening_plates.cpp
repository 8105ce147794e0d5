// The plate that stiffens the tension zone of a joint side (head plate, tension plate or transverse stiffener) and
// the transverse web stiffener, with their defaults: a dimension below 0.1 mm is taken from the profiles.

#include "connections/joint/joint_geometry_functions.h"

#include "sections/checks/plate_classification.h"

namespace {

constexpr double Length_Given = 0.1;
/// The first bolt row counts as below the top overhang from this margin on (mm).
constexpr double Row_Position_Tolerance = 0.001;

double Given_or(double value, double fallback)
{
    // An entry of 0.05 mm gives way to the fallback, while 0.1 mm is kept.
    return value < Length_Given ? fallback : value;
}

void Clear(JOINT_STIFFENING_PLATE& plate)
{
    plate.Exists = 0;
    plate.Cutout = 0.0;
    plate.Weld_Flange = 0.0;
    plate.Weld_Web = 0.0;
    Reset_Plate(&plate.Plate);
}

// Marks the plate as existing without testing any flag; the callers decide beforehand whether the
// tension plate applies.
void Take_Tension_Plate(const JOINT_GEOMETRY& g, JOINT_STIFFENING_PLATE& out)
{
    Copy_Plate(&g.Tension_Plate, &out.Plate);
    out.Exists = 1;
    out.Weld_Flange = g.Tension_Plate_Weld_Flange;
    out.Weld_Web = g.Tension_Plate_Weld_Web;
    out.Cutout = 0.0;
}

void Take_Column_Stiffener(const JOINT_GEOMETRY& g, JOINT_STIFFENING_PLATE& out)
{
    const STEEL_PROFILE& column = g.Column_Profile;
    // Exists receives the stiffener count, so it can be greater than 1 and should be tested for
    // being non-zero or positive. With no stiffener the rest of the result stays as the caller
    // prepared it.
    out.Exists = g.Column_Stiffener_Count;
    if (out.Exists <= 0) {
        return;
    }
    Copy_Plate(&g.Column_Stiffener, &out.Plate);
    out.Plate.B = Given_or(out.Plate.B, Calc_Outstand_Width(&column));
    // The default length is the clear depth between the flanges: a 300 mm column with 19 mm
    // flanges gives 262 mm.
    out.Plate.L = Given_or(out.Plate.L, column.h - column.t_fo - column.t_fu);
    out.Weld_Flange = g.Column_Stiffener_Weld_Flange;
    out.Weld_Web = g.Column_Stiffener_Weld_Web;
    out.Cutout = g.Column_Stiffener_Cutout;
}

// Exists is not set here; the caller has already stored the stiffener kind in it. The default
// width comes from the beam profile, the length from the equivalent profile.
void Take_Beam_Stiffener(const JOINT_SIDE& side, JOINT_STIFFENING_PLATE& out)
{
    const STEEL_PROFILE& equivalent = side.Equivalent_Profile;
    Copy_Plate(&side.Beam_Stiffener, &out.Plate);
    out.Plate.B = Given_or(out.Plate.B, Calc_Outstand_Width(&side.Beam_Profile));
    out.Plate.L = Given_or(out.Plate.L, equivalent.h - equivalent.t_fo - equivalent.t_fu);
    out.Weld_Flange = side.Beam_Stiffener_Weld_Flange;
    out.Weld_Web = side.Beam_Stiffener_Weld_Web;
    out.Cutout = side.Beam_Stiffener_Cutout;
}

/// The tension plate of a welded frame corner, as the flange of the beam's T-stub.
void Take_Welded_Corner_Plate(const JOINT_GEOMETRY& g, const JOINT_SIDE& side, JOINT_STIFFENING_PLATE& out)
{
    const STEEL_PROFILE& column = g.Column_Profile;
    const STEEL_PROFILE& beam = side.Beam_Profile;
    Take_Tension_Plate(g, out);
    // In variant 2 the plate continues the column flange and runs over the beam's equivalent
    // depth; otherwise it continues the beam flange and runs over the column depth. The length
    // replaces any entry and loses one flange thickness: 300 mm with a 15 mm flange gives 285 mm.
    if (g.Joint_Variant == 2) {
        out.Plate.T = Given_or(out.Plate.T, column.t_fo);
        out.Plate.B = Given_or(out.Plate.B, column.b_o);
        out.Plate.L = side.Equivalent_Profile.h - side.Equivalent_Profile.t_fo;
    } else {
        out.Plate.T = Given_or(out.Plate.T, beam.t_fo);
        out.Plate.B = Given_or(out.Plate.B, beam.b_o);
        out.Plate.L = column.h - column.t_fo;
    }
}

bool Tension_Plate_Flagged(const JOINT_GEOMETRY& g)
{
    return g.Tension_Plate_Flag != 0 || g.Tension_Plate_Option != 0;
}

} // namespace

// The choice goes from the special cases to the general one: nothing for splices and mitred
// corners, then the head plate of a welded corner, the beam stiffener, the tension plate and at
// last the column stiffener. This function and Find_T_Stub_Flange_Plate call each other, but with
// head_plate 0, and from there no call leads back, so the recursion ends.
void Find_Web_Stiffener_Plate(const JOINT_GEOMETRY& g, int side, int head_plate, JOINT_STIFFENING_PLATE& out)
{
    // Exists and Weld_Flange are not reset here. They must be cleared before the call, as both
    // callers in this source do; otherwise an early return leaves old values in them.
    out.Weld_Web = 0.0;
    out.Cutout = 0.0;
    Reset_Plate(&out.Plate);
    if (side < 0 || side > 1 || g.Joint_Kind == JOINT_BEAM_SPLICE) {
        return;
    }
    const JOINT_SIDE& s = g.Side[side];
    if (g.Joint_Kind == JOINT_FRAME_CORNER) {
        if (g.Joint_Variant == 3) {
            return;
        }
        if (s.Connection_Kind == CONNECTION_WELDED && g.Joint_Variant == 1 && head_plate) {
            Find_T_Stub_Flange_Plate(g, side, 0, out);
            if (out.Exists) {
                // The plate found spans the full width and is split into the two parts next to the
                // web: (300 − 10) / 2 = 145 mm.
                out.Plate.B = (out.Plate.B - g.Column_Profile.t_w) / 2.0; // beside the column web
            }
            return;
        }
    }
    if ((g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD) && g.Joint_Variant == 2) {
        // Exists takes the stiffener kind. If that is zero, the search goes on with the tension
        // plate and the column stiffener.
        out.Exists = s.Beam_Stiffener_Kind;
        if (out.Exists) {
            Take_Beam_Stiffener(s, out);
            return;
        }
    }
    if (head_plate && g.Tension_Plate_Flag) {
        Find_T_Stub_Flange_Plate(g, side, 0, out);
        return;
    }
    Take_Column_Stiffener(g, out);
}

void Find_Web_Stiffener_Plate_Guarded(const JOINT_GEOMETRY& g, int side, int head_plate, JOINT_STIFFENING_PLATE* out)
{
    if (out == nullptr) {
        return;
    }
    // Clears every field first, which the unguarded function relies on.
    Clear(*out);
    Find_Web_Stiffener_Plate(g, side, head_plate, *out);
}

void Find_T_Stub_Flange_Plate(const JOINT_GEOMETRY& g, int side, int head_plate, JOINT_STIFFENING_PLATE& out)
{
    Clear(out);
    if (side < 0 || side > 1 || g.Joint_Kind == JOINT_BEAM_SPLICE) {
        return;
    }
    const JOINT_SIDE& s = g.Side[side];
    const STEEL_PROFILE& column = g.Column_Profile;
    if (g.Joint_Kind == JOINT_FRAME_CORNER) {
        if (g.Joint_Variant == 3) {
            return;
        }
        // A head plate asked for in variant 1 is not answered here; it runs on to the stiffener
        // search further down.
        if (s.Connection_Kind == CONNECTION_WELDED && (!head_plate || g.Joint_Variant != 1)) {
            Take_Welded_Corner_Plate(g, s, out);
            return;
        }
        if (s.Connection_Kind != CONNECTION_WELDED && g.Joint_Variant == 2) {
            if (Tension_Plate_Flagged(g)) {
                Take_Tension_Plate(g, out);
                // The separately entered thickness replaces the one copied with the plate, and the
                // length is the beam's clear depth.
                out.Plate.T = g.Tension_Plate_Thickness;
                out.Plate.B = Given_or(out.Plate.B, s.Beam_Profile.b_o);
                out.Plate.L = s.Beam_Profile.h - s.Beam_Profile.t_fo - s.Beam_Profile.t_fu;
            } else {
                Find_Web_Stiffener_Plate(g, side, 0, out);
            }
            return;
        }
    }
    if (g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 2) {
        return;
    }
    // Without a flagged tension plate, or when the head plate is asked for, the transverse
    // stiffener acts as the flange plate.
    if (head_plate || !Tension_Plate_Flagged(g)) {
        Find_Web_Stiffener_Plate(g, side, 0, out);
        const bool corner_or_head = g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD;
        // The first row then lies no higher than the end of the overhang, so no bolt row sits in
        // the overhang: a row at 60 mm with no overhang qualifies, a row at 40 mm with a 90 mm
        // overhang does not.
        const bool row_below_overhang = s.Connection_Kind == CONNECTION_END_PLATE &&
                                        s.First_Row_Distance > s.End_Plate_Overhang_Top - Row_Position_Tolerance;
        const bool welded_head = g.Joint_Kind == JOINT_COLUMN_HEAD && s.Connection_Kind == CONNECTION_WELDED;
        if (out.Exists && corner_or_head && g.Joint_Variant == 1 && (row_below_overhang || welded_head)) {
            // The stiffener is welded through: its welds are as thick as the plate.
            out.Weld_Flange = out.Plate.T;
            out.Weld_Web = out.Plate.T;
            out.Cutout = 0.0;
        }
        return;
    }
    // The remaining joints with a flagged tension plate: it lies between the column flanges, as
    // wide as the column's b_u unless a width is given.
    Take_Tension_Plate(g, out);
    out.Plate.T = g.Tension_Plate_Thickness;
    out.Plate.B = Given_or(out.Plate.B, column.b_u);
    out.Plate.L = column.h - column.t_fo - column.t_fu;
}

void Get_T_Stub_Flange_Plate(const JOINT_GEOMETRY& g, int side, int head_plate, JOINT_STIFFENING_PLATE* plate)
{
    if (plate != nullptr) {
        Find_T_Stub_Flange_Plate(g, side, head_plate, *plate);
    }
}
