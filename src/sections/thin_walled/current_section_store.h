#pragma once
// Results of the analysed thin-walled section into the current-section record: per packed line 11 stations
// with a centre and two face points each, and the unit stresses of every point (principal axes).

/// 0, or 10 when a packed line id has no line in the section (the lines before it are stored).
int Store_VIRE_Results_in_Current_Section();
/// The plate-element codes per packed line: 0, or 11 when a packed line id has no line.
int Store_VIRE_Line_Part_Codes();
