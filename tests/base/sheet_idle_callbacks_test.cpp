/*
 * Drives the stack of idle callbacks once through its calls and records in Handed what the
 * receiver is given.
 */
#include "base/sheet_idle_callbacks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<SHEET_IDLE_FUNCTION> Handed;

void First() {}
void Second() {}

TEST(SheetIdleCallbacks, TheTopIsHandedToTheSheets)
{
    Set_Sheet_Idle_Receiver([](SHEET_IDLE_FUNCTION function) { Handed.push_back(function); });
    Push_Sheet_Idle_Callback(First);
    Push_Sheet_Idle_Callback(Second);
    Suspend_Sheet_Idle_Callback();
    Resume_Sheet_Idle_Callback();
    Pop_Sheet_Idle_Callback();
    EXPECT_EQ(Get_Sheet_Idle_Callback_Count(), 1);
    Clear_Sheet_Idle_Callbacks();
    Pop_Sheet_Idle_Callback();
    EXPECT_EQ(Get_Sheet_Idle_Callback_Count(), 0);
    // Seven calls, seven entries: two pushes, suspend (nullptr), resume (Second), pop (First),
    // clear, and the pop on the empty stack.
    EXPECT_EQ(Handed, (std::vector<SHEET_IDLE_FUNCTION>{First, Second, nullptr, Second, First, nullptr, nullptr}));
    Set_Sheet_Idle_Receiver(nullptr);
}

} // namespace
