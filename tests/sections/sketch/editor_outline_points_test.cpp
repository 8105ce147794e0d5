// Arc edges of editor outlines expanded into polygon points.

#include "sections/sketch/editor_outline_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Expands a square of side 100, given by four nodes, into the points of its outline, with an arc
// on the edge that leaves the second node. Points_of collects the result in buffers prefilled with
// a marker, so the tests can tell written entries from untouched ones. The expected y values have
// the opposite sign of the node coordinates.
STEEL_PROFILE Square(double sagitta)
{
    STEEL_PROFILE p;
    p.kind = PROFILE_EDITOR;
    const double corners[][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (int i = 0; i < 4; ++i) {
        PROFILE_NODE node;
        node.id = i + 1;
        node.y = corners[i][0];
        node.z = corners[i][1];
        p.nodes.push_back(node);
    }
    // A node's sagitta bends the edge to the next node and is a fraction of the chord: 0.5 makes a
    // half circle.
    p.nodes[1].sagitta = sagitta;
    return p;
}

struct POINTS
{
    std::vector<double> y = std::vector<double>(Editor_Outline_Size), z = std::vector<double>(Editor_Outline_Size);
    // -7 is not used as an id or polygon number here, so finding it later proves the entry was not
    // written.
    std::vector<int> polygon = std::vector<int>(Editor_Outline_Size, -7),
                     id = std::vector<int>(Editor_Outline_Size, -7);
    int n = 0;
};

POINTS Points_of(const STEEL_PROFILE& p, bool with_polygons)
{
    POINTS o;
    o.n =
        Get_Editor_Outline_Points(&p, o.y.data(), o.z.data(), with_polygons ? o.polygon.data() : nullptr, o.id.data());
    return o;
}

TEST(Editor_Outline_Points, ArcEdgesGetAboutOnePointEveryTwelveDegrees)
{
    POINTS o = Points_of(Square(0.1), false);
    ASSERT_EQ(o.n, 8); // theta = 4 atan(0.2) = 45.2 degrees: 4 points
    EXPECT_EQ(o.y[0], 0.0);
    EXPECT_EQ(o.y[1], -100.0);
    EXPECT_EQ(o.id[1], 2);
    EXPECT_EQ(o.id[2], -7) << "arc points carry no node id";
    EXPECT_EQ(o.y[6], -100.0);
    EXPECT_EQ(o.id[6], 3);
    // Entries 2 to 5 are the arc between nodes 2 and 3. A positive sagitta bends it into the
    // square, a negative one outwards.
    for (int k = 2; k <= 5; ++k)
        EXPECT_GT(o.y[k], -100.0) << k;

    o = Points_of(Square(-0.1), false);
    for (int k = 2; k <= 5; ++k)
        EXPECT_LT(o.y[k], -100.0) << k;

    o = Points_of(Square(0.5), false);
    // theta = 4 atan(1) = 180 degrees, and 180 / 12 gives 15 arc points besides the 4 nodes.
    ASSERT_EQ(o.n, 19);
    for (int k = 2; k <= 16; ++k)
        EXPECT_NEAR(std::hypot(o.y[k] + 100, o.z[k] - 50), 50, 1e-9) << k;
}

TEST(Editor_Outline_Points, PolygonNumbersSeparateTheOutlines)
{
    STEEL_PROFILE p = Square(0);
    p.object_type = 1;
    for (int i = 0; i < 4; ++i)
        p.nodes[i].polygon = i < 2 ? 7 : 9;
    p.nodes[1].sagitta = 0.5; // closes polygon 7 back to its first node
    POINTS o = Points_of(p, true);
    ASSERT_EQ(o.n, 2 + 15 + 2);
    EXPECT_EQ(o.polygon[0], 7);
    // Entries 0 and 1 are nodes, 2 to 16 the 15 arc points, which take over the polygon number 7.
    // Entry 9 is therefore the middle of the arc.
    EXPECT_EQ(o.polygon[16], 7);
    EXPECT_EQ(o.polygon[17], 9);
    EXPECT_EQ(o.y[17], -100.0);
    EXPECT_NEAR(o.y[9], -50, 1e-9); // the half circle over the chord from (-100, 0) to (0, 0)
    EXPECT_NEAR(std::fabs(o.z[9]), 50, 1e-9);

    // Without polygon numbers every node is a polygon of its own, so no arc has a second end.
    p.object_type = 0;
    o = Points_of(p, true);
    EXPECT_EQ(o.n, 4);
    EXPECT_EQ(Get_Editor_Outline_Points_if_Profile(nullptr, o.y.data(), o.z.data(), nullptr, nullptr), 0);
}

} // namespace
