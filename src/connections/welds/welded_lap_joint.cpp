/*
 * Resets a joint record, copies the inputs from one record to another and clears the results
 * before a new check. The copy builds on the reset, so fields it does not name keep their initial
 * values in the target.
 */
#include "connections/welds/welded_lap_joint.h"

void Init_Welded_Lap_Joint(WELDED_LAP_JOINT* joint)
{
    if (joint == nullptr) {
        return;
    }
    *joint = WELDED_LAP_JOINT{};
    Reset_Weld(&joint->Weld);
    Reset_Plate(&joint->Plate_1);
    Reset_Plate(&joint->Plate_2);
}

void Copy_Welded_Lap_Joint(const WELDED_LAP_JOINT* source, WELDED_LAP_JOINT* target)
{
    if (target == nullptr) {
        return;
    }
    // The target is reset before the source is read, so the two must be different records. A null
    // source leaves a reset target.
    Init_Welded_Lap_Joint(target);
    if (source == nullptr) {
        return;
    }
    const WELDED_LAP_JOINT& s = *source;
    WELDED_LAP_JOINT& t = *target;
    // The fields are copied one by one; a new input field needs its own line here.
    t.Weld_Side = s.Weld_Side;
    t.Options = s.Options;
    t.Force_Input = s.Force_Input;
    t.N_Ed = s.N_Ed;
    t.M_p_Ed = s.M_p_Ed;
    t.M_s_Ed = s.M_s_Ed;
    t.V_p_Ed = s.V_p_Ed;
    t.V_s_Ed = s.V_s_Ed;
    t.F_Sigma_Perp = s.F_Sigma_Perp;
    t.F_Tau_Perp = s.F_Tau_Perp;
    t.F_Tau_Par = s.F_Tau_Par;
    t.Sigma_Perp = s.Sigma_Perp;
    t.Tau_Perp = s.Tau_Perp;
    t.Tau_Par = s.Tau_Par;
    t.F_w_Ed_Input = s.F_w_Ed_Input;
    t.f_w_Ed_Input = s.f_w_Ed_Input;
    t.Packing_Plate = s.Packing_Plate;
    Copy_Weld(&s.Weld, &t.Weld);
    Copy_Plate(&s.Plate_1, &t.Plate_1);
    Copy_Plate(&s.Plate_2, &t.Plate_2);
    t.Packing_Thickness = s.Packing_Thickness;
    t.Spare_Int = s.Spare_Int;
    t.Spare_Real = s.Spare_Real;
}

void Clear_Welded_Lap_Joint_Results(WELDED_LAP_JOINT& joint)
{
    // Result_Flags, Effective_Length and the throat stresses are left as they are; the check
    // resets the flags itself.
    joint.Sigma_1_w_Ed = joint.Sigma_2_w_Ed = 0.0;
    joint.f_1w_d = joint.f_2w_d = 0.0;
    joint.F_w_Ed = joint.F_w_Rd = 0.0;
    joint.f_vw_d = 0.0;
    joint.Plug_Area = 0.0;
    joint.Required_Throat = 0.0;
    joint.U_Max = 0.0;
}
