/*
 * Keeps a fixed table of group slots and one current index. Opening claims a slot and makes it
 * current, the reporter in messages.cpp then appends texts through Store_Message_in_Current_Group,
 * and showing or asking turns the entries into a sheet page, console lines or a host box. Closing
 * frees the entries but leaves the current index where it is, so texts stored after that are
 * dropped until a used slot is current again.
 */
#include "base/message_groups.h"

#include "base/counted_memory.h"
#include "host/sheets/message_box.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// Entries grow by this many at a time.
constexpr int Message_Group_Growth = 10;
/// Texts of this many characters or fewer are never dropped as repetitions.
constexpr std::size_t Shortest_Repeated_Text = 2;

// A slot is in use while free is 0. Entries lie at a fixed stride, and count never exceeds
// capacity.
struct MESSAGE_GROUP
{
    int free = 1;
    int count = 0;
    int capacity = 0;
    char* entries = nullptr; // counted block of capacity * Message_Group_Entry_Bytes
    std::array<char, Message_Group_Title_Limit + 1> title{};
    int symbol = Message_Group_No_Symbol;
};

std::array<MESSAGE_GROUP, Message_Group_Count> Groups;
// Slot 0 is current from the start but free, so nothing can be stored before the first
// Open_Message_Group.
int Current_Group = 0;

bool Is_Valid_Index(int index)
{
    return index >= 0 && index < Message_Group_Count;
}

/// The used group at index, or null.
MESSAGE_GROUP* Used_Group(int index)
{
    return Is_Valid_Index(index) && Groups[index].free == 0 ? &Groups[index] : nullptr;
}

// Does no range check: i must be below count, or equal to it once the store has made room. Entry 3
// starts at byte 1500.
char* Entry(MESSAGE_GROUP& group, int i)
{
    return group.entries + static_cast<std::size_t>(i) * Message_Group_Entry_Bytes;
}

// Compares only as many characters as text has, so the entry's line end does not disturb the
// match. With "Wert 12" stored, "Wert 1" counts as a repetition; in the reverse order both are
// kept.
bool Begins_an_Entry(MESSAGE_GROUP& group, const char* text)
{
    const std::size_t length = std::strlen(text);
    for (int i = 0; i < group.count; ++i) {
        if (std::strncmp(Entry(group, i), text, length) == 0) {
            return true;
        }
    }
    return false;
}

/// An entry as a box line: without its leading control pairs and its trailing line end.
std::string Box_Line(const char* entry)
{
    std::string line = Skip_Message_Control_Pairs(entry);
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

// Only prepares the box; the caller then draws it or asks with it.
void Fill_Box_with_Entries(MESSAGE_GROUP& group)
{
    Init_Message();
    for (int i = 0; i < group.count; ++i) {
        Fill_Message(Box_Line(Entry(group, i)).c_str());
    }
}

// Indexes the table directly, so callers must have checked that the slot is used.
void Show_Message_Group(int index, int mode)
{
    Set_Message_Mode(mode);
    MESSAGE_GROUP& group = Groups[index];
    // Without a page handler this answers 0 and the group goes on to the host box below.
    if (mode == Message_Mode_Sheet_Line && Show_Group_Page_on_Sheet(index) != 0) {
        return;
    }
    if (mode == Message_Mode_Console) {
        for (int i = 0; i < group.count; ++i) {
            // The console mode set above sends this to standard output. An entry has at most 499
            // characters, so it fits the message limit.
            Report_Message("%s", Entry(group, i));
        }
        return;
    }
    Fill_Box_with_Entries(group);
    if (group.symbol > 0) {
        Set_Message_Symbol(group.symbol, 1, 0, 0);
    }
    Draw_Message();
}

// The answer 0 means "no" as well as "not asked". Unlike showing a group, asking leaves the
// message mode as it is.
int Ask_Message_Group(int default_answer)
{
    MESSAGE_GROUP* group = Used_Group(Current_Group);
    if (group == nullptr || Messages_Are_Enabled() == 0 || Get_Message_Mode() == Message_Mode_Console) {
        return 0;
    }
    Fill_Box_with_Entries(*group);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_answer) == ANSWER_YES ? 1 : 0;
}

} // namespace

// The title needs no reset, because it starts empty, only used groups accept one and closing
// empties it. Capacity 0 makes the first store allocate.
int Open_Message_Group()
{
    for (int index = 0; index < Message_Group_Count; ++index) {
        MESSAGE_GROUP& group = Groups[index];
        if (group.free != 0) {
            group.free = 0;
            group.count = 0;
            group.capacity = 0;
            group.symbol = Message_Group_No_Symbol;
            Current_Group = index;
            return index;
        }
    }
    return -1;
}

// A negative index passes the first test and is answered as a free slot: -1 gives 1, 10 gives 2.
// On failure the current group stays.
int Select_Message_Group(int index)
{
    if (index > Message_Group_Count - 1) {
        return Message_Group_Bad_Index;
    }
    if (Used_Group(index) == nullptr) {
        return Message_Group_Free_Slot;
    }
    Current_Group = index;
    return Message_Group_Done;
}

int Set_Message_Group_Title(int index, const char* title)
{
    if (index > Message_Group_Count - 1) {
        return Message_Group_Bad_Index;
    }
    MESSAGE_GROUP* group = Used_Group(index);
    if (group == nullptr) {
        return Message_Group_Free_Slot;
    }
    std::snprintf(group->title.data(), group->title.size(), "%s", title != nullptr ? title : "");
    return Message_Group_Done;
}

// Also accepts a free slot, but opening resets the symbol, so set it after Open_Message_Group.
void Set_Message_Group_Symbol(int index, int symbol)
{
    if (Is_Valid_Index(index)) {
        Groups[index].symbol = symbol;
    }
}

int Get_Message_Group_Count(int index)
{
    const MESSAGE_GROUP* group = Used_Group(index);
    return group != nullptr ? group->count : 0;
}

int Get_Current_Message_Count()
{
    return Get_Message_Group_Count(Current_Group);
}

int Get_Current_Message_Group()
{
    return Current_Group;
}

// The pointer leads into the group's block. Storing another text may move that block and closing
// frees it, so do not keep the pointer across either.
const char* Get_Message_Group_Entry(int index, int entry)
{
    MESSAGE_GROUP* group = Used_Group(index);
    if (group == nullptr || entry < 0 || entry >= group->count) {
        return nullptr;
    }
    return Entry(*group, entry);
}

const char* Get_Message_Group_Title(int index)
{
    const MESSAGE_GROUP* group = Used_Group(index);
    return group != nullptr ? group->title.data() : nullptr;
}

void Close_Message_Group(int index)
{
    MESSAGE_GROUP* group = Used_Group(index);
    if (group == nullptr) {
        return;
    }
    group->title[0] = '\0';
    Free_Counted(group->entries);
    group->count = 0;
    group->capacity = 0;
    group->free = 1;
}

void Show_Numbered_Message_Group(int index, int mode)
{
    if (Used_Group(index) != nullptr && Messages_Are_Enabled() != 0) {
        Show_Message_Group(index, mode);
    }
}

void Show_Current_Message_Group(int mode)
{
    Show_Numbered_Message_Group(Current_Group, mode);
}

int Ask_Message_Group_Yes_Default()
{
    return Ask_Message_Group(ANSWER_YES);
}

int Ask_Message_Group_No_Default()
{
    return Ask_Message_Group(ANSWER_NO);
}

void Store_Message_in_Current_Group(const char* text)
{
    MESSAGE_GROUP* group = Used_Group(Current_Group);
    if (group == nullptr) {
        return;
    }
    // The length test also keeps an empty text from matching, since a comparison over 0 characters
    // succeeds with any entry.
    if (std::strlen(text) > Shortest_Repeated_Text && Begins_an_Entry(*group, text)) {
        return;
    }
    // Grows only when full: at 10 entries the block is resized to 20 entries, 10000 bytes.
    if (group->count == group->capacity) {
        const int capacity = group->capacity + Message_Group_Growth;
        group->entries = static_cast<char*>(
            Resize_Counted(group->entries, static_cast<std::size_t>(capacity) * Message_Group_Entry_Bytes, false));
        group->capacity = capacity;
    }
    // The text, cut so that its line end and the terminator fit into the entry.
    std::snprintf(Entry(*group, group->count), Message_Group_Entry_Bytes, "%.*s\n", Message_Group_Entry_Bytes - 2,
                  text);
    ++group->count;
}
