#pragma once
// The state that the plastic methods keep in the section parameters: a state word and a block of 16 cached floats.
//
// State word: bits 0 to 3 the section kind of the partial-internal-forces method, bits 4 to 23 a 20-bit key of the
// method's cached data, State_Plastic_Data when plastic data are available.

inline constexpr int State_Section_Kind_Bits = 0xF;
inline constexpr int State_Key_Shift = 4;
inline constexpr int State_Key_Bits = 0xFFFFF; ///< 20 bits after the shift
inline constexpr int State_Plastic_Data = 0x1000000;
inline constexpr int Method_Block_Size = 16;

/// Section kinds of the partial-internal-forces method (state word bits 0 to 3).
enum PARTIAL_FORCES_SECTION_KIND : int
{
    Partial_Kind_Tube = 1,
    Partial_Kind_Two_Plates = 2,
    Partial_Kind_Three_Plates = 3,
    Partial_Kind_Round = 14, ///< round bar or ring
    Partial_Kind_Flat = 15,  ///< flat bar
};

struct SECTION_METHOD_STATE
{
    int State_Word = 0;
    float Block[Method_Block_Size] = {};
};

/// The section kind of a state word, and whether the partial-internal-forces method can treat it.
inline int Get_State_Section_Kind(int state_word)
{
    return state_word & State_Section_Kind_Bits;
}
bool Is_Partial_Forces_Section_Kind(int section_kind);

/// The state word and the cached block. The three plastic methods (partial internal forces, plastic limit stresses,
/// extended partial internal forces) all keep their state in this one record.
void Set_Section_State_Word(SECTION_METHOD_STATE& state, int word);
int Get_Section_State_Word(const SECTION_METHOD_STATE& state);
float* Get_Section_Method_Block(SECTION_METHOD_STATE& state);
