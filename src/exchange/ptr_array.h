#pragma once
// PTR_ARRAY: a growable array of untyped item pointers. The array never owns its items:
// removing, clearing or destroying leaves them alive, and the caller frees them.
//
// Invariants: 0 <= Count <= Capacity; every slot from Count to Capacity - 1 is null. A
// null item is a legal value inside 0 .. Count - 1. When a store needs slot i beyond the
// block, the capacity grows to the larger of i + 1 and the old capacity + 10; when the
// capacity is set directly it becomes exactly the value asked for. The only failure is
// exhausted memory: the operation then gives 0 or null and the array keeps its block,
// count and capacity. Not thread-safe.

#include <cstdint>

struct PTR_ARRAY
{
    void** Items = nullptr;    ///< Capacity slots; null while Capacity is 0
    std::int32_t Count = 0;    ///< items in use
    std::int32_t Capacity = 0; ///< slots in the block
};

/// The fewest slots a growing array adds.
constexpr std::int32_t Ptr_Array_Growth = 10;

/// Sort_Ptr_Array: compares two items (negative, zero, positive).
using PTR_ITEM_COMPARE = int (*)(const void* item_a, const void* item_b);
/// Searches: compares the address of an item pointer with the address of the key
/// pointer, as the standard library's bsearch does; positive: the item lies after the key.
using PTR_KEY_COMPARE = int (*)(const void* item_address, const void* key_address);
/// Find_Ptr_Array_Item: non-zero when the item is the one sought.
using PTR_ITEM_PREDICATE = int (*)(const void* item, const void* key);

/// A new array with that capacity (none allocated for 0 or less); null when memory runs out.
PTR_ARRAY* Create_Ptr_Array(std::int32_t capacity);
/// Sets up a record the caller holds; 1, or 0 when memory runs out (the record is empty).
int Init_Ptr_Array(PTR_ARRAY& array, std::int32_t capacity);
/// Frees the block (not the items): no items, count 0, capacity 0.
void Clear_Ptr_Array(PTR_ARRAY& array);
/// Clears and frees a record made by Create_Ptr_Array; null does nothing.
void Destroy_Ptr_Array(PTR_ARRAY* array);
/// Below 1: as Clear_Ptr_Array. Else exactly that many slots (new ones null), the count
/// cut to it. 1, or 0 when memory runs out.
int Set_Ptr_Array_Capacity(PTR_ARRAY& array, std::int32_t capacity);

std::int32_t Get_Ptr_Array_Count(const PTR_ARRAY& array);
std::int32_t Get_Ptr_Array_Capacity(const PTR_ARRAY& array);
/// The item, or null when the index is below 0 or not below the count.
void* Get_Ptr_Array_Item(const PTR_ARRAY& array, std::int32_t index);

/// Stores the item at the index, growing the array as needed (the slots between the old
/// count and the index stay null); returns the item that was there, null when the index
/// was at or beyond the count, when it is negative or when memory runs out.
void* Set_Ptr_Array_Item(PTR_ARRAY& array, std::int32_t index, void* item);
/// Inserts the item before the one at the index, or stores it there when the index is at
/// or beyond the count; returns the item, null on failure (and for a null item).
void* Insert_Ptr_Array_Item(PTR_ARRAY& array, std::int32_t index, void* item);
/// Removes the item at the index and moves the later ones down; returns it, null when the
/// index is out of range.
void* Remove_Ptr_Array_Item(PTR_ARRAY& array, std::int32_t index);

/// Sorts in place; null items go after all others. Equal items may change their order.
/// Sorts must not nest (the comparison is kept for the duration of the sort).
void Sort_Ptr_Array(PTR_ARRAY& array, PTR_ITEM_COMPARE compare);
/// Bisection search of an array sorted by `compare`: the item found or null; `index` (may
/// be null) gets its position or the position where the key would be inserted.
void* Search_Ptr_Array(const PTR_ARRAY& array, const void* key, PTR_KEY_COMPARE compare, std::int32_t* index);
/// The first item that compares equal to the key; null and index = count when none.
void* Search_Ptr_Array_Unsorted(const PTR_ARRAY& array, const void* key, PTR_KEY_COMPARE compare, std::int32_t* index);
/// The first item for which the predicate holds; null and index = count when none.
void* Find_Ptr_Array_Item(const PTR_ARRAY& array, const void* key, PTR_ITEM_PREDICATE predicate, std::int32_t* index);
