#pragma once
// The loads table of the loads tab: one row per load combination, six internal forces in the display unit of the
// record (Loads_Unit) and a name. While the table exists it, and not the record, holds the combinations; the shell
// closes it (storing it in calculation units) before it leaves the tab, calculates, saves or exports.
//
// The tab's buttons raise three requests that Import_Internal_Forces carries out on the next view-area event:
// importing the internal-force sets of another component (through a service the shell installs, since the
// selection tools are started by the shell), importing combinations from a text file with the control word '#S',
// and clearing the table.

#include "base/position_context.h"
#include "end_plate/model/load_combinations.h"
#include "ui/toolkit/view_area.h"

#include <array>
#include <string>
#include <vector>

struct END_PLATE;

/// At most this many rows can be added by the user; the imports append beyond it.
inline constexpr int Max_Loads_Table_Rows = 10000;
inline constexpr int Loads_Name_Length = 40;

/// A row of the loads table. Forces in the display unit, in the table's column order.
struct LOADS_TABLE_ROW
{
    char Name[48] = {}; ///< at most 40 characters, filled with blanks to 40
    double N = 0.0, M_y = 0.0, V_z = 0.0, M_z = 0.0, V_y = 0.0, M_x = 0.0;
};

/// Click targets of the tab's buttons; consumed by Import_Internal_Forces.
extern VALUE_WORD Forces_Component_Import_Request; ///< "Schnittgrößen aus Bauteil importieren"
extern VALUE_WORD Forces_File_Import_Request;      ///< "Schnittgrößen aus Text-Datei einlesen"
extern VALUE_WORD Loads_Table_Clear_Request;       ///< "Tabelle löschen"

/// Handle of the loads table, -1 when none; and of the table that receives the tab's events, -1 when none.
extern int Loads_Table;
extern int Loads_Table_Active;

/// The internal-force sets of another component, as the forces selection tool hands them over: per set
/// N, V_y, V_z, M_x, M_y, M_z in kN and kNm.
struct COMPONENT_FORCE_SETS
{
    std::string Component_Name; ///< the chosen component
    std::string Last_Action;    ///< its last action
    std::string Control_Point;  ///< the first info text of the first set, empty when none
    std::vector<std::array<double, 6>> Sets;
};
/// The shell's service of the loads tab: runs the component selection tool and the forces selection tool and hands
/// back at most max_sets sets; answers their number, 0 on a break or an empty choice.
struct LOADS_IMPORT_SERVICES
{
    int (*Import_from_Component)(int max_sets, COMPONENT_FORCE_SETS* sets) = nullptr;
};
/// Installed by the shell at start-up; without it the component import leaves the table as it is.
void Set_Loads_Import_Services(const LOADS_IMPORT_SERVICES& services);

/// Builds the table from the record's combinations at (x, *y): the unit picture, then the table 70 px lower.
/// An existing table is first stored into the record and deleted.
void Build_Loads_Sheet(END_PLATE* record, int area, int x, int* y);
/// Draws the loads table and makes it the active editor; the tab calls it right after Build_Loads_Sheet.
void Handle_Loads_Table_Event();
/// The event handler of the loads tab, before Edit_View_Area: -1 when it handled the event (the loop rebuilds
/// the page), 0 when not, or the table editor's own answer (TABLE_EDIT_RESULT) other than 1. `position` is the
/// open position, whose forces import log a component import appends to and clearing removes.
int Import_Internal_Forces(const POSITION_CONTEXT& position);
/// Stores the active table into the record and deletes it; answers the deleted handle, -1 when none was active.
int Close_Loads_Table(END_PLATE* record);
/// The rows into a new combination array in calculation units (N, N·mm), by the factors of `unit`; at least one
/// combination (an empty table gives one with a blank name and zero forces). Answers the count.
int Store_Loads_Table(int table, int unit, std::vector<LOAD_COMBINATION>* combinations);

/// The factors from the record's units (N, N·mm) to the display unit (LOADS_UNIT) and back.
struct LOADS_UNIT_FACTORS
{
    double Force = 1.0;
    double Moment = 1.0;
};
LOADS_UNIT_FACTORS Loads_Display_Factors(int unit);
LOADS_UNIT_FACTORS Loads_Storage_Factors(int unit);
