#pragma once
// The bar that shows a utilisation on the results tab: 100 px for 100 %, green in ten shaded rows; a value below 0
// (not possible) or above 1 (failed) fills the bar red with "xxxxxxxxxxxx".

/// Length of the full bar in pixels: one pixel per percent.
inline constexpr int Utilisation_Bar_Length = 100;
/// Height of the bar's inside in pixel rows.
inline constexpr int Utilisation_Bar_Rows = 10;

/// The green length of a utilisation u (a fraction) in pixels, or -1 when the bar is drawn red.
int Utilisation_Bar_Pixels(double u);

/// Adds the bar to a view area: its bottom line at y, from x to x + 100.
void Draw_Utilisation_Bar(int area, int x, int y, double u);
