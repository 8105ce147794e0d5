/*
 * The readers are stacked: Read_Word cuts one word from the stream, the plain integer and real
 * readers convert it as a whole, and the named, bounded and choice readers add a note about the
 * refused field. A number reaches the caller's variable only after the checks of its reader have
 * passed. The stream is not rewound on a refusal, so a record reader has to stop at the first
 * false.
 */
#include "standards/materials/record_fields.h"

#include "base/refused_field.h"

#include "report/text/text_records.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace materials_detail {
namespace {

/// Longer than any number a record writer produces ("%lf" of 1e300 has 301 digits plus sign and decimals).
constexpr std::size_t Number_Word_Limit = 400;

/// Skips white space and reads the next word of at most size - 1 bytes; false when none or when it is longer.
bool Read_Word(std::FILE* stream, char* text, std::size_t size)
{
    if (stream == nullptr || size < 2) {
        return false;
    }
    int c = std::fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
        c = std::fgetc(stream);
    }
    std::size_t length = 0;
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
        // The rest of an overlong word stays in the stream and text is left without its
        // terminating zero, so neither may be used after this false.
        if (length + 1 >= size) {
            return false;
        }
        text[length++] = char(c);
        c = std::fgetc(stream);
    }
    // The separator goes back, so a following reader still finds the line end.
    if (c != EOF) {
        std::ungetc(c, stream);
    }
    text[length] = '\0';
    return length > 0;
}

} // namespace

bool Read_Int_Field(std::FILE* stream, int& value, int minimum, int maximum)
{
    char word[Number_Word_Limit];
    if (!Read_Word(stream, word, sizeof word)) {
        return false;
    }
    // strtoll sets errno on overflow but never clears it; an old ERANGE would otherwise refuse a
    // good number.
    errno = 0;
    char* end = nullptr;
    const long long read = std::strtoll(word, &end, 10);
    // The word must be used up to its end, so "12.5" and "3x" are refused. Comparing before the
    // conversion to int keeps 3000000000 from being narrowed to some other number.
    if (end == word || *end != '\0' || errno == ERANGE || read < minimum || read > maximum) {
        return false;
    }
    value = int(read);
    return true;
}

bool Read_Int_Field(std::FILE* stream, int& value)
{
    return Read_Int_Field(stream, value, INT_MIN, INT_MAX);
}

bool Read_Double_Field(std::FILE* stream, double& value)
{
    char word[Number_Word_Limit];
    if (!Read_Word(stream, word, sizeof word)) {
        return false;
    }
    char* end = nullptr;
    const double read = std::strtod(word, &end);
    // The finite test also catches overflow: "1e999" is read as infinity. strtod expects the
    // decimal sign of the current C locale, the same one vfprintf writes in Write_Fields, so
    // writing and reading need matching locales.
    if (end == word || *end != '\0' || !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

bool Read_Named_Double_Field(std::FILE* stream, double& value, const char* name)
{
    if (!Read_Double_Field(stream, value)) {
        Note_Refused_Field_Kind(name, "eine Zahl");
        return false;
    }
    return true;
}

bool Read_Named_Int_Field(std::FILE* stream, int& value, const char* name)
{
    if (!Read_Int_Field(stream, value)) {
        Note_Refused_Field_Kind(name, "eine ganze Zahl");
        return false;
    }
    return true;
}

bool Read_Bounded_Field(std::FILE* stream, double& value, double minimum, double maximum, const char* name,
                        const char* unit)
{
    // Read into a local first, because Read_Double_Field would already store a number that is
    // merely out of range.
    double read = 0.0;
    // A word that is no number (or none, at the end of the file) is refused as the field's as well.
    if (!Read_Double_Field(stream, read) || !(read >= minimum && read <= maximum)) {
        Note_Refused_Field(name, minimum, maximum, unit);
        return false;
    }
    value = read;
    return true;
}

bool Read_Choice_Field(std::FILE* stream, int& value, int minimum, int maximum, const char* name)
{
    int read = 0;
    // Parsed over the full int range, so that a wrong word and a wrong choice end in the same
    // note.
    if (!Read_Int_Field(stream, read) || read < minimum || read > maximum) {
        Note_Refused_Field(name, minimum, maximum, "");
        return false;
    }
    value = read;
    return true;
}

bool Read_Switch_Field(std::FILE* stream, int& value, const char* name)
{
    return Read_Choice_Field(stream, value, 0, 1, name);
}

bool Read_Word_Field(std::FILE* stream, char* text, std::size_t size)
{
    return Read_Word(stream, text, size);
}

bool Read_Record_Version(std::FILE* stream, int& version, int program_version)
{
    int read = 0;
    // The order matters: Check_Data_Version is asked only once a non-negative integer has been
    // read.
    if (!Read_Int_Field(stream, read, 0, INT_MAX) || Check_Data_Version(read, program_version, Data_Imported) == 0) {
        Note_Refused_Field("Version des Datensatzes", 0, program_version, "");
        return false;
    }
    version = read;
    return true;
}

bool Write_Fields(std::FILE* stream, const char* format, ...)
{
    if (stream == nullptr) {
        return false;
    }
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(stream, format, arguments);
    va_end(arguments);
    // Only a negative count is a failure. The stream is buffered, so a full disk may show up only
    // when it is flushed or closed.
    return written >= 0;
}

} // namespace materials_detail
