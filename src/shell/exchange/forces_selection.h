#pragma once
// Internal forces of another component of the project: the forces selection tool ("LastWahl" in EXEC) is started on
// the component's export file (".EX2", taken out of the component's archive when it is archived), the user picks
// force sets there, and the tool's answer is read into the imported force sets (shell/exchange/imported_forces.h).

#include "shell/exchange/imported_forces.h"

#include <string>
#include <vector>

struct COMPONENT_CHOICE;
struct COMPONENT_FORCE_SETS;

/// The title of the tool's window and the bytes of it that identify the window.
inline constexpr const char* Forces_Selection_Window = "NVO - Schnittgrößenauswahl";
inline constexpr int Forces_Selection_Window_Length = 26;
/// The tool's answer in TEMP.
inline constexpr const char* Forces_Selection_Answer_Name = "LastWahl.res";
/// The member of a component's archive that holds its export, and where it is put.
inline constexpr const char* Archived_Export_Name = "AAAA.EX2";

/// Starts the tool on the export file with the four numbers a .. d (and the extra texts) and waits until its window
/// has closed: 1 when it ran, 0 when it is open already (the user is told), EXEC is unset or it cannot be started.
int Run_Forces_Selection(const std::string& export_file, int a, int b, int c, int d,
                         const std::vector<std::string>& extra);

/// Runs the tool on the component's export and reads its answer: the number of sets, 0 on any failure (no valid
/// sets then). A component given becomes the last component; none asks whether to take the last one again, else runs
/// the component selection. The answer of an earlier run is removed first, so that it is never taken for a new one.
/// a is the most sets taken.
int Import_Forces_from_Component(const COMPONENT_CHOICE* component, int a, int b, int c, int d);
int Import_Forces_from_Chosen_Component(int a, int b, int c, int d);
/// The multi-cut variant for the cuts named by the extra texts (at most Max_Multi_Cuts).
int Import_BeamCutMultiResults0(const COMPONENT_CHOICE* component, int a, int b, int c, int d,
                                const std::vector<std::string>& cuts);
/// The path of the last chosen component, null when none.
const char* Get_Last_Component_Path();

/// The loads tab's service: the component selection, then its force sets as N, V_y, V_z, M_x, M_y, M_z in kN and kNm
/// with the component's name, last action and the first set's control point. The number of sets, 0 on a break.
int Import_Component_Forces_for_Loads(int max_sets, COMPONENT_FORCE_SETS* sets);
/// The loads tab's service for a component already chosen (the same without the selection tool).
int Import_Forces_of_Component_for_Loads(const COMPONENT_CHOICE& component, int max_sets, COMPONENT_FORCE_SETS* sets);
