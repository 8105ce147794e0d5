#pragma once
// The two building blocks of every record of the family's exchange files: a header that
// names a record (PARAM_HEADER) and its values as three counted arrays (PARAM_LIST).
//
// Text form of a header: the line "0x%x %d «%s» %d %d" (type in hexadecimal, id, name,
// value, 1 when a text is attached), then, with a text, its text block and the line
// "#EOC". Text form of a list: the line "%d %d %d" of the three counts, a line of the
// ints (each " %d") and one of the reals (each " %.6e") when there are any, then each
// string quoted on a line of its own.
//
// A list owns its arrays and strings; the caller owns the list record (it is embedded in
// other records). All functions give 0 (or null, 0.0) for null arguments and do nothing.

#include <cstdint>
#include <cstdio>

struct PARAM_HEADER
{
    std::int32_t Type = 0;
    std::int32_t Id = 0;
    std::int32_t Value = 0; ///< its meaning belongs to the record that holds the header
    char* Name = nullptr;   ///< owned, or null
    char* Text = nullptr;   ///< owned multi-line text (a text block), or null
};

struct PARAM_LIST
{
    std::int32_t Int_Count = 0;
    std::int32_t Real_Count = 0;
    std::int32_t String_Count = 0;
    std::int32_t* Ints = nullptr; ///< Int_Count values, null when 0
    double* Reals = nullptr;      ///< Real_Count values, null when 0
    char** Strings = nullptr;     ///< String_Count owned texts or nulls, null when 0
};

/// Read_Param_List: the counts come from the stream.
constexpr int PARAM_LIST_COUNTS_FROM_STREAM = 1;
/// The most values of one kind a list read from a file may hold; a larger count marks a
/// damaged file.
constexpr std::int32_t Param_List_Max_Count = 100000;
/// Header flag bit: a text block follows the header line.
constexpr std::int32_t PARAM_HEADER_HAS_TEXT = 1;

int Init_Param_Header(PARAM_HEADER* header);
/// Sets the numbers and replaces the name by a copy (null stays null); 0 when the copy fails.
int Set_Param_Header(std::int32_t type, std::int32_t id, std::int32_t value, const char* name, PARAM_HEADER* header);
/// Takes ownership of the text (made by the text-block functions) and frees the previous one.
int Set_Param_Header_Text(char* text, PARAM_HEADER* header);
/// Frees name and text (not the record).
void Free_Param_Header(PARAM_HEADER* header);
/// Reads the text form into the header, which is emptied first (not freed: it must be
/// empty or freed). 1, or 0 when type and id cannot be read.
int Read_Param_Header(std::FILE* stream, PARAM_HEADER* header);
/// 1, or 0 on a write error.
int Write_Param_Header(std::FILE* stream, const PARAM_HEADER* header);

int Init_Param_List(PARAM_LIST* list);
/// Resizes each array whose count changes (negative counts are 0), keeping the first
/// values and zeroing new ones; strings beyond a new count are freed. 1, or 0 when memory
/// runs out (the counts then still describe the arrays that exist).
int Resize_Param_List(PARAM_LIST* list, std::int32_t int_count, std::int32_t real_count, std::int32_t string_count);
/// Frees arrays and strings; the list becomes empty.
void Free_Param_List(PARAM_LIST* list);
/// Keeps the counts, sets the numbers to 0 and frees every string.
void Clear_Param_List_Values(PARAM_LIST* list);
/// Reads the text form (see the source for the details of the count arguments; every
/// caller passes 0, 0, 0 and PARAM_LIST_COUNTS_FROM_STREAM). The list is emptied first
/// without freeing. 1 when every count was satisfied; 0 otherwise, or for a count that is
/// negative or above Param_List_Max_Count; what was read stays in the list to be freed.
int Read_Param_List(std::FILE* stream, std::int32_t int_count, std::int32_t real_count, std::int32_t string_count,
                    PARAM_LIST* list, int flags);
/// 1, or 0 on a write error.
int Write_Param_List(std::FILE* stream, const PARAM_LIST* list);
/// 1 when any number is not 0 or any string is not null.
int Param_List_Has_Values(const PARAM_LIST* list);
/// Makes the destination an equal copy with its own strings (a null source empties it);
/// 1, or 0 when memory runs out.
int Copy_Param_List(PARAM_LIST* destination, const PARAM_LIST* source);

/// Fills the caller's arrays with the first min(n, count) values of each kind whose output
/// is given; the rest from the defaults when given, else 0 or null. Strings are the list's
/// own. 1, 0 for a null list.
int Get_Param_List_Values(const PARAM_LIST* list, std::int32_t* ints, const std::int32_t* int_defaults, int n_ints,
                          double* reals, const double* real_defaults, int n_reals, char** strings,
                          char* const* string_defaults, int n_strings);
/// Stores the caller's values, each kind through optional source and target index maps
/// (entry i of a map gives the index for value i; a negative entry skips it). The arrays
/// grow to hold the largest target index and never shrink here. 1, or 0 when memory runs
/// out or a string copy fails.
int Set_Param_List_Values(PARAM_LIST* list, const std::int32_t* ints, const int* int_sources, int n_ints,
                          const int* int_targets, const double* reals, const int* real_sources, int n_reals,
                          const int* real_targets, const char* const* strings, const int* string_sources, int n_strings,
                          const int* string_targets);

/// The value at the index; 0, 0.0 or null when the list is null or the index out of range.
std::int32_t Get_Param_Int(const PARAM_LIST* list, int index);
double Get_Param_Real(const PARAM_LIST* list, int index);
const char* Get_Param_String(const PARAM_LIST* list, int index);
