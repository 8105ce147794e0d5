// Picture frame: opening a picture, the model-to-picture transform, the graphic-state stack,
// switches and the drawn extent.

#include "report/pictures/picture_frame.h"
#include "base/rounding.h"
#include "base/text_format.h"
#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "report/plot/plot_file.h"
#include "report/text/list_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <numbers>
#include <vector>

// Keeps the state of the current output-list picture and writes its opening and state records.
// Begin_OLI_Picture sets the list, scales, angle and orientation, and the transforms and drawing
// code then work from these globals. Model points are first turned by Picture_Angle and then
// scaled to picture units. Push and pop bracket changes of the angles and plot attributes, while
// the scales, switches and dimension toggle are not saved. Records go to Cur_OLI_File and are
// dropped while it is null.
double Picture_Scale_X = 1.0;
double Picture_Scale_Y = 1.0;
double Picture_Scale_Min = 1.0;
double Picture_Scale_Max = 1.0;
double Picture_Mark_Length = 0.3;
double Picture_Angle = 0.0;
double Text_Angle = 0.0;
int Orientation_X = OLI_X_Forward;
int Mirror_Mode = OLI_Mirror_None;
// The sum of the window's two y limits; subtracting a y from it mirrors that y within the window.
double Mirror_Axis_Sum = 0.0;
// -1 when exactly one axis of the window is reversed, otherwise 1; text angles are multiplied by
// it.
double Angle_Sign = 1.0;
// 1 when the window's y does not run upwards, whichever way x runs.
int Flip_Side = 0;
int Dimension_Text_Toggle = 0;
int Extended_Records_On = 1;
int Colour_Output_On = 1;
int OLI_Format_Level = OLI_Format_Level_Default;
OLI_EXTENT OLI_Picture_Extent;

namespace {

/// One saved graphic state.
struct SAVED_PLOT_STATE
{
    bool Has_Plot_Attributes = false; ///< a plot file was current at the push
    int Pen = 0, Filling = 0, Line_Type = 0, Font = 0;
    double Picture_Angle = 0.0, Text_Angle = 0.0;
};

/// The saved graphic states, innermost last.
std::vector<SAVED_PLOT_STATE> Saved_Plot_State;

/// The list remembered by Redirect_OLI_Picture_File.
FILE* Redirected_OLI_File = nullptr;

/// Mark sizes of the composite drawings are 0.3 picture units.
constexpr double Mark_Size = 0.3;

void Write_Caption_Rows(const char (&rows)[OLI_Caption_Rows][OLI_Caption_Size])
{
    // One flag per row tells the reader which rows follow, since empty rows are left out. Rows
    // "A", "" and "C" give the flags 1 0 1 and then two lines.
    Write_OLI_Picture_Record(" %d %d %d\n", rows[0][0] != '\0', rows[1][0] != '\0', rows[2][0] != '\0');
    for (const auto& row : rows) {
        if (row[0] != '\0')
            Write_OLI_Picture_Record(" %.*s\n", OLI_Caption_Size, row);
    }
}

/// Replaces a turned window by the extent of its four turned corners, keeping each axis's direction.
void Turn_Window(double& x1, double& y1, double& x2, double& y2)
{
    // All four corners are needed, because after a turn any of them can hold an extreme. A window
    // of 10 by 5 turned by a right angle becomes 5 by 10.
    const std::array<double, 4> cx = {x1, x2, x2, x1};
    const std::array<double, 4> cy = {y1, y1, y2, y2};
    std::array<double, 4> tx{}, ty{};
    for (size_t i = 0; i < cx.size(); ++i) {
        const OLI_TURNED_POINT p = Turn_OLI_Point(cx[i], cy[i]);
        tx[i] = p.x, ty[i] = p.y;
    }
    const auto [x_lo, x_hi] = std::minmax_element(tx.begin(), tx.end());
    const auto [y_lo, y_hi] = std::minmax_element(ty.begin(), ty.end());
    // The directions must be read before the limits are overwritten below. Equal limits count as
    // backward.
    const bool x_forward = x2 > x1;
    const bool y_forward = y2 > y1;
    x1 = x_forward ? *x_lo : *x_hi;
    x2 = x_forward ? *x_hi : *x_lo;
    y1 = y_forward ? *y_lo : *y_hi;
    y2 = y_forward ? *y_hi : *y_lo;
}

void Set_Orientation(double x1, double y1, double x2, double y2)
{
    // With y running from 10 to 2 the sum is 12, so Plot_Y_of maps 10 to 2 and 2 to 10.
    Mirror_Axis_Sum = y1 + y2;
    Mirror_Mode = y1 >= y2 ? OLI_Mirror_Y : OLI_Mirror_None;
    Angle_Sign = 1.0;
    Flip_Side = 0;
    if (x2 > x1) {
        Orientation_X = OLI_X_Forward;
        if (!(y2 > y1)) {
            Flip_Side = 1;
            Angle_Sign = -1.0;
        }
    } else {
        Orientation_X = OLI_X_Backward;
        if (y1 < y2) {
            Angle_Sign = -1.0;
        } else {
            Flip_Side = 1;
        }
    }
}

} // namespace

int Write_OLI_Picture_Record(const char* format, ...)
{
    if (!Cur_OLI_File)
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int result = Vprint_Data_Text(Cur_OLI_File, format, arguments);
    va_end(arguments);
    return result;
}

void Write_OLI_Picture_Text(std::string_view records)
{
    // The bytes are written as they are, so percent signs in the text have no special meaning
    // here.
    if (Cur_OLI_File)
        std::fwrite(records.data(), 1, records.size(), Cur_OLI_File);
}

OLI_TURNED_POINT Turn_OLI_Point(double x, double y)
{
    // The turn is about the origin with factor 1, so the result is still in model units.
    double px[1] = {x}, py[1] = {y};
    Transform_Points_to_Local(px, py, 0.0, 0.0, Picture_Angle, 1.0);
    return {px[0], py[0]};
}

double Plot_Y_of(double turned_y)
{
    return Mirror_Mode == OLI_Mirror_Y ? Mirror_Axis_Sum - turned_y : turned_y;
}

int Begin_OLI_Picture(FILE* stream, double x1, double y1, double x2, double y2, double scale_x, double scale_y,
                      double angle, const OLI_PICTURE_CAPTIONS* captions)
{
    // Each picture starts its dimension texts at the first outer level. The drawn extent and the
    // saved states are not reset here.
    Dimension_Text_Toggle = 0;
    Cur_OLI_File = stream;
    Picture_Scale_X = scale_x;
    Picture_Scale_Y = scale_y;
    Picture_Scale_Min = std::min(scale_x, scale_y);
    Picture_Scale_Max = std::max(scale_x, scale_y);
    // The division needs a scale other than 0, as does Unscale_OLI_Length later.
    Picture_Mark_Length = Mark_Size / Picture_Scale_Max;
    // This must be set before Turn_Window, which turns the corners through it. A very small angle
    // that leaves the window alone still turns the points.
    Picture_Angle = angle;
    Text_Angle = 0.0;
    // Angles below half a milliradian leave the window as it is.
    if (Round_to_Decimals(std::fabs(angle), 3) != 0.0)
        Turn_Window(x1, y1, x2, y2);
    // The orientation is taken from the turned window, so this has to follow Turn_Window.
    Set_Orientation(x1, y1, x2, y2);

    Write_OLI_Picture_Record("#SHOWGRAFIC\n");
    if (captions) {
        Write_Caption_Rows(captions->Above);
        Write_Caption_Rows(captions->Below);
    } else {
        Write_OLI_Picture_Record(" 0 0 0\n 0 0 0\n");
    }
    Write_OLI_Picture_Record("%d\n", -1);
    // Both x limits come first, then both y limits, in picture units. The window (0, 0)-(10, 5) at
    // scale 2 gives 0, 20, 0, 10.
    Write_OLI_Picture_Record("%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y, y2 * scale_y);
    return 0;
}

int Begin_OLI_Picture_Uniform(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                              const OLI_PICTURE_CAPTIONS* captions)
{
    return Begin_OLI_Picture(stream, x1, y1, x2, y2, scale, scale, angle, captions);
}

void Transform_OLI_Point(double x, double y, double* px, double* py)
{
    const OLI_TURNED_POINT p = Turn_OLI_Point(x, y);
    if (px)
        *px = p.x * Picture_Scale_X;
    if (py)
        *py = p.y * Picture_Scale_Y;
}

void Unscale_OLI_Length(double length, double* lx, double* ly)
{
    if (lx)
        *lx = length / Picture_Scale_X;
    if (ly)
        *ly = length / Picture_Scale_Y;
}

void Push_OLI_Graphic_State()
{
    Write_OLI_Picture_Record(" 30\n");
    // The switch must have the same value at push and pop, or the records 52 and 53 do not pair
    // up.
    if (Extended_Records_On)
        Write_OLI_Picture_Record(" 52\n");
    SAVED_PLOT_STATE saved;
    saved.Picture_Angle = Picture_Angle;
    saved.Text_Angle = Text_Angle;
    if (Cur_Plot_File) {
        saved.Has_Plot_Attributes = true;
        saved.Pen = Plot_Pen;
        saved.Filling = Plot_Filling;
        saved.Line_Type = Plot_Line_Type;
        saved.Font = Plot_Font;
    }
    Saved_Plot_State.push_back(saved);
}

void Pop_OLI_Graphic_State()
{
    Write_OLI_Picture_Record(" 31\n");
    if (Extended_Records_On)
        Write_OLI_Picture_Record(" 53\n");
    // The records above are written even when nothing was saved; the angles and plot attributes
    // then stay as they are.
    if (Saved_Plot_State.empty())
        return;
    const SAVED_PLOT_STATE saved = Saved_Plot_State.back();
    Saved_Plot_State.pop_back();
    Picture_Angle = saved.Picture_Angle;
    Text_Angle = saved.Text_Angle;
    // If the plot file became current after the push, the saved attributes are only default zeros
    // and must not replace the present ones.
    if (Cur_Plot_File && saved.Has_Plot_Attributes) {
        Plot_Pen = saved.Pen;
        Plot_Filling = saved.Filling;
        Plot_Line_Type = saved.Line_Type;
        Plot_Font = saved.Font;
    }
}

void Set_OLI_Fill_Pattern(int pattern)
{
    Write_OLI_Picture_Record(" 20  %d\n", Colour_Output_On ? pattern : OLI_Fill_Pattern_Plain);
}

void Set_OLI_Colour_Output(int flag)
{
    Colour_Output_On = flag;
}

void Set_OLI_Extended_Records(int flag)
{
    Extended_Records_On = flag;
}

int Get_OLI_Extended_Records()
{
    return Extended_Records_On;
}

void Set_OLI_Format_Level(int level)
{
    OLI_Format_Level = level;
}

int Get_OLI_Format_Level()
{
    return OLI_Format_Level;
}

void Set_OLI_Text_Angle(double radians)
{
    constexpr double Full_Turn = 2.0 * std::numbers::pi;
    // Angle_Sign mirrors the angle along with the window. Only angles above a full turn are
    // reduced: 2.5 pi becomes 0.5 pi, while negative angles stay as they are.
    Text_Angle = radians * Angle_Sign;
    if (Text_Angle > Full_Turn) {
        // Less whole turns into (0, 2 pi], in one step: subtracting turns one by one never ends for huge angles.
        const double reduced = Reduce_by_Turns(Text_Angle, Full_Turn);
        // A whole number of turns reduces to 0 and is stored as a full turn, so 4 pi becomes 2 pi.
        Text_Angle = reduced > 0.0 ? reduced : Full_Turn;
    }
}

double Get_OLI_Text_Angle()
{
    return Text_Angle;
}

void Redirect_OLI_Picture_File(FILE* stream)
{
    // Only one list is remembered; a second redirect before the restore loses the first.
    Redirected_OLI_File = Cur_OLI_File;
    Cur_OLI_File = stream;
}

void Restore_OLI_Picture_File()
{
    // Without an earlier redirect this sets the list to null, and records are dropped from then
    // on.
    Cur_OLI_File = Redirected_OLI_File;
}

void Reset_OLI_Picture_Extent()
{
    // The extent grows over successive pictures until this is called.
    OLI_Picture_Extent = OLI_EXTENT{};
}

void Get_OLI_Picture_Extent(double* x_min, double* y_min, double* x_max, double* y_max)
{
    if (x_min)
        *x_min = OLI_Picture_Extent.x_min;
    if (y_min)
        *y_min = OLI_Picture_Extent.y_min;
    if (x_max)
        *x_max = OLI_Picture_Extent.x_max;
    if (y_max)
        *y_max = OLI_Picture_Extent.y_max;
}

void Extend_OLI_Picture_Extent(double x, double y)
{
    // The point is taken in whatever coordinates the caller uses; Draw_OLI_Dimension_Line passes
    // its points before turning them.
    OLI_EXTENT& e = OLI_Picture_Extent;
    e.x_min = std::min(e.x_min, x);
    e.x_max = std::max(e.x_max, x);
    e.y_min = std::min(e.y_min, y);
    e.y_max = std::max(e.y_max, y);
}
