#pragma once
// The values of the FE result records of the end plate by number, as the pictures, tables and envelopes speak of
// them, and the value record of one combination.
//
// Node and element values hold the deflection u_z in mm (lifting positive), moments in kNm/m, shear forces in kN/m,
// the contact pressure in N/mm² (compression positive) and utilisations as fractions; bolt values the elongation in
// mm, the force in kN and the strain in per cent. Mesh coordinates are cm.

#include "end_plate/model/end_plate.h"

/// Values of a node record.
enum FE_NODE_VALUE : int
{
    Node_u_z = 0,
    Node_m_xx = 1,
    Node_m_yy = 2,
    Node_m_xy = 3,
    Node_q_x = 4,
    Node_q_y = 5,
    Node_b_z = 6,
    Node_Sigma_x = 7,
    Node_Tau = 8,
    Node_Sigma_v = 9,
    Node_Sigma_z = 10,
    Node_U_Sigma = 11,
    Node_U_bz = 12,
    Node_U_p = 13,
    Node_Epsilon_pl = 14,
    Node_U_Tau = 15, ///< plastic shear utilisation
    Node_Xi_pl = 16, ///< plastic cross-section utilisation
    Node_U_Epsilon = 17,
    Node_m_1 = 18,
    Node_m_2 = 19,
    Node_q_1 = 20,
    FE_Node_Value_Count = 21,
};

/// Values of an element record; 0 to 6 as for nodes.
enum FE_ELEMENT_VALUE : int
{
    Element_u_z = 0,
    Element_m_xx = 1,
    Element_m_yy = 2,
    Element_m_xy = 3,
    Element_q_x = 4,
    Element_q_y = 5,
    Element_b_z = 6,
    Element_Sigma_x = 7,
    Element_Tau = 8,
    Element_Sigma_v = 9,
    Element_U_Sigma = 10,
    Element_U_bz = 11,
    Element_U_p = 12,
    FE_Element_Value_Count = 13,
};

/// Values of a bolt record.
enum BOLT_VALUE : int
{
    Bolt_w_t = 0, ///< elongation, tension positive, mm
    Bolt_F_t = 1, ///< force, kN
    Bolt_Epsilon_wt = 2,
    Bolt_U_wt = 3,
    Bolt_U_t = 4,
    Bolt_U_vt = 5,
    Bolt_U_b = 6,
    Bolt_U_s = 7,
    Bolt_Value_Count = 8,
};

// Values by number; a number outside the record reads 0 and writes nothing.
double Get_FE_Value(const FE_NODE_VALUES& record, int number);
double Get_FE_Value(const FE_ELEMENT_VALUES& record, int number);
double Get_FE_Value(const BOLT_VALUES& record, int number);
void Set_FE_Value(FE_NODE_VALUES& record, int number, double value);
void Set_FE_Value(FE_ELEMENT_VALUES& record, int number, double value);
void Set_FE_Value(BOLT_VALUES& record, int number, double value);
inline constexpr int FE_Value_Count(const FE_NODE_VALUES*)
{
    return FE_Node_Value_Count;
}
inline constexpr int FE_Value_Count(const FE_ELEMENT_VALUES*)
{
    return FE_Element_Value_Count;
}
inline constexpr int FE_Value_Count(const BOLT_VALUES*)
{
    return Bolt_Value_Count;
}

/// True when the record has no plate material in its combination.
template <class VALUES>
bool Is_FE_Record_Without_Plate(const VALUES& record)
{
    return (record.Flags & FE_VALUES_NOT_CHECKED) != 0;
}

/// True when the record holds the values of an analysed combination: its flag word says "present", possibly with
/// "no plate material" added. A failed or aborted analysis, and an envelope that no combination entered, hold none.
template <class VALUES>
bool Has_FE_Values(const VALUES& record)
{
    return (record.Flags & ~FE_VALUES_NOT_CHECKED) == FE_VALUES_PRESENT;
}

/// Values present and plate material there.
template <class VALUES>
bool Is_FE_Record_Active(const VALUES& record)
{
    return Has_FE_Values(record) && !Is_FE_Record_Without_Plate(record);
}

/// Corners of a plate element.
inline constexpr int FE_Element_Corners = 4;
