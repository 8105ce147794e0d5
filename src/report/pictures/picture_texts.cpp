// Plain, aligned and angled texts of output-list pictures.

#include "report/pictures/picture_texts.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_text_format.h"
#include "report/plot/plot_entities.h"
#include "report/plot/plot_file.h"

#include <cstdarg>
#include <numbers>
#include <string>

namespace {

// Writes each text twice: as a picture record at a scaled point and as a plot text at the unscaled
// point, with its y passed through Plot_Y_of. Texts with a fixed plot angle keep the given point,
// while angled ones turn it and put an angle record in front of the text record. Several public
// functions only pick an alignment code and a plot anchor for one of two shared helpers. Formatted
// texts are expanded first and then handled as plain strings.
constexpr double Degrees_per_Radian = 180.0 / std::numbers::pi;

/// Alignment codes of records 9 and 10.
constexpr int Alignment_Base = 192;
// One vertical and one horizontal value are added to the base; each is a bit of its own, so the
// sums stay distinct. Top and left give 192 + 32 + 1 = 225.
constexpr int Alignment_Bottom = 8;
constexpr int Alignment_Middle = 16;
constexpr int Alignment_Top = 32;
constexpr int Alignment_Left = 1;
constexpr int Alignment_Centre = 2;
constexpr int Alignment_Right = 4;
constexpr int Alignment_Turned_90 = 256;
constexpr int Alignment_Centred = Alignment_Base + Alignment_Middle + Alignment_Centre; // 210

/// A null text is written as the empty text.
const char* Text_or_Empty(const char* text)
{
    // A null pointer for %s is undefined in printf formatting, so the picture records take their
    // text from here; the plot functions get the pointer as it came.
    return text ? text : "";
}

/// Plot text angles in degrees: the picture's rotation plus the text's own angle.
double Plot_Text_Angle()
{
    return (Picture_Angle + Text_Angle) * Degrees_per_Radian;
}

/// " 14 deg 0": the angle of the following angled text records.
void Write_Text_Angle_Record()
{
    // The picture's rotation is subtracted here but added in Plot_Text_Angle. With Picture_Angle
    // at 30 and Text_Angle at 90 degrees, the record carries 60 and the plot text 120.
    Write_OLI_Picture_Record(" 14 %lf 0\n", (Text_Angle - Picture_Angle) * Degrees_per_Radian);
}

/// Record 9 or 10 of an aligned text at picture point (px, py).
void Write_Aligned_Record(int code, double px, double py, int alignment, const char* text)
{
    Write_OLI_Picture_Record(" %d %lf %lf %lf %lf %d «%s»\n", code, px, py, px, py, alignment, Text_or_Empty(text));
}

constexpr int Aligned_Text = 9;
constexpr int Aligned_Angled_Text = 10;

/// An upright aligned text (record 9, point not turned) with a fixed-angle plot text.
void Draw_Upright_Aligned(double x, double y, int alignment, int anchor, PLOT_TEXT_ANGLE angle, const char* text)
{
    Write_Aligned_Record(Aligned_Text, x * Picture_Scale_X, y * Picture_Scale_Y, alignment, text);
    Write_Plot_Text_Fixed(x, Plot_Y_of(y), anchor, angle, text);
}

/// An angled aligned text (records 14 and 10, point turned) with a plot text at the text angle.
void Draw_Angled_Aligned(double x, double y, int alignment, int anchor, const char* text)
{
    const OLI_TURNED_POINT p = Turn_OLI_Point(x, y);
    // The angle applies to the text records after it, so it must be written before record 10.
    Write_Text_Angle_Record();
    Write_Aligned_Record(Aligned_Angled_Text, p.x * Picture_Scale_X, p.y * Picture_Scale_Y, alignment, text);
    Write_Plot_Text(p.x, Plot_Y_of(p.y), anchor, Plot_Text_Angle(), text);
}

} // namespace

int OLI_Alignment_Code(int vertical, int horizontal)
{
    const int v = vertical == OLI_Text_Bottom   ? Alignment_Bottom
                  : vertical == OLI_Text_Middle ? Alignment_Middle
                                                : Alignment_Top;
    const int h = horizontal == OLI_Text_Right    ? Alignment_Right
                  : horizontal == OLI_Text_Centre ? Alignment_Centre
                                                  : Alignment_Left;
    return Alignment_Base + v + h;
}

int OLI_Plot_Anchor(int vertical, int horizontal)
{
    // A row holds its left anchor and the column is added, which relies on left, centre and right
    // being numbered in sequence: top and right give 7 + 2 = 9. Unknown positions are marked by 0
    // and -1 and end at the centre anchor, whereas OLI_Alignment_Code falls back to top or left.
    const int row = vertical == OLI_Text_Top      ? PLOT_ANCHOR_TOP_LEFT
                    : vertical == OLI_Text_Middle ? PLOT_ANCHOR_MIDDLE_LEFT
                    : vertical == OLI_Text_Bottom ? PLOT_ANCHOR_BOTTOM_LEFT
                                                  : 0;
    const int column = horizontal == OLI_Text_Left     ? 0
                       : horizontal == OLI_Text_Centre ? 1
                       : horizontal == OLI_Text_Right  ? 2
                                                       : -1;
    if (row == 0 || column < 0)
        return PLOT_ANCHOR_CENTRE;
    return row + column;
}

void Draw_OLI_Text(double x, double y, const char* text)
{
    Write_OLI_Picture_Record(" 2 %lf %lf «%s»\n", x * Picture_Scale_X, y * Picture_Scale_Y, Text_or_Empty(text));
    Write_Plot_Text_Fixed(x, Plot_Y_of(y), PLOT_ANCHOR_TOP_LEFT, PLOT_TEXT_HORIZONTAL, text);
}

void Draw_OLI_Text_at_Angle(double x, double y, const char* text)
{
    const OLI_TURNED_POINT p = Turn_OLI_Point(x, y);
    Write_Text_Angle_Record();
    Write_OLI_Picture_Record(" 3 %lf %lf «%s»\n", p.x * Picture_Scale_X, p.y * Picture_Scale_Y, Text_or_Empty(text));
    Write_Plot_Text(p.x, Plot_Y_of(p.y), PLOT_ANCHOR_TOP_LEFT, Plot_Text_Angle(), text);
}

void Draw_OLI_Text_Boxed_Centred(double x, double y, const char* text)
{
    Draw_Angled_Aligned(x, y, Alignment_Centred, PLOT_ANCHOR_CENTRE, text);
}

void Draw_OLI_Text_Centred(double x, double y, const char* text)
{
    Draw_Upright_Aligned(x, y, Alignment_Centred, PLOT_ANCHOR_CENTRE, PLOT_TEXT_HORIZONTAL, text);
}

void Draw_OLI_Text_at_Anchor_6(double x, double y, const char* text)
{
    Draw_Upright_Aligned(x, y, Alignment_Base + Alignment_Middle + Alignment_Right, PLOT_ANCHOR_MIDDLE_RIGHT,
                         PLOT_TEXT_HORIZONTAL, text);
}

void Draw_OLI_Text_Vertical(double x, double y, const char* text)
{
    // The quarter turn is part of the code, 210 + 256 = 466, so no angle record is written and
    // Text_Angle plays no part.
    Draw_Upright_Aligned(x, y, Alignment_Centred + Alignment_Turned_90, PLOT_ANCHOR_CENTRE, PLOT_TEXT_VERTICAL, text);
}

void Draw_OLI_Text_at_Anchor_8(double x, double y, const char* text)
{
    Draw_Upright_Aligned(x, y, Alignment_Base + Alignment_Top + Alignment_Centre, PLOT_ANCHOR_TOP_CENTRE,
                         PLOT_TEXT_HORIZONTAL, text);
}

void Draw_OLI_Text_at_Anchor_2(double x, double y, const char* text)
{
    Draw_Upright_Aligned(x, y, Alignment_Base + Alignment_Bottom + Alignment_Centre, PLOT_ANCHOR_BOTTOM_CENTRE,
                         PLOT_TEXT_HORIZONTAL, text);
}

void Draw_OLI_Text_Formatted(double x, double y, int vertical, int horizontal, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The result is a string of its own, so the argument list can be closed before anything is
    // written.
    const std::string text = Format_OLI_Picture_Text(format, arguments);
    va_end(arguments);
    // The point is scaled but not turned and no angle record precedes it; only the plot text takes
    // the angles.
    Write_Aligned_Record(Aligned_Text, x * Picture_Scale_X, y * Picture_Scale_Y,
                         OLI_Alignment_Code(vertical, horizontal), text.c_str());
    Write_Plot_Text(x, Plot_Y_of(y), OLI_Plot_Anchor(vertical, horizontal), Plot_Text_Angle(), text.c_str());
}

void Draw_OLI_Text_Formatted_Angle(double x, double y, int vertical, int horizontal, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format_OLI_Picture_Text(format, arguments);
    va_end(arguments);
    // The text is passed on as data for %s, so percent signs left after formatting are not read
    // again in the picture record.
    Draw_Angled_Aligned(x, y, OLI_Alignment_Code(vertical, horizontal), OLI_Plot_Anchor(vertical, horizontal),
                        text.c_str());
}
