// Tables, pictures and diagrams of the list reader.

#include "host/print/list_reader_engine.h"

#include <algorithm>
#include <cmath>

namespace print::reading {
namespace {

// Picture header bit: a second window line follows.
constexpr unsigned PICTURE_SECOND_WINDOW = 0x10000;
constexpr int PICTURE_FLAGGED_HEAD = -999;
constexpr int PICTURE_KIND_WITH_VALUE = 3;

// Limits on counts read from a list; beyond them the block counts as damaged.
constexpr double MAX_CAPTION_LINES = 1000;
constexpr double MAX_COLUMNS = 1000;
constexpr double MAX_HEAD_LINES = 50;
constexpr double MAX_CURVES = 100;
constexpr double MIN_PICTURE_SIZE = 0.001; // cm

/// The number of a word between blanks of a picture record: a word that holds tabs is split there, and its first
/// number counts.
std::optional<double> Word_Number(std::string_view word)
{
    if (word.find('\t') == std::string_view::npos) {
        return Parse_Number(word);
    }
    const std::optional<std::vector<double>> numbers = Parse_Numbers(word);
    if (!numbers || numbers->empty()) {
        return std::nullopt;
    }
    return numbers->front();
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
    // A symbol record names its file as a plain word after the numbers. The first number is the code, the others
    // go straight into the record: a list of a fine mesh holds tens of thousands of these.
    std::optional<double> code;
    record.Numbers.reserve(size_t(std::count(numbers_part.begin(), numbers_part.end(), ' ')));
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
        const std::optional<double> value = Word_Number(numbers_part.substr(i, end - i));
        if (!value) {
            if (record.Has_Text || !code) {
                return std::nullopt;
            }
            record.Text = std::string(Trim(numbers_part.substr(i)));
            record.Has_Text = true;
            break;
        }
        if (code) {
            record.Numbers.push_back(*value);
        } else {
            code = value;
        }
        i = end;
    }
    if (!code) {
        return std::nullopt;
    }
    record.Code = int(std::clamp(*code, -1e6, 1e6));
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

} // namespace

bool LIST_READER::Read_Caption_Groups(CAPTION_GROUPS& groups, bool& one_line_form)
{
    const std::optional<std::vector<double>> counts = Read_Numbers(3);
    if (!counts) {
        error_ = "Tabellen- oder Bildkopf unlesbar";
        return false;
    }
    for (size_t group = 0; group < groups.size(); ++group) {
        const double count = (*counts)[group];
        if (count < 0 || count > MAX_CAPTION_LINES || !cursor_.Has_Lines(count)) {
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
        flags = unsigned(std::clamp((*kind_line)[1], 0.0, MAX_FLAG_WORD));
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
        if (record) {
            Read_Polygon_Point_Lines(*record);
        }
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

void LIST_READER::Read_Polygon_Point_Lines(PICTURE_RECORD& record)
{
    // The outlines of sections write a polygon's count alone and then one " y z" line per point.
    constexpr int POLYGON = 18;
    if (record.Code != POLYGON || record.Numbers.size() != 1 || !(record.Numbers[0] >= 1) ||
        !cursor_.Has_Lines(record.Numbers[0])) {
        return;
    }
    const size_t wanted = 1 + 2 * size_t(record.Numbers[0]);
    while (record.Numbers.size() < wanted) {
        const std::optional<std::string_view> line = Read_Line();
        if (!line) {
            return;
        }
        const std::optional<std::vector<double>> point = Parse_Numbers(Trim(*line));
        if (!point || point->size() != 2) {
            cursor_.Back();
            return;
        }
        record.Numbers.insert(record.Numbers.end(), point->begin(), point->end());
    }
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
    if (!frame || !range || (*range)[0] < 0 || !cursor_.Has_Lines((*range)[0])) {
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
        !cursor_.Has_Lines((*text_counts)[1] + (*text_counts)[2])) {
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

} // namespace print::reading
