// Profiles that the cross-section library refers to by id, and the shear areas of database profiles.

#include "sections/profiles/profile_library.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct USER_PROFILE
{
    int id;
    int shape_class;
    std::string name;
    float values[Library_Value_Count];
};

/// Grows for the whole run; ids are positions from 1.
std::vector<USER_PROFILE> User_Profile_List;

// Trims outer blanks but keeps inner blanks and case, so "  HEA 200 " becomes "HEA 200" and "hea
// 200" is another key. The name must not be null; it needs no terminator within the length limit.
std::string Key_of(const char* name)
{
    std::string key(name, strnlen(name, User_Profile_Name_Length));
    const auto first = key.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return key.substr(first, key.find_last_not_of(' ') - first + 1);
}

void Copy_Values(const USER_PROFILE& entry, float* values, int count, int* shape_class)
{
    if (values != nullptr && count > 0) {
        // A short buffer gets the leading values; a buffer longer than the record gets zeros in
        // the surplus.
        const int copied = std::min(count, Library_Value_Count);
        std::copy_n(entry.values, copied, values);
        std::fill(values + copied, values + count, 0.0f);
    }
    if (shape_class != nullptr)
        *shape_class = entry.shape_class;
}

// The pointer refers into the vector, so the next registration may invalidate it. A blank name
// finds nothing, since empty keys are not registered.
const USER_PROFILE* Find_by_Name(const char* name)
{
    if (name == nullptr)
        return nullptr;
    const std::string key = Key_of(name);
    for (const USER_PROFILE& entry : User_Profile_List) {
        if (entry.name == key)
            return &entry;
    }
    return nullptr;
}

bool In_Series(int series, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges) {
        if (series >= first && series <= last)
            return true;
    }
    return false;
}

} // namespace

// Returns the existing id for a name already registered, without a second library search. On
// failure it returns 0 and the list is unchanged.
int Register_User_Profile(const char* name)
{
    if (const USER_PROFILE* entry = Find_by_Name(name))
        return entry->id;
    if (name == nullptr)
        return 0;
    USER_PROFILE entry{};
    entry.name = Key_of(name);
    char trailer[Library_Trailer_Size + 1];
    if (entry.name.empty() || Look_Up_Section_Profile(entry.name.c_str(), entry.values, trailer) <= 0)
        return 0;
    entry.shape_class = Get_Profile_Shape_Class(entry.name.c_str());
    // Computed before the push: the first entry gets base + 1, which Get_User_Profile_by_Id turns
    // back into index 0. Ids stay valid because entries are not removed or reordered.
    entry.id = User_Profile_Id_Base + int(User_Profile_List.size()) + 1;
    User_Profile_List.push_back(entry);
    return entry.id;
}

// Searches registered profiles only, not the library; when it returns 0 the outputs are untouched.
int Get_User_Profile_by_Name(const char* name, float* values, int count, int* shape_class)
{
    const USER_PROFILE* entry = Find_by_Name(name);
    if (entry == nullptr)
        return 0;
    Copy_Values(*entry, values, count, shape_class);
    return entry->id;
}

int Get_User_Profile_by_Id(int id, char* name, int size, float* values, int count, int* shape_class)
{
    const int index = id - User_Profile_Id_Base - 1;
    if (index < 0 || index >= int(User_Profile_List.size()))
        return 0;
    const USER_PROFILE& entry = User_Profile_List[index];
    if (name != nullptr && size > 0) {
        // One byte is kept for the terminator: size 8 holds at most 7 characters.
        const std::size_t length = std::min<std::size_t>(entry.name.size(), std::size_t(size - 1));
        std::memcpy(name, entry.name.data(), length);
        name[length] = 0;
    }
    Copy_Values(entry, values, count, shape_class);
    return entry.id;
}

// Returns 1 for a known series and 0 for a null record or unknown series; non-null outputs are
// written in both cases, with 0 where no area applies.
int Calc_Database_Profile_Shear_Areas(const DATABASE_PROFILE* record, double* a1, double* a2, double* a3)
{
    double out1 = 0.0, out2 = 0.0, out3 = 0.0;
    int result = 0;
    if (record != nullptr) {
        const float* w = record->values;
        const double h = w[0], b = w[1], t_w = w[2], t_f = w[3], A = w[4], r = w[26];
        constexpr double Two_over_Pi = 0.6366197723675814;
        result = 1;
        const int s = record->series;
        // The groups, with the exempt series at the end, cover 1 to 60 without overlap; a new
        // series must go into exactly one.
        if (In_Series(s, {{1, 14}, {35, 40}, {45, 47}, {53, 53}, {58, 58}})) {
            // With h = 200, b = 100, t_w = 6, t_f = 10, r = 10 and A = 3200: 1080, 2000 and 3200 -
            // 2000 + 260 = 1460.
            out1 = t_w * (h - 2.0 * t_f), out2 = 2.0 * t_f * b, out3 = A - 2.0 * b * t_f + (t_w + 2.0 * r) * t_f;
        } else if (In_Series(s, {{15, 18}, {34, 34}, {54, 55}, {59, 59}})) {
            out1 = t_w * (h - 2.0 * t_f), out2 = 2.0 * t_f * b, out3 = A - 2.0 * b * t_f + (t_w + r) * t_f;
        } else if (In_Series(s, {{19, 23}, {48, 50}})) {
            // One flange only, so its area is deducted once and the strip at the web counts half.
            out1 = t_w * (h - t_f), out2 = t_f * b, out3 = A - b * t_f + (t_w + 2.0 * r) * t_f / 2.0;
        } else if (In_Series(s, {{24, 25}, {41, 41}, {44, 44}})) {
            out2 = out3 = Two_over_Pi * A;
        } else if (In_Series(s, {{26, 29}, {31, 31}, {42, 43}})) {
            // Splits A in the ratio b : h, so both parts add up to A: h = 200, b = 100, A = 6000
            // gives 2000 and 4000.
            out2 = A * b / (b + h), out3 = A * h / (b + h);
        } else if (In_Series(s, {{32, 33}, {51, 52}, {60, 60}})) {
            out2 = t_f * b, out3 = t_f * h;
        } else if (!In_Series(s, {{30, 30}, {56, 57}})) {
            result = 0;
        }
    }
    if (a1 != nullptr)
        *a1 = out1;
    if (a2 != nullptr)
        *a2 = out2;
    if (a3 != nullptr)
        *a3 = out3;
    return result;
}

namespace {

// Takes a text with explicit length, so no terminator is needed, but the buffer must hold the
// characters read. Null or a non-positive length gives an empty text.
std::string Text_of(const char* name, int length)
{
    if (name == nullptr || length <= 0)
        return {};
    return std::string(name, std::min(length, User_Profile_Name_Length));
}

} // namespace

// Inverts the search result: 1 means not found, 0 found.
int Profil_Search_Failed(char* name, std::FILE* file, long record_count, float values[Library_Value_Count],
                         char trailer[Library_Trailer_Size + 1])
{
    return Search_Profil_File(name, file, record_count, values, trailer) <= 0 ? 1 : 0;
}

void Look_Up_Section_Profile_by_Ref(int* result, float* values, const char* name, int length)
{
    if (result == nullptr)
        return;
    if (Is_Profile_Manager_Installed() != 1) {
        *result = -1;
        return;
    }
    float found[Library_Value_Count];
    // The search fills a local array, so the caller's values change only on success.
    char trailer[Library_Trailer_Size + 1];
    *result = Look_Up_Section_Profile(Text_of(name, length).c_str(), found, trailer);
    if (*result > 0 && values != nullptr)
        std::copy_n(found, Library_Value_Count, values);
}

void Register_User_Profile_by_Ref(int* id, const char* name, int length)
{
    if (id != nullptr)
        *id = Register_User_Profile(Text_of(name, length).c_str());
}

// A null count acts as 0: no values are copied, but the shape class is still delivered.
void Get_User_Profile_by_Name_by_Ref(int* id, float* values, int* count, int* shape_class, const char* name, int length)
{
    if (id != nullptr) {
        *id =
            Get_User_Profile_by_Name(Text_of(name, length).c_str(), values, count != nullptr ? *count : 0, shape_class);
    }
}

void Get_User_Profile_by_Id_by_Ref(int* id_out, const int* id, float* values, int* count, int* shape_class, char* name,
                                   int length)
{
    if (id_out == nullptr || id == nullptr)
        return;
    // Sized for the longest key plus terminator, so the name is not cut at this step.
    char found[User_Profile_Name_Length + 1] = {};
    *id_out = Get_User_Profile_by_Id(*id, found, sizeof found, values, count != nullptr ? *count : 0, shape_class);
    if (name != nullptr && length > 0 && *id_out != 0) {
        const std::size_t used = std::min<std::size_t>(std::strlen(found), std::size_t(length));
        // The field gets no terminator: a 6-character name in a field of 8 is followed by 2
        // blanks, and a longer name is cut at length.
        std::memcpy(name, found, used); // NOLINT(bugprone-not-null-terminated-result): a blank-padded field
        std::memset(name + used, ' ', std::size_t(length) - used);
    }
}
