#pragma once
// Mouse and keys.
//
// The window system's events arrive through one queue; waiting for the next one sleeps
// (no CPU while idle). Tests feed a script of events in place of the window system's
// (Begin_Input_Script, Script_*): while a script runs, only scripted events arrive, and when
// it is used up every wait answers INPUT_SCRIPT_END at once, so that a test never hangs.
//
// After each event M_XPOS and M_YPOS hold the mouse position, M_LEFT and M_RIGHT the button
// states (1 pressed) and M_SCROLL the wheel steps (above 0 away from the user, below 0
// toward the user; the reader resets it to 0). Keys: 13 Enter, 27 Esc, 8 Backspace, 9 Tab,
// a typed character its code page 850 byte, every other key 256 plus its PC scan code.

#include <string>

extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;

enum KEY_CODE : int
{
    KEY_NONE = -1,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_SCAN = 256,
    KEY_F1 = KEY_SCAN + 59,
    KEY_HOME = KEY_SCAN + 71,
    KEY_UP = KEY_SCAN + 72,
    KEY_PAGE_UP = KEY_SCAN + 73,
    KEY_LEFT = KEY_SCAN + 75,
    KEY_RIGHT = KEY_SCAN + 77,
    KEY_END = KEY_SCAN + 79,
    KEY_DOWN = KEY_SCAN + 80,
    KEY_PAGE_DOWN = KEY_SCAN + 81,
    KEY_INSERT = KEY_SCAN + 82,
    KEY_DELETE = KEY_SCAN + 83,
    KEY_SHIFT_TAB = KEY_SCAN + 15,
};

enum INPUT_KIND : int
{
    INPUT_NONE = 0,
    INPUT_MOUSE_MOVE,
    INPUT_BUTTON_DOWN,
    INPUT_BUTTON_UP,
    INPUT_WHEEL,
    INPUT_KEY,
    INPUT_CLOSE,      ///< the user closes the window
    INPUT_TIMER,      ///< the host timer (NVOSetTimer) ticked
    INPUT_REDRAW,     ///< the window must be drawn again
    INPUT_SCRIPT_END, ///< a test's script is used up
};

enum MOUSE_BUTTON : int
{
    MOUSE_LEFT = 1,
    MOUSE_RIGHT = 2,
};

/// Modifier bits of INPUT_EVENT::Modifiers and getkeymask.
enum KEY_MODIFIER : int
{
    MODIFIER_SHIFT = 1,
    MODIFIER_CONTROL = 2,
    MODIFIER_ALT = 4,
};

struct INPUT_EVENT
{
    INPUT_KIND Kind = INPUT_NONE;
    int X = 0, Y = 0;  ///< mouse position (all kinds)
    int Button = 0;    ///< MOUSE_BUTTON of a press or release
    int Clicks = 1;    ///< 2 for the second press of a double click
    int Key = 0;       ///< KEY_CODE of a key
    int Wheel = 0;     ///< wheel steps, above 0 away from the user
    int Modifiers = 0; ///< KEY_MODIFIER bits
};

/// Waits for the next event (at most timeout_ms; below 0 without limit) and makes it
/// current in M_*. Answers 0 when the time ran out, else 1. The frame buffer is shown
/// before waiting.
int Wait_Input_Event(INPUT_EVENT* event, int timeout_ms);
/// A function that every wait without limit calls about every quarter second while no event comes, so that a
/// request to end the program (a signal) is answered also where the program waits for the mouse; null for none.
void Set_Input_Wait_Hook(void (*hook)());
/// Puts an event back in front of the queue, to be answered by the next wait. The button state it set is taken
/// back: after a press given back M_LEFT (or M_RIGHT) reads 0 until the press is taken again.
void Unget_Input_Event(const INPUT_EVENT& event);
/// 2 when the last press made current completed a double click, else 1.
int Last_Press_Clicks();
/// Drops every waiting event.
void Flush_Input_Events();

/// The event classes of GetNVOMessage's mask and answer.
enum EVENT_CLASS : int
{
    EVENTS_FLUSH = 1,          ///< with mask 1 alone: drop every waiting event and answer 0
    EVENTS_LEFT_BUTTON = 2,    ///< left press or release
    EVENTS_RIGHT_BUTTON = 8,   ///< right press or release
    EVENTS_MOUSE_MOVE = 0x20,  ///< mouse moves
    EVENTS_WHEEL = 0x4000,     ///< wheel
    EVENTS_KEY = 0x10000,      ///< keys
    EVENTS_TIMER = 0x80000,    ///< host timer, window redraws
    EVENTS_CLOSE = 0x40000000, ///< window closed (and the end of a test's script)
};
/// Waits for an event of a class in the mask, drops the others and answers the class of the
/// one that came; a key stays waiting for getkey. `buffer` may be null.
int GetNVOMessage(int mask, void* buffer);
/// Waits for the next mouse event (move, button, wheel) and answers its EVENT_CLASS.
int Get_Mouse_Event();

/// A waiting key without taking it, or -1; never waits.
int hitkey();
/// Takes the next key, waiting for one.
int getkey();
/// The modifier keys held now (KEY_MODIFIER bits).
int getkeymask();

/// Wheel events are passed on (1) or dropped (0); answers the previous setting.
int Set_MouseWheel_Activity(int active);
/// Keeps the mouse inside a rectangle (reported positions are clamped) until
/// Pop_Mouse_Move_Restriction; restrictions nest.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction();
/// Moves the mouse pointer.
void Init_Mouse_Position(int x, int y);

/// Mouse cursor shapes of setMouseCursor.
enum MOUSE_CURSOR : int
{
    CURSOR_NORMAL = 0,
    CURSOR_BUSY = 6,
    CURSOR_HAND = 18,
};
void setMouseCursor(int cursor);
/// Hides (-1) or shows (0) the mouse pointer; answers the previous state.
int msVisi(int state);

/// Scripted input for tests.
void Begin_Input_Script();
void End_Input_Script();
int Input_Script_Active();
void Script_Event(const INPUT_EVENT& event);
/// A move to (x, y), a press and a release there.
void Script_Click(int x, int y, int button = MOUSE_LEFT);
/// A second click at (x, y) that completes a double click.
void Script_Double_Click(int x, int y);
void Script_Move(int x, int y);
void Script_Press(int x, int y, int button = MOUSE_LEFT);
void Script_Release(int x, int y, int button = MOUSE_LEFT);
void Script_Key(int key, int modifiers = 0);
/// A text as the window system would send it: the program's code page 850 text goes out as
/// UTF-8 and comes back through the same conversion as typed text.
void Script_Text(const std::string& cp850);
/// A UTF-8 text as typed (u8"..." literals), one key a character.
void Script_UTF8_Text(const std::string& utf8);
void Script_Wheel(int x, int y, int steps);
/// The number of scripted events not yet taken.
int Script_Events_Left();
/// Called once when the script is used up, before the first INPUT_SCRIPT_END: a test looks
/// at the screen there (a screenshot of an open dialog). Null removes it.
void Set_Input_Script_End_Action(void (*action)());

/// The clipboard as code page 850 text: copies at most capacity - 1 bytes into the buffer
/// and answers the length; 0 when empty.
int NVOGetClipboardText(char* buffer, int capacity);
/// Puts a code page 850 text on the clipboard; answers 1 on success.
int NVOSetClipboardText(const char* text);
