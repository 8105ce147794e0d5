#include "sections/thin_walled/analysis_driver.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

namespace {

struct OUTLINE_MODEL
{
    OUTLINE_MODEL() { VIRE_Extended_Mode = 1; }
    ~OUTLINE_MODEL()
    {
        VIRE_Extended_Mode = 0;
        Reset_VIRE_Section();
    }
};

TEST(AnalysisDriver, StatusOfBrokenBuilds)
{
    const OUTLINE_MODEL mode;
    Reset_VIRE_Section();
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Empty);
    Add_VIRE_Node(1, 0, 0);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Empty); // stored: nodes without lines stay empty until a new build

    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 0, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 0.0); // the length test runs before the thickness test
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Zero_Length);

    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 1, 0);
    Add_VIRE_Line(1, Line_Plate, 1, 2, nullptr);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_No_Thickness);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_No_Thickness);

    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    Add_VIRE_Node(2, 1, 0);
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Missing_Node);
}

TEST(AnalysisDriver, IpeSectionValuesFromTheOutline)
{
    const OUTLINE_MODEL mode;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // EN 10365, IPE 300: A 53.81 cm2, I_y 8356 cm4, I_z 603.8 cm4.
    EXPECT_NEAR(v.A, 53.81, 53.81 * 0.001);
    EXPECT_NEAR(v.I_y, 8356.0, 8356.0 * 0.001);
    EXPECT_NEAR(v.I_z, 603.8, 603.8 * 0.001);
    EXPECT_NEAR(v.y_s, 0.0, 1e-9);
    EXPECT_NEAR(v.z_s, 0.0, 1e-9);
    EXPECT_NEAR(v.z_max, 15.0, 1e-9);
    EXPECT_EQ(Cur_VIRE_Section.packed_line_count, 5);
}

} // namespace

#include "sections/thin_walled/plastic_moduli.h"

namespace {

TEST(PlasticModuli, IpeAboutBothAxes)
{
    const OUTLINE_MODEL mode;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    VIRE_PLASTIC_ROWS rows{};
    ASSERT_EQ(Calc_VIRE_Plastic_Moduli(&rows), 1);
    // EN 10365, IPE 300: W_pl,y 628.4 cm3, W_pl,z 125.2 cm3. Rows 0 and 2 (axis 0 and the principal axis)
    // coincide for a doubly symmetric section, as do 1 and 3, and variant B agrees without warping.
    for (int i : {0, 2, 4, 6}) {
        EXPECT_NEAR(rows.row[i].W, 628.4, 628.4 * 0.005) << i;
        EXPECT_NEAR(rows.row[i].z_n, 0.0, 1e-6);
    }
    for (int i : {1, 3, 5, 7}) {
        EXPECT_NEAR(rows.row[i].W, 125.2, 125.2 * 0.005) << i;
    }
}

TEST(PlasticModuli, OnlyInTheExtendedMode)
{
    outline_test::Build_IPE_300();
    VIRE_PLASTIC_ROWS rows{};
    EXPECT_EQ(Calc_VIRE_Plastic_Moduli(&rows), 0);
    for (const VIRE_PLASTIC_ROW& row : rows.row) {
        EXPECT_EQ(row.W, -1.0);
    }
    Reset_VIRE_Section();
}

} // namespace

#include "sections/strain_plane/section_update.h"
#include "sections/thin_walled/material_section.h"

namespace {

TEST(MaterialSection, GivenLawIsCachedByItsParameters)
{
    const OUTLINE_MODEL mode;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    // S355 in kN/cm2, no limit strain given (150 mm/m), an option value for the search.
    VIRE_MATERIAL_PARAMS params = {35.5, 21000.0, 0.0, 0.001, 0.05};
    XMASQUE_SECTION* section = Get_VIRE_Material_Section(&params);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(Count_XMASQUE_Groups(section), 5); // one group per line
    STRAIN_PLANE_OPTIONS options{};
    Get_Strain_Plane_Options(section, &options);
    EXPECT_NE(options.flags & Option_Extra_Stiffness, 0);
    EXPECT_EQ(options.factor, 0.05);
    params.f_y += 1e-9;
    EXPECT_EQ(Get_VIRE_Material_Section(&params), section);
    EXPECT_EQ(Get_VIRE_Material_Section_If_Valid(), section);
    params.option = 0.0;
    XMASQUE_SECTION* rebuilt = Get_VIRE_Material_Section(&params);
    ASSERT_NE(rebuilt, nullptr);
    Get_Strain_Plane_Options(rebuilt, &options);
    EXPECT_EQ(options.flags & Option_Extra_Stiffness, 0);
    EXPECT_NE(Get_VIRE_Section_Group(rebuilt, 2), nullptr);
    EXPECT_EQ(Get_VIRE_Section_Group(nullptr, 2), nullptr);
    Release_VIRE_Nodes_and_Lines();
    EXPECT_EQ(Get_VIRE_Material_Section_If_Valid(), nullptr);
}

} // namespace

namespace {

TEST(AnalysisDriver, MoreLinesThanThePackedCopyHoldsIsReported)
{
    // A straight strip of 101 plates: analysed, but the packed copy of the stress points holds only 100 lines.
    const OUTLINE_MODEL mode;
    Reset_VIRE_Section();
    for (int i = 0; i <= 101; ++i) {
        Add_VIRE_Node(i + 1, i, 0);
    }
    for (int i = 1; i <= 101; ++i) {
        Add_VIRE_Line_of_Thickness(i, i, i + 1, 1.0);
    }
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Packing_Cut);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 101.0, 1e-6);
}

} // namespace

#include <numbers>

namespace {

TEST(AnalysisDriver, CircularTubeOfTwoArcs)
{
    // Tube of mean radius R = 10 cm and t = 1 cm as two half circles: A = 2 pi R t, I = pi/4 (R_o4 - R_i4),
    // I_T = 4 A_m2 t / (2 pi R) + 2 pi R t3 / 3 (Bredt with the open-wall term). The arcs are integrated as
    // polylines of 40 chords per half, which costs about 0.1 % of the area.
    const OUTLINE_MODEL mode;
    constexpr double R = 10.0, t = 1.0;
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -R, 0);
    Add_VIRE_Node(2, R, 0);
    const VIRE_LINE_PROPS half = {t, t, R, 0, 0, 0, 0, 0, 0};
    Add_VIRE_Line(1, Line_Plate, 1, 2, &half);
    Add_VIRE_Line(2, Line_Plate, 2, 1, &half);
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const double pi = std::numbers::pi;
    const double A = 2 * pi * R * t;
    const double I = pi / 4 * (std::pow(R + t / 2, 4) - std::pow(R - t / 2, 4));
    const double I_T = 4 * std::pow(pi * R * R, 2) * t / (2 * pi * R) + 2 * pi * R * t * t * t / 3;
    EXPECT_NEAR(v.A, A, A * 0.002);
    EXPECT_NEAR(v.I_y, I, I * 0.003);
    EXPECT_NEAR(v.I_z, I, I * 0.003);
    EXPECT_NEAR(v.y_s, 0.0, 1e-9);
    EXPECT_NEAR(v.I_T, I_T, I_T * 0.01);
    EXPECT_EQ(Cur_VIRE_Section.cell_count, 1);
}

} // namespace
