/*
 * Stores, reads and looks up parameter records, each a set of integer keys with a list of values.
 * Writing goes mark, key line, values; reading searches for the next mark, parses the keys, and
 * parses the values only if the keys fit the caller's pattern. One key selects a fixed table that
 * maps value ids to positions in the record's reals, and the getters by id go through it. Records
 * in a container are found by type and id. The tables are constant and shared, so records point to
 * them without owning them.
 */
#include "exchange/export_params.h"

#include "base/memory.h"
#include "exchange/line_readers.h"

#include <new>

namespace {

constexpr const char* Source_Name = "nvoexport";
constexpr const char* Tag = "null";
constexpr const char* Record_Mark = "<NXP";
// Write_Export_Param_Key has the same character as a literal in its format arguments; both must
// agree for files to be readable.
constexpr char Key_Separator = '|';
constexpr std::int32_t Table_Leading_Value = 2;
constexpr int Table_Size = 13;

// The unit of the deformations is the byte 0x89 (per mille sign of the host fonts);
// the indices of the shear forces and moments are the bytes 0xC1 and 0xD3.
constexpr VALUE_DESCRIPTOR Member_Values[Table_Size] = {
    {"ul", "mm", 0},       {"um", "mm", 1},       {"un", "mm", 2},        {"vl", "\x89", 3},  {"vm", "\x89", 4},
    {"vn", "\x89", 5},     {"N", "kN", 6},        {"V\xC1", "kN", 7},     {"V\xD3", "kN", 8}, {"T", "kN/m", 9},
    {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11}, {"kmod", "-", Kmod_Id},
};

// An entry's place in the table is the index of its real in the record, and differs from its id:
// id 18 stands at position 6, and Kmod_Id 24 at position 12. Reordering entries would change which
// real an id yields.
constexpr VALUE_DESCRIPTOR Support_Values[Table_Size] = {
    {"ur", "mm", 12},    {"us", "mm", 13},    {"ut", "mm", 14},       {"vr", "\x89", 15}, {"vs", "\x89", 16},
    {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},      {"APt", "kN", 20},  {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", Kmod_Id},
};

constexpr VALUE_DESCRIPTOR_SET Member_Set = {Table_Leading_Value, Table_Size, Member_Values};
constexpr VALUE_DESCRIPTOR_SET Support_Set = {Table_Leading_Value, Table_Size, Support_Values};

// Accepts null, so the getters built on it need no check of their own.
bool Carries_Kmod(const NVO_EXPORT_PARAM* record)
{
    return record != nullptr &&
           (record->Key[KEY_VALUE_KIND] == VALUES_MEMBER_KMOD || record->Key[KEY_VALUE_KIND] == VALUES_SUPPORT_KMOD);
}

/// The key searched by the container look-ups.
struct TYPE_AND_ID
{
    std::int32_t Type;
    std::int32_t Id;
};

// Comparison callback for Find_Ptr_Array_Item; an empty slot in the container simply does not
// match.
int Has_Type_and_Id(const void* item, const void* key)
{
    const auto* record = static_cast<const NVO_EXPORT_PARAM*>(item);
    const auto* wanted = static_cast<const TYPE_AND_ID*>(key);
    return record != nullptr && record->Key[KEY_RECORD_TYPE] == wanted->Type &&
           record->Key[KEY_RECORD_ID] == wanted->Id;
}

} // namespace

NVO_EXPORT_PARAM* Create_Export_Param()
{
    // Zeroed memory would leave every key at 0, which is a real key value; the construction below
    // sets them to Export_Key_Unset.
    void* block = Calloc_Tagged(Source_Name, __LINE__, Tag, 1, sizeof(NVO_EXPORT_PARAM));
    return block != nullptr ? new (block) NVO_EXPORT_PARAM{} : nullptr;
}

// Resets every member, including Further and Descriptors. It does not call Free_Param_List, so a
// record holding values goes through Free_Export_Param_List first.
int Init_Export_Param(NVO_EXPORT_PARAM* record)
{
    if (record == nullptr) {
        return 0;
    }
    *record = NVO_EXPORT_PARAM{};
    return 1;
}

int Resize_Export_Param_List(NVO_EXPORT_PARAM* record, std::int32_t int_count, std::int32_t real_count,
                             std::int32_t string_count)
{
    return record != nullptr ? Resize_Param_List(&record->Values, int_count, real_count, string_count) : 0;
}

// Leaves keys and descriptors in place; use it between two Read_Next_Export_Param calls on the
// same record, since that function expects empty values.
void Free_Export_Param_List(NVO_EXPORT_PARAM* record)
{
    if (record != nullptr) {
        Free_Param_List(&record->Values);
    }
}

void Free_Export_Param(NVO_EXPORT_PARAM* record)
{
    if (record == nullptr) {
        return;
    }
    // The list must go before the record that holds it. Descriptors is not freed, as the record
    // does not own it.
    Free_Param_List(&record->Values);
    Free_Tagged(Source_Name, __LINE__, Tag, record);
}

int Write_Export_Param_Mark(std::FILE* stream)
{
    // The leading newline puts the mark at the start of a line, where Find_Export_Param_Mark looks
    // for it, even if earlier output did not end its line.
    return stream != nullptr && std::fprintf(stream, "\n%s\n", Record_Mark) >= 0 ? 1 : 0;
}

int Write_Export_Param_Key(std::FILE* stream, const EXPORT_PARAM_KEY& key)
{
    if (stream == nullptr) {
        return 0;
    }
    // All seven keys are written, unset ones as -1, with the separator before each key except the
    // first.
    for (int i = 0; i < Export_Key_Count; ++i) {
        if (std::fprintf(stream, "%s%d", i == 0 ? "" : "|", key[i]) < 0) {
            return 0;
        }
    }
    return std::fputc('\n', stream) != EOF ? 1 : 0;
}

int Write_Export_Param(std::FILE* stream, const NVO_EXPORT_PARAM* record)
{
    if (stream == nullptr || record == nullptr) {
        return 0;
    }
    // The chain stops at the first failure, and what was written up to then stays in the stream.
    return Write_Export_Param_Mark(stream) == 1 && Write_Export_Param_Key(stream, record->Key) == 1 &&
                   Write_Param_List(stream, &record->Values) == 1
               ? 1
               : 0;
}

int Find_Export_Param_Mark(std::FILE* stream, int rewind)
{
    // Block tags start with "#", so they do not stop this search, and it can run on from one block
    // into the next.
    return Find_Line_Starting_with(stream, Record_Mark, rewind);
}

int Read_Export_Param_Key(std::FILE* stream, EXPORT_PARAM_KEY* key)
{
    if (stream == nullptr || key == nullptr) {
        return 0;
    }
    // Filling first is what allows short lines: "5|2" followed by a line end gives 5, 2 and five
    // unset keys.
    key->fill(Export_Key_Unset);
    for (int i = 0; i < Export_Key_Count; ++i) {
        int value = 0;
        char after = 0;
        // The %c takes the very next character without skipping blanks, so a space after a number
        // is rejected below. A last line that ends with the file and no line end also fails, as
        // only one item is read.
        if (std::fscanf(stream, "%d%c", &value, &after) != 2) {
            return 0;
        }
        (*key)[i] = value;
        if (after == '\r') {
            // A CRLF line end.
            const int c = std::fgetc(stream);
            // A carriage return counts only as the first half of a CRLF pair.
            if (c != '\n') {
                return 0;
            }
            after = '\n';
        }
        if (after == '\n') {
            return 1;
        }
        if (after != Key_Separator) {
            return 0;
        }
    }
    // Reached only when the seventh key is followed by another separator; further keys are
    // ignored, and the stream moves on to the values.
    Skip_Rest_of_Line(stream);
    return 1;
}

int Read_Next_Export_Param(std::FILE* stream, const EXPORT_PARAM_KEY* pattern, NVO_EXPORT_PARAM* record)
{
    if (stream == nullptr || record == nullptr) {
        return 0;
    }
    // Values of a record that does not match are never parsed; the next search runs over them. The
    // record's Key is overwritten at each attempt, so after a 0 it may hold the keys of a rejected
    // record.
    while (Find_Export_Param_Mark(stream, 0) == 1) {
        // A malformed key line ends the whole search instead of being skipped.
        if (Read_Export_Param_Key(stream, &record->Key) == 0) {
            return 0;
        }
        if (Match_Export_Param_Key(&record->Key, pattern) == 1) {
            return Read_Param_List(stream, 0, 0, 0, &record->Values, PARAM_LIST_COUNTS_FROM_STREAM);
        }
    }
    return 0;
}

std::int32_t Get_Export_Param_Key_Value(const EXPORT_PARAM_KEY* key, int index)
{
    // An index out of range gives 0, while a key that is present but unset gives -1.
    return key != nullptr && index >= 0 && index < Export_Key_Count ? (*key)[index] : 0;
}

int Match_Export_Param_Key(const EXPORT_PARAM_KEY* key, const EXPORT_PARAM_KEY* pattern)
{
    if (pattern == nullptr) {
        return 1;
    }
    if (key == nullptr) {
        return 0;
    }
    for (int i = 0; i < Export_Key_Count; ++i) {
        if ((*pattern)[i] != Export_Key_Unset && (*pattern)[i] != (*key)[i]) {
            return 0;
        }
    }
    return 1;
}

std::int32_t Get_Export_Param_Int(const NVO_EXPORT_PARAM* record, int index)
{
    return record != nullptr ? Get_Param_Int(&record->Values, index) : 0;
}

double Get_Export_Param_Real(const NVO_EXPORT_PARAM* record, int index)
{
    return record != nullptr ? Get_Param_Real(&record->Values, index) : 0.0;
}

const char* Get_Export_Param_String(const NVO_EXPORT_PARAM* record, int index)
{
    return record != nullptr ? Get_Param_String(&record->Values, index) : nullptr;
}

const VALUE_DESCRIPTOR_SET* Get_Value_Descriptor_Set(std::int32_t value_kind)
{
    switch (value_kind) {
    case VALUES_MEMBER:
    case VALUES_MEMBER_KMOD:
        return &Member_Set;
    case VALUES_SUPPORT:
    case VALUES_SUPPORT_KMOD:
        return &Support_Set;
    default:
        return nullptr;
    }
}

// Looks only at the key, not at the record's own Descriptors; an unset kind gives null.
const VALUE_DESCRIPTOR_SET* Get_Export_Param_Descriptor_Set(const NVO_EXPORT_PARAM* record)
{
    return record != nullptr ? Get_Value_Descriptor_Set(record->Key[KEY_VALUE_KIND]) : nullptr;
}

int Find_Value_Descriptor_Index(const VALUE_DESCRIPTOR_SET* set, std::int32_t id)
{
    // Testing the set in the loop condition makes a null set end up at -1 like an unknown id.
    for (int i = 0; set != nullptr && i < set->Count; ++i) {
        if (set->Entries[i].Id == id) {
            return i;
        }
    }
    return -1;
}

const VALUE_DESCRIPTOR* Find_Value_Descriptor(const VALUE_DESCRIPTOR_SET* set, std::int32_t id)
{
    const int index = Find_Value_Descriptor_Index(set, id);
    return index >= 0 ? &set->Entries[index] : nullptr;
}

int Get_Export_Param_Values_by_Id(const NVO_EXPORT_PARAM* record, const std::int32_t* ids, int n, double* values)
{
    if (values == nullptr) {
        return 0;
    }
    // Returns 0 so that the failure paths can zero the outputs and report failure in one
    // statement.
    const auto clear = [&] {
        for (int i = 0; i < n; ++i) {
            values[i] = 0.0;
        }
        return 0;
    };
    if (record == nullptr) {
        return clear();
    }
    // Descriptors set on the record take precedence over the table chosen by its kind.
    const VALUE_DESCRIPTOR_SET* set =
        record->Descriptors != nullptr ? record->Descriptors : Get_Export_Param_Descriptor_Set(record);
    // A table is needed only to translate ids; without ids, a record of unknown kind can still be
    // read by position.
    if (ids != nullptr && set == nullptr) {
        return clear();
    }
    for (int i = 0; i < n; ++i) {
        // In a support record, ids 18 and 24 read reals 6 and 12, while id 0 is not in that table
        // and yields 0.0.
        const int position = ids != nullptr ? Find_Value_Descriptor_Index(set, ids[i]) : i;
        values[i] = position >= 0 ? Get_Param_Real(&record->Values, position) : 0.0;
    }
    return 1;
}

double Get_Export_Param_kmod(const NVO_EXPORT_PARAM* record)
{
    // Reads by position and not by id, so the kind has to be checked first. A result of 0.0 can
    // mean a stored zero or a kind that carries no such value.
    return Carries_Kmod(record) ? Get_Param_Real(&record->Values, Kmod_Position) : 0.0;
}

std::int32_t Get_Export_Param_First_Int(const NVO_EXPORT_PARAM* record)
{
    return Carries_Kmod(record) ? Get_Param_Int(&record->Values, 0) : 0;
}

// Takes type before id, the reverse of Find_NVOExportParam_Obj. Both are the same integer type, so
// the compiler does not notice swapped arguments.
NVO_EXPORT_PARAM* Find_Export_Param_Quiet(std::int32_t type, std::int32_t id, const PTR_ARRAY& container)
{
    const TYPE_AND_ID wanted{type, id};
    return static_cast<NVO_EXPORT_PARAM*>(Find_Ptr_Array_Item(container, &wanted, Has_Type_and_Id, nullptr));
}

NVO_EXPORT_PARAM* Find_NVOExportParam_Obj(std::int32_t id, std::int32_t type, const PTR_ARRAY& container)
{
    // The arguments are swapped here on purpose to suit the order of the quiet look-up.
    NVO_EXPORT_PARAM* record = Find_Export_Param_Quiet(type, id, container);
    if (record == nullptr) {
        std::printf("Find_NVOExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", type, id);
    }
    return record;
}
