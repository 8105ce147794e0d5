#include "host/print/list_reader.h"

#include "host/print/list_directives.h"
#include "host/print/text_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace print {
namespace {

// Paragraph header bits (the header lines that follow the flag word).
constexpr unsigned HEADER_FIRST_WRITER = 0x1;
constexpr unsigned HEADER_SECOND_WRITER = 0x2;
constexpr unsigned HEADER_SPACE = 0x10;
constexpr unsigned HEADER_INDENTS = 0x20;
constexpr unsigned HEADER_TABS = 0x40;
constexpr unsigned HEADER_INT_PAIR = 0x200;
constexpr unsigned HEADER_LINE_SPACING = 0x400;
constexpr unsigned HEADER_OFFSET = 0x800;
// End record bits.
constexpr unsigned END_CONTINUES = 0x4;
constexpr unsigned END_SPACE = 0x1000;
// Picture header bit: a second window line follows.
constexpr unsigned PICTURE_SECOND_WINDOW = 0x10000;
constexpr int PICTURE_FLAGGED_HEAD = -999;
constexpr int PICTURE_KIND_WITH_VALUE = 3;

// Limits on counts read from a list; beyond them the block counts as damaged.
constexpr size_t MAX_TABS = 100;
constexpr double MAX_CAPTION_LINES = 1000;
constexpr double MAX_COLUMNS = 1000;
constexpr double MAX_HEAD_LINES = 50;
constexpr double MAX_CURVES = 100;
constexpr double MIN_PICTURE_SIZE = 0.001; // cm

struct READ_ERROR
{
    std::string Reason;
};

class LIST_READER
{
  public:
    explicit LIST_READER(std::string_view bytes) : cursor_(Split_Lines(bytes)) {}
    LIST_READ_RESULT Read();

  private:
    void Read_Block(std::string_view keyword_line);
    bool Read_Paragraph();
    bool Read_Table();
    bool Read_Picture();
    bool Read_XY_Plot();
    std::optional<DIRECTIVE> Read_Directive(std::string_view keyword);

    std::optional<PARA_FORMAT> Read_Para_Header();
    bool Read_Tabs(PARA_FORMAT& format);
    bool Read_Caption_Groups(CAPTION_GROUPS& groups, bool& one_line_form);
    std::optional<std::vector<double>> Read_Numbers(size_t at_least);
    std::optional<std::string_view> Read_Line();

    void Add_Gap(int line, const std::string& reason);
    void Skip_To_Next_Block();

    LINE_CURSOR cursor_;
    LIST_DOCUMENT document_;
    bool found_block_ = false;
    std::string error_;
};

/// Block keywords that start a block at the beginning of a line.
bool Is_Block_Keyword(std::string_view word)
{
    static constexpr std::array<std::string_view, 17> KEYWORDS = {
        "#SHOWPARA", "#SHOWTABLE", "#SHOWGRAFIC", "#SHOWXYPLOT",    "#CONTENTS",   "#NEWPAGE",
        "#SETYPOS",  "#RESERVE",   "#SETMARGINS", "#PUSHMARGINS",   "#POPMARGINS", "#RESETMAXMARGIN",
        "#SETFLAGS", "#SETLAYOUT", "#BOOKMARK",   "#SETCONVERSION", "#END_OF_TEXT"};
    return std::find(KEYWORDS.begin(), KEYWORDS.end(), word) != KEYWORDS.end();
}

std::string_view First_Word(std::string_view line)
{
    line = Trim(line);
    return line.substr(0, line.find(' '));
}

bool Is_Directive_Keyword(std::string_view word)
{
    return word.starts_with("#SET") || word == "#RESERVE" || word == "#PUSHMARGINS" || word == "#POPMARGINS" ||
           word == "#RESETMAXMARGIN" || word == "#BOOKMARK" || word == "#NEWPAGE";
}

std::string Without_Leading_Blank(std::string_view line)
{
    if (!line.empty() && line.front() == ' ') {
        line.remove_prefix(1);
    }
    return std::string(line);
}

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

std::optional<std::string_view> LIST_READER::Read_Line()
{
    return cursor_.Next();
}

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
    document_.Blocks.push_back({BLOCK_KIND::Gap, int(document_.Gaps.size())});
    document_.Gaps.push_back({line, reason});
}

void LIST_READER::Skip_To_Next_Block()
{
    while (const std::optional<std::string_view> line = cursor_.Peek()) {
        if (Is_Block_Keyword(First_Word(*line)) && First_Word(*line) != "#END_OF_TEXT") {
            return;
        }
        cursor_.Next();
    }
}

LIST_READ_RESULT LIST_READER::Read()
{
    std::string stray_start;
    int stray_line = 0;
    while (const std::optional<std::string_view> line = cursor_.Next()) {
        const std::string_view word = First_Word(*line);
        if (Trim(*line).empty()) {
            continue;
        }
        if (Is_Block_Keyword(word)) {
            if (stray_line > 0) {
                Add_Gap(stray_line, "unlesbare Zeilen au\xE1"
                                    "erhalb eines Blocks");
                stray_line = 0;
            }
            found_block_ = true;
            Read_Block(word);
        } else if (stray_line == 0) {
            stray_line = cursor_.Line_Number();
        }
    }
    if (stray_line > 0) {
        Add_Gap(stray_line, "unlesbare Zeilen au\xE1"
                            "erhalb eines Blocks");
    }
    LIST_READ_RESULT result;
    result.Status = !found_block_            ? LIST_READ_STATUS::Not_A_List
                    : document_.Gaps.empty() ? LIST_READ_STATUS::Ok
                                             : LIST_READ_STATUS::Damaged;
    result.Document = std::move(document_);
    return result;
}

void LIST_READER::Read_Block(std::string_view keyword)
{
    const int start_line = cursor_.Line_Number();
    bool ok = true;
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
        Add_Gap(start_line, error_.empty() ? "Block unvollst\x84ndig" : error_);
        Skip_To_Next_Block();
    }
}

std::optional<DIRECTIVE> LIST_READER::Read_Directive(std::string_view keyword)
{
    DIRECTIVE directive;
    const auto read_values = [&](DIRECTIVE_KIND kind, size_t at_least, bool first_is_mode) -> bool {
        directive.Kind = kind;
        const std::optional<std::vector<double>> numbers = Read_Numbers(at_least);
        if (!numbers) {
            return false;
        }
        size_t i = 0;
        if (first_is_mode && !numbers->empty()) {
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
        ok = numbers.has_value() && (*numbers)[0] >= 0 && (*numbers)[0] <= 4294967295.0;
        directive.Kind = DIRECTIVE_KIND::Flags;
        directive.Mode = ok ? int(unsigned((*numbers)[0])) : 0;
        if (ok && cursor_.Peek() && Trim(*cursor_.Peek()).empty()) {
            cursor_.Next();
        }
    } else if (keyword == "#SETLAYOUT") {
        ok = read_values(DIRECTIVE_KIND::Layout, 1, true);
    } else if (keyword == "#SETCONVERSION") {
        ok = read_values(DIRECTIVE_KIND::Conversion, 1, true);
    } else if (keyword == "#BOOKMARK") {
        ok = read_values(DIRECTIVE_KIND::Bookmark, 1, true);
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

std::optional<PARA_FORMAT> LIST_READER::Read_Para_Header()
{
    PARA_FORMAT format;
    const std::optional<std::vector<double>> flag_word = Read_Numbers(1);
    if (!flag_word || (*flag_word)[0] < 0 || (*flag_word)[0] > 4294967295.0) {
        error_ = "Absatzkopf unlesbar";
        return std::nullopt;
    }
    const unsigned flags = unsigned((*flag_word)[0]);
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
    format.Style = int(std::clamp((*style)[0], -1.0, 100.0));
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
        format.Line_Spacing = std::clamp((*spacing)[0], 0.1, 10.0);
    }
    if (flags & HEADER_OFFSET) {
        const std::optional<std::vector<double>> offset = Read_Numbers(2);
        if (!offset) {
            return fail();
        }
        format.Offset = (*offset)[1];
    }
    if ((flags & HEADER_INT_PAIR) && !Read_Numbers(2)) {
        return fail();
    }
    const std::optional<std::vector<double>> end = Read_Numbers(1);
    if (!end || (*end)[0] != -1) {
        return fail();
    }
    return format;
}

bool LIST_READER::Read_Paragraph()
{
    PARAGRAPH paragraph;
    std::optional<PARA_FORMAT> format = Read_Para_Header();
    if (!format) {
        return false;
    }
    paragraph.Segments.push_back({*format, {}, 0});
    const auto store = [&]() {
        document_.Blocks.push_back({BLOCK_KIND::Paragraph, int(document_.Paragraphs.size())});
        document_.Paragraphs.push_back(std::move(paragraph));
    };
    while (true) {
        const std::optional<std::string_view> line = Read_Line();
        if (!line) {
            store();
            error_ = "Absatz ohne Ende (Datei abgeschnitten?)";
            return false;
        }
        const std::string_view word = First_Word(*line);
        PARA_SEGMENT& segment = paragraph.Segments.back();
        if (word == "#END_OF_TEXT" && !line->starts_with(' ')) {
            const std::optional<std::vector<double>> end_flags = Read_Numbers(1);
            if (!end_flags) {
                store();
                error_ = "Absatzende unlesbar";
                return false;
            }
            const unsigned flags = unsigned(std::clamp((*end_flags)[0], 0.0, 4294967295.0));
            if (flags & END_SPACE) {
                const std::optional<std::vector<double>> space = Read_Numbers(2);
                if (!space) {
                    store();
                    error_ = "Absatzende unlesbar";
                    return false;
                }
                segment.Space_After = (*space)[1];
            }
            if (!(flags & END_CONTINUES)) {
                const std::optional<std::vector<double>> end = Read_Numbers(1);
                store();
                if (!end || (*end)[0] != -1) {
                    error_ = "Absatzende unlesbar";
                    return false;
                }
                return true;
            }
            format = Read_Para_Header();
            if (!format) {
                store();
                return false;
            }
            paragraph.Segments.push_back({*format, {}, 0});
            continue;
        }
        if (word == "#NEWPAGE") {
            PARA_LINE directive_line;
            directive_line.Is_Directive = true;
            directive_line.Directive.Kind = DIRECTIVE_KIND::New_Page;
            segment.Lines.push_back(std::move(directive_line));
            continue;
        }
        if (!line->starts_with(' ') && Is_Directive_Keyword(word)) {
            std::optional<DIRECTIVE> directive = Read_Directive(word);
            if (!directive) {
                store();
                error_ = "Steueranweisung " + std::string(word) + " im Absatz unvollst\x84ndig";
                return false;
            }
            PARA_LINE directive_line;
            directive_line.Is_Directive = true;
            directive_line.Directive = std::move(*directive);
            segment.Lines.push_back(std::move(directive_line));
            continue;
        }
        if (!line->starts_with(' ') && Is_Block_Keyword(word)) {
            cursor_.Back(); // a block began: this paragraph lost its end
            store();
            error_ = "Absatz ohne Ende";
            return false;
        }
        // A directive written while the line was open ends that line.
        const size_t hash = line->rfind('#');
        const bool ends_in_directive = hash != std::string_view::npos && hash > 0 &&
                                       Is_Directive_Keyword(line->substr(hash)) && line->substr(hash) != "#NEWPAGE";
        PARA_LINE text_line;
        text_line.Text = Without_Leading_Blank(ends_in_directive ? line->substr(0, hash) : *line);
        segment.Lines.push_back(std::move(text_line));
        if (ends_in_directive) {
            std::optional<DIRECTIVE> directive = Read_Directive(line->substr(hash));
            if (!directive) {
                store();
                error_ = "Steueranweisung im Absatz unvollst\x84ndig";
                return false;
            }
            PARA_LINE directive_line;
            directive_line.Is_Directive = true;
            directive_line.Directive = std::move(*directive);
            paragraph.Segments.back().Lines.push_back(std::move(directive_line));
        }
    }
}

bool LIST_READER::Read_Caption_Groups(CAPTION_GROUPS& groups, bool& one_line_form)
{
    const std::optional<std::vector<double>> counts = Read_Numbers(3);
    if (!counts) {
        error_ = "Tabellen- oder Bildkopf unlesbar";
        return false;
    }
    for (size_t group = 0; group < groups.size(); ++group) {
        const double count = (*counts)[group];
        if (count < 0 || count > MAX_CAPTION_LINES || double(cursor_.Remaining()) < count) {
            error_ = "Anzahl der Titelzeilen unzul\x84ssig";
            return false;
        }
        for (int i = 0; i < int(count); ++i) {
            std::string line = Without_Leading_Blank(*Read_Line());
            // The one-line table form ends its text with the column line "0 0 0 0".
            constexpr std::string_view OLD_END = " 0 0 0 0";
            if (line.ends_with(OLD_END)) {
                line.resize(line.size() - OLD_END.size());
                one_line_form = true;
            }
            groups[group].push_back(std::move(line));
        }
    }
    return true;
}

bool LIST_READER::Read_Table()
{
    LIST_TABLE table;
    bool one_line_form = false;
    if (!Read_Caption_Groups(table.Captions, one_line_form)) {
        return false;
    }
    const auto store = [&]() {
        document_.Blocks.push_back({BLOCK_KIND::Table, int(document_.Tables.size())});
        document_.Tables.push_back(std::move(table));
    };
    if (one_line_form) {
        store();
        return true;
    }
    const std::optional<std::vector<double>> columns = Read_Numbers(4);
    if (!columns) {
        error_ = "Spaltenzeile der Tabelle unlesbar";
        return false;
    }
    const double head = (*columns)[0] + std::max(0.0, std::min((*columns)[1], 1.0));
    const double column_count = columns->size() > 4 ? (*columns)[4] : 0;
    if (head < 0 || head > MAX_HEAD_LINES || column_count < 0 || column_count > MAX_COLUMNS) {
        error_ = "Spaltenzeile der Tabelle unzul\x84ssig";
        return false;
    }
    table.Head_Line_Count = int(head);
    if (column_count > 0) {
        const std::optional<std::vector<double>> ends = Read_Numbers(0);
        if (!ends) {
            error_ = "Spaltenpositionen der Tabelle unlesbar";
            return false;
        }
        table.Column_Ends = *ends;
    }
    while (const std::optional<std::string_view> line = Read_Line()) {
        const std::string_view word = First_Word(*line);
        if (!line->starts_with(' ') && word == "#END_OF_TEXT") {
            store();
            return true;
        }
        if (!line->starts_with(' ') && Is_Block_Keyword(word)) {
            cursor_.Back();
            break;
        }
        table.Lines.push_back(Without_Leading_Blank(*line));
    }
    store();
    error_ = "Tabelle ohne Ende";
    return false;
}

/// A picture record: the code, numbers up to the first quote or word, and the text.
std::optional<PICTURE_RECORD> Parse_Picture_Record(std::string_view line)
{
    PICTURE_RECORD record;
    const size_t quote = line.find('\xAE');
    std::string_view numbers_part = line;
    if (quote != std::string_view::npos) {
        const size_t close = line.find('\xAF', quote + 1);
        record.Text = std::string(
            line.substr(quote + 1, close == std::string_view::npos ? std::string_view::npos : close - quote - 1));
        record.Has_Text = true;
        numbers_part = line.substr(0, quote);
    }
    // A symbol record names its file as a plain word after the numbers.
    std::vector<double> numbers;
    size_t i = 0;
    while (i < numbers_part.size()) {
        while (i < numbers_part.size() && numbers_part[i] == ' ') {
            ++i;
        }
        size_t end = numbers_part.find(' ', i);
        if (end == std::string_view::npos) {
            end = numbers_part.size();
        }
        if (end == i) {
            break;
        }
        const std::optional<std::vector<double>> value = Parse_Numbers(numbers_part.substr(i, end - i));
        if (!value || value->empty()) {
            if (record.Has_Text || numbers.empty()) {
                return std::nullopt;
            }
            record.Text = std::string(Trim(numbers_part.substr(i)));
            record.Has_Text = true;
            break;
        }
        numbers.push_back((*value)[0]);
        i = end;
    }
    if (numbers.empty()) {
        return std::nullopt;
    }
    record.Code = int(std::clamp(numbers[0], -1e6, 1e6));
    record.Numbers.assign(numbers.begin() + 1, numbers.end());
    return record;
}

/// A polygon record holds the points its count announces.
bool Has_Its_Points(const PICTURE_RECORD& record)
{
    constexpr int POLYGON = 18;
    if (record.Code != POLYGON) {
        return true;
    }
    return !record.Numbers.empty() && record.Numbers[0] >= 0 &&
           record.Numbers[0] * 2 + 1 <= double(record.Numbers.size());
}

bool LIST_READER::Read_Picture()
{
    PICTURE picture;
    bool unused = false;
    if (!Read_Caption_Groups(picture.Captions_Above, unused) || !Read_Caption_Groups(picture.Captions_Below, unused)) {
        return false;
    }
    const std::optional<std::vector<double>> kind_line = Read_Numbers(1);
    if (!kind_line) {
        error_ = "Bildkopf unlesbar";
        return false;
    }
    double kind = (*kind_line)[0];
    unsigned flags = 0;
    if (kind == PICTURE_FLAGGED_HEAD && kind_line->size() >= 3) {
        flags = unsigned(std::clamp((*kind_line)[1], 0.0, 4294967295.0));
        kind = (*kind_line)[2];
    }
    if ((flags & PICTURE_SECOND_WINDOW) && !Read_Numbers(4)) {
        error_ = "Bildkopf unlesbar";
        return false;
    }
    const std::optional<std::vector<double>> window = Read_Numbers(4);
    if (!window) {
        error_ = "Bildfenster unlesbar";
        return false;
    }
    const double width = std::fabs((*window)[1] - (*window)[0]);
    const double height = std::fabs((*window)[3] - (*window)[2]);
    if (!(width >= MIN_PICTURE_SIZE) || !(height >= MIN_PICTURE_SIZE)) {
        error_ = "Bildfenster ohne Fl\x84"
                 "che";
        return false;
    }
    picture.X1 = (*window)[0];
    picture.X2 = (*window)[1];
    picture.Y1 = (*window)[2];
    picture.Y2 = (*window)[3];
    if (kind == PICTURE_KIND_WITH_VALUE && !Read_Numbers(1)) {
        error_ = "Bildkopf unlesbar";
        return false;
    }
    const auto store = [&]() {
        document_.Blocks.push_back({BLOCK_KIND::Picture, int(document_.Pictures.size())});
        document_.Pictures.push_back(std::move(picture));
    };
    int bad_records = 0;
    while (const std::optional<std::string_view> line = Read_Line()) {
        const std::string_view trimmed = Trim(*line);
        if (trimmed == "-1") {
            store();
            if (bad_records > 0) {
                error_ = std::to_string(bad_records) + " unlesbare Bildzeilen";
                return false;
            }
            return true;
        }
        if (trimmed.empty()) {
            continue;
        }
        if (!line->starts_with(' ') && Is_Block_Keyword(First_Word(*line))) {
            cursor_.Back();
            break;
        }
        std::optional<PICTURE_RECORD> record = Parse_Picture_Record(trimmed);
        if (record && !Has_Its_Points(*record)) {
            record.reset();
        }
        if (record) {
            picture.Records.push_back(std::move(*record));
        } else {
            ++bad_records;
        }
    }
    store();
    error_ = "Bild ohne Ende (Datei abgeschnitten?)";
    return false;
}

bool LIST_READER::Read_XY_Plot()
{
    XY_PLOT plot;
    CAPTION_GROUPS captions;
    bool unused = false;
    if (!Read_Caption_Groups(captions, unused)) {
        return false;
    }
    for (const std::vector<std::string>& group : captions) {
        plot.Captions.insert(plot.Captions.end(), group.begin(), group.end());
    }
    error_ = "Diagramm unlesbar";
    const std::optional<std::vector<double>> frame = Read_Numbers(1);
    const std::optional<std::vector<double>> range = Read_Numbers(3);
    if (!frame || !range || (*range)[0] < 0 || (*range)[0] > double(cursor_.Remaining())) {
        return false;
    }
    const int intervals = int((*range)[0]);
    plot.X_Max = (*range)[2];
    for (int k = 0; k < intervals; ++k) {
        const std::optional<std::vector<double>> interval = Read_Numbers(4);
        if (!interval) {
            return false;
        }
        plot.Interval_Starts.push_back((*interval)[1]);
        plot.Interval_Ends.push_back((*interval)[3]);
    }
    const std::optional<std::vector<double>> style = Read_Numbers(1);
    const std::optional<std::vector<double>> text_counts = Read_Numbers(3);
    if (!style || !text_counts || (*text_counts)[1] < 0 || (*text_counts)[2] < 0 ||
        (*text_counts)[1] + (*text_counts)[2] > double(cursor_.Remaining())) {
        return false;
    }
    for (int i = 0; i < int((*text_counts)[1]); ++i) {
        plot.Axis_Texts.push_back(Without_Leading_Blank(*Read_Line()));
    }
    for (int i = 0; i < int((*text_counts)[2]); ++i) {
        plot.Notes.push_back(Without_Leading_Blank(*Read_Line()));
    }
    const std::optional<std::vector<double>> curves = Read_Numbers(4);
    if (!curves || (*curves)[1] < 0 || (*curves)[1] > MAX_CURVES) {
        return false;
    }
    plot.Y_Min = (*curves)[2];
    plot.Y_Max = (*curves)[3];
    for (int c = 0; c < int((*curves)[1]); ++c) {
        if (!Read_Numbers(3) || !Read_Numbers(1)) {
            return false;
        }
        std::vector<double> values;
        for (int k = 0; k < intervals; ++k) {
            const std::optional<std::vector<double>> pair = Read_Numbers(2);
            if (!pair) {
                return false;
            }
            values.push_back((*pair)[0]);
            values.push_back((*pair)[1]);
        }
        plot.Curves.push_back(std::move(values));
    }
    document_.Blocks.push_back({BLOCK_KIND::XY_Plot, int(document_.Plots.size())});
    document_.Plots.push_back(std::move(plot));
    error_.clear();
    return true;
}

} // namespace

LIST_READ_RESULT Read_List(std::string_view bytes)
{
    return LIST_READER(bytes).Read();
}

} // namespace print
