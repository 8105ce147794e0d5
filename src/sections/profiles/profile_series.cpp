#include "sections/profiles/profile_series.h"

#include "sections/profiles/profile_library.h"

#include <string_view>

namespace {

constexpr char One_Half = char(0xAB); // '½' in code page 850

int Series_of_Name(std::string_view name)
{
    const auto starts = [name](std::string_view prefix) { return name.starts_with(prefix); };
    if (name.empty()) {
        return Series_None;
    }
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

} // namespace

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
    built_from = records.data();
    built_count = records.size();
    return table;
}
