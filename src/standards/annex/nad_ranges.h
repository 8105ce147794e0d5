#pragma once
// The ranges that the values of an annex file must keep. A file is written by the annex editor or by hand; a value
// outside its range refuses the whole file, naming the value, so that no check runs with a partial factor of 0.1.

#include "standards/annex/nad_record.h"

#include <string>

/// The first value of the block (its keyword "#EC0", "#EC2", "#EC3", "#EC5", "#EC6" or "#EC9") outside its range,
/// as the user's text ("γM2 = 0.1 liegt nicht zwischen 1 und 10"); empty when every value keeps its range.
std::string NAD_Block_Range_Fault(const char* keyword, const NAD_PARAMETERS& record);
