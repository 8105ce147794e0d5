// The question that stops a running calculation: only Esc asks it, and every waiting key is taken.

#include "end_plate/report/abort_question.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box_recorder.h"

#include <gtest/gtest.h>

namespace {

class ABORT_QUESTION : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(Init_Grafik_Mode_Sized(320, 240), 1) << Screen_Open_Error(); }
    static void TearDownTestSuite() { Exit_Grafik_Mode(); }
    void SetUp() override { Begin_Input_Script(); }
    void TearDown() override { End_Input_Script(); }
};

TEST_F(ABORT_QUESTION, Other_Keys_Are_Taken_without_a_Question)
{
    MESSAGE_BOX_RECORDER recorder;
    Script_Text("abc");
    EXPECT_EQ(Ask_Abort_Calculation(), 0);
    EXPECT_TRUE(recorder.Lines().empty());
    EXPECT_EQ(hitkey(), KEY_NONE);
    EXPECT_EQ(Ask_Abort_Calculation(), 0); // nothing waiting
}

TEST_F(ABORT_QUESTION, Esc_Asks_Until_the_Answer_Is_Yes)
{
    MESSAGE_BOX_RECORDER recorder;
    recorder.Queue_Answer(ANSWER_NO);
    recorder.Queue_Answer(ANSWER_YES);
    Script_Key(KEY_ESCAPE);
    Script_Key(KEY_ESCAPE);
    Script_Key('x');
    EXPECT_EQ(Ask_Abort_Calculation(), 1);
    ASSERT_EQ(recorder.Lines().size(), 2u);
    EXPECT_NE(recorder.Lines()[0].find("Soll die Berechnung abgebrochen werden ?"), std::string::npos);
    EXPECT_EQ(getkey(), 'x'); // the key behind the answered Esc stays for the next poll
}

} // namespace
