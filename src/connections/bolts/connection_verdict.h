#pragma once
// The closing line of the single bolted-connection checks (bearing, shear, tension).

#include <cstdio>

/// 0 when the resistance (N) is above Zero_Resistance; else 1, and the list (when given) gets the line "Widerstand
/// < 0" with the red mark for a negative resistance, "Widerstand = 0" with the purple mark for one of about zero.
int Write_Connection_Verdict(double resistance, std::FILE* list);
