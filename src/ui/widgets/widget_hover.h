#pragma once
// Tooltips and buttons that react to the mouse before they are clicked. The view areas only
// report clicks, so the kit runs a hover tracker after every event of the sheet loop: it
// compares the mouse with the rectangles recorded when the widgets were added and draws
// the tooltip box or the roll-over look straight onto the screen, saving and restoring what
// it covers. The tracker runs while at least one widget area is registered (the kit's
// sheets register their pages); the tooltip and hover-button lists belong to the area
// selected last and are rebuilt by each drawing pass.

#include "ui/toolkit/view_area.h"

#include <string>

/// Tooltip placement and alignment.
enum TOOLTIP_PLACEMENT : int
{
    TOOLTIP_ABOVE = 0,
    TOOLTIP_BELOW = 1,
};
enum TOOLTIP_ALIGNMENT : int
{
    TOOLTIP_RIGHT_OF_CENTRE = 0,
    TOOLTIP_LEFT_OF_CENTRE = 3, ///< the box ends at the widget's centre
};

constexpr int Tooltip_Capacity = 100;
constexpr int Tooltip_Lines = 5;
constexpr int Tooltip_Line_Length = 99;

struct TOOLTIP
{
    int Escape_Code = 0;
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    int Line_Count = 0;
    std::string Lines[Tooltip_Lines];
    int Box_Width = 0, Box_Height = 0;
    int Placement = TOOLTIP_ABOVE;
    int Alignment = TOOLTIP_RIGHT_OF_CENTRE;
};

constexpr int Hover_Button_Capacity = 100;
struct HOVER_BUTTON
{
    int Escape_Code = 0;
    std::string Normal_Picture; ///< empty: the saved screen is restored
    std::string Hover_Picture;  ///< empty: no picture
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    int Transparent_Colour = 0xFFFFFF;
    std::string Text; ///< empty: no text
    int Font = 0;     ///< 0x10000 draws the text twice, 1 px apart
    int Text_X = 0, Text_Y = 0;
    int Text_Colour = 0;
};

/// For the widget state: empties both lists; starts (1) or stops (0) the tracker.
void Clear_Widget_Hover_Lists();
void Install_Widget_Hover_Tracker(int on);
/// Starts the tracker when `flag` is set and a widget area is registered, else stops it.
void Set_Widget_Hover_Active(int flag);
/// The tracker itself, run by the sheet loop after every event.
void Track_Widget_Hover();
int Tooltip_Count();
const TOOLTIP& Tooltip_at(int index);
int Hover_Button_Count();
/// 1 while a tooltip box is on screen; 1 while a button shows its roll-over look.
int Tooltip_Shown();
int Hover_Button_Highlighted();

/// Attaches a tooltip to the widget added last (Last_Widget_Rect); split at line ends and
/// after 99 characters, at most 5 lines. Nothing without Widget_Hover_On or for an
/// inactive widget.
void Set_Widget_Tooltip(const char* text, int placement, int alignment);

/// Vertical modes and horizontal alignments of pictures and buttons.
enum BUTTON_PLACEMENT : int
{
    BUTTON_TOP_LEFT = 0,
    BUTTON_RIGHT = 1,
    BUTTON_BOTTOM = 2,
    BUTTON_CENTRE = 4,
};

void Add_Widget_Picture_Hot_Spot(int area, double x, double y, double height, double width, int vertical, int align,
                                 const char* picture, const char* inactive_picture, int transparent_colour,
                                 VALUE_WORD* target, VALUE_WORD value, int active);
void Add_Widget_Rollover_Picture(int area, double x, double y, double height, double width, int vertical, int align,
                                 const char* picture, const char* inactive_picture, const char* hover_picture,
                                 const char* inactive_hover_picture, int transparent_colour, VALUE_WORD* target,
                                 VALUE_WORD value, int active);
/// A framed text button 18 px high.
void Add_Widget_Frame_Button(int area, int x, int y, int width, int vertical, int align, int text_colour,
                             int frame_colour, int unused, const char* text, VALUE_WORD* target, VALUE_WORD value,
                             int active);
/// A text button on its background pictures; answers its hover record (null when none).
const HOVER_BUTTON* Add_Widget_Text_Button(int area, int x, int y, int width, int vertical, int align, const char* text,
                                           VALUE_WORD* target, VALUE_WORD value, int active);
