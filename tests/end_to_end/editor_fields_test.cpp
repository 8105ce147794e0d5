// The editor's fields and buttons on a real X server, as a user meets them: every click reaches the button under
// it, also the first one after a dialog or a tab, and the keyboard comes back to the editor when a tool's window
// closes. Screenshots land in build/screenshots/editor_fields. Skips when Xvfb or xdotool is missing.

#include "editor_screen.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The editor takes the display less the desktop's margin of 40 px.
constexpr int Desktop_Margin = 40;
constexpr int Width = 1280, Height = 800;

/// Window pixels of the register's tabs.
constexpr int Tab_Width = 85, Tab_Left = 4, Tab_Y = 30;
int Tab_X(int display_position)
{
    return Tab_Left + Tab_Width * display_position + Tab_Width / 2;
}
constexpr int Display_Position_of_End_Plate = 1, Display_Position_of_Loads = 5;
/// The toolbar's "drucken" and "plotten", 42 px wide at offsets from the screen's width less 356.
constexpr int Toolbar_Y = 21;
constexpr int End_Button_X = Width - 356 + 305 + 21;
/// The end dialog's "speichern und beenden", in window pixels.
constexpr int Save_and_End_X = Width / 2 - 130 + 10 + 45, Save_and_End_Y = Height / 2 - 77 + 40 + 51 - 18;
constexpr int Print_Button_X = Width - 356 + 135 + 21, Plot_Button_X = Width - 356 + 180 + 21;
/// The end-plate tab: the button that opens the profile manager, and the plate thickness t_p.
constexpr int Profile_Manager_Button_X = 288, Profile_Manager_Button_Y = 197;
constexpr int Plate_Field_X = 152, Plate_Thickness_Y = 92, Plate_Width_Y = 114;
/// The loads tab: the unit choice "Kräfte / Momente in" and the image button "Tabelle löschen".
constexpr int Unit_Choice_X = 846, Unit_Choice_Y = 76;
constexpr int Clear_Table_X = 834, Clear_Table_Y = 112;

/// "Ende" on the toolbar, a click off it (so that the toolbar reports the command), "speichern und beenden" and
/// Return: the editor saves and ends with 1.
void Save_and_End(EDITOR_RUN& editor)
{
    editor.Click(End_Button_X, Toolbar_Y);
    editor.Click(Width / 2, Height - 10);
    editor.Click(Save_and_End_X, Save_and_End_Y);
    editor.Key("Return");
    ASSERT_EQ(editor.Wait_for_End(60s), 1) << "saving and ending answers 1";
}

class EDITOR_FIELDS : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!Editor_Display_Tools_Present()) {
            GTEST_SKIP() << "Xvfb and xdotool are needed for the editor on a screen (apt-get install xvfb xdotool)";
        }
        const fs::path examples = test_support::Source_Dir() / "examples";
        Key = (Scratch.Path() / "Beispiel").string();
        fs::copy_file(examples / "Beispiel_01.INP", Key + "_01.INP");
        fs::copy_file(examples / "Beis_01.TXT", Scratch.Path() / "Beis_01.TXT");
        Environment = Desktop_Environment(Scratch.Path());
    }

    fs::path Screenshot_Path(const std::string& name) const
    {
        const fs::path folder = test_support::Binary_Dir() / "screenshots" / "editor_fields";
        fs::create_directories(folder);
        return folder / (name + ".png");
    }

    test_support::SCRATCH_DIR Scratch;
    std::string Key;
    std::map<std::string, std::string> Environment;
};

TEST_F(EDITOR_FIELDS, TypingIntoACellReplacesTheValueItShows)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_Loads), Tab_Y);
    // M_z of the first combination shows 0.00 kNm: a click and "50" make it 50 kNm, not 0.0050.
    constexpr int M_z_X = 396, First_Row_Y = 220;
    editor.Click(M_z_X, First_Row_Y);
    editor.Type("50");
    editor.Key("Return");
    display.Screenshot(Screenshot_Path("cell_typed"));
    editor.Key("Escape"); // ends the walk into the next cell
    ASSERT_NO_FATAL_FAILURE(Save_and_End(editor));
    // Stored in N and N mm: N, V_z, M_y, V_y, M_z, M_x.
    const std::string data = test_support::Read_File(Key + "_01.INP");
    const std::size_t first = data.find("LK~1");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(data.find("0.000000 110000.000000 140000000.000000 0.000000 50000000.000000 0.000000"), std::string::npos)
        << data.substr(first, 120);
}

/// How a typed value is left.
enum class LEAVE
{
    Tab,
    Shift_Tab,
    Return,
    Click_on_Field, ///< a click into another field of the page
    Click_on_Tab,   ///< a click on another tab of the register
    Save_Button,    ///< "sichern" on the toolbar
    Preview_Button, ///< the preview on the toolbar, closed by Escape
    Escape          ///< drops what was typed
};

// One value typed into a field of each kind on every page that takes values, each left another way, then saved and
// ended: the file holds every value typed, and not the one dropped by Escape. Stored in mm, s and N (mm).
TEST_F(EDITOR_FIELDS, EveryWayOfLeavingAFieldKeepsWhatWasTyped)
{
    struct TYPED
    {
        int Tab;
        int X, Y;
        const char* Text;
        LEAVE Leave;
    };
    constexpr int Standards = 0, Fire = 4;
    const TYPED typed[] = {
        {Display_Position_of_End_Plate, Plate_Field_X, Plate_Thickness_Y, "27", LEAVE::Tab},
        {Display_Position_of_End_Plate, Plate_Field_X, Plate_Width_Y, "333", LEAVE::Escape},
        {Standards, 233, 407, "6,5", LEAVE::Shift_Tab},                      // weld throat a, decimal comma
        {Display_Position_of_Loads, 396, 220, "50", LEAVE::Return},          // M_z of the first combination
        {Fire, 293, 185, "45", LEAVE::Click_on_Field},                       // fire duration t, min
        {Standards, 220, 269, "Probe7", LEAVE::Click_on_Tab},                // the steel's name, a text field
        {Display_Position_of_End_Plate, 521, 224, "55", LEAVE::Save_Button}, // e_links
        {Display_Position_of_Loads, 680, 242, "Zz", LEAVE::Preview_Button},  // the second combination's name
    };
    constexpr int Other_Field_X = 293, Other_Field_Y = 249; // A_m/V on the fire page
    constexpr int Save_Button_X = Width - 356 + 225 + 21, Preview_Button_X = Width - 356 + 90 + 21;
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    for (const TYPED& t : typed) {
        editor.Click(Tab_X(t.Tab), Tab_Y);
        editor.Click(t.X, t.Y);
        editor.Type(t.Text);
        switch (t.Leave) {
        case LEAVE::Tab:
        case LEAVE::Shift_Tab:
        case LEAVE::Return:
            editor.Key(t.Leave == LEAVE::Tab ? "Tab" : t.Leave == LEAVE::Shift_Tab ? "shift+Tab" : "Return");
            editor.Key("Escape"); // ends the walk in the field it opened
            break;
        case LEAVE::Click_on_Field:
            editor.Click(Other_Field_X, Other_Field_Y);
            editor.Key("Escape");
            break;
        case LEAVE::Click_on_Tab:
            editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
            break;
        case LEAVE::Save_Button:
            editor.Click(Save_Button_X, Toolbar_Y);
            editor.Click(Width / 2, Height - 10); // off the toolbar, so that it reports the command
            editor.Key("Return");                 // closes the note "gesichert"
            break;
        case LEAVE::Preview_Button:
            editor.Click(Preview_Button_X, Toolbar_Y);
            display.Wait_for_Still();
            editor.Key("Escape");
            break;
        case LEAVE::Escape:
            editor.Key("Escape");
            break;
        }
    }
    display.Screenshot(Screenshot_Path("every_way_of_leaving_a_field"));
    ASSERT_NO_FATAL_FAILURE(Save_and_End(editor));
    const std::string data = test_support::Read_File(Key + "_01.INP");
    for (const char* expected : {
             " 27.000000 200.000000 460.000000",                    // t_p typed, b_p kept
             " 0 6.500000 0.000000",                                // a
             " 140000000.000000 0.000000 50000000.000000 0.000000", // M_y kept, V_y, M_z
             " 2700.000000",                                        // t = 45 min
             "Probe7~",                                             // the name
             " 2 4 55.000000 40.000000",                            // n_x, n_y, e_links, e_oben
             "Zz~",                                                 // the combination's name
         }) {
        EXPECT_NE(data.find(expected), std::string::npos) << expected;
    }
}

// "neu" under the loads table appends a fifth combination, and what is typed next goes into it: 10, Tab, 20, Tab,
// 30 and Return fill N, M_y and V_z of the new row. Before, no field was open: the keys went past the unit list
// into the first combination, whose N became 30 kN.
TEST_F(EDITOR_FIELDS, TheRowThatNeuAppendsIsTypedIntoAtOnce)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_Loads), Tab_Y);
    constexpr int Append_X = 75, Append_Y = 304; // "neu" below the four combinations of the example
    editor.Click(Append_X, Append_Y);
    for (const char* value : {"10", "20"}) {
        editor.Type(value);
        editor.Key("Tab");
    }
    editor.Type("30");
    editor.Key("Return");
    display.Screenshot(Screenshot_Path("appended_row_typed"));
    editor.Key("Escape"); // ends the walk into the next cell
    ASSERT_NO_FATAL_FAILURE(Save_and_End(editor));
    // Stored in N and N mm: N, V_z, M_y, V_y, M_z, M_x.
    const std::string data = test_support::Read_File(Key + "_01.INP");
    EXPECT_NE(data.find(" 0.000000 110000.000000 140000000.000000 0.000000 0.000000 0.000000"), std::string::npos)
        << "the first combination is kept";
    EXPECT_NE(data.find(" 10000.000000 30000.000000 20000000.000000 0.000000 0.000000 0.000000"), std::string::npos)
        << data;
}

// Tab from t_p opens b_p with its value selected; a click into it, where the caret would fall inside "200.0", and
// "230" replace the value. A plate of 222 m typed next is refused: the plate stays 230 mm wide.
TEST_F(EDITOR_FIELDS, AClickIntoTheFieldThatTabOpenedStillReplacesItsValue)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    editor.Click(Plate_Field_X, Plate_Thickness_Y);
    editor.Type("25");
    editor.Key("Tab");
    constexpr int Inside_The_Digits = 14; // px right of the field's click point: between "20" and "0.0"
    editor.Click(Plate_Field_X + Inside_The_Digits, Plate_Width_Y);
    editor.Type("230");
    display.Screenshot(Screenshot_Path("typed_after_click_into_tabbed_field"));
    editor.Key("Tab");
    editor.Key("Escape");
    editor.Click(Plate_Field_X, Plate_Width_Y);
    editor.Type("222300");
    editor.Key("Return");
    editor.Key("Escape");
    display.Screenshot(Screenshot_Path("plate_of_222_m_refused"));
    ASSERT_NO_FATAL_FAILURE(Save_and_End(editor));
    // The plate's line: t_p, b_p, l_p in mm.
    const std::string data = test_support::Read_File(Key + "_01.INP");
    EXPECT_NE(data.find(" 25.000000 230.000000 460.000000"), std::string::npos) << data;
}

// Typing down the plate's column: t_p = 0, which the calculation refuses ("Blechdicke t = 0.0 mm < 0.1 mm"), and a
// width of -5 mm, which the field refuses. Both are said beside their fields, the first still while the second is
// typed. A thickness of 25 mm takes its note away and leaves the width's.
TEST_F(EDITOR_FIELDS, EveryRefusalTypedDownTheColumnStaysBesideItsField)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    // The pale yellow of the notes' slips in a screen row right of the plate's fields.
    const auto slip_pixels = [&](int window_y) {
        constexpr int From_X = Plate_Field_X + 60, To_X = Plate_Field_X + 260;
        int slip = 0;
        for (int x = From_X; x <= To_X; ++x) {
            const int pixel = display.Pixel(Desktop_Margin / 2 + x, Desktop_Margin / 2 + window_y);
            const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
            slip += r > 245 && g > 240 && b > 185 && b < 215;
        }
        return slip;
    };
    EXPECT_EQ(slip_pixels(Plate_Thickness_Y), 0);
    editor.Click(Plate_Field_X, Plate_Thickness_Y);
    editor.Type("0");
    editor.Key("Tab");
    editor.Type("-5");
    editor.Key("Tab");
    editor.Key("Escape");
    display.Screenshot(Screenshot_Path("refusals_typed_down_the_plate_column"));
    EXPECT_GT(slip_pixels(Plate_Thickness_Y), 100) << "the thickness the calculation refuses is not said";
    EXPECT_GT(slip_pixels(Plate_Width_Y), 100) << "the width the field refused is not said";
    editor.Set_Field(Plate_Field_X, Plate_Thickness_Y, "25");
    editor.Key("Escape");
    display.Screenshot(Screenshot_Path("refusal_mended_in_the_plate_column"));
    EXPECT_EQ(slip_pixels(Plate_Thickness_Y), 0) << "the note outlived the thickness it was for";
    EXPECT_GT(slip_pixels(Plate_Width_Y), 100) << "another field's change took the width's note";
    // e_links = 100 mm with p_x = 100 mm leaves no far edge on the plate 200 mm wide ("Schraubenabstände zu
    // gering"): said near e_links, in the row of e_oben or the rows above and below it.
    constexpr int Edge_Left_X = 521, Edge_Left_Y = 225;
    const auto slip_near_edge = [&] {
        int slip = 0;
        for (const int row : {Edge_Left_Y - 22, Edge_Left_Y, Edge_Left_Y + 22}) {
            for (int x = Edge_Left_X - 50; x <= Edge_Left_X + 480; x += 3) {
                const int pixel = display.Pixel(Desktop_Margin / 2 + x, Desktop_Margin / 2 + row);
                const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
                slip += r > 245 && g > 240 && b > 185 && b < 215;
            }
        }
        return slip;
    };
    EXPECT_EQ(slip_near_edge(), 0);
    editor.Set_Field(Edge_Left_X, Edge_Left_Y, "100");
    editor.Key("Escape");
    display.Screenshot(Screenshot_Path("refused_edge_distance"));
    EXPECT_GT(slip_near_edge(), 20) << "the edge distance the calculation refuses is not said";
    editor.Set_Field(Edge_Left_X, Edge_Left_Y, "50");
    editor.Key("Escape");
    EXPECT_EQ(slip_near_edge(), 0);
    ASSERT_NO_FATAL_FAILURE(Save_and_End(editor));
    const std::string data = test_support::Read_File(Key + "_01.INP");
    EXPECT_NE(data.find(" 25.000000 200.000000 460.000000"), std::string::npos) << data;
}

// Four bolt rows made three with Tab: before e_oben opens, the page has dropped the pitch p_y,3-4 of the row that
// went, and the walk goes on into e_oben, where 45 typed lands.
TEST_F(EDITOR_FIELDS, TabAfterAChangeShowsWhatItImpliesBeforeTheNextFieldOpens)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    // Window pixels of n_y, and a screen pixel inside the field of p_y,3-4, left of its digits.
    constexpr int Bolt_Count_Y_X = 641, Bolt_Count_Y_Y = 185;
    const int last_pitch_x = Desktop_Margin / 2 + 616, last_pitch_y = Desktop_Margin / 2 + 331;
    constexpr int Field_White = 0xFFFFFF;
    ASSERT_EQ(display.Pixel(last_pitch_x, last_pitch_y), Field_White);
    editor.Click(Bolt_Count_Y_X, Bolt_Count_Y_Y);
    editor.Type("3");
    editor.Key("Tab");
    display.Screenshot(Screenshot_Path("three_bolt_rows_by_tab"));
    EXPECT_NE(display.Pixel(last_pitch_x, last_pitch_y), Field_White) << "the pitch of the row that went is shown";
    editor.Type("45"); // into e_links, the row below in reading order, which the walk opened next
    editor.Key("Return");
    editor.Key("Escape");
    ASSERT_NO_FATAL_FAILURE(Save_and_End(editor));
    // The regular bolts' line: n_x, n_y, e_links, e_oben.
    const std::string data = test_support::Read_File(Key + "_01.INP");
    EXPECT_NE(data.find(" 2 3 45.000000 40.000000"), std::string::npos) << data;
}

// Two columns of bolts 56 mm apart keep 2.4 d0 = 52.8 mm of the example's M20; the next larger size chosen on the
// standards tab moves them too close: the drawing shows them in red, and the results tab names the pairs.
TEST_F(EDITOR_FIELDS, BoltsTooCloseAfterAChangeOfSizeAreMarkedOnThePage)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    // Window pixels of e_links and p_x,1-2; bolts at x = 72 and 128 mm on the plate of 200 mm, clear of the web.
    constexpr int Edge_Left_X = 521, Edge_Left_Y = 225, Pitch_X_Y = 287;
    editor.Set_Field(Edge_Left_X, Edge_Left_Y, "72");
    editor.Key("Escape");
    editor.Set_Field(Edge_Left_X, Pitch_X_Y, "56");
    editor.Key("Escape");
    // A screen row through the first bolt of the drawing: red where its rings cross it once it is too close.
    const auto red_on_first_bolt = [&] {
        constexpr int Bolt_Y = 147, From_X = 915, To_X = 980;
        int red = 0;
        for (int x = From_X; x <= To_X; ++x) {
            const int pixel = display.Pixel(x, Bolt_Y);
            red += (pixel >> 16 & 0xFF) > 180 && (pixel >> 8 & 0xFF) < 90 && (pixel & 0xFF) < 90;
        }
        return red;
    };
    display.Screenshot(Screenshot_Path("bolts_before_size_change"));
    EXPECT_EQ(red_on_first_bolt(), 0);
    editor.Click(Tab_X(0), Tab_Y);
    constexpr int Size_Choice_X = 794, Size_Choice_Y = 246;
    editor.Click(Size_Choice_X, Size_Choice_Y);
    editor.Key("Down");
    editor.Key("Return");
    editor.Key("Escape"); // the walk's next choice, the grade
    display.Screenshot(Screenshot_Path("bolts_after_size_change_standards"));
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    display.Screenshot(Screenshot_Path("bolts_after_size_change"));
    EXPECT_GT(red_on_first_bolt(), 1) << "the bolts too close are not marked";
    editor.Click(Tab_X(6), Tab_Y);
    editor.Key("Return"); // "Schraubenabstände am Stirnblech überprüfen !"
    display.Screenshot(Screenshot_Path("bolts_after_size_change_results"));
}

// A second editor on the position of the first is refused with a box over a window that names the position by its
// data file (no header lies beside it). Once the box is closed, a click into the first editor gives it the keys.
TEST_F(EDITOR_FIELDS, TheFirstEditorHasTheKeysAgainAfterASecondIsRefused)
{
    fs::remove(Scratch.Path() / "Beis_01.TXT");
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    EXPECT_FALSE(display.Find_Window("^Position Beispiel_01\\.INP$").empty()) << "the title names no position";
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    const std::uint64_t before_second = display.Digest();
    EDITOR_RUN second = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(display.Wait_for_Change(before_second, 30s)) << "the second editor showed nothing";
    display.Wait_for_Still();
    display.Screenshot(Screenshot_Path("second_editor_refused"));
    const std::uint64_t before_close = display.Digest();
    display.Xdotool({"key", "Return"});
    EXPECT_EQ(second.Wait_for_End(30s), 0) << "the refused editor did not end";
    editor.Wait_until_Idle(before_close);
    editor.Click(Plate_Field_X, Plate_Thickness_Y);
    const std::uint64_t before_typing = display.Digest();
    display.Xdotool({"type", "--delay", "40", "37"});
    EXPECT_TRUE(display.Wait_for_Change(before_typing, 3s)) << "the keys typed after the refusal were lost";
    display.Screenshot(Screenshot_Path("typed_after_second_editor"));
    editor.Key("Escape");
}

// The contact share on the standards tab, "0 % der Druckspannung ...": while the field is edited, its "%" stays in
// sight beside the edit box.
TEST_F(EDITOR_FIELDS, AnEditedFieldLeavesItsUnitInSight)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(0), Tab_Y);
    // Screen pixels of the "%" right of the field.
    constexpr int Percent_X1 = 80, Percent_X2 = 88, Percent_Y1 = 486, Percent_Y2 = 498;
    const auto percent_shown = [&] {
        int dark = 0;
        for (int y = Percent_Y1; y <= Percent_Y2; ++y) {
            for (int x = Percent_X1; x <= Percent_X2; ++x) {
                const int pixel = display.Pixel(x, y);
                dark += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 300;
            }
        }
        return dark;
    };
    ASSERT_GT(percent_shown(), 3);
    constexpr int Contact_Field_X = 37, Contact_Field_Y = 472;
    editor.Click(Contact_Field_X, Contact_Field_Y);
    editor.Type("40");
    display.Screenshot(Screenshot_Path("contact_percent_edited"));
    EXPECT_GT(percent_shown(), 3) << "the edit box hides the field's \"%\"";
    editor.Key("Escape");
}

TEST_F(EDITOR_FIELDS, TheFirstClickAfterAChoiceReachesTheImageButton)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_Loads), Tab_Y);
    editor.Click(Unit_Choice_X, Unit_Choice_Y);
    editor.Click(Unit_Choice_X, Unit_Choice_Y + 40); // "N / Nm"
    // The third of the example's four rows, in its white name cell: gone once the table is cleared.
    const int third_row_x = Desktop_Margin / 2 + 880, third_row_y = Desktop_Margin / 2 + 264;
    ASSERT_EQ(display.Pixel(third_row_x, third_row_y), 0xFFFFFF);
    // One click, and the mouse rests there: the question comes without a further move ("Nein" is preset; Tab
    // goes to "Ja"), and the table is cleared.
    editor.Click(Clear_Table_X, Clear_Table_Y);
    editor.Key("Tab");
    editor.Key("Return");
    display.Screenshot(Screenshot_Path("cleared_after_unit_choice"));
    EXPECT_NE(display.Pixel(third_row_x, third_row_y), 0xFFFFFF) << "the click on \"Tabelle löschen\" was lost";
}

TEST_F(EDITOR_FIELDS, TheKeyboardComesBackWhenTheProfileManagerCloses)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
    editor.Click(Profile_Manager_Button_X, Profile_Manager_Button_Y);
    const std::string manager = "^NVO - Profilmanager";
    ASSERT_TRUE(display.Wait_for_Window(manager)) << "the profile manager did not open";
    display.Wait_for_Still();
    const std::uint64_t before_close = display.Digest();
    // OK at the bottom right of the manager's window of 720 x 540 in the middle of the screen.
    const int ok_x = (Width + Desktop_Margin + 720) / 2 - 60, ok_y = (Height + Desktop_Margin + 540) / 2 - 24;
    display.Xdotool({"mousemove", std::to_string(ok_x), std::to_string(ok_y), "click", "1"});
    ASSERT_TRUE(display.Wait_for_Window(manager, false)) << "the profile manager did not close";
    editor.Wait_until_Idle(before_close);
    // A click into the plate's thickness and keys typed, with no focus given by hand: the keys reach the field.
    editor.Click(Plate_Field_X, Plate_Thickness_Y);
    const std::uint64_t before_typing = display.Digest();
    display.Xdotool({"type", "--delay", "40", "37"});
    EXPECT_TRUE(display.Wait_for_Change(before_typing, 3s)) << "the keys typed after the manager closed were lost";
    display.Screenshot(Screenshot_Path("typed_after_profile_manager"));
    editor.Key("Escape");
}

TEST_F(EDITOR_FIELDS, TheProfileManagersWindowIsAsLargeAsItsContentAtTwoScreenSizes)
{
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        const fs::path frames = Scratch.Path() / ("frames" + std::to_string(width));
        fs::create_directories(frames);
        EDITOR_DISPLAY display(width + Desktop_Margin, height + Desktop_Margin, frames);
        ASSERT_TRUE(display.Running()) << "Xvfb did not start";
        EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
        ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
        editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
        editor.Click(Profile_Manager_Button_X, Profile_Manager_Button_Y);
        const std::string manager = "^NVO - Profilmanager";
        ASSERT_TRUE(display.Wait_for_Window(manager)) << "the profile manager did not open";
        display.Wait_for_Still();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        display.Screenshot(Screenshot_Path("profile_manager_" + size));
        // Beside the manager's 720 x 540 pixels in the middle of the screen the editor stays in sight.
        constexpr int Sheet_Background = 0xEFF1F3;
        const int beside_x = (width + Desktop_Margin) / 2 - 720 / 2 - 30, middle_y = (height + Desktop_Margin) / 2;
        EXPECT_NE(display.Pixel(beside_x, middle_y), Sheet_Background) << size;
        display.Xdotool({"windowfocus", "--sync", display.Find_Window(manager)});
        display.Xdotool({"key", "Escape"});
        ASSERT_TRUE(display.Wait_for_Window(manager, false)) << "the profile manager did not close";
        editor.Key("Escape");
    }
}

TEST_F(EDITOR_FIELDS, LayoutLookAtTwoScreenSizes)
{
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        const fs::path frames = Scratch.Path() / ("look" + std::to_string(width));
        fs::create_directories(frames);
        EDITOR_DISPLAY display(width + Desktop_Margin, height + Desktop_Margin, frames);
        ASSERT_TRUE(display.Running()) << "Xvfb did not start";
        EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
        ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        editor.Click(Tab_X(Display_Position_of_End_Plate), Tab_Y);
        editor.Click(438 + (width - Width) / 3, 92);
        display.Screenshot(Screenshot_Path("circular_bolts_" + size));
        if (width == Width) {
            // The note "um den Profilschwerpunkt" below the switch has its line to itself: no field frame in it
            // (screen pixels of the line and of the fields' column).
            for (int y = 113; y <= 128; ++y) {
                const int pixel = display.Pixel(660, y);
                EXPECT_GT((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF), 600) << "y " << y;
            }
        }
        // A wider plate typed into b_p and Tab: the page is laid out anew for it, and the next field is open.
        editor.Click(Plate_Field_X, Plate_Width_Y);
        editor.Type("900");
        editor.Key("Tab");
        display.Screenshot(Screenshot_Path("plate_widened_by_tab_" + size));
        editor.Key("Escape");
        editor.Click(Tab_X(4), Tab_Y);
        display.Screenshot(Screenshot_Path("fire_" + size));
        editor.Click(Tab_X(Display_Position_of_Loads), Tab_Y);
        editor.Click(629, 112);
        display.Screenshot(Screenshot_Path("import_question_" + size));
        editor.Key("Return");
        display.Screenshot(Screenshot_Path("file_sheet_" + size));
        editor.Key("Escape");
        display.Screenshot(Screenshot_Path("after_file_sheet_" + size));
        editor.Key("Return"); // the message that nothing was read
        editor.Click(width - 356 + 90 + 21, Toolbar_Y);
        display.Wait_for_Still();
        display.Screenshot(Screenshot_Path("preview_" + size));
        display.Xdotool({"mousemove", std::to_string(width / 2 + 100), std::to_string(height / 2)});
        for (int i = 0; i < 6; ++i) {
            display.Xdotool({"click", "5"});
        }
        display.Wait_for_Still();
        display.Screenshot(Screenshot_Path("preview_scrolled_" + size));
        editor.Key("Escape");
        editor.Key("Escape");
    }
}

TEST_F(EDITOR_FIELDS, AfterThePlotWindowTheFirstClickPrints)
{
    const fs::path frames = Scratch.Path() / "frames";
    fs::create_directories(frames);
    EDITOR_DISPLAY display(Width + Desktop_Margin, Height + Desktop_Margin, frames);
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    EDITOR_RUN editor = Start_Editor(display, Key, 1, Environment);
    ASSERT_TRUE(editor.Wait_for_Window()) << "no editor window appeared";
    editor.Click(Plot_Button_X, Toolbar_Y);
    const std::string viewer = "^listview";
    ASSERT_TRUE(display.Wait_for_Window(viewer)) << "the plot window did not open";
    display.Wait_for_Still();
    display.Screenshot(Screenshot_Path("plot_window"));
    const std::uint64_t before_close = display.Digest();
    display.Xdotool({"windowfocus", "--sync", display.Find_Window(viewer)});
    display.Xdotool({"key", "Escape"});
    ASSERT_TRUE(display.Wait_for_Window(viewer, false)) << "the plot window did not close";
    editor.Wait_until_Idle(before_close);
    editor.Click(Print_Button_X, Toolbar_Y);
    display.Screenshot(Screenshot_Path("printed_after_plot"));
    EXPECT_TRUE(fs::exists(Key + "_01.pdf")) << "the first click on \"drucken\" after the plot window was lost";
    editor.Key("Return");
}

} // namespace
