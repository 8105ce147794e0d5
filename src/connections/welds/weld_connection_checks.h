#pragma once
// The checks of one load case of a welded connection: the member's cross-section (EN 1993-1-1, 6.2) and the welds
// as a line cross-section (EN 1993-1-8, 4.5.3). The case's forces stand in its result, which receives the
// utilisations.

#include "connections/welds/weld_connection.h"

#include <cstdio>

/// Results of Check_Weld_Connection_Section.
inline constexpr int Section_Check_Ok = 0;
inline constexpr int Section_Check_Failed = 1;
/// Failed, and the profile name looks damaged (14 characters): the user should choose the profile again.
inline constexpr int Section_Check_Bad_Name = 2;

int Check_Weld_Connection_Section(const WELD_CONNECTION* connection, WELD_CONNECTION_RESULT* result, std::FILE* list,
                                  int detail);

/// The result of the weld line check (0 ok), or 0 when nothing is tested.
int Check_Weld_Connection_Welds(WELD_CONNECTION* connection, WELD_CONNECTION_RESULT* result, std::FILE* list,
                                int detail, int sketches, int intermediate_results);

/// The weld line check's record of a case: the connection's slots, throats and lengths as the profile type takes
/// them (all-round throats, split flange welds), switches and forces. For tests and the checks.
void Fill_Weld_Line_Check_of_Case(const WELD_CONNECTION& connection, const WELD_CONNECTION_RESULT& result,
                                  WELD_LINE_CHECK& record);
