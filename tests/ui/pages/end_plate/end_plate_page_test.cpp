// The end-plate page on the default joint: what the plate shape and the position mode offer, the regular bolt
// rows, the free bolt table and a bolt opened from the drawing.

#include "host/sheets/message_box_recorder.h"
#include "host/sheets/sheet_model.h"
#include "page_fixture.h"
#include "standards/materials/bolt_tables.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/toolkit/view_area_internal.h"

namespace {

class END_PLATE_PAGE : public END_PLATE_PAGE_TEST
{
  protected:
    void TearDown() override
    {
        Close_Bolt_Table(nullptr);
        Close_Plate_Polygon_Table(nullptr);
        Close_Cutout_Polygon_Table(nullptr);
        END_PLATE_PAGE_TEST::TearDown();
    }
    void Build_Page() { Build(Build_End_Plate_Sheet); }
    /// The main loop's order: the page's tables first, then the area.
    int Edit_Page_Once()
    {
        EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
        for (int (*handler)() :
             {Handle_Bolt_Table_Event, Handle_Plate_Polygon_Table_Event, Handle_Cutout_Polygon_Table_Event}) {
            if (const int answer = handler(); answer != 0) {
                return answer;
            }
        }
        return Edit_View_Area(Area);
    }
};

TEST_F(END_PLATE_PAGE, TheShapeDecidesThePositionModesAndFlushGreysThePositions)
{
    Build_Page();
    Screenshot("end_plate_page");
    EXPECT_NE(Find_Text("Profilpunkt oben links bei", VIEW_RADIO_BUTTON), nullptr);
    EXPECT_NE(Find_Switch(&Record.Plate_Flush, VIEW_CHECK_BOX), nullptr);
    Record.Profile_Position = POSITION_CENTROID;
    Record.Plate_Flush = 1;
    Build_Page();
    EXPECT_FALSE(Is_Active(Find_Number(&Record.Centroid_X)));
    Record.Plate_Flush = 0;
    Build_Page();
    EXPECT_TRUE(Is_Active(Find_Number(&Record.Centroid_X)));
    EXPECT_FALSE(Is_Active(Find_Number(&Record.Corner_X)));

    Record.Plate_Shape = PLATE_ROUND;
    Build_Page();
    EXPECT_EQ(Find_Text("Profilpunkt oben links bei", VIEW_RADIO_BUTTON), nullptr);
    EXPECT_EQ(Find_Text("Profilpunkt mittig bei", VIEW_RADIO_BUTTON), nullptr);
    EXPECT_NE(Find_Text("Durchmesser"), nullptr);
    Record.Plate_Shape = PLATE_POLYGONAL;
    Build_Page();
    Screenshot("end_plate_page_polygonal");
    EXPECT_EQ(Find_Switch(&Record.Plate_Flush, VIEW_CHECK_BOX), nullptr);
    EXPECT_GE(Outline_Table, 0);
}

TEST_F(END_PLATE_PAGE, RegularRowsShowOneSpacingLessThanBoltsAndCarryTheLastSpacingOn)
{
    Record.Bolt_Arrangement = BOLTS_REGULAR;
    Record.Distribute_Evenly = 0;
    Sheet_Bolts_X = 1.0;
    Build_Page();
    EXPECT_EQ(Find_Number(&Record.Spacing_X[0]), nullptr);
    Sheet_Bolts_X = 20.0;
    Build_Page();
    EXPECT_NE(Find_Number(&Record.Spacing_X[18]), nullptr);
    EXPECT_EQ(Find_Number(&Record.Spacing_X[19]), nullptr);
    Sheet_Bolts_X = 3.0;
    Record.Spacing_X[0] = 60.0;
    Record.Spacing_X[1] = 0.0;
    Commit();
    Build_Page();
    EXPECT_DOUBLE_EQ(Record.Spacing_X[1], 60.0);
    Type_into(&Sheet_Bolts_X, "25"); // held at 20
    EXPECT_EQ(Edit_Page_Once(), 1);
    EXPECT_DOUBLE_EQ(Sheet_Bolts_X, 20.0);
    // The position file takes a rotation within one turn back: 750 degrees are 30 degrees.
    Type_into(&Record.Rotation, "750");
    EXPECT_EQ(Edit_Page_Once(), 1);
    EXPECT_DOUBLE_EQ(Record.Rotation, 30.0);
}

// What the page shows is what the calculation used: rows added to a layout that is not distributed evenly take
// their spacing before the check (far edge and bolts follow), a flush plate shows its size without a field, and a
// circle chosen afresh starts with bolts on the plate in place of the bolts of the layout before.
TEST_F(END_PLATE_PAGE, ThePageAndTheDrawingShowTheStateInForce)
{
    Record.Bolt_Arrangement = BOLTS_REGULAR;
    Record.Distribute_Evenly = 0;
    Commit();
    const int columns = Record.Bolts_X;
    Record.Spacing_Y[0] = 250.0;
    Record.Spacing_Y[1] = Record.Spacing_Y[2] = 0.0;
    Sheet_Bolts_Y = 4.0;
    Commit();
    Build_Page();
    Screenshot("end_plate_page_rows_beyond_the_plate");
    EXPECT_DOUBLE_EQ(Record.Spacing_Y[2], 250.0);
    EXPECT_EQ(Record.Bolt_Count, 4 * columns) << "the drawing keeps the rows before";
    // e_unten = l_p - e_oben - 3 x 250 mm.
    EXPECT_NEAR(Record.Edge_Bottom, Record.Plate.L - Record.Edge_Top - 750.0, 1e-9);

    Record.Plate_Flush = 1;
    Commit();
    Build_Page();
    EXPECT_EQ(Find_Number(&Record.Plate.B), nullptr) << "a flush plate's width looks editable";
    EXPECT_EQ(Find_Number(&Record.Plate.L), nullptr);
    EXPECT_NE(Find_Number(&Record.Plate.T), nullptr);
    Record.Plate_Flush = 0;
    Commit();
    Build_Page();
    EXPECT_NE(Find_Number(&Record.Plate.B), nullptr);

    // A plate that holds the circle round the 60 mm tube: the default circle clears the tube by its washers.
    Record.Plate.B = Record.Plate.L = 160.0;
    Record.Bolt_Arrangement = BOLTS_CIRCLE;
    Record.Circle_Bolt_Count = 0;
    Record.Circle_Radius = 0.0;
    Sheet_Circle_Bolt_Count = 0.0;
    Commit();
    Build_Page();
    Screenshot("end_plate_page_circle");
    EXPECT_EQ(Record.Circle_Bolt_Count, 4);
    ASSERT_EQ(Record.Bolt_Count, Record.Circle_Bolt_Count);
    for (int i = 0; i < Record.Bolt_Count; ++i) {
        EXPECT_GT(Record.Bolts[i].X, 0.0);
        EXPECT_LT(Record.Bolts[i].X, Record.Plate.B);
        EXPECT_GT(Record.Bolts[i].Y, 0.0);
        EXPECT_LT(Record.Bolts[i].Y, Record.Plate.L);
    }
    Sheet_Circle_Bolt_Count = 0.0; // no bolts typed: none are drawn
    Commit();
    EXPECT_EQ(Record.Bolt_Count, 0);
}

// A plate of 100 x 1000 mm is drawn as tall as the page area lets it: the area of this 800 px screen shows 799 px;
// less the page's top at 20 px, the frame of 10 px and the 30 px of legend and slider that is 739 px, more than the
// least 600 px, and its item ends inside the area, which does not scroll for it. In an area of 500 px the drawing keeps
// the least 600 px, and the area scrolls.
TEST_F(END_PLATE_PAGE, ThePlateDrawingGrowsIntoTheWindowAndKeeps600PxAtLeast)
{
    Record.Plate.B = 100.0;
    Record.Plate.L = 1000.0;
    Commit();
    const auto drawing = [this]() -> const VIEW_AREA_ITEM* {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_DRAWING && item.Draw == Draw_End_Plate_Item) {
                return &item;
            }
        }
        return nullptr;
    };
    Build_Page();
    Screenshot("end_plate_page_tall_plate");
    int width = 0, height = 0;
    View_Area_Visible_Size(Area, &width, &height);
    ASSERT_EQ(height, Screen_Height - 1);
    ASSERT_NE(drawing(), nullptr);
    EXPECT_EQ(Drawing_Height, height - Page_Y - 10 - 30);
    EXPECT_NEAR(Drawing_Scale, Drawing_Height / 1000.0, 1.0 / 1000.0);
    EXPECT_LE(drawing()->Y2, height);

    Reshape_View_Area(Area, 0, 0, Screen_Width - 1, 500);
    Build_Page();
    ASSERT_NE(drawing(), nullptr);
    EXPECT_EQ(Drawing_Height, 600);
    EXPECT_GT(drawing()->Y2, 500);
}

TEST_F(END_PLATE_PAGE, AFreeBoltTypedInTheTableAndEditedFromTheDrawingKeepsItsSize)
{
    Record.Bolt_Arrangement = BOLTS_FREE;
    Record.Uniform_Bolts = Record.Uniform_Bolts_Used = 0;
    Commit();
    Build_Page();
    Screenshot("end_plate_page_free");
    ASSERT_GE(Bolt_Table, 0);
    ASSERT_EQ(Table_Row_Count(Bolt_Table), Record.Bolt_Count);
    double* x = &static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table))->X;
    Type_into(x, "25");
    EXPECT_EQ(Edit_Page_Once(), -1);
    Build_Page();
    EXPECT_DOUBLE_EQ(Record.Bolts[0].X, 25.0);

    // Bolt 2 opened from the drawing and the sheet broken off: nothing changes.
    const int size = Record.Bolts[1].Fastener.Size_Index;
    Bolt_Clicked[1] = 1;
    Set_Input_Script_End_Action([] { Screenshot("bolt_sheet"); });
    Build_Page(); // the sheet opens; the used-up script breaks it off after the screenshot
    Set_Input_Script_End_Action(nullptr);
    EXPECT_EQ(Bolt_Clicked[1], 0);
    EXPECT_EQ(Record.Bolts[1].Fastener.Size_Index, size);
    // Removed from its sheet: the bolts behind move up with their sizes.
    const int count = Record.Bolt_Count;
    const int third_size = Record.Bolts[2].Fastener.Size_Index;
    const double third_x = Record.Bolts[2].X;
    // The sheet of 390 × 615 px stands at the screen's centre; "Entfernen" at the middle of its bottom.
    const int x1 = NPIXEL_X / 2 - 195, x2 = x1 + 389, y2 = NPIXEL_Y / 2 - 307 + 614;
    Script_Click((x1 + x2 - sheets::Button_Width(SYMBOLIC_OK_RASTER, "OK")) / 2 + 12, y2 - 28 + 10);
    Bolt_Clicked[1] = 1;
    MESSAGE_BOX_RECORDER answers;
    answers.Queue_Answer(ANSWER_YES);
    Build_Page();
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_EQ(answers.Messages()[0].Call, MESSAGE_ASKED);
    EXPECT_EQ(answers.Messages()[0].Default_Answer, ANSWER_NO);
    EXPECT_EQ(Record.Bolt_Count, count - 1);
    EXPECT_EQ(Record.Bolts[1].Fastener.Size_Index, third_size);
    EXPECT_DOUBLE_EQ(Record.Bolts[1].X, third_x);
    EXPECT_EQ(Table_Row_Count(Bolt_Table), count - 1);
}

// The red x of a bolt's row asks first, "Nein" preset, as the red x of a load combination does: "Nein" keeps the
// bolt, "Ja" deletes it.
TEST_F(END_PLATE_PAGE, DeletingABoltFromTheTableAsksFirst)
{
    Record.Bolt_Arrangement = BOLTS_FREE;
    Commit();
    Build_Page();
    const int count = Record.Bolt_Count;
    ASSERT_GE(count, 2);
    const auto delete_symbol = [this]() -> const VIEW_AREA_ITEM* {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_HOT_SPOT && item.Target == &Table_Editors[Bolt_Table].Delete_Target) {
                return &item;
            }
        }
        return nullptr;
    };
    for (const int answer : {ANSWER_NO, ANSWER_YES}) {
        const VIEW_AREA_ITEM* symbol = delete_symbol();
        ASSERT_NE(symbol, nullptr);
        MESSAGE_BOX_RECORDER answers;
        answers.Queue_Answer(answer);
        Script_Click((symbol->X1 + symbol->X2) / 2, (symbol->Y1 + symbol->Y2) / 2);
        Edit_Page_Once();
        Close_Bolt_Table(&Record);
        Commit();
        Build_Page();
        ASSERT_EQ(answers.Messages().size(), 1u);
        EXPECT_NE(answers.Lines()[0].find("Soll die Schraube 1 gelöscht werden ?"), std::string::npos);
        EXPECT_EQ(Record.Bolt_Count, answer == ANSWER_YES ? count - 1 : count);
    }
}

// A plate 0 mm thick is taken but refused by the calculation ("Blechdicke t = 0.0 mm < 0.1 mm"): the field says so as
// soon as it is typed, and the note stays while the next fields are typed, until the thickness itself changes.
TEST_F(END_PLATE_PAGE, AThicknessTheCalculationRefusesIsSaidBesideItsFieldUntilItChanges)
{
    Build_Page();
    Type_into(&Record.Plate.T, "0");
    EXPECT_EQ(Edit_Page_Once(), 1);
    EXPECT_DOUBLE_EQ(Record.Plate.T, 0.0);
    Commit();
    Build_Page();
    EXPECT_EQ(Field_Note_Text(Area, &Record.Plate.T), "Blechdicke t = 0.0 mm < 0.1 mm");
    Type_into(&Record.Plate.B, "-5"); // a correction of its own beside b_p
    EXPECT_EQ(Edit_Page_Once(), 1);
    Commit();
    Build_Page();
    Screenshot("end_plate_page_two_notes");
    EXPECT_NE(Field_Note_Text(Area, &Record.Plate.T), "") << "the next field's note took the first";
    EXPECT_NE(Field_Note_Text(Area, &Record.Plate.B), "");
    Type_into(&Record.Plate.T, "12");
    EXPECT_EQ(Edit_Page_Once(), 1);
    Commit();
    Build_Page();
    EXPECT_EQ(Field_Note_Text(Area, &Record.Plate.T), "");
    Field_Correction_Notes.clear();
}

} // namespace

namespace {

// A slip stands beside its own field: the refusal of e_links ("Schraubenabstände zu gering") once went right of
// e_oben on the same row, where it reads as the next field's, and no slip covers an item or another slip. Both
// edge distances refused at once, flush and extended, with the long words of the regular layout.
TEST_F(END_PLATE_PAGE, ASlipStandsBesideItsOwnFieldAndCoversNothing)
{
    for (const int flush : {0, 1}) {
        SCOPED_TRACE(flush);
        Set_End_Plate_Defaults(&Record);
        To_Sheet_Units();
        Record.Bolt_Arrangement = BOLTS_REGULAR;
        Record.Plate_Flush = flush;
        Record.Edge_Left = 500.0;
        Record.Edge_Top = 500.0;
        Commit();
        Build_Page();
        Screenshot("end_plate_page_edge_slips_" + std::to_string(flush));
        for (const std::string& overlap : Overlapping_Items()) {
            ADD_FAILURE() << overlap;
        }
        const SCROLLABLE_VIEW_AREA& area = *View_Area(Area);
        const std::vector<PLACED_FIELD_NOTE> slips = Place_Field_Notes(area, VIEW_ORIGIN{});
        ASSERT_FALSE(slips.empty());
        for (const PLACED_FIELD_NOTE& slip : slips) {
            const SCREEN_BOX own = Shown_Box(*slip.Field, VIEW_ORIGIN{});
            // No other field on the slip's rows between the slip and its field.
            for (const VIEW_AREA_ITEM& item : area.Items) {
                if (&item == slip.Field || item.Kind != VIEW_FLOAT_FIELD) {
                    continue;
                }
                const SCREEN_BOX other = Shown_Box(item, VIEW_ORIGIN{});
                const bool same_rows = other.Y1 <= slip.Box.Y2 && slip.Box.Y1 <= other.Y2;
                EXPECT_FALSE(same_rows && other.X1 >= own.X2 && other.X2 <= slip.Box.X1)
                    << "\"" << slip.Lines.front() << "\" stands beyond the field at x = " << other.X1;
            }
        }
    }
}

} // namespace
