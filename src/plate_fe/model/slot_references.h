#pragma once
// By-reference entries of the file slots and the work arrays, in the solver's calling
// convention: slot numbers, modes and counts as 16-bit integers unless said otherwise, a file
// name as a text with its length. The name is the whole text of that length, blanks and all:
// a path may hold blanks and be long, so nothing is trimmed and nothing is cut.

#include <cstdint>

long Read_File_Slot_Long_Ref(const std::int16_t& slot, void* buffer, const std::int32_t& count);
long Write_File_Slot_Long_Ref(const std::int16_t& slot, const void* buffer, const std::int32_t& count);
long Read_File_Slot_Ref(const std::int16_t& slot, void* buffer, const std::int16_t& count);
long Write_File_Slot_Ref(const std::int16_t& slot, const void* buffer, const std::int16_t& count);
/// The slot by reference, the count by value.
long Read_File_Slot_Count(const std::int16_t& slot, void* buffer, long count);
long Write_File_Slot_Count(const std::int16_t& slot, const void* buffer, long count);
long Seek_File_Slot_Ref(const std::int16_t& slot, const std::int32_t& offset, const std::int16_t& origin);
int Close_File_Slot_Ref(const std::int16_t& slot);
int Flush_File_Slot_Ref(const std::int16_t& slot);
/// Has no effect and answers 0.
int Noop_File_Slot_Ref(const std::int16_t& slot, const void* unused, const std::int16_t& value);

/// The slot, or -1, as Open_File_Slot and Create_File_Slot (the mode of the create is not used).
int Open_File_Slot_Ref(const char* name, const std::int16_t& mode, const int& length);
int Create_File_Slot_Ref(const char* name, const std::int16_t& mode, const int& length);
/// 0, or -1 when the file cannot be deleted.
int Delete_File_Ref(const char* name, const int& length);
/// 1 when the file exists, else 0.
int Check_File_Exists_Ref(const char* name, const int& length);

/// A work array of count elements of element_size bytes: the slot 0..9 or -1; offset receives the
/// index at which the block starts relative to base (elements offset + 1 .. offset + count of
/// base, counted from 1, lie inside it).
int Alloc_Work_Array_Ref(const void* base, const std::int16_t& element_size, const std::int32_t& count, long& offset);
/// 0, or -1 for a bad or empty slot.
int Free_Work_Array_Ref(const std::int16_t& slot);
/// Frees every work array; answers 0.
int Free_All_Work_Arrays_Ref();
/// How many elements of this size one more array could hold; -1 for a size below 1.
long Query_Work_Array_Capacity_Ref(const std::int16_t& element_size);

/// The address of a variable, for the offsets of work arrays relative to it.
template <typename T>
const void* Address_of(const T& variable)
{
    return &variable;
}
