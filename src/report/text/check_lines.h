#pragma once
// Check lines: a value, its comparison sign and a limit, rounded to the decimals printed, that turn bold with a
// "!!" at the right edge when the check fails.
//
// Sign codes: '=' when the difference is 0 at n decimals, '>' when it is positive, the approximately-equal byte
// when the shortfall is within the tolerance, else '<'.

#include <cstdio>
#include <string>

int Compare_Rounded(double a, double b, int decimals);
int Compare_Rounded_with_Tolerance(double a, double b, int decimals, double tolerance);

/// True when the relation ("<=" or "=<", ">=" or "=>", "<", ">") holds for value - limit rounded to the decimals;
/// any other relation fails.
bool OLI_Relation_Holds(double value, const char* relation, double limit, int decimals);

/// "a sign b" with the unit behind each number, and a note "⇒ name = x unit" where the type calls for one: type 3
/// gives b when a < b, type 4 b when a > b, type 2 a when a > b, any other type a when a < b. A static text.
const char* Format_OLI_Comparison(double a, double b, int decimals, double tolerance, int type, const char* name,
                                  const char* unit);

/// "value sign limit", and "  ⇒  name = limit" when the relation fails.
std::string Format_OLI_Check_Text(const char* name, double value, const char* relation, double limit, int decimals);

/// The check line "label comparison unit note"; bold with the failed note and a "!!" mark when it fails.
/// 1 fulfilled, 0 failed.
int Write_OLI_Check_Line(std::FILE* file, const char* label, double value, const char* relation, double limit,
                         int decimals, const char* unit_text, const char* fulfilled_note, const char* failed_note);
