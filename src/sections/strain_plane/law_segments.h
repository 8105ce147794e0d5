#pragma once
// Compiles the material law of a stress-strain line into at most ten pieces in ascending strain
// order (COMPILED_LAW), each a simple curve over a strain interval, and fills the line's
// pre-strain plane. The stress integration evaluates only these pieces.

#include "sections/strain_plane/section.h"

/// Options all zero: used when a caller gives none.
extern const STRAIN_PLANE_OPTIONS Default_Strain_Plane_Options;

/// Compiles one line with the options (null: the defaults). Returns 0 for a null line.
int Build_Stress_Strain_Segments(XMASQUE_STRESS_STRAIN_LINE* line, const STRAIN_PLANE_OPTIONS* options);

/// Compiles every line of the section with its options, records whether any line has a pre-strain
/// (Section_Has_Pre_Strain) and sets Section_Segments_Valid. Returns 1 when every line was built.
int Build_All_Stress_Strain_Segments(XMASQUE_SECTION* section);

enum LAW_SIDE : int
{
    Law_Both_Sides = 0,
    Law_Tension_Side = 1,     ///< pieces ending at or below 0 carry no stress
    Law_Compression_Side = 2, ///< pieces ending above 0 carry no stress
};

/// Compiles all lines and then empties the pieces of the other side (Law_Both_Sides: none).
int Build_Stress_Strain_Segments_One_Sided(XMASQUE_SECTION* section, int side);
