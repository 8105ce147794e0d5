#pragma once
// The icon toolbar: a row of bitmap buttons at the top right of the main sheet. The shell
// lays an escape area with mouse-move events over its rectangle, draws it before every
// edit of the sheet, and asks Track_Icon_Toolbar which command the user chose.

#include <string>
#include <vector>

struct ICON_TOOLBAR;

/// Where a button takes its images in the strip bitmap.
struct TOOLBAR_IMAGE_PLACE
{
    int X = 0, Y = 0;
};

struct TOOLBAR_BUTTON
{
    int Width = 0, Height = 0;
    TOOLBAR_IMAGE_PLACE Normal, Hover, Disabled, Pressed;
    int Offset_X = 0, Offset_Y = 0; ///< from the toolbar's x, y
    int Enabled = 1;                ///< above 0: enabled
    int Command = 0;
    std::string Tooltip; ///< newline-separated lines
    ICON_TOOLBAR* Sub_Toolbar = nullptr;
};

struct ICON_TOOLBAR
{
    int Button_Count = 0;
    int X = 0, Y = 0, X2 = 0, Y2 = 0; ///< the toolbar rectangle on the screen
    std::string Bitmap_File;
    std::vector<TOOLBAR_BUTTON> Buttons;
};

/// The main sheet's toolbar: 8 buttons of 42 by 37 px from "Buttons.bmp"; the shell sets x
/// and x2 from the screen width.
extern ICON_TOOLBAR Icon_Toolbar;

/// Commands of the main sheet's toolbar.
enum TOOLBAR_COMMAND : int
{
    COMMAND_NONE = 0,
    COMMAND_PRINT_SETTINGS = 1,
    COMMAND_PREVIEW = 2,
    COMMAND_PRINT = 3,
    COMMAND_PLOT = 4,
    COMMAND_SAVE = 5,
    COMMAND_HELP = 6,
    COMMAND_END = 7,
    COMMAND_NATIONAL_ANNEX = 8,
};

/// States of Draw_Toolbar_Button.
enum TOOLBAR_BUTTON_STATE : int
{
    BUTTON_NORMAL = 1,
    BUTTON_HOVER = 2,
    BUTTON_DISABLED = 3,
    BUTTON_PRESSED = 4,
};

/// Each button's rectangle is filled with the host background before its image (1 at start).
extern int Toolbar_Background_Fill;
void Set_Toolbar_Background_Fill(int flag);

void Draw_Icon_Toolbar(const ICON_TOOLBAR& toolbar);
void Draw_Toolbar_Button(int x, int y, const TOOLBAR_BUTTON& button, const ICON_TOOLBAR& toolbar, int state);
void Draw_Toolbar_Button_Idle(int x, int y, const TOOLBAR_BUTTON& button, const ICON_TOOLBAR& toolbar);
/// Follows the mouse over the toolbar; answers the command of the button pressed, or 0.
int Track_Icon_Toolbar(ICON_TOOLBAR& toolbar);
