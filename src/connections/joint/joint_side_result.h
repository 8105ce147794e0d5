#pragma once
// The component results of one joint side: what the resistance calculation of a joint leaves for the stiffness
// coefficients, the lever arms and the rotational stiffness (EN 1993-1-8 6.3), and where the rotational stiffness
// puts its answer. This program never fills one; the stiffness routines and their tests do.
//
// Lengths mm, forces N, moments Nmm, strengths N/mm², areas mm², angles degrees unless stated.

#include "connections/joint/joint_record.h"
#include "sections/profiles/steel_profile.h"

/// The T-stub values of one bolt row, for the column flange or the end plate.
struct JOINT_ROW_T_STUB
{
    double L_eff = 0.0;            ///< effective length l_eff
    double Outer_Bolt_Share = 0.0; ///< s, share of l_eff carried by the outer bolts of a four-bolt row
    double M_2 = 0.0;              ///< m_2
    double M = 0.0;                ///< m
};

/// Which of the two tension-row counts a calculation uses.
enum JOINT_TENSION_ROW_COUNT : int
{
    TENSION_ROWS_INDIVIDUAL = 0, ///< rows considered individually
    TENSION_ROWS_IN_GROUPS = 1,  ///< rows formed into bolt groups
};

struct JOINT_SIDE_RESULT
{
    /// The active basic components of EN 1993-1-8 Table 6.1: bit n − 1 set when component n takes part (24 bits).
    int Active_Components = 0;
    double Beta = 0.0;               ///< β, transformation parameter of the web panel
    int Web_Plate_Length_Switch = 0; ///< handed to Calc_Web_Plate_Mean_Length as its second switch
    double B_eff_c_wc = 0.0;         ///< b_eff,c,wc of the compression zone
    double B_eff_t_wc = 0.0;         ///< b_eff,t,wc of a welded connection
    int Bolt_Count = 0;              ///< n_b of the shear and bearing components
    int Column_Row_Tension_Rows[Joint_Max_Bolt_Rows] = {};    ///< rows in tension a row takes part in (3, 4)
    int End_Plate_Row_Tension_Rows[Joint_Max_Bolt_Rows] = {}; ///< the same for the end plate (5)
    JOINT_ROW_T_STUB Column_Flange_Row[Joint_Max_Bolt_Rows];
    JOINT_ROW_T_STUB End_Plate_Row[Joint_Max_Bolt_Rows];
    STEEL_PROFILE Beam_Profile;             ///< copy of the beam profile (h_b, t_b,fo, t_b,fu, z_s)
    double End_Plate_Overhang_Top = 0.0;    ///< h_po
    double End_Plate_Overhang_Bottom = 0.0; ///< h_pu
    double First_Row_Distance = 0.0;        ///< e_o from the plate's top edge
    double Row_Pitch[Joint_Max_Bolt_Rows] = {};
    int Row_Bolt_Count[Joint_Max_Bolt_Rows] = {};
    double Separation_Layer_A_eff = 0.0; ///< A_eff of the thermal separation layer
    /// The two tension-row counts, indexed by JOINT_TENSION_ROW_COUNT; the geometry's Rows_Individually picks one.
    int Tension_Row_Count[2] = {};
    int Tension_Row_Override = 0; ///< replaces the selected count when positive
    int Not_in_Bending = 0;       ///< the joint is not in bending: the lever arm is that of the flanges
    double Row_Lever_Arm[Joint_Max_Bolt_Rows] = {}; ///< h_r, distance of each row from the centre of compression
    int End_Plate_Row_Active[Joint_Max_Bolt_Rows] = {};
    // Inputs of the rotational stiffness.
    double N_Ed = 0.0;
    double M_Ed = 0.0;
    double V_Ed = 0.0;
    double Beam_Inclination = 0.0; ///< α
    double M_j_Rd = 0.0;
    double E = 0.0;    ///< modulus used for S_j,ini
    double A_b = 0.0;  ///< beam area
    double F_yb = 0.0; ///< beam yield strength
    // Results of the rotational stiffness.
    double S_j_ini = 0.0;  ///< Nmm/rad
    double S_j_Rd = 0.0;   ///< Nmm/rad
    double Rotation = 0.0; ///< φ_j,Ed, radians
};

/// The tension-row count a calculation uses: the override when positive, else the count that Rows_Individually of
/// the geometry selects. Null result: 0.
int Get_Tension_Row_Count(const JOINT_GEOMETRY& geometry, const JOINT_SIDE_RESULT* result);
