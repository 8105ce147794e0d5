/*
 * Creates, frees and reads check-data records. A record takes two allocations, the structure
 * itself and one block shared by its three arrays, and both are released together. The accessors
 * accept a missing owner or record.
 */
#include "sections/checks/check_data.h"

#include <cstring>

#include "base/memory.h"

namespace {

int Extra_Count_of(const CHECK_KIND_DESCRIPTION* description)
{
    if (description == nullptr || description->Extra_Count < 0)
        return 0;
    return description->Extra_Count;
}

} // namespace

CHECK_DATA* New_Check_Data(int kind, int factor_count, int option_count, CHECK_KIND_DESCRIBER describe)
{
    const CHECK_KIND_DESCRIPTION* description = describe != nullptr ? describe(kind) : nullptr;
    const int extra_count = Extra_Count_of(description);
    const int n = factor_count < 0 ? 0 : factor_count;
    const int c = option_count < 0 ? 0 : option_count;

    auto* data = static_cast<CHECK_DATA*>(Malloc_Tagged(__FILE__, __LINE__, "null", sizeof(CHECK_DATA)));
    if (data == nullptr)
        return nullptr;
    // The doubles come first so that the block's alignment serves them; the ints follow.
    const std::size_t doubles = static_cast<std::size_t>(n) * sizeof(double);
    const std::size_t ints = (static_cast<std::size_t>(c) + static_cast<std::size_t>(extra_count)) * sizeof(int);
    // At least one byte is requested, so that a null block means failed memory even when all
    // counts are 0.
    const std::size_t size = doubles + ints > 0 ? doubles + ints : 1;
    void* block = Malloc_Tagged(__FILE__, __LINE__, "null", size);
    if (block == nullptr) {
        Free_Tagged(__FILE__, __LINE__, "null", data);
        return nullptr;
    }
    std::memset(block, 0, size);

    *data = CHECK_DATA{};
    data->Kind = kind;
    data->Factor_Count = n;
    data->Factors = static_cast<double*>(block);
    data->Option_Count = c;
    // With n = 3, c = 2, one extra, 8-byte doubles and 4-byte ints, the options start at byte 24,
    // the extra at byte 32, and the block has 36 bytes.
    data->Options = reinterpret_cast<int*>(static_cast<char*>(block) + doubles);
    data->Extras = data->Options + c;
    data->Extra_Count = extra_count;
    // Only the pointer is kept, so the description must outlive the record; Free_Check_Data does
    // not release it.
    data->Description = description;
    return data;
}

void Free_Check_Data(CHECK_DATA* data)
{
    if (data == nullptr)
        return;
    // Factors is the start of the shared block, even with no factors; Options and Extras point
    // into it and must not be freed on their own.
    Free_Tagged(__FILE__, __LINE__, "null", data->Factors);
    Free_Tagged(__FILE__, __LINE__, "null", data);
}

CHECK_DATA* Get_Check_Data(const CHECK_DATA_OWNER* owner)
{
    return owner != nullptr ? owner->Check_Data : nullptr;
}

const CHECK_KIND_DESCRIPTION* Get_Check_Data_Description(const CHECK_DATA_OWNER* owner)
{
    const CHECK_DATA* data = Get_Check_Data(owner);
    return data != nullptr ? data->Description : nullptr;
}

int Get_Check_Data_Kind(const CHECK_DATA_OWNER* owner)
{
    const CHECK_DATA* data = Get_Check_Data(owner);
    return data != nullptr ? data->Kind : 0;
}
