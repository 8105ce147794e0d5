// Defaults of a new joint and the rules by host application number that bend a joint to the sibling program that
// holds it.

#include "connections/joint/joint_defaults.h"

#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_member_checks.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "host/system/current_object.h"
#include "sections/profiles/profile_check.h"
#include "standards/materials/partial_factors_annex.h"

int Joint_Model_Legacy = 1;

namespace {

/// The default end plate of each side (mm).
constexpr double Default_End_Plate_Thickness = 20.0;
constexpr double Default_End_Plate_Width = 280.0;
constexpr double Default_Overhang_Top = 80.0;
constexpr double Default_Overhang_Top_Frame_Corner = 20.0;
constexpr double Default_Overhang_Bottom = 20.0;
/// The default flange angle: its name in the profile library, its length, and the gap as a share of its leg.
constexpr const char* Default_Flange_Angle = "L 150 X 90 X 12";
constexpr double Default_Flange_Angle_Length = 200.0;
constexpr double Flange_Angle_Gap_per_Leg = 0.5;
/// The default tension strap and head plate (mm).
constexpr int Default_Strap_Bolt_Rows = 2;
constexpr double Default_Tension_Plate_Thickness = 15.0;
constexpr double Default_Tension_Plate_Weld = 4.0;
constexpr double Default_Strap_Width = 200.0;
constexpr double Strap_Length_beyond_Column = 200.0;
constexpr double Default_Strap_Edge_Distance = 50.0;
constexpr double Default_Strap_End_Distance = 40.0;
constexpr double Default_Strap_Row_Pitch = 80.0;
/// Column stiffener welds of a frame corner (mm).
constexpr double Default_Stiffener_Weld = 4.0;
/// The bolt size index of M16, the template bolt of splice-plate joints.
constexpr int Bolt_Size_M16 = 5;

/// The bolt layout of each side by joint kind (mm).
struct BOLT_LAYOUT
{
    int Rows;
    int Tension_Top, Tension_Bottom, Shear_Top, Shear_Bottom;
    double First_Row;
    double Pitch[2];
};
constexpr BOLT_LAYOUT Frame_Corner_Layout = {2, 1, 1, 2, 2, 70.0, {170.0, 0.0}};
constexpr BOLT_LAYOUT Other_Layout = {3, 2, 1, 1, 2, 40.0, {90.0, 170.0}};
constexpr int Default_Angle_Bolt_Rows = 2;
constexpr double Default_Bolt_Edge_Distance = 50.0;
constexpr double Default_Inner_Bolt_Distance = 55.0;
constexpr double Default_Angle_First_Row = 30.0;
constexpr double Default_Angle_Row_Pitch = 70.0;

bool Is_Splice_Plate_Program(int application)
{
    return application == APPLICATION_SPLICE_PLATES || application == APPLICATION_SPLICE_PLATES_SECOND;
}

/// The beam splice in the beam, its stiffeners and web plates are none of a splice program's business.
void Clear_Beam_Reinforcements(JOINT_SIDE& side)
{
    side.Beam_Splice = 0;
    side.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
    side.Beam_Web_Plate_Count = 0;
}

void Apply_Frame_Corner_Program(JOINT_GEOMETRY& g, int level)
{
    if (level == 0) {
        g.Joint_Kind = JOINT_FRAME_CORNER;
        g.Side_Selection = JOINT_SIDES_0;
        g.Side[0].Haunch_From_Profile = 0;
        g.Side[1].Haunch_From_Profile = 0;
        g.Column_Diagonal_Type = 0;
        return;
    }
    if (g.Joint_Kind == JOINT_BEAM_TO_COLUMN) {
        if (g.Side_Selection == JOINT_SIDES_BOTH) {
            g.Joint_Kind = JOINT_COLUMN_HEAD;
            g.Joint_Variant = 1;
        } else {
            g.Joint_Kind = JOINT_FRAME_CORNER;
        }
    } else if (g.Joint_Kind != JOINT_COLUMN_HEAD) {
        g.Joint_Kind = JOINT_FRAME_CORNER;
    }
}

void Apply_Separation_Layer_Program(JOINT_GEOMETRY& g)
{
    JOINT_SIDE& side = g.Side[0];
    g.Joint_Kind = JOINT_BEAM_SPLICE;
    g.Side_Selection = JOINT_SIDES_0;
    side.Connection_Kind = CONNECTION_END_PLATE;
    if (Program_Variant_Flag_2 <= 0) {
        side.Separation_Layer = SEPARATION_LAYER_EARLIER_BEARING;
    } else if (side.Separation_Layer == SEPARATION_LAYER_NONE) {
        side.Separation_Layer = SEPARATION_LAYER_CURRENT_BEARING;
    }
    Clear_Beam_Reinforcements(side);
}

void Apply_Splice_Plate_Program(JOINT_GEOMETRY& g)
{
    JOINT_SIDE& side = g.Side[0];
    g.Joint_Kind = JOINT_BEAM_SPLICE;
    g.Side_Selection = JOINT_SIDES_0;
    side.Beam_Inclination = 0.0;
    side.Haunch_Angle = 0.0;
    side.Connection_Kind = CONNECTION_SPLICE_PLATES;
    Clear_Beam_Reinforcements(side);
}

/// This program and every other: beam-to-column joints and end-plate splices.
void Apply_Beam_to_Column_Program(JOINT_GEOMETRY& g, int level)
{
    switch (g.Joint_Kind) {
    case JOINT_FRAME_CORNER:
        g.Joint_Kind = JOINT_BEAM_TO_COLUMN;
        g.Side_Selection = JOINT_SIDES_0;
        break;
    case JOINT_COLUMN_HEAD:
        g.Joint_Kind = JOINT_BEAM_TO_COLUMN;
        break;
    case JOINT_BEAM_SPLICE:
        if (g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES) {
            g.Side[0].Connection_Kind = CONNECTION_END_PLATE;
            g.Side_Selection = JOINT_SIDES_0;
        }
        break;
    default:
        break;
    }
    if (level == 0) {
        g.Side_Selection = JOINT_SIDES_0;
    }
}

/// The older levels know no haunch profiles, no ribs in splices and no diagonal types.
void Apply_Older_Level_Limits(JOINT_GEOMETRY& g)
{
    for (JOINT_SIDE& side : g.Side) {
        side.Haunch_From_Profile = 0;
        if (g.Joint_Kind == JOINT_BEAM_SPLICE) {
            side.Rib_Kind = 0;
        }
    }
    g.Column_Diagonal_Type = 0;
}

void Apply_Option_Set_A(JOINT& j)
{
    j.Further_Settings = 0;
    j.Joint_Option_19 = 0;
    j.Joint_Option_1 = 1;
    j.Joint_Option_8 = 1;
    j.Joint_Option_9 = 0;
    j.Joint_Option_11 = 1;
    j.Joint_Option_15 = 0;
    j.Joint_Option_13 = 0;
    j.Joint_Option_12 = 0;
    j.Joint_Option_10 = 0;
}

void Apply_Option_Set_B(JOINT& j)
{
    j.Further_Settings = 1;
    j.Joint_Option_19 = 0;
    j.Joint_Option_1 = 1;
    j.Joint_Option_8 = 1;
    j.Joint_Option_6 = 0;
    j.Joint_Option_11 = 0;
    j.Joint_Option_15 = 0;
    j.Joint_Option_13 = 0;
    j.Joint_Option_12 = 0;
    j.Joint_Option_7 = 0;
    j.Joint_Option_10 = 0;
}

bool Is_Splice_Plate_Joint(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
}

void Reset_Joint_Options(JOINT& j)
{
    const JOINT fresh;
    j.Joint_Option_1 = fresh.Joint_Option_1;
    j.Joint_Option_2 = fresh.Joint_Option_2;
    j.Joint_Option_3 = fresh.Joint_Option_3;
    j.Joint_Option_4 = fresh.Joint_Option_4;
    j.Joint_Option_5 = fresh.Joint_Option_5;
    j.Joint_Option_6 = fresh.Joint_Option_6;
    j.Joint_Option_7 = fresh.Joint_Option_7;
    j.Joint_Option_8 = fresh.Joint_Option_8;
    j.Joint_Option_9 = fresh.Joint_Option_9;
    j.Joint_Option_10 = fresh.Joint_Option_10;
    j.Joint_Option_11 = fresh.Joint_Option_11;
    j.Joint_Option_12 = fresh.Joint_Option_12;
    j.Joint_Option_13 = fresh.Joint_Option_13;
    j.Joint_Option_14 = fresh.Joint_Option_14;
    j.Joint_Option_15 = fresh.Joint_Option_15;
    j.Joint_Option_16 = fresh.Joint_Option_16;
    j.Joint_Option_17 = fresh.Joint_Option_17;
    j.Joint_Option_18 = Program_Variant_Level == 0 ? 1 : 0;
    j.Joint_Option_19 = fresh.Joint_Option_19;
    j.Joint_Option_20 = fresh.Joint_Option_20;
    j.Joint_Option_21 = fresh.Joint_Option_21;
    j.Joint_Option_22 = fresh.Joint_Option_22;
    j.Option_Bits = fresh.Option_Bits;
}

/// The template bolt of a splice-plate joint is an M16, given to side 0 and every bolt group.
void Set_Splice_Plate_Fasteners(JOINT& j)
{
    j.Fastener.Size_Index = Bolt_Size_M16;
    if (!j.Uniform_Fastener) {
        return;
    }
    Check_Fastener(&j.Fastener, nullptr, 0);
    JOINT_GEOMETRY& g = j.Geometry;
    Copy_Fastener(&j.Fastener, &g.Side[0].Fastener);
    for (SPLICE_PLATE_SET* set : {&g.Splice_Top_Flange, &g.Splice_Web, &g.Splice_Bottom_Flange}) {
        Copy_Fastener(&j.Fastener, &set->Left_Bolts.Fastener);
    }
    for (SPLICE_PLATE_SET* set : {&g.Splice_Top_Flange, &g.Splice_Web, &g.Splice_Bottom_Flange}) {
        Copy_Fastener(&j.Fastener, &set->Right_Bolts.Fastener);
    }
}

void Set_Default_Flange_Angle(JOINT_SIDE& side)
{
    STEEL_PROFILE& angle = side.Flange_Angle_Profile;
    Init_Profile(&angle);
    angle.kind = PROFILE_LIBRARY;
    angle.type = PROFILE_ANGLE;
    Set_Library_Profile(&angle, Default_Flange_Angle);
    Reset_and_Check_Steel_Material(&angle.steel);
    Check_Profile(&angle, nullptr, 0, "");
    side.Flange_Angle_Length = Default_Flange_Angle_Length;
    side.Flange_Angle_Gap = Flange_Angle_Gap_per_Leg * angle.t_fo;
}

void Set_Default_Bolt_Layout(JOINT_SIDE& side, int joint_kind)
{
    const BOLT_LAYOUT& layout = joint_kind == JOINT_FRAME_CORNER ? Frame_Corner_Layout : Other_Layout;
    side.Bolt_Row_Count = layout.Rows;
    side.Tension_Rows_Top = layout.Tension_Top;
    side.Tension_Rows_Bottom = layout.Tension_Bottom;
    side.Shear_Rows_Top = layout.Shear_Top;
    side.Shear_Rows_Bottom = layout.Shear_Bottom;
    side.First_Row_Distance = layout.First_Row;
    for (int i = 0; i + 1 < layout.Rows; ++i) {
        side.Row_Pitch[i] = layout.Pitch[i];
    }
    side.Angle_Bolt_Rows = Default_Angle_Bolt_Rows;
    side.Bolt_Edge_Distance = Default_Bolt_Edge_Distance;
    side.Inner_Bolt_Distance = Default_Inner_Bolt_Distance;
    side.Column_End_Distance = 0.0;
    side.Angle_First_Row_Distance = Default_Angle_First_Row;
    side.Angle_Row_Pitch = Default_Angle_Row_Pitch;
}

void Set_Default_Side(JOINT_GEOMETRY& g, JOINT_SIDE& side)
{
    Reset_Joint_Beam(&side);
    Set_Default_Profile_HE280A(&side.Beam_Profile);
    Set_Default_Profile_Half_IPE200(&side.Haunch_Profile);
    Check_Joint_Beam(&side, 0, 0, 0, nullptr, nullptr, 0, 0);
    side.Connection_Kind = CONNECTION_END_PLATE;
    Reset_Weld_to_Defaults(&side.Weld_Flange_1);
    Reset_Weld_to_Defaults(&side.Weld_Web);
    Reset_Weld_to_Defaults(&side.Weld_Flange_2);
    Reset_Fastener_to_Defaults(&side.Fastener);
    Reset_Fastener_to_Defaults(&side.Angle_Fastener);
    side.End_Plate.T = Default_End_Plate_Thickness;
    side.End_Plate.B = Default_End_Plate_Width;
    side.End_Plate_Overhang_Top =
        g.Joint_Kind == JOINT_FRAME_CORNER ? Default_Overhang_Top_Frame_Corner : Default_Overhang_Top;
    side.End_Plate_Overhang_Bottom = Default_Overhang_Bottom;
    Set_Default_Flange_Angle(side);
    if (side.Separation_Layer > SEPARATION_LAYER_NONE) {
        side.Fastener_Option = 1;
    }
    Set_Default_Bolt_Layout(side, g.Joint_Kind);
    if (g.Joint_Kind == JOINT_FRAME_CORNER) {
        g.Column_Stiffener_Count = 1;
        g.Column_Stiffener.T = side.Beam_Profile.t_fo;
        g.Column_Stiffener_Weld_Flange = Default_Stiffener_Weld;
        g.Column_Stiffener_Weld_Web = Default_Stiffener_Weld;
    }
}

void Set_Default_Strap(JOINT_GEOMETRY& g)
{
    g.Strap_Bolt_Rows = Default_Strap_Bolt_Rows;
    g.Tension_Plate_Thickness = Default_Tension_Plate_Thickness;
    g.Tension_Plate_Weld_Flange = Default_Tension_Plate_Weld;
    g.Tension_Plate_Weld_Web = Default_Tension_Plate_Weld;
    g.Strap_Width = Default_Strap_Width;
    g.Strap_Length = Strap_Length_beyond_Column + g.Column_Profile.h;
    g.Strap_Edge_Distance = Default_Strap_Edge_Distance;
    g.Strap_End_Distance = Default_Strap_End_Distance;
    g.Strap_Row_Pitch[0] = Default_Strap_Row_Pitch;
    Reset_Fastener_to_Defaults(&g.Strap_Fastener);
    g.Strap_Fastener_Option = 0;
}

} // namespace

void Set_Joint_Geometry_by_Application(JOINT_GEOMETRY* geometry)
{
    if (geometry == nullptr) {
        return;
    }
    JOINT_GEOMETRY& g = *geometry;
    const int level = Program_Variant_Level;
    const int application = CurOb_Application_Number();
    if (application == APPLICATION_FRAME_CORNERS) {
        Apply_Frame_Corner_Program(g, level);
        if (level == 0) {
            return;
        }
    } else if (application == APPLICATION_SEPARATION_LAYER) {
        Apply_Separation_Layer_Program(g);
    } else if (Is_Splice_Plate_Program(application)) {
        Apply_Splice_Plate_Program(g);
    } else {
        Apply_Beam_to_Column_Program(g, level);
    }
    if (level <= 1) {
        Apply_Older_Level_Limits(g);
    }
}

void Set_Joint_Options_by_Application(JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    JOINT& j = *joint;
    Set_Joint_Geometry_by_Application(&j.Geometry);
    const int level = Program_Variant_Level;
    const int application = CurOb_Application_Number();
    if (application == APPLICATION_SEPARATION_LAYER) {
        Apply_Option_Set_A(j);
    } else if (Is_Splice_Plate_Program(application)) {
        Apply_Option_Set_B(j);
    } else if (application == APPLICATION_FRAME_CORNERS && level != 0 && j.Geometry.Joint_Kind != JOINT_COLUMN_HEAD) {
        j.Joint_Option_20 = 1;
    }
    if (level >= 1) {
        j.Joint_Option_16 = 1;
    }
    if (level <= 0) {
        j.Joint_Option_20 = 1;
        j.Joint_Option_21 = 0;
        if (!Is_Splice_Plate_Joint(j.Geometry)) {
            j.Joint_Option_22 = 0;
        }
        j.Joint_Option_18 = 1;
    }
    Joint_Model_Legacy = level < 2 ? 1 : 0;
}

void Reset_Joint(JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    JOINT& j = *joint;
    j.EC3_NAD_Version = 0;
    j.Further_Settings = 0;
    Reset_Partial_Factors(&j.Partial_Factors);
    j.Partial_Factors.Use_Eurocode_Values = 1;
    Set_Partial_Factors_from_NAD(&j.Partial_Factors);
    j.Steel_Switch = 1;
    Reset_and_Check_Steel_Material(&j.Steel);
    j.Uniform_Fastener = 1;
    Reset_Fastener_to_Defaults(&j.Fastener);
    Reset_Joint_Options(j);
    Init_Joint_Geometry(&j.Geometry);
    Set_Joint_Options_by_Application(joint);
    Alloc_Joint_Load_Cases(&j.Load_List, 0, LOAD_VARIANT_AXIS_INTERSECTION);
    j.Case_Results.clear();
    Init_OLI_Props(j.Print_Options);
    j.Print_Options.nad_params = 0;
    j.Print_Options.extra_info = 0;
    if (j.Geometry.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES) {
        j.Print_Options.sketches = 0;
        Set_Splice_Plate_Fasteners(j);
    } else {
        j.Print_Options.intermediate_results = 0;
    }
}

void Init_Joint(JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    JOINT& j = *joint;
    Reset_Joint(joint);
    const int level = Program_Variant_Level;
    j.EC3_NAD_Version = level > 1 ? 1 : 0;
    Set_Joint_Geometry_Defaults(&j.Geometry);
    if (Is_Splice_Plate_Joint(j.Geometry)) {
        j.Joint_Option_9 = 1;
        j.Joint_Option_22 = 1;
    } else if (level > 0) {
        j.Joint_Option_22 = 1;
    }
}

void Set_Joint_Geometry_Defaults(JOINT_GEOMETRY* geometry)
{
    if (geometry == nullptr) {
        return;
    }
    JOINT_GEOMETRY& g = *geometry;
    Init_Joint_Geometry(geometry);
    Reset_Joint_Column(&g);
    Set_Default_Profile_HE280A(&g.Column_Profile);
    Check_Joint_Column(&g, 0, nullptr, 0, 0);
    for (JOINT_SIDE& side : g.Side) {
        Set_Default_Side(g, side);
    }
    Set_Default_Strap(g);
    Set_Splice_Plate_Set_Defaults(&g.Splice_Top_Flange, SPLICE_TOP_FLANGE);
    Set_Splice_Plate_Set_Defaults(&g.Splice_Web, SPLICE_WEB);
    Set_Splice_Plate_Set_Defaults(&g.Splice_Bottom_Flange, SPLICE_BOTTOM_FLANGE);
    g.Web_Splice_Plate_Position = 1;
    g.Equal_Beam_Tops = 1;
    g.Auto_Bolt_Groups = 1;
    g.Rows_Individually = 1;
    Set_Joint_Geometry_by_Application(geometry);
    Check_Joint_Data(geometry, 0, nullptr, 0, 0);
}
