#pragma once
// Screen drawings on SDL's dummy driver: a white screen with the sheet colours set, pixel queries and screenshots.

#include "../../host/screen/screen_fixture.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/host_colours.h"
#include "support/test_paths.h"

#include <filesystem>
#include <string>

class DRAWING_TEST : public SCREEN_TEST
{
  protected:
    static constexpr int White = 0xFFFFFF;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_GUI_Colours();
    }

    static bool Inked(int x, int y) { return Screen_Pixel(x, y) != White; }
    /// The pixel's colour lies within a small blend of the colour (the edges of lines are smoothed).
    static bool Near_Colour(int x, int y, int colour)
    {
        constexpr int Tolerance = 24;
        const int pixel = Screen_Pixel(x, y);
        for (int shift = 0; shift <= 16; shift += 8) {
            const int a = (pixel >> shift) & 0xFF, b = (colour >> shift) & 0xFF;
            if (a - b > Tolerance || b - a > Tolerance) {
                return false;
            }
        }
        return true;
    }
    static void Clear_Screen()
    {
        pxFgc(White);
        pxRect(0, 0, Width - 1, Height - 1);
    }
    /// Pixels of the colour inside the rectangle.
    static int Count_Colour(int colour, int x1, int y1, int x2, int y2)
    {
        int count = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                count += Screen_Pixel(x, y) == colour;
            }
        }
        return count;
    }
    /// Pixels near the colour inside the rectangle (smoothed texts and lines).
    static int Count_Near_Colour(int colour, int x1, int y1, int x2, int y2)
    {
        int count = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                count += Near_Colour(x, y, colour);
            }
        }
        return count;
    }
    /// Pixels other than white inside the rectangle.
    static int Count_Inked(int x1, int y1, int x2, int y2)
    {
        return (x2 - x1 + 1) * (y2 - y1 + 1) - Count_Colour(White, x1, y1, x2, y2);
    }
    /// Writes the screen to build/screenshots/NAME.png for a look by eye.
    static void Screenshot(const std::string& name)
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_EQ(Write_Screen_PNG((folder / (name + ".png")).string().c_str()), 1);
    }
};
