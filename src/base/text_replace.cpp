/*
 * Streams a file line by line into a second file beside it, replacing on the way, and puts the
 * second file in place of the first as the last step. Until then the original is open for reading
 * only, so a failure just removes the new file. Both are opened in binary mode, which keeps line
 * ends and other bytes as they are; a pattern that runs across a line end is not found.
 */
#include "base/text_replace.h"

#include "base/file_copy.h"
#include "host/system/host_path.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// Reads one line with its line end; false at the end of the file.
bool Read_Line(std::FILE* file, std::string& line)
{
    line.clear();
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        line += static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    return !line.empty();
}

int Replace_in_Line(std::string& line, const std::string& pattern, const std::string& replacement)
{
    int count = 0;
    for (std::size_t at = line.find(pattern); at != std::string::npos; at = line.find(pattern, at)) {
        line.replace(at, pattern.size(), replacement);
        // Goes on behind the inserted text, so a replacement that contains the pattern is not
        // searched again: "a" by "aa" turns "aba" into "aabaa" with count 2.
        at += replacement.size();
        ++count;
    }
    return count;
}

} // namespace

int Replace_Text_in_File(const char* path, const char* pattern, const char* replacement)
{
    if (path == nullptr || pattern == nullptr || replacement == nullptr) {
        return -1;
    }
    const std::string target = Resolve_Host_Path(path);
    std::FILE* input = std::fopen(target.c_str(), "rb");
    if (input == nullptr) {
        return -1;
    }
    // An empty pattern matches at every position, and the replacing loop would not end.
    if (pattern[0] == '\0') {
        std::fclose(input);
        return 0;
    }
    const std::string beside = Create_File_Beside(target.c_str());
    std::FILE* output = beside.empty() ? nullptr : std::fopen(beside.c_str(), "wb");
    if (output == nullptr) {
        std::fclose(input);
        if (!beside.empty()) {
            std::remove(beside.c_str());
        }
        return -1;
    }
    int count = 0;
    bool written = true;
    std::string line;
    while (written && Read_Line(input, line)) {
        count += Replace_in_Line(line, pattern, replacement);
        written = std::fwrite(line.data(), 1, line.size(), output) == line.size();
    }
    const bool read_fully = std::ferror(input) == 0;
    std::fclose(input);
    // The close comes first in the condition so that it runs in any case; it also flushes buffered
    // bytes, so a full disk may show up only here.
    if (std::fclose(output) != 0 || !written || !read_fully) {
        std::remove(beside.c_str());
        return -1;
    }
    return Replace_File_by_Written(beside.c_str(), target.c_str()) != 0 ? count : -1;
}
