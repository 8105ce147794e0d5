#pragma once
// Tabbed lines: rows of cells at fixed tab positions (unit code 2, as the callers' positions in characters).
// A cell is written only while tabbed lines are open; the row's last cell ends the line.

#include <cstdio>

inline constexpr int OLI_TABBED_LINE_STYLE = 7;

/// Opens n columns. With a first position of 0 (at 2 decimals) the first column starts at the margin and the other
/// positions become tab stops; otherwise every position does. n below 1 opens nothing.
void Begin_OLI_Tabbed_Lines(int n, const double* positions);
void Begin_OLI_Tabbed_Lines_2(double p1, double p2);
void Begin_OLI_Tabbed_Lines_3(double p1, double p2, double p3);

void Write_OLI_Tabbed_Cell(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Write_OLI_Tabbed_Row_3(std::FILE* file, const char* cell_1, const char* cell_2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
/// The third cell is "a sign b", a and b formatted by their formats.
void Write_OLI_Relation_Row(std::FILE* file, const char* cell_1, const char* cell_2, const char* format_a, double a,
                            char sign, const char* format_b, double b);
/// As Write_OLI_Relation_Row; when not fulfilled the relation is bold, followed by the note, and the row is marked
/// with a bold "!!" at the right edge of the page.
void Write_OLI_Relation_Row_Marked(std::FILE* file, const char* cell_1, const char* cell_2, const char* format_a,
                                   double a, char sign, const char* format_b, double b, int fulfilled,
                                   const char* note);
/// Vertical space of n lines (0.38 cm each).
void Add_OLI_Line_Space(std::FILE* ignored, double n);
void End_OLI_Tabbed_Lines(std::FILE* file);
void Set_OLI_Tabbed_Style(int style);
int Get_OLI_Tabbed_Style();
bool Are_OLI_Tabbed_Lines_Open();
