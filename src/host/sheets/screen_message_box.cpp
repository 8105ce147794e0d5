/*
 * Shows message boxes as property sheets, through four functions gathered in one table. Draw_Box
 * and Ask_Box define a sheet, run it and remove it within one call, while Show_Box leaves its
 * sheet up for Quit_Box or the next Show_Box to take away. Outside graphics mode, drawing, showing
 * and asking go to the screenless functions instead.
 */
#include "host/sheets/screen_message_box.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>

namespace {

constexpr int Margin = 20;
constexpr int Line_Height = 19;
constexpr int Min_Width = 320;
constexpr int Button_Gap = 12;
constexpr int Symbol_Room = 0;

enum BOX_CODE : int
{
    CODE_NO = 0,
    CODE_YES = 1,
    CODE_OK = 2,
};

/// The sheet of the box shown by Show, while it is up.
int Shown_Depth = 0;

struct BOX_FRAME
{
    int X1, Y1, X2, Y2;
    int Buttons_Y;
};

// Sizes the box to its widest text, at least 320 pixels and otherwise no wider than the screen
// less 40. A widest line of 400 gives a width of 440. A negative X or Y centres the box on that
// axis.
BOX_FRAME Frame_of(const MESSAGE_BOX& box, int buttons_width, bool with_buttons)
{
    int widest = Text_Width_in_Font(box.Title, FONT_BASE | FONT_BOLD) + Margin;
    for (const std::string& line : box.Lines) {
        widest = std::max(widest, Text_Width_in_Font(line, FONT_BASE));
    }
    const int width = std::min(std::max({Min_Width, widest + 2 * Margin + Symbol_Room, buttons_width + 2 * Margin}),
                               std::max(Min_Width, NPIXEL_X - 2 * Margin));
    const int lines = static_cast<int>(box.Lines.size());
    const int top_room = box.Title.empty() ? Margin : sheets::Title_Height + Margin;
    const int height =
        top_room + lines * Line_Height + (with_buttons ? Margin + sheets::Button_Height + Margin : Margin);
    BOX_FRAME frame;
    frame.X1 = box.X >= 0 ? box.X : (NPIXEL_X - width) / 2;
    frame.Y1 = box.Y >= 0 ? box.Y : (NPIXEL_Y - height) / 2;
    frame.X2 = frame.X1 + width - 1;
    frame.Y2 = frame.Y1 + height - 1;
    Check_Prop_Sheet_Frames(&frame.X1, &frame.Y1, &frame.X2, &frame.Y2);
    // Computed after Check_Prop_Sheet_Frames, which may have moved the frame; the button's last
    // row then lies Margin pixels above Y2.
    frame.Buttons_Y = frame.Y2 - Margin - sheets::Button_Height + 1;
    return frame;
}

void Define_Box(const MESSAGE_BOX& box, const BOX_FRAME& frame)
{
    Define_Prop_Sheet(frame.X1, frame.Y1, frame.X2, frame.Y2, 1, 1, box.Title.c_str(), 0, 1);
    // Must agree with top_room in Frame_of, or the lines would no longer fit the height reserved
    // for them.
    const int top = frame.Y1 + (box.Title.empty() ? Margin : sheets::Title_Height + Margin);
    for (std::size_t i = 0; i < box.Lines.size(); ++i) {
        Draw_Funny_Text_to_PS(frame.X1 + Margin, top + static_cast<int>(i) * Line_Height + Line_Height - 5,
                              box.Lines[i].c_str(), FONT_BASE, look::Text);
    }
}

void Focus(int button)
{
    sheets::SHEET* sheet = nullptr;
    if (sheets::ITEM* item = sheets::Find_Item(button, &sheet)) {
        // Focus holds an index into the sheet's Items, so the pointer is turned back into a
        // position.
        sheet->Focus = static_cast<int>(item - sheet->Items.data());
    }
}

void Draw_Box(const MESSAGE_BOX& box)
{
    if (!Grafik_Mode_Active()) {
        Screenless_Message_Box_Ops().Draw(box);
        return;
    }
    const int width = sheets::Button_Width(SYMBOLIC_OK_RASTER, "OK");
    const BOX_FRAME frame = Frame_of(box, width, true);
    Define_Box(box, frame);
    const int ok = Add_Single_Button_to_PS((frame.X1 + frame.X2 - width) / 2, frame.Buttons_Y, 1, CODE_OK, 0,
                                           SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button(CODE_OK);
    // Enter and Esc answer the same code as the button, so the result of the edit needs no check.
    Set_Windows_Break_Button(CODE_OK);
    Focus(ok);
    Activate_Prop_Sheet();
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

void Show_Box(const MESSAGE_BOX& box)
{
    if (!Grafik_Mode_Active()) {
        Screenless_Message_Box_Ops().Show(box);
        return;
    }
    // Undefine_Prop_Sheet removes the innermost sheet, so the earlier box is taken down only when
    // its depth is the current one; otherwise a sheet opened over it would go instead.
    if (Shown_Depth > 0 && Shown_Depth == Prop_Sheet_Depth()) {
        Undefine_Prop_Sheet();
    }
    Define_Box(box, Frame_of(box, 0, false));
    Activate_Prop_Sheet();
    Shown_Depth = Prop_Sheet_Depth();
}

void Quit_Box()
{
    if (Shown_Depth > 0 && Shown_Depth == Prop_Sheet_Depth()) {
        Undefine_Prop_Sheet();
    }
    Shown_Depth = 0;
}

int Ask_Box(const MESSAGE_BOX& box, int default_answer)
{
    if (!Grafik_Mode_Active()) {
        return Screenless_Message_Box_Ops().Ask(box, default_answer);
    }
    const int yes_width = sheets::Button_Width("Ja", "Ja");
    const int no_width = sheets::Button_Width("Nein", "Nein");
    const BOX_FRAME frame = Frame_of(box, yes_width + Button_Gap + no_width, true);
    Define_Box(box, frame);
    // Centres both buttons as one block. With a frame from 100 to 419 and widths 60 and 70, the
    // block is 142 wide, so the buttons start at 188 and 260.
    const int left = (frame.X1 + frame.X2 - (yes_width + Button_Gap + no_width)) / 2;
    const int yes = Add_Single_Button_to_PS(left, frame.Buttons_Y, 1, CODE_YES, 0, "Ja", 0);
    const int no = Add_Single_Button_to_PS(left + yes_width + Button_Gap, frame.Buttons_Y, 1, CODE_NO, 0, "Nein", 0);
    Set_Windows_Break_Button(CODE_NO);
    Focus(default_answer == ANSWER_YES ? yes : no);
    Activate_Prop_Sheet();
    int code;
    // Codes other than the two answers start the edit again; Esc counts as no through the break
    // code set above.
    do {
        code = Edit_Prop_Sheet();
    } while (code != CODE_YES && code != CODE_NO);
    Undefine_Prop_Sheet();
    return code == CODE_YES ? ANSWER_YES : ANSWER_NO;
}

// The functions must stand in the order of the members of MESSAGE_BOX_OPS. The table has static
// lifetime, so the pointer given to Install_Message_Box_Ops does not dangle while the program
// runs.
const MESSAGE_BOX_OPS Screen_Ops{Draw_Box, Show_Box, Quit_Box, Ask_Box};

} // namespace

const MESSAGE_BOX_OPS& Screen_Message_Box_Ops()
{
    return Screen_Ops;
}

void Install_Screen_Message_Boxes()
{
    Install_Message_Box_Ops(&Screen_Ops);
}
