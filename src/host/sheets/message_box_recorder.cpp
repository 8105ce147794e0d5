/*
 * Stands in for the installed message boxes and appends each call to the messages of the active
 * recorder. The table's functions get no object pointer, so they reach the recorder through
 * Active_Recorder, which the constructor sets and the destructor puts back. Nested recorders must
 * therefore end in the reverse order of their creation.
 */
#include "host/sheets/message_box_recorder.h"

#include "host/sheets/message_box_text.h"

namespace {

MESSAGE_BOX_RECORDER* Active_Recorder = nullptr;

} // namespace

struct MESSAGE_BOX_RECORDER_ACCESS
{
    static void Record(MESSAGE_BOX_CALL call, const MESSAGE_BOX& box)
    {
        RECORDED_MESSAGE message;
        message.Call = call;
        message.Box = box;
        Active_Recorder->messages_.push_back(std::move(message));
    }

    static int Ask(const MESSAGE_BOX& box, int default_answer)
    {
        MESSAGE_BOX_RECORDER& recorder = *Active_Recorder;
        int answer = default_answer;
        // A queued answer beats the default and is used once, with any nonzero value taken as yes;
        // with none queued, default_answer is returned as it came.
        if (!recorder.answers_.empty()) {
            answer = recorder.answers_.front() != ANSWER_NO ? ANSWER_YES : ANSWER_NO;
            recorder.answers_.pop_front();
        }
        RECORDED_MESSAGE message;
        message.Call = MESSAGE_ASKED;
        message.Box = box;
        message.Default_Answer = default_answer;
        message.Answer = answer;
        recorder.messages_.push_back(std::move(message));
        return answer;
    }

    static void Draw(const MESSAGE_BOX& box) { Record(MESSAGE_DRAWN, box); }
    static void Show(const MESSAGE_BOX& box) { Record(MESSAGE_SHOWN, box); }
    static void Quit() { Record(MESSAGE_QUIT, MESSAGE_BOX{}); }

    static constexpr MESSAGE_BOX_OPS Ops = {.Draw = Draw, .Show = Show, .Quit = Quit, .Ask = Ask};
};

// Keeps the table and the recorder in force before replacing them, which is what lets an inner
// recorder hand back to the outer one.
MESSAGE_BOX_RECORDER::MESSAGE_BOX_RECORDER()
    : previous_ops_(Install_Message_Box_Ops(&MESSAGE_BOX_RECORDER_ACCESS::Ops)), previous_recorder_(Active_Recorder)
{
    Active_Recorder = this;
}

MESSAGE_BOX_RECORDER::~MESSAGE_BOX_RECORDER()
{
    Active_Recorder = previous_recorder_;
    Install_Message_Box_Ops(previous_ops_);
}

std::vector<std::string> MESSAGE_BOX_RECORDER::Lines() const
{
    std::vector<std::string> lines;
    for (const RECORDED_MESSAGE& message : messages_) {
        if (message.Call == MESSAGE_ASKED) {
            lines.push_back(Question_as_Line(message.Box, message.Answer));
        } else if (message.Call != MESSAGE_QUIT) {
            lines.push_back(Message_Box_as_Line(message.Box));
        }
    }
    return lines;
}
