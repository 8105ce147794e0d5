#pragma once
// Line access and number parsing shared by the list and plot file readers.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

/// The lines of a text file; a CR before the LF is dropped.
std::vector<std::string_view> Split_Lines(std::string_view bytes);

/// One word (without blanks) as a number: a decimal as strtod reads it, whole and finite, or after "0x" a
/// hexadecimal integer. Nothing when the word is empty or not such a number.
std::optional<double> Parse_Number(std::string_view word);

/// The numbers of a line separated by blanks ("0x" words read as hexadecimal).
/// Nothing when a word is not a number.
std::optional<std::vector<double>> Parse_Numbers(std::string_view line);

/// A number read from a file as an int: NaN gives 0, values beyond the range
/// of int its ends (a plain conversion of those would be undefined).
int Clamped_Int(double value);

/// The line without blanks at both ends.
std::string_view Trim(std::string_view line);

/// Gives the next bytes of a text: up to `size` of them into `buffer`, and how many it gave; 0 at the end of the
/// text, -1 when it cannot be read.
using BYTE_SOURCE = std::function<long(char* buffer, size_t size)>;

/// Reading position in the lines of a text: all of them at hand, or read piece by piece from a byte source, so that
/// only the lines not yet let go of are held. A line read stays valid until Release_Read_Lines.
class LINE_CURSOR
{
  public:
    explicit LINE_CURSOR(std::vector<std::string_view> lines);
    /// A source that begins after `lines_before` lines of the text: line numbers count from there on.
    explicit LINE_CURSOR(BYTE_SOURCE source, int lines_before = 0);
    bool At_End() { return !Has_Lines(1); }
    /// The next line, or nothing at the end.
    std::optional<std::string_view> Next();
    std::optional<std::string_view> Peek();
    /// 1-based number of the line last returned by Next.
    int Line_Number() const { return lines_before_ + int(next_); }
    /// Whether at least `count` lines follow the position. A source is read ahead that far (or to its end).
    bool Has_Lines(double count);
    void Back() { next_ = next_ > first_ ? next_ - 1 : first_; }
    /// Lets go of the lines before the position: they and the views of them are gone, and Back stops there.
    void Release_Read_Lines();
    /// True when the source could not be read to its end: the lines stop where it failed.
    bool Read_Failed() const { return failed_; }

  private:
    /// Reads from the source until `count` lines follow the position; false at its end.
    bool Fill(size_t count);
    /// The bytes of a source up to the next line end, or its last bytes at the end: false when no line is left.
    bool Read_Source_Line();

    std::deque<std::string_view> lines_; // the lines from number first_ on
    std::deque<std::string> held_;       // a source's lines, which lines_ views
    size_t first_ = 0;                   // lines let go of
    size_t next_ = 0;                    // 0-based number of the next line
    BYTE_SOURCE source_;
    std::string pending_; // bytes of the source not yet cut into lines, from pending_start_ on
    size_t pending_start_ = 0;
    bool source_ended_ = true;
    bool failed_ = false;
    int lines_before_ = 0;
};

} // namespace print
