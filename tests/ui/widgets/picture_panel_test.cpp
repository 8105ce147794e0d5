// The picture panel and drawing files.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "host/screen/pictures.h"
#include "support/test_paths.h"
#include "ui/widgets/picture_panel.h"

// Checks pixels after drawing a panel without its picture and a scratch drawing file. The 20 x 10
// black rectangle placed at (100, 100) covers (115, 105) but ends above (115, 115); a file that
// does not exist answers 0.
TEST_F(SCREEN_TEST, APanelWithoutItsPictureShowsItsFaceAndNameAndADrawingFileItsSize)
{
    Draw_Picture_Panel("Stirnplatte", 100, 100);
    EXPECT_EQ(Screen_Pixel(300, 300), Nearest_Color_Index(235, 245, 225));
    const test_support::SCRATCH_DIR scratch;
    const std::string file = scratch.File("Skizze.RPC");
    test_support::Write_File(file, "size 20 10\r\ncolour 0 0 0\r\nrect 0 0 20 10\r\nfill\r\n");
    EXPECT_EQ(Draw_RPC_File(file.c_str(), 100, 100), 1);
    EXPECT_EQ(Screen_Pixel(115, 105), BLACK_CI);
    EXPECT_NE(Screen_Pixel(115, 115), BLACK_CI); // 10 px high
    EXPECT_EQ(Draw_RPC_File("fehlt.RPC", 0, 0), 0);
}
