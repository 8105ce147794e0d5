// Message boxes without a screen: each box becomes its lines on stderr, the first beginning a new line.

#include "host/sheets/message_box.h"
#include "host/sheets/message_box_text.h"
#include "host/system/code_page.h"

#include <cstdio>

namespace {

void Write_Lines(const std::string& text)
{
    std::fputs(Convert_CP850_to_UTF8(text).c_str(), stderr);
    std::fflush(stderr);
}

void Draw_on_Console(const MESSAGE_BOX& box)
{
    Write_Lines(Message_Box_as_Console_Text(box));
}

void Quit_on_Console() {}

int Ask_on_Console(const MESSAGE_BOX& box, int default_answer)
{
    Write_Lines(Question_as_Console_Text(box, default_answer));
    return default_answer;
}

constexpr MESSAGE_BOX_OPS Console_Ops = {
    .Draw = Draw_on_Console,
    .Show = Draw_on_Console,
    .Quit = Quit_on_Console,
    .Ask = Ask_on_Console,
};

} // namespace

const MESSAGE_BOX_OPS& Screenless_Message_Box_Ops()
{
    return Console_Ops;
}
