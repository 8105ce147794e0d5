// The column check of a joint and the profile family test.

#include "joint_fixture.h"

#include "connections/joint/joint_member_checks.h"

#include <string>

namespace joint_test {
namespace {

using JOINT_COLUMN_CHECK = JOINT_TEST;

// Copies the geometry out of a default joint, so each caller may change its own. The values matter
// to the tests below: the 20 mm cut-out sets the shortest stiffener kept, and 12 mm is also the
// largest weld throat expected.
JOINT_GEOMETRY Stiffened_Column()
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    g.Column_Stiffener_Count = 1;
    g.Column_Stiffener.T = 12.0;
    g.Column_Stiffener_Cutout = 20.0;
    return g;
}

TEST_F(JOINT_COLUMN_CHECK, Stiffeners_are_cut_to_the_clear_web_height_or_dropped)
{
    JOINT_GEOMETRY g = Stiffened_Column();
    const STEEL_PROFILE& p = g.Column_Profile;
    const double h_w = p.h - p.t_fo - p.t_fu;
    // A length of h_w exceeds h_w − 20 mm, so the stiffener counts as full height and the flag is
    // set with it.
    g.Column_Stiffener.L = h_w; // longer than h_w − c: the clear web height
    EXPECT_EQ(Check_Joint_Column(&g, 0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(g.Column_Stiffener.L, h_w);
    EXPECT_EQ(g.Column_Stiffener_Full_Height, 1);
    // 35 mm is less than 2 · 20 = 40 mm, so the length becomes 0. This second call works on the
    // geometry the first one has already normalised.
    g.Column_Stiffener.L = 35.0; // shorter than twice the cut-out
    Check_Joint_Column(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Column_Stiffener.L, 0.0);
}

TEST_F(JOINT_COLUMN_CHECK, Weld_throats_below_3_mm_are_raised_and_others_stay)
{
    struct CASE
    {
        double given, expected;
    };
    // 2 mm is raised to 3 mm, while 0.01 mm stays as given instead of being raised. 15 mm comes
    // back as 12 mm, the stiffener's thickness.
    for (const CASE c : {CASE{2.0, 3.0}, CASE{3.0, 3.0}, CASE{0.01, 0.01}, CASE{5.0, 5.0}, CASE{15.0, 12.0}}) {
        JOINT_GEOMETRY g = Stiffened_Column();
        g.Column_Stiffener_Weld_Flange = c.given;
        STREAM stream(std::tmpfile());
        Check_Joint_Column(&g, 0, stream.get(), 0, 0);
        EXPECT_EQ(g.Column_Stiffener_Weld_Flange, c.expected) << c.given;
        const bool noted = Contents_of(stream.get()).find("wird auf a") != std::string::npos;
        // Only the raised throat is noted; the cut from 15 to 12 mm must not write this text.
        EXPECT_EQ(noted, c.given == 2.0) << c.given;
    }
}

TEST_F(JOINT_COLUMN_CHECK, A_column_that_is_no_I_section_loses_stiffeners_and_web_plates)
{
    JOINT_GEOMETRY g = Stiffened_Column();
    g.Column_Web_Plate_Count = 1;
    // Only the type changes; the dimensions remain those of the default column, so the type alone
    // must clear both counts.
    g.Column_Profile.type = PROFILE_RHS;
    Check_Joint_Column(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.Column_Stiffener_Count, 0);
    EXPECT_EQ(g.Column_Web_Plate_Count, 0);
}

TEST_F(JOINT_COLUMN_CHECK, A_wide_web_plate_between_full_height_stiffeners_becomes_two_plates)
{
    EC3_NAD_Version = 1;
    JOINT_GEOMETRY g = Stiffened_Column();
    const STEEL_PROFILE& p = g.Column_Profile;
    g.Column_Web_Plate_Count = 1;
    g.Column_Web_Plate.T = 10.0;
    // 10 mm wider than d_w: the single plate becomes two, each widened to the full clear height
    // between the flanges.
    g.Column_Web_Plate.B = p.values.d_w + 10.0;
    g.Column_Web_Plate_Weld = 6.0;
    Check_Joint_Column(&g, 1, nullptr, 0, 0);
    EXPECT_EQ(g.Column_Web_Plate_Count, 2);
    EXPECT_EQ(g.Single_Web_Plate, 0);
    EXPECT_DOUBLE_EQ(g.Column_Web_Plate.B, p.h - p.t_fo - p.t_fu);
}

TEST_F(JOINT_COLUMN_CHECK, The_family_test_names_the_allowed_families)
{
    STEEL_PROFILE tube;
    Set_Default_Profile_Tube(&tube);
    const int families[] = {FAMILY_I_SECTIONS, FAMILY_FLAT_BARS};
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Check_Joint_Profile_Family(&tube, families, stream.get(), 0, "Trägerprofil: "), 1);
    EXPECT_NE(Contents_of(stream.get()).find("Trägerprofil: Es sind nur Doppel-T-Profile, Flachstähle zugelassen!"),
              std::string::npos);
    // The shape is still a tube, but this kind is exempt from the family test.
    tube.kind = PROFILE_EDITOR;
    EXPECT_EQ(Check_Joint_Profile_Family(&tube, families, nullptr, 0, ""), 0);
}

} // namespace
} // namespace joint_test
