#pragma once
// The checks of one load case of a welded connection: the member's cross-section (EN 1993-1-1, 6.2) and the welds
// as a line cross-section (EN 1993-1-8, 4.5.3). The case's forces stand in its result, which receives the
// utilisations.

#include "connections/weld_lines/editor_section_welds.h"
#include "connections/weld_lines/weld_line_section.h"
#include "connections/welds/weld_connection.h"

#include <cstdio>

/// Results of Check_Weld_Connection_Section.
inline constexpr int Section_Check_Ok = 0;
inline constexpr int Section_Check_Failed = 1;
/// Failed, and the profile name looks damaged (14 characters): the user should choose the profile again.
inline constexpr int Section_Check_Bad_Name = 2;

/// What one run of the check on the thin-walled section means for the case.
enum WELD_SECTION_OUTCOME_KIND : int
{
    WELD_SECTION_CHECKED = 0,        ///< the utilisations stand
    WELD_SECTION_NOT_CHECKABLE = 1,  ///< the check cannot be made for this section or grade
    WELD_SECTION_NOT_PROVED = 2,     ///< the section cannot be proved
    WELD_SECTION_REPEAT_ELASTIC = 3, ///< the plastic check is not possible: repeat it by the elastic method
};
struct WELD_SECTION_OUTCOME
{
    WELD_SECTION_OUTCOME_KIND Kind = WELD_SECTION_CHECKED;
    bool Grade_Unsupported = false; ///< not checkable because of the steel grade
    double U_section = 0.0, U_c_t = 0.0;
    bool Sets_U_c_t = false; ///< a failed check leaves the case's U_c_t as it stands
    int Result = Section_Check_Ok;
};
/// The outcome of the result word of Check_Cross_Section_Resistance with its utilisations U and U_ct; plastic: the
/// run was by a plastic method; damaged_name: the profile name has the length of a damaged one. A refused check
/// sets U_section to -1; a check made stores its utilisations as Judged_Utilisation gives them.
WELD_SECTION_OUTCOME Judge_Weld_Section_Check(int word, bool plastic, double U, double U_ct, bool damaged_name);

/// How the member's section of a case was checked.
enum WELD_SECTION_ROUTE : int
{
    WELD_SECTION_UNLOADED = 0,    ///< every force 0.001 or less: nothing checked
    WELD_SECTION_CLOSED_FORM = 1, ///< the closed formulas of a standard shape (EN 1993-1-1, 6.2.1(7))
    WELD_SECTION_GENERAL = 2,     ///< the check on the thin-walled section, the closed form not applying first
};
/// One run of the check on the thin-walled section.
struct WELD_SECTION_ATTEMPT
{
    int Method = 0; ///< Stress_Method_*
    WELD_SECTION_OUTCOME Outcome;
};
/// A plastic check that cannot be proved is repeated elastically: at most two runs.
inline constexpr int Max_Weld_Section_Attempts = 2;

/// What the section check of a case found.
struct WELD_SECTION_FINDINGS
{
    WELD_SECTION_ROUTE Route = WELD_SECTION_UNLOADED;
    double Gamma = 0.0;             ///< the material factor: γ_M0, or γ_M under DIN 18800
    bool Closed_Form_Tried = false; ///< the plastic method of a standard shape tries its closed form first
    int Closed_Form_Result = 0;     ///< of Check_Standard_Section_Resistance, where tried
    WELD_SECTION_ATTEMPT Attempts[Max_Weld_Section_Attempts];
    int Attempt_Count = 0;
    WELD_SECTION_OUTCOME Outcome; ///< what the case takes, unless unloaded
};
/// The section check of the case's forces; prints nothing.
WELD_SECTION_FINDINGS Find_Weld_Connection_Section(const WELD_CONNECTION& connection,
                                                   const WELD_CONNECTION_RESULT& result);
/// "Querschnittsnachweis" with the text of the check as found, for the case's forces. The check on the thin-walled
/// section writes its text as it calculates: each run found is made once more, with the list.
void Write_Weld_Connection_Section(const WELD_SECTION_FINDINGS& findings, const WELD_CONNECTION& connection,
                                   const WELD_CONNECTION_RESULT& result, std::FILE* list, int detail);

/// The findings taken into the case's result, with their lines written; the findings' result.
int Check_Weld_Connection_Section(const WELD_CONNECTION* connection, WELD_CONNECTION_RESULT* result, std::FILE* list,
                                  int detail);

/// What the weld check of a case found, from which its part of the list is written.
struct WELD_CONNECTION_WELDS
{
    bool Tested = false;    ///< false for an editor section without a throat: nothing is tested or written
    bool Editor = false;    ///< an editor section: Editor_Found holds its check, Found only the record it left
    WELD_LINE_CHECK Record; ///< the record of the case as filled for the check
    WELD_LINE_FINDINGS Found;
    EDITOR_SECTION_WELD_FINDINGS Editor_Found;
    int Result = 0; ///< as Check_Weld_Connection_Welds gives it
};
/// The weld line check of the case into welds, the result receiving U_welds; keeps what a list with the options of
/// shown will print; prints nothing. The result as Check_Weld_Connection_Welds gives it.
int Find_Weld_Connection_Welds(WELD_CONNECTION& connection, WELD_CONNECTION_RESULT& result,
                               const WELD_LINE_REPORT& shown, WELD_CONNECTION_WELDS& welds);
/// The heading and the report of the weld check as found; nothing when nothing was tested.
void Write_Weld_Connection_Welds(const WELD_CONNECTION_WELDS& welds, const WELD_LINE_REPORT& report);

/// The result of the weld line check (0 ok), or 0 when nothing is tested.
int Check_Weld_Connection_Welds(WELD_CONNECTION* connection, WELD_CONNECTION_RESULT* result, std::FILE* list,
                                int detail, int sketches, int intermediate_results);

/// The weld line check's record of a case: the connection's slots, throats and lengths as the profile type takes
/// them (all-round throats, split flange welds), switches and forces. For tests and the checks.
void Fill_Weld_Line_Check_of_Case(const WELD_CONNECTION& connection, const WELD_CONNECTION_RESULT& result,
                                  WELD_LINE_CHECK& record);
