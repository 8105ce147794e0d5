#pragma once
// Formatting of picture texts.

#include <cstdarg>
#include <string>

/// Longest formatted picture text, in characters; longer texts are cut.
inline constexpr int OLI_Picture_Text_Max = 254;

/// The text formatted with the report formatter (the formatter of the list's paragraph texts),
/// cut to OLI_Picture_Text_Max characters.
std::string Format_OLI_Picture_Text(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
