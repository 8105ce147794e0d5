/*
 * Draws distributed loads as rows of arrows in the picture that is open, whose scales and mirror
 * mode it reads. The two band routines divide the stretch into equal gaps by its width on paper,
 * then draw arrows, base line, top line and label between a push and a pop of the graphic state.
 * The member routines take direction, spacing and interpolated values from Stations and place
 * their arrows in model units. They write no pen or fill records themselves, so the caller's
 * current state applies to them.
 */
#include "report/diagrams/line_loads.h"

#include "geometry/point_transforms.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double Least_Stretch = 0.00001;
constexpr int Arrow_Pattern = 55;
constexpr int Load_Line = 2;
constexpr int Load_Style = 6;
constexpr double Head_Share = 0.15; ///< head length of a band arrow, of its length

// Call it after Push_OLI_Graphic_State, so that the pop at the end of the band takes these
// settings back.
void Write_Band_State(double text_height)
{
    Write_OLI_Picture_Record(" 4 %d\n", Load_Line);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
    Set_OLI_Fill_Pattern(Arrow_Pattern);
    Write_OLI_Picture_Record(" 13 %lf\n", text_height);
    Write_OLI_Picture_Record(" 8 %d\n", Load_Style);
}

/// One arrow of a band: its tip at the station, its tail at the given length, turned by the angle.
void Draw_Band_Arrow(double x, double y, double length, double angle)
{
    // The arrow is built along the x axis with its tip at 0 and then turned about the tip. A
    // length of 100 gives a head 15 long and 15 wide. A negative length turns head and shaft to
    // the other side together, which the mirrored trapezoid band relies on.
    const double g = Head_Share * length;
    // The tip, the head's corners, the head's base and the tail.
    double px[] = {0, -g, -g, -g, -length}, py[] = {0, -g / 2, g / 2, 0, 0};
    Transform_Points_to_Global(px, py, x, y, angle, 1.0);
    Push_OLI_Graphic_State();
    Set_OLI_Fill_Pattern(Arrow_Pattern);
    // The shaft ends at the base of the head, not at the tip. The head is filled from the first
    // three points, so their order in the arrays matters.
    Draw_OLI_Line(px[3], py[3], px[4], py[4]);
    if (Colour_Output_On) {
        Fill_OLI_Triangle(px, py);
    }
    Pop_OLI_Graphic_State();
}

/// The white box and the centred label of a band, at the middle of its stretch and height.
void Draw_Band_Label(double x1, double y1, double x2, double y2, double height, double text_height, const char* text)
{
    if (text == nullptr || text[0] == 0) {
        return;
    }
    Set_OLI_Fill_Pattern(0);
    // The box is estimated from the number of bytes in the text: 5 characters at height 0.25 give
    // 0.9375 by 0.325 picture units, which the scale turns into model units. It has to be filled
    // before the text is written, or it would cover it.
    const double box_height = 1.3 * text_height / Picture_Scale_Max;
    const double box_width = 0.75 * static_cast<double>(std::strlen(text)) * text_height / Picture_Scale_Max;
    const double bx = (x1 + x2 - box_width) / 2, by = (y1 + y2 + height - box_height) / 2;
    Fill_OLI_Rectangle(bx, by, bx + box_width, by + box_height);
    Set_OLI_Text_Angle(0.0);
    Draw_OLI_Text_Boxed_Centred((x1 + x2) / 2, (y1 + y2 + height) / 2, text);
}

// Answers the number of gaps, one less than the number of arrows. For 5 per picture unit, a scale
// of 0.01 and a dx of 400 it is 20. The small addend keeps a product just under a whole number
// from losing a gap. The minimum of 2 also serves a negative dx and keeps the callers' divisions
// valid.
int Arrow_Count(double per_picture_unit, double dx)
{
    return std::max(2, static_cast<int>(std::trunc(per_picture_unit * Picture_Scale_Max * dx + 0.0001)));
}

/// The stations of a member load and their values.
struct MEMBER_STATIONS
{
    int N = 1;
    double Step = 0, C = 1, S = 0, Dq = 0;
    double X1 = 0, Y1 = 0, Q1 = 0;
    double X(int k) const { return X1 + k * Step * C; }
    double Y(int k) const { return Y1 + k * Step * S; }
    double Q(int k) const { return Q1 - k * Dq; }
};

// Cuts the member into N equal parts, with stations 0 to N. A length of 1100 at 0.005 gives 5.5,
// cut to 5 parts of 220; with q1 = 500 and q2 = 250 the value falls by 50 per station and reaches
// 250 at station 5. N is at least 1, so a member without length doesn't divide by 0.
MEMBER_STATIONS Stations(double x1, double y1, double x2, double y2, double q1, double q2, double per_length)
{
    MEMBER_STATIONS m;
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double a = std::atan2(y2 - y1, x2 - x1);
    m.C = std::cos(a);
    m.S = std::sin(a);
    m.N = std::max(1, static_cast<int>(std::trunc(per_length * length)));
    m.Step = length / m.N;
    m.Dq = (q1 - q2) / m.N;
    m.X1 = x1;
    m.Y1 = y1;
    m.Q1 = q1;
    return m;
}

constexpr double Arrows_per_Length = 0.005;         ///< one arrow per 200 model units
constexpr double Tangential_per_Length = 1.0 / 300; ///< one arrow per 300 model units
constexpr double Member_Head = 0.35;

} // namespace

void Draw_OLI_Uniform_Line_Load(double x1, double y1, double x2, double y2, double H, double text_height,
                                const char* text)
{
    const double dx = x2 - x1;
    // The number of arrows depends on dx alone, so a vertical stretch draws nothing, whatever its
    // height.
    if (std::fabs(dx) < Least_Stretch) {
        return;
    }
    const int m = Arrow_Count(5.0, dx);
    const double sx = dx / m, sy = (y2 - y1) / m;
    Push_OLI_Graphic_State();
    Write_Band_State(text_height);
    // The loop includes m, which puts an arrow at both ends of the stretch.
    for (int i = 0; i <= m; ++i) {
        Draw_Band_Arrow(x1 + i * sx, y1 + i * sy, H, 3 * std::numbers::pi / 2);
    }
    Draw_OLI_Line(x1, y1, x2, y2);
    Draw_OLI_Line(x1, y1 + H, x2, y2 + H);
    Draw_Band_Label(x1, y1, x2, y2, H, text_height, text);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Trapezoid_Line_Load(double x1, double y1, double x2, double y2, double H1, double H2, double text_height,
                                  const char* text)
{
    const double dx = x2 - x1;
    if (std::fabs(dx) < Least_Stretch) {
        return;
    }
    const int m = Arrow_Count(0.5, dx);
    const double sx = dx / m, sy = (y2 - y1) / m;
    // In a picture mirrored in y the heights change sign, which moves arrows, top line and label
    // to the other side of the base line.
    const double sign = Mirror_Mode == OLI_Mirror_Y ? -1.0 : 1.0;
    const double first = sign * H1, height_step = sign * (H2 - H1) / m;
    Push_OLI_Graphic_State();
    Write_Band_State(text_height);
    // The height grows along with the stations: from 100 to 200 over 4 gaps the arrows are 100,
    // 125, 150, 175 and 200 long.
    double height = first;
    for (int i = 0; i <= m; ++i) {
        Draw_Band_Arrow(x1 + i * sx, y1 + i * sy, height, -std::numbers::pi / 2);
        height += height_step;
    }
    Draw_OLI_Line(x1, y1, x2, y2);
    Draw_OLI_Line(x1, y1 + first, x2, y2 + first + m * height_step);
    Draw_Band_Label(x1, y1, x2, y2, height, text_height, text); // the height after one more step
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Member_Load_Tangential(double x1, double y1, double x2, double y2, double q1, double q2)
{
    const MEMBER_STATIONS m = Stations(x1, y1, x2, y2, q1, q2, Tangential_per_Length);
    Draw_OLI_Line(x1, y1, x2, y2);
    const double head = std::fabs(Member_Head * m.Step), width = std::fabs(0.22 * m.Step);
    // Each arrow fills the part between two stations, so there are N of them and not N + 1. Head
    // length and width follow the step, since the load value has no length along the member.
    for (int k = 0; k < m.N; ++k) {
        // Without this stop a member with both values 0 would fall into the else branch below and
        // get a chain of backward arrows.
        if (std::fabs(m.Q(k)) <= 0.000001 && q2 == 0) {
            break;
        }
        // Draw_OLI_Arrow takes the tip first, so swapping the two stations reverses the arrow.
        if (m.Q(k) > 0) {
            Draw_OLI_Arrow(m.X(k + 1), m.Y(k + 1), m.X(k), m.Y(k), head, width);
        } else {
            Draw_OLI_Arrow(m.X(k), m.Y(k), m.X(k + 1), m.Y(k + 1), head, width);
        }
    }
}

void Draw_OLI_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    const MEMBER_STATIONS m = Stations(x1, y1, x2, y2, q1, q2, Arrows_per_Length);
    Draw_OLI_Line(x1, y1, x2, y2);
    Draw_OLI_Line(x1 - q1, y1, x2 - q2, y2);
    for (int k = 0; k <= m.N; ++k) {
        // The tip stands on the member and the tail lies at the load line drawn above. The head
        // length follows the value, 175 for a value of 500, while its width follows the spacing,
        // so neighbouring heads stay apart.
        Draw_OLI_Arrow(m.X(k), m.Y(k), m.X(k) - m.Q(k), m.Y(k), Member_Head * std::fabs(m.Q(k)), 0.2 * m.Step);
    }
}

void Draw_OLI_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2)
{
    const MEMBER_STATIONS m = Stations(x1, y1, x2, y2, q1, q2, Arrows_per_Length);
    Draw_OLI_Line(x1, y1, x2, y2);
    Draw_OLI_Line(x1, y1 + q1, x2, y2 + q2);
    for (int k = 0; k <= m.N; ++k) {
        Draw_OLI_Arrow(m.X(k), m.Y(k), m.X(k), m.Y(k) + m.Q(k), Member_Head * std::fabs(m.Q(k)), 0.2 * m.Step);
    }
}

void Draw_OLI_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    const MEMBER_STATIONS m = Stations(x1, y1, x2, y2, q1, q2, Arrows_per_Length);
    Draw_OLI_Line(x1, y1, x2, y2);
    // (-S, C) is the unit normal to the left of the member's direction. A member running in
    // positive x has S = 0 and C = 1, so a positive load stands at y + q; one running in positive
    // y has it at x - q.
    Draw_OLI_Line(x1 - m.S * q1, y1 + m.C * q1, x2 - m.S * q2, y2 + m.C * q2);
    for (int k = 0; k <= m.N; ++k) {
        const double q = m.Q(k);
        Draw_OLI_Arrow(m.X(k), m.Y(k), m.X(k) - m.S * q, m.Y(k) + m.C * q, std::fabs(Member_Head * q),
                       std::fabs(0.22 * m.Step));
    }
}
