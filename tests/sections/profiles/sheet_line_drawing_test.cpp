// Drawings of sheet-line models: picture records and the screen, with only the section's own edges stroked.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "host/system/environment.h"
#include "report/pictures/picture_frame.h"
#include "sections/profiles/sheet_line_drawing.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Plotted(SHEET_LINE_MODEL* model, double x1, double y1, double x2, double y2)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&text, &size);
    Plot_Sheet_Line_Model(file, model, x1, y1, x2, y2);
    std::fclose(file);
    std::string result(text, size);
    std::free(text);
    return result;
}

struct PLOT_LINE
{
    double xa, ya, xb, yb;
};
std::vector<PLOT_LINE> Stroked_Edges(const std::string& records)
{
    std::vector<PLOT_LINE> edges;
    std::istringstream in(records);
    std::string line;
    while (std::getline(in, line)) {
        PLOT_LINE e{};
        if (std::sscanf(line.c_str(), "1 %lf %lf %lf %lf", &e.xa, &e.ya, &e.xb, &e.yb) == 4)
            edges.push_back(e);
    }
    return edges;
}

} // namespace

TEST(SheetLineDrawing, APlottedTeeKeepsItsOwnEdgesAndHidesTheSeamsAtItsJoint)
{
    // Tee 10 x 10 cm, t = 1: three plain lines meeting at node 1 (y 5, z 0.5).
    Set_Sheet_Line_Plot_Style(79, 133, 162, 0, 0, 0, 2, 0);
    auto tee = Build_Sheet_Line_Model_Tee(10.0, 10.0, 1.0, 1.0);
    const std::string records = Plotted(tee.get(), 0.0, 0.0, 5.0, 5.0);
    EXPECT_EQ(records.rfind("  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 ", 0), 0u) << records;
    EXPECT_EQ(Plot_Sheet_Line_Model(nullptr, tee.get(), 0, 0, 5, 5), 0);
    EXPECT_EQ(Plotted(nullptr, 0, 0, 5, 5), "");

    // Scale 0.5 (10 cm into 5 units); the drawing is mirrored in y and up is positive: the flange's top face
    // (z 0) lies at Y 5, the stem's tip (z 10) at Y 0.
    const std::vector<PLOT_LINE> edges = Stroked_Edges(records);
    ASSERT_FALSE(edges.empty());
    bool top_face = false, stem_tip = false;
    for (const PLOT_LINE& e : edges) {
        for (const double v : {e.xa, e.xb, e.ya, e.yb}) {
            EXPECT_GE(v, -1e-6);
            EXPECT_LE(v, 5.0 + 1e-6);
        }
        top_face |= e.ya == 5.0 && e.yb == 5.0;
        stem_tip |= e.ya == 0.0 && e.yb == 0.0;
        // No stroke ends on the joint node (y 5, z 0.5 → X 2.5, Y 4.75).
        EXPECT_FALSE(e.xa == 2.5 && e.ya == 4.75) << e.xa << ' ' << e.ya;
        EXPECT_FALSE(e.xb == 2.5 && e.yb == 4.75) << e.xb << ' ' << e.yb;
    }
    EXPECT_TRUE(top_face);
    EXPECT_TRUE(stem_tip);

    // A model without extent writes nothing.
    auto empty = New_Sheet_Line_Model(2, 0);
    EXPECT_EQ(Plotted(empty.get(), 0, 0, 5, 5), "");
}

TEST(SheetLineDrawing, ColoursFallBackToTheirDefaults)
{
    Set_Sheet_Line_Colours(Sheet_Line_Default_Colour, Sheet_Line_Default_Colour, 0, Sheet_Line_Default_Colour,
                           Sheet_Line_Default_Colour);
    EXPECT_EQ(Sheet_Line_Screen_Style.fill, Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(Sheet_Line_Screen_Style.line, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Sheet_Line_Screen_Style.ruler_colour_1, Nearest_RGB_Color(237, 228, 203));
    EXPECT_EQ(Sheet_Line_Screen_Style.ruler_colour_2, Nearest_RGB_Color(168, 137, 57));
    EXPECT_EQ(Sheet_Line_Screen_Style.rulers, 0);
    Set_Sheet_Line_Colours(0x112233, Sheet_Line_Default_Colour, 1, 5, 6);
    EXPECT_EQ(Sheet_Line_Screen_Style.fill, 0x112233);
    EXPECT_EQ(Sheet_Line_Screen_Style.ruler_colour_2, 6);
}

TEST_F(SCREEN_TEST, AScreenDrawingFillsTheSectionMirroredAndItsRulersMapBack)
{
    // Channel 20 x 10 cm opening towards y = 0: mirrored, its web stands on the left of the drawing.
    Set_Sheet_Line_Colours(Sheet_Line_Default_Colour, Sheet_Line_Default_Colour, 1, Sheet_Line_Default_Colour,
                           Sheet_Line_Default_Colour);
    auto channel = Build_Sheet_Line_Model_Channel(20.0, 10.0, 1.0, 1.0);
    Draw_Sheet_Line_Model(channel.get(), 100, 100, 300, 500); // scale 20 px/cm
    EXPECT_FLOAT_EQ(Sheet_Line_Transform.scale, 20.0f);
    const int fill = Nearest_RGB_Color(129, 157, 186);
    EXPECT_EQ(Screen_Pixel(110, 300), fill);     // the web, 0.5 cm from the left edge
    EXPECT_EQ(Screen_Pixel(250, 300), 0xFFFFFF); // inside the channel
    EXPECT_EQ(Screen_Pixel(250, 110), fill);     // the top flange
    EXPECT_EQ(Screen_Pixel(100, 300), BLACK_CI); // its outer edge is stroked

    EXPECT_EQ(Ruler_World_to_Pixel_X(10.0), 100.0);
    EXPECT_EQ(Ruler_World_to_Pixel_Y(20.0), 500.0);
    EXPECT_NEAR(Ruler_Pixel_to_World_X(300.0), 0.0, 1e-5);
    EXPECT_NEAR(Ruler_Pixel_to_World_Y(300.0), 10.0, 1e-5);

    Draw_Sheet_Line_Model(nullptr, 0, 0, 10, 10); // nothing, no fault
}

TEST_F(SCREEN_TEST, AnIPE300IsDrawnOnTheScreenAndInAListPictureForALookByEye)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    Set_Sheet_Line_Colours(Sheet_Line_Default_Colour, Sheet_Line_Default_Colour, 1, Sheet_Line_Default_Colour,
                           Sheet_Line_Default_Colour);
    Draw_Database_Profile("IPE300", 300, 100, 500, 500);
    EXPECT_EQ(Screen_Pixel(400, 300), Nearest_RGB_Color(129, 157, 186)); // the web at mid-height
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Write_Screen_PNG((folder / "sheet_line_ipe300.png").string().c_str()), 1);

    // The list picture: a 6 x 9 cm window in cm, records in picture units.
    std::FILE* list = std::fopen((folder / "sheet_line_ipe300.OLI").string().c_str(), "w");
    ASSERT_NE(list, nullptr);
    Begin_OLI_Picture_Uniform(list, 0.0, 0.0, 6.0, 9.0, 1.0, 0.0, nullptr);
    Plot_Database_Profile(list, "IPE300", 0.5, 0.5, 5.5, 8.5);
    std::fputs(" -1\n", list);
    std::fclose(list);
}
