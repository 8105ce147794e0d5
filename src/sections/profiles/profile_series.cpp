/*
 * Sorts the designations of the profile library into rows by series and finds a designation's
 * place in its row. The first call fills a static table: each record's name is assigned to a
 * series by its leading characters, then each row is sorted by size. Later calls reuse the table
 * while the library records keep their address and count.
 */
#include "sections/profiles/profile_series.h"

#include "sections/profiles/profile_library.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char One_Half = char(0xAB); // '½' in code page 850

int Series_of_Name(std::string_view name)
{
    const auto starts = [name](std::string_view prefix) { return name.starts_with(prefix); };
    if (name.empty()) {
        return Series_None;
    }
    // The prefixes are tested before the single letters: "MSH" would otherwise land in the M
    // series, and "QR", "RR" and "DIL" have no letter of their own below.
    if (name[0] == One_Half || starts("1/2")) {
        return Series_Half_I;
    }
    if (starts("DIL")) {
        return Series_DIL;
    }
    if (starts("MSH") || starts("QR") || starts("RR")) {
        return Series_Hollow;
    }
    switch (name[0]) {
    case 'C':
        return Series_C;
    case 'H':
        return Series_H;
    case 'I':
        return Series_I;
    case 'L':
        return Series_Angle;
    case 'M':
        return Series_M;
    case 'S':
        return Series_S;
    case 'T':
        return Series_Tee;
    case 'U':
        return Series_U;
    case 'W':
        return Series_W;
    case 'Z':
        return Series_Z;
    default:
        return Series_None;
    }
}

/// The order of the selection lists: the letters as they stand, every run of digits by its value (with its decimal
/// part), so that a series runs up its sizes ("IPE80" before "IPE100", "L100X8" before "L100X10").
bool Before_in_Selection_Order(std::string_view a, std::string_view b)
{
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto number_at = [&is_digit](std::string_view text, std::size_t& i) {
        double value = 0.0;
        for (; i < text.size() && is_digit(text[i]); ++i)
            value = 10.0 * value + (text[i] - '0');
        // A point counts only when a digit follows it: "8.5" is read as 8 + 0.1 · 5, while in
        // "8.X" the point is left to the character comparison.
        if (i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
            double scale = 0.1;
            for (++i; i < text.size() && is_digit(text[i]); ++i, scale /= 10.0)
                value += scale * (text[i] - '0');
        }
        return value;
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            // number_at moves i and j past both runs, so equal values such as "08" and "8" just
            // continue behind them.
            const double x = number_at(a, i), y = number_at(b, j);
            if (x != y)
                return x < y;
            continue;
        }
        // Unsigned, so that '½' (0xAB) sorts after the letters; as a signed char it would be
        // negative and come first.
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i, ++j;
    }
    // At least one name is used up here: the shorter rest comes first, "HEA" before "HEA100", and
    // equal rests give false both ways, as the sort requires.
    return a.size() - i < b.size() - j;
}

} // namespace

int Find_Series_Item(int series, const char* name)
{
    if (series < 0 || series >= Profile_Series_Count || name == nullptr)
        return -1;
    const std::vector<std::string>& names = Profile_Series_Table()[series].names;
    const auto found = std::find(names.begin(), names.end(), name);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

// A rebuild replaces the rows behind the returned reference, so names and indices must not be kept
// across a change of the library.
const std::vector<PROFILE_SERIES>& Profile_Series_Table()
{
    static std::vector<PROFILE_SERIES> table;
    static const void* built_from = nullptr;
    static std::size_t built_count = 0;
    const std::vector<LIBRARY_RECORD>& records = Get_Library_Records();
    if (!table.empty() && built_from == records.data() && built_count == records.size()) {
        return table;
    }
    table.assign(Profile_Series_Count, PROFILE_SERIES{});
    for (const LIBRARY_RECORD& record : records) {
        const int series = Series_of_Name(record.name);
        if (series != Series_None) {
            table[series].names.push_back(record.name);
        }
    }
    for (PROFILE_SERIES& series : table) {
        std::stable_sort(series.names.begin(), series.names.end(),
                         [](const std::string& a, const std::string& b) { return Before_in_Selection_Order(a, b); });
    }
    built_from = records.data();
    built_count = records.size();
    return table;
}
