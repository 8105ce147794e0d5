/*
 * Holds the size-list picks of the fastener sheet in a fixed ring of slots, translates bolt sizes
 * between table index and list position, and converts a fastener between record and sheet units.
 * The picks and the current slot are static state shared by all callers: a slot is set, its pick
 * is read through Current_Size_Pick, and advancing then moves to the next. The unit conversions
 * work in place on the caller's record.
 */
#include "ui/widgets/fragments/fastener_fragment.h"

#include "report/pictures/gui_colours.h"
#include "report/text/text_records.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fastener_fragment_parts.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int Size_Slots = 200;
std::array<LIST_PICK, Size_Slots> Size_Picks;
int Fastener_Fields_Slot = 0;

constexpr double mm2_to_cm2 = fastener_field_ranges::Area_Page_per_Record;
constexpr double N_to_kN = fastener_field_ranges::Force_Page_per_Record;

/// Ascending sizes: the table order keeps M14 and M18 behind M36.
constexpr std::array<int, Bolt_Size_Count> Sizes_Ascending = {BOLT_M5,  BOLT_M6,  BOLT_M8,  BOLT_M10, BOLT_M12,
                                                              BOLT_M14, BOLT_M16, BOLT_M18, BOLT_M20, BOLT_M22,
                                                              BOLT_M24, BOLT_M27, BOLT_M30, BOLT_M36};

} // namespace

int Bolt_Size_List_Position(int size_index)
{
    // BOLT_M14 gives position 5 and BOLT_M36 position 13; an index not in the array gives -1.
    const auto* found = std::find(Sizes_Ascending.begin(), Sizes_Ascending.end(), size_index);
    return found == Sizes_Ascending.end() ? -1 : static_cast<int>(found - Sizes_Ascending.begin());
}

int Bolt_Size_Index_of_Position(int position)
{
    return position >= 0 && position < Bolt_Size_Count ? Sizes_Ascending[position] : -1;
}

void Set_Fastener_Fields_Slot(int slot)
{
    // Clamping keeps the slot a valid index into Size_Picks: -3 becomes 0 and 250 becomes 199.
    Fastener_Fields_Slot = std::clamp(slot, 0, Size_Slots - 1);
}

void Reset_Fastener_Fields_Slots()
{
    // Clears the picks only; the current slot stays where it was.
    Size_Picks.fill(LIST_PICK{});
}

LIST_PICK& Current_Size_Pick()
{
    return Size_Picks[Fastener_Fields_Slot];
}

void Advance_Fastener_Fields_Slot()
{
    // Wraps from 199 to 0, so a long run of calls reuses the oldest picks.
    Fastener_Fields_Slot = (Fastener_Fields_Slot + 1) % Size_Slots;
}

void Fastener_to_Sheet_Units(FASTENER* fastener)
{
    // A User flag of 1 puts the last table index back into the record; Fastener_from_Sheet_Units
    // does not reverse this.
    if (fastener->User_Size == 1) {
        fastener->Size_Index = fastener->Last_Size_Index;
    }
    if (fastener->User_Grade == 1) {
        fastener->Grade_Index = fastener->Last_Grade_Index;
    }
    fastener->A *= mm2_to_cm2;
    fastener->A_s *= mm2_to_cm2;
    fastener->F_pC *= N_to_kN;
    // The sheet shows the length of a slotted hole; the record keeps the slot length less d.
    if (fastener->Hole_Type > HOLE_OVERSIZE) {
        // With D = 20 and a stored 6 the sheet holds 26. The way back subtracts the D and tests
        // the Hole_Type of that moment.
        fastener->Hole_Extra += fastener->D;
    }
}

int Fastener_from_Sheet_Units(FASTENER* fastener)
{
    fastener->A /= mm2_to_cm2;
    fastener->A_s /= mm2_to_cm2;
    fastener->F_pC /= N_to_kN;
    if (fastener->Hole_Type > HOLE_OVERSIZE) {
        fastener->Hole_Extra -= fastener->D;
    }
    return Check_Fastener(fastener, nullptr, 0);
}

int Add_Four_Bolt_Row_Note(int area, int x, int* y, int line_height, int colour)
{
    constexpr int Line_Step = 18;
    // Reads *y at each call, so the second block counts from the advanced y. A line_height of 20
    // moves y by 38 and then 56.
    const auto line = [&](int dy, const char* text) {
        Add_Text_to_View_Area(area, x, *y + dy, text, Font_Normal(), colour, 0);
    };
    line(0, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit");
    line(Line_Step, "zwei Schrauben je Schraubenreihe beschrieben.");
    *y += line_height + Line_Step;
    line(0, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen");
    line(Line_Step, "Veröffentlichungen und wird unter Beachtung der jeweiligen");
    line(2 * Line_Step, "Randbedingungen durchgeführt.");
    *y += line_height + 2 * Line_Step;
    return *y;
}
