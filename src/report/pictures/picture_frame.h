#pragma once
// Pictures of the output list: the frame every drawing goes through.
//
// A picture is a "#SHOWGRAFIC" block of text lines in the output list, read by the list viewer:
//
//   #SHOWGRAFIC
//    <a1> <a2> <a3>                 presence flags (0/1) of the three captions above the picture
//    <caption>                      " %s" for each present caption of the three, in order
//    <b1> <b2> <b3>                 flags of the three captions below, then their present texts
//   -1
//   <x1*sx> <x2*sx> <y1*sy> <y2*sy> the window in picture units (note the order x1 x2 y1 y2)
//   <records>                       one a line, see below
//    -1                             end of the picture, written by the drawing's caller
//
// Without captions the block begins "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n".
//
// Picture units: model coordinates turned by Picture_Angle (x' = x cos a + y sin a,
// y' = y cos a - x sin a) and multiplied by Picture_Scale_X and Picture_Scale_Y. Numbers are "%lf"
// (six decimals). Texts stand between the bytes 0xAE and 0xAF («»). Every record begins with one
// blank except 50, 51, 59 to 62 and the "20 0" of a colour group with colour output off.
//
//   code  format                                 meaning (picture units unless said otherwise)
//    1    " 1  x1 y1 x2 y2"                      line (two blanks behind the code)
//    2    " 2 x y «text»"                        text at a point
//    3    " 3 x y «text»"                        text at the angle of the last record 14
//    4    " 4 n"                                 line width number (1 normal, 2 labels, 4 axis crosses)
//    6    " 6 v"                                 a size value of composite drawings
//    7    " 7 n"                                 text style number
//    8    " 8 n"                                 style number (6 in dimension lines)
//    9    " 9 x y x y code «text»"               aligned text; code = 192 + vertical bit (8 bottom,
//                                                16 middle, 32 top) + horizontal bit (1 left, 2 centre,
//                                                4 right) + 256 for a text turned by 90 degrees
//   10    " 10 x y x y code «text»"              as 9, at the angle of the last record 14
//   13    " 13 h"                                text height
//   14    " 14 degrees 0"                        text angle: (Text_Angle - Picture_Angle) in degrees
//   16    " 16 v"                                a size value of composite drawings
//   18    " 18 n" then " x y" per point, then " " LF (LF alone for circles and rings)
//                                                filled polygon of n points; section outlines write
//                                                the count alone and one " x y" a line
//   20    " 20  n"                               fill pattern 0..64 (two blanks); 0 = plain white
//   23    " 23 a b"                              composite drawings
//   24    " 24  xa ya xb yb"                     filled rectangle (two blanks), see Fill_OLI_Rectangle
//   27    " 27 x y %FONT%\name"                  symbol file at a point
//   30    " 30"                                  save graphic state
//   31    " 31"                                  restore graphic state
//   38    " 38 n values 0"                       dash pattern: count, dash and gap lengths (cm), 0;
//                                                " 38 0   0" is solid
//   50    "50 r g b"                             colour of the fills and of the lines that follow
//                                                (the palette primitives colour lines with it alone)
//   51    "51 r g b"                             colour of the lines that follow only
//   52    " 52"                                  extended save, after 30
//   53    " 53"                                  extended restore, after 31
//   59, 60, 61  "59", "60", "61"                 colour-group brackets
//   62    "62 c"                                 colour of a colour group
//   74    twelve values "%.2f %.2f %.4f" per corner  contour-filled quadrangle (FE result plots)
//   -1    " -1"                                  end of the picture
//
// Reading notes for the viewer:
// - Record 18 polygons are filled by the even-odd rule: a ring is written as its outer circle
//   followed by its inner circle in the same sense, and the inner one must stay open.
// - Text angles (record 14) are page angles, counter-clockwise, drawn as given. The writers fold
//   the window's directions in: Set_OLI_Text_Angle multiplies by Angle_Sign, and a dimension line
//   adds 180 degrees when the window's y runs down (Flip_Side), so its text stands on the left
//   side of the line from its first to its second point with its top away from the line. In a
//   window whose y runs down a horizontal dimension thus reads upright when drawn from right to
//   left (record 14 then carries -360), and upside down below the line when drawn left to right.
//
// While a plot file is current (report/plot/plot_file.h) the primitives also write plot entities
// in model units after the turn, with y replaced by Mirror_Axis_Sum - y in Mirror_Mode 2.
//
// All records go to Cur_OLI_File; a null list drops them, so every primitive may be called
// without an output list (for example while only a plot file is written).

#include <cstdio>
#include <span>
#include <string_view>

/// Captions of a picture: three rows above and three below; an empty text is left out.
inline constexpr int OLI_Caption_Size = 80;
inline constexpr int OLI_Caption_Rows = 3;
struct OLI_PICTURE_CAPTIONS
{
    char Above[OLI_Caption_Rows][OLI_Caption_Size];
    char Below[OLI_Caption_Rows][OLI_Caption_Size];
};

/// Orientation_X values.
inline constexpr int OLI_X_Forward = 1;
inline constexpr int OLI_X_Backward = 3;
/// Mirror_Mode values.
inline constexpr int OLI_Mirror_None = 0;
inline constexpr int OLI_Mirror_Y = 2;
/// Format level of the list; the heading writers use their newer layout above 334.
inline constexpr int OLI_Format_Level_Default = 338;
/// Fill pattern numbers of record 20.
inline constexpr int OLI_Fill_Pattern_Plain = 0;
inline constexpr int OLI_Fill_Pattern_Last = 64;

/// Model-unit extent of what was drawn; empty while the minima exceed the maxima.
struct OLI_EXTENT
{
    double x_min = 1e100;
    double y_min = 1e100;
    double x_max = -1e100;
    double y_max = -1e100;
};

// Picture state, one instance for the run, main thread only.
extern double Picture_Scale_X;     ///< model units to picture units along x
extern double Picture_Scale_Y;     ///< model units to picture units along y
extern double Picture_Scale_Min;   ///< the smaller of the two scales
extern double Picture_Scale_Max;   ///< the larger of the two scales
extern double Picture_Mark_Length; ///< 0.3 / Picture_Scale_Max: a mark size of the composite drawings
extern double Picture_Angle;       ///< rotation of every model point, radians
extern double Text_Angle;          ///< angle of angled texts, radians
extern int Orientation_X;          ///< OLI_X_Forward when the window's x2 > x1, else OLI_X_Backward
extern int Mirror_Mode;            ///< OLI_Mirror_Y when the window's y1 >= y2, else OLI_Mirror_None
extern double Mirror_Axis_Sum;     ///< y1 + y2 of the window
extern double Angle_Sign;          ///< -1 when exactly one axis of the window runs backwards
extern int Flip_Side;              ///< 1 when the window's y runs backwards
extern int Dimension_Text_Toggle;  ///< which outer level the next dimension text takes
extern int Extended_Records_On;    ///< records 50 to 53 and 59 to 62 are written (start 1)
extern int Colour_Output_On;       ///< fill patterns and filled polygons are written (start 1)
extern int OLI_Format_Level;       ///< start OLI_Format_Level_Default
extern OLI_EXTENT OLI_Picture_Extent;

/// Opens a picture in the list: sets Cur_OLI_File, the scales, the rotation and the mirror state
/// and writes the block head, "-1" and the window line. The window (x1, y1)-(x2, y2) is in model
/// units; a window whose y runs from top to bottom (y1 >= y2) mirrors the plot. Answers 0.
int Begin_OLI_Picture(FILE* stream, double x1, double y1, double x2, double y2, double scale_x, double scale_y,
                      double angle, const OLI_PICTURE_CAPTIONS* captions);
/// Begin_OLI_Picture with one scale for both axes.
int Begin_OLI_Picture_Uniform(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                              const OLI_PICTURE_CAPTIONS* captions);

/// The model point in picture units (turned and scaled); a null output is skipped.
void Transform_OLI_Point(double x, double y, double* px, double* py);
/// A picture length in model units along x and along y; a null output is skipped.
void Unscale_OLI_Length(double length, double* lx, double* ly);

/// Saves the graphic state: writes " 30" (and " 52" with extended records) and saves Text_Angle,
/// Picture_Angle and, while a plot file is current, its pen, filling, line type and font.
/// The saved states form a stack: nested pushes are each undone by their own pop, so a composite
/// primitive may be drawn inside a caller's saved state.
void Push_OLI_Graphic_State();
/// Restores the state of the matching push: writes " 31" (and " 53"), restores the two angles and,
/// while a plot file is current, the plot attributes saved with a plot file current. A pop without
/// a push writes its records and restores nothing.
void Pop_OLI_Graphic_State();

/// Writes " 20  n", or " 20  0" while colour output is off.
void Set_OLI_Fill_Pattern(int pattern);
void Set_OLI_Colour_Output(int flag);
void Set_OLI_Extended_Records(int flag);
int Get_OLI_Extended_Records();
void Set_OLI_Format_Level(int level);
int Get_OLI_Format_Level();

/// Text_Angle = radians * Angle_Sign, reduced by 2 pi while above 2 pi; negative angles stay.
void Set_OLI_Text_Angle(double radians);
double Get_OLI_Text_Angle();

/// Makes the stream the current picture file and remembers the previous one (one level).
void Redirect_OLI_Picture_File(FILE* stream);
/// Makes the remembered picture file current again.
void Restore_OLI_Picture_File();

void Reset_OLI_Picture_Extent();
/// Null outputs are skipped.
void Get_OLI_Picture_Extent(double* x_min, double* y_min, double* x_max, double* y_max);
/// Enlarges the drawn extent by a model point (given before turning).
void Extend_OLI_Picture_Extent(double x, double y);

/// The first index i whose scale 1:denominators[i] fits the model into width by height, or -1
/// with the message that the scale needed is too small.
int Choose_OLI_Picture_Scale(double width, double height, double model_width, double model_height, int n,
                             const double denominators[]);

/// printf into Cur_OLI_File; a null list writes nothing and answers 0.
int Write_OLI_Picture_Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Writes records made elsewhere (base/number_text.h) into Cur_OLI_File as they stand; a null list writes nothing.
void Write_OLI_Picture_Text(std::string_view records);

/// A model point turned by Picture_Angle (not scaled).
struct OLI_TURNED_POINT
{
    double x, y;
};
OLI_TURNED_POINT Turn_OLI_Point(double x, double y);
/// The plot y of a turned point: mirrored about Mirror_Axis_Sum in Mirror_Mode 2.
double Plot_Y_of(double turned_y);
