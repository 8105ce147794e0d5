// What the pages take is what the position's data file reads back: a value typed above a field's top is held at
// the top (or, for the joint's lengths, refused with the value before kept), and the record then written by the
// record writer is read by the reader without a refusal.

#include "page_fixture.h"

#include "base/refused_field.h"
#include "end_plate/model/end_plate_field_ranges.h"
#include "end_plate/model/end_plate_file.h"
#include "ui/pages/end_plate/end_plate_pages.h"

#include <cstdio>
#include <memory>

namespace {

namespace ranges = end_plate_field_ranges;

class SAVED_FIELD_RANGES : public END_PLATE_PAGE_TEST
{
  protected:
    /// One field of a page: the variable it edits, what is typed, and what it then holds in the page's units.
    struct CASE
    {
        PAGE_BUILDER Page;
        double* Value;
        const char* Typed;
        double Held;
    };

    void Type_Each(std::initializer_list<CASE> cases)
    {
        for (const CASE& c : cases) {
            Build(c.Page);
            Type_into(c.Value, c.Typed);
            EXPECT_EQ(Edit_Once(), 1) << c.Typed;
            EXPECT_DOUBLE_EQ(*c.Value, c.Held) << c.Typed;
            // The Esc that ends the walk into a next field stays unread after the last field of a page.
            if (Script_Events_Left() > 0) {
                End_Input_Script();
                Begin_Input_Script();
            }
        }
    }

    /// Writes the record in file units with the record writer and reads it back with the reader: 0 when read.
    int Save_and_Load(END_PLATE& loaded)
    {
        From_Sheet_Units();
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
        if (file == nullptr || Write_End_Plate_Record(file.get(), &Record) != 0) {
            return -1;
        }
        std::rewind(file.get());
        return Read_End_Plate_Record(file.get(), &loaded);
    }
};

// One field of each kind of range: a scaled one (kN/cm of N/mm, kN of N, per mille of the fraction), a plain real,
// counts, and the temperature given in °C. The top of each is the largest value its field shows.
TEST_F(SAVED_FIELD_RANGES, FieldsTypedAboveTheirTopHoldTheTopAndTheSavedPositionReadsBack)
{
    Record.Template_Spring_Auto = 0;
    Record.Template_Preload_Auto = 0;
    Record.Bedding_Auto = 0;
    Record.Mesh_Auto = 0;
    Record.FE_Expert = 1;
    Record.Check_Mode = CHECK_MODE_PLASTIC;
    Record.Plastic_Plate_Auto = 0;
    Record.Design_Situation = SITUATION_FIRE;
    Sheet_Ratio_Applies = 0;
    Type_Each({
        {Build_FE_Parameter_Sheet, &Record.Template_Spring_Stiffness, "999999999999", 99999999.9},
        {Build_FE_Parameter_Sheet, &Record.Template_Preload, "12000", 9999.9},
        {Build_FE_Parameter_Sheet, &Record.Bedding_Modulus, "999999999999", 99999999.9},
        {Build_FE_Parameter_Sheet, &Record.Max_Edge_Strain, "5000", 999.0},
        {Build_FE_Parameter_Sheet, &Sheet_Elements_X, "5000", 999.0},
        {Build_FE_Parameter_Sheet, &Record.Tolerance, "5000", 999.0},
        {Build_FE_Parameter_Sheet, &Sheet_Max_Iterations, "5000", 999.0},
        {Build_Fire_Sheet, &Record.Joint_Temperature, "12000", 9999.9},
    });
    END_PLATE loaded;
    ASSERT_EQ(Save_and_Load(loaded), 0) << Refused_Field();
    // 99999999.9 kN/cm = 9999999990 N/mm, 9999.9 kN = 9999900 N, 999 per mille.
    EXPECT_NEAR(loaded.Template_Spring_Stiffness, ranges::Largest_Stiffness, 1e-3);
    EXPECT_NEAR(loaded.Template_Preload, ranges::Largest_Preload, 1e-6);
    EXPECT_NEAR(loaded.Tolerance, 0.999, 1e-12);
    EXPECT_EQ(loaded.Max_Iterations, 999);
    EXPECT_DOUBLE_EQ(loaded.Joint_Temperature, 9999.9);
}

// The beam's fire data on the fire tab: the duration in min (1440 min = 86400 s, one day), the section factor in
// 1/m and the thickness of the cladding, each up to the top that the fire record's reader accepts.
TEST_F(SAVED_FIELD_RANGES, TheBeamsFireDataHoldTheTopOfTheFireRecord)
{
    From_Sheet_Units();
    Record.Design_Situation = SITUATION_FIRE;
    Record.Fire.protection = PROTECTION_CONTOUR;
    Record.Fire.protection_material = PROTECTION_MATERIAL_GIVEN;
    To_Sheet_Units();
    Type_Each({
        {Build_Fire_Sheet, &Fire_Sheet_Copy.fire_duration, "2000", 1440.0},
        {Build_Fire_Sheet, &Fire_Sheet_Copy.given_section_factor, "20000", 9999.9},
        {Build_Fire_Sheet, &Fire_Sheet_Copy.protection_thickness, "12000", 9999.9},
    });
    Build(Build_Fire_Sheet);
    END_PLATE loaded;
    ASSERT_EQ(Save_and_Load(loaded), 0) << Refused_Field();
    EXPECT_DOUBLE_EQ(loaded.Fire.fire_duration, 86400.0);
    EXPECT_NEAR(loaded.Fire.given_section_factor, 9.9999, 1e-12);
    EXPECT_DOUBLE_EQ(loaded.Fire.protection_thickness, 9999.9);
}

// The records embedded in the position, on the norms tab: the steel grade's yield strength and modulus, the weld's
// filler strength, and the bolt template's diameter and area (cm² on the page, mm² in the record: the largest
// 0.785 · 9999.9² mm² = 78498430.00785 mm² = 784984.3000785 cm²).
TEST_F(SAVED_FIELD_RANGES, TheEmbeddedRecordsOfTheNormsTabHoldTheTopsOfTheirReaders)
{
    From_Sheet_Units();
    Record.Uniform_Steel = 1;
    Record.Steel.User_Values = 1;
    Record.Check_Welds = 1;
    Record.Weld.Use_Filler_Metal = 1;
    Record.Weld.Filler_Strength_Given = 1;
    Record.Bolt_Template.User_Size = 1;
    To_Sheet_Units();
    Type_Each({
        {Build_Norms_Sheet, &Record.Steel.Fy_Range1, "12000", 9999.9},
        {Build_Norms_Sheet, &Record.Weld.Filler_Strength, "12000", 9999.9},
        {Build_Norms_Sheet, &Record.Bolt_Template.D, "12000", 9999.9},
        {Build_Norms_Sheet, &Record.Bolt_Template.A, "99999999", 0.785 * 9999.9 * 9999.9 * 0.01},
    });
    END_PLATE loaded;
    ASSERT_EQ(Save_and_Load(loaded), 0) << Refused_Field();
    EXPECT_DOUBLE_EQ(loaded.Weld.Filler_Strength, 9999.9);
    EXPECT_DOUBLE_EQ(loaded.Bolt_Template.D, 9999.9);
}

// Bolt positions that no field types but the regular arrangement computes: 20 columns at the largest pitch place
// the last bolt at e + 19 · 9999.9 mm, beyond what the bolt table shows, and the saved position still reads back.
TEST_F(SAVED_FIELD_RANGES, TheFarthestBoltOfARegularArrangementReadsBack)
{
    From_Sheet_Units();
    Record.Bolt_Arrangement = BOLTS_REGULAR;
    Record.Distribute_Evenly = 0;
    Record.Bolts_X = Max_Bolt_Spacings;
    Record.Bolts_Y = 2;
    for (double& p : Record.Spacing_X) {
        p = 9999.9;
    }
    To_Sheet_Units();
    Commit();
    const double farthest = Record.Edge_Left + 19 * 9999.9;
    ASSERT_EQ(Record.Bolt_Count, 2 * Max_Bolt_Spacings);
    EXPECT_NEAR(Record.Bolts[Max_Bolt_Spacings - 1].X, farthest, 1e-6);
    END_PLATE loaded;
    ASSERT_EQ(Save_and_Load(loaded), 0) << Refused_Field();
    EXPECT_NEAR(loaded.Bolts[Max_Bolt_Spacings - 1].X, farthest, 1e-6);
}

// A preload that no field types but the automatic one computes: F_p,C* = 0.7 f_yb A_s of a user's bolt of
// f_yb = 9000 N/mm² (a slip of the keys that the field takes) and A_s = 2000 mm² is 0.7 · 9000 · 2000 = 12600000 N,
// above the 9999.9 kN that the preload field takes; the saved position still reads back.
TEST_F(SAVED_FIELD_RANGES, AnAutomaticPreloadAboveTheFieldsTopReadsBack)
{
    From_Sheet_Units();
    FASTENER& f = Record.Bolt_Template;
    f.User_Grade = 1;
    f.User_Size = 1;
    f.Preloadable = 1;
    f.F_yb = 9000.0;
    f.F_ub = 9500.0;
    f.A_s = 2000.0;
    Record.Template_Preload_Auto = 1;
    To_Sheet_Units();
    Commit();
    From_Sheet_Units();
    const double expected = 0.7 * 9000.0 * 2000.0;
    ASSERT_NEAR(Record.Template_Preload, expected, 1e-3) << "the automatic preload is F_p,C*";
    To_Sheet_Units();
    END_PLATE loaded;
    ASSERT_EQ(Save_and_Load(loaded), 0) << Refused_Field();
    EXPECT_NEAR(loaded.Template_Preload, expected, 1e-3);
}

// A joint's length beyond the field's 9999.9 mm is a slip of the keys: it is refused, and the plate keeps the
// thickness it had (10000 passed the page before and was refused on loading).
TEST_F(SAVED_FIELD_RANGES, AJointLengthAboveTheTopIsRefusedAndTheValueBeforeKept)
{
    const double before = Record.Plate.T;
    ASSERT_GT(before, 0.0);
    for (const char* typed : {"10000", "9999,95", "12000"}) {
        Build(Build_End_Plate_Sheet);
        Type_into(&Record.Plate.T, typed);
        EXPECT_EQ(Edit_Once(), 1) << typed;
        EXPECT_DOUBLE_EQ(Record.Plate.T, before) << typed;
    }
    Build(Build_End_Plate_Sheet);
    Type_into(&Record.Plate.T, "9999,9");
    EXPECT_EQ(Edit_Once(), 1);
    END_PLATE loaded;
    ASSERT_EQ(Save_and_Load(loaded), 0) << Refused_Field();
    EXPECT_DOUBLE_EQ(loaded.Plate.T, 9999.9);
}

} // namespace
