/*
 * Decides which section kinds the partial-internal-forces method can treat, and reads and writes
 * the state record that the caller owns.
 */
#include "sections/checks/section_method_state.h"

bool Is_Partial_Forces_Section_Kind(int section_kind)
{
    switch (section_kind) {
    case Partial_Kind_Tube:
    case Partial_Kind_Two_Plates:
    case Partial_Kind_Three_Plates:
    case Partial_Kind_Round:
    case Partial_Kind_Flat:
        return true;
    default:
        return false;
    }
}

void Set_Section_State_Word(SECTION_METHOD_STATE& state, int word)
{
    // Replaces the whole word, so a caller changing just the key must carry over the kind bits and
    // the plastic-data flag.
    state.State_Word = word;
}

int Get_Section_State_Word(const SECTION_METHOD_STATE& state)
{
    return state.State_Word;
}

float* Get_Section_Method_Block(SECTION_METHOD_STATE& state)
{
    return state.Block;
}
