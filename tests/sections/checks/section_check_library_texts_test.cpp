// Descriptions of a stored check through the check-context hook: the welded I 400 x 200 (t_f 20, t_w 10, S235).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/system/environment.h"
#include "sections/checks/section_check.h"
#include "sections/checks/section_check_library_texts.h"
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
