#pragma once
// Sketches in world coordinates inside the current widget area. A transform (origin x0, y0,
// angle A in radians, scale S) maps world units to the area's content pixels:
//   u = S x - x0, v = S y - y0;  px = u cos A + v sin A,  py = v cos A - u sin A,
// rounded half away from zero. With the start values (0, 0, 0, 1) world units are pixels.
// Every shape becomes view-area items of the current widget area: lines in the widget text
// colour, filled shapes in the widget background.

void Set_World_Transform(double x0, double y0, double angle, double scale);
double Get_World_Scale();
/// In-place conversion of one point, world to content pixels (unrounded) and back.
void World_to_Widget_Pixels(double& x, double& y);
void Widget_Pixels_to_World(double& x, double& y);
/// The distance in pixels between two world points.
double World_Pixel_Distance(double x1, double y1, double x2, double y2);
/// 0 suppresses lines, rectangles, circles, arcs and polylines (not filled shapes nor
/// dimension lines).
void Set_World_Lines_Visible(int flag);

void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
/// An axis-parallel filled box between the two converted corners.
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
/// A 72-gon through (x + r, y) in steps of 5 degrees.
void Draw_World_Circle(double x, double y, double r);
/// From the start angle in steps of 5 degrees while below the end angle (span below 360).
void Draw_World_Arc(double x, double y, double r, double start, double end);
void Draw_World_Polyline(int count, const double* xs, const double* ys);
/// The disc as a union of inscribed boxes.
void Fill_World_Circle(double x, double y, double r);
/// A filled polygon; each polygon keeps its own points, so the area may draw it again later.
void Fill_World_Polygon(int count, const double* xs, const double* ys);
/// Modes of Draw_World_Dimension_Line: how the given coordinates are read.
enum DIMENSION_MODE : int
{
    DIMENSION_PIXEL_POINTS = 0, ///< both points in content pixels
    DIMENSION_PIXEL_FIRST = 1,  ///< point 1 in pixels, point 2 in world units
    DIMENSION_PIXEL_SECOND = 3, ///< point 2 in pixels, point 1 in world units
    DIMENSION_WORLD = 2,        ///< both in world units (any other mode too)
};
/// A dimension line 5 px beyond both points with cross lines reaching `extension` px to the
/// side of positive local y and 5 px to the other.
void Draw_World_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double extension);
