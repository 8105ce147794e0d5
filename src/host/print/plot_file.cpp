/*
 * Reads a plot file from top to bottom into a PLOT_DRAWING: banner, title and paper size, counted
 * tables up to "*EOT", then entities from "*ENTITIES" to "*EOI". One LINE_CURSOR supplies the
 * lines; tables and texts take whole lines from it, while lines and areas go through a WORD_READER
 * on the same cursor, because an area may run over many lines. The two ways must not overlap:
 * words still waiting in the WORD_READER are unknown to the cursor. The methods return false or an
 * empty optional at the first thing that does not fit, and reading then stops, keeping the
 * entities completed so far.
 */
#include "host/print/plot_file.h"

#include "host/print/text_lines.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace print {
namespace {

constexpr size_t MAX_TABLE_ROWS = 10000;
constexpr double MAX_RING_EDGES = 1e6;
constexpr double MAX_HOLES = 1e5;

/// Reads whitespace-separated words from the lines of a cursor, across line ends.
class WORD_READER
{
  public:
    explicit WORD_READER(LINE_CURSOR& cursor) : cursor_(cursor) {}
    void Take_Line(std::string_view line) { Split(line); }
    // Fetches further lines only when no word is left, so a caller does not notice line ends.
    // Empty only at the end of the file.
    std::optional<std::string> Next()
    {
        while (words_.empty()) {
            const std::optional<std::string_view> line = cursor_.Next();
            if (!line) {
                return std::nullopt;
            }
            Split(*line);
        }
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }
    std::optional<double> Number()
    {
        const std::optional<std::string> word = Next();
        if (!word) {
            return std::nullopt;
        }
        const std::optional<std::vector<double>> value = Parse_Numbers(*word);
        // The word must hold exactly one number. It is used up even when it does not, so a failed
        // read cannot be tried again in another form.
        if (!value || value->size() != 1) {
            return std::nullopt;
        }
        return (*value)[0];
    }
    /// A number behind a one-character prefix ("@12", "#13").
    std::optional<int> Reference(char prefix)
    {
        const std::optional<std::string> word = Next();
        if (!word || word->size() < 2 || (*word)[0] != prefix) {
            return std::nullopt;
        }
        const std::optional<std::vector<double>> value = Parse_Numbers(word->substr(1));
        // The limit keeps the conversion to int within range. For "@12" and the prefix '@' the
        // result is 12; a lone "@" fails the length test above.
        if (!value || value->size() != 1 || std::fabs((*value)[0]) > 1e9) {
            return std::nullopt;
        }
        return int((*value)[0]);
    }
    // Takes the word whether it matches or not, so callers give up on a mismatch and do not test
    // for an alternative.
    bool Expect(std::string_view word)
    {
        const std::optional<std::string> next = Next();
        return next && *next == word;
    }
    bool Line_Done() const { return words_.empty(); }
    // Discards what is left of the lines read so far. Needed before lines are taken from the
    // cursor directly, or old words would come ahead of the new line.
    void Drop_Line() { words_.clear(); }

  private:
    void Split(std::string_view line)
    {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
                ++i;
            }
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
                ++end;
            }
            if (end > i) {
                words_.emplace_back(line.substr(i, end - i));
            }
            i = end;
        }
    }
    LINE_CURSOR& cursor_;
    std::deque<std::string> words_;
};

class PLOT_READER
{
  public:
    explicit PLOT_READER(std::string_view bytes) : cursor_(Split_Lines(bytes)), words_(cursor_) {}
    PLOT_READ_RESULT Read();

  private:
    bool Read_Header();
    bool Read_Table(std::string_view keyword, size_t rows);
    bool Read_Entities();
    bool Read_Line_Entity();
    bool Read_Area();
    bool Read_Text(std::string_view line);
    std::optional<PLOT_EDGE> Read_Edge();

    LINE_CURSOR cursor_;
    // Holds a reference to cursor_ of this same object, so a copied or moved PLOT_READER would go
    // on reading from the old object's cursor.
    WORD_READER words_;
    PLOT_DRAWING drawing_;
    // Pen of the edge read last; Read_Edge sets it and Read_Area takes it for the whole outline.
    int current_pen_ = 0;
};

std::optional<std::vector<double>> Row_Numbers(std::string_view line)
{
    // Rows may hold quoted names: numbers are read around them.
    std::string numbers;
    bool quoted = false;
    for (const char c : line) {
        if (c == '\xAE') {
            quoted = true;
            // A name counts as one number 0, so that the columns after it keep their index: 3, a
            // quoted name, 0, 5, 2.5 gives five numbers with 2.5 at index 4.
            numbers += " 0 ";
        } else if (c == '\xAF') {
            quoted = false;
        } else if (!quoted) {
            numbers += c;
        }
    }
    return Parse_Numbers(numbers);
}

// Uses up exactly the announced number of rows. The first number of a row is its key, and a
// repeated key replaces the earlier entry. Rows of an unknown table, or with too few columns, are
// passed over but must still be numeric, otherwise the file counts as damaged.
bool PLOT_READER::Read_Table(std::string_view keyword, size_t rows)
{
    for (size_t i = 0; i < rows; ++i) {
        const std::optional<std::string_view> line = cursor_.Next();
        if (!line) {
            return false;
        }
        const std::optional<std::vector<double>> n = Row_Numbers(*line);
        if (!n || n->empty()) {
            return false;
        }
        const int number = int(std::clamp((*n)[0], -1e6, 1e6));
        const std::vector<double>& v = *n;
        if (keyword == "-colors" && v.size() >= 4) {
            drawing_.Colours[number] = {std::clamp(v[1], 0.0, 255.0) / 255, std::clamp(v[2], 0.0, 255.0) / 255,
                                        std::clamp(v[3], 0.0, 255.0) / 255};
        } else if (keyword == "-pens" && v.size() >= 3) {
            drawing_.Pens[number] = {std::clamp(v[1], 0.0, 10.0), Clamped_Int(v[2])};
        } else if (keyword == "-fonts" && v.size() >= 5) {
            drawing_.Font_Heights_mm[number] = std::clamp(v[4], 0.5, 100.0);
        } else if (keyword == "-fillings" && v.size() >= 7) {
            // number, angle, line families, 0, spacing, pen, 0 (and the second family's spacing and pen)
            drawing_.Fillings[number] = {v[1], int(std::clamp(v[2], 1.0, 2.0)), std::clamp(v[4], 0.0, 100.0),
                                         Clamped_Int(v[5]), v[4] < 0.1};
        } else if (keyword == "-linetypes" && v.size() >= 3) {
            // The lengths start at index 3, two to a pair: 2 pairs read indexes 3 to 6. A row that
            // ends early gives a shorter list, and an empty list means a solid line.
            const size_t pairs = size_t(std::clamp(v[1], 0.0, 8.0));
            std::vector<double> dash;
            for (size_t k = 3; k < v.size() && k < 3 + 2 * pairs; ++k) {
                // The minimum keeps zeros out of the list, since Cairo rejects a dash pattern made
                // up of zeros alone.
                dash.push_back(std::max(0.05, v[k]));
            }
            drawing_.Line_Types[number] = dash;
        } else if (keyword == "-coordinates" && v.size() >= 6) {
            if (v[2] > 0) {
                // A sheet at 1:500 gives 100 / 500 = 0.2 paper cm per model unit. Without a
                // positive number the former scale stays, 1 at the start.
                drawing_.Scale = 100.0 / v[2];
            }
            drawing_.Origin_X_cm = v[4];
            drawing_.Origin_Y_cm = v[5];
        }
    }
    return true;
}

// Succeeds only at "*EOT"; a file that ends before it is damaged. Each line starting with '-' must
// be a table heading with its row count, such as "-pens 12", since without the count the rows
// could not be told from the next heading.
bool PLOT_READER::Read_Header()
{
    const std::optional<std::string_view> title = cursor_.Next();
    const std::optional<std::string_view> size = cursor_.Next();
    if (!title || !size) {
        return false;
    }
    drawing_.Title = std::string(Trim(*title));
    const std::optional<std::vector<double>> paper = Parse_Numbers(*size);
    if (!paper || paper->size() < 2) {
        return false;
    }
    drawing_.Paper_Width_cm = (*paper)[0];
    drawing_.Paper_Height_cm = (*paper)[1];
    while (const std::optional<std::string_view> line = cursor_.Next()) {
        const std::string_view trimmed = Trim(*line);
        if (trimmed == "*EOT") {
            return true;
        }
        if (!trimmed.starts_with('-')) {
            continue; // the line "0", empty lines, "*TABLES"
        }
        const size_t blank = trimmed.find(' ');
        const std::string_view keyword = trimmed.substr(0, blank);
        const std::optional<std::vector<double>> count =
            blank == std::string_view::npos ? std::nullopt : Parse_Numbers(trimmed.substr(blank));
        // Checked before the conversion to size_t, which is undefined for negative numbers.
        if (!count || count->size() != 1 || (*count)[0] < 0 || (*count)[0] > double(MAX_TABLE_ROWS)) {
            return false;
        }
        if (!Read_Table(keyword, size_t((*count)[0]))) {
            return false;
        }
    }
    return false;
}

// Takes one edge of the form 0 ( @n ( @p x y ) #q pen a b radius ), where the letters stand for
// numbers. The optionals are tested for presence, not value, so point number 0 is valid. a and b
// must be there but are not kept.
std::optional<PLOT_EDGE> PLOT_READER::Read_Edge()
{
    PLOT_EDGE edge;
    if (!words_.Expect("0") || !words_.Expect("(") || !words_.Reference('@') || !words_.Expect("(")) {
        return std::nullopt;
    }
    const std::optional<int> point = words_.Reference('@');
    const std::optional<double> x = words_.Number();
    const std::optional<double> y = words_.Number();
    if (!point || !x || !y || !words_.Expect(")")) {
        return std::nullopt;
    }
    const std::optional<int> to = words_.Reference('#');
    const std::optional<double> pen = words_.Number();
    const std::optional<double> a = words_.Number();
    const std::optional<double> b = words_.Number();
    const std::optional<double> radius = words_.Number();
    if (!to || !pen || !a || !b || !radius || !words_.Expect(")")) {
        return std::nullopt;
    }
    edge.From = {*x, *y};
    // Stored only once the whole edge has been read. The edge names its end by number alone, often
    // the start of an edge still to come, so the end is looked up in Points when painting.
    drawing_.Points[*point] = edge.From;
    edge.To = *to;
    edge.Radius = *radius;
    current_pen_ = Clamped_Int(*pen);
    return edge;
}

bool PLOT_READER::Read_Area()
{
    PLOT_ENTITY area;
    area.Kind = PLOT_ENTITY::KIND::Area;
    const std::optional<double> holes = words_.Number();
    const std::optional<double> filling = words_.Number();
    // The bound also keeps the conversion of the hole count to int below in range.
    if (!holes || !filling || *holes < 0 || *holes > MAX_HOLES) {
        return false;
    }
    area.Filling = Clamped_Int(*filling);
    // The outer ring comes on top of the holes, hence <=: with 2 holes three rings are read.
    for (int ring = 0; ring <= int(*holes); ++ring) {
        const std::optional<double> count = words_.Number();
        if (!count || *count < 0 || *count > MAX_RING_EDGES) {
            return false;
        }
        std::vector<PLOT_EDGE> edges;
        // Edges are added as they are read, with no memory reserved from the count, so a large
        // count in a short file just ends at the missing words.
        for (int i = 0; i < int(*count); ++i) {
            const std::optional<PLOT_EDGE> edge = Read_Edge();
            if (!edge) {
                return false;
            }
            edges.push_back(*edge);
        }
        area.Rings.push_back(std::move(edges));
    }
    area.Pen = current_pen_;
    drawing_.Entities.push_back(std::move(area));
    return true;
}

// A line entity takes two lines of the file: the start point with end number, pen and line type,
// then the end point with its coordinates.
bool PLOT_READER::Read_Line_Entity()
{
    PLOT_ENTITY line;
    line.Kind = PLOT_ENTITY::KIND::Line;
    if (!words_.Reference('@') || !words_.Expect("(")) {
        return false;
    }
    const std::optional<int> point = words_.Reference('@');
    const std::optional<double> x = words_.Number();
    const std::optional<double> y = words_.Number();
    if (!point || !x || !y || !words_.Expect(")")) {
        return false;
    }
    const std::optional<int> to = words_.Reference('#');
    const std::optional<double> pen = words_.Number();
    const std::optional<double> type = words_.Number();
    if (!to || !pen || !type) {
        return false;
    }
    // The end point is taken from the cursor directly, so words left on this line must go first.
    words_.Drop_Line();
    line.From = {*x, *y};
    drawing_.Points[*point] = line.From;
    line.Pen = Clamped_Int(*pen);
    line.Line_Type = Clamped_Int(*type);
    // The end point follows as "-point @n x y".
    const std::optional<std::string_view> end = cursor_.Next();
    if (!end) {
        return false;
    }
    WORD_READER end_words(cursor_);
    end_words.Take_Line(*end);
    if (!end_words.Expect("-point")) {
        return false;
    }
    const std::optional<int> end_point = end_words.Reference('@');
    const std::optional<double> ex = end_words.Number();
    const std::optional<double> ey = end_words.Number();
    // The number of the end point must be the one that the line announced; otherwise the two lines
    // do not belong together.
    if (!end_point || !ex || !ey || *end_point != *to) {
        return false;
    }
    line.To = {*ex, *ey};
    drawing_.Points[*end_point] = line.To;
    drawing_.Entities.push_back(std::move(line));
    return true;
}

// Takes two lines: the numbers behind the '/' in the given one, and the quoted text from the next.
// Of the numbers, index 2 is the font, 5 the anchor, 6 and 7 the position and 8 the angle.
bool PLOT_READER::Read_Text(std::string_view line)
{
    const std::optional<std::vector<double>> n = Parse_Numbers(line.substr(line.find('/') + 1));
    const std::optional<std::string_view> text_line = cursor_.Next();
    if (!n || n->size() < 9 || !text_line) {
        return false;
    }
    PLOT_ENTITY text;
    text.Kind = PLOT_ENTITY::KIND::Text;
    text.Font = Clamped_Int((*n)[2]);
    text.Anchor = Clamped_Int((*n)[5]);
    text.From = {(*n)[6], (*n)[7]};
    text.Angle_deg = (*n)[8];
    const size_t open = text_line->find('\xAE');
    // Searched from the end, so closing marks inside the text remain part of it.
    const size_t close = text_line->rfind('\xAF');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return false;
    }
    text.Text = std::string(text_line->substr(open + 1, close - open - 1));
    drawing_.Entities.push_back(std::move(text));
    return true;
}

bool PLOT_READER::Read_Entities()
{
    while (const std::optional<std::string_view> line = cursor_.Next()) {
        const std::string_view trimmed = Trim(*line);
        if (trimmed == "*EOI") {
            return true;
        }
        // Handled before the line is split into words, because the text has to keep its blanks.
        if (trimmed.starts_with("-text")) {
            if (!Read_Text(trimmed)) {
                return false;
            }
            continue;
        }
        words_.Drop_Line();
        words_.Take_Line(trimmed);
        const std::optional<std::string> keyword = words_.Next();
        bool ok = true;
        if (keyword == "-line") {
            ok = Read_Line_Entity();
        } else if (keyword == "-area") {
            ok = words_.Expect("/") && Read_Area();
        } else if (!keyword || keyword->empty() || (*keyword)[0] == '-' || (*keyword)[0] == '*') {
            ok = true; // layers, groups, coordinate system switches
        } else {
            // Data without a keyword means that a count did not fit: if an area announces too few
            // edges, the next edge starts with "0" and ends up here.
            ok = false;
        }
        words_.Drop_Line();
        if (!ok) {
            return false;
        }
    }
    return false; // no "*EOI": the file was cut
}

PLOT_READ_RESULT PLOT_READER::Read()
{
    PLOT_READ_RESULT result;
    const std::optional<std::string_view> banner = cursor_.Next();
    if (!banner || Trim(*banner) != PLOT_BANNER) {
        result.Status = PLOT_READ_STATUS::Not_A_Plot;
        return result;
    }
    bool ok = Read_Header();
    // Lines between the tables and the entities are skipped. At_End is asked first because Peek is
    // dereferenced unchecked.
    while (ok && !cursor_.At_End() && Trim(*cursor_.Peek()) != "*ENTITIES") {
        cursor_.Next();
    }
    ok = ok && cursor_.Next().has_value() && Read_Entities();
    result.Status = ok ? PLOT_READ_STATUS::Ok : PLOT_READ_STATUS::Damaged;
    result.Bad_Line = ok ? 0 : cursor_.Line_Number();
    // Handed over for a damaged file too, with what was read before the damage. drawing_ is moved
    // out, so a reader serves for one call of Read.
    result.Drawing = std::move(drawing_);
    return result;
}

} // namespace

bool Is_Plot_File(std::string_view bytes)
{
    return Trim(bytes.substr(0, bytes.find('\n'))).starts_with(PLOT_BANNER);
}

PLOT_READ_RESULT Read_Plot_File(std::string_view bytes)
{
    // The result owns its strings, so the bytes need not outlive this call.
    return PLOT_READER(bytes).Read();
}

} // namespace print
