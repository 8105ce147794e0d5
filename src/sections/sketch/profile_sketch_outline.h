#pragma once
// The outline, welds and leg numbers of one profile type as drawn by Sketch_Profile.
//
// The sketch builds its own outline with quarter arcs of four 22.5-degree chords: every corner takes five points
// (start on the first face, three inner points, end on the second face), so each type has a fixed point count.
#include "sections/profiles/steel_profile.h"

#include <array>

/// Placement and style of one sketch outline.
struct SKETCH_FRAME
{
    double y0 = 0.0, z0 = 0.0; ///< anchor, mm
    double angle = 0.0;        ///< radians, about the anchor
    int flip = 0, mirror = 0;  ///< the orientation switches of PROFILE_SKETCH
    int options = 0;           ///< PROFILE_SKETCH_OPTIONS
    int fill_colour = -1, line_width = 1, line_colour = 0;
};

/// The four corner sizes of Get_Profile_Corner_Sizes: top and bottom root, top and bottom toe, mm.
struct SKETCH_CORNERS
{
    double r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0;
};

inline constexpr int Sketch_Outline_Size = 50;
inline constexpr int Sketch_Inner_Size = 30;

/// The fill polygon and its edges.
struct SKETCH_OUTLINE
{
    std::array<double, Sketch_Outline_Size> y{}, z{};
    int n = 0;           ///< points of the fill polygon
    int outer_edges = 0; ///< closed chain of the first points drawn as edges
    std::array<double, Sketch_Inner_Size> inner_y{}, inner_z{};
    int inner_edges = 0; ///< closed chain of the inner points drawn as edges (0: none)
};

/// The outline of the types with a polygon outline (not the round bar and the tube), before the rotation.
SKETCH_OUTLINE Build_Sketch_Outline(const STEEL_PROFILE& p, const SKETCH_FRAME& frame, const SKETCH_CORNERS& r);

/// The attached plates of a sketch, as Sketch_Profile passes them on (plates not owned).
struct SKETCH_PLATES
{
    int web_plate_count = 0;
    const STEEL_PLATE* web_plate = nullptr;
    int web_plate_weld_kind = 0;
    double web_plate_weld_size = 0.0;
    int stiffeners = 0;
    const STEEL_PLATE* stiffener_plate = nullptr;
    double stiffener_corner_cut = 0.0;
    int stiffener_alignment = 0;
};

/// Doubler plates on the web of I- and T-shaped sections with their welds, at the web between the root radii.
void Draw_Sketch_Web_Plates(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r,
                            const SKETCH_PLATES& plates);
/// Transverse stiffeners on both sides of the web between the flanges, seen in the section.
void Draw_Sketch_Stiffeners(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r,
                            const SKETCH_PLATES& plates);

/// Draws the whole section of a type: fill, edges, leg numbers, weld marks, stiffeners and web plates.
void Draw_Sketch_Section(const STEEL_PROFILE& p, const SKETCH_FRAME& frame, const SKETCH_CORNERS& r,
                         const SKETCH_PLATES& plates);
