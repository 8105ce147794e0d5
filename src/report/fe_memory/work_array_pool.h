#pragma once
// Work arrays of the plate FE solver: up to ten heap blocks, addressed as elements of a fixed base array of the
// solver, within a memory budget that the user sets through the environment variable "ZOVUVAD" (megabytes): unset,
// unreadable or below 1 means no limit, 1 to 255 is taken as 256, above 2000 as 2000.
//
// Every failure is a result of -1; nothing is reported. Main thread only.

#include <cstdint>

inline constexpr int WORK_ARRAY_SLOTS = 10;

/// Marks the pool initialised, forgets all blocks without freeing them and reads the budget.
void Init_Work_Memory_Budget();
/// A block for count elements of element_size bytes. Element i (1 to count) of the work array is element offset + i
/// of the base array counted from 1, as the solver's arrays are: it lies at base + (offset + i - 1) * element_size.
/// The slot, or -1 (bad arguments, no free slot, over the budget, no memory).
int Alloc_Work_Array(const void* base, int element_size, int count, long* offset);
/// 0, or -1 when the pool is not initialised or the slot is out of range or empty.
int Free_Work_Array(int slot);
void Free_All_Work_Arrays();
/// How many elements of this size one more block could hold now; -1 for an element size below 1.
long Query_Work_Array_Capacity(int element_size);
/// The remaining budget in bytes, -1 for none.
long long Get_Work_Memory_Budget();
