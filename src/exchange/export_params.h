#pragma once
// Parameter records of export files: values keyed by seven integers, described by fixed
// value tables. Text form: an empty line, the line "<NXP", the key line (the seven keys
// in decimal joined by "|", for example "5|2|7|-1|-1|-1|-1"), then the values as a
// parameter list (exchange/param_objects.h).

#include "exchange/param_objects.h"
#include "exchange/ptr_array.h"

#include <array>
#include <cstdint>
#include <cstdio>

/// Seven keys; Export_Key_Unset where unset.
constexpr int Export_Key_Count = 7;
using EXPORT_PARAM_KEY = std::array<std::int32_t, Export_Key_Count>;
constexpr std::int32_t Export_Key_Unset = -1;

/// The keys this module reads; keys 1, 3, 4 and 5 are carried and compared only.
enum EXPORT_KEY_INDEX : int
{
    KEY_RECORD_TYPE = 0,
    KEY_RECORD_ID = 2,
    KEY_VALUE_KIND = 6, ///< selects the value table (EXPORT_VALUE_KIND)
};

/// Value kinds: the member table for 0 and 2, the support table for 1 and 3; kinds 2
/// and 3 carry k_mod at position 12.
enum EXPORT_VALUE_KIND : std::int32_t
{
    VALUES_MEMBER = 0,
    VALUES_SUPPORT = 1,
    VALUES_MEMBER_KMOD = 2,
    VALUES_SUPPORT_KMOD = 3,
};

/// Position of k_mod in the reals of kinds 2 and 3, and its descriptor id.
constexpr int Kmod_Position = 12;
constexpr std::int32_t Kmod_Id = 24;

struct VALUE_DESCRIPTOR
{
    const char* Name;
    const char* Unit;
    std::int32_t Id;
};

struct VALUE_DESCRIPTOR_SET
{
    std::int32_t Leading_Value; ///< 2 in both tables
    std::int32_t Count;
    const VALUE_DESCRIPTOR* Entries;
};

struct NVO_EXPORT_PARAM
{
    EXPORT_PARAM_KEY Key = {Export_Key_Unset, Export_Key_Unset, Export_Key_Unset, Export_Key_Unset,
                            Export_Key_Unset, Export_Key_Unset, Export_Key_Unset};
    PARAM_LIST Values;
    std::array<std::int32_t, 3> Further = {0, 0, 0};   ///< carried, not interpreted
    const VALUE_DESCRIPTOR_SET* Descriptors = nullptr; ///< null: selected by KEY_VALUE_KIND
};

/// A new record (keys unset, no values); null when memory runs out.
NVO_EXPORT_PARAM* Create_Export_Param();
/// The same on a record the caller holds; 1.
int Init_Export_Param(NVO_EXPORT_PARAM* record);
int Resize_Export_Param_List(NVO_EXPORT_PARAM* record, std::int32_t int_count, std::int32_t real_count,
                             std::int32_t string_count);
void Free_Export_Param_List(NVO_EXPORT_PARAM* record);
/// Frees the values and the record made by Create_Export_Param; null does nothing.
void Free_Export_Param(NVO_EXPORT_PARAM* record);
/// 1 or 0.
int Write_Export_Param(std::FILE* stream, const NVO_EXPORT_PARAM* record);
/// Reads forward to the next record whose keys match the pattern (null: any) and reads its
/// values into the record, whose values must be empty or freed. 1, or 0 at the end of the
/// file or on a malformed key line or value list.
int Read_Next_Export_Param(std::FILE* stream, const EXPORT_PARAM_KEY* pattern, NVO_EXPORT_PARAM* record);
/// Searches forward (from the start with `rewind`) for the line "<NXP"; 1 found.
int Find_Export_Param_Mark(std::FILE* stream, int rewind);
/// Reads one key line; unread keys stay unset. 1, or 0 on a malformed line.
int Read_Export_Param_Key(std::FILE* stream, EXPORT_PARAM_KEY* key);
int Write_Export_Param_Key(std::FILE* stream, const EXPORT_PARAM_KEY& key);
/// Writes an empty line and "<NXP"; 1 or 0.
int Write_Export_Param_Mark(std::FILE* stream);
/// The key at index 0 to 6, else 0.
std::int32_t Get_Export_Param_Key_Value(const EXPORT_PARAM_KEY* key, int index);
/// 1 when every pattern entry is unset or equal to the key's; a null pattern matches, a
/// null key does not.
int Match_Export_Param_Key(const EXPORT_PARAM_KEY* key, const EXPORT_PARAM_KEY* pattern);

std::int32_t Get_Export_Param_Int(const NVO_EXPORT_PARAM* record, int index);
double Get_Export_Param_Real(const NVO_EXPORT_PARAM* record, int index);
const char* Get_Export_Param_String(const NVO_EXPORT_PARAM* record, int index);

/// The member table for kinds 0 and 2, the support table for 1 and 3, else null.
const VALUE_DESCRIPTOR_SET* Get_Value_Descriptor_Set(std::int32_t value_kind);
const VALUE_DESCRIPTOR_SET* Get_Export_Param_Descriptor_Set(const NVO_EXPORT_PARAM* record);
/// The position of the id in the table, -1 when absent.
int Find_Value_Descriptor_Index(const VALUE_DESCRIPTOR_SET* set, std::int32_t id);
const VALUE_DESCRIPTOR* Find_Value_Descriptor(const VALUE_DESCRIPTOR_SET* set, std::int32_t id);
/// Fills n reals: without ids real i, with ids the real at the position of each id in the
/// record's table (0 where the table lacks the id or the values are shorter). 1; 0 for a
/// null record (outputs 0), a null output, or ids without a table (outputs 0).
int Get_Export_Param_Values_by_Id(const NVO_EXPORT_PARAM* record, const std::int32_t* ids, int n, double* values);
/// k_mod of kinds 2 and 3, else 0.0.
double Get_Export_Param_kmod(const NVO_EXPORT_PARAM* record);
/// Int 0 for kinds 2 and 3, else 0.
std::int32_t Get_Export_Param_First_Int(const NVO_EXPORT_PARAM* record);

/// The record of the container (a PTR_ARRAY of NVO_EXPORT_PARAM*) with that type (key 0)
/// and id (key 2); null and a line on standard output when there is none.
NVO_EXPORT_PARAM* Find_NVOExportParam_Obj(std::int32_t id, std::int32_t type, const PTR_ARRAY& container);
/// The same without the line.
NVO_EXPORT_PARAM* Find_Export_Param_Quiet(std::int32_t type, std::int32_t id, const PTR_ARRAY& container);
