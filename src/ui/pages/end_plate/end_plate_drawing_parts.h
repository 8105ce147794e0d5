#pragma once
// The pieces of the end-plate drawing: the plate's screen frame and the screen shapes it is drawn with.

#include <vector>

struct END_PLATE;
struct OUTLINE_POLYGON;

struct SCREEN_POINT
{
    int X = 0, Y = 0;
};

/// The screen frame of the plate: its top-left corner and the scale in px per mm.
struct PLATE_SCREEN
{
    int X0 = 0, Y0 = 0;
    double S = 0.0;
    SCREEN_POINT Point(double x, double y) const;
};

/// A closed polygon, filled when fill >= 0, outlined when outline >= 0.
void Draw_Screen_Points(const std::vector<SCREEN_POINT>& points, int fill, int outline);
void Draw_Screen_Outline(const PLATE_SCREEN& screen, const OUTLINE_POLYGON& polygon, int fill, int outline);
/// Shank, head across corners and washer (radius 0: not drawn) of a bolt seen along its axis.
void Draw_Bolt_Rings(int x, int y, int shank, int head, int washer, int fill, int outline);

/// The extent in x and y (mm) of the profile's outline at its rotation; 0 for editor sections.
struct PROFILE_EXTENT
{
    double X = 0.0, Y = 0.0;
};
PROFILE_EXTENT Profile_Contour_Extent(const END_PLATE& record);
/// The beam's section at its place on the plate; the plate shows through the inside of a hollow section.
void Draw_Section(const END_PLATE& record, const PLATE_SCREEN& screen);

/// Whether a drawing shows the bolts, whose places then belong to what must fit.
enum class DRAWN_BOLTS
{
    None,
    Shown
};
/// The plate's screen frame in the rectangle: centred, at the scale, or smaller where the plate (and, when they are
/// drawn, the bolts, also those placed off the plate) would not fit.
PLATE_SCREEN Fit_Plate_Screen(const END_PLATE& record, double scale, int x1, int y1, int x2, int y2, DRAWN_BOLTS bolts);
/// The rectangle's background, the plate (with its FE mesh when asked), an editor section's cut-out and the beam's
/// section: the joint as the drawings show it, without bolts and marks.
void Draw_Plate_with_Section(const END_PLATE& record, const PLATE_SCREEN& screen, int x1, int y1, int x2, int y2,
                             bool mesh);

/// The directions of the section's axes y' and z' on the plate, in radians as Draw_Screen_Arrow takes them (0 to
/// the left, π/2 downward): turned by the rotation; an angle's axes lie across its legs, a mirrored Z reverses y'.
struct SECTION_AXES
{
    double Y = 0.0, Z = 0.0;
};
SECTION_AXES Section_Axes_on_Screen(const END_PLATE& record);
