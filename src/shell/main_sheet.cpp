#include "shell/main_sheet.h"

#include "base/busy_animation.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/output_list.h"
#include "host/screen/busy_drawing.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/help_view.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/code_page.h"
#include "host/system/current_object.h"
#include "report/pictures/host_colours.h"
#include "report/text/position_header.h"
#include "shell/editor_commands.h"
#include "shell/exchange/exchange.h"
#include "shell/position_files.h"
#include "shell/program_state.h"
#include "shell/run_guard.h"
#include "shell/start_up.h"
#include "shell/tab_pages.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_list.h"
#include "ui/pages/annex/nad_missing_sheet.h"
#include "ui/pages/editor/fe_progress_display.h"
#include "ui/toolkit/icon_toolbar.h"
#include "ui/toolkit/view_area.h"

#include <array>
#include <filesystem>
#include <string>

int Current_Tab = TAB_NORMS;

namespace {

/// Codes of the main sheet's escape areas.
enum MAIN_SHEET_CODE : int
{
    CODE_TOOLBAR = 1,
    CODE_PAGE = 100,
    CODE_KEY_BASE = 20000, ///< a key the sheet does not use itself, typed with no field open: this plus the key
};
constexpr int Last_Key_Code = 1024;

// The sheet's layout in screen pixels, from the screen's edges.
constexpr int Sheet_Margin = 2;
constexpr int Sheet_Margin_Far = 10;
constexpr int Register_Left = 4, Register_Top = 6, Register_Edge = 6, Register_Height = 50;
// Wide enough for each label in the bold face of the selected tab.
constexpr int Tab_Width = 84;
constexpr int Toolbar_Width = 350;
constexpr int Toolbar_Right = 6;
constexpr int Page_Left = 9, Page_Top = 55;
constexpr int Page_Escape_Edge = 26;
constexpr int Page_View_Edge = 14;

/// The tabs in their display order with their labels.
struct TAB_MEMBER
{
    int Tab;
    const char* Label;
};
constexpr std::array<TAB_MEMBER, 7> Tab_Order = {{
    {TAB_NORMS, "Vorschriften"},
    {TAB_END_PLATE, "Stirnplatte"},
    {TAB_FE_PARAMETERS, "FE-Param."},
    {TAB_SINGLE_WELDS, "Einzelnähte"},
    {TAB_FIRE, "Brandfall"},
    {TAB_LOADS, "Lasten"},
    {TAB_RESULTS, "Ergebnisse"},
}};

struct MAIN_SHEET
{
    int Area = -1;
    int Page_Escape = 0;
    int Register = 0;
    std::array<int, Last_Tab + 1> Members{};
    int Dx = 0, Dy = 0;
};

MAIN_SHEET Sheet;

/// The window names the position by the number and title of its header; a position without them (no header beside
/// it) by its data file, so that a box over the window (a refused second editor) says which position it means.
std::string Frame_Title()
{
    if (Position_Number.empty() && Position_Title.empty()) {
        const std::string file = std::filesystem::path(Component_Key).filename().string() + Data_File_Name;
        return "Position " + Convert_UTF8_to_CP850(file);
    }
    return "Position " + Position_Number + ": " + Position_Title;
}

/// The first tab that has a page, for a tab that has none.
int Shown_Tab(int tab)
{
    if (Tab_Page_Builder(tab) != nullptr) {
        return tab;
    }
    for (const TAB_MEMBER& member : Tab_Order) {
        if (Tab_Page_Builder(member.Tab) != nullptr) {
            return member.Tab;
        }
    }
    return tab;
}

void Prepare_Screen()
{
    NVOSetFrameTitle(Frame_Title().c_str());
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    NVOSetCloseFct(Confirm_Close_Request);
    Init_Helpview(CurOb_Privat_Datapath(), Help_File_Name);
    Init_GUI_Colours();
    Install_FE_Progress_Display();
    Set_Busy_Animation_Drawing({Busy_Screen_Size, Busy_Save_Background, Busy_Draw_Frame, Busy_Restore_Background});
    Install_Exchange_Services();
}

void Add_Register()
{
    const int X = NPIXEL_X, Y = NPIXEL_Y;
    // The register's rule under the tabs ends before the toolbar, which stands beside the tabs.
    const int register_right = X - Toolbar_Width - Toolbar_Right - Register_Edge;
    Sheet.Register =
        Add_Register_to_PS(Register_Left, Register_Top, register_right, Y - Register_Edge, Register_Height);
    int x1 = Register_Left;
    for (const TAB_MEMBER& member : Tab_Order) {
        const int active = Tab_Page_Builder(member.Tab) != nullptr ? 1 : 0;
        const int handle =
            Add_Member_to_Register(Sheet.Register, x1, x1 + Tab_Width, active, Register_Code_Base + member.Tab);
        Set_Register_Member_Text(handle, member.Label);
        Sheet.Members[member.Tab] = handle;
        x1 += Tab_Width + 1;
    }
    Set_Selected_Register_Member(Sheet.Register, Sheet.Members[Current_Tab]);
}

void Add_Toolbar_Area()
{
    const int X = NPIXEL_X;
    Icon_Toolbar.X = X - Toolbar_Width - Toolbar_Right;
    Icon_Toolbar.X2 = X - Toolbar_Right;
    const int area =
        Add_Escape_Area_to_PS(Icon_Toolbar.X, Icon_Toolbar.Y, Icon_Toolbar.X2, Icon_Toolbar.Y2, 1, CODE_TOOLBAR);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
}

void Add_Page_Area()
{
    const int X = NPIXEL_X, Y = NPIXEL_Y;
    Sheet.Page_Escape =
        Add_Escape_Area_to_PS(Page_Left, Page_Top, X - Page_Escape_Edge, Y - Page_Escape_Edge, 1, CODE_PAGE);
    Set_Escape_Area_to_MouseMoveEvent(Sheet.Page_Escape, 1);
    Sheet.Area = Define_View_Area(Page_Left, Page_Top, X - Page_View_Edge, Y - Page_View_Edge, 1, 1);
    Set_View_Area_Activity(Sheet.Area, 0);
}

void Build_Main_Sheet()
{
    const int X = NPIXEL_X, Y = NPIXEL_Y;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, X - 1, Y - 1, 0, 0, "", 120, 1);
    Set_Keys_to_End_Edit_PS(CODE_KEY_BASE);
    pxFgc(GetNVOColor(Host_Background_Colour));
    pxRect(0, 0, X - 1, Y - 1);
    Add_Register();
    Add_Toolbar_Area();
    Add_Page_Area();
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&Sheet.Dx, &Sheet.Dy);
}

void Build_Page(int tab)
{
    if (const TAB_PAGE_BUILDER builder = Tab_Page_Builder(tab)) {
        builder(Sheet.Area, Sheet.Dx, Sheet.Dy, NPIXEL_X - 1);
    }
}

/// The results tab always shows the results of the record as it stands.
void Switch_Tab(int tab)
{
    Set_View_Area_Note(Sheet.Area, "");
    if (tab == TAB_RESULTS) {
        Calculate_All_Combinations();
    }
    Current_Tab = tab;
}

/// After a change on the page the page is built once more (so that it applies what the change implies), and the
/// position is calculated anew.
void After_Page_Edit(int tab, int changed)
{
    if (changed == 0) {
        return;
    }
    if (Tab_Rebuilt_after_Change(tab)) {
        Build_Page(tab);
    }
    Recalculate_after_Change();
}

/// A click or key on the page: first to the tab's own tables, then to the view area.
void Handle_Page_Event(int tab)
{
    if (Page_Tables_Take_Event(tab)) {
        return;
    }
    After_Page_Edit(tab, Edit_View_Area(Sheet.Area));
}

/// The annex button's tooltip names the national annex in force, which the calculation takes its parameters from.
void Show_Annex_in_Toolbar()
{
    for (TOOLBAR_BUTTON& button : Icon_Toolbar.Buttons) {
        if (button.Command == COMMAND_NATIONAL_ANNEX) {
            button.Tooltip = std::string("nationaler Anhang zum EC\nin Kraft: ") + NAD_Display_Name();
        }
    }
}

/// One turn of the loop; answers true while the edit goes on, with *result the exit code once it ends.
bool Run_Main_Loop_Turn(EDITOR_SESSION& session)
{
    const int tab = Current_Tab;
    Show_Annex_in_Toolbar();
    Draw_Icon_Toolbar(Icon_Toolbar);
    Set_View_Area_Activity(Sheet.Area, 1);
    // On a page that is built anew after a change, Enter or Tab after a changed value goes on to the next field
    // only once the page shows what the value implies.
    Set_View_Area_Walk_Stops_at_Change(Sheet.Area, Tab_Rebuilt_after_Change(tab) ? 1 : 0);
    Clear_View_Area(Sheet.Area);
    Build_Page(tab);
    Change_Activity_PS(Sheet.Page_Escape, 1);
    Refresh_View_Area(Sheet.Area);
    if (Field_Walk_Waits(Sheet.Area)) {
        After_Page_Edit(tab, Continue_Field_Walk(Sheet.Area));
        return true;
    }
    const int code = Edit_Prop_Sheet();
    if (code > Register_Code_Base + 0 && code <= Register_Code_Base + Last_Tab) {
        Switch_Tab(code - Register_Code_Base);
        return true;
    }
    if (code == CODE_TOOLBAR) {
        return Run_Toolbar_Command(Track_Icon_Toolbar(Icon_Toolbar), session);
    }
    if (code == CODE_PAGE) {
        Handle_Page_Event(tab);
    }
    if (code > CODE_KEY_BASE && code < CODE_KEY_BASE + Last_Key_Code) {
        After_Page_Edit(tab, Answer_Key_without_Field(Sheet.Area, code - CODE_KEY_BASE));
    }
    if (code == No_Sheet) {
        // The window was closed under the sheet: nothing is left to edit.
        session.Result = session.Temporarily_Saved ? Exit_Saved : Exit_Not_Saved;
        return false;
    }
    return true;
}

void Leave_Main_Sheet()
{
    Prop_Sheet_Displacement(nullptr, nullptr);
    Release_View_Area(Sheet.Area);
    Sheet.Area = -1;
    Undefine_Prop_Sheet();
    Remove_Temp_Files();
}

} // namespace

int Run_Main_Sheet()
{
    Init_Prop_Sheets();
    Install_NAD_Annex_Sheets(); // a lost annex of the position is answered on the screen, with a choice of another
    Prepare_Screen();
    if (!Take_Position_for_Run()) {
        Remove_NAD_Annex_Sheets();
        Exit_Prop_Sheets();
        return Exit_Not_Saved;
    }
    Load_Position_Data();
    Recalculate_after_Change();
    Current_Tab = Shown_Tab(Current_Tab);
    Build_Main_Sheet();
    EDITOR_SESSION session = Begin_Editor_Session();
    while (Run_Main_Loop_Turn(session)) {
    }
    Leave_Main_Sheet();
    Remove_NAD_Annex_Sheets();
    Exit_Prop_Sheets();
    Release_Position();
    return session.Result;
}

int Run_Editor()
{
    if (!Init_Grafik_Mode_Full_Display()) {
        PrintMessage("%s", Screen_Open_Error());
        return Exit_Not_Saved;
    }
    const int result = Run_Main_Sheet();
    Exit_Grafik_Mode();
    return result;
}

void Show_Page_Note(const char* text)
{
    Set_View_Area_Note(Sheet.Area, text);
}

int Confirm_Close_Request()
{
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (Answer_is_Yes(ANSWER_YES) != ANSWER_YES) {
        return 0;
    }
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Restore_Exchange_Backups();
    Remove_Temp_Files();
    return Close_Confirmed;
}
