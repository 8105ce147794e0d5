// c/t limits of plate parts (EN 1993-1-1, Table 5.2) and the classification of the current section's parts.

#include "sections/profiles/current_section.h"
#include "sections/profiles/section_part_classes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

PLATE_ELEMENT_LIMITS Limits(int code, double start, double end, double f_y, int flags = 0)
{
    PLATE_ELEMENT_INPUT input;
    input.part_code = code;
    input.stress_start = start;
    input.stress_end = end;
    input.f_y = f_y;
    input.stress_limit = 0.0;
    input.flags = flags;
    PLATE_ELEMENT_LIMITS limits;
    EXPECT_EQ(Calc_Plate_Element_Limits(&input, &limits), 1);
    return limits;
}

TEST(PlateElementLimits, Table52OfEN1993)
{
    const double e = std::sqrt(235.0 / 355.0);
    struct CASE
    {
        const char* what;
        int code;
        double start, end; // N/mm², tension positive
        int flags;
        double psi, limit_1, limit_2, limit_3; // limits in multiples of epsilon
    };
    const CASE cases[] = {
        {"outstand, uniform compression", Part_Outstand_Free_Start, -200, -200, 0, 1.0, 9, 10, 21 * std::sqrt(0.43)},
        {"web in pure bending", Part_Internal, -200, 200, 0, -1.0, 72, 83, 42 / 0.34},
        {"web in pure bending, alpha 1", Part_Internal, -200, 200, Classify_Alpha_One, -1.0, 33, 38, 42 / 0.34},
        {"internal, uniform compression", Part_Internal, -100, -100, 0, 1.0, 33, 38, 42},
        {"circular wall (epsilon squared)", Part_Circular_Wall, -100, -100, 0, 1.0, 50 * e, 70 * e, 90 * e},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const PLATE_ELEMENT_LIMITS l = Limits(c.code, c.start, c.end, 355.0, c.flags);
        EXPECT_NEAR(l.epsilon, e, 1e-12);
        EXPECT_NEAR(l.psi, c.psi, 1e-12);
        EXPECT_NEAR(l.limit[0], c.limit_1 * e, 1e-9);
        EXPECT_NEAR(l.limit[1], c.limit_2 * e, 1e-9);
        EXPECT_NEAR(l.limit[2], c.limit_3 * e, 1e-9);
    }
}

TEST(PlateElementLimits, TensionDirectionAndReducedStress)
{
    // Both ends in tension: nothing to classify.
    PLATE_ELEMENT_LIMITS l = Limits(Part_Internal, 100, 50, 235.0);
    EXPECT_EQ(l.psi, -1000.0);
    EXPECT_EQ(l.limit[2], 0.0);
    // An outstand whose end is the more compressed one: the free edge at the start is then in tension,
    // k_sigma = 0.578 / (psi + 0.34) with psi = 0.5.
    l = Limits(Part_Outstand_Free_Start, -100, -200, 235.0);
    EXPECT_NEAR(l.k_sigma, 0.578 / 0.84, 1e-12);
    EXPECT_NEAR(l.limit[0], 9.0 / (1.0 * std::sqrt(1.0)), 1e-12);
    // EN 1993-1-1 5.5.2(9): sigma_com = 200 below the limit 300 raises epsilon for class 3 by sqrt(300/200).
    PLATE_ELEMENT_INPUT input;
    input.part_code = Part_Internal;
    input.stress_start = input.stress_end = -200.0;
    input.stress_limit = 300.0;
    input.flags = Classify_Reduced_Stress;
    Calc_Plate_Element_Limits(&input, &l);
    EXPECT_NEAR(l.epsilon_3, std::sqrt(1.5), 1e-12);
    input.flags = 0;
    Calc_Plate_Element_Limits(&input, &l);
    EXPECT_EQ(l.epsilon_3, 1.0);
}

TEST(ClassifySectionParts, GroupsOutstandAndInternalParts)
{
    // Two parts of a section under uniform compression of 100 N/mm²: a flange outstand with c/t = 12 and a web
    // with c/t = 40, both of S235.
    const auto owned = std::make_unique<CUR_SECTION_WORK>(); // too large for the stack
    CUR_SECTION_WORK& work = *owned;
    work.part_count = 3;
    work.point_count = 2;
    work.points[0].sigma = work.points[1].sigma = -10.0; // kN/cm²
    work.parts[0] = {Part_Outstand_Free_Start, 0, 1, 12.0, 0.0, 0.0};
    work.parts[1] = {Part_Internal, 0, 1, 40.0, 0.0, 0.0};
    work.parts[2] = {Part_Unclassified, 0, 1, 99.0, 0.0, 0.0};
    CLASSIFY_INPUT input;
    input.section = &work;
    CLASSIFY_RESULT result;
    ASSERT_EQ(Classify_Section_Parts(&input, &result), 1);
    EXPECT_NEAR(result.outstand[0], 12.0 / 9.0, 1e-12);
    EXPECT_NEAR(result.outstand[2], 12.0 / (21.0 * std::sqrt(0.43)), 1e-12);
    EXPECT_NEAR(result.internal[0], 40.0 / 33.0, 1e-12);
    EXPECT_NEAR(result.internal[2], 40.0 / 42.0, 1e-12);
    EXPECT_NEAR(result.all[0], 12.0 / 9.0, 1e-12); // the larger of both groups
    EXPECT_NEAR(result.all[2], 40.0 / 42.0, 1e-12);
    EXPECT_EQ(Classify_Section_Parts(nullptr, &result), 0);
}

} // namespace
