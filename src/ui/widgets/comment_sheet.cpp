// The user comment sheet.

#include "ui/widgets/comment_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/help_view.h"
#include "host/sheets/prop_sheet.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>
#include <vector>

namespace {

// Runs a modal sheet with a text box and three bitmap buttons, working on a private copy of the
// caller's text. Add_Items gives the view area the addresses of that copy, of the pressed button's
// value and of a shared active flag. The loop then waits for a sheet code, passes it to the view
// area and reads the button value. The sheet's centre and two colours stay in one file-level
// record for later openings. The caller's string is written after the loop, and only on
// confirmation.
constexpr int Break_Code = 2;
constexpr int Page_Code = 1;
constexpr int Least_Capacity = 5000;
constexpr int Sheet_Height = 400;
/// Values of the bitmap buttons.
enum COMMENT_BUTTON : int
{
    BUTTON_NONE = 0,
    BUTTON_CANCEL = 1,
    BUTTON_HELP = 2,
    BUTTON_CONFIRM = 3,
};
constexpr int Button_Size = 36;
constexpr const char* Help_Topic = "USER_COMMENT";

struct POSITION
{
    bool Set = false;
    int X = 0, Y = 0;
    int Cream = 0, White = 0;
};
POSITION Comment_Sheet_Position;
int Comment_Items_Active = 1;

// Neither `buffer` nor `button` may move or end before Release_View_Area, since their addresses
// are handed over here; the vector must therefore not be resized meanwhile.
void Add_Items(int area, std::vector<char>& buffer, int& button)
{
    int w = 0, h = 0;
    View_Area_Visible_Size(area, &w, &h);
    const int cream = Comment_Sheet_Position.Cream;
    Add_Picture_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, cream);
    const int font = 0x41003;
    Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", font, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", font, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", font, BLACK_CI, 0);
    struct BUTTON
    {
        int X, Source;
        const char* Comment;
        int Value;
    };
    // Placed from the right edge: 36 px buttons every 40 px. A visible width of 590 gives x 470,
    // 510 and 550. The source offsets 0, 36 and 72 step by one button size.
    const BUTTON buttons[] = {{w - 120, 0, "abbrechen", BUTTON_CANCEL},
                              {w - 80, 36, "Hilfe", BUTTON_HELP},
                              {w - 40, 72, "bestätigen", BUTTON_CONFIRM}};
    for (const BUTTON& b : buttons) {
        Add_Bitmap_Button_to_View_Area(area, b.X, 15, Button_Size, Button_Size, "Glory3.bmp", b.Source, cream,
                                       CURSOR_HAND, b.Comment, b.Value, &button, &Comment_Items_Active);
    }
    Add_Text_Box_to_View_Area(area, 5, 60, w - 5, h - 5, buffer.data(), static_cast<int>(buffer.size()) - 1, BLACK_CI,
                              Comment_Sheet_Position.White, 1, &Comment_Items_Active);
    Refresh_View_Area(area);
}

} // namespace

int Comment_Buffer_Capacity(const std::string& text)
{
    // Up to 1250 characters the fixed 5000 holds; a text of 2000 gives 8000.
    return std::max(Least_Capacity, 4 * static_cast<int>(text.size()));
}

int Edit_User_Comment(std::string& text, const char* title)
{
    if (!Comment_Sheet_Position.Set) {
        Comment_Sheet_Position = {true, NPIXEL_X / 2, NPIXEL_Y / 2, Nearest_Color_Index(255, 251, 240),
                                  Nearest_Color_Index(255, 255, 255)};
    }
    const int previous_buffer = pxBuff(BUFFER_QUERY);
    pxBuff(BUFFER_HELD);
    const int width = std::min(NPIXEL_X > 649 ? 600 : NPIXEL_X - 50, NPIXEL_Y - 50);
    int x1 = Comment_Sheet_Position.X - width / 2, x2 = x1 + width - 1;
    int y1 = Comment_Sheet_Position.Y - Sheet_Height / 2, y2 = y1 + Sheet_Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The centre is taken back from the corners after the frame check, so a shifted sheet reopens
    // where it was shown.
    Comment_Sheet_Position.X = x1 + width / 2;
    Comment_Sheet_Position.Y = y1 + Sheet_Height / 2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    const int area = Define_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, Page_Code);
    Set_Windows_Break_Button(Break_Code);

    const int capacity = Comment_Buffer_Capacity(text);
    // The extra zero byte keeps the buffer terminated even when all of the capacity is used, which
    // the assign from a plain pointer relies on.
    std::vector<char> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    const std::string start = text.empty() ? std::string("\n") : text.substr(0, static_cast<std::size_t>(capacity));
    std::copy(start.begin(), start.end(), buffer.begin());
    Activate_Prop_Sheet();
    int button = BUTTON_NONE;
    Add_Items(area, buffer, button);
    pxBuff(previous_buffer);

    bool confirmed = false;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        if (code == Break_Code || code == Sheet_Escaped || code == No_Sheet) {
            break;
        }
        if (Edit_View_Area(area)) {
            switch (button) {
            case BUTTON_HELP:
                Helpview(Help_Topic);
                break;
            case BUTTON_CONFIRM:
                confirmed = true;
                open = false;
                break;
            case BUTTON_CANCEL:
                open = false;
                break;
            default:
                break;
            }
        }
        // Without this reset, a help press would open the help again at the next change in the
        // area.
        button = BUTTON_NONE;
    }
    if (confirmed) {
        text.assign(buffer.data());
    }
    // The area goes before its sheet, and both before the local buffer they were given.
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    return confirmed ? 1 : 0;
}
