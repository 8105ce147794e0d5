// The stress points that the analysis stores for the checks of the current section.

#include "sections/profiles/current_section.h"
#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/current_section_store.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CurrentSectionStore, FacePointsOfTheOutlineModelLieOnTheFaces)
{
    // IPE 300 on its centre lines with r = 15 mm: each side of the web's outline runs between the flange faces,
    // z = ±(14.465 − 0.535) = ±13.93 cm, and its stations divide that range into tenths: the inner ones lie on the
    // web face y = ±t_w/2; the end stations take the fillet pieces, whose along range is a single value, at their
    // middle: arc centre (±(0.355 + 1.5), ±12.43), radius 1.5, point at 45°, (±0.7943, ±13.4907). Before, the face
    // points lay beside the centre points at ±t_w/2 across the chord, those of station 0 inside the flange at
    // (±0.355, 14.465).
    VIRE_Extended_Mode = 1;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    ASSERT_EQ(Store_VIRE_Results_in_Current_Section(), 0);
    VIRE_Extended_Mode = 0;
    int web = -1;
    for (int i = 0; i < Cur_VIRE_Section.packed_line_count; ++i) {
        if (Cur_VIRE_Section.packed_line_ids[i] == 1)
            web = i;
    }
    ASSERT_GE(web, 0);
    const auto point = [web](int station, int m) -> const SECTION_POINT& {
        return Cur_Section_Work.points[Section_Points_per_Line * web + 3 * station + m];
    };
    constexpr double half_web = 0.71 / 2, r = 1.5, flange_face = (30.0 - 1.07) / 2 - 1.07 / 2;
    constexpr double fillet_end = flange_face - r;
    const double arc_y = half_web + r - r / std::sqrt(2.0), arc_z = fillet_end + r / std::sqrt(2.0);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_NEAR(std::fabs(point(0, m).y), arc_y, 1e-6) << m;
        EXPECT_NEAR(point(0, m).z, arc_z, 1e-6) << m;
        EXPECT_NEAR(point(10, m).z, -arc_z, 1e-6) << m;
        for (int k = 1; k < 10; ++k) {
            EXPECT_NEAR(std::fabs(point(k, m).y), half_web, 1e-6) << m << " " << k;
            EXPECT_NEAR(point(k, m).z, flange_face * (1.0 - k / 5.0), 1e-6) << m << " " << k;
        }
    }
    EXPECT_NEAR(point(0, 1).y, -point(0, 2).y, 1e-9);    // one face each side
    EXPECT_NEAR(point(0, 0).z, (30.0 - 1.07) / 2, 1e-6); // the centre point stays at the node
    Reset_VIRE_Section();
}

} // namespace
