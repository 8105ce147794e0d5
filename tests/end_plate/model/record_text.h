#pragma once
// Record texts in memory for the reader and writer tests.

#include <cstdio>
#include <functional>
#include <string>

struct END_PLATE;

namespace end_plate_test {

/// What a writer puts into a stream.
std::string Write_to_Text(const std::function<void(std::FILE*)>& writer);
/// The data file of the record.
std::string Write_Record_Text(END_PLATE& record);
/// Reads the text with Read_End_Plate_Record; its result.
int Read_Record_Text(const std::string& text, END_PLATE& record);

} // namespace end_plate_test
