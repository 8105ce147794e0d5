#pragma once
// Dimension lines of output-list pictures: a line between two points with witness lines, end
// ticks or dots and the length as text, drawn with the line and text primitives (and so also
// into the plot file). Lengths are model units; the tick size h is in picture units.
//
// Records of one dimension, in a saved graphic state with Picture_Angle 0 (the points are turned
// first): " 4 1", " 38 0   0", the dimension line extended by h beyond both points, the witness
// lines (4h on the text side, 2h beyond), the end ticks at 45 degrees (or dots of 0.15 picture
// units), " 13 2.1h", " 8 6", the text as Draw_OLI_Text_Boxed_Centred on the left normal, and a
// raised superscript (" 13 0.75*2.1h" and Draw_OLI_Text_at_Angle). Plot: pen 1, line type 0, font 2.

/// Bits of Dimension_Mode.
enum OLI_DIMENSION_MODE_BITS
{
    OLI_Dimension_No_First_Mark = 1,  ///< no witness line and no end mark at the first point
    OLI_Dimension_No_Second_Mark = 2, ///< the same at the second point
    OLI_Dimension_Dots = 8,           ///< dots instead of ticks (the reports' mode)
    OLI_Dimension_Plain_Values = 16,  ///< values are never converted to hundreds or metres
};

/// Text placement of Draw_OLI_Dimension_Line.
inline constexpr int OLI_Dimension_Text_Before_First = -1;
inline constexpr int OLI_Dimension_Text_Middle = 0;
inline constexpr int OLI_Dimension_Text_Beyond_Second = 1;
/// Results of Draw_OLI_Dimension_Line: the text's outer level, if any.
inline constexpr double OLI_Dimension_First_Outer_Level = 2.0;
inline constexpr double OLI_Dimension_Second_Outer_Level = 3.2;

extern int Dimension_Mode;             ///< OLI_DIMENSION_MODE_BITS, start 0
extern int Dimension_Text_Alternating; ///< texts that do not fit alternate between two levels (start 1)

void Set_OLI_Dimension_Mode(int mode);
void Set_Dimension_Text_Alternating();
void Set_Dimension_Text_Single();

/// Draws one dimension line; its text stands on the left of the direction from the first point to
/// the second as seen on the page (so, in a window whose y runs down, horizontal dimensions are
/// drawn from right to left). text_width is the text's width in model units; side -1 puts the text
/// beyond the first point, 1 beyond the second, 0 in the middle. Answers 0, or the outer level
/// 2.0 or 3.2 that a text which did not fit took. Points closer than 0.01 (at 2 decimals) draw
/// nothing between the save and restore records.
double Draw_OLI_Dimension_Line(double x1, double y1, double x2, double y2, double height, const char* text,
                               const char* superscript, double text_width, int side);
/// A length (mm in the reports) written as its whole part with the tenth as a raised digit.
/// Sides -2 and 2 put the text outside when it is wider than the length. Answers the length at
/// one decimal.
double Draw_OLI_Dimension(double x1, double y1, double x2, double y2, double height, int side);
/// Draw_OLI_Dimension of both points moved by the offset along the left normal of their direction.
void Draw_OLI_Dimension_Offset(double x1, double y1, double x2, double y2, double offset, double height, int side);
/// The length divided by the factor, at halves ("5" raised) for factors above 0; values of 100
/// and more are written in hundreds ("2.50") unless OLI_Dimension_Plain_Values is set. A factor
/// at or below 0 writes the tenth digit raised. Answers the value at one decimal.
double Draw_OLI_Dimension_Scaled(int side, double x1, double y1, double x2, double y2, double height, double factor);
/// Draw_OLI_Dimension_Scaled unless |factor| < 1e-5 (then nothing and 0).
double Draw_OLI_Dimension_Factor(double x1, double y1, double x2, double y2, double height, double factor, int side);
/// A length in metres written in cm below 1 m (halves raised) and in m ("1.25" and a raised "5")
/// from 1 m on; below 0.01 m nothing. Answers the length at 3 decimals.
double Draw_OLI_Dimension_cm(double x1, double y1, double x2, double y2, double height);
/// A chain of Draw_OLI_Dimension_cm between neighbouring points, projected onto the line
/// (x1, y1)-(x2, y2) and ordered along it.
void Draw_OLI_Chain_Dimension(int n, const double x[], const double y[], double x1, double y1, double x2, double y2,
                              double height);

// Chains over a point array. The items are DIMENSION_POINTs added by Add_Dimension_Point; the
// chain functions take them over: every item is released and the array cleared, also when
// nothing is drawn. Units: "mm" draws Draw_OLI_Dimension, "cm" Draw_OLI_Dimension_Scaled with the
// factor, anything else (or null) Draw_OLI_Dimension_cm. They answer the largest value of the
// single dimensions, 0 when none was drawn.

struct PTR_ARRAY;

/// One point of a dimension chain.
struct DIMENSION_POINT
{
    double x, y;
};

/// Appends a new point; 1, or 0 when no memory could be had (the array is unchanged).
int Add_Dimension_Point(PTR_ARRAY* array, double x, double y);

/// Sort modes of Draw_OLI_Point_Chain_Dimension_Sorted.
enum OLI_CHAIN_SORT
{
    OLI_Chain_X_Descending = 1,
    OLI_Chain_X_Ascending = 2,
    OLI_Chain_Y_Descending = 3,
    OLI_Chain_Y_Ascending = 4,
};

/// The points moved onto the line through (x0, y0) at the angle (radians), ordered by x, and
/// dimensioned between neighbours.
double Draw_OLI_Point_Chain_Dimension(PTR_ARRAY* array, const char* unit, double x0, double y0, double angle,
                                      double height, double factor, int side);
/// As Draw_OLI_Point_Chain_Dimension, ordered by the sort mode (other modes keep the order).
double Draw_OLI_Point_Chain_Dimension_Sorted(PTR_ARRAY* array, const char* unit, double x0, double y0, double angle,
                                             double height, double factor, int side, int sort);
/// Chain modes of Draw_OLI_Point_Chain_Dimension_Offset.
enum OLI_CHAIN_MODE
{
    OLI_Chain_Horizontal_Descending = 0, ///< every point at y = position, by x descending
    OLI_Chain_Vertical_Descending = 1,   ///< every point at x = position, by y descending
    OLI_Chain_Horizontal_Ascending = 2,
    OLI_Chain_Vertical_Ascending = 3,
};
/// A horizontal or vertical chain at the position; coinciding neighbours get no dimension.
/// Another mode draws nothing.
double Draw_OLI_Point_Chain_Dimension_Offset(PTR_ARRAY* array, const char* unit, int mode, double position,
                                             double height, double factor, int side);

/// Comparators of DIMENSION_POINT items: -1, 0, 1; the larger value first in the descending ones.
int Compare_Points_X_Descending(const void* a, const void* b);
int Compare_Points_X_Ascending(const void* a, const void* b);
int Compare_Points_Y_Descending(const void* a, const void* b);
int Compare_Points_Y_Ascending(const void* a, const void* b);
