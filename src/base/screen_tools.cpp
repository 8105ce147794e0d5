/*
 * Measures text in the host's fonts, follows the mouse with a rectangle and dresses single
 * buttons. The rectangle relies on exclusive-or drawing: the same corners drawn twice leave the
 * picture as it was. Tracking therefore pairs each frame with a second drawing and ends in
 * DRAW_COPY mode.
 */
#include "base/screen_tools.h"

#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/sheets/prop_sheet.h"

int Measure_Text_Width(const char* text)
{
    return text ? pxQTxX(text, -1) : 0;
}

int Measure_Text_Width_in_Font(const char* text, int font)
{
    Pop_RFont(font);
    const int width = Measure_Text_Width(text);
    Push_RFont();
    return width;
}

namespace {

/// The rubber band's colour index: xor with it makes the frame visible on any face.
constexpr int Rubber_Colour = 2;

void Draw_Rubber(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

} // namespace

void Track_Rubber_Rectangle(int x, int y, int* x2, int* y2)
{
    Get_Mouse_Event();
    *x2 = M_XPOS;
    *y2 = M_YPOS;
    pxFgc(Rubber_Colour);
    msVisi(-1);
    pxSBop(DRAW_XOR);
    Draw_Rubber(x, y, *x2, *y2);
    pxFlsh();
    while (M_LEFT) {
        // Whatever is drawn during event handling is drawn in copy mode. Exclusive-or returns
        // before the close test, so both ways out of the loop can erase the last frame.
        pxSBop(DRAW_COPY);
        const int event = Get_Mouse_Event();
        pxSBop(DRAW_XOR);
        if (event == EVENTS_CLOSE) {
            break;
        }
        // *x2 and *y2 hold the corner last drawn, which the first call needs to erase the old
        // frame.
        if (M_XPOS != *x2 || M_YPOS != *y2) {
            Draw_Rubber(x, y, *x2, *y2);
            *x2 = M_XPOS;
            *y2 = M_YPOS;
            Draw_Rubber(x, y, *x2, *y2);
            pxFlsh();
        }
    }
    Draw_Rubber(x, y, *x2, *y2);
    pxSBop(DRAW_COPY);
    pxFlsh();
    msVisi(0);
}

void Style_Single_Button(int button, int snap, const char* comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) {
        Snap_Colored_Layout_of_Single_Button(button);
    }
    if (comment) {
        Set_Comment_to_Button_PS(button, comment);
    }
}
