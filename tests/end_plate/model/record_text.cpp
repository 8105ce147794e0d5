/*
 * Runs the record's writer and reader on streams in memory, so that tests can compare and supply
 * data files as plain strings.
 */
#include "record_text.h"

#include "end_plate/model/end_plate_file.h"

#include <cstdlib>

namespace end_plate_test {

std::string Write_to_Text(const std::function<void(std::FILE*)>& writer)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    writer(stream);
    // Buffer and size are valid only once the stream is flushed or closed, so this comes before
    // the copy; the buffer then belongs to the caller, who frees it.
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::string Write_Record_Text(END_PLATE& record)
{
    return Write_to_Text([&](std::FILE* f) { Write_End_Plate_Record(f, &record); });
}

int Read_Record_Text(const std::string& text, END_PLATE& record)
{
    std::string copy = text.empty() ? std::string(" ") : text;
    std::FILE* stream = fmemopen(copy.data(), text.size(), "r");
    if (stream == nullptr) {
        // An empty text: a stream of nothing.
        stream = std::tmpfile();
    }
    const int result = Read_End_Plate_Record(stream, &record);
    std::fclose(stream);
    return result;
}

} // namespace end_plate_test
