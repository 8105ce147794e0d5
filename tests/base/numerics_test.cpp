/*
 * Checks the numeric helpers for rounding, guarded division, root finding, table interpolation,
 * extreme values and sorting against small cases worked out by hand. Many of these functions
 * report a missing result by a mark such as 1e100, -1e100 or -1 instead of an error, and the tests
 * fix which mark belongs to which case. Several take a number of decimals that decides when two
 * values count as equal. Most comparisons are exact, so a change in the order of floating-point
 * operations can fail a test.
 */
#include "base/extreme_values.h"
#include "base/index_sort.h"
#include "base/interpolation.h"
#include "base/numeric_routines.h"
#include "base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Rounding, HalvesRoundUpwardsAndTheStoredDoubleDecides)
{
    struct CASE
    {
        double x;
        int n;
        double expected;
    };
    // A tie goes towards the larger number on both sides of zero: 0.125 is 12.5 hundredths and
    // becomes 13, -0.125 becomes -12. This differs from Append_Fixed, which writes 0.125 as 0.12.
    // Negative decimals round before the point: 1250 is 12.5 hundreds and gives 1300.
    const CASE cases[] = {
        {2.675, 2, 2.67}, // the double lies below 2.675
        {0.125, 2, 0.13},
        {-0.125, 2, -0.12},
        {1234.5, 0, 1235},
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {-2.51, 0, -3},
        {1.0 / 3, 13, 0.3333333333333},
        {1.0 / 3, 15, 0.333333333333333},
        {0.1 + 0.2, 15, 0.3},
        {1250, -2, 1300},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Round_to_Decimals(c.x, c.n), c.expected) << c.x << " at " << c.n;
    }
}

// A utilisation is printed with three decimals. An action above its resistance must never print "1.000" nor pass:
// σ_v = 235.09 against σ_v,Rd = 235.00 is U = 1.000383, a weld stress of 254.79 against 254.56 U = 1.000904; both
// read 1.001. An action equal to its resistance holds, floating-point noise of a ratio computed as 1 included.
TEST(Rounding, AUtilisationAboveOneNeverReadsAsOne)
{
    struct CASE
    {
        double U, Judged;
    };
    // The cases enclose the noise limit: an excess of 1e-12 is taken as 1, one of 2e-9 is raised
    // to 1.001. Values already on three decimals, such as 1.001 and 1.2, must not climb another
    // step, and 0.9995 stays as it is because only an excess over one is raised.
    const CASE cases[] = {
        {235.09 / 235.00, 1.001}, {254.79 / 254.56, 1.001}, {1.0 + 2e-9, 1.001}, {1.001, 1.001}, {1.2, 1.2},
        {1.0 + 1e-12, 1.0},       {1.0 - 1e-12, 1.0},       {0.9995, 0.9995},    {-1.0, -1.0},   {0.0, 0.0},
    };
    for (const CASE& c : cases) {
        EXPECT_DOUBLE_EQ(Judged_Utilisation(c.U), c.Judged) << c.U;
    }
    // NaN equals nothing, itself included, so it cannot stand in the table. It has to come out as
    // NaN and not as a utilisation that passes.
    EXPECT_TRUE(std::isnan(Judged_Utilisation(std::nan(""))));
}

TEST(NumericRoutines, GuardedDivisionAndPowers)
{
    EXPECT_EQ(Safe_Divide(1, 0.00004, 4), 1e100) << "the divisor is 0 at 4 decimals";
    EXPECT_EQ(Safe_Divide(-1, 0, 3), -1e100);
    // Rounding only decides whether the divisor counts as zero. 0.00006 becomes 0.0001 at 4
    // decimals and passes, and the division then uses the unrounded value. In the zero case the
    // mark takes the sign of the dividend.
    EXPECT_EQ(Safe_Divide(1, 0.00006, 4), 1 / 0.00006);
    EXPECT_EQ(Safe_Divide_10(3, -2), -1.5);
    // A negative base gives 0 even for a whole exponent, where the mathematical result would be 4.
    EXPECT_EQ(Power_of_Positive(-2, 2), 0);
    EXPECT_EQ(Power_of_Positive(3, 2), 9);
    EXPECT_DOUBLE_EQ(Power_of_Positive(8, 1.0 / 3), 2);
}

TEST(NumericRoutines, DigitCounts)
{
    struct CASE
    {
        int n;
        int digits;
    };
    for (const CASE& c : {CASE{0, 1}, CASE{-42, 1}, CASE{9, 1}, CASE{10, 2}, CASE{99, 2}, CASE{100, 3},
                          CASE{999999994, 9}, CASE{999999995, 10}, CASE{999999999, 10}, CASE{2147483647, 10}}) {
        EXPECT_EQ(Count_Digits(c.n), c.digits) << c.n;
    }
}

TEST(NumericRoutines, BisectionFindsTheRootWithinTheTolerance)
{
    const auto f = [](double x) { return x * x - 2; };
    EXPECT_NEAR(Find_Root_by_Bisection(f, 0, 2, 1e-10), std::sqrt(2.0), 1e-10);
    // f is 2 at one end and 7 at the other. Callers have to test for -1e100 before they use the
    // result as a root.
    EXPECT_EQ(Find_Root_by_Bisection(f, 2, 3, 1e-10), -1e100) << "no change of sign";
    EXPECT_EQ(Find_Root_by_Bisection(f, 0, 2, 5), 1) << "an interval within the tolerance gives its middle";
    // The first middle is 2 and the second is 1, where the function is exactly 0. The search
    // returns that point instead of halving on towards the tolerance.
    EXPECT_EQ(Find_Root_by_Bisection([](double x) { return x - 1; }, 0, 4, 1e-12), 1) << "an exact hit";
}

TEST(Interpolation, TablesClampOrExtrapolate)
{
    // Rows of (x, unused, y), stride 3.
    const double ascending[] = {1, 0, 10, 2, 0, 20, 4, 0, 60};
    // The arguments after the table are rows, stride, x, x column, y column and the switch for
    // extrapolation. Halfway between x = 2 and x = 4 lies y = 40; beyond the end the last slope of
    // 20 gives 60 + 20 = 80.
    EXPECT_EQ(Interpolate_in_Table(ascending, 3, 3, 3, 0, 2, 0), 40);
    EXPECT_EQ(Interpolate_in_Table(ascending, 3, 3, 5, 0, 2, 0), 60) << "above the last x";
    EXPECT_EQ(Interpolate_in_Table(ascending, 3, 3, 0, 0, 2, 0), 10) << "below the first x";
    EXPECT_EQ(Interpolate_in_Table(ascending, 3, 3, 5, 0, 2, 1), 80);
    EXPECT_EQ(Interpolate_in_Table(ascending, 3, 3, 0, 0, 2, 1), 0);

    const double descending[] = {4, 60, 2, 20, 1, 10};
    EXPECT_EQ(Interpolate_in_Table(descending, 3, 2, 3, 0, 1, 0), 40);
    EXPECT_EQ(Interpolate_in_Table(descending, 3, 2, 0.5, 0, 1, 0), 10);
    // The direction of the x column is recognised without a flag. Below x = 1 the slope of the
    // last two rows, 10, continues: 10 - 0.5 * 10 = 5.
    EXPECT_EQ(Interpolate_in_Table(descending, 3, 2, 0.5, 0, 1, 1), 5);

    const double vertical[] = {1, 10, 1, 20};
    EXPECT_EQ(Interpolate_in_Table(vertical, 2, 2, 1, 0, 1, 1), 1e100) << "no slope between equal xs";
    EXPECT_EQ(Interpolate_in_Table(vertical, 1, 2, 7, 0, 1, 0), 10) << "a single row";
    EXPECT_EQ(Interpolate_in_Table(vertical, 0, 2, 7, 0, 1, 0), 0);
}

TEST(Interpolation, TwoWayTable)
{
    // f(r, c) = r + 10 c at r = 1, 2 and c = 0, 1, 2.
    const double table[] = {
        0, 0, 1,  2,  // column coordinates
        1, 1, 11, 21, // row 1
        2, 2, 12, 22, // row 2
    };
    // A row is one longer than the column count because its first cell holds the row coordinate;
    // the corner cell belongs to neither axis. Here 1.5 + 10 * 0.5 = 6.5.
    EXPECT_DOUBLE_EQ(Interpolate_in_Table_2D(table, 2, 3, 1.5, 0.5, 0), 6.5);
    EXPECT_DOUBLE_EQ(Interpolate_in_Table_2D(table, 2, 3, 1.5, 5, 0), 21.5) << "clamped at the last column";
    EXPECT_DOUBLE_EQ(Interpolate_in_Table_2D(table, 2, 3, 3, 3, 1), 33) << "extrapolated both ways";
}

TEST(Interpolation, UnsortedSamples)
{
    const double xs[] = {3, 1, 2};
    const double ys[] = {30, 10, 20};
    EXPECT_EQ(Interpolate_Sorted_Samples(3, xs, ys, 1.5), 15);
    // There is no clamping here: the line through the two largest xs runs on to 40. A single
    // sample answers its own y for whatever x is asked.
    EXPECT_EQ(Interpolate_Sorted_Samples(3, xs, ys, 4), 40);
    EXPECT_EQ(Interpolate_Sorted_Samples(3, xs, ys, 0), 0);
    EXPECT_EQ(Interpolate_Sorted_Samples(1, xs, ys, 9), 30);
    EXPECT_EQ(Interpolate_Sorted_Samples(0, xs, ys, 9), 0);
}

TEST(ExtremeValues, ScansRememberBothEnds)
{
    const double values[] = {3, 1, 1};
    EXPECT_EQ(Find_Min_Index(3, values), 1);
    // A search for the minimum records the maximum as well. The record is fetched before the next
    // scan, since it describes the latest one.
    const LAST_EXTREMES last = Get_Last_Extremes();
    EXPECT_EQ(last.largest, 3);
    EXPECT_EQ(last.largest_index, 0);
    EXPECT_EQ(last.smallest, 1);
    EXPECT_EQ(last.smallest_index, 1);
    EXPECT_EQ(Find_Max_Value(0, values), -1e100);
    EXPECT_EQ(Find_Min_Value(0, values), 1e100);
    EXPECT_EQ(Find_Max_Index(0, values), -1);
    const double missing[] = {-1e100, -1e100};
    // The search starts from -1e100, so a plain "greater than" would never accept these values and
    // would answer -1 as for an empty array.
    EXPECT_EQ(Find_Max_Index(2, missing), 0) << "values at the start marks still have an index";
}

TEST(IndexSort, IndicesByValue)
{
    const double values[] = {2.0, 1.0, 3.0};
    int index[3];
    Sort_Index_by_Doubles(3, values, index, 1);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 0, 2}));
    Sort_Index_by_Doubles(3, values, index, 0);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{2, 0, 1}));

    const int ints[] = {5, -1, 5, 0};
    int int_index[4];
    Sort_Index_by_Ints(4, ints, int_index, 0);
    // Equal values keep their original order, also when sorting downwards: the two fives stay as
    // 0, 2.
    EXPECT_EQ(std::vector<int>(int_index, int_index + 4), (std::vector<int>{0, 2, 3, 1}));

    // Values within the tolerance and a NaN: any order of the close pair is allowed, the sort must stay sound.
    std::vector<double> mixed = {1.000002, NAN, 1.000001, -4, 1.000003, 0};
    // Closeness is not transitive, so a comparison with tolerance gives no valid order for a sort.
    // NaN needs a fixed place too, and it goes to the end.
    Sort_Doubles(static_cast<int>(mixed.size()), mixed.data(), 1);
    EXPECT_EQ(mixed[0], -4);
    EXPECT_EQ(mixed[1], 0);
    EXPECT_TRUE(std::isnan(mixed[5]));
    EXPECT_EQ(Compare_Doubles_with_Tolerance(1.000001, 1.000002), 0);
    EXPECT_EQ(Compare_Doubles_with_Tolerance(1.0, 1.1), -1);
}

TEST(IndexSort, UniqueValuesCompareWithTheirPredecessor)
{
    double values[] = {3.0, 1.0, 1.00004};
    EXPECT_EQ(Sort_Unique_Doubles(3, values, 1, 4), 2);
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 3.0);

    double chain[] = {1.8, 1.0, 1.4};
    // Sorted, the neighbours differ by 0.4, which is 0 at no decimals, so the whole chain
    // collapses to 1.0 although 1.8 lies 0.8 away from it.
    EXPECT_EQ(Sort_Unique_Doubles(3, chain, 1, 0), 1);
    EXPECT_EQ(chain[0], 1.0);
    EXPECT_EQ(Sort_Unique_Doubles(0, chain, 1, 0), 0);
}

TEST(IndexSort, PairsMoveWithTheirKeysAndTiesOrderByCompanion)
{
    double keys[] = {2.0, 1.0, 2.00001, 0.5};
    double companions[] = {9, 8, 7, 6};
    // At 3 decimals 2.0 and 2.00001 tie, and companion 7 goes before 9.
    Sort_Pairs_by_Key(4, keys, 1, companions, 1, 3);
    EXPECT_EQ(std::vector<double>(keys, keys + 4), (std::vector<double>{0.5, 1.0, 2.00001, 2.0}));
    EXPECT_EQ(std::vector<double>(companions, companions + 4), (std::vector<double>{6, 8, 7, 9}));

    double plain_keys[] = {2.0, 2.00001, 1.0};
    double plain_companions[] = {9, 7, 8};
    Sort_Pairs_by_Key(3, plain_keys, 0, plain_companions, 0, 3);
    // With the companion switch at 0 the keys alone decide: 2.00001 precedes 2.0 in falling order
    // and brings its 7 along.
    EXPECT_EQ(std::vector<double>(plain_companions, plain_companions + 3), (std::vector<double>{7, 9, 8}));
}

TEST(IndexSort, ExtremeIndexAndSwaps)
{
    const double values[] = {5, 7, 7};
    // The switch selects the largest value with 1 and the smallest with 0; of equal values the
    // first index wins.
    EXPECT_EQ(Find_Extreme_Index(3, values, 1), 1);
    EXPECT_EQ(Find_Extreme_Index(3, values, 0), 0);
    EXPECT_EQ(Find_Extreme_Index(1, values, 1), 0);
    double a = 1, b = 2;
    Swap_Double_Values(&a, &b);
    EXPECT_EQ(a, 2);
    float c = 1, d = 2;
    Swap_Float_Values(&c, &d);
    EXPECT_EQ(d, 1);
}

} // namespace
