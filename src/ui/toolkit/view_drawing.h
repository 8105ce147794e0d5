#pragma once
// A drawing layer for sketches on the screen in the coordinates of the drawn object: a view transform (origin,
// rotation, separate scales for x and y) maps view points to screen pixels, and the primitives draw with the
// host's screen graphics in its current colour. Every view coordinate that becomes a pixel is rounded half away
// from zero.

extern double View_Origin_X, View_Origin_Y, View_Angle; ///< radians
extern double View_Scale_X, View_Scale_Y;               ///< pixels per view unit
extern int View_Line_Width;                             ///< pixels
extern int View_Line_Style;                             ///< the host line style set last

void Set_View_Transform(double x0, double y0, double angle, double scale_x, double scale_y);
double Get_View_Scale_X();
double Get_View_Scale_Y();
/// In place: a view point to screen pixels (not rounded), and back.
void View_to_Screen(double* x, double* y);
void Screen_to_View(double* x, double* y);
/// Both given: as View_to_Screen; only x: x times the x scale; only y: y times the y scale.
void View_to_Screen_Optional(double* x, double* y);
double Calc_View_Distance(double x1, double y1, double x2, double y2);
void Set_View_Line_Width(int width);
void Set_View_Line_Style(int style);
int Get_View_Line_Style();

/// User fill patterns of 16 by 16 bits.
void Set_Fill_Pattern_Sparse_Dots();
void Set_Fill_Pattern_Motif();
void Set_Fill_Pattern_Vertical_Lines();

/// A dot, or a disc of half the line width when that is above 1 pixel.
void Draw_View_Point(double x, double y);
void Draw_View_Line(double x1, double y1, double x2, double y2);
/// A band of the width around the segment, in the given 16-row user pattern or solid (null).
void Fill_View_Band(double x1, double y1, double x2, double y2, double width, const unsigned short* fill_pattern);
void Draw_View_Triangle(double x1, double y1, double x2, double y2, double x3, double y3);
/// The outline of a rectangle centred on (x, y).
void Draw_View_Box(double x, double y, double width, double height);
void Fill_View_Rectangle(double x1, double y1, double x2, double y2);
void Fill_View_Box(double x, double y, double width, double height);
/// As Fill_View_Rectangle in the host's background colour; the drawing colour is kept.
void Clear_View_Rectangle(double x1, double y1, double x2, double y2);
void Draw_View_Circle(double x, double y, double radius);
void Fill_View_Circle(double x, double y, double radius);
void Draw_View_Polygon(int n, const double x[], const double y[]);
void Fill_View_Polygon(int n, const double x[], const double y[]);
/// From the first point to the tip at the second; the head is at most as wide as it is long. Head mode 1 fills
/// it, any other draws it as two lines.
void Draw_View_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int head_mode);
