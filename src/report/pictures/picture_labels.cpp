// Boxed and circled labels and the axis cross of output-list pictures.

#include "base/rounding.h"
#include "geometry/point_transforms.h"
#include "host/print/list_directives.h"
#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_text_format.h"
#include "report/pictures/picture_texts.h"

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

int Label_Boxes_On = 1;

namespace {

/// Line width numbers of record 4.
constexpr int Label_Line_Width = 2;
constexpr int Axis_Cross_Line_Width = 4;
/// Fill pattern of the arrow heads of an axis cross.
constexpr int Axis_Cross_Fill_Pattern = 55;
/// Text style numbers of record 7: axis names and their index texts.
constexpr int Axis_Name_Style = 0;
constexpr int Axis_Index_Style = 3;

/// Half height of a label box per text height: 0.8, and half width per character.
constexpr double Label_Box_Factor = 0.8;
/// Circle diameter per character and text height, and the widening for one-character labels.
constexpr double Circle_per_Character = 1.52;
constexpr double Circle_Single_Character = 1.5;

/// Axis cross proportions relative to the arrow length.
constexpr double Shaft_End = 0.9;
constexpr double Head_Base = 0.8;
constexpr double Head_Half_Width = 0.1;
/// Text offset of an axis name: 0.18 picture units.
constexpr double Axis_Name_Offset = 0.18;
/// Printed width of an index text relative to normal text.
constexpr double Index_Width_Factor = 0.8;

constexpr char Markup_Escape = '\xCE';

int Text_Length(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

/// An axis name split at the mark-up escape into its main text and an index text.
struct AXIS_NAME
{
    std::string Main, Index;
};

AXIS_NAME Split_Axis_Name(const char* text)
{
    AXIS_NAME name;
    name.Main = text ? text : "";
    const size_t escape = name.Main.find(Markup_Escape);
    if (escape == std::string::npos)
        return name;
    const std::string rest = name.Main.substr(escape + 1);
    name.Main.resize(escape);
    constexpr size_t Shortest_Index_Markup = 2; // a backslash and one character are no index
    if (rest.size() > Shortest_Index_Markup && rest[0] == '\\')
        name.Index = rest.substr(1);
    return name;
}

double Printed_Width(const AXIS_NAME& name)
{
    return MT_String_Length(name.Main.c_str()) + Index_Width_Factor * MT_String_Length(name.Index.c_str());
}

/// A local point of the axis cross placed at (x0, y0) turned by the angle.
struct PLACED
{
    double x, y;
};
PLACED Place(double px, double py, double x0, double y0, double angle)
{
    double x[1] = {px}, y[1] = {py};
    Transform_Points_to_Global(x, y, x0, y0, angle, 1.0);
    return {x[0], y[0]};
}

/// One arrow of the axis cross along the local unit direction (ux, uy), with its name at the tip.
void Draw_Axis_Arrow(double x0, double y0, double angle, double ux, double uy, double length, const AXIS_NAME& name)
{
    // Local points: shaft end, tip and the two corners of the head base (across the arrow).
    const double vx = -uy, vy = ux;
    const PLACED origin = Place(0, 0, x0, y0, angle);
    const PLACED shaft = Place(Shaft_End * length * ux, Shaft_End * length * uy, x0, y0, angle);
    const PLACED tip = Place(length * ux, length * uy, x0, y0, angle);
    const double bx = Head_Base * length * ux, by = Head_Base * length * uy;
    const double hx = Head_Half_Width * length * vx, hy = Head_Half_Width * length * vy;
    const PLACED left = Place(bx + hx, by + hy, x0, y0, angle);
    const PLACED right = Place(bx - hx, by - hy, x0, y0, angle);

    Draw_OLI_Line(origin.x, origin.y, shaft.x, shaft.y);
    if (Colour_Output_On) {
        const std::array<double, 3> head_x = {tip.x, left.x, right.x};
        const std::array<double, 3> head_y = {tip.y, left.y, right.y};
        Fill_OLI_Triangle(head_x.data(), head_y.data());
    }

    double dx = tip.x - origin.x;
    double dy = tip.y - origin.y;
    if (Round_to_Decimals(std::fabs(dx), 2) != 0)
        dx /= length;
    if (Round_to_Decimals(std::fabs(dy), 2) != 0)
        dy /= length;

    const double u = Axis_Name_Offset / Picture_Scale_Max;
    const double tx = tip.x + (u / 2) * Printed_Width(name) * dx + u * dy;
    const double ty = tip.y + u * dx + u * dy;
    Write_OLI_Picture_Record(" 7 %d\n", Axis_Name_Style);
    if (name.Index.empty()) {
        Draw_OLI_Text_Formatted(tx, ty, OLI_Text_Middle, OLI_Text_Centre, "%s", name.Main.c_str());
        return;
    }
    Draw_OLI_Text_Formatted(tx - u / 4, ty, OLI_Text_Middle, OLI_Text_Right, "%s", name.Main.c_str());
    Write_OLI_Picture_Record(" 7 %d\n", Axis_Index_Style);
    Draw_OLI_Text_Formatted(tx, ty - u / 4, OLI_Text_Middle, OLI_Text_Left, "%s", name.Index.c_str());
}

} // namespace

void Draw_OLI_Boxed_Label(const char* text, double x, double y, double height, double scale)
{
    Push_OLI_Graphic_State();
    Set_OLI_Fill_Pattern(OLI_Fill_Pattern_Plain);
    const int length = Text_Length(text);
    const double e = Label_Box_Factor * height / scale;
    const double k = length <= 1 ? length : Label_Box_Factor * length;
    const double w = e * k;
    Fill_OLI_Rectangle(x - w, y - e, x + w, y + e);
    Draw_OLI_Line(x - w, y - e, x - w, y + e);
    Draw_OLI_Line(x - w, y + e, x + w, y + e);
    Draw_OLI_Line(x + w, y + e, x + w, y - e);
    Draw_OLI_Line(x + w, y - e, x - w, y - e);
    Draw_OLI_Text_Boxed_Centred(x, y, text);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Boxed_Label_Wide(double x, double y, double height, double scale, const char* text)
{
    Write_OLI_Picture_Record(" 4 %d\n", Label_Line_Width);
    Draw_OLI_Boxed_Label(text, x, y, height, scale);
}

void Draw_OLI_Boxed_Label_Formatted(double x, double y, double height, double scale, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format_OLI_Picture_Text(format, arguments);
    va_end(arguments);
    Draw_OLI_Boxed_Label_Wide(x, y, height, scale, text.c_str());
}

void Draw_OLI_Text_Label(double x, double y, double height, const char* text)
{
    Write_OLI_Picture_Record(" 13 %lf\n", height);
    Draw_OLI_Boxed_Label(text, x, y, height, Picture_Scale_Y);
}

void Draw_OLI_Number_Label(double x, double y, double height, int n)
{
    Draw_OLI_Text_Label(x, y, height, std::to_string(n).c_str());
}

void Draw_OLI_Circled_Label(double x, double y, double height, double scale, const char* text)
{
    Push_OLI_Graphic_State();
    Set_OLI_Dash_Pattern(OLI_Dash_Solid);
    Set_OLI_Fill_Pattern(OLI_Fill_Pattern_Plain);
    Write_OLI_Picture_Record(" 4 %d\n", Label_Line_Width);
    const int length = Text_Length(text);
    double d = length * (height / scale) * Circle_per_Character;
    if (length <= 1)
        d *= Circle_Single_Character;
    Fill_OLI_Circle(x, y, d);
    Draw_OLI_Arc(x, y, d, 0, 360);
    Draw_OLI_Text_Boxed_Centred(x, y, text);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Circled_Label_Formatted(double x, double y, double height, double scale, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format_OLI_Picture_Text(format, arguments);
    va_end(arguments);
    Draw_OLI_Circled_Label(x, y, height, scale, text.c_str());
}

void Draw_OLI_Circled_Number(double x, double y, double height, double scale, int n)
{
    Draw_OLI_Circled_Label(x, y, height, scale, std::to_string(n).c_str());
}

void Draw_OLI_Label_Box(double x, double y, const char* text1, const char* text2, double size, double angle)
{
    if (!Label_Boxes_On)
        return;
    const AXIS_NAME first = Split_Axis_Name(text1);
    const AXIS_NAME second = Split_Axis_Name(text2);
    Push_OLI_Graphic_State();
    Write_OLI_Picture_Record(" 4 %d\n", Axis_Cross_Line_Width);
    Set_OLI_Dash_Pattern(OLI_Dash_Solid);
    Set_OLI_Fill_Pattern(Axis_Cross_Fill_Pattern);
    const double length = size / Picture_Scale_Max;
    Draw_Axis_Arrow(x, y, angle, 1.0, 0.0, length, first);
    Draw_Axis_Arrow(x, y, angle, 0.0, 1.0, length, second);
    Pop_OLI_Graphic_State();
}

void Set_OLI_Label_Boxes(int flag)
{
    Label_Boxes_On = flag;
}
