/*
 * Checks how sheet colours reach the host's colour table and that the fill pattern legend is
 * written to disk. Expected colours are not fixed indices but come from the same nearest-colour
 * lookup, so the tests hold for whatever index it yields. The legend tests depend on the base
 * path, which has to be set before the legend is shown.
 */
#include "report/pictures/host_colours.h"

#include "base/base_path.h"
#include "host/screen/colours.h"
#include "host/sheets/message_box_recorder.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/picture_colours.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(HostColours, SheetColoursComeFromTheirRgbValuesOrTheHost)
{
    Init_GUI_Colours();
    EXPECT_EQ(GUI_Colour_Table.black, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(GUI_Colour_Table.blue, Nearest_RGB_Color(4, 2, 252));
    EXPECT_EQ(GUI_Colour_Table.dark_grey, Nearest_RGB_Color(160, 160, 160)) << "the last member is filled too";
    EXPECT_EQ(GUI_Colour_Table.sheet_background, GetNVOColor(-21));
    EXPECT_EQ(GUI_Colour_Table.font_normal, 0x1000) << "font codes are not colours";
}

TEST(HostColours, LighteningAndDarkeningScaleTheLightness)
{
    const int Packed_Red = Pack_RGB(255, 0, 0);
    const int Packed_Grey = Pack_RGB(128, 128, 128);
    // Red has a lightness of 0.5. Half as much again is 0.75, which gives 127.5 for green and
    // blue, rounded to 128.
    EXPECT_EQ(Lighten_Colour_to_Host_Index(Packed_Red, 50), Nearest_RGB_Color(255, 128, 128));
    EXPECT_EQ(Darken_Colour_to_Host_Index(Packed_Red, 50), Nearest_RGB_Color(128, 0, 0));
    EXPECT_EQ(Darken_Colour_to_Host_Index(Packed_Grey, 0), Nearest_RGB_Color(128, 128, 128));
}

TEST(HostColours, LegendIsWrittenBesideThePositionBeforeItIsShown)
{
    test_support::SCRATCH_DIR scratch;
    MESSAGE_BOX_RECORDER recorder;
    Set_Base_Path(scratch.File("POS1").c_str());
    Show_OLI_Fill_Pattern_Legend(); // no screen in the tests: the viewer declines
    EXPECT_TRUE(std::filesystem::exists(scratch.File("POS1.TMP")));
    EXPECT_NE(test_support::Read_File(scratch.File("POS1.TMP")).find("#SHOWGRAFIC"), std::string::npos);

    // The folder does not exist, so the legend file cannot be created.
    Set_Base_Path(scratch.File("missing/POS1").c_str());
    EXPECT_EQ(Show_OLI_Fill_Pattern_Legend(), 0) << "an unwritable file shows nothing";
}

} // namespace
