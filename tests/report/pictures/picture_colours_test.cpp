// Colour records, lightening, colour groups and dash patterns.

#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_frame.h"

#include "picture_capture.h"

#include <gtest/gtest.h>

namespace {

using test_support::PICTURE_TEST;

class Picture_Colours : public PICTURE_TEST
{
  protected:
    // Percents and colours are globals that survive a test. The percents are zeroed first, because
    // setting a colour applies the current percent. The mark comes last to hide the records these
    // calls write.
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Begin(0, 0, 10, 10);
        Set_OLI_Fill_Lightening(0);
        Set_OLI_Line_Lightening(0);
        Set_OLI_Fill_Colour_RGB(0, 0, 0);
        Set_OLI_Line_Colour_RGB(0);
        Mark();
    }
};

// At zero percent a colour must pass through exactly, without rounding losses from a conversion.
TEST_F(Picture_Colours, Fill_Colour_Unchanged_At_Zero_Percent)
{
    Set_OLI_Fill_Colour_RGB(200, 40, 10);
    Set_OLI_Fill_Colour_RGB(128, 128, 128);
    Set_OLI_Fill_Colour_Packed(Pack_RGB(1, 2, 3));
    EXPECT_EQ(Records(), "50 200 40 10\n50 128 128 128\n50 1 2 3\n");
}

TEST_F(Picture_Colours, Lightening_Through_HSL)
{
    // Red at lightness 0.5 raised by half: lightness 0.75, (255, 127.5, 127.5) rounded away from zero.
    const OLI_RGB lighter = Lighten_RGB({255, 0, 0}, 50);
    EXPECT_EQ(lighter.red, 255);
    EXPECT_EQ(lighter.green, 128);
    EXPECT_EQ(lighter.blue, 128);
    // Lightness 40/255 of a blue-green halved: 20/255 with the same hue and saturation.
    const OLI_RGB darker = Lighten_RGB({0, 40, 40}, -50);
    EXPECT_EQ(darker.red, 0);
    EXPECT_EQ(darker.green, 20);
    EXPECT_EQ(darker.blue, 20);
    // The percent scales the lightness, so black, with a lightness of 0, stays black however far
    // it is raised.
    const OLI_RGB black = Lighten_RGB({0, 0, 0}, 80);
    EXPECT_EQ(black.red + black.green + black.blue, 0);

    Set_OLI_Fill_Lightening(50);
    Set_OLI_Fill_Colour_RGB(255, 0, 0);
    EXPECT_EQ(Records(), "50 0 0 0\n50 255 128 128\n"); // the percent rewrites the stored colour
}

// Setting the percent lightens the stored red and writes it again; the blue set afterwards is
// lightened on its way in. The fill colour has its own percent and keeps its values.
TEST_F(Picture_Colours, Line_Lightening_Rewrites_The_Line_Colour_Only)
{
    Set_OLI_Fill_Colour_RGB(10, 20, 30);
    Set_OLI_Line_Colour_Components(255, 0, 0);
    Set_OLI_Line_Lightening(50);
    Set_OLI_Line_Colour_RGB(Pack_RGB(0, 0, 255));
    EXPECT_EQ(Records(), "50 10 20 30\n51 255 0 0\n51 255 128 128\n51 128 128 255\n");
    EXPECT_EQ(OLI_Fill_Colour.red, 10);
    EXPECT_EQ(OLI_Fill_Colour.blue, 30);
}

TEST_F(Picture_Colours, Colour_Records_Need_Extended_Records)
{
    Set_OLI_Colour_Group(5, 7);
    Set_OLI_Colour_Output(0);
    Set_OLI_Colour_Group(5, 7);
    EXPECT_EQ(Records(), "61\n62 5\n59\n 20  7\n60\n20 0\n");

    Mark();
    Set_OLI_Extended_Records(0);
    // The group is tried with colour output off and on: without extended records neither writes
    // anything.
    Set_OLI_Colour_Group(5, 7);
    Set_OLI_Colour_Output(1);
    Set_OLI_Colour_Group(5, 7);
    Set_OLI_Fill_Colour_RGB(1, 2, 3);
    Write_OLI_Code_61();
    EXPECT_EQ(Records(), "");
    // The stored colour therefore does not prove that a record was written.
    EXPECT_EQ(OLI_Fill_Colour.green, 2); // the colour is still stored
}

TEST_F(Picture_Colours, Dash_Patterns)
{
    // Only 1 to 4 are dashed; 7 and -1 fall back to the solid line of 0.
    for (int n : {0, 1, 2, 3, 4, 7, -1})
        Set_OLI_Dash_Pattern(n);
    EXPECT_EQ(Records(), " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
                         " 38 2 0.01 0.28 0\n 38 0   0\n 38 0   0\n");
}

TEST_F(Picture_Colours, Packing_Clamps_Components)
{
    // Components are held to 0 to 255 before packing, so 300 cannot spill into green. Red is the
    // lowest byte, then green times 256 and blue times 65536.
    EXPECT_EQ(Pack_RGB(300, -5, 17), 255 + 65536 * 17);
    int r = -1, b = -1;
    // Null skips a component the caller does not need.
    Unpack_RGB(Pack_RGB(1, 2, 3), &r, nullptr, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 3);
}

} // namespace
