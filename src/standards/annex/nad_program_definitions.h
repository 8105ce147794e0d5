#pragma once
// Program definitions: which Eurocode groups and rules a program of the family uses.
//
// Every sub-folder of the program folder ("EXEC") may hold files APP<n>.DEF (n above 0,
// at most four digits). "#NADS" gives the group mask: above 0 the mask itself; below 0 the
// ten words that follow are the group strings of Eurocodes 0 to 9 (a word longer than one
// character, or "1", sets bit n); 0 or missing: the file is ignored. "#NAME" and
// "#SERVICE" give the quoted name (default: the folder's name) and service text (default
// "Bauteil"); "#GROUP" replaces the service text with the quoted text behind the line
// after it. Character i of a group string says whether rule or row i of that Eurocode's
// pages and outputs is shown (any character but '0' counts as shown).
//
// The running program is found by the host's application number of the current object.

#include <string>

/// Room of the definitions list.
constexpr int Program_Definition_Capacity = 300;
/// The Eurocodes 0 to 9 that carry group strings.
constexpr int Eurocode_Count = 10;

struct PROGRAM_DEFINITION
{
    std::string Name;                          ///< upper case
    std::string Service;                       ///< the service or group text
    std::string Group_Strings[Eurocode_Count]; ///< empty: none
    bool Has_Group_String[Eurocode_Count] = {};
    int Group_Mask = 0;         ///< bit n for Eurocode n
    int Application_Number = 0; ///< the number of the file name
    int Explicit_Groups = 0;    ///< 1 when "#NADS" was negative
};

/// Reads all program definitions once per run (retried while "EXEC" is not set), then
/// selects the running program.
void Scan_Program_Definitions();

/// The selected program's application number; 0 when no definition matches the host's.
int Program_NAD_Group();

/// 1 when item i of Eurocode n's pages and outputs is shown: always without a selected
/// program, for n above 9, and when the selected definition has no string for n;
/// otherwise when character i exists and is not '0'.
int NAD_Rule_Shown(int eurocode, int item);

/// 1 without a selected program, else the selected definition's explicit-groups flag.
int NAD_Groups_Explicit();

/// 1 when every rule is shown (no program selected).
int NAD_Show_All_Rules();

/// The display options: the index of the definition the pages and outputs are optimised
/// for, or -1 when every rule is shown.
int Selected_Program_Definition();
/// Optimises the display for definition `index` (its application number becomes the
/// selected one), or shows every rule for an index outside the definitions.
void Set_NAD_Display_Options(int index);

/// The definitions read (read only) and their count.
const PROGRAM_DEFINITION* Program_Definition(int index);
int Program_Definition_Count();

/// Forgets the definitions and the selection (tests).
void Reset_Program_Definitions();
