// The reinforced-concrete material set: normalisation, update and the override of a design run.

#include "material_streams.h"

#include "standards/materials/concrete_material_set.h"
#include "standards/materials/concrete_values.h"

using namespace materials_test;

namespace {

class MATERIAL_SET_TEST : public MATERIALS_TEST
{
  protected:
    /// DIN 1045-1 with γ_c 1.5 and γ_s 1.15: C30/37 and two B500B entries.
    void SetUp() override
    {
        MATERIALS_TEST::SetUp();
        // The arrays for one concrete and two steel entries must exist before they are indexed
        // below, hence ASSERT, which ends the set-up on failure.
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        set.Standards_Flag = 1;
        set.Gamma_c = 1.5, set.Gamma_s = 1.15;
        set.Concrete[0].Class_Index = 9;
        set.Concrete[0].Density = 2400;
        set.Steel[0].Grade_Index = set.Steel[1].Grade_Index = Steel_Grade_B500B;
    }
    MATERIAL_SET set;
};

TEST_F(MATERIAL_SET_TEST, Update_and_override_of_B500B)
{
    EXPECT_EQ(Update_Material_Set(&set, 0), 0);
    const STEEL_ENTRY& s = set.Steel[0];
    // The tensile strength is 1.05 · 500 N/mm², and the design yield strength is 500 / 1.15 =
    // 434.78 N/mm².
    EXPECT_DOUBLE_EQ(s.F_tk, 525);
    EXPECT_DOUBLE_EQ(s.Eps_uk, 25);
    EXPECT_NEAR(s.F_yd, 434.78, 0.005);
    // Without an x/d limit: ε_s = f_yd / E_s, and the limit from it: 3.5 / (3.5 + 2.174).
    EXPECT_NEAR(s.Eps_s, 2.174, 0.0005);
    EXPECT_NEAR(set.Xi_Limit, 3.5 / (3.5 + 1000 * 500 / 1.15 / 200000), 1e-9);
    // The update normalises as well: the 2400 entered in SetUp becomes the 2200 used for normal
    // concrete.
    EXPECT_DOUBLE_EQ(set.Concrete[0].Density, 2200);
    EXPECT_STREQ(set.Concrete[0].Name, " C30/37");

    // The override swaps in the values of a design run, here 50 ‰ and 540 N/mm² for 25 ‰ and 525
    // N/mm², and a user class for the concrete. Restoring brings back the former entries once; a
    // second call has nothing left to restore and returns 0.
    EXPECT_EQ(Override_Material_Set(&set, 1.5, 1.15, 0), 1);
    EXPECT_DOUBLE_EQ(set.Steel[0].Eps_uk, 50);
    EXPECT_DOUBLE_EQ(set.Steel[0].F_tk, 540);
    EXPECT_EQ(set.Concrete[0].Class_Index, Concrete_User_Class);
    EXPECT_EQ(Restore_Material_Set(&set), 1);
    EXPECT_EQ(set.Concrete[0].Class_Index, 9);
    EXPECT_DOUBLE_EQ(set.Steel[0].Eps_uk, 25);
    EXPECT_EQ(Restore_Material_Set(&set), 0);
}

TEST_F(MATERIAL_SET_TEST, Strain_limit_from_the_compression_zone)
{
    // The limit must be set before the update, which then derives the steel strain from it instead
    // of the other way round. It follows from the linear strain diagram x/d = 3.5 / (3.5 + ε_s).
    set.Xi_Limit = 0.45;
    EXPECT_EQ(Update_Material_Set(&set, 0), 0);
    for (const STEEL_ENTRY& s : set.Steel) {
        EXPECT_NEAR(s.Eps_s, 3.5 * (1 / 0.45 - 1), 1e-12); // 4.278 ‰
    }
}

TEST_F(MATERIAL_SET_TEST, Density_normalisation)
{
    // 2300 counts as normal concrete and is set to 2200. 700 becomes lightweight and is raised to
    // the lower bound of 800.
    set.Concrete[0].Density = 2300;
    Normalise_Material_Set(&set);
    EXPECT_EQ(set.Concrete[0].Lightweight, 0);
    EXPECT_DOUBLE_EQ(set.Concrete[0].Density, 2200);
    set.Concrete[0].Density = 700;
    Normalise_Material_Set(&set);
    EXPECT_EQ(set.Concrete[0].Lightweight, 1);
    EXPECT_DOUBLE_EQ(set.Concrete[0].Density, 800);
    set.Standards_Flag = 0;
    // Index 12 does not survive the change of standard: it falls back to 1, and the partial factor
    // of the concrete becomes 1.0.
    set.Concrete[0].Class_Index = 12;
    Normalise_Material_Set(&set);
    EXPECT_EQ(set.Concrete[0].Class_Index, 1) << "B25";
    EXPECT_DOUBLE_EQ(set.Gamma_c, 1.0);
}

TEST_F(MATERIAL_SET_TEST, Compression_zone_limits)
{
    Update_Material_Set(&set, 0);
    // A request of 0 means no limit of the caller's own, so the limit of the standard applies.
    // Otherwise the smaller value wins: 0.3 stays below 0.45, but 0.5 is cut to 0.30 once the EN
    // 1992-2 flag is set.
    EXPECT_DOUBLE_EQ(Limit_Compression_Zone_Ratio(&set, 0), 0.45);
    EXPECT_DOUBLE_EQ(Limit_Compression_Zone_Ratio(&set, 0.3), 0.3);
    set.EN1992_2_Flag = 1;
    EXPECT_DOUBLE_EQ(Limit_Compression_Zone_Ratio(&set, 0.5), 0.30);
}

} // namespace
