#pragma once
// Run-time measurement on the console, for profiling a calculation by hand.
//
// Timing is on while a switch is set; timers 0 to 99 take the processor clock at Start_Timer and print the
// seconds since then at Stop_Timer, through the console trace (base/text_output.h).

constexpr int Timer_Count = 100;

/// A non-null switch turns timing on and prints "\n>> Rechenzeitmessung aktiviert\n"; null turns it off, printing
/// "\n>> Rechenzeitmessung deaktiviert\n" when it was on.
void Set_Timing(const void* timing_switch);

/// While timing is on, for index 0 to 99: the timer's start reading (all start readings are cleared at the first
/// start of the run).
void Start_Timer(int index);

/// While timing is on, for index 0 to 99: prints ">> Rechenzeit %2d: %10.2f sec (%s)\n" with the index, the seconds
/// since its start and the label (without a label the part in parentheses is left out).
void Stop_Timer(int index, const char* label);

/// The rule predicate that always holds; parameter groups without a rule of their own use it.
int Is_Always_True();
