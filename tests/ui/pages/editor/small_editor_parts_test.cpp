// The small parts of the editor that hold a rule of their own: the clamps of number fields, the length of the
// utilisation bar, the code-page conversions and the answer of the component selection tool.

#include "support/test_paths.h"
#include "ui/pages/editor/host_tools.h"
#include "ui/pages/editor/utilisation_bar.h"
#include "ui/widgets/field_callbacks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

TEST(FIELD_CLAMPS, CorrectTheValueInPlace)
{
    struct CASE
    {
        void (*Clamp)(std::intptr_t);
        double Value, Expected;
    };
    const CASE cases[] = {
        {Clamp_Non_Negative, -2.5, 0.0},  {Clamp_Non_Negative, 3.0, 3.0},     {Clamp_at_Least_One, 0.4, 1.0},
        {Clamp_at_Least_One, 2.0, 2.0},   {Clamp_Zero_to_One, -0.2, 0.0},     {Clamp_Zero_to_One, 1.7, 1.0},
        {Clamp_Zero_to_One, 0.3, 0.3},    {Make_Absolute, -3.0, 3.0},         {Make_Absolute, 4.0, 4.0},
        {Clamp_Partial_Factor, 0.1, 1.0}, {Clamp_Partial_Factor, 12.0, 10.0}, {Clamp_Partial_Factor, 1.25, 1.25},
    };
    for (const CASE& c : cases) {
        double value = c.Value;
        c.Clamp(reinterpret_cast<std::intptr_t>(&value));
        EXPECT_DOUBLE_EQ(value, c.Expected) << "from " << c.Value;
    }
    Clamp_Non_Negative(0); // a null address is ignored
}

TEST(UTILISATION_BAR, OnePixelPerPercentRoundedAsTheScreenRounds)
{
    // The screen's rounding adds 5/9: 55.45 px become 56, not 55.
    EXPECT_EQ(Utilisation_Bar_Pixels(0.5545), 56);
    EXPECT_EQ(Utilisation_Bar_Pixels(0.0), 0);
    EXPECT_EQ(Utilisation_Bar_Pixels(1.0), 100);
    EXPECT_EQ(Utilisation_Bar_Pixels(1.0001), -1); // failed: the red bar
    EXPECT_EQ(Utilisation_Bar_Pixels(-0.5), -1);   // not possible: the red bar
}

TEST(CODE_PAGES, UmlautsGoBothWaysAndHtmlIsCutAfter503Characters)
{
    const char ansi[] = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC x";
    const char oem[] = "\x8E\x99\x9A\xE1\x84\x94\x81 x";
    EXPECT_STREQ(Convert_Ansi_to_Oem(ansi), oem);
    EXPECT_STREQ(Convert_Oem_to_Ansi(oem), ansi);
    EXPECT_STREQ(Convert_Oem_to_Html("Ma\xE1 \x84"), "Ma&szlig; &auml;");
    EXPECT_EQ(std::strlen(Convert_Oem_to_Html(std::string(600, 'a').c_str())), 504u);
    // A long text of entities never runs past the buffer.
    EXPECT_LE(std::strlen(Convert_Oem_to_Html(std::string(300, '\xE1').c_str())), 511u);
    EXPECT_EQ(std::strlen(Convert_Ansi_to_Oem(std::string(700, 'b').c_str())), 511u);
}

TEST(COMPONENT_CHOICE_ANSWER, ReadsTheTextsAndForgetsAnEarlierArchive)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string archived = scratch.File("archived.tmp");
    test_support::Write_File(archived, "3 7\n\xAE"
                                       "Rahmen 1\xAF \xAE"
                                       "b\xAF \xAE"
                                       "Export\xAF \xAE/proj/R1\xAF "
                                       "\xAE"
                                       "e\xAF \xAE"
                                       "f\xAF 1 \xAE/proj/archiv.7z\xAF\n");
    COMPONENT_CHOICE choice;
    ASSERT_TRUE(Read_Component_Choice(archived.c_str(), &choice));
    EXPECT_EQ(choice.Value_1, 3);
    EXPECT_EQ(choice.Value_2, 7);
    EXPECT_STREQ(choice.Name, "Rahmen 1");
    EXPECT_STREQ(choice.Last_Action, "Export");
    EXPECT_STREQ(choice.Path, "/proj/R1");
    EXPECT_EQ(choice.Archived, 1);
    EXPECT_STREQ(choice.Archive_Path, "/proj/archiv.7z");

    // The next answer has no archive and misses the opening byte of its name: the name stays, the archive goes.
    const std::string plain = scratch.File("plain.tmp");
    test_support::Write_File(plain, "1 2\nx \xAE"
                                    "b\xAF \xAE"
                                    "c\xAF \xAE/proj/T2\xAF \xAE"
                                    "e\xAF \xAE"
                                    "f\xAF 0\n");
    ASSERT_TRUE(Read_Component_Choice(plain.c_str(), &choice));
    EXPECT_STREQ(choice.Name, "Rahmen 1");
    EXPECT_EQ(choice.Archived, 0);
    EXPECT_STREQ(choice.Archive_Path, "");

    // A name longer than its field is cut to 39 characters.
    const std::string long_name = scratch.File("long.tmp");
    test_support::Write_File(long_name, "1 2 \xAE" + std::string(60, 'n') + "\xAF 0\n");
    ASSERT_TRUE(Read_Component_Choice(long_name.c_str(), &choice));
    EXPECT_EQ(std::strlen(choice.Name), 39u);

    test_support::Write_File(plain, "kein Bauteil\n");
    EXPECT_FALSE(Read_Component_Choice(plain.c_str(), &choice));
    EXPECT_FALSE(Read_Component_Choice(scratch.File("missing.tmp").c_str(), &choice));
}

} // namespace
