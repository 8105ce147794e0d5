// Validation, copy and comparison of the fire record.

#include "fire/fire_design.h"
#include "fire_test_members.h"
#include "host/system/environment.h"
#include "report/text/paragraph_writer.h"
#include "sections/profiles/profile_library.h"
#include "support/record_streams.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

// Exercises the fire record from reset to defaults: validation, named findings, copy and
// comparison. Most tests take the valid welded H of Fire_Test_Member, alter a few fields and call
// Validate_Fire_Design, which corrects the record in place and returns 1 when a value is refused,
// 0 otherwise. Find_Fire_Design_Errors completes the record too but returns the findings by name,
// and the table of spoiled members holds both routes to the same list text. A null list is passed
// where only the record matters.
TEST(FireDesign, ResetValues)
{
    FIRE_DESIGN d;
    Init_Fire_Design(&d);
    EXPECT_EQ(d.fire_curve, FIRE_CURVE_STANDARD);
    EXPECT_EQ(d.kappa_1, 1.0);
    EXPECT_EQ(d.kappa_2, 1.0);
    EXPECT_EQ(d.ambient_temperature, 20.0);
    EXPECT_EQ(d.time_step, 5.0);
    EXPECT_EQ(d.steel_density, 7850.0);
    EXPECT_EQ(d.material_name[0], '\0');
}

TEST(FireDesign, ShadowSidesFollowTheProfileType)
{
    struct CASE
    {
        int type, bits_in, bits_out;
    };
    // The conversion depends on type and side together: an angle turns a top shadow into a left
    // one but keeps a bottom one, and a U turns right into top but keeps left. Round sections lose
    // the shadow side altogether.
    const CASE cases[] = {
        {PROFILE_CHS, SHADOW_TOP, 0},
        {PROFILE_ROUND_BAR, SHADOW_TOP, 0},
        {PROFILE_I, SHADOW_LEFT, SHADOW_TOP},
        {PROFILE_H, SHADOW_RIGHT, SHADOW_TOP},
        {PROFILE_ANGLE, SHADOW_TOP, SHADOW_LEFT},
        {PROFILE_ANGLE, SHADOW_BOTTOM, SHADOW_BOTTOM},
        {PROFILE_U, SHADOW_RIGHT, SHADOW_TOP},
        {PROFILE_U, SHADOW_LEFT, SHADOW_LEFT},
        {PROFILE_TEE, SHADOW_BOTTOM, SHADOW_TOP},
        {PROFILE_FLAT, SHADOW_RIGHT, SHADOW_RIGHT},
    };
    for (const CASE& c : cases) {
        FIRE_DESIGN d = Fire_Test_Member();
        // Only the type changes; the dimensions stay those of the H 300, and the return value is
        // not looked at here.
        d.profile.type = c.type;
        d.shadow_bits = c.bits_in;
        Validate_Fire_Design(&d, nullptr, 0, 0);
        EXPECT_EQ(d.shadow_bits, c.bits_out) << c.type;
        // A factor of 1.0 leaves the heat flux unreduced, which matches the cleared shadow side of
        // a round section.
        if (c.type == PROFILE_CHS || c.type == PROFILE_ROUND_BAR) {
            EXPECT_EQ(d.given_shadow_factor, 1.0);
        }
    }
}

TEST(FireDesign, ProtectionAndTimeSteps)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.protection = PROTECTION_BOX;
    d.protection_material = PROTECTION_MATERIAL_PLASTER;
    d.protection_thickness = 20.0;
    d.time_step = 45.0;
    // The result 0 shows that a replaced material and a shortened time step are corrections, not
    // errors: plaster in a box becomes boards with the boards' own values, and 45 s is cut to the
    // 30 s allowed for clad members.
    EXPECT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(d.protection_material, PROTECTION_MATERIAL_BOARDS);
    EXPECT_EQ(d.lambda_p, 0.2);
    EXPECT_EQ(d.c_p, 1700.0);
    EXPECT_EQ(d.rho_p, 945.0);
    EXPECT_EQ(d.time_step, 30.0);

    d.protection = PROTECTION_CONTOUR; // profile-following claddings are plaster
    // The record still holds boards from the first run. That λ_p goes from 0.2 to 0.12 shows that
    // the material's values are written again at each validation, not only when they are missing.
    Validate_Fire_Design(&d, nullptr, 0, 0);
    EXPECT_EQ(d.protection_material, PROTECTION_MATERIAL_PLASTER);
    EXPECT_EQ(d.lambda_p, 0.12);

    struct STEP
    {
        int protection;
        double in, out;
    };
    // The upper limit is 5 s for bare and 30 s for clad members. A step that is too small is also
    // set to that limit, so 0.05 s becomes 5 s or 30 s, while 2 s lies in range and stays.
    for (const STEP& s : {STEP{PROTECTION_NONE, 12.0, 5.0}, STEP{PROTECTION_NONE, 0.05, 5.0},
                          STEP{PROTECTION_BOX, 0.05, 30.0}, STEP{PROTECTION_NONE, 2.0, 2.0}}) {
        d.protection = s.protection;
        d.time_step = s.in;
        Validate_Fire_Design(&d, nullptr, 0, 0);
        EXPECT_EQ(d.time_step, s.out) << s.protection << " " << s.in;
    }
}

TEST(FireDesign, ErrorsAreReportedAfterCompletingTheRecord)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.protection = PROTECTION_BOX;
    d.protection_material = PROTECTION_MATERIAL_GIVEN;
    d.protection_thickness = 0.0; // and no λ_p, c_p
    d.kappa_1 = 3.0;
    // Colder than the room; validation brings it back to 20.0 although the record is refused for
    // its cladding.
    d.steel_temperature = 5.0;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    // The return value is a flag, not a count: three missing values still give 1.
    EXPECT_EQ(Validate_Fire_Design(&d, list, 0, 0), 1);
    EXPECT_EQ(d.kappa_1, 1.0);
    EXPECT_EQ(d.steel_temperature, 20.0);
    // The list names each value refused, not only that the fire data are.
    End_OLI_Paragraph(list);
    // std::tmpfile deletes its file on closing, so the text has to be read before fclose.
    const std::string text = test_support::Contents_of(list);
    std::fclose(list);
    for (const char* refusal : {"Wärmeleitfähigkeit der Bekleidung fehlt", "Wärmekapazität der Bekleidung fehlt",
                                "Dicke der Bekleidung fehlt"}) {
        EXPECT_NE(text.find(refusal), std::string::npos) << refusal << " in " << text;
    }

    FIRE_DESIGN editor = Fire_Test_Member();
    editor.profile.kind = PROFILE_EDITOR;
    editor.protection = PROTECTION_CONTOUR;
    Validate_Fire_Design(&editor, nullptr, 0, 0);
    EXPECT_EQ(editor.protection, PROTECTION_BOX); // editor sections are clad or not
    // An editor section has no contour to heat: unprotected it needs A_m/V or A_m, and k_sh or A_b.
    editor.protection = PROTECTION_NONE;
    // Each factor can be given directly or through a surface, so both ways are emptied to make the
    // record fail.
    editor.given_section_factor = editor.given_exposed_perimeter = 0.0;
    editor.given_shadow_factor = editor.given_box_surface = 0.0;
    EXPECT_EQ(Validate_Fire_Design(&editor, nullptr, 0, 0), 1);
    editor.given_section_factor = 0.2; // 1/mm
    editor.given_shadow_factor = 0.8;
    // Only the two texts are checked, not Valid(), because the profile check still refuses an
    // editor section without its outline.
    const FIRE_DESIGN_FINDINGS given = Find_Fire_Design_Errors(editor);
    EXPECT_EQ(given.No_Section_Factor, "");
    EXPECT_EQ(given.No_Shadow_Factor, "");
}

// A computed temperature after a fire of no duration is 20 °C: no fire, and no fire situation to prove.
TEST(FireDesign, AFireOfNoDurationIsRefused)
{
    FIRE_DESIGN d = Fire_Test_Member();
    // Proves the member valid beforehand, so that the later 1 can only come from the duration.
    ASSERT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 0);
    d.fire_duration = 0.0;
    EXPECT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 1);
    d.fire_curve = FIRE_TEMPERATURE_GIVEN; // a given temperature needs no duration
    d.steel_temperature = 500.0;
    // The duration is still 0.0 here; the change of curve alone lifts the refusal.
    EXPECT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 0);
}

namespace {

/// A cladding of the user's material, 25 mm thick, with its conductivity and heat capacity.
void Clad_in_Own_Material(FIRE_DESIGN& d)
{
    // The density rho_p is not set here, and the record passes validation all the same.
    d.protection = PROTECTION_BOX;
    d.protection_material = PROTECTION_MATERIAL_GIVEN;
    d.protection_thickness = 25.0; // mm
    d.lambda_p = 0.2;              // W/(m K)
    d.c_p = 1700.0;                // J/(kg K)
}

} // namespace

// Each failed rule is found by its name with the words that say it beside its field, the others not; the list shows
// each finding's words once and no other's, and Validate_Fire_Design writes what the findings' writer writes.
TEST(FireDesign, ValidationFindsEachFailedRuleByName)
{
    using WORDS = std::string FIRE_DESIGN_FINDINGS::*;
    // Each row spoils a valid member and names, by pointer to member, the finding that must be
    // filled. The lambdas capture nothing, so they convert to the plain function pointer Spoil. In
    // the first row h = 30 mm is less than the two 20 mm flanges together, 40 mm.
    const struct
    {
        const char* What;
        void (*Spoil)(FIRE_DESIGN&);
        WORDS Found;                  ///< the refused value's words; none where the profile check refuses
        const char* Line;             ///< the text the list shows
        bool Outline_Missing = false; ///< an editor section without its outline: the profile check refuses it too
    } cases[] = {
        {"section height below its flanges", [](FIRE_DESIGN& d) { d.profile.h = 30.0; }, nullptr,
         "Fehler bei der Querschnittsbeschreibung"},
        {"no duration", [](FIRE_DESIGN& d) { d.fire_duration = 0.0; }, &FIRE_DESIGN_FINDINGS::No_Fire_Duration,
         "Feuerwiderstandsdauer t = 0: kein Nachweis im Brandfall möglich"},
        {"cladding of no thickness",
         [](FIRE_DESIGN& d) {
             // The cladding comes first and the spoiled value second; in reverse order the helper
             // would overwrite the 0.0 with 25.0.
             Clad_in_Own_Material(d);
             d.protection_thickness = 0.0;
         },
         &FIRE_DESIGN_FINDINGS::No_Protection_Thickness, "Dicke der Bekleidung fehlt"},
        {"own cladding without conductivity",
         [](FIRE_DESIGN& d) {
             Clad_in_Own_Material(d);
             d.lambda_p = 0.0;
         },
         &FIRE_DESIGN_FINDINGS::No_Conductivity, "Wärmeleitfähigkeit der Bekleidung fehlt"},
        {"own cladding without heat capacity",
         [](FIRE_DESIGN& d) {
             Clad_in_Own_Material(d);
             d.c_p = 0.0;
         },
         &FIRE_DESIGN_FINDINGS::No_Heat_Capacity, "Wärmekapazität der Bekleidung fehlt"},
        {"clad editor section without section factor",
         [](FIRE_DESIGN& d) {
             d.profile.kind = PROFILE_EDITOR;
             d.protection = PROTECTION_BOX;
             // Boards bring their own conductivity and heat capacity, so apart from the outline
             // the section factor is the one value missing.
             d.protection_material = PROTECTION_MATERIAL_BOARDS;
             d.protection_thickness = 25.0;
         },
         &FIRE_DESIGN_FINDINGS::No_Section_Factor, "Profilfaktor A_m/V oder beflammte Oberfläche A_m fehlt", true},
        {"bare editor section without shadow factor",
         [](FIRE_DESIGN& d) {
             d.profile.kind = PROFILE_EDITOR;
             // Given so that the shadow factor alone is missing besides the outline.
             d.given_section_factor = 0.2;
         },
         &FIRE_DESIGN_FINDINGS::No_Shadow_Factor,
         "Korrekturfaktor k_sh oder Oberfläche A_b des umschließenden Kastens fehlt", true},
    };
    // A finding added to FIRE_DESIGN_FINDINGS must be entered here too, or the loop below will not
    // notice when it is filled by mistake.
    const WORDS all[] = {&FIRE_DESIGN_FINDINGS::No_Fire_Duration, &FIRE_DESIGN_FINDINGS::No_Section_Factor,
                         &FIRE_DESIGN_FINDINGS::No_Shadow_Factor, &FIRE_DESIGN_FINDINGS::No_Conductivity,
                         &FIRE_DESIGN_FINDINGS::No_Heat_Capacity, &FIRE_DESIGN_FINDINGS::No_Protection_Thickness};
    for (const auto& c : cases) {
        FIRE_DESIGN d = Fire_Test_Member();
        c.Spoil(d);
        // Copied after spoiling but before Find_Fire_Design_Errors completes d, so that both
        // routes start from the same input.
        FIRE_DESIGN validated = d;
        const FIRE_DESIGN_FINDINGS found = Find_Fire_Design_Errors(d);
        EXPECT_FALSE(found.Valid()) << c.What;
        // The profile check must refuse the row without a named finding and the two editor rows,
        // and pass the others.
        EXPECT_EQ(found.Profile_Check.Result != 0, c.Found == nullptr || c.Outline_Missing) << c.What;
        for (const WORDS f : all) {
            // Where Found is null no member pointer equals it, so all six texts must be empty.
            EXPECT_EQ(found.*f, f == c.Found ? c.Line : "") << c.What;
        }
        EXPECT_EQ(d.kappa_1, 1.0) << c.What; // completed all the same

        std::FILE* written = std::tmpfile();
        Write_Fire_Design_Findings(found, written, 0);
        End_OLI_Paragraph(written);
        const std::string list = test_support::Contents_of(written);
        std::fclose(written);
        const std::size_t at = list.find(c.Line);
        EXPECT_NE(at, std::string::npos) << c.What;
        // If the text was not found at all, at + 1 wraps round to 0 and this search fails to find
        // it again, so only the check above reports.
        EXPECT_EQ(list.find(c.Line, at + 1), std::string::npos) << c.What;
        for (const auto& other : cases) {
            // An editor row also prints the profile error, which is the text of the row without a
            // named finding; that pair is left out of the comparison.
            const bool profile_too = c.Outline_Missing && other.Found == nullptr;
            if (&other != &c && !profile_too) {
                EXPECT_EQ(list.find(other.Line), std::string::npos) << c.What << ": " << other.Line;
            }
        }
        std::FILE* validating = std::tmpfile();
        EXPECT_EQ(Validate_Fire_Design(&validated, validating, 0, 0), 1) << c.What;
        End_OLI_Paragraph(validating);
        // The whole text must agree, not just the refused value's line.
        EXPECT_EQ(test_support::Contents_of(validating), list) << c.What;
        std::fclose(validating);
    }
    FIRE_DESIGN valid = Fire_Test_Member();
    // The counterpart to the table: unspoiled, the bare and the clad member both pass, so each
    // refusal above stems from what Spoil changed.
    EXPECT_TRUE(Find_Fire_Design_Errors(valid).Valid());
    FIRE_DESIGN clad = Fire_Test_Member();
    Clad_in_Own_Material(clad);
    EXPECT_TRUE(Find_Fire_Design_Errors(clad).Valid());
}

TEST(FireDesign, GivenTemperatureIsLeftAsStored)
{
    FIRE_DESIGN d = Fire_Test_Member();
    d.fire_curve = FIRE_TEMPERATURE_GIVEN;
    d.shadow_bits = SHADOW_LEFT;
    // With a computed curve this bare H would have its step cut to 5 s and its left shadow turned
    // into a top one; with a given temperature neither is touched.
    d.time_step = 12.0;
    d.kappa_2 = 0.7;
    d.steel_temperature = 450.0;
    EXPECT_EQ(Validate_Fire_Design(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(d.shadow_bits, SHADOW_LEFT);
    EXPECT_EQ(d.time_step, 12.0);
    EXPECT_EQ(d.kappa_2, 0.7);
}

TEST(FireDesign, CopyAndCompare)
{
    FIRE_DESIGN a = Fire_Test_Member();
    a.given_box_surface = 1.25;
    std::strcpy(a.material_name, "Platte A");
    a.f_p_theta = 123.0;
    FIRE_DESIGN b;
    Copy_Fire_Design(&a, &b);
    EXPECT_EQ(b.given_box_surface, 1.25);
    EXPECT_STREQ(b.material_name, "Platte A");
    // 1 means equal and 0 different, the reverse of what strcmp leads one to expect.
    EXPECT_EQ(Compare_Fire_Design(&a, &b), 1);

    std::strcpy(b.material_name, "Platte B"); // the name is not compared
    EXPECT_EQ(Compare_Fire_Design(&a, &b), 1);
    b.given_box_surface = 1.5;
    EXPECT_EQ(Compare_Fire_Design(&a, &b), 0);
    b.given_box_surface = 1.255; // within 0.01
    EXPECT_EQ(Compare_Fire_Design(&a, &b), 1);

    b.f_p_theta = 0.0;
    // The second record is written to: f_p_theta takes no part in the comparison, and on a match
    // it is copied from a to b.
    Compare_Fire_Design(&a, &b); // hands the results on
    EXPECT_EQ(b.f_p_theta, 123.0);
    // A missing second record counts as different.
    EXPECT_EQ(Compare_Fire_Design(&a, nullptr), 0);
}

TEST(FireDesign, DefaultsOfANewPosition)
{
    // The data directory is set before the library state is reset, and both come before the
    // defaults look up their profile.
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    FIRE_DESIGN d;
    Set_Fire_Design_Defaults(&d);
    EXPECT_STREQ(d.profile.name, "HE280M");
    EXPECT_EQ(d.profile.type, PROFILE_H);
    // Shows that the section values were filled in along with the name.
    EXPECT_GT(d.profile.values.A, 0.0);
    EXPECT_EQ(d.fire_curve, FIRE_CURVE_STANDARD);
    EXPECT_EQ(d.shadow_bits, SHADOW_TOP);
    // In seconds, that is 30 min.
    EXPECT_EQ(d.fire_duration, 1800.0);
    EXPECT_EQ(d.steel_temperature, 665.0);
    EXPECT_EQ(d.protection, PROTECTION_NONE);
    EXPECT_EQ(d.protection_material, PROTECTION_MATERIAL_BOARDS);
    // A thickness is stored although the new position is unprotected.
    EXPECT_EQ(d.protection_thickness, 25.0);
    EXPECT_EQ(d.time_step, 5.0);
}
