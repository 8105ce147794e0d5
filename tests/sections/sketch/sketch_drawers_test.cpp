// Composite drawers: weld labels, slotted holes, nuts seen from the side.

#include "sections/sketch/sketch_drawers.h"

#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "sections/sketch/profile_sketch.h"

#include "../../report/pictures/picture_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Sketch_Drawers : public test_support::PICTURE_TEST
{
  protected:
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Init_Plot_Palette();
        Begin(-100, 100, 100, -100);
    }
    bool Has(const std::string& record) { return Records().find(record) != std::string::npos; }
};

TEST_F(Sketch_Drawers, WeldLabelLeaderReferenceLineTextAndTriangle)
{
    Sketch_Single_Weld_Label(0, 0, 5, 0, 10, 2, 1, 0);
    EXPECT_TRUE(Has(" 1  0.000000 0.000000 1.000000 -1.000000\n")) << Records();
    EXPECT_TRUE(Has(" 1  1.000000 -1.000000 6.000000 -1.000000\n"));
    EXPECT_TRUE(Has("a5"));
    EXPECT_TRUE(Has(" 18 3 6.000000 -1.000000 4.000000 -3.000000 4.000000 -1.000000 \n"));
    Mark();
    Sketch_Single_Weld_Label(0, 0, 12, 0, 10, 2, 1, 0);
    EXPECT_TRUE(Has(" 1  1.000000 -1.000000 7.000000 -1.000000\n"));
    Mark();
    Sketch_Single_Weld_Label(0, 0, 0.0005, 0, 10, 2, 1, 0);
    Sketch_Corner_Wedge(0, 0, 5, 4, 2, 1, 0);
    EXPECT_EQ(Records(), "");
}

TEST_F(Sketch_Drawers, SlotRunsOverTheRightHalfCircleFirst)
{
    Sketch_Slot(0, 0, 2, 6, 0, 5, 34, 1, 0);
    const std::string r = Records();
    EXPECT_NE(r.find(" 18 18 3.000000 2.000000 "), std::string::npos) << r;
    EXPECT_NE(r.find(" 5.000000 0.000000 "), std::string::npos);
    EXPECT_NE(r.find(" 3.000000 -2.000000 -3.000000 -2.000000 "), std::string::npos);
}

TEST_F(Sketch_Drawers, NutSideViewOutline)
{
    Sketch_Nut_Side_View(0, 1, 0, 0, 10, 4, 3, 12, 0);
    EXPECT_TRUE(Has(" 18 8 3.000000 -6.000000 13.000000 -6.000000 17.000000 -5.000000 17.000000 5.000000 "
                    "13.000000 6.000000 3.000000 6.000000 0.000000 5.000000 0.000000 -5.000000 \n"))
        << Records();
    Set_Sketch_Picture_Height(7.9);
    EXPECT_EQ(Sketch_Picture_Height, 7);
    Set_Sketch_Picture_Height(5);
}

} // namespace
