#pragma once
// The pages of the main sheet's tabs. Each builder prepares the record for its page (units, the geometry check),
// sets the page-wide switches of the sheet fragments and lets the page fill the main sheet's view area; the results
// tab is drawn here from the last calculation. The main loop rebuilds the page after every change.

/// The tabs, numbered as the main loop keeps them; the register answers Register_Code_Base + tab.
enum MAIN_TAB : int
{
    TAB_NORMS = 1,
    TAB_END_PLATE = 2,
    TAB_FE_PARAMETERS = 3,
    TAB_LOADS = 4,
    TAB_RESULTS = 5,
    TAB_FIRE = 6,
    TAB_SINGLE_WELDS = 7,
};
inline constexpr int First_Tab = TAB_NORMS;
inline constexpr int Last_Tab = TAB_SINGLE_WELDS;
inline constexpr int Register_Code_Base = 10000;

/// A page builder: (view area, sheet displacement dx, dy, screen width less one).
using TAB_PAGE_BUILDER = void (*)(int area, int dx, int dy, int w);

/// The builder of a tab; null for a tab that has no page in this program.
TAB_PAGE_BUILDER Tab_Page_Builder(int tab);

/// True for the tabs whose page is built once more after a change, so that it applies what the change implies before
/// the recalculation (all input pages but the loads table, which holds its own rows).
bool Tab_Rebuilt_after_Change(int tab);

/// The input tabs: standards and options (with the program's title), the end plate, the FE parameters. The last two
/// first store the open tables and check the joint's geometry, so that the page draws the joint as it stands.
void Draw_Tab_Norms(int area, int dx, int dy, int w);
void Draw_Tab_End_Plate(int area, int dx, int dy, int w);
void Draw_Tab_FE_Parameters(int area, int dx, int dy, int w);
/// The fire tab and the single fillet welds (the latter only while Single_Welds_Enabled), both after the commit.
void Draw_Tab_Fire(int area, int dx, int dy, int w);
void Draw_Tab_Single_Welds(int area, int dx, int dy, int w);

/// The loads tab: the unit of the forces, the import buttons (only clearing without the forces selection tool) and
/// the loads table.
void Draw_Tab_Loads(int area, int dx, int dy, int w);

/// The results tab: every combination with its utilisation and bar, the groups of checks and the total; opens the
/// list of the governing combination when its button was clicked.
void Draw_Tab_Results(int area, int dx, int dy, int w);

/// The tooltip of the loads tab's button that imports internal forces from a component.
const char* Get_Forces_Import_Caption();
