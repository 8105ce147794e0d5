/*
 * Keeps a growable block of untyped pointers and never frees what they point to; the items remain
 * the caller's. Storing and inserting obtain room through Reserve_Slot and Resize_Block, which may
 * move the block, so addresses of slots must not be kept across these calls. Slots from the count
 * up to the capacity are null, and the growing and removing code maintains this. The binary search
 * needs the items sorted in the order its comparison expects, while the two linear searches accept
 * any order.
 */
#include "exchange/ptr_array.h"

#include "base/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr const char* Source_Name = "ptrarr";
constexpr const char* Tag = "null";

/// Resizes the block to exactly `capacity` slots, zeroing the new ones; the count is
/// cut to it. False, and nothing changed, when memory runs out.
bool Resize_Block(PTR_ARRAY& array, std::int32_t capacity)
{
    const std::size_t bytes = static_cast<std::size_t>(capacity) * sizeof(void*);
    void* block = array.Items == nullptr ? Malloc_Tagged(Source_Name, __LINE__, Tag, bytes)
                                         : Realloc_Tagged(Source_Name, __LINE__, Tag, array.Items, bytes);
    if (block == nullptr) {
        return false;
    }
    array.Items = static_cast<void**>(block);
    if (capacity > array.Capacity) {
        // Nulls here are what later lets the count jump ahead over slots that were never stored.
        std::fill(array.Items + array.Capacity, array.Items + capacity, nullptr);
    }
    array.Capacity = capacity;
    // Cutting 8 items to a capacity of 5 leaves a count of 5; the other three pointers are
    // dropped, not freed.
    array.Count = std::min(array.Count, capacity);
    return true;
}

/// Makes slot `index` exist by the growth rule; false when it cannot.
bool Reserve_Slot(PTR_ARRAY& array, std::int32_t index)
{
    if (index < array.Capacity) {
        return true;
    }
    // Keeps both index + 1 and the capacity plus growth within 32 bits.
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max() - Ptr_Array_Growth;
    if (index >= Largest || array.Capacity >= Largest) {
        return false;
    }
    // Grows by at least the fixed step; an index further out gets exactly index + 1 slots.
    return Resize_Block(array, std::max(index + 1, array.Capacity + Ptr_Array_Growth));
}

/// The caller's comparison during Sort_Ptr_Array.
PTR_ITEM_COMPARE Sort_Compare = nullptr;

int Compare_Slots(const void* a, const void* b)
{
    const void* item_a = *static_cast<void* const*>(a);
    const void* item_b = *static_cast<void* const*>(b);
    if (item_a == nullptr || item_b == nullptr) {
        // Nulls sort to the end: a null first argument gives 1, a null second one -1, two nulls 0.
        // The caller's comparison therefore never receives a null item.
        return (item_a == nullptr) - (item_b == nullptr);
    }
    return Sort_Compare(item_a, item_b);
}

// The comparison receives the address of an item pointer and the address of the key pointer, so it
// must dereference both once. Null items are passed on as they are.
int Compare_with_Key(PTR_KEY_COMPARE compare, void* item, const void* key)
{
    void* const item_copy = item;
    return compare(&item_copy, &key);
}

void* Found(void* item, std::int32_t position, std::int32_t* index)
{
    if (index != nullptr) {
        *index = position;
    }
    return item;
}

} // namespace

PTR_ARRAY* Create_Ptr_Array(std::int32_t capacity)
{
    void* block = Malloc_Tagged(Source_Name, __LINE__, Tag, sizeof(PTR_ARRAY));
    if (block == nullptr) {
        return nullptr;
    }
    PTR_ARRAY* array = new (block) PTR_ARRAY{};
    if (Init_Ptr_Array(*array, capacity) == 0) {
        Free_Tagged(Source_Name, __LINE__, Tag, block);
        return nullptr;
    }
    return array;
}

int Init_Ptr_Array(PTR_ARRAY& array, std::int32_t capacity)
{
    // Overwrites the record without freeing, so an array in use has to be cleared first.
    array = PTR_ARRAY{};
    // A capacity of 0 or less allocates nothing; the first store creates the block.
    return capacity <= 0 || Resize_Block(array, capacity) ? 1 : 0;
}

void Clear_Ptr_Array(PTR_ARRAY& array)
{
    Free_Tagged(Source_Name, __LINE__, Tag, array.Items);
    array = PTR_ARRAY{};
}

void Destroy_Ptr_Array(PTR_ARRAY* array)
{
    if (array == nullptr) {
        return;
    }
    // The block goes first, since its address is kept in the record freed next.
    Clear_Ptr_Array(*array);
    Free_Tagged(Source_Name, __LINE__, Tag, array);
}

int Set_Ptr_Array_Capacity(PTR_ARRAY& array, std::int32_t capacity)
{
    if (capacity < 1) {
        Clear_Ptr_Array(array);
        return 1;
    }
    return Resize_Block(array, capacity) ? 1 : 0;
}

std::int32_t Get_Ptr_Array_Count(const PTR_ARRAY& array)
{
    return array.Count;
}

std::int32_t Get_Ptr_Array_Capacity(const PTR_ARRAY& array)
{
    return array.Capacity;
}

void* Get_Ptr_Array_Item(const PTR_ARRAY& array, std::int32_t index)
{
    return index < 0 || index >= array.Count ? nullptr : array.Items[index];
}

void* Set_Ptr_Array_Item(PTR_ARRAY& array, std::int32_t index, void* item)
{
    if (index < 0 || !Reserve_Slot(array, index)) {
        return nullptr;
    }
    void* previous = nullptr;
    if (index < array.Count) {
        previous = array.Items[index];
    } else {
        // Storing at index 5 with a count of 2 makes the count 6 and leaves slots 2 to 4 null. The
        // result is null here, as it is on failure, so it cannot serve as a success test.
        array.Count = index + 1;
    }
    array.Items[index] = item;
    return previous;
}

void* Insert_Ptr_Array_Item(PTR_ARRAY& array, std::int32_t index, void* item)
{
    if (index < 0) {
        return nullptr;
    }
    // At or past the end nothing has to move, so this is a plain store that may leave null slots
    // before the item.
    if (index >= array.Count) {
        if (!Reserve_Slot(array, index)) {
            return nullptr;
        }
        Set_Ptr_Array_Item(array, index, item);
        return item;
    }
    if (array.Count == array.Capacity && !Reserve_Slot(array, array.Count)) {
        return nullptr;
    }
    // The ranges overlap, hence memmove. With 5 items and index 2, slots 2 to 4 move to 3 to 5.
    std::memmove(array.Items + index + 1, array.Items + index,
                 static_cast<std::size_t>(array.Count - index) * sizeof(void*));
    array.Items[index] = item;
    ++array.Count;
    return item;
}

void* Remove_Ptr_Array_Item(PTR_ARRAY& array, std::int32_t index)
{
    if (index < 0 || index >= array.Count) {
        return nullptr;
    }
    void* item = array.Items[index];
    // Lowered first so that count minus index is the number of items behind the gap: removing
    // index 1 of 5 moves 4 - 1 = 3 pointers, and slot 4 is then nulled.
    --array.Count;
    std::memmove(array.Items + index, array.Items + index + 1,
                 static_cast<std::size_t>(array.Count - index) * sizeof(void*));
    array.Items[array.Count] = nullptr;
    return item;
}

void Sort_Ptr_Array(PTR_ARRAY& array, PTR_ITEM_COMPARE compare)
{
    if (array.Count < 2 || compare == nullptr) {
        return;
    }
    // qsort passes no context, so the comparison travels in a variable shared by all sorts; one
    // sort must finish before another starts. Items that compare equal may end up in any order.
    Sort_Compare = compare;
    std::qsort(array.Items, static_cast<std::size_t>(array.Count), sizeof(void*), Compare_Slots);
    Sort_Compare = nullptr;
}

void* Search_Ptr_Array(const PTR_ARRAY& array, const void* key, PTR_KEY_COMPARE compare, std::int32_t* index)
{
    const std::int32_t n = array.Count;
    if (n < 1 || compare == nullptr) {
        return Found(nullptr, 0, index);
    }
    // Testing the last item first settles a key that belongs at the end with one comparison. A
    // negative result means that the item comes before the key.
    const int last = Compare_with_Key(compare, array.Items[n - 1], key);
    if (last == 0) {
        return Found(array.Items[n - 1], n - 1, index);
    }
    if (last < 0) {
        return Found(nullptr, n, index);
    }
    const int first = Compare_with_Key(compare, array.Items[0], key);
    if (first == 0) {
        return Found(array.Items[0], 0, index);
    }
    if (first > 0) {
        return Found(nullptr, 0, index);
    }
    // Items before lo precede the key and items from hi on follow it. For 10, 20, 30, 40 and key
    // 25, mid 2 lowers hi to 2, mid 1 raises lo to 2 and the loop ends. The reported index 2 is
    // where inserting the key keeps the order.
    std::int32_t lo = 0;
    std::int32_t hi = n;
    while (true) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        const int order = Compare_with_Key(compare, array.Items[mid], key);
        if (order == 0) {
            return Found(array.Items[mid], mid, index);
        }
        if (order > 0) {
            if (lo >= mid) {
                break;
            }
            hi = mid;
        } else {
            lo = mid + 1;
            if (lo >= hi) {
                break;
            }
        }
    }
    return Found(nullptr, lo, index);
}

void* Search_Ptr_Array_Unsorted(const PTR_ARRAY& array, const void* key, PTR_KEY_COMPARE compare, std::int32_t* index)
{
    for (std::int32_t i = 0; compare != nullptr && i < array.Count; ++i) {
        if (Compare_with_Key(compare, array.Items[i], key) == 0) {
            return Found(array.Items[i], i, index);
        }
    }
    // Not found reports the count, the position at which an item would be appended.
    return Found(nullptr, array.Count, index);
}

void* Find_Ptr_Array_Item(const PTR_ARRAY& array, const void* key, PTR_ITEM_PREDICATE predicate, std::int32_t* index)
{
    for (std::int32_t i = 0; predicate != nullptr && i < array.Count; ++i) {
        // Unlike the comparisons, the predicate receives the item itself, and a non-zero result
        // means a match.
        if (predicate(array.Items[i], key) != 0) {
            return Found(array.Items[i], i, index);
        }
    }
    return Found(nullptr, array.Count, index);
}
