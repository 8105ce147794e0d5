/*
 * Sets up and duplicates the record of one fastener joining two plates, and names its connection
 * category. Copying starts by resetting the target, then hands fastener and plates to their own
 * copy functions and takes the remaining inputs field by field. Whatever is not copied therefore
 * holds its initial value and not leftovers from earlier use.
 */
#include "connections/bolts/bolted_lap_joint.h"

namespace {

// Indexed by the CONNECTION_CATEGORY values, so the order here must follow that enumeration.
constexpr const char* Category_Letters[Connection_Category_Count] = {"-", "A", "B", "C", "D", "E"};

/// The inputs that Copy_Bolted_Lap_Joint takes over besides fastener and plates.
void Copy_Joint_Inputs(const BOLTED_LAP_JOINT& source, BOLTED_LAP_JOINT& target)
{
    // The list is written out by hand: an input added to BOLTED_LAP_JOINT has to be added here
    // too, otherwise copies silently keep its initial value.
    target.Has_Packing = source.Has_Packing;
    target.Packing_Thickness = source.Packing_Thickness;
    target.Shear_Category = source.Shear_Category;
    target.Tension_Category = source.Tension_Category;
    target.Options = source.Options;
    target.E1_1 = source.E1_1;
    target.E1_2 = source.E1_2;
    target.E2_1 = source.E2_1;
    target.E2_2 = source.E2_2;
    target.P1 = source.P1;
    target.P2 = source.P2;
    target.Spacings_Unchecked = source.Spacings_Unchecked;
    target.Net_Area = source.Net_Area;
    target.Shear_Planes = source.Shear_Planes;
    target.Slip_Class = source.Slip_Class;
    target.Eye_Bar_Clearance = source.Eye_Bar_Clearance;
    target.Eye_Bar_Geometry = source.Eye_Bar_Geometry;
    target.Check_Punching = source.Check_Punching;
    target.Check_Shear = source.Check_Shear;
    target.Check_Bearing = source.Check_Bearing;
    target.Bearing_Deformation_Limit = source.Bearing_Deformation_Limit;
    target.Fixity_Degree = source.Fixity_Degree;
    target.Check_Slip = source.Check_Slip;
    target.Check_Net_Section = source.Check_Net_Section;
    target.Check_Tension = source.Check_Tension;
    target.Check_Block_Tearing = source.Check_Block_Tearing;
    target.Block_A_nt = source.Block_A_nt;
    target.Block_A_nv = source.Block_A_nv;
    target.Block_A_gv = source.Block_A_gv;
    target.Check_Angle = source.Check_Angle;
    target.Angle_Bolts_per_Row = source.Angle_Bolts_per_Row;
    target.Angle_Net_Area = source.Angle_Net_Area;
    target.Joint_Length = source.Joint_Length;
    target.F_v_Ed = source.F_v_Ed;
    target.F_v_Ed_ser = source.F_v_Ed_ser;
    target.Sum_F_v_Ed = source.Sum_F_v_Ed;
    target.F_t_Ed = source.F_t_Ed;
    target.F_t_Ed_ser = source.F_t_Ed_ser;
    target.V_eff_Ed = source.V_eff_Ed;
    target.N_Ed = source.N_Ed;
    target.Given_M_Ed = source.Given_M_Ed;
    target.Reserved = source.Reserved;
}

} // namespace

const char* Get_Category_Letter(int category)
{
    // The range test comes before the table access, so 3 gives "C" while -1 and 6 both give "-".
    return category >= 0 && category < Connection_Category_Count ? Category_Letters[category] : Category_Letters[0];
}

void Init_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    *joint = BOLTED_LAP_JOINT{};
    // Fastener and plates have reset functions of their own, which run after the plain
    // initialisation so that their values are the ones that remain.
    Reset_Fastener(&joint->Fastener);
    Reset_Plate(&joint->Plate_1);
    Reset_Plate(&joint->Plate_2);
}

// Source and target must be different records, because the target is reset before the source is
// read. A null source leaves an initialised target; a null target does nothing.
void Copy_Bolted_Lap_Joint(const BOLTED_LAP_JOINT* source, BOLTED_LAP_JOINT* target)
{
    if (target == nullptr) {
        return;
    }
    Init_Bolted_Lap_Joint(target);
    if (source == nullptr) {
        return;
    }
    Copy_Fastener(&source->Fastener, &target->Fastener);
    Copy_Plate(&source->Plate_1, &target->Plate_1);
    Copy_Plate(&source->Plate_2, &target->Plate_2);
    // Results and Factors are not among these inputs, so the caller has to set Factors on the copy
    // before computing any resistance.
    Copy_Joint_Inputs(*source, *target);
}
