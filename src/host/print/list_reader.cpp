/*
 * Turns the lines of a list into blocks, one keyword at a time. Read_Next looks for a keyword line
 * and Read_Block hands it to the reader of that block, which takes its own lines from the shared
 * cursor in the fixed order of the format. A reader that fails returns false or nullopt and may
 * leave a reason in error_; Read_Block then adds a gap and moves on to the next keyword. Read_List
 * gathers everything in one document, while Read_List_Blocks empties the document after each step,
 * so the gap count and the found flag live outside it.
 */
#include "host/print/list_reader.h"

#include "host/print/list_directives.h"
#include "host/print/list_reader_engine.h"
#include "host/print/text_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace print::reading {
namespace {

// Paragraph header bits (the header lines that follow the flag word).
constexpr unsigned HEADER_FIRST_WRITER = 0x1;
// Either writer bit makes Read_Para_Header give up the paragraph.
constexpr unsigned HEADER_SECOND_WRITER = 0x2;
constexpr unsigned HEADER_SPACE = 0x10;
constexpr unsigned HEADER_INDENTS = 0x20;
constexpr unsigned HEADER_TABS = 0x40;
// The bits are not in the order of the lines: the pair for 0x200 comes after those for 0x400 and
// 0x800.
constexpr unsigned HEADER_INT_PAIR = 0x200;
constexpr unsigned HEADER_LINE_SPACING = 0x400;
constexpr unsigned HEADER_OFFSET = 0x800;
// End record bits.
constexpr unsigned END_CONTINUES = 0x4;
constexpr unsigned END_SPACE = 0x1000;
// Limits on counts read from a list; beyond them the block counts as damaged.
constexpr size_t MAX_TABS = 100;
// A damaged style number stays convertible to int; unknown styles fall back to the body style.
constexpr double MIN_STYLE = -1.0, MAX_STYLE = 100.0;
// A damaged line spacing factor can neither stack the lines on one another nor push them off the page.
constexpr double MIN_LINE_SPACING = 0.1, MAX_LINE_SPACING = 10.0;
// The number that closes a paragraph header and a paragraph end.
constexpr double END_OF_RECORD = -1;

// Needs a paragraph with at least one segment, since back() of an empty vector is undefined;
// Read_Paragraph adds the first segment before it reads a line.
void Add_Directive_Line(PARAGRAPH& paragraph, DIRECTIVE directive)
{
    PARA_LINE directive_line;
    directive_line.Is_Directive = true;
    directive_line.Directive = std::move(directive);
    paragraph.Segments.back().Lines.push_back(std::move(directive_line));
}

// A code other than 1 and 2 counts as Other, so an unknown unit does not damage the header.
LENGTH_UNIT Unit_of_Code(double code)
{
    if (code == 1) {
        return LENGTH_UNIT::Centimetre;
    }
    if (code == 2) {
        return LENGTH_UNIT::Character;
    }
    return LENGTH_UNIT::Other;
}
} // namespace

// "#END_OF_TEXT" is listed although it opens no block: Read_Block ignores a stray one and
// Skip_To_Next_Block passes over it.
bool Is_Block_Keyword(std::string_view word)
{
    static constexpr std::array<std::string_view, 17> KEYWORDS = {
        "#SHOWPARA", "#SHOWTABLE", "#SHOWGRAFIC", "#SHOWXYPLOT",    "#CONTENTS",   "#NEWPAGE",
        "#SETYPOS",  "#RESERVE",   "#SETMARGINS", "#PUSHMARGINS",   "#POPMARGINS", "#RESETMAXMARGIN",
        "#SETFLAGS", "#SETLAYOUT", "#BOOKMARK",   "#SETCONVERSION", "#END_OF_TEXT"};
    return std::find(KEYWORDS.begin(), KEYWORDS.end(), word) != KEYWORDS.end();
}

// The line is trimmed first, so the word does not tell whether it stood at the line start;
// Read_Paragraph_Line tests that separately. The result is a view into the line, and a line
// without a blank is returned whole.
std::string_view First_Word(std::string_view line)
{
    line = Trim(line);
    return line.substr(0, line.find(' '));
}

// Every word that begins with "#SET" passes, even one that Read_Directive does not know. Inside a
// paragraph such a line therefore counts as damage and is not printed as text.
bool Is_Directive_Keyword(std::string_view word)
{
    return word.starts_with("#SET") || word == "#RESERVE" || word == "#PUSHMARGINS" || word == "#POPMARGINS" ||
           word == "#RESETMAXMARGIN" || word == "#BOOKMARK" || word == "#NEWPAGE";
}

// Removes one blank at most, so deeper indentation of the text survives.
std::string Without_Leading_Blank(std::string_view line)
{
    if (!line.empty() && line.front() == ' ') {
        line.remove_prefix(1);
    }
    return std::string(line);
}

std::optional<std::string_view> LIST_READER::Read_Line()
{
    return cursor_.Next();
}

// Gives nullopt at the end of the list, for a line that does not parse and for too few numbers; in
// the last two cases the line is used up all the same. Callers may index below at_least without a
// check, and surplus numbers are passed on.
std::optional<std::vector<double>> LIST_READER::Read_Numbers(size_t at_least)
{
    const std::optional<std::string_view> line = Read_Line();
    if (!line) {
        return std::nullopt;
    }
    std::optional<std::vector<double>> numbers = Parse_Numbers(*line);
    if (!numbers || numbers->size() < at_least) {
        return std::nullopt;
    }
    return numbers;
}

void LIST_READER::Add_Gap(int line, const std::string& reason)
{
    // The index is the size before the push, so the block entry has to be added first.
    document_.Blocks.push_back({BLOCK_KIND::Gap, int(document_.Gaps.size())});
    document_.Gaps.push_back({line, reason});
    ++gap_count_;
}

void LIST_READER::Skip_To_Next_Block()
{
    while (const std::optional<std::string_view> line = cursor_.Peek()) {
        // The keyword line is only peeked at, so that the next Read_Next finds it. An
        // "#END_OF_TEXT" met here is taken as the end of the damaged block and skipped.
        if (Is_Block_Keyword(First_Word(*line)) && First_Word(*line) != "#END_OF_TEXT") {
            return;
        }
        cursor_.Next();
    }
}

bool LIST_READER::Read_Next()
{
    // Lines are let go here and between stray lines, but not while a block is read: the keyword is
    // a view into its line and is still needed for the error text after further lines were read.
    cursor_.Release_Read_Lines();
    const auto mark_stray_lines = [&] {
        if (stray_line_ > 0) {
            // The literal is split because the hex escape would otherwise take the following "e"
            // as another digit.
            Add_Gap(stray_line_, "unlesbare Zeilen au\xE1"
                                 "erhalb eines Blocks");
            stray_line_ = 0;
        }
    };
    while (const std::optional<std::string_view> line = cursor_.Next()) {
        const std::string_view word = First_Word(*line);
        if (Trim(*line).empty()) {
            continue;
        }
        if (Is_Block_Keyword(word)) {
            mark_stray_lines();
            found_block_ = true;
            // A stray "#END_OF_TEXT" adds no block here, yet Read_Next returns true; callers must
            // not take true as proof of a new block.
            Read_Block(word);
            return true;
        }
        if (stray_line_ == 0) {
            stray_line_ = cursor_.Line_Number();
        }
        cursor_.Release_Read_Lines();
    }
    // Stray lines at the end add a gap although the result is false, so callers have to look at
    // the document once more after the last call.
    mark_stray_lines();
    return false;
}

// Not_A_List comes first: a file of nothing but stray text has a gap too, but is not reported as
// Damaged.
LIST_READ_STATUS LIST_READER::Status() const
{
    return !found_block_     ? LIST_READ_STATUS::Not_A_List
           : gap_count_ == 0 ? LIST_READ_STATUS::Ok
                             : LIST_READ_STATUS::Damaged;
}

LIST_READ_RESULT LIST_READER::Read()
{
    while (Read_Next()) {
    }
    LIST_READ_RESULT result;
    result.Status = Status();
    result.Document = std::move(document_);
    return result;
}

void LIST_READER::Read_Block(std::string_view keyword)
{
    // Taken before the block is read, so that a gap names the keyword line and not the line where
    // reading failed.
    const int start_line = cursor_.Line_Number();
    bool ok = true;
    // Cleared so that the reason of an earlier gap cannot show up for this block.
    error_.clear();
    if (keyword == "#SHOWPARA") {
        ok = Read_Paragraph();
    } else if (keyword == "#SHOWTABLE") {
        ok = Read_Table();
    } else if (keyword == "#SHOWGRAFIC") {
        ok = Read_Picture();
    } else if (keyword == "#SHOWXYPLOT") {
        ok = Read_XY_Plot();
    } else if (keyword == "#CONTENTS") {
        // A "#CONTENTS" on the last line gives an empty entry, not a gap.
        const std::optional<std::string_view> entry = Read_Line();
        document_.Blocks.push_back({BLOCK_KIND::Contents, int(document_.Contents.size())});
        document_.Contents.push_back(entry ? std::string(Trim(*entry)) : std::string());
    } else if (keyword == "#END_OF_TEXT") {
        return; // a stray end of a block already closed
    } else if (std::optional<DIRECTIVE> directive = Read_Directive(keyword)) {
        document_.Blocks.push_back({BLOCK_KIND::Directive, int(document_.Directives.size())});
        document_.Directives.push_back(std::move(*directive));
    } else {
        ok = false;
        error_ = "Steueranweisung " + std::string(keyword) + " unvollst\x84ndig";
    }
    if (!ok) {
        // A paragraph damaged after its header has already stored its block, so the gap stands
        // behind the lines that were saved.
        Add_Gap(start_line, error_.empty() ? "Block unvollst\x84ndig" : error_);
        Skip_To_Next_Block();
    }
}

std::optional<DIRECTIVE> LIST_READER::Read_Directive(std::string_view keyword)
{
    DIRECTIVE directive;
    // at_least counts the mode word as well. Numbers 1, 2.5 and 3 after "#SETMARGINS" give Mode 1
    // and Values 2.5, 3, 0, 0; values not given stay 0 and those beyond the fourth are dropped.
    const auto read_values = [&](DIRECTIVE_KIND kind, size_t at_least, bool first_is_mode) -> bool {
        directive.Kind = kind;
        const std::optional<std::vector<double>> numbers = Read_Numbers(at_least);
        if (!numbers) {
            return false;
        }
        size_t i = 0;
        if (first_is_mode && !numbers->empty()) {
            // Converting a double outside the range of int is undefined, hence the clamp before
            // the cast.
            directive.Mode = int(std::clamp((*numbers)[0], -2147483648.0, 2147483647.0));
            i = 1;
        }
        for (size_t k = 0; i < numbers->size() && k < directive.Values.size(); ++i, ++k) {
            directive.Values[k] = (*numbers)[i];
        }
        return true;
    };
    bool ok = true;
    if (keyword == "#NEWPAGE") {
        directive.Kind = DIRECTIVE_KIND::New_Page;
    } else if (keyword == "#SETYPOS") {
        ok = read_values(DIRECTIVE_KIND::Y_Position, 2, true);
    } else if (keyword == "#RESERVE") {
        ok = read_values(DIRECTIVE_KIND::Reserve, 1, false);
    } else if (keyword == "#SETMARGINS") {
        ok = read_values(DIRECTIVE_KIND::Margins, 3, true);
    } else if (keyword == "#PUSHMARGINS") {
        directive.Kind = DIRECTIVE_KIND::Push_Margins;
    } else if (keyword == "#POPMARGINS") {
        ok = read_values(DIRECTIVE_KIND::Pop_Margins, 1, true);
    } else if (keyword == "#RESETMAXMARGIN") {
        directive.Kind = DIRECTIVE_KIND::Reset_Max_Margin;
    } else if (keyword == "#SETFLAGS") {
        const std::optional<std::vector<double>> numbers = Read_Numbers(1);
        ok = numbers.has_value() && (*numbers)[0] >= 0 && (*numbers)[0] <= MAX_FLAG_WORD;
        directive.Kind = DIRECTIVE_KIND::Flags;
        // Goes through unsigned to keep all 32 bits: 4294967295 is stored as -1, which has the
        // same bit pattern.
        directive.Mode = ok ? int(unsigned((*numbers)[0])) : 0;
        // A blank line after the flag word belongs to the directive. Left in place inside a
        // paragraph, it would be read as an empty text line.
        if (ok && cursor_.Peek() && Trim(*cursor_.Peek()).empty()) {
            cursor_.Next();
        }
    } else if (keyword == "#SETLAYOUT") {
        ok = read_values(DIRECTIVE_KIND::Layout, 1, true);
    } else if (keyword == "#SETCONVERSION") {
        ok = read_values(DIRECTIVE_KIND::Conversion, 1, true);
    } else if (keyword == "#BOOKMARK") {
        ok = read_values(DIRECTIVE_KIND::Bookmark, 1, true);
        // The line after the numbers is the bookmark text whatever it holds, even a keyword. It
        // may be empty but not absent.
        const std::optional<std::string_view> text = ok ? Read_Line() : std::nullopt;
        ok = ok && text.has_value();
        if (ok) {
            directive.Text = std::string(Trim(*text));
        }
    } else {
        ok = false;
    }
    if (!ok) {
        return std::nullopt;
    }
    return directive;
}

// The head line decides the form: a single number announces one interval line, while with two or
// more the second is the count of stop lines that follow. The first number is not examined.
bool LIST_READER::Read_Tabs(PARA_FORMAT& format)
{
    const std::optional<std::vector<double>> head = Read_Numbers(1);
    if (!head) {
        return false;
    }
    if (head->size() == 1) { // "0x2": one regular interval
        const std::optional<std::vector<double>> interval = Read_Numbers(2);
        if (!interval) {
            return false;
        }
        format.Tab_Interval_Unit = Unit_of_Code((*interval)[0]);
        format.Tab_Interval = (*interval)[1];
        return true;
    }
    const double count = (*head)[1];
    // Checked while still a double, so the cast to int below stays in range.
    if (count < 0 || count > double(MAX_TABS)) {
        return false;
    }
    for (int i = 0; i < int(count); ++i) {
        const std::optional<std::vector<double>> stop = Read_Numbers(2);
        if (!stop) {
            return false;
        }
        format.Tabs.push_back({Unit_of_Code((*stop)[0]), (*stop)[1]});
    }
    return true;
}

// Reads the flag word, the style, one part for each bit set, and the closing -1. A flag word of
// 0x30, for example, is followed by the style, a space line of two numbers, an indent line of
// four, and -1. A part read out of turn would shift all that follow.
std::optional<PARA_FORMAT> LIST_READER::Read_Para_Header()
{
    PARA_FORMAT format;
    const std::optional<std::vector<double>> flag_word = Read_Numbers(1);
    if (!flag_word || (*flag_word)[0] < 0 || (*flag_word)[0] > MAX_FLAG_WORD) {
        error_ = "Absatzkopf unlesbar";
        return std::nullopt;
    }
    const unsigned flags = unsigned((*flag_word)[0]);
    // Nothing here reads the extra lines these bits stand for, so the rest of the header could not
    // be matched to its lines.
    if (flags & (HEADER_FIRST_WRITER | HEADER_SECOND_WRITER)) {
        error_ = "Absatzkopf mit unbekannten Zusatzzeilen";
        return std::nullopt;
    }
    const auto fail = [&]() -> std::optional<PARA_FORMAT> {
        error_ = "Absatzkopf unlesbar";
        return std::nullopt;
    };
    const std::optional<std::vector<double>> style = Read_Numbers(1);
    if (!style) {
        return fail();
    }
    format.Style = int(std::clamp((*style)[0], MIN_STYLE, MAX_STYLE));
    if (flags & HEADER_SPACE) {
        const std::optional<std::vector<double>> space = Read_Numbers(2);
        if (!space) {
            return fail();
        }
        format.Space_Before = (*space)[1];
    }
    if (flags & HEADER_INDENTS) {
        const std::optional<std::vector<double>> indents = Read_Numbers(4);
        if (!indents) {
            return fail();
        }
        // Only the second and fourth numbers are kept; the other two must be present but are not
        // used.
        format.Left_Indent = (*indents)[1];
        format.Second_Indent = (*indents)[3];
    }
    if ((flags & HEADER_TABS) && !Read_Tabs(format)) {
        return fail();
    }
    if (flags & HEADER_LINE_SPACING) {
        const std::optional<std::vector<double>> spacing = Read_Numbers(1);
        if (!spacing) {
            return fail();
        }
        format.Line_Spacing = std::clamp((*spacing)[0], MIN_LINE_SPACING, MAX_LINE_SPACING);
    }
    if (flags & HEADER_OFFSET) {
        const std::optional<std::vector<double>> offset = Read_Numbers(2);
        if (!offset) {
            return fail();
        }
        format.Offset = (*offset)[1];
    }
    // Read only to move past the line; its numbers are dropped.
    if ((flags & HEADER_INT_PAIR) && !Read_Numbers(2)) {
        return fail();
    }
    const std::optional<std::vector<double>> end = Read_Numbers(1);
    // This also checks the flags against the lines: if a part was missing or surplus, -1 is
    // unlikely to stand here.
    if (!end || (*end)[0] != END_OF_RECORD) {
        return fail();
    }
    return format;
}

// A bad header stores no paragraph, so only the gap remains. Damage further on stores the
// paragraph and still returns false, which makes Read_Block add the gap behind it.
bool LIST_READER::Read_Paragraph()
{
    const std::optional<PARA_FORMAT> format = Read_Para_Header();
    if (!format) {
        return false;
    }
    PARAGRAPH paragraph;
    paragraph.Segments.push_back({*format, {}, 0});
    PARAGRAPH_STEP step = PARAGRAPH_STEP::Goes_On;
    while (step == PARAGRAPH_STEP::Goes_On) {
        step = Read_Paragraph_Line(paragraph);
    }
    // A damaged paragraph keeps the lines read before the damage.
    document_.Blocks.push_back({BLOCK_KIND::Paragraph, int(document_.Paragraphs.size())});
    document_.Paragraphs.push_back(std::move(paragraph));
    return step == PARAGRAPH_STEP::Ended;
}

LIST_READER::PARAGRAPH_STEP LIST_READER::Read_Paragraph_Line(PARAGRAPH& paragraph)
{
    const std::optional<std::string_view> line = Read_Line();
    if (!line) {
        error_ = "Absatz ohne Ende (Datei abgeschnitten?)";
        return PARAGRAPH_STEP::Damaged;
    }
    const std::string_view word = First_Word(*line);
    // Keywords count only at the start of a line; a text line begins with a blank.
    const bool at_line_start = !line->starts_with(' ');
    if (word == "#END_OF_TEXT" && at_line_start) {
        return Read_Segment_End(paragraph);
    }
    // Tested without regard to leading blanks; the directive has no number line to read.
    if (word == "#NEWPAGE") {
        DIRECTIVE new_page;
        new_page.Kind = DIRECTIVE_KIND::New_Page;
        Add_Directive_Line(paragraph, std::move(new_page));
        return PARAGRAPH_STEP::Goes_On;
    }
    // Has to come before the block test, because the directive keywords are block keywords too: a
    // "#RESERVE" would otherwise end the paragraph as damaged.
    if (at_line_start && Is_Directive_Keyword(word)) {
        std::optional<DIRECTIVE> directive = Read_Directive(word);
        if (!directive) {
            error_ = "Steueranweisung " + std::string(word) + " im Absatz unvollst\x84ndig";
            return PARAGRAPH_STEP::Damaged;
        }
        Add_Directive_Line(paragraph, std::move(*directive));
        return PARAGRAPH_STEP::Goes_On;
    }
    if (at_line_start && Is_Block_Keyword(word)) {
        // Without this step back the keyword line would be used up, and Skip_To_Next_Block would
        // pass over the whole block that it opens.
        cursor_.Back(); // a block began: this paragraph lost its end
        error_ = "Absatz ohne Ende";
        return PARAGRAPH_STEP::Damaged;
    }
    return Read_Text_Line(paragraph, *line);
}

// Flags 0x1004 mean a space line and then a new header; 0x1000 means a space line and then -1. A
// continued paragraph has no -1 of its own before the next header.
LIST_READER::PARAGRAPH_STEP LIST_READER::Read_Segment_End(PARAGRAPH& paragraph)
{
    const std::optional<std::vector<double>> end_flags = Read_Numbers(1);
    if (!end_flags) {
        error_ = "Absatzende unlesbar";
        return PARAGRAPH_STEP::Damaged;
    }
    const unsigned flags = unsigned(std::clamp((*end_flags)[0], 0.0, MAX_FLAG_WORD));
    if (flags & END_SPACE) {
        const std::optional<std::vector<double>> space = Read_Numbers(2);
        if (!space) {
            error_ = "Absatzende unlesbar";
            return PARAGRAPH_STEP::Damaged;
        }
        // Belongs to the segment that ends here, so it is set before the next one is pushed.
        paragraph.Segments.back().Space_After = (*space)[1];
    }
    if (!(flags & END_CONTINUES)) {
        const std::optional<std::vector<double>> end = Read_Numbers(1);
        if (!end || (*end)[0] != END_OF_RECORD) {
            error_ = "Absatzende unlesbar";
            return PARAGRAPH_STEP::Damaged;
        }
        return PARAGRAPH_STEP::Ended;
    }
    // The paragraph goes on in a format of its own.
    const std::optional<PARA_FORMAT> format = Read_Para_Header();
    // Read_Para_Header has already left the reason in error_.
    if (!format) {
        return PARAGRAPH_STEP::Damaged;
    }
    paragraph.Segments.push_back({*format, {}, 0});
    return PARAGRAPH_STEP::Goes_On;
}

LIST_READER::PARAGRAPH_STEP LIST_READER::Read_Text_Line(PARAGRAPH& paragraph, std::string_view line)
{
    // A directive written while the line was open ends that line.
    const size_t hash = line.rfind('#');
    // Only the last "#" is looked at, and what follows must be a directive keyword: "No. #5" stays
    // text. " Sum 12#RESERVE" gives the text "Sum 12" and a directive whose numbers are on the
    // next line.
    const bool ends_in_directive = hash != std::string_view::npos && hash > 0 &&
                                   Is_Directive_Keyword(line.substr(hash)) && line.substr(hash) != "#NEWPAGE";
    PARA_LINE text_line;
    text_line.Text = Without_Leading_Blank(ends_in_directive ? line.substr(0, hash) : line);
    // Stored before the directive is read, so that the text survives if the directive is damaged.
    paragraph.Segments.back().Lines.push_back(std::move(text_line));
    if (!ends_in_directive) {
        return PARAGRAPH_STEP::Goes_On;
    }
    std::optional<DIRECTIVE> directive = Read_Directive(line.substr(hash));
    if (!directive) {
        error_ = "Steueranweisung im Absatz unvollst\x84ndig";
        return PARAGRAPH_STEP::Damaged;
    }
    Add_Directive_Line(paragraph, std::move(*directive));
    return PARAGRAPH_STEP::Goes_On;
}

} // namespace print::reading

namespace print {

LIST_READ_RESULT Read_List(std::string_view bytes)
{
    return reading::LIST_READER(bytes).Read();
}

LIST_STREAM_RESULT Read_List_Blocks(const BYTE_SOURCE& source, const BLOCK_TAKER& take)
{
    reading::LIST_READER reader(source);
    LIST_STREAM_RESULT result;
    bool more = true;
    while (more && !result.Stopped) {
        more = reader.Read_Next();
        // Tested after the last call too, for a gap at the end of the list. One hand-over can hold
        // two blocks, a gap and the block behind it.
        if (!reader.Document().Blocks.empty()) {
            result.Stopped = !take(reader.Document());
            // A fresh document starts the indices at 0 again, so a block's Index is valid only
            // within its own hand-over.
            reader.Document() = LIST_DOCUMENT{};
        }
    }
    // After a stop, status and gap count cover only the part read until then.
    result.Status = reader.Status();
    result.Gaps = reader.Gap_Count();
    result.Read_Failed = reader.Read_Failed();
    return result;
}

} // namespace print
