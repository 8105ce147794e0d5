#pragma once
// The character set of the output list: code page 850 in which a few bytes are
// the symbols of engineering texts (Greek letters, relations, signs), as the
// report writers use them. Only the typesetter's edge turns it into UTF-8.

#include <string>
#include <string_view>

namespace print {

/// The Unicode code point that a byte of the list stands for.
char32_t List_Byte_to_Unicode(unsigned char byte);

/// A list text (without mark-up) as UTF-8; control bytes become blanks.
std::string List_Text_to_UTF8(std::string_view text);

/// Appends one code point as UTF-8.
void Append_UTF8(std::string& out, char32_t code_point);

} // namespace print
