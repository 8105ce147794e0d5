/*
 * Checks a growable array of untyped pointers: storing, inserting, removing, resizing, sorting and
 * searching. The array holds addresses only; the integers behind them are static or local to a
 * test, so nothing may free them. The three callbacks don't take the same kind of argument:
 * sorting and finding pass the items themselves, while both searches pass the address of a slot
 * and the address of the key pointer.
 */
#include "exchange/ptr_array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int Items[5] = {10, 20, 30, 40, 50};

int Compare_Ints(const void* a, const void* b)
{
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

// Both arguments have one level more than in Compare_Ints, hence the double dereference. A null
// item would be dereferenced too, so the arrays searched with it must hold none.
int Compare_Int_with_Key(const void* item_address, const void* key_address)
{
    const int item = **static_cast<const int* const*>(item_address);
    const int key = **static_cast<const int* const*>(key_address);
    return item - key;
}

int Is_Int(const void* item, const void* key)
{
    return item != nullptr && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

// Copies all slots up to the capacity, so tests can also see the ones past the count.
std::vector<void*> Slots(const PTR_ARRAY& array)
{
    return std::vector<void*>(array.Items, array.Items + array.Capacity);
}

/// An array that holds the given items.
struct FILLED_ARRAY
{
    PTR_ARRAY Array;
    FILLED_ARRAY(std::initializer_list<void*> items, std::int32_t capacity)
    {
        Init_Ptr_Array(Array, capacity);
        for (void* item : items) {
            Set_Ptr_Array_Item(Array, Array.Count, item);
        }
    }
    ~FILLED_ARRAY() { Clear_Ptr_Array(Array); }
};

} // namespace

TEST(Ptr_Array, StoringGrowsByTheGrowthRule)
{
    PTR_ARRAY* array = Create_Ptr_Array(0);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Items, nullptr);
    EXPECT_EQ(Set_Ptr_Array_Item(*array, 25, &Items[0]), nullptr);
    // Storing at index 25 of an array without slots makes 26 slots and a count of 26, with indices
    // 0 to 24 null.
    EXPECT_EQ(Get_Ptr_Array_Capacity(*array), 26);
    EXPECT_EQ(Get_Ptr_Array_Count(*array), 26);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(Get_Ptr_Array_Item(*array, i), nullptr);
    }
    EXPECT_EQ(Set_Ptr_Array_Item(*array, 25, &Items[1]), &Items[0]); // the previous item
    EXPECT_EQ(Set_Ptr_Array_Item(*array, -1, &Items[1]), nullptr);
    EXPECT_EQ(Get_Ptr_Array_Item(*array, -1), nullptr);
    EXPECT_EQ(Get_Ptr_Array_Item(*array, 26), nullptr);
    Destroy_Ptr_Array(array);

    FILLED_ARRAY small({&Items[0], &Items[1], &Items[2]}, 8);
    Set_Ptr_Array_Item(small.Array, 5, &Items[3]);
    EXPECT_EQ(small.Array.Count, 6);
    EXPECT_EQ(small.Array.Capacity, 8);
    EXPECT_EQ(Slots(small.Array),
              (std::vector<void*>{&Items[0], &Items[1], &Items[2], nullptr, nullptr, &Items[3], nullptr, nullptr}));
}

TEST(Ptr_Array, InsertRemoveAndCapacity)
{
    FILLED_ARRAY full({}, 10);
    for (int i = 0; i < 10; ++i) {
        Set_Ptr_Array_Item(full.Array, i, &Items[i % 5]);
    }
    EXPECT_EQ(Insert_Ptr_Array_Item(full.Array, 1, &Items[4]), &Items[4]);
    // The eleventh item doesn't fit into 10 slots, and the capacity goes to 20.
    EXPECT_EQ(full.Array.Capacity, 20);
    EXPECT_EQ(full.Array.Count, 11);
    EXPECT_EQ(Get_Ptr_Array_Item(full.Array, 0), &Items[0]);
    EXPECT_EQ(Get_Ptr_Array_Item(full.Array, 1), &Items[4]);
    EXPECT_EQ(Get_Ptr_Array_Item(full.Array, 2), &Items[1]);
    EXPECT_EQ(Insert_Ptr_Array_Item(full.Array, 14, &Items[2]), &Items[2]); // beyond the count: stored there
    EXPECT_EQ(full.Array.Count, 15);
    EXPECT_EQ(Insert_Ptr_Array_Item(full.Array, -1, &Items[2]), nullptr);

    // Shrinking below the count cuts the count from 15 to 2 and drops the items behind.
    EXPECT_EQ(Set_Ptr_Array_Capacity(full.Array, 2), 1);
    EXPECT_EQ(full.Array.Count, 2);
    EXPECT_EQ(Get_Ptr_Array_Item(full.Array, 1), &Items[4]);
    EXPECT_EQ(Remove_Ptr_Array_Item(full.Array, 0), &Items[0]);
    // The first removal moved this item down to index 0.
    EXPECT_EQ(Remove_Ptr_Array_Item(full.Array, 0), &Items[4]);
    EXPECT_EQ(full.Array.Count, 0);
    EXPECT_EQ(full.Array.Capacity, 2);
    // The slot given up by a removal is set to null.
    EXPECT_EQ(full.Array.Items[0], nullptr);
    EXPECT_EQ(Remove_Ptr_Array_Item(full.Array, 0), nullptr);
    EXPECT_EQ(Set_Ptr_Array_Capacity(full.Array, 0), 1);
    EXPECT_EQ(full.Array.Items, nullptr);
}

TEST(Ptr_Array, SortPutsNullItemsLast)
{
    int x = 2;
    int y = 1;
    FILLED_ARRAY array({&x, nullptr, &y}, 0);
    // Compare_Ints dereferences both arguments unchecked, so the sort must keep null items away
    // from it.
    Sort_Ptr_Array(array.Array, Compare_Ints);
    EXPECT_EQ(Slots(array.Array)[0], &y);
    EXPECT_EQ(Slots(array.Array)[1], &x);
    EXPECT_EQ(Slots(array.Array)[2], nullptr);
}

TEST(Ptr_Array, BisectionGivesTheItemOrTheInsertionIndex)
{
    FILLED_ARRAY array({&Items[0], &Items[1], &Items[2]}, 0);
    struct CASE
    {
        int Key;
        const int* Item;
        std::int32_t Index;
    };
    const CASE cases[] = {{25, nullptr, 2},   {5, nullptr, 0},    {35, nullptr, 3}, {30, &Items[2], 2},
                          {10, &Items[0], 0}, {20, &Items[1], 1}, {15, nullptr, 1}};
    for (const CASE& c : cases) {
        // -7 is no possible result, so the check below proves that the search wrote the index. An
        // absent key gives the place where it would keep the order: 25 goes between 20 and 30 at
        // index 2, and 35 goes to 3, the count.
        std::int32_t index = -7;
        EXPECT_EQ(Search_Ptr_Array(array.Array, &c.Key, Compare_Int_with_Key, &index), c.Item) << c.Key;
        EXPECT_EQ(index, c.Index) << c.Key;
    }
    std::int32_t index = -7;
    const int key = 20;
    EXPECT_EQ(Search_Ptr_Array_Unsorted(array.Array, &key, Compare_Int_with_Key, &index), &Items[1]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Find_Ptr_Array_Item(array.Array, &key, Is_Int, &index), &Items[1]);
    const int absent = 99;
    EXPECT_EQ(Find_Ptr_Array_Item(array.Array, &absent, Is_Int, &index), nullptr);
    EXPECT_EQ(index, 3);

    PTR_ARRAY empty;
    EXPECT_EQ(Search_Ptr_Array(empty, &key, Compare_Int_with_Key, &index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Search_Ptr_Array_Unsorted(empty, &key, Compare_Int_with_Key, &index), nullptr);
    EXPECT_EQ(index, 0);
}
