// Bolt symbols of the connection sketches and the hatched band along an edge.

#include "report/diagrams/bolt_symbols.h"

#include "../pictures/picture_capture.h"

#include <string>

namespace {

using Bolt_Symbols = test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST_F(Bolt_Symbols, TheHeadSideStandsLeftOfItsPointWithWasherFacesAndAxis)
{
    Begin(0, 0, 200, 100);
    // The symbol is symmetric about y = 50: the washer reaches 14 to either side, the head 10,
    // split into faces of 5, 10 and 5. Washer and head lie left of x = 100; only the axis crosses
    // the point, by 16.
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_HEAD_SIDE, 20, 100, 50, 0);
    const std::string r = Records();
    // The washer 96..100 by 36..64, the head's faces 86..96 by 40..45, 45..55 and 55..60, the axis 66..116.
    EXPECT_NE(r.find(" 18 4 96.000000 36.000000 100.000000 36.000000 100.000000 64.000000 96.000000 64.000000"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(" 86.000000 40.000000 96.000000 40.000000 96.000000 45.000000"), std::string::npos);
    EXPECT_NE(r.find(" 86.000000 45.000000 96.000000 45.000000 96.000000 55.000000"), std::string::npos);
    EXPECT_NE(r.find(" 86.000000 55.000000 96.000000 55.000000 96.000000 60.000000"), std::string::npos);
    EXPECT_NE(r.find(" 1  66.000000 50.000000 116.000000 50.000000"), std::string::npos);
    EXPECT_EQ(Count(r, " 38 4 0.28 0.05 0.04 0.05 0"), 1);
}

TEST_F(Bolt_Symbols, TheNutSideEndsInTheBoltEnd)
{
    Begin(0, 0, 200, 100);
    // The bolt end lies to the right of the point, 14 to 19 away, and reaches 6.8 to either side
    // of y = 50.
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_NUT_SIDE, 20, 100, 50, 0);
    EXPECT_NE(Records().find(" 18 4 114.000000 43.200000 119.000000 43.200000 119.000000 56.800000"), std::string::npos)
        << Records();
}

TEST_F(Bolt_Symbols, SchematicKindsDrawTheirFlagOnlyWhenAskedAndUnknownKindsNothing)
{
    Begin(0, 0, 200, 100);
    // The last argument is 60 here and in the flagged call below, so it is the kind that decides
    // on the two extra flag strokes.
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_LINE, 20, 50, 50, 60);
    EXPECT_EQ(Count(Records(), " 1  "), 3); // shank, head mark, nut mark
    Mark();
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_LINE_FLAGGED, 20, 50, 50, 60);
    EXPECT_EQ(Count(Records(), " 1  "), 5);
    Mark();
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_END_VIEW, 20, 50, 50, 0);
    EXPECT_EQ(Count(Records(), " 1  "), 2);
    EXPECT_EQ(Count(Records(), " 18 32"), 1); // the dot
    Mark();
    // Kind 8 still writes the surrounding records, but no line or area between them.
    Draw_OLI_Bolt_Symbol(0, 8, 20, 50, 50, 0);
    EXPECT_EQ(Records(), " 30\n 52\n 6 0.020000\n 31\n 53\n");
}

TEST_F(Bolt_Symbols, WithoutColourOutputTheHexagonShowsOnlyItsCross)
{
    Begin(0, 0, 200, 100);
    Set_OLI_Colour_Output(0);
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_HEXAGON_INNER, 20, 50, 50, 0);
    const std::string r = Records();
    // The blank after 18 makes this match an area record with any number of corners.
    EXPECT_EQ(Count(r, " 18 "), 0);
    EXPECT_EQ(Count(r, " 20  0"), 2); // both fill patterns, as 0
    EXPECT_EQ(Count(r, " 1  "), 2);
}

TEST_F(Bolt_Symbols, AHatchedBandIsAQuadrangleInThePictureAndStrokesInThePlot)
{
    Begin(0, 0, 20, 10);
    // With a picture and a plot both open, one call writes to both, each in its own form:
    // Records() reads the picture, Entities() the plot.
    Begin_Plot(0, 0, 20, 10);
    Draw_OLI_Hatched_Band(0, 0, 10, 0, 1, 1);
    EXPECT_NE(Records().find(" 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 1.000000 0.000000 1.000000"),
              std::string::npos)
        << Records();
    const std::string plot = Entities();
    EXPECT_EQ(Count(plot, "-line "), 11); // one stroke from (k, 0) to (k - 0.997, 0.997) for k = 0 .. 10
    // The second point is relative to the first. The stroke at k = 0 therefore ends left of the
    // band's start, as strokes are not clipped to the band.
    EXPECT_NE(plot.find("( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 -0.997021 0.997021"), std::string::npos)
        << plot;
    EXPECT_EQ(Count(plot, "-area"), 0);

    Mark();
    // Mark() restarts Records() but not Entities(): the 11 strokes counted next are those of the
    // first band, to which side 5 adds none, while the one quadrangle is new.
    Draw_OLI_Hatched_Band(0, 0, 10, 0, 1, 5);
    EXPECT_EQ(Count(Entities(), "-line "), 11); // an unknown side has no step: no strokes
    EXPECT_EQ(Count(Records(), " 18 4"), 1);
}

} // namespace
