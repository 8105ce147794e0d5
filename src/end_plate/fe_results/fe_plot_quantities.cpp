/*
 * Maps a picture's quantity code to one row of a constant table that says which record and value
 * number to read, how to caption it and which range rule applies. Find_FE_Plot_Quantity picks the
 * row; its range_rule is the kind of argument Calc_FE_Plot_Range takes to turn the extremes into
 * the ends of the colour scale. The value number means something only together with the site,
 * since nodes and elements number their values separately: 10 is Node_Sigma_z but Element_U_Sigma.
 * Nothing here keeps state between calls.
 */
#include "end_plate/fe_results/fe_plot_quantities.h"

#include "end_plate/fe_results/fe_result_access.h"

namespace {

using enum FE_PLOT_SITE;
using enum FE_CAPTION_FORM;
using enum FE_RANGE_RULE;

// Shared by the node and the element row of u_z, so both pictures state the same sign rule; rows
// without a sign rule hold null instead.
constexpr const char* Lifting_Positive = "Verformungen abhebend positiv";
constexpr const char* Pressure_Positive = "Kontaktpressungen Druck positiv";

// clang-format off
constexpr FE_PLOT_QUANTITY Quantities[] = {
    {FE_Plot_Node_u_z, Node, Node_u_z, "╬HVerformungen u╬\\z╬r [mm]", "u╬\\z╬r", " mm", 4, Min_Max, Lifting_Positive, General},
    {FE_Plot_Element_u_z, Element, Element_u_z, "╬HVerformungen u╬\\z╬r [mm]", "u╬\\z╬r", " mm", 4, Min_Max, Lifting_Positive, General},
    {FE_Plot_Node_m_xx, Node, Node_m_xx, "╬HMomente m╬\\xx╬r [kNm/m]", "m╬\\xx╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Element_m_xx, Element, Element_m_xx, "╬HMomente m╬\\xx╬r [kNm/m]", "m╬\\xx╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_m_yy, Node, Node_m_yy, "╬HMomente m╬\\yy╬r [kNm/m]", "m╬\\yy╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Element_m_yy, Element, Element_m_yy, "╬HMomente m╬\\yy╬r [kNm/m]", "m╬\\yy╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_m_xy, Node, Node_m_xy, "╬HMomente m╬\\xy╬r [kNm/m]", "m╬\\xy╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Element_m_xy, Element, Element_m_xy, "╬HMomente m╬\\xy╬r [kNm/m]", "m╬\\xy╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_q_x, Node, Node_q_x, "╬HQuerkräfte q╬\\x╬r [kN/m]", "q╬\\x╬r", " kN/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Element_q_x, Element, Element_q_x, "╬HQuerkräfte q╬\\x╬r [kN/m]", "q╬\\x╬r", " kN/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_q_y, Node, Node_q_y, "╬HQuerkräfte q╬\\y╬r [kN/m]", "q╬\\y╬r", " kN/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Element_q_y, Element, Element_q_y, "╬HQuerkräfte q╬\\y╬r [kN/m]", "q╬\\y╬r", " kN/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_b_z, Node, Node_b_z, "╬HKontaktpressungen b╬\\z╬r [N/mm²]", "b╬\\z╬r", " N/mm²", 2, Min_Max, Pressure_Positive, General},
    {FE_Plot_Element_b_z, Element, Element_b_z, "╬HKontaktpressungen b╬\\z╬r [N/mm²]", "b╬\\z╬r", " N/mm²", 2, Min_Max, Pressure_Positive, General},
    {FE_Plot_Node_Sigma_x, Node, Node_Sigma_x, "╬HNormalspannungen ╠╬\\x╬r [N/mm²]", "╠╬\\x╬r", " N/mm²", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_Tau, Node, Node_Tau, "╬HSchubspannungen Í [N/mm²]", "Í", " N/mm²", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_Sigma_z, Node, Node_Sigma_z, "╬HLastspannungen ╠╬\\z╬r [N/mm²]", "╠╬\\z╬r", " N/mm²", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_Sigma_v, Node, Node_Sigma_v, "╬HVergleichsspannungen ╠╬\\v╬r [N/mm²]", "╠╬\\v╬r", " N/mm²", 2, Max_Only, nullptr, General},
    {FE_Plot_Node_U_Sigma, Node, Node_U_Sigma, "╬HAusnutzung aus Spannung U╬\\╠╬r", "U╬\\╠╬r", "", 3, Min_Max, nullptr, General},
    {FE_Plot_Element_U_Sigma, Element, Element_U_Sigma, "╬HAusnutzung aus Spannung U╬\\╠╬r", "U╬\\╠╬r", "", 3, Min_Max, nullptr, General},
    {FE_Plot_Node_U_bz, Node, Node_U_bz, "╬HAusnutzung aus Kontaktpressung U╬\\bz╬r", "U╬\\bz╬r", "", 3, Min_Max, nullptr, General},
    {FE_Plot_Element_U_bz, Element, Element_U_bz, "╬HAusnutzung aus Kontaktpressung U╬\\bz╬r", "U╬\\bz╬r", "", 3, Min_Max, nullptr, General},
    {FE_Plot_Node_U_p, Node, Node_U_p, "╬HAusnutzung der Stirnplatte U╬\\p╬r", "U╬\\p╬r", "", 3, Min_Max, nullptr, General},
    {FE_Plot_Element_U_p, Element, Element_U_p, "╬HAusnutzung der Stirnplatte U╬\\p╬r", "U╬\\p╬r", "", 3, Min_Max, nullptr, General},
    {FE_Plot_Node_m_1, Node, Node_m_1, "╬HHauptmomente m╬\\1╬r [kNm/m]", "m╬\\1╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_m_2, Node, Node_m_2, "╬HHauptmomente m╬\\2╬r [kNm/m]", "m╬\\2╬r", " kNm/m", 2, Min_Max, nullptr, General},
    {FE_Plot_Node_q_1, Node, Node_q_1, "╬HHauptquerkräfte q╬\\1╬r [kN/m]", "q╬\\1╬r", " kN/m", 2, Max_Only, nullptr, General},
    // The per-mille sign is the list's byte 0x89.
    {FE_Plot_Node_Epsilon_pl, Node, Node_Epsilon_pl, "╬Hplastische Randdehnung ¥╬\\pl╬r", "¥╬\\pl╬r", " \x89", 3, Max_Only, nullptr, From_Zero},
    {FE_Plot_Node_U_Tau_pl, Node, Node_U_Tau, "╬Hplastische Querkraftausnutzung U╬\\Í╬r", "U╬\\Í╬r", "", 3, Max_Only, nullptr, From_Zero},
    {FE_Plot_Node_Xi_pl, Node, Node_Xi_pl, "╬Hplastische Querschnittsausnutzung Ð╬\\pl╬r", "Ð╬\\pl╬r", "", 3, Max_Only, nullptr, From_Zero},
    {FE_Plot_Node_U_Epsilon_pl, Node, Node_U_Epsilon, "╬Hplastische Dehnungsausnutzung U╬\\¥╬r", "Ð╬\\pl╬r", "", 3, Max_Only, nullptr, From_Zero},
};
// clang-format on

} // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Callers have to test for null before reading a field.
const FE_PLOT_QUANTITY* Find_FE_Plot_Quantity(int code)
{
    // The codes are sparse, running from 0 to 443 with gaps, so they cannot serve as an index and
    // the rows are searched. Code 60, for example, finds the m_yy row of the elements. Codes must
    // stay unique, because the first match wins.
    for (const FE_PLOT_QUANTITY& q : Quantities) {
        if (q.code == code)
            return &q;
    }
    return nullptr;
}

FE_PLOT_RANGE Calc_FE_Plot_Range(double min, double max, FE_RANGE_RULE rule)
{
    // The minimum has to be replaced before the comparison below. With From_Zero, extremes of -8
    // and -5 become 0 and -5 and are rejected; comparing first would let them pass and give a
    // range that runs backwards.
    if (rule == FE_RANGE_RULE::From_Zero)
        min = 0.0;
    // Written as a negated >= so that a NaN extreme also ends here, which max < min would let
    // through. Equal extremes pass: 3 and 3 give a range of zero width at 3, not the empty one.
    if (!(max >= min))
        return {};
    // Extremes of 0.2 and 1.5 give 0.2 to 1.5 under General and 0 to 1.5 under From_Zero.
    return {min, max};
}
