#pragma once
// The work-memory budget of the plate solver: the environment variable ZOVUVAD in whole
// megabytes. Unset, not a number or below 1: no limit; 1 to 255: 256 MB; above 2000: 2000 MB.

#include <cstddef>
#include <optional>

std::optional<std::size_t> Work_Memory_Budget_Bytes();

/// The work array's integer arrays take half-words, two 32-bit integers to an 8-byte word: the
/// first integer (1-based) of real word n is integer 2n - 1, and integer i lies in word i/2 + 1.
constexpr long Real_Index_to_Int_Index(long n)
{
    return 2 * n - 1;
}
constexpr long Int_Index_to_Real_Index(long i)
{
    return i / 2 + 1;
}
