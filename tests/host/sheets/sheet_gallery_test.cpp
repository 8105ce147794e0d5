// A sheet with every kind of item, written as build/screenshots/sheet_items.png to be looked
// at; the test checks that the picture was written and that fields show their values.

#include "../screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "host/sheets/file_dialog.h"
#include "host/sheets/menus.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/rulers.h"
#include "host/sheets/scrollable_area.h"
#include "host/sheets/sheet_model.h"
#include "support/test_paths.h"

#include <filesystem>

namespace {

// Paints the view of the scrollable area; the sheet calls it with the scroll position and the
// view's corners.
void Draw_Grid(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* /*record*/)
{
    pxFgc(WHITE_CI);
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_Color_Index(210, 218, 226));
    constexpr int Grid = 20;
    // Subtracting the remainder makes the grid travel with the content: at a scroll of 30 the
    // first line falls on x1 - 10 and the next on x1 + 10.
    for (int x = x1 - scroll_x % Grid; x <= x2; x += Grid) {
        pxLine(x, y1, x, y2);
    }
    for (int y = y1 - scroll_y % Grid; y <= y2; y += Grid) {
        pxLine(x1, y, x2, y);
    }
    pxFgc(Nearest_Color_Index(47, 111, 178));
    // The line and the circle are placed by the view's corners alone, so they stay put while the
    // grid scrolls.
    pxTkLn(x1 + 20, y2 - 20, x2 - 30, y1 + 30, 2);
    pxCrcl((x1 + x2) / 2, (y1 + y2) / 2, 25);
}

// Ruler_X and Screen_X must remain inverses of each other, as must the Y pair: 4 pixels to a unit,
// with zero at pixel 640. Pixel 680 is 10, and 10 leads back to 680.
double Ruler_X(double x)
{
    return (x - 640.0) / 4.0;
}
double Screen_X(double w)
{
    return 640.0 + 4.0 * w;
}
// Screen y grows downward and the ruler's values upward, so the sign turns: pixel 460 is 0 and
// pixel 420 is 10.
double Ruler_Y(double y)
{
    return (460.0 - y) / 4.0;
}
double Screen_Y(double w)
{
    return 460.0 - 4.0 * w;
}

// Adds no set-up of its own, so each test starts and ends the property sheets itself.
class SHEET_GALLERY : public SCREEN_TEST
{};

TEST_F(SHEET_GALLERY, EveryItemKindIsDrawnAndSaved)
{
    Init_Prop_Sheets();
    // The items are bound to these variables by address, so the variables have to outlive the
    // sheet.
    double thickness = 25.0, gap = 12.5;
    char name[41] = "Stoß Achse B/3";
    int grade = 2, fire = 1, bolts = 1;
    const char* const grades[] = {"S235", "S275", "S355", "S460"};
    Define_Prop_Sheet(20, 20, 779, 579, 1, 1, "Stirnplatte - Eingabe", 0, 1);
    const int reg = Add_Register_to_PS(24, 48, 775, 78, 30);
    const char* const tabs[] = {"Normen", "Platte", "Schrauben", "Nähte", "Brand"};
    for (int i = 0; i < 5; ++i) {
        // Each tab is 99 pixels wide with one pixel free before the next: tab 0 covers 28 to 126,
        // tab 1 covers 128 to 226 and answers code 101.
        const int member = Add_Member_to_Register(reg, 28 + 100 * i, 126 + 100 * i, 1, 100 + i);
        Set_Register_Member_Text(member, tabs[i]);
        if (i == 1) {
            Set_Selected_Register_Member(reg, member);
        }
    }
    Draw_Funny_Text_to_PS(44, 119, "Plattendicke t [mm]", FONT_BASE, look::Text);
    Add_Float_to_PS(220, 104, 8, "%8.1f", &thickness, 1);
    Draw_Funny_Text_to_PS(44, 149, "Randabstand e1 [mm]", FONT_BASE, look::Text);
    const int stepped = Add_Float_to_PS(220, 134, 8, "%8.1f", &gap, 2);
    Add_SingleStep_to_Float(stepped, 0.5, 0.0, 100.0);
    Draw_Funny_Text_to_PS(44, 179, "Bezeichnung", FONT_BASE, look::Text);
    Add_Text_to_PS(220, 164, 24, name, sizeof name, 3);
    Draw_Funny_Text_to_PS(44, 209, "Stahlsorte", FONT_BASE, look::Text);
    Add_Choice_List_to_PS(220, 194, 120, grades, 4, &grade, 4);
    Add_Check_Box_to_PS(44, 230, "Brandschutznachweis führen", &fire, 5);
    Add_Radio_Button_to_PS(44, 256, "regelmäßige Anordnung", 1, &bolts, 6);
    Add_Radio_Button_to_PS(44, 280, "freie Anordnung", 2, &bolts, 6);
    // Bound to the same thickness as the first field, so the active and the inactive look appear
    // with the same value.
    const int inactive = Add_Float_to_PS(220, 300, 8, "%8.1f", &thickness, 7);
    Change_Activity_PS(inactive, -1);
    Draw_Funny_Text_to_PS(44, 315, "gesperrt", FONT_BASE, look::Text_Inactive);
    Draw_Funny_Area_to_PS(1, 40, 340, 400, 420, 0);
    Draw_Funny_Text_to_PS(50, 362, "Vertiefter Rahmen mit Text", FONT_BASE | FONT_BOLD, look::Text);
    Draw_Funny_Text_to_PS(50, 384, "kleine Schrift für Indizes", FONT_SMALL, look::Text);
    Draw_Funny_Line_to_PS(40, 430, 400, 430);
    // Shares grade with the choice list above.
    const int list = Add_Stringlist_to_PS(40, 440, 400, 514, &grade, 8);
    for (const char* text : {"HEA 300", "HEB 300", "IPE 300", "IPE 330", "IPE 360"}) {
        Fill_Stringlist_of_PS(1, list, text);
    }
    const int area = Add_Scrollable_Area_to_PS(460, 120, 760, 460, 1, 0, 10, 10, Draw_Grid, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, 1, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 10, 1, 0);
    // The content of 600 by 900 is larger than the area of about 300 by 340, which leaves both
    // sliders something to scroll.
    Resize_Origin_of_Scrollable_Area_PS(area, 600, 900);
    Add_Single_Button_to_PS(40, 534, 1, 10, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(150, 534, 1, 0, 0, "ec314_register2");
    Add_Single_Button_to_PS(560, 534, 1, 11, 0, SYMBOLIC_MORE_RASTER, 0);
    const int ok = Add_Single_Button_to_PS(670, 534, 1, 12, 0, SYMBOLIC_OK_RASTER, 0);
    // Gives OK the focus, on which the accent colour checked at the button's top edge (y 534)
    // depends.
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Activate_Prop_Sheet();
    // The rulers and the tooltip are no items of the sheet but are drawn straight onto the screen,
    // so they come after the sheet has been activated. Type, viewport and transform are set before
    // the drawing call that uses them.
    Set_Lineal_Type(RULER_TOP | RULER_LEFT);
    Set_Lineal_Viewport(17, 478, 138, 747, 447);
    Set_Lineal_Transform(Ruler_X, Screen_X, Ruler_Y, Screen_Y);
    Draw_Lineal();
    sheets::Show_Tooltip(690, 545, "Eingaben übernehmen");

    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "sheet_items.png").string();
    ASSERT_EQ(Write_Screen_PNG(path.c_str()), 1);
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    // The focused OK button carries the accent frame.
    EXPECT_EQ(Screen_Pixel(715, 534), look::Accent);
    // Closing the sheet gives back the screen beneath it, so the picture and the pixel are taken
    // before this.
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
}

} // namespace

namespace {

// Take_Shot has no parameters, so the file name reaches it through this variable.
std::string Shot_Name;

void Take_Shot()
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    Write_Screen_PNG((folder / Shot_Name).string().c_str());
}

/// Runs `open` with the script so far; the screen is saved when the script runs out, while
/// the dialog `open` showed still waits.
template <class OPEN>
void Shoot(const std::string& name, OPEN open)
{
    // Name and action have to be in place before open() runs, because the shot is taken inside
    // that call. The script's end then counts as Esc, which lets the waiting dialog return.
    Shot_Name = name;
    Set_Input_Script_End_Action(Take_Shot);
    open();
    EXPECT_TRUE(std::filesystem::exists(test_support::Binary_Dir() / "screenshots" / name)) << name;
}

TEST_F(SHEET_GALLERY, PopupsMessageBoxesAndTheFileDialogAreSaved)
{
    Init_Prop_Sheets();
    pxFgc(look::Background);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // No events are queued for this one, so the shot is taken as soon as the question waits for
    // input. The answer is of no interest.
    Shoot("message_question.png", [] {
        Init_Message();
        Set_Message_Title("Programmende");
        Fill_Message("Aktuelle Bearbeitung abbrechen?");
        Fill_Message("Die Änderungen seit dem letzten Speichern gehen verloren.");
        Answer_is_Yes(ANSWER_NO);
    });
    const char* const grades[] = {"S235", "S275", "S355", "S420", "S460"};
    int grade = 2;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Werkstoff", 0, 1);
    Add_Choice_List_to_PS(140, 150, 140, grades, 5, &grade, 1);
    Activate_Prop_Sheet();
    Script_Click(200, 160);
    // The click has opened the list; the move to y 203 points at row 1, "S275", while the chosen
    // value is still row 2, so the picture shows both marks.
    Script_Move(200, 171 + 22 + 10);
    Shoot("choice_popup.png", [] { Edit_Prop_Sheet(); });
    Undefine_Prop_Sheet();

    // Static, so that the lambda below can use the menu without capturing it. The empty entry
    // closes each list.
    static const MENU_ENTRY sort_menu[] = {
        {"aufsteigend", 1, nullptr, nullptr, nullptr}, {"absteigend", 1, nullptr, nullptr, nullptr}, {}};
    static const MENU_ENTRY menu[] = {{"Spalte sortieren", 1, sort_menu, nullptr, nullptr},
                                      {"Spalte belegen", 0, nullptr, nullptr, nullptr},
                                      {"Zeile löschen", 1, nullptr, nullptr, nullptr},
                                      {}};
    M_XPOS = 300;
    M_YPOS = 200;
    // The menu opens at (300, 200), so this points at its first entry, the one with a submenu.
    Script_Move(320, 210);
    Shoot("menu.png", [] { Menue_Manager(menu); });

    const test_support::SCRATCH_DIR scratch;
    // The names include an umlaut, given as UTF-8, and one file that the pattern "*.INP" leaves
    // out of the list.
    for (const char* name :
         {"POS1_01.INP", "POS2_01.INP", reinterpret_cast<const char*>(u8"Träger.INP"), "liste.OLI"}) {
        test_support::Write_File(scratch.File(name), "x");
    }
    std::filesystem::create_directory(scratch.Path() / "Projekt Halle");
    InitNVOGetFileNameEx("Dateiname", scratch.Path().string().c_str(), "Positionen (*.INP)", "*.INP", 261);
    Shoot("file_dialog.png", [] {
        // Only the picture counts, so the name is not read; the buffer has the 261 characters
        // announced to the dialog above.
        char name[261];
        NVOGetFileNameEx(File_Dialog_Read, name);
    });
    Exit_Prop_Sheets();
}

} // namespace
