// The text record of the fire data: round trip, older versions, and damaged records.

#include "fire/fire_design_record.h"
#include "fire_test_members.h"
#include "report/text/text_records.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Writes and reads records through files in a scratch directory, so that the tests can edit the
// text in between. Each call overwrites the file it uses, and the result of a read is 0 for
// accepted and 1 for refused.
class FireDesignRecord : public ::testing::Test
{
  protected:
    void SetUp() override { Batch_Mode = 1; } // no message box for a refused version
    void TearDown() override { Batch_Mode = 0; }

    // Takes the record by non-const reference because the writer changes the name while it works
    // and then puts it back, as RoundTrip checks.
    std::string Written(FIRE_DESIGN& d)
    {
        const std::string path = scratch.File("fire.txt");
        // Binary mode here and in Read_Text keeps line ends as they are, so the CRLF case reaches
        // the reader unchanged.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_EQ(Write_Fire_Design(file, &d), 0);
        std::fclose(file);
        return test_support::Read_File(path);
    }

    int Read_Text(const std::string& text, FIRE_DESIGN* d)
    {
        const std::string path = scratch.File("read.txt");
        test_support::Write_File(path, text);
        std::FILE* file = std::fopen(path.c_str(), "rb");
        const int result = Read_Fire_Design(file, d);
        std::fclose(file);
        return result;
    }

    /// A protected member with every field set.
    FIRE_DESIGN Member()
    {
        FIRE_DESIGN d = Fire_Test_Member();
        d.fire_curve = FIRE_CURVE_EXTERNAL;
        d.protection = PROTECTION_BOX;
        d.protection_material = PROTECTION_MATERIAL_GIVEN;
        d.protection_thickness = 18.5;
        d.lambda_p = 0.15, d.c_p = 1200.0, d.rho_p = 600.0, d.moisture = 4.0;
        d.given_box_surface = 1.2;
        d.shadow_bits = SHADOW_TOP;
        d.time_step = 10.0;
        d.surface_kind = SURFACE_GIVEN;
        d.given_emissivity = 0.55;
        std::strcpy(d.material_name, "Platte mit Namen");
        Validate_Fire_Design(&d, nullptr, 0, 0);
        return d;
    }

    test_support::SCRATCH_DIR scratch;
};

/// The text with its last line (κ_1, κ_2, ε, surface kind) replaced.
std::string With_Last_Line(const std::string& text, const std::string& line)
{
    // Keeps everything up to the last newline, so the record's own last line must end without one;
    // otherwise the new line would be added instead of replacing.
    return text.substr(0, text.rfind('\n') + 1) + line;
}

} // namespace

TEST_F(FireDesignRecord, RoundTrip)
{
    FIRE_DESIGN d = Member();
    const std::string text = Written(d);
    EXPECT_STREQ(d.material_name, "Platte mit Namen"); // the writer restores the name
    // Blanks in the name are stored as ~ and the field is filled up with ~, so the name stays one
    // word among the blank-separated values.
    EXPECT_NE(text.find(" Platte~mit~Namen~~~~~~~~~~~~~~~~~~~~~~~~\n"), std::string::npos);
    FIRE_DESIGN read;
    ASSERT_EQ(Read_Text(text, &read), 0);
    EXPECT_EQ(Compare_Fire_Design(&d, &read), 1);
    EXPECT_STREQ(read.material_name, "Platte mit Namen");
    EXPECT_EQ(read.surface_kind, SURFACE_GIVEN);
    EXPECT_EQ(read.given_emissivity, 0.55);
    EXPECT_EQ(Read_Text(std::string(text).insert(0, "").replace(text.find('\n'), 1, "\r\n"), &read), 0); // CRLF
}

TEST_F(FireDesignRecord, OlderVersionsAndNoRecord)
{
    FIRE_DESIGN d = Member();
    const std::string text = Written(d);
    // Starts with the newline behind the version number, so another version can be put in front.
    const std::string body = text.substr(text.find('\n'));

    FIRE_DESIGN read;
    // Version 0 has no surface kind: the stored emissivity (0 meaning 0.7) is the one used.
    ASSERT_EQ(Read_Text(" 0" + With_Last_Line(body, " 1.0 1.0 0.0"), &read), 0);
    EXPECT_EQ(read.surface_kind, SURFACE_GIVEN);
    EXPECT_EQ(read.given_emissivity, 0.0);
    ASSERT_EQ(Read_Text(" 1" + With_Last_Line(body, " 1.0 1.0 0.0 1"), &read), 0);
    EXPECT_EQ(read.surface_kind, SURFACE_GALVANISED);

    // The variable still holds the record read before; Member set its material to
    // PROTECTION_MATERIAL_GIVEN, so the change to boards shows that the defaults are really
    // written.
    ASSERT_EQ(Read_Text(" -1\n", &read), 0); // no fire data: the defaults of a new position
    EXPECT_EQ(read.fire_duration, 1800.0);
    EXPECT_EQ(read.protection_material, PROTECTION_MATERIAL_BOARDS);
    EXPECT_EQ(read.shadow_bits, SHADOW_TOP);

    EXPECT_EQ(Read_Text(" 3" + body, &read), 1); // newer than this program
}

TEST_F(FireDesignRecord, DamagedRecordsAreRefused)
{
    FIRE_DESIGN d = Member();
    const std::string text = Written(d);
    FIRE_DESIGN read;
    // Every cut short of the surface kind's digit is refused.
    for (std::size_t size = 0; size + 1 < text.size(); ++size)
        EXPECT_EQ(Read_Text(text.substr(0, size), &read), 1) << size;

    const std::string name = "Platte~mit~Namen~~~~~~~~~~~~~~~~~~~~~~~~";
    std::string long_name = text;
    long_name.replace(long_name.find(name), name.size(), name + "XX");
    EXPECT_EQ(Read_Text(long_name, &read), 1);

    const std::size_t duration = text.find("1800.000000");
    ASSERT_NE(duration, std::string::npos);
    // Each replacement has 11 characters like the number it replaces, so the rest of the record
    // keeps its place. They give a negative, an overflowing, a non-numeric and a too long
    // duration.
    for (const char* bad : {"-60.0000000", "1e300000000", "nan00000000", "86401.00000"}) {
        std::string damaged = text;
        damaged.replace(duration, 11, bad);
        EXPECT_EQ(Read_Text(damaged, &read), 1) << bad;
    }
    std::string bad_lambda = text;
    bad_lambda.replace(bad_lambda.find("0.150000"), 8, "inf00000");
    EXPECT_EQ(Read_Text(bad_lambda, &read), 1);
    EXPECT_EQ(Read_Fire_Design(nullptr, &read), 1);
}

TEST_F(FireDesignRecord, GarbledRecordsNeverCrashTheReader)
{
    FIRE_DESIGN d = Member();
    const std::string text = Written(d);
    unsigned state = 12345u; // a fixed linear congruential sequence: the same bytes on every run
    // The low 8 bits are dropped because the low bits of such a sequence repeat after short
    // periods; unsigned arithmetic wraps without undefined behaviour.
    const auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 8) & 0xFFFFu; };
    const char garbage[] = {'-', '9', 'e', '~', ' ', '\n', '.', 'x', '\0', '\xFF'};
    for (int round = 0; round < 300; ++round) {
        std::string damaged = text;
        // Up to three bytes change per round; two draws may hit the same place, or put in the byte
        // already there.
        for (int k = 0; k < 3; ++k)
            damaged[next() % damaged.size()] = garbage[next() % sizeof garbage];
        FIRE_DESIGN read;
        const int result = Read_Text(damaged, &read);
        EXPECT_TRUE(result == 0 || result == 1);
        if (result == 0) { // what is accepted is usable
            EXPECT_GE(read.fire_duration, 0.0);
            EXPECT_LE(read.fire_duration, Fire_Duration_Limit);
            EXPECT_LE(std::strlen(read.material_name), std::size_t(Fire_Material_Name_Length));
        }
    }
}
