// The tension resistance of a T-stub against EN 1993-1-8 Table 6.2 by hand.
//
// The reference row: column flange, m = 40 mm, e = 50 mm, t_f = 15 mm, S235, two M20 10.9 bolts.
// Σl_eff,1 = Σl_eff,2 = 4m + 1.25e = 222.5 mm, M_pl,Rd = 0.25·222.5·15²·235/1.0 = 2.941 kNm,
// F_t,Rd = 0.9·1000·245/1.25 = 176.4 kN, n = min(e, 1.25 m) = 50 mm:
// mode 1 4M/m = 294.1 kN, mode 2 (2M + nΣF_t,Rd)/(m + n) = 261.4 kN, mode 3 ΣF_t,Rd = 352.8 kN.

#include "connections/components/effective_lengths.h"
#include "connections/components/t_stub_check.h"
#include "connections/components/t_stub_tension.h"

#include "component_fixtures.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace components_test {
namespace {

constexpr double M_pl = 0.25 * 222.5 * 15.0 * 15.0 * 235.0; // Nmm
constexpr double F_t_Rd = 0.9 * 1000.0 * 245.0 / 1.25;      // N

class T_STUB_TENSION : public COMPONENT_TEST
{
  protected:
    /// The derivation at detail 2 of a T-stub whose lengths are computed first.
    std::string Resistance(T_STUB& t, int detail = 2)
    {
        STREAM list(std::tmpfile());
        EXPECT_EQ(Calc_T_Stub_Eff_Lengths(&t, t.component, t.fastener.D_p, nullptr, 0, 0), 0);
        Calc_T_Stub_Tension_Resistance(&t, list.get(), detail, 0);
        End_OLI_Paragraph(list.get());
        return Contents_of(list.get());
    }
};

TEST_F(T_STUB_TENSION, Three_Modes_of_the_Reference_Row)
{
    T_STUB t = Column_Flange_Row(&factors);
    ASSERT_DOUBLE_EQ(t.fastener.A_s, 245.0);
    const std::string text = Resistance(t);
    EXPECT_NEAR(t.F_T_Rd, (2.0 * M_pl + 50.0 * 2.0 * F_t_Rd) / 90.0, 1e-6);
    EXPECT_NEAR(t.F_T_Rd * 0.001, 261.4, 0.05);
    EXPECT_EQ(t.result_flags, 0);
    for (const char* mode : {"= 294.12 kN", "= 261.36 kN", "= 352.80 kN", "Abstützkräfte treten"}) {
        EXPECT_NE(text.find(mode), std::string::npos) << mode << "\n" << text;
    }
    // The bolt of the table (A_s = 244.8 mm²) gives mode 3 = 2·0.9·1000·244.8/1.25.
    T_STUB table_bolt = Column_Flange_Row(&factors);
    Reset_Fastener_to_Defaults(&table_bolt.fastener);
    Resistance(table_bolt);
    EXPECT_NEAR(table_bolt.F_T_Rd, (2.0 * M_pl + 50.0 * 2.0 * 0.9 * 1000.0 * 244.8 / 1.25) / 90.0, 1e-6);
}

/// The alternative method 2 spreads the bolt force over the washer: e_w = d_w/4.
TEST_F(T_STUB_TENSION, Alternative_Method_Mode_1)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.procedure = T_STUB_PROCEDURE_ALTERNATIVE;
    Resistance(t);
    const double e_w = t.fastener.D_p / 4.0;
    const double n = 50.0;
    const double m = 40.0;
    const double mode_1 = (8.0 * n - 2.0 * e_w) * M_pl / (2.0 * m * n - e_w * (m + n));
    const double mode_2 = (2.0 * M_pl + n * 2.0 * F_t_Rd) / (m + n);
    EXPECT_NEAR(t.F_T_Rd, std::min(mode_1, mode_2), 1e-6);
}

/// A bolt that is not preloaded and longer than L_b* lets the flange lift: 2 M_pl,1,Rd / m against the bolts.
TEST_F(T_STUB_TENSION, Long_Bolt_Without_Prying)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.fastener.Preloadable = 0;
    t.t_2 = 200.0; // a long clamp length
    const std::string text = Resistance(t);
    ASSERT_EQ(t.fastener.Preloaded, 0);
    EXPECT_NE(text.find("keine Abstützkräfte"), std::string::npos) << text;
    EXPECT_NEAR(t.F_T_Rd, 2.0 * M_pl / 40.0, 1e-6);
}

TEST_F(T_STUB_TENSION, Utilisation_and_Verdict)
{
    const double F_T_Rd = (2.0 * M_pl + 50.0 * 2.0 * F_t_Rd) / 90.0;
    const struct
    {
        double U;
        bool verified;
    } cases[] = {{0.5, true}, {1.0005, true}, {1.001, false}, {1.2, false}};
    for (const auto& c : cases) {
        T_STUB t = Column_Flange_Row(&factors);
        t.loads_given = 1;
        t.F_t_Ed[0] = c.U * F_T_Rd / 2.0;
        const std::string text = Resistance(t);
        EXPECT_NEAR(t.U, c.U, 1e-9) << c.U;
        EXPECT_EQ(t.result_flags == 0, c.verified) << c.U;
        EXPECT_EQ(text.find("Nachweis erbracht") != std::string::npos, c.U <= 1.0) << c.U << "\n" << text;
    }
}

TEST_F(T_STUB_TENSION, L_Stub_Reduction)
{
    for (const double ratio : {0.5, 0.6}) {
        T_STUB t = Column_Flange_Row(&factors);
        t.component = T_STUB_EXTENSION;
        t.e1 = 50.0;
        t.m1 = 40.0;
        t.l_stub = 1;
        t.l_stub_ratio = ratio;
        t.b_p = 200.0;
        const std::string text = Resistance(t);
        EXPECT_NE(text.find(ratio == 0.5 ? "werden halbiert" : "werden auf 60% reduziert"), std::string::npos) << text;
        EXPECT_GT(t.F_T_Rd, 0.0);
    }
}

/// Refused data and missing lengths leave no resistance: U = −1 and never a proof.
TEST_F(T_STUB_TENSION, Refusals_Give_No_Proof)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.loads_given = 1;
    t.F_t_Ed[0] = 1000.0;
    t.flange.L = 50.0; // the bolts do not fit on the flange
    const std::string text = Resistance(t);
    EXPECT_EQ(t.result_flags, T_STUB_NOT_VERIFIED);
    EXPECT_DOUBLE_EQ(t.U, -1.0);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;

    T_STUB no_factors = Column_Flange_Row(nullptr);
    EXPECT_EQ(Calc_T_Stub_Tension_Resistance(&no_factors, nullptr, 0, 0), T_STUB_NOT_VERIFIED);

    T_STUB stop = Column_Flange_Row(&factors);
    stop.flange.L = 50.0;
    stop.F_T_Rd = 7.0;
    EXPECT_EQ(Calc_T_Stub_Tension_Resistance(&stop, nullptr, 0, 1), T_STUB_NOT_VERIFIED);
    EXPECT_DOUBLE_EQ(stop.F_T_Rd, 7.0);
}

/// Four bolts per row by the textbook method with given lengths Σl_eff = 300 mm, w = 60 mm: n_1 = w, n = 50 mm,
/// n_2 = 50 mm; mode 1 4M/m, mode 2 (2M + (n_1+n_2)·0.25·ΣF_t,Rd·(3.6 − 1.6 n_1/(n_1+n_2)))/(m + n_1 + n_2),
/// mode 3 0.9 ΣF_t,Rd.
TEST_F(T_STUB_TENSION, Four_Bolts_by_the_Textbook_Method)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.bolts_per_row = 4;
    t.w = 60.0;
    t.given_lengths = 1;
    t.leff_1 = t.leff_2 = 300.0;
    t.flange.L = 400.0;
    Calc_T_Stub_Tension_Resistance(&t, nullptr, 0, 0);
    ASSERT_EQ(t.result_flags, 0);
    const double M = 0.25 * 300.0 * 15.0 * 15.0 * 235.0;
    const double sum = 4.0 * F_t_Rd;
    const double mode_1 = 4.0 * M / 40.0;
    const double mode_2 = (2.0 * M + 110.0 * 0.25 * sum * (3.6 - 1.6 * 60.0 / 110.0)) / 150.0;
    const double mode_3 = 0.9 * sum;
    EXPECT_NEAR(t.F_T_Rd, std::min({mode_1, mode_2, mode_3}), 1e-6);
    EXPECT_EQ(t.component, T_STUB_END_PLATE); // given lengths of four bolts stand for an end plate

    // The thesis method without a distance to the flange (m_2 = 0) has no flange part: its terms count 0, and a
    // T-stub left without resistance is never verified.
    for (const int procedure : {T_STUB_PROCEDURE_STANDARD, T_STUB_PROCEDURE_ALTERNATIVE}) {
        T_STUB thesis = t;
        thesis.four_bolt_method = FOUR_BOLT_THESIS;
        thesis.procedure = procedure;
        thesis.inner_row = 1;
        thesis.beside_stiffener = 1;
        thesis.m2 = 0.0;
        thesis.stub = S235_Plate(12.0, 200.0);
        thesis.loads_given = 1;
        thesis.F_t_Ed[0] = 10e3;
        T_STUB checked = thesis;
        ASSERT_EQ(Check_T_Stub(&checked, nullptr, 0, 1), 0) << procedure;
        Calc_T_Stub_Tension_Resistance(&thesis, nullptr, 0, 0);
        EXPECT_TRUE(std::isfinite(thesis.F_T_Rd)) << procedure;
        EXPECT_EQ(thesis.result_flags, T_STUB_NOT_VERIFIED) << procedure;
    }
}

} // namespace
} // namespace components_test
