/*
 * Turns line counts and centimetres into the list's layout directives and keeps the state that the
 * text writer shares. Margins, page width, formula style and slot flags are held once for the
 * program, not per file, so they carry over to the next list until they are set again or cleared.
 * A height is first stored in a slot and later restored by the slot number handed out.
 */
#include "report/text/list_layout.h"

#include "base/text_output.h"
#include "base/text_stream.h"
#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"

#include <array>
#include <cmath>

OLI_MARGINS OLI_Margins;

namespace {

/// Characters of styles 0 to 10 on the full page width.
constexpr std::array<int, 11> CHARS_PER_LINE = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr int CHARS_PER_LINE_OTHER = 96;

// Get_OLI_Chars_per_Line divides by this width, so it must not be set to 0.
double OLI_Page_Width = OLI_DEFAULT_PAGE_WIDTH;
std::array<bool, OLI_Y_POSITION_SLOTS> OLI_Y_Position_Slots{};
int Formula_Line_Style = OLI_STYLE_FORMULA;
int Trim_Zeros = 0;

// The range test comes before the array access, so the -1 of a failed Store_OLI_Y_Position can be
// passed to the restore functions and does nothing there.
bool Slot_In_Use(int slot)
{
    return slot >= 0 && slot < OLI_Y_POSITION_SLOTS && OLI_Y_Position_Slots[slot];
}

} // namespace

double Get_OLI_Page_Width()
{
    return OLI_Page_Width;
}

void Set_OLI_Page_Width(double cm)
{
    OLI_Page_Width = cm;
}

int Get_OLI_Chars_per_Line(int style)
{
    const int full = style >= 0 && style < int(CHARS_PER_LINE.size()) ? CHARS_PER_LINE[style] : CHARS_PER_LINE_OTHER;
    // The left margin takes its share of the full count; the right margin is not considered. Style
    // 0 on 17 cm with a left margin of 2 cm: 106 * 15 / 17 = 93.5, rounded to 94.
    return int(std::lround(full * (OLI_Page_Width - OLI_Margins.Left) / OLI_Page_Width));
}

int Get_OLI_Formula_Chars_per_Line()
{
    return Get_OLI_Chars_per_Line(Formula_Line_Style);
}

// The directive takes both sides at once, so the setters of a single side fill in the other from
// OLI_Margins.
void Set_OLI_Margins(std::FILE* file, double left_cm, double right_cm)
{
    OLI_Margins.Left = float(left_cm);
    OLI_Margins.Right = float(right_cm);
    OLI_setMarginsCM(file, 1, OLI_Margins.Left, OLI_Margins.Right);
}

void Set_OLI_Left_Margin(std::FILE* file, double cm)
{
    Set_OLI_Margins(file, cm, OLI_Margins.Right);
}

void Set_OLI_Right_Margin(std::FILE* file, double cm)
{
    Set_OLI_Margins(file, OLI_Margins.Left, cm);
}

double Get_OLI_Left_Margin()
{
    return OLI_Margins.Left;
}

double Get_OLI_Right_Margin()
{
    return OLI_Margins.Right;
}

void Move_OLI_Lines(std::FILE* file, double n)
{
    // A move relative to the present height: 3 lines give 1.14 cm.
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(n * OLI_LINE_HEIGHT));
}

void Reserve_OLI_Lines(std::FILE* file, double n)
{
    OLI_reserveSpaceCM(file, float(n * OLI_LINE_HEIGHT));
}

void Reserve_OLI_Small_Lines(std::FILE* file, double n)
{
    OLI_reserveSpaceCM(file, float(n * OLI_SMALL_LINE_HEIGHT));
}

void Move_OLI_Y_Position(std::FILE* file, double cm)
{
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(cm));
}

void Reset_OLI_Y_Position(std::FILE* file)
{
    OLI_setYPositionCM(file, print::YPOS_BELOW_LOWEST, 0.0f);
}

int Store_OLI_Y_Position(std::FILE* file)
{
    for (int slot = 0; slot < OLI_Y_POSITION_SLOTS; ++slot) {
        if (!OLI_Y_Position_Slots[slot]) {
            OLI_Y_Position_Slots[slot] = true;
            OLI_storeYPosition(file, slot);
            return slot;
        }
    }
    Print_Console_Trace("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    return -1;
}

void Restore_OLI_Y_Position(std::FILE* file, int slot)
{
    if (Slot_In_Use(slot)) {
        OLI_restoreYPosition(file, slot);
        OLI_Y_Position_Slots[slot] = false;
    }
}

void Restore_OLI_Y_Position_Keep(std::FILE* file, int slot)
{
    if (Slot_In_Use(slot)) {
        OLI_restoreYPosition(file, slot);
    }
}

// Gives up a stored height without moving; nothing is written to the list.
void Free_OLI_Y_Position(int slot)
{
    if (slot >= 0 && slot < OLI_Y_POSITION_SLOTS) {
        OLI_Y_Position_Slots[slot] = false;
    }
}

void Clear_OLI_Y_Positions()
{
    // Only the flags are cleared. A slot number still held by a caller is ignored until the slot
    // is handed out again, and then means the new height.
    OLI_Y_Position_Slots.fill(false);
}

void Set_OLI_Formula_Style(int style)
{
    Formula_Line_Style = style;
}

int Get_OLI_Formula_Style()
{
    return Formula_Line_Style;
}

void Set_OLI_Trim_Zeros(int on)
{
    Trim_Zeros = on;
}

int Get_OLI_Trim_Zeros()
{
    return Trim_Zeros;
}

int Get_Trimmed_Length(const char* text)
{
    return Trimmed_Length(text);
}
