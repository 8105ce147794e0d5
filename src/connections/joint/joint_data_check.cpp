// The data check of a joint: the normalisation by program level and joint kind, the splice-plate section of cover
// plate splices, and the checks of each connected side (joint_side_check.cpp).

#include "connections/joint/joint_data_check.h"

#include "connections/joint/joint_bolt_spacing.h"
#include "connections/joint/joint_column_positions.h"
#include "connections/joint/joint_copies.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_detailing_checks.h"
#include "connections/joint/joint_geometry_functions.h"
#include "connections/joint/joint_member_checks.h"
#include "connections/joint/joint_side_check.h"
#include "connections/joint/joint_tension_plate.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Beam inclinations the joint model handles (degrees).
constexpr double Max_Inclination = 70.0;
/// Contact shares of the compression (EN 1993-1-8 6.2.7.1 with the annex's additional rules).
constexpr double Max_Contact_Bolted = 0.75;
constexpr double Max_Contact_Welded = 1.0;
// Replaces the full share for welded connections while the annex rules are switched on.
constexpr double Max_Contact_Welded_with_Rules = 0.9;
/// The share of the T-stub resistance for an L-stub.
constexpr double Min_L_Stub_Fraction = 0.5;
constexpr double Max_L_Stub_Fraction = 0.9;
/// The largest gap of a splice (mm).
constexpr double Max_Splice_Gap = 20.0;
constexpr double Length_Given = 0.1;
/// The space before the side sections once an error was reported (cm).
constexpr double Section_Space_cm = 0.3;
constexpr int I_Sections[] = {FAMILY_I_SECTIONS};
// Flat bars are admitted only for cover plate splices; a column must be an I-section.
constexpr int I_Sections_and_Flat_Bars[] = {FAMILY_I_SECTIONS, FAMILY_FLAT_BARS};
constexpr int Flat_Bars[] = {FAMILY_FLAT_BARS};

// Side 0 alone decides. Normalise_Beam_Splice leaves the splice plate kind in place, so the answer
// is the same before and after normalisation.
bool Is_Cover_Plate_Splice(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
}

bool Has_Column(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind != JOINT_BEAM_SPLICE;
}

// The answer follows Side_Selection, which the normalisation may rewrite, so ask again afterwards
// instead of keeping an earlier result.
bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

bool Negligible(double t)
{
    return Is_Negligible_Thickness(t) == 1;
}

void Clamp_Inclination(JOINT_SIDE& s, double low, double high)
{
    s.Beam_Inclination = std::clamp(s.Beam_Inclination, low, high);
}

// Reduces the record to what the program level supports, before any rule of the joint kind reads
// it. Level 0 is cut to a single side, levels below 2 share a simplified block and leave early,
// and higher levels only have their values limited.
void Normalise_by_Level(JOINT_GEOMETRY& g, int just_read)
{
    const int level = Program_Variant_Level;
    const bool cover = Is_Cover_Plate_Splice(g);
    if (level == 0) {
        JOINT_SIDE& s0 = g.Side[0];
        if (s0.Bolt_Row_Count >= 1) {
            // Gives the rows a uniform layout, with the count capped at the array size: 4 rows
            // with 2 bolts per row fill entries 0 to 3 with 2.
            for (int i = 0; i < std::min(s0.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
                s0.Row_Bolt_Count[i] = s0.Bolts_per_Row;
                s0.Row_Flag[i] = ROW_INNER_PAIR;
            }
            if (s0.Connection_Kind == CONNECTION_WELDED) {
                s0.Column_End_Distance = 0.0;
            }
            s0.Transformation_Parameter = 0.0;
        }
        // A cover plate splice keeps side 1 because its right-hand beam profile is stored there
        // and is checked later.
        if (!cover) {
            Reset_Joint_Side(&g.Side[1]);
        }
        g.Side_Selection = JOINT_SIDES_0;
        g.Bolt_Group_Method = g.Geometry_Option_5 = g.Normal_Force_in_Components = 0;
        g.Interaction_Method = g.Geometry_Option_6 = g.Local_Shear_Resistance = 0;
        s0.Haunch_Both_Flanges = 0;
        if (Has_Column(g)) {
            g.Column_Stiffener_Option = 0;
        }
    }
    // Method 1 does not survive from level 1 upwards; at level 0 the method has just been set to
    // 0.
    if (level >= 1 && g.Bolt_Group_Method == 1) {
        g.Bolt_Group_Method = 2;
    }
    if (level < 2) {
        for (JOINT_SIDE& s : g.Side) {
            g.Geometry_Option_7 = 0;
            // Cleared only for a record that has just been read, so that later checks keep a value
            // set in the meantime.
            if (just_read && s.Connection_Kind != CONNECTION_END_PLATE) {
                s.Transformation_Parameter_Given = 0;
            }
            // Below level 2 the angles have no fastener of their own; they follow the main one,
            // and a different entry is overwritten.
            Copy_Fastener(&s.Fastener, &s.Angle_Fastener);
            s.Angle_Fastener_Option = s.Fastener_Option;
            // Despite its name the field holds a share from 0 to 1: an entry of 0.9 becomes 0.75
            // here, whatever the connection.
            s.Contact_Percentage = std::clamp(s.Contact_Percentage, 0.0, Max_Contact_Bolted);
        }
        g.High_Strength_Filler = 0;
        g.L_Stub_Fraction = Min_L_Stub_Fraction;
        // Must precede the next line, which sets Interaction_Method to 1 and would make this
        // result 1 in every case. At level 0 the method was zeroed above, so the result is 0.
        g.Normal_Force_in_Components = g.Interaction_Method > 0 ? 1 : 0;
        g.Interaction_Method = 1;
        return;
    }
    const NAD_EC3* annex = Get_NAD_EC3();
    // The annex rules count only when an annex version is selected, its record is available and
    // the rules flag is set; if one is absent, the plain limit holds.
    const bool rules = EC3_NAD_Version != 0 && annex != nullptr && Get_NAD_Rules_Flag() != 0;
    for (JOINT_SIDE& s : g.Side) {
        const bool bolted_plate =
            s.Connection_Kind == CONNECTION_END_PLATE || s.Connection_Kind == CONNECTION_SPLICE_PLATES;
        // A welded side entered with 1.0 keeps it without the annex rules and drops to 0.9 with
        // them; bolted plates stop at 0.75 either way.
        const double limit =
            bolted_plate ? Max_Contact_Bolted : (rules ? Max_Contact_Welded_with_Rules : Max_Contact_Welded);
        s.Contact_Percentage = std::clamp(s.Contact_Percentage, 0.0, limit);
    }
    // A strength entered by the user stays; otherwise it is looked up anew from the index on each
    // check, so an edited strength without the user flag does not last.
    if (g.Filler_Metal_User == 0) {
        g.Filler_Metal_Strength = Get_Filler_Metal_Strength(0, g.Filler_Metal_Index, g.Filler_Metal_Strength);
    }
    g.L_Stub_Fraction = std::clamp(g.L_Stub_Fraction, Min_L_Stub_Fraction, Max_L_Stub_Fraction);
}

void Normalise_Beam_to_Column(JOINT_GEOMETRY& g)
{
    // Count 2 stands for transverse stiffeners plus a diagonal, which this joint kind does not
    // use; the transverse ones remain.
    if (g.Column_Stiffener_Count >= 2) {
        g.Column_Stiffener_Count = 1;
    }
    if (g.Column_Stiffener_Count > 0 && Negligible(g.Column_Stiffener.T)) {
        g.Column_Stiffener_Count = 0;
    }
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        s.Beam_Splice = 0;
        Clamp_Inclination(s, -Max_Inclination, Max_Inclination);
        if (s.Beam_Stiffener_Kind > 0 && Negligible(s.Beam_Stiffener.T)) {
            s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
        }
        // Relies on the column stiffener count settled above: an intermediate stiffener needs
        // column stiffeners and a beam on one side only.
        if (g.Column_Stiffener_Count == 0 || g.Side_Selection == JOINT_SIDES_BOTH) {
            s.Intermediate_Stiffener = 0;
        }
        if (!s.Beam_Inclined && !s.Beam_Haunched && g.Geometry_State != 0) {
            s.Rib_Symmetric = 2;
        }
        // Ribs go only with a level beam without haunch, so a slope or haunch removes them
        // whatever was entered.
        if (s.Beam_Inclined || s.Beam_Haunched) {
            s.Rib_Kind = 0;
        }
        s.Separation_Layer = SEPARATION_LAYER_NONE;
    }
    // The tension plate and strap bolt checks run for every joint with a column, so values left
    // from a frame corner have to go here.
    g.Tension_Strap = 0;
    g.Tension_Plate_Thickness = 0.0;
    g.Head_Plate_Effective = 0;
}

void Normalise_Beam_Splice(JOINT_GEOMETRY& g)
{
    JOINT_SIDE& s = g.Side[0];
    // The splice is described by side 0 alone; the used-side tests then skip side 1, and a cover
    // plate splice reads its second profile directly.
    g.Side_Selection = JOINT_SIDES_0;
    s.Beam_Splice = 0;
    Clamp_Inclination(s, -Max_Inclination, Max_Inclination);
    switch (s.Connection_Kind) {
    // Flange angles have no meaning between two beams; they turn into an end plate and fall
    // through so that the end plate rule applies as well.
    case CONNECTION_FLANGE_ANGLES:
        s.Connection_Kind = CONNECTION_END_PLATE;
        [[fallthrough]];
    case CONNECTION_END_PLATE:
        g.Intermediate_Plate.T = 0.0;
        break;
    case CONNECTION_WELDED:
        s.Separation_Layer = SEPARATION_LAYER_NONE;
        break;
    // Reached by cover plates: the beams run straight through, so web plates, stiffeners, haunch
    // angle and slope are all taken away.
    default:
        s.Beam_Web_Plate_Count = 0;
        s.Haunch_Angle = 0.0;
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
        s.Beam_Inclination = 0.0;
        break;
    }
    if (s.Connection_Kind != CONNECTION_SPLICE_PLATES && Negligible(s.Beam_Stiffener.T)) {
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
    }
    // Tests the connection after the switch, so former flange angles count as an end plate and may
    // keep their ribs.
    if (s.Beam_Haunched || s.Beam_Inclined || s.Connection_Kind != CONNECTION_END_PLATE) {
        s.Rib_Kind = 0;
    }
    s.Transformation_Parameter = 0.0;
    // Without the program flag only one separation layer is available; whichever was chosen
    // becomes that one, and none stays none.
    if (Program_Variant_Flag_2 == 0 && s.Separation_Layer > SEPARATION_LAYER_NONE) {
        s.Separation_Layer = SEPARATION_LAYER_EARLIER_BEARING;
    }
    s.Intermediate_Stiffener = 0;
    g.Tension_Strap = 0;
    g.Head_Plate_Effective = 0;
    g.Tension_Plate_Thickness = 0.0;
}

/// Inclinations of the beam of a frame corner with stiffened beam or tension strap (variant 2), and of a mitred
/// corner (variant 3), in degrees.
constexpr double Corner_Least_Inclination = -45.0;
constexpr double Corner_Most_Inclination = 60.0;
constexpr double Mitre_Most_Inclination = 60.0;
/// Below this the head plate or tension plate counts as absent (mm).
constexpr double Plate_Given = 0.1;
/// An inclination below this is none (degrees).
constexpr double Inclination_Given = 0.001;
/// The overhang of the end plate above a tension strap: 0.8 of the flange it lies on.
constexpr double Strap_Overhang_Factor = 0.8;
/// Transformation_Parameter_Given: β given by the strap (1) or computed from the haunch (2).
constexpr int Beta_by_Strap = 1;
constexpr int Beta_by_Haunch = 2;
/// Connection_Option of a welded mitred corner: welded through the intermediate plate.
constexpr int Mitre_Weld_Option = 2;
/// Rib_Symmetric: ribs at the lower flange only.
constexpr int Ribs_at_Lower_Flange = 2;
constexpr int Ribs_at_Both_Flanges = 0;

// Values of Joint_Variant for frame corners. Column heads use the same numbers with other
// meanings, so a variant can be read only together with Joint_Kind.
enum CORNER_VARIANT : int
{
    CORNER_STIFFENED_COLUMN = 1,
    CORNER_STIFFENED_BEAM = 2,
    CORNER_MITRE = 3,
};
// Variant 1 brings beams from both sides, variant 2 a single beam held in side 0;
// Normalise_Column_Head turns 3 and above into 1.
enum COLUMN_HEAD_VARIANT : int
{
    HEAD_BEAMS_BOTH_SIDES = 1,
    HEAD_BEAM_ON_TOP = 2,
};

/// A weld a is limited to x: a := x when a > x − 0.001 mm.
constexpr double Weld_Tolerance = 0.001;

// With x = 10 a weld of 12 and one of 9.9995 both become 10, while 9.9 stays. With x = 0 a weld of
// zero or more becomes 0, which callers use to remove it.
void Limit_Weld(double& a, double x)
{
    if (a > x - Weld_Tolerance) {
        a = x;
    }
}

void Limit_Head_Plate_Welds(JOINT_GEOMETRY& g, double x)
{
    Limit_Weld(g.Tension_Plate_Weld_Flange, x);
    Limit_Weld(g.Tension_Plate_Weld_Web, x);
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

/// The column flange that faces the beam of a corner: the lower flange for side 0, the upper for side 1.
double Column_Flange_Thickness(const JOINT_GEOMETRY& g, int side, bool facing)
{
    const STEEL_PROFILE& c = g.Column_Profile;
    // Comparing the two conditions covers all four cases: side 0 facing and side 1 far give t_fu,
    // side 0 far and side 1 facing give t_fo.
    return (side == 0) == facing ? c.t_fu : c.t_fo;
}

/// Stiffeners of the column thinned out: with web plates only transverse ones; a negligible stiffener is dropped,
/// a negligible diagonal leaves the transverse one.
void Thin_Out_Column_Stiffeners(JOINT_GEOMETRY& g)
{
    // The order matters: web plates first reduce the count from 2 to 1, then a missing transverse
    // stiffener clears it, and the diagonal is examined only if the count is still 2.
    if (g.Column_Web_Plate_Count > 0 && g.Column_Stiffener_Count == 2) {
        g.Column_Stiffener_Count = 1;
    }
    if (Negligible(g.Column_Stiffener.T)) {
        g.Column_Stiffener_Count = 0;
    }
    if (g.Column_Stiffener_Count == 2 && Negligible(g.Column_Diagonal_Stiffener.T)) {
        g.Column_Stiffener_Count = 1;
    }
}

/// The column's reinforcement by the corner's variant.
void Normalise_Corner_Column(JOINT_GEOMETRY& g, const JOINT_SIDE& s)
{
    // Runs before the side is normalised because it decides whether the strap survives, and the
    // strap in turn switches the head plate on.
    const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
    switch (g.Joint_Variant) {
    case CORNER_STIFFENED_COLUMN:
        if (!end_plate) {
            g.Tension_Strap = 0;
            g.Head_Plate_Effective = 0;
        }
        g.Column_Stiffener.L = 0.0;
        // With neither a column stiffener nor a strap on an end plate, nothing holds a head plate,
        // so it is switched off and there is nothing left to thin out.
        if (!(end_plate && g.Tension_Strap) && g.Column_Stiffener_Count == 0) {
            g.Head_Plate_Effective = 0;
            return;
        }
        Thin_Out_Column_Stiffeners(g);
        return;
    case CORNER_STIFFENED_BEAM:
        // Below level 2 a corner with a stiffened beam has no column reinforcement at all, so the
        // counts are cleared instead of thinned out.
        if (Program_Variant_Level < 2) {
            g.Tension_Strap = g.Head_Plate_Effective = 0;
            g.Column_Web_Plate_Count = g.Column_Stiffener_Count = 0;
            return;
        }
        if (!end_plate) {
            g.Tension_Strap = g.Head_Plate_Effective = 0;
        }
        g.Column_Web_Plate_Count = 0;
        Thin_Out_Column_Stiffeners(g); // the stiffener keeps its length
        return;
    // A mitred corner joins beam and column along the cut and takes neither strap, head plate, web
    // plates nor column stiffeners.
    default:
        g.Tension_Strap = g.Head_Plate_Effective = 0;
        g.Tension_Plate_Thickness = 0.0;
        g.Column_Stiffener_Count = g.Column_Web_Plate_Count = 0;
        return;
    }
}

/// Variant 2: the beam's stiffeners or the strap carry the corner; the beam between −45° and +60°.
void Normalise_Stiffened_Beam_Side(JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    Clamp_Inclination(s, Corner_Least_Inclination, Corner_Most_Inclination);
    s.Beam_Stiffener.L = 0.0;
    g.Intermediate_Plate.T = 0.0;
}

/// Variant 3: a mitred corner, the beam between 0° and 60°, its haunch angle following it.
void Normalise_Mitre_Side(JOINT_SIDE& s)
{
    Clamp_Inclination(s, 0.0, Mitre_Most_Inclination);
    s.Haunch_Angle = s.Beam_Inclination;
}

void Normalise_Corner_End_Plate(JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    s.Beam_Splice = 0;
    switch (g.Joint_Variant) {
    case CORNER_STIFFENED_COLUMN:
        // A head plate flagged as effective but thinner than 0.1 mm is treated as absent; with a
        // strap the flag stands regardless of the thickness.
        if (!g.Tension_Strap && g.Tension_Plate_Thickness < Plate_Given) {
            g.Head_Plate_Effective = 0;
        }
        break;
    case CORNER_STIFFENED_BEAM:
        if (Program_Variant_Level >= 2) {
            if (!g.Tension_Strap && g.Tension_Plate_Thickness < Plate_Given) {
                g.Head_Plate_Effective = 0;
            }
            // In this variant the head plate needs a beam stiffener or a strap as its counterpart,
            // so without both it cannot act.
            if (!g.Tension_Strap && s.Beam_Stiffener_Kind == BEAM_STIFFENER_NONE) {
                g.Head_Plate_Effective = 0;
            } else {
                // Web plates and a diagonal exclude each other in the beam as they do in the
                // column; the transverse stiffener remains.
                if (s.Beam_Web_Plate_Count > 0 && s.Beam_Stiffener_Kind == BEAM_STIFFENER_DIAGONAL) {
                    s.Beam_Stiffener_Kind = BEAM_STIFFENER_TRANSVERSE;
                }
                // Fills in a way of finding β only where none was chosen, so an existing choice of
                // 1 or 2 stays.
                if (s.Beam_Haunched && g.Head_Plate_Effective && s.Transformation_Parameter_Given == 0) {
                    s.Transformation_Parameter_Given = Beta_by_Haunch;
                }
            }
        }
        // Applies at each program level; only the head plate and stiffener rules above are
        // reserved for level 2 and higher.
        Normalise_Stiffened_Beam_Side(g, s);
        break;
    default:
        g.Tension_Plate_Thickness = 0.0;
        if (!g.Tension_Strap) {
            g.Head_Plate_Effective = 0;
        }
        Normalise_Mitre_Side(s);
        break;
    }
    g.Intermediate_Plate.T = 0.0;
}

void Normalise_Corner_Welded(JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    g.Tension_Plate_Thickness = 0.0;
    if (!g.Tension_Strap) {
        g.Head_Plate_Effective = 0;
    }
    switch (g.Joint_Variant) {
    case CORNER_STIFFENED_BEAM:
        Normalise_Stiffened_Beam_Side(g, s);
        break;
    case CORNER_MITRE:
        Normalise_Mitre_Side(s);
        s.Connection_Option = Mitre_Weld_Option;
        // The mitre is welded through the intermediate plate, so it needs a thickness: below 0.1
        // mm it takes the beam's web thickness. The other corner variants set the plate to 0.
        if (g.Intermediate_Plate.T < Plate_Given) {
            g.Intermediate_Plate.T = s.Beam_Profile.t_w; // the intermediate plate stays
        }
        break;
    default:
        g.Intermediate_Plate.T = 0.0;
        break;
    }
}

/// (t_fb − t_st)/2 + t_p sin α + h_p,o cos α < t_k: the head plate reaches the end plate and acts.
bool Head_Plate_Reaches(const JOINT_SIDE& s, double t_fb, double t_st, double t_k)
{
    const double alpha = s.Beam_Inclined ? Radians(s.Beam_Inclination) : 0.0;
    return (t_fb - t_st) / 2.0 + s.End_Plate.T * std::sin(alpha) + s.End_Plate_Overhang_Top * std::cos(alpha) < t_k;
}

/// The head plate and the tension-strap welds of the corner's side.
void Normalise_Corner_Welds(JOINT_GEOMETRY& g, JOINT_SIDE& s, int side)
{
    const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
    const double t_k = g.Tension_Plate_Thickness;
    // Neither strap nor head plate: only a welded side has something to limit, namely the welds of
    // its T-stub flange plate.
    if (!g.Tension_Strap && t_k <= Plate_Given) {
        if (s.Connection_Kind == CONNECTION_WELDED) {
            JOINT_STIFFENING_PLATE plate;
            Get_T_Stub_Flange_Plate(g, side, 0, &plate);
            // If that plate does not exist, the limit of 0 clears both welds.
            Limit_Head_Plate_Welds(g, plate.Exists ? plate.Plate.T : 0.0);
        }
        return;
    }
    if (!g.Tension_Strap) {
        const double t_st = g.Column_Stiffener.T;
        if (g.Joint_Variant == CORNER_STIFFENED_COLUMN) {
            if (g.Column_Stiffener_Count > 0 && g.Head_Plate_Effective) {
                // An effective head plate continues the column stiffener and therefore takes its
                // thickness; an entry of 20 beside a 15 mm stiffener becomes 15, and the welds are
                // limited to the same value.
                g.Tension_Plate_Thickness = t_st;
                Limit_Head_Plate_Welds(g, t_st);
            } else if (end_plate && Head_Plate_Reaches(s, s.Beam_Profile.t_fo, t_st, t_k)) {
                // Here the geometry switches the plate on: even if its flag was off, a plate thick
                // enough to reach the end plate becomes effective.
                g.Head_Plate_Effective = 1;
            }
        } else if (s.Beam_Stiffener_Kind > BEAM_STIFFENER_NONE && g.Head_Plate_Effective) {
            g.Tension_Plate_Thickness = s.Beam_Stiffener.T;
            Limit_Head_Plate_Welds(g, s.Beam_Stiffener.T);
        } else if (end_plate && Head_Plate_Reaches(s, Column_Flange_Thickness(g, side, false), t_st, t_k)) {
            g.Head_Plate_Effective = 1;
        }
        return;
    }
    if (g.Joint_Variant == CORNER_STIFFENED_COLUMN) {
        const double x = s.Beam_Inclined && end_plate ? s.End_Plate.T * std::tan(Radians(s.Beam_Inclination)) : 0.0;
        // Negative, as the end plate stops below the beam's top edge to make room for the strap. A
        // 15 mm flange gives 12; a 20 mm end plate at 40° would need 16.8, and the larger value
        // counts.
        s.End_Plate_Overhang_Top = -std::max(Strap_Overhang_Factor * s.Beam_Profile.t_fo, x);
        // The strap lies on the beam flange and takes its width, while its welds run along the
        // column and are limited by the column's flange and web.
        g.Strap_Width = s.Beam_Profile.b_o;
        Limit_Weld(g.Tension_Plate_Weld_Flange, Column_Flange_Thickness(g, side, true));
        Limit_Weld(g.Tension_Plate_Weld_Web, g.Column_Profile.t_w);
    } else if (g.Joint_Variant == CORNER_STIFFENED_BEAM) {
        const STEEL_PROFILE& c = g.Column_Profile;
        const double t_fc = Column_Flange_Thickness(g, side, true);
        s.End_Plate_Overhang_Top = -std::max(0.0, Strap_Overhang_Factor * t_fc);
        // With the stiffened beam the roles are exchanged: the width comes from the column flange
        // facing the beam, the weld limits from the beam's flange and web.
        g.Strap_Width = side == 0 ? c.b_u : c.b_o;
        s.Transformation_Parameter_Given = Beta_by_Strap;
        Limit_Weld(g.Tension_Plate_Weld_Flange, s.Beam_Profile.t_fo);
        Limit_Weld(g.Tension_Plate_Weld_Web, s.Beam_Profile.t_w);
    }
}

/// Frame corners keep one beam side; the other slot mirrors it.
void Normalise_Frame_Corner(JOINT_GEOMETRY& g)
{
    // Done before the side is picked, since a frame corner has one beam and everything below works
    // on that side alone.
    if (g.Side_Selection == JOINT_SIDES_BOTH) {
        g.Side_Selection = JOINT_SIDES_0;
    }
    // Out-of-range variants move to the nearest valid one: 0 becomes 1 and 5 becomes 3.
    g.Joint_Variant = std::clamp(g.Joint_Variant, int(CORNER_STIFFENED_COLUMN), int(CORNER_MITRE));
    const int side = g.Side_Selection == JOINT_SIDES_1 ? 1 : 0;
    JOINT_SIDE& s = g.Side[side];
    Normalise_Corner_Column(g, s);
    if (g.Joint_Variant == CORNER_MITRE) {
        s.Rib_Kind = 0;
    }
    // A strap brings the head plate flag with it. This follows the column step, which may just
    // have removed the strap.
    if (g.Tension_Strap) {
        g.Head_Plate_Effective = 1;
    }
    s.Bolts_per_Row = 2;
    s.Separation_Layer = SEPARATION_LAYER_NONE;
    // Converted before the branch below, so that angles or splice plates pass through the end
    // plate rules and not the welded ones.
    if (s.Connection_Kind >= CONNECTION_FLANGE_ANGLES) {
        s.Connection_Kind = CONNECTION_END_PLATE;
    }
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        Normalise_Corner_End_Plate(g, s);
    } else {
        Normalise_Corner_Welded(g, s);
    }
    if (s.Beam_Stiffener_Kind > BEAM_STIFFENER_NONE && Negligible(s.Beam_Stiffener.T)) {
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
    }
    // Uses the stiffener count as thinned out above: the intermediate stiffener needs transverse
    // column stiffeners without a diagonal, and only in variant 1.
    const bool intermediate_stiffener_possible = g.Column_Stiffener_Count == 1 &&
                                                 g.Joint_Variant == CORNER_STIFFENED_COLUMN &&
                                                 g.Side_Selection != JOINT_SIDES_BOTH;
    if (!intermediate_stiffener_possible) {
        s.Intermediate_Stiffener = 0;
    }
    s.Transformation_Parameter = 0.0;
    // Comes after the connection rules because they may clear the plate thickness, the head plate
    // flag or the strap's companions that this step reads.
    Normalise_Corner_Welds(g, s, side);
    if (s.Beam_Haunched || s.Beam_Inclined || s.Connection_Kind >= CONNECTION_FLANGE_ANGLES ||
        g.Joint_Variant == CORNER_MITRE) {
        s.Rib_Kind = 0;
    } else if (Program_Variant_Level < 2 || s.Connection_Kind == CONNECTION_WELDED || g.Head_Plate_Effective ||
               g.Tension_Strap) {
        s.Rib_Symmetric = Ribs_at_Lower_Flange;
    }
    s.Separation_Layer = SEPARATION_LAYER_NONE;
    // Must follow the last change to the used side; an earlier copy would leave the other slot
    // with outdated values. Settle_Column_Positions reads the connection kind from side 0 even if
    // the beam is on side 1.
    if (side == 0) {
        Copy_Joint_Side(g.Side[0], g.Side[1]);
    } else {
        Copy_Joint_Side(g.Side[1], g.Side[0]);
    }
    if (g.Column_Web_Plate_Count > 0 && g.Column_Stiffener_Count == 2) {
        g.Column_Stiffener_Count = 1;
    }
}

/// The head plate of a column head with beams on both sides.
void Normalise_Head_Plate_of_Two_Beams(JOINT_GEOMETRY& g)
{
    g.Side_Selection = JOINT_SIDES_BOTH;
    g.Tension_Strap = 0;
    if (Joint_Model_Legacy) {
        g.Head_Plate_Effective = 0;
        g.Tension_Plate_Weld_Web = g.Tension_Plate_Weld_Flange = g.Tension_Plate_Thickness = 0.0;
    } else {
        // A single head plate spans both beams, so it can act only if both sides have end plates.
        const bool end_plates =
            g.Side[0].Connection_Kind == CONNECTION_END_PLATE && g.Side[1].Connection_Kind == CONNECTION_END_PLATE;
        const double t_k = g.Tension_Plate_Thickness;
        if (g.Column_Stiffener_Count > 0 && end_plates) {
            // Below 0.1 mm the plate is absent and loses its flag; above that its welds are
            // limited to its own thickness, but only while it is effective.
            if (t_k < Plate_Given) {
                g.Head_Plate_Effective = 0;
            } else if (t_k > Plate_Given && g.Head_Plate_Effective) {
                Limit_Head_Plate_Welds(g, t_k);
            }
        } else if (g.Column_Stiffener_Count > 0) {
            g.Head_Plate_Effective = 0;
            g.Tension_Plate_Thickness = 0.0;
        } else {
            // Without column stiffeners the plate cannot act; its thickness stays in the record if
            // both sides have end plates.
            g.Head_Plate_Effective = 0;
            if (!end_plates) {
                g.Tension_Plate_Thickness = 0.0;
            }
        }
    }
    if (Negligible(g.Column_Stiffener.T)) {
        g.Column_Stiffener_Count = 0;
    }
}

void Normalise_Column_Head_Side(const JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    s.Bolts_per_Row = 2;
    s.Separation_Layer = SEPARATION_LAYER_NONE;
    // Relies on the numeric order of the kinds: those above the end plate become an end plate, and
    // a welded side stays welded.
    s.Connection_Kind = std::min(s.Connection_Kind, static_cast<int>(CONNECTION_END_PLATE));
    s.Intermediate_Stiffener = 0;
    s.Beam_Splice = 0;
    if (s.Beam_Stiffener_Kind > BEAM_STIFFENER_NONE && Negligible(s.Beam_Stiffener.T)) {
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
    }
    const bool on_top = g.Joint_Variant == HEAD_BEAM_ON_TOP;
    if (on_top) {
        Clamp_Inclination(s, -Max_Inclination, Max_Inclination);
        // A sloping beam on top of the column replaces the haunch: the haunch switch goes off and
        // the haunch angle takes over the inclination. Slopes up to 0.001° count as level.
        if (std::fabs(s.Beam_Inclination) > Inclination_Given) {
            s.Beam_Haunched = 0;
            s.Haunch_Angle = s.Beam_Inclination;
        }
        s.Haunch_Both_Flanges = 1;
        s.Transformation_Parameter_Given = Beta_by_Haunch;
        s.Beam_Stiffener.L = 0.0;
    } else if (Program_Variant_Level < 2) {
        s.Transformation_Parameter = 0.0;
    }
    if (s.Beam_Haunched || s.Beam_Inclined) {
        s.Rib_Kind = 0;
    } else if (!(Program_Variant_Level >= 2 && s.Connection_Kind != CONNECTION_WELDED)) {
        s.Rib_Symmetric = on_top ? Ribs_at_Both_Flanges : Ribs_at_Lower_Flange;
    }
}

void Normalise_Column_Head(JOINT_GEOMETRY& g)
{
    if (g.Joint_Variant >= 3) {
        g.Joint_Variant = HEAD_BEAMS_BOTH_SIDES;
    }
    if (g.Joint_Variant == HEAD_BEAMS_BOTH_SIDES) {
        Normalise_Head_Plate_of_Two_Beams(g);
    } else {
        // Any variant other than 1 has a single beam, kept in side 0, and no strap or head plate;
        // their welds and thickness go too.
        g.Side_Selection = JOINT_SIDES_0;
        g.Tension_Strap = g.Head_Plate_Effective = 0;
        g.Tension_Plate_Weld_Web = g.Tension_Plate_Weld_Flange = g.Tension_Plate_Thickness = 0.0;
        if (Negligible(g.Column_Stiffener.T)) {
            g.Column_Stiffener_Count = 0;
        }
        if (g.Joint_Variant == HEAD_BEAM_ON_TOP) {
            g.Column_Web_Plate_Count = 0;
            if (Program_Variant_Level < 2) {
                g.Column_Stiffener_Count = 0;
            }
        }
    }
    g.Column_Stiffener.L = 0.0;
    // Side_Selection has just been settled by the variant, so this reaches both sides in variant 1
    // and side 0 otherwise.
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            Normalise_Column_Head_Side(g, g.Side[side]);
        }
    }
    g.Intermediate_Plate.T = 0.0;
    if (g.Column_Web_Plate_Count > 0 && g.Column_Stiffener_Count > 1) {
        g.Column_Stiffener_Count = 1;
    }
}

int Check_Cover_Plate_Splice(JOINT_GEOMETRY& g, std::FILE* out, int show)
{
    int failed = 0;
    // Results are collected with |= and not returned at once, so that one run reports all the
    // faults of the splice.
    failed |=
        Check_Joint_Profile_Family(&g.Side[0].Beam_Profile, I_Sections_and_Flat_Bars, out, show, "Trägerprofil: ");
    failed |= Check_Joint_Profile_Family(&g.Side[1].Beam_Profile, I_Sections_and_Flat_Bars, out, show,
                                         "Trägerprofil rechts: ");
    // A silent query: without output file and message box the family check only answers, and 0
    // means that the profile is a flat bar.
    const bool flat_bar = Check_Joint_Profile_Family(&g.Side[0].Beam_Profile, Flat_Bars, nullptr, 0, nullptr) == 0;
    // A flat bar has no flanges to cover, so the flange plates are switched off before the test
    // for at least one plate; only the web plate can then satisfy it.
    if (flat_bar) {
        g.Splice_Top_Flange.Outer_Plate_Used = g.Splice_Bottom_Flange.Outer_Plate_Used = 0;
    }
    if (!g.Splice_Top_Flange.Outer_Plate_Used && !g.Splice_Web.Outer_Plate_Used &&
        !g.Splice_Bottom_Flange.Outer_Plate_Used) {
        if (out != nullptr) {
            Write_OLI_Text(out, "%sLaschenstoß: keine Laschen vorhanden!\n", OLI_Line_Prefix);
        }
        if (show) {
            PrintMessage("Laschenstoß: keine Laschen vorhanden!");
        }
        failed = 1;
    }
    JOINT_SIDE& s0 = g.Side[0];
    s0.Effective_Inclination = s0.Haunch_Angle = s0.Beam_Inclination = 0.0;
    // Beams with equal tops have no height offset. It is cleared before it is read into dz, which
    // enters the web plate offset and all three plate checks.
    if (g.Equal_Beam_Tops) {
        g.Splice_Height_Offset = 0.0;
    }
    const double dz = g.Splice_Height_Offset;
    if (g.Web_Splice_Plate_Position == 1) {
        // Halfway between the two beams: a height offset of 20 places the plate at 10.
        g.Web_Splice_Plate_Offset = dz / 2.0;
    } else if (g.Web_Splice_Plate_Position == 2) {
        const STEEL_PROFILE& b0 = g.Side[0].Beam_Profile;
        const STEEL_PROFILE& b1 = g.Side[1].Beam_Profile;
        // The plate is centred on the beam with the shallower straight web, since it has to fit
        // there; equal webs choose the left beam.
        const bool first = b0.values.d_w <= b1.values.d_w;
        const STEEL_PROFILE& b = first ? b0 : b1;
        const double c = b.rolled ? b.r_o : b.a_o * std::sqrt(2.0);
        // For a rolled beam with r = 15, t_f = 10, d_w = 200 and z_s = 125 this gives 15 + 10 +
        // 100 − 125 = 0. If the right beam is the shallower one, its height offset is added. A
        // welded beam uses the leg a·√2 of its weld in place of the radius.
        g.Web_Splice_Plate_Offset = c + b.t_fo + b.values.d_w / 2.0 - b.values.z_s + (first ? 0.0 : dz);
    }
    // A larger gap is cut to 20 mm without a message, and the plate checks below already use the
    // reduced value.
    g.Splice_Gap = std::min(g.Splice_Gap, Max_Splice_Gap);
    g.Bolt_Spacing_Check = std::min(g.Bolt_Spacing_Check, 1);
    const STEEL_PROFILE* left = &g.Side[0].Beam_Profile;
    const STEEL_PROFILE* right = &g.Side[1].Beam_Profile;
    const bool flange_plates = g.Splice_Top_Flange.Outer_Plate_Used || g.Splice_Bottom_Flange.Outer_Plate_Used;
    failed |= Check_Splice_Plate_Set(&g.Splice_Top_Flange, left, right, dz, 0.0, g.Splice_Gap, SPLICE_TOP_FLANGE, out,
                                     show, 0, "Gurtlasche oben: ");
    // Without flange plates the web plate is the only one, so the report calls it simply a plate.
    failed |= Check_Splice_Plate_Set(&g.Splice_Web, left, right, dz, g.Web_Splice_Plate_Offset, g.Splice_Gap,
                                     SPLICE_WEB, out, show, 0, flange_plates ? "Steglasche: " : "Lasche: ");
    failed |= Check_Splice_Plate_Set(&g.Splice_Bottom_Flange, left, right, dz, 0.0, g.Splice_Gap, SPLICE_BOTTOM_FLANGE,
                                     out, show, 0, "Gurtlasche unten: ");
    if (flat_bar) {
        g.Compression_by_Contact = 0;
    }
    return failed;
}

} // namespace

namespace {

/// No member of a joint is longer than this (mm): a length beyond it is a damaged value, not a design.
constexpr double Longest_Joint_Length = 1.0e5;

/// One length of the joint against its range; false with a red line and a box when it lies outside.
bool Length_in_Range(const char* label, const char* name, double value, bool may_be_negative, std::FILE* list, int show)
{
    const double least = may_be_negative ? -Longest_Joint_Length : 0.0;
    // Both comparisons have to hold, so a value that is not a number fails them and is reported
    // like one out of range. The limits themselves are allowed.
    if (value >= least && value <= Longest_Joint_Length) {
        return true;
    }
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%s%s = %.6g mm liegt nicht zwischen %.0lf und %.0lf mm %s\n", OLI_Line_Prefix, label,
                       name, value, least, Longest_Joint_Length, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("%s%s = %.6g mm liegt nicht zwischen %.0lf und %.0lf mm", label, name, value, least,
                     Longest_Joint_Length);
    }
    return false;
}

/// The dimensions of a profile: not negative and not beyond the longest joint.
int Check_Profile_Lengths(const char* label, const STEEL_PROFILE& p, std::FILE* list, int show)
{
    const std::pair<const char*, double> lengths[] = {
        {"h", p.h},       {"t_w", p.t_w}, {"b_o", p.b_o}, {"t_fo", p.t_fo}, {"b_u", p.b_u},
        {"t_fu", p.t_fu}, {"r_o", p.r_o}, {"r_u", p.r_u}, {"a_o", p.a_o},   {"a_u", p.a_u},
    };
    int failed = 0;
    for (const auto& [name, value] : lengths) {
        // Turns true for in range into 0 for no failure, and goes on to the next length so that
        // each bad one gets its own line.
        failed |= Length_in_Range(label, name, value, false, list, show) ? 0 : 1;
    }
    return failed;
}

/// The lengths a side brings into the joint, before any rule computes with them: a plate 1e300 mm thick or a
/// negative row pitch passes every rule that only asks for a minimum.
int Check_Side_Lengths(const JOINT_SIDE& s, int side, std::FILE* list, int show)
{
    char label[32];
    // The report counts sides from 1, so side 0 appears as "Seite 1: ".
    std::snprintf(label, sizeof label, "Seite %d: ", side + 1);
    int failed = Check_Profile_Lengths(label, s.Beam_Profile, list, show);
    const std::pair<const char*, double> lengths[] = {
        {"Stirnblechdicke t", s.End_Plate.T},
        {"Stirnblechbreite b", s.End_Plate.B},
        {"Stirnblechlänge l", s.End_Plate.L},
        {"Randabstand e2", s.Bolt_Edge_Distance},
        {"Schraubenabstand w2", s.Inner_Bolt_Distance},
        {"Vouten-Länge", s.Haunch_Length},
        {"Naht a (Flansch oben)", s.Weld_Flange_1.Throat},
        {"Naht a (Steg)", s.Weld_Web.Throat},
        {"Naht a (Flansch unten)", s.Weld_Flange_2.Throat},
    };
    for (const auto& [name, value] : lengths) {
        failed |= Length_in_Range(label, name, value, false, list, show) ? 0 : 1;
    }
    // Overhangs and the first row are measured from the beam's flange and may lie on either side of it.
    const std::pair<const char*, double> signed_lengths[] = {
        {"Überstand oben", s.End_Plate_Overhang_Top},
        {"Überstand unten", s.End_Plate_Overhang_Bottom},
        {"Abstand der ersten Schraubenreihe", s.First_Row_Distance},
    };
    for (const auto& [name, value] : signed_lengths) {
        failed |= Length_in_Range(label, name, value, true, list, show) ? 0 : 1;
    }
    // The row count comes unchecked from the record, so it is clamped before it limits the access
    // to Row_Pitch.
    const int rows = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    // Pitches lie between rows, so there is one fewer than rows: 4 rows check p1 to p3 in entries
    // 0 to 2, and a single row checks none.
    for (int i = 0; i + 1 < rows; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Reihenabstand p%d", i + 1);
        failed |= Length_in_Range(label, name, s.Row_Pitch[i], false, list, show) ? 0 : 1;
    }
    return failed;
}

} // namespace

// Normalises the record in place, then checks it; changes remain even when a check fails. Returns
// 0 for a null geometry or when nothing failed, otherwise a nonzero value. Output goes to `list`
// when it is given and to message boxes when `show` is set.
int Check_Joint_Data(JOINT_GEOMETRY* geometry, int just_read, std::FILE* list, int detail, int show)
{
    if (geometry == nullptr) {
        return 0;
    }
    JOINT_GEOMETRY& g = *geometry;
    // The level comes first because the rules by kind rely on its cuts, such as the single side of
    // level 0.
    Normalise_by_Level(g, just_read);
    switch (g.Joint_Kind) {
    case JOINT_BEAM_TO_COLUMN:
        Normalise_Beam_to_Column(g);
        break;
    case JOINT_BEAM_SPLICE:
        Normalise_Beam_Splice(g);
        break;
    case JOINT_FRAME_CORNER:
        Normalise_Frame_Corner(g);
        break;
    // Any kind not named above is handled as a column head, including an unknown number.
    default:
        Normalise_Column_Head(g);
        break;
    }
    // An offset between two beams has no meaning with only one. The test needs the side selection
    // left by the normalisation above.
    if (g.Side_Selection < JOINT_SIDES_BOTH) {
        g.Beam_Height_Offset = 0.0;
    }
    if (list != nullptr && detail > 0) {
        Write_OLI_Text(list, "%s╬HDatencheck\n", OLI_Line_Prefix);
    }
    // The plain range checks come ahead of the rules so that extreme lengths are reported first;
    // the later checks still run after a failure.
    int failed = 0;
    if (Has_Column(g)) {
        failed |= Check_Profile_Lengths("Stütze: ", g.Column_Profile, list, show);
    }
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            failed |= Check_Side_Lengths(g.Side[side], side, list, show);
        }
    }
    // A cover plate splice checks its two beam profiles itself; with a column present, the column
    // profile has to be an I-section.
    if (Is_Cover_Plate_Splice(g)) {
        failed |= Check_Cover_Plate_Splice(g, list, show);
    } else if (Has_Column(g)) {
        failed |= Check_Joint_Profile_Family(&g.Column_Profile, I_Sections, list, show, "Stützenprofil: ");
    }
    if (Has_Column(g)) {
        failed |= Check_Joint_Column(&g, g.Web_Plate_Weld_from_Thickness, list, detail, show);
        joint_detail::Settle_Column_Ends(g);
        // The gap separates messages already written from the side sections, so it is added only
        // after a failure and with a list to write to.
        if (failed && list != nullptr) {
            Add_OLI_Vertical_Space(Section_Space_cm);
        }
        failed |= joint_detail::Check_Tension_Plate(g, list, show);
    }
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            failed |= joint_detail::Check_Joint_Side(g, side, just_read, list, detail, show);
        }
    }
    // Follows the side checks because the stiffener lines are read from the sides' profiles,
    // overhangs and haunches; a later change to these would leave the stored positions outdated.
    if (Has_Column(g)) {
        failed |= joint_detail::Check_Strap_Bolts(g, list, show);
        joint_detail::Settle_Column_Positions(g, list, detail);
    }
    // Runs for each joint kind, with or without a column, after the steps that settle positions.
    failed |= joint_detail::Check_Joint_Bolt_Spacing(g, list, detail, show);
    return failed;
}
