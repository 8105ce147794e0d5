// User steel grades: a grade given by values is found again under the id that the section library composes for it,
// set bits and all, and not replaced by the fallback row.

#include "standards/materials/steel_grade_library.h"

#include <gtest/gtest.h>

namespace {

TEST(UserSteelGrade, IsFoundUnderTheIdsThatCarryItsNumber)
{
    constexpr int Number = 101;
    STEEL_GRADE row;
    // As the section library registers steel given by values: the Eurocode set above the user bit.
    row.Id = Eurocode_Set_Id(User_Steel_Grade_Bit | Number);
    row.Name = "frei";
    row.Fy = row.Fy_Thick = 355.0;
    row.Fu = 490.0;
    row.T_Limit = 40.0;
    const int stored = Add_User_Steel_Grade(row);
    for (const int id : {stored, row.Id}) {
        EXPECT_DOUBLE_EQ(Get_Steel_Grade_fy(id, 10.0), 355.0) << std::hex << id;
        EXPECT_DOUBLE_EQ(Get_Steel_Grade(id).Fu, 490.0) << std::hex << id;
    }
    EXPECT_EQ(Remove_User_Steel_Grade(row.Id), 1);
}

} // namespace
