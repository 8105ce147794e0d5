#pragma once
// Inline mark-up of the output list.
//
// Text is code page 850; the byte 0xCE starts a code: one code letter, or a
// group in braces up to the matching "}" (a group also ends at a line end or
// at the end of the text). Scan_Markup splits a text into printable runs and
// codes so that measuring and typesetting read the mark-up the same way.

#include <string>
#include <string_view>
#include <vector>

namespace print {

inline constexpr unsigned char MARKUP_ESCAPE = 0xCE;

enum class MARKUP_CODE : char
{
    Bold_Emphasis = 'H',
    Bold = 'b',
    Underline = 'u',
    Reset = 'r',
    Raised = '/',
    Lowered = '\\',
    Tab = 't',
    Title_Style = 'S',
    Italic_Low = '_',
    Small = 's',
    Heading_Number = '@',
};

enum class MARKUP_TOKEN_KIND
{
    Text,  // printable bytes
    Code,  // a code letter
    Group, // the content of a group, braces removed
};

struct MARKUP_TOKEN
{
    MARKUP_TOKEN_KIND Kind = MARKUP_TOKEN_KIND::Text;
    std::string_view Text; // the bytes of a run, or the content of a group
    char Code = 0;         // the code letter of a Code token
};

/// Splits a text into runs, codes and groups. A lone escape at the end is dropped.
std::vector<MARKUP_TOKEN> Scan_Markup(std::string_view text);

/// The text without its mark-up (codes, groups and tabs removed).
std::string Strip_Markup(std::string_view text);

} // namespace print
