// Chart frames: the ticks and their labels, the grid, and an empty range.

#include "report/diagrams/line_chart.h"

#include "../pictures/picture_capture.h"

#include <string>

namespace {

using Line_Chart = test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

std::string Label(const char* text)
{
    return std::string("«") + text + "»";
}

// Both axes run from 0 to 100 after Init. Only multiples of the step strictly inside the range get
// a tick, so neither end is labelled, and in a range that crosses zero neither is zero.
TEST_F(Line_Chart, TicksStandBetweenTheEndsAndNotAtZero)
{
    OLI_CHART_FRAME frame;
    Init_OLI_Chart_Frame(&frame);
    frame.X_Step = 20;
    frame.Y_Step = 25;
    ASSERT_EQ(Begin_OLI_Chart(list_.Stream(), &frame), 0);
    End_OLI_Chart();
    const std::string records = list_.Text();
    for (const char* label : {"20", "40", "60", "80", "25", "50", "75"}) {
        EXPECT_EQ(Count(records, Label(label)), 1) << label;
    }
    EXPECT_EQ(Count(records, Label("100")), 0); // 100 is not below the maximum
    // This dash pattern is set for grid lines, and Init leaves the grid off.
    EXPECT_EQ(Count(records, " 38 2 0.03 0.05 0"), 0);
    EXPECT_EQ(records.substr(records.size() - 4), " -1\n");

    // Init also resets Y_Step, so the y axis adds no ticks to the counts below: the two grid lines
    // belong to x = -25 and x = 25.
    Init_OLI_Chart_Frame(&frame);
    frame.X_Min = -50;
    frame.X_Max = 50;
    frame.X_Step = 25;
    frame.Grid = 1;
    Mark();
    Begin_OLI_Chart(list_.Stream(), &frame);
    const std::string crossing = Records();
    EXPECT_EQ(Count(crossing, Label("-25")), 1);
    EXPECT_EQ(Count(crossing, Label("25")), 1);
    EXPECT_EQ(Count(crossing, Label("-50")) + Count(crossing, Label("50")) + Count(crossing, Label("0")), 0);
    EXPECT_EQ(Count(crossing, " 38 2 0.03 0.05 0"), 2); // a grid line for each tick
}

// One decimal is tried first: 0.94 - 1 = -0.06 rounds to -0.1, which is below 0, so one decimal is
// kept and the label reads 0.9.
TEST_F(Line_Chart, TheStepDecidesTheLabelsDecimals)
{
    struct CASE
    {
        double step;
        const char* first_label;
    };
    // 0.96 - 1 rounds to 0 at one decimal, which is not below 0: no decimals, and its label reads 1.
    const CASE cases[] = {{0.5, "0.5"}, {0.05, "0.05"}, {0.96, "1"}, {0.94, "0.9"}};
    for (const CASE& c : cases) {
        OLI_CHART_FRAME frame;
        Init_OLI_Chart_Frame(&frame);
        frame.X_Max = 1;
        frame.X_Step = c.step;
        // Earlier cases stay in the stream; without a new mark their labels would be counted
        // again.
        Mark();
        Begin_OLI_Chart(list_.Stream(), &frame);
        EXPECT_EQ(Count(Records(), Label(c.first_label)), 1) << c.step;
    }
}

// A failed Begin returns 1 and clears OLI_Chart_Valid. Until a Begin succeeds, End and the quick
// chart stay silent, even though the quick chart is handed its own stream.
TEST_F(Line_Chart, AnEmptyRangeWritesNothingUntilTheNextValidChart)
{
    OLI_CHART_FRAME frame;
    Init_OLI_Chart_Frame(&frame);
    frame.X_Max = frame.X_Min;
    Mark();
    EXPECT_EQ(Begin_OLI_Chart(list_.Stream(), &frame), 1);
    End_OLI_Chart();
    const double x[] = {0, 1}, y[] = {0, 2};
    Draw_OLI_Quick_Line_Chart(list_.Stream(), 2, x, y, 1, 0, 4, 3);
    EXPECT_EQ(Records(), "");
    EXPECT_EQ(OLI_Chart_Valid, 0);

    Init_OLI_Chart_Frame(&frame);
    Begin_OLI_Chart(list_.Stream(), &frame);
    Mark();
    // The ranges 0 to 1 and 0 to 2 fill 4 by 3, so the upper corner of the window is 1 * 4 + 1 = 5
    // and 2 * 1.5 + 1 = 4.
    Draw_OLI_Quick_Line_Chart(list_.Stream(), 2, x, y, 1, 0, 4, 3);
    // Scales 4 and 1.5, a margin of one picture unit around the ranges through zero.
    EXPECT_NE(Records().find("-1\n-1.000000 -1.000000 5.000000 4.000000\n"), std::string::npos) << Records();
}

} // namespace
