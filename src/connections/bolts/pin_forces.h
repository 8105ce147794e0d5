#pragma once
// Actions on a pin and serviceability resistances of a replaceable pin (EN 1993-1-8 3.13, Table 3.10). The pin
// joins eye bar 1 (Plate_1, thickness t1, force F_Ed in F_v_Ed, F_Ed,ser in F_v_Ed_ser) lying between the two plates
// of eye bar 2 (Plate_2, thickness t2 of one plate) with the clearance Δt (Eye_Bar_Clearance). The earlier edition
// has one pin model; the later one four load situations with the load share α. Each value is a terms record formed
// by a pure function and printed by its writer.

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

/// The eye bar of the functions below: PIN_EYE_BAR_2 selects Plate_2, every other value Plate_1.
inline constexpr int PIN_EYE_BAR_1 = 1;
inline constexpr int PIN_EYE_BAR_2 = 2;

/// α = (t1 + t2 + 4 Δt) / (2 (t1 + t2) + 4 Δt) under the later edition, 0.5 under the earlier one.
double Pin_Load_Share(const BOLTED_LAP_JOINT& joint, bool later_edition);

/// M_Ed and F_v,Ed of the pin in one situation (ignored by the earlier edition), under F_Ed or F_Ed,ser.
struct PIN_ACTION_TERMS
{
    bool Formed = false; ///< a pin with a lever arm (t1 + 4 Δt + 2 t2)/8 of at least 0
    bool Later_Edition = false;
    int Situation = PIN_SYMMETRIC_MAX_MOMENT;
    bool Serviceability = false;
    double T_1 = 0.0, T_2 = 0.0, Clearance = 0.0; ///< mm
    double Alpha = 0.5;                           ///< the load share α
    double M = 0.0;                               ///< N m
    double V = 0.0;                               ///< N
};
/// The terms of M_Ed and F_v,Ed; not a pin or a negative lever arm: not formed, both 0.
PIN_ACTION_TERMS Pin_Action_Terms(const BOLTED_LAP_JOINT& joint, int situation, bool serviceability,
                                  bool later_edition);
/// The text of the moment and/or the shear of the terms (nothing at detail 0, without a list or when not formed).
void Write_Pin_Action_Terms(const PIN_ACTION_TERMS& terms, bool moment, bool shear, std::FILE* list, int detail);

/// The force of eye bar 2 on the pin: α F (N).
struct EYE_BAR_2_FORCE_TERMS
{
    bool Serviceability = false;
    double Share = 0.5;
    double F = 0.0;
};
EYE_BAR_2_FORCE_TERMS Eye_Bar_2_Force_Terms(const BOLTED_LAP_JOINT& joint, bool serviceability, bool later_edition);
/// Its line (nothing at detail 0 or without a list).
void Write_Eye_Bar_2_Force_Terms(const EYE_BAR_2_FORCE_TERMS& terms, std::FILE* list, int detail);

enum PIN_STRESS_STATUS : int
{
    PIN_STRESS_FORMED = 0,
    PIN_STRESS_IMPOSSIBLE, ///< d² t = 0 or d0 < d: no contact stress
};

/// The serviceability bearing of a replaceable pin on one eye bar (EN 1993-1-8 Table 3.10, (3.13), (3.14)), with
/// f_y,min the smaller yield strength of pin and eye bar.
struct PIN_SERVICEABILITY_TERMS
{
    int Eye_Bar = PIN_EYE_BAR_1;
    double T = 0.0, D = 0.0, D_0 = 0.0, E = 0.0; ///< mm, N/mm²
    double F_y_min = 0.0;                        ///< N/mm²
    double F_b_Rd_ser = 0.0;                     ///< 0.6 t d f_y,min / γ_M6,ser, N
    double F_h_Rd = 0.0;                         ///< 2.5 f_y,min / γ_M6,ser, N/mm²
    bool Halved = false;                         ///< eye bar 2 in double shear takes F_Ed,ser/2
    double F_b_Ed_ser = 0.0;                     ///< N
    int Stress_Status = PIN_STRESS_FORMED;
    double Sigma_h_Ed = 0.0; ///< 0.591 √(E F_b,Ed,ser (d0 − d) / (d² t)), N/mm²; -1 when impossible
};
/// The terms of one eye bar; it prints nothing.
PIN_SERVICEABILITY_TERMS Pin_Serviceability_Terms(const BOLTED_LAP_JOINT& joint, int eye_bar);
/// The line of F_b,Rd,ser, of σ_h,Ed (nothing when impossible) and of f_h,Rd (nothing at detail 0 or without a list).
void Write_Pin_Bearing_Resistance_SLS(const PIN_SERVICEABILITY_TERMS& terms, std::FILE* list, int detail);
void Write_Pin_Bearing_Stress(const PIN_SERVICEABILITY_TERMS& terms, std::FILE* list, int detail);
void Write_Pin_Bearing_Stress_Limit(const PIN_SERVICEABILITY_TERMS& terms, std::FILE* list, int detail);

/// The entry points below read the annex edition in force and print their terms.

/// α of the edition in force.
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
