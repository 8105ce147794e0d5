#pragma once
// Composite drawers of joint details in output-list pictures: bands, corner wedges, bolt outlines, rotated
// rectangles, slotted holes, weld and radius labels and hexagon nuts and bolt ends seen from the side. They follow
// the conventions of sketch_primitives.h: model coordinates, palette indices, fill patterns, width codes, and a
// saved graphic state around each drawer. Directions 0..3 turn a figure by 0, 90, 180 and 270 degrees.

/// A bolted plate pack in section, described in its direction-0 frame: the bolt axis runs through (y, z) along +y
/// from the head to the nut. Lengths in model units (mm).
struct BOLTED_PLATE_PACK
{
    double y = 0.0, z = 0.0; ///< the bolt axis at the head-side face of the plate pack
    double grip = 0.0;       ///< plate pack thickness: the nut-side face lies at y + grip
    double pack_width = 0.0; ///< extent of the plates drawn across the axis, centred on it
    double bolt_diameter = 0.0;
    double washer_thickness = 0.0, washer_width = 0.0; ///< one washer under the head, one under the nut
    double head_height = 0.0, head_width = 0.0;        ///< head size along the axis and its width across
    double nut_height = 0.0, nut_width = 0.0;
    double tip_length = 0.0; ///< the bolt end standing out of the nut
    int fill_colour = -1;    ///< plates in fill_pattern, head, nut and bolt end in the plain pattern; -1 no fill
    int fill_pattern = 0;    ///< of the plates
    int colour_switch = 0;   ///< >= 0: outlines in the drawing colour, washers solid brown; else both in fill_colour
};

/// Writes the value with "%d"; answers the length written.
int Format_Integer_Text(char* buffer, int value);

/// Rotate_Points of 1, 4 or 6 points.
void Rotate_Single_Point(double y[], double z[], double cy, double cz, double angle);
void Rotate_Four_Points(double y[], double z[], double cy, double cz, double angle);
void Rotate_Six_Points(double y[], double z[], double cy, double cz, double angle);

/// The quadrilateral along (y1, z1)-(y2, z2) widened by the offset (dy, dz) split to both sides.
void Sketch_Band(double y1, double z1, double y2, double z2, double dy, double dz, int fill_colour, int fill_pattern,
                 int line_width, int line_colour);
/// A right-angled wedge in quadrant 0..3 (start angle 0, pi/2, pi, 3pi/2); another quadrant draws nothing.
void Sketch_Corner_Wedge(double y, double z, double leg, int quadrant, int fill_colour, int line_width,
                         int line_colour);
/// Sketch_Circle_16 for a radius above 0.1.
void Sketch_Circle_16_if_Visible(double y, double z, double r, int fill_colour, int fill_pattern, int line_width,
                                 int line_colour);
/// Shank circle, hexagon and outer circle of a bolt, unfilled and solid, each for a radius above 0.1.
void Sketch_Bolt_Outlines(double y, double z, double outer_radius, double hexagon_radius, double inner_radius,
                          int line_width, int line_colour);
/// The width by height rectangle about the centre turned by the angle (radians); the outline in the width in force.
void Sketch_Rotated_Rectangle(double cy, double cz, double width, double height, double angle, int fill_colour,
                              int fill_pattern, int line_width, int line_colour);
/// A slotted hole of radius r with the centre distance d, turned by the angle in degrees; nothing for r below 0.1 or
/// d below r - 0.01.
void Sketch_Slot(double cy, double cz, double r, double d, double angle_degrees, int fill_colour, int fill_pattern,
                 int line_width, int line_colour);
/// A fillet-weld symbol: a leader from the point to the knee, the reference line with the throat "a5" and the weld
/// triangle (two for a double weld). Direction 0 and 3 lead towards +y, 1 and 2 towards -y; 0 and 1 lie at -z.
void Sketch_Single_Weld_Label(double y, double z, double a, int direction, double text_height, int fill_colour,
                              int line_width, int line_colour);
void Sketch_Double_Weld_Label(double y, double z, double a, int direction, double text_height, int fill_colour,
                              int line_width, int line_colour);
/// The radius text "r15" at the knee of a single weld label; nothing for a radius below 0.001.
void Sketch_Radius_Label(double y, double z, double r, int direction, double text_height, int line_colour);
/// A hexagon nut or bolt head seen from the side: the middle part of length m between the near chamfer n (at the
/// point) and the far chamfer f, across the diameter d with chamfers d/12. colour_switch >= 0: outlines in the
/// drawing colour, else in the fill colour.
void Sketch_Nut_Side_View(int direction, int fill_colour, double y, double z, double m, double f, double n, double d,
                          int colour_switch);
void Sketch_Nut_Side_View_Rotated(double angle, int fill_colour, double y, double z, double m, double f, double n,
                                  double d, int colour_switch);
/// The bolt end standing out of the nut: length from the point, chamfer 0.15 d.
void Sketch_Bolt_Tip(int direction, int fill_colour, double y, double z, double d, double length, int colour_switch);
/// A bolted plate pack in section along direction 0..3 (another direction draws nothing): the plates as a filled
/// band with their two faces drawn, a washer at each face when thicker than 0.1, the head (middle 0.8 and a
/// chamfer 0.2 of its height at the free face), the nut (middle 0.7 and chamfers 0.15 of its height) and the bolt
/// end. Each part of a size of 0.1 or less is left out.
void Sketch_Bolt_Assembly(const BOLTED_PLATE_PACK& pack, int direction);
/// The same turned by the angle (radians) about (y, z); here the head takes a middle 0.8 and a chamfer 0.4 of its
/// height, 1.2 head heights in all.
void Sketch_Bolted_Plates_Rotated(const BOLTED_PLATE_PACK& pack, double angle);
