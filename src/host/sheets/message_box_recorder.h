#pragma once
// Records message boxes instead of showing them, for tests of any layer.
//
//     MESSAGE_BOX_RECORDER recorder;          // installed from here on
//     recorder.Queue_Answer(ANSWER_NO);       // the next question is answered "no"
//     ... code that reports ...
//     EXPECT_EQ(recorder.Lines(), ...);       // each box as one line
//
// While a recorder lives, nothing reaches stderr. Destroying it puts back the
// implementation that was in force before; recorders nest.

#include "host/sheets/message_box.h"

#include <deque>
#include <string>
#include <vector>

enum MESSAGE_BOX_CALL : int
{
    MESSAGE_DRAWN, ///< Draw_Message or PrintMessage
    MESSAGE_SHOWN, ///< Show_Message
    MESSAGE_QUIT,  ///< Quit_Message (the box is empty)
    MESSAGE_ASKED, ///< Answer_is_Yes
};

struct RECORDED_MESSAGE
{
    MESSAGE_BOX_CALL Call = MESSAGE_DRAWN;
    MESSAGE_BOX Box;
    int Default_Answer = ANSWER_NO; ///< questions only
    int Answer = ANSWER_NO;         ///< questions only: the answer given
};

class MESSAGE_BOX_RECORDER
{
  public:
    MESSAGE_BOX_RECORDER();
    ~MESSAGE_BOX_RECORDER();
    MESSAGE_BOX_RECORDER(const MESSAGE_BOX_RECORDER&) = delete;
    MESSAGE_BOX_RECORDER& operator=(const MESSAGE_BOX_RECORDER&) = delete;

    /// Every call in order.
    const std::vector<RECORDED_MESSAGE>& Messages() const { return messages_; }
    /// The boxes drawn, shown and asked, each as the one line the console would get
    /// (code page 850); Quit_Message calls are left out.
    std::vector<std::string> Lines() const;
    /// The next question gets this answer; several queued answers are used in turn, and
    /// once they are used up each question gets its default answer.
    void Queue_Answer(int answer) { answers_.push_back(answer); }
    void Clear() { messages_.clear(); }

  private:
    friend struct MESSAGE_BOX_RECORDER_ACCESS;
    std::vector<RECORDED_MESSAGE> messages_;
    std::deque<int> answers_;
    const MESSAGE_BOX_OPS* previous_ops_ = nullptr;
    MESSAGE_BOX_RECORDER* previous_recorder_ = nullptr;
};
