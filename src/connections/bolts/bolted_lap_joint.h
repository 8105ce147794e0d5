#pragma once
// One fastener joining two plates: the record on which every EN 1993-1-8 resistance of a single bolt, rivet,
// injection bolt, pin or anchor bolt works (shear per plane, bearing, tension, punching, slip, preload), with its
// geometry, categories, options, design forces and the result block the resistances fill.
//
// Calling convention of the resistance functions of this folder: each takes an output list (may be null: nothing is
// written) and a detail level (below 1 compute only, 1 one formula line with the result, 2 and above the formula
// followed by its input values). Units inside are mm, mm², N/mm², N and Nmm; texts show kN, kNm and cm². Functions
// on the record store their resistance in the result block and return 1 when it is below -0.001 N (failure), else 0.

#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// Bits of BOLTED_LAP_JOINT::Options.
inline constexpr int LAP_THREADS_IN_SHEAR_PLANE = 0x8;
inline constexpr int LAP_SINGLE_LAP_ONE_ROW = 0x10;
inline constexpr int LAP_CONCENTRIC_BLOCK = 0x40;
inline constexpr int LAP_PLATE_2_UNCHECKED = 0x800;
inline constexpr int LAP_PIN_NO_SHEAR = 0x1000;
inline constexpr int LAP_PIN_NO_BEARING = 0x2000;
inline constexpr int LAP_PIN_GIVEN_MOMENT = 0x4000;
inline constexpr int LAP_PIN_IS_BOLT = 0x8000;
inline constexpr int LAP_PLATE_1_UNCHECKED = 0x10000;

/// Categories of EN 1993-1-8 Table 3.2: shear connections A..E as 1..5, tension connections D and E as 4 and 5.
enum CONNECTION_CATEGORY : int
{
    CATEGORY_NONE = 0,
    CATEGORY_A = 1,
    CATEGORY_B = 2,
    CATEGORY_C = 3,
    CATEGORY_D = 4,
    CATEGORY_E = 5,
};
inline constexpr int Connection_Category_Count = 6;
/// "-", "A" .. "E"; "-" outside the table.
const char* Get_Category_Letter(int category);

/// Which plate a bearing resistance is computed for.
enum LAP_PLATE : int
{
    LAP_PLATE_1 = 1,
    LAP_PLATE_2 = 2,
};

/// The resistances and results of one lap joint (N, Nmm, N/mm²).
struct LAP_JOINT_RESULTS
{
    double F_v_Rd = 0.0; ///< shear per shear plane
    double F_b_Rd = 0.0; ///< bearing on plate 1
    double F_b_Rd_ser = 0.0;
    double F_b_Rd_2 = 0.0; ///< bearing on plate 2
    double F_b_Rd_ser_2 = 0.0;
    double F_t_Rd = 0.0; ///< tension
    double B_p_Rd = 0.0; ///< punching
    double U_Shear_Tension = 0.0;
    double F_p_C = 0.0;  ///< preload used by the slip resistance
    double F_s_Rd = 0.0; ///< slip
    double F_s_Rd_ser = 0.0;
    double N_net_Rd = 0.0;
    double V_eff_Rd = 0.0;
    double N_u_Rd = 0.0;
    double F_b_Rd_resin = 0.0;
    double M_Rd = 0.0;
    double M_Rd_ser = 0.0;
    double U_Shear_Bending = 0.0;
    double Sigma_h_Ed = 0.0;
    double f_h_Rd = 0.0;
    double Sigma_h_Ed_2 = 0.0;
    double f_h_Rd_2 = 0.0;
    double V_Rd_cp = 0.0;
    double N_Rd_c = 0.0;
    double U_max = 0.0;
};

/// Index 0..4 of the slip class and its shown letter.
inline constexpr int Slip_Class_Count = 5;

struct BOLTED_LAP_JOINT
{
    FASTENER Fastener;
    STEEL_PLATE Plate_1; ///< eye bar 1 of a pin; anchor plate of an anchor bolt
    STEEL_PLATE Plate_2; ///< eye bar 2; for an anchor bolt the concrete member, f_ck held in Material.Fy
    int Has_Packing = 0;
    double Packing_Thickness = 0.0; ///< t_p (anchor bolt: mortar layer t_m)
    int Shear_Category = CATEGORY_A;
    int Tension_Category = CATEGORY_D;
    int Options = 0;
    double E1_1 = 0.0, E1_2 = 0.0; ///< end distances e1 in plate 1 and 2 (0: inner bolt)
    double E2_1 = 0.0, E2_2 = 0.0; ///< edge distances e2 in plate 1 and 2 (0: inner bolt)
    double P1 = 0.0, P2 = 0.0;     ///< pitch along and spacing across the force (0: single row)
    int Spacings_Unchecked = 0;
    double Net_Area = 0.0;
    int Shear_Planes = 1; ///< for slip: the number of friction surfaces n
    int Slip_Class = 0;
    double Eye_Bar_Clearance = 0.0;
    int Eye_Bar_Geometry = 0;
    int Check_Punching = 1;
    int Check_Shear = 1;
    int Check_Bearing = 1;
    int Bearing_Deformation_Limit = 0;
    double Fixity_Degree = 1.0; ///< α_M of an anchor bolt
    int Check_Slip = 1;
    int Check_Net_Section = 1;
    int Check_Tension = 1;
    int Check_Block_Tearing = 0;
    double Block_A_nt = 0.0, Block_A_nv = 0.0, Block_A_gv = 0.0;
    int Check_Angle = 0;
    int Angle_Bolts_per_Row = 0;
    double Angle_Net_Area = 0.0;
    double Joint_Length = 0.0; ///< L_j between the first and last fastener in the force direction
    double F_v_Ed = 0.0, F_v_Ed_ser = 0.0, Sum_F_v_Ed = 0.0, F_t_Ed = 0.0, F_t_Ed_ser = 0.0, V_eff_Ed = 0.0, N_Ed = 0.0;
    double Given_M_Ed = 0.0; ///< bending moment of a pin under LAP_PIN_GIVEN_MOMENT; copied, not written
    double Reserved = 0.0;   ///< copied, not written
    int Extended_Listing = 0, Has_Loads = 0, Write_Summary = 0; ///< switches of the check; not copied or written
    const PARTIAL_FACTORS* Factors = nullptr;                   ///< set by the caller before any resistance
    int Tension_Rupture = 0;                                    ///< bolt tension at rupture, k2 = 1.0
    int Result_Flags = 0;
    LAP_JOINT_RESULTS Results;
};

/// The version of the text record.
inline constexpr int Bolted_Lap_Joint_Version = 7;

/// Fastener and plates reset, every other field to its initial value; Factors null. Null is ignored.
void Init_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint);
/// Initialises the target, then copies the inputs of the source (fastener, plates, geometry, options, forces,
/// Given_M_Ed, Reserved); the check switches, Factors, Tension_Rupture, Result_Flags and the results stay initial.
void Copy_Bolted_Lap_Joint(const BOLTED_LAP_JOINT* source, BOLTED_LAP_JOINT* target);
/// The text record, version 7; 0, or 1 on a null argument or the first failed write.
int Write_Bolted_Lap_Joint(std::FILE* stream, const BOLTED_LAP_JOINT* joint);
/// Reads versions 0 to 7 into an initialised record. 0, or 1 on a null argument, a refused version, a missing or
/// damaged field, a category, slip class or shear-plane count outside its range; the record is then partly read.
/// Version 0 halves t2 of pins and double-lap joints, with a message box when show_messages is set outside the batch
/// run.
int Read_Bolted_Lap_Joint(std::FILE* stream, BOLTED_LAP_JOINT* joint, int show_messages);
