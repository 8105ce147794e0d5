/*
 * Checks the printed parameter tables by capturing what a print function writes and searching it
 * for pieces of rows. The rows depend on the selected program: Define_Program writes its
 * definition file and makes it the current object, and the print functions then show only the
 * rules that apply to it. The expected texts contain raw byte escapes and must match byte for
 * byte.
 */
#include "host/system/current_object.h"
#include "standards/annex/nad_ec3_output.h"
#include "standards/annex/nad_ec6_ec9_output.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"
#include "nad_stream.h"

#include <gtest/gtest.h>
#include <string>

using nad_test::NAD_FIXTURE;
using test_support::Write_File;

namespace {

class NadOutput : public NAD_FIXTURE
{
  protected:
    void TearDown() override
    {
        // The base fixture restores neither the current object nor this variable, and both would
        // change the rows printed in later tests. They are cleared first, then the base class does
        // its part.
        Set_Current_Object(CURRENT_OBJECT{});
        NVOUnsetEnv("NVO_EC3_NAD_Version");
        NAD_FIXTURE::TearDown();
    }

    /// A program definition for `application` with the given "#NADS" line content.
    void Define_Program(int application, const std::string& nads)
    {
        std::filesystem::create_directories(Exec() / "prog");
        // The number forms the file name, so 151 gives APP151.DEF. `nads` follows "#NADS" directly
        // and must bring its own leading space; it may also contain a line break and so add a
        // second line.
        Write_File(Exec() / "prog" / ("APP" + std::to_string(application) + ".DEF"),
                   "#NADS" + nads + "\n#NAME\n\xAEprog\xAF\n");
        CURRENT_OBJECT object;
        object.Application_Number = application;
        Set_Current_Object(object);
    }

    // Takes a plain function pointer, so each print function can be passed by name.
    static std::string Printed(void (*print)(std::FILE*))
    {
        auto stream = nad_test::Empty_Stream();
        print(stream.get());
        return nad_test::Text_of(stream.get());
    }
};

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(NadOutput, WithoutASelectedProgramEveryRuleIsPrinted)
{
    // No annex has been activated, so the heading also shows that Deutschland is the default.
    const std::string text = Printed(Print_NAD_EC3_1_Parameters);
    EXPECT_TRUE(Has(text, " EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n"));
    EXPECT_TRUE(Has(text, " 5.3.2(3)b)   elastisch"));
    EXPECT_TRUE(Has(text, "e\xCE\\0\xCEr/L = 1/600  e\xCE\\0\xCEr/L = 1/600    Knicklinie a0"));
    EXPECT_TRUE(Has(text, "              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit"));
    EXPECT_TRUE(Has(text, " 6.3.2.2(2)   Faktor f zur Modifizierung"));
    EXPECT_TRUE(Has(text, "ansetzen              Allgemeiner Fall"));
    EXPECT_TRUE(Has(text, "aus Tabelle 6.6"));
    EXPECT_TRUE(Has(text, " EN 1993-1-2 (EC 3, Brandfall), NA Deutschland\n"));
}

TEST_F(NadOutput, ProgramGroupsByNumberAndNewerNumbering)
{
    Define_Program(151, " 8");
    NVOSetEnv("NVO_EC3_NAD_Version", "1", 1);
    const std::string text = Printed(Print_NAD_EC3_1_Parameters);
    EXPECT_TRUE(Has(text, " 8.1(1)       ständige/vorüberg."));
    EXPECT_TRUE(Has(text, "\xC0\xCE\\M2\xCEr"));
    EXPECT_FALSE(Has(text, "Schraub"));
    EXPECT_TRUE(Has(text, "außergewöhnliche Situation"));
    EXPECT_TRUE(Has(text, " 8.3.2.3(1)   "));
    EXPECT_FALSE(Has(text, "6.3.2.2"));
    EXPECT_FALSE(Has(text, "Knicklinie"));
    EXPECT_FALSE(Has(text, "Brandfall"));
    // A table without any rule for this program prints nothing, not even its heading.
    EXPECT_TRUE(Printed(Print_NAD_EC3_8_Parameters).empty());
}

TEST_F(NadOutput, ExplicitGroupStringsPickRows)
{
    // -1 announces one string per Eurocode, counted from 0, so the long string is the one for
    // Eurocode 3. Each character switches one rule on or off, and a lone 0 means that there is no
    // string.
    Define_Program(77, "-1\n 1 0 0 10000000001 0 0 0 0 0 0");
    const std::string text = Printed(Print_NAD_EC3_1_Parameters);
    EXPECT_TRUE(Has(text, "Knicklinie d"));
    EXPECT_TRUE(Has(text, "ständige/vorüberg. Situation"));
    EXPECT_FALSE(Has(text, "\xC0\xCE\\M2\xCEr"));
    EXPECT_FALSE(Has(text, "Biegedrillknicken"));
    // The string has eleven characters, so position 10 is the final 1 and position 11 lies past
    // the end, which hides the rule.
    EXPECT_EQ(NAD_Rule_Shown(3, 10), 1);
    EXPECT_EQ(NAD_Rule_Shown(3, 11), 0);
    EXPECT_EQ(NAD_Rule_Shown(0, 0), 1);
    EXPECT_EQ(NAD_Rule_Shown(0, 5), 0); // the string "1" has one character
    // Without a string nothing is filtered out, so the rule is shown.
    EXPECT_EQ(NAD_Rule_Shown(1, 5), 1); // no string for Eurocode 1
}

TEST_F(NadOutput, JointsAndAluminiumTables)
{
    // No program is selected in this test, so these tables are printed unfiltered.
    const std::string joints = Printed(Print_NAD_EC3_8_Parameters);
    EXPECT_TRUE(Has(joints, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"));
    EXPECT_TRUE(Has(joints, "\xC0\xCE\\M3,ser\xCEr = 1.10"));
    const std::string aluminium = Printed(Print_NAD_EC9_Parameters);
    EXPECT_TRUE(Has(aluminium, " EN 1999-1-1 (EC 9)\n"));
    EXPECT_TRUE(Has(aluminium, "C       = 1.20"));
    EXPECT_TRUE(Has(aluminium, "Geklebte Verbindungen"));
    const std::string masonry = Printed(Print_NAD_EC6_Parameters);
    EXPECT_TRUE(Has(masonry, "Erdbeben-Bemessungssituation"));
}
