// Concrete and reinforcing-steel class records of DIN 1045-1 and EN 1992-1-1, and their data sets.

#include "material_streams.h"

#include "base/data_set_files.h"
#include "standards/materials/concrete_classes.h"

#include <cmath>

using namespace materials_test;

namespace {

class CONCRETE_CLASSES : public MATERIALS_TEST
{};

TEST_F(CONCRETE_CLASSES, Lightweight_class_and_interpolated_strains)
{
    CONCRETE_CLASS c;
    // Index 10 with the lightweight flag is the last class that gets a name here; index 11 leaves
    // the name empty.
    Set_Concrete_Class_Values(&c, 10, 1, 1600);
    EXPECT_STREQ(c.Name, "LC60/66");
    EXPECT_DOUBLE_EQ(c.Alpha, 0.80);
    // 68 is the mean strength 60 + 8 in N/mm². The bracket gives 0.8 + 0.1545 = 0.9545, and the
    // density then reduces the modulus by (1600/2200)² = 0.529.
    const double normal_E = 9500000.0 * 1.0 * std::cbrt(68.0) * (0.8 + 68.0 / 440); // α_i below C80/95
    EXPECT_NEAR(c.E_cm, normal_E * (1600.0 / 2200) * (1600.0 / 2200), 1e-3);
    EXPECT_DOUBLE_EQ(c.Eps_c1, c.Eps_c1u);
    Set_Concrete_Class_Values(&c, 11, 1, 1600);
    EXPECT_STREQ(c.Name, "");

    double eps_c1 = 0, eps_c1u = 0;
    // 52500 kN/m² lies midway between the 50000 and 55000 of the neighbouring classes, so the
    // expected strains can only come from interpolation, not from a table row.
    Interpolate_Concrete_Strains(&eps_c1, &eps_c1u, 52500);
    EXPECT_NEAR(eps_c1, -0.002625, 1e-15);
    EXPECT_NEAR(eps_c1u, -0.00345, 1e-15);
}

TEST_F(CONCRETE_CLASSES, Formulas)
{
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_ctm_kN(50000, 2200), 4100); // 0.3 · 50^(2/3) = 4.07 → 4.1 N/mm²
    EXPECT_DOUBLE_EQ(Calc_Concrete_f_ctm_kN(55000, 2200), 4200); // 2.12 ln 7.3 = 4.21 → 4.2 N/mm²
    // Above C50/60 the factor grows by 1 / (1.1 - f_ck/500); for 60 N/mm² that is 1 / (1.1 - 0.12)
    // = 1 / 0.98.
    EXPECT_DOUBLE_EQ(Calc_Concrete_gamma_c(60000, 0), 1.5 / 0.98);
    // At 28 days the exponent s · (1 - sqrt(28/t)) is zero. At 7 days the root is 2, which leaves
    // exp(-0.25) = 0.779.
    EXPECT_DOUBLE_EQ(Calc_Concrete_beta_cc(28, 2), 1.0);
    EXPECT_NEAR(Calc_Concrete_beta_cc(7, 2), std::exp(0.25 * (1 - 2.0)), 1e-15);
}

/// Writes one record into a data set and reads it back.
template <typename RECORD>
int Round_Trip(const RECORD& written, RECORD& read, int (*writer)(const RECORD*), int (*reader)(RECORD*))
{
    // The writer and reader take no stream, so the Begin calls must first select it. The rewind
    // puts the reader at the start and is also what C requires between writing and reading one
    // stream. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; the reader's result goes back to the caller, who asserts on it.
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Begin_Data_Set_Write(stream.get(), 1.0), 0);
    EXPECT_EQ(writer(&written), 0);
    std::rewind(stream.get());
    EXPECT_EQ(Begin_Data_Set_Read(stream.get(), 1.0), 0);
    return reader(&read);
}

TEST_F(CONCRETE_CLASSES, Data_sets_round_trip)
{
    CONCRETE_CLASS c;
    Set_Concrete_Class_Values_EC2(&c, 4, 0, 2400);
    CONCRETE_CLASS read;
    ASSERT_EQ(Round_Trip(c, read, Write_Concrete_Class, Read_Concrete_Class), 0);
    EXPECT_STREQ(read.Name, "C30/37");
    EXPECT_DOUBLE_EQ(read.F_ck, 30000);
    // The modulus is compared to within 0.1 % only, while the strength has to come back exactly.
    EXPECT_NEAR(read.E_cm, c.E_cm, 1e-3 * c.E_cm);
    EXPECT_EQ(read.Flag, 1);

    REBAR_STEEL s;
    Reset_Reinforcing_Steel(&s, 1);
    REBAR_STEEL s_read;
    ASSERT_EQ(Round_Trip(s, s_read, Write_Reinforcing_Steel, Read_Reinforcing_Steel), 0);
    EXPECT_STREQ(s_read.Name, "BSt 500 (B)");
    // Stresses in these records are in kN/m², so 525000 stands for 525 N/mm².
    EXPECT_NEAR(s_read.F_tk, 525000, 1);
}

TEST_F(CONCRETE_CLASSES, Data_set_without_structure_version)
{
    // Its first value is the name; the flag reads as 1 and the modulus is computed from f_ck.
    STREAM stream = Stream_of(" 1.000000 # Datenversionsnummer\n C25/30 2.5e+04 0.85 -0.002 -0.0035 2 0 2200 0\n");
    ASSERT_EQ(Begin_Data_Set_Read(stream.get(), 1.0), 0);
    CONCRETE_CLASS c;
    ASSERT_EQ(Read_Concrete_Class(&c), 0);
    EXPECT_STREQ(c.Name, "C25/30");
    EXPECT_EQ(c.Flag, 1);
    EXPECT_DOUBLE_EQ(c.E_cm, Calc_Concrete_E_Modulus(25000));
    // Level 0 after the read means that the record has closed the data set it was reading from.
    EXPECT_EQ(Get_Data_Set_Level(), 0);
}

TEST_F(CONCRETE_CLASSES, Bad_data_sets_are_refused)
{
    const std::string head = " 1.000000 # Datenversionsnummer\n";
    // One body per reason for refusal: a structure version of 1.3, a name of 60 characters, a
    // strength that is not a number, and a record that ends after the fourth value.
    for (const std::string& body : {
             std::string(" 1.300000 # Strukturversionsnummer\n C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n"),
             std::string(" ") + std::string(60, 'C') + " 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0\n",
             std::string(" C25/30 nan 0.85 -0.002 -0.0035 2 0 2200 0\n"),
             std::string(" C25/30 2.5e4 0.85 -0.002\n"),
         }) {
        STREAM stream = Stream_of(head + body);
        ASSERT_EQ(Begin_Data_Set_Read(stream.get(), 1.0), 0);
        CONCRETE_CLASS c;
        EXPECT_EQ(Read_Concrete_Class(&c), 1) << body;
        // A refused record must also return to level 0, or the next pass would begin its data set
        // inside the failed one.
        EXPECT_EQ(Get_Data_Set_Level(), 0) << body;
    }
}

} // namespace
