/*
 * Formats each report once and sends the text to the destination that Message_Mode selects. The
 * public reporters check the enabled flag and the format, Send_Message_Text picks the destination,
 * and Send_Text_in_Mode swaps the mode around a single message. The settings are file-level
 * variables shared by all callers. Message groups work in both directions: the group mode stores
 * into them, and showing a group on the console comes back through Set_Message_Mode and
 * Report_Message.
 */
#include "base/messages.h"

#include "base/message_groups.h"
#include "base/text_format.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Messages_Enabled = 1;
int Message_Mode = Message_Mode_Box;
int Message_Console_Fallback = 0;
SHEET_LINE_POSITION Sheet_Line_Position = Sheet_Line_Start;
// Both handlers are null until the sheet layer installs its own, and each use tests for that.
SHEET_MESSAGE_HANDLERS Sheet_Handlers;

/// A formatted message: Message_Text_Limit characters and the terminator, in a fixed buffer rather than a counted
/// block, so that the stop of the counted allocator can report through here without coming back to it.
using MESSAGE_TEXT = std::array<char, Message_Text_Limit + 1>;

void Format_Message(MESSAGE_TEXT& text, const char* format, va_list arguments)
{
    text[0] = '\0';
    Vformat_Report_Text(text.data(), text.size(), format, arguments);
}

// Written with fwrite, so percent signs are plain characters here. The flush makes each line
// appear at once, even when standard output is a pipe.
void Print_Console_Line(const char* text)
{
    const std::string line = Convert_CP850_to_UTF8(Skip_Message_Control_Pairs(text)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// The text is passed as an argument and not as the format, so a percent sign in it is not taken
// for a conversion.
void Show_in_Host_Box(const char* text)
{
    PrintMessage("%s", Skip_Message_Control_Pairs(text));
}

void Draw_Sheet_Line(const char* text)
{
    if (Sheet_Handlers.draw_sheet_line != nullptr) {
        Sheet_Handlers.draw_sheet_line(text);
    } else {
        Show_in_Host_Box(text);
    }
}

/// Sends a formatted text by the current mode.
void Send_Message_Text(const char* text)
{
    // Changes the mode itself, not just this message's route. When the call comes through
    // Send_Text_in_Mode, the caller's mode is put back afterwards and the change lasts for one
    // message.
    if (Message_Console_Fallback != 0 &&
        (Message_Mode == Message_Mode_Box || Message_Mode == Message_Mode_Sheet_Line)) {
        Message_Mode = Message_Mode_Console;
    }
    switch (Message_Mode) {
    case Message_Mode_Console:
        Print_Console_Line(text);
        break;
    case Message_Mode_Group:
        Store_Message_in_Current_Group(text);
        break;
    case Message_Mode_Dropped:
        break;
    case Message_Mode_Sheet_Line:
        Draw_Sheet_Line(text);
        break;
    default:
        Show_in_Host_Box(text);
        break;
    }
}

// Assigns the mode directly, because Set_Message_Mode would put the sheet line back at its start
// and successive lines would overprint each other.
void Send_Text_in_Mode(int mode, const char* text)
{
    const int previous = Message_Mode;
    Message_Mode = mode;
    Send_Message_Text(text);
    Message_Mode = previous;
}

/// Formats the caller's text (Message_Text_Limit - 1 characters), frames it and sends it in the mode.
void Report_Framed(int mode, const char* frame, const char* format, va_list arguments)
{
    // Checked here for the whole Report_Error family, whose functions start their argument lists
    // without any test.
    if (Messages_Enabled == 0 || format == nullptr || format[0] == '\0') {
        return;
    }
    std::array<char, Message_Text_Limit> caller_text;
    caller_text[0] = '\0';
    Vformat_Report_Text(caller_text.data(), caller_text.size(), format, arguments);
    MESSAGE_TEXT framed;
    // The frame is the format and must hold exactly one %s. The error frame adds 11 characters, so
    // a caller's text above 489 characters loses its end and the closing mark.
    std::snprintf(framed.data(), framed.size(), frame, caller_text.data());
    // Sending directly in the current mode lets a console fallback stay in force.
    if (mode < 0) {
        Send_Message_Text(framed.data());
    } else {
        Send_Text_in_Mode(mode, framed.data());
    }
}

// The frames supply the closing mark, so callers pass their text without one.
constexpr const char* Error_Frame = "^bFEHLER: %s!";
constexpr const char* Warning_Frame = "^bWARNUNG: %s!";
constexpr const char* Hint_Frame = "^bHINWEIS: %s.";

} // namespace

// Returns a pointer into the given text, not a copy: "^b^2Text" gives "Text". A lone caret at the
// end advances by one only, so the pointer stops on the terminator and not behind it.
const char* Skip_Message_Control_Pairs(const char* text)
{
    while (text[0] == '^') {
        text += text[1] == '\0' ? 1 : 2;
    }
    return text;
}

void Report_Message(const char* format, ...)
{
    if (Messages_Enabled == 0 || format == nullptr || format[0] == '\0') {
        return;
    }
    MESSAGE_TEXT text;
    va_list arguments;
    va_start(arguments, format);
    Format_Message(text, format, arguments);
    va_end(arguments);
    Send_Message_Text(text.data());
}

// A negative mode does not mean the current mode here, as it does in Report_Error; it ends in the
// default case, the host box.
void Report_Message_in_Mode(int mode, const char* format, ...)
{
    if (Messages_Enabled == 0 || format == nullptr || format[0] == '\0') {
        return;
    }
    MESSAGE_TEXT text;
    va_list arguments;
    va_start(arguments, format);
    Format_Message(text, format, arguments);
    va_end(arguments);
    Send_Text_in_Mode(mode, text.data());
}

// Stores into the group whatever the current mode is, even while that mode drops messages.
void Collect_Message(const char* format, ...)
{
    if (Messages_Enabled == 0 || format == nullptr || format[0] == '\0') {
        return;
    }
    MESSAGE_TEXT text;
    va_list arguments;
    va_start(arguments, format);
    Format_Message(text, format, arguments);
    va_end(arguments);
    Send_Text_in_Mode(Message_Mode_Group, text.data());
}

void Report_Error(int mode, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Report_Framed(mode, Error_Frame, format, arguments);
    va_end(arguments);
}

void Report_Warning(int mode, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Report_Framed(mode, Warning_Frame, format, arguments);
    va_end(arguments);
}

void Report_Hint(int mode, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Report_Framed(mode, Hint_Frame, format, arguments);
    va_end(arguments);
}

void Report_Error_in_Current_Mode(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Report_Framed(Message_Mode_Current, Error_Frame, format, arguments);
    va_end(arguments);
}

void Report_Warning_in_Current_Mode(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Report_Framed(Message_Mode_Current, Warning_Frame, format, arguments);
    va_end(arguments);
}

void Report_Hint_in_Current_Mode(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Report_Framed(Message_Mode_Current, Hint_Frame, format, arguments);
    va_end(arguments);
}

// Setting the sheet-line mode again while it is already in force also moves the next line back to
// the start.
void Set_Message_Mode(int mode)
{
    Message_Mode = mode;
    if (mode == Message_Mode_Sheet_Line) {
        Sheet_Line_Position = Sheet_Line_Start;
    }
}

int Get_Message_Mode()
{
    return Message_Mode;
}

// A flag and not a counter: one Enable_Messages ends any number of Disable_Messages calls.
void Disable_Messages()
{
    Messages_Enabled = 0;
}

void Enable_Messages()
{
    Messages_Enabled = 1;
}

int Messages_Are_Enabled()
{
    return Messages_Enabled;
}

// Takes effect with the next message sent. Setting it back to 0 does not restore a mode that has
// already changed to the console.
void Set_Message_Console_Fallback(int value)
{
    Message_Console_Fallback = value;
}

SHEET_LINE_POSITION Get_Sheet_Line_Position()
{
    return Sheet_Line_Position;
}

void Set_Sheet_Line_Position(SHEET_LINE_POSITION position)
{
    Sheet_Line_Position = position;
}

// Copies the pointers, so the argument may be temporary. A default-constructed value removes both
// handlers.
void Set_Sheet_Message_Handlers(const SHEET_MESSAGE_HANDLERS& handlers)
{
    Sheet_Handlers = handlers;
}

int Show_Group_Page_on_Sheet(int index)
{
    if (Sheet_Handlers.show_group_page == nullptr) {
        return 0;
    }
    Sheet_Handlers.show_group_page(index);
    return 1;
}
