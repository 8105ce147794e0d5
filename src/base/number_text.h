#pragma once
// Numbers written in bulk into data files and picture records, as printf writes them but without its cost.
//
// std::to_chars is exact and locale-free: in fixed notation it gives the digits that glibc's printf gives for the
// same precision, binary ties of the last decimal rounded to even (0.125 with two decimals is "0.12"), a negative
// value that rounds to zero keeps its sign ("-0.00"), and infinities and NaNs read "inf", "-inf", "nan", "-nan".
// printf in this program takes glibc's slow positional road (libquadmath registers its hooks at load time), so a
// file of many thousand numbers is written here; texts keep the format-checked printf-like functions.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// The most decimals these writers give; "%.*f" with more is printf's work.
constexpr int FIXED_TEXT_MAX_DECIMALS = 17;
/// Room for any double in fixed notation: 309 digits, sign, point and the decimals.
constexpr std::size_t FIXED_TEXT_ROOM = 328;

/// The text of value as printf's "%.Nf" prints it, N = decimals (clamped to 0..FIXED_TEXT_MAX_DECIMALS), in room.
std::string_view Fixed_Text(std::span<char, FIXED_TEXT_ROOM> room, double value, int decimals);

/// Appends text right-aligned in a field of width characters, as printf pads a number; a longer text is kept whole.
void Append_Right_Aligned(std::string& out, std::string_view text, int width);

/// Appends value as printf's "%W.Nf" prints it: W = width (0: no field), N = decimals.
void Append_Fixed(std::string& out, double value, int decimals, int width = 0);

/// Appends value as printf's "%Wd" prints it (W = width, 0: no field).
void Append_Integer(std::string& out, long long value, int width = 0);
