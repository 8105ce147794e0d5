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

// The list prints every figure of the heat flux of an unprotected member, so that a checker can step the temperature
// of EN 1993-1-2 (4.25) from the page: with ε_m = 0.70, α_c = 25 W/(m²K) and ε_f = 1.0, an A_m/V of 100 1/m reaches
// the 767 °C after 30 min of the standard curve that heat_steps_test holds. Once the untreated surface printed no
// value and the convection no line.
TEST(FireParameterTexts, TheHeatFluxPrintsItsEmissivitiesAndConvection)
{
    struct CASE
    {
        int surface, curve;
        const char* emissivity;
        const char* convection;
    };
    const CASE cases[] = {
        {SURFACE_UNTREATED, FIRE_CURVE_STANDARD, " von unbehandeltem Stahl ¥╬\\m╬r = 0.70\n", "║╬\\c╬r = 25.0 W/(m²"},
        {SURFACE_GALVANISED, FIRE_CURVE_STANDARD,
         " von feuerverzinktem Stahl ¥╬\\m╬r = 0.35 bis 500 °C, darüber 0.70\n", "║╬\\c╬r = 25.0 W/(m²"},
        {SURFACE_STAINLESS, FIRE_CURVE_HYDROCARBON, " von Edelstahl ¥╬\\m╬r = 0.40\n", "║╬\\c╬r = 50.0 W/(m²"},
    };
    for (const CASE& c : cases) {
        FIRE_DESIGN d = Fire_Test_Member();
        d.surface_kind = c.surface;
        d.fire_curve = c.curve;
        const std::string text = Parameters(d, 0);
        EXPECT_TRUE(Has(text, c.emissivity)) << text;
        EXPECT_TRUE(Has(text, c.convection)) << text;
        EXPECT_TRUE(Has(text, "Emissivität des Feuers ¥╬\\f╬r = 1.0\n")) << text;
    }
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
    EXPECT_FALSE(Has(text, "Konvektion")); // the clad member's flux (4.27) takes neither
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
