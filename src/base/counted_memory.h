#pragma once
// Counted allocator: zero-filling heap blocks with a count of live blocks and a hard stop on exhaustion.
//
// Every allocation asks the tagged layer (base/memory.h) for the requested size plus Allocation_Slack bytes. A total
// of 0 allocates nothing and yields null; any other request either succeeds or ends the program: the message
// "Speicher nicht aussreichend!" goes out through Report_Message in the current message mode and the program exits
// with code 0. Callers therefore never see a null block for a non-zero request.
//
// A counted block carries no header; whoever holds the pointer owns it and releases it with Free_Counted. The live
// count rises by one for every block made where there was none and falls by one for every Free_Counted; it lets tests
// and the shell see leaks. Main thread only: the counters are plain integers.

#include <cstddef>
#include <cstdint>

/// Stores the extra bytes added to every counted allocation; a negative slack is stored as 0.
void Set_Allocation_Slack(std::int32_t slack);

/// Sets the live count to 0.
void Reset_Live_Allocation_Count();

/// The number of counted blocks handed out and not yet freed.
std::int32_t Get_Live_Allocation_Count();

/// A new block of size plus slack bytes, zero-filled in full; counts one block.
void* Alloc_Counted(std::size_t size);

/// Resizes the block to size plus slack bytes (a null block makes a new one and counts it). With clear_all set the
/// whole block is zero-filled afterwards, else only the slack bytes behind size. A total of 0 releases the block
/// (taking it off the count) and yields null.
void* Resize_Counted(void* block, std::size_t size, bool clear_all);

/// As Resize_Counted, but zero-fills the bytes from position keep to the end of the block (none when keep is not
/// below size plus slack); the bytes before keep keep their contents.
void* Resize_Counted_Keeping(void* block, std::size_t size, std::size_t keep);

/// Resizes the block to n row pointers followed by n times m doubles, in one block that is at once the row table:
/// row i starts m * i doubles behind the pointer table. The slack behind the rows is zero-filled, the rows are not.
/// n or m of 0 gives null and allocates nothing (a given block is then left as it is).
double** Alloc_Counted_Double_Matrix(double** block, std::size_t n, std::size_t m);

/// Resizes the block held in place to n doubles, copies n doubles from source into it and stores it back into
/// place. n of 0 or less (and no slack) releases the block and leaves null in place.
void Alloc_Counted_Double_Copy(int n, double** place, const double* source);

/// A counted copy of the text; counts one block. Null for a null text.
char* Strdup_Counted(const char* text);

/// Releases the counted block held in place, takes it off the count and nulls the place; an empty place does nothing.
void Free_Counted_Block(void** place);

/// Typed form of Free_Counted_Block: Free_Counted(rows) for any T* rows.
template <typename T>
void Free_Counted(T*& place)
{
    void* block = const_cast<void*>(static_cast<const void*>(place));
    Free_Counted_Block(&block);
    place = nullptr;
}

/// Returns pointer when it is not null, else ends the program as an exhausted counted allocation does.
void* Check_Allocation_Pointer(void* pointer);

/// Typed form of Check_Allocation_Pointer.
template <typename T>
T* Check_Allocation(T* pointer)
{
    return static_cast<T*>(Check_Allocation_Pointer(const_cast<void*>(static_cast<const void*>(pointer))));
}
