// The load cases of a welded connection: allocation, copy, zero cases and the text record (version 2).

#include "connections/welds/weld_connection.h"

#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Write_Fields;

namespace {

/// A force or moment of at most this magnitude (N, N·mm) counts as zero.
constexpr double Zero_Force = 0.001;

/// The name cut to its field.
void Set_Case_Name(WELD_LOAD_CASE& load_case, const char* name)
{
    const std::size_t length = std::min(std::strlen(name), sizeof load_case.name - 1);
    std::memcpy(load_case.name, name, length);
    load_case.name[length] = '\0';
}

/// The forces of a case in the order of the in-plane and out-of-plane groups of the text record.
bool Write_Case(std::FILE* file, const WELD_LOAD_CASE& load_case)
{
    char name[Weld_Load_Case_Name_Size];
    std::memcpy(name, load_case.name, sizeof name);
    name[sizeof name - 1] = '\0';
    Pad_String(name, Weld_Load_Case_Name_Stored + 1);
    Blank_to_Tilde(name);
    return Write_Fields(file, " %s\n", name) &&
           Write_Fields(file, " %lf %lf %lf", load_case.N, load_case.M_y, load_case.V_z) &&
           Write_Fields(file, " %lf %lf %lf", load_case.M_z, load_case.V_y, load_case.M_x) && Write_Fields(file, "\n");
}

/// A name token: read whole, cut to the field, '~' back to blanks and trimmed. A token longer than the field is
/// cut rather than refused: older writers padded names with '~' only up to 40 characters, so anything longer is
/// text that this record cannot hold anyway.
bool Read_Case_Name(std::FILE* file, WELD_LOAD_CASE& load_case)
{
    char token[256];
    if (std::fscanf(file, "%255s", token) != 1) {
        return false;
    }
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && !std::isspace(c)) {
        // the rest of an overlong token is dropped
    }
    if (c != EOF) {
        std::ungetc(c, file);
    }
    Set_Case_Name(load_case, token);
    Tilde_to_Blank(load_case.name);
    Neutralise_OLI_Markup(load_case.name);
    Trim_Blanks(load_case.name);
    return true;
}

bool Read_Case_Forces(std::FILE* file, WELD_LOAD_CASE& load_case)
{
    return Read_Double_Field(file, load_case.N) && Read_Double_Field(file, load_case.M_y) &&
           Read_Double_Field(file, load_case.V_z) && Read_Double_Field(file, load_case.M_z) &&
           Read_Double_Field(file, load_case.V_y) && Read_Double_Field(file, load_case.M_x);
}

/// The first list of a version-0 record, which a later list replaces.
bool Skip_Old_List(std::FILE* file, int count)
{
    WELD_LOAD_CASE discarded;
    for (int i = 0; i < count; ++i) {
        if (!Read_Case_Name(file, discarded) || !Read_Case_Forces(file, discarded)) {
            return false;
        }
    }
    return true;
}

} // namespace

int Alloc_Weld_Load_Cases(WELD_CONNECTION* connection, int n)
{
    if (connection == nullptr) {
        return 0;
    }
    connection->loads_unit = WELD_LOADS_KN_KNM;
    connection->load_case_count = std::clamp(n, 1, Max_Weld_Load_Cases);
    connection->load_cases.assign(static_cast<std::size_t>(connection->load_case_count), WELD_LOAD_CASE{});
    return connection->load_case_count;
}

void Copy_Weld_Load_Cases(const WELD_CONNECTION* source, WELD_CONNECTION* target)
{
    if (source == nullptr || target == nullptr || source == target) {
        return;
    }
    Alloc_Weld_Load_Cases(target, source->load_case_count);
    target->loads_unit = source->loads_unit;
    const std::size_t count = std::min(source->load_cases.size(), target->load_cases.size());
    std::copy_n(source->load_cases.begin(), count, target->load_cases.begin());
}

int Write_Weld_Load_Cases(std::FILE* file, const WELD_CONNECTION* connection)
{
    if (file == nullptr || connection == nullptr) {
        return 1;
    }
    const int count = std::min<int>(connection->load_case_count, static_cast<int>(connection->load_cases.size()));
    if (!Write_Fields(file, " %d\n", Weld_Load_Cases_Version) || !Write_Fields(file, " %d\n", count)) {
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        if (!Write_Case(file, connection->load_cases[static_cast<std::size_t>(i)])) {
            return 1;
        }
    }
    return Write_Fields(file, " %d\n", connection->loads_unit) ? 0 : 1;
}

int Read_Weld_Load_Cases(std::FILE* file, WELD_CONNECTION* connection)
{
    if (file == nullptr || connection == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Int_Field(file, version) || version < 0 ||
        Check_Data_Version(version, Weld_Load_Cases_Version, Data_Imported) == 0) {
        return 1;
    }
    int unused = 0;
    if (version == 0 && !Read_Int_Field(file, unused)) {
        return 1;
    }
    int count = 0;
    if (!Read_Int_Field(file, count, 0, Max_Weld_Load_Cases)) {
        return 1;
    }
    Alloc_Weld_Load_Cases(connection, count);
    if (version == 0 && !Skip_Old_List(file, connection->load_case_count)) {
        return 1;
    }
    for (WELD_LOAD_CASE& load_case : connection->load_cases) {
        if (!Read_Case_Name(file, load_case) || !Read_Case_Forces(file, load_case)) {
            return 1;
        }
    }
    if (version >= 2 && !Read_Int_Field(file, connection->loads_unit)) {
        return 1;
    }
    return 0;
}

int Is_Weld_Load_Case_Nonzero(const WELD_CONNECTION* connection, int index)
{
    if (connection == nullptr || index < 0 || index >= static_cast<int>(connection->load_cases.size())) {
        return 0;
    }
    const WELD_LOAD_CASE& c = connection->load_cases[static_cast<std::size_t>(index)];
    for (const double force : {c.N, c.M_y, c.V_z, c.M_z, c.V_y, c.M_x}) {
        if (std::fabs(force) > Zero_Force) {
            return 1;
        }
    }
    return 0;
}

void Remove_Zero_Weld_Load_Cases(WELD_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    std::vector<WELD_LOAD_CASE> kept;
    for (int i = 0; i < static_cast<int>(connection->load_cases.size()); ++i) {
        if (Is_Weld_Load_Case_Nonzero(connection, i) != 0) {
            kept.push_back(connection->load_cases[static_cast<std::size_t>(i)]);
        }
    }
    if (kept.empty()) {
        // at least one case always remains: the first one, which is then a zero case
        kept.push_back(connection->load_cases.empty() ? WELD_LOAD_CASE{} : connection->load_cases.front());
    }
    connection->load_cases = std::move(kept);
    connection->load_case_count = static_cast<int>(connection->load_cases.size());
}
