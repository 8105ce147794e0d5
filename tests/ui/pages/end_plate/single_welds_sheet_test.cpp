// The single-weld page: one throat field per weld number in ascending order, three to a row, greyed while the
// weld runs all round.

#include "page_fixture.h"

#include "connections/welds/weld_connection.h"
#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/checks/joint_section_checks.h"
#include "end_plate/model/connection_export.h"
#include "end_plate/report/joint_listing.h"
#include "sections/profiles/steel_profile.h"
#include "ui/pages/end_plate/end_plate_pages.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

class SINGLE_WELDS : public END_PLATE_PAGE_TEST
{
  protected:
    /// The number field right of the subscript "w<number>" on its row, as the user finds it.
    const VIEW_AREA_ITEM* Field_of_Weld(int number) const
    {
        const std::string label = "w" + std::to_string(number);
        const VIEW_AREA_ITEM* text = Find_Text(label.c_str());
        if (text == nullptr) {
            return nullptr;
        }
        const VIEW_AREA_ITEM* nearest = nullptr;
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_FLOAT_FIELD && std::abs(item.Y1 - text->Y1) <= 4 && item.X1 > text->X1 &&
                (nearest == nullptr || item.X1 < nearest->X1)) {
                nearest = &item;
            }
        }
        return nearest;
    }
};

TEST_F(SINGLE_WELDS, SevenWeldsStandThreeToARowInTheOrderOfTheirNumbers)
{
    Record.Weld_Layout = WELD_SINGLE_FILLETS;
    Record.Single_Weld_Count = 7;
    for (int j = 0; j < 7; ++j) {
        Record.Single_Weld_Number[j] = 7 - j; // weld lines listed backwards
        Record.Single_Weld_A[j] = 3.0 + j;
    }
    Build(Build_Single_Welds_Sheet);
    const VIEW_AREA_ITEM* w1 = Find_Number(&Record.Single_Weld_A[6]);
    const VIEW_AREA_ITEM* w3 = Find_Number(&Record.Single_Weld_A[4]);
    const VIEW_AREA_ITEM* w4 = Find_Number(&Record.Single_Weld_A[3]);
    const VIEW_AREA_ITEM* w7 = Find_Number(&Record.Single_Weld_A[0]);
    ASSERT_TRUE(w1 && w3 && w4 && w7);
    EXPECT_EQ(w1->Y1, w3->Y1);
    EXPECT_EQ(w3->X1 - w1->X1, 2 * 140);
    EXPECT_EQ(w4->X1, w1->X1);
    EXPECT_EQ(w4->Y1 - w1->Y1, Row);
    EXPECT_EQ(w7->Y1 - w1->Y1, 2 * Row);
    EXPECT_TRUE(Is_Active(w1));
    EXPECT_EQ(Count_Text("Dicke"), 3);
    EXPECT_EQ(Find_Text("aktuell nicht aktiviert"), nullptr);
}

TEST_F(SINGLE_WELDS, TheWeldAllRoundGreysTheFieldsAndTheDrawingShowsTheWelds)
{
    Record.Weld_Layout = WELD_ALL_ROUND;
    Build(Build_Single_Welds_Sheet);
    Screenshot("single_welds_page");
    EXPECT_NE(Find_Text("aktuell nicht aktiviert"), nullptr);
    ASSERT_GT(Record.Single_Weld_Count, 0);
    const VIEW_AREA_ITEM* field = Find_Number(&Record.Single_Weld_A[0]);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(Is_Active(field));
    int drawings = 0;
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        drawings += item.Kind == VIEW_DRAWING;
    }
    EXPECT_EQ(drawings, 1);
}

// The throat typed into the field of a weld is the throat that the weld check uses for that weld. An IPE 300
// (h 300, t_f 10.7, r 15 mm) of S235 with single fillet welds: the web welds w4 and w5 (both web faces, the clear
// web height l = 300 - 2·10.7 - 2·15 = 248.6 mm each) typed as 3 mm, every other weld 6 mm. Under V_z = 375 kN
// alone the web welds carry the shear as τ∥ = V_z / (2·a·l) = 375000 / (2·3·248.6) = 251.4 N/mm², and the
// directional method (EN 1993-1-8, 4.5.3.2(6)) gives σ_1 = √3·τ∥ = 435.5 N/mm² against
// f_u / (β_w·γ_M2) = 360 / (0.8·1.25) = 360 N/mm²: U_w = 1.210. With 6 mm webs it would be 0.605.
TEST_F(SINGLE_WELDS, TheThroatTypedForAWeldIsTheThroatItsCheckUses)
{
    From_Sheet_Units();
    ASSERT_EQ(Set_Library_Profile(&Record.Profile, "IPE300"), 0);
    Copy_Steel_Material(&Record.Steel, &Record.Profile.steel);
    Record.Plate.B = 200.0;
    Record.Plate.L = 440.0;
    Record.Plate.T = 20.0;
    Record.Weld_Layout = WELD_SINGLE_FILLETS;
    Record.Weld_Check_Simplified = 0;
    Commit();
    ASSERT_EQ(Record.Single_Weld_Count, 12);
    Build(Build_Single_Welds_Sheet);
    for (int w = 1; w <= 8; ++w) {
        const VIEW_AREA_ITEM* field = Field_of_Weld(w);
        ASSERT_NE(field, nullptr) << "w" << w;
        Type_into(field->Number, w == 4 || w == 5 ? "3" : "6");
        EXPECT_EQ(Edit_Once(), 1);
    }
    From_Sheet_Units();
    Check_End_Plate_Geometry(&Record, nullptr, 0, 0);
    Record.Gamma_Bolt_Used = 1.25; // γ_M2, as the recalculation sets it
    LOAD_COMBINATION c;
    c.V_z = 375.0e3;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(Record, c, r, nullptr, 0), 0);
    const double tau = 375.0e3 / (2.0 * 3.0 * 248.6);
    EXPECT_NEAR(r.Welds, std::sqrt(3.0) * tau / 360.0, 0.003);

    // The same throats in the FE (the web's line-load width is the sum of both web welds), the input listing and
    // the export of the welded connection; the web faces are the weld lines 2 and 6 of an I section.
    const LINE_LOAD_SOURCE source = Make_Line_Load_Source(Record, 0);
    EXPECT_DOUBLE_EQ(source.Weld_Throats[2] + source.Weld_Throats[6], 6.0);
    EXPECT_DOUBLE_EQ(source.Weld_Throats[0] + source.Weld_Throats[1], 12.0);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Write_Joint_Listing(Record, file, 1, 0);
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    for (const char* throat :
         {"a╬\\w1╬r = 6.0 mm", "a╬\\w3╬r = 6.0 mm", "a╬\\w4╬r = 3.0 mm", "a╬\\w5╬r = 3.0 mm", "a╬\\w8╬r = 6.0 mm"}) {
        EXPECT_NE(text.find(throat), std::string::npos) << throat;
    }
    auto connection = std::make_unique<WELD_CONNECTION>();
    Init_Weld_Connection(connection.get());
    Alloc_Weld_Load_Cases(connection.get(), Record.Combination_Count);
    ASSERT_EQ(Map_to_Connection_Export(&Record, connection.get()), 0);
    for (int slot = 0; slot < 8; ++slot) {
        const int w = connection->geometry.numbers[slot];
        EXPECT_DOUBLE_EQ(connection->geometry.throats[slot], w == 4 || w == 5 ? 3.0 : 6.0) << "w" << w;
    }
}

} // namespace
