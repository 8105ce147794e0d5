#pragma once
// The national annex of a position: the section "ACTIV_NADNAME" that follows the
// position's records in its data file, the old section "ACTIV_NAD_EC2", the host variables
// "NVO_EC<n>_NAD_Version" and the Eurocode groups the program uses.
//
// Loading a position: Read_NAD_Section_of_Data on the open file behind its records.
// Saving: Save_NAD_with_Data behind the records.

#include <cstdio>

/// Writes "\n\nACTIV_NADNAME\n" and the current annex name quoted; 0 written, else 1.
int Write_NAD_of_Data(std::FILE* stream);
int Save_NAD_with_Data(std::FILE* stream, int unused);

/// Activates the annex named in the section, "Deutschland" without one. Returns what
/// Set_NAD_of_Data or the activation returns.
int Read_NAD_of_Data(std::FILE* stream);

/// Activates the named annex. Null: "Deutschland", the activation's result. When the
/// annex no longer exists "Deutschland" is activated and the warning says so: the installed
/// MISSING_NAD_SHEET, whose answer is returned, or else the "Warnung" message box (without a
/// screen a line on stderr) and 0, as for an annex taken as named.
/// "lokale Definitionen" stands for "Deutschland" and gives no warning.
int Set_NAD_of_Data(const char* name);

/// The warning that a position's annex is missing and `current` serves instead, on a sheet from
/// which the user may choose another annex; answers the activation's result after such a choice,
/// else 0. The user interface installs it when it opens the screen; null removes it.
using MISSING_NAD_SHEET = int (*)(const char* requested, const char* current);
void Install_Missing_NAD_Sheet(MISSING_NAD_SHEET sheet);

/// The question shown when the position's annex exists but its file cannot be read: it names the annex and the
/// reason, and may let the user choose another annex, whose activation's result it answers (else 0). Without one
/// the loader gives the message of Report_NAD_Load_Failure. The user interface installs it with the screen.
using UNREADABLE_NAD_QUESTION = int (*)(const char* name, const char* reason);
void Install_Unreadable_NAD_Question(UNREADABLE_NAD_QUESTION question);

/// 1 when the data file holds an old annex section (which is then read), else 0.
int Read_Old_NAD_of_Data(std::FILE* stream);

/// The name of the annex found in the old section, or "*** unbekannt ***".
const char* Old_NAD_Name();

/// The annex section behind a position's records, in either form: an old section activates the annex it
/// names (Read_Old_NAD_of_Data, then Set_NAD_of_Data with Old_NAD_Name), else Read_NAD_of_Data on the
/// same file. Returns what the activation returns.
int Read_NAD_Section_of_Data(std::FILE* stream);

/// Start-up hook; nothing to do.
void Init_NAD();

/// Publishes / reads the annex version of Eurocode n (0 to 9) as host variable
/// "NVO_EC<n>_NAD_Version". Set: 1 done, 0 for n above 9 or a version above 99.
int Set_NAD_Version_Env(unsigned eurocode, unsigned version);
int Get_NAD_Version_Env(unsigned eurocode);
/// Sets all ten variables when the version is below 100.
void Set_All_NAD_Version_Env(unsigned version);

/// Nonzero when the program uses a check of that Eurocode's group.
int Uses_NAD_EC2_Group();
int Uses_NAD_EC3_Group();
int Uses_NAD_EC5_Group();
int Uses_NAD_EC6_Group();
int Uses_NAD_EC9_Group();
int Uses_NAD_Extra_Group();

/// The EN 1990 load factors when the program uses any Eurocode group; returns what
/// Print_NAD_EC0_Parameters returns, else 0.
int Print_NAD_EC0_if_Used(std::FILE* file);

/// The parameter tables of every Eurocode group the program uses, in the order EN 1992,
/// EN 1993, EN 1995, EN 1996 and EN 1999.
void Print_Used_NAD_Parameters(std::FILE* file);
