/*
 * Folds one result record at a time into a running maximum and minimum for nodes, elements and
 * bolts. The public functions turn their mode into a step, that is a rule and the index of the
 * value to compare, and one template applies it to both records. An initialising call has to come
 * first, since the comparisons read what the envelope already holds.
 */
#include "end_plate/fe_results/result_envelopes.h"

namespace {

enum class RULE
{
    None,
    Initialise,
    Key,
    Utilisation,
};

/// What a mode does and which value it compares.
struct ENVELOPE_STEP
{
    RULE rule = RULE::None;
    int field = 0;
};

ENVELOPE_STEP Plate_Step(int mode, int utilisation_field)
{
    if (mode == Plate_Envelope_Initialise)
        return {RULE::Initialise, utilisation_field};
    // Key modes double as value indices, so mode 3 compares value 3; the range test keeps other
    // numbers from being used as an index.
    if (mode >= Plate_Envelope_Key_First && mode <= Plate_Envelope_Key_Last)
        return {RULE::Key, mode};
    if (mode == Plate_Envelope_Utilisation)
        return {RULE::Utilisation, utilisation_field};
    return {};
}

// Unlike the plate modes, these numbers are not value indices: mode 1 means the utilisation, hence
// the explicit mapping.
ENVELOPE_STEP Bolt_Step(int mode)
{
    switch (mode) {
    case Bolt_Envelope_Initialise:
        return {RULE::Initialise, Bolt_U_s};
    case Bolt_Envelope_Force:
        return {RULE::Key, Bolt_F_t};
    case Bolt_Envelope_Utilisation:
        return {RULE::Utilisation, Bolt_U_s};
    default:
        return {};
    }
}

template <class VALUES>
void Initialise(VALUES* target, double start, int utilisation_field)
{
    if (target == nullptr)
        return;
    for (int i = 0; i < FE_Value_Count(target); ++i)
        Set_FE_Value(*target, i, start);
    // Has to follow the loop, which writes the start value into this field too.
    Set_FE_Value(*target, utilisation_field, 0.0);
    target->Flags = 0;
}

bool Is_Failed(double u)
{
    return u < FE_Failed_Utilisation;
}

/// A maximum that holds a failure keeps it; a failure replaces any finite maximum.
bool Replaces_Maximum_Utilisation(double value_u, double max_u)
{
    // A maximum of 0.8 gives way to -1.0, because that value is a failure; a later 0.95 meets the
    // maximum of -1.0, fails the first test and is dropped.
    return max_u > FE_Failed_Utilisation && (value_u > max_u || Is_Failed(value_u));
}

bool Replaces_Minimum_Utilisation(double value_u, double min_u)
{
    return min_u > FE_Failed_Utilisation && value_u < min_u;
}

template <class VALUES>
void Update(const VALUES* value, VALUES* max, VALUES* min, ENVELOPE_STEP step)
{
    // Handled ahead of the null test, as initialisation needs no value record.
    if (step.rule == RULE::Initialise) {
        Initialise(max, -FE_Envelope_Start, step.field);
        Initialise(min, FE_Envelope_Start, step.field);
        return;
    }
    if (step.rule == RULE::None || value == nullptr)
        return;
    const double v = Get_FE_Value(*value, step.field);
    // Whole records are copied, every value with the flag word; equal keys keep the earlier combination.
    if (max != nullptr) {
        const double m = Get_FE_Value(*max, step.field);
        if (step.rule == RULE::Key ? v > m : Replaces_Maximum_Utilisation(v, m))
            *max = *value;
    }
    if (min != nullptr) {
        const double m = Get_FE_Value(*min, step.field);
        if (step.rule == RULE::Key ? v < m : Replaces_Minimum_Utilisation(v, m))
            *min = *value;
    }
}

} // namespace

void Update_Node_Result_Envelope(const FE_NODE_VALUES* value, FE_NODE_VALUES* max, FE_NODE_VALUES* min, int mode)
{
    Update(value, max, min, Plate_Step(mode, Node_U_p));
}

void Update_Element_Result_Envelope(const FE_ELEMENT_VALUES* value, FE_ELEMENT_VALUES* max, FE_ELEMENT_VALUES* min,
                                    int mode)
{
    Update(value, max, min, Plate_Step(mode, Element_U_p));
}

void Update_Bolt_Result_Envelope(const BOLT_VALUES* value, BOLT_VALUES* max, BOLT_VALUES* min, int mode)
{
    Update(value, max, min, Bolt_Step(mode));
}
