#pragma once
// The two modal dialogs of the editor: the end-of-edit dialog of the toolbar command "Ende", and a general question
// or information dialog whose contents the caller draws into its view area.
//
// Each dialog opens where the user last left it (first at the screen's centre) and scrolls its contents when the
// screen is too low for them. Main thread only; the screen must be open.

/// Answers of Run_End_of_Edit_Dialog.
enum END_OF_EDIT_CHOICE : int
{
    END_EDIT_BREAK = -1,       ///< the dialog was broken off: the edit goes on
    END_EDIT_WITHOUT_SAVE = 0, ///< "beenden ohne zu speichern"
    END_EDIT_SAVE = 1,         ///< "speichern und beenden"
};

/// Asks how to end the edit; always opens with "speichern und beenden" selected.
int Run_End_of_Edit_Dialog();

/// Kinds of Run_Query_Dialog.
enum QUERY_DIALOG_KIND : int
{
    QUERY_INFO = -1,      ///< "Info" with the break button only
    QUERY_OK = 0,         ///< "Nachfrage" with break and OK; the mouse on break
    QUERY_OK_FIRST = 1,   ///< "Nachfrage" with break and OK; the mouse on OK
    QUERY_BREAK_ONLY = 2, ///< "Nachfrage" with the break button only
};

/// Adds the dialog's items to its view area from (x, *y) on and leaves *y below the last one.
using QUERY_DRAW_FUNCTION = void (*)(int area, int x, int* y, void* user_data);

/// Runs the dialog with a view area of width by height pixels (less when the screen is smaller); a help topic (null
/// or empty: none) adds a help button. 1 for OK, 0 for break.
int Run_Query_Dialog(int kind, int width, int height, const char* help_topic, void* user_data,
                     QUERY_DRAW_FUNCTION draw);

/// The frame of a dialog around a centre: the rectangle of a sheet whose view area is `view_width` wide (a scroll
/// bar adds `bar`) and whose sheet is `sheet_height` high starting `top_offset` from the centre's y.
struct DIALOG_FRAME
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
DIALOG_FRAME Dialog_Frame(int centre_x, int centre_y, int view_width, int bar, int top_offset, int sheet_height);

/// The view sizes of the end-of-edit dialog on a screen of that size: its view area, the sheet height, the offset
/// of the sheet's top from the centre and the scroll bar (0 or 17).
struct END_DIALOG_LAYOUT
{
    int View_Width = 0;
    int View_Height = 0;
    int Sheet_Height = 0;
    int Top_Offset = 0;
    int Bar = 0;
};
END_DIALOG_LAYOUT End_of_Edit_Layout(int screen_width, int screen_height);
