#pragma once
// The EN 1996 and EN 1999 parameters of the active annex in the output list.

#include <cstdio>

/// The EN 1999 output groups: 0 γM0, γM1 and the joints, 1 γM2, 2 the joints table.
struct NAD_EC9_OUTPUT_GROUPS
{
    bool Sections = false;
    bool Gamma_M2 = false;
    bool Joints = false;
};
extern NAD_EC9_OUTPUT_GROUPS NAD_EC9_Output_Groups;

/// The two EN 1996 groups from the running program: the ultimate-limit-state and
/// serviceability rows, and the accidental and seismic rows.
void Select_NAD_EC6_Output_Groups(bool& main_rows, bool& accidental_rows);

/// Sets the three EN 1999 groups from the running program.
void Select_NAD_EC9_Output_Groups();

/// The output tables; nothing without a file.
void Print_NAD_EC6_Parameters(std::FILE* file);
void Print_NAD_EC9_Parameters(std::FILE* file);
