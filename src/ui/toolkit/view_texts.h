#pragma once
// Texts, dimension lines and axes of the view drawing layer (view_drawing.h): texts at view points in a host font,
// dimension lines with extension lines and texts along the line, among them a length dimension in the notation of
// construction drawings (centimetres with a raised 5 for the half centimetre), and the arrows of a coordinate
// cross. Each routine selects its font and restores the previous one.

/// The width in pixels in the font without its bold bit, plus 5 with that bit and 3 without.
int Measure_Styled_Text_Width(const char* text, int font);
/// The text at the view point; with `bold` a second time one pixel to the right.
void Draw_View_Text(double x, double y, const char* text, int font, int bold);
void Draw_View_Text_Plain(double x, double y, const char* text, int font);
void Draw_View_Text_Bold(double x, double y, const char* text, int font);
/// The text ending at the view point.
void Draw_View_Text_Right(double x, double y, const char* text, int font);
/// Aligned in a 10 px box about the view point: vertical 0 bottom, 4 middle, other top; horizontal 1 right,
/// 4 centre, other left.
void Draw_View_Text_Aligned(double x, double y, const char* text, int font, int vertical, int horizontal);

/// Coordinates of Draw_View_Dimension: mode 0 gives y1 and y2 in screen pixels, mode 1 x1 and x2, any other
/// mode view coordinates.
void Draw_View_Dimension(int mode, double x1, double y1, double x2, double y2, const char* main_text,
                         const char* raised_text, double extension);
/// A dimension whose texts give the distance of the two points: centimetres below 1 m, else metres with two
/// decimals, and a raised 5 for a half centimetre. Nothing below 0.01.
void Draw_View_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);

/// The two axis arrows from (x, y) over the pixel lengths at the scale, turned by the angle, with their labels.
void Draw_View_Axes(double x, double y, const char* x_label, const char* y_label, double x_length, double y_length,
                    double angle, double scale);
/// The same; the two further arguments are not used.
void Draw_View_Axes_Ex(double x, double y, const char* x_label, const char* y_label, double unused_1, double unused_2,
                       double x_length, double y_length, double angle, double scale);

/// The texts of a length dimension (exposed for tests): the main text and the raised text, empty when none.
struct LENGTH_DIMENSION_TEXTS
{
    char Main[32] = {};
    char Raised[4] = {};
};
/// False below 0.01.
bool Format_Length_Dimension(double length, LENGTH_DIMENSION_TEXTS* texts);
