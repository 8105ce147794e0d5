/*
 * Tests the decisions taken before a section is checked. A record of factors and options is
 * classified into a family with flag bits, and this classification together with the section's
 * option words selects the mask of checks to run. Further tests cover the axis setting, the
 * buckling curve and the turning of forces into section axes. Records must go back through
 * Free_Check_Data, by hand or by a small holder. Axis type, cache invalidator and aluminium
 * constant are process-wide, so the test that changes them puts the old values back.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "sections/checks/check_data.h"
#include "sections/checks/check_kinds.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/section_method_state.h"

namespace {

struct CHECK_DATA_HOLDER
{
    // Owned by the holder, which frees it even when a failed ASSERT leaves the test early; a
    // holder must therefore not be copied.
    CHECK_DATA* Data;
    explicit CHECK_DATA_HOLDER(int kind, int options) : Data(New_Check_Data(kind, 1, options, nullptr)) {}
    ~CHECK_DATA_HOLDER() { Free_Check_Data(Data); }
};

const CHECK_KIND_DESCRIPTION* Describe_Negative(int)
{
    static const CHECK_KIND_DESCRIPTION description{0, 0, -3};
    return &description;
}

// The third field sets the number of extras. The description is static, so each call returns the
// same address, on which the comparison with Describe_Two(0) relies.
const CHECK_KIND_DESCRIPTION* Describe_Two(int)
{
    static const CHECK_KIND_DESCRIPTION description{0, 0, 2};
    return &description;
}

TEST(Check_Data, New_Record_Has_Zeroed_Arrays_and_Counts)
{
    CHECK_DATA* data = New_Check_Data(211, 3, 1, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Kind, 211);
    ASSERT_EQ(data->Factor_Count, 3);
    ASSERT_EQ(data->Option_Count, 1);
    EXPECT_EQ(data->Extra_Count, 0);
    EXPECT_EQ(data->Description, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(data->Factors[i], 0.0);
    EXPECT_EQ(data->Options[0], 0);
    Free_Check_Data(data);

    // Negative counts, also the -3 of the description, give empty arrays instead of a failed
    // allocation.
    data = New_Check_Data(212, -1, -5, Describe_Negative);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Factor_Count, 0);
    EXPECT_EQ(data->Option_Count, 0);
    EXPECT_EQ(data->Extra_Count, 0);
    Free_Check_Data(data);

    data = New_Check_Data(212, 1, 2, Describe_Two);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Extra_Count, 2);
    EXPECT_EQ(data->Extras[1], 0);
    // The owner only refers to the record, which is still freed by hand below.
    CHECK_DATA_OWNER owner{data};
    EXPECT_EQ(Get_Check_Data_Kind(&owner), 212);
    EXPECT_EQ(Get_Check_Data_Description(&owner), Describe_Two(0));
    EXPECT_EQ(Get_Check_Data_Kind(nullptr), 0);
    Free_Check_Data(data);
    Free_Check_Data(nullptr);
}

TEST(Check_Kinds, Classify_by_Kind_and_Options)
{
    struct CASE
    {
        int Kind, Option_Count, Option_1, Option_2, Option_3, Expected;
    };
    // The unlisted kind 999 falls back to DIN 18800 like 263. Kind 211 becomes plastic only
    // through option 1, whereas 212 is plastic without any option.
    const CASE cases[] = {
        {263, 0, 0, 0, 0, Family_DIN_18800},
        {999, 0, 0, 0, 0, Family_DIN_18800},
        {211, 1, 0, 0, 0, Family_EN_1993_1_1},
        {211, 1, 1, 0, 0, Family_EN_1993_1_1 | Kind_Plastic},
        {212, 0, 0, 0, 0, Family_EN_1993_1_1 | Kind_Plastic},
        {262, 0, 0, 0, 0, Family_EN_1999_1_1 | Kind_Plastic},
        {264, 0, 0, 0, 0, Family_EN_1999_1_1 | Kind_Plastic},
        {261, 1, 0, 0, 0, Family_EN_1999_1_1},
        // Exactly two options: option 2 counts, option 3 is not there.
        {211, 2, 0, 1, 0, Family_EN_1993_1_1 | Kind_Option_2},
        {211, 3, 0, 0, 1, Family_EN_1993_1_1 | Kind_Option_3},
    };
    for (const CASE& c : cases) {
        CHECK_DATA_HOLDER holder(c.Kind, c.Option_Count);
        int* options = holder.Data->Options;
        const int values[] = {c.Option_1, c.Option_2, c.Option_3};
        // Only as many options as the record was created with may be written; with a count of 0
        // the pointer is not touched.
        for (int i = 0; i < c.Option_Count; ++i)
            options[i] = values[i];
        EXPECT_EQ(Classify_Section_Check_Kind(holder.Data), c.Expected) << "kind " << c.Kind;
    }
    EXPECT_EQ(Classify_Section_Check_Kind(nullptr), 0);
    // Fire is reported in the situation word, apart from the family and kind flags.
    CHECK_DATA_HOLDER fire(214, 0);
    EXPECT_EQ(Classify_Section_Check_Kind_and_Situation(fire.Data).Situation_Word, Situation_Fire);
}

float Eurocode_Option(int value)
{
    // Eurocode options sit in the upper 16 bits of the option's whole-number value: 1 becomes
    // 65536. A float holds such shifted small numbers exactly.
    return static_cast<float>(value << 16);
}

TEST(Check_Kinds, Mask_Follows_Family_Method_and_Preconditions)
{
    const SECTION_CHECK_KIND steel{Family_EN_1993_1_1, 0};
    SECTION_MASK_INPUT section;
    section.Shape_Code = 1;
    section.Interaction_Type = 1;
    section.Options[Option_Method] = Eurocode_Option(Method_Analytic);
    EXPECT_EQ(Get_Section_Check_Mask(&steel, section, false), Mask_Analytic);
    // The analytic interaction is a plane method: a spatial check falls back to the elastic mask.
    EXPECT_EQ(Get_Section_Check_Mask(&steel, section, true), Elastic_Mask_EN_1993);

    // Partial internal forces need the plastic data of a section kind the method knows.
    section.Options[Option_Method] = Eurocode_Option(Method_Partial_Forces);
    EXPECT_EQ(Get_Section_Check_Mask(&steel, section, true), Elastic_Mask_EN_1993);
    // Both bits matter: the plastic data must be there, and the section kind must be one that the
    // method can split.
    section.State_Word = State_Plastic_Data | Partial_Kind_Two_Plates;
    EXPECT_EQ(Get_Section_Check_Mask(&steel, section, true), Mask_Partial_Forces);

    // Elastic steel with local plastification asked for: equivalent stress plus the stress set 0x31C.
    section.Options[Option_Method] = Eurocode_Option(Method_Elastic);
    section.Options[Option_Extra] = Eurocode_Option(Extra_Local_Plastification);
    EXPECT_EQ(Get_Section_Check_Mask(&steel, section, false), 0x31C | Mask_Local_Plastification);

    // DIN 18800 reads the low half of the options.
    SECTION_MASK_INPUT din_section;
    din_section.Shape_Code = 1;
    din_section.Options[Option_Method] = Method_Elastic;
    din_section.Options[Option_c_t] = 1;
    // Without a kind record the DIN rules apply. The simplified stresses are taken out last, so
    // they are missing even if one of the joined masks contains them.
    EXPECT_EQ(Get_Section_Check_Mask(nullptr, din_section, false),
              (Elastic_Mask_DIN_and_Aluminium | 0x31C | Mask_c_t) & ~Mask_Simplified_Stresses);
    // c/t is dropped for round bars.
    din_section.Shape_Code = 12;
    EXPECT_EQ(Get_Section_Check_Mask(nullptr, din_section, false) & Mask_c_t, 0);

    // A section without thin-walled model: only the extreme-fibre check.
    SECTION_MASK_INPUT bare;
    bare.Shape_Code = -1;
    bare.Options[Option_Stress] = Eurocode_Option(Stress_Option_Equivalent);
    EXPECT_EQ(Get_Section_Check_Mask(&steel, bare, false), Mask_Normal_Stress);
    // Option 2 of the kind removes even the extreme-fibre check, so the mask is empty.
    const SECTION_CHECK_KIND no_fibre{Family_EN_1993_1_1 | Kind_Option_2, 0};
    EXPECT_EQ(Get_Section_Check_Mask(&no_fibre, bare, false), 0);
}

TEST(Check_Settings, Axis_Type_Defaults_and_Cache_Invalidation)
{
    // Static, so that the lambda can count without a capture.
    static int invalidations = 0;
    const SECTION_CACHE_INVALIDATOR old = Install_Section_Cache_Invalidator([] { ++invalidations; });
    // Peek gives the stored value; Get would replace an unset type by a default that depends on
    // its arguments, and restoring that would lose the unset state.
    const int saved = Peek_Section_Axis_Type();
    Section_Axis_Type = Axis_Unset;
    EXPECT_EQ(Get_Section_Axis_Type(1, false), Axis_y_z_Plane);
    EXPECT_EQ(Get_Section_Axis_Type(12, true), Axis_Resultants);
    EXPECT_EQ(Get_Section_Axis_Type(1, true), Axis_Principal);
    // The setter returns the former type and drops the cached sections only on a real change: the
    // second, equal call leaves the counter at 1.
    EXPECT_EQ(Set_Section_Axis_Type(Axis_y_z_Turned), Axis_Unset);
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(Set_Section_Axis_Type(Axis_y_z_Turned), Axis_y_z_Turned);
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(Get_Section_Axis_Type(12, true), Axis_y_z_Turned);
    Section_Axis_Type = saved;
    Install_Section_Cache_Invalidator(old);

    // Zero stands for the default, which is read back as 1.2.
    const double previous = Set_Aluminium_Interaction_C(0.0);
    EXPECT_EQ(Get_Aluminium_Interaction_C(), 1.2);
    Set_Aluminium_Interaction_C(previous);
}

} // namespace

#include "sections/checks/buckling_curve.h"
#include "sections/checks/section_forces.h"
#include "standards/materials/steel_grade_library.h"

namespace {

TEST(Buckling_Curve, Table_6_2)
{
    const int s355 = Eurocode_Set_Id(5);
    const int s460 = Eurocode_Set_Id(12);
    // The first argument switches the buckling axis: S355 moves from curve a to b, S460 keeps a0.
    // The last one tells rolled (1) from welded (0), and a shape code without a row gives
    // Curve_None.
    EXPECT_EQ(Select_Buckling_Curve(0, s355, 1, 2.0, 16.0, 1), Curve_a);
    EXPECT_EQ(Select_Buckling_Curve(1, s355, 1, 2.0, 16.0, 1), Curve_b);
    EXPECT_EQ(Select_Buckling_Curve(0, s460, 1, 2.0, 16.0, 1), Curve_a0);
    EXPECT_EQ(Select_Buckling_Curve(1, s460, 1, 2.0, 16.0, 1), Curve_a0);
    EXPECT_EQ(Select_Buckling_Curve(0, s355, 1, 1.0, 120.0, 1), Curve_d);
    EXPECT_EQ(Select_Buckling_Curve(0, s460, 1, 1.0, 120.0, 1), Curve_c);
    EXPECT_EQ(Select_Buckling_Curve(1, s355, 1, 1.0, 50.0, 0), Curve_d); // welded, t_f > 40
    EXPECT_EQ(Select_Buckling_Curve(0, s355, 9, 1.0, 10.0, 1), Curve_None);
}

TEST(Section_Axes, Forces_Turned_by_Axis_Type)
{
    const double angle = 0.3;
    SECTION_FORCES f{10.0, 3.0, 4.0, -2.0, 5.0, 6.0, 7.0, 8.0};
    SECTION_FORCES turned = f;
    Transform_Forces_to_Section_Axes(&turned, angle, Axis_y_z_Turned);
    // With an angle of 0.3, V_y = 3 · 0.9553 + 4 · 0.2955 = 4.048; moments turn by the same rule,
    // while N and B stay.
    EXPECT_NEAR(turned.V_y, 3.0 * std::cos(angle) + 4.0 * std::sin(angle), 1e-12);
    EXPECT_NEAR(turned.M_z, 6.0 * std::cos(angle) - 5.0 * std::sin(angle), 1e-12);
    EXPECT_EQ(turned.N, 10.0);
    EXPECT_EQ(turned.B, 8.0);
    SECTION_FORCES round = f;
    Transform_Forces_to_Section_Axes(&round, angle, Axis_Resultants);
    // Resultants go into one component each: V_z = √(3² + 4²) = 5 and M_y = √(5² + 6²) = 7.81.
    // Torsion keeps only its magnitude, -2 becoming 2.
    EXPECT_NEAR(round.V_z, 5.0, 1e-12);
    EXPECT_NEAR(round.M_y, std::hypot(5.0, 6.0), 1e-12);
    EXPECT_EQ(round.T_t, 2.0);
    SECTION_FORCES none = f;
    // For the axis type 8 the normal force is cleared, not passed through.
    Transform_Forces_to_Section_Axes(&none, angle, 8);
    EXPECT_EQ(none.N, 0.0);
}

} // namespace
