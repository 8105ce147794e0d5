#pragma once
// Message reporting: one reporter through which the program speaks to the user.
//
// A message is a printf-style text of at most Message_Text_Limit characters, formatted once with the report
// formatter (three exponent digits, base/text_format.h). Where it goes depends on the current message mode:
//
//   mode 0 (and every mode above 4)  the host message box; in a batch run a line on stderr
//   mode 1                           a line on standard output
//   mode 2                           the current message group (base/message_groups.h)
//   mode 3                           dropped
//   mode 4                           a line drawn on the current sheet, through the handler start-up installs
//
// A text may begin with control pairs, a caret and one character: "^b" bold, "^p" plain, "^2" half line step, as in
// "^bFEHLER: %s!". The sheet line interprets them, the box and the console drop them, a group keeps them.
//
// Every text is formatted exactly once. Framed texts, texts reported in a given mode and entries sent again are passed
// on as text, so a percent sign in a caller's text reaches the destination unchanged.
//
// While messages are disabled every operation that reports, collects, asks or shows does nothing.
// Main thread only.

#include <cstddef>

/// Message modes; a negative mode passed to Report_Error and its siblings means the current mode.
constexpr int Message_Mode_Current = -1;
constexpr int Message_Mode_Box = 0;
constexpr int Message_Mode_Console = 1;
constexpr int Message_Mode_Group = 2;
constexpr int Message_Mode_Dropped = 3;
constexpr int Message_Mode_Sheet_Line = 4;

/// The longest message text in characters; longer texts are cut.
constexpr std::size_t Message_Text_Limit = 500;

/// Formats the text and sends it by the current mode; an empty or null format does nothing.
void Report_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Formats the text and sends it in the given mode for this one message; the previous mode is restored afterwards.
void Report_Message_in_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Report_Message_in_Mode with the group mode: collects the text into the current message group.
void Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Frame the caller's text as "^bFEHLER: %s!", "^bWARNUNG: %s!" or "^bHINWEIS: %s." and send it in the mode
/// (Message_Mode_Current or any negative mode: the current mode).
void Report_Error(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Report_Warning(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Report_Hint(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// The same frames, always in the current mode.
void Report_Error_in_Current_Mode(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Report_Warning_in_Current_Mode(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Report_Hint_in_Current_Mode(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Sets the mode; the sheet-line mode also puts the next sheet line at Sheet_Line_Start.
void Set_Message_Mode(int mode);
int Get_Message_Mode();

void Disable_Messages();
void Enable_Messages();
/// 1 while messages are enabled.
int Messages_Are_Enabled();

/// While non-zero, the box and sheet-line modes fall back to the console for good (the mode becomes 1).
void Set_Message_Console_Fallback(int value);

/// The skipped leading control pairs of a text: the text behind them.
const char* Skip_Message_Control_Pairs(const char* text);

/// Position in pixels of the next sheet line of mode 4.
struct SHEET_LINE_POSITION
{
    int x = 0;
    int y = 0;
};
constexpr SHEET_LINE_POSITION Sheet_Line_Start = {15, 20};

SHEET_LINE_POSITION Get_Sheet_Line_Position();
void Set_Sheet_Line_Position(SHEET_LINE_POSITION position);

/// The sheet side of messages, installed at start-up by the sheet layer. Without handlers, sheet lines and group
/// pages go to the host message box.
struct SHEET_MESSAGE_HANDLERS
{
    /// Draws one formatted text (control pairs still in front) as a line at Sheet_Line_Position and moves it down.
    void (*draw_sheet_line)(const char* text) = nullptr;
    /// Shows message group index as a page on a sheet (mode 4 is in force).
    void (*show_group_page)(int index) = nullptr;
};
void Set_Sheet_Message_Handlers(const SHEET_MESSAGE_HANDLERS& handlers);

/// Shows group index through the installed page handler: 1 when one is installed, else 0 and nothing shown.
int Show_Group_Page_on_Sheet(int index);
