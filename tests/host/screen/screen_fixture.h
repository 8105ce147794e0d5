#pragma once
// A screen on SDL's dummy driver for the tests of a test program, opened once and reset
// before each test: the frame buffer cleared, no script running.

#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"

#include <gtest/gtest.h>

class SCREEN_TEST : public ::testing::Test
{
  protected:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    static void SetUpTestSuite() { ASSERT_EQ(Init_Grafik_Mode_Sized(Width, Height), 1) << Screen_Open_Error(); }
    static void TearDownTestSuite() { Exit_Grafik_Mode(); }

    void SetUp() override
    {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSBop(DRAW_COPY);
        pxSLn(LINE_SOLID);
        pxFgc(0xFFFFFF);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Begin_Input_Script();
    }
    void TearDown() override { End_Input_Script(); }
};
