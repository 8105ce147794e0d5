// The walk by Tab through the pages, driven by scripted keys as the main loop runs it: each page takes its fields in
// reading order (the plate's column, then the bolts' column, each row from the left), lists and switches pass Tab
// on, Shift+Tab walks back, the walk wraps, and a key typed with no field open is answered.

#include "page_fixture.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/end_plate_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class TAB_ORDER : public END_PLATE_PAGE_TEST
{
  protected:
    PAGE_BUILDER Page = Build_End_Plate_Sheet;

    void TearDown() override
    {
        Close_Bolt_Table(nullptr);
        END_PLATE_PAGE_TEST::TearDown();
    }
    /// The place of a variable's stop in the walk, -1 when the walk does not pass it.
    int Place(const void* variable) const
    {
        const std::vector<const VIEW_AREA_ITEM*> order = View_Area_Walk_Order(Area);
        const auto at = std::find_if(order.begin(), order.end(), [&](const VIEW_AREA_ITEM* item) {
            return item->Number == variable || item->Value == variable || item->Buffer == variable;
        });
        return at == order.end() ? -1 : static_cast<int>(at - order.begin());
    }
    /// Whether the walk passes the variables one right after the other.
    void Expect_Consecutive(std::initializer_list<const void*> variables) const
    {
        int before = -1;
        for (const void* variable : variables) {
            const int place = Place(variable);
            ASSERT_GE(place, 0) << "a field the walk does not reach";
            if (before >= 0) {
                EXPECT_EQ(place, before + 1) << "the walk leaves reading order";
            }
            before = place;
        }
    }
    /// The main loop: the page built anew after every change, a waiting walk continued, else the sheet's next event.
    void Run_Main_Loop()
    {
        constexpr int Key_Base = 20000;
        Set_Keys_to_End_Edit_PS(Key_Base);
        Set_View_Area_Walk_Stops_at_Change(Area, 1);
        for (int turn = 0; turn < 100; ++turn) {
            Commit();
            Build(Page);
            if (Field_Walk_Waits(Area)) {
                Continue_Field_Walk(Area);
                continue;
            }
            const int code = Edit_Prop_Sheet();
            if (code > Key_Base) {
                Answer_Key_without_Field(Area, code - Key_Base);
                continue;
            }
            if (code != Area_Code) {
                return;
            }
            if (Handle_Bolt_Table_Event() == 0) {
                Edit_View_Area(Area);
            }
        }
    }
    void Type_Value(const std::string& text)
    {
        for (int i = 0; i < 8; ++i) {
            Script_Key(KEY_BACKSPACE);
        }
        Script_Text(text);
    }
};

// The user's walk of the regular layout: n_y = 4, Tab, 70 into e_links (beside n_y's row, below n_x), Tab, 50 into
// e_oben, Return. In the order the page adds its items, Tab after n_y went to e_oben and the walk ended after it.
TEST_F(TAB_ORDER, TheRegularLayoutTakesItsFieldsRowByRow)
{
    Record.Bolt_Arrangement = BOLTS_REGULAR;
    Record.Distribute_Evenly = 1;
    Commit();
    Build(Page);
    Expect_Consecutive({&Record.Plate.T, &Record.Plate.B, &Record.Plate.L});
    Expect_Consecutive({&Sheet_Bolts_X, &Sheet_Bolts_Y, &Record.Edge_Left, &Record.Edge_Top});
    EXPECT_LT(Place(&Record.Rotation), Place(&Sheet_Bolts_X)) << "the plate's column comes first";

    Click(Find_Number(&Sheet_Bolts_Y));
    Type_Value("4");
    Script_Key(KEY_TAB);
    Type_Value("70");
    Script_Key(KEY_TAB);
    Type_Value("50");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    Run_Main_Loop();
    EXPECT_DOUBLE_EQ(Sheet_Bolts_Y, 4.0);
    EXPECT_DOUBLE_EQ(Record.Edge_Left, 70.0);
    EXPECT_DOUBLE_EQ(Record.Edge_Top, 50.0);
}

// The last stop of the page (the free table's last cell) wraps to the first, Shift+Tab walks back; the circular
// layout walks n_r, r on from the plate's column; the free table's cells go row by row after a changed cell too.
TEST_F(TAB_ORDER, TheWalkWrapsAndWalksBackOnEveryLayout)
{
    Record.Bolt_Arrangement = BOLTS_CIRCLE;
    Commit();
    Build(Page);
    Expect_Consecutive({&Record.Bolt_Arrangement, &Sheet_Circle_Bolt_Count, &Record.Circle_Radius});

    Record.Bolt_Arrangement = BOLTS_FREE;
    Commit();
    Build(Page);
    ASSERT_GE(Bolt_Table, 0);
    auto* first = static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table));
    auto* second = static_cast<BOLT_TABLE_ROW*>(Next_Table_Row(Bolt_Table));
    ASSERT_NE(second, nullptr);
    Expect_Consecutive({&first->X, &first->Y, &second->X, &second->Y});
    // Bolt 1's y typed and Tab: the next cell is bolt 2's x, after the page showed bolt 1 where it now stands.
    Click(Find_Number(&first->Y));
    Type_Value("30");
    Script_Key(KEY_TAB);
    Type_Value("45");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    Run_Main_Loop();
    EXPECT_DOUBLE_EQ(Record.Bolts[0].Y, 30.0);
    EXPECT_DOUBLE_EQ(Record.Bolts[1].X, 45.0);

    // From the last cell Tab wraps to the first stop, and Shift+Tab from there comes back to the last cell.
    Build(Page);
    const VIEW_AREA_ITEM* last = View_Area_Walk_Order(Area).back();
    ASSERT_EQ(last->Kind, VIEW_FLOAT_FIELD);
    ASSERT_EQ(View_Area_Walk_Order(Area).front()->Kind, VIEW_RADIO_BUTTON) << "the plate's shape comes first";
    Click(last);
    Script_Key(KEY_TAB); // the first stop: the shape "rechteckig"
    Script_Key(KEY_TAB); // "rund"
    Script_Key(KEY_TAB); // "polygonal"
    Script_Key(KEY_TAB); // t_p
    Type_Value("12");
    Script_Key(KEY_SHIFT_TAB); // back over the shapes
    Script_Key(KEY_SHIFT_TAB);
    Script_Key(KEY_SHIFT_TAB);
    Script_Key(KEY_SHIFT_TAB); // and round to the last cell
    Type_Value("77");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    const int rows = Table_Row_Count(Bolt_Table);
    Run_Main_Loop();
    EXPECT_DOUBLE_EQ(Record.Plate.T, 12.0);
    EXPECT_DOUBLE_EQ(Record.Bolts[rows - 1].Y, 77.0);
}

// On the standards page Tab passed into the bolt-size list, which opened and swallowed the next Tab: now a list is
// held closed, Tab passes it on, Space opens it; check boxes are reached and Space sets them.
TEST_F(TAB_ORDER, ListsAndSwitchesPassTabOnAndSpaceSetsThem)
{
    Page = Build_Norms_Sheet;
    Record.Check_Mode = CHECK_MODE_ELASTIC;
    Record.Check_Bolts = 1;
    Record.Check_Bolt_Spacing = 0;
    Commit();
    Build(Page);
    EXPECT_LT(Place(&Record.Weld.Throat), Place(&Record.Uniform_Bolts)) << "the left column comes first";
    EXPECT_LT(Place(&Record.Uniform_Bolts), Place(&Record.Check_Mode)) << "bolts, then the checks below them";
    Expect_Consecutive({&Record.Check_Bolts, &Record.Check_Bolt_Spacing});
    const int size = Record.Bolt_Template.Size_Index, grade = Record.Bolt_Template.Grade_Index;
    // From the contact share Tab walks over the filler check and the bolts' size list to the class list, which Space
    // opens; Down and Enter take the next class, and the walk goes on.
    const int tabs = Place(&Record.Bolt_Template.Grade_Index) - Place(&Sheet_Contact_Percent);
    ASSERT_GT(tabs, 2);
    Click(Find_Number(&Sheet_Contact_Percent));
    Type_Value("50");
    for (int i = 0; i < tabs; ++i) {
        Script_Key(KEY_TAB);
    }
    Script_Key(KEY_SPACE);
    Script_Key(KEY_DOWN);
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    Run_Main_Loop();
    EXPECT_DOUBLE_EQ(Sheet_Contact_Percent, 50.0);
    EXPECT_EQ(Record.Bolt_Template.Size_Index, size) << "the size list took a key";
    EXPECT_EQ(Record.Bolt_Template.Grade_Index, grade + 1);

    // A clicked check box: Tab goes on from it, Space sets the next, Shift+Tab and Space take the first back.
    Click(Find_Switch(&Record.Check_Bolt_Spacing, VIEW_CHECK_BOX)); // on
    Script_Key(KEY_TAB);                                            // no field is open: the walk starts after it
    Script_Key(KEY_SPACE);                                          // the load increase on
    Script_Key(KEY_SHIFT_TAB);                                      // back to the spacing check
    Script_Key(KEY_SPACE);                                          // off again
    Script_Key(KEY_ESCAPE);
    Run_Main_Loop();
    EXPECT_EQ(Record.Check_Bolt_Spacing, 0);
    EXPECT_EQ(Record.Load_Increase, 1);

    // The size list held by the walk, and a digit typed at it: the slip names the keys.
    Click(Find_Number(&Sheet_Contact_Percent));
    for (int i = 0; i < tabs - 2; ++i) {
        Script_Key(KEY_TAB);
    }
    Script_Text("7");
    Set_Input_Script_End_Action([] { Screenshot("tab_order_held_list"); });
    Run_Main_Loop();
    Set_Input_Script_End_Action(nullptr);
    EXPECT_EQ(Record.Bolt_Template.Size_Index, size);
}

// A character typed with no field open is not lost in silence: a note at the foot of the page says how a field opens.
TEST_F(TAB_ORDER, AKeyTypedWithNoFieldOpenIsAnswered)
{
    Build(Page);
    EXPECT_EQ(Answer_Key_without_Field(Area, '5'), 0);
    EXPECT_NE(View_Area(Area)->Key_Note.find("Kein Eingabefeld offen"), std::string::npos);
    Refresh_View_Area(Area);
    Screenshot("tab_order_key_without_field");
    // Tab opens the first stop; the typed value goes into t_p once the walk reaches it.
    Script_Key(KEY_TAB);
    Script_Key(KEY_TAB);
    Script_Key(KEY_TAB);
    Type_Value("15");
    Script_Key(KEY_ENTER);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Answer_Key_without_Field(Area, KEY_TAB), 1);
    EXPECT_TRUE(View_Area(Area)->Key_Note.empty());
    EXPECT_DOUBLE_EQ(Record.Plate.T, 15.0);
}

} // namespace

namespace {

// A walk of a whole page by Tab with a value typed into every number field it opens, and then back by Shift+Tab:
// every value typed reaches its field (a count keeps its value, so that the page keeps its rows), and the walk never
// leaves the page without a field open, so the value typed after the last wrap reaches the first field again.
class TAB_WALK : public TAB_ORDER
{
  protected:
    struct STOP
    {
        double* Field = nullptr;
        std::string Typed;
        double Expected = 0.0;
        int Bolt = -1; ///< a cell of the free table: the bolt of its row, whose record the rebuild keeps
        bool Bolt_Y = false;
    };
    /// A value as the page holds it after the walk: a cell's through its bolt, since the rebuild replaces the rows.
    double Held(const STOP& stop) const
    {
        if (stop.Bolt >= 0) {
            return stop.Bolt_Y ? Record.Bolts[std::size_t(stop.Bolt)].Y : Record.Bolts[std::size_t(stop.Bolt)].X;
        }
        return *stop.Field;
    }
    bool Still_Shown(const STOP& stop) const { return stop.Bolt >= 0 || Find_Number(stop.Field) != nullptr; }
    std::vector<STOP> Number_Stops() const
    {
        const std::vector<const double*> counts = {&Sheet_Bolts_X, &Sheet_Bolts_Y, &Sheet_Circle_Bolt_Count};
        std::vector<STOP> stops;
        for (const VIEW_AREA_ITEM* item : View_Area_Walk_Order(Area)) {
            if (item->Kind != VIEW_FLOAT_FIELD || item->Number == nullptr) {
                stops.push_back({});
                continue;
            }
            // A count and an empty optional value keep what they hold: typed, they reshape the page (rows of
            // spacings, the section factor's A_m that goes once A_m/V is given). The rest take the next whole
            // number, within every field's range.
            const bool keep =
                std::find(counts.begin(), counts.end(), item->Number) != counts.end() || *item->Number == 0.0;
            const double value = keep ? *item->Number : std::floor(*item->Number) + 1.0;
            char text[32];
            std::snprintf(text, sizeof text, "%.0f", value);
            STOP stop{item->Number, text, value};
            if (Bolt_Table >= 0) {
                for (auto* row = static_cast<BOLT_TABLE_ROW*>(First_Table_Row(Bolt_Table)); row != nullptr;
                     row = static_cast<BOLT_TABLE_ROW*>(Next_Table_Row(Bolt_Table))) {
                    if (item->Number == &row->X || item->Number == &row->Y) {
                        stop.Bolt = row->Index, stop.Bolt_Y = item->Number == &row->Y;
                    }
                }
            }
            stops.push_back(stop);
        }
        return stops;
    }
    /// Walks from the first stop over all of them and once round again to the first; forward or back.
    void Walk_and_Type(bool back)
    {
        Commit();
        Build(Page);
        std::vector<STOP> stops = Number_Stops();
        ASSERT_FALSE(stops.empty());
        if (back) {
            std::reverse(stops.begin() + 1, stops.end());
        }
        const auto first = std::find_if(stops.begin(), stops.end(), [](const STOP& s) { return s.Field != nullptr; });
        ASSERT_NE(first, stops.end());
        std::rotate(stops.begin(), first, stops.end());
        Click(Find_Number(stops.front().Field));
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (i > 0 && stops[i].Field != nullptr) {
                Type_Value(stops[i].Typed);
            }
            Script_Key(back ? KEY_SHIFT_TAB : KEY_TAB);
        }
        // Round once more: the first field is open again and takes its value only now.
        Type_Value(stops.front().Typed);
        Script_Key(KEY_ENTER);
        Script_Key(KEY_ESCAPE);
        Run_Main_Loop();
        for (std::size_t i = 1; i < stops.size(); ++i) {
            if (stops[i].Field != nullptr && Still_Shown(stops[i])) {
                EXPECT_DOUBLE_EQ(Held(stops[i]), stops[i].Expected) << "stop " << i << (back ? " back" : "");
            }
        }
        ASSERT_TRUE(Still_Shown(stops.front()));
        EXPECT_DOUBLE_EQ(Held(stops.front()), stops.front().Expected)
            << "the walk left the page" << (back ? " back" : "");
    }
};

// Walked so, E and β_w of a table steel grade were open to typing and the next check set the grade's values again:
// the typed value was lost without a word.
TEST_F(TAB_WALK, NothingTypedIsLostOnAnyPageOrLayout)
{
    for (const int layout : {BOLTS_REGULAR, BOLTS_CIRCLE, BOLTS_FREE}) {
        for (const int flush : {0, 1}) {
            for (const bool back : {false, true}) {
                SCOPED_TRACE("layout " + std::to_string(layout) + ", flush " + std::to_string(flush));
                Set_End_Plate_Defaults(&Record);
                To_Sheet_Units();
                Record.Bolt_Arrangement = layout;
                Record.Plate_Flush = flush;
                Page = Build_End_Plate_Sheet;
                Walk_and_Type(back);
            }
        }
    }
    int page_number = 0;
    for (const PAGE_BUILDER page : {Build_Norms_Sheet, Build_Fire_Sheet, Build_FE_Parameter_Sheet}) {
        ++page_number;
        for (const bool back : {false, true}) {
            SCOPED_TRACE("page " + std::to_string(page_number));
            Set_End_Plate_Defaults(&Record);
            To_Sheet_Units();
            Record.FE_Expert = 1;
            Page = page;
            Walk_and_Type(back);
        }
    }
}

} // namespace
