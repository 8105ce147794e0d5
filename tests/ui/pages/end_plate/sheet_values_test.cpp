// The sheet form of the joint: counts, FE output boxes, the joint temperature and the bolt units, there and back.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "host/system/environment.h"
#include "sections/profiles/steel_profile.h"
#include "support/test_paths.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/widgets/fragments/fastener_fragment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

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

namespace {

/// The list lines of the geometry check of the record.
std::string Geometry_Findings(END_PLATE& record)
{
    std::FILE* list = std::tmpfile();
    Check_End_Plate_Geometry(&record, list, 0, 0);
    std::rewind(list);
    std::string text;
    for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list)) {
        text += static_cast<char>(c);
    }
    std::fclose(list);
    return text;
}

/// The joint with the profile, on a plate of b × l, as the page leaves it when "kreisförmig" is chosen afresh.
void Choose_Circle_Afresh(END_PLATE& record, double b, double l)
{
    record.Plate.B = b;
    record.Plate.L = l;
    record.Bolt_Arrangement = BOLTS_CIRCLE;
    record.Circle_Bolt_Count = 0;
    record.Circle_Radius = 0.0;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
    Convert_Joint_to_Sheet_Units(&record);
    Sheet_Circle_Bolt_Count = 0.0;
    Convert_Joint_from_Sheet_Units(&record);
}

class BOLT_CIRCLE_DEFAULT : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // The library profiles are shipped data.
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    }
};

// An IPE 300 in the middle of the plate: its flange faces cross the first bolt's line (the plate's y axis through
// the centroid) square at h / 2 = 150 mm, so the washer (d_p / 2) and the fillet weld (a) plus 1 mm clear it at
// r = ceil(150 + d_p / 2 + a + 1); the bolts across lie beside the web's middle, which they clear sooner.
TEST_F(BOLT_CIRCLE_DEFAULT, AnIPE300sCircleClearsItsFlangesByTheWasherAndTheWeld)
{
    END_PLATE record;
    Set_End_Plate_Defaults(&record);
    ASSERT_EQ(Set_Library_Profile(&record.Profile, "IPE300"), 0);
    Choose_Circle_Afresh(record, 500.0, 500.0);
    ASSERT_EQ(record.Circle_Bolt_Count, 4);
    ASSERT_GT(record.Bolt_Template.D_p, 0.0);
    ASSERT_GT(record.Weld.Throat, 0.0);
    EXPECT_DOUBLE_EQ(record.Circle_Radius,
                     std::ceil(150.0 + 0.5 * record.Bolt_Template.D_p + record.Weld.Throat + 1.0));
}

// For the default profile of each shape, laid straight, turned and mirrored, no bolt of the default circle lies on
// the section, on its weld or inside a tube; the plates are as a designer would take them for the profile, where
// a circle of a third of the plate's side (the old default) put bolts onto the web or the wall.
TEST_F(BOLT_CIRCLE_DEFAULT, NoDefaultBoltLiesOnTheSectionItsWeldOrInsideATube)
{
    struct CASE
    {
        const char* name;
        void (*set)(END_PLATE& r);
        double b, l; // plate, mm
    };
    const CASE cases[] = {
        {"QR 60 x 60 x 4 (default joint)", [](END_PLATE&) {}, 120.0, 120.0},
        {"IPE 300", [](END_PLATE& r) { Set_Library_Profile(&r.Profile, "IPE300"); }, 200.0, 400.0},
        {"IPE 300 turned 30°",
         [](END_PLATE& r) {
             Set_Library_Profile(&r.Profile, "IPE300");
             r.Rotation = 30.0;
         },
         400.0, 400.0},
        {"HE 280 A", [](END_PLATE& r) { Set_Default_Profile_HE280A(&r.Profile); }, 350.0, 350.0},
        {"R 88.9 x 5.0", [](END_PLATE& r) { Set_Default_Profile_Tube(&r.Profile); }, 200.0, 200.0},
        {"L 150 x 100 x 10", [](END_PLATE& r) { Set_Default_Profile_L150x100x10(&r.Profile); }, 250.0, 250.0},
        {"L 150 x 100 x 10 mirrored",
         [](END_PLATE& r) {
             Set_Default_Profile_L150x100x10(&r.Profile);
             r.Profile_Mirrored = 1;
         },
         250.0, 250.0},
        {"half IPE 200", [](END_PLATE& r) { Set_Default_Profile_Half_IPE200(&r.Profile); }, 200.0, 200.0},
        {"UPE 200", [](END_PLATE& r) { Set_Library_Profile(&r.Profile, "UPE 200"); }, 200.0, 300.0},
        {"T 140", [](END_PLATE& r) { Set_Library_Profile(&r.Profile, "T 140"); }, 250.0, 250.0},
        {"flat bar 100 x 10", [](END_PLATE& r) { Set_Default_Profile_Flat_Bar(&r.Profile); }, 150.0, 150.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        END_PLATE record;
        Set_End_Plate_Defaults(&record);
        c.set(record);
        ASSERT_GT(record.Profile.type, PROFILE_DEFAULT);
        Choose_Circle_Afresh(record, c.b, c.l);
        const std::string findings = Geometry_Findings(record);
        ASSERT_EQ(record.Bolt_Count, 4);
        for (const char* on_section : {"auf dem Profil", "auf dem Hohlprofil", "auf/in dem Profil",
                                       "innerhalb des Hohlprofils", "auf der Kehlnaht"}) {
            EXPECT_EQ(findings.find(on_section), std::string::npos) << on_section << "\n" << findings;
        }
    }
}

} // namespace
