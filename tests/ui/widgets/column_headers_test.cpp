// Column headers, the hint reactivation page and the remarks sheet.

#include "ui/widgets/column_headers.h"
#include "ui/widgets/remarks_sheet.h"

#include "exchange/text_block.h"
#include "host/sheets/prop_sheet.h"
#include "widget_fixture.h"

#include <cstring>
#include <string>

// Lays headers and sheets into the widget fixture's view area and checks the items found there, or
// the text left after a cancelled sheet. The header columns are computed when they are added and
// only turn into items when the row is drawn. The hint page is laid twice, with the area cleared
// between, so that texts of the first pass cannot satisfy the second.
TEST_F(WIDGET_TEST, ColumnsFollowEachOtherAndAHeaderRowWithoutUnitsSitsLower)
{
    COLUMN_HEADERS headers;
    Init_Column_Header_Table(&headers, 0);
    Add_Column_Header(&headers, "Normalkraft", "N", "Ed", "", 6, 63, 5);
    Add_Column_Header(&headers, "Moment", "M", "y,Ed", "", 6, 63, 5);
    Add_Column_Header(&headers, "", "V", "", "", 6, 63, 5);
    EXPECT_EQ(headers.Columns[0].X, 8);
    // A column starts where the last one ends plus its gap: 8 + 63 + 5 = 76, then 144, and the
    // total width runs on to 212.
    EXPECT_EQ(headers.Columns[1].X, 76);
    EXPECT_EQ(headers.Columns[2].X, 144);
    EXPECT_EQ(Column_Headers_Width(&headers), 212);
    Draw_Column_Header_Row(20, 100, &headers);
    int titles = 0;
    for (const VIEW_AREA_ITEM& item : Items()) {
        if (item.Kind == VIEW_TEXT && item.Text == "V") {
            EXPECT_EQ(item.Y1, 100 - 16);
            ++titles;
        }
    }
    EXPECT_EQ(titles, 1);
}

namespace {

bool Has_Text(std::list<VIEW_AREA_ITEM>& items, const std::string& text)
{
    for (const VIEW_AREA_ITEM& item : items) {
        if (item.Text.find(text) != std::string::npos || item.Second_Text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(WIDGET_TEST, TheHintPageCountsTheHintsSwitchedOff)
{
    PROGRAM_HINT_FLAGS hints;
    Draw_Hint_Reactivation_Page(Area, &hints, 400);
    EXPECT_TRUE(Has_Text(Items(), "Programmhinweisen ist"));
    EXPECT_TRUE(Has_Text(Items(), "keiner"));
    Clear_View_Area(Area);
    // Two flags at zero mean two hints switched off, which also turns the sentence to the plural.
    hints.Shown[1] = hints.Shown[3] = 0;
    Draw_Hint_Reactivation_Page(Area, &hints, 400);
    EXPECT_TRUE(Has_Text(Items(), "Programmhinweisen sind"));
    EXPECT_TRUE(Has_Text(Items(), "zwei"));
    EXPECT_TRUE(Has_Text(Items(), "2 Hinweise wieder aktivieren"));
}

TEST_F(WIDGET_TEST, ACancelledRemarksSheetLeavesTheTextAsItWas)
{
    Init_Prop_Sheets();
    char* text = Copy_Text_Limited("Vorbemerkung zur Position", 100);
    // Scripted before the call, because the sheet takes its input inside Edit_Remarks_Text.
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Edit_Remarks_Text(&text), 0);
    EXPECT_STREQ(text, "Vorbemerkung zur Position");
    EXPECT_EQ(Edit_Remarks_Text(nullptr), 0);
    Free_Text(text);
    Exit_Prop_Sheets();
}
