// The signal sheet.

#include "ui/widgets/signal_sheet.h"

#include "base/screen_tools.h"
#include "base/signals.h"
#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"

namespace {

// The answers Edit_Prop_Sheet can give for the two buttons and for keys; the key codes start far
// above the button codes so that they cannot be confused.
enum SIGNAL_CODE : int
{
    IGNORE_CODE = 1,
    END_CODE = 2,
    /// Keys other than Esc answer from here on (they ignore the signal).
    FIRST_KEY_CODE = 1000,
};

/// The legacy font and colour numbers of the sheet's texts.
constexpr int Text_Font = FONT_BASE;
constexpr int Bold_Font = FONT_BASE | FONT_BOLD;
constexpr int Question_Mark_Colour = 0xB03030;

struct POINT
{
    int X, Y;
};
// Offsets from the sheet's centre, negative y being upwards: four marks stand to the right of the
// type text and five to the left.
constexpr POINT Question_Marks[] = {{104, -60},  {120, -55},  {129, -65},  {115, -71}, {-108, -53},
                                    {-105, -73}, {-128, -55}, {-119, -65}, {-133, -71}};
constexpr const char* Explanation[] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,",
                                       "klicken Sie auf den neben-", "stehenden Button oder betätigen",
                                       "Sie die ESC-Taste."};

// Everything is placed relative to the centre, so the texts move with the sheet. The calls add to
// the sheet being defined and therefore belong between Define_Prop_Sheet and Activate_Prop_Sheet.
void Draw_Texts(int cx, int cy, const char* type_text)
{
    Draw_Funny_Area_to_PS(2, cx - 102, cy + 52, cx + 104, cy + 83, 0);
    Draw_Funny_Text_to_PS(cx - 93, cy + 71, "Signal ignorieren:", Bold_Font, look::Text);
    for (const POINT& p : Question_Marks) {
        Draw_Funny_Text_to_PS(cx + p.X, cy + p.Y, "?", Bold_Font, Question_Mark_Colour);
    }
    Draw_Funny_Line_to_PS(cx - 148, cy - 43, cx + 147, cy - 43);
    // The count must match the number of entries in Explanation; the lines run from cy - 21 to cy
    // + 39 in steps of 15.
    for (int i = 0; i < 5; ++i) {
        Draw_Funny_Text_to_PS(cx - 134, cy - 21 + 15 * i, Explanation[i], Text_Font, look::Text);
    }
    Draw_Funny_Text_to_PS(cx - 85, cy - 53, type_text ? type_text : "TYP:", Bold_Font, look::Text);
}

} // namespace

int Run_Signal_Sheet(const char* type_text)
{
    // Keys typed before the signal are discarded first: since a key ends the sheet, a waiting one
    // would answer it before the user has read it.
    while (hitkey() != KEY_NONE) {
        getkey();
    }
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // With a frame, so that the title shows; the OK button sits inside the answer box.
    Define_Prop_Sheet(cx - 149, cy - 95, cx + 149, cy + 94, 1, 0, "SIGNAL EMPFANGEN", 2, 0);
    Draw_Texts(cx, cy, type_text);
    Add_Single_Button_to_PS(cx + 56, cy + 55, 1, IGNORE_CODE, 0, SYMBOLIC_OK_RASTER, 0);
    Style_Single_Button(Add_Single_Button_to_PS(cx + 40, cy - 30, 1, END_CODE, 0, SYMBOLIC_EXIT_RASTER, 0), 0, nullptr);
    Set_Windows_Break_Button(END_CODE);
    Set_Keys_to_End_Edit_PS(FIRST_KEY_CODE);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    // Ending needs the exit code or an escape; any other code counts as ignore. A key code of 1000
    // or more therefore lets the program go on.
    return code == END_CODE || code == Sheet_Escaped ? Signal_Answer_End : Signal_Answer_Ignore;
}

void Install_Signal_Sheet()
{
    Set_Signal_Sheet(Run_Signal_Sheet);
}
