#pragma once
// Actions on a pin and serviceability resistances of a replaceable pin (EN 1993-1-8 3.13, Table 3.10). The pin
// joins eye bar 1 (Plate_1, thickness t1, force F_Ed in F_v_Ed, F_Ed,ser in F_v_Ed_ser) lying between the two plates
// of eye bar 2 (Plate_2, thickness t2 of one plate) with the clearance Δt (Eye_Bar_Clearance). The earlier edition
// has one pin model; the later one four load situations with the load share α.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Load situations of the later edition.
enum PIN_SITUATION : int
{
    PIN_SYMMETRIC_MAX_MOMENT = 0,
    PIN_SYMMETRIC_MAX_SHEAR = 1,
    PIN_ASYMMETRIC_MAX_SHEAR = 2,
    PIN_ASYMMETRIC_HIGH_SHEAR = 3,
};
inline constexpr int Pin_Situation_Count = 4;
/// "1: Symmetrische Situation - maximales Biegemoment" and the others.
const char* Get_Pin_Situation_Title(int situation);

/// The eye bar of the three functions below: PIN_EYE_BAR_2 selects Plate_2, every other value Plate_1.
inline constexpr int PIN_EYE_BAR_1 = 1;
inline constexpr int PIN_EYE_BAR_2 = 2;

/// α = (t1 + t2 + 4 Δt) / (2 (t1 + t2) + 4 Δt) under the later edition, 0.5 under the earlier one.
double Calc_Pin_Load_Share(const BOLTED_LAP_JOINT& joint);

/// M_Ed (N m) and F_v,Ed (N) of the pin for the situation (ignored by the earlier edition); serviceability takes
/// F_Ed,ser. Either output may be null. Not a pin: both 0. A negative lever arm leaves both untouched.
void Calc_Pin_Moment_and_Shear(const BOLTED_LAP_JOINT& joint, int situation, int serviceability, double* M_out,
                               double* V_out, std::FILE* list, int detail);
/// The force of eye bar 2 on the pin (N): α F.
double Calc_Eye_Bar_2_Bearing_Force(const BOLTED_LAP_JOINT& joint, int serviceability, std::FILE* list, int detail);
/// f_h,Rd = 2.5 f_y / γ_M6,ser (EN 1993-1-8 (3.14)) into f_h_Rd or f_h_Rd_2; 1 when it is below -0.001.
int Calc_Pin_Bearing_Stress_Limit(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar);
/// σ_h,Ed = 0.591 √(E F_b,Ed,ser (d0 − d) / (d² t)) (EN 1993-1-8 (3.13)) into Sigma_h_Ed or Sigma_h_Ed_2; -1 and 1
/// for an impossible geometry.
int Calc_Pin_Bearing_Stress(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar);
/// F_b,Rd,ser = 0.6 t d f_y / γ_M6,ser (EN 1993-1-8 Table 3.10) into F_b_Rd_ser or F_b_Rd_ser_2.
int Calc_Pin_Bearing_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar);
