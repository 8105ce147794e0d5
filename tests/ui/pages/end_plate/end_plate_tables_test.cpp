// The bolt and outline tables of the end-plate page, driven by clicks on their symbols: rows move positions, never
// fasteners; the maxima hold; the spacing rules mark bolts.

#include "host/sheets/message_box_recorder.h"
#include "page_fixture.h"
#include "standards/materials/bolt_tables.h"
#include "ui/pages/end_plate/end_plate_tables.h"

#include <string>
#include <vector>

namespace {

class BOLT_TABLE : public END_PLATE_PAGE_TEST
{
  protected:
    static constexpr int Table_Y = 60, Table_X1 = 40, Table_X2 = 255;

    void SetUp() override
    {
        END_PLATE_PAGE_TEST::SetUp();
        From_Sheet_Units();
        Record.Bolt_Arrangement = BOLTS_FREE;
        Record.Bolt_Count = 3;
        const int sizes[3] = {BOLT_M12, BOLT_M16, BOLT_M20};
        for (int i = 0; i < 3; ++i) {
            Record.Bolts[i].X = 30.0 + 30.0 * i;
            Record.Bolts[i].Y = 40.0;
            Record.Bolts[i].Fastener.Size_Index = sizes[i];
            Record.Bolts[i].Spring_Stiffness = 1000.0 * (i + 1);
        }
    }
    void TearDown() override
    {
        Close_Bolt_Table(nullptr);
        Close_Plate_Polygon_Table(nullptr);
        END_PLATE_PAGE_TEST::TearDown();
    }
    /// As the page does: the open table is stored first, then built anew from the bolts.
    void Open()
    {
        Close_Bolt_Table(&Record);
        Clear_View_Area(Area);
        Bolt_Table = Build_Bolt_Table(Area, Table_Y, Table_X1, Table_X2, &Record);
        Set_Table_Max_Rows(Bolt_Table, Max_End_Plate_Bolts);
        Draw_Table(Bolt_Table);
        Refresh_View_Area(Area);
    }
    /// A click on a row symbol: offset dx from the table's left, row n from 0.
    int Click_Symbol(int dx, int n)
    {
        Script_Click(Table_X1 + dx, Table_Y + n * 22 + 8);
        EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
        return Handle_Bolt_Table_Event();
    }
};

TEST_F(BOLT_TABLE, AnAppendedBoltTakesTheDataOfTheLastAndTheTemplatePosition)
{
    Open();
    Screenshot("bolt_table");
    EXPECT_EQ(Click_Symbol(3 + 8, 3), TABLE_ROWS_CHANGED);
    Close_Bolt_Table(&Record);
    ASSERT_EQ(Record.Bolt_Count, 4);
    EXPECT_EQ(Record.Bolts[3].Fastener.Size_Index, BOLT_M20);
    EXPECT_DOUBLE_EQ(Record.Bolts[3].Spring_Stiffness, 3000.0);
    EXPECT_DOUBLE_EQ(Record.Bolts[3].X, 0.0);
    EXPECT_DOUBLE_EQ(Record.Bolts[3].Y, 0.0);
}

TEST_F(BOLT_TABLE, DeletingTheFirstRowMovesPositionsAndLeavesTheFasteners)
{
    Open();
    MESSAGE_BOX_RECORDER answers; // the question before a bolt goes
    answers.Queue_Answer(ANSWER_YES);
    EXPECT_EQ(Click_Symbol(7, 0), TABLE_ROWS_CHANGED);
    Close_Bolt_Table(&Record);
    ASSERT_EQ(Record.Bolt_Count, 2);
    EXPECT_DOUBLE_EQ(Record.Bolts[0].X, 60.0);
    EXPECT_DOUBLE_EQ(Record.Bolts[1].X, 90.0);
    EXPECT_EQ(Record.Bolts[0].Fastener.Size_Index, BOLT_M12);
    EXPECT_EQ(Record.Bolts[1].Fastener.Size_Index, BOLT_M16);
    // An empty table stores no bolt.
    Open();
    answers.Queue_Answer(ANSWER_YES);
    answers.Queue_Answer(ANSWER_YES);
    EXPECT_EQ(Click_Symbol(7, 0), TABLE_ROWS_CHANGED);
    Open();
    Click_Symbol(7, 0);
    Close_Bolt_Table(&Record);
    EXPECT_EQ(Record.Bolt_Count, 0);
}

TEST_F(BOLT_TABLE, ATypedPositionArrivesInMillimetres)
{
    Open();
    double* x = &static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table))->X;
    Type_into(x, "12,5");
    EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
    EXPECT_EQ(Handle_Bolt_Table_Event(), -1);
    Close_Bolt_Table(&Record);
    EXPECT_DOUBLE_EQ(Record.Bolts[0].X, 12.5);
}

TEST_F(BOLT_TABLE, BoltsTooCloseToTheEdgeAreMarkedOnlyWhileSpacingsAreChecked)
{
    Record.Bolts[0].X = 5.0; // e2 = 5 mm < 1.2 d0 of an M12
    Check_Fastener(&Record.Bolts[0].Fastener, nullptr, 0);
    EXPECT_EQ(Check_Bolt_Layout(&Record, 0), 1);
    EXPECT_EQ(Check_Bolt_Layout(&Record, LAYOUT_EDGE_X), 1);
    EXPECT_EQ(Check_Bolt_Layout(&Record, 2), 0);
    Open();
    EXPECT_EQ(static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table))->Marked, 1);
    Record.Check_Bolt_Spacing = 0;
    EXPECT_EQ(Check_Bolt_Layout(&Record, 0), 0);
    EXPECT_EQ(Check_Bolt_Layout(&Record, LAYOUT_EDGE_X), 0);
}

TEST_F(BOLT_TABLE, ADuplicatedRowMarksBothBoltsWithOrWithoutTheSpacingRules)
{
    for (int i = 0; i < 3; ++i) {
        Record.Bolts[i].X = 30.0 + 60.0 * i; // 60 mm > 2.4 d0 = 52.8 mm of the M20
        Check_Fastener(&Record.Bolts[i].Fastener, nullptr, 0);
    }
    Open();
    EXPECT_EQ(static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table))->Marked, 0);
    EXPECT_EQ(Click_Symbol(19 + 8, 1), TABLE_ROWS_CHANGED); // duplicate the M16 of row 2
    Close_Bolt_Table(&Record);
    ASSERT_EQ(Record.Bolt_Count, 4);
    ASSERT_DOUBLE_EQ(Record.Bolts[1].X, Record.Bolts[2].X);
    EXPECT_EQ(Check_Bolt_Layout(&Record, 0), 0);
    EXPECT_EQ(Check_Bolt_Layout(&Record, 1), 1);
    EXPECT_EQ(Check_Bolt_Layout(&Record, 2), 1);
    EXPECT_EQ(Check_Bolt_Layout(&Record, LAYOUT_PITCH_X), 1);
    Open();
    const auto* row = static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table));
    row = static_cast<BOLT_TABLE_ROW*>(Next_Table_Row(Bolt_Table));
    EXPECT_EQ(row->Marked, 1);
    // Holes on one spot overlap whatever the spacing switch says.
    Record.Check_Bolt_Spacing = 0;
    EXPECT_EQ(Check_Bolt_Layout(&Record, 1), 1);
    EXPECT_EQ(Check_Bolt_Layout(&Record, 0), 0);
}

// 2 × 2 bolts 30 mm apart across the force, at the pitch of 70 mm along it: as M10 (d0 = 11 mm, 2.4 d0 = 26.4 mm)
// they keep their distances; made M16 (d0 = 18 mm, 2.4 d0 = 43.2 mm) each pair is too close and named once.
TEST_F(BOLT_TABLE, BoltsMovedTooCloseByTheirSizeAreNamedPairByPair)
{
    Record.Bolt_Count = 4;
    Record.Plate.B = Record.Plate.L = 200.0;
    for (int i = 0; i < 4; ++i) {
        Record.Bolts[i].X = 85.0 + 30.0 * (i % 2);
        Record.Bolts[i].Y = 65.0 + 70.0 * (i / 2);
        Record.Bolts[i].Fastener.Size_Index = BOLT_M10;
        Check_Fastener(&Record.Bolts[i].Fastener, nullptr, 0);
    }
    EXPECT_TRUE(Describe_Bolt_Layout_Faults(&Record).empty());
    for (int i = 0; i < 4; ++i) {
        Record.Bolts[i].Fastener.Size_Index = BOLT_M16;
        Check_Fastener(&Record.Bolts[i].Fastener, nullptr, 0);
    }
    EXPECT_EQ(Describe_Bolt_Layout_Faults(&Record),
              (std::vector<std::string>{"Schraube 1 und 2: p = 30.0 mm < 2.4 d0 = 43.2 mm",
                                        "Schraube 3 und 4: p = 30.0 mm < 2.4 d0 = 43.2 mm"}));
    // An edge distance missed names the bolt alone.
    Record.Bolts[0].X = 10.0;
    Record.Bolts[1].X = 80.0;
    EXPECT_EQ(Describe_Bolt_Layout_Faults(&Record).front(), "Schraube 1: Randabstand e = 10.0 mm zu klein");
}

TEST_F(BOLT_TABLE, AnOutlineTableTakesNoSixtyFifthCorner)
{
    Record.Plate_Outline.Count = Max_Outline_Corners;
    for (int i = 0; i < Max_Outline_Corners; ++i) {
        Record.Plate_Outline.Points[i] = {static_cast<double>(i), 2.0 * i};
    }
    Clear_View_Area(Area);
    Outline_Table = Build_Outline_Table(Area, Table_Y, Table_X1, Table_X2, &Record, OUTLINE_PLATE);
    Set_Table_Max_Rows(Outline_Table, Max_Outline_Corners);
    Draw_Table(Outline_Table);
    Set_View_Area_Scroll_Fraction(Area, 0.0, 1.0);
    Refresh_View_Area(Area);
    int sx = 0, sy = 0;
    Inquire_View_Area_Scroll(Area, &sx, &sy);
    // At the maximum the append line is gone and the duplicate symbol of the last row refuses.
    Script_Click(Table_X1 + 19 + 9, Table_Y + (Max_Outline_Corners - 1) * 22 + 8 - sy);
    EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
    EXPECT_NE(Handle_Plate_Polygon_Table_Event(), TABLE_ROWS_CHANGED);
    Close_Plate_Polygon_Table(&Record);
    EXPECT_EQ(Record.Plate_Outline.Count, Max_Outline_Corners);
    EXPECT_DOUBLE_EQ(Record.Plate_Outline.Points[63].Y, 126.0);
}

} // namespace
