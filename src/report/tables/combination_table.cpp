/*
 * Turns load combinations into a printed table in which load cases of equal factor share one group
 * of a short text. A record is sized first, then filled by its owner; writing it builds the texts,
 * packs them into columns of fixed-size cells and hands these to the table writer. The texts also
 * stay in a file-wide list that each write replaces, so a text must be fetched before the next
 * table is written.
 */
#include "report/tables/combination_table.h"

#include "base/text_format.h"
#include "host/print/list_directives.h"
#include "report/tables/table_writer.h"

#include <cmath>

namespace {

constexpr double UNIT_FACTOR_MATCH = 1e-9;
constexpr int BREAKING_TABLE_FLAGS = 640;
constexpr int KEEPING_TABLE_FLAGS = 896;
constexpr int TEXT_WIDTH = 8;

// Get_OLI_Combination_Text hands out pointers into these strings; they become invalid when the
// next write clears the list.
std::vector<std::string> Combination_Texts;

std::string Load_Case_Name(const OLI_COMBINATION_TABLE& record, int load_case)
{
    if (record.Load_Case_Name) {
        const char* name = record.Load_Case_Name(load_case);
        return name ? name : "";
    }
    // An index beyond the stored numbers falls back to its one-based position, so index 2 gives
    // "Lf3".
    const int number = std::size_t(load_case) < record.Load_Case_Numbers.size()
                           ? record.Load_Case_Numbers[std::size_t(load_case)]
                           : load_case + 1;
    return Format_Report_String("Lf%d", number);
}

/// A column of fixed-size texts.
struct TEXT_COLUMN
{
    std::vector<char> Bytes;
    int Size = 0;
};

TEXT_COLUMN Pack_Texts(const std::vector<std::string>& texts)
{
    TEXT_COLUMN column;
    for (const std::string& text : texts) {
        // One byte more than the longest text, so that a zero ends every cell: lengths 2 and 5
        // give a Size of 6, and the second cell starts at byte 6.
        column.Size = std::max(column.Size, int(text.size()) + 1);
    }
    column.Bytes.assign(texts.size() * std::size_t(column.Size), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::copy(texts[i].begin(), texts[i].end(), column.Bytes.begin() + long(i) * column.Size);
    }
    return column;
}

} // namespace

void Init_OLI_Combination_Table(int load_cases, int combinations, OLI_COMBINATION_TABLE& record)
{
    record = OLI_COMBINATION_TABLE{};
    // A negative count is taken as 0 and gives an empty list.
    record.Load_Case_Numbers.resize(std::size_t(std::max(load_cases, 0)));
    for (std::size_t i = 0; i < record.Load_Case_Numbers.size(); ++i) {
        record.Load_Case_Numbers[i] = int(i) + 1;
    }
    OLI_COMBINATION combination;
    combination.Factors.assign(record.Load_Case_Numbers.size(), 1.0);
    combination.Factors_2.assign(record.Load_Case_Numbers.size(), 1.0);
    record.Combinations.assign(std::size_t(std::max(combinations, 0)), combination);
}

void Free_OLI_Combination_Table(OLI_COMBINATION_TABLE& record)
{
    record = OLI_COMBINATION_TABLE{};
}

std::string Build_OLI_Combination_Text(const OLI_COMBINATION_TABLE& record, int combination)
{
    // The caller must pass an index within Combinations.
    const OLI_COMBINATION& c = record.Combinations[std::size_t(combination)];
    std::vector<bool> done(c.Factors.size(), false);
    std::string text;
    for (std::size_t i = 0; i < c.Factors.size(); ++i) {
        // Load cases with factor 0 do not appear; if all are 0, the text stays empty.
        if (done[i] || c.Factors[i] == 0.0) {
            continue;
        }
        std::vector<std::string> names;
        for (std::size_t j = i; j < c.Factors.size(); ++j) {
            // Only exactly equal factors form a group, and groups follow the first appearance of
            // their factor: 1.35, 1.5, 1.35 put Lf1 and Lf3 in the first group and Lf2 in the
            // second.
            if (!done[j] && c.Factors[j] == c.Factors[i]) {
                names.push_back(Load_Case_Name(record, int(j)));
                done[j] = true;
            }
        }
        // A factor of 1 is not printed and its group needs no brackets: two load cases with factor
        // 1 read "Lf1+Lf2".
        const bool unit = std::fabs(c.Factors[i] - 1.0) < UNIT_FACTOR_MATCH;
        std::string group;
        for (const std::string& name : names) {
            group += name + "+";
        }
        group.pop_back();
        if (!unit) {
            std::string factored = Format_Report_String("%.2f╬/.╬r", c.Factors[i]);
            factored += names.size() > 1 ? "(" + group + ")" : group;
            group = std::move(factored);
        }
        if (!text.empty()) {
            text += '+';
        }
        text += group;
    }
    if (text.size() > OLI_COMBINATION_TEXT_LIMIT) {
        text.resize(OLI_COMBINATION_TEXT_LIMIT);
    }
    return text;
}

void Write_OLI_Combination_Table(std::FILE* file, const OLI_COMBINATION_TABLE& record)
{
    const int rows = int(record.Combinations.size());
    Combination_Texts.clear();
    std::vector<std::string> names, situations;
    for (int i = 0; i < rows; ++i) {
        Combination_Texts.push_back(Build_OLI_Combination_Text(record, i));
        names.push_back(record.Combinations[std::size_t(i)].Name);
        situations.push_back(std::to_string(record.Combinations[std::size_t(i)].Situation));
    }
    // Tested only after the texts are built, so a call with a null file still refreshes what
    // Get_OLI_Combination_Text returns.
    if (!file || rows < 1) {
        return;
    }
    // The columns point into the bytes of these three objects, which must therefore live until
    // OliTabelle has returned.
    const TEXT_COLUMN name_texts = Pack_Texts(names);
    const TEXT_COLUMN situation_texts = Pack_Texts(situations);
    const TEXT_COLUMN factored_texts = Pack_Texts(Combination_Texts);
    std::vector<OLI_TABLE_COLUMN> columns;
    const bool with_names = record.Name_Column != 0;
    Init_OLI_Table_Columns(with_names ? 4 : 3, columns);
    int c = 0;
    columns[std::size_t(c)].Header = "LK";
    columns[std::size_t(c++)].Kind = OLI_COLUMN_ROW_NUMBER;
    // Fills the next free column and advances c, which ends as the column count passed to
    // OliTabelle: 4 with names, 3 without, as sized above.
    auto text_column = [&](const char* header, const TEXT_COLUMN& texts) {
        OLI_TABLE_COLUMN& column = columns[std::size_t(c++)];
        column.Header = header;
        column.Kind = OLI_COLUMN_TEXT;
        column.Values = texts.Bytes.data();
        column.Stride = texts.Size;
        column.Width = TEXT_WIDTH;
    };
    if (with_names) {
        text_column("Bezeichnung", name_texts);
    }
    text_column("Bemessungssit.", situation_texts);
    text_column("Faktorisierung", factored_texts);
    OLI_setFlags(file, BREAKING_TABLE_FLAGS);
    const int no_captions[3] = {0, 0, 0};
    OliTabelle(file, c, rows, columns, nullptr, nullptr, 0, with_names ? 9u : 1u, no_captions, {}, 0, {});
    OLI_setFlags(file, KEEPING_TABLE_FLAGS);
}

const char* Get_OLI_Combination_Text(int i)
{
    if (i < 0 || std::size_t(i) >= Combination_Texts.size()) {
        return "";
    }
    return Combination_Texts[std::size_t(i)].c_str();
}
