#include "ui/pages/end_plate/loads_picture.h"

#include "end_plate/model/end_plate.h"
#include "host/screen/drawing.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// Room round the plate for the arrows and their names, px.
constexpr int Arrow_Room = 70;
/// Arrows, px: the axes reach this far beyond the section; a force arrow begins and ends this far from the centroid;
/// a moment's double arrow is this long and stands this far beyond the section.
constexpr int Axis_Beyond_Section = 30;
constexpr int Force_Start = 30, Force_Length = 50, Force_Offset = 12;
constexpr int Moment_Length = 40, Moment_Beyond_Section = 22;
constexpr int Head_Length = 10, Head_Half_Width = 4, Second_Head = 8;
/// The beam's axis x out of the plate, drawn up to the right.
constexpr double X_Axis_Screen_X = 0.78, X_Axis_Screen_Y = -0.63;

struct VECTOR
{
    double X = 0.0, Y = 0.0;
};

VECTOR Along(VECTOR a, VECTOR b, double f)
{
    return {a.X + f * b.X, a.Y + f * b.Y};
}

/// The screen direction of an angle of Draw_Screen_Arrow.
VECTOR Direction(double phi)
{
    return {-std::cos(phi), std::sin(phi)};
}

void Head(VECTOR tip, VECTOR d)
{
    const VECTOR base = Along(tip, d, -Head_Length);
    const VECTOR across{-d.Y, d.X};
    const VECTOR a = Along(base, across, Head_Half_Width), b = Along(base, across, -Head_Half_Width);
    pxTri(Round_to_Int(tip.X), Round_to_Int(tip.Y), Round_to_Int(a.X), Round_to_Int(a.Y), Round_to_Int(b.X),
          Round_to_Int(b.Y));
}

/// An arrow from `from` along d, with one head (a force) or two (a moment, by the right-hand rule).
void Arrow(VECTOR from, VECTOR d, int length, bool moment)
{
    const VECTOR tip = Along(from, d, length);
    pxTkLn(Round_to_Int(from.X), Round_to_Int(from.Y), Round_to_Int(tip.X), Round_to_Int(tip.Y), 2);
    Head(tip, d);
    if (moment) {
        Head(Along(tip, d, -Second_Head), d);
    }
}

/// A name with its index ("V" and "y" below it to its right), centred on the point.
void Name(VECTOR at, const char* name, const char* index, int colour)
{
    constexpr double Wide_Char = 8.0, Small_Char = 4.5; // px of SCREEN_TEXT_WIDE and SCREEN_TEXT_SMALL
    constexpr int Index_Drop = 5;
    const double name_width = Wide_Char * static_cast<double>(std::strlen(name));
    const double width = name_width + 1.0 + Small_Char * static_cast<double>(std::strlen(index));
    const int x = Round_to_Int(at.X - width / 2.0), y = Round_to_Int(at.Y);
    Draw_Screen_Text_Aligned(x, y, name, 0, colour, SCREEN_TEXT_WIDE);
    Draw_Screen_Text_Aligned(x + Round_to_Int(name_width) + 1, y + Index_Drop, index, 0, colour, SCREEN_TEXT_SMALL);
}

/// Where a name stands beside the point p of an arrow, away from it in the direction d.
VECTOR Beside(VECTOR p, VECTOR d)
{
    constexpr int Name_Gap = 16;
    return Along(p, d, Name_Gap);
}

/// Half the diagonal of the section's outline at its rotation, px; at least the arrows' start.
double Section_Radius(const END_PLATE& r, double s)
{
    const PROFILE_EXTENT extent = Profile_Contour_Extent(r);
    double radius = 0.5 * std::hypot(extent.X, extent.Y);
    if (r.Profile.kind == PROFILE_EDITOR) {
        radius = 0.5 * std::hypot(r.Profile.editor.width, r.Profile.editor.height);
    }
    return std::max(radius * s, static_cast<double>(Force_Start));
}

void Draw_Axes(VECTOR c, VECTOR y, VECTOR z, VECTOR x, double reach)
{
    const int green = GUI_Colour_Table.green;
    pxFgc(green);
    const int length = Round_to_Int(reach) + Axis_Beyond_Section;
    for (const VECTOR d : {y, z, x}) {
        const VECTOR end = Along(c, d, length);
        pxLine(Round_to_Int(c.X), Round_to_Int(c.Y), Round_to_Int(end.X), Round_to_Int(end.Y));
        Head(end, d);
    }
    Name(Beside(Along(c, y, length), y), "y'", "", green);
    Name(Beside(Along(c, z, length), z), "z'", "", green);
    Name(Beside(Along(c, x, length), {1.0, 0.0}), "x", "", green);
}

/// N along x; V_y along y' and V_z along z', each beside its axis.
void Draw_Forces(VECTOR c, VECTOR y, VECTOR z, VECTOR x)
{
    const int red = GUI_Colour_Table.red;
    pxFgc(red);
    Arrow(Along(c, x, Force_Start), x, Force_Length, false);
    Name(Beside(Along(c, x, Force_Start + Force_Length / 2), {x.Y, -x.X}), "N", "", red);
    const VECTOR vy_start = Along(Along(c, y, Force_Start), z, Force_Offset);
    Arrow(vy_start, y, Force_Length, false);
    Name(Beside(Along(vy_start, y, Force_Length / 2), z), "V", "y", red);
    const VECTOR vz_start = Along(Along(c, z, Force_Start), y, -Force_Offset);
    Arrow(vz_start, z, Force_Length, false);
    Name(Beside(Along(vz_start, z, Force_Length / 2), {-y.X, -y.Y}), "V", "z", red);
}

/// The moments beyond the section: M_y on the far side of z', M_z on the far side of y', M_x beyond the x axis.
void Draw_Moments(VECTOR c, VECTOR y, VECTOR z, VECTOR x, double reach)
{
    const int blue = GUI_Colour_Table.blue;
    pxFgc(blue);
    const double beyond = reach + Moment_Beyond_Section;
    const VECTOR my_middle = Along(c, z, -beyond);
    Arrow(Along(my_middle, y, -Moment_Length / 2), y, Moment_Length, true);
    Name(Beside(my_middle, {-z.X, -z.Y}), "M", "y", blue);
    const VECTOR mz_middle = Along(c, y, -beyond);
    Arrow(Along(mz_middle, z, -Moment_Length / 2), z, Moment_Length, true);
    Name(Beside(mz_middle, {-y.X, -y.Y}), "M", "z", blue);
    const VECTOR mx_start = Along(c, x, reach + Axis_Beyond_Section + 2 * Moment_Beyond_Section);
    Arrow(mx_start, x, Moment_Length, true);
    Name(Beside(Along(mx_start, x, Moment_Length / 2), {x.Y, -x.X}), "M", "x", blue);
}

} // namespace

void Draw_Loads_Picture_Item(int x1, int y1, int x2, int y2, void* record)
{
    const END_PLATE& r = *static_cast<const END_PLATE*>(record);
    const int ix1 = x1 + Arrow_Room, iy1 = y1 + Arrow_Room, ix2 = x2 - Arrow_Room, iy2 = y2 - Arrow_Room;
    const double ext_x = std::max(r.Plate.B, Profile_Contour_Extent(r).X);
    const double ext_y = std::max(r.Plate.L, Profile_Contour_Extent(r).Y);
    if (ext_x < 1.0 || ext_y < 1.0 || ix2 <= ix1 || iy2 <= iy1) {
        return;
    }
    const double s = std::min((ix2 - ix1) / ext_x, (iy2 - iy1) / ext_y);
    const PLATE_SCREEN screen = Fit_Plate_Screen(r, s, ix1, iy1, ix2, iy2, DRAWN_BOLTS::None);
    Draw_Plate_with_Section(r, screen, x1, y1, x2, y2, false);
    const SCREEN_POINT centroid = screen.Point(r.Centroid_On_Plate_X, r.Centroid_On_Plate_Y);
    const VECTOR c{static_cast<double>(centroid.X), static_cast<double>(centroid.Y)};
    const SECTION_AXES axes = Section_Axes_on_Screen(r);
    const VECTOR y = Direction(axes.Y), z = Direction(axes.Z), x{X_Axis_Screen_X, X_Axis_Screen_Y};
    const double reach = Section_Radius(r, s);
    Draw_Axes(c, y, z, x, reach);
    Draw_Forces(c, y, z, x);
    Draw_Moments(c, y, z, x, reach);
}
