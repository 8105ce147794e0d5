#include "host/print/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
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

namespace {

/// Whether the digits of a number's mantissa (before its exponent) are all zeros.
bool Has_Zero_Mantissa(std::string_view word)
{
    for (const char c : word) {
        if (c == 'e' || c == 'E') {
            return true;
        }
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

/// A plain decimal word as std::from_chars reads it, correctly rounded as strtod rounds, without strtod's copy of
/// the word and its multi-precision road. Nothing where strtod must decide: another form (a leading '+' or blank,
/// a hexadecimal number), a value beyond the range of double or below its normal numbers, which strtod refuses
/// or flags as it does; a word that from_chars reads whole as infinite or NaN is refused, as strtod's answer is.
std::optional<double> Plain_Decimal(std::string_view word, bool& refused)
{
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(word.data(), word.data() + word.size(), value);
    if (read.ec != std::errc() || read.ptr != word.data() + word.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) {
        refused = true;
        return std::nullopt;
    }
    if (std::isnormal(value) || (value == 0.0 && Has_Zero_Mantissa(word))) {
        return value;
    }
    return std::nullopt;
}

/// The word as strtod reads it, or as a hexadecimal integer after "0x".
std::optional<double> Number_by_strtod(std::string_view text)
{
    const std::string word(text);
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
    return value;
}

} // namespace

std::optional<double> Parse_Number(std::string_view word)
{
    if (word.empty()) {
        return std::nullopt; // strtod would take nothing for 0
    }
    const bool hexadecimal = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    if (!hexadecimal) {
        bool refused = false;
        if (const std::optional<double> value = Plain_Decimal(word, refused)) {
            return value;
        }
        if (refused) {
            return std::nullopt;
        }
    }
    return Number_by_strtod(word);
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
        const std::optional<double> value = Parse_Number(line.substr(i, end - i));
        if (!value) {
            return std::nullopt;
        }
        numbers.push_back(*value);
        i = end;
    }
    return numbers;
}

namespace {

/// Bytes asked of a source at a time.
constexpr size_t SOURCE_CHUNK = 64 * 1024;

} // namespace

LINE_CURSOR::LINE_CURSOR(std::vector<std::string_view> lines) : lines_(lines.begin(), lines.end()) {}

LINE_CURSOR::LINE_CURSOR(BYTE_SOURCE source, int lines_before)
    : source_(std::move(source)), source_ended_(false), lines_before_(lines_before)
{}

std::optional<std::string_view> LINE_CURSOR::Next()
{
    if (!Fill(1)) {
        return std::nullopt;
    }
    return lines_[next_++ - first_];
}

std::optional<std::string_view> LINE_CURSOR::Peek()
{
    if (!Fill(1)) {
        return std::nullopt;
    }
    return lines_[next_ - first_];
}

bool LINE_CURSOR::Has_Lines(double count)
{
    if (!(count > 0)) {
        return true;
    }
    const double held = double(first_ + lines_.size() - next_);
    if (count <= held) {
        return true;
    }
    if (count > double(SIZE_MAX / 2)) {
        return false; // more lines than any text holds
    }
    return Fill(size_t(std::ceil(count)));
}

void LINE_CURSOR::Release_Read_Lines()
{
    const size_t read = next_ - first_;
    lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(read));
    if (!held_.empty()) {
        held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(read));
    }
    first_ = next_;
}

bool LINE_CURSOR::Fill(size_t count)
{
    while (first_ + lines_.size() - next_ < count) {
        if (!Read_Source_Line()) {
            return false;
        }
    }
    return true;
}

bool LINE_CURSOR::Read_Source_Line()
{
    if (!source_) {
        return false;
    }
    size_t end = pending_.find('\n', pending_start_);
    while (end == std::string::npos && !source_ended_) {
        // Bytes already cut into lines go before more are read, so that the buffer holds little more than a chunk.
        pending_.erase(0, pending_start_);
        pending_start_ = 0;
        const size_t kept = pending_.size(); // none of them a line end
        pending_.resize(kept + SOURCE_CHUNK);
        const long got = source_(pending_.data() + kept, SOURCE_CHUNK);
        pending_.resize(kept + size_t(std::clamp(got, 0L, long(SOURCE_CHUNK))));
        if (got <= 0) {
            source_ended_ = true;
            failed_ = got < 0;
        }
        end = pending_.find('\n', kept);
    }
    if (end == std::string::npos && pending_start_ >= pending_.size()) {
        return false; // the text ended with a line end: no empty line follows it, as in Split_Lines
    }
    const size_t stop = end == std::string::npos ? pending_.size() : end;
    std::string line = pending_.substr(pending_start_, stop - pending_start_);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    pending_start_ = end == std::string::npos ? pending_.size() : end + 1;
    held_.push_back(std::move(line));
    lines_.push_back(held_.back());
    return true;
}

} // namespace print
