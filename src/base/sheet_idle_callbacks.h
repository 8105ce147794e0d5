#pragma once
// The periodic callback of the sheets' event loop, kept as a stack: a page that needs one (the hover tracker of the
// widget kit) pushes its function and pops it when it goes, and the function beneath comes back.
//
// The event loop itself belongs to the sheet layer: start-up installs its receiver (Set_Sheet_Idle_Receiver), to
// which every change hands the function now in force, or null for none. Without a receiver the stack is kept all the
// same. Main thread only.

using SHEET_IDLE_FUNCTION = void (*)();

/// The sheet layer's receiver of the function in force.
void Set_Sheet_Idle_Receiver(void (*receiver)(SHEET_IDLE_FUNCTION function));

/// Pushes the function and hands it to the sheets.
void Push_Sheet_Idle_Callback(SHEET_IDLE_FUNCTION function);
/// Removes the top (nothing on an empty stack) and hands the new top, or null, to the sheets.
void Pop_Sheet_Idle_Callback();
/// Hands null to the sheets; the stack stays.
void Suspend_Sheet_Idle_Callback();
/// Hands the top, or null, to the sheets.
void Resume_Sheet_Idle_Callback();
/// Empties the stack and hands null to the sheets.
void Clear_Sheet_Idle_Callbacks();

/// The number of functions on the stack.
int Get_Sheet_Idle_Callback_Count();
