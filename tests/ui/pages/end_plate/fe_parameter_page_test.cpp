// The FE parameter page: what the expert switch shows, the clamps of its fields and the FE output boxes.

#include "page_fixture.h"
#include "ui/pages/end_plate/end_plate_pages.h"

namespace {

// The tests set fields of the record, build the sheet from them and reach a widget through the
// address of the value it edits. Typed text and clicks then pass through one edit step. While the
// sheet is open, values stand in its own units, so stored results are checked only after
// From_Sheet_Units.
class FE_PAGE : public END_PLATE_PAGE_TEST
{};

TEST_F(FE_PAGE, WithoutTheExpertSwitchOnlySpringsOutputAndAPlainDrawingAreShown)
{
    Record.FE_Expert = 0;
    Build(Build_FE_Parameter_Sheet);
    Screenshot("fe_page");
    EXPECT_NE(Find_Switch(&Record.Template_Spring_Auto, VIEW_CHECK_BOX), nullptr);
    EXPECT_EQ(Find_Number(&Record.Bedding_Modulus), nullptr);
    EXPECT_EQ(Record.Draw_FE_Mesh, 0);
    Record.FE_Expert = 1;
    Record.Plastic_Bolts = 1;
    Record.Check_Mode = CHECK_MODE_PLASTIC;
    Build(Build_FE_Parameter_Sheet);
    Screenshot("fe_page_expert");
    // The test never writes this field: building the sheet sets it, to 1 with the expert switch
    // on.
    EXPECT_EQ(Record.Draw_FE_Mesh, 1);
    EXPECT_NE(Find_Text("Schrauben plastisch:"), nullptr);
    EXPECT_NE(Find_Text("Stirnplatte plastisch:"), nullptr);
    // Plastic_Bolts stays 1, so the plate's line goes because of the check mode alone.
    Record.Check_Mode = CHECK_MODE_ELASTIC;
    Build(Build_FE_Parameter_Sheet);
    EXPECT_EQ(Find_Text("Stirnplatte plastisch:"), nullptr);
}

TEST_F(FE_PAGE, TypedFactorsCountsAndTolerancesAreHeldInTheirRange)
{
    Record.FE_Expert = 1;
    Record.Plastic_Bolts = 1;
    Record.Plastic_Bolts_Auto = 0;
    Record.Mesh_Auto = 0;
    Build(Build_FE_Parameter_Sheet);
    struct CASE
    {
        double* Value;
        const char* Typed;
        double Held;
    };
    // Three entries lie outside their range and are pulled to its limit; 250 lies inside and must
    // pass unchanged.
    const CASE cases[] = {
        {&Record.Bolt_Utilisation_Factor, "1,2", 1.0},
        {&Record.Tolerance, "0", 1.0},
        {&Sheet_Elements_X, "0", 1.0},
        {&Sheet_Max_Iterations, "250", 250.0},
    };
    for (const CASE& c : cases) {
        Type_into(c.Value, c.Typed);
        EXPECT_EQ(Edit_Once(), 1) << c.Typed;
        EXPECT_DOUBLE_EQ(*c.Value, c.Held) << c.Typed;
        Build(Build_FE_Parameter_Sheet);
    }
    From_Sheet_Units();
    // The held 1.0 of the sheet is stored as 0.001, and one element across takes the whole plate
    // width.
    EXPECT_DOUBLE_EQ(Record.Tolerance, 0.001);
    EXPECT_EQ(Record.Elements_X, 1);
    EXPECT_DOUBLE_EQ(Record.Element_Size_X, Record.Plate.B);
    EXPECT_EQ(Record.Max_Iterations, 250);
}

TEST_F(FE_PAGE, SelectingTheBoltForcesTicksTheirTable)
{
    const int bolts = FE_Output_Bolt_Force_Index();
    // Cleared first, so that the click turns the box on.
    FE_Output_Boxes.Selected[bolts] = 0;
    Build(Build_FE_Parameter_Sheet);
    Click(Find_Switch(&FE_Output_Boxes.Selected[bolts], VIEW_CHECK_BOX));
    EXPECT_EQ(Edit_Once(), 1);
    From_Sheet_Units();
    EXPECT_NE(Record.FE_Output_Selected & FE_OUT_BOLT_FORCES, 0);
    EXPECT_NE(Record.FE_Output_Table & FE_OUT_BOLT_FORCES, 0);
    EXPECT_EQ(Record.FE_Output_Contour & (FE_OUT_BOLT_FORCES | FE_OUT_HIDDEN_13 | FE_OUT_HIDDEN_15), 0);
}

} // namespace
