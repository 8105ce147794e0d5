/*
 * Checks the task interface that turns a type and a few input numbers into one result record,
 * together with the limit load search, the reinforcement design and the section builder below it.
 * A task receives no section: it works on the current one, which the fixture registers before each
 * test and clears afterwards. Expected values come from hand calculation or from a second route
 * through the direct search functions.
 */
#include "sections/strain_plane/strain_tasks.h"

#include "sections/strain_plane/builtin_lines.h"
#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/reinforced_section.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/strain_plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

/// Concrete 0.3 x 0.5 m (C30/37) with two bars of 10 cm² at z = -0.2, their class switch set so
/// that the group factor scales them.
class ReinforcedBeam : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const double y[] = {-0.15, 0.15, 0.15, -0.15};
        const double z[] = {-0.25, -0.25, 0.25, 0.25};
        const double by[] = {-0.1, 0.1}, bz[] = {-0.2, -0.2}, ba[] = {0.001, 0.001};
        s = Build_Reinforced_Section(1, 4, y, z, 2, by, bz, ba, Find_Predefined_Stress_Strain_Line("C30/37"),
                                     Find_Predefined_Stress_Strain_Line("BSt 500 SA"));
        // Starts at 1 because group 0 is the concrete; the remaining groups hold the bars.
        for (int i = 1; i < Count_XMASQUE_Groups(s); ++i) {
            const GROUP_VALUES switched{1, 1.0};
            Set_XMASQUE_Group_Values(nullptr, Get_XMASQUE_Group(s, i), &switched);
        }
        Set_Current_XMASQUE_Section(0, 0, 0, s, 1, 1);
    }
    void TearDown() override
    {
        // The registration is cleared first so that the current section does not refer to freed
        // memory.
        Clear_Current_XMASQUE_Section();
        Free_XMASQUE_Section(s);
    }

    // Expects 1 for unknown types as well: they count as handled and show only in the zeroed
    // result.
    STRAIN_TASK_RESULT Task(int type, TASK_INPUT in)
    {
        STRAIN_TASK_RESULT r;
        EXPECT_EQ(Run_Strain_Plane_Task(type, &in, &r), 1);
        return r;
    }

    // Load factor at which F reaches the resistance when the switched groups are scaled by x. It
    // takes the section directly and so serves as an independent check on the tasks.
    double Limit_Factor(const FORCE_VECTOR& F, double x)
    {
        LIMIT_LOAD_RESULT r;
        EXPECT_EQ(Search_Strain_Plane_Limit_Load_Checked(s, &F, x, &Fine_Equilibrium_Options, &r, 0), 1);
        return r.load_factor;
    }

    XMASQUE_SECTION* s = nullptr;
};

// Compares raw bytes, so it covers every field without naming them; even a negative zero would
// count as not empty.
bool All_Zero(const STRAIN_TASK_RESULT& r)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    return std::all_of(bytes, bytes + sizeof r, [](unsigned char b) { return b == 0; });
}

TEST_F(ReinforcedBeam, UnknownTaskTypesGiveAnEmptyResult)
{
    EXPECT_TRUE(All_Zero(Task(0, {})));
    EXPECT_TRUE(All_Zero(Task(6, {})));
}

TEST_F(ReinforcedBeam, ForcesOfStrainsAndInnerLeverArm)
{
    // -3.5 mm/m at the top edge, 10 mm/m in the bars (curvature towards -z).
    const TASK_INPUT in{{-90.0, -3.5, 10.0, 0.0, 0.0, 0.0}};
    // The task input takes the angle in degrees, unlike the planes, which use radians.
    const STRAIN_TASK_RESULT r = Task(Task_Forces_of_Strains, in);
    EXPECT_NEAR(r.strains[2], -3.5, 1e-9); // the top corners come third and fourth
    EXPECT_NEAR(r.strains[4], 10.0, 1e-9); // then the bars
    EXPECT_NEAR(r.stresses[4], 500000.0, 1e-6);
    EXPECT_NEAR(r.stresses[2], -30000.0, 1e-6);
    EXPECT_NEAR(r.strain_range[1], -3.5, 1e-9);
    EXPECT_NEAR(r.strain_range[3], 10.0, 1e-9);

    // This task reuses the common fields: axis_y is the compression depth, axis_z the effective
    // depth, factor the tension force, n the compression force and axis_angle the lever arm.
    const STRAIN_TASK_RESULT inner = Task(Task_Inner_Forces, in);
    // Compression depth x = 3.5/(3.5 + 10) d with d = 0.45 m, measured across the neutral axis.
    EXPECT_NEAR(inner.axis_y, 3.5 / 13.5 * 0.45, 1e-9);
    EXPECT_NEAR(inner.axis_z, 0.45, 1e-9);
    EXPECT_NEAR(inner.factor + inner.n, r.n, 1e-6);          // F_t + F_c = N
    EXPECT_NEAR(inner.factor, 2.0 * 0.001 * 500000.0, 1e-6); // both bars yield
    EXPECT_GT(inner.axis_angle, 0.3);                        // the lever arm
    EXPECT_LT(inner.axis_angle, 0.45);
}

TEST_F(ReinforcedBeam, StrainsOfForcesAndUltimateResistance)
{
    const STRAIN_TASK_RESULT eq = Task(Task_Strains_of_Forces, {{0.0, -100.0, 0.0, 0.0, 0.0, 0.0}});
    EXPECT_NEAR(eq.n, 0.0, 0.1);
    EXPECT_NEAR(eq.my, -100.0, 0.1);
    const STRAIN_TASK_RESULT ult = Task(Task_Ultimate_Resistance, {{0.0, -100.0, 0.0, 0.0, 0.0, 0.0}});
    EXPECT_GT(ult.factor, 2.0);
    // The result repeats the applied load; the factor is reported beside it and is not multiplied
    // in.
    EXPECT_NEAR(ult.my, -100.0, 0.1);
    EXPECT_NEAR(ult.factor, Limit_Factor({0.0, -100.0, 0.0, 0.0}, 1.0), 1e-6);
}

TEST_F(ReinforcedBeam, RequiredReinforcementFactor)
{
    const FORCE_VECTOR F{0.0, -150.0, 0.0, 0.0};
    DESIGN_PARAMETERS d{0.0, 10.0, 0.002, 1.0};
    REINFORCEMENT_DESIGN_RESULT r;
    ASSERT_EQ(Search_Required_Group_Factor(s, &F, &d, &Fine_Equilibrium_Options, &r), 1);
    EXPECT_EQ(r.design_status, Design_Found);
    // Rough check of the bounds: 150 kNm over a lever arm of about 0.43 m needs some 350 kN, and
    // the bars yield at 1000 kN, so the factor is near 0.35.
    EXPECT_GT(r.group_factor, 0.2);
    EXPECT_LT(r.group_factor, 0.6);
    // Round trip: with the found factor the load must just reach the limit.
    EXPECT_NEAR(Limit_Factor(F, r.group_factor), 1.0, 0.005);

    d.x_max = 0.05; // far too little steel
    Search_Required_Group_Factor(s, &F, &d, &Fine_Equilibrium_Options, &r);
    EXPECT_EQ(r.design_status, Design_Insufficient);
    // When the search fails, the upper bound itself comes back, so the status has to be read
    // before the factor is used.
    EXPECT_EQ(r.group_factor, 0.05);
    d = {3.0, 10.0, 0.002, 1.0}; // the minimum already carries the load
    Search_Required_Group_Factor(s, &F, &d, &Fine_Equilibrium_Options, &r);
    EXPECT_EQ(r.design_status, Design_Lower_Bound);
    EXPECT_EQ(r.group_factor, 3.0);
}

TEST(StrainSafetyFactor, FollowsTheSteelStrain)
{
    EXPECT_DOUBLE_EQ(Strain_Safety_Factor(0.0), 2.1);
    EXPECT_DOUBLE_EQ(Strain_Safety_Factor(-1.0), 2.1);
    // Between 0 and 3 mm/m the factor falls linearly from 2.1 to 1.75: 2.1 - 0.35 * 1.5 / 3 =
    // 1.925.
    EXPECT_NEAR(Strain_Safety_Factor(1.5), 1.925, 1e-12);
    EXPECT_NEAR(Strain_Safety_Factor(3.0), 1.75, 1e-12);
    EXPECT_DOUBLE_EQ(Strain_Safety_Factor(5.0), 1.75);
}

TEST(StrainTasks, CircleGivesThirtyTwoPoints)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    auto* line = Clone_XMASQUE_Stress_Strain_Line(Find_Predefined_Stress_Strain_Line("C30/37"));
    Add_XMASQUE_Stress_Strain_Line(s, line);
    XMASQUE_NODE* c = New_XMASQUE_Node(1, 0.0, 0.0);
    Add_XMASQUE_Node(s, c);
    Add_XMASQUE_Group(s, New_XMASQUE_Circle_Group(1, line, c, 0.2));
    STRAIN_TASK_RESULT r;
    const STRAIN_PLANE p{0.0, -1.0, 0.0, 0.0};
    ASSERT_EQ(Fill_Task_Point_Values(s, &p, &r), 1);
    EXPECT_EQ(r.strains[31], -1.0);
    // Index 31 is the last of the 32 points on the circle; the entry after it must be zero.
    EXPECT_EQ(r.strains[32], 0.0);
    // At half of the 2 mm/m peak strain the parabola gives 1 - (1 - 0.5)² = 0.75 of the strength.
    EXPECT_NEAR(r.stresses[0], -30000.0 * 0.75, 1e-9);
    Free_XMASQUE_Section(s);
}

TEST(ReinforcedSection, ArgumentsAndDefaults)
{
    const double y[] = {0.0, 1.0}, z[] = {0.0, 0.0};
    XMASQUE_SECTION* s = Build_Reinforced_Section(1, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(s, nullptr);
    // Two points enclose no area, so no concrete group is made, yet both default lines are still
    // added.
    EXPECT_EQ(Count_XMASQUE_Groups(s), 0);
    EXPECT_EQ(Count_XMASQUE_Stress_Strain_Lines(s), 2);
    EXPECT_EQ(*Get_XMASQUE_Stress_Strain_Line(s, 1)->name, "BSt 500 SA");
    Free_XMASQUE_Section(s);
    const double by[] = {0.0}, bz[] = {0.0}, ba[] = {0.001};
    // With bars but no outline, a null steel line is refused instead of being replaced by a
    // default.
    EXPECT_EQ(Build_Reinforced_Section(1, 0, nullptr, nullptr, 1, by, bz, ba, nullptr, nullptr), nullptr);
    s = Build_Reinforced_Section(1, 0, nullptr, nullptr, 1, by, bz, ba, nullptr,
                                 Find_Predefined_Stress_Strain_Line("BSt 500 S"));
    ASSERT_EQ(Count_XMASQUE_Groups(s), 1);
    // The bar group keeps id 2 even when it is the only group, so ids must not be used as indices.
    EXPECT_EQ(Get_XMASQUE_Group(s, 0)->id, 2);
    EXPECT_EQ(Get_XMASQUE_Node(s, 0)->id, 1);
    Free_XMASQUE_Section(s);
}

} // namespace
