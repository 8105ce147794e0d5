// Every item kind on one page, written to build/screenshots for a look by eye, and the
// pixels that tell the states apart.

#include "host/screen/colours.h"
#include "ui/toolkit/text_box.h"
#include "view_area_fixture.h"

#include <cairo.h>

namespace {

// Builds pages of view items on the fixture's sheet, drives some of them with scripted mouse and
// keys, and checks pixels, bound variables and text buffers. A test adds its items to Area and
// refreshes the area before it reads the screen or starts an edit. Scripted input is queued first
// and consumed later, when Wait_in_View_Area or Edit_Once runs. The strip image drawn here has
// known shades, so a pixel at a button's centre tells which state is shown. Screenshots go to the
// same folder as the strips and are compared with nothing.
constexpr int Font = 0x1000;

/// A strip of four 40 by 24 images side by side (inactive, normal, hover, pressed) over two
/// rows, written as a PNG: the bitmap buttons and picture choices of the page.
/// Tests run side by side, so each writes its own strip file: a shared one could be read half written.
std::string Write_Strip(const std::filesystem::path& folder)
{
    constexpr int W = 40, H = 24;
    // The surface is 160 by 48 pixels: four images across, two rows down.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * W, 2 * H);
    cairo_t* cr = cairo_create(surface);
    // A new RGB24 surface starts out black, so it is painted white first; this white stays as the
    // 4 px margin around each shape.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double shades[4][3] = {{0.75, 0.75, 0.75}, {0.2, 0.45, 0.7}, {0.3, 0.6, 0.9}, {0.1, 0.3, 0.5}};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i) {
            cairo_set_source_rgb(cr, shades[i][0], shades[i][1], shades[i][2]);
            if (row == 0) {
                cairo_rectangle(cr, i * W + 4, 4, W - 8, H - 8);
            } else {
                // For i = 1 the centre is (60, 36) and the radius 8. The end angle is just over
                // two pi, which closes the circle.
                cairo_arc(cr, i * W + W / 2.0, H + H / 2.0, H / 2.0 - 4, 0, 6.2832);
            }
            // Filling also clears the path, so the next shape starts afresh and is not joined to
            // this one.
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // GoogleTest has a current test only while one runs, so this function must be called from
    // within a test.
    const std::string test_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string path = (folder / ("strip_" + test_name + ".png")).string();
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return path;
}

// Draws both diagonals of the rectangle it is handed. It sets its own colour and needs no user
// data, hence the nullptr at its registration.
void Draw_Cross(int x1, int y1, int x2, int y2, void*)
{
    pxFgc(Nearest_Color_Index(200, 60, 40));
    pxLine(x1, y1, x2, y2);
    pxLine(x1, y2, x2, y1);
}

TEST_F(VIEW_AREA_TEST, EveryItemKindOnOnePage)
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string strip = Write_Strip(folder);
    static const unsigned char hatch_bits[] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
    static const VIEW_PATTERN_RECORD hatch{8, 8, 0, hatch_bits};
    static const CHOICE_ENTRY grades[] = {{0, "S235"}, {0x2F6FB2, "S355"}};
    // The values bound to items are static, so their addresses stay valid until TearDown releases
    // the areas, after the test body has ended.
    static double thickness = 20.0, grey_value = 5.0;
    // The start values put both states on the page: radio = 1 matches the button with value 1 and
    // not the one with 2, and grade = 1 is the second entry, "S355", as entries count from 0.
    static int check_on = 1, check_off = 0, radio = 1, grade = 1, picture = 1, result = 0;
    static int active = 1, inactive = 0;
    static char name[] = "Stirnplatte oben";
    static char remark[400] = "Die Schrauben werden planmäßig vorgespannt. Ein langer Satz bricht am Rand der Box "
                              "um.\nZweite Zeile.\n";
    // Equal to the number 2 given to the link below, so the link is drawn highlighted from the
    // start.
    static VALUE_WORD link = 2;
    static const TREE_IMAGE dot{12, 12, nullptr, [](int x1, int y1, int x2, int y2) {
                                    pxFgc(Nearest_Color_Index(40, 140, 70));
                                    // The centre is the middle of whatever rectangle is passed;
                                    // radius 5 keeps the disc within the 12 by 12 size stated
                                    // above.
                                    pxDisc((x1 + x2) / 2, (y1 + y2) / 2, 5);
                                }};

    Add_Text_to_View_Area(Area, 20, 30, "Texte: normal", Font, BLACK_CI, 0);
    Add_Text_to_View_Area(Area, 150, 30, "fett", Font | VIEW_FONT_BOLD, BLACK_CI, 0);
    Add_Text_to_View_Area(Area, 200, 30, "Schatten", Font | VIEW_FONT_SHADOW, BLACK_CI, 0);
    Add_Text_to_View_Area(Area, 280, 30, "leicht", Font | VIEW_FONT_LIGHT_SHADOW, BLACK_CI, 0);
    // With Align_Right_End, x is where the text ends: it stops at 580, like the line below it.
    Add_Text_to_View_Area(Area, 580, 30, "rechtsbündig", Font, BLACK_CI, Align_Right_End);
    Add_Line_to_View_Area(Area, 20, 40, 580, 40, Nearest_Color_Index(170, 170, 170));
    Add_Check_Box_to_View_Area(Area, 40, 65, "gesetzt", Font, BLACK_CI, &check_on, &active);
    Add_Check_Box_to_View_Area(Area, 150, 65, "leer", Font, BLACK_CI, &check_off, &active);
    Add_Check_Box_to_View_Area(Area, 240, 65, "gesperrt", Font, BLACK_CI, &check_on, &inactive);
    Add_Check_Box_to_View_Area(Area, 350, 65, "mit Bild", Font, BLACK_CI, &check_on, &active);
    Set_Check_Box_Images(Area, &dot, nullptr);
    Add_Radio_Button_to_View_Area(Area, 40, 90, "rechteckig", Font, BLACK_CI, 1, &radio, &active);
    Add_Radio_Button_to_View_Area(Area, 150, 90, "rund", Font, BLACK_CI, 2, &radio, &active);
    Add_Link_Text_to_View_Area(Area, 240, 90, "Verknüpfung", Font, Nearest_Color_Index(0, 80, 150), 0,
                               Nearest_Color_Index(255, 230, 150), 2, &link);
    Add_Text_to_View_Area(Area, 20, 125, "t =", Font, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(Area, 60, 125, &thickness, "%8.2f", Font, BLACK_CI, &active);
    Add_Text_to_View_Area(Area, 150, 125, "mm", Font, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(Area, 210, 125, &grey_value, "%8.2f", Font, BLACK_CI, &inactive);
    // Same value, format and inactive flag as the field before, so the empty text set next is the
    // only difference between the two.
    Add_Float_Field_to_View_Area(Area, 320, 125, &grey_value, "%8.2f", Font, BLACK_CI, &inactive);
    Set_Field_Empty_Text(Area, "automatisch");
    Add_Text_Field_to_View_Area(Area, 60, 160, name, Font, BLACK_CI, &active);
    Add_Choice_List_to_View_Area(Area, 300, 160, grades, Font, 8, 2, &grade, &active);
    Add_Filled_Box_to_View_Area(Area, 20, 185, 120, 205, Nearest_Color_Index(232, 232, 232));
    Add_Pattern_to_View_Area(Area, 130, 190, &hatch, BLACK_CI);
    Add_Tree_Image_to_View_Area(Area, &dot, 150, 185, 170, 205, 0);
    Add_Drawing_Callback_to_View_Area(Area, 180, 185, 220, 205, nullptr, Draw_Cross);
    Add_Rotated_Text_to_View_Area(Area, 240, 210, "90°", Font, BLACK_CI, 90);
    // Corners are inclusive: 270 to 429 is 160 pixels and 185 to 232 is 48, the full size of the
    // strip.
    Add_Picture_to_View_Area(Area, strip.c_str(), 270, 185, 429, 232, WHITE_CI);
    Add_List_Box_to_View_Area(Area, 450, 185, strip.c_str(), 40, 24, 2, 0, &picture, &active);
    Add_Bitmap_Button_to_View_Area(Area, 530, 185, 40, 24, strip.c_str(), 0, WHITE_CI, 18, "Knopf", 5, &result,
                                   &active);
    Add_Hot_Spot_to_View_Area(Area, 20, 240, 100, 260, 1, nullptr);
    Add_View_Marker(Area, 1);
    // The limit of 399 leaves one byte of the 400 for the terminating zero.
    Add_Text_Box_to_View_Area(Area, 20, 250, 380, 330, remark, 399, BLACK_CI, WHITE_CI, 1, &active);
    Refresh_View_Area(Area);
    Screenshot("view_area_items");

    // Set and clear marks differ; an inactive field has no white box; the link is highlighted.
    const int background = View_Area_Background(Area);
    EXPECT_NE(Screen_Pixel(X(60 - 3), Y(125 - 10)), background); // white box of the active field
    // Same offset from the text start as in the check above, 3 px left and 10 px up, so only the
    // active flag explains the different result.
    EXPECT_EQ(Screen_Pixel(X(210 - 3), Y(125 - 10)), background);
    EXPECT_EQ(Screen_Pixel(X(240) - 1, Y(90 - 9)), Nearest_Color_Index(255, 230, 150));
}

TEST_F(VIEW_AREA_TEST, ABitmapButtonShowsItsHoverImageAndAPressWritesItsResult)
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    static std::string strip;
    // Assigned apart from the declaration, because a static's initialiser runs only once, while a
    // repeated test must write its strip again.
    strip = Write_Strip(folder);
    static int result = 0;
    int active = 1;
    Add_Bitmap_Button_to_View_Area(Area, 100, 100, 40, 24, strip.c_str(), 0, WHITE_CI, 18, "Knopf", 5, &result,
                                   &active);
    Refresh_View_Area(Area);
    const int centre_x = X(120), centre_y = Y(112);
    const int normal = Screen_Pixel(centre_x, centre_y);
    // The shade 0.2, 0.45, 0.7 times 255 gives about 51, 115, 179.
    EXPECT_EQ(normal, Nearest_Color_Index(51, 115, 179)); // the strip's second image
    // With the button up the area's hover loop runs: the hover image while the mouse rests.
    M_XPOS = X(300);
    M_YPOS = Y(300);
    M_LEFT = 0;
    Script_Move(centre_x, centre_y);
    static int hover_pixel = 0;
    // The lambda captures nothing, so the pixel goes into a static and the centre is written out
    // again. It runs once the script is used up but the wait is still on, while the hover image is
    // up.
    Set_Input_Script_End_Action([] { hover_pixel = Screen_Pixel(X(120), Y(112)); });
    Wait_in_View_Area(Area);
    // Removed before the next script, whose end would otherwise run it again.
    Set_Input_Script_End_Action(nullptr);
    EXPECT_EQ(hover_pixel, Nearest_Color_Index(76, 153, 230)); // the third
    EXPECT_EQ(Screen_Pixel(centre_x, centre_y), normal);       // normal again
    Script_Click(centre_x, centre_y);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(result, 5);
}

TEST_F(VIEW_AREA_TEST, AnOpenChoicePopup)
{
    static const CHOICE_ENTRY sizes[] = {{0, "M12"}, {0, "M16"}, {0, "M20"}, {0, "M24"}, {0, "M27"}, {0, "M30"}};
    static int size = 2;
    int active = 1;
    Add_Text_to_View_Area(Area, 20, 40, "Schraubengröße", Font, BLACK_CI, 0);
    Add_Choice_List_to_View_Area(Area, 140, 40, sizes, Font, 6, 6, &size, &active);
    Refresh_View_Area(Area);
    Script_Click(X(150), Y(36));
    // Rows are 13 px high and start 3 px below the list's top edge, which is 5 px below the
    // field's y. "M27" has index 4 and covers 55 to 67 px from that edge; the mouse lands at 58.
    Script_Move(X(150), Y(40) + 5 + 13 * 4 + 6); // highlight "M27"
    Set_Input_Script_End_Action([] { Screenshot("view_area_choice_popup"); });
    // The result is 1 although nothing was chosen, so it does not prove a changed value.
    EXPECT_EQ(Edit_Once(), 1);
    Set_Input_Script_End_Action(nullptr);
    EXPECT_EQ(size, 2); // closed without a choice
}

TEST_F(VIEW_AREA_TEST, TextBoxTypingDeletingAndLeaving)
{
    static char text[64] = "abc\n";
    int active = 1;
    // The limit of 6 counts the final line break but not the terminating zero: "abc" and its break
    // take 4, leaving room for 2.
    Add_Text_Box_to_View_Area(Area, 20, 40, 300, 120, text, 6, BLACK_CI, WHITE_CI, 1, &active);
    Refresh_View_Area(Area);
    Script_Click(X(200), Y(60)); // right of the text: the caret goes before the final line break
    Script_Text("xyz");          // room for 6: only "xy" fits
    Script_Key(KEY_DELETE);      // the final line break stays
    Script_Key(KEY_HOME);
    Script_Key(KEY_BACKSPACE);    // nothing before the first character
    Script_Key(KEY_DELETE);       // "a" goes
    Script_Click(X(500), Y(300)); // a click outside the box ends the editing
    // The result is 0 even though the text has changed; the edited buffer is checked instead.
    EXPECT_EQ(Edit_Once(), 0);
    EXPECT_STREQ(text, "bcxy\n");
    EXPECT_EQ(Current_Text_Box, nullptr);
}

TEST_F(VIEW_AREA_TEST, TextBoxBreaksAnOverlongWordWhereItOverflows)
{
    static char text[200] = "Kurz dann_ein_sehr_langes_Wort_ohne_jede_Lücke_das_nicht_passt\n";
    int active = 1;
    Add_Text_Box_to_View_Area(Area, 20, 40, 160, 160, text, 199, BLACK_CI, WHITE_CI, 1, &active);
    Refresh_View_Area(Area);
    // The text box was added last, so it is the last item. Lines holds the offset in the text at
    // which each line starts.
    const TEXT_BOX_STATE& state = *View_Area(Area)->Items.back().Text_Box;
    // An ASSERT, because Lines[2] is read below and needs a third line.
    ASSERT_GE(state.Line_Count, 3);
    EXPECT_EQ(state.Lines[1], 5); // after the blank
    // The box is 140 px wide, and the piece of the long word on the second line must stay 20 px
    // below that, under 120.
    EXPECT_LT(Text_Box_Text_Width(text + state.Lines[1], state.Lines[2] - state.Lines[1], state.Font), 160 - 20 - 20);
}

} // namespace
