#pragma once
// The state of the data set being read or written, shared by the reading and the writing half of
// base/data_set_files.h; no other module includes it.

#include "base/data_set_files.h"

#include <array>
#include <cstdio>

struct DATA_SET_STATE
{
    std::FILE* read_file = nullptr;
    std::FILE* write_file = nullptr;
    /// The stored version of each open level: 0 the data set, 1 and more the nested structures.
    std::array<double, Data_Set_Level_Limit> versions{};
    int level = 0;
};

extern DATA_SET_STATE Data_Set_State;

/// Every byte up to this one separates values.
constexpr int Last_Separator_Byte = ' ';
