// Numbers written in bulk, as printf writes them.

#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

// The returned view points into room and is valid only as long as that buffer. The room is exactly
// enough: sign, 309 digits, point and 17 decimals make 328.
std::string_view Fixed_Text(std::span<char, FIXED_TEXT_ROOM> room, double value, int decimals)
{
    const int places = std::clamp(decimals, 0, FIXED_TEXT_MAX_DECIMALS);
    const std::to_chars_result written =
        std::to_chars(room.data(), room.data() + room.size(), value, std::chars_format::fixed, places);
    return {room.data(), written.ptr};
}

void Append_Right_Aligned(std::string& out, std::string_view text, int width)
{
    // The size is cast to int because an unsigned difference would wrap for a longer text. "1.5"
    // in width 6 gets three spaces.
    out.append(std::size_t(std::max(0, width - int(text.size()))), ' ');
    out.append(text);
}

void Append_Fixed(std::string& out, double value, int decimals, int width)
{
    std::array<char, FIXED_TEXT_ROOM> room;
    Append_Right_Aligned(out, Fixed_Text(room, value, decimals), width);
}

// The buffer needs no terminator, since the view takes its length from the end pointer.
void Append_Integer(std::string& out, long long value, int width)
{
    // Room for the 19 digits and the sign of any long long.
    std::array<char, 24> room;
    const std::to_chars_result written = std::to_chars(room.data(), room.data() + room.size(), value);
    Append_Right_Aligned(out, std::string_view(room.data(), written.ptr), width);
}
