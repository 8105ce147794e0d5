/*
 * Meshes the section outlines with triangles and checks when a mesh is available, how much area it
 * covers, how refinement splits it and which bending stresses it yields. The section lives in
 * global state, so the order matters: build the section, run Calc_VIRE_Section, then triangulate.
 * A mesh that is returned belongs to the test, which releases it with Free_DWQBTRI.
 */
#include "sections/thin_walled/outline_triangulation.h"

#include "sections/thin_walled/analysis_driver.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Turns the outline mode on for one scope. A failed ASSERT returns from the test early, and the
// destructor then still puts the mode back to 0 and empties the section for the next test.
struct OUTLINE_MODEL
{
    OUTLINE_MODEL() { VIRE_Extended_Mode = 1; }
    ~OUTLINE_MODEL()
    {
        VIRE_Extended_Mode = 0;
        Reset_VIRE_Section();
    }
};

// Sums half the absolute cross product of two sides per triangle, so the winding of a triangle
// does not matter. Overlapping triangles count twice and show up as excess area.
double Mesh_Area(const DWQBTRI& tri)
{
    double area = 0.0;
    for (int i = 0; i < tri.triangle_count; ++i) {
        const DWQBTRI_NODE& a = tri.nodes[tri.triangles[i].nodes[0]];
        const DWQBTRI_NODE& b = tri.nodes[tri.triangles[i].nodes[1]];
        const DWQBTRI_NODE& c = tri.nodes[tri.triangles[i].nodes[2]];
        area += std::fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
    }
    return area;
}

void Build_Strip()
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -10, 0);
    Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
}

DWQBTRI* Triangulate(const DWQBTRI_OPTIONS* options = nullptr)
{
    return Build_VIRE_Outline_Triangulation(Point_from_Centroid, 0, 0, Angle_from_Principal_Axes, 0,
                                            Point_from_Shear_Centre, 0, 0, options);
}

TEST(OutlineTriangulation, NeedsTheOutlineModel)
{
    // No OUTLINE_MODEL here: the analysis itself succeeds, but there is no mesh to return.
    Build_Strip();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    EXPECT_EQ(Triangulate(), nullptr);
}

TEST(OutlineTriangulation, StripIsCoveredAndRefinementSplitsTriangles)
{
    OUTLINE_MODEL model;
    Build_Strip();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    DWQBTRI* tri = Triangulate();
    ASSERT_NE(tri, nullptr);
    EXPECT_NEAR(Mesh_Area(*tri), 20.0, 1e-9);
    EXPECT_GE(tri->triangle_count, 40); // ten body stations of four triangles
    const DWQBTRI_OPTIONS level_2 = {10, 20, 1, 10, 2, 0};
    DWQBTRI* fine = Triangulate(&level_2);
    ASSERT_NE(fine, nullptr);
    // The fifth option is the level n, and a triangle becomes n * n smaller ones: 40 would give
    // 160 at level 2 and 360 at level 3. The area must stay the same.
    EXPECT_EQ(fine->triangle_count, 4 * tri->triangle_count);
    EXPECT_NEAR(Mesh_Area(*fine), 20.0, 1e-9);
    const DWQBTRI_OPTIONS level_3 = {10, 20, 1, 10, 3, 0};
    DWQBTRI* finest = Triangulate(&level_3);
    ASSERT_NE(finest, nullptr);
    EXPECT_EQ(finest->triangle_count, 9 * tri->triangle_count);
    Free_DWQBTRI(tri);
    Free_DWQBTRI(fine);
    Free_DWQBTRI(finest);
}

TEST(OutlineTriangulation, IpeBendingStressesAreSymmetric)
{
    OUTLINE_MODEL model;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    DWQBTRI* tri = Triangulate();
    ASSERT_NE(tri, nullptr);
    // The mesh follows the fillets by chords: within 0.1 % of the outline area.
    EXPECT_NEAR(Mesh_Area(*tri), Cur_VIRE_Section.values.A, Cur_VIRE_Section.values.A * 0.001);
    VIRE_FORCES bending{};
    bending.M_y = 1.0;
    double low[3], high[3];
    ASSERT_EQ(Calc_VIRE_OUTLINE_TRIANGULATION_NODE_Stresses(tri, &bending, low, high), 1);
    EXPECT_NEAR(low[0], -high[0], 1e-9 * high[0]);
    // Bending stress is M z / I: with M = 1 the extreme fibre at z = h / 2 = 15 carries 15 / I_u.
    EXPECT_NEAR(high[0], 15.0 / Cur_VIRE_Section.values.I_u, 1e-6);
    EXPECT_NEAR(high[1], 0.0, 1e-12);
    double none[3] = {1, 1, 1};
    EXPECT_EQ(Calc_DWQBTRI_Line_Stress_Range(tri, 99, &bending, none, nullptr), 1);
    EXPECT_EQ(none[0], 0.0);
    Free_DWQBTRI(tri);
}

} // namespace
