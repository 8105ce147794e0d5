/*
 * Turns message texts with inline marks into styled lines on a widget sheet, and writes a message
 * group as a table to a file. Draw_Message_Sheet_Line first takes the leading ^ pairs off through
 * Sheet_Line_Style, then Draw_Marked_Up_Sheet_Line draws the pieces that
 * Split_Marked_Up_Sheet_Line cuts from the rest. The line position is shared state that moves down
 * with each line, so lines must be drawn in order.
 */
#include "ui/toolkit/message_sheet_lines.h"

#include "base/message_groups.h"
#include "base/messages.h"
#include "host/screen/colours.h"
#include "report/text/collected_tables.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char Escape = static_cast<char>(0xCE);
constexpr int Bold_Bit = 65536, Base_Bit = 4096;
constexpr int Half_Line_Step = 8;
/// The collected table that a message group is written through.
constexpr int Group_Table = 4;

// Negative means no colour has been set; 0 is a valid colour index.
int Page_Background = -1;

} // namespace

// "^b^2Summe\n" gives the bold font, a step of 8 and the text "Summe". A null text gives an empty
// line.
SHEET_LINE_STYLE Sheet_Line_Style(const char* text)
{
    SHEET_LINE_STYLE style;
    const char* p = text ? text : "";
    while (p[0] == '^' && p[1] != '\0') {
        switch (p[1]) {
        case 'b':
            style.Font |= Bold_Bit;
            break;
        case 'p':
            // Off and on again: the base font stays, any bold of an earlier pair too.
            style.Font &= ~Base_Bit;
            style.Font |= Base_Bit;
            break;
        case '2':
            style.Line_Step = Half_Line_Step;
            break;
        // An unknown pair is dropped without effect, so a text that starts with ^ loses two
        // characters.
        default:
            break;
        }
        p += 2;
    }
    style.Text = p;
    // Takes off one newline only.
    if (!style.Text.empty() && style.Text.back() == '\n') {
        style.Text.pop_back();
    }
    return style;
}

// A mark is the escape character and a code letter, and a closing mark has the same form. With #
// for the escape, "A#c12 Rot#c B" gives plain "A", "Rot" in colour 12 and plain " B". Unknown
// codes and empty contents are dropped.
std::vector<SHEET_LINE_PIECE> Split_Marked_Up_Sheet_Line(const char* text)
{
    std::vector<SHEET_LINE_PIECE> pieces;
    const char* p = text ? text : "";
    while (*p) {
        const char* mark = std::strchr(p, Escape);
        if (!mark) {
            pieces.push_back({PIECE_PLAIN, p, 0});
            break;
        }
        if (mark > p) {
            pieces.push_back({PIECE_PLAIN, std::string(p, mark), 0});
        }
        const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(mark[1])));
        if (code == '\0') {
            break;
        }
        const char* content = mark + 2;
        const char* close = std::strchr(content, Escape);
        const std::string inside = close ? std::string(content, close) : std::string(content);
        if (code == 'b' && !inside.empty()) {
            pieces.push_back({PIECE_SHADOW, inside, 0});
        } else if (code == 'c') {
            char* end = nullptr;
            const long colour = std::strtol(inside.c_str(), &end, 10);
            const std::size_t blank = inside.find(' ');
            // Needs a number, a blank and at least one character after it; otherwise the piece is
            // left out.
            if (end != inside.c_str() && blank != std::string::npos && blank + 1 < inside.size()) {
                pieces.push_back({PIECE_COLOUR, inside.substr(blank + 1), static_cast<int>(colour)});
            }
        }
        // Testing close[1] first keeps the step of two from jumping past the end of the text.
        if (!close || close[1] == '\0' || close[2] == '\0') {
            break; // this mark was the last piece
        }
        p = close + 2;
    }
    return pieces;
}

int Draw_Marked_Up_Sheet_Line(int x, int y, const char* text)
{
    const int start = x;
    for (const SHEET_LINE_PIECE& piece : Split_Marked_Up_Sheet_Line(text)) {
        switch (piece.Kind) {
        case PIECE_PLAIN:
            x += Add_Widget_Text(x, y, piece.Text.c_str(), nullptr);
            break;
        case PIECE_SHADOW:
            x += Add_Widget_Shadow_Text(x, y, piece.Text.c_str(), nullptr);
            break;
        case PIECE_COLOUR: {
            // The colour applies to this piece alone, so the previous one is set again.
            const int previous = Widget_Text_Colour();
            Set_Widget_Text_Colour(piece.Colour);
            x += Add_Widget_Text(x, y, piece.Text.c_str(), nullptr);
            Set_Widget_Text_Colour(previous);
            break;
        }
        }
    }
    return x - start;
}

void Draw_Message_Sheet_Line(const char* text)
{
    const SHEET_LINE_STYLE style = Sheet_Line_Style(text);
    SHEET_LINE_POSITION position = Get_Sheet_Line_Position();
    // Set for every line, so bold doesn't carry over to the next.
    Set_Widget_Font(style.Font);
    Draw_Marked_Up_Sheet_Line(position.x, position.y, style.Text.c_str());
    position.y += style.Line_Step;
    Set_Sheet_Line_Position(position);
}

void Set_Message_Page_Background(int colour)
{
    Page_Background = colour;
}

int Message_Page_Background()
{
    // The default is looked up at each call, not stored.
    return Page_Background >= 0 ? Page_Background : Nearest_Color_Index(255, 245, 220);
}

void Write_Message_Group_to_OLI(std::FILE* file)
{
    const int group = Get_Current_Message_Group();
    const int count = Get_Message_Group_Count(group);
    Begin_OLI_Table_Collection(Group_Table);
    for (int i = 0; i < count; ++i) {
        std::string entry = Get_Message_Group_Entry(group, i) ? Get_Message_Group_Entry(group, i) : "";
        // Strips all line ends, as the entry becomes a single table cell.
        while (!entry.empty() && (entry.back() == '\n' || entry.back() == '\r')) {
            entry.pop_back();
        }
        Collect_OLI_Table_Cell(Group_Table, "╬b%s", entry.c_str());
    }
    Write_OLI_Collected_Table(file, Group_Table, -1);
}
