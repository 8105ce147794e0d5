/*
 * Checks the numbers of one annex block against plausible ranges and describes the first one
 * outside in a German sentence; an empty result means that no fault was found.
 * NAD_Block_Range_Fault chooses the checking function by the block's keyword and hands it a
 * RANGE_CHECK, which gathers the result. Each function runs through to its end, but later faults
 * are dropped, so the order of the checks decides which value is reported. The record is only
 * read, and no value is corrected.
 */
#include "standards/annex/nad_ranges.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

/// Material partial factors (EN 1990 6.3.3): a resistance is never raised by its factor. The upper bound only
/// catches a slipped decimal point; the largest factor of the Eurocodes' tables is 3.0 (γMa of EN 1999-1-1).
constexpr double Gamma_M_Least = 1.0;
// A factor of 1.15 entered as 11.5 is caught, whereas a wrong but plausible 1.51 passes.
constexpr double Gamma_M_Most = 10.0;
/// Load factors γF of EN 1990 Annex A: 0 (favourable variable action) up to 1.5 and its national variants.
constexpr double Gamma_F_Most = 3.0;
/// Combination factors ψ of EN 1990 Annex A and the track factors a: fractions.
constexpr double Fraction_Most = 1.0;
/// η of EN 1993-1-5 5.1(2): 1.0 up to 1.2.
constexpr double Eta_Least = 1.0;
// The range is narrow, so 1.25 is already a fault.
constexpr double Eta_Most = 1.2;
/// The denominators n of the bow imperfections L/n (EN 1993-1-1 Table 5.1): positive.
constexpr double Imperfection_Least = 1.0;
// The least value of 1 keeps out 0, for which L/n would have no meaning.
constexpr double Imperfection_Most = 10000.0;

/// Collects the first value outside its range.
class RANGE_CHECK
{
  public:
    // Both bounds belong to the range. The test is written as a negated "inside" because every
    // comparison with NaN is false: NaN is therefore reported, while a test for "below or above"
    // would let it pass.
    void Value(const char* name, double value, double least, double most)
    {
        if (fault_.empty() && !(value >= least && value <= most)) {
            // The text is cut at the size of the buffer, so a long name shortens the sentence but
            // cannot write past the end.
            char text[160];
            std::snprintf(text, sizeof text, "%s = %g liegt nicht zwischen %g und %g", name, value, least, most);
            fault_ = text;
        }
    }
    void Gamma_M(const char* name, double value) { Value(name, value, Gamma_M_Least, Gamma_M_Most); }
    void Fraction(const char* name, double value) { Value(name, value, 0.0, Fraction_Most); }
    // The integer is compared as a number, so exactly 0 and 1 pass.
    void Switch(const char* name, int value) { Value(name, value, 0, 1); }
    const std::string& Fault() const { return fault_; }

  private:
    // Empty as long as no fault was found; Value uses this as its mark that the place is still
    // free.
    std::string fault_;
};

/// "γF,sup (Zeile 3, Situation 2)" and the like.
std::string Indexed(const char* name, int row, int situation = -1)
{
    char text[80];
    // Indices start at 0 and are printed from 1: row 2 in situation 1 becomes "(Situation 2, Zeile
    // 3)". The default of -1 leaves the situation out.
    if (situation >= 0) {
        std::snprintf(text, sizeof text, "%s (Situation %d, Zeile %d)", name, situation + 1, row + 1);
    } else {
        std::snprintf(text, sizeof text, "%s (Zeile %d)", name, row + 1);
    }
    return text;
}

void Check_EC0(RANGE_CHECK& check, const NAD_EC0& b)
{
    // Takes the table as auto so that the building and the bridge table can both be passed,
    // whatever their number of rows. The row count starts again in each situation.
    const auto gamma_pairs = [&](const auto& table) {
        for (int s = 0; s < EC0_Situations; ++s) {
            int row = 0;
            for (const EC0_GAMMA_PAIR& pair : table[s]) {
                // The temporary string from Indexed lives until the end of the statement, and
                // Value copies what it needs into its own text; the pointer must not be stored
                // beyond that.
                check.Value(Indexed("└F,sup", row, s).c_str(), pair.Sup, 0.0, Gamma_F_Most);
                check.Value(Indexed("└F,inf", row, s).c_str(), pair.Inf, 0.0, Gamma_F_Most);
                ++row;
            }
        }
    };
    // In the railway table a negative ψ1 stands for the track factor a (printed as "a"), so it may be below 0.
    const auto psi_rows = [&](const auto& rows, double least_psi_1) {
        int row = 0;
        for (const EC0_PSI& psi : rows) {
            check.Fraction(Indexed("Ê0", row).c_str(), psi.Psi_0);
            check.Value(Indexed("Ê1", row).c_str(), psi.Psi_1, least_psi_1, Fraction_Most);
            check.Fraction(Indexed("Ê2", row).c_str(), psi.Psi_2);
            ++row;
        }
    };
    gamma_pairs(b.Building_Gamma);
    gamma_pairs(b.Bridge_Gamma);
    psi_rows(b.Building_Psi, 0.0);
    psi_rows(b.Road_Psi, 0.0);
    psi_rows(b.Foot_Psi, 0.0);
    // Only here may the second factor go down to -1: a value of -0.8 passes in the railway table
    // and is a fault in the three others. The first and third factors stay between 0 and 1 in
    // every table.
    psi_rows(b.Rail_Psi, -Fraction_Most);
    for (int i = 0; i < EC0_Building_Categories; ++i) {
        check.Fraction(Indexed("Ê2,E", i).c_str(), b.Building_Psi_2_E[i]);
    }
    for (int i = 0; i < EC0_Track_Factors; ++i) {
        check.Fraction(Indexed("a (Gleise)", i).c_str(), b.Track_Factor[i]);
    }
}

void Check_EC2(RANGE_CHECK& check, const NAD_EC2& b)
{
    for (int s = 0; s < EC2_Situations; ++s) {
        // The situation is passed as the row, so the second one is reported as "(Zeile 2)".
        check.Gamma_M(Indexed("└c", s).c_str(), b.Gamma_c[s]);
        check.Gamma_M(Indexed("└s", s).c_str(), b.Gamma_s[s]);
    }
    check.Gamma_M("└c,ser", b.Gamma_c_ser);
    check.Gamma_M("└s,ser", b.Gamma_s_ser);
    check.Gamma_M("└cE", b.Gamma_cE);
    check.Gamma_M("└M,fi", b.Gamma_M_fi);
    // Held to the same range as the material factors, so a value below 1.0 is a fault here, unlike
    // the load factors of EN 1990.
    check.Gamma_M("└F,fat", b.Gamma_F_fat);
}

void Check_EC3(RANGE_CHECK& check, const NAD_EC3& b)
{
    const NAD_EC3_1& p1 = b.Part_1;
    // The order of this list is the order of the checks: if several factors are wrong, the
    // uppermost is named.
    const std::pair<const char*, double> factors_1[] = {
        {"└M0", p1.Gamma_M0},
        {"└M1", p1.Gamma_M1},
        {"└M2", p1.Gamma_M2},
        {"└M0 (außergewöhnlich)", p1.Gamma_M0_Accidental},
        {"└M1 (außergewöhnlich)", p1.Gamma_M1_Accidental},
        {"└M2 (außergewöhnlich)", p1.Gamma_M2_Accidental},
        {"└M,fi", p1.Gamma_M_fi},
    };
    for (const auto& [name, value] : factors_1) {
        check.Gamma_M(name, value);
    }
    check.Switch("f auf ╝LT", p1.Apply_F_to_Chi_LT);
    check.Fraction("┼LT,0", p1.Lambda_LT_0);
    check.Fraction("╗", p1.Beta_LT);
    // The switches do not control the checks: the values of f and kc must lie between 0 and 1 even
    // when their switch is 0.
    check.Switch("f vorgegeben", p1.F_Given);
    check.Fraction("f", p1.F);
    check.Switch("kc nach Tabelle 6.6", p1.Kc_from_Table);
    check.Fraction("kc", p1.Kc);
    // The elastic and the plastic value of a curve are checked in turn, so the fault names the
    // first wrong curve, counted from 1.
    for (int i = 0; i < BUCKLING_CURVE_COUNT; ++i) {
        check.Value(Indexed("L/e0 elastisch", i).c_str(), p1.Imperfection_Elastic[i], Imperfection_Least,
                    Imperfection_Most);
        check.Value(Indexed("L/e0 plastisch", i).c_str(), p1.Imperfection_Plastic[i], Imperfection_Least,
                    Imperfection_Most);
    }
    const NAD_EC3_8& p8 = b.Part_8;
    const std::pair<const char*, double> factors_8[] = {
        {"└M3", p8.Gamma_M3},
        {"└M4", p8.Gamma_M4},
        {"└M5", p8.Gamma_M5},
        {"└M6,ser", p8.Gamma_M6_ser},
        {"└M7", p8.Gamma_M7},
        {"└M3,ser", p8.Gamma_M3_ser},
        {"└Mf (schadenstolerant, geringe Folgen)", p8.Gamma_Mf_Tolerant_Low},
        {"└Mf (sicher, geringe Folgen)", p8.Gamma_Mf_Safe_Life_Low},
        {"└Mf (schadenstolerant, hohe Folgen)", p8.Gamma_Mf_Tolerant_High},
        {"└Mf (sicher, hohe Folgen)", p8.Gamma_Mf_Safe_Life_High},
        {"└M,ser", p8.Gamma_M_ser},
        {"└Mu", p8.Gamma_Mu},
    };
    for (const auto& [name, value] : factors_8) {
        check.Gamma_M(name, value);
    }
    // Not a partial factor, so it stays outside the list above and has its own bounds.
    check.Value("┴", p8.Eta, Eta_Least, Eta_Most);
}

void Check_EC5(RANGE_CHECK& check, const NAD_EC5& b)
{
    // The names carry the material because the symbol is the same for nearly all entries; without
    // it the message would not show which factor is meant.
    const std::pair<const char*, double> factors[] = {
        {"└M (Vollholz)", b.Gamma_M_Solid},
        {"└M (Brettschichtholz)", b.Gamma_M_Glulam},
        {"└M (Brettsperrholz)", b.Gamma_M_CLT},
        {"└M (LVL, Sperrholz, OSB)", b.Gamma_M_LVL},
        {"└M (Spanplatten)", b.Gamma_M_Particle_Boards},
        {"└M (harte Faserplatten)", b.Gamma_M_Hard_Fibreboards},
        {"└M (mittelharte Faserplatten)", b.Gamma_M_Medium_Fibreboards},
        {"└M (MDF)", b.Gamma_M_MDF},
        {"└M (weiche Faserplatten)", b.Gamma_M_Soft_Fibreboards},
        {"└M (Verbindungen)", b.Gamma_M_Connections},
        {"└M (Nagelplatten)", b.Gamma_M_Punched_Plates},
        {"└M (Stahl in Verbindungen)", b.Gamma_M_Steel_in_Connections},
        {"└M (Gipsplatten)", b.Gamma_M_Plasterboard},
        {"└M (außergewöhnlich)", b.Gamma_M_Accidental},
        {"└M,fi", b.Gamma_M_Fire},
    };
    for (const auto& [name, value] : factors) {
        check.Gamma_M(name, value);
    }
}

void Check_EC6(RANGE_CHECK& check, const NAD_EC6& b)
{
    const std::pair<const char*, double> factors[] = {
        {"└M (ständig und vorübergehend)", b.Gamma_M_Persistent},
        {"└M (außergewöhnlich)", b.Gamma_M_Accidental},
        {"└M (Erdbeben)", b.Gamma_M_Earthquake},
        {"└M (Gebrauchstauglichkeit)", b.Gamma_M_Serviceability},
    };
    // A block of version 0 holds no factors (all 0); nothing reads the masonry factors then.
    const bool read = b.Gamma_M_Persistent != 0 || b.Gamma_M_Accidental != 0 || b.Gamma_M_Earthquake != 0 ||
                      b.Gamma_M_Serviceability != 0;
    // One factor other than 0 is enough to have all four checked. With 1.5 for the first and 0 for
    // the second, the second is reported as not lying between 1 and 10.
    for (const auto& [name, value] : factors) {
        if (read) {
            check.Gamma_M(name, value);
        }
    }
}

void Check_EC9(RANGE_CHECK& check, const NAD_EC9& b)
{
    const std::pair<const char*, double> factors[] = {
        {"└M0", b.Gamma_M0},         {"└M1", b.Gamma_M1}, {"└M2", b.Gamma_M2},
        {"└Mp", b.Gamma_Mp},         {"└Mw", b.Gamma_Mw}, {"└Ms,ser", b.Gamma_Ms_ser},
        {"└Ms,ult", b.Gamma_Ms_ult}, {"└Ma", b.Gamma_Ma}, {"└Mp,ser", b.Gamma_Mp_ser},
    };
    for (const auto& [name, value] : factors) {
        check.Gamma_M(name, value);
    }
}

} // namespace

std::string NAD_Block_Range_Fault(const char* keyword, const NAD_PARAMETERS& record)
{
    RANGE_CHECK check;
    // A string_view must not be built from a null pointer. The empty text used instead matches no
    // block.
    const std::string_view block = keyword != nullptr ? keyword : "";
    // An unknown keyword runs no check and gives the same empty result as a block without a fault,
    // so a new block needs its own branch here.
    if (block == "#EC0") {
        Check_EC0(check, record.EC0);
    } else if (block == "#EC2") {
        Check_EC2(check, record.EC2);
    } else if (block == "#EC3") {
        Check_EC3(check, record.EC3);
    } else if (block == "#EC5") {
        Check_EC5(check, record.EC5);
    } else if (block == "#EC6") {
        Check_EC6(check, record.EC6);
    } else if (block == "#EC9") {
        Check_EC9(check, record.EC9);
    }
    // The fault is returned as a copy, since the collector ends with this function.
    return check.Fault();
}
