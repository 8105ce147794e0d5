#pragma once
// The strain limits of the plastic FE model above which the list marks a value red: an expert may raise them (up to
// the elongation at fracture), but what a raised limit lets pass is no longer proved by the checks of this joint.

#include "end_plate/model/end_plate.h"

/// Largest plastic edge strain of the plate that the checks support, per mille (5 %, EN 1993-1-5, C.8).
inline constexpr double Edge_Strain_Limit = 50.0;
inline constexpr double Edge_Strain_Marked = 50.001;
/// Effective elongation factor f_t,ε of the bolts above which the bolt may fail before the plate yields.
inline constexpr double Strain_Factor_Limit = 0.25;
inline constexpr double Strain_Factor_Marked = 0.251;

/// The plastic plate's edge strain limit is above Edge_Strain_Limit.
inline bool Plate_Edge_Strain_Raised(const END_PLATE& joint)
{
    return joint.Check_Mode == CHECK_MODE_PLASTIC && joint.Max_Edge_Strain > Edge_Strain_Marked;
}

/// The plastic bolts' strain factor is above Strain_Factor_Limit.
inline bool Bolt_Strain_Factor_Raised(const END_PLATE& joint)
{
    return joint.Plastic_Bolts != 0 && joint.Bolt_Strain_Factor > Strain_Factor_Marked;
}
