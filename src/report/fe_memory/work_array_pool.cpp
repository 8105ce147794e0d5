/*
 * Hands out malloc blocks that callers reach as elements of an array of their own:
 * Alloc_Work_Array answers a slot number for freeing and an offset to be used as an index from the
 * caller's base. One pool record holds the slots and the remaining budget, which shrinks with each
 * allocation and grows again on freeing. The first allocation or capacity query reads the budget
 * from the environment if Init_Work_Memory_Budget hasn't run. The record has no lock, so calls
 * must not overlap between threads.
 */
#include "report/fe_memory/work_array_pool.h"

#include "host/system/environment.h"
#include "host/system/memory_info.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Can't be mistaken for a remaining budget: an allocation larger than the rest is refused, so a
// limited budget stops at 0.
constexpr long long UNLIMITED = -1;
constexpr long long BYTES_PER_MB = 1048576;
constexpr long SMALLEST_BUDGET_MB = 256;
constexpr long LARGEST_BUDGET_MB = 2000;
constexpr long long FIRST_PROBE_BYTES = 2000000;
constexpr long long PROBE_RESOLUTION_BYTES = 200000;

struct WORK_BLOCK
{
    void* Block = nullptr;
    long long Size = 0;
};

struct WORK_ARRAY_POOL
{
    std::array<WORK_BLOCK, WORK_ARRAY_SLOTS> Slots{};
    // A lower bound: all slots below it are taken, but the slot itself may be taken too. With 0 to
    // 2 in use, freeing 0 and allocating again moves it to 1, and the next search walks on to 3.
    int Lowest_Free = 0;
    bool Initialised = false;
    long long Budget = UNLIMITED;
};

WORK_ARRAY_POOL Work_Array_Slots;

// A missing value, one that is no number or one below 1 means no limit. Others are brought into
// the range: 100 becomes 256 MB and 5000 becomes 2000 MB.
long long Budget_from_Environment()
{
    const char* value = NVOGetEnv("ZOVUVAD");
    long megabytes = 0;
    if (!value || std::sscanf(value, " %ld", &megabytes) != 1 || megabytes < 1) {
        return UNLIMITED;
    }
    if (megabytes < SMALLEST_BUDGET_MB) {
        megabytes = SMALLEST_BUDGET_MB;
    } else if (megabytes > LARGEST_BUDGET_MB) {
        megabytes = LARGEST_BUDGET_MB;
    }
    return megabytes * BYTES_PER_MB;
}

/// The smallest k with base + k * e at or after the block start.
long Element_Offset(const void* base, const void* block, int element_size)
{
    // The addresses are subtracted as integers because the two pointers belong to different
    // objects. Division cuts towards 0, so only a positive distance may need one more: with
    // elements of 8 bytes, 20 gives 2 and then 3, while -20 gives -2, which already lies 4 bytes
    // after the block start.
    const long long distance =
        static_cast<long long>(reinterpret_cast<std::intptr_t>(block) - reinterpret_cast<std::intptr_t>(base));
    long long k = distance / element_size;
    if (k * element_size < distance) {
        ++k;
    }
    return long(k);
}

// Tells only what was possible at this moment, as the block is given back at once.
bool Can_Allocate(long long bytes)
{
    void* probe = std::malloc(std::size_t(bytes));
    std::free(probe);
    return probe != nullptr;
}

/// The largest block, to PROBE_RESOLUTION_BYTES, that can be had now within the budget.
long long Largest_Block()
{
    const bool limited = Work_Array_Slots.Budget != UNLIMITED;
    long long good = 0;
    long long probe = FIRST_PROBE_BYTES;
    long long failing = 0;
    // Start from what the system says is free, within the budget; without an answer from a small block.
    const long long answer = Available_Extended_Memory();
    if (answer > 0) {
        const long long first = limited ? std::min(answer, Work_Array_Slots.Budget) : answer;
        if (Can_Allocate(first)) {
            // Nothing more to gain: either the budget is reached or a block one resolution step
            // larger fails. Otherwise the doubling below goes on from here.
            if ((limited && first == Work_Array_Slots.Budget) || !Can_Allocate(first + PROBE_RESOLUTION_BYTES)) {
                return first;
            }
            good = first;
            probe = first * 2;
        } else {
            probe = std::max(first / 2, PROBE_RESOLUTION_BYTES);
        }
    }
    // Doubles the size until an allocation fails or the budget is reached, which leaves a size
    // that works and one that doesn't for the halving below.
    for (;;) {
        const long long size = limited && probe > Work_Array_Slots.Budget ? Work_Array_Slots.Budget : probe;
        if (!Can_Allocate(size)) {
            failing = size;
            break;
        }
        good = size;
        if (limited && size == Work_Array_Slots.Budget) {
            return good;
        }
        probe = size * 2;
    }
    // good can be allocated and failing can't throughout. From 2000000 and 4000000 the gap halves
    // to 125000 in four rounds, and the answer is the lower end.
    while (failing - good > PROBE_RESOLUTION_BYTES) {
        const long long middle = good + (failing - good) / 2;
        if (Can_Allocate(middle)) {
            good = middle;
        } else {
            failing = middle;
        }
    }
    return good;
}

} // namespace

void Init_Work_Memory_Budget()
{
    // Overwrites the slots without freeing anything, so it must run while no block is held.
    Work_Array_Slots = WORK_ARRAY_POOL{};
    Work_Array_Slots.Initialised = true;
    Work_Array_Slots.Budget = Budget_from_Environment();
}

int Alloc_Work_Array(const void* base, int element_size, int count, long* offset)
{
    if (element_size < 1 || count < 1 || !base) {
        return -1;
    }
    if (!Work_Array_Slots.Initialised) {
        Init_Work_Memory_Budget();
    }
    int slot = Work_Array_Slots.Lowest_Free;
    while (slot < WORK_ARRAY_SLOTS && Work_Array_Slots.Slots[std::size_t(slot)].Block) {
        ++slot;
    }
    if (slot >= WORK_ARRAY_SLOTS) {
        return -1;
    }
    // One element more, less one byte: room to align the block to the base in whole elements.
    const long long size = static_cast<long long>(element_size) * (static_cast<long long>(count) + 1) - 1;
    // 100 elements of 8 bytes need 807 bytes: aligning skips at most 7 and leaves 800. The budget
    // is charged with the full 807.
    if (Work_Array_Slots.Budget != UNLIMITED && size > Work_Array_Slots.Budget) {
        return -1;
    }
    void* block = std::malloc(std::size_t(size));
    if (!block) {
        return -1;
    }
    // Charged only after malloc has succeeded, so a failed request leaves the pool as it was.
    if (Work_Array_Slots.Budget != UNLIMITED) {
        Work_Array_Slots.Budget -= size;
    }
    Work_Array_Slots.Slots[std::size_t(slot)] = WORK_BLOCK{block, size};
    if (slot == Work_Array_Slots.Lowest_Free) {
        Work_Array_Slots.Lowest_Free = slot + 1;
    }
    // The offset can be negative, since the block may lie before the base in memory.
    if (offset) {
        *offset = Element_Offset(base, block, element_size);
    }
    return slot;
}

int Free_Work_Array(int slot)
{
    if (!Work_Array_Slots.Initialised || slot < 0 || slot >= WORK_ARRAY_SLOTS ||
        !Work_Array_Slots.Slots[std::size_t(slot)].Block) {
        return -1;
    }
    WORK_BLOCK& block = Work_Array_Slots.Slots[std::size_t(slot)];
    std::free(block.Block);
    if (Work_Array_Slots.Budget != UNLIMITED) {
        Work_Array_Slots.Budget += block.Size;
    }
    // Clearing the slot makes a second call for the same number answer -1 instead of freeing
    // twice.
    block = WORK_BLOCK{};
    if (slot < Work_Array_Slots.Lowest_Free) {
        Work_Array_Slots.Lowest_Free = slot;
    }
    return 0;
}

void Free_All_Work_Arrays()
{
    for (int slot = 0; slot < WORK_ARRAY_SLOTS; ++slot) {
        if (Work_Array_Slots.Slots[std::size_t(slot)].Block) {
            // Goes through Free_Work_Array so that the budget and Lowest_Free are brought back as
            // well.
            Free_Work_Array(slot);
        }
    }
}

long Query_Work_Array_Capacity(int element_size)
{
    if (element_size < 1) {
        return -1;
    }
    if (!Work_Array_Slots.Initialised) {
        Init_Work_Memory_Budget();
    }
    const long long c = Largest_Block();
    // Reverses the size formula of Alloc_Work_Array: 807 bytes hold 100 elements of 8 bytes, 806
    // hold 99. Nothing is reserved, so a later allocation may find less.
    return c < element_size ? 0 : long((c - element_size + 1) / element_size);
}

long long Get_Work_Memory_Budget()
{
    // This is what remains, not the starting amount. It doesn't read the environment, so before
    // the pool is initialised the answer is -1 even if a limit is set there.
    return Work_Array_Slots.Budget;
}
