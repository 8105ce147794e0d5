// The results tab, read back from the items it lays into the view area: which rows it shows, where its one button
// stands, and when it warns that the joint does not hold.

#include "../../toolkit/view_area_fixture.h"
#include "end_plate/model/end_plate.h"
#include "standards/materials/bolt_tables.h"
#include "ui/pages/editor/results_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RESULTS_PAGE : public VIEW_AREA_TEST
{
  protected:
    END_PLATE Record;

    void Set_Combinations(int n, double total)
    {
        Record.Check_Contact_Pressure = 1; // every check on, as a new joint has them
        Record.Combination_Count = n;
        Record.Combination_Results.assign(n, COMBINATION_RESULT{});
        Record.Load_Increase_Results.assign(n, LOAD_INCREASE_RESULT{});
        for (COMBINATION_RESULT& result : Record.Combination_Results) {
            result.Total = total;
            result.Calculated = 1;
        }
        Record.Max_Utilisation = total;
    }

    std::list<VIEW_AREA_ITEM>& Items() { return Scrollable_View_Areas[Area].Items; }

    const VIEW_AREA_ITEM* Text(const std::string& text)
    {
        for (const VIEW_AREA_ITEM& item : Items()) {
            if (item.Kind == VIEW_TEXT && item.Text == text) {
                return &item;
            }
        }
        return nullptr;
    }
    int Count_Texts(const std::string& text)
    {
        int n = 0;
        for (const VIEW_AREA_ITEM& item : Items()) {
            n += item.Kind == VIEW_TEXT && item.Text == text;
        }
        return n;
    }
};

TEST_F(RESULTS_PAGE, ShowsGroupsAboveOnePercentAndTheirSubRowsOnlyBelowAShownMainRow)
{
    Set_Combinations(1, 0.8);
    COMBINATION_RESULT& result = Record.Combination_Results[0];
    result.Plate = 0.8;
    result.Plate_Stress = 0.7;
    result.Contact_Pressure = 0.005; // below 1 %: hidden
    result.Bolts = 0.004;            // hidden, and so are its sub-rows
    result.Bearing = 0.6;
    result.Welds = -0.5; // not possible: shown with the red bar and no percentage
    Build_Results_Page(Record, Area);
    EXPECT_NE(Text("Stirnplatte"), nullptr);
    EXPECT_NE(Text("Spannung"), nullptr);
    EXPECT_EQ(Text("Kontaktpressung"), nullptr);
    EXPECT_EQ(Text("Schrauben"), nullptr);
    EXPECT_EQ(Text("Lochleibung"), nullptr);
    ASSERT_NE(Text("Schweißnähte"), nullptr);
    const int welds_y = Text("Schweißnähte")->Y1;
    EXPECT_EQ(Text("Spannung")->Y1 - Text("Stirnplatte")->Y1, 17);
    for (const VIEW_AREA_ITEM& item : Items()) {
        if (item.Kind == VIEW_TEXT && item.Y1 == welds_y) {
            EXPECT_EQ(item.Text.find('%'), std::string::npos) << "a percentage on the impossible row";
        }
    }
    EXPECT_EQ(Count_Texts("xxxxxxxxxxxx"), 1);
    EXPECT_NE(Text("80%"), nullptr);
    EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

// The utilisations of the tab are those of the factored forces, as in the list: the tab says by which factor.
TEST_F(RESULTS_PAGE, AForceFactorOtherThanOneIsShownBesideTheHeadline)
{
    Set_Combinations(1, 1.2);
    Record.Force_Factor = 2.4;
    Build_Results_Page(Record, Area);
    EXPECT_NE(Text("Schnittgrößen mit Faktor 2.40"), nullptr);
    EXPECT_NE(Text("120%"), nullptr);
    Record.Force_Factor = 1.0;
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Text("Schnittgrößen mit Faktor 1.00"), nullptr);
}

TEST_F(RESULTS_PAGE, TheButtonStandsAtTheFirstFailedRowBeforeTheGoverningOne)
{
    Set_Combinations(3, 0.5);
    Record.Combination_Results[1].Total = -1.0;
    Record.Combination_Results[2].Total = 0.9;
    Record.Max_Utilisation = 0.9;
    Build_Results_Page(Record, Area);
    ASSERT_NE(Text("nicht ok, Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("maßgeb. Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("nicht ok, Lk anzeigen")->Y1, Text("Lastkombination 2")->Y1);

    Record.Combination_Results[1].Total = 0.4;
    Build_Results_Page(Record, Area);
    ASSERT_NE(Text("maßgeb. Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("maßgeb. Lk anzeigen")->Y1, Text("Lastkombination 3")->Y1);
}

// A run stopped after the first combination: the second was never calculated and says so, in place of a 0 % with
// an empty bar, and shows no group rows.
TEST_F(RESULTS_PAGE, ACombinationTheRunDidNotReachSaysNichtBerechnet)
{
    Set_Combinations(2, 0.5);
    Record.Combination_Results[0].Plate = 0.5;
    Record.Combination_Results[1] = COMBINATION_RESULT{};
    Record.Results_Error = 1;
    Build_Results_Page(Record, Area);
    ASSERT_NE(Text("nicht berechnet"), nullptr);
    EXPECT_EQ(Text("nicht berechnet")->Y1, Text("Lastkombination 2")->Y1);
    EXPECT_EQ(Count_Texts("nicht berechnet"), 1);
    EXPECT_EQ(Text("0%"), nullptr);
    EXPECT_EQ(Count_Texts("Stirnplatte"), 1) << "group rows of the combination never calculated";
}

// Two M16 bolts 30 mm apart, which the geometry check refuses: the tab names the pair below its total, in red.
TEST_F(RESULTS_PAGE, NamesTheBoltsThatStandTooClose)
{
    Set_Combinations(1, 0.5);
    Build_Results_Page(Record, Area);
    const std::string heading = "Schraubenabstände am Stirnblech nicht eingehalten (rot gezeichnet):";
    EXPECT_EQ(Text(heading), nullptr);
    Record.Plate.B = Record.Plate.L = 200.0;
    Record.Check_Bolt_Spacing = 1;
    Record.Bolt_Count = 2;
    for (int i = 0; i < 2; ++i) {
        Record.Bolts[i].X = 85.0 + 30.0 * i;
        Record.Bolts[i].Y = 100.0;
        Record.Bolts[i].Fastener.Size_Index = BOLT_M16;
        Check_Fastener(&Record.Bolts[i].Fastener, nullptr, 0);
    }
    Build_Results_Page(Record, Area);
    ASSERT_NE(Text(heading), nullptr);
    const VIEW_AREA_ITEM* pair = Text("Schraube 1 und 2: p = 30.0 mm < 2.4 d0 = 43.2 mm");
    ASSERT_NE(pair, nullptr);
    EXPECT_GT(pair->Y1, Text(heading)->Y1);
    EXPECT_GT(Text(heading)->Y1, Text("Gesamt")->Y1);
}

TEST_F(RESULTS_PAGE, WarnsBeyondTheToleranceOfThePrintOptions)
{
    Set_Combinations(1, 1.04);
    Record.Print_Options.tolerance_percent = 5.0;
    EXPECT_EQ(Joint_Not_Assured(Record), 0);
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
    Set_Combinations(1, 1.06);
    Record.Print_Options.tolerance_percent = 5.0;
    EXPECT_EQ(Joint_Not_Assured(Record), 1);
    Build_Results_Page(Record, Area);
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
    // The list judges the larger of the overall and the load-increase maximum and accepts an excess up to
    // 1 + 5/100 = 1.05 inclusive, as U = 1 holds without a tolerance: 1.05 is assured, 1.051, a load-increase
    // maximum of 1.2 and a load-increase search that failed (-1) are not, so the tab warns as well.
    Set_Combinations(1, 1.05);
    EXPECT_EQ(Joint_Not_Assured(Record), 0);
    Set_Combinations(1, 1.051);
    EXPECT_EQ(Joint_Not_Assured(Record), 1);
    Set_Combinations(1, 0.5);
    Record.Load_Increase = 1;
    Record.Max_Load_Increase_Utilisation = 1.2;
    EXPECT_EQ(Joint_Not_Assured(Record), 1);
    Record.Max_Load_Increase_Utilisation = -1.0;
    EXPECT_EQ(Joint_Not_Assured(Record), 1);
    Record.Max_Load_Increase_Utilisation = 0.8;
    EXPECT_EQ(Joint_Not_Assured(Record), 0);
    Record.Results_Error = 1;
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Count_Texts("XXXXXX"), 2); // headline and total
}

// The tab shows the list's judgement: a pass that leaves a condition of EN 1993-1-8 to the engineer says so, as the
// list's verdict does, at whatever detail the list is printed.
TEST_F(RESULTS_PAGE, APassWithAProvisoNamesIt)
{
    Set_Combinations(1, 0.5);
    Record.Combination_Results[0].Bolts = 0.5;
    // Broken between words into lines that the tab holds.
    const std::string line = "Nachweis erbracht, sofern die Bedingungen nach EC 3-1-8 separat";
    ASSERT_LE(line.size(), 64u);
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Text(line), nullptr);
    Record.Combination_Results[0].EC3_Conditions_Unmet = 1;
    Build_Results_Page(Record, Area);
    EXPECT_NE(Text(line), nullptr);
    EXPECT_NE(Text("nachgewiesen sind (s. Druckliste)"), nullptr);
    EXPECT_EQ(Joint_Not_Assured(Record), 0);
    // The longest proviso still fits the tab (a look by eye: build/screenshots/results_page_proviso.png).
    Record.Check_Plate_Stress = Record.Check_Section = Record.Check_Welds = 0;
    Build_Results_Page(Record, Area);
    Refresh_View_Area(Area);
    Screenshot("results_page_proviso");
    Record.Check_Plate_Stress = Record.Check_Section = Record.Check_Welds = 1;
    // A failure is the failure alone.
    Set_Combinations(1, 1.2);
    Record.Combination_Results[0].EC3_Conditions_Unmet = 1;
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Text(line), nullptr);
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

TEST_F(RESULTS_PAGE, NamesTheBoltsThatCannotBeFittedAndAssuresNothing)
{
    Set_Combinations(1, 0.669);
    Record.Bolt_Count = 8;
    for (int i = 4; i < 8; ++i) {
        Record.Bolts[i].Inside_Closed_Section = 1; // as the geometry check finds them
    }
    EXPECT_EQ(Joint_Not_Assured(Record), 1);
    Build_Results_Page(Record, Area);
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
    EXPECT_NE(Text("Schrauben 5, 6, 7, 8 innerhalb des Hohlprofils: ohne Montageöffnungen nicht einbaubar !!"),
              nullptr);
}

TEST_F(RESULTS_PAGE, ManyCombinationsShowOnlyTheirTotalsInTheLighterStyle)
{
    Set_Combinations(Results_Rows_Detail_Limit + 1, 0.5);
    for (COMBINATION_RESULT& result : Record.Combination_Results) {
        result.Plate = 0.5;
    }
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Text("Stirnplatte"), nullptr);
    const VIEW_AREA_ITEM* last = Text("Lastkombination 10001");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->X2, TEXT_PLAIN);
    EXPECT_EQ(Text("Lastkombination 1")->X2, TEXT_PLAIN);
}

// An exceeded resistance never reads as 100 % or less: above 1 the percentage is rounded up. Below 1 it is
// rounded as usual.
TEST_F(RESULTS_PAGE, AFailingUtilisationNeverShowsAsAHundredPercentOrLess)
{
    struct CASE
    {
        double utilisation;
        const char* shown;
    };
    for (const CASE& c : {CASE{1.004, "101%"}, CASE{1.0001, "101%"}, CASE{1.0, "100%"}, CASE{0.996, "100%"},
                          CASE{0.994, "99%"}, CASE{1.06, "106%"}}) {
        EXPECT_EQ(Utilisation_Percent(c.utilisation), c.shown) << c.utilisation;
    }
    Set_Combinations(1, 1.004);
    Build_Results_Page(Record, Area);
    EXPECT_EQ(Text("100%"), nullptr);
    EXPECT_EQ(Count_Texts("101%"), 3); // headline, combination and total
}

// With many combinations the total names the one that governs.
TEST_F(RESULTS_PAGE, TheTotalNamesTheGoverningCombination)
{
    Set_Combinations(202, 0.5);
    Record.Combination_Results[136].Total = 1.06;
    Record.Max_Utilisation = 1.06;
    Build_Results_Page(Record, Area);
    EXPECT_NE(Text("Gesamt (Lk 137)"), nullptr);
    EXPECT_EQ(Governing_Combination(Record), 137);
    // A larger load-increase utilisation governs as well.
    Record.Load_Increase_Results[3].Utilisation = 1.2;
    Record.Max_Load_Increase_Utilisation = 1.2;
    EXPECT_EQ(Governing_Combination(Record), 4);
}

TEST_F(RESULTS_PAGE, TheHeadlineTakesTheLargerMaximumOnceBothAreAvailable)
{
    Record.Max_Utilisation = 0.6;
    Record.Max_Load_Increase_Utilisation = 0.8;
    EXPECT_DOUBLE_EQ(Headline_Utilisation(Record), 0.8);
    Record.Max_Load_Increase_Utilisation = -1.0;
    EXPECT_DOUBLE_EQ(Headline_Utilisation(Record), -1.0);
}

} // namespace
