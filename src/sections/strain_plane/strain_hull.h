#pragma once
// Ultimate strain hull: for a direction of the strain gradient the section becomes two point sets
// (position across the section, limit strain) whose convex hulls bound every admissible strain line.
// A parameter from 0 (uniform compression) over 16 (balanced) to 33 (uniform tension) walks through
// the ultimate states. Used only by sections in hull mode (Section_Hull_Mode).

#include "sections/strain_plane/section.h"

struct HULL_POINT
{
    double x = 0.0;                       ///< frame y of the node
    double y = 0.0;                       ///< limit strain there
    const XMASQUE_NODE* node = nullptr;   ///< null for the pivot point
    const XMASQUE_GROUP* group = nullptr; ///< null for the pivot point
};

struct HULL_BUFFER
{
    double angle = 0.0; ///< the frame angle the hull was built for
    std::vector<HULL_POINT> compression;
    std::vector<HULL_POINT> tension;
    std::vector<double> compression_slopes;
    std::vector<double> tension_slopes;
    double start_slope = 0.0;
    double diagonal_slope = 0.0;
    double end_slope = 0.0;
    int capacity = 0;
    int compression_top = -1; ///< index of the compression hull's highest vertex
    int diagonal_compression = -1;
    int diagonal_tension = -1;
    int tension_top = -1;
};

/// Request of Get_Hull_Ultimate_Strain_Plane: angle increment and parameter t.
struct HULL_REQUEST
{
    double angle = 0.0;
    double t = 0.0;
};

int Convex_Hull(XMASQUE_SECTION* section);
int Get_XMASQUE_Hull(XMASQUE_SECTION* section);
int Get_Hull_Ultimate_Strain_Plane(XMASQUE_SECTION* section, const HULL_REQUEST* request, STRAIN_PLANE* out);
/// Orders points by x, then by y, ascending.
int Compare_Hull_Points(const HULL_POINT& a, const HULL_POINT& b);
void Free_Hull_Buffer(XMASQUE_SECTION* section);
