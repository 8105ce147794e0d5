// Tooltips, hover buttons and the hover tracker of the widget areas.

#include "ui/widgets/widget_hover.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/sheet_hooks.h"
#include "ui/widgets/widget_state.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

namespace {

std::vector<TOOLTIP> Tooltip_List;
// A deque keeps the records in place: Add_Widget_Text_Button hands out their address.
std::deque<HOVER_BUTTON> Hover_Button_List;

/// Tooltip boxes: 12 px a line, 3 px inner margin, 5 px off the widget.
constexpr int Tooltip_Line_Height = 12;
constexpr int Tooltip_Padding = 6;
constexpr int Tooltip_Gap = 5;
/// Frame and text buttons are this high.
constexpr int Button_Height = 18;
constexpr int Text_Button_Baseline = 14;

// What is drawn on the screen now. It owns copies of the pixels and the button, so it can still be
// taken down after the lists have been emptied.
struct SHOWN
{
    bool On = false;
    SCREEN_PIXELS Saved;
    HOVER_BUTTON Button; ///< the highlighted button
};
SHOWN Shown_Tooltip;
SHOWN Shown_Button;

/// The current area's content point under the mouse and the screen offset of content pixels.
struct AREA_FRAME
{
    int Offset_X = 0, Offset_Y = 0; ///< screen = content + offset
    bool Active = false;
};

// Read afresh on each tracker run, so scrolling and displacement are followed. With origin 100,
// displacement 20 and scroll 50 the offset is 70, and content x 30 lies at screen x 100. A missing
// displacement pointer counts as 0.
AREA_FRAME Current_Frame()
{
    const WIDGET_AREA_ORIGIN& origin = Widget_Area_Origin();
    AREA_FRAME frame;
    int scroll_x = 0, scroll_y = 0;
    Inquire_View_Area_Scroll(Get_Widget_Area(), &scroll_x, &scroll_y);
    frame.Offset_X = origin.X + (origin.Displacement_X ? *origin.Displacement_X : 0) - scroll_x;
    frame.Offset_Y = origin.Y + (origin.Displacement_Y ? *origin.Displacement_Y : 0) - scroll_y;
    const SCROLLABLE_VIEW_AREA* area = View_Area(Get_Widget_Area());
    // The page's escape area is active exactly while its view area is.
    frame.Active = area != nullptr && area->Active != 0;
    return frame;
}

// The edges do not count: from 10 to 20 only 11 to 19 are inside, so widgets that share an edge
// never both hold the mouse.
template <class RECORD>
bool Holds(const RECORD& r, int mx, int my)
{
    return r.X1 < mx && mx < r.X2 && r.Y1 < my && my < r.Y2;
}

// Pastes the saved pixels back where they were copied. Calling it with nothing shown does nothing,
// so the tracker can call it on every run.
void Take_Down(SHOWN& shown)
{
    if (shown.On) {
        Paste_Screen_Pixels(shown.Saved, shown.Saved.X, shown.Saved.Y);
        Mark_Screen_Changed();
        shown.On = false;
    }
}

// Turns the tooltip's content rectangle into a screen box and draws it. The caller makes sure that
// no box is up, since the single set of saved pixels would be overwritten.
void Show_Tooltip(const TOOLTIP& tip, const AREA_FRAME& frame)
{
    // A widget from 40 to 60 with offset 100 has its centre at 150; a box 80 wide then spans 70 to
    // 150 left of the centre, or 150 to 230 right of it.
    const int centre = (tip.X1 + tip.X2) / 2 + frame.Offset_X;
    const int x1 = tip.Alignment == TOOLTIP_LEFT_OF_CENTRE ? centre - tip.Box_Width : centre;
    const int x2 = x1 + tip.Box_Width;
    // Above a widget whose top is at screen y 200, a box 18 high starts at 177 and ends at 195, 5
    // px clear. Any placement other than TOOLTIP_ABOVE goes below.
    const int y1 = (tip.Placement == TOOLTIP_ABOVE ? tip.Y1 - Tooltip_Gap - tip.Box_Height : tip.Y2 + Tooltip_Gap) +
                   frame.Offset_Y;
    const int y2 = y1 + tip.Box_Height;
    // The pixels must be copied before the first drawing call, or the take-down would paste the
    // box itself back.
    Shown_Tooltip.Saved = Copy_Screen_Pixels(x1, y1, x2, y2);
    Shown_Tooltip.On = true;
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    Pop_RFont(WIDGET_FONT_BASE);
    for (int i = 0; i < tip.Line_Count; ++i) {
        pxText(x1 + 3, y1 + Tooltip_Line_Height * (i + 1), tip.Lines[i].c_str(), -1);
    }
    Push_RFont();
    Mark_Screen_Changed();
}

// The records keep the transparent colour as one number, while the drawing call wants its red,
// green and blue parts, so it is split first.
void Draw_Button_Picture(const std::string& picture, int colour, int x1, int y1, int x2, int y2)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    pxDrawPartialTransparentDIB(picture.c_str(), 0, 0, -1, -1, x1, y1, x2, y2, 0, 0, r, g, b);
}

// Saves the covered pixels, then draws the hover picture and the text, each only if the record has
// one. The record is copied with its rectangle moved to screen coordinates, so the take-down needs
// neither the list nor the current offset.
void Highlight(const HOVER_BUTTON& button, const AREA_FRAME& frame)
{
    const int x1 = button.X1 + frame.Offset_X, y1 = button.Y1 + frame.Offset_Y;
    const int x2 = button.X2 + frame.Offset_X, y2 = button.Y2 + frame.Offset_Y;
    Shown_Button.Saved = Copy_Screen_Pixels(x1, y1, x2, y2);
    Shown_Button.Button = button;
    Shown_Button.Button.X1 = x1; // kept on screen for the take-down
    Shown_Button.Button.Y1 = y1;
    Shown_Button.Button.X2 = x2;
    Shown_Button.Button.Y2 = y2;
    Shown_Button.On = true;
    if (!button.Hover_Picture.empty()) {
        Draw_Button_Picture(button.Hover_Picture, button.Transparent_Colour, x1, y1, x2, y2);
    }
    if (!button.Text.empty()) {
        // The bold flag is taken out of the font and imitated by the second, shifted drawing
        // below.
        pxSFnt(button.Font & ~WIDGET_FONT_BOLD);
        pxFgc(button.Text_Colour);
        const int tx = button.Text_X + frame.Offset_X, ty = button.Text_Y + frame.Offset_Y;
        pxText(tx, ty, button.Text.c_str(), -1);
        if (button.Font & WIDGET_FONT_BOLD) {
            pxText(tx + 1, ty, button.Text.c_str(), -1);
        }
    }
    Mark_Screen_Changed();
}

// A button with a normal picture gets that picture drawn over the highlight; one without, such as
// a frame button, gets its saved pixels back through Take_Down.
void Take_Down_Button()
{
    if (Shown_Button.On && !Shown_Button.Button.Normal_Picture.empty()) {
        const HOVER_BUTTON& b = Shown_Button.Button;
        Draw_Button_Picture(b.Normal_Picture, b.Transparent_Colour, b.X1, b.Y1, b.X2, b.Y2);
        Mark_Screen_Changed();
        Shown_Button.On = false;
        return;
    }
    Take_Down(Shown_Button);
}

/// Splits a tooltip text at line ends and after 99 characters, keeping 5 lines.
int Split_Lines(const char* text, std::string* lines)
{
    int count = 0;
    std::string line;
    for (const char* p = text; count < Tooltip_Lines; ++p) {
        const bool end = *p == 0;
        // The character that meets a full line is not lost: it starts the next line, unless it is
        // the line end itself. Text of 120 characters gives lines of 99 and 21. An empty text
        // gives one empty line, and "a\n" gives two lines, the second empty.
        if (end || *p == '\n' || line.size() == Tooltip_Line_Length) {
            lines[count++] = line;
            line.clear();
            if (end) {
                break;
            }
            if (*p == '\n') {
                continue;
            }
        }
        // Carriage returns are dropped, so text with CR LF line ends splits like text with LF
        // alone.
        if (*p != '\r') {
            line += *p;
        }
    }
    return count;
}

} // namespace

// Ends the life of every record address given out by Add_Widget_Text_Button. A look already on
// screen stays until a tracker run finds no listed rectangle under the mouse.
void Clear_Widget_Hover_Lists()
{
    Tooltip_List.clear();
    Hover_Button_List.clear();
}

// The tracker function is set before it is activated; stopping only deactivates it.
void Install_Widget_Hover_Tracker(int on)
{
    if (on) {
        Define_Call_Allways_Function(Track_Widget_Hover);
    }
    Activate_Call_Allways_Function(on);
}

void Set_Widget_Hover_Active(int flag)
{
    Activate_Call_Allways_Function(flag && Widget_Hover_On() ? 1 : 0);
}

int Tooltip_Count()
{
    return static_cast<int>(Tooltip_List.size());
}
// The index runs from 0 to Tooltip_Count() - 1; any other, a negative one included, makes at()
// throw std::out_of_range.
const TOOLTIP& Tooltip_at(int index)
{
    return Tooltip_List.at(static_cast<std::size_t>(index));
}
int Hover_Button_Count()
{
    return static_cast<int>(Hover_Button_List.size());
}
int Tooltip_Shown()
{
    return Shown_Tooltip.On ? 1 : 0;
}
int Hover_Button_Highlighted()
{
    return Shown_Button.On ? 1 : 0;
}

// Compares the mouse with the recorded rectangles and changes the screen only when a look has to
// appear or go. With no area selected it leaves everything as it is.
void Track_Widget_Hover()
{
    if (Get_Widget_Area() < 0) {
        return;
    }
    const AREA_FRAME frame = Current_Frame();
    // The records are in content coordinates, so the mouse is moved into them by taking off the
    // offset.
    const int mx = M_XPOS - frame.Offset_X, my = M_YPOS - frame.Offset_Y;
    const int code = Widget_Area_Origin().Escape_Code;
    bool over_tooltip = false;
    for (const TOOLTIP& tip : Tooltip_List) {
        // An inactive view area matches nothing, so both looks are taken down below. The first
        // tooltip added wins where rectangles overlap.
        if (frame.Active && tip.Escape_Code == code && Holds(tip, mx, my)) {
            over_tooltip = true;
            if (!Shown_Tooltip.On) {
                Show_Tooltip(tip, frame);
            }
            break;
        }
    }
    if (!over_tooltip) {
        Take_Down(Shown_Tooltip);
    }
    const HOVER_BUTTON* over_button = nullptr;
    for (const HOVER_BUTTON& button : Hover_Button_List) {
        if (frame.Active && button.Escape_Code == code && Holds(button, mx, my)) {
            // The loop runs on after a match, but this test lets only the first match be drawn;
            // over_button matters only as null or not null.
            if (!Shown_Button.On) {
                Highlight(button, frame);
            }
            over_button = &button;
        }
    }
    if (over_button == nullptr) {
        Take_Down_Button();
    }
}

// Takes the rectangle from Last_Widget_Rect, so it has to follow the widget's add call before
// another widget replaces it. A full list drops the tooltip silently.
void Set_Widget_Tooltip(const char* text, int placement, int alignment)
{
    if (!Widget_Hover_On() || Last_Widget_Rect.State == 0 || text == nullptr || Tooltip_Count() >= Tooltip_Capacity) {
        return;
    }
    TOOLTIP tip;
    tip.Escape_Code = Widget_Area_Origin().Escape_Code;
    tip.X1 = Last_Widget_Rect.X1;
    tip.X2 = Last_Widget_Rect.X2;
    tip.Y1 = Last_Widget_Rect.Y1;
    tip.Y2 = Last_Widget_Rect.Y2;
    tip.Line_Count = Split_Lines(text, tip.Lines);
    int widest = 0;
    for (int i = 0; i < tip.Line_Count; ++i) {
        // The 3 px allow for the text starting 3 px inside the box; empty lines need no width.
        const int w = tip.Lines[i].empty() ? 0 : Text_Width_in_Font(tip.Lines[i], WIDGET_FONT_BASE) + 3;
        widest = std::max(widest, w);
    }
    tip.Box_Width = widest + Tooltip_Padding;
    // Two lines give 2 * 12 + 6 = 30 px; their baselines lie at 12 and 24, which leaves 6 px under
    // the last.
    tip.Box_Height = Tooltip_Line_Height * tip.Line_Count + Tooltip_Padding;
    tip.Placement = placement;
    tip.Alignment = alignment;
    Tooltip_List.push_back(tip);
}

namespace {

struct BOX
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Turns an anchor point into a rectangle; fractions are cut off before the arithmetic. At x 100
// and width 41, right alignment gives 59 to 100, centre 80 to 121 and any other value 100 to 141.
// The height comes before the width in the arguments.
BOX Picture_Box(double x, double y, double height, double width, int vertical, int align)
{
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    int x1 = static_cast<int>(x), y1 = static_cast<int>(y);
    x1 = align == BUTTON_RIGHT ? x1 - w : align == BUTTON_CENTRE ? x1 - w / 2 : x1;
    y1 = vertical == BUTTON_BOTTOM ? y1 - h : vertical == BUTTON_CENTRE ? y1 - h / 2 : y1;
    return {x1, y1, x1 + w, y1 + h};
}

// Here the last pixel column belongs to the width, unlike in Picture_Box: at x 100 and width 80
// the box runs from 100 to 179, right aligned from 21 to 100, centred from 61 to 140.
BOX Button_Box(int x, int y, int width, int vertical, int align)
{
    const int x1 = align == BUTTON_RIGHT ? x + 1 - width : align == BUTTON_CENTRE ? x - (width - 1) / 2 : x;
    const int y1 = vertical == BUTTON_BOTTOM ? y - Button_Height : vertical == BUTTON_CENTRE ? y - 9 : y;
    return {x1, y1, x1 + width - 1, y1 + Button_Height};
}

void Add_Hot_Spot(int area, const BOX& box, VALUE_WORD* target, VALUE_WORD value)
{
    Add_Hot_Spot_to_View_Area(area, box.X1, box.Y1, box.X2, box.Y2, value, target);
    Set_Hot_Spot_Style(area, Widget_Hot_Spot_Cursor);
}

void Add_Frame(int area, const BOX& b, int colour)
{
    Add_Line_to_View_Area(area, b.X1, b.Y1, b.X2, b.Y1, colour);
    Add_Line_to_View_Area(area, b.X2, b.Y1, b.X2, b.Y2, colour);
    Add_Line_to_View_Area(area, b.X2, b.Y2, b.X1, b.Y2, colour);
    Add_Line_to_View_Area(area, b.X1, b.Y2, b.X1, b.Y1, colour);
}

bool Given(const char* text)
{
    return text != nullptr && *text != 0;
}

/// The framed text shared by frame and text buttons; fills the record's text part.
void Add_Button_Text(int area, const BOX& box, int width, const char* text, int colour, int hover_font,
                     HOVER_BUTTON& record)
{
    const int t = Given(text) ? Text_Width_in_Font(text, WIDGET_FONT_FIXED) : 0;
    // Centres the text with 3 px to spare: width 80 and text width 37 give (79 - 40) / 2 = 19 px
    // from the left edge.
    const int tx = box.X1 + (Given(text) ? (width - 1 - (t + 3)) / 2 : (width - 1) / 2);
    const int ty = box.Y1 + Text_Button_Baseline;
    Add_Text_to_View_Area(area, tx, ty, text ? text : "", WIDGET_FONT_FIXED, colour, 0);
    record.Escape_Code = Widget_Area_Origin().Escape_Code;
    record.X1 = box.X1;
    record.Y1 = box.Y1;
    // One pixel column narrower than the drawn box, matching the right edge that the framed
    // buttons pass to Record_Button_Rect.
    record.X2 = box.X2 - 1;
    record.Y2 = box.Y2;
    record.Text = text ? text : "";
    record.Font = hover_font;
    record.Text_X = tx;
    record.Text_Y = ty;
    record.Text_Colour = colour;
}

// Leaves the rectangle for a following Set_Widget_Tooltip. The right edge is passed separately
// because framed buttons give one pixel less than pictures; an active of 0 makes the tooltip call
// do nothing.
void Record_Button_Rect(const BOX& box, int right, int active)
{
    Last_Widget_Rect = {box.X1, box.Y1, right, box.Y2, active};
}

} // namespace

// An inactive widget shows its own picture, if given, and gets no hot spot, so it cannot write to
// the target. Unlike the other buttons here, it is also added when no widget area is registered.
void Add_Widget_Picture_Hot_Spot(int area, double x, double y, double height, double width, int vertical, int align,
                                 const char* picture, const char* inactive_picture, int transparent_colour,
                                 VALUE_WORD* target, VALUE_WORD value, int active)
{
    const BOX box = Picture_Box(x, y, height, width, vertical, align);
    const char* shown = active ? picture : inactive_picture;
    if (Given(shown)) {
        Add_Picture_to_View_Area(area, shown, box.X1, box.Y1, box.X2, box.Y2, transparent_colour);
    }
    if (active) {
        Add_Hot_Spot(area, box, target, value);
    }
    Record_Button_Rect(box, box.X2, active);
}

// Adds the plain picture widget first, then a hover record over the same box. Without a hover
// picture, or with a full list, the widget still shows and clicks but has no roll-over look. An
// inactive one can have its own hover picture.
void Add_Widget_Rollover_Picture(int area, double x, double y, double height, double width, int vertical, int align,
                                 const char* picture, const char* inactive_picture, const char* hover_picture,
                                 const char* inactive_hover_picture, int transparent_colour, VALUE_WORD* target,
                                 VALUE_WORD value, int active)
{
    if (!Widget_Hover_On()) {
        return;
    }
    Add_Widget_Picture_Hot_Spot(area, x, y, height, width, vertical, align, picture, inactive_picture,
                                transparent_colour, target, value, active);
    const char* hover = active ? hover_picture : inactive_hover_picture;
    if (Given(hover) && Hover_Button_Count() < Hover_Button_Capacity) {
        const BOX box = Picture_Box(x, y, height, width, vertical, align);
        HOVER_BUTTON record;
        record.Escape_Code = Widget_Area_Origin().Escape_Code;
        const char* normal = active ? picture : inactive_picture;
        record.Normal_Picture = normal ? normal : "";
        record.Hover_Picture = hover;
        record.X1 = box.X1;
        record.Y1 = box.Y1;
        record.X2 = box.X2;
        record.Y2 = box.Y2;
        record.Transparent_Colour = transparent_colour;
        Hover_Button_List.push_back(record);
    }
}

// Has no pictures: the highlight only writes the text again, in bold when active, and the saved
// pixels remove it. Without text there is nothing to highlight, so no record is kept.
void Add_Widget_Frame_Button(int area, int x, int y, int width, int vertical, int align, int text_colour,
                             int frame_colour, int /*unused*/, const char* text, VALUE_WORD* target, VALUE_WORD value,
                             int active)
{
    if (!Widget_Hover_On()) {
        return;
    }
    const BOX box = Button_Box(x, y, width, vertical, align);
    if (active) {
        Add_Hot_Spot(area, box, target, value);
    }
    Add_Frame(area, box, active ? frame_colour : Nearest_Color_Index(196, 196, 196));
    HOVER_BUTTON record;
    Add_Button_Text(area, box, width, text, active ? text_colour : Widget_Inactive_Colour(),
                    active ? WIDGET_FONT_BOLD : 0, record);
    record.Transparent_Colour = Nearest_Color_Index(255, 255, 255);
    if (Given(text) && Hover_Button_Count() < Hover_Button_Capacity) {
        Hover_Button_List.push_back(record);
    }
    Record_Button_Rect(box, box.X2 - 1, active);
}

// The answered address points into the hover list and holds only until the next
// Clear_Widget_Hover_Lists, which each Select_Widget_Area call runs.
const HOVER_BUTTON* Add_Widget_Text_Button(int area, int x, int y, int width, int vertical, int align, const char* text,
                                           VALUE_WORD* target, VALUE_WORD value, int active)
{
    if (!Widget_Hover_On()) {
        return nullptr;
    }
    const BOX box = Button_Box(x, y, width, vertical, align);
    const int white = Nearest_Color_Index(255, 255, 255);
    Add_Picture_to_View_Area(area, active ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", box.X1, box.Y1, box.X2,
                             box.Y2, white);
    if (active) {
        Add_Hot_Spot(area, box, target, value);
    }
    Add_Frame(area, box, active ? Nearest_Color_Index(144, 144, 144) : Nearest_Color_Index(196, 196, 196));
    HOVER_BUTTON record;
    Add_Button_Text(area, box, width, text, active ? Nearest_Color_Index(0, 0, 0) : Widget_Inactive_Colour(),
                    active ? WIDGET_FONT_BOLD : 0, record);
    record.Normal_Picture = active ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
    record.Hover_Picture = active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
    record.Transparent_Colour = white;
    // Done before the capacity test, so a button that finds the list full is still drawn and can
    // still take a tooltip; only its roll-over look is missing.
    Record_Button_Rect(box, box.X2 - 1, active);
    if (Hover_Button_Count() >= Hover_Button_Capacity) {
        return nullptr;
    }
    Hover_Button_List.push_back(record);
    return &Hover_Button_List.back();
}
