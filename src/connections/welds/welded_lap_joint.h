#pragma once
// One weld joining two plates with its loads, options and check results: the record that the weld resistances of
// EN 1993-1-8 4.5 work on. Forces in N, moments in N·m, line forces in N/m, stresses in N/mm², lengths in mm. The
// index letters p and s of the loads mean parallel and perpendicular to the weld axis.

#include "connections/welds/weld.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// Bits of WELDED_LAP_JOINT::Options.
inline constexpr int WELD_VALIDATED_BY_CALLER = 0x4; ///< the validation skips Check_Weld, Check_Plate, l_eff rules
inline constexpr int WELD_DIRECTIONAL_METHOD = 0x8;  ///< EN 1993-1-8 4.5.3.2, else the simplified method 4.5.3.3
inline constexpr int WELD_VERDICT_ONLY = 0x10;       ///< the calculation kept out of the list, only the verdict
inline constexpr int WELD_ECCENTRICITY = 0x20;       ///< eccentricity stresses of a one-sided weld
inline constexpr int WELD_NO_MARKS = 0x40;           ///< utilisation lines without ok marks

/// How the loads are given.
enum WELD_FORCE_INPUT : int
{
    WELD_INTERNAL_FORCES = 0, ///< N_Ed .. V_s_Ed
    WELD_LINE_FORCES = 1,     ///< line forces on the throat
    WELD_STRESSES = 2,        ///< stresses on the throat
};

/// Which weld of a pair is checked.
enum WELD_SIDE : int
{
    WELD_BOTH_SIDES = 0, ///< welds on both sides share the loads
    WELD_LEFT = 1,
    WELD_RIGHT = 2,
};

/// Bits of WELDED_LAP_JOINT::Result_Flags.
inline constexpr int WELD_RESULT_ERROR = 0x1;   ///< input or resistance error, or the proof failed
inline constexpr int WELD_RESULT_FAILURE = 0x2; ///< a resistance failed

/// U_Max after a failed check, and when the forces cannot be determined.
inline constexpr double Weld_Failed_Utilisation = -1.0;
inline constexpr double Weld_Undetermined_Utilisation = 1000.0;

struct WELDED_LAP_JOINT
{
    WELD Weld;
    int Weld_Side = WELD_BOTH_SIDES;
    STEEL_PLATE Plate_1; ///< "Anschlussblech 1"
    STEEL_PLATE Plate_2; ///< "Anschlussblech 2"; t2 carries the eccentricity and plate-bending terms
    int Packing_Plate = 0;
    double Packing_Thickness = 0.0;
    int Options = 0;
    int Force_Input = WELD_INTERNAL_FORCES;
    double N_Ed = 0.0;   ///< normal force in plate 2
    double M_p_Ed = 0.0; ///< bending about the axis parallel to the weld, N·m
    double M_s_Ed = 0.0; ///< bending about the axis perpendicular to the weld in its plane, N·m
    double V_p_Ed = 0.0;
    double V_s_Ed = 0.0;
    double F_Sigma_Perp = 0.0, F_Tau_Perp = 0.0, F_Tau_Par = 0.0; ///< N/m on the throat
    double Sigma_Perp = 0.0, Tau_Perp = 0.0, Tau_Par = 0.0;       ///< N/mm² on the throat
    double F_w_Ed_Input = 0.0;                                    ///< N/m, simplified method
    double f_w_Ed_Input = 0.0;                                    ///< N/mm², simplified method
    int Spare_Int = 0;
    double Spare_Real = 0.0;
    int Print_All_Grades = 0;
    int Verify_Loads = 0;
    int Print_Verdict = 0;
    int Skip_Validation = 0;
    PARTIAL_FACTORS* Partial_Factors = nullptr; ///< not owned; set by the caller
    /// EN 1993 edition of the check, set by the caller as its factors: from 1 on the minimum plate thickness is
    /// 3 mm and high-strength plates weld with the strength of their filler metal (EN 1993-1-12, 4(2))
    int Edition = 0;
    double Effective_Length = 0.0; ///< l_eff, set by the validation
    int Result_Flags = 0;
    double Sigma_1_w_Ed = 0.0, Sigma_2_w_Ed = 0.0;
    double f_1w_d = 0.0, f_2w_d = 0.0;
    double F_w_Ed = 0.0, F_w_Rd = 0.0; ///< N/m
    double f_vw_d = 0.0;
    double Plug_Area = 0.0; ///< A_w of a plug weld, mm²
    double Required_Throat = 0.0;
    double U_Max = 0.0;
};

/// The version of the text record.
inline constexpr int Welded_Lap_Joint_Version = 7;

/// The weld reset, both plates reset, every other field 0 and no partial factors.
void Init_Welded_Lap_Joint(WELDED_LAP_JOINT* joint);
/// Initialises the target; copies the inputs of a given source (not the switches of the check, the partial factors,
/// the effective length or the results).
void Copy_Welded_Lap_Joint(const WELDED_LAP_JOINT* source, WELDED_LAP_JOINT* target);
/// The text record; 0, or 1 on a null argument or the first failed write.
int Write_Welded_Lap_Joint(std::FILE* stream, const WELDED_LAP_JOINT* joint);
/// Reads versions 0 to 7 without initialising the record; sets WELD_ECCENTRICITY afterwards. 0, or 1 on a null
/// argument, a refused version, a missing or damaged field, or a side or force input outside its range.
int Read_Welded_Lap_Joint(std::FILE* stream, WELDED_LAP_JOINT* joint);
/// The input listing (nothing without a list).
void Print_Welded_Lap_Joint_Input(const WELDED_LAP_JOINT* joint, std::FILE* list, int detail);

/// The results from Sigma_1_w_Ed to U_Max set to 0.
void Clear_Welded_Lap_Joint_Results(WELDED_LAP_JOINT& joint);
