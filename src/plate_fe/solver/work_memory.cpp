/*
 * Turns an environment setting into a byte count, with an empty optional standing for no limit.
 */
#include "plate_fe/solver/work_memory.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

std::optional<std::size_t> Work_Memory_Budget_Bytes()
{
    constexpr long SMALLEST_MB = 256;
    constexpr long LARGEST_MB = 2000;
    constexpr std::size_t BYTES_PER_MB = std::size_t(1) << 20;
    const char* text = std::getenv("ZOVUVAD");
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view value(text);
    long mb = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), mb);
    // from_chars stops at the first non-digit, so "512abc" counts as 512, while a leading blank or
    // plus sign is rejected.
    if (ec != std::errc() || end == value.data() || mb < 1) {
        return std::nullopt;
    }
    if (mb < SMALLEST_MB) {
        mb = SMALLEST_MB;
    } else if (mb > LARGEST_MB) {
        mb = LARGEST_MB;
    }
    return std::size_t(mb) * BYTES_PER_MB;
}
