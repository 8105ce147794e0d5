#include "shell/tab_pages.h"

#include "base/installed_programs.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "host/screen/input.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "report/text/module_identity.h"
#include "shell/output_list_driver.h"
#include "shell/unit_drivers.h"
#include "ui/pages/editor/results_page.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/material_fragments.h"
#include "ui/widgets/small_widgets.h"

#include <cstdio>
#include <iterator>

namespace {

// Every page starts 10 px in from the sheet's left and 20 px below its top, with rows of 22 and texts of 18 px.
constexpr int Page_Left = 10;
constexpr int Page_Top = 20;
constexpr int Row_Step = 22;
constexpr int Half_Step = 18;
constexpr int Page_Width_Reserve = 40;
constexpr int Editable = 1;

/// The list-cache slots of the sheet fragments that a page uses.
struct FRAGMENT_SLOTS
{
    int Profile, Steel_Grade, Fastener;
};

/// Brings the record up to date for a page that draws the joint: the open tables are stored, the geometry is checked
/// in calculation units.
void Commit_Record()
{
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    Check_End_Plate_Geometry(&Cur_End_Plate, nullptr, 0, 0);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
}

void Set_Fragment_Slots(const FRAGMENT_SLOTS& slots)
{
    Set_Profile_Sheet_Slot(slots.Profile);
    Set_Steel_Grade_Fields_Slot(slots.Steel_Grade);
    Set_Fastener_Fields_Slot(slots.Fastener);
}

using PAGE_FUNCTION = void (*)(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable);

void Build_Input_Page(PAGE_FUNCTION page, int area, int dx, int dy, int w, int top)
{
    int y = dy + top;
    page(&Cur_End_Plate, area, dx + Page_Left, &y, Row_Step, Half_Step, w - dx - Page_Width_Reserve, Editable);
}

} // namespace

void Draw_Tab_Norms(int area, int dx, int dy, int w)
{
    Reset_Widget_States();
    Set_Fragment_Slots({0, 0, 0});
    // The program's title in the top right corner; the page starts 5 px lower to leave it room.
    constexpr int Title_Right = 95, Title_Top = 10, Title_Room = 5;
    char suffix[8] = {};
    Get_Application_Suffix(suffix);
    char title[24];
    std::snprintf(title, sizeof title, "K7-EC3%s", suffix);
    const GUI_COLOUR_TABLE& look = GUI_Colour_Table;
    Add_Text_to_View_Area(area, w - Title_Right, dy + Title_Top, title, look.font_small, look.grey, 0);
    Build_Input_Page(Build_Norms_Sheet, area, dx, dy, w, Page_Top + Title_Room);
}

void Draw_Tab_End_Plate(int area, int dx, int dy, int w)
{
    // The rows typed into the page's tables go into the record before its check, so that the drawing marks the
    // bolts where they now stand; the page opens the tables again.
    Close_Bolt_Table(&Cur_End_Plate);
    Close_Plate_Polygon_Table(&Cur_End_Plate);
    Close_Cutout_Polygon_Table(&Cur_End_Plate);
    Commit_Record();
    Reset_Widget_States();
    Set_Fragment_Slots({0, 0, 1});
    Build_Input_Page(Build_End_Plate_Sheet, area, dx, dy, w, Page_Top);
}

void Draw_Tab_FE_Parameters(int area, int dx, int dy, int w)
{
    Commit_Record();
    Reset_Widget_States();
    Set_Fragment_Slots({2, 2, 1});
    Build_Input_Page(Build_FE_Parameter_Sheet, area, dx, dy, w, Page_Top);
}

void Draw_Tab_Fire(int area, int dx, int dy, int w)
{
    Commit_Record();
    Reset_Widget_States();
    Build_Input_Page(Build_Fire_Sheet, area, dx, dy, w, Page_Top);
}

void Draw_Tab_Single_Welds(int area, int dx, int dy, int w)
{
    Commit_Record();
    Reset_Widget_States();
    Build_Input_Page(Build_Single_Welds_Sheet, area, dx, dy, w, Page_Top);
}

namespace {

/// -1 until the loads tab first asks whether the forces selection tool is installed.
int Forces_Tool_Available = -1;

/// The bitmap buttons of the loads tab write their int at the click; the page build that follows hands the click on
/// as the request that the loads table carries out at the next event.
struct LOADS_BUTTON_CLICKS
{
    int Component_Import = 0, File_Import = 0, Clear = 0;
};
LOADS_BUTTON_CLICKS Loads_Button_Clicks;

void Pass_on(int& click, VALUE_WORD& request)
{
    if (click != 0) {
        request = 1;
        click = 0;
    }
}

constexpr CHOICE_ENTRY Loads_Unit_Entries[] = {{0, "kN / kNm "}, {0, "kN / kNcm"}, {0, "N / Nm   "}};
constexpr int Loads_Unit_Width_Chars = 7;
constexpr char Import_Button_Bitmap[] = "VuzGrImportButton.bmp";
constexpr int Import_Button_Width = 51;
constexpr int Button_Clicked = 1;

void Add_Loads_Heading(int area, int dx, int y)
{
    const GUI_COLOUR_TABLE& look = GUI_Colour_Table;
    Add_Text_to_View_Area(area, dx + 670, y, "Kräfte / Momente in ", look.font_normal, look.black, 0);
    Add_Choice_List_to_View_Area(area, dx + 800, y, Loads_Unit_Entries, look.font_normal, Loads_Unit_Width_Chars,
                                 static_cast<int>(std::size(Loads_Unit_Entries)), &Cur_End_Plate.Loads_Unit, nullptr);
    Add_Text_to_View_Area(area, dx + 10, y, "Schnittgrößen bezogen auf die Querschnittsachsen", look.font_heading,
                          look.black, 0);
    if (Cur_End_Plate.Design_Situation != SITUATION_PERSISTENT) {
        Add_Text_to_View_Area(area, dx + 315, y, "(Brandfall, außergewöhnliche Bemessungssituation)", look.font_heading,
                              look.black, 0);
    }
}

/// The three buttons of the import row; answers the y below them.
int Add_Import_Buttons(int area, int dx, int y)
{
    const GUI_COLOUR_TABLE& look = GUI_Colour_Table;
    // The blanks leave room for the picture of the exporting programs.
    Add_Text_to_View_Area(area, dx + 10, y, "Schnittgrößen aus       Bauteil importieren", look.font_normal, look.black,
                          0);
    Add_Picture_to_View_Area(area, "VuzK7.bmp", dx + 120, y - 12, dx + 175, y + 2, look.white);
    Add_Bitmap_Button_to_View_Area(area, dx + 255, y - 17, Import_Button_Width, 33, Import_Button_Bitmap, 0, look.white,
                                   CURSOR_HAND, Get_Forces_Import_Caption(), Button_Clicked,
                                   &Loads_Button_Clicks.Component_Import, nullptr);
    Add_Text_to_View_Area(area, dx + 360, y, "Schnittgrößen aus Text-Datei einlesen", look.font_normal, look.black, 0);
    Add_Bitmap_Button_to_View_Area(area, dx + 595, y - 23, Import_Button_Width, 36, Import_Button_Bitmap, 76,
                                   look.white, CURSOR_HAND, "Schnittgrößen\naus Text-Datei\neinlesen", Button_Clicked,
                                   &Loads_Button_Clicks.File_Import, nullptr);
    Add_Text_to_View_Area(area, dx + 700, y, "Tabelle löschen", look.font_normal, look.black, 0);
    Add_Bitmap_Button_to_View_Area(area, dx + 800, y - 23, Import_Button_Width, 36, Import_Button_Bitmap, 36,
                                   look.white, CURSOR_HAND, "Tabelle löschen", Button_Clicked,
                                   &Loads_Button_Clicks.Clear, nullptr);
    constexpr int Below_Buttons = 10;
    return y - 23 + 36 + Below_Buttons;
}

} // namespace

void Draw_Tab_Loads(int area, int dx, int dy, int /*w*/)
{
    Pass_on(Loads_Button_Clicks.Component_Import, Forces_Component_Import_Request);
    Pass_on(Loads_Button_Clicks.File_Import, Forces_File_Import_Request);
    Pass_on(Loads_Button_Clicks.Clear, Loads_Table_Clear_Request);
    if (Forces_Tool_Available == -1) {
        Forces_Tool_Available = Has_Forces_Selection_Tool();
    }
    Reset_Widget_States();
    Clear_View_Area(area);
    constexpr int Heading_Top = 25, Heading_Height = 17, Button_Row_Gap = 20;
    int y = dy + Heading_Top;
    Add_Loads_Heading(area, dx, y);
    const int y2 = y + Heading_Height;
    if (Forces_Tool_Available > 0) {
        y = Add_Import_Buttons(area, dx, y2 + Button_Row_Gap);
    } else {
        Forces_Component_Import_Request = 0;
        Forces_File_Import_Request = 0;
        Add_Filled_Box_to_View_Area(area, dx + 795, y2 - 14, dx + 920, y2 + 5, GUI_Colour_Table.light_yellow);
        Add_Action_Button(area, dx + 820, y2, &Loads_Table_Clear_Request, "Tabelle löschen", 0);
        y = y2;
    }
    Build_Loads_Sheet(&Cur_End_Plate, area, dx + 30, &y);
    Handle_Loads_Table_Event();
    Refresh_View_Area(area);
}

void Draw_Tab_Results(int area, int /*dx*/, int /*dy*/, int /*w*/)
{
    Build_Results_Page(Cur_End_Plate, area);
    if (Show_Governing_Request == 1) {
        Show_Governing_Combination_List();
    }
    Show_Governing_Request = 0;
}

const char* Get_Forces_Import_Caption()
{
    static char caption[160];
    std::snprintf(
        caption, sizeof caption, "%s",
        "Schnittgrößenimport aus\nK7-TOLA² (2D-Rahmen)\nK7-MUNT² (3D-Stabtragwerk)\nK7-VERDO (Durchlaufträger)");
    return caption;
}

TAB_PAGE_BUILDER Tab_Page_Builder(int tab)
{
    switch (tab) {
    case TAB_NORMS:
        return Draw_Tab_Norms;
    case TAB_END_PLATE:
        return Draw_Tab_End_Plate;
    case TAB_FE_PARAMETERS:
        return Draw_Tab_FE_Parameters;
    case TAB_LOADS:
        return Draw_Tab_Loads;
    case TAB_RESULTS:
        return Draw_Tab_Results;
    case TAB_FIRE:
        return Draw_Tab_Fire;
    case TAB_SINGLE_WELDS:
        return Single_Welds_Enabled ? Draw_Tab_Single_Welds : nullptr;
    default:
        return nullptr;
    }
}

bool Tab_Rebuilt_after_Change(int tab)
{
    return tab != TAB_LOADS && tab != TAB_RESULTS && Tab_Page_Builder(tab) != nullptr;
}
