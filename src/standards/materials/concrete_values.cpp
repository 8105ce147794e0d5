/*
 * Supplies concrete and reinforcing-steel properties for several design standards, from two
 * constant tables or from formulas. The code argument picks the branch: the codes for which
 * Is_Table_Code holds read strains and exponents from class rows, DIN 1045 (7.88) uses fixed
 * values, and the others, negative ones mostly included, use the EN 1992-1-1 formulas. The strain
 * functions return compression strains as negative per mille and write the ultimate strain through
 * an optional pointer. The numeric functions keep no state, but Get_Concrete_Class_Name and
 * Format_n_Value return static buffers that their next call overwrites.
 */
#include "standards/materials/concrete_values.h"

#include "standards/annex/nad_ec2.h"
#include "standards/materials/steel_plate.h"

#include "report/text/text_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

/// One concrete class: strengths N/mm², strains ‰ (magnitudes), for the table codes 1 and 3.
struct CLASS_ROW
{
    // The leading blank belongs to the printed name.
    const char* Name;
    double F_ck;
    double E_cm;  ///< tabulated, used by code 3
    double F_ctm; ///< tabulated, used by code 3; 0: 0.25 β_WN^(2/3)
    double N;
    double Eps_c1, Eps_cu1, Eps_c2, Eps_cu2, Eps_c3;
};

constexpr double B = 0.0; // the B classes take f_ctm from β_WN
// The position of a row is its class index: B classes, C classes, Austrian classes, then the user
// class. Index 8 is C25/30, for example. Beta_WN and Austrian_Tau_d run parallel to parts of this
// list. A dropped row would still compile, since std::array zero-fills the end, but would shift
// the indices after it.
constexpr std::array<CLASS_ROW, Concrete_Class_Count> Classes = {{
    {" B15", 12, 26000, B, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" B25", 20, 30000, B, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" B35", 28, 34000, B, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" B45", 33, 37000, B, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" B55", 36, 39000, B, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" C12/15", 12, 21800, 1.6, 2.0, 1.8, 3.5, 2.0, 3.5, 1.35},
    {" C16/20", 16, 23400, 1.9, 2.0, 1.9, 3.5, 2.0, 3.5, 1.35},
    {" C20/25", 20, 24900, 2.2, 2.0, 2.1, 3.5, 2.0, 3.5, 1.35},
    {" C25/30", 25, 26700, 2.6, 2.0, 2.2, 3.5, 2.0, 3.5, 1.35},
    {" C30/37", 30, 28300, 2.9, 2.0, 2.3, 3.5, 2.0, 3.5, 1.35},
    {" C35/45", 35, 29900, 3.2, 2.0, 2.4, 3.5, 2.0, 3.5, 1.35},
    {" C40/50", 40, 31400, 3.5, 2.0, 2.5, 3.5, 2.0, 3.5, 1.35},
    {" C45/55", 45, 32800, 3.8, 2.0, 2.55, 3.5, 2.0, 3.5, 1.35},
    {" C50/60", 50, 34300, 4.1, 2.0, 2.6, 3.5, 2.0, 3.5, 1.35},
    {" C55/67", 55, 35700, 4.2, 2.0, 2.65, 3.4, 2.03, 3.1, 1.35},
    {" C60/75", 60, 37000, 4.4, 1.9, 2.7, 3.3, 2.06, 2.7, 1.4},
    {" C70/85", 70, 39700, 4.6, 1.8, 2.8, 3.2, 2.1, 2.5, 1.5},
    {" C80/95", 80, 42300, 4.8, 1.7, 2.9, 3.1, 2.14, 2.4, 1.6},
    {" C90/105", 90, 43800, 5.0, 1.6, 2.95, 3.0, 2.17, 2.3, 1.65},
    {" C100/115", 100, 45200, 5.2, 1.55, 3.0, 3.0, 2.2, 2.2, 1.7},
    {" Ö-B15", 11.3, 26000, 1.6, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-B20", 15.0, 27500, 1.9, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-B25", 18.8, 29000, 2.2, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-B30", 22.5, 30500, 2.6, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-C30/37", 27.8, 32000, 2.9, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-B40", 30.0, 32500, 3.0, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-C35/45", 33.8, 34000, 3.3, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-B50", 37.5, 35000, 3.5, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-C45/55", 41.3, 36000, 3.8, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" Ö-B60", 45.0, 37000, 4.1, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
    {" frei", 0, 0, 0, 2.0, 2.0, 3.5, 2.0, 3.5, 2.0},
}};

/// β_WN of the B classes of DIN 1045 (7.88).
constexpr double Beta_WN[] = {15, 25, 35, 45, 55};
// Bounds both the B rows at the head of Classes and the entries of Beta_WN, so the three change
// together.
constexpr int B_Class_Count = 5;
/// τ_d of the Austrian classes (N/mm²).
constexpr double Austrian_Tau_d[] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

struct STEEL_ROW
{
    const char* Name;
    double F_yk;
    double K;      ///< f_tk / f_yk
    double Eps_uk; ///< ‰
    double E_s;
    int Class_B;
};
// The row position is the grade. The user grade has no row, hence the count less one, and each
// lookup must test against Steel_Grade_User first.
constexpr std::array<STEEL_ROW, Reinforcing_Steel_Count - 1> Steels = {{
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},
    {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},
    {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},
    {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger", 420, 1.0, 25, 200000, 0},
    {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},
    {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},
    {" Ö-BSt 550", 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600", 600, 1.0, 20, 200000, 0},
}};
constexpr int Old_Steel_Count = 3;

// Strengths arrive as floating-point input, so a class counts as hit within this distance instead
// of on equality.
constexpr double Tolerance = 0.001;
constexpr double Normal_Eps_c2 = 2.0; // ‰
constexpr double Normal_Eps_cu2 = 3.5;
/// Above this f_ck the strength-dependent formulas of EN 1992-1-1 Table 3.1 hold (N/mm²).
constexpr double High_Strength_f_ck = 50.0;
/// DIN 1045-1: the logarithmic f_ctm from C55/67 on.
constexpr double Log_f_ctm_From = 54.9;
/// f_cm = f_ck + 8 N/mm² (EN 1992-1-1 Table 3.1).
constexpr double Mean_Strength_Margin = 8.0;
constexpr double DIN1045_Mean_Margin = 5.0;

bool Is_B_Class(int index)
{
    return index >= 0 && index < B_Class_Count;
}

// True for the C and the Austrian classes. B classes and the user class are excluded, as their
// rows are not read directly by the table codes.
bool Is_Table_Class(int index)
{
    return index >= Concrete_First_C_Class && index < Concrete_User_Class;
}

bool Is_Lightweight(double density)
{
    return density < Lightweight_Density_Limit;
}

/// The class index of a row of the strength list; -1 when no row fits.
int Class_of_Strength(double f_ck)
{
    constexpr int C_Count = Concrete_First_Austrian_Class - Concrete_First_C_Class;
    constexpr int Rows = C_Count + (Concrete_User_Class - Concrete_First_Austrian_Class);
    // The C classes come first in the list, then the Austrian ones. The order decides ties: 30
    // N/mm² fits both C30/37 and Ö-B40 and gives C30/37.
    auto class_of = [](int row) {
        return row < C_Count ? Concrete_First_C_Class + row : Concrete_First_Austrian_Class + row - C_Count;
    };
    // Exact matches go first over the whole list. Without this pass 22.5 N/mm² would end at C25/30
    // in the next loop instead of at its own row Ö-B30.
    for (int row = 0; row < Rows; ++row) {
        if (std::fabs(Classes[std::size_t(class_of(row))].F_ck - f_ck) <= Tolerance) {
            return class_of(row);
        }
    }
    // Otherwise the first row that is not weaker, with 0.1 N/mm² of slack: 27 gives C30/37, 25.05
    // still C25/30. Zero and negative strengths give the first row; above the slack of C100/115
    // nothing fits and the result is -1.
    for (int row = 0; row < Rows; ++row) {
        if (f_ck < Classes[std::size_t(class_of(row))].F_ck + 0.1) {
            return class_of(row);
        }
    }
    return -1;
}

/// The table row of codes 1 to 3: the class itself, or for the user class the row of its strength; null when none.
const CLASS_ROW* Table_Row(int index, double f_ck)
{
    if (Is_Table_Class(index)) {
        return &Classes[std::size_t(index)];
    }
    // The user class borrows the row of its strength, so 27 N/mm² uses the strains and the
    // exponent of C30/37.
    if (index >= Concrete_User_Class) {
        const int found = Class_of_Strength(f_ck);
        return found >= 0 ? &Classes[std::size_t(found)] : nullptr;
    }
    // B classes and negative indices get no row; the callers then keep their default values.
    return nullptr;
}

// Relies on the table codes being consecutive. Negative codes and the EN 1992 codes fall outside
// and take the formulas.
bool Is_Table_Code(int code)
{
    return code >= CONCRETE_DIN1045_1 && code <= CONCRETE_AUSTRIA;
}

// Unlike Calc_Concrete_f_cm, this depends neither on the code nor on the density. Below 12 N/mm²
// nothing is added, so the result jumps: 11.3 stays 11.3, while 12 becomes 20.
double Mean_Strength_for_Modulus(double f_ck)
{
    return f_ck >= 12.0 ? f_ck + Mean_Strength_Margin : f_ck;
}

// Modulus reduction for density: a density ratio of 0.8 leaves 0.64 of the modulus.
double Eta_E(double density)
{
    const double r = density / Normal_Concrete_Density;
    return r * r;
}

} // namespace

// Returns a static buffer, so two names cannot be held at once without copying. An index outside
// the list gives an empty text.
const char* Get_Concrete_Class_Name(int index)
{
    static char text[32];
    text[0] = '\0';
    if (index == Concrete_User_Class) {
        std::snprintf(text, sizeof text, "%s", "frei");
    } else if (index >= 0 && index < Concrete_User_Class) {
        std::snprintf(text, sizeof text, "%s", Classes[std::size_t(index)].Name);
    }
    return text;
}

// Returns string constants that stay valid. The argument bending matters just for the user grade;
// an unknown grade gives an empty text.
const char* Get_Reinforcing_Steel_Name(int grade, int bending)
{
    if (grade == Steel_Grade_User) {
        return bending != 0 ? "Biegebemessung" : "frei";
    }
    return grade >= 0 && grade < Steel_Grade_User ? Steels[std::size_t(grade)].Name : "";
}

// Kind 0 gives the cube strength β_WN of a B class, any other kind f_ck: index 1 (B25) gives 25 or
// 20. Indices without a value, the user class among them, give 0.
double Get_Concrete_Class_Strength(int kind, int index)
{
    if (kind == 0) {
        return Is_B_Class(index) ? Beta_WN[index] : 0.0;
    }
    return index >= 0 && index < Concrete_User_Class ? Classes[std::size_t(index)].F_ck : 0.0;
}

// Converts a class index into a position in the list of C and Austrian classes, which omits the B
// classes. 30 N/mm² is class index 9 and row 4; 22.5 is class index 23 and row 18. A strength that
// fits no row gives the last row, 24.
int Find_Concrete_Strength_Row(double f_ck)
{
    constexpr int Last_Row = 24;
    const int found = Class_of_Strength(f_ck);
    if (found < 0) {
        return Last_Row;
    }
    return found < Concrete_First_Austrian_Class
               ? found - Concrete_First_C_Class
               : found - Concrete_First_Austrian_Class + (Concrete_First_Austrian_Class - Concrete_First_C_Class);
}

// Rounds up to the next B class: β_WN = 30 gives B35. The loops leave out B55 because it is the
// result for whatever remains, larger values included.
int Find_DIN1045_Class(double beta_WN)
{
    for (int i = 0; i < B_Class_Count - 1; ++i) {
        if (std::fabs(beta_WN - Beta_WN[i]) <= Tolerance) {
            return i;
        }
    }
    for (int i = 0; i < B_Class_Count - 1; ++i) {
        if (beta_WN < Beta_WN[i] + 0.1) {
            return i;
        }
    }
    return B_Class_Count - 1;
}

// Strength and strain factor for lightweight concrete; a density ratio of 0.8 gives 0.88. It is
// not capped and exceeds 1 above the normal density, so callers apply it after testing for
// lightweight concrete.
double Calc_Concrete_Density_Factor(double density)
{
    return 0.40 + 0.60 * density / Normal_Concrete_Density;
}

double Calc_Concrete_f_cm(int code, double f_ck, double density)
{
    // This test comes before the code is looked at, so weaker concrete gets no addition under any
    // standard.
    if (f_ck < 12.0) {
        return f_ck;
    }
    if (code == CONCRETE_DIN1045_1988) {
        return f_ck + DIN1045_Mean_Margin;
    }
    if ((code < 0 || code == CONCRETE_EN1992) && Is_Lightweight(density) && f_ck < 20.0) {
        // The addition rises from 5 N/mm² at 12 to 8 N/mm² at 20 (lightweight classes LC12/13 to LC16/18).
        const double d = f_ck - 12.0;
        // At f_ck = 16, d is 4 and the addition 0.5 + 0.5 + 5 = 6, giving 22 N/mm². At 20 the
        // addition is 2 + 1 + 5 = 8, which joins the general rule without a jump.
        return f_ck + d * d / 32.0 + d / 8.0 + 5.0;
    }
    return f_ck + Mean_Strength_Margin;
}

// The ratio E_cm / E_c0. For DIN 1045-1, f_cm = 38 gives 0.8 + 38/440 = 0.886, and the cap of 1 is
// reached at 88 N/mm². Codes without a distinction between the two moduli give 1.
double Get_Concrete_Modulus_Ratio(int code, double f_cm)
{
    if (code == CONCRETE_DIN1045_1) {
        // DIN 1045-1: α_i = 0.8 + 0.2 f_cm / 88 <= 1.0.
        return f_cm < 0.0 ? 0.8 : std::min(1.0, 0.8 + f_cm / 440.0);
    }
    return code == CONCRETE_EN1992 ? 1.0 / 1.05 : 1.0;
}

// Works out both moduli in one place so that they stay consistent; E_c0 may be null. The class
// index matters for DIN 1045 (7.88) and the Austrian code, whose values come from the table
// without a density reduction.
double Calc_Concrete_E_cm_and_E_c0(int code, int index, double f_ck, double density, double* E_c0)
{
    const double f_cm = Mean_Strength_for_Modulus(f_ck);
    double E_cm = 0.0;
    double tangent = 0.0;
    if (code == CONCRETE_DIN1045_1988) {
        // This code has moduli for the B classes alone; any other index gives 0, which callers
        // must be ready for.
        E_cm = tangent = Is_B_Class(index) ? Classes[std::size_t(index)].E_cm : 0.0;
    } else if (code == CONCRETE_AUSTRIA) {
        if (index >= 0 && index < Concrete_User_Class) {
            E_cm = Classes[std::size_t(index)].E_cm;
        } else {
            E_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3);
        }
        tangent = E_cm;
    } else if (code == CONCRETE_DIN1045_1 || code == CONCRETE_CODE_2) {
        // DIN 1045-1: E_c0m = 9500 f_cm^(1/3).
        tangent = 9500.0 * std::cbrt(f_cm) * Eta_E(density);
        // For f_ck = 30, f_cm is 38 and E_c0 about 31940; times 0.886 this is about 28310 N/mm²,
        // close to the tabulated 28300 of C30/37. CONCRETE_CODE_2 uses the tangent modulus
        // unreduced.
        E_cm = code == CONCRETE_DIN1045_1 ? tangent * Get_Concrete_Modulus_Ratio(code, f_cm) : tangent;
    } else {
        // EN 1992-1-1 Table 3.1: E_cm = 22000 (f_cm/10)^0.3; E_c0 = 1.05 E_cm (3.1.5).
        E_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3) * Eta_E(density);
        // For normal concrete with f_ck = 30, E_cm is about 32840 and E_c0 about 34480 N/mm².
        tangent = 1.05 * E_cm;
    }
    if (E_c0 != nullptr) {
        *E_c0 = tangent;
    }
    return E_cm;
}

double Calc_Concrete_E_c0(int code, int index, double f_ck, double density)
{
    double E_c0 = 0.0;
    Calc_Concrete_E_cm_and_E_c0(code, index, f_ck, density, &E_c0);
    return E_c0;
}

// The plasticity number k = E_c0 · |ε_c1| / f_cm, with 1000 turning per mille into a plain strain.
// E_cm must belong to the same code, as E_c0 is derived back from it, and f_cm must not be 0. EN
// 1992 with E_cm = 32840, ε_c1 = -2.16 and f_cm = 38 gives about 1.96.
double Calc_Concrete_Nonlinear_k(int code, double f_cm, double E_cm, double eps_c1)
{
    double E_c0 = E_cm;
    double bound = 1.0;
    if (code == CONCRETE_DIN1045_1) {
        const double alpha_i = Get_Concrete_Modulus_Ratio(code, f_cm);
        E_c0 = E_cm / alpha_i;
        bound = 1.0 / alpha_i;
    } else if (code == CONCRETE_EN1992) {
        E_c0 = 1.05 * E_cm;
        bound = 1.05;
    }
    // The lower bound is the ratio E_c0 / E_cm of the chosen code, and 1 where both moduli are
    // equal.
    return std::max(bound, E_c0 * std::fabs(eps_c1) / (1000.0 * f_cm));
}

// Returns ε_c2 and writes ε_cu2, both negative. The work is done with magnitudes and the sign is
// set at the end, so the min and max below compare positive numbers.
double Get_Concrete_Parabola_Strains(int code, int index, double f_ck, double density, double* eps_cu2)
{
    double c2 = Normal_Eps_c2;
    double cu2 = Normal_Eps_cu2;
    const double eta_1 = Calc_Concrete_Density_Factor(density);
    if (code == CONCRETE_DIN1045_1988) {
        // the defaults
    } else if (Is_Table_Code(code)) {
        if (const CLASS_ROW* row = Table_Row(index, f_ck)) {
            c2 = row->Eps_c2;
            cu2 = row->Eps_cu2;
        }
        if (Is_Lightweight(density)) {
            // The table codes cap the ultimate strain: with a factor of 0.88 the cap is 3.08 ‰,
            // which lowers 3.5 but leaves the 2.7 of C60/75 alone. The formula branch multiplies
            // instead.
            cu2 = std::min(cu2, Normal_Eps_cu2 * eta_1);
        }
    } else {
        if (f_ck > High_Strength_f_ck) {
            // EN 1992-1-1 Table 3.1: ε_c2 = 2.0 + 0.085 (f_ck - 50)^0.53, ε_cu2 = 2.6 + 35 ((90 - f_ck)/100)^4.
            c2 = std::min(2.6, 2.0 + 0.085 * std::pow(f_ck - 50.0, 0.53));
            // For f_ck = 60 this gives 2.6 + 35 · 0.3⁴ = 2.88 ‰, with ε_c2 at about 2.29 ‰.
            cu2 = 2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4);
        }
        if (Is_Lightweight(density)) {
            cu2 *= eta_1;
        }
        // The lightweight reduction can push ε_cu2 below ε_c2. At f_ck = 80 and a factor of 0.88,
        // 2.60 falls to 2.29 and is raised again to ε_c2 = 2.52, so the constant part of the
        // diagram shrinks to nothing but does not turn negative.
        cu2 = std::max(cu2, c2);
    }
    if (eps_cu2 != nullptr) {
        *eps_cu2 = -cu2;
    }
    return -c2;
}

// Same sign and pointer rules as the parabola strains. The initial 1.75 and 3.5 are the EN 1992
// values up to 50 N/mm².
double Get_Concrete_Bilinear_Strains(int code, int index, double f_ck, double density, double* eps_cu3)
{
    double c3 = 1.75;
    double cu3 = Normal_Eps_cu2;
    const double eta_1 = Calc_Concrete_Density_Factor(density);
    if (code == CONCRETE_DIN1045_1988) {
        c3 = 1.35;
    } else if (Is_Table_Code(code)) {
        const CLASS_ROW* row = Table_Row(index, f_ck);
        // The table has no separate ultimate strain for the bilinear diagram, so Eps_cu2 serves
        // here as well. Without a row the pair is 2.0 and 3.5 ‰.
        c3 = row != nullptr ? row->Eps_c3 : Normal_Eps_c2;
        cu3 = row != nullptr ? row->Eps_cu2 : Normal_Eps_cu2;
    } else if (f_ck > High_Strength_f_ck) {
        // ε_c3 = 1.75 + 0.55 (f_ck - 50)/40, reaching 2.4 at f_ck = 97.27 N/mm².
        constexpr double Limit_f_ck = 97.27272727272725;
        c3 = f_ck <= Limit_f_ck ? 1.75 + 0.55 * (f_ck - 50.0) / 40.0 : 2.4;
        cu3 = 2.6;
    }
    // One cap for the table codes and the formulas alike, unlike the parabola strains, where the
    // formula branch multiplies.
    if (code != CONCRETE_DIN1045_1988 && Is_Lightweight(density)) {
        cu3 = std::min(cu3, Normal_Eps_cu2 * eta_1);
    }
    if (eps_cu3 != nullptr) {
        *eps_cu3 = -cu3;
    }
    return -c3;
}

double Get_Concrete_Peak_Strains(int code, int index, double f_ck, double density, double* eps_cu1)
{
    // A negative code has to become EN 1992 here, because the range test for lightweight concrete
    // below would otherwise miss it.
    const int c = code < 0 ? CONCRETE_EN1992 : code;
    double c1 = Normal_Eps_c2;
    double cu1 = Normal_Eps_cu2;
    if (c == CONCRETE_DIN1045_1988) {
        // the defaults
    } else if (Is_Lightweight(density) && c >= CONCRETE_DIN1045_1 && c <= CONCRETE_EN1992) {
        const double f_cm = Calc_Concrete_f_cm(c, f_ck, density);
        const double E_cm = Calc_Concrete_E_cm_and_E_c0(c, index, f_ck, density, nullptr);
        // Lightweight concrete is linear up to its peak and ends there, so both strains are f_cm /
        // E_cm: 33 over 20000 N/mm² gives 1.65 ‰. A zero modulus gives 0 instead of a division by
        // zero.
        c1 = cu1 = E_cm > 0.0 ? 1000.0 * f_cm / E_cm : 0.0;
    } else if (Is_Table_Code(c)) {
        if (const CLASS_ROW* row = Table_Row(index, f_ck)) {
            c1 = row->Eps_c1;
            cu1 = row->Eps_cu1;
        }
    } else {
        // EN 1992-1-1 Table 3.1: ε_c1 = 0.7 f_cm^0.31 <= 2.8, ε_cu1 = 2.8 + 27 ((98 - f_cm)/100)^4 above C50/60.
        const double f_cm = Calc_Concrete_f_cm(c, f_ck, density);
        const double power = std::pow(f_cm, 0.31);
        // 0.7 · 4 = 2.8, so testing the power against 4 is the cap on ε_c1.
        c1 = power > 4.0 ? 2.8 : 0.7 * power;
        // For f_ck = 60, f_cm is 68 and ε_cu1 = 2.8 + 27 · 0.3⁴ = 3.02 ‰.
        cu1 = f_ck <= High_Strength_f_ck ? Normal_Eps_cu2 : 2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4);
    }
    if (eps_cu1 != nullptr) {
        *eps_cu1 = -cu1;
    }
    return -c1;
}

// The exponent of the parabola-rectangle diagram. The formula gives 1.999 at 50 N/mm², so it joins
// the constant 2.0 practically without a jump; at 60 it gives 1.59.
double Get_Concrete_Exponent_n(int code, int index, double f_ck)
{
    if (code == CONCRETE_DIN1045_1988) {
        return 2.0;
    }
    if (Is_Table_Code(code)) {
        const CLASS_ROW* row = Table_Row(index, f_ck);
        return row != nullptr ? row->N : 2.0;
    }
    // EN 1992-1-1 Table 3.1: n = 1.4 + 23.4 ((90 - f_ck)/100)^4 above C50/60.
    return f_ck <= High_Strength_f_ck ? 2.0 : 1.4 + 23.4 * std::pow((90.0 - f_ck) / 100.0, 4);
}

double Calc_Concrete_Tensile_Strength(int code, int index, double f_ck, double density, double given_f_ctm)
{
    double f_ctm = 0.0;
    // The B classes have no tabulated f_ctm (0 in their rows), so this test must come before the
    // table lookup. B25 gives 0.25 · 25^(2/3) = 2.14 N/mm².
    if ((code == CONCRETE_DIN1045_1988 || code == CONCRETE_AUSTRIA) && Is_B_Class(index)) {
        f_ctm = 0.25 * std::pow(Beta_WN[index], 2.0 / 3.0);
    } else if (code == CONCRETE_DIN1045_1988) {
        // The given value counts just here, for DIN 1045 (7.88) without a B class; the other
        // branches ignore it.
        f_ctm = given_f_ctm;
    } else if (code == CONCRETE_AUSTRIA && Is_Table_Class(index)) {
        f_ctm = Classes[std::size_t(index)].F_ctm;
    } else {
        // EN 1992-1-1 Table 3.1: f_ctm = 0.30 f_ck^(2/3), above C50/60 2.12 ln(1 + f_cm/10).
        f_ctm = f_ck < Log_f_ctm_From ? 0.30 * std::pow(f_ck, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f_ck + 8.0) / 10.0);
    }
    // Applied after the branches, so tabulated and given strengths are reduced for lightweight
    // concrete as well.
    if (Is_Lightweight(density)) {
        f_ctm *= Calc_Concrete_Density_Factor(density);
    }
    return f_ctm;
}

double Calc_Concrete_Tensile_Strength_Scaled(int code, int index, double f_ck, double density, double given_f_ctm)
{
    constexpr double Scale = 1.575;
    return Scale * Calc_Concrete_Tensile_Strength(code, index, f_ck, density, given_f_ctm);
}

// Indices outside the Austrian classes, the user class among them, use the cube-root formula: f_ck
// = 27 gives 0.27 N/mm².
double Get_Concrete_tau_d(int index, double f_ck)
{
    if (index >= Concrete_First_Austrian_Class && index < Concrete_User_Class) {
        return Austrian_Tau_d[index - Concrete_First_Austrian_Class];
    }
    return 0.09 * std::cbrt(f_ck);
}

namespace {

/// DIN 1045-1: γ_c of high-strength concrete rises by 1 / (1.1 - f_ck/500).
double High_Strength_Divisor(double f_ck)
{
    // The divisor is 1.0 at 50 N/mm², so the factors start to rise without a jump. At f_ck = 100
    // it is 0.9, which turns 1.5 into 1.67.
    return f_ck < High_Strength_f_ck ? 1.0 : 1.1 - 0.002 * f_ck;
}

// The divisor reaches 0 at 550 N/mm². Stopping at 549.5, where 0.001 is left, keeps the divisions
// below from meeting zero or a negative number.
constexpr double Unphysical_f_ck = 549.5;

} // namespace

void Get_Concrete_Partial_Factors(int code, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                  const NAD_EC2* block)
{
    // The factors are input and output. FACTORS_KEEP works on the values passed in, and a null
    // pointer counts as 1.0 and receives nothing.
    double gc = gamma_c != nullptr ? *gamma_c : 1.0;
    double gs = gamma_s != nullptr ? *gamma_s : 1.0;
    constexpr int Block_Persistent = 0;
    // Positions in the factor arrays of the annex block. Without a block the fixed values below
    // apply.
    constexpr int Block_Accidental = 3;
    // NOLINTNEXTLINE(bugprone-branch-clone): the old code and an unphysical strength are two cases of factor 1
    if (code == CONCRETE_DIN1045_1988) {
        gc = gs = 1.0;
    } else if (code == CONCRETE_EN1992 || code == CONCRETE_EN1992_2) {
        if (situation == FACTORS_PERSISTENT) {
            gc = block != nullptr ? block->Gamma_c[Block_Persistent] : 1.5;
            gs = block != nullptr ? block->Gamma_s[Block_Persistent] : 1.15;
        } else if (situation == FACTORS_ACCIDENTAL) {
            gc = block != nullptr ? block->Gamma_c[Block_Accidental] : 1.2;
            gs = block != nullptr ? block->Gamma_s[Block_Accidental] : 1.0;
        } else if (situation != FACTORS_KEEP) {
            // Any situation other than persistent, accidental and keep takes the single factor
            // Gamma_M_fi for both materials.
            gc = gs = block != nullptr ? block->Gamma_M_fi : 1.0;
        }
    } else if (f_ck > Unphysical_f_ck) {
        gc = gs = 1.0;
    } else {
        const double e = High_Strength_Divisor(f_ck);
        if (situation == FACTORS_PERSISTENT) {
            gc = 1.5 / e, gs = 1.15;
        } else if (situation == FACTORS_ACCIDENTAL) {
            gc = 1.3 / e, gs = 1.0;
        } else if (situation == FACTORS_KEEP) {
            // Expects the basic factor. Passing the result in again divides twice: at f_ck = 100,
            // 1.5 becomes 1.67 and then 1.85.
            gc = gc / e;
        } else {
            gc = gs = 1.0;
        }
    }
    if (gamma_c != nullptr) {
        *gamma_c = gc;
    }
    if (gamma_s != nullptr) {
        *gamma_s = gs;
    }
}

// The strength limit is tested before the divisor is used, and then the given factor comes back as
// it is. FACTORS_KEEP raises the given factor by 1.2 without the high-strength divisor; the
// persistent case at f_ck = 100 gives 1.8 / 0.9 = 2.0.
double Get_Plain_Concrete_gamma_c(int situation, double f_ck, double given_gamma)
{
    if (f_ck > Unphysical_f_ck) {
        return given_gamma;
    }
    const double e = High_Strength_Divisor(f_ck);
    switch (situation) {
    case FACTORS_PERSISTENT:
        return 1.8 / e;
    case FACTORS_ACCIDENTAL:
        return 1.55 / e;
    case FACTORS_KEEP:
        return 1.2 * given_gamma;
    default:
        return 1.0;
    }
}

double Get_Steel_f_yk(int grade)
{
    return grade >= 0 && grade < Steel_Grade_User ? Steels[std::size_t(grade)].F_yk : 0.0;
}

// Scales the caller's f_yk, not the tabulated one: B500B with 500 gives 540, with 550 it gives
// 594. For a grade without a row f_tk equals f_yk and eps_uk is left untouched, so the caller must
// initialise it.
double Get_Steel_f_tk(int grade, double f_yk, double* eps_uk)
{
    if (grade < 0 || grade >= Steel_Grade_User) {
        return f_yk;
    }
    const STEEL_ROW& row = Steels[std::size_t(grade)];
    const bool old = grade < Old_Steel_Count;
    if (eps_uk != nullptr) {
        *eps_uk = old ? 5.0 : row.Eps_uk;
    }
    return old ? f_yk : row.K * f_yk;
}

double Get_Steel_E_s(int grade)
{
    return grade >= 0 && grade < Steel_Grade_User ? Steels[std::size_t(grade)].E_s : 0.0;
}

int Get_Steel_Ductility_B(int grade)
{
    return grade >= Steel_Grade_B500A && grade < Steel_Grade_User ? Steels[std::size_t(grade)].Class_B : 0;
}

double Get_Concrete_Unit_Weight(int plain, int lightweight, double density)
{
    // EN 1991-1-1 Table A.1: 24 kN/m³, plus 1 kN/m³ for the reinforcement.
    const double weight = lightweight != 0 ? density / 100.0 : 24.0;
    // Density in kg/m³ divided by 100 gives kN/m³: lightweight concrete of 1800 weighs 18 plain
    // and 19 reinforced.
    return plain != 0 ? weight : weight + 1.0;
}

double Get_Concrete_Table_Factor(int flag1, int flag2)
{
    if (flag1 == 0) {
        return 2.6749687014126984;
    }
    return flag2 != 0 ? 2.5 : 3.0;
}

// Rises from 0 at x = 0 towards 40000; x = 2.7 makes the exponent -1 and gives about 25285.
double Calc_Exp_Saturation(double x)
{
    return 40000.0 * (1.0 - std::exp(-10.0 * x / 27.0));
}

// The three texts are six characters wide, so the columns of a table stay aligned. The static
// buffer is overwritten by the next call.
const char* Format_n_Value(double n)
{
    static char text[16];
    if (n < 0.0) {
        std::snprintf(text, sizeof text, "%s", "  --- ");
    } else if (n >= 100.0) {
        std::snprintf(text, sizeof text, "%s", " Block");
    } else {
        std::snprintf(text, sizeof text, "%6.2f", n);
    }
    return text;
}

void Set_Concrete_Values_by_Class(STEEL_PLATE* plate)
{
    if (plate == nullptr) {
        return;
    }
    STEEL_MATERIAL& m = plate->Material;
    // With user values the strength and modulus are left as they are and just the name is blanked.
    if (m.User_Values != 0) {
        std::snprintf(m.Name, sizeof m.Name, "%s", " ");
        return;
    }
    // Fy receives f_ck and must be set before E, which is calculated from it. The user class has
    // no tabulated strength, so both become 0.
    m.Fy = Get_Concrete_Class_Strength(1, m.Grade_Index);
    m.E = Calc_Concrete_E_cm_and_E_c0(CONCRETE_EN1992, m.Grade_Index, m.Fy, Normal_Concrete_Density, nullptr);
    std::snprintf(m.Name, sizeof m.Name, "%s", Get_Concrete_Class_Name(m.Grade_Index));
}

void Reset_Concrete_C20_25(STEEL_PLATE* plate)
{
    if (plate == nullptr) {
        return;
    }
    // The flag has to be cleared first, or Set_Concrete_Values_by_Class would return early and
    // keep the old strength and modulus. The result is Fy = 20 and E of about 29960 N/mm².
    plate->Material.User_Values = 0;
    plate->Material.Grade_Index = Concrete_C20_25;
    Set_Concrete_Values_by_Class(plate);
}
