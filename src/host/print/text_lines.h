#pragma once
// Line access and number parsing shared by the list and plot file readers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

/// The lines of a text file; a CR before the LF is dropped.
std::vector<std::string_view> Split_Lines(std::string_view bytes);

/// The numbers of a line separated by blanks ("0x" words read as hexadecimal).
/// Nothing when a word is not a number.
std::optional<std::vector<double>> Parse_Numbers(std::string_view line);

/// A number read from a file as an int: NaN gives 0, values beyond the range
/// of int its ends (a plain conversion of those would be undefined).
int Clamped_Int(double value);

/// The line without blanks at both ends.
std::string_view Trim(std::string_view line);

/// Reading position in a vector of lines.
class LINE_CURSOR
{
  public:
    explicit LINE_CURSOR(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}
    bool At_End() const { return next_ >= lines_.size(); }
    /// The next line, or nothing at the end.
    std::optional<std::string_view> Next();
    std::optional<std::string_view> Peek() const;
    /// 1-based number of the line last returned by Next.
    int Line_Number() const { return int(next_); }
    size_t Remaining() const { return lines_.size() - next_; }
    void Back() { next_ = next_ > 0 ? next_ - 1 : 0; }

  private:
    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

} // namespace print
