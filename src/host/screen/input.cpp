/*
 * Turns SDL events, or a test's script, into one stream of INPUT_EVENTs and keeps the global mouse
 * state in step with it. Translate fills State.Pending from SDL, and Next_Event takes from there
 * or, while a script runs, from State.Script. Wait_Input_Event is the gate for both: it drops
 * unwanted wheel events, settles close requests, clamps the position and only then publishes the
 * event in M_*. The blocking readers, such as GetNVOMessage and getkey, loop over it, while hitkey
 * only looks into the queues. Begin_Input_Script empties both queues, so script events must be
 * added after it.
 */
#include "host/screen/input.h"

#include "host/screen/screen.h"
#include "host/screen/screen_internal.h"
#include "host/system/code_page.h"
#include "host/system/timer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

// Make_Current writes all five from the event just taken. A queued event does not show here yet,
// except that a flush applies the button changes it drops.
int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

struct RESTRICTION
{
    // Inclusive corners with X1 <= X2 and Y1 <= Y2, which std::clamp in Restrict requires.
    int X1, Y1, X2, Y2;
};

struct INPUT_STATE
{
    std::deque<INPUT_EVENT> Pending; ///< translated or put back, answered first
    std::deque<INPUT_EVENT> Script;
    bool Scripted = false;
    bool Wheel_Active = true;
    // As of the last key press or release translated; mouse events are stamped with it.
    int Modifiers = 0;
    // A stack: only the last entry applies, and it is not intersected with those below.
    std::vector<RESTRICTION> Restrictions;
    void (*Script_End_Action)() = nullptr;
};

INPUT_STATE State;
// Set by presses only, so it can still be read after the release.
int Press_Clicks = 1;

int Modifiers_of(Uint16 mod)
{
    return ((mod & KMOD_SHIFT) ? MODIFIER_SHIFT : 0) | ((mod & KMOD_CTRL) ? MODIFIER_CONTROL : 0) |
           ((mod & KMOD_ALT) ? MODIFIER_ALT : 0);
}

/// The key of a key press that no text event reports; KEY_NONE when the text event will.
int Key_of(const SDL_Keysym& key)
{
    // Keeps the low five bits of a letter: SDLK_c is 0x63, and 0x63 & 0x1F is 3.
    constexpr int Control_Mask = 0x1F;
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KEY_ENTER;
    case SDLK_ESCAPE:
        return KEY_ESCAPE;
    case SDLK_BACKSPACE:
        return KEY_BACKSPACE;
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) ? KEY_SHIFT_TAB : KEY_TAB;
    case SDLK_UP:
        return KEY_UP;
    case SDLK_DOWN:
        return KEY_DOWN;
    case SDLK_LEFT:
        return KEY_LEFT;
    case SDLK_RIGHT:
        return KEY_RIGHT;
    case SDLK_HOME:
        return KEY_HOME;
    case SDLK_END:
        return KEY_END;
    case SDLK_PAGEUP:
        return KEY_PAGE_UP;
    case SDLK_PAGEDOWN:
        return KEY_PAGE_DOWN;
    case SDLK_INSERT:
        return KEY_INSERT;
    case SDLK_DELETE:
        return KEY_DELETE;
    default:
        break;
    }
    // SDL numbers F1 to F10 consecutively, as the key codes do: F5 gives 256 + 59 + 4 = 319. F11
    // and F12 fall through to KEY_NONE.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        return KEY_F1 + (key.sym - SDLK_F1);
    }
    // With Control held no text arrives: Ctrl+C gives 3, Ctrl+V 22, as on a terminal.
    if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return static_cast<int>(key.sym) & Control_Mask;
    }
    return KEY_NONE;
}

// The event carries the current mouse position because Make_Current copies the position of every
// kind of event; left at 0, a key would move the mouse to the corner.
void Push_Key(int key, int modifiers)
{
    INPUT_EVENT event;
    event.Kind = INPUT_KEY;
    event.Key = key;
    event.Modifiers = modifiers;
    event.X = M_XPOS;
    event.Y = M_YPOS;
    State.Pending.push_back(event);
}

/// A click into the window gives it the keyboard, where no window manager does: after another program's window
/// closed (a second editor refused on the same position, a tool), the keys would else go nowhere.
void Take_Focus_on_Click(Uint32 window_id)
{
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) == 0) {
        SDL_SetWindowInputFocus(window);
    }
}

/// Translates one window-system event into State.Pending (none, one or several events).
void Translate(const SDL_Event& raw)
{
    // Position and modifiers are preset for the kinds that bring none of their own, such as wheel
    // and close.
    INPUT_EVENT event;
    event.X = M_XPOS;
    event.Y = M_YPOS;
    event.Modifiers = State.Modifiers;
    // The wake event's number is a run-time value, so it cannot be a case label below. It only has
    // the frame shown and queues nothing.
    if (raw.type == screen_internal::Wake_Event_Type()) {
        screen_internal::Present_Now();
        return;
    }
    switch (raw.type) {
    case SDL_MOUSEMOTION:
        event.Kind = INPUT_MOUSE_MOVE;
        event.X = raw.motion.x;
        event.Y = raw.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons must stop here: Make_Current and Class_of take whatever is not the left
        // button for the right one.
        if (raw.button.button != SDL_BUTTON_LEFT && raw.button.button != SDL_BUTTON_RIGHT) {
            return;
        }
        if (raw.type == SDL_MOUSEBUTTONDOWN) {
            Take_Focus_on_Click(raw.button.windowID);
        }
        event.Kind = raw.type == SDL_MOUSEBUTTONDOWN ? INPUT_BUTTON_DOWN : INPUT_BUTTON_UP;
        event.Button = raw.button.button == SDL_BUTTON_LEFT ? MOUSE_LEFT : MOUSE_RIGHT;
        event.X = raw.button.x;
        event.Y = raw.button.y;
        event.Clicks = std::max<int>(1, raw.button.clicks);
        break;
    case SDL_MOUSEWHEEL:
        event.Kind = INPUT_WHEEL;
        // A flipped wheel reports the opposite sign, so it is negated to keep "above 0 is away
        // from the user". Purely sideways scrolling has y = 0 and gives no event.
        event.Wheel = raw.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -raw.wheel.y : raw.wheel.y;
        if (event.Wheel == 0) {
            return;
        }
        break;
    case SDL_KEYDOWN: {
        // Noted before the key is queued, so that the key carries the modifiers of its own press.
        State.Modifiers = Modifiers_of(raw.key.keysym.mod);
        const int key = Key_of(raw.key.keysym);
        // Printable characters give KEY_NONE here and arrive through SDL_TEXTINPUT; queueing them
        // here as well would enter them twice.
        if (key != KEY_NONE) {
            Push_Key(key, State.Modifiers);
        }
        return;
    }
    case SDL_KEYUP:
        State.Modifiers = Modifiers_of(raw.key.keysym.mod);
        return;
    case SDL_TEXTINPUT: {
        // German input arrives as UTF-8; the program reads code page 850.
        const std::string text = Convert_UTF8_to_CP850(raw.text.text);
        for (const char byte : text) {
            // The cast keeps bytes above 127 positive where char is signed: ä is 0x84 in code page
            // 850 and must give 132, not -124.
            Push_Key(static_cast<unsigned char>(byte), State.Modifiers);
        }
        return;
    }
    case SDL_QUIT:
        event.Kind = INPUT_CLOSE;
        break;
    case SDL_WINDOWEVENT:
        // An uncovered window is repainted from the frame buffer right here; the caller gets no
        // event for it.
        if (raw.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Mark_Screen_Changed();
            screen_internal::Present_Now();
        }
        return;
    default:
        return;
    }
    State.Pending.push_back(event);
}

/// The next event of the window system or the script, after at most timeout_ms.
void (*Input_Wait_Hook)() = nullptr;
/// How often a wait without limit calls the hook, ms.
constexpr int Input_Wait_Hook_Period_ms = 250;

// Answers false only when the caller's own time limit ran out. A timer tick, a missing window and
// the end of the script all count as events.
bool Next_Event(INPUT_EVENT* event, int timeout_ms)
{
    if (State.Scripted) {
        if (State.Script.empty()) {
            // The action is cleared before it is called, so it runs once even if it waits for
            // input itself and comes through here again.
            if (void (*action)() = std::exchange(State.Script_End_Action, nullptr)) {
                action();
            }
            event->Kind = INPUT_SCRIPT_END;
            event->X = M_XPOS;
            event->Y = M_YPOS;
            return true;
        }
        *event = State.Script.front();
        State.Script.pop_front();
        return true;
    }
    const int timer = Get_Host_Timer_Period();
    // The host timer matters only if it is due before the caller's limit. With a period of 100 and
    // a limit of 500 the wait ends after 100 ms as INPUT_TIMER; with a limit of 50 it ends after
    // 50 ms with false.
    const bool ticks = timer > 0 && (timeout_ms < 0 || timer < timeout_ms);
    const int wait = ticks ? timer : timeout_ms;
    const Uint32 start = SDL_GetTicks();
    // A raw event may translate into nothing, so the loop goes on until something is queued or the
    // time is up.
    while (State.Pending.empty()) {
        // Checked on every round, because the hook or a translated event may have ended the
        // graphics mode meanwhile. Without a window SDL would have nothing to deliver.
        if (!Grafik_Mode_Active()) {
            event->Kind = INPUT_CLOSE;
            return true;
        }
        screen_internal::Present_Now();
        SDL_Event raw;
        int got;
        if (wait < 0 && Input_Wait_Hook != nullptr) {
            got = SDL_WaitEventTimeout(&raw, Input_Wait_Hook_Period_ms);
            if (!got) {
                Input_Wait_Hook();
                continue;
            }
        } else if (wait < 0) {
            got = SDL_WaitEvent(&raw);
        } else {
            // Measured from the start, so that events yielding nothing do not prolong the wait:
            // after 30 of 100 ms, 70 are left. At 0 or below the queue is still polled once, which
            // makes a timeout of 0 a plain look.
            const int left = wait - static_cast<int>(SDL_GetTicks() - start);
            got = left > 0 ? SDL_WaitEventTimeout(&raw, left) : SDL_PollEvent(&raw);
        }
        if (got) {
            Translate(raw);
        } else if (wait >= 0 && static_cast<int>(SDL_GetTicks() - start) >= wait) {
            if (!ticks) {
                return false;
            }
            event->Kind = INPUT_TIMER;
            event->X = M_XPOS;
            event->Y = M_YPOS;
            return true;
        }
    }
    *event = State.Pending.front();
    State.Pending.pop_front();
    return true;
}

// Clamps every kind of event, keys and timer ticks included, since each of them sets M_XPOS and
// M_YPOS.
void Restrict(INPUT_EVENT* event)
{
    if (State.Restrictions.empty()) {
        return;
    }
    const RESTRICTION& r = State.Restrictions.back();
    event->X = std::clamp(event->X, r.X1, r.X2);
    event->Y = std::clamp(event->Y, r.Y1, r.Y2);
}

void Make_Current(const INPUT_EVENT& event)
{
    M_XPOS = event.X;
    M_YPOS = event.Y;
    const int pressed = event.Kind == INPUT_BUTTON_DOWN ? 1 : 0;
    if (event.Kind == INPUT_BUTTON_DOWN || event.Kind == INPUT_BUTTON_UP) {
        (event.Button == MOUSE_LEFT ? M_LEFT : M_RIGHT) = pressed;
    }
    if (event.Kind == INPUT_BUTTON_DOWN) {
        Press_Clicks = event.Clicks;
    }
    if (event.Kind == INPUT_WHEEL) {
        // Steps add up until the reader resets the sum: two events of 1 and one of -1 leave 1.
        M_SCROLL += event.Wheel;
    }
}

// The answers are single bits, so that GetNVOMessage can test them against its mask. The end of a
// script falls under EVENTS_CLOSE by the default branch.
int Class_of(const INPUT_EVENT& event)
{
    switch (event.Kind) {
    case INPUT_MOUSE_MOVE:
        return EVENTS_MOUSE_MOVE;
    case INPUT_BUTTON_DOWN:
    case INPUT_BUTTON_UP:
        return event.Button == MOUSE_LEFT ? EVENTS_LEFT_BUTTON : EVENTS_RIGHT_BUTTON;
    case INPUT_WHEEL:
        return EVENTS_WHEEL;
    case INPUT_KEY:
        return EVENTS_KEY;
    case INPUT_TIMER:
    case INPUT_REDRAW:
        return EVENTS_TIMER;
    default:
        return EVENTS_CLOSE;
    }
}

/// Moves what the window system has waiting into State.Pending without waiting.
void Poll_Waiting()
{
    // Real events must not mix with a running script.
    if (State.Scripted || !Grafik_Mode_Active()) {
        return;
    }
    // A calculation asks for keys now and then: the busy animation's frames show meanwhile.
    screen_internal::Present_Now();
    SDL_Event raw;
    while (SDL_PollEvent(&raw)) {
        Translate(raw);
    }
}

// Searches in the order in which the events will be taken, put-back ones before the script. The
// pointer leads into a queue and holds only until that queue changes.
const INPUT_EVENT* First_Key()
{
    for (const INPUT_EVENT& event : State.Pending) {
        if (event.Kind == INPUT_KEY) {
            return &event;
        }
    }
    if (State.Scripted) {
        for (const INPUT_EVENT& event : State.Script) {
            if (event.Kind == INPUT_KEY) {
                return &event;
            }
        }
    }
    return nullptr;
}

} // namespace

namespace screen_internal {

// Script, restrictions and modifiers stay as they are.
void Reset_Input_State()
{
    State.Pending.clear();
    M_LEFT = M_RIGHT = M_SCROLL = 0;
}

} // namespace screen_internal

void Set_Input_Wait_Hook(void (*hook)())
{
    Input_Wait_Hook = hook;
}

int Wait_Input_Event(INPUT_EVENT* event, int timeout_ms)
{
    INPUT_EVENT next;
    for (;;) {
        // Next_Event does not look at Pending while a script runs, so an event put back is taken
        // here first; otherwise the script would overtake it.
        if (!State.Pending.empty() && State.Scripted) {
            next = State.Pending.front();
            State.Pending.pop_front();
        } else if (!Next_Event(&next, timeout_ms)) {
            return 0;
        }
        // Dropped before Make_Current, so M_SCROLL does not count it.
        if (next.Kind == INPUT_WHEEL && !State.Wheel_Active) {
            continue;
        }
        // With a window up, the close handler decides: a yes ends the whole program here, a no
        // resumes the wait, and the caller sees neither. Without a window INPUT_CLOSE is passed
        // on.
        if (next.Kind == INPUT_CLOSE && Grafik_Mode_Active()) {
            if (Ask_Close_Handler()) {
                Exit_Grafik_Mode();
                std::exit(0);
            }
            continue;
        }
        break;
    }
    // Clamped first, so that M_XPOS and M_YPOS agree with the event handed out.
    Restrict(&next);
    Make_Current(next);
    if (event) {
        *event = next;
    }
    return 1;
}

void Unget_Input_Event(const INPUT_EVENT& event)
{
    // The event has not happened yet for whoever waits next: a press given back leaves its button up until it is
    // taken again, so that a wait for the release does not swallow it.
    if (event.Kind == INPUT_BUTTON_DOWN || event.Kind == INPUT_BUTTON_UP) {
        (event.Button == MOUSE_LEFT ? M_LEFT : M_RIGHT) = event.Kind == INPUT_BUTTON_DOWN ? 0 : 1;
    }
    // The last event put back is the first taken, so several must be given back in reverse order.
    // Position, wheel sum and click count are not taken back.
    State.Pending.push_front(event);
}

int Last_Press_Clicks()
{
    return Press_Clicks;
}

void Flush_Input_Events()
{
    // Fetches what SDL still holds, so that those events are dropped too.
    Poll_Waiting();
    // The events are dropped, the buttons' state is not: a release dropped here would leave a button held that
    // the user let go, and the next wait for its release would swallow the user's next click.
    for (const INPUT_EVENT& event : State.Pending) {
        if (event.Kind == INPUT_BUTTON_DOWN || event.Kind == INPUT_BUTTON_UP) {
            (event.Button == MOUSE_LEFT ? M_LEFT : M_RIGHT) = event.Kind == INPUT_BUTTON_DOWN ? 1 : 0;
        }
    }
    // Only Pending is emptied; the events of a script remain.
    State.Pending.clear();
}

int GetNVOMessage(int mask, void* /*buffer*/)
{
    // Compared as a whole, not as a bit: combined with other classes, EVENTS_FLUSH drops nothing
    // and the call waits.
    if (mask == EVENTS_FLUSH) {
        Flush_Input_Events();
        return 0;
    }
    for (;;) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        const int kind = Class_of(event);
        // Answered whatever the mask says: a used-up script gives this event on every wait, and
        // the loop would never end.
        if (event.Kind == INPUT_SCRIPT_END) {
            return EVENTS_CLOSE;
        }
        if (kind & mask) {
            if (event.Kind == INPUT_KEY) {
                Unget_Input_Event(event);
            }
            return kind;
        }
    }
}

int Get_Mouse_Event()
{
    return GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_RIGHT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_WHEEL, nullptr);
}

int hitkey()
{
    Poll_Waiting();
    const INPUT_EVENT* key = First_Key();
    return key ? key->Key : KEY_NONE;
}

// Events passed over on the way to a key are lost to later readers, but they have already updated
// M_*. The end of a script reads as Esc.
int getkey()
{
    for (;;) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        if (event.Kind == INPUT_KEY) {
            return event.Key;
        }
        if (event.Kind == INPUT_SCRIPT_END) {
            return KEY_ESCAPE;
        }
    }
}

int getkeymask()
{
    if (!State.Scripted && Grafik_Mode_Active()) {
        // The live keyboard state, which may be ahead of the events not yet translated.
        return Modifiers_of(static_cast<Uint16>(SDL_GetModState()));
    }
    return State.Modifiers;
}

int Set_MouseWheel_Activity(int active)
{
    const int previous = State.Wheel_Active ? 1 : 0;
    State.Wheel_Active = active != 0;
    return previous;
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    // Any two opposite corners will do: (50, 40) and (10, 20) are stored as (10, 20)-(50, 40).
    State.Restrictions.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Pop_Mouse_Move_Restriction()
{
    if (!State.Restrictions.empty()) {
        State.Restrictions.pop_back();
    }
}

void Init_Mouse_Position(int x, int y)
{
    // Set at once, so the new position can be read without waiting for a mouse event; a
    // restriction does not clamp it.
    M_XPOS = x;
    M_YPOS = y;
    if (!State.Scripted && screen_internal::Window()) {
        SDL_WarpMouseInWindow(screen_internal::Window(), x, y);
    }
}

void setMouseCursor(int cursor)
{
    if (!screen_internal::Window()) {
        return;
    }
    // Created on the first call that finds a window, then reused. A shape the system cannot supply
    // is null and leaves the cursor as it was.
    static SDL_Cursor* busy = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    static SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* shape = cursor == CURSOR_BUSY ? busy : cursor == CURSOR_HAND ? hand : arrow;
    if (shape) {
        SDL_SetCursor(shape);
    }
}

int msVisi(int state)
{
    static int current = 0;
    const int previous = current;
    // Remembered even without a window, so the answer stays right for a caller that restores it
    // later.
    current = state < 0 ? -1 : 0;
    if (screen_internal::Window()) {
        SDL_ShowCursor(current < 0 ? SDL_DISABLE : SDL_ENABLE);
    }
    return previous;
}

void Begin_Input_Script()
{
    State.Scripted = true;
    State.Script.clear();
    // Real events already queued would otherwise be answered before the script.
    State.Pending.clear();
    State.Modifiers = 0;
}

void End_Input_Script()
{
    State.Scripted = false;
    State.Script.clear();
    State.Pending.clear();
}

int Input_Script_Active()
{
    return State.Scripted ? 1 : 0;
}

void Script_Event(const INPUT_EVENT& event)
{
    State.Script.push_back(event);
}

void Script_Move(int x, int y)
{
    INPUT_EVENT event;
    event.Kind = INPUT_MOUSE_MOVE;
    event.X = x;
    event.Y = y;
    Script_Event(event);
}

void Script_Press(int x, int y, int button)
{
    INPUT_EVENT event;
    event.Kind = INPUT_BUTTON_DOWN;
    event.X = x;
    event.Y = y;
    event.Button = button;
    Script_Event(event);
}

void Script_Release(int x, int y, int button)
{
    INPUT_EVENT event;
    event.Kind = INPUT_BUTTON_UP;
    event.X = x;
    event.Y = y;
    event.Button = button;
    Script_Event(event);
}

void Script_Click(int x, int y, int button)
{
    Script_Move(x, y);
    Script_Press(x, y, button);
    Script_Release(x, y, button);
}

void Script_Double_Click(int x, int y)
{
    Script_Click(x, y);
    Script_Press(x, y);
    // Marks the press just added, so this must come before the release is appended.
    State.Script.back().Clicks = 2;
    Script_Release(x, y);
}

void Script_Key(int key, int modifiers)
{
    INPUT_EVENT event;
    event.Kind = INPUT_KEY;
    event.Key = key;
    event.Modifiers = modifiers;
    // The key takes the position of the scripted event before it: after a click at (40, 30) it
    // also sits at (40, 30) and does not move the mouse.
    event.X = State.Script.empty() ? M_XPOS : State.Script.back().X;
    event.Y = State.Script.empty() ? M_YPOS : State.Script.back().Y;
    Script_Event(event);
}

void Script_Text(const std::string& cp850)
{
    Script_UTF8_Text(Convert_CP850_to_UTF8(cp850));
}

void Script_UTF8_Text(const std::string& utf8)
{
    for (const char byte : Convert_UTF8_to_CP850(utf8)) {
        Script_Key(static_cast<unsigned char>(byte));
    }
}

void Script_Wheel(int x, int y, int steps)
{
    INPUT_EVENT event;
    event.Kind = INPUT_WHEEL;
    event.X = x;
    event.Y = y;
    event.Wheel = steps;
    Script_Event(event);
}

int Script_Events_Left()
{
    return static_cast<int>(State.Script.size());
}

void Set_Input_Script_End_Action(void (*action)())
{
    State.Script_End_Action = action;
}

int NVOGetClipboardText(char* buffer, int capacity)
{
    if (!buffer || capacity < 1) {
        return 0;
    }
    // From here on the buffer holds a valid empty text, whichever way the function returns.
    buffer[0] = '\0';
    if (!Grafik_Mode_Active() || !SDL_HasClipboardText()) {
        return 0;
    }
    char* utf8 = SDL_GetClipboardText();
    const std::string text = Convert_UTF8_to_CP850(utf8 ? utf8 : "");
    // SDL allocated the text, so SDL must free it; it has been converted into a copy by now.
    SDL_free(utf8);
    // One byte is kept for the terminating zero: a capacity of 10 takes 9 bytes of a longer text.
    // With one byte a character, the cut cannot split one.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int NVOSetClipboardText(const char* text)
{
    if (!Grafik_Mode_Active() || !text) {
        return 0;
    }
    // SDL answers 0 on success, which becomes 1 here.
    return SDL_SetClipboardText(Convert_CP850_to_UTF8(text).c_str()) == 0 ? 1 : 0;
}
