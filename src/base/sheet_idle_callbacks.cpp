/*
 * Stores the stack and one receiver as shared state; changes to the stack go through
 * Hand_to_Sheets after they are made. Suspension is not remembered, so a push or pop during it
 * hands out a function again.
 */
#include "base/sheet_idle_callbacks.h"

#include <vector>

namespace {

std::vector<SHEET_IDLE_FUNCTION> Sheet_Idle_Callbacks;
void (*Receiver)(SHEET_IDLE_FUNCTION) = nullptr;

void Hand_to_Sheets(SHEET_IDLE_FUNCTION function)
{
    if (Receiver != nullptr) {
        Receiver(function);
    }
}

SHEET_IDLE_FUNCTION Top()
{
    return Sheet_Idle_Callbacks.empty() ? nullptr : Sheet_Idle_Callbacks.back();
}

} // namespace

// Installing hands nothing over: a function pushed earlier reaches the new receiver at the next
// pop or resume, if it is then on top.
void Set_Sheet_Idle_Receiver(void (*receiver)(SHEET_IDLE_FUNCTION function))
{
    Receiver = receiver;
}

void Push_Sheet_Idle_Callback(SHEET_IDLE_FUNCTION function)
{
    Sheet_Idle_Callbacks.push_back(function);
    Hand_to_Sheets(function);
}

void Pop_Sheet_Idle_Callback()
{
    if (!Sheet_Idle_Callbacks.empty()) {
        Sheet_Idle_Callbacks.pop_back();
    }
    Hand_to_Sheets(Top());
}

void Suspend_Sheet_Idle_Callback()
{
    Hand_to_Sheets(nullptr);
}

void Resume_Sheet_Idle_Callback()
{
    Hand_to_Sheets(Top());
}

void Clear_Sheet_Idle_Callbacks()
{
    Sheet_Idle_Callbacks.clear();
    Hand_to_Sheets(nullptr);
}

int Get_Sheet_Idle_Callback_Count()
{
    return static_cast<int>(Sheet_Idle_Callbacks.size());
}
