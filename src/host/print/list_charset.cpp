#include "host/print/list_charset.h"

#include <array>

namespace print {
namespace {

/// Code page 850, bytes 0x80 to 0xFF.
constexpr std::array<char32_t, 128> CP850_UPPER = {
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

struct SYMBOL_BYTE
{
    unsigned char Byte;
    char32_t Code_Point;
};

/// Bytes that the list shows as symbols instead of their code page 850 letter.
/// The letters they replace (box drawing, a few accented capitals) do not
/// occur in the German report texts; umlauts and sharp s keep their code page 850 bytes.
constexpr std::array<SYMBOL_BYTE, 40> LIST_SYMBOLS = {{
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

constexpr std::array<char32_t, 256> Build_List_Charset()
{
    std::array<char32_t, 256> table{};
    for (unsigned i = 0; i < 0x80; ++i) {
        table[i] = (i < 0x20 || i == 0x7F) ? U' ' : char32_t(i);
    }
    for (unsigned i = 0; i < 0x80; ++i) {
        table[0x80 + i] = CP850_UPPER[i];
    }
    for (const SYMBOL_BYTE& symbol : LIST_SYMBOLS) {
        table[symbol.Byte] = symbol.Code_Point;
    }
    return table;
}

constexpr std::array<char32_t, 256> LIST_CHARSET = Build_List_Charset();

} // namespace

char32_t List_Byte_to_Unicode(unsigned char byte)
{
    return LIST_CHARSET[byte];
}

void Append_UTF8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string List_Text_to_UTF8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        Append_UTF8(out, List_Byte_to_Unicode(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace print
