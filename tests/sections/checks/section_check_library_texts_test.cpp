// Descriptions of a stored check through the check-context hook: the welded I 400 x 200 (t_f 20, t_w 10, S235).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/system/environment.h"
#include "sections/checks/section_check.h"
#include "sections/checks/section_check_library_texts.h"
#include "sections/checks/section_method_state.h"
#include "sections/checks/tsv_prepare.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section.h"
#include "support/test_paths.h"

namespace {

SECTION_REQUEST Hook_Request;
SECTION_CHECK_PARAMETERS Hook_Parameters;
char Hook_Name[Request_Name_Size + 1];

int Context_Hook(int id, void* request, void* parameters, char* name)
{
    if (id != 7)
        return 0;
    *static_cast<SECTION_REQUEST*>(request) = Hook_Request;
    *static_cast<SECTION_CHECK_PARAMETERS*>(parameters) = Hook_Parameters;
    std::memcpy(name, Hook_Name, sizeof Hook_Name);
    return 1;
}

float Both_Halves(int code)
{
    return static_cast<float>(code * 65537.0 + 0.1);
}

class SectionCheckTexts : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Invalidate_Section_Cache();
        STEEL_PROFILE p;
        Init_Profile(&p);
        p.kind = PROFILE_PARAMETRIC;
        p.type = PROFILE_I;
        p.h = 400.0, p.t_w = 10.0;
        p.b_o = p.b_u = 200.0;
        p.t_fo = p.t_fu = 20.0;
        p.a_o = p.a_u = 0.0;
        Check_Profile(&p, nullptr, 0, nullptr);
        const SECTION_DESCRIPTOR* d = Build_Section_from_Profile(&p, 0, 0);
        ASSERT_NE(d, nullptr);
        Hook_Parameters = SECTION_CHECK_PARAMETERS{};
        ASSERT_EQ(Resolve_Section_Descriptor(d, 0.5, &Hook_Request, &Hook_Parameters.Section, Hook_Name), 1);
        Hook_Parameters.Options[Option_Method] = Both_Halves(Method_Elastic);
        Hook_Parameters.Options[Option_Stress] = Both_Halves(Stress_Option_Equivalent);
        Install_Check_Context_Hook(Context_Hook);
        Check_Text_File = std::tmpfile();
    }
    void TearDown() override
    {
        Install_Check_Context_Hook(nullptr);
        if (Check_Text_File != nullptr)
            std::fclose(Check_Text_File);
        Check_Text_File = nullptr;
    }
    std::string Text()
    {
        std::string text;
        std::rewind(Check_Text_File);
        for (int c = std::fgetc(Check_Text_File); c != EOF; c = std::fgetc(Check_Text_File))
            text += static_cast<char>(c);
        return text;
    }
};

TEST_F(SectionCheckTexts, InputAndMethodOfAnElasticEurocodeCheck)
{
    const SECTION_CHECK_KIND kind{Family_EN_1993_1_1, 0};
    Write_Section_Check_Input_Text(&kind, 7, false);
    CHECK_DATA* check = New_Check_Data(Kind_Steel_EC3, 1, 1, nullptr);
    ASSERT_NE(check, nullptr);
    check->Factors[0] = 1.1;
    Write_Section_Check_Method_Text(7, check, false);
    Free_Check_Data(check);
    const std::string text = Text();
    EXPECT_NE(text.find("Material (EN 1993):  Stahl"), std::string::npos) << text;
    EXPECT_NE(text.find("f╬\\y,k╬r = 235 MN/m╬/2╬r"), std::string::npos) << text;
    EXPECT_NE(text.find(":  I-Querschnitt"), std::string::npos) << text;
    EXPECT_NE(text.find("h = 40.0 cm,  s = 1.0 cm,  b = 20.0 cm,  t = 2.0 cm"), std::string::npos) << text;
    // A = 116 cm², I_y = (20·40³ − 19·36³)/12 = 32794.7 cm⁴.
    EXPECT_NE(text.find("A = 116.0 cm╬/2╬r,  I╬\\m╬r = 32794.7 cm╬/4╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  Ausnutzung aus ╠╬\\v╬r"),
              std::string::npos)
        << text;
}

TEST_F(SectionCheckTexts, NothingWithoutTheHooksAnswer)
{
    Write_Section_Geometry_Text(nullptr, 8, true);
    Write_Bar_Material_Text(nullptr, 8);
    EXPECT_TRUE(Text().empty());
}

} // namespace

namespace {

// The method text of the partial internal forces gives the plastic resistances of the section and of its plates.
// The welded I 400 × 200 × 10 × 20 of S235, γ_M = 1.0 (f_y,d = 23.5 kN/cm², τ_R,d = 13.568 kN/cm²) splits into two
// flanges 20 × 2 cm and the web 36 × 1 cm (h − 2t_f):
//   flange: V_pl = 40 · 13.568 = 542.7 kN, M_pl,xp = τ_R,d (2b − t) t²/4 = 13.568 · 38 · 4/4 = 5.16 kNm,
//           N_pl = 40 · 23.5 = 940.0 kN, M_pl = b N_pl/4 = 47.00 kNm, I_T = 20 · 2³/3 = 53.33 cm⁴ (0.45 of 118.67)
//   web:    V_pl = 36 · 13.568 = 488.4 kN, M_pl,xp = 13.568 · 71/4 = 2.41 kNm, N_pl = 846.0 kN,
//           M_pl = 36 · 846/4 = 76.14 kNm, I_T = 12 cm⁴ (0.10)
//   section: V_pl of the web 488.4 kN, M_pl,xp = 12.72 kNm, N_pl = 2726.0 kN,
//           M_pl = 2 · 940 · 19 + 23.5 · 36²/4 = 433.34 kNm (W_pl = 1844 cm³)
TEST_F(SectionCheckTexts, ThePartialForcesMethodGivesItsPlasticResistances)
{
    Hook_Parameters.Options[Option_Method] = Both_Halves(Method_Partial_Forces);
    ASSERT_EQ(Prepare_TSV_Section(1, &Hook_Request, &Hook_Parameters.Section, &Hook_Parameters.Method, Hook_Name, 0),
              TSV_Prepared);
    CHECK_DATA* check = New_Check_Data(Kind_Steel_EC3_Plastic, 1, 1, nullptr);
    ASSERT_NE(check, nullptr);
    check->Factors[0] = 1.0;
    Write_Section_Check_Method_Text(7, check, false);
    Free_Check_Data(check);
    const std::string text = Text();
    for (const char* line :
         {"V╬\\pl╬r = 488.4 kN,  M╬\\pl,xp╬r = 12.72 kNm,  N╬\\pl╬r = 2726.0 kN,  M╬\\pl╬r = 433.34 kNm\n",
          "plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n",
          "V╬\\pl,o╬r = 542.7,  M╬\\pl,xp,o╬r = 5.16,  N╬\\pl,o╬r = 940.0,  M╬\\pl,o╬r = 47.00,  I╬\\T,o╬r/I╬\\T╬r = "
          "0.45",
          "V╬\\pl,s╬r = 488.4,  M╬\\pl,xp,s╬r = 2.41,  N╬\\pl,s╬r = 846.0,  M╬\\pl,s╬r = 76.14,  I╬\\T,s╬r/I╬\\T╬r = "
          "0.10",
          "V╬\\pl,u╬r = 542.7,  M╬\\pl,xp,u╬r = 5.16,  N╬\\pl,u╬r = 940.0,  M╬\\pl,u╬r = 47.00,  I╬\\T,u╬r/I╬\\T╬r = "
          "0.45"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A ring of diameter d and wall t is a solid bar when its inner diameter d − 2t is below 10⁻⁵·d, and a ring
// otherwise, however thin its wall: d = 20 cm with t = 10 cm is solid, with t = 0.0001 cm a ring of d_i = 19.9998 cm,
// with t = 9.99999 cm (d_i = 0.00002 cm < 0.0002 cm) solid.
TEST_F(SectionCheckTexts, ARoundPartialSectionIsSolidOnlyWithoutInnerDiameter)
{
    struct CASE
    {
        float t;
        const char* expected;
    };
    for (const CASE& c : {CASE{10.0f, "Rundstahl-Querschnitt:  d = 20.00 cm"},
                          CASE{0.0001f, "Kreisring-Querschnitt:  d╬\\a╬r = 20.00 cm,  d╬\\i╬r = 20.00 cm"},
                          CASE{9.99999f, "Rundstahl-Querschnitt:  d = 20.00 cm"}}) {
        std::fclose(Check_Text_File);
        Check_Text_File = std::tmpfile();
        ASSERT_NE(Check_Text_File, nullptr);
        Hook_Parameters.Options[Option_Method] = Both_Halves(Method_Partial_Forces);
        Hook_Parameters.Method.State_Word = Partial_Kind_Round | State_Plastic_Data;
        Hook_Parameters.Method.Block[TSV_Block_Web_h] = 20.0f;
        Hook_Parameters.Method.Block[TSV_Block_Web_t] = c.t;
        const SECTION_CHECK_KIND kind{Family_EN_1993_1_1 | Kind_Plastic, 0};
        Write_Section_Check_Input_Text(&kind, 7, false);
        const std::string text = Text();
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.t << "\n" << text;
    }
}

} // namespace
