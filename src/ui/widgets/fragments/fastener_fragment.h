#pragma once
// The sheet fragment of one fastener (bolt, rivet, injection bolt, pin, anchor bolt), with the conventions of
// material_fragments.h. An option mask restricts it; the end-plate pages use FASTENER_FIELDS_END_PLATE with the
// wrench-size section, which makes it a bolt-only fragment.
//
// Sheet units of a fastener: A and A_s in cm², F_pC in kN, and for a slotted hole Hole_Extra holding the slot
// length d + Δ (mm); everything else as stored. The two conversions are called only in pairs.
//
// The size list shows the sizes in ascending order; Size_Index keeps the table order of the bolt tables. The list
// position is derived from Size_Index at every build, so only the user's pick in the list changes the record.

#include <cstdint>

struct FASTENER;

enum FASTENER_FIELDS_MASK : int
{
    FASTENER_FORCE_BOLT = 0x1,         ///< kind bolt, no kind list, no nut countersink
    FASTENER_FORCE_BOLT_NO_SINK = 0x2, ///< kind bolt, no countersunk option
    FASTENER_NO_SLIP = 0x4,            ///< no slip-resistant option; "planmäßig vorgespannt"
    FASTENER_HIGH_STRENGTH = 0x8,      ///< only the classes 8.8 and 10.9
    FASTENER_NO_PRELOAD = 0x10,        ///< never preloadable
    FASTENER_NO_SIZE = 0x20,           ///< no size block
    FASTENER_ELONGATION = 0x40,        ///< user strengths with the elongation at fracture
    FASTENER_NO_FITTED = 0x80,         ///< no fitted bolt, narrower spacing
    FASTENER_HOLE_TYPES = 0x100,       ///< the hole-type choice although the kind is forced
    FASTENER_CARBON_CLASSES = 0x200,   ///< only the seven carbon-steel classes
    FASTENER_FIELDS_END_PLATE = 0x45,
};

/// Lays the items; writes back the larger of the start y and the final y. wrench_switch 1 shows the wrench-size
/// and preload section, 0 the compact high-strength marking. Advances the list slot.
void Add_Fastener_Fields(FASTENER* fastener, int area, int x, int* y, int line_height, int gap, int unused, int active,
                         int mask, int wrench_switch);
/// The list slot of the next call (one per fastener shown at a time; the bolt sheet uses the bolt number).
void Set_Fastener_Fields_Slot(int slot);
/// Forgets every pending pick of the size lists.
void Reset_Fastener_Fields_Slots();

/// Five lines on the T-stub model with four bolts a row; not used by the pages of this program. Answers the y.
int Add_Four_Bolt_Row_Note(int area, int x, int* y, int line_height, int colour);

void Fastener_to_Sheet_Units(FASTENER* fastener);
/// The inverse, then Check_Fastener without output; answers its result (0 when valid).
int Fastener_from_Sheet_Units(FASTENER* fastener);

/// List position (ascending sizes M5 .. M36) of a Size_Index and back; -1 outside.
int Bolt_Size_List_Position(int size_index);
int Bolt_Size_Index_of_Position(int position);
