// The mesh run on the screen: the progress sheet with its bar, and the display of a square with a round hole meshed
// through the generator with the sheet installed, checked pixel by pixel and saved for a look by eye.

#include "../../drawings/drawing_fixture.h"
#include "host/screen/colours.h"
#include "host/sheets/prop_sheet.h"
#include "sections/mesh/mesh_generator.h"
#include "sections/mesh/mesh_model.h"
#include "sections/mesh/mesh_progress.h"
#include "support/test_paths.h"
#include "ui/pages/mesh/mesh_sheet.h"

#include <cmath>
#include <filesystem>

namespace {

// A square 10 × 10 with a circular hole of radius 2 about (5, 5), two half circles run clockwise.
const char* const Square_with_Round_Hole = "POINTS 6\n"
                                           "1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 5 3\n6 5 7\n"
                                           "LINES 6\n"
                                           "1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0.5\n6 5 4 0.5\n"
                                           "AREAS 1\n"
                                           "1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n2 4 0 5 0\n";

const int Background = Nearest_Color_Index(255, 251, 240);

class MESH_SHEET_TEST : public DRAWING_TEST
{
  protected:
    void SetUp() override
    {
        DRAWING_TEST::SetUp();
        Init_Prop_Sheets();
        mesh_screen::Install_Mesh_Sheet();
    }
    void TearDown() override
    {
        mesh_screen::Remove_Mesh_Sheet();
        Exit_Prop_Sheets();
        DRAWING_TEST::TearDown();
    }
};

TEST_F(MESH_SHEET_TEST, ProgressSheetIsCentredAndItsBarFollowsTheMeshedShare)
{
    mesh::Open_Mesh_Sheet(0);
    const mesh_screen::MESH_SHEET_FRAME frame = mesh_screen::Mesh_Sheet_Frame();
    EXPECT_EQ(frame.Right - frame.Left + 1, mesh_screen::Progress_Sheet_Width);
    EXPECT_EQ(frame.Bottom - frame.Top + 1, mesh_screen::Progress_Sheet_Height);
    EXPECT_EQ(frame.Left + frame.Right + 1, Width);
    EXPECT_EQ(frame.Top + frame.Bottom + 1, Height);

    const int bar_left = Width / 2 - mesh_screen::Progress_Bar_Width / 2;
    const int bar_y = frame.Top + mesh_screen::Progress_Bar_Offset_Y + 2;
    const int empty = Screen_Pixel(bar_left + 200, bar_y);
    mesh::Show_Mesh_Progress(0.5);
    Screenshot("mesh_progress_sheet");
    EXPECT_NE(Screen_Pixel(bar_left + 100, bar_y), empty); // half of 300 px filled
    EXPECT_EQ(Screen_Pixel(bar_left + 200, bar_y), empty);
    mesh::Show_Mesh_Progress(1.5); // clamped: the whole bar
    EXPECT_NE(Screen_Pixel(bar_left + 290, bar_y), empty);

    mesh::Close_Mesh_Sheet();
    EXPECT_EQ(Count_Inked(frame.Left, frame.Top, frame.Right, frame.Bottom), 0); // the screen beneath is back
    EXPECT_EQ(mesh_screen::Mesh_Sheet_Frame().Right, 0);
    mesh::Close_Mesh_Sheet(); // a second close does nothing
}

TEST_F(MESH_SHEET_TEST, MappingCentresTheContourAndTreatsAFlatExtentAsOne)
{
    const mesh_screen::MESH_SHEET_FRAME box{104, 105, 695, 520}; // the drawing box of an 800 × 600 screen
    const mesh_screen::NET_MAPPING square = mesh_screen::Net_Mapping(box, 0.0, 10.0, 0.0, 10.0);
    EXPECT_DOUBLE_EQ(square.Scale, (415.0 - 3 * 18) / 10.0); // the height limits
    const mesh_screen::SCREEN_POINT centre = mesh_screen::Map_Net_Point(square, 5.0, 5.0);
    EXPECT_EQ(centre.X, 399); // trunc(104 + 18 + 555/2)
    EXPECT_EQ(centre.Y, 303); // trunc(105 + 18 + 361/2)
    const mesh_screen::SCREEN_POINT top = mesh_screen::Map_Net_Point(square, 0.0, 10.0);
    EXPECT_GT(top.Y, centre.Y); // y is not mirrored: larger y lies lower on the screen
    // A contour without height: the height counts as 1, the width limits.
    EXPECT_DOUBLE_EQ(mesh_screen::Net_Mapping(box, 2.0, 12.0, 3.0, 3.0).Scale, 555.0 / 10.0);
}

// Screenshot and pixel checks while the finished area is on the screen, before the run closes the sheet.
struct SHOWN_AREA
{
    int Calls = 0;
    int Hole_Pixels_Drawn = 0;   // inked pixels well inside the hole
    int Solid_Pixels_Missed = 0; // background pixels well inside the meshed part of the square
    int Solid_Pixels = 0;
};
SHOWN_AREA Shown;

void Check_Shown_Area(const mesh::AREA& area)
{
    mesh_screen::Show_Net(area);
    ++Shown.Calls;
    const mesh_screen::MESH_SHEET_FRAME box = mesh_screen::Net_Drawing_Box(mesh_screen::Mesh_Sheet_Frame());
    const mesh_screen::NET_MAPPING map = mesh_screen::Net_Mapping(box, 0.0, 10.0, 0.0, 10.0);
    const int inset = 2; // px: the outline of the square lies on its edge
    const mesh_screen::SCREEN_POINT low = mesh_screen::Map_Net_Point(map, 0.0, 0.0);
    const mesh_screen::SCREEN_POINT high = mesh_screen::Map_Net_Point(map, 10.0, 10.0);
    const double hole_radius = 2.0 * map.Scale;
    for (int y = low.Y + inset; y <= high.Y - inset; ++y) {
        for (int x = low.X + inset; x <= high.X - inset; ++x) {
            const double r = std::hypot(x - map.Screen_Centre_X, y - map.Screen_Centre_Y);
            const bool background = Screen_Pixel(x, y) == Background;
            if (r < hole_radius * 0.95) { // the chords of the hole lie inside the circle
                Shown.Hole_Pixels_Drawn += !background;
            } else if (r > hole_radius + 2.0) {
                ++Shown.Solid_Pixels;
                Shown.Solid_Pixels_Missed += background;
            }
        }
    }
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    Write_Screen_PNG((folder / "mesh_square_with_round_hole.png").string().c_str());
}

TEST_F(MESH_SHEET_TEST, DisplayRunDrawsTheFinishedNetAndWaitsForAKey)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("Profil.net");
    test_support::Write_File(path, Square_with_Round_Hole);
    mesh::MESH_PROGRESS_OPS ops = mesh::Set_Mesh_Progress_Ops({});
    ops.Show_Area = Check_Shown_Area;
    mesh::Set_Mesh_Progress_Ops(ops);
    Shown = SHOWN_AREA{};
    Script_Key(KEY_ENTER);

    ASSERT_EQ(mesh::Generate_Net(path.c_str(), 1.0, 1), mesh::Net_Written);
    EXPECT_EQ(Shown.Calls, 1);
    EXPECT_EQ(Script_Events_Left(), 0); // the display took the key
    EXPECT_EQ(Shown.Hole_Pixels_Drawn, 0);
    EXPECT_GT(Shown.Solid_Pixels, 50000);
    EXPECT_EQ(Shown.Solid_Pixels_Missed, 0);                // the elements cover the square without gaps
    EXPECT_EQ(Count_Inked(0, 0, Width - 1, Height - 1), 0); // the sheet is gone after the run
}

} // namespace
