// The parameter lines of the fire record in the output list.

#include "fire/fire_parameter_texts.h"
#include "fire_test_members.h"
#include "report/text/paragraph_writer.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// The list text of the lines, in code page 850 as written.
std::string Parameters(const FIRE_DESIGN& d, int detail)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.lst");
    std::FILE* list = std::fopen(path.c_str(), "wb");
    Write_Fire_Parameters(&d, list, detail, 1);
    End_OLI_Paragraph(list);
    std::fclose(list);
    return test_support::Read_File(path);
}

bool Has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(FireParameterTexts, GivenTemperature)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.fire_curve = FIRE_TEMPERATURE_GIVEN;
    d.steel_temperature = 550.0;
    const std::string text = Parameters(d, 0);
    EXPECT_TRUE(Has(text, "Bemessungstemperatur T╬\\a╬r = 550.0 °C\n"));
    EXPECT_TRUE(Has(text, "Brandschutznachweis auf Traglastebene\n"));
    EXPECT_FALSE(Has(text, "Feuerwiderstandsdauer"));
}

TEST(FireParameterTexts, UnprotectedWithShadow)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.shadow_bits = SHADOW_TOP;
    d.surface_kind = SURFACE_GIVEN;
    const std::string text = Parameters(d, 2);
    EXPECT_TRUE(
        Has(text, "thermische Beanspruchung mit der Einheitstemperaturkurve,  Feuerwiderstandsdauer t = 30.0 min\n"));
    EXPECT_TRUE(Has(text, " ¥╬\\m╬r = 0.7 (unbehandelter Stahl)\n"));
    EXPECT_TRUE(Has(text, "Abschattung des Profils durch Wand/Decke oben\n"));
    EXPECT_TRUE(Has(text, "Rohdichte Stahl 7850.0 kg/m·,  Raumtemperatur 20.0 °C\n"));
}

TEST(FireParameterTexts, ProtectedWithGivenSectionFactor)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.protection = PROTECTION_BOX;
    d.protection_material = PROTECTION_MATERIAL_GIVEN;
    std::strcpy(d.material_name, "Platte X");
    d.lambda_p = 0.15, d.c_p = 1200.0, d.rho_p = 600.0, d.moisture = 4.0, d.protection_thickness = 18.0;
    d.given_section_factor = 0.15;
    const std::string text = Parameters(d, 0);
    EXPECT_TRUE(Has(text, "Profilfaktor A╬\\p╬r/V = 150.0 1/m\n"));
    EXPECT_TRUE(Has(text, "Wärmedämmschutz durch Platte X:\n"));
    EXPECT_TRUE(Has(text, "Feuchtigkeitsgehalt p╬\\p╬r = 4.0 %,  Dicke des Dämmstoffs d╬\\p╬r = 18.0 mm\n"));
    EXPECT_FALSE(Has(text, "Emissivität"));
    EXPECT_FALSE(Has(text, "Rohdichte Stahl"));
}

// A given k_sh of at most 0.1 is not taken (the calculation computes it, EN 1993-1-2, 4.2.5.1): the list must not
// show it as the factor in use.
TEST(FireParameterTexts, AGivenShadowFactorIsShownOnlyWhenTaken)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.given_shadow_factor = 0.05;
    std::string text = Parameters(d, 2);
    EXPECT_FALSE(Has(text, "durch das Profil selbst k╬\\sh╬r = 0.050")) << text;
    EXPECT_TRUE(Has(text, "k╬\\sh╬r = 0.050 ¾ 0.1 nicht angesetzt, k╬\\sh╬r wird berechnet\n")) << text;
    d.given_shadow_factor = 0.5;
    text = Parameters(d, 2);
    EXPECT_TRUE(Has(text, "durch das Profil selbst k╬\\sh╬r = 0.500\n")) << text;
}
