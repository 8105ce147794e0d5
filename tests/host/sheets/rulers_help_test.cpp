// Ruler steps and help topics.

#include "host/sheets/help_view.h"
#include "host/sheets/rulers.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(RULERS, NumberedTicksLieAtLeastFiftyPixelsApartOnRoundSteps)
{
    struct CASE
    {
        double World_per_Pixel, Step;
    };
    // The expected step is the world length of 50 pixels, rounded up to the next 1, 2 or 5 times a
    // power of ten. For 0.021 that length is 1.05, giving 2; for -3.0 it is 150 without the sign,
    // giving 200.
    const CASE cases[] = {
        {0.01, 0.5},   // 0.5 per 50 px
        {0.02, 1.0},   // exactly 1 per 50 px
        {0.021, 2.0},  //
        {1.0, 50.0},   //
        {-3.0, 200.0}, // direction does not matter
        {0.0, 1.0},    // degenerate: a step of 1
    };
    for (const CASE& c : cases) {
        EXPECT_DOUBLE_EQ(Ruler_Step(c.World_per_Pixel), c.Step) << c.World_per_Pixel;
    }
}

TEST(HELP, TopicsAreReadUpToTheNextTopicWithCrlfLines)
{
    test_support::SCRATCH_DIR scratch;
    // The line after "#TOPIC" is the title and the rest are the topic's lines, blank ones
    // included. The second topic has no successor and ends with the file.
    test_support::Write_File(scratch.File("hilfe.hlp"), "#TOPIC eins\r\nErstes Thema\r\nZeile 1\r\n\r\nZeile 3\r\n"
                                                        "#TOPIC zwei\r\nZweites\r\nnur das\r\n");
    HELP_TOPIC topic;
    ASSERT_TRUE(Read_Help_Topic(scratch.File("hilfe.hlp"), "eins", &topic));
    EXPECT_EQ(topic.Title, "Erstes Thema");
    EXPECT_EQ(topic.Lines, (std::vector<std::string>{"Zeile 1", "", "Zeile 3"}));
    HELP_TOPIC second;
    ASSERT_TRUE(Read_Help_Topic(scratch.File("hilfe.hlp"), "zwei", &second));
    EXPECT_EQ(second.Lines, (std::vector<std::string>{"nur das"}));
    HELP_TOPIC missing;
    // An unknown topic and a file that does not exist both answer false.
    EXPECT_FALSE(Read_Help_Topic(scratch.File("hilfe.hlp"), "drei", &missing));
    EXPECT_FALSE(Read_Help_Topic(scratch.File("fehlt.hlp"), "eins", &missing));
}

} // namespace
