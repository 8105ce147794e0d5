#pragma once
// Functions the sheets' event loop calls on its own, and the screen area sheets are kept in.

/// Called when the loop has waited Sheet_Idle_Period_ms without an event (the periodic
/// callback of the pages); null calls none.
void Set_CallSometimesFunc_to_PS(void (*function)());
/// Called after every event the loop takes (the hover tracker); it runs only while
/// activated. Null removes it.
void Define_Call_Allways_Function(void (*function)());
void Activate_Call_Allways_Function(int on);
/// A click outside the innermost sheet ends its edit with this code; 0 switches it off.
void Set_ClickOutsideEvent_to_PS(int code);
/// The part of the screen that Check_Prop_Sheet_Frames keeps sheets in (the whole screen
/// until it is set).
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);

/// Milliseconds without an event after which the periodic callback runs.
constexpr int Sheet_Idle_Period_ms = 100;

namespace sheets {
/// For the loop: runs the periodic callback; runs the per-event callback.
void Run_Idle_Function();
void Run_Event_Function();
bool Has_Idle_Function();
/// The screen base as set (or the screen).
void Screen_Base(int* x1, int* y1, int* x2, int* y2);
} // namespace sheets
