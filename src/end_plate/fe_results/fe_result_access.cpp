/*
 * Reads and writes the values of node, element and bolt records by number, through one table of
 * member pointers per record type. The overloads choose the table by the type of the record, and
 * two templates do the bounds check and the access for all of them.
 */
#include "end_plate/fe_results/fe_result_access.h"

namespace {

// The fields in the order of their numbers.
constexpr double FE_NODE_VALUES::*Node_Fields[FE_Node_Value_Count] = {
    &FE_NODE_VALUES::U_z,  &FE_NODE_VALUES::M_xx,    &FE_NODE_VALUES::M_yy,    &FE_NODE_VALUES::M_xy,
    &FE_NODE_VALUES::Q_x,  &FE_NODE_VALUES::Q_y,     &FE_NODE_VALUES::B_z,     &FE_NODE_VALUES::Sigma_x,
    &FE_NODE_VALUES::Tau,  &FE_NODE_VALUES::Sigma_v, &FE_NODE_VALUES::Sigma_z, &FE_NODE_VALUES::U_Sigma,
    &FE_NODE_VALUES::U_bz, &FE_NODE_VALUES::U_p,     &FE_NODE_VALUES::Eps_pl,  &FE_NODE_VALUES::U_q_pl,
    &FE_NODE_VALUES::U_pl, &FE_NODE_VALUES::U_eps,   &FE_NODE_VALUES::M_1,     &FE_NODE_VALUES::M_2,
    &FE_NODE_VALUES::Q_1,
};

// Elements have no Sigma_z, so from 10 on the numbers differ from those of the nodes: 10 is
// U_Sigma here. All fields are double, so the compiler does not notice two swapped entries; the
// order must follow FE_ELEMENT_VALUE.
constexpr double FE_ELEMENT_VALUES::*Element_Fields[FE_Element_Value_Count] = {
    &FE_ELEMENT_VALUES::U_z, &FE_ELEMENT_VALUES::M_xx,    &FE_ELEMENT_VALUES::M_yy,    &FE_ELEMENT_VALUES::M_xy,
    &FE_ELEMENT_VALUES::Q_x, &FE_ELEMENT_VALUES::Q_y,     &FE_ELEMENT_VALUES::B_z,     &FE_ELEMENT_VALUES::Sigma_x,
    &FE_ELEMENT_VALUES::Tau, &FE_ELEMENT_VALUES::Sigma_v, &FE_ELEMENT_VALUES::U_Sigma, &FE_ELEMENT_VALUES::U_bz,
    &FE_ELEMENT_VALUES::U_p,
};

constexpr double BOLT_VALUES::*Bolt_Fields[Bolt_Value_Count] = {
    &BOLT_VALUES::W_t, &BOLT_VALUES::F_t,  &BOLT_VALUES::Eps_wt, &BOLT_VALUES::U_wt,
    &BOLT_VALUES::U_t, &BOLT_VALUES::U_vt, &BOLT_VALUES::U_b,    &BOLT_VALUES::U_s,
};

// N comes from the table itself, so the check always fits its length. A 0.0 may be a stored zero
// or a number out of range.
template <class VALUES, int N>
double Value_of(const VALUES& record, double VALUES::*const (&fields)[N], int number)
{
    return number >= 0 && number < N ? record.*fields[number] : 0.0;
}

template <class VALUES, int N>
void Store_Value(VALUES& record, double VALUES::*const (&fields)[N], int number, double value)
{
    if (number >= 0 && number < N)
        record.*fields[number] = value;
}

} // namespace

double Get_FE_Value(const FE_NODE_VALUES& record, int number)
{
    return Value_of(record, Node_Fields, number);
}
double Get_FE_Value(const FE_ELEMENT_VALUES& record, int number)
{
    return Value_of(record, Element_Fields, number);
}
double Get_FE_Value(const BOLT_VALUES& record, int number)
{
    return Value_of(record, Bolt_Fields, number);
}
// Only the numbered value changes; the record's Flags stay as they were, so storing values does
// not make Has_FE_Values true.
void Set_FE_Value(FE_NODE_VALUES& record, int number, double value)
{
    Store_Value(record, Node_Fields, number, value);
}
void Set_FE_Value(FE_ELEMENT_VALUES& record, int number, double value)
{
    Store_Value(record, Element_Fields, number, value);
}
void Set_FE_Value(BOLT_VALUES& record, int number, double value)
{
    Store_Value(record, Bolt_Fields, number, value);
}
