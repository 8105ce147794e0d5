#pragma once
// Drawing primitives of profile sketches in output-list pictures, and the parameter record of a sketch.
//
// Every primitive takes model coordinates (y, z) of the current picture; the picture writer turns, scales
// and mirrors them and copies lines, texts and fills into the plot file while one is open. Colours are
// Plot_Palette indices (an index outside 0..29 or an unset entry keeps the colour in force), fill patterns
// 0..64 (64 solid) and line widths are the codes of record " 4 n". A negative fill colour means no fill, a
// negative line width or colour no outline. Each primitive brackets its records with a saved graphic state,
// so nothing it sets leaks into the picture. Angles are radians.
#include "sections/profiles/steel_profile.h"

/// Parameter record of Sketch_Profile; Init_Profile_Sketch clears every field.
struct PROFILE_SKETCH
{
    double origin_y, origin_z;    ///< anchor of the sketch, picture model coordinates
    double spare_1, spare_2;      ///< not read
    double scale;                 ///< model mm per picture cm; below 1e-8 the sketch chooses it and opens its picture
    int fill_colour;              ///< section fill; negative: none
    int line_width;               ///< outline width code
    int line_colour;              ///< outline colour
    int flip;                     ///< 1: turns angles, tees and cut tees over; puts the marks on the other side
    int mirror;                   ///< 1: mirrors flat bars, angles, channels and Z sections about y = origin y
    const STEEL_PROFILE* profile; ///< not owned
    int web_plate_count;          ///< 0 none, 1 on the -y side of the web, 2 on both sides
    const STEEL_PLATE* web_plate; ///< thickness and width along the web; not owned
    int web_plate_weld_kind;      ///< Web_Plate_Through_Welds: plate ends welded through; else fillet welds
    double web_plate_weld_size;   ///< fillet leg at the plate ends, mm
    int stiffeners;               ///< nonzero: a transverse stiffener on each side of the web
    const STEEL_PLATE* stiffener_plate; ///< thickness, width = outstand, length = height; not owned
    double stiffener_corner_cut;        ///< snip radius at the web-flange corners, mm
    int stiffener_alignment;            ///< a shortened stiffener: 0 stands on the far flange, else hangs
    double rotation;                    ///< degrees, about the anchor
};

inline constexpr int Web_Plate_Through_Welds = 2;

/// Clears the record; answers it.
PROFILE_SKETCH* Init_Profile_Sketch(PROFILE_SKETCH* sketch);

/// Turns n points about (cy, cz) by the angle in place: y' = cy + dy c + dz s, z' = cz + dz c - dy s.
/// Quarter turns take exact sines and cosines; an angle below 0.001 in size or n below 1 changes nothing.
void Rotate_Points(double cy, double cz, double y[], double z[], int n, double angle);
void Rotate_Point(double& y, double& z, double cy, double cz, double angle);

/// A closed polygon of n points, filled in the fill colour and pattern, its edges in the line colour and width.
void Sketch_Polygon(int n, const double y[], const double z[], int fill_colour, int fill_pattern, int line_width,
                    int line_colour);
/// The rectangle (y1, z1), (y1, z2), (y2, z2), (y2, z1) as Sketch_Polygon.
void Sketch_Rectangle(double y1, double z1, double y2, double z2, int fill_colour, int fill_pattern, int line_width,
                      int line_colour);
/// Circle as an n-gon (1 <= n <= 64) from the top point (cy, cz + r) towards +y; nothing for r below 0.1.
void Sketch_Circle(double cy, double cz, double r, int n, int fill_colour, int fill_pattern, int line_width,
                   int line_colour);
/// Circle as a 16-gon and regular hexagon (a vertex at the top); outlined as one closed chain, with the width in
/// force when the width is negative. Nothing for a radius below 0.1.
void Sketch_Circle_16(int fill_colour, int fill_pattern, int line_width, double cy, double cz, double r,
                      int line_colour);
void Sketch_Hexagon(int fill_colour, int fill_pattern, int line_width, double cy, double cz, double r, int line_colour);
/// One bolt seen along its axis: the shank circle (inner radius), the hexagon of head or nut and a dashed circle
/// of the washer (dashed radius), each when its radius exceeds 0.1. A negative line colour draws all in grey.
void Sketch_Bolt_Circles(double cy, double cz, double dashed_radius, double hexagon_radius, double inner_radius,
                         int fill_colour, int fill_pattern, int line_colour, int line_width);
/// A solid triangle with two legs of length L from the apex at the start angle and start + opening (the angle
/// counts towards -z); its edges when the width is 0 or more. Nothing for a leg below 0.001.
void Sketch_Wedge(double y, double z, double leg, double start, double opening, int fill_colour, int line_width,
                  int line_colour);
/// A fillet-weld triangle at the corner (y, z) with the legs a1 along y and a2 along z; orientation 0: (-a1, +a2),
/// 1: (+a1, +a2), 2: (+a1, -a2), 3: (-a1, -a2); turned about the corner by the angle. Solid, edges width 1.
void Sketch_Weld_Triangle(int orientation, int fill_colour, int line_colour, double y, double z, double a1, double a2,
                          double angle);
