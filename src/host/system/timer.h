#pragma once
// The desktop's timer: while it is set, the event loop of the screen delivers a timer
// event at that period, so loops that wait for events (tracking the mouse over the
// toolbar) wake up even when nothing else happens.

/// Sets the timer's period in milliseconds (0 switches it off) and returns the period
/// that was set before. Negative periods are taken as 0.
int NVOSetTimer(int period_ms);

/// The period in force, for the event loop.
int Get_Host_Timer_Period();
