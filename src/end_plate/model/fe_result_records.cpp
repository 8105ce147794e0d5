/*
 * Sizes, releases and addresses the FE result arrays of an end plate. Alloc_Result_Arrays takes
 * the mesh size already set in the results, allocates the arrays and then stores the counts. The
 * access functions rely on these counts to find the block of one combination, and the single-value
 * functions pick an entry from that block. An index out of range gives an empty span or a null
 * pointer. Freeing or allocating again ends the use of all spans and pointers obtained before.
 */
#include "end_plate/model/fe_result_records.h"

#include "base/out_of_memory.h"

#include <cstddef>
#include <new>

namespace {

/// Releases the memory of a vector, not only its contents.
template <typename T>
void Release(std::vector<T>& values)
{
    // clear() would keep the capacity. The swap hands the buffer to the temporary, which frees it
    // at the end of the statement.
    std::vector<T>().swap(values);
}

std::size_t Count_or_Zero(int count)
{
    // A negative count cast directly to size_t would become a huge size.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

/// The block of one combination in a combination-major value array of count records per combination.
template <typename T>
std::span<T> Block(std::vector<T>& values, int combinations, int count, int combination)
{
    if (combination < 0 || combination >= combinations || count <= 0) {
        return {};
    }
    const std::size_t size = static_cast<std::size_t>(count);
    // With 3 records per combination, combination 2 starts at 6 and covers entries 6 to 8, so the
    // vector must hold at least 9. The cast comes before the product, which is thus not formed in
    // int.
    const std::size_t start = static_cast<std::size_t>(combination) * size;
    if (start + size > values.size()) {
        return {};
    }
    return std::span<T>(values.data() + start, size);
}

template <typename T>
std::span<const T> Block(const std::vector<T>& values, int combinations, int count, int combination)
{
    // The cast selects the overload for mutable vectors, so the range rules exist once. Nothing is
    // written through it, and the result becomes a span of const values again.
    return Block(const_cast<std::vector<T>&>(values), combinations, count, combination);
}

/// True when the value set holds the block of combination in a layout of combinations blocks of count records.
template <typename T>
bool Holds_Block(const BLOCK_STORE<T>& values, int combinations, int count, int combination)
{
    // The store must have been laid out with the same number of records per block as the results
    // state; otherwise the block is refused.
    return combination >= 0 && combination < combinations && count > 0 && values.Count() == count;
}

template <typename T>
std::span<T> Block(BLOCK_STORE<T>& values, int combinations, int count, int combination)
{
    return Holds_Block(values, combinations, count, combination) ? values.Block(combination) : std::span<T>();
}

template <typename T>
std::span<const T> Block(const BLOCK_STORE<T>& values, int combinations, int count, int combination)
{
    return Holds_Block(values, combinations, count, combination) ? values.Block(combination) : std::span<const T>();
}

template <typename T>
T* Entry(std::span<T> block, int index)
{
    // The sign is tested before the cast, since a negative index would turn into a large unsigned
    // one. An empty block has size 0 and gives null for every index.
    if (index < 0 || static_cast<std::size_t>(index) >= block.size()) {
        return nullptr;
    }
    return &block[static_cast<std::size_t>(index)];
}

} // namespace

// The counts go to zero together with the memory, so that later access finds no valid combination
// and returns empty spans. The mesh size is reset too, so a caller that still needs it must save
// it first.
void Free_FE_Result_Arrays(END_PLATE_FE_RESULTS& results)
{
    Release(results.Element_Results);
    Release(results.Node_Results);
    Release(results.Bolt_Results);
    results.Element_Values.Clear();
    results.Node_Values.Clear();
    Release(results.Bolt_Values);
    Release(results.FE_Combination_Results);
    results.Node_Result_Count = 0;
    results.Element_Result_Count = 0;
    results.Bolt_Result_Count = 0;
    results.Value_Combinations = 0;
    results.Result_Mesh_X = 0;
    results.Result_Mesh_Y = 0;
}

void Alloc_Result_Arrays(END_PLATE_FE_RESULTS& results, int combinations, int bolts)
{
    // The mesh size is input here, but the release below sets it to zero, so it is kept aside and
    // put back.
    const int mesh_x = results.Result_Mesh_X;
    const int mesh_y = results.Result_Mesh_Y;
    Free_FE_Result_Arrays(results);
    results.Result_Mesh_X = mesh_x;
    results.Result_Mesh_Y = mesh_y;

    const std::size_t n = Count_or_Zero(combinations);
    // A mesh of 4 by 3 has 12 elements and 5 × 4 = 20 nodes. Without elements the node count is
    // forced to 0, because the + 1 would otherwise give one node for a mesh of 0 by 0.
    const std::size_t elements = mesh_x > 0 && mesh_y > 0 ? Count_or_Zero(mesh_x) * Count_or_Zero(mesh_y) : 0;
    const std::size_t nodes = elements > 0 ? (Count_or_Zero(mesh_x) + 1) * (Count_or_Zero(mesh_y) + 1) : 0;
    const std::size_t bolt_entries = Count_or_Zero(bolts);
    try {
        results.Element_Results.resize(elements);
        results.Node_Results.resize(nodes);
        results.Bolt_Results.resize(bolt_entries);
        results.Element_Values.Reset(static_cast<int>(n), static_cast<int>(elements));
        results.Node_Values.Reset(static_cast<int>(n), static_cast<int>(nodes));
        // Bolt values lie combination after combination: with 5 bolts, bolt 2 of combination 1 is
        // entry 1 × 5 + 2 = 7.
        results.Bolt_Values.resize(bolt_entries * n);
        results.FE_Combination_Results.resize(n);
    } catch (const std::bad_alloc&) {
        Abort_Out_of_Memory();
    }
    // The counts are set only after all allocations have succeeded; until then they are zero from
    // the release above.
    results.Element_Result_Count = static_cast<int>(elements);
    results.Node_Result_Count = static_cast<int>(nodes);
    results.Bolt_Result_Count = static_cast<int>(bolt_entries);
    results.Value_Combinations = static_cast<int>(n);
}

std::span<FE_NODE_VALUES> Combination_Node_Values(END_PLATE_FE_RESULTS& results, int combination)
{
    return Block(results.Node_Values, results.Value_Combinations, results.Node_Result_Count, combination);
}

std::span<const FE_NODE_VALUES> Combination_Node_Values(const END_PLATE_FE_RESULTS& results, int combination)
{
    return Block(results.Node_Values, results.Value_Combinations, results.Node_Result_Count, combination);
}

std::span<FE_ELEMENT_VALUES> Combination_Element_Values(END_PLATE_FE_RESULTS& results, int combination)
{
    return Block(results.Element_Values, results.Value_Combinations, results.Element_Result_Count, combination);
}

std::span<const FE_ELEMENT_VALUES> Combination_Element_Values(const END_PLATE_FE_RESULTS& results, int combination)
{
    return Block(results.Element_Values, results.Value_Combinations, results.Element_Result_Count, combination);
}

// Bolt values are in a plain vector, so here the block is also checked against the vector's real
// size.
std::span<BOLT_VALUES> Combination_Bolt_Values(END_PLATE_FE_RESULTS& results, int combination)
{
    return Block(results.Bolt_Values, results.Value_Combinations, results.Bolt_Result_Count, combination);
}

std::span<const BOLT_VALUES> Combination_Bolt_Values(const END_PLATE_FE_RESULTS& results, int combination)
{
    return Block(results.Bolt_Values, results.Value_Combinations, results.Bolt_Result_Count, combination);
}

FE_NODE_VALUES* Get_Node_Values(END_PLATE_FE_RESULTS& results, int combination, int node)
{
    // A wrong combination gives an empty block, in which no node is found, so either wrong index
    // ends in null. Callers must test the pointer before use.
    return Entry(Combination_Node_Values(results, combination), node);
}

FE_ELEMENT_VALUES* Get_Element_Values(END_PLATE_FE_RESULTS& results, int combination, int element)
{
    return Entry(Combination_Element_Values(results, combination), element);
}

BOLT_VALUES* Get_Bolt_Values(END_PLATE_FE_RESULTS& results, int combination, int bolt)
{
    return Entry(Combination_Bolt_Values(results, combination), bolt);
}

const FE_NODE_VALUES* Get_Node_Values(const END_PLATE_FE_RESULTS& results, int combination, int node)
{
    return Entry(Combination_Node_Values(results, combination), node);
}

const FE_ELEMENT_VALUES* Get_Element_Values(const END_PLATE_FE_RESULTS& results, int combination, int element)
{
    return Entry(Combination_Element_Values(results, combination), element);
}

const BOLT_VALUES* Get_Bolt_Values(const END_PLATE_FE_RESULTS& results, int combination, int bolt)
{
    return Entry(Combination_Bolt_Values(results, combination), bolt);
}
