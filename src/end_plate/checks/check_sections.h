#pragma once
// The sections of the output list that the check of one load combination writes ("Stirnplatte", "Schrauben",
// "Träger", "Schweißnähte", "Gesamt"), and their result lines. Nothing is written without a list.

#include <cstdio>
#include <string>

/// Opens a titled section: the paragraph ends, 3 cm are reserved, the heading goes out at OLI_Heading_Level, then
/// 0.3 cm of space below a numbered heading, and the level rises by one.
void Open_Check_Section(std::FILE* list, const char* title);
/// Lowers the heading level again.
void Close_Check_Section(std::FILE* list);
/// " = %.3lf  <sign>  <limit>  <mark>\n": the tail of every result line, by the one rule of the verdict
/// (Utilisation_Comparison of report/text/verdict_marks.h). A utilisation above 1 that the accepted excess of the
/// run holds says so: " = 1.015  ≤  1 + 2% Toleranz  ok"; beyond it " = 1.046  >  1  nicht ok !!". A negative U is a
/// check that could not be made: it gets no figure and never "ok", " = nicht möglich  <not ok>\n".
void Write_Utilisation_Tail(std::FILE* list, double U);
/// A utilisation in a row of values: "0.734" (%.3lf), or "nicht möglich" for a check that could not be made (U < 0).
std::string Utilisation_Text(double U);
/// "╬H" on result lines from detail 1, else nothing.
const char* Result_Line_Mark(int detail);
/// A red bold error line: prefix, "╬H", red, the text, colour reset; 0.3 cm of space below from detail 1.
void Write_Check_Error_Line(std::FILE* list, const char* text, int detail);
/// The space between the blocks of a section.
inline constexpr double Check_Block_Space = 0.3;
