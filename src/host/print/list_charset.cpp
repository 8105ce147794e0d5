/*
 * Turns bytes of the output list into UTF-8 in two steps: a 256-entry table gives the code point,
 * and Append_UTF8 encodes it. The table is filled once at program start and only read afterwards.
 * A static object in another source file must therefore not convert text while it is being
 * constructed.
 */
#include "host/print/list_charset.h"

#include "host/system/code_page.h"

#include <array>

namespace print {
namespace {

/// The list's character set: control bytes as blanks, the symbol bytes, code page 850 otherwise.
std::array<char32_t, 256> Build_List_Charset()
{
    std::array<char32_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        // Line feeds and tabs are control bytes too and become blanks, so text must be split into
        // lines before it is converted.
        table[i] = (i < 0x20 || i == 0x7F) ? U' ' : Family_Text_Code_Point(static_cast<unsigned char>(i));
    }
    return table;
}

const std::array<char32_t, 256> LIST_CHARSET = Build_List_Charset();

} // namespace

char32_t List_Byte_to_Unicode(unsigned char byte)
{
    return LIST_CHARSET[byte];
}

// Code point 0xE4 takes the second branch: 0xC0 | 3 gives C3 and 0x80 | 0x24 gives A4. The value
// is not checked, so the caller must pass a valid code point.
void Append_UTF8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string List_Text_to_UTF8(std::string_view text)
{
    std::string out;
    // A starting size only; the string grows when more characters need several bytes.
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        Append_UTF8(out, List_Byte_to_Unicode(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace print
