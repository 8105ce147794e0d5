// Profiles with longitudinal stiffeners, openings and stress points: the thin-walled model, its section values and
// the stresses at the points.

#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_thin_walled_model.h"
#include "sections/profiles/stiffened_profile.h"
#include "sections/thin_walled/analysis_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds flat bars and a box, sends them through the thin-walled model, the section values and the
// stress points, and compares the results with hand figures. Build_VIRE_Model_of_Profile hands
// back no model: Model() fetches nodes and lines through getters that take no handle, so it must
// run right after the build it is meant to read. The text test instead goes from the profile to
// its written values and then to the stresses. Expected coordinates and areas are in mm and mm².
STEEL_PROFILE Plate(int type, double h, double t_w, double b, double t_f)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_fo = p.t_fu = t_f;
    return p;
}

struct MODEL
{
    std::vector<std::pair<double, double>> nodes; ///< mm
    std::vector<std::pair<int, int>> lines;       ///< node indices
};

// Returns whatever model was built last. The buffers take 100 nodes and 100 lines, so a larger
// test section needs larger arrays and a larger limit in both calls.
MODEL Model()
{
    int ids[100], kinds[100], a[100], b[100];
    double y[100], z[100];
    VIRE_LINE_PROPS props[100];
    MODEL m;
    const int n = Get_VIRE_Node_Arrays(ids, y, z, 100);
    // The factor 10 brings the coordinates to the mm in which nodes are kept here.
    for (int i = 0; i < n; ++i)
        m.nodes.emplace_back(10 * y[i], 10 * z[i]);
    const int l = Get_VIRE_Line_Arrays(ids, kinds, a, b, props, 100);
    // Line ends arrive as node numbers counted from 1, so 1 is taken off to index nodes. This
    // relies on the nodes being numbered in the order of the arrays, since ids is not consulted.
    for (int i = 0; i < l; ++i)
        m.lines.emplace_back(a[i] - 1, b[i] - 1);
    return m;
}

/// A flat bar 300 x 10 with flat stiffeners 60 x 6 at the spacings 100 and 80 and an opening 20 wide at z = 140.
STIFFENED_PROFILE Stiffened_Flat_Bar()
{
    STIFFENED_PROFILE s;
    Init_Stiffened_Profile(&s);
    s.profile = Plate(PROFILE_FLAT, 300.0, 10.0, 0.0, 0.0);
    STIFFENER_SET& set = s.stiffeners[Plate_Group_Web];
    set.profile = Plate(PROFILE_FLAT, 60.0, 6.0, 0.0, 0.0);
    set.count = 2;
    // Spacings add up: the stiffeners stand at z = 100 and at 100 + 80 = 180.
    set.spacing[0] = 100.0, set.spacing[1] = 80.0;
    // The opening reaches from 140 - 10 = 130 to 140 + 10 = 150. It sits in slot 1, and slot 0
    // stays as the initialisation leaves it.
    s.openings[Plate_Group_Web].width[1] = 20.0;
    s.openings[Plate_Group_Web].centre[1] = 140.0;
    return s;
}

TEST(StiffenedProfile, PlatesAreSplitAtStiffenersAndOpenings)
{
    STIFFENED_PROFILE s = Stiffened_Flat_Bar();
    s.point_count = 2;
    s.points[0] = {1, Point_on_Web, 0, 0.0, 140.0}; // in the opening
    s.points[1] = {2, Point_on_Web, 0, 0.0, 250.0};
    Build_VIRE_Model_of_Profile(&s.profile, s.stiffeners, s.openings, 0, s.point_count, s.points);
    const MODEL m = Model();
    std::vector<std::pair<double, double>> plate, stiffener_tips;
    // The bar's own pieces lie exactly on y = 0, so a line with both ends there belongs to the
    // plate. Of the remaining lines the second node is taken as the tip, which needs stiffener
    // lines to run from the plate outwards.
    for (const auto& [a, b] : m.lines) {
        if (m.nodes[a].first == 0.0 && m.nodes[b].first == 0.0)
            plate.emplace_back(m.nodes[a].second, m.nodes[b].second);
        else
            stiffener_tips.push_back(m.nodes[b]);
    }
    // Cuts fall at the stiffeners (100, 180) and the opening's edges (130, 150), and no line
    // bridges 130 to 150. The vectors are compared in order, so the pieces must also come in
    // rising z.
    const std::vector<std::pair<double, double>> expected = {{0, 100}, {100, 130}, {150, 180}, {180, 300}};
    EXPECT_EQ(plate, expected);
    ASSERT_EQ(stiffener_tips.size(), 2u);
    EXPECT_DOUBLE_EQ(stiffener_tips[0].first, 65.0); // 5 + 60 towards +y
    EXPECT_DOUBLE_EQ(stiffener_tips[1].second, 180.0);
    // A line_id of 0 means the point found no line. The point at z = 250 lies on the piece from
    // 180 to 300 and gets a positive one.
    EXPECT_EQ(s.points[0].line_id, 0);
    EXPECT_GT(s.points[1].line_id, 0);
    // The values: a point in the opening fails them; the section has lost the opening's 20 x 10 mm.
    EXPECT_EQ(Calc_General_Section_Values(&s.profile, s.stiffeners, s.openings, 0, s.point_count, s.points), 1);
    // 3000 - 200 + 720 = 3520 mm²: the area is filled in although the call has just reported
    // failure for the point.
    EXPECT_NEAR(s.profile.values.A, 3000.0 - 200.0 + 2 * 360.0, 1e-6);
}

TEST(StiffenedProfile, BoxWebStiffenersFollowTheSlopingWebs)
{
    STEEL_PROFILE box = Plate(PROFILE_BOX, 300.0, 8.0, 200.0, 10.0);
    // Unequal flange widths make the webs slope. The web's mid-line starts at 200/2 - 8/2 = 96
    // from the axis and moves out by (240 - 200)/2 = 20 over the height of 300.
    box.b_u = 240.0;
    STIFFENER_SET sets[Plate_Group_Count];
    sets[Plate_Group_Web].profile = Plate(PROFILE_FLAT, 50.0, 5.0, 0.0, 0.0);
    sets[Plate_Group_Web].count = 1;
    // Counted from the inner face of the 10 thick flange, which puts the stiffener at z = 110.
    sets[Plate_Group_Web].spacing[0] = 100.0;
    Build_VIRE_Model_of_Profile(&box, sets, nullptr, 0, 0, nullptr);
    const MODEL m = Model();
    // y = ±(96 + 20·110/300) at z = 110.
    int at_stiffener = 0;
    // Taking the absolute value of y counts the left and the right web with one condition. At z =
    // 110 the expected distance is 96 + 7.33 = 103.33.
    for (const auto& [y, z] : m.nodes)
        if (std::fabs(z - 110.0) < 1e-9 && std::fabs(std::fabs(y) - (96.0 + 20.0 * 110.0 / 300.0)) < 1e-9)
            ++at_stiffener;
    EXPECT_EQ(at_stiffener, 2);
    EXPECT_EQ(m.lines.size(), 2u + 2u * 2u + 2u); // flanges, two webs in two pieces, two stiffeners
}

TEST(StiffenedProfile, ValuesTextAndStressesAtThePoints)
{
    STIFFENED_PROFILE s = Stiffened_Flat_Bar();
    // Without the opening the full 3000 mm² of the bar counts, which the area of 3720 below
    // depends on.
    s.openings[Plate_Group_Web] = OPENING_SET{};
    s.point_count = 1;
    s.points[0] = {1, Point_on_Web, 0, 0.0, 20.0};
    // A separate copy receives the values, so the area checked below is read from plain and not
    // from s.profile.
    STEEL_PROFILE plain = s.profile;
    // The deleter closes the temporary file even when a failing ASSERT leaves the test early.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> text(std::tmpfile(), std::fclose);
    ASSERT_EQ(Write_Section_Values_Text(&s, &plain, text.get(), 1, 0), 0);
    // 300 x 10 and two stiffeners 60 x 6: A = 3720 mm².
    EXPECT_NEAR(plain.values.A, 3720.0, 1e-6);
    // The position after writing is the length of the text. It must be taken before the rewind,
    // which is also needed to switch the stream from writing to reading.
    const long length = std::ftell(text.get());
    std::rewind(text.get());
    std::string written(static_cast<std::size_t>(length), '\0');
    ASSERT_EQ(std::fread(written.data(), 1, written.size(), text.get()), written.size());
    EXPECT_NE(written.find("Querschnittswerte"), std::string::npos);
    EXPECT_NE(written.find("A = 37.20 cm"), std::string::npos);
    // A normal force alone: σ = N / A at the point.
    ASSERT_EQ(Calc_Profile_Stress_Points(&s, nullptr, nullptr), 0);
    PROFILE_FORCES forces;
    Clear_Profile_Forces(&forces);
    EXPECT_EQ(Calc_Profile_Stress_Points(&s, &forces, nullptr), 0); // no forces: nothing changes
    // 372000 N over 3720 mm² gives 100 N/mm². With no shear force or torsion set, tau has to stay
    // zero.
    forces.N = 372000.0;
    ASSERT_EQ(Calc_Profile_Stress_Points(&s, &forces, nullptr), 0);
    EXPECT_NEAR(s.points[0].sigma, 100.0, 1e-6);
    EXPECT_NEAR(s.points[0].tau, 0.0, 1e-9);
    // 50 points are refused, 49 accepted.
    s.point_count = Stress_Point_Slots;
    EXPECT_EQ(Calc_Profile_Stress_Points(&s, nullptr, text.get()), 1);
    s.point_count = Most_Stress_Points;
    // Point 0 stays valid. The other slots get the id -1 and value-initialised members, so the
    // accepted count is tried without 49 real points.
    for (int i = 1; i < Most_Stress_Points; ++i)
        s.points[i] = {-1};
    EXPECT_EQ(Calc_Profile_Stress_Points(&s, nullptr, nullptr), 0);
}

} // namespace
