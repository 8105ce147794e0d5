// The frame buffer: exact pixels, clipping, xor, saving and restoring, masks, text, and the
// drawing of a second thread.

#include "host/screen/busy_drawing.h"
#include "host/screen/colours.h"
#include "host/screen/pictures.h"
#include "screen_fixture.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

using FRAME_BUFFER = SCREEN_TEST;

TEST_F(FRAME_BUFFER, RectanglesAndLinesHitExactlyTheirPixelsInsideTheClip)
{
    // Red, green and blue read back as one number: 200, 10, 20 are 0xC8, 0x0A, 0x14, hence
    // 0xC80A14.
    pxFgc(Nearest_Color_Index(200, 10, 20));
    pxRect(30, 20, 10, 10); // corners in either order, both included
    EXPECT_EQ(Screen_Pixel(10, 10), 0xC80A14);
    EXPECT_EQ(Screen_Pixel(30, 20), 0xC80A14);
    EXPECT_EQ(Screen_Pixel(31, 20), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(30, 21), 0xFFFFFF);

    // Both corners belong to the clip, which is 50 by 50 pixels here. The rectangle and line below
    // overshoot it on both sides, so 100 and 149 must be inked while 99 and 150 stay white.
    pxView(100, 100, 149, 149);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector{x1, y1, x2, y2}), (std::vector{100, 100, 149, 149}));
    pxFgc(BLACK_CI);
    pxRect(80, 80, 200, 200);
    pxLine(80, 120, 200, 120);
    EXPECT_EQ(Screen_Pixel(100, 100), 0);
    EXPECT_EQ(Screen_Pixel(149, 149), 0);
    EXPECT_EQ(Screen_Pixel(99, 120), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(150, 120), 0xFFFFFF);
    // A pixel off the screen reads as -1, which no colour from 0 to 0xFFFFFF can be mistaken for.
    EXPECT_EQ(Screen_Pixel(-1, 0), -1);
}

TEST_F(FRAME_BUFFER, XorTwiceRestoresTheScreenAndDottedLinesSkipEveryOtherPixel)
{
    pxFgc(Nearest_Color_Index(10, 120, 200));
    pxRect(0, 0, 99, 99);
    const SCREEN_PIXELS before = Copy_Screen_Pixels(0, 0, 99, 99);
    // Setting the mode returns the one before it, here the copy mode set by the fixture.
    EXPECT_EQ(pxSBop(DRAW_XOR), DRAW_COPY);
    pxFgc(WHITE_CI);
    for (int pass = 0; pass < 2; ++pass) {
        pxRect(10, 10, 40, 40);
        pxLine(0, 0, 99, 63); // a slanted rubber band
        if (pass == 0) {
            // At x = 20 the slanted line is near y = 13, so this pixel is inverted by the
            // rectangle alone. A pixel lying on both is inverted twice within one pass and shows
            // its old colour again.
            EXPECT_EQ(Screen_Pixel(20, 20), 0x0A78C8 ^ 0xFFFFFF);
        }
    }
    // Back to copying before the dotted line, whose black would otherwise be combined with the
    // white below it.
    pxSBop(DRAW_COPY);
    EXPECT_EQ(Copy_Screen_Pixels(0, 0, 99, 99).Pixels, before.Pixels);

    pxFgc(BLACK_CI);
    pxSLn(LINE_DOTTED);
    pxLine(200, 300, 209, 300);
    pxSLn(LINE_SOLID);
    EXPECT_EQ(Screen_Pixel(200, 300), 0);
    EXPECT_EQ(Screen_Pixel(201, 300), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(202, 300), 0);
}

TEST_F(FRAME_BUFFER, SavedRectanglesComeBackInNestedOrder)
{
    pxFgc(0x00FF00);
    pxRect(0, 0, 50, 50);
    // The outer copy holds green, the inner one red. Blue then covers both, so each restore shows
    // by its colour which copy came back and how far it reaches.
    const int outer = Save_Screen_Rectangle(0, 0, 50, 50);
    pxFgc(0xFF0000);
    pxRect(0, 0, 50, 50);
    const int inner = Save_Screen_Rectangle(10, 10, 20, 20);
    pxFgc(0x0000FF);
    pxRect(0, 0, 50, 50);
    ASSERT_GT(outer, 0);
    ASSERT_GT(inner, outer);
    Restore_Screen_Rectangle(inner);
    EXPECT_EQ(Screen_Pixel(15, 15), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(30, 30), 0x0000FF);
    Restore_Screen_Rectangle(outer);
    EXPECT_EQ(Screen_Pixel(30, 30), 0x00FF00);
    Restore_Screen_Rectangle(outer); // already restored: nothing happens
    EXPECT_EQ(Screen_Pixel(30, 30), 0x00FF00);

    // A caller's buffer, partly off the screen.
    std::vector<unsigned char> buffer(pxQSvR(-5, -5, 4, 4));
    // Of these 10 by 10 pixels only 0 to 4 each way lie on the screen. After the black rectangle
    // just those come back green, and (5, 5) stays black.
    pxSvRc(-5, -5, 4, 4, buffer.data());
    pxFgc(0);
    pxRect(0, 0, 10, 10);
    pxStRc(-5, -5, buffer.data());
    EXPECT_EQ(Screen_Pixel(4, 4), 0x00FF00);
    EXPECT_EQ(Screen_Pixel(5, 5), 0);
}

TEST_F(FRAME_BUFFER, MaskRowsSetTheirBitsLeftmostFirst)
{
    // The 5 by 5 dot of the section drawings.
    const unsigned char dot[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(0);
    // Each row is one byte with its highest bit at x = 100: 0x70 is 01110000 and inks 101 to 103,
    // 0xF8 is 11111000 and inks 100 to 104.
    pxMask(100, 100, 104, 104, dot, 1);
    EXPECT_EQ(Screen_Pixel(100, 100), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(101, 100), 0);
    EXPECT_EQ(Screen_Pixel(103, 100), 0);
    EXPECT_EQ(Screen_Pixel(104, 100), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(100, 102), 0);
    EXPECT_EQ(Screen_Pixel(104, 102), 0);
    EXPECT_EQ(Screen_Pixel(105, 102), 0xFFFFFF);
}

TEST_F(FRAME_BUFFER, UserFillPatternsTileFromTheScreenOrigin)
{
    unsigned short rows[16];
    for (int i = 0; i < 16; ++i) {
        rows[i] = i % 2 == 0 ? 0x5555 : 0; // sparse dots: every other pixel of every other row
    }
    pxFgc(BLACK_CI);
    pxSUFA(rows);
    const int xs[] = {100, 131, 131, 100};
    const int ys[] = {100, 100, 131, 131};
    pxFill(4, xs, ys);
    // The fixture does not reset the fill pattern, so it must be set back here or later fills
    // would stay dotted.
    pxSFA(FILL_SOLID);
    EXPECT_EQ(Screen_Pixel(102, 102), 0);
    EXPECT_EQ(Screen_Pixel(103, 102), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(102, 103), 0xFFFFFF);
    pxFill(4, xs, ys); // solid again
    EXPECT_EQ(Screen_Pixel(103, 103), 0);
}

TEST_F(FRAME_BUFFER, GraphicTextsScaleTurnAndPlace)
{
    // Height, expansion and spacing outlast a test, as the fixture leaves them alone. The old
    // height is kept here and all three are set back at the end.
    const double previous = pxChH(12.0);
    pxExpF(1.0);
    pxSpac(0.0);
    const int plain = pxQGTX("Schnitt A-A", -1, 0.0);
    pxExpF(0.7);
    // Widths are whole pixels, so the scaled width may differ from the exact product by one.
    EXPECT_NEAR(pxQGTX("Schnitt A-A", -1, 0.0), 0.7 * plain, 1.0);
    pxSpac(0.1);
    EXPECT_GT(pxQGTX("Schnitt A-A", -1, 0.0), std::lround(0.7 * plain)); // spacing adds to it
    pxChH(24.0);
    EXPECT_GT(pxQGTX("Schnitt A-A", -1, 0.0), plain);

    // Turned a quarter: the text runs upwards from its centre at (200, 300).
    pxFgc(BLACK_CI);
    pxGBTt(200, 300, "Schnitt A-A", -1, std::numbers::pi / 2, 192 + 16 + 2);
    // Two strips of equal size, 30 to 59 pixels from the centre: one above it, one to its right.
    // Text left unturned would ink the right one instead.
    int inked_high = 0, inked_wide = 0;
    for (int d = 30; d < 60; ++d) {
        for (int across = -12; across <= 12; ++across) {
            inked_high += Screen_Pixel(200 + across, 300 - d) != 0xFFFFFF;
            inked_wide += Screen_Pixel(200 + d, 300 + across) != 0xFFFFFF;
        }
    }
    EXPECT_GT(inked_high, 30);
    EXPECT_EQ(inked_wide, 0);
    pxChH(previous);
    pxExpF(1.0);
    pxSpac(0.0);
}

TEST_F(FRAME_BUFFER, FontsNestAndTextWidthsSuitThePixelLayouts)
{
    // Pop_RFont selects a font and Push_RFont returns to the one before it, the reverse of what
    // the names suggest. Each Pop needs its Push, or the font stays changed for whatever draws
    // next.
    Pop_RFont(FONT_BASE);
    const int base_height = RFONT_HEIGHT;
    const int base = pxQTxX("Stirnplatte", -1);
    Pop_RFont(FONT_BASE | FONT_BOLD);
    EXPECT_GT(pxQTxX("Stirnplatte", -1), base);
    Pop_RFont(FONT_SMALL);
    EXPECT_LT(pxQTxX("Stirnplatte", -1), base);
    EXPECT_LT(RFONT_HEIGHT, base_height);
    // Two steps back, past the small and the bold font, reach the base font chosen first.
    Push_RFont();
    Push_RFont();
    EXPECT_EQ(Current_RFont(), FONT_BASE);
    // The last argument is the number of characters to measure; -1 takes the whole string.
    EXPECT_EQ(pxQTxX("Stirnplatte", 5), pxQTxX("Stirn", -1));
    Push_RFont();

    // Entry fields are counted in characters of 8 pixels; labels fit rows 25 pixels apart.
    EXPECT_EQ(Text_Width_in_Font("0123456789", FONT_FIXED), 10 * Fixed_Char_Width);
    Pop_RFont(FONT_BASE);
    EXPECT_LE(RFONT_HEIGHT, 18);
    EXPECT_GE(RFONT_HEIGHT, 13);
    Push_RFont();
    // Umlauts are code page 850 bytes and have a width.
    EXPECT_GT(Text_Width_in_Font("Stoß", FONT_BASE), Text_Width_in_Font("Sto", FONT_BASE));
}

TEST_F(FRAME_BUFFER, TextIsDrawnInTheDrawingColourAndPlacedInItsBox)
{
    pxFgc(BLACK_CI);
    Pop_RFont(FONT_BASE);
    pxBTxt(100, 100, 300, 140, "Mitte", 5, PLACE_CENTRE_X | PLACE_MIDDLE);
    pxBTxt(100, 200, 300, 240, "rechts", 6, PLACE_RIGHT | PLACE_MIDDLE);
    Push_RFont();
    // Counts the pixels that are not white, borders included; it relies on the fixture's white
    // screen.
    const auto inked = [](int x1, int y1, int x2, int y2) {
        int count = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                count += Screen_Pixel(x, y) != 0xFFFFFF;
            }
        }
        return count;
    };
    // The box runs from 100 to 300, so centred text lies around x = 200 and right-aligned text
    // ends near 300. The far part of each box must stay blank.
    EXPECT_GT(inked(170, 100, 230, 140), 20);
    EXPECT_EQ(inked(100, 100, 160, 140), 0);
    EXPECT_GT(inked(250, 200, 300, 240), 20);
    EXPECT_EQ(inked(100, 200, 240, 240), 0);
}

TEST_F(FRAME_BUFFER, SymbolsOfTheProgramAreFoundAndDrawn)
{
    for (const char* name : {"symbol_ok", "symbol_break", "symbol_more", "symbol_help"}) {
        EXPECT_FALSE(Find_Picture_File(name).empty()) << name;
        EXPECT_EQ(Draw_Picture(name, 10, 10, 25, 25), 1) << name;
    }
    // A missing picture is reported by 0 rather than drawn as something else.
    EXPECT_EQ(Draw_Picture("no_such_symbol", 10, 10, 25, 25), 0);
    EXPECT_EQ(pxDrawDIB("no_such.bmp", 0, 0), 0);
}

TEST_F(FRAME_BUFFER, TheAnimationThreadDrawsWhileTheMainThreadDoes)
{
    // The two threads draw at once; the lock keeps each drawing whole, and the frame buffer
    // ends with the background the animation saved.
    pxFgc(0x123456);
    pxRect(0, 0, 199, 199);
    // Saved before the thread starts, so that the copy holds the plain background and no frame of
    // the animation.
    Busy_Save_Background(50, 50);
    std::atomic<bool> run{true};
    std::thread animation([&run] {
        for (int frame = 0; run; ++frame) {
            Busy_Draw_Frame(frame % 12, 50, 50);
        }
        // The drawing thread restores the background itself after its last frame, so no later
        // frame can cover it.
        Busy_Restore_Background(50, 50);
    });
    for (int i = 0; i < 200; ++i) {
        pxFgc(0x654321);
        // This rectangle lies apart from the background painted for the animation, so each
        // thread's result can be checked by itself.
        pxRect(300, 300, 340, 340);
        Pop_RFont(FONT_BASE);
        pxText(300, 400, "Berechnung", -1);
        Push_RFont();
        pxFlsh();
    }
    run = false;
    // Only after the join is the background sure to be restored; the flag must be cleared first,
    // or the thread would never end.
    animation.join();
    pxFlsh();
    EXPECT_EQ(Screen_Pixel(92, 92), 0x123456);
    EXPECT_EQ(Screen_Pixel(320, 320), 0x654321);
}

} // namespace
