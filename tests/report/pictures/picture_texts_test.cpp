// Texts, labels and axis crosses: records, alignment codes and plot texts.

#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"

#include "picture_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PICTURE_TEST;

using Picture_Texts = PICTURE_TEST;

// Counts every position at which the text occurs, including overlapping ones.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(Picture_Texts, Each_Text_Primitive_Writes_Its_Record_And_Mirrored_Plot_Text)
{
    struct CASE
    {
        // All primitives in the table share this signature, which lets one loop call them with the
        // same point and text.
        void (*draw)(double, double, const char*);
        const char* record;
        const char* plot;
    };
    // Window y runs down (mirror about 10), scale 2; the point (1, 3) plots at (1, 7).
    const CASE cases[] = {
        {Draw_OLI_Text, " 2 2.000000 6.000000 «Ab»\n", "-text / 1 3 0 2 1 7 1.000000 7.000000 0. 1.2 0. 0.\n"},
        {Draw_OLI_Text_at_Angle, " 14 0.000000 0\n 3 2.000000 6.000000 «Ab»\n",
         "-text / 1 3 0 2 1 7 1.000000 7.000000 0.000000 1.2 0. 0.\n"},
        {Draw_OLI_Text_Boxed_Centred, " 14 0.000000 0\n 10 2.000000 6.000000 2.000000 6.000000 210 «Ab»\n",
         "-text / 1 3 0 2 1 5 1.000000 7.000000 0.000000 1.2 0. 0.\n"},
        {Draw_OLI_Text_Centred, " 9 2.000000 6.000000 2.000000 6.000000 210 «Ab»\n",
         "-text / 1 3 0 2 1 5 1.000000 7.000000 0. 1.2 0. 0.\n"},
        {Draw_OLI_Text_at_Anchor_6, " 9 2.000000 6.000000 2.000000 6.000000 212 «Ab»\n",
         "-text / 1 3 0 2 1 6 1.000000 7.000000 0. 1.2 0. 0.\n"},
        {Draw_OLI_Text_Vertical, " 9 2.000000 6.000000 2.000000 6.000000 466 «Ab»\n",
         "-text / 1 3 0 2 1 5 1.000000 7.000000 90. 1.2 0. 0.\n"},
        {Draw_OLI_Text_at_Anchor_8, " 9 2.000000 6.000000 2.000000 6.000000 226 «Ab»\n",
         "-text / 1 3 0 2 1 8 1.000000 7.000000 0. 1.2 0. 0.\n"},
        {Draw_OLI_Text_at_Anchor_2, " 9 2.000000 6.000000 2.000000 6.000000 202 «Ab»\n",
         "-text / 1 3 0 2 1 2 1.000000 7.000000 0. 1.2 0. 0.\n"},
    };
    Begin(0, 10, 20, 0, 2, 2);
    Begin_Plot(0, 10, 20, 0);
    for (const CASE& c : cases) {
        Mark();
        // Mark does not clear the entities, so each case compares only what was added after this
        // position.
        const size_t plot_before = Entities().size();
        // Records repeat the scaled point (2, 6) as both corners of an empty box. The vertical
        // text has code 466, which is the centred 210 plus 256, and its plot angle is 90.
        c.draw(1, 3, "Ab");
        EXPECT_EQ(Records(), c.record);
        EXPECT_EQ(Entities().substr(plot_before), std::string(c.plot) + "    «Ab»\n");
    }
}

TEST_F(Picture_Texts, Alignment_Codes_And_Anchors_of_Formatted_Texts)
{
    const struct
    {
        int vertical, horizontal, code, anchor;
    } cases[] = {
        {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, {4, 3, 209, 4}, {4, 4, 210, 5},
        {4, 1, 212, 6}, {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {7, 9, 225, 5},
    };
    // The codes are sums: 200, plus 24, 8 or 0 for vertical 2, 4 or 0, plus 1, 2 or 4 for
    // horizontal 3, 4 or 1. So (2, 1) gives 200 + 24 + 4 = 228. The unknown pair (7, 9) gets the
    // code of (2, 3) but the anchor of (4, 4), so the two functions fall back differently.
    for (const auto& c : cases) {
        EXPECT_EQ(OLI_Alignment_Code(c.vertical, c.horizontal), c.code) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(OLI_Plot_Anchor(c.vertical, c.horizontal), c.anchor) << c.vertical << " " << c.horizontal;
    }
    Begin(0, 0, 20, 10);
    Begin_Plot(0, 0, 20, 10);
    // Given in radians; the plot text shows it in degrees, 0.5 * 180 / pi = 28.647890. Record 9
    // carries no angle.
    Set_OLI_Text_Angle(0.5);
    Draw_OLI_Text_Formatted(1, 2, 2, 1, "%.1e", 0.00001);
    // The report formatter writes three exponent digits; the plot angle is the text angle.
    EXPECT_EQ(Records(), " 9 1.000000 2.000000 1.000000 2.000000 228 «1.0e-005»\n");
    EXPECT_EQ(Entities(), "-text / 1 9 0 2 1 9 1.000000 2.000000 28.647890 1.2 0. 0.\n    «1.0e-005»\n");
}

TEST_F(Picture_Texts, Boxed_Label_Sizes_Its_Box_By_The_Text)
{
    Begin(0, 0, 20, 10);
    Draw_OLI_Boxed_Label("A", 5, 5, 1, 1);
    // The order is fill with pattern 0, the four sides, then the text, all between saving and
    // restoring the state. At size 1 the box reaches 0.8 from the centre on each side.
    EXPECT_EQ(Records(), " 30\n 52\n 20  0\n 24  4.200000 5.800000 5.800000 4.200000\n"
                         " 1  4.200000 4.200000 4.200000 5.800000\n 1  4.200000 5.800000 5.800000 5.800000\n"
                         " 1  5.800000 5.800000 5.800000 4.200000\n 1  5.800000 4.200000 4.200000 4.200000\n"
                         " 14 0.000000 0\n 10 5.000000 5.000000 5.000000 5.000000 210 «A»\n 31\n 53\n");
    Mark();
    Draw_OLI_Text_Label(5, 5, 2, "123"); // height 2 at scale 1: half height 1.6, half width 1.6 * 2.4
    EXPECT_EQ(Records().substr(0, 14), " 13 2.000000\n ");
    // 5 - 3.84 = 1.16 and 5 + 3.84 = 8.84 across, 5 + 1.6 and 5 - 1.6 in height.
    EXPECT_NE(Records().find(" 24  1.160000 6.600000 8.840000 3.400000\n"), std::string::npos);
}

TEST_F(Picture_Texts, Circled_Label_Of_One_Character)
{
    Begin(0, 0, 20, 10);
    Draw_OLI_Circled_Number(5, 5, 1, 1, 7);
    const std::string records = Records();
    // The state is saved before line type and pattern are changed, and the disc is filled with
    // pattern 0 before the number is written.
    EXPECT_EQ(records.substr(0, 33), " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18");
    // Diameter 1 * 1.52 * 1.5 = 2.28: the first circle point lies at x = 5 + 1.14.
    EXPECT_NE(records.find(" 18 32 6.140000 5.000000"), std::string::npos);
    EXPECT_NE(records.find("210 «7»\n 31\n 53\n"), std::string::npos);
}

TEST_F(Picture_Texts, Axis_Cross_Names_With_And_Without_Index)
{
    Begin(0, 0, 20, 10);
    // The backslash after the hex escape also ends it. Without it the letter e, itself a hex
    // digit, would be read as part of the escape.
    Draw_OLI_Label_Box(5, 5, "y\xCE\\el", "z\xCE\\e", 1, 0);
    const std::string records = Records();
    EXPECT_EQ(records.substr(0, 35), " 30\n 52\n 4 4\n 38 0   0\n 20  55\n 1  ");
    // The first name has the index "el", the second a rest too short for one.
    EXPECT_EQ(Count(records, " 7 0\n"), 2);
    // One such record for two names matches the single index: the second name falls back to its
    // plain letter.
    EXPECT_EQ(Count(records, " 7 3\n"), 1);
    EXPECT_EQ(Count(records, "«y»"), 1);
    EXPECT_EQ(Count(records, "«el»"), 1);
    EXPECT_EQ(Count(records, "«z»"), 1);
    // One filled triangle for the head of each of the two arrows.
    EXPECT_EQ(Count(records, " 18 3 "), 2);
    // The shaft of the first arrow runs to 0.9 of the size.
    EXPECT_NE(records.find(" 1  5.000000 5.000000 5.900000 5.000000\n"), std::string::npos);

    Set_OLI_Label_Boxes(0);
    Mark();
    Draw_OLI_Label_Box(5, 5, "x", "y", 1, 0);
    // Switched off, the call returns before saving the state, so not even the push and pop records
    // appear.
    EXPECT_EQ(Records(), "");
    // The switch outlasts the test, so it is turned on again. The check above is an EXPECT, which
    // lets this line run even when it fails.
    Set_OLI_Label_Boxes(1);
}

TEST_F(Picture_Texts, Fill_Pattern_Legend)
{
    Mark();
    // No Begin is needed, since the legend writes its heading and then opens a picture of its own
    // on the stream it is given.
    Write_OLI_Fill_Pattern_Legend(list_.Stream());
    const std::string legend = Records();
    EXPECT_NE(legend.find("Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"), std::string::npos);
    const size_t picture = legend.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    ASSERT_NE(picture, std::string::npos);
    EXPECT_LT(legend.find("Auswahl"), picture);
    // Patterns 0 to 64 make 65 number boxes, and the cell of pattern 0 adds one more.
    EXPECT_EQ(Count(legend, " 20  0\n"), 66); // pattern 0's own cell and every white number box
    EXPECT_EQ(Count(legend, " 20  64\n"), 1);
    // Pattern 7 sits in the second row, second cell: x 2.5 .. 5, y 2 .. 4 (y runs down).
    EXPECT_NE(legend.find(" 20  7\n 24  2.500000 2.000000 5.000000 4.000000\n"), std::string::npos);
    EXPECT_NE(legend.find(" 9 3.750000 3.000000 3.750000 3.000000 210 «7»\n"), std::string::npos);
    EXPECT_EQ(legend.substr(legend.size() - 4), " -1\n");
}

} // namespace
