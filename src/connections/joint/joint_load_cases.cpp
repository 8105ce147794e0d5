// The load cases of a joint and their text record (version 6; versions 0 to 5 load).

#include "connections/joint/joint_load_cases.h"

#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "host/system/current_object.h"
#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Word_Field;
using materials_detail::Write_Fields;

namespace {

/// A value counts as a force when its magnitude exceeds this (N, Nmm).
constexpr double Nonzero_Load_Limit = 0.001;
/// A moment at the free end of a frame corner's beam (value 5) above this marks an old frame-corner list.
constexpr double Frame_Corner_Load_Limit = 0.01;
/// The sibling programs whose rules apply when the list is read.
constexpr int Application_Frame_Corners = 154;
constexpr int Application_Separation_Layer = 161;
constexpr int Application_Splice_Plates = 165;

void Set_Blank_Name(JOINT_LOAD_CASE& load_case)
{
    std::memset(load_case.Name, 0, sizeof load_case.Name);
    load_case.Name[0] = ' ';
}

/// The name field as it is stored: padded to 40 characters, blanks as '~'.
bool Write_Case(std::FILE* file, const JOINT_LOAD_CASE& load_case)
{
    char name[Joint_Load_Case_Name_Size] = {};
    // strnlen bounds the copy for a name that fills its field without a terminator.
    std::memcpy(name, load_case.Name, strnlen(load_case.Name, Joint_Load_Case_Name_Length));
    Pad_String(name, Joint_Load_Case_Name_Length + 1);
    Blank_to_Tilde(name);
    const double* v = load_case.Value;
    return Write_Fields(file, " %d %s\n", 0, name) &&
           Write_Fields(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", v[0], v[1], v[2], v[3], v[4], v[5],
                        v[6], v[7], v[8], v[9], v[10], v[11]);
}

/// The number and name of a case: "~" stands for a blank; the name is trimmed.
bool Read_Case_Name(std::FILE* file, JOINT_LOAD_CASE& load_case)
{
    int unused = 0;
    char name[Joint_Load_Case_Name_Length + 1] = {};
    if (!Read_Int_Field(file, unused) || !Read_Word_Field(file, name, sizeof name)) {
        return false;
    }
    // The tildes must become blanks before the trim, otherwise the padding added by Write_Case
    // would stay at the end of the name.
    Tilde_to_Blank(name);
    Neutralise_OLI_Markup(name);
    Trim_Blanks(name);
    // Clears the whole field first, as Alloc_Joint_Load_Cases has left a blank in its first
    // character.
    std::memset(load_case.Name, 0, sizeof load_case.Name);
    std::memcpy(load_case.Name, name, std::strlen(name));
    return true;
}

// Fills values[first] to values[first + count - 1] and leaves the others alone. On a failed field
// the values read before it stay in place.
bool Read_Values(std::FILE* file, double* values, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        if (!Read_Double_Field(file, values[i])) {
            return false;
        }
    }
    return true;
}

/// Records of version 4 and older kept the shear force of column end c2 at the place of its normal force.
void Move_Old_Column_Shear(int version, double* values)
{
    if (version <= 4) {
        // The shear must be taken over before its old place is cleared: a stored c2 group N, M, V
        // of 12000, 0, 0 becomes 0, 0, 12000. From version 5 on the group is left as read.
        values[LOAD_GROUP_COLUMN_2 + LOAD_V] = values[LOAD_GROUP_COLUMN_2 + LOAD_N];
        values[LOAD_GROUP_COLUMN_2 + LOAD_N] = 0.0;
        values[LOAD_GROUP_COLUMN_2 + LOAD_M] = 0.0;
    }
}

/// List 2 holds its values in an order that changed with the versions.
bool Read_Normal_Plane_Values(std::FILE* file, int version, double* v)
{
    double dropped = 0.0;
    if (!Read_Values(file, v, 0, 3)) {
        return false;
    }
    if (version <= 2 && !Read_Double_Field(file, v[4])) {
        return false;
    }
    if (!Read_Double_Field(file, v[3])) {
        return false;
    }
    if (!Read_Double_Field(file, version >= 3 ? v[4] : dropped)) {
        return false;
    }
    if (!Read_Double_Field(file, v[5])) {
        return false;
    }
    // Version 0 has no column values and version 1 only those of c1; the groups not read keep the
    // zeros from the allocation.
    if (version >= 1 && !Read_Values(file, v, LOAD_GROUP_COLUMN_1, 3)) {
        return false;
    }
    if (version >= 2 && !Read_Values(file, v, LOAD_GROUP_COLUMN_2, 3)) {
        return false;
    }
    Move_Old_Column_Shear(version, v);
    return true;
}

/// Old frame-corner lists held a cantilever load at the free beam end (value 5 of the variant's list).
bool Has_Old_Frame_Corner_Loads(const JOINT_LOAD_LIST& list, int version)
{
    if (version > 4) {
        return false;
    }
    // Only these two variants are tested; for the others the array stays -1 and the list does not
    // count as old.
    const int array = list.Variant == LOAD_VARIANT_FACE_SYSTEM_AXES    ? LOADS_AT_FACE_SYSTEM_AXES
                      : list.Variant == LOAD_VARIANT_FACE_NORMAL_PLANE ? LOADS_AT_FACE_NORMAL_PLANE
                                                                       : -1;
    if (array < 0) {
        return false;
    }
    return std::any_of(list.Cases[array].begin(), list.Cases[array].end(), [](const JOINT_LOAD_CASE& c) {
        return std::fabs(c.Value[LOAD_GROUP_BEAM_1 + LOAD_V]) > Frame_Corner_Load_Limit;
    });
}

/// The sibling programs keep only some of the lists.
void Apply_Application_Load_Rules(JOINT_LOAD_LIST& list)
{
    const int application = CurOb_Application_Number();
    // Here the variant is forced to the axis intersection and only the beam values of list 1
    // survive. The names and the number of cases stay. The loop indexes all three lists up to
    // Count, so they must already be allocated to that length.
    if (application == Application_Splice_Plates) {
        list.Variant = LOAD_VARIANT_AXIS_INTERSECTION;
        for (int i = 0; i < list.Count; ++i) {
            std::fill(std::begin(list.Cases[0][i].Value), std::end(list.Cases[0][i].Value), 0.0);
            std::fill(std::begin(list.Cases[2][i].Value), std::end(list.Cases[2][i].Value), 0.0);
            std::fill(list.Cases[1][i].Value + LOAD_GROUP_COLUMN_1, std::end(list.Cases[1][i].Value), 0.0);
        }
    } else if (application == Application_Separation_Layer) {
        for (auto& cases : list.Cases) {
            for (JOINT_LOAD_CASE& c : cases) {
                std::fill(c.Value + LOAD_GROUP_COLUMN_1, std::end(c.Value), 0.0);
            }
        }
    }
}

// Reads list by list, with all cases of one list before the next, matching Write_Joint_Load_Cases.
// The loops run over the vectors' sizes, so Alloc_Joint_Load_Cases must have sized them first.
bool Read_Cases(std::FILE* file, JOINT_LOAD_LIST& list, int version)
{
    for (int array = 0; array < 2; ++array) {
        for (JOINT_LOAD_CASE& c : list.Cases[array]) {
            if (!Read_Case_Name(file, c) || !Read_Values(file, c.Value, 0, Joint_Load_Case_Value_Count)) {
                return false;
            }
            Move_Old_Column_Shear(version, c.Value);
        }
    }
    for (JOINT_LOAD_CASE& c : list.Cases[2]) {
        if (!Read_Case_Name(file, c) || !Read_Normal_Plane_Values(file, version, c.Value)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Five variants share three lists: the two system-axes variants use one, the two face-normal
// variants another. An unknown variant gives -1, which callers must test before indexing Cases.
int Get_Joint_Load_Array(int variant)
{
    switch (variant) {
    case LOAD_VARIANT_FACE_SYSTEM_AXES:
    case LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS:
        return LOADS_AT_FACE_SYSTEM_AXES;
    case LOAD_VARIANT_AXIS_INTERSECTION:
        return LOADS_AT_AXIS_INTERSECTION;
    case LOAD_VARIANT_FACE_NORMAL_PLANE:
    case LOAD_VARIANT_FACE_NORMAL_OPPOSITE:
        return LOADS_AT_FACE_NORMAL_PLANE;
    default:
        return -1;
    }
}

void Alloc_Joint_Load_Cases(JOINT_LOAD_LIST* list, int n, int variant)
{
    if (list == nullptr) {
        return;
    }
    list->List_Option_1 = 0;
    list->List_Option_2 = 0;
    list->Variant = variant;
    // The count is at least 1, so a request for 0 cases still gives one blank case in each list.
    list->Count = std::clamp(n, 1, Joint_Load_Case_Limit);
    for (auto& cases : list->Cases) {
        cases.assign(static_cast<std::size_t>(list->Count), JOINT_LOAD_CASE{});
        for (JOINT_LOAD_CASE& c : cases) {
            Set_Blank_Name(c);
        }
    }
}

void Copy_Joint_Load_Cases(const JOINT_LOAD_LIST* source, JOINT_LOAD_LIST* destination)
{
    if (source == nullptr || destination == nullptr || source == destination) {
        return;
    }
    *destination = *source;
}

// Copies the values of one list to another unchanged, without turning or shifting the forces;
// Variant and Count are not touched. Equal indices must be refused, since the assign below would
// wipe the source.
void Convert_Joint_Load_Cases(JOINT_LOAD_LIST* list, int from, int to)
{
    if (list == nullptr || from == to || from < 0 || to < 0 || from >= Joint_Load_Array_Count ||
        to >= Joint_Load_Array_Count) {
        return;
    }
    auto& target = list->Cases[to];
    const auto& source = list->Cases[from];
    target.assign(source.size(), JOINT_LOAD_CASE{});
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::copy(std::begin(source[i].Value), std::end(source[i].Value), target[i].Value);
        // The normal-plane list takes its names from the system-axes list, whichever list the
        // values come from. Where that list is shorter, the source's own name is used.
        const auto& names = to == LOADS_AT_FACE_NORMAL_PLANE ? list->Cases[LOADS_AT_FACE_SYSTEM_AXES] : source;
        std::memcpy(target[i].Name, i < names.size() ? names[i].Name : source[i].Name, sizeof target[i].Name);
    }
}

int Write_Joint_Load_Cases(std::FILE* file, const JOINT_LOAD_LIST* list)
{
    if (file == nullptr || list == nullptr) {
        return 1;
    }
    if (!Write_Fields(file, " %d\n", Joint_Load_Cases_Version) ||
        !Write_Fields(file, " %d %d %d %d\n", list->Variant, list->Count, list->List_Option_1, list->List_Option_2)) {
        return 1;
    }
    for (const auto& cases : list->Cases) {
        for (int i = 0; i < list->Count; ++i) {
            // A list shorter than Count is filled up with blank cases, so each list has the same
            // number of records in the file.
            const JOINT_LOAD_CASE blank{};
            if (!Write_Case(file, i < static_cast<int>(cases.size()) ? cases[static_cast<std::size_t>(i)] : blank)) {
                return 1;
            }
        }
    }
    return 0;
}

int Read_Joint_Load_Cases(std::FILE* file, JOINT_LOAD_LIST* list)
{
    if (file == nullptr || list == nullptr) {
        return 1;
    }
    // The load cases speak of the input file even inside an import file.
    constexpr int not_imported = 0;
    int version = 0;
    // The field accepts any non-negative number; Check_Data_Version then decides whether that
    // version can be read.
    if (!Read_Int_Field(file, version, 0, INT_MAX) ||
        Check_Data_Version(version, Joint_Load_Cases_Version, not_imported) == 0) {
        return 1;
    }
    int variant = 0, count = 0;
    if (!Read_Int_Field(file, variant, LOAD_VARIANT_FACE_SYSTEM_AXES, LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS) ||
        !Read_Int_Field(file, count, 0, Joint_Load_Case_Limit)) {
        return 1;
    }
    // The allocation resets both options to 0, so it must come before they are read; older
    // versions without these fields keep the 0. From here on a failed read leaves the list partly
    // filled, whereas an earlier failure leaves it unchanged.
    Alloc_Joint_Load_Cases(list, count, variant);
    if (version >= 4 && !Read_Int_Field(file, list->List_Option_1)) {
        return 1;
    }
    if (version >= 6 && !Read_Int_Field(file, list->List_Option_2)) {
        return 1;
    }
    // The field is still consumed above, so the cases that follow are read from the right place.
    if (Program_Variant_Level == 0) {
        list->List_Option_2 = 0;
    }
    if (!Read_Cases(file, *list, version)) {
        return 1;
    }
    // The message only informs: the loads are kept as read and the function still succeeds.
    if (Has_Old_Frame_Corner_Loads(*list, version) && CurOb_Application_Number() == Application_Frame_Corners &&
        !Batch_Mode) {
        PrintMessage("*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die Anschnittebene (Stützenflansch) zu "
                     "beziehen");
    }
    Apply_Application_Load_Rules(*list);
    return 0;
}

// Tests all twelve values in N and Nmm, a finer limit than in the printed tables: 0.5 N counts as
// a load here, but as 0.0005 kN it is printed as zero.
int Is_Joint_Load_Case_Nonzero(const JOINT_LOAD_LIST* list, int i)
{
    if (list == nullptr || list->Variant == LOAD_VARIANT_FACE_NORMAL_OPPOSITE) {
        return 0;
    }
    const int array = Get_Joint_Load_Array(list->Variant);
    if (array < 0 || i < 0 || i >= static_cast<int>(list->Cases[array].size())) {
        return 0;
    }
    const double* v = list->Cases[array][static_cast<std::size_t>(i)].Value;
    return std::any_of(v, v + Joint_Load_Case_Value_Count, [](double x) { return std::fabs(x) > Nonzero_Load_Limit; })
               ? 1
               : 0;
}

void Remove_Zero_Joint_Load_Cases(JOINT_LOAD_LIST* list)
{
    // The opposite-face variant must leave here, because Is_Joint_Load_Case_Nonzero reports 0 for
    // all its cases and the loop would cut the list down to one.
    if (list == nullptr || list->Count < 1 || list->Variant == LOAD_VARIANT_FACE_NORMAL_OPPOSITE) {
        return;
    }
    const int array = Get_Joint_Load_Array(list->Variant);
    if (array < 0) {
        list->Count = 1;
        return;
    }
    auto& cases = list->Cases[array];
    int i = 0;
    // After a removal i stays, as the next case has moved into its place. With cases A, 0, B, 0
    // the first removal gives A, B, 0 and the second A, B with Count 2. If all are zero, the last
    // one remains. Only Count shrinks, not the vector, so loops over the valid cases must stop at
    // Count.
    while (i < list->Count && list->Count > 1) {
        if (Is_Joint_Load_Case_Nonzero(list, i)) {
            ++i;
            continue;
        }
        // The following cases move down; the freed last slot stays as it was, the other lists do not move.
        std::move(cases.begin() + i + 1, cases.begin() + list->Count, cases.begin() + i);
        --list->Count;
    }
}
