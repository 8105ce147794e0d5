/*
 * Drives the message reporting functions and checks where each text ends up: in a recorded box, on
 * captured stdout, in a message group or in a sheet handler. The mode, the console fallback, the
 * handlers and the groups are state shared by the whole process, so the fixture resets them around
 * each test. Boxes never open; the recorder keeps them and can be given answers in advance.
 * Console output is taken between CaptureStdout and GetCapturedStdout, and a group has to be
 * opened before texts can be collected in it.
 */
#include "base/message_groups.h"
#include "base/messages.h"
#include "host/sheets/message_box_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Every test starts with messages on, mode 0, no fallback, no open group and a recorder for the boxes.
class Messages : public ::testing::Test
{
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after each test. The state it sets lives outside the fixture object, so a
    // test that left messages disabled or a handler installed would change the outcome of the next
    // one.
    static void Reset()
    {
        Enable_Messages();
        Set_Message_Mode(Message_Mode_Box);
        Set_Message_Console_Fallback(0);
        Set_Sheet_Message_Handlers({});
        for (int i = 0; i < Message_Group_Count; ++i) {
            Close_Message_Group(i);
        }
    }
    /// The texts of the boxes shown so far, one line per box.
    std::vector<std::string> Box_Lines() const { return recorder.Lines(); }

    MESSAGE_BOX_RECORDER recorder;
};

TEST_F(Messages, FramesDropTheirControlPairInTheBox)
{
    Report_Error(Message_Mode_Current, "Elementindex nicht vorhanden");
    Report_Warning(Message_Mode_Box, "%d Schrauben", 3);
    Report_Hint_in_Current_Mode("Wert %.1f", 2.5);
    // The frame supplies the word in front and the closing mark: an exclamation mark for errors
    // and warnings, a full stop for hints. Callers therefore pass their text without end
    // punctuation.
    EXPECT_EQ(Box_Lines(), (std::vector<std::string>{"FEHLER: Elementindex nicht vorhanden!", "WARNUNG: 3 Schrauben!",
                                                     "HINWEIS: Wert 2.5."}));
}

TEST_F(Messages, NumbersCarryThreeExponentDigits)
{
    // The C library alone writes 1e-05 here. The message functions widen the exponent to three
    // digits, unlike Print_to_Optional_File, which leaves it at two.
    Report_Message("eps = %g", 0.00001);
    EXPECT_EQ(Box_Lines(), std::vector<std::string>{"eps = 1e-005"});
}

TEST_F(Messages, LongTextsAreCut)
{
    const std::string long_text(700, 'x');
    Report_Message("%s", long_text.c_str());
    Report_Hint(Message_Mode_Box, "%s", long_text.c_str());
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[0].Box.Lines[0], std::string(500, 'x'));
    // The limit counts the hidden pair: 2 characters for the pair, 9 for the prefix and 489 of the
    // text make 500. The closing full stop falls beyond the cut.
    EXPECT_EQ(recorder.Messages()[1].Box.Lines[0], "HINWEIS: " + std::string(489, 'x'))
        << "the framed text, control pair included, is cut to 500 characters";
}

TEST_F(Messages, PercentSignsReachEveryDestinationUnchanged)
{
    // The finished text still contains %d. A destination that used it as a format a second time
    // would look for an argument that is not there, so it has to be passed on as plain data.
    const char* caller_text = "Ausnutzung 100%d";
    Report_Error(Message_Mode_Box, "%s", caller_text);
    EXPECT_EQ(Box_Lines(), std::vector<std::string>{"FEHLER: Ausnutzung 100%d!"});

    ::testing::internal::CaptureStdout();
    Report_Error(Message_Mode_Console, "%s", caller_text);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "FEHLER: Ausnutzung 100%d!\n");

    const int group = Open_Message_Group();
    Report_Error(Message_Mode_Group, "%s", caller_text);
    EXPECT_STREQ(Get_Message_Group_Entry(group, 0), "^bFEHLER: Ausnutzung 100%d!\n") << "a group keeps the pair";
    Show_Numbered_Message_Group(group, Message_Mode_Box);
    EXPECT_EQ(Box_Lines().back(), "FEHLER: Ausnutzung 100%d!");
    EXPECT_EQ(Get_Message_Mode(), Message_Mode_Box);
}

TEST_F(Messages, ModeForOneMessageIsRestored)
{
    Set_Message_Mode(Message_Mode_Dropped);
    ::testing::internal::CaptureStdout();
    // Both leading pairs disappear on the console. The mode given here holds for this one message,
    // so the next one meets the dropped mode again and prints nothing.
    Report_Message_in_Mode(Message_Mode_Console, "^b^2Zeile");
    Report_Message("verworfen");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Zeile\n");
    EXPECT_EQ(Get_Message_Mode(), Message_Mode_Dropped);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(Messages, DisabledMessagesDoNothing)
{
    // Opened while messages are still enabled, so that the count of 0 at the end means the text
    // was refused and not that the group was missing.
    const int group = Open_Message_Group();
    Disable_Messages();
    Report_Message("weg");
    Report_Error(Message_Mode_Box, "weg");
    Collect_Message("weg");
    Show_Numbered_Message_Group(group, Message_Mode_Box);
    // The answer is 0 although the default is yes: with messages disabled the default answer does
    // not apply.
    EXPECT_EQ(Ask_Message_Group_Yes_Default(), 0);
    EXPECT_TRUE(recorder.Messages().empty());
    EXPECT_EQ(Get_Message_Group_Count(group), 0);
}

TEST_F(Messages, ConsoleFallbackSwitchesTheModeForGood)
{
    Set_Message_Console_Fallback(1);
    ::testing::internal::CaptureStdout();
    Report_Message("Konsole");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Konsole\n");
    // The fallback changes the mode itself, not just the route of one message. Later messages in
    // the current mode go to the console until the mode is set again.
    EXPECT_EQ(Get_Message_Mode(), Message_Mode_Console);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(Messages, ConsoleLinesAreUtf8)
{
    ::testing::internal::CaptureStdout();
    Report_Message_in_Mode(Message_Mode_Console, "Größe");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the letter e is one.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Gr\xC3\xB6\xC3\x9F"
                                                        "e\n");
}

TEST_F(Messages, SheetLinesGoToTheInstalledHandler)
{
    // The handler is a lambda without captures, so the list it fills has to be static. Clearing it
    // keeps lines of an earlier run in the same process out of the comparison.
    static std::vector<std::string> drawn;
    drawn.clear();
    SHEET_MESSAGE_HANDLERS handlers;
    handlers.draw_sheet_line = [](const char* text) { drawn.emplace_back(text); };
    // A position away from the start shows that selecting the sheet line mode moves it back there.
    Set_Sheet_Line_Position({99, 99});
    Set_Message_Mode(Message_Mode_Sheet_Line);
    EXPECT_EQ(Get_Sheet_Line_Position().x, Sheet_Line_Start.x);
    EXPECT_EQ(Get_Sheet_Line_Position().y, Sheet_Line_Start.y);

    Report_Message("^bohne Handler");
    EXPECT_EQ(Box_Lines(), std::vector<std::string>{"ohne Handler"}) << "without a sheet the box serves";
    Set_Sheet_Message_Handlers(handlers);
    Report_Message("^bmit Handler");
    EXPECT_EQ(drawn, std::vector<std::string>{"^bmit Handler"}) << "the sheet line interprets the pairs itself";
}

TEST_F(Messages, GroupDropsRepetitionsOfLongerTexts)
{
    const int group = Open_Message_Group();
    ASSERT_EQ(group, 0);
    Collect_Message("Schraube 1 zu kurz");
    Collect_Message("Schraube 1 zu kurz");
    Collect_Message("Schraube 1"); // an entry begins with it
    Collect_Message("ab");
    Collect_Message("ab");
    // Five calls leave three entries: the long text is stored once, its repetition and its
    // beginning are dropped, and the short "ab" is stored both times.
    EXPECT_EQ(Get_Message_Group_Count(group), 3);
    EXPECT_STREQ(Get_Message_Group_Entry(group, 2), "ab\n");

    for (int i = 0; i < 25; ++i) {
        Collect_Message("Zeile %d von 25", i);
    }
    EXPECT_EQ(Get_Current_Message_Count(), 28) << "entries grow past their first capacity";

    const std::string long_text(700, 'x');
    Collect_Message("%s", long_text.c_str());
    // Index 28 is the entry just added after the 28 before it. It holds 498 letters and the line
    // end, and the terminator fills byte 500.
    EXPECT_EQ(std::string(Get_Message_Group_Entry(group, 28)).size(), static_cast<std::size_t>(499))
        << "an entry is cut so that its line end and terminator fit into 500 bytes";
}

TEST_F(Messages, GroupSlotsAndTheirStatusAnswers)
{
    for (int i = 0; i < Message_Group_Count; ++i) {
        EXPECT_EQ(Open_Message_Group(), i);
    }
    // With every slot taken the answer is -1, which is no valid index, so callers have to check it
    // before using the group.
    EXPECT_EQ(Open_Message_Group(), -1);
    Close_Message_Group(4);
    EXPECT_EQ(Select_Message_Group(4), Message_Group_Free_Slot);
    EXPECT_EQ(Select_Message_Group(10), Message_Group_Bad_Index);
    EXPECT_EQ(Select_Message_Group(3), Message_Group_Done);
    EXPECT_EQ(Set_Message_Group_Title(3, std::string(250, 'T').c_str()), Message_Group_Done);
    EXPECT_EQ(std::string(Get_Message_Group_Title(3)).size(), static_cast<std::size_t>(Message_Group_Title_Limit));
    EXPECT_EQ(Open_Message_Group(), 4) << "the lowest free slot";
    EXPECT_EQ(Get_Message_Group_Count(11), 0);
}

TEST_F(Messages, CollectingIntoAFreeSlotLosesTheText)
{
    // No group is open after the reset. The text is neither stored nor shown in a box instead, and
    // the caller gets no sign of it.
    Collect_Message("verloren");
    EXPECT_EQ(Get_Current_Message_Count(), 0);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(Messages, GroupShownAsOneBoxWithItsSymbol)
{
    const int group = Open_Message_Group();
    Set_Message_Group_Symbol(group, 3);
    Collect_Message("^bErste Zeile");
    Collect_Message("Zweite Zeile");
    Show_Current_Message_Group(Message_Mode_Box);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    const MESSAGE_BOX& box = recorder.Messages()[0].Box;
    EXPECT_EQ(box.Lines, (std::vector<std::string>{"Erste Zeile", "Zweite Zeile"}));
    EXPECT_EQ(box.Symbol, 3);

    ::testing::internal::CaptureStdout();
    Show_Current_Message_Group(Message_Mode_Console);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Erste Zeile\n\nZweite Zeile\n\n")
        << "the console prints each stored line end as well";
}

TEST_F(Messages, GroupAskedAsQuestion)
{
    Open_Message_Group();
    Collect_Message("Weiterrechnen?");
    // One answer is queued for three questions. The first takes it and returns 0 against its yes
    // default; the other two fall back on their defaults, 0 and 1.
    recorder.Queue_Answer(ANSWER_NO);
    EXPECT_EQ(Ask_Message_Group_Yes_Default(), 0);
    EXPECT_EQ(Ask_Message_Group_No_Default(), 0) << "unanswered, the default answer";
    EXPECT_EQ(Ask_Message_Group_Yes_Default(), 1);
    ASSERT_EQ(recorder.Messages().size(), 3u);
    EXPECT_EQ(recorder.Messages()[0].Default_Answer, ANSWER_YES);
    EXPECT_EQ(recorder.Messages()[1].Default_Answer, ANSWER_NO);

    Set_Message_Mode(Message_Mode_Console);
    EXPECT_EQ(Ask_Message_Group_Yes_Default(), 0) << "the console never asks";
    // The count stays at 3, so the console mode answered without opening a box.
    EXPECT_EQ(recorder.Messages().size(), 3u);
}

} // namespace
