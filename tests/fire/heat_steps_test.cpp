// The incremental method of EN 1993-1-2, 4.2.5 against the temperatures known for these members
// and the gas curves of EN 1991-1-2, 3.2.

#include "fire/fire_design.h"
#include "fire/heat_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

/// 30 min unprotected, A_m/V = 100 1/m, k_sh = 1, Δt = 5 s.
HEAT_STEP_INPUT Unprotected_Member(int curve, int surface_kind)
{
    // The same structure carries input and results: Run_Steel_Heat_Steps writes the final
    // temperature, emissivity and moisture delay back into it.
    HEAT_STEP_INPUT in;
    in.fire_duration = 30.0;
    in.ambient_temperature = 20.0;
    // Times are in minutes here, whereas the fire record holds seconds.
    in.time_step = 5.0 / 60.0;
    in.fire_curve = curve;
    in.surface_kind = surface_kind;
    in.shadow_factor = 1.0;
    // In 1/mm, so 0.1 stands for 100 1/m.
    in.section_factor = 0.1;
    return in;
}

} // namespace

TEST(HeatSteps, UnprotectedMemberAfterThirtyMinutes)
{
    struct CASE
    {
        int curve, surface, stainless;
        double expected, tolerance, emissivity;
    };
    // The stainless flag and SURFACE_STAINLESS are independent: the flag changes the steel while
    // the emissivity stays 0.7, the surface changes the emissivity to 0.4.
    const CASE cases[] = {
        {FIRE_CURVE_STANDARD, SURFACE_UNTREATED, 0, 767.0, 2.0, 0.7},
        {FIRE_CURVE_STANDARD, SURFACE_UNTREATED, 1, 822.0, 3.0, 0.7},
        {FIRE_CURVE_EXTERNAL, SURFACE_UNTREATED, 0, 664.0, 3.0, 0.7},
        {FIRE_CURVE_STANDARD, SURFACE_GALVANISED, 0, 750.0, 4.0, 0.7},
        {FIRE_CURVE_STANDARD, SURFACE_STAINLESS, 0, 729.0, 4.0, 0.4},
    };
    for (const CASE& c : cases) {
        HEAT_STEP_INPUT in = Unprotected_Member(c.curve, c.surface);
        in.stainless = c.stainless;
        ASSERT_EQ(Run_Steel_Heat_Steps(&in, nullptr), 1);
        EXPECT_NEAR(in.final_temperature, c.expected, c.tolerance) << c.curve << " " << c.surface << " " << c.stainless;
        // The value kept is that of the hot steel: the galvanised member starts at 0.35 but ends
        // well above 500 °C, where 0.7 applies.
        EXPECT_DOUBLE_EQ(in.emissivity, c.emissivity);
        EXPECT_EQ(in.moisture_delay, 0.0);
    }
    HEAT_STEP_INPUT hydrocarbon = Unprotected_Member(FIRE_CURVE_HYDROCARBON, SURFACE_UNTREATED);
    Run_Steel_Heat_Steps(&hydrocarbon, nullptr);
    // The gas of this curve tends to 1100 °C, so the steel can get past 1000 °C.
    EXPECT_GT(hydrocarbon.final_temperature, 1000.0);
}

TEST(HeatSteps, GasCurvesStartAtTheAmbientTemperature)
{
    for (int curve : {FIRE_CURVE_STANDARD, FIRE_CURVE_EXTERNAL, FIRE_CURVE_HYDROCARBON})
        EXPECT_NEAR(Calc_Gas_Temperature(curve, 20.0, 0.0), 20.0, 1e-12) << curve;
    // 8 · 0.5 + 1 = 5 is the argument of the logarithm; after 30 min it is 241, which gives 841.8
    // °C.
    EXPECT_NEAR(Calc_Gas_Temperature(FIRE_CURVE_STANDARD, 20.0, 0.5), 20.0 + 345.0 * std::log10(5.0), 1e-12);
    EXPECT_NEAR(Calc_Gas_Temperature(FIRE_CURVE_STANDARD, 20.0, 30.0), 841.8, 0.1); // EN 1991-1-2 (3.4)
    // After a million minutes the exponential terms have vanished, leaving 20 + 660 = 680 °C here
    // and 20 + 1080 = 1100 °C for hydrocarbon.
    EXPECT_NEAR(Calc_Gas_Temperature(FIRE_CURVE_EXTERNAL, 20.0, 1e6), 680.0, 1e-9);
    EXPECT_NEAR(Calc_Gas_Temperature(FIRE_CURVE_HYDROCARBON, 20.0, 1e6), 1100.0, 1e-9);
}

TEST(HeatSteps, SpecificHeatAndEmissivity)
{
    EXPECT_NEAR(Calc_Steel_Specific_Heat(20.0, 0), 439.8, 0.1); // EN 1993-1-2 (3.2a)
    // The peak, where two branches meet: 666 + 13002 / 3 and 545 + 17820 / 4 both give 5000.
    EXPECT_NEAR(Calc_Steel_Specific_Heat(735.0, 0), 5000.0, 1e-9);
    EXPECT_EQ(Calc_Steel_Specific_Heat(1000.0, 0), 650.0);
    EXPECT_EQ(Calc_Steel_Specific_Heat(1500.0, 1), Calc_Steel_Specific_Heat(1200.0, 1));
    // A given emissivity as small as 0.005 is not taken and 0.7 replaces it, while 0.5 is used as
    // given.
    EXPECT_EQ(Calc_Surface_Emissivity(SURFACE_GIVEN, 0.005, 300.0), 0.7);
    EXPECT_EQ(Calc_Surface_Emissivity(SURFACE_GIVEN, 0.5, 300.0), 0.5);
    // 500 °C itself still belongs to the lower value; the jump comes just above it.
    EXPECT_EQ(Calc_Surface_Emissivity(SURFACE_GALVANISED, 0.0, 500.0), 0.35);
    EXPECT_EQ(Calc_Surface_Emissivity(SURFACE_GALVANISED, 0.0, 501.0), 0.7);
}

TEST(HeatSteps, BoardCladdingHoldsTheSteelWhileTheMoistureEvaporates)
{
    HEAT_STEP_INPUT in;
    in.ambient_temperature = 20.0;
    in.time_step = 0.5;
    in.protected_member = 1;
    in.section_factor = 0.2;
    in.d_p = 20.0, in.lambda_p = 0.12, in.c_p = 1100.0, in.rho_p = 550.0, in.moisture = 5.0;
    // t_v = p ρ_p d_p² / (5 λ_p) = 5 · 550 · 0.02² / (5 · 0.12) = 1.833 min.
    std::vector<double> temperatures;
    // Each run starts afresh and lasts one step longer than the one before, so the final
    // temperatures trace one heating history: index 0 is 0.5 min, index 119 is 60 min.
    for (double minutes = 0.5; minutes <= 60.0; minutes += 0.5) {
        in.fire_duration = minutes;
        ASSERT_EQ(Run_Steel_Heat_Steps(&in, nullptr), 1);
        temperatures.push_back(in.final_temperature);
    }
    EXPECT_NEAR(in.moisture_delay, 5.0 * 550.0 * 0.0004 / 0.6, 1e-12);
    EXPECT_EQ(temperatures.front(), 20.0); // the first increment is negative and cut to 0
    std::size_t first_hot = 0;
    while (first_hot < temperatures.size() && temperatures[first_hot] <= 100.0)
        ++first_hot;
    // Guards the indexing below and also fails if the steel never gets above 100 °C.
    ASSERT_LT(first_hot + 4, temperatures.size());
    // Held at its first value above 100 °C for the steps that end within t_v = 1.833 min: three more steps of 0.5 min.
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_EQ(temperatures[first_hot + k], temperatures[first_hot]) << k;
    // The fourth step ends 2.0 min after the first hot value, past the 1.833 min, so heating
    // resumes.
    EXPECT_GT(temperatures[first_hot + 4], temperatures[first_hot]);
    for (std::size_t k = 1; k < temperatures.size(); ++k)
        EXPECT_GE(temperatures[k], temperatures[k - 1]); // the steel never cools
}

TEST(HeatSteps, RefusalsAndZeroDuration)
{
    HEAT_STEP_INPUT in = Unprotected_Member(FIRE_CURVE_STANDARD, SURFACE_UNTREATED);
    // 0.00005 min is 0.003 s; the run is refused with 0 instead of stepping through 30 min at that
    // size.
    in.time_step = 0.00005;
    EXPECT_EQ(Run_Steel_Heat_Steps(&in, nullptr), 0);
    in.time_step = 5.0 / 60.0;
    in.fire_duration = 0.0;
    // Unlike in the record's validation, a zero duration is no error here: no step is taken and
    // the steel keeps the ambient temperature.
    EXPECT_EQ(Run_Steel_Heat_Steps(&in, nullptr), 1);
    EXPECT_EQ(in.final_temperature, 20.0);
}
