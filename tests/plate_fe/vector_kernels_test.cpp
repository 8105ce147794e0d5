// Strided kernels: the overlap rule of the combination, the modes, strides and the scatter.

#include "plate_fe/solver/vector_kernels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(VectorKernels, OverlappingCopyRunsBackwardAndYieldsTheShiftedValues)
{
    std::vector<double> x = {1, 2, 3, 4, 5, 0};
    // Source x[0..4] and target x[1..5] overlap with the target behind. A forward loop would
    // overwrite x[1] with 1 before reading it and spread that 1 to the end, so x[5] = 5 has to be
    // written first.
    Combine_Real_Vectors(&x[0], 1, &x[1], 1, 5, 1.0, COMBINE_COPY);
    EXPECT_EQ(x, (std::vector<double>{1, 1, 2, 3, 4, 5}));
    std::vector<double> y = {0, 1, 2, 3, 4, 5};
    Combine_Real_Vectors(&y[1], 1, &y[0], 1, 5, 1.0, COMBINE_COPY); // target in front: forward
    EXPECT_EQ(y, (std::vector<double>{1, 2, 3, 4, 5, 5}));
    // The plain copy follows the same rule and leaves a vector copied onto itself alone.
    std::vector<double> z = {1, 2, 3, 4, 5, 0};
    Copy_Real_Vector(&z[0], &z[1], 5);
    EXPECT_EQ(z, (std::vector<double>{1, 1, 2, 3, 4, 5}));
    Copy_Real_Vector(&z[0], &z[0], 6);
    EXPECT_EQ(z, (std::vector<double>{1, 1, 2, 3, 4, 5}));
}

TEST(VectorKernels, CombinationModes)
{
    // Y is expected in both entries of y, X_After in both strided entries of x. Only the swap
    // changes x, and it hands over the old 10 unscaled. Reverse subtraction gives 2 - 10 = -8;
    // mode 3 leaves both vectors alone.
    struct CASE
    {
        int Mode;
        double Y, X_After;
    };
    // x = 4, y = 10, alpha = 0.5: t = 2.
    const CASE cases[] = {{COMBINE_COPY, 2.0, 4.0},
                          {COMBINE_SWAP, 2.0, 10.0},
                          {COMBINE_ADD, 12.0, 4.0},
                          {COMBINE_SUBTRACT, 8.0, 4.0},
                          {COMBINE_REVERSE_SUBTRACT, -8.0, 4.0},
                          {COMBINE_RECIPROCAL, 0.125, 4.0},
                          {3, 10.0, 4.0}};
    for (const CASE& c : cases) {
        // Made anew for each case, as the kernel writes into them. The -1 lies in the gap that the
        // stride of 2 steps over.
        double x[3] = {4.0, -1.0, 4.0}, y[2] = {10.0, 10.0};
        Combine_Real_Vectors(x, 2, y, 1, 2, 0.5, c.Mode); // x strided by 2
        EXPECT_EQ(y[0], c.Y) << c.Mode;
        EXPECT_EQ(y[1], c.Y) << c.Mode;
        EXPECT_EQ(x[0], c.X_After) << c.Mode;
        EXPECT_EQ(x[1], -1.0) << c.Mode;
    }
}

TEST(VectorKernels, SetWithStridesAndTheirLimits)
{
    std::vector<double> r(7, 0.0);
    // Writes indices 6, 3 and 0: the real version takes a negative stride, which the int version
    // below ignores.
    Set_Real_Array(r, 6, -3, 3, 1.5); // downward from the last entry
    EXPECT_EQ(r, (std::vector<double>{1.5, 0, 0, 1.5, 0, 0, 1.5}));
    Set_Real_Array(r, 0, 1, 0, 9.0);
    EXPECT_EQ(r[0], 1.5);
    std::vector<int> k(5, 0);
    Set_Int_Array(k, 1, 2, 2, 7);
    Set_Int_Array(k, 0, 0, 5, 9); // stride below 1: nothing
    Set_Int_Array(k, 0, -1, 1, 9);
    EXPECT_EQ(k, (std::vector<int>{0, 7, 0, 7, 0}));
    EXPECT_EQ(Sign_of_Int(-7), -1);
    EXPECT_EQ(Sign_of_Int(0), 0);
    EXPECT_EQ(Sign_of_Int(3), 1);
}

TEST(VectorKernels, GatherAndScatterThroughAnIndexList)
{
    std::vector<double> global = {10, 20, 30, 40};
    const std::vector<int> dofs = {3, 0};
    std::vector<double> local(2, 0.0);
    Gather_Element_Vector(dofs, local, global, COMBINE_COPY);
    EXPECT_EQ(local, (std::vector<double>{40, 10}));
    local = {1, 2};
    // Adding reverses the direction of the copy: local goes into global, 40 + 1 = 41 at index 3
    // and 10 + 2 = 12 at index 0. Subtracting the same local then restores the start.
    Gather_Element_Vector(dofs, local, global, COMBINE_ADD);
    EXPECT_EQ(global, (std::vector<double>{12, 20, 30, 41}));
    Gather_Element_Vector(dofs, local, global, COMBINE_SUBTRACT);
    EXPECT_EQ(global, (std::vector<double>{10, 20, 30, 40}));
}

} // namespace
