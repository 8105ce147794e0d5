// The sheet form of the joint: counts, FE output boxes, the joint temperature and the bolt units, there and back.

#include "end_plate/model/end_plate.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/widgets/fragments/fastener_fragment.h"

#include <gtest/gtest.h>

namespace {

class SHEET_VALUES : public ::testing::Test
{
  protected:
    END_PLATE Record;
    void SetUp() override
    {
        Reset_End_Plate(&Record);
        Record.Plate.B = 200.0;
        Record.Plate.L = 300.0;
    }
};

TEST_F(SHEET_VALUES, CountsAreStoredAsTheIntegerPartOfTheirValuePlusATenth)
{
    Convert_Joint_to_Sheet_Units(&Record);
    Sheet_Bolts_X = 2.95;
    Sheet_Bolts_Y = 2.85;
    Sheet_Elements_X = 0.0;
    Sheet_Elements_Y = 10.0;
    Convert_Joint_from_Sheet_Units(&Record);
    EXPECT_EQ(Record.Bolts_X, 3);
    EXPECT_EQ(Record.Bolts_Y, 2);
    EXPECT_EQ(Record.Elements_X, 1);
    EXPECT_DOUBLE_EQ(Record.Element_Size_X, 200.0);
    EXPECT_DOUBLE_EQ(Record.Element_Size_Y, 30.0);
}

TEST_F(SHEET_VALUES, ASelectedQuantityWithoutAFormIsOutputAsATable)
{
    Record.FE_Output_Selected = FE_OUT_MOMENTS | FE_OUT_STRESSES;
    Record.FE_Output_Contour = FE_OUT_STRESSES;
    Record.FE_Output_Table = 0;
    Convert_Joint_to_Sheet_Units(&Record);
    Convert_Joint_from_Sheet_Units(&Record);
    EXPECT_EQ(Record.FE_Output_Table, FE_OUT_MOMENTS);
    EXPECT_EQ(Record.FE_Output_Contour, FE_OUT_STRESSES);
}

TEST_F(SHEET_VALUES, AGivenJointTemperatureStaysGivenAndARatioComesBack)
{
    Record.Joint_Temperature_Ratio = -1.0;
    Sheet_Joint_Temperature_Ratio = 0.7;
    Convert_Joint_to_Sheet_Units(&Record);
    EXPECT_EQ(Sheet_Ratio_Applies, 0);
    EXPECT_DOUBLE_EQ(Sheet_Joint_Temperature_Ratio, 0.7);
    Convert_Joint_from_Sheet_Units(&Record);
    EXPECT_DOUBLE_EQ(Record.Joint_Temperature_Ratio, -1.0);
    Record.Joint_Temperature_Ratio = 0.88;
    Convert_Joint_to_Sheet_Units(&Record);
    Convert_Joint_from_Sheet_Units(&Record);
    EXPECT_DOUBLE_EQ(Record.Joint_Temperature_Ratio, 0.88);
}

TEST_F(SHEET_VALUES, BoltsToleranceAndContactShareGoToSheetUnitsAndBackUnchanged)
{
    Record.Bolts[7].Spring_Stiffness = 123456.0; // N/mm
    Record.Bolts[7].Preload = 98000.0;           // N
    Record.Tolerance = 0.005;
    Record.Contact_Fraction = 0.25;
    Convert_Joint_to_Sheet_Units(&Record);
    EXPECT_DOUBLE_EQ(Record.Bolts[7].Spring_Stiffness, 1234.56); // kN/cm
    EXPECT_DOUBLE_EQ(Record.Bolts[7].Preload, 98.0);             // kN
    EXPECT_DOUBLE_EQ(Record.Tolerance, 5.0);                     // per mille
    EXPECT_DOUBLE_EQ(Sheet_Contact_Percent, 25.0);
    Convert_Joint_from_Sheet_Units(&Record);
    EXPECT_NEAR(Record.Bolts[7].Spring_Stiffness, 123456.0, 1e-9);
    EXPECT_NEAR(Record.Bolts[7].Preload, 98000.0, 1e-9);
    EXPECT_NEAR(Record.Tolerance, 0.005, 1e-15);
    EXPECT_NEAR(Record.Contact_Fraction, 0.25, 1e-15);
}

} // namespace
