/*
 * Numbers headings, writes them as text or as a small picture, and records them as nested
 * bookmarks. The public variadic functions pass through Write_Heading_Text, which formats the
 * text, settles the bookmark kind and hands over to one of the two numbered writers. These count
 * the heading, build its number from the counters, and set the left margin so that the following
 * text lines up under the heading text. Everything runs on one static state, so headings have to
 * be written in list order, with Reset_OLI_Heading_Numbering before a new list and
 * Close_OLI_Bookmark_Groups at its end.
 */
#include "report/text/headings.h"

#include "base/text_format.h"
#include "host/print/list_directives.h"
#include "report/pictures/picture_frame.h"
#include "report/text/list_layout.h"
#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <string>

int OLI_Heading_Level = 0;

namespace {

constexpr int HEADING_TEXT_LIMIT = 255;   // a heading holds at most 254 characters
constexpr double NARROW_INDENT_CM = 0.28; // indent mode 1
constexpr double WIDE_INDENT_CM = 0.48;   // every other mode
constexpr double LEVEL_0_MOVE_CM = 0.114;
constexpr double AFTER_LEVEL_1_MOVE_CM = -0.19;
constexpr double BEFORE_HEADING_MOVE_CM = 0.254;
constexpr double HEADING_RESERVE_CM = 3.0;
constexpr double LEVEL_1_SPACE_CM = 0.1;

struct OLI_HEADING_STATE
{
    // Index 0 belongs to level 1; a heading of level e uses the first e counters.
    std::array<int, OLI_HEADING_LEVELS> Counters{};
    // Sets the common tab position; it only grows between two resets.
    int Deepest_Level = 3;
    std::array<int, OLI_HEADING_LEVELS> Indent_Modes{1, 1, 1, 1, 1, 1};
    // Derived from Indent_Modes through Indent_Width; change both together.
    std::array<double, OLI_HEADING_LEVELS> Indent_Widths{NARROW_INDENT_CM, NARROW_INDENT_CM, NARROW_INDENT_CM,
                                                         NARROW_INDENT_CM, NARROW_INDENT_CM, NARROW_INDENT_CM};
    bool Compact = false;
    bool Unnumbered = false;
    // The level of the last group opened, -1 when there is none.
    int Last_Group_Level = -1;
    // Headings below this level get no bookmark.
    int Entry_Depth = 2;
    int Group_Depth = 3;
    // False only while Advance_OLI_Heading runs.
    bool Write_Text = true;
    std::string Last_Number = "???";
};

OLI_HEADING_STATE OLI_Heading_State;

double Indent_Width(int mode)
{
    return mode == 1 ? NARROW_INDENT_CM : WIDE_INDENT_CM;
}

/// The room right of the indents that the deepest level leaves before the heading text, cm.
double Tab_Extra(int deepest_level)
{
    switch (deepest_level) {
    case 3:
        return 0.3;
    case 4:
        return 0.2;
    default:
        return 0.35;
    }
}

/// The position of the heading texts: all headings place their text at one tab that grows with the deepest level.
double Heading_Tab_Position()
{
    // With the defaults this is 3 * 0.28 + 0.3 = 1.14 cm. The first heading of level 4 moves it to
    // 4 * 0.28 + 0.2 = 1.32 cm for itself and all that follow, while earlier headings keep theirs.
    double position = 0.0;
    for (int level = 0; level < OLI_Heading_State.Deepest_Level; ++level) {
        position += OLI_Heading_State.Indent_Widths[level];
    }
    return position + Tab_Extra(OLI_Heading_State.Deepest_Level);
}

/// Counts a heading of level e (1 to 6).
void Count_Heading(int e)
{
    // The 1 in the list guards against a reset with a start level of 0 or less, which would leave
    // no indent to add up.
    OLI_Heading_State.Deepest_Level = std::max({1, OLI_Heading_State.Deepest_Level, e});
    ++OLI_Heading_State.Counters[e - 1];
    // Deeper levels start again: counters 2, 3, 1 become 2, 4, 0 after a heading of level 2.
    for (int level = e; level < OLI_HEADING_LEVELS; ++level) {
        OLI_Heading_State.Counters[level] = 0;
    }
}

// Each counter is followed by a period, as in "2.4.". A skipped level shows as zero: level 3
// directly after the first level 1 gives "1.0.1.".
std::string Heading_Number(int e)
{
    std::string number;
    for (int level = 0; level < e; ++level) {
        number += std::to_string(OLI_Heading_State.Counters[level]) + ".";
    }
    return number;
}

// Sets both margins at once, so the current right margin is handed back unchanged.
void Set_Left_Margin(std::FILE* file, double cm)
{
    Set_OLI_Margins(file, cm, OLI_Margins.Right);
}

void Write_Bookmark(std::FILE* file, int level, bool allowed, int kind, const std::string& text)
{
    if (allowed && level <= OLI_Heading_State.Entry_Depth) {
        OLI_setBookmark(file, kind, text.c_str());
    }
}

// A level 0 heading has no number and no bookmark and leaves the counters alone; the caller's text
// style is put back afterwards.
int Write_Level_0(std::FILE* file, const char* text)
{
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(LEVEL_0_MOVE_CM));
    const int style = Get_OLI_Text_Style();
    Set_OLI_Text_Style(OLI_STYLE_BODY);
    Write_OLI_Text(file, "╬H%s╬r\n", text);
    End_OLI_Paragraph(file);
    Set_OLI_Text_Style(style);
    return 1;
}

int Write_Numbered(std::FILE* file, int level, const char* text, bool bookmark_allowed, int kind)
{
    // The format level of the list decides between text and picture, not the level of the heading.
    if (Get_OLI_Format_Level() > OLI_LAST_PICTURE_HEADING_LEVEL) {
        return Write_OLI_Numbered_Heading(file, level, text, bookmark_allowed, kind);
    }
    return Write_OLI_Numbered_Heading_Picture(file, level, text, bookmark_allowed, kind);
}

/// Closes bookmark groups at and below a group heading of this level; the kind of its own bookmark.
int Group_Bookmark_Kind(std::FILE* file, int level)
{
    // A group needs at least one deeper level that still gets entries, hence Entry_Depth - 1. With
    // the defaults this is min(3, 1) = 1, so only level 1 opens groups.
    const int group_limit = std::min(OLI_Heading_State.Group_Depth, OLI_Heading_State.Entry_Depth - 1);
    if (level < 1 || level > group_limit) {
        return OLI_BOOKMARK_ENTRY;
    }
    if (OLI_Heading_State.Last_Group_Level >= level) {
        // A level 2 heading after a group of level 3 closes two groups, 3 and 2, before its own
        // opens; a deeper heading closes none.
        for (int l = level; l <= OLI_Heading_State.Last_Group_Level; ++l) {
            OLI_setBookmark(file, OLI_BOOKMARK_CLOSE_GROUP, nullptr);
        }
    }
    OLI_Heading_State.Last_Group_Level = level;
    return OLI_BOOKMARK_OPEN_GROUP;
}

enum class HEADING_MARKING
{
    Grouped, // Write_OLI_Heading: groups closed and opened
    Styled,  // the caller's bookmark kind
    Unmarked,
};

// Declared separately for the format attribute, which GCC does not accept at this place in a
// definition. The 0 stands for arguments that arrive as a va_list.
int Write_Heading_Text(std::FILE* file, int level, HEADING_MARKING marking, int kind, const char* format,
                       va_list arguments) __attribute__((format(printf, 5, 0)));

int Write_Heading_Text(std::FILE* file, int level, HEADING_MARKING marking, int kind, const char* format,
                       va_list arguments)
{
    // Returns before anything is counted, so a call without a file does not shift the numbering.
    if (!file || level < 0) {
        return 0;
    }
    char text[HEADING_TEXT_LIMIT];
    Vformat_Report_Text(text, sizeof text, format, arguments);
    if (level == 0) {
        return Write_Level_0(file, text);
    }
    // The closing records must come out before the bookmark of this heading, so the kind is
    // settled before the heading is written.
    if (marking == HEADING_MARKING::Grouped) {
        kind = Group_Bookmark_Kind(file, level);
    }
    const int result = Write_Numbered(file, level, text, marking != HEADING_MARKING::Unmarked, kind);
    if (marking == HEADING_MARKING::Grouped && level == 1) {
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(AFTER_LEVEL_1_MOVE_CM));
    }
    return result;
}

} // namespace

void Reset_OLI_Heading_Numbering(int start_level, int indent_mode, int switches)
{
    OLI_Heading_State.Counters.fill(0);
    // Only the upper bound is applied here; Count_Heading raises the value to at least 1.
    OLI_Heading_State.Deepest_Level = std::min(start_level, OLI_HEADING_LEVELS);
    OLI_Heading_State.Indent_Modes.fill(indent_mode);
    OLI_Heading_State.Indent_Widths.fill(Indent_Width(indent_mode));
    OLI_Heading_State.Compact = (switches & OLI_HEADINGS_COMPACT) != 0;
    OLI_Heading_State.Unnumbered = (switches & OLI_HEADINGS_UNNUMBERED) != 0;
    // Forgets open groups without writing their closing records, so call Close_OLI_Bookmark_Groups
    // first if groups are open. The entry and group depths survive a reset.
    OLI_Heading_State.Last_Group_Level = -1;
}

void Set_OLI_Bookmark_Entry_Depth(int depth)
{
    OLI_Heading_State.Entry_Depth = depth;
}

void Set_OLI_Bookmark_Group_Depth(int depth)
{
    OLI_Heading_State.Group_Depth = depth;
}

int Write_OLI_Heading(std::FILE* file, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = Write_Heading_Text(file, level, HEADING_MARKING::Grouped, OLI_BOOKMARK_ENTRY, format, arguments);
    va_end(arguments);
    return result;
}

// The caller's kind is used as it is, and the group level kept for Write_OLI_Heading is neither
// read nor changed.
int Write_OLI_Heading_Styled(std::FILE* file, int level, int bookmark_kind, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = Write_Heading_Text(file, level, HEADING_MARKING::Styled, bookmark_kind, format, arguments);
    va_end(arguments);
    return result;
}

int Write_OLI_Heading_Unmarked(std::FILE* file, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result =
        Write_Heading_Text(file, level, HEADING_MARKING::Unmarked, OLI_BOOKMARK_ENTRY, format, arguments);
    va_end(arguments);
    return result;
}

int Advance_OLI_Heading(std::FILE* file, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // With the flag off, Write_OLI_Numbered_Heading counts the heading and writes its bookmark,
    // then returns before the text. It has to be set again below, or later headings would stay
    // silent.
    OLI_Heading_State.Write_Text = false;
    const int result = Write_Heading_Text(file, level, HEADING_MARKING::Grouped, OLI_BOOKMARK_ENTRY, format, arguments);
    OLI_Heading_State.Write_Text = true;
    va_end(arguments);
    return result;
}

int Write_OLI_Numbered_Heading(std::FILE* file, int level, const char* text, bool bookmark_allowed, int bookmark_kind)
{
    // The clamped level guards the counter array; style and bookmark depth still go by the level
    // passed in.
    const int e = std::clamp(level, 1, OLI_HEADING_LEVELS);
    Count_Heading(e);
    const bool first_level = level == 1;
    const int style = first_level ? OLI_STYLE_TITLE : OLI_STYLE_BODY;
    const char* line_format = first_level ? "%s\n" : "╬H%s╬r\n";
    if (OLI_Heading_State.Write_Text) {
        // Compact headings keep the current margin; otherwise the heading starts at the left edge,
        // whatever indent the text before it had.
        if (!OLI_Heading_State.Compact) {
            Set_Left_Margin(file, 0.0);
        }
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(BEFORE_HEADING_MOVE_CM));
        OLI_reserveSpaceCM(file, float(HEADING_RESERVE_CM));
    }
    std::string line = text;
    std::string bookmark = text;
    double tab_position = 0.0;
    // Unnumbered headings are still counted, but the last number stays as it was.
    if (!OLI_Heading_State.Unnumbered) {
        OLI_Heading_State.Last_Number = Heading_Number(e);
        const std::string number = "╬@" + OLI_Heading_State.Last_Number;
        // Counters 2 and 4 with the text "Loads" give "2.4.", a tab and "Loads". The bookmark
        // takes a space instead, because the tab position applies only to the printed line.
        line = number + (OLI_Heading_State.Compact ? " " : "╬t") + text;
        bookmark = number + " " + text;
        if (!OLI_Heading_State.Compact) {
            tab_position = Heading_Tab_Position();
        }
    }
    // Has to come before the return below, since a heading that is only advanced still needs its
    // entry.
    Write_Bookmark(file, level, bookmark_allowed, bookmark_kind, bookmark);
    if (!OLI_Heading_State.Write_Text) {
        return 1;
    }
    Set_OLI_Text_Style(style);
    // Stays 0 for compact or unnumbered headings, whose lines contain no tab.
    if (tab_position > 0.0) {
        Set_OLI_Tabs(OLI_UNIT_TAB_CENTIMETRES, nullptr, &tab_position, 1);
    }
    Write_OLI_Text(file, line_format, line.c_str());
    if (first_level) {
        Add_OLI_Vertical_Space(LEVEL_1_SPACE_CM);
        End_OLI_Paragraph(file);
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(LEVEL_1_SPACE_CM));
    } else {
        End_OLI_Paragraph(file);
    }
    // The following text starts under the heading text, or at the left edge when there is no
    // number.
    if (!OLI_Heading_State.Compact) {
        Set_Left_Margin(file, tab_position);
    }
    return 1;
}

int Write_OLI_Numbered_Heading_Picture(std::FILE* file, int level, const char* text, bool bookmark_allowed,
                                       int bookmark_kind)
{
    const int e = std::clamp(level, 1, OLI_HEADING_LEVELS);
    Count_Heading(e);
    struct PICTURE_LOOK
    {
        int Height_Code;
        double Height;
        double Baselines[2];
        bool Overprint;
    };
    // Level 1 is the tallest, levels 2 and 3 are printed twice with a small shift, and levels 4 to
    // 6 have the same size without it.
    const PICTURE_LOOK look = e == 1   ? PICTURE_LOOK{5, 0.8, {0.2, 0.21}, false}
                              : e <= 3 ? PICTURE_LOOK{4, 0.7, {0.1, 0.11}, true}
                                       : PICTURE_LOOK{4, 0.7, {0.1, 0.11}, false};
    constexpr double OVERPRINT_SHIFT_CM = 0.01; // a bolder look for levels 2 and 3
    constexpr double PAGE_WIDTH_CM = 17.0;
    constexpr double AFTER_PICTURE_MOVE_CM = -0.6;

    Set_Left_Margin(file, 0.0);
    OLI_reserveSpaceCM(file, float(HEADING_RESERVE_CM));
    Print_OLI_Record(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_OLI_Record(file, "%d\n", -1);
    Print_OLI_Record(file, " %lf %lf %lf %lf\n", 0.0, PAGE_WIDTH_CM, 0.0, look.Height);
    Print_OLI_Record(file, " 7 %d\n", look.Height_Code);

    // Every piece is written on two baselines 0.01 cm apart; with overprinting each also appears
    // shifted by 0.01 cm to the right. A piece of level 2 thus takes 4 records, one of level 1
    // takes 2.
    auto write_text = [&](double x, const std::string& piece) {
        const int copies = look.Overprint ? 2 : 1;
        for (double baseline : look.Baselines) {
            for (int copy = 0; copy < copies; ++copy) {
                Print_OLI_Record(file, " 2 %lf %lf «%s»\n", x + copy * OVERPRINT_SHIFT_CM, baseline, piece.c_str());
            }
        }
    };
    std::string bookmark = text;
    double tab_position = 0.0;
    if (OLI_Heading_State.Unnumbered) {
        write_text(0.0, text);
    } else {
        OLI_Heading_State.Last_Number = Heading_Number(e);
        bookmark = "╬@" + OLI_Heading_State.Last_Number + " " + text;
        if (OLI_Heading_State.Compact) {
            write_text(0.0, OLI_Heading_State.Last_Number + " " + text);
        } else {
            // Each part of the number is placed on its own: with indents of 0.28 cm, a level 3
            // number stands at 0, 0.28 and 0.56 cm, and the text at the common tab.
            for (int l = 0; l < e; ++l) {
                write_text(l * OLI_Heading_State.Indent_Widths[l], std::to_string(OLI_Heading_State.Counters[l]) + ".");
            }
            tab_position = Heading_Tab_Position();
            write_text(tab_position, text);
        }
    }
    Print_OLI_Record(file, " -1\n");
    // The bookmark is written after the record that ends the picture, not between the picture's
    // own records.
    if (bookmark_allowed && level <= OLI_Heading_State.Entry_Depth) {
        OLI_setBookmark(file, bookmark_kind, bookmark.c_str());
        OLI_setBookmark(file, OLI_BOOKMARK_EMPTY, "");
    }
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(AFTER_PICTURE_MOVE_CM));
    // Stays 0 for compact and unnumbered headings, so the text after them starts at the left edge.
    Set_Left_Margin(file, tab_position);
    return 1;
}

// Writes nothing when no group was opened. The group level is not reset here, so call it once per
// list.
void Close_OLI_Bookmark_Groups(std::FILE* file)
{
    for (int level = 1; level <= OLI_Heading_State.Last_Group_Level; ++level) {
        OLI_setBookmark(file, OLI_BOOKMARK_CLOSE_GROUP, nullptr);
    }
}

// Levels outside the range are clamped: 0 reads level 1 and 9 reads level 6.
int Get_OLI_Heading_Counter(int level)
{
    return OLI_Heading_State.Counters[std::clamp(level, 1, OLI_HEADING_LEVELS) - 1];
}

// The next heading of this level counts on from the value: 4 makes it number 5. Deeper counters
// keep their values until then.
void Set_OLI_Heading_Counter(int level, int value)
{
    OLI_Heading_State.Counters[std::clamp(level, 1, OLI_HEADING_LEVELS) - 1] = value;
}

// Unlike a written heading, this does not set the deeper counters back to zero.
void Increment_OLI_Heading_Counter(int level)
{
    ++OLI_Heading_State.Counters[std::clamp(level, 1, OLI_HEADING_LEVELS) - 1];
}

void Set_OLI_Heading_Indent_Modes(const int* modes)
{
    if (!modes) {
        return;
    }
    // The array needs one entry for each level down to the deepest so far; deeper levels keep
    // their old indents.
    for (int level = 0; level < OLI_Heading_State.Deepest_Level; ++level) {
        OLI_Heading_State.Indent_Modes[level] = modes[level];
        OLI_Heading_State.Indent_Widths[level] = Indent_Width(modes[level]);
    }
}

const char* Get_OLI_Last_Heading_Number()
{
    return OLI_Heading_State.Unnumbered ? nullptr : OLI_Heading_State.Last_Number.c_str();
}

// Counting goes on while numbers are off, so the first number after Allow_OLI_Heading_Numbers
// includes the headings written in between.
void Suppress_OLI_Heading_Numbers()
{
    OLI_Heading_State.Unnumbered = true;
}

void Allow_OLI_Heading_Numbers()
{
    OLI_Heading_State.Unnumbered = false;
}
