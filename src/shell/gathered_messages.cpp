/*
 * Swaps in a table of message box functions whose draw call stores lines, while show, quit and ask
 * pass straight on to the table that stood before. All scopes share one gathering and count their
 * depth: the outermost installs and restores the table, inner ones only add to the same lines.
 */
#include "shell/gathered_messages.h"

#include "host/screen/input.h"

#include <algorithm>
#include <vector>

namespace {

struct GATHERING
{
    const MESSAGE_BOX_OPS* Shown_by = nullptr;
    std::vector<std::string> Lines;
    int Depth = 0;
};
GATHERING Gathering;

void Gather(const MESSAGE_BOX& box)
{
    for (const std::string& line : box.Lines) {
        // Whole lines are compared: boxes with A, B and then B, C gather A, B, C.
        if (std::find(Gathering.Lines.begin(), Gathering.Lines.end(), line) == Gathering.Lines.end()) {
            Gathering.Lines.push_back(line);
        }
    }
}
void Show(const MESSAGE_BOX& box)
{
    Gathering.Shown_by->Show(box);
}
void Quit()
{
    Gathering.Shown_by->Quit();
}
int Ask(const MESSAGE_BOX& box, int default_answer)
{
    return Gathering.Shown_by->Ask(box, default_answer);
}
constexpr MESSAGE_BOX_OPS Gathering_Ops{Gather, Show, Quit, Ask};

/// The keys typed before the box opens, in their order; none while a test's script feeds the input, whose events
/// come in the order the test wrote them.
std::vector<int> Take_Typed_Keys()
{
    std::vector<int> keys;
    if (Input_Script_Active()) {
        return keys;
    }
    while (hitkey() >= 0) {
        keys.push_back(getkey());
    }
    return keys;
}

void Put_Back(const std::vector<int>& keys)
{
    // Put back last key first, because the key returned last is read first: 1, 2 goes back as 2, 1
    // and is read as 1, 2.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT_EVENT event;
        event.Kind = INPUT_KEY;
        event.Key = *key;
        Unget_Input_Event(event);
    }
}

} // namespace

GATHERED_MESSAGE_BOXES::GATHERED_MESSAGE_BOXES() : previous_(nullptr)
{
    // An inner scope leaves previous_ null, which its destructor never reads.
    if (Gathering.Depth++ == 0) {
        Gathering.Lines.clear();
        previous_ = Install_Message_Box_Ops(&Gathering_Ops);
        Gathering.Shown_by = previous_ ? previous_ : &Screenless_Message_Box_Ops();
    }
}

GATHERED_MESSAGE_BOXES::~GATHERED_MESSAGE_BOXES()
{
    if (--Gathering.Depth != 0) {
        return;
    }
    // The former table returns even when no line was gathered.
    Install_Message_Box_Ops(previous_);
    if (Gathering.Lines.empty()) {
        return;
    }
    MESSAGE_BOX box;
    box.Lines = Gathering.Lines;
    const std::vector<int> typed_before = Take_Typed_Keys();
    Gathering.Shown_by->Draw(box);
    Put_Back(typed_before);
}

const std::vector<std::string>& GATHERED_MESSAGE_BOXES::Lines() const
{
    return Gathering.Lines;
}
