/*
 * Turns a message box into text in two layouts: all lines joined into one, or one console line per
 * box line. Both trim the title and the lines and skip lines that hold only blanks, and the
 * question forms add the answer to the same result. Nothing here converts characters, so the text
 * stays in the box's code page.
 */
#include "host/sheets/message_box_text.h"

#include <string_view>

namespace {

std::string_view Trim_Blanks(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    // With no non-blank found the result is empty; past this test find_last_not_of must find one
    // too, so the length below is at least 1.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

void Append_Word(std::string& line, std::string_view word, std::string_view separator)
{
    if (word.empty()) {
        return;
    }
    if (!line.empty()) {
        line += separator;
    }
    line += word;
}

std::string_view Answer_Text(int answer)
{
    return answer != ANSWER_NO ? " [Ja]" : " [Nein]";
}

/// The title and the box's lines, one console line each, the ending behind the last.
std::string Console_Text(const MESSAGE_BOX& box, std::string_view ending)
{
    constexpr std::string_view Continuation_Indent = "  ";
    std::string text(Trim_Blanks(box.Title));
    bool first = true;
    for (const std::string& line : box.Lines) {
        const std::string_view trimmed = Trim_Blanks(line);
        if (trimmed.empty()) {
            continue;
        }
        // `first` refers to printed lines, not box lines: title "T" with lines "", "a", "b" gives
        // "T: a" and then "  b" on the next line.
        if (!first) {
            text += "\n";
            text += Continuation_Indent;
        } else if (!text.empty()) {
            text += ": ";
        }
        text += trimmed;
        first = false;
    }
    text += ending;
    return text + "\n";
}

} // namespace

std::string Message_Box_as_Line(const MESSAGE_BOX& box)
{
    std::string line;
    for (const std::string& text : box.Lines) {
        Append_Word(line, Trim_Blanks(text), " ");
    }
    const std::string_view title = Trim_Blanks(box.Title);
    if (title.empty()) {
        return line;
    }
    return line.empty() ? std::string(title) : std::string(title) + ": " + line;
}

std::string Question_as_Line(const MESSAGE_BOX& box, int answer)
{
    return Message_Box_as_Line(box) + std::string(Answer_Text(answer));
}

std::string Message_Box_as_Console_Text(const MESSAGE_BOX& box)
{
    return Console_Text(box, "");
}

std::string Question_as_Console_Text(const MESSAGE_BOX& box, int answer)
{
    return Console_Text(box, Answer_Text(answer));
}
