/*
 * Edits short C strings in place for record fields, removes the list's mark-up from texts or turns
 * its escapes into plain characters, and decides whether a stored record is too new for the
 * program. The in-place string functions accept a null text. Mark-up removal measures each code
 * with one helper, and conversion maps the remaining bytes through another. Setting the EC 3 annex
 * edition stores a global and then calls an installed listener, while the message formatter reuses
 * one static buffer.
 */
#include "report/text/text_records.h"

#include "base/text_format.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"

#include <array>
#include <cctype>
#include <cstdarg>
#include <cstring>

int Batch_Mode = 0;
int Data_Imported = 0;
int EC3_NAD_Version = 0;

namespace {

constexpr int NEWEST_FAMILY_VERSION = 9998; // records above come from newer tools of the family and are read
constexpr std::size_t MESSAGE_BUFFER_SIZE = 100;
constexpr unsigned char MARKUP_ESCAPE = 0xCE;

EC3_NAD_VERSION_LISTENER EC3_NAD_Version_Listener = nullptr;

/// Windows code page 1252, bytes 0x80 to 0x9F (0 where the code page has no character).
constexpr std::array<char32_t, 32> CP1252_80_9F = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

struct REPLACEMENT
{
    unsigned char From;
    unsigned char To;
};

/// Code page 850 bytes whose character code page 1252 lacks (box drawing, blocks) and what they become, and the
/// three control bytes that stand for the currency, pilcrow and section signs.
constexpr std::array<REPLACEMENT, 35> CP1252_REPLACEMENTS = {{
    {0xB0, '_'},  {0xB1, '_'},  {0xB2, '_'},  {0xDB, '_'},  {0xDC, '_'},  {0xF2, '_'},  {0xFE, '_'},
    {0xB3, 0xA6}, {0xB4, 0xA6}, {0xB9, 0xA6}, {0xBA, 0xA6}, {0xCC, 0xA6}, {0xBB, '+'},  {0xBC, '+'},
    {0xBF, '+'},  {0xC0, '+'},  {0xC3, '+'},  {0xC5, '+'},  {0xC8, '+'},  {0xC9, '+'},  {0xCE, '+'},
    {0xD9, '+'},  {0xDA, '+'},  {0xC1, '-'},  {0xC2, '-'},  {0xC4, '-'},  {0xCA, '-'},  {0xCB, '-'},
    {0xCD, '-'},  {0xD5, 'i'},  {0xDF, 0xB7}, {0xFF, ' '},  {0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7},
}};

// The replacement table comes first because it also holds 0x0F, 0x14 and 0x15, which the ASCII
// test would otherwise pass unchanged. Other bytes from 0x80 go through their Unicode code point:
// 0x80 is U+00C7 and gives 0xC7, while 0x9F is U+0192, found at index 3 of the table and returned
// as 0x83.
unsigned char To_CP1252(unsigned char byte)
{
    for (const REPLACEMENT& r : CP1252_REPLACEMENTS) {
        if (r.From == byte) {
            return r.To;
        }
    }
    if (byte < 0x80) {
        return byte;
    }
    const char32_t code_point = CP850_Code_Point(byte);
    if (code_point >= 0xA0 && code_point <= 0xFF) {
        return static_cast<unsigned char>(code_point);
    }
    for (std::size_t i = 0; i < CP1252_80_9F.size(); ++i) {
        if (CP1252_80_9F[i] == code_point) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    // One byte still yields one byte here, so a converted text keeps its length.
    return '_';
}

/// Length of the mark-up code that starts at text[i] (an escape byte): the escape and one byte, or a group in braces
/// up to its matching brace (ending early before a line end or at the text's end).
std::size_t Markup_Length(const char* text, std::size_t i, std::size_t length)
{
    if (i + 1 >= length) {
        return length - i;
    }
    if (text[i + 1] != '{') {
        return 2;
    }
    // Depth counts nested braces so that an inner group does not end the code: for an escape
    // followed by {a{b}c} it runs 1, 2, 1, 0 and the length is 8.
    int depth = 0;
    std::size_t j = i + 1;
    for (; j < length && text[j] != '\n'; ++j) {
        if (text[j] == '{') {
            ++depth;
        } else if (text[j] == '}' && --depth == 0) {
            return j + 1 - i;
        }
    }
    return j - i;
}

} // namespace

int Blank_to_Tilde(char* text)
{
    for (char* c = text; c && *c; ++c) {
        if (*c == ' ') {
            *c = '~';
        }
    }
    return 1;
}

// The tildes are replaced even when 0 is returned, so a stored "~" becomes one blank and only the
// result tells the caller that the name is empty.
int Tilde_to_Blank(char* text)
{
    if (!text || !*text) {
        return 0;
    }
    bool only_tildes = true;
    for (char* c = text; *c; ++c) {
        if (*c == '~') {
            *c = ' ';
        } else {
            only_tildes = false;
        }
    }
    return only_tildes ? 0 : 1;
}

int Trim_Blanks(char* text)
{
    if (!text || !*text) {
        return 0;
    }
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') {
        text[--length] = 0;
    }
    std::size_t start = 0;
    while (text[start] == ' ') {
        ++start;
    }
    // Source and target overlap, hence memmove, and the + 1 carries the terminator along: "  ab "
    // is cut to length 4 with start 2, so 3 bytes move. A text of blanks only is already empty
    // here and still returns 1.
    std::memmove(text, text + start, length - start + 1);
    return 1;
}

int Remove_Blanks(char* text)
{
    Trim_Blanks(text);
    if (!text) {
        return 0;
    }
    char* out = text;
    for (const char* c = text; *c; ++c) {
        if (*c != ' ') {
            *out++ = *c;
        }
    }
    *out = 0;
    return *text ? 1 : 0;
}

// The buffer must own at least size bytes, since it is filled to its end: with size 5, "ab" gets
// two blanks and the terminator. The test for size 0 keeps size - 1 from wrapping round to a huge
// value.
void Pad_String(char* text, std::size_t size)
{
    if (!text || size == 0) {
        return;
    }
    std::size_t length = strnlen(text, size - 1);
    while (length < size - 1) {
        text[length++] = ' ';
    }
    text[size - 1] = 0;
}

void Convert_to_Upper(char* text)
{
    for (char* c = text; c && *c; ++c) {
        if (*c >= 'a' && *c <= 'z') {
            *c = char(*c - 'a' + 'A');
        }
    }
}

void Copy_String_Bounded(char* target, const char* source, std::size_t size)
{
    // The target's first byte is read here, so the target must already hold a text before the
    // call.
    if (!target || !source || !*source || !*target || size == 0) {
        return;
    }
    const std::size_t length = strnlen(source, size - 1);
    std::memcpy(target, source, length);
    target[length] = 0;
}

const char* Format_Message_Buffer(const char* format, ...)
{
    static char buffer[MESSAGE_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    const int length = Vformat_Report_Text(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (length < 0 || std::size_t(length) >= MESSAGE_BUFFER_SIZE) {
        buffer[0] = 0;
    }
    return buffer;
}

void Strip_OLI_Markup(char* text, int strip, int convert)
{
    if (!text) {
        return;
    }
    std::size_t length = std::strlen(text);
    // Stripping has to come before converting, because To_CP1252 turns the escape byte 0xCE into
    // '+' and the codes could then no longer be found.
    if (strip) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < length;) {
            if (static_cast<unsigned char>(text[i]) == MARKUP_ESCAPE) {
                i += Markup_Length(text, i, length);
            } else {
                text[out++] = text[i++];
            }
        }
        text[out] = 0;
        length = out;
    }
    if (convert) {
        for (std::size_t i = 0; i < length; ++i) {
            text[i] = char(To_CP1252(static_cast<unsigned char>(text[i])));
        }
    }
}

std::string OLI_Plain_Text(std::string_view text)
{
    std::string plain(text);
    for (char& c : plain) {
        if (static_cast<unsigned char>(c) == MARKUP_ESCAPE) {
            c = '+';
        }
    }
    return plain;
}

void Neutralise_OLI_Markup(char* text)
{
    for (; text != nullptr && *text != '\0'; ++text) {
        if (static_cast<unsigned char>(*text) == MARKUP_ESCAPE) {
            *text = '+';
        }
    }
}

int Check_Data_Version(int stored_version, int program_version, int import)
{
    // With program version 10, a record of version 10 passes and 11 is refused, while 9999 passes
    // whatever the program version. 9998 itself still counts as an ordinary version.
    if (stored_version <= program_version || stored_version > NEWEST_FAMILY_VERSION) {
        return 1;
    }
    if (!Batch_Mode) {
        if (import) {
            PrintMessage("%s", "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                               "Bitte fordern Sie eine neue Programmversion an.");
        } else {
            PrintMessage("%s", "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                               "Bitte aktualisieren Sie das Programm.");
        }
    }
    return 0;
}

EC3_NAD_VERSION_LISTENER Install_EC3_NAD_Version_Listener(EC3_NAD_VERSION_LISTENER listener)
{
    const EC3_NAD_VERSION_LISTENER previous = EC3_NAD_Version_Listener;
    EC3_NAD_Version_Listener = listener;
    return previous;
}

// The global is stored before the listener runs, so a listener that reads it sees the new edition.
// Assigning EC3_NAD_Version directly skips the listener.
void Set_EC3_NAD_Version(int version)
{
    EC3_NAD_Version = version;
    if (EC3_NAD_Version_Listener) {
        EC3_NAD_Version_Listener(version);
    }
}

void Get_Fixed_Pair_18_24(int, double* first, double* second)
{
    if (first) {
        *first = 18.0;
    }
    if (second) {
        *second = 24.0;
    }
}
