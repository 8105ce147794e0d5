// The main section check on the welded I 400 x 200 (t_f 20, t_w 10, S235) against hand values:
// A = 11600 mm², I_y = 32794.7 cm⁴, W_el,y = 1639.7 cm³, N_pl = 2726 kN, M_pl,y = 433.3 kNm.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "host/system/environment.h"
#include "sections/checks/section_check.h"
#include "sections/checks/tsv_ex.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "support/test_paths.h"

namespace {

constexpr double N_pl = 2726.0, M_pl_y = 433.3; // kN, kNm

/// An option value with the same code in its DIN and its Eurocode half.
float Both_Halves(int code)
{
    return static_cast<float>(code * 65537.0 + 0.1);
}

class SectionCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Invalidate_Section_Cache();
        Init_Profile(&profile);
        profile.kind = PROFILE_PARAMETRIC;
        profile.type = PROFILE_I;
        profile.h = 400.0, profile.t_w = 10.0;
        profile.b_o = profile.b_u = 200.0;
        profile.t_fo = profile.t_fu = 20.0;
        profile.a_o = profile.a_u = 0.0;
        Check_Profile(&profile, nullptr, 0, nullptr);
        const SECTION_DESCRIPTOR* descriptor = Build_Section_from_Profile(&profile, 0, 0);
        ASSERT_NE(descriptor, nullptr);
        ASSERT_EQ(Resolve_Section_Descriptor(descriptor, 0.5, &request, &parameters.Section, name), 1);
        parameters.Options[Option_Stress] = Both_Halves(Stress_Option_Equivalent);
    }
    void TearDown() override { VIRE_Extended_Mode = 0; }

    int Check(const SECTION_FORCES& f, SECTION_CHECK_RESULT* r)
    {
        return Check_Section_with_Result(&kind, f, request, name, parameters, 1.0, &out, 0, 1, SECTION_BUILD_PASS{}, r);
    }

    STEEL_PROFILE profile;
    SECTION_REQUEST request;
    SECTION_CHECK_PARAMETERS parameters;
    char name[Request_Name_Size + 1] = {};
    SECTION_CHECK_KIND kind{Family_EN_1993_1_1, 0};
    SECTION_CHECK_OUTPUTS out;
};

TEST_F(SectionCheck, ElasticStressesOfBending)
{
    parameters.Options[Option_Method] = Both_Halves(Method_Elastic);
    SECTION_FORCES f;
    f.M_y = 100.0;
    SECTION_CHECK_RESULT r;
    const int status = Check(f, &r);
    ASSERT_EQ(status & Status_Section_Evaluated, Status_Section_Evaluated) << std::hex << status;
    EXPECT_NE(status & Status_Elastic, 0);
    // σ = M/W_el = 100 kNm / 1639.7 cm³ = 60.99 MN/m²; EN 1993-1-1 steel checks σ_v alone: U = 60.99/235.
    const double sigma = 100.0e3 / 1639.73;
    EXPECT_NEAR(out.sigma_1, sigma, 0.05); // spatial checks give σ_max first
    EXPECT_NEAR(out.sigma_2, -sigma, 0.05);
    EXPECT_NEAR(out.U, sigma / 235.0, 1e-3);
    EXPECT_NEAR(r.U_v, out.U, 1e-12);
    EXPECT_EQ(r.U_sigma, 0.0);
}

TEST_F(SectionCheck, ExtendedPartialForcesReachThePlasticResistances)
{
    VIRE_Extended_Mode = 1;
    Select_TSV_EX_Method(0, 0);
    const int option_word = 0;
    ASSERT_EQ(Prepare_TSV_EX_Method(&option_word, &request, &parameters.Method, name), 5);
    parameters.Options[Option_Method] = Both_Halves(Method_Extended_Partial_Forces);
    struct CASE
    {
        double N, M_y;
    };
    const CASE cases[] = {
        // Each within 0.5 %: N_pl = A·f_y; M_pl,y = W_pl,y·f_y (the centreline model counts the web up to the
        // flanges' mid-planes); EN 1993-1-1 (6.36) at n = 0.5, M_N,y,Rd = 433.3·0.5/(1 − 0.5·0.310) = 256.5 kNm.
        {-N_pl, 0.0},
        {0.0, M_pl_y},
        {-0.5 * N_pl, 256.5},
    };
    for (const CASE& c : cases) {
        SECTION_FORCES f;
        f.N = c.N;
        f.M_y = c.M_y;
        SECTION_CHECK_RESULT r;
        const int status = Check(f, &r);
        EXPECT_EQ(status & Status_Plastic_Valid, Status_Plastic_Valid) << std::hex << status;
        EXPECT_NEAR(out.U, 1.0, 0.0051) << c.N << " " << c.M_y;
    }
}

TEST_F(SectionCheck, FlexuralBucklingOfTheWeldedColumn)
{
    // EN 1993-1-1 6.3.1.2, L_cr = 5 m about both axes, N = −1000 kN. λ_1 = π·√(210000/235) = 93.91.
    // z: I_z = 2669.7 cm⁴, i_z = 4.797 cm, λ̄ = 1.110, curve c (α 0.49): Φ = 1.339, χ = 0.479, U = 0.766.
    // y: i_y = 16.81 cm, λ̄ = 0.317, curve b (α 0.34): χ = 0.958, U = 0.383.
    parameters.Options[Option_Method] = Both_Halves(Method_Elastic);
    parameters.Options[Option_Extra] = Both_Halves(Extra_Buckling_In_Plane | Extra_Buckling_Out_of_Plane);
    parameters.L_in = parameters.L_out = 5.0;
    SECTION_FORCES f;
    f.N = -1000.0;
    SECTION_CHECK_RESULT r;
    const int status = Check(f, &r);
    EXPECT_EQ(status & (Status_Buckling_In_Plane | Status_Buckling_Out_of_Plane),
              Status_Buckling_In_Plane | Status_Buckling_Out_of_Plane)
        << std::hex << status;
    EXPECT_NEAR(r.U_b, 0.766, 0.002);
    // Tension needs no buckling check.
    f.N = 1000.0;
    Check(f, &r);
    EXPECT_EQ(r.U_b, 0.0);
}

TEST_F(SectionCheck, SectionGivenByItsValuesGetsTheExtremeFibreStresses)
{
    request.shape = -1;
    parameters.A = 0.01;     // m²
    parameters.W_top = 1e-3; // m³
    parameters.W_bottom = 2e-3;
    parameters.Options[Option_Stress] = Both_Halves(Stress_Option_Extreme_Fibre);
    SECTION_FORCES f;
    f.N = 100.0;  // kN: 10 MN/m²
    f.M_y = 20.0; // kNm: 20 MN/m² at the top, 10 MN/m² at the bottom
    const int status = Check_Section(nullptr, f, request, name, parameters, 1.0, &out, 0, 0, SECTION_BUILD_PASS{});
    EXPECT_EQ(status, Status_Given_Values_Stress) << std::hex << status;
    EXPECT_NEAR(out.sigma_1, -10.0, 1e-9);
    EXPECT_NEAR(out.sigma_2, 20.0, 1e-9);
    // DIN 18800 (no kind record) against f_y = 235 of the default grade.
    EXPECT_NEAR(out.U, 20.0 / 235.0, 1e-9);
}

} // namespace
