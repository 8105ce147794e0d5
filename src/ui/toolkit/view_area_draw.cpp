// Drawing the items of a view area whenever the host asks.

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/view_area.h"
#include "ui/toolkit/view_area_internal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

/// The dotted frame of fields.
constexpr int Dotted_Pattern = 0xAAAA;
/// Shadow mixes per channel: background share and item share.
constexpr double Shadow_Background = 0.65, Shadow_Item = 0.35;
constexpr double Light_Background = 0.9, Light_Item = 0.1;
/// A text more than this far below the area's bottom is not drawn (its descenders).
constexpr int Text_Below_Limit = 12;

int Grey()
{
    return Nearest_Color_Index(190, 190, 190);
}

using MASK = std::array<unsigned char, 24>;

// 12 by 12 marks, two bytes a row, the highest bit leftmost.
constexpr MASK Check_Set = {0xFF, 0xF0, 0x80, 0x10, 0x80, 0x50, 0x80, 0xD0, 0x81, 0x90, 0xC3, 0x10,
                            0xE6, 0x10, 0xBC, 0x10, 0x98, 0x10, 0x80, 0x10, 0x80, 0x10, 0xFF, 0xF0};
constexpr MASK Check_Clear = {0xFF, 0xF0, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10,
                              0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0xFF, 0xF0};
constexpr MASK Radio_Set = {0x0F, 0x00, 0x30, 0xC0, 0x40, 0x20, 0x4F, 0x20, 0x9F, 0x90, 0x9F, 0x90,
                            0x9F, 0x90, 0x9F, 0x90, 0x4F, 0x20, 0x40, 0x20, 0x30, 0xC0, 0x0F, 0x00};
constexpr MASK Radio_Clear = {0x0F, 0x00, 0x30, 0xC0, 0x40, 0x20, 0x40, 0x20, 0x80, 0x10, 0x80, 0x10,
                              0x80, 0x10, 0x80, 0x10, 0x40, 0x20, 0x40, 0x20, 0x30, 0xC0, 0x0F, 0x00};
constexpr MASK Arrow = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xE0, 0x3F, 0xC0, 0x1F, 0x80,
                        0x0F, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

int Mix(int background, int colour, double share_background, double share_colour)
{
    int br, bg, bb, cr, cg, cb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &cr, &cg, &cb);
    const auto channel = [&](int b, int c) { return static_cast<int>(b * share_background + c * share_colour); };
    return Nearest_Color_Index(channel(br, cr), channel(bg, cg), channel(bb, cb));
}

/// Draws a text in a font and colour, again 1 px to the right when bold.
void Draw_Text(int x, int y, const std::string& text, int font, int colour, bool bold)
{
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text.c_str(), static_cast<int>(text.size()));
    if (bold) {
        pxText(x + 1, y, text.c_str(), static_cast<int>(text.size()));
    }
    Push_RFont();
}

void Dotted_Frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    pxSULn(Dotted_Pattern);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
    pxSLn(LINE_SOLID);
}

bool Outside(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o, int x1, int y1, int x2, int y2)
{
    const int left = o.Screen_X(std::min(x1, x2)), right = o.Screen_X(std::max(x1, x2));
    const int top = o.Screen_Y(std::min(y1, y2)), bottom = o.Screen_Y(std::max(y1, y2));
    const int ax2 = o.X + area.X2 - area.X1, ay2 = o.Y + area.Y2 - area.Y1;
    return right < o.X || left > ax2 || bottom < o.Y || top > ay2;
}

void Draw_Text_Item(const SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    if (Y < o.Y || Y > o.Y + (area.Y2 - area.Y1) + Text_Below_Limit || X > o.X + (area.X2 - area.X1)) {
        return;
    }
    if (item.X2 == TEXT_SHADOW || item.X2 == TEXT_LIGHT_SHADOW) {
        const bool strong = item.X2 == TEXT_SHADOW;
        const int shadow = Mix(area.Background, item.Colour, strong ? Shadow_Background : Light_Background,
                               strong ? Shadow_Item : Light_Item);
        Draw_Text(X + 1, Y, item.Text, item.Font, shadow, false);
    }
    Draw_Text(X, Y, item.Text, item.Font, item.Colour, item.X2 == TEXT_BOLD);
}

void Draw_Switch(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    const bool active = Item_Active(item);
    Draw_Text(X, Y, item.Text, item.Font, active ? item.Colour : Grey(), item.X2 != 0);
    const bool check = item.Kind == VIEW_CHECK_BOX;
    const bool set = item.Value && (check ? *item.Value != 0 : *item.Value == item.Number_A);
    const TREE_IMAGE* image = set ? item.Image : item.Image_Clear;
    if (check && image) {
        Draw_TreeViewImage(image, X - 13, Y - 3, item.Colour);
        return;
    }
    const int mark = check ? (set ? MARK_CHECK_SET : MARK_CHECK_CLEAR) : (set ? MARK_RADIO_SET : MARK_RADIO_CLEAR);
    if (active) {
        pxFgc(WHITE_CI);
        pxRect(X - 19, Y - 9, X - 10, Y + 1);
    }
    Draw_View_Mark(mark, X - 20, Y - 10, active ? BLACK_CI : Grey());
}

void Draw_Link(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    if (item.Target && *item.Target == item.Word) {
        pxFgc(item.Number_B);
        pxRect(X - 2, Y - 10, X + View_Text_Width(item.Text, item.Font) + 4, Y + 2);
    }
    Draw_Text(X, Y, item.Text, item.Font, item.Colour, item.X2 != 0);
}

/// Number and text fields: a white box and a dotted frame round the shown text.
void Draw_Field(const SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    const bool active = Item_Active(item);
    std::string shown = Field_Shown_Text(item);
    int font = item.Font;
    if (!active && item.Has_Second_Text) {
        shown = item.Second_Text;
        font = FONT_BASE;
    }
    const int w = Even_Up(View_Text_Width(shown, font));
    if (active) {
        pxFgc(WHITE_CI);
        pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
    }
    const bool noted = item.Kind == VIEW_FLOAT_FIELD && item.Number != nullptr &&
                       (Field_Note_of(item.Number) != nullptr || Field_Refusal_of(area, item.Number) != nullptr);
    const int colour = !active ? Grey() : noted ? Nearest_Color_Index(200, 0, 0) : item.Colour;
    Draw_Text(X, Y, shown, font, colour, item.X2 != 0);
    Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5, active ? BLACK_CI : Grey());
}

void Draw_Choice(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    const bool active = Item_Active(item);
    const int w = Even_Up(item.Number_A);
    if (active) {
        pxFgc(WHITE_CI);
        pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
    }
    const CHOICE_ENTRY& entry = item.Entries[*item.Value];
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(std::max(cx1, X - 6), cy1, std::min(cx2, X + w + 6), cy2);
    Draw_Text(X, Y, entry.Text ? entry.Text : "", item.Font, active ? entry.Colour : Grey(), item.X2 != 0);
    pxView(cx1, cy1, cx2, cy2);
    Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5, active ? BLACK_CI : Grey());
    Draw_View_Mark(MARK_ARROW, X + w + 10, Y - 10, active ? BLACK_CI : Grey());
}

void Draw_Picture_Choice(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    const bool active = Item_Active(item);
    const int N = Even_Up(item.X2) + 20;
    const int M = item.Y2 + ((item.Y2 & 1) ? 0 : 1) + 5;
    if (active) {
        pxFgc(WHITE_CI);
        pxRect(X, Y, X + N, Y + M);
    }
    Dotted_Frame(X, Y, X + N, Y + M, active ? BLACK_CI : Grey());
    Draw_View_Mark(MARK_ARROW, X + N - 15, Y + 3, active ? BLACK_CI : Grey());
    const int sy = *item.Value * item.Y2, sx = active ? 0 : item.X2;
    pxDrawPartialTransparentDIB(item.Text.c_str(), sx, sy, sx + item.X2 - 1, sy + item.Y2 - 1, X + 3, Y + 3,
                                X + item.X2 + 2, Y + item.Y2 + 2, 201, -1, 255, 255, 255);
}

void Draw_Bitmap_Button(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int width = item.X2 - item.X1;
    const int image = Item_Active(item) ? 1 : 0; // the strip: inactive, normal, hover, pressed
    int r, g, b;
    pxQCR(item.Number_B, &r, &g, &b);
    pxDrawPartialTransparentDIB(item.Text.c_str(), image * width, item.Number_A, image * width + width - 1,
                                item.Number_A + (item.Y2 - item.Y1) - 1, o.Screen_X(item.X1), o.Screen_Y(item.Y1),
                                o.Screen_X(item.X2) - 1, o.Screen_Y(item.Y2) - 1, 201, -1, r, g, b);
}

void Draw_Text_Box_Item(VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int x1 = o.Screen_X(item.X1), y1 = o.Screen_Y(item.Y1);
    const int x2 = o.Screen_X(item.X2), y2 = o.Screen_Y(item.Y2);
    if (item.Number_A) {
        Dotted_Frame(x1, y1, x2, y2, Item_Active(item) ? BLACK_CI : Grey());
    }
    Draw_Text_Box(item, x1, y1, x2, y2);
}

void Draw_Plain_Kind(SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    if (Outside(area, o, item.X1, item.Y1, item.X2, item.Y2)) {
        return;
    }
    const int X1 = o.Screen_X(item.X1), Y1 = o.Screen_Y(item.Y1);
    const int X2 = o.Screen_X(item.X2), Y2 = o.Screen_Y(item.Y2);
    pxFgc(item.Colour);
    switch (item.Kind) {
    case VIEW_LINE:
        pxLine(X1, Y1, X2, Y2);
        break;
    case VIEW_PATTERN:
        pxMask(X1, Y1, X2, Y2, item.Pattern->Bits, 1);
        break;
    case VIEW_FILLED_BOX:
        pxRect(X1, Y1, X2, Y2);
        break;
    case VIEW_TREE_IMAGE:
        Draw_TreeViewImage(item.Image, (X1 + X2) / 2, (Y1 + Y2) / 2, item.Colour);
        break;
    default:
        break;
    }
}

void Draw_Rotated(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    Pop_RFont(item.Font);
    pxFgc(item.Colour);
    const int n = static_cast<int>(item.Text.size());
    const int placement = PLACE_LEFT | PLACE_BOTTOM | item.Y2;
    pxBTxt(X, Y, X, Y, item.Text.c_str(), n, placement);
    if (item.X2) {
        const int bx = item.Y2 == DIRECTION_180 ? X - 1 : (item.Y2 == DIRECTION_0 ? X + 1 : X);
        const int by = item.Y2 == DIRECTION_270 ? Y + 1 : (item.Y2 == DIRECTION_90 ? Y - 1 : Y);
        pxBTxt(bx, by, bx, by, item.Text.c_str(), n, placement);
    }
    Push_RFont();
}

} // namespace

bool Item_Active(const VIEW_AREA_ITEM& item)
{
    return !item.Active || *item.Active != 0;
}

int View_Text_Width(const std::string& text, int font)
{
    return Text_Width_in_Font(text, font & ~(VIEW_FONT_BOLD | VIEW_FONT_SHADOW | VIEW_FONT_LIGHT_SHADOW));
}

std::string Field_Shown_Text(const VIEW_AREA_ITEM& item)
{
    if (item.Kind == VIEW_FLOAT_FIELD) {
        return Format_Field_Value(item.Text, *item.Number).substr(0, static_cast<std::size_t>(item.Number_A));
    }
    const std::string text = item.Buffer ? item.Buffer : "";
    return text.substr(0, static_cast<std::size_t>(std::max(item.Y2, 0)));
}

void Draw_View_Mark(int which, int x1, int y1, int colour)
{
    static constexpr const MASK* Marks[] = {&Check_Set, &Check_Clear, &Radio_Set, &Radio_Clear, &Arrow};
    pxFgc(colour);
    pxMask(x1, y1, x1 + 11, y1 + 11, Marks[which]->data(), 2);
}

void Draw_TreeViewImage(const TREE_IMAGE* image, int x, int y, int /*colour*/)
{
    if (!image) {
        return;
    }
    const int x1 = x - image->Width / 2, y1 = y - image->Height / 2;
    const int x2 = x1 + image->Width - 1, y2 = y1 + image->Height - 1;
    if (image->Paint) {
        image->Paint(x1, y1, x2, y2);
    } else if (image->Picture) {
        Draw_Picture(image->Picture, x1, y1, x2, y2);
    }
}

void Draw_View_Item(SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    switch (item.Kind) {
    case VIEW_TEXT:
        Draw_Text_Item(area, item, o);
        break;
    case VIEW_LINE:
    case VIEW_PATTERN:
    case VIEW_FILLED_BOX:
    case VIEW_TREE_IMAGE:
        Draw_Plain_Kind(area, item, o);
        break;
    case VIEW_PICTURE: {
        int r, g, b;
        pxQCR(item.Colour, &r, &g, &b);
        const int x = item.Number_A ? o.X + item.X1 : o.Screen_X(item.X1);
        const int y = item.Number_A ? o.Y + item.Y1 : o.Screen_Y(item.Y1);
        pxDrawPartialTransparentDIB(item.Text.c_str(), 0, 0, -1, -1, x, y, x + item.X2 - item.X1, y + item.Y2 - item.Y1,
                                    201, -1, r, g, b);
        break;
    }
    case VIEW_DRAWING:
        if (item.Draw) {
            item.Draw(o.Screen_X(item.X1), o.Screen_Y(item.Y1), o.Screen_X(item.X2), o.Screen_Y(item.Y2),
                      item.User_Data);
        }
        break;
    case VIEW_ROTATED_TEXT:
        Draw_Rotated(item, o);
        break;
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
        Draw_Switch(item, o);
        break;
    case VIEW_LINK_TEXT:
        Draw_Link(item, o);
        break;
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
        Draw_Field(area, item, o);
        break;
    case VIEW_CHOICE_LIST:
        Draw_Choice(item, o);
        break;
    case VIEW_PICTURE_CHOICE:
        Draw_Picture_Choice(item, o);
        break;
    case VIEW_BITMAP_BUTTON:
        Draw_Bitmap_Button(item, o);
        break;
    case VIEW_TEXT_BOX:
        Draw_Text_Box_Item(item, o);
        break;
    case VIEW_HOT_SPOT:
    case VIEW_MARKER:
        break;
    }
}

/// Whether an item may show between the content rows top and bottom. Items at a point (texts, switches, fields,
/// lists) reach at most a row above and below it; items over a rectangle are tested by it; the rest is always drawn.
static bool May_Show(const VIEW_AREA_ITEM& item, int top, int bottom)
{
    constexpr int Row_Reach = 40; ///< px above and below the point of a text or field
    switch (item.Kind) {
    case VIEW_TEXT:
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
    case VIEW_LINK_TEXT:
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
    case VIEW_CHOICE_LIST:
        return item.Y1 + Row_Reach >= top && item.Y1 - Row_Reach <= bottom;
    case VIEW_LINE:
    case VIEW_PICTURE:
    case VIEW_DRAWING:
    case VIEW_FILLED_BOX:
    case VIEW_HOT_SPOT:
        return std::max(item.Y1, item.Y2) >= top && std::min(item.Y1, item.Y2) <= bottom;
    default:
        return true;
    }
}

std::vector<FIELD_CORRECTION_NOTE> Field_Correction_Notes;

const FIELD_CORRECTION_NOTE* Field_Note_of(const void* field)
{
    for (const FIELD_CORRECTION_NOTE& note : Field_Correction_Notes) {
        if (note.Field == field) {
            return &note;
        }
    }
    return nullptr;
}

void Note_Field_Correction(const double* field, const std::string& text)
{
    if (field == nullptr) {
        return;
    }
    std::erase_if(Field_Correction_Notes, [field](const FIELD_CORRECTION_NOTE& note) { return note.Field == field; });
    if (!text.empty()) {
        Field_Correction_Notes.push_back({field, text});
    }
}

const std::string* Field_Refusal_of(const SCROLLABLE_VIEW_AREA& area, const void* field)
{
    for (const FIELD_REFUSAL& refusal : area.Refusals) {
        if (refusal.Field == field) {
            return &refusal.Text;
        }
    }
    return nullptr;
}

std::string Field_Note_Text(const SCROLLABLE_VIEW_AREA& area, const void* field)
{
    const FIELD_CORRECTION_NOTE* note = Field_Note_of(field);
    const std::string* refusal = Field_Refusal_of(area, field);
    if (note != nullptr && refusal != nullptr) {
        return note->Text + "; " + *refusal;
    }
    return note != nullptr ? note->Text : refusal != nullptr ? *refusal : std::string();
}

std::string Field_Note_Text(int area_index, const void* field)
{
    const SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    return area != nullptr && field != nullptr ? Field_Note_Text(*area, field) : std::string();
}

void Say_Refused_Value(int area_index, const void* field, const std::string& text)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (area == nullptr || field == nullptr) {
        return;
    }
    std::erase_if(area->Refusals, [field](const FIELD_REFUSAL& refusal) { return refusal.Field == field; });
    if (!text.empty()) {
        area->Refusals.push_back({field, text});
    }
}

SCREEN_BOX Shown_Box(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    switch (item.Kind) {
    case VIEW_TEXT:
    case VIEW_LINK_TEXT:
    case VIEW_ROTATED_TEXT:
        return {X, Y - 12, X + View_Text_Width(item.Text, item.Font), Y + 4};
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
    case VIEW_CHOICE_LIST:
        return {X - 6, Y - 13, X + Field_Width(item) + 6, Y + 5};
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
        return {X - 20, Y - 10, item.Text.empty() ? X - 9 : X + View_Text_Width(item.Text, item.Font), Y + 2};
    case VIEW_PICTURE:
    case VIEW_DRAWING:
    case VIEW_BITMAP_BUTTON:
    case VIEW_TEXT_BOX:
        return {X, Y, o.Screen_X(item.X2), o.Screen_Y(item.Y2)};
    default:
        return {};
    }
}

namespace {

/// How many of the items that the area shows, and of the notes placed before, the box would hide. Items more than a
/// note's reach above or below it are not looked at, so that a table of many rows costs little.
int Hidden_Items(const SCREEN_BOX& box, const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o,
                 const std::vector<SCREEN_BOX>& notes)
{
    constexpr int Reach = 60; // px above and below the box in which an item may show
    int hidden = 0;
    for (const SCREEN_BOX& note : notes) {
        hidden += box.Overlaps(note) ? 1 : 0;
    }
    for (const VIEW_AREA_ITEM& item : area.Items) {
        const int top = o.Screen_Y(item.Y1);
        const bool box_item = item.Kind == VIEW_PICTURE || item.Kind == VIEW_DRAWING ||
                              item.Kind == VIEW_BITMAP_BUTTON || item.Kind == VIEW_TEXT_BOX;
        const int bottom = box_item ? o.Screen_Y(item.Y2) : top;
        if (bottom < box.Y1 - Reach || top > box.Y2 + Reach) {
            continue;
        }
        hidden += box.Overlaps(Shown_Box(item, o)) ? 1 : 0;
    }
    return hidden;
}

/// Whether another field of the row stands between the item and the box: there the slip reads as that field's (the
/// refusal of e_links once stood right of e_oben).
bool Beyond_Another_Field(const SCREEN_BOX& box, const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o,
                          const VIEW_AREA_ITEM& own)
{
    const SCREEN_BOX field = Shown_Box(own, o);
    for (const VIEW_AREA_ITEM& item : area.Items) {
        const bool a_field =
            item.Kind == VIEW_FLOAT_FIELD || item.Kind == VIEW_TEXT_FIELD || item.Kind == VIEW_CHOICE_LIST;
        if (&item == &own || !a_field) {
            continue;
        }
        const SCREEN_BOX other = Shown_Box(item, o);
        const bool same_row = other.Y1 <= box.Y2 && box.Y1 <= other.Y2;
        if (same_row && other.X1 >= field.X2 && other.X2 <= box.X1) {
            return true;
        }
    }
    return false;
}

/// px: a line of a note's slip.
constexpr int Note_Line_Height = Field_Note_Line_Height;
/// px: the slip's margin left and right of its words.
constexpr int Note_Margin = 5;

SCREEN_BOX Visible_Box(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o)
{
    return {o.X, o.Y, o.X + (area.X2 - area.X1), o.Y + (area.Y2 - area.Y1)};
}

/// The words of a note in lines that fit the area's width: one line, or where it is too long for the area (a
/// narrow sheet), two lines broken at the blank nearest the middle.
std::vector<std::string> Note_Lines(const std::string& text, int visible_width)
{
    if (View_Text_Width(text, FONT_BASE) + 2 * Note_Margin <= visible_width) {
        return {text};
    }
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        const auto distance = [&](std::size_t k) {
            return k > text.size() / 2 ? k - text.size() / 2 : text.size() / 2 - k;
        };
        if (best == std::string::npos || distance(i) < distance(best)) {
            best = i;
        }
    }
    if (best == std::string::npos) {
        return {text};
    }
    return {text.substr(0, best), text.substr(best + 1)};
}

/// The note's box of width w beside its field, within the area's visible part: right of it where that hides nothing
/// (no item, no note placed before), else below or above it, below a slip below it, below it ending with the field;
/// only then further right along the row past other fields (a row of cells), else below or above it moved left into
/// the area; where every place hides something, the place of these that hides the fewest (the place right of the
/// field when none lies within the area).
SCREEN_BOX Place_Note(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o, const VIEW_AREA_ITEM& item, int w,
                      int lines, const std::vector<SCREEN_BOX>& notes)
{
    constexpr int Gap = 2, Step = 10;
    const int Height = Note_Line_Height * lines;
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    const SCREEN_BOX visible = Visible_Box(area, o);
    const int right = item.Kind == VIEW_FLOAT_FIELD
                          ? X + Even_Up(View_Text_Width(Field_Shown_Text(item), item.Font)) + 12
                          : Shown_Box(item, o).X2 + 6;
    const auto at = [&](int x1, int y1) { return SCREEN_BOX{x1, y1, x1 + w + 2 * Note_Margin, y1 + Height}; };
    // Right of the field, below it, above it, below it under a slip that took the place below; then below it
    // ending where the field ends (clear of a drawing beside the field's column).
    const int below = Y + 5 + Gap, further_below = below + Gap + Note_Line_Height;
    const int ending = right - 6 - w - 2 * Note_Margin;
    std::vector<SCREEN_BOX> places = {at(right, Y - 13),        at(X - 6, below),  at(X - 6, Y - 13 - Gap - Height - 1),
                                      at(X - 6, further_below), at(ending, below), at(ending, further_below)};
    for (int x1 = right + Step; x1 + w + 2 * Note_Margin <= visible.X2; x1 += Step) {
        places.push_back(at(x1, Y - 13));
    }
    // In a narrow area (a sheet) below or above the field, moved left so that the words are not cut off.
    const int shifted = std::max(visible.X1, visible.X2 - w - 2 * Note_Margin);
    places.push_back(at(shifted, Y + 5 + Gap));
    places.push_back(at(shifted, Y - 13 - Gap - Height - 1));
    SCREEN_BOX best = places.front();
    int fewest = -1;
    // A free place beyond another field of the row only where none beside the field is free (a row of cells).
    for (const bool beyond : {false, true}) {
        for (const SCREEN_BOX& box : places) {
            if (!box.Inside(visible) || Beyond_Another_Field(box, area, o, item) != beyond) {
                continue;
            }
            const int hidden = Hidden_Items(box, area, o, notes);
            if (hidden == 0) {
                return box;
            }
            if (fewest < 0 || hidden < fewest) {
                best = box;
                fewest = hidden;
            }
        }
    }
    return best;
}

/// The variable by which a note names the item: a number field's double, the int of a choice list or check box, and
/// of the radio button of a group that is selected; null for the other items.
const void* Noted_Variable(const VIEW_AREA_ITEM& item)
{
    switch (item.Kind) {
    case VIEW_FLOAT_FIELD:
        return item.Number;
    case VIEW_CHOICE_LIST:
    case VIEW_CHECK_BOX:
        return item.Value;
    case VIEW_RADIO_BUTTON:
        return item.Value != nullptr && *item.Value == item.Number_A ? item.Value : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

std::vector<PLACED_FIELD_NOTE> Place_Field_Notes(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o)
{
    std::vector<PLACED_FIELD_NOTE> placed;
    if (Field_Correction_Notes.empty() && area.Refusals.empty()) {
        return placed;
    }
    std::vector<SCREEN_BOX> boxes;
    for (const VIEW_AREA_ITEM& item : area.Items) {
        const void* field = Noted_Variable(item);
        if (field == nullptr) {
            continue;
        }
        const std::string text = Field_Note_Text(area, field);
        if (text.empty()) {
            continue;
        }
        // Where it hides no other item and no other slip.
        PLACED_FIELD_NOTE note{&item, Note_Lines(text, Visible_Box(area, o).X2 - Visible_Box(area, o).X1), {}};
        int w = 0;
        for (const std::string& line : note.Lines) {
            w = std::max(w, View_Text_Width(line, FONT_BASE));
        }
        note.Box = Place_Note(area, o, item, w, static_cast<int>(note.Lines.size()), boxes);
        boxes.push_back(note.Box);
        placed.push_back(std::move(note));
    }
    return placed;
}

void Draw_Field_Correction_Note(SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o)
{
    // A yellow slip with the red words.
    for (const PLACED_FIELD_NOTE& note : Place_Field_Notes(area, o)) {
        const SCREEN_BOX& box = note.Box;
        pxFgc(Nearest_Color_Index(255, 250, 200));
        pxRect(box.X1, box.Y1, box.X2, box.Y2);
        pxFgc(Nearest_Color_Index(200, 0, 0));
        pxFrame(box.X1, box.Y1, box.X2, box.Y2);
        for (std::size_t k = 0; k < note.Lines.size(); ++k) {
            Draw_Text(box.X1 + Note_Margin, box.Y1 + 13 + Note_Line_Height * static_cast<int>(k), note.Lines[k],
                      FONT_BASE, Nearest_Color_Index(200, 0, 0), false);
        }
    }
}

void Draw_View_Area_Items(SCROLLABLE_VIEW_AREA& area, int scroll_x, int scroll_y)
{
    SCREEN_LOCK lock(Screen_Mutex());
    const int colour = pxQFgc();
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    int ox = 0, oy = 0;
    const int index = static_cast<int>(&area - Scrollable_View_Areas);
    View_Area_Screen_Origin(index, &ox, &oy);
    const int x2 = ox + area.X2 - area.X1, y2 = oy + area.Y2 - area.Y1;
    if (area.Frame) {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(look::Border);
        pxFrame(ox - 2, oy - 2, x2 + 2, y2 + 2);
        pxFgc(look::Border_Dark);
        pxLine(ox - 2, oy - 2, x2 + 2, oy - 2);
        pxLine(ox - 2, oy - 2, ox - 2, y2 + 2);
    }
    pxView(ox, oy, x2, y2);
    const int buffer = pxBuff(BUFFER_HELD);
    pxFgc(area.Background);
    pxRect(ox, oy, x2, y2);
    const VIEW_ORIGIN origin{ox, oy, scroll_x, scroll_y};
    // Only what can show is drawn: a table of many thousand rows costs no more than its visible rows.
    const int top = scroll_y, bottom = scroll_y + (y2 - oy);
    for (VIEW_AREA_ITEM& item : area.Items) {
        if (May_Show(item, top, bottom)) {
            Draw_View_Item(area, item, origin);
        }
    }
    Draw_Field_Correction_Note(area, origin);
    Draw_Key_Note(area, origin);
    pxBuff(buffer);
    pxFlsh();
    pxFgc(colour);
    pxView(cx1, cy1, cx2, cy2);
}

void View_Area_Draw_Callback(int scroll_x, int scroll_y, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, void* record)
{
    auto* area = static_cast<SCROLLABLE_VIEW_AREA*>(record);
    if (area && area->Active == 1) {
        area->Scroll_X = scroll_x;
        area->Scroll_Y = scroll_y;
        Draw_View_Area_Items(*area, scroll_x, scroll_y);
    }
}
