// The runner of the kit's modal page sheets: layout, event loop and close.

#include "ui/widgets/page_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_hooks.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/value_registries.h"
#include "ui/widgets/widget_hover.h"
#include "ui/widgets/widget_state.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <vector>

namespace {

/// Bands of the layout, in px.
constexpr int Default_Tab_Height = 30;
// Makes up the second margin of a sheet with tabs: Margin is counted once in the height of the
// sheet, while the page area keeps a margin both above and below. Change it together with
// Inner_Margin.
constexpr int Tab_Band_Extra = 10;
constexpr int Inner_Margin = 10;
constexpr int Title_Height = 33;
constexpr int Button_Row = 27;
constexpr int Button_Offset_from_Bottom = 29;
constexpr int Slider_Width = 17;
constexpr int Table_Row_Height = 20;
constexpr int Table_Right_Gap = 10;
/// The OK button's width, to keep it inside the frame: its right edge lies 23 px from it.
constexpr int OK_Button_Width = 70;
constexpr const char* Continue_Text = "Weiter      ";

// What the runner made for the page of the same index. A page without a Draw function keeps
// View_Area at -1, and the later loops skip it by that value.
struct PAGE_SLOT
{
    int Code = -1;
    int View_Area = -1;
    int Table = -1;
    int Table_Shown = 0;
    // The tab of the page, 0 when the sheet has no tabs.
    int Member = 0;
    // The clickable area over the page, which answers Code.
    int Escape = 0;
    // The registry has a limited capacity; closing takes back only the entries that were really
    // made.
    bool Registered = false;
};

// One open sheet. Sheets opened from a sheet lie above it on the stack. Sheet is null for a level
// of the compact runner, so functions that serve both kinds have to test it.
struct LEVEL
{
    PAGE_SHEET* Sheet = nullptr;
    SHEET_PAGE* Pages = nullptr;
    int Count = 0;
    // The page that is wanted; Shown is the page drawn last, -1 before the first drawing. A page
    // change is recognised by the difference between the two.
    int Current = 0;
    int Shown = -1;
    std::vector<PAGE_SLOT> Slots;
    int Register = 0;
    int Default_Button = 0;
    int Dx = 0, Dy = 0; ///< the user's move of the sheet (bound to the host sheet)
    // The rectangle as laid out, without the user's move in Dx and Dy.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // Set by callbacks of the sheet through the Request functions and read by the loop, which
    // starts each pass with the first two cleared.
    bool Cancel_Requested = false, Confirm_Requested = false, Redraw_Requested = false;
};

// A deque keeps each level's displacement ints in place while the host follows them.
std::deque<LEVEL> Sheet_Stack;
/// The screen point on which the next sheet is centred: first the screen centre, then where the user left the
/// last one. The compact runner keeps its own.
struct SHEET_CENTRE
{
    bool Set = false;
    int X = 0, Y = 0;
};
SHEET_CENTRE Sheet_Centre, Compact_Sheet_Centre;
int Mouse_to_Default_Button = 1;

// The public functions for pages and requests act on this level, so while an inner sheet is open
// they do not reach the outer one.
LEVEL* Innermost()
{
    return Sheet_Stack.empty() ? nullptr : &Sheet_Stack.back();
}

bool Has_Title(int kind)
{
    return kind != SHEET_FULL_SCREEN && kind != SHEET_FULL_SCREEN_CLEARED;
}
bool Has_Button_Row(int kind)
{
    return Has_Title(kind) && kind != SHEET_NO_BUTTONS;
}
// The two kinds with a single continue button leave their pages out of the widget area registry.
bool Registers_Pages(int kind)
{
    return kind != SHEET_CONTINUE_CANCELS && kind != SHEET_CONTINUE_CONFIRMS;
}

// Disabled pages are counted, since they still have a tab.
int Visible_Pages(const LEVEL& level)
{
    return static_cast<int>(std::count_if(level.Pages, level.Pages + level.Count,
                                          [](const SHEET_PAGE& p) { return p.State != PAGE_HIDDEN; }));
}

// Heights and widths of the parts around the page; a part the sheet does not have stays 0, so the
// sums need no cases.
struct BANDS
{
    int Tab_Height = 0, Tab_Band = 0, Margin = 0, Title = 0, Buttons = 0, Tab_Width = 0;
    bool Tab_Width_Computed = false;
};

BANDS Measure_Bands(const LEVEL& level, int page_width)
{
    const PAGE_SHEET& s = *level.Sheet;
    BANDS b;
    // Counts hidden pages too: a sheet with two pages, one of them hidden, still gets the tab
    // band.
    if (level.Count > 1) {
        b.Tab_Height = s.Tab_Height < 1 ? Default_Tab_Height : s.Tab_Height;
        b.Tab_Band = b.Tab_Height + Tab_Band_Extra;
        b.Margin = Inner_Margin;
    }
    b.Title = Has_Title(s.Kind) ? Title_Height : 0;
    b.Buttons = Has_Button_Row(s.Kind) ? Button_Row : 0;
    // Keeps the division below valid when all pages are hidden.
    const int visible = std::max(Visible_Pages(level), 1);
    b.Tab_Width_Computed = s.Tab_Width < 1;
    // The tabs share the page width and both margins, with 1 px between neighbours: 400 px of
    // page, a margin of 10 and 3 tabs give (420 - 2) / 3 = 139.
    b.Tab_Width = b.Tab_Width_Computed ? (page_width + 2 * b.Margin - (visible - 1)) / visible : s.Tab_Width;
    return b;
}

/// The level's rectangle of the given size on the centre, first the screen centre.
void Centre_Level(LEVEL& level, SHEET_CENTRE& centre, int width, int height)
{
    if (!centre.Set) {
        centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
    }
    // Both edges belong to the sheet: a width of 400 around 960 gives 760 to 1159.
    level.X1 = centre.X - width / 2;
    level.X2 = level.X1 + width - 1;
    level.Y1 = centre.Y - height / 2;
    level.Y2 = level.Y1 + height - 1;
}

void Define_Sheet_Rectangle(LEVEL& level, const BANDS& b, int page_width)
{
    const PAGE_SHEET& s = *level.Sheet;
    if (!Has_Title(s.Kind)) {
        level.X1 = 0;
        level.Y1 = 0;
        level.X2 = NPIXEL_X - 1;
        level.Y2 = NPIXEL_Y - 1;
        // Restricts the mouse to the full screen; Close takes the restriction back for the same
        // kinds.
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        // Has to come before the definition, because it acts on the next sheet defined.
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(level.X1, level.Y1, level.X2, level.Y2, 0, 0, "", 0,
                          level.Count * 5 + s.Extra_Capacity + 100);
        if (s.Kind == SHEET_FULL_SCREEN_CLEARED) {
            pxFgc(GetNVOColor(Host_Background_Colour));
            pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        }
        return;
    }
    // A page that is too high is cut so that the bands and 30 px stay free. On 1080 px, with tabs
    // of 30, margins of 10, title, buttons and nothing at top and bottom, 1080 - 20 - 30 - 33 - 27
    // - 30 = 940 px remain.
    const int page_height = std::min(s.Content_Height, NPIXEL_Y - 2 * b.Margin - b.Tab_Height - b.Title - s.Top -
                                                           s.Bottom - b.Buttons - 30);
    const int width = s.Left + page_width + 2 * b.Margin + s.Right;
    const int height = page_height + b.Tab_Band + b.Margin + b.Title + s.Top + s.Bottom + b.Buttons;
    Centre_Level(level, Sheet_Centre, width, height);
    // Gets the corners by address and may move them, so everything placed in the sheet is computed
    // from the level's corners after this call.
    Check_Prop_Sheet_Frames(&level.X1, &level.Y1, &level.X2, &level.Y2);
    Define_Prop_Sheet(level.X1, level.Y1, level.X2, level.Y2, 1, 1, s.Title, 0,
                      level.Count * 5 + s.Extra_Capacity + 100);
}

void Add_Tabs(LEVEL& level, const BANDS& b)
{
    const PAGE_SHEET& s = *level.Sheet;
    const int left = level.X1 + s.Left, right = level.X2 - s.Right;
    const int top = level.Y1 + b.Title + s.Top, bottom = top + b.Tab_Height;
    Draw_Funny_Area_to_PS(2, left, top, right, bottom, 0);
    level.Register = Add_Register_to_PS(left, top, right, level.Y2 - s.Bottom - b.Buttons, b.Tab_Height);
    const int visible = Visible_Pages(level);
    int index = 0;
    for (int j = 0; j < level.Count; ++j) {
        const SHEET_PAGE& page = level.Pages[j];
        if (page.State == PAGE_HIDDEN) {
            // A hidden page gets a member of no width, so each slot has its member and the answer
            // SHEET_ANSWER_TAB + j still names page j.
            level.Slots[j].Member = Add_Member_to_Register(level.Register, right, right, 0, SHEET_ANSWER_TAB + j);
            continue;
        }
        const int x1 = left + (b.Tab_Width + 1) * index;
        // The last visible tab runs to the right edge and takes up the remainder of the division.
        // Tabs with a width set by the caller keep it.
        const int x2 = (index == visible - 1 && b.Tab_Width_Computed) ? right : x1 + b.Tab_Width;
        level.Slots[j].Member =
            Add_Member_to_Register(level.Register, x1, x2, page.State != PAGE_DISABLED ? 1 : -1, SHEET_ANSWER_TAB + j);
        Set_Register_Member_Text(level.Slots[j].Member, page.Tab_Title);
        ++index;
    }
}

void Add_Page_Areas(LEVEL& level, const BANDS& b)
{
    const PAGE_SHEET& s = *level.Sheet;
    // The area common to all pages, inside the margins. A page may claim a part of it below, given
    // as an offset and a size from this corner.
    const int px1 = level.X1 + b.Margin + s.Left, px2 = level.X2 - b.Margin - s.Right;
    const int py1 = level.Y1 + b.Title + s.Top + b.Tab_Height + b.Margin,
              py2 = level.Y2 - b.Margin - s.Bottom - b.Buttons;
    for (int j = 0; j < level.Count; ++j) {
        SHEET_PAGE& page = level.Pages[j];
        PAGE_SLOT& slot = level.Slots[j];
        if (page.Draw == nullptr) {
            continue;
        }
        int x1 = px1, x2 = px2, y1 = py1, y2 = py2;
        // Offset and size count only together; otherwise the page takes the whole width. The
        // claimed part is cut at the edge of the common area. The same holds for the height.
        if (page.Area_X >= 0 && page.Area_Width > 0) {
            x1 = px1 + page.Area_X;
            x2 = std::min(x1 + page.Area_Width, px2);
        }
        if (page.Area_Y >= 0 && page.Area_Height > 0) {
            y1 = py1 + page.Area_Y;
            y2 = std::min(y1 + page.Area_Height, py2);
        }
        slot.Code = SHEET_ANSWER_PAGE + j;
        slot.View_Area = Define_View_Area(x1, y1, x2, y2, page.Horizontal_Slider, page.Vertical_Slider);
        Set_View_Area_Activity(slot.View_Area, 0); // until the page is shown
        // The strips of the sliders are left out of the clickable area.
        slot.Escape = Add_Escape_Area_to_PS(x1, y1, x2 - (page.Vertical_Slider ? Slider_Width : 0),
                                            y2 - (page.Horizontal_Slider ? Slider_Width : 0), 1, slot.Code);
        // Without mouse-move answers: the hover tracker runs after every event of the sheet loop, and a
        // click then reaches the page with the button down.
        Change_Activity_PS(slot.Escape, -1);
        if (Registers_Pages(s.Kind) && Widget_Area_Registry.Count < Widget_Area_Capacity) {
            // The registry keeps the addresses of Dx and Dy to follow a moved sheet, so the level
            // must stay at its place in memory until it is unregistered.
            Register_Widget_Area(slot.Code, slot.View_Area, x1, y1, x2, y2, &level.Dx, &level.Dy);
            slot.Registered = true;
        }
        slot.Table_Shown = 1;
        // A right edge within the area, not a width: Table_X 10 and Table_Width 200 give 210.
        // Without a width the table fills the area: 400 px with a vertical slider give 400 - 17 -
        // 10 = 373.
        const int table_right = page.Table_Width > 0
                                    ? page.Table_X + page.Table_Width
                                    : x2 - x1 - (page.Vertical_Slider ? Slider_Width : 0) - Table_Right_Gap;
        // Pages without a row function have no table (an empty one would take their clicks).
        slot.Table = page.Table_Row == nullptr ? -1
                                               : Create_Table(slot.View_Area, page.Table_Y, page.Table_X, table_right,
                                                              Table_Row_Height, page.Table_Row_Size, page.Table_Row);
    }
}

// Places the buttons of the sheet's kind and notes which one the mouse is to start on. Kinds
// without a button leave Default_Button at 0, and the mouse then stays where it is.
void Add_Buttons(LEVEL& level)
{
    const PAGE_SHEET& s = *level.Sheet;
    const int y = level.Y2 - Button_Offset_from_Bottom;
    const int cx = (level.X1 + level.X2) / 2;
    const int cancel_x = level.X1 + s.Left - 3, ok_x = level.X2 - s.Right - 23 - OK_Button_Width;
    // With a status text the help button moves from the middle to the left, next to the cancel
    // button.
    const int help_x = s.Status ? level.X1 + s.Left + 32 : cx - 23;
    auto cancel = [&] {
        const int b = Add_Single_Button_to_PS(cancel_x, y, 1, SHEET_ANSWER_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
        Set_Comment_to_Button_PS(b, "abbrechen");
        Set_Windows_Break_Button(SHEET_ANSWER_CANCEL);
        return b;
    };
    auto ok = [&] {
        const int b = Add_Single_Button_to_PS(ok_x, y, 1, SHEET_ANSWER_CONFIRM, 0, SYMBOLIC_OK_RASTER, 0);
        Set_Comment_to_Button_PS(b, "bestätigen");
        Set_Windows_OK_Button(SHEET_ANSWER_CONFIRM);
        return b;
    };
    auto help = [&] {
        // An empty topic means no help button.
        if (s.Help_Topic[0] != 0) {
            Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, y, 1, 0, 0, s.Help_Topic), "Hilfe");
        }
    };
    switch (s.Kind) {
    case SHEET_CANCEL_HELP_OK:
    case SHEET_CANCEL_HELP_OK_DEFAULT_OK: {
        const int c = cancel();
        help();
        const int o = ok();
        level.Default_Button = s.Kind == SHEET_CANCEL_HELP_OK ? c : o;
        break;
    }
    case SHEET_CONTINUE_CANCELS:
    case SHEET_CONTINUE_CONFIRMS:
        // A single button in the middle; the kind decides whether pressing it ends the sheet as
        // cancelled or as confirmed.
        level.Default_Button = Add_Single_Button_to_PS(
            cx - 50, y, 1, s.Kind == SHEET_CONTINUE_CANCELS ? SHEET_ANSWER_CANCEL : SHEET_ANSWER_CONFIRM, 0,
            Continue_Text, 0);
        break;
    case SHEET_FULL_SCREEN_CLEARED:
        level.Default_Button =
            Add_Single_Button_to_PS(cx - 50, level.Y2 - 37, 1, SHEET_ANSWER_CONFIRM, 0, Continue_Text, 0);
        break;
    case SHEET_OK_ONLY:
        level.Default_Button = ok();
        break;
    case SHEET_CANCEL_HELP:
        level.Default_Button = cancel();
        help();
        break;
    case SHEET_HELP_OK:
        help();
        level.Default_Button = ok();
        break;
    default:
        break;
    }
}

void Lay_Out(LEVEL& level)
{
    // The sheet is drawn into the held buffer and the former mode is put back at the end. Every
    // way out of this function has to restore it.
    const int previous_buffer = pxBuff(BUFFER_QUERY);
    pxBuff(BUFFER_HELD);
    const PAGE_SHEET& s = *level.Sheet;
    const int page_width =
        std::min(s.Content_Width, NPIXEL_X - 2 * (level.Count > 1 ? Inner_Margin : 0) - s.Left - s.Right - 15);
    const BANDS b = Measure_Bands(level, page_width);
    Define_Sheet_Rectangle(level, b, page_width);
    if (level.Count > 1) {
        Add_Tabs(level, b);
    }
    // Result_Page is both input and output: Close writes the last page there, so a sheet record
    // that is used again opens on that page. Full-screen kinds start on page 0 regardless.
    level.Current = std::clamp(s.Result_Page, 0, level.Count - 1);
    if (!Has_Title(s.Kind)) {
        level.Current = 0;
    }
    if (level.Register) {
        Set_Selected_Register_Member(level.Register, level.Slots[level.Current].Member);
    }
    Add_Page_Areas(level, b);
    Add_Buttons(level);
    // The sheet's own additions come after the buttons and before the activation.
    if (s.Layout) {
        s.Layout(level.X1, level.Y1, level.X2, level.Y2);
    }
    // Every page with an Init function is prepared before the first drawing, not only the current
    // one. It gets the page's table, or -1 without one.
    for (int j = 0; j < level.Count; ++j) {
        if (level.Pages[j].Init) {
            level.Pages[j].Init(level.Slots[j].Table);
        }
    }
    if (Mouse_to_Default_Button && level.Default_Button) {
        Move_Mouse_Cursor_to_Button_of_PS(level.Default_Button, 0, 0);
    }
    Activate_Prop_Sheet();
    // From here the host writes the user's move of the sheet into these two ints, until Close
    // unbinds them.
    Prop_Sheet_Displacement(&level.Dx, &level.Dy);
    pxBuff(previous_buffer);
}

// The view area and the clickable area over it are switched together; otherwise a page out of
// sight could still answer clicks.
void Set_Page_Activity(LEVEL& level, int page, int activity)
{
    const PAGE_SLOT& slot = level.Slots[page];
    if (slot.View_Area >= 0) {
        Set_View_Area_Activity(slot.View_Area, activity);
        Change_Activity_PS(slot.Escape, activity ? 1 : -1);
    }
}

void Draw_Current_Page(LEVEL& level)
{
    SHEET_PAGE& page = level.Pages[level.Current];
    PAGE_SLOT& slot = level.Slots[level.Current];
    if (page.Draw == nullptr) {
        return;
    }
    // Draw may find that what it has drawn is out of date and request another drawing. Two passes
    // are the limit, so a page that requests one each time cannot hang the sheet.
    for (int pass = 0; pass < 2; ++pass) {
        level.Redraw_Requested = false;
        Clear_View_Area(slot.View_Area);
        // The widgets add themselves to the selected area, so it has to be chosen before Draw
        // runs.
        Select_Widget_Area(slot.View_Area);
        page.Draw(slot.View_Area, slot.Table);
        if (slot.Table_Shown && slot.Table >= 0) {
            Draw_Table(slot.Table);
        }
        // Brings back the scroll position the page had when it was last closed. It has to wait
        // until Draw has filled the area, since the content size is needed: 1000 px of content in
        // 400 px with an offset of 150 give 150 / 600 = 0.25.
        if (page.Scroll_X > 0 || page.Scroll_Y > 0) {
            int width = 0, height = 0;
            View_Area_Content_Size(slot.View_Area, &width, &height);
            int vw = 0, vh = 0;
            View_Area_Visible_Size(slot.View_Area, &vw, &vh);
            const double fx = width > vw ? std::max(page.Scroll_X, 0) / double(width - vw) : 0;
            const double fy = height > vh ? std::max(page.Scroll_Y, 0) / double(height - vh) : 0;
            Set_View_Area_Scroll_Fraction(slot.View_Area, fx, fy);
            // The position is used once; later drawings must not pull the page back to it.
            page.Scroll_X = page.Scroll_Y = -1;
        }
        Set_Page_Activity(level, level.Current, 1);
        Refresh_View_Area(slot.View_Area);
        if (!level.Redraw_Requested) {
            break;
        }
    }
}

/// Page changes: the veto, and disabled pages that cannot be shown.
void Follow_Page_Change(LEVEL& level)
{
    // Nothing to do before the first drawing or while the page stays the same.
    if (level.Shown < 0 || level.Shown == level.Current) {
        return;
    }
    const int old = level.Shown;
    // The old page is switched off even if the change is refused below; drawing it again switches
    // it back on.
    Set_Page_Activity(level, old, 0);
    if (level.Sheet->Page_Change_Veto && level.Sheet->Page_Change_Veto(old, level.Current)) {
        level.Current = old;
    }
    // A disabled target leads back to the old page. If that has been disabled in the meantime, the
    // first page that is not disabled is taken; if there is none, the old page stays.
    if (level.Count > 1 && level.Pages[level.Current].State == PAGE_DISABLED) {
        level.Current = old;
        if (level.Pages[old].State == PAGE_DISABLED) {
            for (int j = 0; j < level.Count; ++j) {
                if (level.Pages[j].State != PAGE_DISABLED) {
                    level.Current = j;
                    break;
                }
            }
        }
    }
    if (level.Register) {
        // Marks the tab of the page really chosen, which may not be the one the user clicked.
        Set_Selected_Register_Member(level.Register, level.Slots[level.Current].Member);
    }
}

int Next_Answer(LEVEL& level)
{
    PAGE_SHEET& s = *level.Sheet;
    // A preset answer stands in for one user action and is cleared before it is used, so the next
    // pass waits for the user again.
    if (s.Preset_Answer >= 0) {
        const int answer = s.Preset_Answer;
        s.Preset_Answer = -1;
        return answer;
    }
    return Edit_Prop_Sheet();
}

void Route_Answer(LEVEL& level, int answer)
{
    PAGE_SHEET& s = *level.Sheet;
    // The sheet's handler comes first and can keep an answer to itself by returning nonzero.
    // Answers that cancel or confirm do not arrive here, because Run_Pass deals with them before.
    if (s.Escape_Handler) {
        // Hover tracking rests while the handler runs, which may open other sheets.
        Set_Widget_Hover_Active(0);
        const int handled = s.Escape_Handler(answer);
        Set_Widget_Hover_Active(1);
        if (handled) {
            return;
        }
    }
    if (level.Count > 1 && answer >= SHEET_ANSWER_TAB && answer < SHEET_ANSWER_TAB + level.Count) {
        // Only notes the wish; the veto and the test for disabled pages follow in the next pass,
        // in Follow_Page_Change.
        level.Current = answer - SHEET_ANSWER_TAB;
    } else if (answer >= SHEET_ANSWER_PAGE && answer < SHEET_ANSWER_PAGE + level.Count) {
        const PAGE_SLOT& slot = level.Slots[answer - SHEET_ANSWER_PAGE];
        // The table gets the click first. The widgets of the page see it only when the page has no
        // table or the table left the click alone.
        if (slot.View_Area >= 0 && (slot.Table < 0 || Edit_Table(slot.Table) == TABLE_UNTOUCHED)) {
            Select_Widget_Area(slot.View_Area);
            Edit_View_Area(slot.View_Area);
        }
    }
}

// A centre of (960, 540) and a move by (50, -20) give (1010, 520) for the next sheet. The missing
// sheet record tells a compact level from the others.
void Move_Sheet_Centre(const LEVEL& level)
{
    SHEET_CENTRE& centre = level.Sheet ? Sheet_Centre : Compact_Sheet_Centre;
    centre.X += level.Dx;
    centre.Y += level.Dy;
}

enum LOOP_STEP
{
    LOOP_GO_ON,
    LOOP_CANCELLED,
    LOOP_CONFIRMED,
};

LOOP_STEP Try_Cancel(LEVEL& level)
{
    Move_Sheet_Centre(level);
    // The move is now part of the centre. If a veto keeps the sheet open, the next attempt must
    // not add it a second time.
    level.Dx = level.Dy = 0;
    return level.Sheet->Cancel_Veto && level.Sheet->Cancel_Veto() ? LOOP_GO_ON : LOOP_CANCELLED;
}

LOOP_STEP Try_Confirm(LEVEL& level)
{
    Move_Sheet_Centre(level);
    level.Dx = level.Dy = 0;
    // Puts the registered values back and runs the checks of the pages first, so Confirm_Veto is
    // asked only when all checks have passed.
    if (Check_Sheet_Level(Page_Sheet_Depth())) {
        return LOOP_GO_ON;
    }
    return level.Sheet->Confirm_Veto && level.Sheet->Confirm_Veto() ? LOOP_GO_ON : LOOP_CONFIRMED;
}

// One round of the loop: callback, page change, drawing, one answer. Pass runs first so that a
// page it selects or disables is taken into account before the drawing.
LOOP_STEP Run_Pass(LEVEL& level)
{
    level.Cancel_Requested = level.Confirm_Requested = false;
    if (level.Sheet->Pass) {
        level.Sheet->Pass(level.Current);
    }
    Follow_Page_Change(level);
    Draw_Current_Page(level);
    level.Shown = level.Current;
    const int answer = Next_Answer(level);
    // An escaped sheet and a missing one count as cancelled, so the loop cannot go on without a
    // sheet.
    if (answer == SHEET_ANSWER_CANCEL || answer == Sheet_Escaped || answer == No_Sheet) {
        return Try_Cancel(level);
    }
    if (answer == SHEET_ANSWER_CONFIRM) {
        return Try_Confirm(level);
    }
    Route_Answer(level, answer);
    // Requests made by callbacks take effect once the answer has been dealt with. If both were
    // made, cancelling wins.
    if (level.Cancel_Requested) {
        return Try_Cancel(level);
    }
    if (level.Confirm_Requested) {
        return Try_Confirm(level);
    }
    return LOOP_GO_ON;
}

// Runs for confirmed and cancelled sheets alike. The level must still be on the stack, because the
// depth is its number in the value registries.
void Close(LEVEL& level)
{
    Release_Sheet_Level_Values(Page_Sheet_Depth(), false);
    for (int j = 0; j < level.Count; ++j) {
        const PAGE_SLOT& slot = level.Slots[j];
        if (slot.View_Area < 0) {
            continue;
        }
        // The scroll position is read before the area is released, and is kept in the caller's
        // page record for the next run. The tables go before the area they lie in.
        Inquire_View_Area_Scroll(slot.View_Area, &level.Pages[j].Scroll_X, &level.Pages[j].Scroll_Y);
        Delete_Tables_of_Area(slot.View_Area);
        Release_View_Area(slot.View_Area);
        if (slot.Registered) {
            // Names no area, so exactly one call has to stand against each registration.
            Unregister_Widget_Area();
        }
    }
    // By now the values have been put back and the page areas are gone, so this callback must not
    // draw.
    if (level.Sheet->Close) {
        level.Sheet->Close();
    }
    level.Sheet->Result_Page = level.Current;
    // Cuts the host's link to Dx and Dy before the caller removes the level from the stack.
    Prop_Sheet_Displacement(nullptr, nullptr);
    Undefine_Prop_Sheet();
    if (!Has_Title(level.Sheet->Kind)) {
        Pop_Mouse_Move_Restriction();
    }
}

} // namespace

// The compact runner: an older form with fixed buttons (cancel, help, OK), tabs for every page and no sheet
// callbacks. Its levels stand in the same stack, without a PAGE_SHEET.
namespace {

// The compact form has its own answers for the buttons but shares the codes for tabs and pages
// with the other runner.
constexpr int Compact_Answer_Cancel = 1;
constexpr int Compact_Answer_Confirm = 2;
constexpr int Compact_Capacity = 140;
constexpr int Compact_Tab_Row = 30;
/// The page each nesting depth showed last.
std::vector<int> Compact_Last_Page;

struct COMPACT_BANDS
{
    int Side = 7, Top = 35, Bottom = 30, Tab_Row = 0, Extra = 7;
};

// Several pages need wider borders and a tab row; a single page takes the narrow defaults of the
// struct.
COMPACT_BANDS Compact_Bands(int count)
{
    return count > 1 ? COMPACT_BANDS{10, 40, 35, Compact_Tab_Row, 40} : COMPACT_BANDS{};
}

void Add_Compact_Tabs(LEVEL& level, const COMPACT_BANDS& b, int width)
{
    const int top = level.Y1 + b.Top;
    // The same division as in the other runner: 400 px, a side of 10 and 3 tabs give 418 / 3 =
    // 139, and the last tab takes the remainder.
    const int tab_width = (width + 2 * b.Side - level.Count + 1) / level.Count;
    level.Register = Add_Register_to_PS(level.X1 + b.Side, top, level.X2 - b.Side, level.Y2 - b.Bottom, b.Tab_Row);
    for (int j = 0; j < level.Count; ++j) {
        const int x1 = level.X1 + b.Side + (tab_width + 1) * j;
        const int x2 = j == level.Count - 1 ? level.X2 - b.Side : x1 + tab_width;
        level.Slots[j].Member = Add_Member_to_Register(
            level.Register, x1, x2, level.Pages[j].State != PAGE_DISABLED ? 1 : -1, SHEET_ANSWER_TAB + j);
        Set_Register_Member_Text(level.Slots[j].Member, level.Pages[j].Tab_Title);
    }
}

// Pages here have neither a part of the area to themselves nor a table, so their Init and Draw
// functions get -1 as the table.
void Add_Compact_Pages(LEVEL& level, const COMPACT_BANDS& b, int content_height)
{
    // The side border counts twice, once outside the tab register and once inside it, which is why
    // the sheet is four borders wider than its content.
    const int inset = 2 * b.Side;
    const int x1 = level.X1 + inset, x2 = level.X2 - inset;
    const int y1 = level.Y1 + b.Top + b.Tab_Row, y2 = y1 + content_height;
    for (int j = 0; j < level.Count; ++j) {
        SHEET_PAGE& page = level.Pages[j];
        PAGE_SLOT& slot = level.Slots[j];
        if (page.Draw == nullptr) {
            continue;
        }
        slot.Code = SHEET_ANSWER_PAGE + j;
        slot.View_Area = Define_View_Area(x1, y1, x2, y2, page.Horizontal_Slider, page.Vertical_Slider);
        Set_View_Area_Activity(slot.View_Area, 0);
        slot.Escape = Add_Escape_Area_to_PS(x1, y1, x2 - (page.Vertical_Slider ? Slider_Width : 0),
                                            y2 - (page.Horizontal_Slider ? Slider_Width : 0), 1, slot.Code);
        Change_Activity_PS(slot.Escape, -1);
        if (Widget_Area_Registry.Count < Widget_Area_Capacity) {
            Register_Widget_Area(slot.Code, slot.View_Area, x1, y1, x2, y2, &level.Dx, &level.Dy);
            slot.Registered = true;
        }
    }
}

void Add_Compact_Buttons(LEVEL& level, const COMPACT_BANDS& b, bool status, const char* help_topic)
{
    const int y = level.Y2 - Button_Offset_from_Bottom;
    const int cancel =
        Add_Single_Button_to_PS(level.X1 + b.Side - 3, y, 1, Compact_Answer_Cancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    Set_Windows_Break_Button(Compact_Answer_Cancel);
    const int help_x = status ? level.X1 + b.Side + 30 : (level.X1 + level.X2) / 2;
    // The help button is always there; without a topic it gets an empty one.
    Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, y, 1, 0, 0, help_topic ? help_topic : ""), "Hilfe");
    const int ok = Add_Single_Button_to_PS(level.X2 - b.Side - 20 - OK_Button_Width, y, 1, Compact_Answer_Confirm, 0,
                                           SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    Set_Windows_OK_Button(Compact_Answer_Confirm);
    level.Default_Button = cancel;
}

void Lay_Out_Compact(LEVEL& level, int content_height, int content_width, const char* title, bool status,
                     const char* help_topic)
{
    const COMPACT_BANDS b = Compact_Bands(level.Count);
    const int width = std::min(content_width, level.Count > 1 ? NPIXEL_X - 50 : NPIXEL_X + 6 - 50);
    const int height = std::min(content_height, NPIXEL_Y - b.Top - b.Bottom - b.Tab_Row - 45);
    Centre_Level(level, Compact_Sheet_Centre, width + 4 * b.Side, height + b.Side + b.Top + b.Bottom + b.Extra);
    Check_Prop_Sheet_Frames(&level.X1, &level.Y1, &level.X2, &level.Y2);
    Define_Prop_Sheet(level.X1, level.Y1, level.X2, level.Y2, 1, 1, title ? title : "", 0, Compact_Capacity);
    // The new level is already on the stack, so the depth is at least 1. Sheets of the other
    // runner count too, as both share the stack.
    const std::size_t depth = static_cast<std::size_t>(Page_Sheet_Depth());
    if (Compact_Last_Page.size() < depth) {
        Compact_Last_Page.resize(depth, 0);
    }
    // The last page is remembered by depth, not by sheet, so another sheet with fewer pages may
    // find a number that is too large and needs the clamp.
    level.Current = level.Count > 1 ? std::clamp(Compact_Last_Page[depth - 1], 0, level.Count - 1) : 0;
    if (level.Count > 1) {
        Add_Compact_Tabs(level, b, width);
        Set_Selected_Register_Member(level.Register, level.Slots[level.Current].Member);
    }
    Add_Compact_Pages(level, b, height);
    Add_Compact_Buttons(level, b, status, help_topic);
    for (int j = 0; j < level.Count; ++j) {
        if (level.Pages[j].Init) {
            level.Pages[j].Init(level.Slots[j].Table);
        }
    }
    // The compact form moves the mouse regardless of the Mouse_to_Default_Button setting.
    Move_Mouse_Cursor_to_Button_of_PS(level.Default_Button, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&level.Dx, &level.Dy);
}

/// Tabs follow the page states; a disabled current page gives way to the one before it.
void Follow_Compact_Page_States(LEVEL& level)
{
    for (int j = 0; j < level.Count; ++j) {
        if (level.Slots[j].Member) {
            Change_Activity_PS(level.Slots[j].Member, level.Pages[j].State == PAGE_DISABLED ? -1 : 1);
        }
    }
    if (level.Count > 1 && level.Pages[level.Current].State == PAGE_DISABLED) {
        // Page 0 has no page before it and gives way to page 1.
        level.Current = level.Current == 0 ? 1 : level.Current - 1;
        Set_Selected_Register_Member(level.Register, level.Slots[level.Current].Member);
    }
}

// Like Run_Pass, but without sheet callbacks: there is no veto, and the checks of the pages alone
// can refuse a confirmation.
LOOP_STEP Run_Compact_Pass(LEVEL& level)
{
    level.Cancel_Requested = level.Confirm_Requested = false;
    Follow_Compact_Page_States(level);
    if (level.Shown >= 0 && level.Shown != level.Current) {
        Set_Page_Activity(level, level.Shown, 0);
    }
    Draw_Current_Page(level);
    level.Shown = level.Current;
    const int answer = Edit_Prop_Sheet();
    if (answer == Compact_Answer_Cancel || answer == Sheet_Escaped || answer == No_Sheet) {
        Move_Sheet_Centre(level);
        level.Dx = level.Dy = 0;
        return LOOP_CANCELLED;
    }
    if (answer == Compact_Answer_Confirm) {
        Move_Sheet_Centre(level);
        level.Dx = level.Dy = 0;
        return Check_Sheet_Level(Page_Sheet_Depth()) ? LOOP_GO_ON : LOOP_CONFIRMED;
    }
    if (answer >= SHEET_ANSWER_TAB && answer < SHEET_ANSWER_TAB + level.Count &&
        level.Pages[answer - SHEET_ANSWER_TAB].State != PAGE_DISABLED) {
        level.Current = answer - SHEET_ANSWER_TAB;
        Set_Selected_Register_Member(level.Register, level.Slots[level.Current].Member);
    } else if (answer >= SHEET_ANSWER_PAGE && answer < SHEET_ANSWER_PAGE + level.Count) {
        const PAGE_SLOT& slot = level.Slots[answer - SHEET_ANSWER_PAGE];
        Select_Widget_Area(slot.View_Area);
        Edit_View_Area(slot.View_Area);
    }
    if (level.Cancel_Requested) {
        return LOOP_CANCELLED;
    }
    return level.Confirm_Requested && !Check_Sheet_Level(Page_Sheet_Depth()) ? LOOP_CONFIRMED : LOOP_GO_ON;
}

void Close_Compact(LEVEL& level)
{
    Release_Sheet_Level_Values(Page_Sheet_Depth(), false);
    // Kept after a cancelled sheet as well. The level has to be on the stack still, since the
    // depth gives the index.
    Compact_Last_Page[static_cast<std::size_t>(Page_Sheet_Depth()) - 1] = level.Current;
    for (int j = 0; j < level.Count; ++j) {
        const PAGE_SLOT& slot = level.Slots[j];
        if (slot.View_Area < 0) {
            continue;
        }
        Inquire_View_Area_Scroll(slot.View_Area, &level.Pages[j].Scroll_X, &level.Pages[j].Scroll_Y);
        Release_View_Area(slot.View_Area);
        if (slot.Registered) {
            Unregister_Widget_Area();
        }
    }
    Prop_Sheet_Displacement(nullptr, nullptr);
    Undefine_Prop_Sheet();
}

} // namespace

int Run_Compact_Page_Sheet(int content_height, int content_width, const char* title, int count, SHEET_PAGE* pages,
                           void (*status)(char* text), const char* help_topic)
{
    Track_Widget_Hover();
    if (pages == nullptr || count < 1) {
        return 0;
    }
    // The reference stays valid while inner sheets come and go, because a deque does not move its
    // elements when others are added or removed at its end.
    LEVEL& level = Sheet_Stack.emplace_back();
    level.Pages = pages;
    level.Count = count;
    level.Slots.resize(static_cast<std::size_t>(count));
    Set_Sheet_Nesting_Depth(Page_Sheet_Depth());
    Lay_Out_Compact(level, content_height, content_width, title, status != nullptr, help_topic);
    LOOP_STEP step = LOOP_GO_ON;
    while (step == LOOP_GO_ON) {
        step = Run_Compact_Pass(level);
    }
    Close_Compact(level);
    Sheet_Stack.pop_back();
    Set_Sheet_Nesting_Depth(Page_Sheet_Depth());
    // The inner sheet has changed the selected widget area. The code of the outer page that opened
    // it may go on adding widgets, so its area is selected again.
    if (LEVEL* outer = Innermost(); outer != nullptr && outer->Shown >= 0) {
        Select_Widget_Area(outer->Slots[outer->Shown].View_Area);
    }
    return step == LOOP_CONFIRMED ? 1 : 0;
}

PAGE_SHEET* Init_Page_Sheet(PAGE_SHEET* sheet)
{
    *sheet = PAGE_SHEET{};
    return sheet;
}

void Init_Sheet_Pages(int count, SHEET_PAGE* pages)
{
    for (int i = 0; i < count; ++i) {
        pages[i] = SHEET_PAGE{};
    }
}

// Holds the sheet and its pages by pointer until it returns; both must outlive the call. Answers 1
// for confirmed and 0 for cancelled, and also 0 when there is nothing to show.
int Run_Page_Sheet(PAGE_SHEET* sheet, int count, SHEET_PAGE* pages)
{
    Track_Widget_Hover();
    if (sheet == nullptr || pages == nullptr || count < 1) {
        return 0;
    }
    LEVEL& level = Sheet_Stack.emplace_back();
    level.Sheet = sheet;
    level.Pages = pages;
    level.Count = count;
    level.Slots.resize(static_cast<std::size_t>(count));
    // The depth is told to the registries before the layout, where Init functions may already
    // register values, and once more after the level is gone.
    Set_Sheet_Nesting_Depth(Page_Sheet_Depth());
    Lay_Out(level);
    LOOP_STEP step = LOOP_GO_ON;
    while (step == LOOP_GO_ON) {
        step = Run_Pass(level);
    }
    Close(level);
    Sheet_Stack.pop_back();
    Set_Sheet_Nesting_Depth(Page_Sheet_Depth());
    if (LEVEL* outer = Innermost(); outer != nullptr && outer->Shown >= 0) {
        Select_Widget_Area(outer->Slots[outer->Shown].View_Area);
    }
    return step == LOOP_CONFIRMED ? 1 : 0;
}

int Run_Single_Page_Sheet(PAGE_SHEET* sheet, SHEET_PAGE* page)
{
    return Run_Page_Sheet(sheet, 1, page);
}

void Set_Page_State(int page, int state)
{
    // Numbers outside the innermost sheet are ignored, and so is a call without an open sheet.
    if (LEVEL* level = Innermost(); level && page >= 0 && page < level->Count) {
        level->Pages[page].State = state;
        if (level->Slots[page].Member) {
            Change_Activity_PS(level->Slots[page].Member, state == PAGE_DISABLED ? -1 : 1);
        }
    }
}

int Get_Page_State(int page)
{
    const LEVEL* level = Innermost();
    // Without a sheet or for a number outside it the page counts as hidden.
    return level && page >= 0 && page < level->Count ? level->Pages[page].State : PAGE_HIDDEN;
}

// Asks the veto at once, with the new page already set as current. The drawing follows in the next
// pass, where Follow_Page_Change asks the veto again if the page differs from the one shown.
void Select_Sheet_Page(int page)
{
    LEVEL* level = Innermost();
    if (level == nullptr || page < 0 || page >= level->Count || page == level->Current) {
        return;
    }
    const int old = level->Current;
    level->Current = page;
    if (level->Sheet && level->Sheet->Page_Change_Veto && level->Sheet->Page_Change_Veto(old, page)) {
        level->Current = old;
    }
    if (level->Register) {
        Set_Selected_Register_Member(level->Register, level->Slots[level->Current].Member);
    }
}

int Current_Sheet_Page()
{
    const LEVEL* level = Innermost();
    return level ? level->Current : -1;
}

// Affects only the drawing of the table, from the next time the page is drawn.
void Set_Page_Table_Shown(int page, int flag)
{
    if (LEVEL* level = Innermost(); level && page >= 0 && page < level->Count) {
        level->Slots[page].Table_Shown = flag;
    }
}

void Get_Sheet_Origin(int* x, int* y)
{
    const LEVEL* level = Innermost();
    *x = level ? level->X1 + level->Dx : 0;
    *y = level ? level->Y1 + level->Dy : 0;
}

// Only leaves a note and returns; the sheet closes after the running callback is finished, and
// Cancel_Veto can still keep it open.
void Request_Sheet_Cancel()
{
    if (LEVEL* level = Innermost()) {
        level->Cancel_Requested = true;
    }
}

void Request_Sheet_Confirm()
{
    if (LEVEL* level = Innermost()) {
        level->Confirm_Requested = true;
    }
}

// Meant for use inside a Draw function: the note is cleared before each drawing and looked at
// right after it. Outside of Draw it has no effect, but the loop draws the page in each pass
// anyway.
void Request_Page_Redraw()
{
    if (LEVEL* level = Innermost()) {
        level->Redraw_Requested = true;
    }
}

int Page_Sheet_Depth()
{
    return static_cast<int>(Sheet_Stack.size());
}

namespace {

// Stops at the first page that objects and passes its nonzero answer on. Hidden and disabled pages
// are checked too.
int Run_Checks(const LEVEL& level)
{
    for (int j = 0; j < level.Count; ++j) {
        if (level.Pages[j].Check) {
            if (const int answer = level.Pages[j].Check(level.Slots[j].Table)) {
                return answer;
            }
        }
    }
    return 0;
}

} // namespace

// Levels count from 1 for the outermost sheet. Any other answer than 0 is an objection; a level
// that does not exist raises none.
int Check_Sheet_Level(int level)
{
    if (level < 1 || level > Page_Sheet_Depth()) {
        return 0;
    }
    // The checks have to see the values after they were put back, not in display units.
    Release_Sheet_Level_Values(level, false);
    return Run_Checks(Sheet_Stack[static_cast<std::size_t>(level - 1)]);
}

int Check_All_Sheet_Levels()
{
    if (Sheet_Stack.empty()) {
        return 0;
    }
    Release_Sheet_Level_Values(Page_Sheet_Depth(), true);
    // From the innermost sheet outwards, ending at the first objection.
    for (auto& level : std::views::reverse(Sheet_Stack)) {
        if (const int answer = Run_Checks(level)) {
            return answer;
        }
    }
    return 0;
}

// Read while a sheet is laid out, so it has to be set before the sheet is run; an open sheet does
// not notice a change.
void Set_Mouse_to_Default_Button(int flag)
{
    Mouse_to_Default_Button = flag;
}
void Enable_Mouse_to_Default_Button()
{
    Mouse_to_Default_Button = 1;
}
void Disable_Mouse_to_Default_Button()
{
    Mouse_to_Default_Button = 0;
}
