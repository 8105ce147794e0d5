// The listings of the T-stubs with their derivations, and the T-stub in compression against EN 1993-1-8 6.2.5 by
// hand. The full list of the reference row is left in the build's screenshots folder for a look by eye
// (build/listview FILE --pdf OUT).

#include "connections/components/effective_lengths.h"
#include "connections/components/four_bolt_lengths.h"
#include "connections/components/t_stub_compression.h"
#include "connections/components/t_stub_listing.h"
#include "connections/components/t_stub_tension.h"

#include "component_fixtures.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec2.h"
#include "support/test_paths.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace components_test {
namespace {

/// The text a writer leaves in a list.
template <typename WRITER>
std::string Listed(WRITER writer)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&text, &size);
    writer(list);
    End_OLI_Paragraph(list);
    std::fclose(list);
    std::string written(text, size);
    std::free(text);
    return written;
}

void Leave_for_a_Look(const std::string& text, const char* name)
{
    if (std::FILE* look = std::fopen((test_support::Binary_Dir() / "screenshots" / name).c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), look);
        std::fclose(look);
    }
}

using T_STUB_LISTING = COMPONENT_TEST;

TEST_F(T_STUB_LISTING, Tension_T_Stub_Listing_and_Derivation)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.loads_given = 1;
    t.F_t_Ed[0] = 100e3;
    const std::string text = Listed([&](std::FILE* list) {
        Print_T_Stub(&t, list, 2);
        Calc_T_Stub_Eff_Lengths(&t, t.component, t.fastener.D_p, list, 2, 0);
        Calc_T_Stub_Tension_Resistance(&t, list, 2, 0);
    });
    Leave_for_a_Look(text, "t_stub_tension.OLI");
    for (const char* line : {"T-Stummelflansch", "Verbindungsmittel", "F╬\\t,Ed╬r = 100.0 kN",
                             "Nachweis des Stützenflanschs", "Schraubenreihe (2 Schrauben je Reihe) einzeln",
                             "l╬\\eff,nc,i╬r = 4", "= 222.5 mm", "Ausnutzung U = 0.765", "Nachweis erbracht"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

// The note on a four-bolt row: under a named connection kind only the line that follows stands at the tab; the
// source of the method follows on a line of its own.
TEST_F(T_STUB_LISTING, The_four_bolt_note_sets_only_the_line_after_the_kind_at_the_tab)
{
    const std::string text = Listed(
        [&](std::FILE* list) { Write_Four_Bolt_Method_Note(FOUR_BOLT_RESEARCH_REPORT, FOUR_BOLT_IH2, list, 2); });
    EXPECT_NE(text.find("IH2-Anschluss: ╬tStirnblechverbindung ohne Überstand"), std::string::npos) << text;
    EXPECT_NE(text.find("\n ╬tVerbindungen mit 4 Schrauben je Schraubenreihe"), std::string::npos) << text;
    EXPECT_NE(text.find("\n Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059.\n"),
              std::string::npos)
        << text;
}

// The thesis method's weighting factors for a four-bolt row, by hand: l_1 = l_2 = m_2 = 45, l_3 = m + w = 100,
// l_4 = m = 40 mm: φ_F = (2/45³)/(2/45³ + 1/100³ + 1/40³) = 2.1948e-5/3.8573e-5 = 0.569, φ_S = 0.431; w_1 = b_p −
// 2(w + e) = 400 − 220 = 180 mm, b_st = 300 mm: η_Fi = (180 + 60)/300 = 0.800, η_Fa = 0.200. Each block's second line
// names the direction in the first column, the parts stand at the first tab, the formulas at the second.
TEST_F(T_STUB_LISTING, The_thesis_weighting_factors_name_their_directions)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.bolts_per_row = 4;
    t.four_bolt_method = FOUR_BOLT_THESIS;
    t.beside_stiffener = 1;
    t.w = 60.0;
    t.m2 = 45.0;
    t.given_lengths = 1;
    t.leff_1 = t.leff_2 = 300.0;
    t.flange.L = 400.0;               // b_p
    t.stub = S235_Plate(12.0, 300.0); // b_st
    const std::string text = Listed([&](std::FILE* list) { Calc_T_Stub_Tension_Resistance(&t, list, 2, 0); });
    for (const char* line :
         {"Gewichtungsfaktoren für den ╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = 0.569\n",
          "\n in Flanschrichtung ╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = 0.431\n",
          "Gewichtungsfaktoren für den ╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = 0.800\n",
          "\n in Stegrichtung ╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = 0.200\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

class T_STUB_IN_COMPRESSION : public COMPONENT_TEST
{
  protected:
    /// A flange 20 × 300 mm of S235 on C20/25 with projections of 100 mm beside a 10 mm web.
    T_STUB_COMPRESSION Flange_on_Concrete()
    {
        T_STUB_COMPRESSION r;
        Reset_T_Stub_Compression(&r);
        r.plate = S235_Plate(20.0, 0.0);
        r.plate.B = 300.0;
        r.c1 = r.c2 = 100.0;
        r.t_s = 10.0;
        Set_T_Stub_Compression_Links(&r, 1, 0, &factors);
        return r;
    }
};

TEST_F(T_STUB_IN_COMPRESSION, Given_Spreading_Factor)
{
    T_STUB_COMPRESSION r = Flange_on_Concrete();
    r.spread_factor = 4.0; // √4 = 2
    r.F_c_Ed = 500e3;
    const std::string text = Listed([&](std::FILE* list) {
        Print_T_Stub_Compression(&r, list, 2);
        Calc_T_Stub_Compression_Resistance(&r, list, 2);
    });
    Leave_for_a_Look(text, "t_stub_compression.OLI");
    const NAD_EC2& ec2 = *Get_NAD_EC2();
    const double f_jd = 2.0 / 3.0 * 2.0 * ec2.Alpha_cc * 20.0 / ec2.Gamma_c[0];
    const double c = 20.0 * std::sqrt(235.0 / (3.0 * f_jd * 1.0));
    ASSERT_LT(c, 100.0);
    EXPECT_NEAR(r.c_max, c, 1e-9);
    EXPECT_NEAR(r.l_eff, 300.0, 1e-9);
    EXPECT_NEAR(r.b_eff, 2.0 * c + 10.0, 1e-9);
    EXPECT_NEAR(r.F_c_Rd, f_jd * 300.0 * (2.0 * c + 10.0), 1e-6);
    EXPECT_NEAR(r.U, 500e3 / r.F_c_Rd, 1e-12);
    EXPECT_NE(text.find("Anschlussbeiwert"), std::string::npos) << text;
    EXPECT_NE(text.find("Drucktragfähigkeit"), std::string::npos) << text;
}

TEST_F(T_STUB_IN_COMPRESSION, Spreading_Factor_Bounds_and_Iteration)
{
    T_STUB_COMPRESSION low = Flange_on_Concrete();
    low.spread_factor = 0.5;
    T_STUB_COMPRESSION high = Flange_on_Concrete();
    high.spread_factor = 12.0;
    EXPECT_EQ(Check_T_Stub_Compression(&low, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_T_Stub_Compression(&high, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(low.spread_factor, 1.0);
    EXPECT_DOUBLE_EQ(high.spread_factor, 9.0);

    // Without a factor the spread settles where A_c1/A_c0 of the effective area stays put.
    T_STUB_COMPRESSION r = Flange_on_Concrete();
    Calc_T_Stub_Compression_Resistance(&r, nullptr, 0);
    const double A_c0 = r.l_eff * r.b_eff;
    const double A_c1 = (r.l_eff + 20.0) * (r.b_eff + 20.0);
    const double f_cd = Get_NAD_EC2()->Alpha_cc * 20.0 / Get_NAD_EC2()->Gamma_c[0];
    EXPECT_NEAR(r.F_c_Rd, 2.0 / 3.0 * f_cd * std::sqrt(A_c1 / A_c0) * A_c0, 0.002 * r.F_c_Rd);

    // A foot plate whose column plate is wider than the plate is refused: no resistance, never a proof.
    T_STUB_COMPRESSION foot = Flange_on_Concrete();
    foot.c2 = 0.0;
    foot.plate.L = 400.0;
    foot.b_s = 320.0;
    foot.F_c_Ed = 1e3;
    EXPECT_EQ(Calc_T_Stub_Compression_Resistance(&foot, nullptr, 0), T_STUB_COMPRESSION_NOT_VERIFIED);
    EXPECT_DOUBLE_EQ(foot.U, -1.0);
}

TEST_F(T_STUB_IN_COMPRESSION, Record_Reads_Back)
{
    T_STUB_COMPRESSION r = Flange_on_Concrete();
    r.spread_factor = 2.5;
    r.F_c_Ed = 123e3;
    r.b_s = 200.0;
    const std::string text = Written(Write_T_Stub_Compression, r);
    T_STUB_COMPRESSION read;
    Reset_T_Stub_Compression(&read);
    ASSERT_EQ(Read_T_Stub_Compression(Stream_of(text).get(), &read), 0);
    EXPECT_DOUBLE_EQ(read.spread_factor, 2.5);
    EXPECT_DOUBLE_EQ(read.F_c_Ed, 123e3);
    EXPECT_DOUBLE_EQ(read.b_s, 200.0);
    EXPECT_DOUBLE_EQ(read.plate.B, 300.0);
    EXPECT_EQ(read.concrete.Grade_Index, r.concrete.Grade_Index);
    EXPECT_DOUBLE_EQ(read.concrete.Fy, 20.0);
    // The material reader pads the class name; from then on the text is stable.
    const std::string again = Written(Write_T_Stub_Compression, read);
    T_STUB_COMPRESSION twice;
    Reset_T_Stub_Compression(&twice);
    ASSERT_EQ(Read_T_Stub_Compression(Stream_of(again).get(), &twice), 0);
    EXPECT_EQ(Written(Write_T_Stub_Compression, twice), again);
    EXPECT_EQ(Read_T_Stub_Compression(Stream_of(" 3" + text.substr(2)).get(), &read), 1);
}

} // namespace
} // namespace components_test
