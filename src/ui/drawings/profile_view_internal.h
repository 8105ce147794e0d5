#pragma once
// The working state of one Draw_Profile_on_Screen call, shared by the outline builders and the details drawn on
// top of the outline (weld marks, leg numbers, stiffeners, web plates, axes).

#include "report/pictures/palette.h"
#include "ui/drawings/profile_view.h"

#include <array>

/// Outline points of one section in whole pixels: the outer outline (at most 50 points) and the inner outline of
/// hollow sections (at most 20). Point numbers are those that the weld marks refer to.
struct SCREEN_CONTOUR
{
    static constexpr int Outer_Capacity = 50;
    static constexpr int Inner_Capacity = 20;
    int n = 0;
    std::array<int, Outer_Capacity> x{}, y{};
    int inner_n = 0;
    std::array<int, Inner_Capacity> ix{}, iy{};

    void Add(int px, int py)
    {
        if (n < Outer_Capacity) {
            x[n] = px;
            y[n] = py;
            ++n;
        }
    }
    void Add_Inner(int px, int py)
    {
        if (inner_n < Inner_Capacity) {
            ix[inner_n] = px;
            iy[inner_n] = py;
            ++inner_n;
        }
    }
};

/// The frame of the drawing: scale, reference point, rotation, centroid on the screen and the corner sizes.
struct PROFILE_FRAME
{
    const PROFILE_VIEW* view = nullptr;
    const STEEL_PROFILE* profile = nullptr;
    int type = 0;
    int options = 0;
    double s = 0.0;                                ///< pixels per mm
    int X0 = 0, Y0 = 0;                            ///< reference point
    double a = 0.0;                                ///< rotation, radians
    int Sx = 0, Sy = 0;                            ///< centroid, after the rotation
    double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0; ///< top root, bottom root, top toe, bottom toe (mm)
    int inner_colour = 0;                          ///< the inside of hollow sections

    /// [d]: the pixel size of a length in mm.
    int P(double d) const { return Round_to_Int(s * d); }
};

/// Corner sizes below this count as no radius (mm).
inline constexpr double Least_Corner_Size = 0.01;

/// Builds the outline of the frame's profile into the contour (unrotated); round sections build nothing.
void Build_Screen_Contour(const PROFILE_FRAME& frame, SCREEN_CONTOUR& contour);
/// What Draw_Profile_on_Screen draws on top of the outline, in this order.
void Draw_Angle_Leg_Numbers(const PROFILE_FRAME& frame, const SCREEN_CONTOUR& contour);
void Draw_Screen_Weld_Marks(const PROFILE_FRAME& frame, const SCREEN_CONTOUR& contour);
void Draw_Screen_Stiffeners(const PROFILE_FRAME& frame);
void Draw_Screen_Web_Plates(const PROFILE_FRAME& frame);
void Draw_Screen_Axes(const PROFILE_FRAME& frame);
