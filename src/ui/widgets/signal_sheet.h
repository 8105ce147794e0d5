#pragma once
// The sheet "SIGNAL EMPFANGEN" on which the user answers an interrupt or a floating-point
// signal: ignore it and go on, or end the program. Installed into the signal handling of
// the base layer by Install_Signal_Sheet (start-up, after the screen is open).

/// Shows the sheet for a type text ("TYP: CONTROL C", ...): Signal_Answer_Ignore or
/// Signal_Answer_End.
int Run_Signal_Sheet(const char* type_text);
void Install_Signal_Sheet();
