// Editor sections on the screen: polygons with holes and the order of their polygon numbers, fitting, thin-walled
// sections and their turn, and a picture of both kinds.

#include "ui/drawings/profile_in_box.h"

#include "drawing_fixture.h"

namespace {

void Add_Node(STEEL_PROFILE& p, int id, double y, double z, int polygon)
{
    PROFILE_NODE node;
    node.id = id;
    node.y = y;
    node.z = z;
    node.polygon = polygon;
    p.nodes.push_back(node);
}

/// A polygon section of rectangles, each given by its corners (y to the left negative) and polygon number.
struct RECTANGLE
{
    double y1, z1, y2, z2;
    int polygon;
};
STEEL_PROFILE Polygon_Section(std::initializer_list<RECTANGLE> parts)
{
    STEEL_PROFILE p;
    p.kind = PROFILE_EDITOR;
    p.object_type = 1;
    int id = 1;
    for (const RECTANGLE& r : parts) {
        Add_Node(p, id++, r.y1, r.z1, r.polygon);
        Add_Node(p, id++, r.y2, r.z1, r.polygon);
        Add_Node(p, id++, r.y2, r.z2, r.polygon);
        Add_Node(p, id++, r.y1, r.z2, r.polygon);
    }
    return p;
}

/// A thin-walled channel of three sheet lines, 100 wide and 200 high, 8 thick.
STEEL_PROFILE Thin_Walled_Channel()
{
    STEEL_PROFILE p;
    p.kind = PROFILE_EDITOR;
    const double nodes[][2] = {{-100, 0}, {0, 0}, {0, 200}, {-100, 200}};
    for (int i = 0; i < 4; ++i) {
        Add_Node(p, i + 1, nodes[i][0], nodes[i][1], 0);
    }
    for (int j = 0; j < 3; ++j) {
        PROFILE_LINE line;
        line.id = j + 1;
        line.start_node = j + 1;
        line.end_node = j + 2;
        line.t_start = line.t_end = 8;
        p.lines.push_back(line);
    }
    p.values.y_s = -25;
    p.values.z_s = 100;
    p.values.y_M = 40;
    return p;
}

class PROFILE_IN_BOX : public DRAWING_TEST
{
  protected:
    int Background() const { return GUI_Colour_Table.sheet_background; }
    int Fill() const { return GUI_Colour_Table.light_violet; }
};

TEST_F(PROFILE_IN_BOX, AnythingButAnEditorSectionLeavesTheFilledBox)
{
    STEEL_PROFILE parametric;
    Init_Profile(&parametric);
    parametric.type = PROFILE_FLAT;
    parametric.h = 100;
    parametric.t_w = 10;
    Draw_Profile_in_Box(10, 10, 109, 59, 1.0, &parametric, 1, 0.0);
    EXPECT_EQ(Count_Colour(Background(), 0, 0, Width - 1, Height - 1), 100 * 50);
    STEEL_PROFILE mixed = Thin_Walled_Channel();
    mixed.object_type = 1; // polygons that also have lines
    Draw_Profile_in_Box(200, 10, 299, 59, 1.0, &mixed, 1, 0.0);
    Draw_Profile_in_Box(400, 10, 499, 59, 1.0, nullptr, 1, 0.0);
    EXPECT_EQ(Count_Colour(Background(), 0, 0, Width - 1, Height - 1), 3 * 100 * 50);
}

TEST_F(PROFILE_IN_BOX, PolygonsFillHolesAndSkipANumberThatComesBackLater)
{
    // An outer ring of -1 with a hole of +1.
    STEEL_PROFILE ring = Polygon_Section({{0, 0, -100, 100, -1}, {-30, 30, -70, 70, 1}});
    Draw_Profile_in_Box(10, 10, 210, 210, 1.0, &ring, 0, 0.0);
    EXPECT_EQ(Screen_Pixel(10 + 50, 10 + 50), Background());
    EXPECT_EQ(Screen_Pixel(10 + 15, 10 + 50), Fill());
    // Numbers -1, -2, -1: the second group of -1 is not below the current -2 and is skipped.
    STEEL_PROFILE three = Polygon_Section({{0, 0, -40, 40, -1}, {-60, 0, -100, 40, -2}, {-120, 0, -160, 40, -1}});
    Draw_Profile_in_Box(300, 10, 500, 110, 1.0, &three, 0, 0.0);
    EXPECT_EQ(Screen_Pixel(300 + 20, 10 + 20), Fill());
    EXPECT_EQ(Screen_Pixel(300 + 80, 10 + 20), Fill());
    EXPECT_EQ(Screen_Pixel(300 + 140, 10 + 20), Background());
}

TEST_F(PROFILE_IN_BOX, AFittedPolygonSectionNarrowsItsBox)
{
    // Points up to y = 180 mm and z = 40 mm in 200 x 100 pixels: sx = 1.0, sy = 2.0, s = 1.0, bottom at y1 + 60.
    STEEL_PROFILE bar = Polygon_Section({{0, 0, -180, 40, -1}});
    Draw_Profile_in_Box(100, 300, 299, 399, 0.0, &bar, 0, 0.0);
    EXPECT_EQ(Screen_Pixel(100 + 10 + 90, 300 + 30), Fill());
    EXPECT_EQ(Screen_Pixel(100 + 10 + 90, 300 + 55), Background());
    EXPECT_EQ(Screen_Pixel(100 + 10 + 181, 300 + 30), Background()); // right of the section, in the narrowed box
    EXPECT_EQ(Count_Colour(Fill(), 100, 300 + 10 + 42, 299, 399), 0);
}

TEST_F(PROFILE_IN_BOX, AThinWalledSectionTurnsAndItsYAxisFollows)
{
    STEEL_PROFILE channel = Thin_Walled_Channel();
    Draw_Profile_in_Box(50, 50, 350, 350, 1.0, &channel, 1, 0.0);
    // The web (node y = 0) at x1, the flanges reach to x1 + 100; the y arrow points left from S.
    EXPECT_EQ(Screen_Pixel(50 + 2, 50 + 60), Fill());
    EXPECT_EQ(Screen_Pixel(50 + 60, 50 + 2), Fill());
    EXPECT_TRUE(Near_Colour(50 + 25 - 15, 50 + 100, GUI_Colour_Table.green));
    // A hundredth of a degree less than the threshold leaves it unturned; 90 degrees turns the y arrow downwards.
    const SCREEN_PIXELS straight = Copy_Screen_Pixels(0, 0, 399, 399);
    Clear_Screen();
    Draw_Profile_in_Box(50, 50, 350, 350, 1.0, &channel, 1, 0.005);
    EXPECT_EQ(Copy_Screen_Pixels(0, 0, 399, 399).Pixels, straight.Pixels);
    Clear_Screen();
    Draw_Profile_in_Box(400, 300, 790, 590, 1.0, &channel, 1, 90.0);
    // Turned counter-clockwise the centroid (25 right of the web, 100 down) lies 100 right and 25 up of (x1, y1).
    EXPECT_TRUE(Near_Colour(400 + 100, 300 - 25 + 15, GUI_Colour_Table.green));
    Screenshot("profile_in_box_turned");
}

TEST_F(PROFILE_IN_BOX, BothKindsOnOnePicture)
{
    STEEL_PROFILE plate = Polygon_Section({{0, 0, -200, 300, -1}, {-50, 100, -150, 200, 1}});
    plate.nodes[3].sagitta = -0.1;
    plate.values.y_s = -100;
    plate.values.z_s = 150;
    plate.values.alpha = 20;
    Draw_Profile_in_Box(10, 10, 260, 360, 0.0, &plate, 1, 0.0);
    STEEL_PROFILE channel = Thin_Walled_Channel();
    channel.values.alpha = 12;
    Draw_Profile_in_Box(280, 10, 530, 360, 1.2, &channel, 1, 0.0);
    Draw_Profile_in_Box(540, 10, 790, 360, 1.0, &channel, 1, 30.0);
    Screenshot("profile_in_box");
    EXPECT_GT(Count_Colour(Fill(), 0, 0, Width - 1, Height - 1), 10000);
}

} // namespace
