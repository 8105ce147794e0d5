#pragma once
// The parts list of a standard shape: rectangles and, for rolled profiles, fillet spandrels, in the profile's own
// frame (p rightward from the left edge, z downward from the top edge, mm). Area, centroid, second moments and
// plastic moduli of the shapes built from rectangles all come from it.

#include "sections/profiles/steel_profile.h"

#include <vector>

struct PROFILE_RECTANGLE
{
    double width, height; ///< along p and along z
    double p, z;          ///< centre
};

struct PROFILE_SPANDREL
{
    double area; ///< positive added, negative removed
    double p, z; ///< centroid
};

struct PROFILE_PARTS
{
    std::vector<PROFILE_RECTANGLE> rectangles;
    std::vector<PROFILE_SPANDREL> spandrels;
};

/// The parts of types 1, 3 to 8 and 10 to 16; false for the other types.
bool Build_Profile_Parts(const STEEL_PROFILE& profile, PROFILE_PARTS* parts);

struct PARTS_MOMENTS
{
    double A = 0.0;
    double S_p = 0.0, S_z = 0.0;             ///< first moments about the left and the top edge
    double p_s = 0.0, z_s = 0.0;             ///< centroid (0 for an area of 0.001 or less)
    double I_y = 0.0, I_z = 0.0, I_yz = 0.0; ///< about the centroid; I_yz = Σ A (p_s − p)(z − z_s)
};

PARTS_MOMENTS Calc_Parts_Moments(const PROFILE_PARTS& parts);
/// Plastic moduli about the horizontal (y) and vertical (z) axes through the equal-area lines.
void Calc_Parts_Plastic_Moduli(const PROFILE_PARTS& parts, double* W_pl_y, double* W_pl_z);
