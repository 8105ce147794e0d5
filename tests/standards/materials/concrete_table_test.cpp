// The material table of a reinforced-concrete set.

#include "material_streams.h"

#include "standards/materials/concrete_material_set.h"
#include "standards/materials/concrete_table.h"
#include "standards/materials/concrete_values.h"

using namespace materials_test;

namespace {

class CONCRETE_TABLE : public MATERIALS_TEST
{
  protected:
    void SetUp() override
    {
        MATERIALS_TEST::SetUp();
        // One concrete and two steel entries; a failed allocation ends the set-up before the
        // entries are touched.
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        set.Standards_Flag = 1;
        set.Gamma_c = 1.5, set.Gamma_s = 1.15;
        set.Concrete[0].Class_Index = 9;
        set.Concrete[0].Density = 2400;
        set.Steel[0].Grade_Index = set.Steel[1].Grade_Index = Steel_Grade_B500B;
    }
    // Updates the set first, because the rows print names and design values that the update
    // derives, then writes the table into a temporary file and returns its text. An extra of -1
    // asks for no additional steel row.
    std::string Table(int extra, int two_rows)
    {
        Update_Material_Set(&set, 0);
        STREAM stream(std::tmpfile());
        Write_Material_Set_Table(stream.get(), &set, extra, two_rows, 0, 1, 0.0, 0);
        return Contents_of(stream.get());
    }
    static std::size_t Count(const std::string& text, const std::string& part)
    {
        std::size_t n = 0;
        // The search resumes one character after the last hit, so overlapping hits would count
        // too.
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }
    MATERIAL_SET set;
};

TEST_F(CONCRETE_TABLE, Concrete_beside_steel)
{
    const std::string text = Table(-1, 1);
    // The row holds f_ck, the factor 0.85, the two strains in ‰ and the exponent of the parabola,
    // with their column widths.
    EXPECT_NE(text.find(" C30/37   30.0 0.850 -2.00 -3.50  2.00"), std::string::npos) << text;
    EXPECT_EQ(Count(text, " B500B"), 1u) << "two entries of one grade give one row";
    EXPECT_EQ(text.find("Gitterträger"), std::string::npos);
    EXPECT_NE(text.find("Bemessungswert der Streckgrenze"), std::string::npos);
}

TEST_F(CONCRETE_TABLE, User_grades_and_extra_rows)
{
    // Unlike two entries of a standard grade, two user grades keep a row each, marked "(unten)"
    // and "(oben)", even when their strengths are equal.
    set.Steel[0].Grade_Index = set.Steel[1].Grade_Index = Steel_Grade_User;
    set.Steel[0].F_yk = set.Steel[1].F_yk = 450;
    std::string text = Table(Steel_Grade_Lattice_Girder, 1);
    EXPECT_NE(text.find("(unten)"), std::string::npos) << text;
    EXPECT_NE(text.find("(oben)"), std::string::npos) << text;
    EXPECT_NE(text.find(" Gitterträger 420.0  420.0 25.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Gitterträger: Synonym"), std::string::npos) << text;
    // None of these extras may add a row: -1 is no extra, 13 gives none, and the user grade is in
    // the table already. The count therefore stays at the two rows of the set.
    for (int extra : {-1, 13, Steel_Grade_User}) {
        text = Table(extra, 1);
        EXPECT_EQ(Count(text, "frei"), 2u) << extra;
    }
}

TEST_F(CONCRETE_TABLE, Lightweight_name_and_missing_parts)
{
    // A density of 1800 turns C30/37 into the lightweight class, and the name follows during the
    // update in Table.
    set.Concrete[0].Density = 1800;
    EXPECT_NE(Table(-1, 0).find(" LC30/33"), std::string::npos);

    // A grade index of -1 in the first entry suffices to drop the steel table, though the second
    // entry still holds B500B. The writer is called directly here, so no update runs on the
    // incomplete set.
    set.Steel[0].Grade_Index = -1;
    STREAM stream(std::tmpfile());
    Write_Material_Set_Table(stream.get(), &set, -1, 0, 0, 0, 0.0, 0);
    const std::string concrete_only = Contents_of(stream.get());
    // The end mark with its line break is 13 characters long and must be the very last output.
    EXPECT_EQ(concrete_only.substr(concrete_only.size() - 13), "#END_OF_TEXT\n");
    EXPECT_EQ(Count(concrete_only, "#SHOWTABLE"), 1u);

    // With no concrete class either, no table is opened at all.
    set.Concrete[0].Class_Index = -1;
    STREAM empty(std::tmpfile());
    Write_Material_Set_Table(empty.get(), &set, -1, 0, 0, 0, 0.0, 0);
    EXPECT_EQ(Contents_of(empty.get()).find("#SHOWTABLE"), std::string::npos);
}

} // namespace
