#pragma once
// Small sections for the outline tests, and the area and extents enclosed by the built outlines.

#include "sections/thin_walled/line_outlines.h"
#include "sections/thin_walled/topology.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace outline_test {

/// Area enclosed by the valid pieces of all outlines (shoelace over finely sampled pieces), cm2.
inline double Outline_Area()
{
    constexpr int Samples = 400;
    double area = 0.0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        for (const VIRE_OUTLINE_PIECE& piece : L->outline) {
            if (!Is_Valid_Outline_Piece(piece)) {
                continue;
            }
            const int n = Is_Arc_Outline_Piece(piece) ? Samples : 1;
            double y0 = 0, z0 = 0;
            Get_VIRE_Line_Point(-1.0, &piece, &y0, &z0);
            for (int i = 1; i <= n; ++i) {
                double y1 = 0, z1 = 0;
                Get_VIRE_Line_Point(2.0 * i / n - 1.0, &piece, &y1, &z1);
                area += 0.5 * (y0 * z1 - y1 * z0);
                y0 = y1;
                z0 = z1;
            }
        }
    }
    return area;
}

/// True when every line's pieces join end to start and close around the line.
inline bool Outlines_Are_Closed(double tolerance = 1e-9)
{
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        for (int k = 0; k < Outline_Piece_Count; ++k) {
            const VIRE_OUTLINE_PIECE& a = L->outline[k];
            const VIRE_OUTLINE_PIECE& b = L->outline[(k + 1) % Outline_Piece_Count];
            if (!Is_Built_Outline_Piece(a) || !Is_Built_Outline_Piece(b) ||
                std::hypot(a.y2 - b.y1, a.z2 - b.z1) > tolerance) {
                return false;
            }
        }
    }
    return true;
}

/// IPE 300 (EN 10365): h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm, as five lines on the centre lines, in cm.
inline void Build_IPE_300()
{
    constexpr double h = 30.0, b = 15.0, tw = 0.71, tf = 1.07, r = 1.5;
    const double zf = (h - tf) / 2;
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, zf);
    Add_VIRE_Node(2, 0, -zf);
    Add_VIRE_Node(3, b / 2, zf);
    Add_VIRE_Node(4, -b / 2, zf);
    Add_VIRE_Node(5, b / 2, -zf);
    Add_VIRE_Node(6, -b / 2, -zf);
    // Web from the top to the bottom: its face q = +1 (left of travel) lies on +y.
    const VIRE_LINE_PROPS web = {tw, tw, 0, 0, 0, r, r, r, r};
    Add_VIRE_Line(1, Line_Plate, 1, 2, &web);
    // Flange halves from the web outward; the inner face is the one towards the web's other end.
    const VIRE_LINE_PROPS top_right = {tf, tf, 0, 0, 0, 0, r, 0, 0};    // +y: inner face q = -1 (-z)
    const VIRE_LINE_PROPS top_left = {tf, tf, 0, 0, 0, r, 0, 0, 0};     // -y: inner face q = +1 (-z)
    const VIRE_LINE_PROPS bottom_right = {tf, tf, 0, 0, 0, r, 0, 0, 0}; // +y: inner face q = +1 (+z)
    const VIRE_LINE_PROPS bottom_left = {tf, tf, 0, 0, 0, 0, r, 0, 0};  // -y: inner face q = -1 (+z)
    Add_VIRE_Line(2, Line_Plate, 1, 3, &top_right);
    Add_VIRE_Line(3, Line_Plate, 1, 4, &top_left);
    Add_VIRE_Line(4, Line_Plate, 2, 5, &bottom_right);
    Add_VIRE_Line(5, Line_Plate, 2, 6, &bottom_left);
}

} // namespace outline_test
