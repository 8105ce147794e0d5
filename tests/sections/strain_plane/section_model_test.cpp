/*
 * Exercises the section model around the solver: elements and their use counts, containers and
 * numbering, the section frame, the update step, strain plane arithmetic and the built-in lines.
 * Elements are created singly and then added to a section, which numbers them and frees them with
 * itself. Changes to frames, laws or options take effect in the derived values when
 * Update_Strain_Plane_Section runs, and section flags record which of these are valid.
 * Strain_Plane_Flags and the strain plane factors are global, so a test that sets them can affect
 * later ones.
 */
#include "section_fixtures.h"
#include "sections/strain_plane/builtin_lines.h"
#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace strain_plane_test;

namespace {

constexpr double Pi = std::numbers::pi;

TEST(SectionElements, EdgesGroupsAndLimitStrains)
{
    XMASQUE_NODE* a = New_XMASQUE_Node(1, 0.0, 0.0);
    XMASQUE_NODE* b = New_XMASQUE_Node(2, 1.0, 0.0);
    XMASQUE_EDGE* e = New_XMASQUE_Edge(1, a, b, 0.0);
    EXPECT_EQ(e->type, Edge_Straight);
    // A sagitta other than 0 turns the straight edge into an arc; the type follows the value and
    // is not set separately.
    Set_XMASQUE_Edge_Sagitta(e, -0.02);
    EXPECT_EQ(e->type, Edge_Arc);
    // The edge counts as a user of its end nodes from the moment it is created, before any section
    // is involved.
    EXPECT_EQ(a->use_count, 1);

    MATERIAL_LAW law;
    law.epsu = -3.5;
    XMASQUE_STRESS_STRAIN_LINE* line = New_XMASQUE_Stress_Strain_Line(1, Law_Compression_Only, nullptr, &law);
    EXPECT_EQ(line->reference_value, -1.0);
    EXPECT_EQ(line->reference, nullptr);
    XMASQUE_GROUP* points = New_XMASQUE_Point_Group(1, line);
    // A point group takes no edges. The refusal must also leave the edge's use count alone, or the
    // edge would seem to be in use by a group that does not hold it.
    EXPECT_EQ(Add_Edge_to_XMASQUE_Group(points, e), 0);
    EXPECT_EQ(e->use_count, 0);

    struct CASE
    {
        int type;
        double epsu;
        int result;
        double compression, tension;
    };
    // Types 1 and 7 limit compression only and report No_Strain_Limit for tension. The two-sided
    // type 2 mirrors its positive limit strain: 5 gives -5 and 5.
    for (const CASE c : {CASE{1, -3.5, 1, -3.5, No_Strain_Limit}, CASE{2, 5.0, 2, -5.0, 5.0},
                         CASE{7, -2.0, 1, -2.0, No_Strain_Limit}}) {
        // Overwriting the same line works because the limits are read from its type and law at
        // each call, not stored when it is created.
        line->type_word = c.type;
        line->law.epsu = c.epsu;
        double lo = 0.0, hi = 0.0;
        EXPECT_EQ(Get_Stress_Strain_Limit_Strains(line, &lo, &hi), c.result);
        EXPECT_EQ(lo, c.compression);
        EXPECT_EQ(hi, c.tension);
    }
    // Without a line the result is 0, and the output pointers may be null as well.
    EXPECT_EQ(Get_Stress_Strain_Limit_Strains(nullptr, nullptr, nullptr), 0);
    // No section owns these elements, so they are freed by hand, users first: the group before its
    // line, the edge before its nodes.
    Free_XMASQUE_Group(points);
    Free_XMASQUE_Stress_Strain_Line(line);
    Free_XMASQUE_Edge(e);
    Free_XMASQUE_Node(a);
    Free_XMASQUE_Node(b);
}

TEST(SectionContainers, NumberingSearchAndKeepFlag)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(3, 16);
    // The second argument of New_XMASQUE_Section asked for 16 bytes of user data, so the pointer
    // must not be null.
    ASSERT_NE(Get_XMASQUE_Section_User_Data(s), nullptr);
    // Both nodes get the id 5 on purpose. Ids may repeat, whereas numbers are handed out by the
    // section when an element is added.
    XMASQUE_NODE* n1 = New_XMASQUE_Node(5, 0.0, 0.0);
    XMASQUE_NODE* n2 = New_XMASQUE_Node(5, 1.0, 0.0);
    Add_XMASQUE_Node(s, n1);
    Add_XMASQUE_Node(s, n2);
    EXPECT_EQ(n1->number, 1);
    XMASQUE_EDGE* e = New_XMASQUE_Edge(1, n1, n2, 0.0);
    // A number set before adding is kept and raises largest_number to 7. The line added next
    // therefore gets 8 and the group 9.
    e->number = 7;
    Add_XMASQUE_Edge(s, e);
    EXPECT_EQ(s->largest_number, 7);
    MATERIAL_LAW law = Steel_Law(235.0);
    auto* line = New_XMASQUE_Stress_Strain_Line(1, Law_Two_Sided, "S235", &law);
    Add_XMASQUE_Stress_Strain_Line(s, line);
    XMASQUE_GROUP* g = New_XMASQUE_Group(9, line);
    Add_XMASQUE_Group(s, g);
    EXPECT_EQ(line->number, 8);
    EXPECT_EQ(g->number, 9);
    // With a repeated id the search returns the node added first.
    EXPECT_EQ(Find_XMASQUE_Node(s, 5), n1);
    EXPECT_EQ(Find_XMASQUE_Edge_by_Number(s, 7), e);
    // Indices start at 0, so with two nodes index 2 is already out of range and gives null.
    EXPECT_EQ(Get_XMASQUE_Node(s, 2), nullptr);

    XMASQUE_SECTION* other = New_XMASQUE_Section(4, 0);
    EXPECT_EQ(Index_of_XMASQUE_Node(other, n1), -1);
    EXPECT_EQ(Index_of_XMASQUE_Node(s, n2), 1);
    // With this flag set, Free_XMASQUE_Section leaves the section alive, so it can still be read
    // afterwards. The flag must be cleared before the second call, or the memory would never be
    // released.
    other->flags |= Section_Keep;
    Free_XMASQUE_Section(other); // kept
    EXPECT_EQ(Count_XMASQUE_Nodes(other), 0);
    other->flags &= ~Section_Keep;
    Free_XMASQUE_Section(other);
    Free_XMASQUE_Section(s);
}

TEST(SectionFrame, InversionAndNodeCoordinates)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    XMASQUE_NODE* n = New_XMASQUE_Node(1, 2.0, 0.0);
    Add_XMASQUE_Node(s, n);
    Set_XMASQUE_Section_Frame(s, 1.0, 0.0, Pi / 2, Frame_Invert);
    // The inverse of a frame at (1, 0) turned by 90° has its origin where the old frame sees the
    // point (0, 0): at y = 0, z = 1.
    EXPECT_NEAR(s->frame.y0, 0.0, 1e-15);
    EXPECT_NEAR(s->frame.z0, 1.0, 1e-15);
    EXPECT_EQ(s->frame.angle, -Pi / 2);
    Update_Strain_Plane_Section(s, 0);
    // Seen from the origin (0, 1) the node (2, 0) lies at (2, -1). Turning into the frame at -90°
    // gives y = 1 and z = 2.
    EXPECT_NEAR(n->frame_y, 1.0, 1e-15);
    EXPECT_NEAR(n->frame_z, 2.0, 1e-15);

    Set_XMASQUE_Section_Frame(s, 0.0, 0.0, 0.3, Frame_Invert);
    EXPECT_EQ(s->frame.angle, -0.3);
    EXPECT_EQ(s->frame.y0, 0.0);
    // Source and target are the same frame here, so the copy must read all values before it
    // overwrites them. Inverting twice gives back 0.3.
    Copy_XMASQUE_Section_Frame(s, &s->frame, Frame_Invert);
    EXPECT_EQ(s->frame.angle, 0.3);
    // The frame changed while flag 1 stays set: the update re-applies it.
    EXPECT_NE(s->flags & Section_Frame_Applied, 0);
    Update_Strain_Plane_Section(s, 0);
    EXPECT_NEAR(n->frame_y, 2.0 * std::cos(0.3), 1e-15);

    const GROUP_STRAIN_PLANE g{1.0, 2.0, 0.0, 0, 0};
    GROUP_STRAIN_PLANE t;
    Transform_Strain_Plane_to_Frame(&g, 0.5, 0.0, 0.0, &t);
    // Moving the origin by 0.5 along y adds kappa_y * 0.5 to the strain there: 1 + 2 * 0.5 = 2.
    // The curvature itself is unchanged.
    EXPECT_EQ(t.eps0, 2.0);
    EXPECT_EQ(t.kappa_y, 2.0);
    Free_XMASQUE_Section(s);
}

TEST(SectionUpdate, MaterialLimitsAndOptions)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    Update_Strain_Plane_Section(s, 0);
    // A section without laws reports limits of 0, not unlimited strain.
    EXPECT_EQ(s->limits.compression_only_limit, 0.0);
    EXPECT_EQ(s->limits.two_sided_tension_limit, 0.0);

    MATERIAL_LAW concrete;
    concrete.epsu = -3.5;
    concrete.epsD = -2.0;
    Add_XMASQUE_Stress_Strain_Line(s, New_XMASQUE_Stress_Strain_Line(1, Law_Compression_Only, nullptr, &concrete));
    Update_Strain_Plane_Section(s, Section_Limits_Valid);
    // The first update had already worked out limits of 0; this one must replace them with those
    // of the law added since.
    EXPECT_EQ(s->limits.compression_only_limit, -3.5);
    EXPECT_EQ(s->limits.compression_only_strength_strain, -2.0);
    // Without a two-sided law the concrete strains fill in for these limits as well. The tension
    // limit is then negative, -2, so code that uses it must not rely on its sign.
    EXPECT_EQ(s->limits.two_sided_compression_limit, -3.5);
    EXPECT_EQ(s->limits.two_sided_tension_limit, -2.0);

    // Steel alone: both compression limits are the negative limit strain.
    XMASQUE_SECTION* steel = Make_Polygon_Section(Rectangle(0.1, 0.1), Steel_Law(235.0, 20.0));
    Update_Strain_Plane_Section(steel, 0);
    EXPECT_EQ(steel->limits.compression_only_limit, -20.0);
    EXPECT_EQ(steel->limits.compression_only_strength_strain, -20.0);
    EXPECT_EQ(steel->limits.two_sided_tension_limit, 20.0);

    STRAIN_PLANE_OPTIONS o{Option_Extra_Stiffness, 0.01};
    Set_Strain_Plane_Options(steel, &o);
    Update_Strain_Plane_Section(steel, 0);
    // Setting options normally makes the compiled laws stale, but equal options must not, or each
    // repeated call would cost a rebuild.
    Set_Strain_Plane_Options(steel, &o);
    EXPECT_NE(steel->flags & Section_Segments_Valid, 0) << "the same options keep the laws";
    Free_XMASQUE_Section(steel);
    Free_XMASQUE_Section(s);
}

TEST(SectionUpdate, GroupCheckLooksAtOwnStrainsWhateverTheFlags)
{
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.1, 0.1), Steel_Law(235.0));
    // The global flag is on only while the group strain is set and is switched off before the
    // update.
    Strain_Plane_Flags = Strain_Plane_Group_Strains;
    const GROUP_STRAIN_PLANE g{0.0, 1.0, 0.0, Group_Strain_In_Force, 0};
    Set_XMASQUE_Group_Strain(Get_XMASQUE_Group(s, 0), &g);
    Strain_Plane_Flags = 0;
    Update_Strain_Plane_Section(s, 0);
    // The update records the group's own strains even though the engine flag is off, and leaves
    // that flag as it found it.
    EXPECT_NE(s->flags & Section_Has_Group_Strain, 0);
    EXPECT_EQ(Strain_Plane_Flags, 0);
    EXPECT_EQ(Has_Section_Group_Strains(s), 0) << "the engine flag is off";
    Free_XMASQUE_Section(s);
}

TEST(StrainPlanes, PolarFormsAxesAndSums)
{
    POLAR_FORCE_VECTOR p;
    const FORCE_VECTOR f{0.0, 0.0, -5.0, 0.0};
    Force_Vector_to_Polar(&f, &p);
    // Angles are brought into the range from 0 to 2 pi: a moment along negative Mz gives 3 pi / 2
    // and not -pi / 2.
    EXPECT_DOUBLE_EQ(p.phi, 3 * Pi / 2);
    EXPECT_DOUBLE_EQ(p.M, 5.0);
    FORCE_VECTOR back;
    Force_Vector_from_Polar(&p, &back);
    EXPECT_NEAR(back.My, 0.0, 1e-14);
    EXPECT_NEAR(back.Mz, -5.0, 1e-14);

    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    double axis[3];
    STRAIN_PLANE q{-2.0, 0.0, 1.0, 0.0};
    Get_Neutral_Axis_of_Strain_Plane(s, &q, axis);
    // The neutral axis is at right angles to the curvature: -2 + pi / 2 = -0.429, and one full
    // turn is added to make it positive.
    EXPECT_DOUBLE_EQ(axis[0], -2.0 + 2.5 * Pi);
    q = {0.0, 3.5, 0.0, 0.0};
    Get_Neutral_Axis_of_Strain_Plane(s, &q, axis);
    // Without curvature there is no axis at a finite distance, and 1e10 takes its place. The next
    // case gives -3.5 / 1e-12 = -3.5e12, which is cut to -1e10 with its sign kept.
    EXPECT_EQ(axis[1], 1e10);
    q = {0.0, 3.5, 1e-12, 0.0};
    Get_Neutral_Axis_of_Strain_Plane(s, &q, axis);
    EXPECT_EQ(axis[1], -1e10);
    q = {0.0, -1.0, 2.0, 0.0};
    Get_Neutral_Axis_of_Strain_Plane(s, &q, axis);
    // The distance is -eps0 / kappa = 1 / 2.
    EXPECT_DOUBLE_EQ(axis[1], 0.5);

    STRAIN_PLANE sum;
    const STRAIN_PLANE a{0.0, 1.0, 2.0, 0.0}, b{0.0, 0.5, -2.0, 0.0};
    Add_Strain_Planes(&a, &b, &sum);
    EXPECT_EQ(sum.eps0, 1.5);
    EXPECT_EQ(sum.kappa, 0.0);
    const STRAIN_PLANE c{0.0, 0.0, 1.0, 0.0}, d{Pi / 2, 0.0, 1.0, 0.0};
    Add_Strain_Planes(&c, &d, &sum);
    // Curvatures add as vectors: 1 at 0° and 1 at 90° give the square root of 2 at 45°. Adding the
    // kappa values alone would give 2.
    EXPECT_DOUBLE_EQ(sum.alpha, Pi / 4);
    EXPECT_DOUBLE_EQ(sum.kappa, std::sqrt(2.0));

    const FORCE_VECTOR g{10.0, 3.0, -4.0, 1.0};
    const XMASQUE_FRAME frame{0.2, -0.3, 0.7};
    FORCE_VECTOR moved, restored;
    // The axial force of 10 adds moments through the frame's offset, so the way back must undo
    // both this shift and the rotation.
    Move_Force_Vector_to_Frame(&g, &frame, &moved, 0);
    Move_Force_Vector_from_Frame(&moved, &frame, &restored, 0);
    EXPECT_NEAR(restored.My, g.My, 1e-14);
    EXPECT_NEAR(restored.Mz, g.Mz, 1e-14);

    double out[4];
    // Null selects the default factors. The getter then returns null, but still fills the array,
    // with 1.0 in the last place.
    Set_Strain_Plane_Factors(nullptr);
    EXPECT_EQ(Get_Strain_Plane_Factors(out), nullptr);
    EXPECT_EQ(out[3], 1.0);
    Free_XMASQUE_Section(s);
}

TEST(BuiltinLines, LookupCloneAndDefaultLaw)
{
    EXPECT_NE(Find_Predefined_Stress_Strain_Line("C30/37"), nullptr);
    // Names must match exactly: neither a different case nor the beginning of a name finds a line.
    EXPECT_EQ(Find_Predefined_Stress_Strain_Line("c30/37"), nullptr);
    EXPECT_EQ(Find_Predefined_Stress_Strain_Line("C30"), nullptr);
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.1, 0.1), Steel_Law(235.0));
    // The section frees its lines, so it is given a clone and the shared built-in line stays
    // intact.
    XMASQUE_STRESS_STRAIN_LINE* clone =
        Clone_XMASQUE_Stress_Strain_Line(Find_Predefined_Stress_Strain_Line("BSt 500 SA"));
    // A number of 0 makes the section assign the next free one; any other number would be kept.
    clone->number = 0;
    Add_XMASQUE_Stress_Strain_Line(s, clone);
    EXPECT_EQ(clone->number, s->largest_number);
    EXPECT_EQ(clone->id, -5001);
    EXPECT_NE(clone->type_word & Law_Builtin_Flag, 0);
    MATERIAL_LAW law;
    // Without a group the call supplies a default law.
    Get_XMASQUE_Group_Law(&law, nullptr);
    EXPECT_EQ(law.betaD, 23000.0);
    EXPECT_EQ(law.epsu, -3.5);
    Free_XMASQUE_Section(s);
}

} // namespace
