#pragma once
// Host message boxes: a title, lines of text, an optional symbol; shown until the user
// acknowledges it (Draw_Message), shown until the caller removes it (Show_Message,
// Quit_Message), or asked as a yes/no question (Answer_is_Yes).
//
// The calls collect one pending box and hand it to the message-box implementation in
// force, a table of functions that start-up installs: the sheets put a window on the
// screen, while without one (the batch run, unit tests) the screenless implementation
// writes each box as one line on stderr, never waits, and answers a question with the
// answer the caller named as its default. Texts are code page 850 like every text of the
// program; an implementation converts them where they leave the program.

#include <string>
#include <vector>

/// One message box as the caller built it.
struct MESSAGE_BOX
{
    std::string Title;              ///< empty: the implementation's default title
    std::vector<std::string> Lines; ///< one entry per Fill_Message, without line ends
    /// Set_Message_Symbol: the symbol (0 none) and three values that only the screen
    /// form reads (its frame style and the symbol's offset in pixels).
    int Symbol = 0;
    int Symbol_Style = 0;
    int Symbol_Offset_X = 0;
    int Symbol_Offset_Y = 0;
    /// Set_Message_Position: the top-left corner in pixels; negative: centred.
    int X = -1;
    int Y = -1;
    int Font = 0; ///< Set_Message_Font
};

/// The answers of a question.
enum MESSAGE_ANSWER : int
{
    ANSWER_NO = 0,
    ANSWER_YES = 1,
};

/// What an implementation does with a finished box.
struct MESSAGE_BOX_OPS
{
    /// Shows the box and returns when it was acknowledged.
    void (*Draw)(const MESSAGE_BOX& box);
    /// Shows the box and returns at once; it stays until Quit.
    void (*Show)(const MESSAGE_BOX& box);
    /// Removes the box that Show put up, if any.
    void (*Quit)();
    /// Asks the box as a yes/no question with `default_answer` preselected; returns
    /// ANSWER_YES or ANSWER_NO.
    int (*Ask)(const MESSAGE_BOX& box, int default_answer);
};

/// Installs the implementation behind the calls below and returns the one it replaces.
/// Null installs the screenless implementation, which is also in force before any call.
/// Not thread-safe: start-up and tests install, nothing else.
const MESSAGE_BOX_OPS* Install_Message_Box_Ops(const MESSAGE_BOX_OPS* ops);

/// The screenless implementation: a line on stderr in UTF-8, never waiting.
const MESSAGE_BOX_OPS& Screenless_Message_Box_Ops();

/// Formats one text (printf, line ends split it into lines) and shows it with Draw.
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Starts a new pending box: no title, no lines, no symbol, default position and font.
void Init_Message();
/// Sets the pending box's title (null: no title).
void Set_Message_Title(const char* title);
/// Adds one line to the pending box (null: an empty line). A text holding line ends
/// gives one line per part.
void Fill_Message(const char* line);
/// Sets the pending box's symbol and the three values only the screen form reads.
void Set_Message_Symbol(int symbol, int style, int offset_x, int offset_y);
/// Sets the pending box's top-left corner in pixels.
void Set_Message_Position(int x, int y);
/// Sets the pending box's font.
void Set_Message_Font(int font);
/// Shows the pending box until acknowledged. The box stays pending (a second Draw shows
/// it again) until the next Init_Message.
void Draw_Message();
/// Shows the pending box and returns at once; Quit_Message removes it.
void Show_Message();
/// Removes the box of Show_Message.
void Quit_Message();
/// Asks the pending box as a question: 1 for yes, 0 for no. `default_answer` (1 yes,
/// 0 no) is the answer preselected on the screen and the answer given without one.
int Answer_is_Yes(int default_answer);
