// Plain resets of the joint record's blocks. Every embedded record is reset by its owner's operation, so that
// profiles get their blank-padded names and materials their steel defaults.

#include "connections/joint/joint_record.h"

#include "connections/joint/joint_defaults.h"
#include "connections/joint/splice_plates.h"

namespace {

/// The separation layer of a reset side: 10 mm thick with no modulus given (not the steel's).
constexpr double Separation_Layer_Reset_Thickness = 10.0;

} // namespace

void Reset_Joint_Beam(JOINT_SIDE* side)
{
    if (side == nullptr) {
        return;
    }
    JOINT_BEAM_PART& beam = *side;
    beam = JOINT_BEAM_PART{};
    Init_Profile(&beam.Beam_Profile);
    Reset_Plate(&beam.Beam_Web_Plate);
    Reset_Plate(&beam.Beam_Stiffener);
    Reset_Plate(&beam.Beam_Diagonal_Stiffener);
    Reset_Plate(&beam.Beam_Splice_End_Plate);
    Init_Profile(&beam.Haunch_Profile);
    Init_Profile(&beam.Equivalent_Profile);
}

void Reset_Joint_Side(JOINT_SIDE* side)
{
    if (side == nullptr) {
        return;
    }
    JOINT_CONNECTION_PART& c = *side;
    c = JOINT_CONNECTION_PART{};
    Reset_Joint_Beam(side);
    Reset_Weld(&c.Weld_Flange_1);
    Reset_Weld(&c.Weld_Web);
    Reset_Weld(&c.Weld_Flange_2);
    Reset_Fastener(&c.Fastener);
    Reset_Fastener(&c.Angle_Fastener);
    Init_Profile(&c.Flange_Angle_Profile);
    Reset_Plate(&c.Packing_Plate);
    Reset_Plate(&c.End_Plate);
    Reset_Plate(&c.Separation_Layer_Plate);
    c.Separation_Layer_Plate.T = Separation_Layer_Reset_Thickness;
    c.Separation_Layer_Plate.Material.E = 0.0;
    Reset_Plate(&c.Rib_Plate);
}

void Reset_Joint_Column(JOINT_COLUMN_BLOCK* column)
{
    if (column == nullptr) {
        return;
    }
    *column = JOINT_COLUMN_BLOCK{};
    Init_Profile(&column->Column_Profile);
    Reset_Plate(&column->Column_Web_Plate);
    Reset_Plate(&column->Column_Stiffener);
    Reset_Plate(&column->Column_Diagonal_Stiffener);
}

void Init_Joint_Geometry(JOINT_GEOMETRY* geometry)
{
    if (geometry == nullptr) {
        return;
    }
    *geometry = JOINT_GEOMETRY{};
    JOINT_GEOMETRY& g = *geometry;
    Reset_Joint_Column(&g);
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
