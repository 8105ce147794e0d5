// Utilisation cells: red exactly where the verdict finds a resistance exceeded, the accepted excess included.

#include "report/tables/table_cells.h"

#include "report/print_options/accepted_excess.h"
#include "report/text/verdict_marks.h"

#include "../text/list_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Red_Cell(double value)
{
    report_test::LIST_CAPTURE list;
    Write_OLI_Utilisation_Cell(list.File(), 1.2, value);
    return list.Text().find(Get_Red_Colour_Markup()) != std::string::npos;
}

TEST(Utilisation_Cell, Red_Above_One_As_The_Verdict_Judges)
{
    // The checks snap 1.0 < U < 1.001 to 1.0; what reaches a table above 1.0 is an excess: 1.001 itself and an
    // unsnapped 1.0004 fail the verdict and must be red, 1.0 holds.
    EXPECT_FALSE(Red_Cell(1.0));
    EXPECT_FALSE(Red_Cell(0.999));
    EXPECT_TRUE(Red_Cell(1.0004));
    EXPECT_TRUE(Red_Cell(1.001));
    EXPECT_TRUE(Red_Cell(1.2));
}

TEST(Utilisation_Cell, Within_The_Accepted_Excess_Not_Red)
{
    // With 5 % the verdict accepts U <= 1.05: 1.040 and 1.050 hold, 1.051 is exceeded.
    const ACCEPTED_EXCESS_SCOPE five_per_cent(5.0);
    EXPECT_FALSE(Red_Cell(1.040));
    EXPECT_FALSE(Red_Cell(1.050));
    EXPECT_TRUE(Red_Cell(1.051));
}

} // namespace
