#pragma once
// Scrollable areas of a sheet: a window onto content larger than itself. The area calls its
// drawing callback whenever it must be drawn, with the scroll position (the content pixel
// at its top left), its screen rectangle and the caller's record; the callback draws inside
// the rectangle (the clip is set to it). Sliders and the wheel scroll it.

/// The callback: scroll position, screen rectangle, the caller's record.
using SCROLL_DRAW = void (*)(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record);

/// Adds an area over the rectangle; `frame` nonzero draws a sunken frame round it. The
/// values between carry no meaning here. Answers the area's handle.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int frame, int unused1, int unused2, int unused3,
                              SCROLL_DRAW draw, void* record, int unused4);
/// Sliders along the right and the bottom edge; `activity` 1 active, -1 inactive. The
/// slider's handle works with Change_Activity_PS.
int Add_VSlider_to_Scrollable_Area(int area, int width, int step, int activity, int unused);
int Add_HSlider_to_Scrollable_Area(int area, int width, int step, int activity, int unused);
/// The content size in pixels; the scroll position is kept within it.
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
/// Sets the scroll position (kept within the content) and draws the area again.
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
/// The scroll position.
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
/// Moves and resizes an area.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int u1, int u2, int u3, int u4);
void Set_Scrollable_Area_PS_Frameflag(int area, int frame);
/// Draws an area again.
void Redraw_Scrollable_Area_PS(int area);
/// The wheel step in pixels.
constexpr int Wheel_Step_px = 40;
