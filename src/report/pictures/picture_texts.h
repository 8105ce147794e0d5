#pragma once
// Texts of output-list pictures: plain, aligned and angled texts, boxed and circled labels,
// and the axis cross with its axis names.
//
// Points are model units. "Turned" primitives turn the point by Picture_Angle; the others only
// scale it. Texts stand between « and » as given (never used as a format).
//
//   primitive                       picture records                    plot text (anchor, angle)
//   Draw_OLI_Text                   " 2 x y «t»"                       7, "0."
//   Draw_OLI_Text_at_Angle          " 14 deg 0", " 3 x y «t»"   turned 7, Picture_Angle + Text_Angle
//   Draw_OLI_Text_Boxed_Centred     " 14 deg 0", " 10 x y x y 210 «t»" turned  5, as above
//   Draw_OLI_Text_Centred           " 9 x y x y 210 «t»"               5, "0."
//   Draw_OLI_Text_at_Anchor_6       " 9 ... 212"                       6, "0."
//   Draw_OLI_Text_Vertical          " 9 ... 466"                       5, "90."
//   Draw_OLI_Text_at_Anchor_8       " 9 ... 226"                       8, "0."
//   Draw_OLI_Text_at_Anchor_2       " 9 ... 202"                       2, "0."
//   Draw_OLI_Text_Formatted         " 9 ... <code>"                    table, Picture_Angle + Text_Angle
//   Draw_OLI_Text_Formatted_Angle   " 14 deg 0", " 10 ... <code>" turned  table, as above
//
// Record 14 carries (Text_Angle - Picture_Angle) in degrees. The plot angle is written "%lf" in
// degrees. The plot y is mirrored in Mirror_Mode 2 (the turned y for turned primitives).
//
// Alignment code and plot anchor of the formatted texts, by vertical and horizontal position:
//
//   vertical \ horizontal      3 (left)    4 (centre)    1 (right)
//   2 (top)                    225 / 7     226 / 8       228 / 9
//   4 (middle)                 209 / 4     210 / 5       212 / 6
//   0 (bottom)                 201 / 1     202 / 2       204 / 3
//
// A vertical value other than 0 and 4 is coded like 2 and a horizontal value other than 1 and 4
// like 3; a pair outside the table gets plot anchor 5.

#include <cstdio>

/// Vertical positions of the formatted texts.
inline constexpr int OLI_Text_Bottom = 0;
inline constexpr int OLI_Text_Top = 2;
inline constexpr int OLI_Text_Middle = 4;
/// Horizontal positions of the formatted texts.
inline constexpr int OLI_Text_Right = 1;
inline constexpr int OLI_Text_Left = 3;
inline constexpr int OLI_Text_Centre = 4;

/// Switch of Draw_OLI_Label_Box (start 1).
extern int Label_Boxes_On;

void Draw_OLI_Text(double x, double y, const char* text);
void Draw_OLI_Text_at_Angle(double x, double y, const char* text);
void Draw_OLI_Text_Boxed_Centred(double x, double y, const char* text);
void Draw_OLI_Text_Centred(double x, double y, const char* text);
void Draw_OLI_Text_at_Anchor_6(double x, double y, const char* text);
void Draw_OLI_Text_Vertical(double x, double y, const char* text);
void Draw_OLI_Text_at_Anchor_8(double x, double y, const char* text);
void Draw_OLI_Text_at_Anchor_2(double x, double y, const char* text);
/// The formatted text (at most 254 characters) aligned by the table above.
void Draw_OLI_Text_Formatted(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_OLI_Text_Formatted_Angle(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

/// The alignment code of records 9 and 10 for a vertical and horizontal position.
int OLI_Alignment_Code(int vertical, int horizontal);
/// The plot anchor for a vertical and horizontal position.
int OLI_Plot_Anchor(int vertical, int horizontal);

/// In a saved state: plain fill, a white box of half height 0.8 height/scale and half width that
/// times the text length (times 0.8 for texts of two or more characters), its frame and the text
/// centred on (x, y).
void Draw_OLI_Boxed_Label(const char* text, double x, double y, double height, double scale);
/// " 4 2" (wide frame), then Draw_OLI_Boxed_Label.
void Draw_OLI_Boxed_Label_Wide(double x, double y, double height, double scale, const char* text);
void Draw_OLI_Boxed_Label_Formatted(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
/// " 13 height", then Draw_OLI_Boxed_Label with Picture_Scale_Y.
void Draw_OLI_Text_Label(double x, double y, double height, const char* text);
void Draw_OLI_Number_Label(double x, double y, double height, int n);
/// In a saved state: solid line, plain fill, " 4 2", a white circle of diameter
/// length * height/scale * 1.52 (times 1.5 for texts of 0 or 1 character) with its outline and the text.
void Draw_OLI_Circled_Label(double x, double y, double height, double scale, const char* text);
void Draw_OLI_Circled_Label_Formatted(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_OLI_Circled_Number(double x, double y, double height, double scale, int n);

/// An axis cross at (x, y): two arrows of size picture units, the first along the angle (radians),
/// the second square to it, each with its axis name at the tip. A name may carry an index behind
/// the mark-up escape and a backslash ("y" 0xCE "\\el"). Nothing while Label_Boxes_On is 0.
void Draw_OLI_Label_Box(double x, double y, const char* text1, const char* text2, double size, double angle);
void Set_OLI_Label_Boxes(int flag);

/// The legend of the 65 fill patterns: a bold title line and a picture of numbered pattern cells,
/// six to a row, ended by " -1".
void Write_OLI_Fill_Pattern_Legend(FILE* stream);
