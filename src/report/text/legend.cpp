/*
 * Collects symbols with their explanations and cited references in two lists kept for the run, and
 * writes them to the output list on request. The Add functions fill the legend through
 * Store_Entry, and those with a literature text first enter it in the literature list and format
 * the number they get back into the explanation. Write_OLI_Legend then prints the stored entries
 * as run-on lines or as a table. Writing empties neither list, so callers clear them between
 * reports. The symbol functions at the end place picture files and share only the symbol prefix.
 */
#include "report/text/legend.h"

#include "base/text_format.h"
#include "host/print/list_directives.h"
#include "report/text/line_forms.h"
#include "report/text/list_layout.h"
#include "report/text/paragraph_writer.h"
#include "report/text/tabbed_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

namespace {

constexpr std::size_t SYMBOL_LIMIT = 25;
constexpr std::size_t EXPLANATION_LIMIT = 200;
constexpr std::size_t COMBINED_LIMIT = 235;
constexpr std::size_t PREFIX_LIMIT = 99;
constexpr std::size_t LITERATURE_TEXT_LIMIT = 200;
constexpr double RUN_ON_CHARS = 160.0; // characters of a run-on line over the full page width
constexpr std::size_t RUN_ON_LINE_LIMIT = 159;
constexpr int RUN_ON_SEPARATOR_EXTRA = 4; // counted per entry beside its length
constexpr const char* RUN_ON_SEPARATOR = "     ";
constexpr std::size_t RUN_ON_DROPPED = 3; // the last separator keeps two blanks
constexpr double AFTER_RUN_ON_MOVE_CM = 0.4;
constexpr double LITERATURE_HEAD_MOVE_CM = -0.8;
constexpr double SYMBOL_LINE_MOVE_CM = -0.3;
constexpr int LITERATURE_EXTRA_LINES = 3;

struct LEGEND_ENTRY
{
    // Symbol is what the duplicate check compares. The table form uses Symbol and Explanation, the
    // run-on form uses Combined, so a change to the stored text has to reach all of them.
    std::string Symbol;
    std::string Explanation;
    std::string Combined;
};

// Entries keep the order in which they were added, and both output forms print them in that order.
std::vector<LEGEND_ENTRY> Legend;
// Holds one mark, not a stack: a second save replaces the first.
std::size_t Saved_Legend_Count = 0;
std::string Symbol_Prefix;
std::vector<std::string> Literature;

std::string Cut(std::string text, std::size_t limit)
{
    if (text.size() > limit) {
        text.resize(limit);
    }
    return text;
}

bool Has_Symbol(const std::string& symbol)
{
    return std::any_of(Legend.begin(), Legend.end(), [&](const LEGEND_ENTRY& e) { return e.Symbol == symbol; });
}

void Store_Entry(const std::string& symbol, const std::string& explanation)
{
    // The symbol is cut before the lookup, so symbols that agree in their first 25 characters
    // count as the same one. The first explanation stored for a symbol stays and later ones are
    // ignored.
    const std::string stored_symbol = Cut(symbol, SYMBOL_LIMIT);
    if (Has_Symbol(stored_symbol) || Legend.size() >= std::size_t(OLI_LEGEND_LIMIT)) {
        return;
    }
    const std::string stored_explanation = Cut(explanation, EXPLANATION_LIMIT);
    const std::string combined =
        Cut(Format_Report_String("%s╬r - %s╬r", stored_symbol.c_str(), stored_explanation.c_str()), COMBINED_LIMIT);
    Legend.push_back({stored_symbol, stored_explanation, combined});
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// A null format gives an empty text, which Store_Entry takes like any other symbol or explanation.
std::string With_Number(const char* format, int n)
{
    return Format_Report_String(format ? format : "", n);
}
#pragma GCC diagnostic pop

// Joins entries until the next one would pass the limit, then writes the line and starts a new
// one. With no left margin the limit is 160: entries of 40 characters cost 44 each, three make
// 132, and the fourth would make 176, so it opens the next line.
void Write_Run_On(std::FILE* file)
{
    // The share of the page right of the left margin scales the characters a line may take: a
    // margin of a quarter of the page width leaves 120 of the 160.
    const double width_chars = RUN_ON_CHARS * (OLI_DEFAULT_PAGE_WIDTH - Get_OLI_Left_Margin()) / OLI_DEFAULT_PAGE_WIDTH;
    const long limit = std::lround(width_chars);
    std::string line;
    long used = 0;
    auto flush = [&]() {
        if (line.empty()) {
            return;
        }
        // Each entry is appended with five blanks after it, so dropping three characters touches
        // only the separator behind the last entry.
        line.resize(line.size() > RUN_ON_DROPPED ? line.size() - RUN_ON_DROPPED : 0);
        Write_OLI_Text_Line(file, "%s", Cut(line, RUN_ON_LINE_LIMIT).c_str());
        line.clear();
        used = 0;
    };
    for (const LEGEND_ENTRY& entry : Legend) {
        const long cost = long(entry.Combined.size()) + RUN_ON_SEPARATOR_EXTRA;
        // The test for an empty line lets an entry that is longer than the limit by itself start a
        // line. Without it the entry would call for a flush that has nothing to write.
        if (!line.empty() && used + cost > limit) {
            flush();
        }
        line += entry.Combined + RUN_ON_SEPARATOR;
        used += cost;
    }
    // The loop writes a line only when a further entry does not fit, so the last line is still
    // waiting here.
    flush();
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(AFTER_RUN_ON_MOVE_CM));
}

// The symbol column is as wide as the longest symbol plus one, which needs a pass over all entries
// before the first cell is written. The tabbed style is shared with other writers and is put back
// at the end.
void Write_Table(std::FILE* file)
{
    int widest = 0;
    for (const LEGEND_ENTRY& entry : Legend) {
        widest = std::max(widest, MT_String_Length(entry.Symbol.c_str()));
    }
    const int style = Get_OLI_Tabbed_Style();
    Set_OLI_Tabbed_Style(OLI_STYLE_NOTE);
    Begin_OLI_Tabbed_Lines_2(0.0, double(widest + 1));
    for (const LEGEND_ENTRY& entry : Legend) {
        // Two tab positions are set, so each entry must write exactly two cells, an empty
        // explanation included, or the columns would shift.
        Write_OLI_Tabbed_Cell(file, "%s", entry.Symbol.c_str());
        Write_OLI_Tabbed_Cell(file, "%s", entry.Explanation.c_str());
    }
    End_OLI_Tabbed_Lines(file);
    Set_OLI_Tabbed_Style(style);
}

} // namespace

void Add_OLI_Legend_Entry(const char* symbol, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string explanation = format ? Vformat_Report_String(format, arguments) : std::string();
    va_end(arguments);
    Store_Entry(symbol ? symbol : "", explanation);
}

void Add_OLI_Legend_Entry_Numbered(const char* symbol_format, const char* explanation, int n)
{
    Store_Entry(With_Number(symbol_format, n), explanation ? explanation : "");
}

void Add_OLI_Legend_Reference(const char* symbol, const char* explanation_format, const char* literature)
{
    // The reference is entered before Store_Entry decides about the symbol. A symbol that is
    // already present therefore still adds its literature, and a full literature list puts the
    // number 0 into the explanation.
    Store_Entry(symbol ? symbol : "", With_Number(explanation_format, Add_OLI_Literature(literature)));
}

void Add_OLI_Legend_Reference_Numbered(const char* symbol_format, const char* explanation_format,
                                       const char* literature, int n)
{
    Store_Entry(With_Number(symbol_format, n), With_Number(explanation_format, Add_OLI_Literature(literature)));
}

void Clear_OLI_Legend()
{
    Legend.clear();
    // The mark goes with the entries: a later restore without a new save returns to an empty
    // legend.
    Saved_Legend_Count = 0;
}

int Get_OLI_Legend_Count()
{
    return int(Legend.size());
}

void Save_OLI_Legend_Count()
{
    Saved_Legend_Count = Legend.size();
}

void Restore_OLI_Legend_Count()
{
    // Restoring can only shorten the legend. If entries were removed after the save, say from 10
    // down to 8, the mark of 10 is above the size and nothing happens; a resize would add empty
    // entries.
    if (Saved_Legend_Count < Legend.size()) {
        Legend.resize(Saved_Legend_Count);
    }
}

void Remove_OLI_Legend_Entries(int n)
{
    if (n > 0) {
        // The sizes are unsigned, so they are compared before subtracting: removing 5 of 3 entries
        // gives 0 instead of wrapping to a huge count.
        Legend.resize(Legend.size() > std::size_t(n) ? Legend.size() - std::size_t(n) : 0);
    }
}

void Write_OLI_Legend(std::FILE* file, int mode)
{
    if (!file || Legend.empty()) {
        return;
    }
    // Every mode other than 1 gives the run-on form.
    if (mode == 1) {
        Write_Table(file);
    } else {
        Write_Run_On(file);
    }
}

void Write_OLI_Legend_Run_On(std::FILE* file)
{
    Write_OLI_Legend(file, 0);
}

void Write_OLI_Legend_Table(std::FILE* file)
{
    Write_OLI_Legend(file, 1);
}

void Set_OLI_Symbol_Prefix(const char* text)
{
    Symbol_Prefix = Cut(text ? text : "", PREFIX_LIMIT);
}

void Write_OLI_Symbol_Line(std::FILE* file, double width, double height, const char* name)
{
    if (!file) {
        return;
    }
    Print_OLI_Record(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_OLI_Record(file, "-1\n");
    Print_OLI_Record(file, "0 %.1lf 0 %.1lf\n", width, height);
    // The doubled percent signs print as %FONT%, followed by a backslash, the prefix and the name.
    // The prefix is joined to the name without a separator, so it must bring its own if one is
    // wanted.
    Print_OLI_Record(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, Symbol_Prefix.c_str(), name ? name : "");
    Print_OLI_Record(file, "-1\n");
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(SYMBOL_LINE_MOVE_CM));
}

void Write_OLI_Framed_Symbol(std::FILE* file, double width, double height, const char* name)
{
    if (!file) {
        return;
    }
    Print_OLI_Record(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_OLI_Record(file, "-1\n");
    Print_OLI_Record(file, "0 %.1lf 0 %.1lf\n", width, height);
    Print_OLI_Record(file, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
    // The four records draw the frame corner by corner from (0, 0) over (width, 0), (width,
    // height) and (0, height) back to the start. The symbol name above them is written without the
    // prefix.
    Print_OLI_Record(file, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, width, 0.0);
    Print_OLI_Record(file, " 1  %lf %lf %lf %lf\n", width, 0.0, width, height);
    Print_OLI_Record(file, " 1  %lf %lf %lf %lf\n", width, height, 0.0, height);
    Print_OLI_Record(file, " 1  %lf %lf %lf %lf\n", 0.0, height, 0.0, 0.0);
    Print_OLI_Record(file, "-1\n");
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(SYMBOL_LINE_MOVE_CM));
}

void Clear_OLI_Literature()
{
    // Numbers handed out earlier lose their meaning here, because the next reference added becomes
    // number 1 again.
    Literature.clear();
}

int Add_OLI_Literature(const char* text)
{
    // The text is cut before the search, so references that agree in their first 200 characters
    // share one number. A null text is handled as an empty one and takes a number too.
    const std::string reference = Cut(text ? text : "", LITERATURE_TEXT_LIMIT);
    const auto found = std::find(Literature.begin(), Literature.end(), reference);
    if (found != Literature.end()) {
        return int(found - Literature.begin()) + 1;
    }
    if (Literature.size() >= std::size_t(OLI_LITERATURE_LIMIT)) {
        return 0;
    }
    Literature.push_back(reference);
    return int(Literature.size());
}

int Get_OLI_Literature_Count()
{
    return int(Literature.size());
}

void Write_OLI_Literature_List(std::FILE* file)
{
    if (!file || Literature.empty()) {
        return;
    }
    const int n = int(Literature.size());
    // Reserves room for the entries and three further lines in one request: 5 references ask for 8
    // small line heights.
    OLI_reserveSpaceCM(file, float((n + LITERATURE_EXTRA_LINES) * OLI_SMALL_LINE_HEIGHT));
    Print_OLI_Record(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Print_OLI_Record(file, "0 0 -1 -1\n");
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(LITERATURE_HEAD_MOVE_CM));
    OLI_setConvertionFlags(file, 1);
    Print_OLI_Record(file, "#SHOWTABLE\n 0 0 %d\n", n);
    for (int i = 0; i < n; ++i) {
        // Prints i + 1 because Add_OLI_Literature counts from 1; the list must stay in order of
        // entry for the numbers already in the explanations to match.
        Print_OLI_Record(file, "  [%d] %s\n", i + 1, Literature[std::size_t(i)].c_str());
    }
    Print_OLI_Record(file, "0 0 -1 -1\n");
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    // The conversion flag is set for the reference table alone and must be reset, or it would stay
    // on for the records that follow.
    OLI_setConvertionFlags(file, 0);
}
