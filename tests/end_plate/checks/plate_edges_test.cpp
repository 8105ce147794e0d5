#include "end_plate/checks/plate_edges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlateEdges, RectangleGivesTheEdgeDistancesOfTheBoundingBox)
{
    PLATE_EDGES edges;
    Add_Rectangle_Edges(edges, 200.0, 440.0);
    EXPECT_DOUBLE_EQ(Calc_Edge_Distance_along_Axis(edges, 50.0, 40.0, PLATE_AXIS_X), 50.0);
    EXPECT_DOUBLE_EQ(Calc_Edge_Distance_along_Axis(edges, 150.0, 40.0, PLATE_AXIS_X), 50.0);
    EXPECT_DOUBLE_EQ(Calc_Edge_Distance_along_Axis(edges, 50.0, 40.0, PLATE_AXIS_Y), 40.0);
    EXPECT_DOUBLE_EQ(Calc_Edge_Distance_along_Axis(edges, 50.0, 400.0, PLATE_AXIS_Y), 40.0);
}

TEST(PlateEdges, RoundPlatesAndOpeningsGiveTheRealDistances)
{
    // A round plate of diameter 300 around (150, 150): a bolt at (150, 40) is 40 mm from the rim along y, and
    // along x the chord reaches sqrt(150² - 110²) = 102.0 mm, not the 150 mm of the enclosing square.
    PLATE_EDGES round;
    round.Circles.push_back({150.0, 150.0, 150.0});
    EXPECT_NEAR(Calc_Edge_Distance_along_Axis(round, 150.0, 40.0, PLATE_AXIS_Y), 40.0, 1e-9);
    EXPECT_NEAR(Calc_Edge_Distance_along_Axis(round, 150.0, 40.0, PLATE_AXIS_X),
                std::sqrt(150.0 * 150.0 - 110.0 * 110.0), 1e-9);

    // A rectangular plate with a square opening 100..200 in x: the bolt at (70, 200) is 30 mm from the opening.
    PLATE_EDGES opened;
    Add_Rectangle_Edges(opened, 300.0, 400.0);
    opened.Outlines.push_back({{100.0, 100.0}, {200.0, 100.0}, {200.0, 300.0}, {100.0, 300.0}});
    EXPECT_NEAR(Calc_Edge_Distance_along_Axis(opened, 70.0, 200.0, PLATE_AXIS_X), 30.0, 1e-9);
    // A round opening of radius 30 around (150, 350) is 20 mm below the bolt at (150, 300) on a plate 600 mm long.
    PLATE_EDGES holed;
    Add_Rectangle_Edges(holed, 300.0, 600.0);
    holed.Circles.push_back({150.0, 350.0, 30.0});
    EXPECT_NEAR(Calc_Edge_Distance_along_Axis(holed, 150.0, 300.0, PLATE_AXIS_Y), 20.0, 1e-9);

    // No outline at all limits nothing.
    EXPECT_GE(Calc_Edge_Distance_along_Axis(PLATE_EDGES{}, 1.0, 1.0, PLATE_AXIS_X), No_Edge_Distance);
}

} // namespace
