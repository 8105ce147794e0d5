// The fire page: the joint temperature given or as a ratio of the section's, and the beam's fire data stored at
// every build.

#include "page_fixture.h"
#include "ui/pages/end_plate/end_plate_pages.h"

#include <cstdio>

namespace {

class FIRE_SHEET : public END_PLATE_PAGE_TEST
{};

TEST_F(FIRE_SHEET, TheNormalSituationIsNotedAndThePageStaysEditable)
{
    Record.Design_Situation = SITUATION_PERSISTENT;
    Build(Build_Fire_Sheet);
    Screenshot("fire_page");
    EXPECT_NE(Find_Text("aktuell nicht aktiviert"), nullptr);
    EXPECT_TRUE(Is_Active(Find_Switch(&Sheet_Ratio_Applies, VIEW_CHECK_BOX)));
    EXPECT_NE(Find_Text("Querschnittstemperatur"), nullptr);
    EXPECT_GT(Record.Fire.steel_temperature, 100.0); // 30 min of the standard fire
}

TEST_F(FIRE_SHEET, AGivenJointTemperatureIsAtLeastTwentyDegreesAndTheRatioBetweenTheLeastOfTheStandardAndOne)
{
    Sheet_Ratio_Applies = 1;
    Build(Build_Fire_Sheet);
    Type_into(&Sheet_Joint_Temperature_Ratio, "1,3");
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(Sheet_Joint_Temperature_Ratio, 1.0);
    // Below the bottom flange's 0.88 of EN 1993-1-2, D.3(4), no ratio is taken: 0 and the top flange's 0.616 become
    // 0.88.
    for (const char* below : {"0", "0,616"}) {
        Type_into(&Sheet_Joint_Temperature_Ratio, below);
        EXPECT_EQ(Edit_Once(), 1);
        EXPECT_NEAR(Sheet_Joint_Temperature_Ratio, 0.88, 1e-12) << below;
    }
    Click(Find_Switch(&Sheet_Ratio_Applies, VIEW_CHECK_BOX));
    EXPECT_EQ(Edit_Once(), 1);
    Build(Build_Fire_Sheet);
    Type_into(&Record.Joint_Temperature, "10");
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(Record.Joint_Temperature, 20.0);
    From_Sheet_Units();
    EXPECT_DOUBLE_EQ(Record.Joint_Temperature_Ratio, -1.0);
    EXPECT_DOUBLE_EQ(Record.Joint_Temperature, 20.0);
}

// Outside the fire situation the page shows the section temperature it computes: the joint's row beside it shows
// the ratio times that temperature, not the 0.0 °C the check leaves while it does not compute the joint.
TEST_F(FIRE_SHEET, TheJointTemperatureFollowsTheSectionTemperatureThePageShows)
{
    Record.Design_Situation = SITUATION_PERSISTENT;
    Record.Joint_Temperature = 0.0;
    Sheet_Ratio_Applies = 1;
    Sheet_Joint_Temperature_Ratio = 0.88;
    Build(Build_Fire_Sheet);
    Screenshot("fire_page_ratio");
    const double section = Record.Fire.steel_temperature;
    ASSERT_GT(section, 100.0);
    char section_text[16], joint_text[16];
    std::snprintf(section_text, sizeof section_text, "%6.1f", section);
    std::snprintf(joint_text, sizeof joint_text, "%6.1f", 0.88 * section);
    EXPECT_NE(Find_Text(section_text), nullptr);
    EXPECT_NE(Find_Text(joint_text), nullptr) << "the joint's row shows another state than the section's";
    EXPECT_EQ(Find_Text("   0.0"), nullptr);
}

} // namespace
