// Annotations: the dimension's gap, the section line's sides, the reinforcement label's texts and the leaders.

#include "report/diagrams/annotations.h"

#include "../pictures/picture_capture.h"

#include <string>

namespace {

using Annotations = test_support::PICTURE_TEST;

// Counts plain substrings, resuming one character after each hit, so overlapping hits count too. A
// pattern also matches longer records that begin with it: " 18 3" would count a " 18 32".
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST_F(Annotations, AnEmptyUpperTextPutsTheLowerOneInAGapOfTheLine)
{
    Begin(0, 0, 10, 10);
    // The middle of the line is x = 2 and the half gap 3 * 0.0625 = 0.1875, so the line breaks off
    // at 1.8125 and resumes at 2.1875. A text of another length moves both ends.
    Draw_OLI_Arrow_Dimension(0, 0, 4, 0, "", "250");
    const std::string r = Records();
    // Three characters leave a gap of 3 * 0.0625 either side of the middle.
    EXPECT_NE(r.find(" 1  0.000000 0.000000 1.812500 0.000000\n"), std::string::npos) << r;
    EXPECT_NE(r.find(" 1  2.187500 0.000000 4.000000 0.000000\n"), std::string::npos) << r;
    EXPECT_NE(r.find(" 2.000000 0.000000 2.000000 0.000000 "), std::string::npos) << r; // "250" in the gap
}

TEST_F(Annotations, TheSectionLineTakesItsSideFromTheSignOfItsSize)
{
    Begin(0, 0, 10, 10);
    Draw_OLI_Section_Line(0, 5, 10, 5, 0.5, "A", "A");
    const std::string left = Records();
    EXPECT_NE(left.find(" 1  0.000000 6.000000 0.000000 5.000000\n"), std::string::npos) << left; // 1 unit left
    EXPECT_EQ(Count(left, "«A»"), 2);
    EXPECT_EQ(Count(left, " 18 3"), 2);
    Mark();
    // The negative size mirrors the end mark from y = 6 to y = 4, twice the size from the line.
    // The null second text drops that end's label and its triangle, hence one of each instead of
    // two.
    Draw_OLI_Section_Line(0, 5, 10, 5, -0.5, "A", nullptr);
    const std::string right = Records();
    EXPECT_NE(right.find(" 1  0.000000 4.000000 0.000000 5.000000\n"), std::string::npos) << right;
    EXPECT_EQ(Count(right, "«A»"), 1);
    EXPECT_EQ(Count(right, " 18 3"), 1);
}

TEST_F(Annotations, TheReinforcementLabelPrintsItsTable)
{
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Draw_OLI_Rebar_Layer_Label(0, 0, 4.9, 0, 0.2, 2, 2, 15, 7.54, 0.04, 12, 0);
    EXPECT_EQ(Records(), ""); // shorter than 5 model units
    // The cover of 0.04 is printed in centimetres as C=4cm. The last argument is a number that
    // appears as "Nr. 3" in the call below; 0 leaves it out, which the closing mark right after
    // "500S" checks.
    Draw_OLI_Rebar_Layer_Label(0, 50, 80, 50, 0.2, 2, 2, 15, 7.54, 0.04, 12, 0);
    const std::string r = Records();
    EXPECT_EQ(Count(r, "«   12/15.0»"), 1);
    EXPECT_EQ(Count(r, "« 7.54 cm²»"), 1);
    EXPECT_EQ(Count(r, "«C=4cm V=12»"), 1);
    EXPECT_EQ(Count(r, "«BSt 500S»"), 1);
    EXPECT_EQ(Count(r, "%FONT%\\DURCHM.OCM"), 1);
    Mark();
    Draw_OLI_Rebar_Layer_Label(0, 50, 80, 50, 0.2, 1, 9, 10, 6.16, 0.035, 5, 3);
    EXPECT_EQ(Count(Records(), "«BSt 420S Nr. 3»"), 1);
}

TEST_F(Annotations, LeadersMeasureTheirShelfWithoutTrailingBlanksAndFlagOnRequest)
{
    Begin(0, 0, 10, 10);
    // The format yields eight characters, three of them trailing blanks. The shelf is (5 + 1) *
    // 0.25 = 1.5 long and ends at 3.5; with the blanks counted it would end at 4.25.
    Draw_OLI_Leader_Text(0, 0, 2, 2, 0.25, "%s   ", "a = 5");
    const std::string plain = Records();
    EXPECT_EQ(Count(plain, "«a = 5»"), 1);
    EXPECT_NE(plain.find(" 1  2.000000 2.000000 3.500000 2.000000\n"), std::string::npos) << plain; // (5 + 1) h
    Mark();
    // The argument before the text height works inversely: 1 suppresses the triangle, 0 draws it.
    Draw_OLI_Leader_Text_Flag(0, 0, 2, 2, 1, 0.25, "%d", 42);
    EXPECT_EQ(Count(Records(), " 18 3"), 0);
    Mark();
    Draw_OLI_Leader_Text_Flag(0, 0, 2, 2, 0, 0.25, "%d", 42);
    EXPECT_EQ(Count(Records(), " 18 3"), 1);
}

} // namespace
