/*
 * Splits a text in one pass: each escape byte closes the run before it and opens a one-letter code
 * or a group. The tokens are views into the caller's text, which must outlive them, while
 * Strip_Markup copies the runs into a string of its own.
 */
#include "host/print/markup.h"

namespace print {
namespace {

/// Length of a group that starts with "{" at text[start]: up to and with the
/// matching "}", or up to a line end or the end of the text.
size_t Group_Length(std::string_view text, size_t start)
{
    int depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            return i - start;
        }
        if (c == '{') {
            // Counting depth lets a group contain braces: only the one that brings it back to 0
            // ends the group.
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i - start + 1;
        }
    }
    return text.size() - start;
}

} // namespace

std::vector<MARKUP_TOKEN> Scan_Markup(std::string_view text)
{
    std::vector<MARKUP_TOKEN> tokens;
    size_t run_start = 0;
    size_t i = 0;
    const auto flush_run = [&](size_t end) {
        if (end > run_start) {
            tokens.push_back({MARKUP_TOKEN_KIND::Text, text.substr(run_start, end - run_start), 0});
        }
    };
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) != MARKUP_ESCAPE) {
            ++i;
            continue;
        }
        flush_run(i);
        if (i + 1 >= text.size()) {
            i = text.size();
        } else if (text[i + 1] == '{') {
            const size_t length = Group_Length(text, i + 1);
            // For "{ab}" the length is 4, so three bytes, "ab}", are taken and the brace is cut
            // off below. An unclosed "{ab" has length 3 and gives "ab" directly.
            std::string_view content = text.substr(i + 2, length > 0 ? length - 1 : 0);
            if (!content.empty() && content.back() == '}') {
                content.remove_suffix(1);
            }
            tokens.push_back({MARKUP_TOKEN_KIND::Group, content, 0});
            i += 1 + length;
        } else {
            // Letters not listed in MARKUP_CODE become Code tokens as well.
            tokens.push_back({MARKUP_TOKEN_KIND::Code, text.substr(i, 2), text[i + 1]});
            i += 2;
        }
        run_start = i;
    }
    flush_run(text.size());
    return tokens;
}

std::string Strip_Markup(std::string_view text)
{
    std::string plain;
    for (const MARKUP_TOKEN& token : Scan_Markup(text)) {
        if (token.Kind == MARKUP_TOKEN_KIND::Text) {
            plain.append(token.Text);
        }
    }
    return plain;
}

} // namespace print
