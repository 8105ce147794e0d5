#pragma once
// The sheet side of message reporting: the style of a message line drawn on a sheet (mode
// 4), the pieces of its output-list mark-up, the page background of message groups, and the
// writer of the current message group into the output list.

#include <cstdio>
#include <string>
#include <vector>

/// Font flags and line step of a sheet line after its leading control pairs: a caret and
/// b adds bold, a caret and p switches the base bit off and on, a caret and 2 halves the step.
struct SHEET_LINE_STYLE
{
    int Font = 4096;
    int Line_Step = 16; ///< px
    std::string Text;   ///< behind the control pairs, without one trailing line end
};
SHEET_LINE_STYLE Sheet_Line_Style(const char* text);

/// One piece of a marked-up sheet line: plain text, text in the shadow style (escape b), or
/// text in a colour index (escape c with a number).
enum SHEET_LINE_PIECE_KIND : int
{
    PIECE_PLAIN,
    PIECE_SHADOW,
    PIECE_COLOUR,
};
struct SHEET_LINE_PIECE
{
    SHEET_LINE_PIECE_KIND Kind = PIECE_PLAIN;
    std::string Text;
    int Colour = 0;
};
/// Splits a line at the output-list escape byte 0xCE. A mark runs to the next escape; the
/// closing escape and the letter behind it are dropped. Marks of other codes draw nothing.
std::vector<SHEET_LINE_PIECE> Split_Marked_Up_Sheet_Line(const char* text);

/// Draws a marked-up line with the widget kit into the widget area selected, from (x, y);
/// answers the width drawn.
int Draw_Marked_Up_Sheet_Line(int x, int y, const char* text);
/// Mode 4 of the message reporter: draws one formatted message at the sheet-line position
/// and moves the position down by the line step.
void Draw_Message_Sheet_Line(const char* text);
/// Installs the sheet side of the message reporter (base/messages.h) at start-up: message
/// lines of mode 4 are drawn with Draw_Message_Sheet_Line, groups in mode 4 are shown as a
/// page (Show_Message_Group_Page).
void Install_Sheet_Message_Handlers();

/// The check box of the message page: its state, the caller's text (null: the default
/// "Diesen Hinweis nicht nochmal anzeigen" when Message_Ask_Flag is set).
extern int Message_Check_State;
extern const char* Message_Check_Text;
extern int Message_Ask_Flag;
/// Shows message group index as a one-page sheet; answers the sheet's result.
int Show_Message_Group_Page(int index);
/// Draws the shown group into the page's view area (the page's draw callback).
void Draw_Message_Group_Page(int area, int table);
/// Shows the current group with the check box "Diesen Hinweis nicht nochmal anzeigen":
/// 0 when the user ticked it, else 1 (also for a free group or while messages are off).
int Show_Hint_Group();
/// Shows the current group with a check box of that text: 1 when ticked, else 0.
int Show_Message_Group_with_Check_Box(const char* check_text);

/// The background of the message page; negative restores the default (255, 245, 220).
void Set_Message_Page_Background(int colour);
int Message_Page_Background();

/// Writes the current message group as a one-column table of the output list, each entry
/// without its line end and in bold.
void Write_Message_Group_to_OLI(std::FILE* file);
