#pragma once
// Annotations of output-list pictures: a dimension line with open arrowheads and a text on each side, the dash-dot
// section line with viewing arrows and letters, the label of a reinforcement layer, a bold text made by
// overprinting, and two leader annotations (a line from a point to a text shelf, one with a flag). Points are model
// units; sizes S and text heights h picture units. Texts are written as they stand unless a format is asked for.

/// Bar diameters in mm by index, and steel grades by index, of reinforcement labels.
inline constexpr int Rebar_Diameters_mm[] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
inline constexpr const char* Rebar_Grades[] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

/// Open heads at both ends; text1 above the line, text2 below it, or in a gap of the line when text1 is empty.
void Draw_OLI_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* text1, const char* text2);
/// The section line with a stroke, a viewing arrow and a letter at each end that has a text; the sign of S chooses
/// the side.
void Draw_OLI_Section_Line(double x1, double y1, double x2, double y2, double S, const char* text1, const char* text2);
/// A reinforcement layer along (x1, y1)-(x2, y2): area (cm²), bar diameter and spacing, cover (m) and V, grade and
/// position number. A layer shorter than 5 model units, or an index out of its table, writes nothing.
void Draw_OLI_Rebar_Layer_Label(double x1, double y1, double x2, double y2, double S, int grade_index,
                                int diameter_index, double spacing, double area, double cover, double V,
                                int position_number);
/// The text written four times, a hundredth of a picture unit apart.
void Draw_OLI_Bold_Text(double x, double y, const char* text);
/// A leader from the point (x1, y1) to a shelf from (x2, y2), the formatted text on the shelf (at most 255
/// characters, trailing blanks removed).
void Draw_OLI_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
/// The same with a flag triangle after the text, unless `no_flag` is set.
void Draw_OLI_Leader_Text_Flag(double x1, double y1, double x2, double y2, int no_flag, double h, const char* format,
                               ...) __attribute__((format(printf, 7, 8)));
