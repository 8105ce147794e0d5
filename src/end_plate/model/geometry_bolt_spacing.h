#pragma once
// The bolt distances of the geometry check (EN 1993-1-8 Table 3.3): found first, then listed and shown. Internal to
// the end-plate record.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/geometry_check_steps.h"
#include "standards/materials/fastener_resistance.h"

#include <cstdio>
#include <vector>

namespace end_plate_geometry {

/// The edge distance and pitch (mm) that the spacing line of a bolt shows, measured to the nearest edge and bolt.
struct SPACING_SHOWN
{
    double Edge = 0.0, Pitch = 0.0;
};

/// A maximum of Table 3.3 that a bolt exceeds in one direction of the plate.
struct SPACING_EXCESS_FINDING
{
    SPACING_EXCESS Excess;
    bool Shown = false; ///< the bolt's spacing line already shows this distance (within 0.05 mm)
};

/// The distances of one bolt.
struct BOLT_SPACING_FINDING
{
    FASTENER Fastener;            ///< the bolt's, whose hole the pair line names
    double Edge = 0.0;            ///< mm, e: to the nearest edge of the plate (full rules only)
    NEAREST_BOLT Nearest;         ///< the nearest other bolt and its distance p
    bool Too_Close = false;       ///< p below the least pitch: 2.4 d0 with the full rules, else d0 (the holes overlap)
    bool Names_Pair = false;      ///< the list names the pair at this bolt: each pair too close is named once
    FASTENER_SPACING_TERMS Terms; ///< full rules only: e and p against the minima and maxima, p 0 for a pair too close
    std::vector<SPACING_EXCESS_FINDING> Excesses; ///< full rules only: the maxima exceeded in the four directions
};

/// The findings of the bolt distances of an end plate.
struct END_PLATE_BOLT_SPACING
{
    bool Full_Rules = false; ///< Check_Bolt_Spacing: every rule of Table 3.3; else only holes that overlap
    std::vector<BOLT_SPACING_FINDING> Bolts; ///< one a bolt in use
    bool Minimum_Missed = false;             ///< an error: a minimum missed, or two holes that overlap
    bool Maximum_Exceeded = false;           ///< full rules only; a hint, no error
    SPACING_EXCESS First_Excess;             ///< the first maximum exceeded, in the order of the bolts; Bolt 0: none
};

/// The maxima of Table 3.3 for bolt i in the four directions of the plate: in each, the pitch to the nearest bolt
/// ahead (within 45°), or without one the edge distance along it to the outline. Slotted holes have no maximum edge
/// distance. `shown` is what the bolt's spacing line shows.
std::vector<SPACING_EXCESS_FINDING> Find_Spacing_Excesses(const END_PLATE& record, const WORK_POLYGON& plate, int i,
                                                          const SPACING_SHOWN& shown, int weathering);

/// The distances of the bolts in use on the plate outline; it prints nothing. With Check_Bolt_Spacing each bolt's
/// edge distance and nearest pitch against the minima and maxima of Table 3.3 (weathering steel "S235 W", "S355 W"
/// by the plate's grade) and the pairs closer than 2.4 d0; without it only the pairs closer than d0.
END_PLATE_BOLT_SPACING Find_End_Plate_Bolt_Spacing(const END_PLATE& record, const WORK_POLYGON& plate);
/// The list lines of the findings: with intermediate results the heading and the hint of an exceeded maximum, and
/// with detail above 0 every bolt's spacing line and exceeded maximum; pairs too close and a missed minimum always.
void Write_End_Plate_Bolt_Spacing(const END_PLATE_BOLT_SPACING& spacing, std::FILE* list, bool intermediate,
                                  int detail);
/// The box of a missed minimum.
void Show_End_Plate_Bolt_Spacing(const GEOMETRY_CHECK& check, const END_PLATE_BOLT_SPACING& spacing);

} // namespace end_plate_geometry
