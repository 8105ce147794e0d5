#pragma once
// The resistance checks of one weld of a welded lap joint: the simplified method F_w,Ed <= F_w,Rd (EN 1993-1-8
// 4.5.3.3), the directional method with its two conditions (4.5.3.2(6)), and butt welds against 0.9 f_u t / γ_M2
// (4.7.1). Both raise U_Max by each utilisation found (1000 when the loads cannot be converted).

#include "connections/welds/weld_strengths.h"
#include "connections/welds/weld_throat_forces.h"
#include "connections/welds/welded_lap_joint.h"

#include <algorithm>
#include <cstdio>

/// A fillet or slot weld, or a partial-penetration butt weld treated as a fillet weld. 1 on a failure: the loads
/// cannot be converted, a force or strength is negative, or a loaded weld has no resistance. u_label is the index of
/// the utilisation symbol.
int Check_Weld_Resistance(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, const char* u_label);
/// A butt weld: fully penetrated (or whose throat reaches the plate) against 0.9 f_u t / γ_M2, any other through
/// Check_Weld_Resistance. Results as above.
int Check_Butt_Weld_Resistance(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, const char* u_label);

/// U = action/resistance, a value between 1 and 1.001 counting as 1.
double Weld_Utilisation(double action, double resistance);

/// How one condition of a weld check ends.
enum WELD_CONDITION_STATE : int
{
    WELD_CONDITION_COMPARED = 0,            ///< the action against the resistance, U
    WELD_CONDITION_NOT_APPLICABLE = 1,      ///< nothing to compare (condition 2 without σ⊥)
    WELD_CONDITION_NO_RESISTANCE = 2,       ///< the resistance is 0: a loaded weld carries nothing and fails
    WELD_CONDITION_NEGATIVE_RESISTANCE = 3, ///< an error of the input
    WELD_CONDITION_NEGATIVE_ACTION = 4,     ///< an error of the input (line forces only)
};

/// One condition of a weld check: an action (stress in N/mm² or line force in N/m) against its resistance.
struct WELD_CONDITION
{
    double Action = 0.0;
    double Resistance = 0.0;
    double U = 0.0; ///< Weld_Utilisation(Action, Resistance) where compared, else 0
    int State = WELD_CONDITION_NOT_APPLICABLE;
    /// The condition fails the check: an error, or a loaded weld without resistance.
    bool Fails() const;
};

/// A stress against its strength (N/mm²); not applicable where neither is given.
WELD_CONDITION Weld_Stress_Condition(double stress, double strength);
/// A line force against the line resistance (N/m) of the simplified method and of butt welds.
WELD_CONDITION Weld_Line_Force_Condition(double F_w_Ed, double F_w_Rd);

/// The lines of a line-force condition (N/m, printed in kN/m): the error or "not carried out" of an uncompared
/// one, else "F_w,Ed = ... ≤ F_w,Rd = ... → U = ..." with its mark unless marks are off. Nothing without a list or
/// for a condition that does not apply.
void Write_Line_Force_Condition(const WELD_CONDITION& c, bool marks, const char* u_label, std::FILE* list);

/// σ = (σ⊥² + 3 (τ⊥² + τ∥²))^½ on the throat section (EN 1993-1-8 (4.1)), N/mm².
double Equivalent_Weld_Stress(double sigma_perp, double tau_perp, double tau_par);
/// The line force (N/m) of a stress (N/mm²) on a throat t (mm).
double Butt_Weld_Line_Force(double stress, double t);

/// How a butt weld is checked (EN 1993-1-8 4.7): as the plate it joins when it is fully penetrated, or when a
/// partial-penetration weld's throat reaches through the plate (t/2 from both sides, t from one side; a negative
/// side counts as neither); any other as a fillet weld (4.7.2(1)).
struct BUTT_WELD_TERMS
{
    double Plate_Thickness = 0.0; ///< t: plate 2, or the thinner plate of a joint in line (no opening angle), mm
    bool As_Plate = false;        ///< resists as the plate, with its throat taken as t
    bool Reaches_Through = false; ///< a partial-penetration weld that counts as fully penetrated
};
BUTT_WELD_TERMS Butt_Weld_Terms(const WELDED_LAP_JOINT& joint);

/// The directional method at one place of a weld (EN 1993-1-8 4.5.3.2(6)): the stresses on the throat section and
/// both conditions, σ_1,w,Ed = (σ⊥² + 3 (τ⊥² + τ∥²))^½ ≤ f_1w,d = f_u / (β_w γ_M2) and
/// σ_2,w,Ed = |σ⊥| ≤ f_2w,d = 0.9 f_u / γ_M2 (not applicable where σ⊥ vanishes).
struct DIRECTIONAL_WELD_TERMS
{
    double Sigma_Perp = 0.0, Tau_Perp = 0.0, Tau_Par = 0.0; ///< N/mm²
    WELD_STRENGTH_BASIS Basis;
    WELD_CONDITION Condition_1, Condition_2;
    double U() const { return std::max(Condition_1.U, Condition_2.U); }
};
DIRECTIONAL_WELD_TERMS Directional_Weld_Terms(double sigma_perp, double tau_perp, double tau_par,
                                              const WELD_STRENGTH_BASIS& basis, double gamma_M2);

/// The design line force of a butt weld that resists as its plate, on the plate thickness t: the equivalent stress
/// of the directional method, the given stress, or the resultant of the loads, times t.
struct BUTT_WELD_ACTION
{
    bool Directional = false;
    WELD_THROAT_STRESSES Stresses;  ///< directional method from loads
    double Sigma = 0.0;             ///< N/mm², directional method
    WELD_RESULTANT_FORCE Resultant; ///< internal forces or given line forces
    bool Found = true;
    double F_w_Ed = 0.0; ///< N/m
};

/// How one weld was checked.
enum WELD_RESISTANCE_METHOD : int
{
    WELD_METHOD_SIMPLIFIED = 0,  ///< EN 1993-1-8 4.5.3.3
    WELD_METHOD_DIRECTIONAL = 1, ///< EN 1993-1-8 4.5.3.2
    WELD_METHOD_AS_PLATE = 2,    ///< a butt weld that resists as its plate (4.7.1)
};

/// What the resistance check of one weld found: its loads on the throat, its resistance and each condition, with
/// the joint as the check left it (the results it keeps, and the throat of a butt weld taken as the plate's), so
/// that the weld prints as found even after the other weld of a pair has been checked.
struct WELD_RESISTANCE_FINDINGS
{
    int Method = WELD_METHOD_SIMPLIFIED;
    bool Loads = false; ///< the loads are verified, not only the resistance given
    WELDED_LAP_JOINT Joint;
    bool Holds = true; ///< false on a failure as Check_Weld_Resistance reports it
    // The simplified method.
    WELD_RESULTANT_FORCE Resultant;
    SIMPLIFIED_WELD_RESISTANCE Simplified;
    WELD_CONDITION Condition; ///< also of a butt weld as its plate
    // The directional method.
    bool From_Loads = false; ///< the stresses come from the loads, not given
    WELD_THROAT_STRESSES Stresses;
    DIRECTIONAL_WELD_TERMS Directional;
    // A butt weld as its plate.
    BUTT_WELD_TERMS Butt;
    double Given_Throat = 0.0; ///< mm, the weld's own
    BUTT_WELD_ACTION Butt_Action;
    BUTT_WELD_STRENGTH_TERMS Butt_Strength;
    bool Compared = false; ///< a loaded butt weld compared with its line resistance
};
/// The check of Check_Weld_Resistance; keeps the results in the joint and prints nothing.
WELD_RESISTANCE_FINDINGS Find_Weld_Resistance(WELDED_LAP_JOINT& joint);
/// The check of Check_Butt_Weld_Resistance; keeps the results in the joint (its throat as given) and prints nothing.
WELD_RESISTANCE_FINDINGS Find_Butt_Weld_Resistance(WELDED_LAP_JOINT& joint);
/// The lines of the findings (nothing without a list); calculates nothing.
void Write_Weld_Resistance(const WELD_RESISTANCE_FINDINGS& findings, std::FILE* list, int detail, const char* u_label);
