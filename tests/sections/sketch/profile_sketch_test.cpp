// Profile sketches: scale and picture of an automatic sketch, outlines, dimensions and marks.

#include "sections/sketch/profile_sketch.h"
#include "sections/sketch/profile_sketch_outline.h"

#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"

#include "../../report/pictures/picture_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using test_support::PICTURE_TEST;

// Upper and lower flange differ in width, thickness and radii, so an outline that mixes up top and
// bottom values misses the expected points. The tests that need equal flanges overwrite b_u, t_fu
// and r_u.
STEEL_PROFILE Rolled_I()
{
    STEEL_PROFILE p;
    p.type = PROFILE_I;
    p.rolled = 1;
    p.h = 300;
    p.t_w = 11;
    p.b_o = 200;
    p.t_fo = 17;
    p.b_u = 180;
    p.t_fu = 13;
    p.r_o = 15;
    p.r_u = 12;
    p.r2_o = 6;
    p.r2_u = 5;
    return p;
}

class Profile_Sketch : public PICTURE_TEST
{
  protected:
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Init_Plot_Palette();
        Init_Profile_Sketch(&sketch_);
        sketch_.fill_colour = 5;
        sketch_.line_width = 1;
        sketch_.line_colour = 0;
        // The sketch holds a pointer to the fixture's profile, so a test that assigns profile_
        // later still changes what is drawn.
        sketch_.profile = &profile_;
    }
    // Counts the record lines that begin with the prefix. The newline put in front lets the first
    // record match like the others. A trailing blank in the prefix matters: " 1 " counts edges
    // without also counting " 18" polygons.
    int Count(const std::string& prefix)
    {
        const std::string text = "\n" + Records();
        int n = 0;
        for (size_t at = text.find("\n" + prefix); at != std::string::npos; at = text.find("\n" + prefix, at + 1))
            ++n;
        return n;
    }
    STEEL_PROFILE profile_;
    PROFILE_SKETCH sketch_;
};

TEST(Sketch_Outline, RolledIHasRootAndToeArcsAndIsSymmetric)
{
    const STEEL_PROFILE p = Rolled_I();
    SKETCH_FRAME f;
    // Half the upper flange width, which puts the left flange tip at y = 0. The web face then lies
    // at 100 - 11 / 2 = 94.5 and the narrower lower flange starts at 100 - 90 = 10.
    f.y0 = 100;
    const SKETCH_CORNERS r{15, 12, 6, 5};
    const SKETCH_OUTLINE o = Build_Sketch_Outline(p, f, r);
    // Four toe and four root arcs of five points each, plus the four sharp outer corners, make 44.
    // The assertion stops the test here because indices up to 43 are read below.
    ASSERT_EQ(o.n, 44);
    // Arc ends lie one radius from their corner. The upper toe starts at z = 17 - 6 = 11 and ends
    // at y = 6; the upper root runs from y = 94.5 - 15 = 79.5 to z = 17 + 15 = 32. The lower root
    // uses 12: z = 300 - 13 - 12 = 275. The last entry checks a point inside an arc, at 45
    // degrees.
    struct EXPECTED
    {
        int i;
        double y, z;
    } const points[] = {{0, 0, 0},
                        {1, 0, 11},
                        {5, 6, 17},
                        {6, 79.5, 17},
                        {10, 94.5, 32},
                        {11, 94.5, 275},
                        {15, 82.5, 287},
                        {16, 15, 287},
                        {20, 10, 292},
                        {21, 10, 300},
                        {22, 190, 300},
                        {43, 200, 0},
                        {8, 94.5 - 15 + 15 * std::sin(M_PI / 4), 17 + 15 - 15 * std::cos(M_PI / 4)}};
    for (const EXPECTED& e : points) {
        EXPECT_NEAR(o.y[e.i], e.y, 1e-9) << e.i;
        EXPECT_NEAR(o.z[e.i], e.z, 1e-9) << e.i;
    }
}

TEST(Sketch_Outline, WeldedIKeepsItsSharpCornerBetweenTheWeldLegs)
{
    STEEL_PROFILE p = Rolled_I();
    p.rolled = 0;
    SKETCH_FRAME f;
    f.y0 = 100;
    // The leg of a fillet weld with throat 5 is 5 sqrt 2, about 7.07. For a welded section these
    // legs take the place of the root radii, here with a different value for each flange.
    const double a1 = 5 * std::sqrt(2.0);
    const SKETCH_OUTLINE o = Build_Sketch_Outline(p, f, {a1, 4 * std::sqrt(2.0), 0, 0});
    EXPECT_NEAR(o.y[6], 94.5 - a1, 1e-9);
    // The root keeps its five point slots, 6 to 10: the two outer ones are the ends of the weld
    // legs, the three inner ones repeat the sharp corner. So the indices stay those of the rolled
    // section.
    for (int i = 7; i <= 9; ++i) {
        EXPECT_DOUBLE_EQ(o.y[i], 94.5);
        EXPECT_DOUBLE_EQ(o.z[i], 17);
    }
    EXPECT_NEAR(o.z[10], 17 + a1, 1e-9);
    // Without toe radii the flange tips are five copies of the corner.
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(o.z[i], 17);
}

// A rounded corner takes five points and a sharp one takes one: an angle has 3 * 5 + 3 = 18. Where
// a hole is filled along with the contour, both contours are closed by a repeated point: 20 + 1 +
// 20 + 1 = 42 for the tube, 12 + 1 + 4 + 1 = 18 for the box. Edge counts leave out these repeats,
// and with option 2 the tube keeps its 42 fill points but has no inner edges.
TEST(Sketch_Outline, PointCountsAreFixedPerType)
{
    struct CASE
    {
        int type, options, n, outer, inner;
    } const cases[] = {
        {PROFILE_FLAT, 0, 4, 4, 0},   {PROFILE_ANGLE, 0, 18, 18, 0},   {PROFILE_C, 0, 24, 24, 0},
        {PROFILE_RHS, 0, 42, 20, 20}, {PROFILE_RHS, 8, 20, 20, 0},     {PROFILE_RHS, 2, 42, 20, 0},
        {PROFILE_TEE, 0, 24, 24, 0},  {PROFILE_Z, 0, 24, 24, 0},       {PROFILE_BOX, 0, 18, 12, 4},
        {PROFILE_TROUGH, 0, 8, 8, 0}, {PROFILE_ROUND_BAR, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        STEEL_PROFILE p = Rolled_I();
        p.type = c.type;
        p.u_o = 20;
        p.u_u = 25;
        SKETCH_FRAME f;
        f.options = c.options;
        const SKETCH_OUTLINE o = Build_Sketch_Outline(p, f, {15, 12, 6, 5});
        EXPECT_EQ(o.n, c.n) << c.type;
        EXPECT_EQ(o.outer_edges, c.outer) << c.type;
        EXPECT_EQ(o.inner_edges, c.inner) << c.type;
    }
}

TEST(Sketch_Outline, TheRectangularHollowFillReturnsRoundTheWholeHole)
{
    // Rolled tube b = 200, h = 300, t = 11 (webs) and 17 (flanges), outer corner radius 15, inner 6, at (100, 0).
    // Outer contour from (185, 0); inner contour from (183, 17), the start of its top right corner arc about
    // (183, 23): its next point lies 22.5 degrees on, at (183 + 6 sin 22.5, 23 - 6 cos 22.5) = (185.296, 17.457).
    STEEL_PROFILE p;
    p.type = PROFILE_RHS;
    p.rolled = 1;
    p.h = 300, p.b_o = 200, p.t_w = 11, p.t_fo = 17;
    SKETCH_FRAME f;
    f.y0 = 100;
    const SKETCH_OUTLINE o = Build_Sketch_Outline(p, f, {15, 0, 6, 0});
    // Point 41 repeats point 21 and point 20 repeats point 0, so the closing edge from 41 to 0
    // runs back along the bridge from 20 to 21. The bridge encloses no area, and the opposite
    // sense of the inner contour leaves the hole open.
    ASSERT_EQ(o.n, 42);
    const struct
    {
        int index;
        double y, z;
    } points[] = {
        {0, 185, 0},
        {20, 185, 0},                    // the outer contour closed
        {21, 183, 17},                   // over the bridge to the inner contour
        {22, 17, 17},                    // backwards: the end of the top left inner corner
        {40, 185.29610059, 17.45672280}, // the first arc point of the top right inner corner
        {41, 183, 17},                   // and back to the inner start: the hole is whole
    };
    for (const auto& point : points) {
        EXPECT_NEAR(o.y[std::size_t(point.index)], point.y, 1e-6) << point.index;
        EXPECT_NEAR(o.z[std::size_t(point.index)], point.z, 1e-6) << point.index;
    }
}

TEST(Sketch_Outline, BoxOutlineStartsAtTheTopOverhang)
{
    STEEL_PROFILE p;
    p.type = PROFILE_BOX;
    p.b_o = 200, p.b_u = 180, p.u_o = 20, p.u_u = 25, p.t_w = 11, p.t_fo = 17, p.t_fu = 13, p.h = 300;
    SKETCH_FRAME f;
    // Half of b_o plus the overhang u_o, 100 + 20, so the upper plate starts at y = 0. Below, the
    // web face is at 120 - 90 = 30 and the plate begins 25 further out, at 5.
    f.y0 = 120;
    const SKETCH_OUTLINE o = Build_Sketch_Outline(p, f, {});
    const double expected[][2] = {{0, 0}, {0, 17}, {20, 17}, {30, 287}, {5, 287}, {5, 300}, {235, 300}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(o.y[i], expected[i][0], 1e-9) << i;
        EXPECT_NEAR(o.z[i], expected[i][1], 1e-9) << i;
    }
    // The inner corners lie on the inner web faces: t_w measured square to the inclined web.
    const double slope = std::atan2(10.0, 270.0);
    // The web leans 10 over the 270 between the flanges, so its horizontal thickness is slightly
    // more than t_w: 11 / cos(slope) = 11.0075. Multiplying by the cosine gives back 11.
    EXPECT_NEAR((o.inner_y[0] - 20) * std::cos(slope), 11, 1e-9);
}

TEST_F(Profile_Sketch, AutomaticSketchChoosesScaleWindowAndDimensions)
{
    profile_ = Rolled_I();
    const double s = Sketch_Profile(&sketch_, list_.Stream(), 0, Sketch_No_Marks, 1);
    // Room 14.0 cm by 3.6 cm: 100 * 300 / 3.6 = 8333.3, so n = 8334 and s = 83.34 mm per cm.
    EXPECT_NEAR(s, 83.34, 1e-9);
    const std::string r = list_.Text();
    char window[200];
    // The window limits are in cm of the picture: 1 cm of margin on the left, right and the last
    // side, 0.4 cm beyond the profile height.
    std::snprintf(window, sizeof window, "%lf %lf %lf %lf", -s / s, (200 + s) / s, (300 + 0.4 * s) / s, -s / s);
    EXPECT_NE(r.find(window), std::string::npos) << r.substr(0, 200);
    EXPECT_NE(r.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    EXPECT_NE(r.rfind(" -1\n"), std::string::npos);
    EXPECT_EQ(Count(" 30"), Count(" 31"));
}

TEST_F(Profile_Sketch, NothingIsDrawnForTheDefaultTypeOrWithoutAList)
{
    sketch_.scale = 0;
    EXPECT_EQ(Sketch_Profile(&sketch_, list_.Stream(), 0, 1, 1), 0.0);
    profile_ = Rolled_I();
    // The first call has a list but a profile of default type, this one a valid profile but no
    // list. Both return 0, and the empty text below shows that the first wrote nothing either.
    EXPECT_EQ(Sketch_Profile(&sketch_, nullptr, 0, 1, 1), 0.0);
    EXPECT_EQ(list_.Text(), "");
}

TEST_F(Profile_Sketch, GivenScaleWithRotationDrawsNeitherDimensionsNorMarks)
{
    profile_ = Rolled_I();
    profile_.values.y_s = -100;
    profile_.values.z_s = 150;
    Begin(-500, 500, 500, -500);
    sketch_.scale = 10;
    sketch_.rotation = 30;
    // Marks and dimensions are both requested by the last two arguments, yet the rotation
    // suppresses them. The given scale comes back unchanged.
    EXPECT_EQ(Sketch_Profile(&sketch_, list_.Stream(), 0, 1, 1), 10.0);
    EXPECT_EQ(Records().find("S"), std::string::npos);
    EXPECT_EQ(Count(" 18"), 1);
    // One edge for each of the 44 outline points; a dimension line would raise the count.
    EXPECT_EQ(Count(" 1 "), 44);
}

TEST_F(Profile_Sketch, MarksStandAtTheCentroidAndTheShearCentre)
{
    profile_ = Rolled_I();
    profile_.values.y_s = -100;
    profile_.values.z_s = 150;
    profile_.values.y_M = -30;
    profile_.values.z_M = 10;
    Begin(-500, 500, 500, -500);
    sketch_.scale = 10;
    sketch_.origin_y = 100;
    Sketch_Profile(&sketch_, list_.Stream(), 0, Sketch_Axis_Cross_Plain, 0);
    // The shear centre is measured from the centroid, with y against the picture's direction: 100
    // + 30 = 130 and 150 + 10 = 160. At 10 mm per cm the text offset of 0.15 cm is 1.5, hence
    // 101.5 and 131.5.
    const std::string r = Records();
    // "S" at (100, 150) + 0.15 cm, "M" at (130, 160) + 0.15 cm, in picture units of the window (scale 1).
    EXPECT_NE(r.find(" 9 101.500000 150.000000"), std::string::npos) << r;
    EXPECT_NE(r.find(" 9 131.500000 160.000000"), std::string::npos) << r;
}

TEST_F(Profile_Sketch, WebPlatesSitBetweenTheRootRadiiOrStandOffWhenLonger)
{
    profile_ = Rolled_I();
    profile_.b_u = 200;
    profile_.t_fu = 17;
    profile_.r_u = 15;
    // The straight part of the web: 300 - 2 * 17 - 2 * 15 = 236. A plate of 150 fits into it and
    // lies directly on the web face at y = -5.5, centred on z = 150.
    profile_.values.d_w = 236;
    STEEL_PLATE plate;
    plate.T = 10;
    plate.B = 150;
    Begin(-500, 500, 500, -500);
    sketch_.scale = 10;
    sketch_.profile = &profile_;
    sketch_.web_plate_count = 1;
    sketch_.web_plate = &plate;
    sketch_.web_plate_weld_size = 5;
    Sketch_Profile(&sketch_, list_.Stream(), 0, 0, 0);
    EXPECT_NE(Records().find(" 18 4 -5.500000 75.000000 -5.500000 225.000000 -15.500000 225.000000 -15.500000 "
                             "75.000000 \n"),
              std::string::npos)
        << Records();
    // The end welds: legs 5 sqrt 2 into the corner between web and plate end.
    EXPECT_NE(Records().find(" 18 3 -5.500000 75.000000 -5.500000 67.928932 -12.571068 75.000000 \n"),
              std::string::npos);

    // Records() returns what was written since the last Mark(), so the first plate cannot satisfy
    // the checks on the second.
    Mark();
    // Longer than 236, so the plate ends reach into the fillets. The end at z = 20 is 12 above or
    // below the level of the fillet centre (-20.5, 32), where the fillet of radius 15 has come out
    // to y = -20.5 + sqrt(15^2 - 12^2) = -11.5. The plate therefore stands 6 off the web.
    plate.B = 260;
    Sketch_Profile(&sketch_, list_.Stream(), 0, 0, 0);
    EXPECT_NE(Records().find(" 18 4 -11.500000 20.000000 -11.500000 280.000000 -21.500000 280.000000"),
              std::string::npos)
        << Records();
}

TEST_F(Profile_Sketch, StiffenersFollowTheRootFilletOrTheWeld)
{
    profile_ = Rolled_I();
    profile_.b_u = 200;
    profile_.t_fu = 17;
    profile_.r_u = 15;
    STEEL_PLATE plate;
    plate.T = 10;
    Begin(-500, 500, 500, -500);
    sketch_.scale = 10;
    sketch_.profile = &profile_;
    sketch_.stiffeners = 1;
    sketch_.stiffener_plate = &plate;
    // With -1 the plate corners are not cut but follow the root fillet. Two fillets of five points
    // and two outer corners give the 12 points expected below.
    sketch_.stiffener_corner_cut = -1;
    sketch_.fill_colour = 5;
    Sketch_Profile(&sketch_, list_.Stream(), 0, 0, 0);
    const std::string r = Records();
    // Width (200 - 11) / 2 = 94.5 from the web face; the top corner on the fillet from (-20.5, 17) to (-5.5, 32).
    EXPECT_NE(r.find(" 18 12 -100.000000 17.000000 -20.500000 17.000000 "), std::string::npos) << r;
    EXPECT_NE(r.find(" -5.500000 32.000000 -5.500000 268.000000 "), std::string::npos);
    EXPECT_NE(r.find(" 18 12 100.000000 17.000000 20.500000 17.000000 "), std::string::npos);
}

} // namespace
