/*
 * Draws rows of bitmap buttons and runs the mouse loop that turns a press on one of them into a
 * command number. Track_Icon_Toolbar finds the button under the mouse and hands over to
 * Follow_Button, or to Run_Sub_Toolbar when the button has a panel, which in turn calls
 * Track_Icon_Toolbar for the panel's own row. A command of 0 means that none was taken. Button
 * faces go through Draw_Toolbar_Button, which falls back to a labelled face when the bitmap can't
 * be drawn. The loops block until they end, and they share one tooltip.
 */
#include "ui/toolkit/icon_toolbar.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/system/timer.h"
#include "ui/toolkit/note_box.h"
#include "ui/toolkit/screen_services.h"

#include <algorithm>
#include <cstring>

int Toolbar_Background_Fill = 1;

namespace {

constexpr int Button_Width = 42, Button_Height = 37;
constexpr int Source_Normal = 51, Source_Hover = 89, Source_Disabled = 127, Source_Pressed = 165;
constexpr int Transparent = 192; // r = g = b of the strip's transparent grey
/// The timer wakes the tracking loop so that a resting mouse shows its tooltip; a tenth of a
/// second is quick to the eye and keeps the loop idle in between.
constexpr int Tracking_Timer_ms = 100;
/// A tooltip keeps 4 px clear of the screen edge.
constexpr int Tooltip_Screen_Margin = 4;

// The strip holds one column per command and one row per state, so source_x alone selects a
// button's four images. Columns lie 43 px apart and rows 38 px, one more than the button's size:
// the normal image covers rows 51 to 87 and the hover image starts at 89.
TOOLBAR_BUTTON Main_Button(int offset_x, int source_x, int command, const char* tooltip)
{
    TOOLBAR_BUTTON b;
    b.Width = Button_Width;
    b.Height = Button_Height;
    b.Normal = {source_x, Source_Normal};
    b.Hover = {source_x, Source_Hover};
    b.Disabled = {source_x, Source_Disabled};
    b.Pressed = {source_x, Source_Pressed};
    b.Offset_X = offset_x;
    b.Offset_Y = 6;
    b.Command = command;
    b.Tooltip = tooltip;
    return b;
}

ICON_TOOLBAR Make_Main_Toolbar()
{
    ICON_TOOLBAR t;
    t.X = 300;
    t.Y = 3;
    t.X2 = 525;
    t.Y2 = 42;
    t.Bitmap_File = "Buttons.bmp";
    t.Buttons = {
        Main_Button(-10, 302, COMMAND_NATIONAL_ANNEX, "nationaler Anhang zum EC"),
        Main_Button(45, 259, COMMAND_PRINT_SETTINGS, "Druckeinstellung"),
        Main_Button(90, 216, COMMAND_PREVIEW, "Vorschau"),
        Main_Button(135, 1, COMMAND_PRINT, "drucken"),
        Main_Button(180, 44, COMMAND_PLOT, "plotten"),
        Main_Button(225, 87, COMMAND_SAVE, "sichern"),
        Main_Button(270, 130, COMMAND_HELP, "Hilfe"),
        Main_Button(305, 173, COMMAND_END, "Ende"),
    };
    // Counted after the list is filled so that both agree; the drawing and tracking loops here
    // walk the list itself.
    t.Button_Count = static_cast<int>(t.Buttons.size());
    return t;
}

/// A label short enough for a button face: the main toolbar's commands have their own, any
/// other button the first word of its tooltip.
std::string Fallback_Label(const TOOLBAR_BUTTON& button)
{
    struct LABEL
    {
        int Command;
        const char* Text;
    };
    static constexpr LABEL labels[] = {{COMMAND_NATIONAL_ANNEX, "NA"}, {COMMAND_PRINT_SETTINGS, "Einst."},
                                       {COMMAND_PREVIEW, "Vorsch."},   {COMMAND_PRINT, "Druck"},
                                       {COMMAND_PLOT, "Plot"},         {COMMAND_SAVE, "Sich."},
                                       {COMMAND_HELP, "Hilfe"},        {COMMAND_END, "Ende"}};
    for (const LABEL& label : labels) {
        if (label.Command == button.Command) {
            return label.Text;
        }
    }
    // Without a blank or newline find_first_of answers npos, and substr then takes the whole
    // tooltip.
    return button.Tooltip.substr(0, button.Tooltip.find_first_of(" \n"));
}

/// Without the strip bitmap a button is a quiet face with the first word of its tooltip,
/// so that the toolbar stays usable.
void Draw_Fallback_Face(int x1, int y1, int x2, int y2, const TOOLBAR_BUTTON& button, int state)
{
    // A disabled button keeps the normal face and shows its state by the text colour alone.
    const int face = state == BUTTON_HOVER ? look::Accent_Light : state == BUTTON_PRESSED ? look::Accent : look::Face;
    pxFgc(face);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    pxFgc(state == BUTTON_HOVER ? look::Accent : look::Border);
    pxFrame(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    const std::string word = Fallback_Label(button);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    // The label is clipped to the part of the face that also lies in the current view, so a long
    // word can't run over the neighbouring button. The old view is read first and set again at the
    // end; otherwise later drawing would stay clipped to this button.
    pxView(std::max(cx1, x1 + 2), cy1, std::min(cx2, x2 - 2), cy2);
    Pop_RFont(FONT_SMALL);
    pxFgc(state == BUTTON_DISABLED ? look::Text_Inactive : state == BUTTON_PRESSED ? WHITE_CI : look::Text);
    pxBTxt(x1 + 2, y1, x2 - 2, y2, word.c_str(), static_cast<int>(word.size()), PLACE_CENTRE_X | PLACE_MIDDLE);
    Push_RFont();
    pxView(cx1, cy1, cx2, cy2);
}

// The button's outermost pixels don't count as a hit. With the toolbar at x 300, offset 45 and
// width 42 the image covers 345 to 386, and mx must be 346 to 385.
bool Strictly_Inside(const ICON_TOOLBAR& t, const TOOLBAR_BUTTON& b, int mx, int my)
{
    const int x1 = t.X + b.Offset_X, y1 = t.Y + b.Offset_Y;
    return x1 < mx && mx < x1 + b.Width - 1 && y1 < my && my < y1 + b.Height - 1;
}

// Unlike the button test, this one includes the edges of the rectangle.
bool On_Toolbar(const ICON_TOOLBAR& t, int mx, int my)
{
    return mx >= t.X && mx <= t.X2 && my >= t.Y && my <= t.Y2;
}

// The one tooltip on the screen: Saved is the handle of the screen area beneath it, 0 while none
// is shown.
struct TOOLTIP
{
    int Saved = 0;
} Tooltip;

// Does nothing when no tooltip is up, so every way out of the tracking can call it. Clearing Saved
// keeps the same area from being restored twice.
void Hide_Tooltip()
{
    if (Tooltip.Saved > 0) {
        Restore_Screen_Rectangle(Tooltip.Saved);
        Tooltip.Saved = 0;
        pxFlsh();
    }
}

// An earlier tooltip goes first, because its handle would be overwritten and its area could no
// longer be restored.
void Show_Tooltip(const std::string& text)
{
    Hide_Tooltip();
    Tooltip.Saved = Show_Note_Box_at_Mouse(text, Tooltip_Screen_Margin);
}

/// Follows the mouse on one enabled button: the tooltip when it rests, the command when
/// the left button is pressed. Answers the command, 0 when the mouse left the button, or -1
/// when the toolbar's tracking must stop (script or window end).
int Follow_Button(ICON_TOOLBAR& t, const TOOLBAR_BUTTON& b)
{
    const int x = t.X, y = t.Y;
    Draw_Toolbar_Button(x, y, b, t, BUTTON_HOVER);
    pxFlsh();
    // The position of the previous round; the tooltip appears once a whole wait has passed without
    // a change.
    int last_x = M_XPOS, last_y = M_YPOS;
    bool tip_shown = false;
    for (;;) {
        if (M_LEFT) {
            Hide_Tooltip();
            Draw_Toolbar_Button(x, y, b, t, BUTTON_PRESSED);
            pxFlsh();
            // The command is answered only after the release, so the same press can't act again in
            // whatever the command opens. Where the mouse is at the release makes no difference.
            Wait_for_Left_Button_Up();
            Draw_Toolbar_Button_Idle(x, y, b, t);
            pxFlsh();
            return b.Command;
        }
        // Tested before the wait, so a mouse that has already left is noticed without another
        // event. The answer 0 sends Track_Icon_Toolbar back to its search, perhaps for the next
        // button; a Command of 0 would look the same to it.
        if (!Strictly_Inside(t, b, M_XPOS, M_YPOS)) {
            Hide_Tooltip();
            Draw_Toolbar_Button_Idle(x, y, b, t);
            pxFlsh();
            return 0;
        }
        if (GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_TIMER | EVENTS_CLOSE, nullptr) ==
            EVENTS_CLOSE) {
            Hide_Tooltip();
            Draw_Toolbar_Button_Idle(x, y, b, t);
            return -1;
        }
        // The timer event lets this test run although the mouse sends nothing. tip_shown limits
        // the tooltip to one per stay on the button: it remains while the mouse moves within the
        // button and doesn't return until the mouse has left and come back.
        if (!tip_shown && M_XPOS == last_x && M_YPOS == last_y && !M_LEFT) {
            Show_Tooltip(b.Tooltip);
            tip_shown = true;
        }
        last_x = M_XPOS;
        last_y = M_YPOS;
    }
}

constexpr int Panel_Margin_X = 7, Panel_Margin_Y = 2;
constexpr int Panel_Unroll_Steps = 4;
constexpr double Panel_Unroll_Pause_s = 0.05;
constexpr double Panel_Entry_Deadline_s = 1.0;

/// The raised frame of a sub-toolbar panel.
void Draw_Raised_Frame(int x1, int y1, int x2, int y2)
{
    // Two nested outlines, each one pixel wide. Lines drawn later own the corner pixels they share
    // with earlier ones, so the order of the calls shapes the corners.
    pxFgc(GetNVOColor(-15));
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(GetNVOColor(-3));
    pxLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    pxFgc(GetNVOColor(-2));
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(Nearest_Color_Index(158, 158, 158));
    pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
}

/// Opens the sub-toolbar of a button as a panel that unrolls downward, tracks the mouse in
/// it and closes when the mouse moves above the opening point, leaves the panel's x range,
/// or the deadline passes before the mouse entered; answers a command taken there, or 0.
int Run_Sub_Toolbar(ICON_TOOLBAR& sub)
{
    const int x1 = sub.X - Panel_Margin_X, y1 = sub.Y - Panel_Margin_Y;
    const int x2 = sub.X2 + Panel_Margin_X, y2 = sub.Y2 + Panel_Margin_Y;
    // Taken before the unrolling, so moving above the point where the mouse opened the panel
    // closes it.
    const int open_y = M_YPOS;
    // Must come before the first step paints, as this is the picture put back on closing.
    const int saved = Save_Screen_Rectangle(x1, y1, x2, y2);
    for (int step = 1; step <= Panel_Unroll_Steps; ++step) {
        // Multiplying before dividing makes the last step end exactly at y2. For y1 = 48 and y2 =
        // 91 the bottoms are 58, 69, 80 and 91. Each step paints the panel again from the top,
        // which covers the lower frame line of the step before.
        const int bottom = y1 + (y2 - y1) * step / Panel_Unroll_Steps;
        pxFgc(GetNVOColor(Host_Background_Colour));
        pxRect(x1, y1, x2, bottom);
        Draw_Raised_Frame(x1, y1, x2, bottom);
        pxFlsh();
        Wait_Seconds(Panel_Unroll_Pause_s);
    }
    Draw_Icon_Toolbar(sub);
    // Set after the unrolling, so the user has the full second with the finished panel.
    Set_Timer_Deadline(Panel_Entry_Deadline_s);
    bool entered = false;
    int command = 0;
    for (;;) {
        const bool inside = M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 && M_YPOS <= y2;
        // The margin around the buttons doesn't count as entering: until the mouse reaches the
        // sub-toolbar's own rectangle the deadline keeps running. Once entered, the deadline no
        // longer closes the panel.
        if (inside && On_Toolbar(sub, M_XPOS, M_YPOS)) {
            entered = true;
            command = Track_Icon_Toolbar(sub);
            if (command) {
                break;
            }
        }
        // A tracking that ended without a command falls through to here, where the mouse position
        // of this moment decides whether the panel stays open.
        if (M_YPOS < open_y || M_XPOS < x1 || M_XPOS > x2 || (!entered && Deadline_Passed())) {
            break;
        }
        if (GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_TIMER | EVENTS_CLOSE, nullptr) ==
            EVENTS_CLOSE) {
            break;
        }
    }
    Restore_Screen_Rectangle(saved);
    pxFlsh();
    return command;
}

} // namespace

// Filled during the program's static initialisation, so initialisers of globals in other source
// files can't count on its contents.
ICON_TOOLBAR Icon_Toolbar = Make_Main_Toolbar();

void Set_Toolbar_Background_Fill(int flag)
{
    Toolbar_Background_Fill = flag;
}

void Draw_Toolbar_Button(int x, int y, const TOOLBAR_BUTTON& button, const ICON_TOOLBAR& toolbar, int state)
{
    // Enabled overrides the state asked for, so callers can ask for the idle or hover look without
    // checking it themselves.
    if (button.Enabled <= 0) {
        state = BUTTON_DISABLED;
    }
    const TOOLBAR_IMAGE_PLACE source = state == BUTTON_HOVER      ? button.Hover
                                       : state == BUTTON_PRESSED  ? button.Pressed
                                       : state == BUTTON_DISABLED ? button.Disabled
                                                                  : button.Normal;
    const int x1 = x + button.Offset_X, y1 = y + button.Offset_Y;
    const int x2 = x1 + button.Width - 1, y2 = y1 + button.Height - 1;
    // The image has transparent pixels, through which the previous state would show if the
    // background weren't filled first. With the flag at 0, whatever lies beneath stays visible.
    if (Toolbar_Background_Fill) {
        pxFgc(GetNVOColor(Host_Background_Colour));
        pxRect(x1, y1, x2, y2);
    }
    // The file is looked up first, and the drawing call is skipped when it isn't found. Either
    // failure leads to the fallback face.
    const bool drawn = !Find_Picture_File(toolbar.Bitmap_File).empty() &&
                       pxDrawPartialTransparentDIB(toolbar.Bitmap_File.c_str(), source.X, source.Y,
                                                   source.X + button.Width - 1, source.Y + button.Height - 1, x1, y1,
                                                   x2, y2, 201, -1, Transparent, Transparent, Transparent);
    if (!drawn) {
        Draw_Fallback_Face(x1, y1, x2, y2, button, state);
    }
}

void Draw_Toolbar_Button_Idle(int x, int y, const TOOLBAR_BUTTON& button, const ICON_TOOLBAR& toolbar)
{
    Draw_Toolbar_Button(x, y, button, toolbar, BUTTON_NORMAL);
}

void Draw_Icon_Toolbar(const ICON_TOOLBAR& toolbar)
{
    for (const TOOLBAR_BUTTON& button : toolbar.Buttons) {
        Draw_Toolbar_Button_Idle(toolbar.X, toolbar.Y, button, toolbar);
    }
    pxFlsh();
}

int Track_Icon_Toolbar(ICON_TOOLBAR& t)
{
    // The old interval is set again at the end. In a nested call for a panel that is the outer
    // loop's own interval, so its tooltips go on working.
    const int previous_timer = NVOSetTimer(Tracking_Timer_ms);
    int command = 0;
    for (bool tracking = true; tracking;) {
        if (!On_Toolbar(t, M_XPOS, M_YPOS)) {
            Wait_for_Left_Button_Up();
            break;
        }
        // Points into t.Buttons, so the list must not change while a button is followed. Where
        // buttons overlap, the first in the list wins.
        const TOOLBAR_BUTTON* hit = nullptr;
        for (const TOOLBAR_BUTTON& b : t.Buttons) {
            if (Strictly_Inside(t, b, M_XPOS, M_YPOS)) {
                hit = &b;
                break;
            }
        }
        // A button with a sub-toolbar opens it on mere hovering; its own Command and Tooltip
        // aren't used here.
        if (hit && hit->Enabled > 0 && hit->Sub_Toolbar) {
            Draw_Toolbar_Button(t.X, t.Y, *hit, t, BUTTON_HOVER);
            command = Run_Sub_Toolbar(*hit->Sub_Toolbar);
            Draw_Toolbar_Button_Idle(t.X, t.Y, *hit, t);
            pxFlsh();
            // A mouse still on the same button ends the tracking, since another round would open
            // the panel again at once. A mouse elsewhere on the toolbar goes on to the other
            // buttons.
            if (command || !On_Toolbar(t, M_XPOS, M_YPOS) || Strictly_Inside(t, *hit, M_XPOS, M_YPOS)) {
                break;
            }
            continue;
        }
        if (hit && hit->Enabled > 0) {
            const int answer = Follow_Button(t, *hit);
            if (answer != 0) {
                // The stop answer -1 becomes 0, so the caller sees no command.
                command = std::max(answer, 0);
                break;
            }
            continue;
        }
        if (M_LEFT) {
            // A press between the buttons or on a disabled one takes no command.
            Wait_for_Left_Button_Up();
            break;
        }
        if (GetNVOMessage(EVENTS_LEFT_BUTTON | EVENTS_MOUSE_MOVE | EVENTS_TIMER | EVENTS_CLOSE, nullptr) ==
            EVENTS_CLOSE) {
            tracking = false;
        }
    }
    Hide_Tooltip();
    NVOSetTimer(previous_timer);
    return command;
}
