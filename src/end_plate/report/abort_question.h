#pragma once
// The question that lets the user stop a running calculation. The check of a combination installs it as the FE
// solver's abort poll whenever the program runs with a screen; the solver asks it between its iterations.

/// Reads the keys that wait; at Esc asks "Soll die Berechnung abgebrochen werden ?". 1 when the user answers yes,
/// else 0 (also when no key waits). Other keys are taken and dropped, so they do not reach the next page.
int Ask_Abort_Calculation();
