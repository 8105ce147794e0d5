/*
 * Collects one message box in a file-wide pending state and hands it to whichever table of
 * functions is installed. The setters only change that state; Draw_Message, Show_Message and
 * Answer_is_Yes pass it on without clearing it, so Init_Message must begin each new box.
 * PrintMessage builds a box of its own and leaves the pending one alone.
 */
#include "host/sheets/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace {

const MESSAGE_BOX_OPS* Installed_Ops = nullptr;
MESSAGE_BOX Pending_Box;

const MESSAGE_BOX_OPS& Ops()
{
    return Installed_Ops != nullptr ? *Installed_Ops : Screenless_Message_Box_Ops();
}

// Splits at each line end and keeps empty parts: "a\n\nb" gives "a", "", "b", and an empty text
// still gives one empty line.
void Append_Lines(MESSAGE_BOX& box, std::string_view text)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            box.Lines.emplace_back(text.substr(start));
            return;
        }
        box.Lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Format_Text(const char* format, std::va_list arguments)
{
    std::va_list copy;
    // The first vsnprintf only measures, but it uses up the list it reads; it gets a copy so that
    // `arguments` is still fresh for the second.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    // One character more than the text, for the null that vsnprintf writes; resize drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

const MESSAGE_BOX_OPS* Install_Message_Box_Ops(const MESSAGE_BOX_OPS* ops)
{
    const MESSAGE_BOX_OPS* previous = Installed_Ops;
    Installed_Ops = ops;
    return previous;
}

void PrintMessage(const char* format, ...)
{
    MESSAGE_BOX box;
    if (format != nullptr) {
        std::va_list arguments;
        va_start(arguments, format);
        std::string text = Format_Text(format, arguments);
        va_end(arguments);
        // A text ending in a line end has no empty line after it.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        Append_Lines(box, text);
    }
    Ops().Draw(box);
}

void Init_Message()
{
    Pending_Box = MESSAGE_BOX{};
}

void Set_Message_Title(const char* title)
{
    Pending_Box.Title = title != nullptr ? title : "";
}

void Fill_Message(const char* line)
{
    Append_Lines(Pending_Box, line != nullptr ? line : "");
}

void Set_Message_Symbol(int symbol, int style, int offset_x, int offset_y)
{
    Pending_Box.Symbol = symbol;
    Pending_Box.Symbol_Style = style;
    Pending_Box.Symbol_Offset_X = offset_x;
    Pending_Box.Symbol_Offset_Y = offset_y;
}

void Set_Message_Position(int x, int y)
{
    Pending_Box.X = x;
    Pending_Box.Y = y;
}

void Set_Message_Font(int font)
{
    Pending_Box.Font = font;
}

void Draw_Message()
{
    Ops().Draw(Pending_Box);
}

void Show_Message()
{
    Ops().Show(Pending_Box);
}

void Quit_Message()
{
    Ops().Quit();
}

int Answer_is_Yes(int default_answer)
{
    // Any nonzero value counts as yes, on the way in and out: a default of 2 is handed on as
    // ANSWER_YES.
    const int preselected = default_answer != ANSWER_NO ? ANSWER_YES : ANSWER_NO;
    return Ops().Ask(Pending_Box, preselected) != ANSWER_NO ? ANSWER_YES : ANSWER_NO;
}
