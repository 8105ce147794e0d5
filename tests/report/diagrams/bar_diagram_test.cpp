// Result diagrams along a member: which stations get values and sign circles, where they stand, and what is left
// out for a degenerate member.

#include "report/diagrams/bar_diagram.h"

#include "../pictures/picture_capture.h"
#include "base/counted_memory.h"

#include <string>
#include <vector>

namespace {

using Bar_Diagram = test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

/// A text record's text, in code page 850 as the list holds it.
std::string Text(const char* text)
{
    return std::string("«") + text + "»";
}

/// A horizontal member of length 10 with stations at 0, 5 and 10.
struct MEMBER
{
    OLI_BAR_DIAGRAM d;
    explicit MEMBER(const std::vector<double>& values)
    {
        Init_OLI_Bar_Diagram(&d, static_cast<int>(values.size()));
        d.End_X = 10;
        for (std::size_t i = 0; i < values.size(); ++i) {
            d.Positions[i] = 5.0 * static_cast<double>(i);
            d.Values[i] = values[i];
        }
    }
    ~MEMBER() { Free_OLI_Bar_Diagram(&d); }
};

TEST_F(Bar_Diagram, ValuesStandAtTheEndsAndAtTheTurnsWithASignCircleAtEachTurn)
{
    struct CASE
    {
        std::vector<double> values;
        std::vector<const char*> texts;
        int circles;
        const char* sign;
    };
    const CASE cases[] = {
        {{1, 3, 2}, {"1.00", "3.00", "2.00"}, 1, "+"},
        {{5, 3, 4}, {"5.00", "3.00", "4.00"}, 2, "+"}, // the first station turns: prev 0, next -2
        {{2, 2, 2}, {"2.00"}, 0, nullptr},             // a difference of 0 counts as no turn
        {{-1, -3, -2}, {"-1.00", "-3.00", "-2.00"}, 2, "-"},
    };
    for (const CASE& c : cases) {
        Begin(0, -5, 10, 5);
        const MEMBER member(c.values);
        Draw_OLI_Bar_Diagram(&member.d);
        const std::string records = Records();
        for (const char* text : c.texts) {
            EXPECT_GE(Count(records, Text(text)), 1) << text;
        }
        EXPECT_EQ(Count(records, " 18 32"), c.circles) << c.values[0];
        if (c.sign) {
            EXPECT_EQ(Count(records, Text(c.sign)), c.circles);
        }
        EXPECT_EQ(Count(records, " 38 2 0.1 0.1 0"), 1); // the dashed side line
    }
    Begin(0, -5, 10, 5);
    const MEMBER flat({2, 2, 2});
    Draw_OLI_Bar_Diagram(&flat.d);
    EXPECT_EQ(Count(Records(), Text("2.00")), 2); // first and last only
}

TEST_F(Bar_Diagram, OrdinatesStandBesideTheMemberAndBeyondItAtItsEnd)
{
    Begin(0, -5, 10, 5);
    MEMBER member({1, 2});
    member.d.Positions[1] = 14; // beyond the member of length 10
    Draw_OLI_Bar_Diagram(&member.d);
    // Side 1 draws positive values to the right of start -> end: below a member running in +x.
    EXPECT_NE(Records().find(" 1  10.000000 0.000000 10.000000 -2.000000\n"), std::string::npos) << Records();
    member.d.Side = 0;
    Mark();
    Draw_OLI_Bar_Diagram(&member.d);
    EXPECT_NE(Records().find(" 1  10.000000 0.000000 10.000000 2.000000\n"), std::string::npos);
}

TEST_F(Bar_Diagram, DegenerateMembersWriteNothingAndSwitchesLeaveRecordsOut)
{
    Begin(0, -5, 10, 5);
    MEMBER short_member({1, 2});
    short_member.d.End_X = 0.05;
    Draw_OLI_Bar_Diagram(&short_member.d);
    OLI_BAR_DIAGRAM empty;
    Init_OLI_Bar_Diagram(&empty, 0);
    empty.End_X = 10;
    Draw_OLI_Bar_Diagram(&empty);
    EXPECT_EQ(Records(), "");

    MEMBER member({2.6, 3}); // rising throughout: no turn, no sign circle
    member.d.Fill_Pattern = -1;
    member.d.Decimals = 0;
    Set_OLI_Colour_Output(0);
    Draw_OLI_Bar_Diagram(&member.d);
    const std::string records = Records();
    EXPECT_EQ(Count(records, " 20 "), 0);
    EXPECT_EQ(Count(records, " 18 4"), 0); // no filled outline
    EXPECT_GE(Count(records, Text("3")), 1);
}

TEST_F(Bar_Diagram, CopyResizesTheArraysAndFreeReleasesThem)
{
    const std::int32_t before = Get_Live_Allocation_Count();
    MEMBER source({1, 2, 3});
    std::snprintf(source.d.Name, sizeof source.d.Name, "%s", "Moment My");
    OLI_BAR_DIAGRAM copy;
    Init_OLI_Bar_Diagram(&copy, 1);
    Copy_OLI_Bar_Diagram(&copy, &source.d);
    EXPECT_EQ(copy.Count, 3);
    EXPECT_EQ(copy.Values[2], 3);
    EXPECT_NE(copy.Values, source.d.Values);
    EXPECT_STREQ(copy.Name, "Moment My");
    OLI_BAR_DIAGRAM none;
    Init_OLI_Bar_Diagram(&none, 0);
    Copy_OLI_Bar_Diagram(&copy, &none);
    EXPECT_EQ(copy.Values, nullptr);
    Free_OLI_Bar_Diagram(&copy);
    EXPECT_EQ(Get_Live_Allocation_Count(), before + 2); // the source's two arrays
}

} // namespace
