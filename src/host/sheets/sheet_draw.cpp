// The look of sheets and their items: quiet faces, thin frames, one accent colour for the
// focus and the selection.

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace sheets {

namespace {

// Measures in pixels. Button_Width and Draw_Button share the first three, so a change keeps the
// reserved room and the drawn layout in step.
constexpr int Symbol_Size = 16;
constexpr int Button_Padding = 12;
constexpr int Text_Inset = 6;
constexpr double Corner = 4.0;

struct BUTTON_SYMBOL
{
    const char* Picture;
    const char* Label;
};
// A picture name found here makes a button with symbol and label; any other name is taken as the
// button's text itself (see Button_Label).
constexpr BUTTON_SYMBOL Button_Symbols[] = {
    {"symbol_ok", "OK"},      {"symbol_break", "Abbruch"}, {"symbol_more", "Weiter"},
    {"symbol_help", "Hilfe"}, {"symbol_exit", "Beenden"},  {"symbol_remove", "Entfernen"},
};

bool Is_Symbol(const std::string& picture)
{
    return std::any_of(std::begin(Button_Symbols), std::end(Button_Symbols),
                       [&](const BUTTON_SYMBOL& symbol) { return picture == symbol.Picture; });
}

void Set_Colour(cairo_t* cr, int colour, double alpha = 1.0)
{
    constexpr double Byte_Max = 255.0;
    // The colour is packed as 0xRRGGBB and cairo wants fractions: 0x3366CC becomes 0.2, 0.4, 0.8.
    cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / Byte_Max, ((colour >> 8) & 0xFF) / Byte_Max,
                          (colour & 0xFF) / Byte_Max, alpha);
}

/// A rounded rectangle path over the pixels (x1, y1)-(x2, y2), on pixel centres.
void Rounded_Path(cairo_t* cr, double x1, double y1, double x2, double y2, double r)
{
    // Cairo's whole coordinates lie between pixels. The half pixel puts a line of width 1 on
    // exactly one row or column instead of smearing it over two.
    x1 += 0.5;
    y1 += 0.5;
    x2 += 0.5;
    y2 += 0.5;
    constexpr double Pi = std::numbers::pi;
    cairo_new_path(cr);
    // The arcs run clockwise on the screen, as y grows downwards, and cairo joins them with
    // straight edges. An end angle of 0 after 1.5 Pi is taken as 2 Pi. The radius must not exceed
    // half the shorter side, or the corners would cross.
    cairo_arc(cr, x1 + r, y1 + r, r, Pi, 1.5 * Pi);
    cairo_arc(cr, x2 - r, y1 + r, r, 1.5 * Pi, 0);
    cairo_arc(cr, x2 - r, y2 - r, r, 0, 0.5 * Pi);
    cairo_arc(cr, x1 + r, y2 - r, r, 0.5 * Pi, Pi);
    cairo_close_path(cr);
}

/// A rounded face with a frame; clipped to the clip rectangle of the px calls.
void Box(int x1, int y1, int x2, int y2, int face, int border, double border_width = 1.0)
{
    // Callers such as Draw_Item and Show_Tooltip already hold this lock, so the mutex must let the
    // same thread take it again.
    SCREEN_LOCK lock(Screen_Mutex());
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return;
    }
    int cx1, cy1, cx2, cy2;
    // Drawing through cairo does not follow the clip of the px calls by itself, so it is fetched
    // and set here. Its corners are inclusive, hence the + 1: 10 to 19 is 10 pixels wide.
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx1, cy1, cx2 - cx1 + 1.0, cy2 - cy1 + 1.0);
    cairo_clip(cr);
    Rounded_Path(cr, x1, y1, x2, y2, Corner);
    Set_Colour(cr, face);
    // The path has to survive the fill, because the stroke below draws the frame along it.
    cairo_fill_preserve(cr);
    Set_Colour(cr, border);
    cairo_set_line_width(cr, border_width);
    cairo_stroke(cr);
    cairo_restore(cr);
    Mark_Screen_Changed();
}

void Text_At(int x, int baseline, const std::string& text, int font, int colour)
{
    // Pop_RFont before the text and Push_RFont after it belong together; an early return between
    // them would break the pair.
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, baseline, text.c_str(), static_cast<int>(text.size()));
    Push_RFont();
}

void Text_In(int x1, int y1, int x2, int y2, const std::string& text, int font, int colour, int placement)
{
    Pop_RFont(font);
    pxFgc(colour);
    pxBTxt(x1, y1, x2, y2, text.c_str(), static_cast<int>(text.size()), placement);
    Push_RFont();
}

bool Focused(const SHEET& sheet, const ITEM& item)
{
    // The focus is an index, compared here by address: `item` must be the element in sheet.Items
    // itself, as a copy would never count as focused. An index outside the list means no focus.
    return sheet.Focus >= 0 && sheet.Focus < static_cast<int>(sheet.Items.size()) &&
           &sheet.Items[static_cast<std::size_t>(sheet.Focus)] == &item;
}

int Text_Colour(const ITEM& item)
{
    return item.Activity == ACTIVE ? look::Text : look::Text_Inactive;
}

void Draw_Button(const SHEET& sheet, const ITEM& item)
{
    // Without Action_State a button does not show the focus, even while it holds it.
    const bool focus = item.Action_State && Focused(sheet, item);
    const int face = item.Coloured ? look::Accent_Light : look::Face;
    // A button with neither frame nor colour paints no ground, only its symbol and text.
    if (item.Frame) {
        Box(item.X1, item.Y1, item.X2, item.Y2, face, focus ? look::Accent : look::Border, focus ? 2.0 : 1.0);
    } else if (item.Coloured) {
        pxFgc(face);
        pxRect(item.X1, item.Y1, item.X2, item.Y2);
    }
    int x = item.X1 + Button_Padding;
    const int middle = (item.Y1 + item.Y2) / 2;
    if (Is_Symbol(item.Picture)) {
        // Centres the symbol on the button: with Y1 = 100 and Y2 = 125 the middle is 112 and the
        // symbol covers rows 104 to 119.
        const int top = middle - Symbol_Size / 2;
        Draw_Picture(item.Picture, x, top, x + Symbol_Size - 1, top + Symbol_Size - 1);
        x += Symbol_Size + Text_Inset;
        Text_In(x, item.Y1, item.X2 - Button_Padding, item.Y2, item.Text, FONT_BASE, Text_Colour(item),
                PLACE_LEFT | PLACE_MIDDLE);
    } else {
        Text_In(item.X1, item.Y1, item.X2, item.Y2, item.Text, FONT_BASE, Text_Colour(item),
                PLACE_CENTRE_X | PLACE_MIDDLE);
    }
}

void Draw_Field_Box(const SHEET& sheet, const ITEM& item, int x2)
{
    const bool focus = Focused(sheet, item);
    // An inactive field takes the colour of the sheet's ground, which sets it apart from one that
    // can be edited.
    Box(item.X1, item.Y1, x2, item.Y2, item.Activity == ACTIVE ? look::Field : look::Background,
        focus ? look::Accent : look::Border, focus ? 2.0 : 1.0);
}

void Draw_Float(const SHEET& sheet, const ITEM& item)
{
    // The number ends where the stepper begins. Press tests a click against the same X2 -
    // Stepper_Width_px, so both must change together.
    const int x2 = item.Stepper ? item.X2 - Stepper_Width_px : item.X2;
    Draw_Field_Box(sheet, item, x2);
    Text_In(item.X1 + Text_Inset, item.Y1, x2 - Text_Inset, item.Y2, Field_Text(item), FONT_FIXED, Text_Colour(item),
            PLACE_RIGHT | PLACE_MIDDLE);
    if (item.Stepper) {
        const int left = x2 + 2, middle = (item.Y1 + item.Y2) / 2;
        Box(left, item.Y1, item.X2, item.Y2, look::Face, look::Border);
        pxFgc(Text_Colour(item));
        const int cx = (left + item.X2) / 2;
        // One triangle points up above the middle, the other down below it, matching
        // Press_Stepper, which counts up for a press above the middle and down otherwise.
        pxTri(cx - 3, middle - 2, cx + 3, middle - 2, cx, middle - 6);
        pxTri(cx - 3, middle + 2, cx + 3, middle + 2, cx, middle + 6);
    }
}

void Draw_Text_Field(const SHEET& sheet, const ITEM& item)
{
    Draw_Field_Box(sheet, item, item.X2);
    const std::string text = item.Buffer ? std::string(item.Buffer) : std::string();
    // Text longer than the field is cut inside the frame instead of running over it.
    pxView(item.X1 + 2, item.Y1 + 2, item.X2 - 2, item.Y2 - 2);
    Text_In(item.X1 + Text_Inset, item.Y1, item.X2 - Text_Inset, item.Y2, text, FONT_FIXED, Text_Colour(item),
            PLACE_LEFT | PLACE_MIDDLE);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void Draw_Check(const SHEET& sheet, const ITEM& item)
{
    // A radio button is on while the shared value equals its own, a check box for any nonzero
    // value. Without a variable either one shows as off.
    const bool on = item.Int_Value && (item.Kind == ITEM_RADIO ? *item.Int_Value == item.Own_Value : *item.Int_Value);
    const int x1 = item.X1, y1 = item.Y1, x2 = item.X1 + Check_Size - 1, y2 = item.Y1 + Check_Size - 1;
    const bool focus = Focused(sheet, item);
    const int border = focus ? look::Accent : item.Activity == ACTIVE ? look::Border_Dark : look::Text_Inactive;
    SCREEN_LOCK lock(Screen_Mutex());
    if (cairo_t* cr = Screen_Cairo()) {
        cairo_save(cr);
        cairo_new_path(cr);
        if (item.Kind == ITEM_RADIO) {
            cairo_arc(cr, x1 + Check_Size / 2.0, y1 + Check_Size / 2.0, Check_Size / 2.0 - 0.5, 0,
                      2 * std::numbers::pi);
        } else {
            Rounded_Path(cr, x1, y1, x2, y2, 2.0);
        }
        // Switched on and active, the whole box takes the accent colour and the mark is light.
        // Switched on but inactive, the box stays light and the mark is grey, so the state can
        // still be read.
        Set_Colour(cr, on && item.Activity == ACTIVE ? look::Accent : look::Field);
        cairo_fill_preserve(cr);
        Set_Colour(cr, on && item.Activity == ACTIVE ? look::Accent : border);
        cairo_set_line_width(cr, focus ? 2.0 : 1.0);
        cairo_stroke(cr);
        if (on) {
            Set_Colour(cr, item.Activity == ACTIVE ? look::Field : look::Text_Inactive);
            if (item.Kind == ITEM_RADIO) {
                // The stroke above has used up the path, so the dot starts a new one; the same
                // holds for the tick below.
                cairo_arc(cr, x1 + Check_Size / 2.0, y1 + Check_Size / 2.0, 3.0, 0, 2 * std::numbers::pi);
                cairo_fill(cr);
            } else {
                cairo_set_line_width(cr, 2.0);
                cairo_move_to(cr, x1 + 3.5, y1 + 7.5);
                cairo_line_to(cr, x1 + 6.0, y1 + 10.0);
                cairo_line_to(cr, x1 + 10.5, y1 + 4.0);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
        Mark_Screen_Changed();
    }
    // The label's ground is cleared first: a redraw must not draw the text over itself.
    pxFgc(look::Background);
    // This clears 3 pixels above and below the box and 4 to the right of the item, so neighbouring
    // items need to keep that distance.
    pxRect(x2 + Label_Gap_px, y1 - 3, item.X2 + 4, y2 + 3);
    Text_In(x2 + Label_Gap_px, y1 - 3, item.X2 + 4, y2 + 3, item.Text, FONT_BASE, Text_Colour(item),
            PLACE_LEFT | PLACE_MIDDLE);
}

void Draw_Choice(const SHEET& sheet, const ITEM& item)
{
    Draw_Field_Box(sheet, item, item.X2);
    const int index = item.Int_Value ? *item.Int_Value : -1;
    // No variable, or a value outside the entries, shows an empty field; the value itself is left
    // as it is.
    const std::string text = index >= 0 && index < static_cast<int>(item.Entries.size())
                                 ? item.Entries[static_cast<std::size_t>(index)]
                                 : "";
    constexpr int Arrow_Room = 18;
    pxView(item.X1 + 2, item.Y1 + 2, item.X2 - Arrow_Room, item.Y2 - 2);
    Text_In(item.X1 + Text_Inset, item.Y1, item.X2 - Arrow_Room, item.Y2, text, FONT_BASE, Text_Colour(item),
            PLACE_LEFT | PLACE_MIDDLE);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int cx = item.X2 - Arrow_Room / 2, cy = (item.Y1 + item.Y2) / 2;
    pxFgc(Text_Colour(item));
    pxTri(cx - 4, cy - 2, cx + 4, cy - 2, cx, cy + 3);
}

void Draw_Stringlist(const SHEET& sheet, const ITEM& item)
{
    Draw_Field_Box(sheet, item, item.X2);
    // Only whole rows count, and at least one: with rows 20 high and Y2 - Y1 = 103 there are 5.
    // Wheel uses the same formula to find the last scroll position, so the two must agree.
    const int rows = std::max(1, (item.Y2 - item.Y1 - 3) / List_Row_Height);
    const int chosen = item.Int_Value ? *item.Int_Value : -1;
    pxView(item.X1 + 2, item.Y1 + 2, item.X2 - 2, item.Y2 - 2);
    for (int row = 0; row < rows; ++row) {
        const int index = item.First_Row + row;
        if (index >= static_cast<int>(item.Entries.size())) {
            break;
        }
        // Choose_List_Row turns a click back into a row with the same offset of 2 and the same row
        // height. Were they to differ, a click would choose a row other than the one shown.
        const int top = item.Y1 + 2 + row * List_Row_Height;
        if (index == chosen) {
            pxFgc(look::Accent_Light);
            pxRect(item.X1 + 2, top, item.X2 - 2, top + List_Row_Height - 1);
        }
        Text_In(item.X1 + Text_Inset, top, item.X2 - Text_Inset, top + List_Row_Height - 1,
                item.Entries[static_cast<std::size_t>(index)], FONT_BASE, Text_Colour(item), PLACE_LEFT | PLACE_MIDDLE);
    }
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// A register's Style holds the height of its tab strip, not a look: with Y1 = 100 and Style = 28
// the line lies on row 127.
void Draw_Register(const ITEM& item)
{
    // The page under the tabs; the selected tab opens into it.
    const int tab_bottom = item.Y1 + item.Style - 1;
    pxFgc(look::Border);
    pxRect(item.X1, tab_bottom, item.X2, tab_bottom);
}

void Draw_Member(const ITEM& item)
{
    const ITEM* reg = Find_Item(item.Parent);
    const bool selected = reg && reg->Selected == item.Handle;
    // The selected tab reaches one pixel further down, to join the page, and starts 3 pixels
    // higher than the others. Items are drawn in list order, so the register has to come before
    // its tabs or its line would be drawn over them.
    const int bottom = item.Y2 + (selected ? 1 : 0);
    SCREEN_LOCK lock(Screen_Mutex());
    if (cairo_t* cr = Screen_Cairo()) {
        cairo_save(cr);
        const double x1 = item.X1 + 0.5, x2 = item.X2 + 0.5, y1 = item.Y1 + (selected ? 0.5 : 3.5), y2 = bottom + 0.5;
        constexpr double r = 4.0;
        cairo_new_path(cr);
        // The path is left open at the bottom: the fill closes it by itself, while the stroke
        // leaves that edge without a line.
        cairo_move_to(cr, x1, y2);
        cairo_arc(cr, x1 + r, y1 + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
        cairo_arc(cr, x2 - r, y1 + r, r, 1.5 * std::numbers::pi, 0);
        cairo_line_to(cr, x2, y2);
        Set_Colour(cr, selected ? look::Background : look::Title_Bar);
        cairo_fill_preserve(cr);
        Set_Colour(cr, look::Border);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        if (selected) {
            Set_Colour(cr, look::Accent);
            cairo_set_line_width(cr, 2.0);
            cairo_move_to(cr, x1 + 3, item.Y1 + 1.5);
            cairo_line_to(cr, x2 - 3, item.Y1 + 1.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        Mark_Screen_Changed();
    }
    Text_In(item.X1 + 2, item.Y1 + (selected ? 0 : 3), item.X2 - 2, item.Y2, item.Text,
            selected ? FONT_BASE | FONT_BOLD : FONT_BASE, Text_Colour(item), PLACE_CENTRE_X | PLACE_MIDDLE);
}

void Draw_Slider(const ITEM& slider)
{
    ITEM* area = Find_Item(slider.Parent);
    if (!area) {
        return;
    }
    int x1, y1, x2, y2;
    // The strips are worked out from the area's view and lie just outside it, so they follow a
    // moved or resized area without use of the slider's own rectangle, which serves for clicks.
    Area_View(*area, &x1, &y1, &x2, &y2);
    const bool vertical = slider.Kind == ITEM_VSLIDER;
    const int track1 = vertical ? y1 : x1, track2 = vertical ? y2 : x2;
    const int sx1 = vertical ? x2 + 1 : x1, sy1 = vertical ? y1 : y2 + 1;
    const int sx2 = vertical ? sx1 + Slider_Width - 1 : x2, sy2 = vertical ? y2 : sy1 + Slider_Width - 1;
    pxFgc(look::Background);
    // Cleared before the returns below, so that an old thumb vanishes when the slider turns
    // inactive or the content comes to fit.
    pxRect(sx1, sy1, sx2, sy2);
    if (slider.Activity != ACTIVE) {
        return;
    }
    const int view = track2 - track1 + 1;
    if ((vertical ? area->Content_Height : area->Content_Width) <= view) {
        return; // all of the content is in view: nothing to slide
    }
    const int content = vertical ? area->Content_Height : area->Content_Width;
    const int scroll = vertical ? area->Scroll_Y : area->Scroll_X;
    constexpr int Thumb_Min = 20;
    // The thumb takes the share of the track that the view has of the content: a view of 200 on
    // 1000 gives 40. On 4000 it would be 10, and the minimum of 20 keeps it visible.
    const int thumb = std::max(Thumb_Min, static_cast<int>(static_cast<long>(view) * view / content));
    const int range = content - view;
    // Scroll position 0 to `range` is spread over the track less the thumb. With view 200, content
    // 1000 and thumb 40, a scroll of 400 out of 800 starts the thumb at 80 of 160; at 800 it ends
    // exactly on the last pixel.
    const int start = track1 + (range > 0 ? static_cast<int>(static_cast<long>(view - thumb) * scroll / range) : 0);
    if (vertical) {
        Box(sx1 + 2, start, sx2 - 2, start + thumb - 1, look::Border, look::Border);
    } else {
        Box(start, sy1 + 2, start + thumb - 1, sy2 - 2, look::Border, look::Border);
    }
}

void Draw_Area(ITEM& area)
{
    // Clamped before the callback, which thus gets no position outside the content. This writes to
    // the item, which is why Draw_Item takes it non-const.
    Clamp_Scroll(area);
    int x1, y1, x2, y2;
    Area_View(area, &x1, &y1, &x2, &y2);
    if (area.Frame) {
        pxFgc(look::Border);
        // The frame runs to the area's own corner, not the view's, so that it encloses the sliders
        // too.
        pxFrame(x1 - 1, y1 - 1, area.X2, area.Y2);
    }
    // Hiding an area stops its callback only; frame and sliders are still drawn.
    if (area.Draw && area.Activity != HIDDEN) {
        int cx1, cy1, cx2, cy2;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        pxView(x1, y1, x2, y2);
        // The callback must not add items to the sheet: that may move them, and `area` is read
        // again below. The clip is put back first, as the sliders lie outside the view.
        area.Draw(area.Scroll_X, area.Scroll_Y, x1, y1, x2, y2, area.Record);
        pxView(cx1, cy1, cx2, cy2);
    }
    for (const int handle : {area.VSlider, area.HSlider}) {
        if (const ITEM* slider = Find_Item(handle)) {
            Draw_Slider(*slider);
        }
    }
}

void Draw_Frame_Decoration(const ITEM& item)
{
    // Style 1 is sunken: dark above and left, light below and right.
    const bool sunken = item.Style == 1;
    pxFgc(sunken ? look::Border : look::Field);
    pxRect(item.X1, item.Y1, item.X2, item.Y1);
    pxRect(item.X1, item.Y1, item.X1, item.Y2);
    pxFgc(sunken ? look::Field : look::Border);
    pxRect(item.X1, item.Y2, item.X2, item.Y2);
    pxRect(item.X2, item.Y1, item.X2, item.Y2);
}

} // namespace

// Draws the text below the pointer and answers the handle of the pixels saved beneath, which the
// caller must hand to Hide_Tooltip to take the box away.
int Show_Tooltip(int x, int y, const std::string& text)
{
    constexpr int Padding = 6, Below_Pointer = 20, Height = 22;
    SCREEN_LOCK lock(Screen_Mutex());
    const int width = Text_Width_in_Font(text, FONT_BASE) + 2 * Padding;
    int x1 = x, y1 = y + Below_Pointer, x2 = x1 + width - 1, y2 = y1 + Height - 1;
    if (x2 >= NPIXEL_X) {
        // Moves the box left by just the overhang: on a screen 1000 wide, x2 = 1009 shifts it by
        // 10, to end at 999.
        x1 -= x2 - NPIXEL_X + 1;
        x2 = NPIXEL_X - 1;
    }
    if (y2 >= NPIXEL_Y) {
        // At the lower edge the box flips above the pointer instead of sliding up, which would put
        // it under the mouse.
        y1 = y - Below_Pointer - Height;
        y2 = y1 + Height - 1;
    }
    // Must come before the drawing, or the tooltip itself would be saved and put back.
    const int saved = Save_Screen_Rectangle(x1, y1, x2, y2);
    Box(x1, y1, x2, y2, look::Field, look::Border_Dark);
    Text_In(x1 + Padding, y1, x2 - Padding, y2, text, FONT_BASE, look::Text, PLACE_LEFT | PLACE_MIDDLE);
    pxFlsh();
    return saved;
}

void Hide_Tooltip(int saved)
{
    if (saved > 0) {
        Restore_Screen_Rectangle(saved);
        pxFlsh();
    }
}

std::string Button_Label(const std::string& picture)
{
    for (const BUTTON_SYMBOL& symbol : Button_Symbols) {
        if (picture == symbol.Picture) {
            return symbol.Label;
        }
    }
    return picture;
}

int Button_Width(const std::string& picture, const std::string& label)
{
    const int text = Text_Width_in_Font(label, FONT_BASE);
    // Buttons with a symbol share one width, so that OK and Abbruch line up; a text button
    // is as wide as its text needs.
    const bool symbol = Is_Symbol(picture);
    // For a label 50 pixels wide, a button with a symbol needs 24 + 22 + 50 = 96; a text button
    // needs 74 and is widened to the minimum of 80.
    const int room = 2 * Button_Padding + (symbol ? Symbol_Size + Text_Inset : 0) + text;
    constexpr int Text_Button_Min_Width = 80;
    // A label of at most one byte gets a small button, little wider than it is high.
    const int least = symbol             ? Button_Min_Width
                      : label.size() > 1 ? Text_Button_Min_Width
                                         : Button_Height + Button_Padding;
    return std::max(least, room);
}

bool Inside(const ITEM& item, int x, int y)
{
    // Both corners belong to the item, so two items sharing an edge both contain it; the search
    // order of the caller then decides.
    return x >= item.X1 && x <= item.X2 && y >= item.Y1 && y <= item.Y2;
}

bool Focusable(const ITEM& item)
{
    if (item.Activity != ACTIVE) {
        return false;
    }
    // Tab stops at these kinds only. Tabs of a register, areas and sliders are left to the mouse.
    switch (item.Kind) {
    case ITEM_BUTTON:
    case ITEM_HELP:
    case ITEM_FLOAT:
    case ITEM_TEXT:
    case ITEM_CHECK:
    case ITEM_RADIO:
    case ITEM_CHOICE:
    case ITEM_STRINGLIST:
        return true;
    default:
        return false;
    }
}

std::string Field_Text(const ITEM& item)
{
    if (!item.Value) {
        return {};
    }
    char text[128];
    // The format must hold one conversion that fits the value. Output beyond 127 characters is
    // cut, not written past the buffer.
    std::snprintf(text, sizeof text, item.Format.c_str(), *item.Value);
    // Leading blanks of a right-aligned format are the field's own business.
    std::string shown(text);
    // If the text is all blanks, nothing is found and the erase takes the whole string, leaving an
    // empty field.
    shown.erase(0, shown.find_first_not_of(' '));
    return shown;
}

// Answers the inclusive rectangle left for the content once frame and sliders are taken off. With
// a slider width of 16, a framed area from 0 to 199 with a vertical slider shows columns 1 to 182.
// Drawing, clamping and dragging all rely on this one result.
void Area_View(const ITEM& area, int* x1, int* y1, int* x2, int* y2)
{
    const int inset = area.Frame ? 1 : 0;
    *x1 = area.X1 + inset;
    *y1 = area.Y1 + inset;
    *x2 = area.X2 - inset;
    *y2 = area.Y2 - inset;
    // An inactive slider keeps its strip; only a hidden one gives the room back to the content.
    if (const ITEM* v = Find_Item(area.VSlider); v && v->Activity != HIDDEN) {
        *x2 -= Slider_Width;
    }
    if (const ITEM* h = Find_Item(area.HSlider); h && h->Activity != HIDDEN) {
        *y2 -= Slider_Width;
    }
}

void Clamp_Scroll(ITEM& area)
{
    int x1, y1, x2, y2;
    Area_View(area, &x1, &y1, &x2, &y2);
    // The furthest position shows the end of the content at the view's edge: content 500 in a view
    // of 200 allows 0 to 300. Content smaller than the view stays at 0; the inner max also keeps
    // the upper bound from falling below the lower, which std::clamp does not allow.
    area.Scroll_X = std::clamp(area.Scroll_X, 0, std::max(0, area.Content_Width - (x2 - x1 + 1)));
    area.Scroll_Y = std::clamp(area.Scroll_Y, 0, std::max(0, area.Content_Height - (y2 - y1 + 1)));
}

void Draw_Sheet_Frame(const SHEET& sheet)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (sheet.Frame) {
        // A soft drop shadow, then the face with its frame.
        if (cairo_t* cr = Screen_Cairo()) {
            cairo_save(cr);
            // The layers are faint and overlap, so the shadow is darkest next to the sheet and
            // fades outwards. It reaches Shadow_Size pixels past the right and lower edge, and
            // whoever saves the screen beneath must include them, as Drag_Sheet does.
            for (int step = Shadow_Size; step >= 1; --step) {
                Rounded_Path(cr, sheet.X1 + step, sheet.Y1 + step, sheet.X2 + step, sheet.Y2 + step, Corner);
                Set_Colour(cr, look::Shadow, 0.10);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        Box(sheet.X1, sheet.Y1, sheet.X2, sheet.Y2, look::Background, look::Border);
    } else {
        pxFgc(look::Background);
        pxRect(sheet.X1, sheet.Y1, sheet.X2, sheet.Y2);
    }
    if (sheet.Frame && !sheet.Title.empty()) {
        pxFgc(look::Title_Bar);
        pxRect(sheet.X1 + 1, sheet.Y1 + 3, sheet.X2 - 1, sheet.Y1 + Title_Height - 1);
        // Box rounds all four corners and paints over the sheet's frame. The calls after it
        // therefore square off the lower corners, draw the dividing line, and put back the side
        // lines below the rounding.
        Box(sheet.X1, sheet.Y1, sheet.X2, sheet.Y1 + Title_Height, look::Title_Bar, look::Title_Bar);
        pxFgc(look::Title_Bar);
        pxRect(sheet.X1 + 1, sheet.Y1 + Title_Height - 4, sheet.X2 - 1, sheet.Y1 + Title_Height);
        pxFgc(look::Border);
        pxRect(sheet.X1 + 1, sheet.Y1 + Title_Height, sheet.X2 - 1, sheet.Y1 + Title_Height);
        pxRect(sheet.X1, sheet.Y1 + Corner, sheet.X1, sheet.Y1 + Title_Height);
        pxRect(sheet.X2, sheet.Y1 + Corner, sheet.X2, sheet.Y1 + Title_Height);
        Text_In(sheet.X1 + 10, sheet.Y1, sheet.X2 - 10, sheet.Y1 + Title_Height, sheet.Title, FONT_BASE | FONT_BOLD,
                look::Text, PLACE_LEFT | PLACE_MIDDLE);
    }
}

namespace {

/// The item as it looks, without regard to its sheet's edges.
void Draw_Item_Face(const SHEET& sheet, ITEM& item)
{
    switch (item.Kind) {
    case ITEM_BUTTON:
    case ITEM_HELP:
        Draw_Button(sheet, item);
        break;
    case ITEM_FLOAT:
        Draw_Float(sheet, item);
        break;
    case ITEM_TEXT:
        Draw_Text_Field(sheet, item);
        break;
    case ITEM_LABEL:
    case ITEM_DECOR_TEXT:
        // For texts Y1 is the baseline, not the upper edge as with other items.
        Text_At(item.X1, item.Y1, item.Text, item.Font, item.Colour);
        break;
    case ITEM_CHECK:
    case ITEM_RADIO:
        Draw_Check(sheet, item);
        break;
    case ITEM_CHOICE:
        Draw_Choice(sheet, item);
        break;
    case ITEM_STRINGLIST:
        Draw_Stringlist(sheet, item);
        break;
    case ITEM_REGISTER:
        Draw_Register(item);
        break;
    case ITEM_MEMBER:
        Draw_Member(item);
        break;
    case ITEM_AREA:
        Draw_Area(item);
        break;
    case ITEM_DECOR_FRAME:
        Draw_Frame_Decoration(item);
        break;
    case ITEM_DECOR_LINE:
        pxFgc(look::Border);
        pxLine(item.X1, item.Y1, item.X2, item.Y2);
        break;
    // An escape area is only a place to click. Sliders are drawn by Draw_Area, after the content
    // they belong to.
    case ITEM_ESCAPE:
    case ITEM_VSLIDER:
    case ITEM_HSLIDER:
        break;
    }
}

} // namespace

void Draw_Item(const SHEET& sheet, ITEM& item)
{
    // A hidden area goes on, since Draw_Area itself decides what is left out.
    if (item.Activity == HIDDEN && item.Kind != ITEM_AREA) {
        return;
    }
    SCREEN_LOCK lock(Screen_Mutex());
    // Nothing of an item lands outside its sheet: only the sheet's rectangle is put back when it closes, and an
    // item reaching beyond it would leave its piece on the screen.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(sheet.X1, sheet.Y1, sheet.X2, sheet.Y2);
    Draw_Item_Face(sheet, item);
    pxView(vx1, vy1, vx2, vy2);
}

void Draw_Items(SHEET& sheet, bool with_texts)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // List order is stacking order: later items are painted over earlier ones, and Hit searches
    // backwards to find the topmost.
    for (ITEM& item : sheet.Items) {
        const bool is_static = item.Kind == ITEM_LABEL || item.Kind == ITEM_DECOR_TEXT ||
                               item.Kind == ITEM_DECOR_FRAME || item.Kind == ITEM_DECOR_LINE;
        // Labels and decorations never change with a value, and text drawn twice over itself would
        // look heavier. A redraw on an uncleared ground therefore passes false.
        if (with_texts || !is_static) {
            Draw_Item(sheet, item);
        }
    }
}

} // namespace sheets
