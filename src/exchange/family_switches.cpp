/*
 * Storage for the switches, which hold 0 until something assigns them.
 */
#include "exchange/family_switches.h"

int Program_Variant_Level = 0;
int Program_Variant_Flag_1 = 0;
int Program_Variant_Flag_2 = 0;
