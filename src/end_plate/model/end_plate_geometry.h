#pragma once
// The geometry check of an end-plate joint: makes the record consistent and reports what cannot be calculated.
// It runs after every change — at the end of reading and of setting defaults, in every recalculation, after the
// pages return, after an import, and at the head of the output list, where its findings become list lines.
//
// It checks the embedded records, places the profile on the plate, builds the plate outline and the generated
// bolt arrangements, tests profile, bolts and openings against the plate, checks the bolt distances
// (EN 1993-1-8 Table 3.3), sets the standard FE and plastic parameters, derives the bolt resistances, preloads and
// spring stiffnesses, the fire reduction factors (EN 1993-1-2 Annex D) and the single fillet welds.

#include <cstdio>
#include <string>
#include <vector>

struct END_PLATE;
struct SPACING_EXCESS;

/// Returns 1 when the joint cannot be calculated as entered, else 0; warnings do not change the result. Every
/// finding is reported and the check goes on, so that one call lists every problem. With an output list the
/// findings become list lines; with show also host message boxes. detail > 0 asks the spacing check for detailed
/// output and is handed to the fire validation.
int Check_End_Plate_Geometry(END_PLATE* record, std::FILE* output, int detail, int show);

/// The bolt in use nearest to bolt i (from 0) and its centre distance in mm; Index -1 when there is no other bolt.
/// Of equally near bolts the lowest-numbered.
struct NEAREST_BOLT
{
    int Index = -1;
    double Distance = 0.0;
};
NEAREST_BOLT Find_Nearest_Bolt(const END_PLATE& record, int i);

/// The bolts (numbers from 1) that the last geometry check found inside a closed hollow section that the plate does
/// not open: nobody can reach their nuts, so they cannot be fitted without access holes, and the joint as drawn is
/// no proof. The list, the results tab and the drawing all read this one finding.
std::vector<int> Bolts_inside_Closed_Section(const END_PLATE& record);

/// The line of an exceeded maximum of EN 1993-1-8, Table 3.3; nothing for none.
void Write_Spacing_Excess(std::FILE* list, const SPACING_EXCESS& excess);
/// "Schraube 3 innerhalb des Hohlprofils" or "Schrauben 1, 2 innerhalb des Hohlprofils"; empty without such bolts.
std::string Bolts_inside_Closed_Section_Text(const END_PLATE& record);
