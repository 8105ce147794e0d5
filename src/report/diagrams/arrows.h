#pragma once
// Single arrows for output-list pictures: an arrow with its tip at a point in three head styles, the same with a
// text behind its tail, an arrow between two points, a curved moment arrow, vertical and horizontal point-load
// arrows with a text, and an axis arrow with a cross tick at its base. Each writes its records inside a saved
// graphic state. Angles are radians counter-clockwise from the x axis; texts are written as they stand.

/// Head styles.
enum OLI_ARROW_STYLE : int
{
    OLI_ARROW_OPEN = 0,     ///< three lines
    OLI_ARROW_OUTLINED = 1, ///< the shaft and the outlined head
    OLI_ARROW_FILLED = 2,   ///< the shaft and the filled head
};

/// Length L, head length hl and head width hw in model units; other styles draw nothing.
void Draw_OLI_Arrow_at_Point(double x, double y, double angle, double L, double hl, double hw, int style);
/// The same with a text behind the tail, in the text height (picture units).
void Draw_OLI_Labelled_Arrow(double x, double y, double angle, double L, double hl, double hw, int style,
                             double text_height, const char* text);
/// The tip at (x1, y1), the tail at (x2, y2).
void Draw_OLI_Arrow_between_Points(double x1, double y1, double x2, double y2, double hl, double hw, int style);
/// An arc about (cx, cy) of radius |r| from the start to the end angle; with a text a head at its end that points
/// along the arc, and the text behind it. Without a text the arc has no head.
void Draw_OLI_Moment_Arrow(double cx, double cy, double r, double start, double end, double hl, double hw, int style,
                           double text_height, const char* text);
/// A point load of length L (model units) pointing down onto (x, y), the text above its tail.
void Draw_OLI_Vertical_Load_Arrow(double x, double y, double L, const char* text);
/// A point load pointing left onto (x, y), the text beyond its tail.
void Draw_OLI_Horizontal_Load_Arrow(double x, double y, double L, const char* text);
/// An axis of `size` picture units from (x, y) at the angle, with a cross tick at its base and its name beyond
/// the tip.
void Draw_OLI_Axis_Arrow(double x, double y, double size, double angle, const char* text);
