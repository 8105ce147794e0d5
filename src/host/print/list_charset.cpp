#include "host/print/list_charset.h"

#include "host/system/code_page.h"

#include <array>

namespace print {
namespace {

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

/// The list's character set: control bytes as blanks, the symbol bytes, code page 850 otherwise.
std::array<char32_t, 256> Build_List_Charset()
{
    std::array<char32_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        table[i] = (i < 0x20 || i == 0x7F) ? U' ' : CP850_Code_Point(static_cast<unsigned char>(i));
    }
    for (const SYMBOL_BYTE& symbol : LIST_SYMBOLS) {
        table[symbol.Byte] = symbol.Code_Point;
    }
    return table;
}

const std::array<char32_t, 256> LIST_CHARSET = Build_List_Charset();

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
