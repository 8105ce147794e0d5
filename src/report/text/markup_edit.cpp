/*
 * Finds out which inline codes are open at a place in a list text, and uses this to replace parts
 * of a text without losing the formatting around them. The tests for single codes and the
 * replacement share one backward search. The second half writes line and area drawings as inline
 * records, with a shared clamp for fractions and a shared rule for pattern numbers.
 */
#include "report/text/markup_edit.h"

#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char ESCAPE = '\xCE';
constexpr char RESET_CODE = 'r';
/// The codes reopened behind a replacement, in this order.
constexpr std::array<char, 6> REOPENED_CODES = {'\\', '/', '_', 'u', 'b', 's'};
constexpr int LAST_FILL_PATTERN = 64; // higher patterns are written as 0
constexpr int OUTLINE_PATTERN_BITS = 3840;
constexpr double DOUBLE_RULE_OFFSET = 0.1;

bool Code_Open(std::string_view text, char code, std::size_t position)
{
    position = std::min(position, text.size());
    const std::string_view before = text.substr(0, position);
    const char opening[] = {ESCAPE, code};
    // The search sees only the bytes before position, so a code counts once both its bytes lie
    // there. In "╬bX╬rY" bold is open at position 3, still open at 4, where the reset is cut in
    // half, and closed at 5.
    const std::size_t last = before.rfind(std::string_view(opening, 2));
    if (last == std::string_view::npos) {
        return false;
    }
    const char reset[] = {ESCAPE, RESET_CODE};
    return before.find(std::string_view(reset, 2), last + 2) == std::string_view::npos;
}

double Clamp_Fraction(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

int Area_Pattern(int outline, int pattern)
{
    const int base = pattern > LAST_FILL_PATTERN ? 0 : pattern;
    // For patterns 0 to 64 the sum leaves the pattern's own bits untouched: pattern 5 with outline
    // gives 3845, pattern 70 with outline gives 3840.
    return outline ? base + OUTLINE_PATTERN_BITS : base;
}

} // namespace

int Is_OLI_Markup_Open(const char* text, char code, std::size_t position)
{
    return text && Code_Open(text, code, position) ? 1 : 0;
}

int Is_OLI_Lowered_Open(const char* text, std::size_t position)
{
    return Is_OLI_Markup_Open(text, '\\', position);
}

int Is_OLI_Raised_Open(const char* text, std::size_t position)
{
    return Is_OLI_Markup_Open(text, '/', position);
}

int Is_OLI_Low_Code_Open(const char* text, std::size_t position)
{
    return Is_OLI_Markup_Open(text, '_', position);
}

int Is_OLI_Bold_Open(const char* text, std::size_t position)
{
    return Is_OLI_Markup_Open(text, 'b', position);
}

int Is_OLI_S_Code_Open(const char* text, std::size_t position)
{
    return Is_OLI_Markup_Open(text, 's', position);
}

void Replace_in_OLI_Text(char* text, const char* pattern, const char* replacement, std::size_t size)
{
    // An empty pattern would match again and again at the same place, and the loop below would not
    // end.
    if (!text || !pattern || !*pattern || !replacement || size == 0) {
        return;
    }
    // This views the caller's buffer, which must stay unchanged until the final copy: the searches
    // and the tests for open codes all read the original text.
    const std::string_view original = text;
    const std::string_view search = pattern;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = original.find(search); at != std::string_view::npos; at = original.find(search, from)) {
        result.append(original.substr(from, at - from));
        result.append(replacement);
        for (char code : REOPENED_CODES) {
            // Tested at the start of the match, so codes inside the pattern itself do not count.
            // With "A" replaced by "╬uX╬r", the text "╬bA B" becomes "╬b╬uX╬r╬b B".
            if (Code_Open(original, code, at)) {
                result += ESCAPE;
                result += code;
            }
        }
        // The search goes on behind the match, so inserted text is not searched again and matches
        // do not overlap: "aa" is found once in "aaa".
        from = at + search.size();
    }
    result.append(original.substr(from));
    const std::size_t length = std::min(result.size(), size - 1);
    std::memcpy(text, result.data(), length);
    text[length] = 0;
}

void Write_OLI_Inline_Line(std::FILE* file, double a, double b, double c, double d)
{
    // Only c and d are clamped; a and b are written as given.
    Print_OLI_Record(file, " ╬{╬L 0 %f %f %f %f } ", a, b, Clamp_Fraction(c), Clamp_Fraction(d));
}

void Write_OLI_Inline_Rule(std::FILE* file, double x)
{
    const double at = Clamp_Fraction(x);
    // The -1 values stand in the format itself, since Clamp_Fraction would turn them into 0.
    Print_OLI_Record(file, " ╬{╬L 0 -1 -1 %f %f }", at, at);
}

void Write_OLI_Inline_Double_Rule(std::FILE* file, double x)
{
    const double at = Clamp_Fraction(x);
    // Two records around the place: x = 0.5 gives rules at 0.4 and 0.6.
    Print_OLI_Record(file, " ╬{╬L 0 -1 -1 %f %f } ", at - DOUBLE_RULE_OFFSET, at - DOUBLE_RULE_OFFSET);
    Print_OLI_Record(file, " ╬{╬L 0 -1 -1 %f %f } ", at + DOUBLE_RULE_OFFSET, at + DOUBLE_RULE_OFFSET);
}

void Write_OLI_Inline_Area(std::FILE* file, int outline, int pattern, double a, double b, double c, double d)
{
    // The second pair is written smaller value first, so callers may pass c and d in either order:
    // 0.8 and 0.2 become 0.2 and 0.8. The first pair is neither sorted nor clamped.
    Print_OLI_Record(file, " ╬{╬R %d %f %f %f %f } ", Area_Pattern(outline, pattern), a, b,
                     Clamp_Fraction(std::min(c, d)), Clamp_Fraction(std::max(c, d)));
}

void Write_OLI_Inline_Area_Full(std::FILE* file, int outline, int pattern)
{
    Print_OLI_Record(file, " ╬{╬R %d -1 -1 -1 -1} ", Area_Pattern(outline, pattern));
}
