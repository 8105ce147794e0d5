// Check and smoothing of a mesh on small fans built by hand: a free node amid fixed ring nodes, as the front leaves
// them. A node of three elements goes, a node of eight splits into two of six that the relaxation separates, a
// regular fan stays where it is, and a fan with a gap is found broken.

#include "sections/mesh/mesh_model.h"
#include "sections/mesh/mesh_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace mesh;

class MeshSmoothing : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Free_Net();
        Net_Fatal = 0;
        Net_Node_Counter = 1;
        Net_Element_Counter = 1;
        Net_Areas.resize(1);
        area = &Net_Areas[0];
    }
    void TearDown() override { Free_Net(); }

    NODE* Node(double x, double y, bool fixed)
    {
        NODE* n = New_Net_Node();
        n->number = Net_Node_Counter++;
        n->x = x;
        n->y = y;
        n->area = area;
        n->line = fixed ? &ring_line : nullptr; // on a line: never moved
        if (area->first_node < 0) {
            area->first_node = static_cast<int>(Net_Nodes.size()) - 1;
        }
        return n;
    }

    ELEMENT* Element(NODE* a, NODE* b, NODE* c)
    {
        ELEMENT* e = New_Net_Element();
        *e = ELEMENT{Net_Element_Counter++, {a, b, c}, area, false};
        if (area->first_element < 0) {
            area->first_element = static_cast<int>(Net_Elements.size()) - 1;
        }
        for (NODE* n : e->node) {
            Add_Element_to_NodePatch(n, e);
        }
        return e;
    }

    /// A fixed element away from the fan, so that the fan holds neither the area's first node nor its first element.
    void Outlier() { Element(Node(10, 10, true), Node(11, 10, true), Node(10, 11, true)); }

    /// n fixed ring nodes on the unit circle (turned by the offset) around a free centre, one element per sector.
    NODE* Fan(int n, double offset = 0.0, double cx = 0.0, double cy = 0.0)
    {
        std::vector<NODE*> ring;
        for (int k = 0; k < n; ++k) {
            const double a = offset + 2.0 * std::numbers::pi * k / n;
            ring.push_back(Node(std::cos(a), std::sin(a), true));
        }
        NODE* centre = Node(cx, cy, false);
        for (int k = 0; k < n; ++k) {
            Element(centre, ring[static_cast<std::size_t>(k)], ring[static_cast<std::size_t>((k + 1) % n)]);
        }
        return centre;
    }

    double Area_Sum(bool* all_positive)
    {
        double sum = 0.0;
        *all_positive = true;
        For_Each_Area_Element(*area, [&](const ELEMENT& e) {
            const double a = Element_Area(e);
            *all_positive = *all_positive && a > 0.0;
            sum += a;
        });
        return sum;
    }

    AREA* area = nullptr;
    LINE ring_line;
};

TEST_F(MeshSmoothing, ANodeOfThreeElementsLeavesOneTriangleOverItsNeighbours)
{
    Outlier();
    NODE* p = Fan(3, 0.0, 0.1, -0.05);
    const int nodes = Net_Node_Count;
    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(*area), 1);
    EXPECT_TRUE(p->removed);
    EXPECT_EQ(Net_Node_Count, nodes - 1);
    EXPECT_EQ(Net_Element_Count, 2);
    bool positive = false;
    EXPECT_NEAR(Area_Sum(&positive), 0.5 + 0.75 * std::sqrt(3.0), 1e-12); // the outlier and the ring's triangle
    EXPECT_TRUE(positive);
}

TEST_F(MeshSmoothing, ANodeOfEightElementsSplitsIntoTwoOfSixThatTheRelaxationSeparates)
{
    Outlier();
    NODE* n = Fan(8);
    const int nodes = Net_Node_Count, elements = Net_Element_Count;
    bool positive = false;
    const double area_before = Area_Sum(&positive);
    ASSERT_EQ(Smooth_Net_by_Improve_8Patches(*area), 1);
    EXPECT_EQ(Net_Node_Count, nodes + 1);
    EXPECT_EQ(Net_Element_Count, elements + 2);
    NODE* twin = Net_Nodes.back().get();
    EXPECT_EQ(n->patch.size(), 6u);
    EXPECT_EQ(twin->patch.size(), 6u);
    Check_Net(*area);
    EXPECT_EQ(Net_Fatal, 0);
    Smooth_Net_by_Centroids(*area, 3);
    Relax_Net(*area, 3);
    EXPECT_GT(std::hypot(n->x - twin->x, n->y - twin->y), 0.2);
    EXPECT_NEAR(Area_Sum(&positive), area_before, 1e-12);
    EXPECT_TRUE(positive);
    Check_Net(*area);
    EXPECT_EQ(Net_Fatal, 0);
}

TEST_F(MeshSmoothing, ARegularFanStaysAndAGapIsFound)
{
    NODE* centre = Fan(6);
    Smooth_Net_by_Centroids(*area, 3);
    Relax_Net(*area, 3);
    EXPECT_NEAR(centre->x, 0.0, 1e-12);
    EXPECT_NEAR(centre->y, 0.0, 1e-12);
    Check_Net(*area);
    EXPECT_EQ(Net_Fatal, 0);
    // An element taken out of the fan leaves it open.
    ELEMENT* gap = centre->patch[2];
    for (NODE* node : gap->node) {
        Erase_Element_from_NodePatch(node, gap);
    }
    Delete_Net_Element(gap);
    Check_Net(*area);
    EXPECT_EQ(Net_Fatal, 1);
}

} // namespace
