/*
 * Raises signals in the test process and follows them from the installed handler, which leaves
 * them pending, to the sheet, whose answer either drops the signal or calls the exit function. The
 * message box recorder stands in for the user. A real floating-point fault takes another path and
 * ends the process at once, so it runs as a death test.
 */
#include "base/signals.h"
#include "host/sheets/message_box_recorder.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <csignal>
#include <string>
#include <vector>

namespace {

int Exit_Calls = 0;

void Record_Exit()
{
    ++Exit_Calls;
}

class Signals : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Exit_Calls = 0;
        Install_Signal_Handler(Record_Exit);
    }
    void TearDown() override
    {
        // Signal dispositions belong to the whole process; without the reset the handler would
        // stay in force for later tests.
        for (int system_signal : {SIGABRT, SIGQUIT, SIGFPE, SIGINT}) {
            std::signal(system_signal, SIG_DFL);
        }
        Set_Signal_Sheet(nullptr);
    }
    MESSAGE_BOX_RECORDER recorder;
};

TEST_F(Signals, InterruptIsRecordedAndIgnoredOnRequest)
{
    std::raise(SIGINT);
    EXPECT_EQ(Signal_Pending(), 1);
    EXPECT_EQ(Get_Signal_Number(), Signal_Interrupt);

    recorder.Queue_Answer(ANSWER_YES);
    Show_Signal_Sheet();
    EXPECT_EQ(Signal_Pending(), 0);
    EXPECT_EQ(Exit_Calls, 0) << "ignored, the program goes on";
    EXPECT_EQ(recorder.Lines(), std::vector<std::string>{"SIGNAL EMPFANGEN: TYP: CONTROL C Signal ignorieren: [Ja]"});

    Show_Signal_Sheet();
    EXPECT_EQ(recorder.Messages().size(), 1u) << "nothing pending, nothing shown";
}

TEST_F(Signals, WithoutAnAnswerTheExitFunctionEndsTheProgram)
{
    std::raise(SIGQUIT);
    Show_Signal_Sheet();
    EXPECT_EQ(Exit_Calls, 1);
    // No answer was queued, and the recorder then reports [Nein], which leads to the exit
    // function.
    EXPECT_EQ(recorder.Lines().back(), "SIGNAL EMPFANGEN: TYP: CONTROL BREAK Signal ignorieren: [Nein]");
}

TEST_F(Signals, AnInstalledSheetAnswers)
{
    // Static, so that the lambda can write to it without a capture.
    static std::string shown;
    Set_Signal_Sheet([](const char* type_text) {
        shown = type_text;
        return Signal_Answer_End;
    });
    std::raise(SIGFPE); // sent, not a fault of the processor: it carries no code
    Show_Signal_Sheet();
    EXPECT_EQ(shown, "TYP:");
    EXPECT_EQ(Exit_Calls, 1);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(SignalTypes, TypeTexts)
{
    EXPECT_STREQ(Get_Signal_Type_Text(Signal_Abort, 5), "TYP: ABNORMAL TERM.");
    EXPECT_STREQ(Get_Signal_Type_Text(Signal_Float, Float_Code_Zero_Divide), "TYP: ZERODIVIDE");
    EXPECT_STREQ(Get_Signal_Type_Text(Signal_Float, Float_Code_Explicitly_Generated), "TYP: EXPLICITGEN FLOAT-OP");
    EXPECT_STREQ(Get_Signal_Type_Text(Signal_Float, 137), "TYP:");
}

TEST(SignalsDeathTest, AProcessorFaultEndsTheProgramWithItsType)
{
    // The block runs in a child process, so the unmasked exception and the handler do not reach
    // the other tests. Without feenableexcept the division would just give infinity; volatile
    // keeps it from being computed at compile time.
    EXPECT_EXIT(
        {
            Install_Signal_Handler(Record_Exit);
            feenableexcept(FE_DIVBYZERO);
            volatile double zero = 0;
            volatile double quotient = 1 / zero;
            (void)quotient;
        },
        ::testing::KilledBySignal(SIGFPE), "SIGNAL EMPFANGEN: TYP: ZERODIVIDE");
}

} // namespace
