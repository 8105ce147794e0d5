// A collected message group shown as a one-page sheet of the widget kit (message mode 4),
// with the check box that asks not to show a hint again.

#include "base/message_groups.h"
#include "base/messages.h"
#include "host/screen/colours.h"
#include "host/screen/input.h"
#include "ui/toolkit/message_sheet_lines.h"
#include "ui/toolkit/screen_services.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/input_widgets.h"
#include "ui/widgets/page_sheet.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The check box writes here through the address it is given. Both functions that offer the box set
// it to 0 before showing the page and read it afterwards.
int Message_Check_State = 0;
// Any text here makes the check box appear, with this text in place of the default. Only the
// pointer is kept, so the text must live until the page is closed.
const char* Message_Check_Text = nullptr;
// Nonzero shows the check box even without a text of its own; it then has the default wording in
// grey.
int Message_Ask_Flag = 0;

namespace {

constexpr int Entry_Pitch = 16;
constexpr int Page_Margin = 50, Check_Box_Room = 70;
constexpr int Widest_Content = 800;
constexpr int Check_Box_Width = 245;
constexpr int Entry_Font = 4096;
const char* const Default_Check_Text = "Diesen Hinweis nicht nochmal anzeigen";

// Shown_Group and Shown_Width carry the group and the width to Draw_Message_Group_Page, whose
// parameters have no room for them. They must be set before the sheet runs.
int Shown_Group = -1;
int Shown_Width = 0;
bool Pages_Initialised = false;
SHEET_PAGE Page;

bool Wants_Check_Box()
{
    return Message_Ask_Flag || Message_Check_Text;
}

} // namespace

void Draw_Message_Group_Page(int area, int /*table*/)
{
    Select_Widget_Area(area);
    Set_Widget_Background(Message_Page_Background());
    Set_View_Area_Background(area, Message_Page_Background());
    Set_Widget_Text_Colour(BLACK_CI);
    // Each line moves the position on, so every drawing has to start again from the top.
    Set_Sheet_Line_Position(Sheet_Line_Start);
    const int count = Get_Message_Group_Count(Shown_Group);
    for (int i = 0; i < count; ++i) {
        const char* entry = Get_Message_Group_Entry(Shown_Group, i);
        // Passed through "%s" so that a percent sign in an entry isn't read as a format.
        Report_Message_in_Mode(Message_Mode_Sheet_Line, "%s", entry ? entry : "");
    }
    if (!Wants_Check_Box()) {
        return;
    }
    SHEET_LINE_POSITION position = Get_Sheet_Line_Position();
    position.y += 25;
    // Centres the box: a width of 645 gives x = 200.
    const int x = static_cast<int>(std::lround((Shown_Width - Check_Box_Width) / 2.0));
    if (!Message_Check_Text) {
        Set_Widget_Text_Colour(Nearest_Color_Index(130, 130, 130));
    }
    // Static because its address is handed to the check box, which may read it after this function
    // has returned.
    static const int always_active = 1;
    Add_Widget_Check_Box(x, position.y, Message_Check_Text ? Message_Check_Text : Default_Check_Text,
                         &Message_Check_State, &always_active);
    Set_Widget_Text_Colour(BLACK_CI);
}

/// The page handler of the message reporter: the group as a one-page sheet.
int Show_Message_Group_Page(int index)
{
    Shown_Group = index;
    Set_Sheet_Line_Position(Sheet_Line_Start);
    PAGE_SHEET sheet;
    Init_Page_Sheet(&sheet);
    if (!Pages_Initialised) {
        Init_Sheet_Pages(1, &Page);
        Pages_Initialised = true;
    }
    const char* title = Get_Message_Group_Title(index);
    std::snprintf(sheet.Title, sizeof sheet.Title, "%s", title ? title : "");
    const int count = Get_Message_Group_Count(index);
    // Ten entries need 160 px plus 70 with the check box, 230 in all, or 210 without it.
    sheet.Content_Height = Entry_Pitch * count + (Wants_Check_Box() ? Check_Box_Room : Page_Margin);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const char* entry = Get_Message_Group_Entry(index, i);
        widest = std::max(widest, Styled_Text_Width(entry ? entry : "", Entry_Font));
    }
    // The widest entry plus 40 px, at most 800: 300 gives 340, and 780 gives 800.
    Shown_Width = count > 0 ? std::min(widest + 40, Widest_Content) : 40;
    sheet.Content_Width = Shown_Width;
    Page.Draw = Draw_Message_Group_Page;
    Wait_for_Left_Button_Up();
    return Run_Page_Sheet(&sheet, 1, &Page);
}

namespace {

void Show_Page_Handler(int index)
{
    Show_Message_Group_Page(index);
}

} // namespace

void Install_Sheet_Message_Handlers()
{
    SHEET_MESSAGE_HANDLERS handlers;
    handlers.draw_sheet_line = Draw_Message_Sheet_Line;
    handlers.show_group_page = Show_Page_Handler;
    Set_Sheet_Message_Handlers(handlers);
}

// Answers 1 when the hint may be shown again, also when there was nothing to show, and 0 once the
// user has ticked the box.
int Show_Hint_Group()
{
    const int group = Get_Current_Message_Group();
    if (!Messages_Are_Enabled() || Get_Message_Group_Count(group) <= 0) {
        return 1;
    }
    Message_Check_State = 0;
    Message_Ask_Flag = 1;
    Show_Current_Message_Group(Message_Mode_Sheet_Line);
    // Reset at once, or later groups would get the check box too.
    Message_Ask_Flag = 0;
    return Message_Check_State == 0 ? 1 : 0;
}

// The answer runs the other way from Show_Hint_Group: 1 means ticked, 0 means not ticked or
// nothing shown.
int Show_Message_Group_with_Check_Box(const char* check_text)
{
    const int group = Get_Current_Message_Group();
    if (!Messages_Are_Enabled() || Get_Message_Group_Count(group) <= 0) {
        return 0;
    }
    Message_Check_State = 0;
    Message_Check_Text = check_text;
    Show_Current_Message_Group(Message_Mode_Sheet_Line);
    Message_Check_Text = nullptr;
    return Message_Check_State != 0 ? 1 : 0;
}
