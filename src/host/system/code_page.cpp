#include "host/system/code_page.h"

#include <array>
#include <cstdint>

namespace {

struct SYMBOL_BYTE
{
    unsigned char Byte;
    char32_t Code_Point;
};

/// Bytes that the family's texts use for the symbols of engineering texts in place of their code page 850
/// letter. The letters they replace (box drawing, a few accented capitals) do not occur in the German texts;
/// umlauts and sharp s keep their code page 850 bytes.
constexpr std::array<SYMBOL_BYTE, 40> FAMILY_SYMBOLS = {{
    {0x86, U'\u2225'}, // parallel to
    {0x87, U'\u22A5'}, // perpendicular to
    {0x88, U'\u21D2'}, // implies (notes behind a failed check)
    {0x89, U'\u2030'}, // per mille
    {0x8C, U'\u00D8'}, // diameter
    {0xA2, U'\u03C7'}, // chi
    {0xA3, U'\u0394'}, // Delta
    {0xA5, U'\u03A6'}, // Phi
    {0xB0, U'\u03B8'}, // theta
    {0xB2, U'\u03A3'}, // Sigma (sum rows of tables)
    {0xB8, U'\u03C8'}, // psi
    {0xBA, U'\u03B1'}, // alpha
    {0xBB, U'\u03B2'}, // beta
    {0xBC, U'\u03C7'}, // chi
    {0xBD, U'\u03C6'}, // phi
    {0xBE, U'\u03B5'}, // epsilon
    {0xC0, U'\u03B3'}, // gamma
    {0xC1, U'\u03B7'}, // eta
    {0xC5, U'\u03BB'}, // lambda
    {0xC6, U'\u03BC'}, // mu
    {0xC7, U'\u03BD'}, // nu
    {0xC9, U'\u03C0'}, // pi
    {0xCA, U'\u21BB'}, // twist
    {0xCB, U'\u03C1'}, // rho
    {0xCC, U'\u03C3'}, // sigma
    {0xD0, U'\u03C9'}, // omega
    {0xD1, U'\u03BE'}, // xi
    {0xD2, U'\u03C8'}, // psi
    {0xD3, U'\u03B6'}, // zeta
    {0xD5, U'\u03BA'}, // kappa
    {0xD6, U'\u03C4'}, // tau
    {0xDA, U'\u03B8'}, // theta
    {0xE0, U'\u03B1'}, // alpha
    {0xEC, U'\u221E'}, // infinity
    {0xF2, U'\u2265'}, // greater or equal
    {0xF3, U'\u2264'}, // less or equal
    {0xF7, U'\u2248'}, // approximately equal
    {0xF8, U'\u00B0'}, // degree
    {0xFA, U'\u00B3'}, // cubed
    {0xFD, U'\u00B2'}, // squared
}};

constexpr unsigned char First_Upper_Byte = 0x80;

/// Unicode code points of the bytes 0x80 to 0xFF of code page 850.
constexpr std::array<char32_t, 128> Upper_Half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

void Append_UTF8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// Decodes one UTF-8 character at `pos` and advances `pos`; a malformed sequence
/// (bad lead byte, missing continuation, overlong form, surrogate) gives U+FFFD and
/// advances by one byte.
char32_t Decode_UTF8(std::string_view text, std::size_t& pos)
{
    constexpr char32_t Invalid = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Lead byte pattern, payload mask, continuation bytes, smallest code point that needs them.
    struct SEQUENCE_FORM
    {
        unsigned char Mask, Pattern, Payload;
        std::size_t Continuation;
        char32_t Smallest;
    };
    constexpr std::array<SEQUENCE_FORM, 3> Forms = {{
        {0xE0, 0xC0, 0x1F, 1, 0x80},
        {0xF0, 0xE0, 0x0F, 2, 0x800},
        {0xF8, 0xF0, 0x07, 3, 0x10000},
    }};
    const SEQUENCE_FORM* form = nullptr;
    for (const SEQUENCE_FORM& candidate : Forms) {
        if ((lead & candidate.Mask) == candidate.Pattern) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        ++pos;
        return Invalid;
    }
    const std::size_t continuation = form->Continuation;
    const char32_t smallest = form->Smallest;
    char32_t c = lead & form->Payload;
    if (pos + continuation >= text.size()) {
        ++pos;
        return Invalid;
    }
    for (std::size_t i = 1; i <= continuation; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return Invalid;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return Invalid;
    }
    pos += continuation + 1;
    return c;
}

} // namespace

char32_t CP850_Code_Point(unsigned char byte)
{
    return byte < First_Upper_Byte ? char32_t{byte} : Upper_Half[byte - First_Upper_Byte];
}

std::string Convert_CP850_to_UTF8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char byte : text) {
        Append_UTF8(out, CP850_Code_Point(static_cast<unsigned char>(byte)));
    }
    return out;
}

char32_t Family_Text_Code_Point(unsigned char byte)
{
    for (const SYMBOL_BYTE& symbol : FAMILY_SYMBOLS) {
        if (symbol.Byte == byte) {
            return symbol.Code_Point;
        }
    }
    return CP850_Code_Point(byte);
}

std::string Convert_Family_Text_to_UTF8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char byte : text) {
        Append_UTF8(out, Family_Text_Code_Point(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string Convert_UTF8_to_CP850(std::string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = Decode_UTF8(text, pos);
        if (c < First_Upper_Byte) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = replacement;
        for (std::size_t i = 0; i < Upper_Half.size(); ++i) {
            if (Upper_Half[i] == c) {
                mapped = static_cast<char>(First_Upper_Byte + i);
                break;
            }
        }
        out += mapped;
    }
    return out;
}
