// The end plate as a welded connection for the connection program: what the export file carries of the weld.

#include "end_plate_fixture.h"

#include "connections/welds/weld_connection.h"
#include "end_plate/model/connection_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using WELD_EXPORT = END_PLATE_TEST;

// A filler strength of the user's own behind an index beyond the filler table (as another program stores it)
// travels as a given strength: the export file names a table class the reader takes and the same 600 N/mm².
TEST_F(WELD_EXPORT, AUserFillerStrengthTravelsAsAGivenStrength)
{
    auto joint = Default_Joint();
    joint->Weld.Use_Filler_Metal = 1;
    joint->Weld.Filler_Metal = 9;
    joint->Weld.Filler_Strength_Given = 0;
    joint->Weld.Filler_Strength = 600.0;
    auto connection = std::make_unique<WELD_CONNECTION>();
    Init_Weld_Connection(connection.get());
    Alloc_Weld_Load_Cases(connection.get(), joint->Combination_Count);
    ASSERT_EQ(Map_to_Connection_Export(joint.get(), connection.get()), 0);
    EXPECT_EQ(connection->geometry.own_filler_strength, 1);
    EXPECT_DOUBLE_EQ(connection->geometry.f_u_FM, 600.0);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Write_Weld_Connection(file, connection.get()), 0);
    std::rewind(file);
    auto read = std::make_unique<WELD_CONNECTION>();
    Init_Weld_Connection(read.get());
    EXPECT_EQ(Read_Weld_Connection(file, read.get()), Weld_Connection_Read_Ok);
    std::fclose(file);
    EXPECT_EQ(read->geometry.own_filler_strength, 1);
    EXPECT_DOUBLE_EQ(read->geometry.f_u_FM, 600.0);
}

} // namespace
