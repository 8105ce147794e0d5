#pragma once
// The work-memory budget of the plate solver: the environment variable ZOVUVAD in whole
// megabytes. Unset, not a number or below 1: no limit; 1 to 255: 256 MB; above 2000: 2000 MB.

#include <cstddef>
#include <optional>

std::optional<std::size_t> Work_Memory_Budget_Bytes();
