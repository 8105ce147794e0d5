// The welded-connection picture: the scale that fits the member into a square box, the plate and the sheet
// background, the colours of fillet and butt welds, labels of welds without length, all-round welds, and a gallery
// of every profile type with its default weld slots.

#include "ui/pages/weld_connection/weld_connection_drawing.h"

#include "../../drawings/drawing_fixture.h"
#include "connections/welds/weld_connection.h"
#include "host/system/environment.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"

#include <string>

namespace {

class WELD_PICTURE : public DRAWING_TEST
{
  protected:
    static constexpr int Box = 250;
    WELD_CONNECTION Connection;

    static void SetUpTestSuite()
    {
        DRAWING_TEST::SetUpTestSuite();
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
    }
    void SetUp() override
    {
        DRAWING_TEST::SetUp();
        Set_Weld_Connection_Defaults(&Connection);
        Single_Welds();
        Weld_Drawing_State.saved_profile_taken = 0;
    }
    /// Single welds of 5 mm along every slot of the profile at its full length.
    void Single_Welds()
    {
        WELD_CONNECTION_GEOMETRY& g = Connection.geometry;
        g.all_round = 0;
        Check_Profile(&g.profile, nullptr, 0, "");
        g.slot_count = Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers);
        for (double& a : g.throats) {
            a = 5.0;
        }
    }
    void Set_Parametric(int type, double h, double t_w, double b, double t_f, int rolled = 1)
    {
        STEEL_PROFILE& p = Connection.geometry.profile;
        Init_Profile(&p);
        p.type = type;
        p.rolled = rolled;
        p.h = h;
        p.t_w = t_w;
        p.b_o = p.b_u = b;
        p.t_fo = p.t_fu = t_f;
        if (rolled) {
            p.r_o = p.r_u = 1.5 * t_w;
        }
        Single_Welds();
    }
    void Draw(int x, int y, int box = Box)
    {
        Prepare_Weld_Connection_Drawing(&Connection);
        Set_Weld_Drawing_Scale(0, box, box, &Connection.geometry);
        Draw_Weld_Connection_Picture(x, y, x + box, y + box, &Connection.geometry);
    }
};

TEST_F(WELD_PICTURE, AnIProfileFillsTheHeightOfItsSquareBox)
{
    Set_Parametric(PROFILE_I, 300, 10, 200, 15);
    Set_Weld_Drawing_Scale(0, Box, Box, &Connection.geometry);
    EXPECT_DOUBLE_EQ(Weld_Drawing_State.scale, 250.0 / 300.0);
    EXPECT_EQ(Weld_Drawing_State.drawn_width, 167);
    EXPECT_EQ(Weld_Drawing_State.drawn_height, 250);
    // Boxes, troughs and no shape have no scale; the picture then shows the plate only.
    Set_Parametric(PROFILE_BOX, 300, 10, 200, 15, 0);
    Draw(20, 20);
    EXPECT_DOUBLE_EQ(Weld_Drawing_State.scale, 0.0);
    EXPECT_EQ(Count_Colour(GUI_Colour_Table.light_violet, 0, 0, Width - 1, Height - 1), 0);
    EXPECT_EQ(Screen_Pixel(145, 145), GUI_Colour_Table.light_grey);
}

TEST_F(WELD_PICTURE, FilletWeldsAreBlueButtWeldsBrownAndRoundSectionsHaveNoSingleWelds)
{
    const int blue = GUI_Colour_Table.blue, brown = GUI_Colour_Table.brown_1;
    Draw(20, 20);
    EXPECT_GT(Count_Colour(blue, 0, 0, 299, 299), 100);
    EXPECT_EQ(Count_Colour(brown, 0, 0, 299, 299), 0);
    Connection.geometry.weld_kind = CONNECTION_BUTT_WELD;
    Draw(320, 20);
    EXPECT_GT(Count_Colour(brown, 300, 0, 599, 299), 100);
    EXPECT_EQ(Count_Colour(blue, 300, 0, 599, 299), 0);
    Screenshot("weld_picture_fillet_butt");
    Clear_Screen();
    Connection.geometry.weld_kind = CONNECTION_FILLET_WELD;
    Set_Parametric(PROFILE_CHS, 200, 10, 0, 0);
    for (int& number : Connection.geometry.numbers) {
        number = 1; // even numbered slots draw nothing on a tube
    }
    Draw(20, 20);
    EXPECT_GT(Count_Colour(GUI_Colour_Table.light_violet, 0, 0, 299, 299), 1000);
    EXPECT_EQ(Count_Colour(blue, 0, 0, 299, 299), 0);
}

TEST_F(WELD_PICTURE, AWeldWithoutLengthKeepsItsNumber)
{
    Set_Parametric(PROFILE_FLAT, 200, 20, 0, 0);
    WELD_CONNECTION_GEOMETRY& g = Connection.geometry;
    g.numbers[1] = 3;
    g.lengths[1] = 0.0; // the left face
    Draw(20, 20);
    // s = 250 / 200: the bar is 25 px wide from x = 145 - 12; its left face at x = 133, the label 8 px left of it.
    const int blue = GUI_Colour_Table.blue;
    EXPECT_EQ(Count_Colour(blue, 130, 25, 134, 265), 0);
    EXPECT_GT(Count_Near_Colour(blue, 120, 138, 131, 150), 3); // the "3"
    EXPECT_GT(Count_Colour(blue, 157, 25, 162, 265), 100);     // the right face's weld
    Screenshot("weld_picture_label_only");
}

TEST_F(WELD_PICTURE, AnAllRoundWeldIsASecondOutlineAndNoSingleWeld)
{
    Connection.geometry.all_round = 1;
    EXPECT_EQ(Prepare_Weld_Connection_Drawing(&Connection), WELD_MODE_ALL_ROUND_FILLET);
    Draw(20, 20);
    // HE 280 A: 280 wide, 270 high; s = 250 / 280. The outline of the top flange's face, 2 px thick in blue.
    const int blue = GUI_Colour_Table.blue;
    EXPECT_GT(Count_Colour(blue, 20, 19, 270, 21), 200);
    // No weld number is written.
    EXPECT_EQ(Count_Colour(blue, 20, 0, 270, 17), 0);
    Connection.geometry.weld_kind = CONNECTION_BUTT_WELD;
    EXPECT_EQ(Prepare_Weld_Connection_Drawing(&Connection), WELD_MODE_ALL_ROUND_BUTT);
    Connection.geometry.all_round = 0;
    EXPECT_EQ(Prepare_Weld_Connection_Drawing(&Connection), WELD_MODE_SINGLE);
}

TEST_F(WELD_PICTURE, APlateOfNoThicknessIsLeftOutButTheSectionBoxStillTakesThePlateColour)
{
    STEEL_PROFILE& p = Connection.geometry.profile;
    Init_Profile(&p);
    p.kind = PROFILE_EDITOR;
    const double nodes[][2] = {{-100, 0}, {0, 0}, {0, 200}};
    for (int i = 0; i < 3; ++i) {
        PROFILE_NODE node;
        node.id = i + 1;
        node.y = nodes[i][0];
        node.z = nodes[i][1];
        p.nodes.push_back(node);
    }
    for (int j = 0; j < 2; ++j) {
        PROFILE_LINE line;
        line.start_node = j + 1;
        line.end_node = j + 2;
        line.t_start = line.t_end = 10;
        p.lines.push_back(line);
    }
    p.editor.width = 100;
    p.editor.height = 200;
    Connection.geometry.plate.T = 0.0;
    Connection.geometry.all_round = 1;
    Weld_Drawing_State.margin = 10;
    const int background = GUI_Colour_Table.sheet_background;
    Prepare_Weld_Connection_Drawing(&Connection);
    Set_Weld_Drawing_Scale(10, Box, Box, &Connection.geometry);
    Draw_Weld_Connection_Picture(100, 100, 350, 350, &Connection.geometry);
    EXPECT_EQ(Screen_Pixel(88, 300), White); // no plate beyond the box
    EXPECT_EQ(Screen_Pixel(300, 300), GUI_Colour_Table.light_grey);
    EXPECT_EQ(GUI_Colour_Table.sheet_background, background); // put back after the picture
    // The sheet lines traced in the weld colour: the web along x = 100.
    EXPECT_TRUE(Near_Colour(100, 200, GUI_Colour_Table.blue));
    Screenshot("weld_picture_editor_section");
}

TEST_F(WELD_PICTURE, EveryTypeWithItsWeldNumbers)
{
    struct TYPE
    {
        const char* name;
        int type;
        double h, t_w, b, t_f;
    };
    const TYPE types[] = {
        {"I", PROFILE_I, 300, 10, 200, 15},          {"Flachstahl", PROFILE_FLAT, 200, 20, 0, 0},
        {"L", PROFILE_ANGLE, 150, 12, 100, 12},      {"U", PROFILE_U, 200, 8.5, 75, 11.5},
        {"Rechteck", PROFILE_RHS, 200, 10, 120, 10}, {"T", PROFILE_TEE, 150, 10, 200, 15},
        {"Z", PROFILE_Z, 200, 8, 160, 10},           {"1/2 I", PROFILE_HALF_I, 150, 8, 150, 12},
    };
    constexpr int Cell = 190, Picture = 150;
    int k = 0;
    for (const TYPE& t : types) {
        Set_Parametric(t.type, t.h, t.t_w, t.b, t.t_f);
        const int x = 20 + (k % 4) * Cell, y = 30 + (k / 4) * 280;
        pxFgc(0);
        pxText(x, y - 14, t.name, static_cast<int>(std::string(t.name).size()));
        Draw(x, y, Picture);
        EXPECT_GT(Count_Colour(GUI_Colour_Table.blue, x - 20, y - 20, x + Cell - 20, y + Picture + 20), 50) << t.name;
        ++k;
    }
    Screenshot("weld_picture_gallery");
}

} // namespace
