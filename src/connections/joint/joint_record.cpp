// Plain resets of the joint record's blocks. Every embedded record is reset by its owner's operation, so that
// profiles get their blank-padded names and materials their steel defaults.

#include "connections/joint/joint_record.h"

#include "connections/joint/joint_defaults.h"
#include "connections/joint/splice_plates.h"

namespace {

/// The separation layer of a reset side: 10 mm thick with no modulus given (not the steel's).
constexpr double Separation_Layer_Reset_Thickness = 10.0;

void Reset_Side_Plates(JOINT_SIDE& side)
{
    Reset_Plate(&side.Packing_Plate);
    Reset_Plate(&side.End_Plate);
    Reset_Plate(&side.Separation_Layer_Plate);
    side.Separation_Layer_Plate.T = Separation_Layer_Reset_Thickness;
    side.Separation_Layer_Plate.Material.E = 0.0;
    Reset_Plate(&side.Rib_Plate);
}

} // namespace

void Reset_Joint_Beam(JOINT_SIDE* side)
{
    if (side == nullptr) {
        return;
    }
    const JOINT_SIDE fresh;
    JOINT_SIDE& s = *side;
    Init_Profile(&s.Beam_Profile);
    s.Beam_Inclination = fresh.Beam_Inclination;
    s.Haunch_Angle = fresh.Haunch_Angle;
    s.Haunch_Length = fresh.Haunch_Length;
    s.Haunch_Web_Thickness = fresh.Haunch_Web_Thickness;
    s.Haunch_Flange_Width = fresh.Haunch_Flange_Width;
    s.Haunch_Flange_Thickness = fresh.Haunch_Flange_Thickness;
    s.Haunch_Weld = fresh.Haunch_Weld;
    s.Haunch_Root_Radius = fresh.Haunch_Root_Radius;
    s.Haunch_Kind = fresh.Haunch_Kind;
    s.Haunch_Both_Flanges = fresh.Haunch_Both_Flanges;
    s.Beam_Web_Plate_Count = fresh.Beam_Web_Plate_Count;
    Reset_Plate(&s.Beam_Web_Plate);
    s.Beam_Web_Plate_Weld = fresh.Beam_Web_Plate_Weld;
    s.Beam_Stiffener_Kind = fresh.Beam_Stiffener_Kind;
    Reset_Plate(&s.Beam_Stiffener);
    Reset_Plate(&s.Beam_Diagonal_Stiffener);
    s.Beam_Stiffener_Cutout = fresh.Beam_Stiffener_Cutout;
    s.Beam_Stiffener_Weld_Flange = fresh.Beam_Stiffener_Weld_Flange;
    s.Beam_Stiffener_Weld_Web = fresh.Beam_Stiffener_Weld_Web;
    s.Beam_Splice = fresh.Beam_Splice;
    Reset_Plate(&s.Beam_Splice_End_Plate);
    s.Beam_Splice_Edge_Distance = fresh.Beam_Splice_Edge_Distance;
    s.Beam_Splice_Top_Distance = fresh.Beam_Splice_Top_Distance;
    s.Beam_Splice_Pitch = fresh.Beam_Splice_Pitch;
    s.Beam_Splice_Value_1 = fresh.Beam_Splice_Value_1;
    s.Beam_Splice_Value_2 = fresh.Beam_Splice_Value_2;
    s.Beam_Splice_Value_3 = fresh.Beam_Splice_Value_3;
    s.Haunch_From_Profile = fresh.Haunch_From_Profile;
    Init_Profile(&s.Haunch_Profile);
    s.Beam_Diagonal_Weld_Flange = fresh.Beam_Diagonal_Weld_Flange;
    s.Beam_Diagonal_Weld_Web = fresh.Beam_Diagonal_Weld_Web;
    s.Beam_Diagonal_Type = fresh.Beam_Diagonal_Type;
    s.Beam_Stiffener_Full_Height = fresh.Beam_Stiffener_Full_Height;
    s.Beam_Single_Web_Plate = fresh.Beam_Single_Web_Plate;
    s.Beam_Inclined = fresh.Beam_Inclined;
    s.Beam_Haunched = fresh.Beam_Haunched;
    s.Beam_Diagonal_Active = fresh.Beam_Diagonal_Active;
    s.Effective_Inclination = fresh.Effective_Inclination;
    Init_Profile(&s.Equivalent_Profile);
    s.Beam_Stiffener_Distance = fresh.Beam_Stiffener_Distance;
    s.Beam_Diagonal_Angle = fresh.Beam_Diagonal_Angle;
}

void Reset_Joint_Side(JOINT_SIDE* side)
{
    if (side == nullptr) {
        return;
    }
    *side = JOINT_SIDE{};
    Reset_Joint_Beam(side);
    JOINT_SIDE& s = *side;
    Reset_Weld(&s.Weld_Flange_1);
    Reset_Weld(&s.Weld_Web);
    Reset_Weld(&s.Weld_Flange_2);
    Reset_Fastener(&s.Fastener);
    Reset_Fastener(&s.Angle_Fastener);
    Init_Profile(&s.Flange_Angle_Profile);
    Reset_Side_Plates(s);
}

void Reset_Joint_Column(JOINT_GEOMETRY* geometry)
{
    if (geometry == nullptr) {
        return;
    }
    const JOINT_GEOMETRY fresh;
    JOINT_GEOMETRY& g = *geometry;
    Init_Profile(&g.Column_Profile);
    g.Column_Web_Plate_Count = fresh.Column_Web_Plate_Count;
    Reset_Plate(&g.Column_Web_Plate);
    g.Column_Web_Plate_Weld = fresh.Column_Web_Plate_Weld;
    g.Column_Stiffener_Count = fresh.Column_Stiffener_Count;
    g.Column_Stiffener_Option = fresh.Column_Stiffener_Option;
    Reset_Plate(&g.Column_Stiffener);
    Reset_Plate(&g.Column_Diagonal_Stiffener);
    g.Column_Stiffener_Weld_Flange = fresh.Column_Stiffener_Weld_Flange;
    g.Column_Stiffener_Weld_Web = fresh.Column_Stiffener_Weld_Web;
    g.Column_Stiffener_Cutout = fresh.Column_Stiffener_Cutout;
    g.Column_Diagonal_Weld_Flange = fresh.Column_Diagonal_Weld_Flange;
    g.Column_Diagonal_Weld_Web = fresh.Column_Diagonal_Weld_Web;
    g.Column_Diagonal_Type = fresh.Column_Diagonal_Type;
    g.Column_Slope_Formula_Switch = fresh.Column_Slope_Formula_Switch;
    g.Column_Stiffener_Full_Height = fresh.Column_Stiffener_Full_Height;
    g.Single_Web_Plate = fresh.Single_Web_Plate;
    g.Column_Diagonal_Active = fresh.Column_Diagonal_Active;
    g.Tension_Plate_Flag = fresh.Tension_Plate_Flag;
    g.Column_Inclination_Switch = fresh.Column_Inclination_Switch;
    g.Column_Stiffener_Distance = fresh.Column_Stiffener_Distance;
    g.Column_Middle_Stiffener_1 = fresh.Column_Middle_Stiffener_1;
    g.Column_Middle_Stiffener_2 = fresh.Column_Middle_Stiffener_2;
    g.Column_Diagonal_Angle = fresh.Column_Diagonal_Angle;
    g.Column_Diagonal_Width = fresh.Column_Diagonal_Width;
    g.Column_Diagonal_Length = fresh.Column_Diagonal_Length;
    g.Column_Web_Plate_Mean_Length = fresh.Column_Web_Plate_Mean_Length;
}

void Init_Joint_Geometry(JOINT_GEOMETRY* geometry)
{
    if (geometry == nullptr) {
        return;
    }
    *geometry = JOINT_GEOMETRY{};
    JOINT_GEOMETRY& g = *geometry;
    Reset_Joint_Column(geometry);
    for (JOINT_SIDE& side : g.Side) {
        Reset_Joint_Side(&side);
    }
    Reset_Plate(&g.Intermediate_Plate);
    Reset_Plate(&g.Tension_Plate);
    Reset_Fastener(&g.Strap_Fastener);
    Reset_Splice_Plate_Set(&g.Splice_Top_Flange);
    Reset_Splice_Plate_Set(&g.Splice_Web);
    Reset_Splice_Plate_Set(&g.Splice_Bottom_Flange);
    Set_Joint_Geometry_by_Application(geometry);
}
