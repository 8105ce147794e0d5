#pragma once
// The sheet fragment of one weld (fillet, butt, slot or plug), with the conventions of material_fragments.h. The
// standards page uses mask WELD_FIELDS_END_PLATE: fillet or butt weld (full or partial penetration) and the
// throat; length 0 with the full length taken and the angle 90° are set by the fragment.

#include <cstdint>

struct CHOICE_ENTRY;
struct WELD;

enum WELD_FIELDS_MASK : int
{
    WELD_FIELDS_KIND_CHOICE = 0x2e,    ///< any of these shows the fillet/butt choice
    WELD_FIELDS_PARTIAL_BUTT = 0x8,    ///< butt welds only partial penetration
    WELD_FIELDS_NO_LENGTH = 0xd,       ///< any of these hides the weld length
    WELD_FIELDS_NO_FULL_THROAT = 0x24, ///< any of these hides the throat of a full-penetration butt weld
    WELD_FIELDS_ANGLE = 0x22,          ///< any of these shows the opening angle
    WELD_FIELDS_RIGHT_ANGLE = 0x20,    ///< the angle restricted
    WELD_FIELDS_FILLER = 0x10,         ///< the filler-metal rows
    WELD_FIELDS_END_PLATE = 0x4,
};

/// Lays the items; writes back the next free y. A negative mask is the compact form (no labels, columns moved
/// left, then treated as mask 1). `index` is written after the symbols (null: none).
void Add_Weld_Fields(WELD* weld, int area, int x, int* y, int line_height, int gap, int unused, int active, int mask,
                     const char* index);
/// Check_Weld alone, without plates, output or messages; 0 when valid.
int Check_Weld_Quietly(WELD* weld);

/// The filler metals for high-strength plates as choice-list entries (Filler_Metal_Count of them, built once).
CHOICE_ENTRY* Filler_Metal_Choice_Entries();

/// Number-field callbacks of the weld rows (the value is the address of the double). A fillet weld's throat: its
/// absolute value, at most the largest of weld_field_ranges::Throat.
void Make_Weld_Value_Absolute(std::intptr_t value);
/// Below 0.1° or above 179° becomes 0.
void Clamp_Weld_Angle(std::intptr_t value);
/// Below 0.1° becomes 0, any other value 90°.
void Snap_Weld_Angle_to_0_or_90(std::intptr_t value);
/// Below 0.1° becomes 0; otherwise held within 60° to 120°.
void Clamp_Opening_Angle(std::intptr_t value);
