/*
 * Keeps one shared record of two callbacks and a screen rectangle, which the global setters fill
 * and the functions in namespace sheets read. A new setting replaces the previous one. The
 * outside-click code is instead stored in a sheet.
 */
#include "host/sheets/sheet_hooks.h"

#include "host/screen/screen.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>

namespace {

struct HOOKS
{
    void (*Idle)() = nullptr;
    void (*Every_Event)() = nullptr;
    bool Every_Event_Active = false;
    bool Has_Base = false;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

HOOKS Hooks;

} // namespace

void Set_CallSometimesFunc_to_PS(void (*function)())
{
    Hooks.Idle = function;
}

void Define_Call_Allways_Function(void (*function)())
{
    Hooks.Every_Event = function;
}

void Activate_Call_Allways_Function(int on)
{
    Hooks.Every_Event_Active = on != 0;
}

void Set_ClickOutsideEvent_to_PS(int code)
{
    // Without a defined sheet the code is dropped, so the sheet must exist first; sheets defined
    // later start at 0.
    if (sheets::SHEET* sheet = sheets::Innermost()) {
        sheet->Click_Outside_Code = code;
    }
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    Hooks.Has_Base = true;
    // Corners may come in any order: (600, 400, 0, 0) is stored as (0, 0, 600, 400).
    Hooks.X1 = std::min(x1, x2);
    Hooks.Y1 = std::min(y1, y2);
    Hooks.X2 = std::max(x1, x2);
    Hooks.Y2 = std::max(y1, y2);
}

namespace sheets {

void Run_Idle_Function()
{
    if (Hooks.Idle) {
        Hooks.Idle();
    }
}

void Run_Event_Function()
{
    // Function and switch are independent, so they may be set in either order.
    if (Hooks.Every_Event && Hooks.Every_Event_Active) {
        Hooks.Every_Event();
    }
}

bool Has_Idle_Function()
{
    return Hooks.Idle != nullptr;
}

void Screen_Base(int* x1, int* y1, int* x2, int* y2)
{
    if (Hooks.Has_Base) {
        *x1 = Hooks.X1;
        *y1 = Hooks.Y1;
        *x2 = Hooks.X2;
        *y2 = Hooks.Y2;
        return;
    }
    *x1 = 0;
    *y1 = 0;
    *x2 = NPIXEL_X - 1;
    *y2 = NPIXEL_Y - 1;
}

} // namespace sheets
