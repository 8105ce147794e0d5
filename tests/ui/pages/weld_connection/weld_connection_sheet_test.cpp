// The welded connection's editor sheet driven by scripted input: the weld modes, the butt-weld switch, the contact
// share's limits, the "Vorbelegung:" button and the two data buttons, each edit applied as the sheet's owner does.

#include "ui/pages/weld_connection/weld_connection_sheet.h"

#include "../annex/annex_page_fixture.h"
#include "connections/welds/weld_connection.h"
#include "host/screen/input.h"
#include "host/system/environment.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/host_colours.h"
#include "sections/profiles/profile_library.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/pages/weld_connection/weld_connection_drawing.h"

#include <algorithm>
#include <string>

namespace {

// Drives the sheet with scripted clicks and keys, then checks what arrives in Connection and in
// the global Weld_Drawing_State. A test queues its input, Edit_and_Apply runs it, applies the
// sheet to the connection and lays the page out again, and the test then reads the values. Items
// are found by their text or by the address of the value they edit, so the connection must stay in
// place while a page stands. The two counters record calls of the exchange functions a test
// installs.
int Imports = 0, Exports = 0;
int Count_Import()
{
    // The comma operator drops the new count and returns 0; the test reads the counter itself.
    return ++Imports, 0;
}
int Count_Export()
{
    return ++Exports, 0;
}

class WELD_SHEET_TEST : public ANNEX_PAGE_TEST
{
  protected:
    static constexpr int Line_Height = 22, Spacing = 20, Sheet_Width = 440;
    WELD_CONNECTION Connection;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Init_GUI_Colours();
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Reset_Profile_Sheet_State();
        // This state outlives a single test: a contact share or request left by the one before
        // would still be set here.
        Weld_Drawing_State = WELD_DRAWING_STATE{};
        Set_Weld_Connection_Defaults(&Connection);
        Prepare_Weld_Connection_Drawing(&Connection);
        Build();
    }
    void Build()
    {
        Clear_View_Area(Area);
        Reset_Widget_States();
        // Starts at 20 on each build, so a page laid out again begins at the same height.
        int y = 20;
        Build_Weld_Connection_Sheet(&Connection, Area, 10, &y, Line_Height, Spacing, Sheet_Width);
        Refresh_View_Area(Area);
    }
    /// An edit as the sheet's owner runs it: the click or key, the sheet applied, the page laid out again.
    void Edit_and_Apply()
    {
        Edit_Once();
        // Events the edit did not consume would feed the next one; ending the script and beginning
        // a new one drops them.
        if (Script_Events_Left() > 0) {
            End_Input_Script();
            Begin_Input_Script();
        }
        // Applied before Build, which lays the page out from the connection: a changed weld mode
        // thus shows its own fields at once.
        Update_Weld_Connection_from_Sheet(&Connection);
        Build();
    }
    void Click_Button(const VALUE_WORD* target)
    {
        // A button is a hot spot whose target is the address of its request flag, which identifies
        // it without its label.
        const VIEW_AREA_ITEM* spot =
            Find([&](const VIEW_AREA_ITEM& item) { return item.Kind == VIEW_HOT_SPOT && item.Target == target; });
        // A failed ASSERT_NE returns from this helper before spot is dereferenced, but the calling
        // test goes on.
        ASSERT_NE(spot, nullptr);
        const POINT at = Bring_into_View(*spot);
        Script_Click(at.X + 4, at.Y + 4);
        Edit_and_Apply();
    }
    void Screenshots(const std::string& name)
    {
        int width = 0, height = 0, visible_width = 0, visible_height = 0;
        View_Area_Content_Size(Area, &width, &height);
        View_Area_Visible_Size(Area, &visible_width, &visible_height);
        // Each step is 20 px less than the visible height, so neighbouring pictures overlap. With
        // 700 px of content and 400 visible, the tops are 0 and 380. The visible height must
        // exceed 20, or top would not advance.
        for (int part = 0, top = 0; top < height; ++part, top += visible_height - 20) {
            Scroll_View_Area_to_Show(Area, 0, top, 10, std::min(height, top + visible_height - 1));
            Screenshot(name + "_" + std::to_string(part));
        }
        Scroll_View_Area_to_Show(Area, 0, 0, 10, 10);
    }
};

TEST_F(WELD_SHEET_TEST, TheWeldModesReachTheConnection)
{
    WELD_CONNECTION_GEOMETRY& g = Connection.geometry;
    EXPECT_EQ(g.all_round, 0); // a new connection has single welds
    // The mode is held in two values, weld_kind and all_round; each radio button stands for one
    // pair of them, and the steps below visit all four.
    Click_Switch(*Find_Text("umlaufende Kehlnaht", VIEW_RADIO_BUTTON));
    Edit_and_Apply();
    EXPECT_EQ(g.all_round, 1);
    // Finding the field by address shows that the page built after the switch follows the new
    // mode.
    ASSERT_NE(Find_Field(&g.a_wfu), nullptr);
    Screenshots("weld_sheet_all_round");
    Click_Switch(*Find_Text("Einzelnähte", VIEW_RADIO_BUTTON));
    Edit_and_Apply();
    EXPECT_EQ(g.all_round, 0);
    EXPECT_EQ(g.weld_kind, CONNECTION_FILLET_WELD);
    ASSERT_NE(Find_Field(&g.throats[0]), nullptr);
    Click_Switch(*Find_Text("Stumpfnaht", VIEW_RADIO_BUTTON));
    Edit_and_Apply();
    EXPECT_EQ(g.weld_kind, CONNECTION_BUTT_WELD);
    EXPECT_EQ(g.all_round, 0);
    Click_Switch(*Find_Text("umlaufende Stumpfnaht", VIEW_RADIO_BUTTON));
    Edit_and_Apply();
    EXPECT_EQ(g.weld_kind, CONNECTION_BUTT_WELD);
    EXPECT_EQ(g.all_round, 1);
}

TEST_F(WELD_SHEET_TEST, TheContactShareStaysAPercentageAndVorbelegungFillsEverySingleWeld)
{
    WELD_CONNECTION_GEOMETRY& g = Connection.geometry;
    // The field holds a percentage, the connection a fraction: 150 is cut to 100 and arrives as
    // 1.0.
    Type_into_Field(*Find_Field(&Weld_Drawing_State.contact_share), "150");
    Edit_and_Apply();
    EXPECT_DOUBLE_EQ(g.contact_share, 1.0);
    // A negative share is refused: the share before stays.
    Type_into_Field(*Find_Field(&Weld_Drawing_State.contact_share), "-5");
    Edit_and_Apply();
    EXPECT_DOUBLE_EQ(g.contact_share, 1.0);
    // Zero is accepted, unlike the negative entry; coming from 1.0, the change to 0.0 tells the
    // two apart.
    Type_into_Field(*Find_Field(&Weld_Drawing_State.contact_share), "0");
    Edit_and_Apply();
    EXPECT_DOUBLE_EQ(g.contact_share, 0.0);
    Type_into_Field(*Find_Field(&g.throats[0]), "3");
    Edit_and_Apply();
    EXPECT_DOUBLE_EQ(g.throats[0], 3.0);
    Screenshots("weld_sheet_single");
    // Set past the sheet, so the page is built again before the click. The first throat is 3 by
    // now, which shows that the button overwrites typed values too.
    g.a_w1 = 7.0;
    Build();
    Click_Button(&Weld_Drawing_State.redistribute_request);
    for (int k = 0; k < g.slot_count; ++k) {
        // Slots without length are left out of the check.
        if (g.lengths[k] > 0.01) {
            EXPECT_DOUBLE_EQ(g.throats[k], 7.0) << k;
        }
    }
    EXPECT_DOUBLE_EQ(g.a_w2, 7.0);
    // Served and cleared within Edit_and_Apply, whereas the import and export requests wait for
    // Run_Weld_Sheet_Exchange_Requests.
    EXPECT_EQ(Weld_Drawing_State.redistribute_request, 0);
}

TEST_F(WELD_SHEET_TEST, TheDataButtonsRaiseRequestsThatTheInstalledFunctionsServeOnce)
{
    Imports = Exports = 0;
    Click_Button(&Weld_Drawing_State.import_request);
    EXPECT_EQ(Weld_Drawing_State.import_request, 1);
    Run_Weld_Sheet_Exchange_Requests(); // nothing installed: only cleared
    EXPECT_EQ(Weld_Drawing_State.import_request, 0);
    Set_Weld_Sheet_Exchange_Functions(Count_Import, Count_Export);
    Click_Button(&Weld_Drawing_State.import_request);
    // The import request must survive this second edit, as both are served by the first run below;
    // the second run finds nothing, so each count stays 1.
    Click_Button(&Weld_Drawing_State.export_request);
    Run_Weld_Sheet_Exchange_Requests();
    Run_Weld_Sheet_Exchange_Requests();
    EXPECT_EQ(Imports, 1);
    EXPECT_EQ(Exports, 1);
    // The installed functions outlast the test, so they are taken out again.
    Set_Weld_Sheet_Exchange_Functions(nullptr, nullptr);
}

} // namespace
