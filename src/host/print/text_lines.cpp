#include "host/print/text_lines.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace print {

std::vector<std::string_view> Split_Lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

int Clamped_Int(double value)
{
    if (!(value == value)) {
        return 0;
    }
    constexpr double LOWEST = -2147483648.0, HIGHEST = 2147483647.0;
    return int(value < LOWEST ? LOWEST : value > HIGHEST ? HIGHEST : value);
}

std::string_view Trim(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<std::vector<double>> Parse_Numbers(std::string_view line)
{
    std::vector<double> numbers;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
            ++end;
        }
        const std::string word(line.substr(i, end - i));
        char* stop = nullptr;
        errno = 0;
        double value = 0;
        if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
            value = double(std::strtoull(word.c_str() + 2, &stop, 16));
        } else {
            value = std::strtod(word.c_str(), &stop);
        }
        if (stop != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(value)) {
            return std::nullopt;
        }
        numbers.push_back(value);
        i = end;
    }
    return numbers;
}

std::optional<std::string_view> LINE_CURSOR::Next()
{
    if (At_End()) {
        return std::nullopt;
    }
    return lines_[next_++];
}

std::optional<std::string_view> LINE_CURSOR::Peek() const
{
    if (At_End()) {
        return std::nullopt;
    }
    return lines_[next_];
}

} // namespace print
