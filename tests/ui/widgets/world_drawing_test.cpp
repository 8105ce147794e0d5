// World-coordinate shapes in the widget area.

#include "host/screen/drawing.h"
#include "ui/widgets/world_drawing.h"
#include "widget_fixture.h"

#include <numbers>

// Checks how world points map to pixels and back, and which items the shapes leave in the area.
// The transform and the line visibility are shared state that tests change, so TearDown restores
// the unscaled, unrotated transform and visible lines before the area goes.
class WORLD_TEST : public WIDGET_TEST
{
  protected:
    void TearDown() override
    {
        Set_World_Transform(0, 0, 0, 1);
        Set_World_Lines_Visible(1);
        WIDGET_TEST::TearDown();
    }
};

TEST_F(WORLD_TEST, TransformsMapWorldPointsToPixels)
{
    struct CASE
    {
        double X0, Y0, Angle, Scale, X, Y, Px, Py;
    };
    // The origin is subtracted after scaling: in the last case x = 5 * 2 - 10 = 0 and y = 5 * 2 =
    // 10. A quarter turn takes (10, 0) to (0, -10).
    const CASE cases[] = {
        {0, 0, 0, 1, 20, 37, 20, 37},
        {0, 0, std::numbers::pi / 2, 1, 10, 0, 0, -10},
        {10, 0, 0, 2, 5, 5, 0, 10},
    };
    for (const CASE& c : cases) {
        Set_World_Transform(c.X0, c.Y0, c.Angle, c.Scale);
        double x = c.X, y = c.Y;
        World_to_Widget_Pixels(x, y);
        EXPECT_NEAR(x, c.Px, 1e-12);
        EXPECT_NEAR(y, c.Py, 1e-12);
        // Both functions change x and y in place, so this undoes the mapping above.
        Widget_Pixels_to_World(x, y);
        EXPECT_NEAR(x, c.X, 1e-12);
        EXPECT_NEAR(y, c.Y, 1e-12);
    }
}

TEST_F(WORLD_TEST, HiddenLinesLeaveFilledShapes)
{
    Fill_World_Rectangle(20, 37, 80, 52);
    ASSERT_EQ(Last().Kind, VIEW_FILLED_BOX);
    EXPECT_EQ(Last().X1, 20);
    EXPECT_EQ(Last().Y2, 52);

    Set_World_Lines_Visible(0);
    Draw_World_Rectangle(0, 0, 10, 10);
    Draw_World_Circle(50, 50, 10);
    Draw_World_Arc(50, 50, 10, 0, 1);
    EXPECT_EQ(Count(VIEW_LINE), 0);
    Draw_World_Dimension_Line(DIMENSION_WORLD, 0, 0, 50, 0, 10);
    // Dimension lines ignore the hidden state and still add their three lines.
    EXPECT_EQ(Count(VIEW_LINE), 3);

    Set_World_Lines_Visible(1);
    Draw_World_Circle(50, 50, 10);
    // A circle is drawn as 72 segments of 5 degrees.
    EXPECT_EQ(Count(VIEW_LINE), 3 + 72);
}

TEST_F(WORLD_TEST, FilledCircleIsAUnionOfBoxes)
{
    Fill_World_Circle(50, 50, 5);
    EXPECT_EQ(Count(VIEW_FILLED_BOX), 16);
    EXPECT_EQ(Items().front().X1, Items().front().X2); // a = 0: zero width
}

TEST_F(WORLD_TEST, EachPolygonKeepsItsOwnPoints)
{
    Set_Widget_Background(0xC00000);
    const double xa[] = {10, 60, 10}, ya[] = {10, 10, 60};
    Fill_World_Polygon(3, xa, ya);
    Set_Widget_Background(0x0000C0);
    const double xb[] = {200, 260, 260}, yb[] = {100, 100, 160};
    Fill_World_Polygon(3, xb, yb);
    Draw();
    Draw(); // drawn again, both still have their points
    // Each point lies well inside one triangle, so the pixel shows that polygon's own colour.
    EXPECT_EQ(Screen_Pixel(X(20), Y(20)), 0xC00000);
    EXPECT_EQ(Screen_Pixel(X(250), Y(120)), 0x0000C0);
}
