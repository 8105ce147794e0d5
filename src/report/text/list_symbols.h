#pragma once
// Bytes of the output list that stand for the symbols of engineering texts.
//
// The list is code page 850, but the report texts use a few of its bytes (box drawing and rare accented capitals that
// no German text needs) for Greek letters, relations and signs. The writers put these bytes into their texts; the
// typesetter shows each as the symbol named here. Two bytes stand for theta (0xB0 and 0xDA), two for psi (0xB8, 0xD2),
// two for chi (0xA2, 0xBC) and two for alpha (0xBA, 0xE0): the report texts of the family use both. 0xDA is
// also written for phi in a few older texts.
//
// In literals the writers spell the escape 0xCE as it reads in code page 850, and the bytes below as named constants
// or as their code page 850 letter.

#include <array>
#include <cstdint>

namespace report {

struct LIST_SYMBOL
{
    unsigned char Byte;
    char32_t Code_Point; // what the typesetter shows
    const char* Name;
};

inline constexpr unsigned char SYMBOL_PARALLEL = 0x86;
inline constexpr unsigned char SYMBOL_PERPENDICULAR = 0x87;
inline constexpr unsigned char SYMBOL_IMPLIES = 0x88; // notes behind a failed check
inline constexpr unsigned char SYMBOL_PER_MILLE = 0x89;
inline constexpr unsigned char SYMBOL_DIAMETER = 0x8C; // bar and bolt diameters
inline constexpr unsigned char SYMBOL_CHI_ALTERNATE = 0xA2;
inline constexpr unsigned char SYMBOL_DELTA = 0xA3;
inline constexpr unsigned char SYMBOL_PHI_CAPITAL = 0xA5;
inline constexpr unsigned char SYMBOL_THETA = 0xB0;
inline constexpr unsigned char SYMBOL_SIGMA_CAPITAL = 0xB2; // sums
inline constexpr unsigned char SYMBOL_PSI = 0xB8;
inline constexpr unsigned char SYMBOL_ALPHA = 0xBA;
inline constexpr unsigned char SYMBOL_BETA = 0xBB;
inline constexpr unsigned char SYMBOL_CHI = 0xBC;
inline constexpr unsigned char SYMBOL_PHI = 0xBD;
inline constexpr unsigned char SYMBOL_EPSILON = 0xBE; // the material factor of EN 1993-1-1, Table 5.2
inline constexpr unsigned char SYMBOL_GAMMA = 0xC0;   // partial factors
inline constexpr unsigned char SYMBOL_ETA = 0xC1;
inline constexpr unsigned char SYMBOL_LAMBDA = 0xC5;
inline constexpr unsigned char SYMBOL_MU = 0xC6;
inline constexpr unsigned char SYMBOL_NU = 0xC7;
inline constexpr unsigned char SYMBOL_PI = 0xC9;
inline constexpr unsigned char SYMBOL_TWIST = 0xCA; // torsional moment arrow
inline constexpr unsigned char SYMBOL_RHO = 0xCB;
inline constexpr unsigned char SYMBOL_SIGMA = 0xCC; // stresses
inline constexpr unsigned char SYMBOL_OMEGA = 0xD0;
inline constexpr unsigned char SYMBOL_XI = 0xD1;
inline constexpr unsigned char SYMBOL_PSI_ALTERNATE = 0xD2;
inline constexpr unsigned char SYMBOL_ZETA = 0xD3;
inline constexpr unsigned char SYMBOL_KAPPA = 0xD5;
inline constexpr unsigned char SYMBOL_TAU = 0xD6; // shear stresses
inline constexpr unsigned char SYMBOL_THETA_ALTERNATE = 0xDA;
inline constexpr unsigned char SYMBOL_ALPHA_ALTERNATE = 0xE0;
inline constexpr unsigned char SYMBOL_INFINITY = 0xEC;
inline constexpr unsigned char SYMBOL_GREATER_EQUAL = 0xF2;
inline constexpr unsigned char SYMBOL_LESS_EQUAL = 0xF3;
inline constexpr unsigned char SYMBOL_APPROXIMATELY = 0xF7;
inline constexpr unsigned char SYMBOL_DEGREE = 0xF8;
inline constexpr unsigned char SYMBOL_CUBED = 0xFA;
inline constexpr unsigned char SYMBOL_SQUARED = 0xFD;

/// Every symbol byte of the list with what it shows, ordered by byte.
inline constexpr std::array<LIST_SYMBOL, 40> LIST_SYMBOLS = {{
    {SYMBOL_PARALLEL, U'\u2225', "parallel"},
    {SYMBOL_PERPENDICULAR, U'\u22A5', "perpendicular"},
    {SYMBOL_IMPLIES, U'\u21D2', "implies"},
    {SYMBOL_PER_MILLE, U'\u2030', "per mille"},
    {SYMBOL_DIAMETER, U'\u00D8', "diameter"},
    {SYMBOL_CHI_ALTERNATE, U'\u03C7', "chi"},
    {SYMBOL_DELTA, U'\u0394', "Delta"},
    {SYMBOL_PHI_CAPITAL, U'\u03A6', "Phi"},
    {SYMBOL_THETA, U'\u03B8', "theta"},
    {SYMBOL_SIGMA_CAPITAL, U'\u03A3', "Sigma"},
    {SYMBOL_PSI, U'\u03C8', "psi"},
    {SYMBOL_ALPHA, U'\u03B1', "alpha"},
    {SYMBOL_BETA, U'\u03B2', "beta"},
    {SYMBOL_CHI, U'\u03C7', "chi"},
    {SYMBOL_PHI, U'\u03C6', "phi"},
    {SYMBOL_EPSILON, U'\u03B5', "epsilon"},
    {SYMBOL_GAMMA, U'\u03B3', "gamma"},
    {SYMBOL_ETA, U'\u03B7', "eta"},
    {SYMBOL_LAMBDA, U'\u03BB', "lambda"},
    {SYMBOL_MU, U'\u03BC', "mu"},
    {SYMBOL_NU, U'\u03BD', "nu"},
    {SYMBOL_PI, U'\u03C0', "pi"},
    {SYMBOL_TWIST, U'\u21BB', "twist"},
    {SYMBOL_RHO, U'\u03C1', "rho"},
    {SYMBOL_SIGMA, U'\u03C3', "sigma"},
    {SYMBOL_OMEGA, U'\u03C9', "omega"},
    {SYMBOL_XI, U'\u03BE', "xi"},
    {SYMBOL_PSI_ALTERNATE, U'\u03C8', "psi"},
    {SYMBOL_ZETA, U'\u03B6', "zeta"},
    {SYMBOL_KAPPA, U'\u03BA', "kappa"},
    {SYMBOL_TAU, U'\u03C4', "tau"},
    {SYMBOL_THETA_ALTERNATE, U'\u03B8', "theta"},
    {SYMBOL_ALPHA_ALTERNATE, U'\u03B1', "alpha"},
    {SYMBOL_INFINITY, U'\u221E', "infinity"},
    {SYMBOL_GREATER_EQUAL, U'\u2265', "greater or equal"},
    {SYMBOL_LESS_EQUAL, U'\u2264', "less or equal"},
    {SYMBOL_APPROXIMATELY, U'\u2248', "approximately equal"},
    {SYMBOL_DEGREE, U'\u00B0', "degree"},
    {SYMBOL_CUBED, U'\u00B3', "cubed"},
    {SYMBOL_SQUARED, U'\u00B2', "squared"},
}};

/// The one-byte text of a symbol, for "%s" arguments.
struct SYMBOL_TEXT
{
    char Text[2];
    constexpr explicit SYMBOL_TEXT(unsigned char byte) : Text{char(byte), 0} {}
    constexpr const char* c_str() const { return Text; }
};

} // namespace report
