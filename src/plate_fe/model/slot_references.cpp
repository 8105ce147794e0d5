/*
 * Unpacks arguments passed by reference and forwards them to the file slots or the work array
 * pool, keeping no state of its own. Slot numbers, modes and origins are widened from 16 bits to
 * int on the way. Functions that take a file name first pass it through Name_Text, and an empty
 * result is answered as a failure, or as "does not exist", without touching the file system.
 */
#include "plate_fe/model/slot_references.h"

#include "plate_fe/model/file_slots.h"
#include "report/fe_memory/work_array_pool.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

/// The name text of the given length, whole; empty for no text or a length below 1.
std::string_view Name_Text(const char* name, int length)
{
    // No terminator is looked for, so name must really hold length characters. The view points
    // into the caller's memory; the callers copy it into a string before use.
    if (name == nullptr || length <= 0) {
        return {};
    }
    return {name, std::size_t(length)};
}

} // namespace

long Read_File_Slot_Long_Ref(const std::int16_t& slot, void* buffer, const std::int32_t& count)
{
    return Read_File_Slot_Long(slot, buffer, count);
}

long Write_File_Slot_Long_Ref(const std::int16_t& slot, const void* buffer, const std::int32_t& count)
{
    return Write_File_Slot_Long(slot, buffer, count);
}

// The 16-bit count limits one call to 32767 bytes; larger transfers need the entries with a 32-bit
// or long count.
long Read_File_Slot_Ref(const std::int16_t& slot, void* buffer, const std::int16_t& count)
{
    return Read_File_Slot(slot, buffer, count);
}

long Write_File_Slot_Ref(const std::int16_t& slot, const void* buffer, const std::int16_t& count)
{
    return Write_File_Slot(slot, buffer, count);
}

long Read_File_Slot_Count(const std::int16_t& slot, void* buffer, long count)
{
    return Read_File_Slot(slot, buffer, count);
}

long Write_File_Slot_Count(const std::int16_t& slot, const void* buffer, long count)
{
    return Write_File_Slot(slot, buffer, count);
}

long Seek_File_Slot_Ref(const std::int16_t& slot, const std::int32_t& offset, const std::int16_t& origin)
{
    return Seek_File_Slot(slot, offset, origin);
}

int Close_File_Slot_Ref(const std::int16_t& slot)
{
    return Close_File_Slot(slot);
}

int Flush_File_Slot_Ref(const std::int16_t& slot)
{
    return Flush_File_Slot(slot);
}

int Noop_File_Slot_Ref(const std::int16_t&, const void*, const std::int16_t&)
{
    return 0;
}

// A missing name gives -1, the same answer as a failed open.
int Open_File_Slot_Ref(const char* name, const std::int16_t& mode, const int& length)
{
    const std::string_view text = Name_Text(name, length);
    return text.empty() ? -1 : Open_File_Slot(std::string(text), mode);
}

int Create_File_Slot_Ref(const char* name, const std::int16_t&, const int& length)
{
    const std::string_view text = Name_Text(name, length);
    return text.empty() ? -1 : Create_File_Slot(std::string(text));
}

int Delete_File_Ref(const char* name, const int& length)
{
    const std::string_view text = Name_Text(name, length);
    // The copy supplies the terminating zero that std::remove needs and lives until the call has
    // returned.
    return !text.empty() && std::remove(std::string(text).c_str()) == 0 ? 0 : -1;
}

int Check_File_Exists_Ref(const char* name, const int& length)
{
    const std::string_view text = Name_Text(name, length);
    return text.empty() ? 0 : Check_File_Exists(std::string(text));
}

int Alloc_Work_Array_Ref(const void* base, const std::int16_t& element_size, const std::int32_t& count, long& offset)
{
    // offset is handed on by address, so the pool writes straight into the caller's variable.
    return Alloc_Work_Array(base, element_size, count, &offset);
}

int Free_Work_Array_Ref(const std::int16_t& slot)
{
    return Free_Work_Array(slot);
}

int Free_All_Work_Arrays_Ref()
{
    Free_All_Work_Arrays();
    return 0;
}

long Query_Work_Array_Capacity_Ref(const std::int16_t& element_size)
{
    return Query_Work_Array_Capacity(element_size);
}
