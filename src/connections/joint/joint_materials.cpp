// The joint steel and bolt template spread over the joint, and the default settings of a joint.

#include "connections/joint/joint_materials.h"

#include "connections/joint/joint_defaults.h"
#include "exchange/family_switches.h"
#include "host/system/current_object.h"
#include "report/text/text_records.h"
#include "standards/materials/partial_factors_annex.h"

#include <algorithm>

namespace {

/// A plate thinner than this takes the steel for a stand-in thickness (mm).
constexpr double Thickness_Given = 0.001;
/// The packing plate of a side is four bolt diameters wide and long.
constexpr double Packing_Plate_per_Diameter = 4.0;

// Each side is tested against the value that selects only the other one, so JOINT_SIDES_BOTH makes
// both sides used. With JOINT_SIDES_0 side 0 gives true and side 1 false.
bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

void Give_Steel(const STEEL_MATERIAL& steel, STEEL_PLATE& plate, double t)
{
    Copy_Steel_Material_for_Thickness(&steel, &plate.Material, t);
}

// A profile holds one material for all its parts, so its greatest thickness decides.
void Give_Steel(const STEEL_MATERIAL& steel, STEEL_PROFILE& profile)
{
    Copy_Steel_Material_for_Thickness(&steel, &profile.steel, Get_Max_Profile_Thickness(&profile));
}

/// The outer and inner plates of a flange set take the steel for the thicker of them.
void Give_Steel_to_Flange_Set(const STEEL_MATERIAL& steel, SPLICE_PLATE_SET& set)
{
    // An inner plate counts only when it is used: outer 10 and inner 15 give both plates the steel
    // for 15 mm, but the steel for 10 mm when the inner plate is unused.
    double t = set.Outer_Plate.T;
    if (set.Inner_Plate_Used && set.Inner_Plate.T > t) {
        t = set.Inner_Plate.T;
    }
    Give_Steel(steel, set.Outer_Plate, t);
    Give_Steel(steel, set.Inner_Plate, t);
}

void Give_Steel_to_Side(const STEEL_MATERIAL& steel, JOINT_SIDE& s)
{
    Give_Steel(steel, s.Beam_Profile);
    // Separation_Layer_Plate is deliberately absent from this list: it carries the layer's own
    // modulus, which a copy of the joint steel would overwrite.
    for (STEEL_PLATE* plate : {&s.Beam_Web_Plate, &s.Beam_Stiffener, &s.Beam_Diagonal_Stiffener,
                               &s.Beam_Splice_End_Plate, &s.Packing_Plate, &s.End_Plate, &s.Rib_Plate}) {
        Give_Steel(steel, *plate, plate->T);
    }
    Give_Steel(steel, s.Flange_Angle_Profile);
}

void Give_Steel_to_Joint(JOINT& j)
{
    JOINT_GEOMETRY& g = j.Geometry;
    const STEEL_MATERIAL& steel = j.Steel;
    // The template is checked before it is copied. `steel` refers to j.Steel itself, so every copy
    // below takes the template as the check leaves it.
    Check_Steel_Material(&j.Steel, 0.0, nullptr, 0, "");
    Give_Steel(steel, g.Column_Profile);
    // A web plate without a thickness takes the steel for the column web; its T stays as it was.
    Give_Steel(steel, g.Column_Web_Plate,
               g.Column_Web_Plate.T < Thickness_Given ? g.Column_Profile.t_w : g.Column_Web_Plate.T);
    Give_Steel(steel, g.Column_Stiffener, g.Column_Stiffener.T);
    Give_Steel(steel, g.Column_Diagonal_Stiffener, g.Column_Diagonal_Stiffener.T);
    Give_Steel_to_Flange_Set(steel, g.Splice_Top_Flange);
    Give_Steel_to_Flange_Set(steel, g.Splice_Bottom_Flange);
    Give_Steel(steel, g.Splice_Web.Outer_Plate, g.Splice_Web.Outer_Plate.T);
    // A side that is not selected keeps the steel it had.
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            Give_Steel_to_Side(steel, g.Side[side]);
        }
    }
    // Reset_Joint_Check_Options sets this T to 0, so after the default settings the steel is
    // chosen by the upper flange thickness t_fo of the beam on side 0.
    Give_Steel(steel, g.Tension_Plate,
               g.Tension_Plate.T < Thickness_Given ? g.Side[0].Beam_Profile.t_fo : g.Tension_Plate.T);
    Give_Steel(steel, g.Intermediate_Plate, g.Intermediate_Plate.T);
}

void Give_Fastener_to_Joint(JOINT& j)
{
    JOINT_GEOMETRY& g = j.Geometry;
    Check_Fastener(&j.Fastener, nullptr, 0);
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            Copy_Fastener(&j.Fastener, &g.Side[side].Fastener);
            Copy_Fastener(&j.Fastener, &g.Side[side].Angle_Fastener);
        }
    }
    // The splice sets and the strap get the bolt whether or not they are in use and whichever
    // sides are selected; only the bolts held in Side depend on the selection.
    for (SPLICE_PLATE_SET* set : {&g.Splice_Top_Flange, &g.Splice_Web, &g.Splice_Bottom_Flange}) {
        Copy_Fastener(&j.Fastener, &set->Left_Bolts.Fastener);
        Copy_Fastener(&j.Fastener, &set->Right_Bolts.Fastener);
    }
    Copy_Fastener(&j.Fastener, &g.Strap_Fastener);
}

} // namespace

void Update_Joint_Materials(JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    JOINT& j = *joint;
    // The annex edition must be set first, because the partial factors on the next line are those
    // of the active edition.
    Set_EC3_NAD_Version(j.EC3_NAD_Version);
    Set_Partial_Factors_from_NAD(&j.Partial_Factors);
    if (j.Steel_Switch) {
        Give_Steel_to_Joint(j);
    }
    if (j.Uniform_Fastener) {
        Give_Fastener_to_Joint(j);
    }
    // These two copies are not stored with the record, so they have to be renewed here after a
    // change of either switch. The first takes the switch value as it is, the second is reduced to
    // 0 or 1.
    j.Geometry.Listing_Mode = j.Steel_Switch;
    j.Geometry.Listing_Variant = j.Uniform_Fastener ? 1 : 0;
}

void Reset_Joint_Check_Options(JOINT_GEOMETRY* geometry, int further)
{
    if (geometry == nullptr || further != 0) {
        return;
    }
    JOINT_GEOMETRY& g = *geometry;
    constexpr double default_l_stub_fraction = 0.5;
    // The group method of the current programs considers all groups with respect to row 1 by another rule.
    constexpr int current_bolt_group_method = 2;
    g.Rows_Individually = 1;
    g.Geometry_Option_1 = 0;
    g.Auto_Bolt_Groups = 1;
    g.L_Stub_Fraction = default_l_stub_fraction;
    // A check that was switched off stays off, while 2 (minimum distances only) becomes the full
    // check 1.
    g.Bolt_Spacing_Check = g.Bolt_Spacing_Check > 0 ? 1 : 0;
    g.Reduce_Bolt_Resistance = 0;
    g.Geometry_Option_3 = 1;
    g.Geometry_Option_4 = 1;
    g.L_Stub_Option = 1;
    g.High_Strength_Filler = 0;
    if (Program_Variant_Level < 1) {
        g.Bolt_Group_Method = 0;
        g.Geometry_Option_6 = 1;
        g.Local_Shear_Resistance = 0;
    } else {
        g.Bolt_Group_Method = current_bolt_group_method;
        g.Geometry_Option_6 = 0;
        // From level 2 on, a geometry with a Geometry_State other than 0 keeps its present
        // Local_Shear_Resistance.
        if (g.Geometry_State == 0 || Program_Variant_Level == 1) {
            g.Local_Shear_Resistance = 1;
        }
    }
    g.Geometry_Option_5 = 0;
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        s.Column_End_Distance = 0.0;
        // The size follows the bolt of the side itself: D = 20 gives a plate of 80 by 80 mm. The
        // thickness is kept.
        s.Packing_Plate.B = s.Packing_Plate.L = Packing_Plate_per_Diameter * s.Fastener.D;
    }
    // The tension plate loses its thickness too, whereas the intermediate plate keeps T and loses
    // only width and length.
    g.Tension_Plate.T = g.Tension_Plate.B = g.Tension_Plate.L = 0.0;
    g.Intermediate_Plate.B = g.Intermediate_Plate.L = 0.0;
}

void Apply_Joint_Default_Settings(JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    JOINT& j = *joint;
    // With further settings in force the stored options are left alone and only the materials are
    // updated at the end.
    if (j.Further_Settings == 0) {
        const int application = CurOb_Application_Number();
        j.Partial_Factors.Use_Eurocode_Values = 1;
        j.Joint_Option_1 = 1;
        j.Joint_Option_8 = 1;
        j.Joint_Option_9 = 0;
        j.Joint_Option_11 = 1;
        j.Joint_Option_16 = 1;
        // Only the value 1 is withdrawn; other values stay.
        if (j.Joint_Option_19 == 1) {
            j.Joint_Option_19 = 0;
        }
        // Joint_Option_5 is only ever switched on here; without Joint_Option_4 it keeps its value.
        if (j.Joint_Option_4) {
            j.Joint_Option_5 = 1;
        }
        // At level 0 the separation-layer application still gets 0.
        j.Joint_Option_18 = Program_Variant_Level == 0 && application != APPLICATION_SEPARATION_LAYER ? 1 : 0;
        j.Joint_Option_20 = application == APPLICATION_FRAME_CORNERS ? 1 : 0;
        Reset_Joint_Check_Options(&j.Geometry, 0);
    }
    // This comes last so that the steel and bolts are spread over the geometry after its plate
    // dimensions were reset.
    Update_Joint_Materials(joint);
}

void Reset_Joint_Derived_Dimensions(JOINT_GEOMETRY* geometry, int skip)
{
    if (geometry == nullptr || skip != 0) {
        return;
    }
    JOINT_GEOMETRY& g = *geometry;
    // The edition read here is the program-wide one, since the geometry block holds none; it must
    // be set before this call. Level 2 with edition 1 keeps the web-plate widths, level 1 with
    // edition 1 clears them.
    const bool keep_plate_width = Program_Variant_Level > 1 && EC3_NAD_Version == 1;
    Complete_Symmetric_Profile(&g.Column_Profile);
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        Complete_Symmetric_Profile(&s.Beam_Profile);
        // Only derived dimensions are cleared; the thicknesses of the plates and stiffeners remain
        // as input.
        s.Beam_Web_Plate.L = 0.0;
        s.Beam_Stiffener_Cutout = 0.0;
        s.Beam_Stiffener.B = s.Beam_Stiffener.L = 0.0;
        s.Rib_Plate.B = 0.0;
        s.Rib_Cutout = 0.0;
        if (!keep_plate_width) {
            s.Beam_Web_Plate.B = 0.0;
        }
    }
    g.Column_Web_Plate.L = 0.0;
    g.Column_Stiffener_Cutout = 0.0;
    g.Column_Stiffener.B = g.Column_Stiffener.L = 0.0;
    if (!keep_plate_width) {
        g.Column_Web_Plate.B = 0.0;
    }
}
