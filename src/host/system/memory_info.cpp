#include "host/system/memory_info.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Memory_Info_File = "/proc/meminfo";
constexpr const char* Available_Key = "MemAvailable:";
constexpr long long Bytes_per_kB = 1024;
constexpr int Line_Capacity = 256;

} // namespace

long long Available_Extended_Memory()
{
    std::FILE* file = std::fopen(Memory_Info_File, "r");
    if (file == nullptr) {
        return -1;
    }
    long long kilobytes = -1;
    char line[Line_Capacity];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, Available_Key, std::strlen(Available_Key)) == 0) {
            if (std::sscanf(line + std::strlen(Available_Key), "%lld", &kilobytes) != 1 || kilobytes < 0) {
                kilobytes = -1;
            }
            break;
        }
    }
    std::fclose(file);
    return kilobytes < 0 ? -1 : kilobytes * Bytes_per_kB;
}
