// The standards page driven by scripted mouse and keys on the default joint.

#include "host/sheets/message_box_recorder.h"
#include "page_fixture.h"
#include "standards/materials/bolt_tables.h"
#include "ui/pages/end_plate/end_plate_pages.h"

namespace {

class NORMS_PAGE : public END_PLATE_PAGE_TEST
{
  protected:
    void Build_Page() { Build(Build_Norms_Sheet); }
};

TEST_F(NORMS_PAGE, TheFireSituationHidesTheEditionAndShowsTheFireFactor)
{
    Build_Page();
    Screenshot("norms_page");
    EXPECT_NE(Find_Switch(&Record.Edition, VIEW_CHOICE_LIST), nullptr);
    EXPECT_NE(Find_Number(&Record.Partial_Factors.Gamma_M0), nullptr);
    EXPECT_EQ(Count_Text("(Raumtemperatur)"), 0);

    Click(Find_Text("Brandfall EN 1993-1-2, 4.2", VIEW_RADIO_BUTTON));
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(Record.Design_Situation, SITUATION_FIRE);
    Build_Page();
    Screenshot("norms_page_fire");
    EXPECT_EQ(Find_Switch(&Record.Edition, VIEW_CHOICE_LIST), nullptr);
    EXPECT_EQ(Find_Number(&Record.Partial_Factors.Gamma_M0), nullptr);
    EXPECT_NE(Find_Number(&Record.Partial_Factors.Gamma_M_fi), nullptr);
    EXPECT_EQ(Count_Text("(Raumtemperatur)"), 2);
}

TEST_F(NORMS_PAGE, TheEditionNamesTheClauseAndTheCheckModeGreysTheChecks)
{
    Record.Edition = EDITION_2025;
    Record.Check_Mode = CHECK_MODE_FE_ONLY;
    Record.Force_Factor = 1.5;
    Build_Page();
    EXPECT_NE(Find_Text("Standard EN 1993-1-1, 8.2", VIEW_RADIO_BUTTON), nullptr);
    // The factor of the data file is kept and shown: a reset to 1 gave the editor another verdict than the list.
    EXPECT_DOUBLE_EQ(Record.Force_Factor, 1.5);
    EXPECT_NE(Find_Text("Faktorisierung der Schnittgrößen mit 1.50"), nullptr);
    for (const int* check :
         {&Record.Check_Plate_Stress, &Record.Check_Section, &Record.Check_Welds, &Record.Check_Bolts}) {
        EXPECT_FALSE(Is_Active(Find_Switch(check, VIEW_CHECK_BOX)));
    }
    Record.Check_Mode = CHECK_MODE_PLASTIC;
    Build_Page();
    EXPECT_TRUE(Is_Active(Find_Switch(&Record.Check_Plate_Stress, VIEW_CHECK_BOX)));
    EXPECT_EQ(Find_Switch(&Record.Plate_Check_Plastic, VIEW_RADIO_BUTTON), nullptr);
    EXPECT_FALSE(Is_Active(Find_Switch(&Record.Load_Increase, VIEW_CHECK_BOX)));
}

TEST_F(NORMS_PAGE, SingleWeldsAndTubesHideTheWeldRows)
{
    Record.Weld_Layout = WELD_SINGLE_FILLETS;
    Build_Page();
    EXPECT_EQ(Find_Number(&Record.Weld.Throat), nullptr);
    Record.Weld_Layout = WELD_ALL_ROUND;
    Record.Profile.type = PROFILE_CHS;
    Build_Page();
    EXPECT_NE(Find_Number(&Record.Weld.Throat), nullptr);
    EXPECT_EQ(Find_Switch(&Record.Neglect_Short_Welds, VIEW_CHECK_BOX), nullptr);
}

TEST_F(NORMS_PAGE, TypedValuesReachTheRecordInItsUnitsAndNonsenseIsRefused)
{
    Build_Page();
    Type_into(&Sheet_Contact_Percent, "40");
    EXPECT_EQ(Edit_Once(), 1);
    Type_into(&Sheet_Contact_Percent, "150"); // held at 100 %
    EXPECT_EQ(Edit_Once(), 1);
    From_Sheet_Units();
    EXPECT_DOUBLE_EQ(Record.Contact_Fraction, 1.0);
    To_Sheet_Units();
    EXPECT_DOUBLE_EQ(Sheet_Contact_Percent, 100.0);

    Build_Page();
    const double throat = Record.Weld.Throat;
    MESSAGE_BOX_RECORDER messages;
    Type_into(&Record.Weld.Throat, "vier");
    Edit_Once();
    EXPECT_DOUBLE_EQ(Record.Weld.Throat, throat);
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines().front().find("keine Zahl"), std::string::npos);
}

} // namespace

namespace {

// Nothing of the page covers another, whatever the bolt: the blue notes of a large wrench size ("Edelstahl A80:
// HV-Schraube", "planmäßig vorgespannt") once stood on "Schraubengewinde in der Scherfuge" where no fitted-bolt row
// came between. Every class, a small and a large size, both wrench sizes, fitted and slip-resistant where offered.
TEST_F(NORMS_PAGE, NoBoltNoteCoversAnotherItem)
{
    constexpr int Sizes[] = {3, 8, 12};
    for (int grade = BOLT_CLASS_4_6; grade <= BOLT_CLASS_STAINLESS_80; ++grade) {
        for (const int size : Sizes) {
            for (const int large : {0, 1}) {
                for (const int extra : {0, 1}) {
                    Set_End_Plate_Defaults(&Record);
                    To_Sheet_Units();
                    FASTENER& bolt = Record.Bolt_Template;
                    bolt.Grade_Index = grade;
                    bolt.Size_Index = size;
                    bolt.Preloadable = large;
                    bolt.Fitted_Bolt = extra;
                    bolt.Slip_Resistant = extra;
                    Build_Page();
                    Build_Page(); // the fields adjust the switches they do not offer on the first build
                    for (const std::string& overlap : Overlapping_Items()) {
                        ADD_FAILURE() << "class " << grade << ", size " << size << ", large " << large << ", extra "
                                      << extra << ": " << overlap;
                    }
                }
            }
        }
    }
}

} // namespace
