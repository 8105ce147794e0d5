#pragma once
// Modal page sheets of the widget kit: a property sheet with an optional title frame, an
// optional row of tabs with one page each, a scrollable view area (and table) per page and
// a row of standard buttons. Each page draws itself into its view area through its draw
// callback with the widget adders; the runner routes the sheet's answers and answers 1 when
// the user confirmed, 0 when the user cancelled. Sheets nest: a callback may run another.
//
// Answers of a running sheet: 100 cancel, 200 confirm, 1000 + j the tab of page j, 2000 + j
// the view area of page j. On confirmation and close, values the widgets scaled or bridged
// are put back in stored form (value_registries.h).

#include "ui/toolkit/table_editor.h"

/// Frame and buttons of a sheet.
enum PAGE_SHEET_KIND : int
{
    SHEET_CANCEL_HELP_OK = 0, ///< default button: cancel
    SHEET_CONTINUE_CANCELS = 1,
    SHEET_NO_BUTTONS = 2,
    SHEET_CONTINUE_CONFIRMS = 3,
    SHEET_FULL_SCREEN = 4,
    SHEET_CANCEL_HELP_OK_DEFAULT_OK = 5,
    SHEET_OK_ONLY = 6,
    SHEET_CANCEL_HELP = 7,
    SHEET_FULL_SCREEN_CLEARED = 8,
    SHEET_HELP_OK = 9,
};

enum PAGE_SHEET_ANSWER : int
{
    SHEET_ANSWER_CANCEL = 100,
    SHEET_ANSWER_CONFIRM = 200,
    SHEET_ANSWER_TAB = 1000,
    SHEET_ANSWER_PAGE = 2000,
};

/// Page states.
enum PAGE_STATE : int
{
    PAGE_DISABLED = 0,
    PAGE_NORMAL = 1,
    PAGE_HIDDEN = -2,
};

struct PAGE_SHEET
{
    int Kind = SHEET_CANCEL_HELP_OK;
    int Extra_Capacity = 40;
    char Title[100] = {};
    int Content_Height = 150;
    int Content_Width = 200;
    int Top = 8, Bottom = 8, Left = 8, Right = 8;
    int Tab_Height = 0;
    int Tab_Width = 0;
    char Tab_Row_Picture[100] = {};
    char Help_Topic[52] = {};
    void (*Status)(char* text) = nullptr; ///< fills a cleared buffer of 200 characters
    void (*Layout)(int x1, int y1, int x2, int y2) = nullptr;
    int (*Escape_Handler)(int code) = nullptr; ///< nonzero: handled
    int (*Confirm_Veto)() = nullptr;
    int (*Cancel_Veto)() = nullptr;
    int (*Page_Change_Veto)(int old_page, int new_page) = nullptr;
    void (*Pass)(int current_page) = nullptr;
    void (*Close)() = nullptr;
    int Result_Page = -1;   ///< on entry the page to open on; on return the page shown last
    int Preset_Answer = -1; ///< used once in place of the user's answer
};

constexpr int Status_Text_Capacity = 200;

struct SHEET_PAGE
{
    int State = PAGE_NORMAL;
    char Upper_Title[51] = {};
    char Tab_Title[53] = {};
    int Title_Colour = -9;
    int Disabled_Title_Colour = -6;
    int Area_X = -1, Area_Y = -1;
    int Area_Width = -1, Area_Height = -1;
    int Horizontal_Slider = 0, Vertical_Slider = 0;
    int Scroll_X = -1, Scroll_Y = -1;
    int Table_Row_Size = 0;
    int Table_Width = -1;
    int Table_X = 30, Table_Y = 10;
    TABLE_ROW_FUNCTION Table_Row = nullptr;
    void (*Init)(int table) = nullptr;
    void (*Draw)(int view_area, int table) = nullptr;
    int (*Check)(int table) = nullptr; ///< nonzero refuses the confirmation
};

PAGE_SHEET* Init_Page_Sheet(PAGE_SHEET* sheet);
void Init_Sheet_Pages(int count, SHEET_PAGE* pages);
/// Runs the sheet: 1 confirmed, 0 cancelled (or fewer than one page).
int Run_Page_Sheet(PAGE_SHEET* sheet, int count, SHEET_PAGE* pages);
int Run_Single_Page_Sheet(PAGE_SHEET* sheet, SHEET_PAGE* page);
/// The compact form: fixed cancel, help and OK buttons, a tab for every page, no sheet callbacks; the status
/// callback only moves the help button beside the cancel button. Opens on the page that the last compact sheet of
/// the same nesting depth showed. 1 confirmed, 0 cancelled.
int Run_Compact_Page_Sheet(int content_height, int content_width, const char* title, int count, SHEET_PAGE* pages,
                           void (*status)(char* text), const char* help_topic);

// Inside a running sheet; they act on the innermost one.
void Set_Page_State(int page, int state);
int Get_Page_State(int page);
void Select_Sheet_Page(int page);
int Current_Sheet_Page();
void Set_Page_Table_Shown(int page, int flag);
void Get_Sheet_Origin(int* x, int* y);
void Request_Sheet_Cancel();
void Request_Sheet_Confirm();
void Request_Page_Redraw();
/// The depth of open kit sheets.
int Page_Sheet_Depth();

/// Puts the level's scaled and bridged values back and runs the check callbacks of its pages:
/// the first nonzero answer, else 0.
int Check_Sheet_Level(int level);
/// Writes the innermost values back (bridged ints stay registered) and runs the check
/// callbacks of every open level from the innermost outward.
int Check_All_Sheet_Levels();

void Set_Mouse_to_Default_Button(int flag);
void Enable_Mouse_to_Default_Button();
void Disable_Mouse_to_Default_Button();
