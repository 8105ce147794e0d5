#pragma once
// The EN 1992 parameters of the active annex in the output list: a heading, then the
// tables of EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges) with the
// columns " Kapitel", "Wert" and "Bedeutung". The rows follow the switches of
// nad_ec2_groups.h; a parameter with a form choice prints either its value or the
// clause's formula with the value as coefficient.

#include <cstdio>

/// The heading and the tables the running program shows; nothing for a null file.
void Print_NAD_EC2_Parameters(std::FILE* file);

/// One table each; nothing without an EN 1992 block. The building table selects the
/// switches itself and writes title, head and end also when no row is due; the fire
/// table needs switch 27 and the bridge table switch 31, both as last selected.
void Print_NAD_EC2_Building_Table(std::FILE* file);
void Print_NAD_EC2_Fire_Table(std::FILE* file);
void Print_NAD_EC2_Bridge_Table(std::FILE* file);
