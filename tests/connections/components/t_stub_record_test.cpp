// The T-stub record: its text form read back, the conversions of older records and the refused ones.

#include "connections/components/t_stub.h"

#include "component_fixtures.h"
#include "connections/connection_fixtures.h"

#include <string>

namespace components_test {
namespace {

class T_STUB_RECORD : public COMPONENT_TEST
{
  protected:
    /// A record that uses every stored field, with three rows of forces.
    T_STUB Full_Record() const
    {
        T_STUB t = Column_Flange_Row(&factors);
        t.rows = 3;
        t.rows_individually = 0;
        t.beside_stiffener = 1;
        t.free_tension_edge = 1;
        t.extension_stiffener = 1;
        t.p = 80.0;
        t.m2 = 45.0;
        t.e1 = 35.0;
        t.m1 = 42.5;
        t.w_ext = 120.0;
        t.b_p = 250.0;
        t.w = 60.0;
        t.l_f = 300.0;
        t.a_st = 6.0;
        t.four_bolt_method = FOUR_BOLT_THESIS;
        t.given_lengths = 1;
        t.leff_1 = 210.5;
        t.leff_2 = 230.25;
        t.stub = S235_Plate(12.0, 180.0);
        t.backing_plate = 1;
        t.t_bp = 8.0;
        t.component = T_STUB_END_PLATE;
        t.procedure = T_STUB_PROCEDURE_ALTERNATIVE;
        t.t_2 = 20.0;
        t.t_w = 9.5;
        t.ih2 = 1;
        t.weld_check_off = 1;
        t.l_stub = 1;
        t.l_stub_ratio = 0.7;
        t.one_bolt_in_extension = 1;
        t.F_t_Ed[0] = 100000.0;
        t.F_t_Ed[1] = 80000.0;
        t.F_t_Ed[2] = 60000.0;
        return t;
    }
};

TEST_F(T_STUB_RECORD, Reads_Back_What_It_Wrote)
{
    const T_STUB original = Full_Record();
    const std::string text = Written(Write_T_Stub, original);
    T_STUB read;
    Reset_T_Stub(&read);
    ASSERT_EQ(Read_T_Stub(Stream_of(text).get(), &read), 0);
    // Written again, the record gives the same text: every stored field came back.
    EXPECT_EQ(Written(Write_T_Stub, read), text);
    EXPECT_DOUBLE_EQ(read.F_t_Ed[2], 60000.0);
    EXPECT_DOUBLE_EQ(read.t_bp, 8.0);
    EXPECT_EQ(Compare_Fasteners(&read.fastener, &original.fastener), 1);
}

TEST_F(T_STUB_RECORD, Reader_Always_Leaves_Web_Welds_to_the_Weld_Check)
{
    T_STUB original = Full_Record();
    original.weld_check_off = 0;
    original.one_bolt_in_extension = 1;
    EC3_NAD_Version = 1;
    T_STUB read;
    Reset_T_Stub(&read);
    ASSERT_EQ(Read_T_Stub(Stream_of(Written(Write_T_Stub, original)).get(), &read), 0);
    EXPECT_EQ(read.weld_check_off, 1);
    EXPECT_EQ(read.one_bolt_in_extension, 0);
}

/// A record of version 2 (geometry block version 6): no backing-plate switch, no t_2, no stub plate.
TEST_F(T_STUB_RECORD, Version_2_Derives_the_Later_Fields)
{
    const T_STUB original = Full_Record();
    std::string text = Written(Write_T_Stub, original);
    // Keep the record up to and including the forces line, then set the record version to 2.
    std::size_t forces_line = text.find(" 1 1 100000");
    ASSERT_NE(forces_line, std::string::npos);
    text = " 2" + text.substr(text.find('\n'), text.find('\n', forces_line) + 1 - text.find('\n'));
    T_STUB read;
    Reset_T_Stub(&read);
    read.stub = S235_Plate(30.0, 30.0);
    ASSERT_EQ(Read_T_Stub(Stream_of(text).get(), &read), 0);
    EXPECT_EQ(read.backing_plate, 1); // t_bp 8 mm > 0.1 mm
    EXPECT_DOUBLE_EQ(read.t_2, 0.0);
    EXPECT_DOUBLE_EQ(read.stub.T, 0.0);
    EXPECT_DOUBLE_EQ(read.stub.L, original.l_f);
    EXPECT_DOUBLE_EQ(read.F_t_Ed[1], 80000.0);
}

TEST_F(T_STUB_RECORD, Refuses_Damaged_Records)
{
    const std::string text = Written(Write_T_Stub, Full_Record());
    T_STUB read;
    for (const std::string& cut : connections_test::Truncations_of(text)) {
        Reset_T_Stub(&read);
        EXPECT_EQ(Read_T_Stub(Stream_of(cut).get(), &read), 1) << "cut at " << cut.size();
    }
    // More rows than the record holds forces for, and a newer version.
    std::string too_many_rows = text;
    const std::size_t rows_at = too_many_rows.find(" 3 80.000000");
    ASSERT_NE(rows_at, std::string::npos);
    too_many_rows.replace(rows_at, 2, " 21");
    EXPECT_EQ(Read_T_Stub(Stream_of(too_many_rows).get(), &read), 1);
    EXPECT_EQ(Read_T_Stub(Stream_of(" 10" + text.substr(2)).get(), &read), 1);
    EXPECT_EQ(Read_T_Stub(nullptr, &read), 1);
}

TEST_F(T_STUB_RECORD, Copy_Leaves_the_Results_Behind)
{
    T_STUB source = Full_Record();
    source.F_T_Rd = 123.0;
    source.U = 0.5;
    source.result_flags = T_STUB_NOT_VERIFIED;
    T_STUB copy;
    Copy_T_Stub(&source, &copy);
    EXPECT_EQ(Written(Write_T_Stub, copy), Written(Write_T_Stub, source));
    EXPECT_EQ(copy.partial_factors, &factors);
    EXPECT_DOUBLE_EQ(copy.F_T_Rd, 0.0);
    EXPECT_DOUBLE_EQ(copy.U, 0.0);
    EXPECT_EQ(copy.result_flags, 0);
    EXPECT_EQ(Is_L_Stub(copy), 1); // given lengths with the L-stub switch
}

} // namespace
} // namespace components_test
