#pragma once
// The welds of an editor section (profile kind 2), tested at every stress point of the section: the weld runs along
// every plate line, and each point's weld stress sigma_w = sqrt(sigma² + 3 tau²) is checked as a welded lap joint
// (EN 1993-1-8 4.5.3.3) between the plate and a plate element of thickness t2. Find_Editor_Section_Welds tests the
// points and keeps what it found; Write_Editor_Section_Welds prints that and calculates nothing.

#include "connections/weld_lines/weld_line_check.h"
#include "connections/welds/welded_lap_joint_check.h"

#include <cstdio>
#include <vector>

/// One tested stress point of the section, in mm and N/mm².
struct EDITOR_WELD_POINT
{
    int Number = 0;          ///< 1-based, in the order of the section's stress points; 0 for none
    double y = 0.0, z = 0.0; ///< the point's coordinates in the section
    double sigma = 0.0;      ///< normal stress, compression reduced by the share carried by contact
    double tau = 0.0;        ///< shear stress
    double sigma_w = 0.0;    ///< the weld stress (sigma² + 3 tau²)^1/2
    double t2 = 0.0;         ///< the plate thickness at the point; 2a for fillet welds
    double a = 0.0;          ///< the throat: t2 for a fully penetrated butt weld, t2/2 else
    double U = 0.0;          ///< the point's utilisation, -1 when its weld check failed
};

/// How far the check of an editor section's welds got.
enum EDITOR_WELDS_STAGE : int
{
    EDITOR_WELDS_NOT_TESTED = 0, ///< not an editor section, or no load: nothing to test
    EDITOR_WELDS_NO_STRESSES,    ///< a fillet weld without throat, or the section or its stresses cannot be formed
    EDITOR_WELDS_TESTED,         ///< every stress point was tested
};

/// What the check of an editor section's welds found, from which its list is written.
struct EDITOR_SECTION_WELD_FINDINGS
{
    EDITOR_WELDS_STAGE Stage = EDITOR_WELDS_NOT_TESTED;
    bool Full_Butt = false;                          ///< fully penetrated butt welds: the lines keep their thicknesses
    double Max_t2 = 0.0;                             ///< mm, the thickest line before the thickness 2a was given
    bool Rebuild_Failed = false;                     ///< the lines could not be given the thickness 2a
    std::vector<EDITOR_WELD_POINT> Points;           ///< every tested point, in order
    EDITOR_WELD_POINT Governing;                     ///< Number 0 when no point was tested
    bool Governing_Failed = false;                   ///< a point whose weld check failed governs
    WELDED_LAP_JOINT_CHECK_FINDINGS Governing_Check; ///< the weld check of the governing point
    int Result = 0;                                  ///< as Check_Editor_Section_Welds gives it
};

/// Tests the welds of an editor section at every stress point and sets the record's results (U_max, the governing
/// design values; the contact share clamped, the directional method cleared); prints nothing. Anything but an
/// editor section is left untouched.
EDITOR_SECTION_WELD_FINDINGS Find_Editor_Section_Welds(WELD_LINE_CHECK& record);
/// The list of the findings: detail below 1 writes nothing but the error line; from 1 the result line and the
/// governing point's weld check; the point table needs detail 2 and point_table. Calculates nothing.
void Write_Editor_Section_Welds(const WELD_LINE_CHECK& record, const EDITOR_SECTION_WELD_FINDINGS& findings,
                                std::FILE* list, int detail, int point_table);

/// 0 when the check ran without error or there is nothing to test (not an editor section, no load); 1 on an error,
/// with U_max -1: the section or its stresses cannot be computed, a fillet weld without throat, or a point check
/// failed. Find_Editor_Section_Welds, then Write_Editor_Section_Welds of what it found.
int Check_Editor_Section_Welds(WELD_LINE_CHECK* record, std::FILE* list, int detail, int point_table);
