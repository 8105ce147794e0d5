// The busy animation's thread draws its frames on the screen while the main thread draws
// too: the screen lock keeps the two apart, and the frame's background comes back whole.

#include "base/busy_animation.h"
#include "host/screen/busy_drawing.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(BUSY_ANIMATION_ON_SCREEN, FramesAndMainDrawingShareTheScreen)
{
    ASSERT_EQ(Init_Grafik_Mode_Sized(640, 480), 1) << Screen_Open_Error();
    Set_Busy_Animation_Drawing({Busy_Screen_Size, Busy_Save_Background, Busy_Draw_Frame, Busy_Restore_Background});
    pxFgc(0x336699);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const SCREEN_PIXELS before = Copy_Screen_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ASSERT_EQ(Start_Busy_Animation(-1, -1), 1); // centred
    // At least 350 ms of drawing side by side; on a busy machine the thread's first frame may take longer to come.
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::milliseconds Side_by_Side(350), First_Frame_Limit(10000);
    bool frame_seen = false;
    for (auto elapsed = std::chrono::steady_clock::duration::zero();
         elapsed < (frame_seen ? Side_by_Side : First_Frame_Limit);
         elapsed = std::chrono::steady_clock::now() - start) {
        // The main thread draws beside the frame meanwhile and shows the screen.
        pxFgc(0x336699);
        pxRect(10, 10, 60, 60);
        Pop_RFont(FONT_BASE);
        pxText(10, 100, "Berechnung l\x84uft", -1);
        Push_RFont();
        pxFlsh();
        frame_seen = frame_seen || Screen_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2 - 10) != 0x336699;
    }
    Stop_Busy_Animation();
    EXPECT_TRUE(frame_seen);
    // Only the main thread's own text is left; under the frame the screen is as before.
    const SCREEN_PIXELS after =
        Copy_Screen_Pixels(NPIXEL_X / 2 - 42, NPIXEL_Y / 2 - 42, NPIXEL_X / 2 + 41, NPIXEL_Y / 2 + 41);
    for (const unsigned pixel : after.Pixels) {
        ASSERT_EQ(pixel & 0xFFFFFF, 0x336699u);
    }
    EXPECT_EQ(before.Pixels.size(), static_cast<std::size_t>(NPIXEL_X) * NPIXEL_Y);
    Set_Busy_Animation_Drawing({});
    Exit_Grafik_Mode();
}

} // namespace
