/*
 * Formats printf-style text in two ways. The data functions pass straight to the C library. The
 * report functions walk the format themselves: Parse_Conversion splits each conversion into a
 * CONVERSION_SPEC, Append_Conversion fetches its arguments, and snprintf formats the single value
 * from a rebuilt specification. Floating-point values get extra treatment on the way, losing the
 * sign of a printed zero and gaining a wider exponent. The whole text is built in a string first
 * and then copied or returned, so a broken format yields no partial text.
 */
#include "base/text_format.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

/// The exponent width of the report formatter.
constexpr std::size_t Report_Exponent_Digits = 3;

/// One conversion of a printf format, as far as the report formatter needs to know it.
struct CONVERSION_SPEC
{
    std::string flags;
    int width = -1; // -1: none
    bool width_from_argument = false;
    int precision = -1; // -1: none
    bool precision_from_argument = false;
    std::string length;
    char conversion = '\0';
};

/// Parses the conversion behind a '%' at format[start]; returns the index behind it, 0 when the format is broken.
std::size_t Parse_Conversion(const char* format, std::size_t start, CONVERSION_SPEC& spec)
{
    std::size_t i = start + 1;
    // strchr also finds the terminator of its search string, so the end of the format must be
    // tested first or the loop would run past it. A leading 0 is taken here as a flag, so "%05d"
    // has flag '0' and width 5.
    while (format[i] != '\0' && std::strchr("-+ #0'", format[i]) != nullptr) {
        spec.flags += format[i++];
    }
    if (format[i] == '*') {
        spec.width_from_argument = true;
        ++i;
    } else {
        for (spec.width = format[i] >= '0' && format[i] <= '9' ? 0 : -1; format[i] >= '0' && format[i] <= '9'; ++i) {
            spec.width = spec.width * 10 + (format[i] - '0');
        }
    }
    if (format[i] == '.') {
        ++i;
        if (format[i] == '*') {
            spec.precision_from_argument = true;
            ++i;
        } else {
            // A point without digits means precision 0, as in printf, which differs from the -1 of
            // a missing precision.
            for (spec.precision = 0; format[i] >= '0' && format[i] <= '9'; ++i) {
                spec.precision = spec.precision * 10 + (format[i] - '0');
            }
        }
    }
    while (format[i] != '\0' && std::strchr("hlLqjzt", format[i]) != nullptr) {
        spec.length += format[i++];
    }
    if (format[i] == '\0' || std::strchr("diouxXcspnfFeEgGaA%", format[i]) == nullptr) {
        return 0;
    }
    spec.conversion = format[i];
    return i + 1;
}

/// The printf text of a conversion, optionally without its width and its justifying flags.
std::string Spec_Text(const CONVERSION_SPEC& spec, bool with_width)
{
    std::string text = "%";
    for (char flag : spec.flags) {
        if (with_width || (flag != '-' && flag != '0')) {
            text += flag;
        }
    }
    if (with_width && spec.width >= 0) {
        text += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        text += "." + std::to_string(spec.precision);
    }
    return text + spec.length + spec.conversion;
}

template <typename T>
void Append_Formatted(std::string& out, const std::string& spec_text, T value)
{
    // snprintf returns the length without the terminator, so up to 63 characters fit here. A
    // longer text is formatted a second time into a string of exactly the needed size.
    char small[64];
    const int length = std::snprintf(small, sizeof small, spec_text.c_str(), value);
    if (length < 0) {
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.append(small, static_cast<std::size_t>(length));
        return;
    }
    std::string large(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(large.data(), large.size(), spec_text.c_str(), value);
    out.append(large.data(), static_cast<std::size_t>(length));
}

/// Widens the exponent of an e or g conversion's text to Report_Exponent_Digits digits.
void Widen_Exponent(std::string& number)
{
    // Texts without an exponent, such as "inf", "nan" or a short g result, contain no e and stay
    // as they are. In "1.5e+07" the e is at 3 and the digits start at 5, behind the sign; two
    // digits are found and one zero is inserted, giving "1.5e+007".
    const std::size_t e = number.find_first_of("eE");
    if (e == std::string::npos || e + 2 > number.size()) {
        return;
    }
    const std::size_t digits = number.size() - (e + 2);
    if (digits < Report_Exponent_Digits) {
        number.insert(e + 2, Report_Exponent_Digits - digits, '0');
    }
}

/// Pads a number text to the conversion's width as printf would: left or right with blanks, or with zeros behind
/// the sign when the '0' flag asks for it and the value is finite.
void Pad_to_Width(std::string& number, const CONVERSION_SPEC& spec, bool finite)
{
    if (spec.width < 0 || number.size() >= static_cast<std::size_t>(spec.width)) {
        return;
    }
    const std::size_t missing = static_cast<std::size_t>(spec.width) - number.size();
    // The order matters: '-' overrides '0', as in printf. With width 12 and flag '0', "-1.5e+007"
    // lacks 3 characters and becomes "-0001.5e+007"; the zeros must follow the sign. Infinities
    // and NaNs get blanks instead.
    if (spec.flags.find('-') != std::string::npos) {
        number.append(missing, ' ');
    } else if (spec.flags.find('0') != std::string::npos && finite) {
        const std::size_t behind_sign = (!number.empty() && std::strchr("+- ", number[0]) != nullptr) ? 1 : 0;
        number.insert(behind_sign, missing, '0');
    } else {
        number.insert(0, missing, ' ');
    }
}

template <typename T>
void Append_Exponent_Form(std::string& out, const CONVERSION_SPEC& spec, T value)
{
    std::string number;
    // Formatted without its width, because widening adds a digit; padding first would make the
    // field one character too long.
    Append_Formatted(number, Spec_Text(spec, false), value);
    Widen_Exponent(number);
    Pad_to_Width(number, spec, std::isfinite(value));
    out += number;
}

/// True when the text of a number is a negative value whose every printed digit is 0 ("-0.0", "-0.000e+00"):
/// the sign of a value that rounds to zero at the printed precision.
bool Is_Signed_Zero_Text(const std::string& number)
{
    const std::size_t sign = number.find_first_not_of(' ');
    if (sign == std::string::npos || number[sign] != '-') {
        return false;
    }
    // The exponent is cut off so that its digits do not count. Without an exponent the end is
    // npos, and substr then takes the rest of the text. The digit test below keeps "-inf" and
    // "-nan" from passing as zeros.
    const std::size_t mantissa_end = number.find_first_of("eE", sign);
    const std::string mantissa = number.substr(sign + 1, mantissa_end - sign - 1);
    return mantissa.find_first_of("0123456789") != std::string::npos &&
           mantissa.find_first_of("123456789") == std::string::npos;
}

template <typename T>
void Append_Floating(std::string& out, const CONVERSION_SPEC& spec, T value)
{
    // A report prints a value that rounds to zero without a sign: "-0.0 kN" reads as a force in the other sense.
    if (value < 0 || std::signbit(value)) {
        std::string probe;
        Append_Formatted(probe, Spec_Text(spec, false), value);
        if (Is_Signed_Zero_Text(probe)) {
            value = T(0);
        }
    }
    if (std::strchr("eEgG", spec.conversion) != nullptr) {
        Append_Exponent_Form(out, spec, value);
    } else {
        Append_Formatted(out, Spec_Text(spec, true), value);
    }
}

// The list is taken by reference so that the caller's position advances with each argument read.
// The type given to va_arg must match the length prefix, or this and later arguments would be
// misread. Arguments for h and hh arrive promoted to int, and the prefix kept in the text makes
// snprintf narrow them.
void Append_Signed(std::string& out, const CONVERSION_SPEC& spec, va_list& arguments)
{
    const std::string text = Spec_Text(spec, true);
    // NOLINTNEXTLINE(bugprone-branch-clone): long and the size types are one type on LP64 only
    if (spec.length == "l") {
        Append_Formatted(out, text, va_arg(arguments, long));
    } else if (spec.length == "ll" || spec.length == "q") {
        Append_Formatted(out, text, va_arg(arguments, long long));
    } else if (spec.length == "j") {
        Append_Formatted(out, text, va_arg(arguments, std::intmax_t));
    } else if (spec.length == "z" || spec.length == "t") {
        Append_Formatted(out, text, va_arg(arguments, std::ptrdiff_t));
    } else {
        Append_Formatted(out, text, va_arg(arguments, int));
    }
}

// Mirrors Append_Signed with the unsigned types, so that large values and the o, x and X forms are
// read as unsigned.
void Append_Unsigned(std::string& out, const CONVERSION_SPEC& spec, va_list& arguments)
{
    const std::string text = Spec_Text(spec, true);
    // NOLINTNEXTLINE(bugprone-branch-clone): long and the size types are one type on LP64 only
    if (spec.length == "l") {
        Append_Formatted(out, text, va_arg(arguments, unsigned long));
    } else if (spec.length == "ll" || spec.length == "q") {
        Append_Formatted(out, text, va_arg(arguments, unsigned long long));
    } else if (spec.length == "j") {
        Append_Formatted(out, text, va_arg(arguments, std::uintmax_t));
    } else if (spec.length == "z" || spec.length == "t") {
        Append_Formatted(out, text, va_arg(arguments, std::size_t));
    } else {
        Append_Formatted(out, text, va_arg(arguments, unsigned int));
    }
}

/// Formats one conversion and consumes its arguments.
void Append_Conversion(std::string& out, CONVERSION_SPEC& spec, va_list& arguments)
{
    // The width is fetched before the precision and both before the value, the order in which
    // printf callers pass them. A negative width means left-justified: -8 becomes flag '-' with
    // width 8. A negative precision counts as none.
    if (spec.width_from_argument) {
        spec.width = va_arg(arguments, int);
        if (spec.width < 0) {
            spec.flags += '-';
            spec.width = -spec.width;
        }
    }
    if (spec.precision_from_argument) {
        spec.precision = va_arg(arguments, int);
        spec.precision = spec.precision < 0 ? -1 : spec.precision;
    }
    switch (spec.conversion) {
    case '%':
        out += '%';
        break;
    case 'd':
    case 'i':
        Append_Signed(out, spec, arguments);
        break;
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        Append_Unsigned(out, spec, arguments);
        break;
    case 'c':
        if (spec.length == "l") {
            Append_Formatted(out, Spec_Text(spec, true), va_arg(arguments, std::wint_t));
        } else {
            Append_Formatted(out, Spec_Text(spec, true), va_arg(arguments, int));
        }
        break;
    case 's':
        if (spec.length == "l") {
            Append_Formatted(out, Spec_Text(spec, true), va_arg(arguments, const wchar_t*));
        } else {
            Append_Formatted(out, Spec_Text(spec, true), va_arg(arguments, const char*));
        }
        break;
    case 'p':
        Append_Formatted(out, Spec_Text(spec, true), va_arg(arguments, void*));
        break;
    // The pointer is consumed but nothing is stored through it; skipping the read would shift the
    // arguments of the conversions that follow.
    case 'n':
        (void)va_arg(arguments, void*);
        break;
    // The remaining conversions are the floating-point ones. A float argument arrives as double,
    // so only L needs another type.
    default:
        if (spec.length == "L") {
            Append_Floating(out, spec, va_arg(arguments, long double));
        } else {
            Append_Floating(out, spec, va_arg(arguments, double));
        }
        break;
    }
}

/// The report formatter's text; false for a broken format.
bool Build_Report_Text(std::string& out, const char* format, va_list arguments)
{
    // Reading from a copy leaves the caller's list where it was. The local variable is also needed
    // for the helpers' va_list reference: where va_list is an array type, a parameter of that type
    // is really a pointer and would not bind.
    va_list walk;
    va_copy(walk, arguments);
    bool ok = true;
    for (std::size_t i = 0; format[i] != '\0';) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        CONVERSION_SPEC spec;
        const std::size_t next = Parse_Conversion(format, i, spec);
        // Leaves by break rather than return so that va_end still runs. The text built so far
        // stays in out, and the callers discard it.
        if (next == 0) {
            ok = false;
            break;
        }
        Append_Conversion(out, spec, walk);
        i = next;
    }
    va_end(walk);
    return ok;
}

/// Copies text into a buffer as snprintf does and returns the snprintf result.
int Copy_as_Snprintf(char* destination, std::size_t size, const std::string& text)
{
    if (destination != nullptr && size > 0) {
        const std::size_t copied = text.size() < size - 1 ? text.size() : size - 1;
        std::memcpy(destination, text.data(), copied);
        destination[copied] = '\0';
    }
    // The full length is returned even when the copy was cut: "12345" into 4 bytes stores "123"
    // and returns 5, so a result of size or more tells of truncation.
    return static_cast<int>(text.size());
}

} // namespace

// Exponents and negative zeros appear here as the C library prints them, without the report
// changes.
int Vformat_Data_Text(char* destination, std::size_t size, const char* format, va_list arguments)
{
    return std::vsnprintf(destination, size, format, arguments);
}

int Format_Data_Text(char* destination, std::size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = Vformat_Data_Text(destination, size, format, arguments);
    va_end(arguments);
    return result;
}

int Vprint_Data_Text(std::FILE* stream, const char* format, va_list arguments)
{
    return std::vfprintf(stream, format, arguments);
}

int Vformat_Report_Text(char* destination, std::size_t size, const char* format, va_list arguments)
{
    std::string text;
    if (format == nullptr || !Build_Report_Text(text, format, arguments)) {
        // On failure the buffer is still set to an empty text, so a caller that ignores the -1
        // reads no stale contents.
        Copy_as_Snprintf(destination, size, std::string());
        return -1;
    }
    return Copy_as_Snprintf(destination, size, text);
}

int Format_Report_Text(char* destination, std::size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = Vformat_Report_Text(destination, size, format, arguments);
    va_end(arguments);
    return result;
}

std::string Vformat_Report_String(const char* format, va_list arguments)
{
    std::string text;
    if (format == nullptr || !Build_Report_Text(text, format, arguments)) {
        // An empty result can mean a null or broken format as well as a text that is really empty;
        // this form does not tell them apart.
        return std::string();
    }
    return text;
}

std::string Format_Report_String(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The result is kept in a variable so that va_end can run before the return.
    std::string text = Vformat_Report_String(format, arguments);
    va_end(arguments);
    return text;
}
