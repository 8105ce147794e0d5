// Scripted input: mouse state, keys, German text, the wheel and the end of a script.

#include "screen_fixture.h"

namespace {

using INPUT = SCREEN_TEST;

TEST_F(INPUT, EventsSetTheMouseStateInOrder)
{
    Script_Press(40, 50);
    Script_Wheel(40, 50, -2);
    Script_Release(41, 52);
    INPUT_EVENT event;
    ASSERT_EQ(Wait_Input_Event(&event, -1), 1);
    EXPECT_EQ(event.Kind, INPUT_BUTTON_DOWN);
    EXPECT_EQ((std::vector{M_XPOS, M_YPOS, M_LEFT}), (std::vector{40, 50, 1}));
    Wait_Input_Event(&event, -1);
    EXPECT_EQ(M_SCROLL, -2); // toward the user
    M_SCROLL = 0;
    Wait_Input_Event(&event, -1);
    EXPECT_EQ((std::vector{M_XPOS, M_YPOS, M_LEFT}), (std::vector{41, 52, 0}));
    Wait_Input_Event(&event, -1);
    EXPECT_EQ(event.Kind, INPUT_SCRIPT_END); // never a hang
}

TEST_F(INPUT, ADroppedReleaseStillLetsTheButtonGo)
{
    // A release that waits when a calculation drops the queue: the button is up afterwards, so that the next wait
    // for a release does not take the user's next click for it.
    Script_Press(40, 50);
    INPUT_EVENT press;
    Wait_Input_Event(&press, -1);
    INPUT_EVENT release = press;
    release.Kind = INPUT_BUTTON_UP;
    Unget_Input_Event(release);
    Flush_Input_Events();
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(INPUT, GermanTextArrivesAsCodePage850Keys)
{
    Script_UTF8_Text(reinterpret_cast<const char*>(u8"Maß ä"));
    Script_Key(KEY_ENTER);
    EXPECT_EQ(hitkey(), 'M');
    EXPECT_EQ(hitkey(), 'M'); // still waiting
    std::vector<int> keys;
    for (int i = 0; i < 6; ++i) {
        keys.push_back(getkey());
    }
    EXPECT_EQ(keys, (std::vector<int>{'M', 'a', 0xE1, ' ', 0x84, KEY_ENTER}));
    EXPECT_EQ(hitkey(), KEY_NONE);
    Script_Text("Öl");
    EXPECT_EQ(getkey(), 0x99);
    EXPECT_EQ(getkey(), 'l');
}

TEST_F(INPUT, MasksPickTheirEventsAndRestrictionsClampTheMouse)
{
    Script_Move(10, 10);
    Script_Key(KEY_ESCAPE);
    Script_Click(500, 500);
    EXPECT_EQ(GetNVOMessage(EVENTS_KEY, nullptr), EVENTS_KEY);
    EXPECT_EQ(getkey(), KEY_ESCAPE); // the key stays for getkey
    Init_Mouse_Move_Restriction(0, 0, 99, 99);
    EXPECT_EQ(GetNVOMessage(EVENTS_LEFT_BUTTON, nullptr), EVENTS_LEFT_BUTTON);
    EXPECT_EQ((std::vector{M_XPOS, M_YPOS}), (std::vector{99, 99}));
    EXPECT_EQ(GetNVOMessage(EVENTS_LEFT_BUTTON, nullptr), EVENTS_LEFT_BUTTON);
    EXPECT_EQ(M_LEFT, 0);
    Pop_Mouse_Move_Restriction();

    EXPECT_EQ(Set_MouseWheel_Activity(0), 1);
    Script_Wheel(1, 1, 3);
    Script_Key('x');
    INPUT_EVENT event;
    Wait_Input_Event(&event, -1);
    EXPECT_EQ(event.Kind, INPUT_KEY); // the wheel was dropped
    Set_MouseWheel_Activity(1);
}

} // namespace
