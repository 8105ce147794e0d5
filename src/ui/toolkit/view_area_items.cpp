// The item builders of the view areas and the growth of the content size.

#include "host/screen/fonts.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/view_area.h"
#include "ui/toolkit/view_area_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

/// Room kept right of and below the items, in px.
constexpr int Content_Margin = 10;
/// The longest text a number field's format may produce.
constexpr int Field_Text_Capacity = 512;

/// Grows the content width to x + 10 when x reaches within 9 px of it.
void Grow_Width(SCROLLABLE_VIEW_AREA& area, int x)
{
    // The test and the assignment together amount to the larger of the old width and x + 10. With
    // a width of 100, x = 90 leaves it alone (99 < 100) and x = 91 makes it 101. The size never
    // shrinks here.
    if (x + Content_Margin - 1 >= area.Content_Width) {
        area.Content_Width = x + Content_Margin;
    }
}

// The same rule for the height: y = 91 in a content 100 high makes it 101.
void Grow_Height(SCROLLABLE_VIEW_AREA& area, int y)
{
    if (y + Content_Margin - 1 >= area.Content_Height) {
        area.Content_Height = y + Content_Margin;
    }
}

void Grow_Point(SCROLLABLE_VIEW_AREA& area, int x, int y)
{
    Grow_Width(area, x);
    Grow_Height(area, y);
}

/// Texts: the width to the text's right end plus the margin, the height to the baseline.
void Grow_Text(SCROLLABLE_VIEW_AREA& area, int x, int y, int text_width)
{
    // The text's right end counts, not its start: x = 20 and a text 50 wide need a content width
    // of 80. The height gets only the baseline and the margin, so what hangs below the baseline
    // has to fit in those 10 px.
    area.Content_Width = std::max(area.Content_Width, x + text_width + Content_Margin);
    Grow_Height(area, y);
}

/// How many texts or values a store below keeps per font or format before it starts afresh: more than the rows of
/// the longest table, so that rebuilding it finds all of them.
constexpr std::size_t Store_Limit = 1 << 17;

/// The laid-out width of a text in a font, where the text's place depends on it (right-aligned texts). The fonts and
/// their sizes are fixed for the run, so Pango's answer for a text never changes: it is kept, and the row numbers of
/// a table of thousands of rows are laid out once, not on every build of the page.
int Exact_Width_in_Font(const char* text, int font)
{
    static std::unordered_map<int, std::unordered_map<std::string, int>> widths;
    std::unordered_map<std::string, int>& of_text = widths[font];
    // A null text is measured and kept as the empty text.
    std::string key = text ? text : "";
    if (const auto known = of_text.find(key); known != of_text.end()) {
        return known->second;
    }
    // Only the store of this font is emptied. Callers receive the width as a plain number, so
    // nothing they hold is lost.
    if (of_text.size() >= Store_Limit) {
        of_text.clear();
    }
    // The width is taken before the key is moved into the store; after the move the key no longer
    // holds the text.
    const int width = Text_Width_in_Font(key, font);
    of_text.emplace(std::move(key), width);
    return width;
}

/// What number fields of one format showed: a page rebuilt after a change shows mostly the values it showed before,
/// and formatting every field anew was the dearest step of a long table. The texts are what snprintf wrote for the
/// value's bits (0.0 and -0.0 apart).
struct FIELD_TEXTS
{
    int Shown_Length = 0; ///< the length of the format applied to 0.0
    std::unordered_map<std::uint64_t, std::string> Of_Value;
};

// Finds the store of a format, making it on first use. The reference stays good for the whole run,
// because entries of an unordered_map keep their address when the map grows and none is ever
// erased here. The pointer to the last entry rests on the same rule: erasing from this map would
// leave it dangling.
FIELD_TEXTS& Field_Texts(const std::string& format)
{
    static std::unordered_map<std::string, FIELD_TEXTS> of_format;
    // A table's fields mostly share one format: compared, it needs no hashing.
    static std::pair<const std::string, FIELD_TEXTS>* last = nullptr;
    if (last && last->first == format) {
        return last->second;
    }
    auto [entry, added] = of_format.try_emplace(format);
    if (added) {
        // Measured once per format, when its store is made: "%.2f" writes "0.00" for 0.0, so the
        // shown length is 4.
        entry->second.Shown_Length = static_cast<int>(Format_Field_Value(format, 0.0).size());
    }
    last = &*entry;
    return entry->second;
}

/// The text of a value in the format of the store, valid until the next call.
const std::string& Field_Text(FIELD_TEXTS& texts, const std::string& format, double value)
{
    // The bits serve as the key because a NaN compares unequal to itself: looked up as a double it
    // would never be found again, while its bits are.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    auto known = texts.Of_Value.find(bits);
    if (known == texts.Of_Value.end()) {
        // Emptying comes before the new text is added, so the text returned below survives it, but
        // references handed out by earlier calls do not. A caller must use or copy one text before
        // asking for the next.
        if (texts.Of_Value.size() >= Store_Limit) {
            texts.Of_Value.clear();
        }
        known = texts.Of_Value.emplace(bits, Format_Field_Value(format, value)).first;
    }
    return known->second;
}

/// The width of a text for the area's content size: the sum of its characters' widths in the font, each measured
/// once a run. Kerning is left out (a pixel or two); a page of many thousand fields then costs no text layout.
int Width_in_Font(const char* text, int font)
{
    static std::unordered_map<int, std::array<int, 256>> widths;
    auto [entry, added] = widths.try_emplace(font);
    std::array<int, 256>& of_char = entry->second;
    // The table of a font is filled on the first call that names it; later calls only add up its
    // entries.
    if (added) {
        // The measuring call below takes no font argument, so it has to stand between these two
        // font calls, and the closing one must be reached before anything else draws or measures.
        Pop_RFont(font);
        for (int c = 0; c < 256; ++c) {
            const char one[2] = {static_cast<char>(c), 0};
            // Entry 0 gets the width 0 without being measured, since a zero byte ends a text and
            // leaves nothing to lay out.
            of_char[c] = c == 0 ? 0 : pxQTxX(one, 1);
        }
        Push_RFont();
    }
    int width = 0;
    for (const char* p = text ? text : ""; *p != 0; ++p) {
        // The cast keeps the index within 0 to 255: where char is signed, a byte such as 0xE9
        // would otherwise index entry -23.
        width += of_char[static_cast<unsigned char>(*p)];
    }
    return width;
}

// Reduces the bold bit to 1 or 0. Several builders keep it in the item's X2, which for those kinds
// is no coordinate.
int Bold_Flag(int font)
{
    return (font & VIEW_FONT_BOLD) ? 1 : 0;
}

// Strips the style bits, so that one font has one entry in the width stores whatever its style. A
// builder that needs the style must read it from the caller's font value, as the stripped one no
// longer has it.
int Plain_Font(int font)
{
    return font & ~(VIEW_FONT_BOLD | VIEW_FONT_SHADOW | VIEW_FONT_LIGHT_SHADOW);
}

// Every builder gets its item here, at the end of the area's list, and gives up when the answer is
// null because the area does not exist. The list never moves its items, so the pointer stays good
// while others are added, until the item itself is erased or reused.
VIEW_AREA_ITEM* Append(int area_index, VIEW_ITEM_KIND kind)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return nullptr;
    }
    if (area->Spare_Items.empty()) {
        area->Items.emplace_back();
    } else {
        // Splicing relinks the list node of a spare item, so reuse needs no new node and copies
        // nothing.
        area->Items.splice(area->Items.end(), area->Spare_Items, area->Spare_Items.begin());
        // The spare still holds the contents of its former use. Destroying it frees what it owned,
        // and constructing it afresh in the same place gives every field its default; without
        // this, old callbacks, pointers or flags would show up in the new item.
        std::destroy_at(&area->Items.back());
        std::construct_at(&area->Items.back());
    }
    VIEW_AREA_ITEM& item = area->Items.back();
    item.Kind = kind;
    // The column is copied at this moment, so a change of the area's column affects only items
    // added afterwards.
    item.Walk_Column = area->Walk_Column;
    return &item;
}

/// Appends an item that spans the box from (x1, y1) to (x2, y2).
VIEW_AREA_ITEM* Append_Box(int area_index, VIEW_ITEM_KIND kind, int x1, int y1, int x2, int y2)
{
    VIEW_AREA_ITEM* item = Append(area_index, kind);
    if (item) {
        item->X1 = x1;
        item->Y1 = y1;
        item->X2 = x2;
        item->Y2 = y2;
    }
    return item;
}

/// Grows the content size to hold both corners of an item's box.
void Grow_Box(SCROLLABLE_VIEW_AREA& area, const VIEW_AREA_ITEM& item)
{
    Grow_Point(area, item.X1, item.Y1);
    Grow_Point(area, item.X2, item.Y2);
}

// The setters further down reach their item through this. They act on the very last item only, so
// each must be called right after the builder it completes; if another kind was added in between,
// the answer is null and the setter does nothing.
VIEW_AREA_ITEM* Last_of_Kind(int area_index, VIEW_ITEM_KIND kind)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Items.empty() || area->Items.back().Kind != kind) {
        return nullptr;
    }
    return &area->Items.back();
}

} // namespace

/// The text a number field shows for a value (at most 511 characters).
std::string Format_Field_Value(const std::string& format, double value)
{
    char text[Field_Text_Capacity];
    // The format must hold one conversion for a double, such as "%.2f", which turns 3.14159 into
    // "3.14". Longer output is cut and still ends in a zero.
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

void Add_Text_to_View_Area(int area_index, int x, int y, const char* text, int font, int colour, int align)
{
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_TEXT);
    if (!item) {
        return;
    }
    // The area needs no test of its own, as Append has just found it under the same index.
    SCROLLABLE_VIEW_AREA& area = *View_Area(area_index);
    item->Text = text ? text : "";
    item->Font = Plain_Font(font);
    item->Colour = colour;
    // X2 carries the drawing style here, not a coordinate. When several style bits are set, shadow
    // wins over light shadow, and light shadow over bold.
    item->X2 = (font & VIEW_FONT_SHADOW)         ? TEXT_SHADOW
               : (font & VIEW_FONT_LIGHT_SHADOW) ? TEXT_LIGHT_SHADOW
               : (font & VIEW_FONT_BOLD)         ? TEXT_BOLD
                                                 : TEXT_PLAIN;
    const bool right = align == Align_Right_End;
    // The dearer exact width is used only where it decides the place of the text. For a
    // left-aligned text the width merely feeds the content size, and the sum of characters will
    // do.
    const int width =
        right ? Exact_Width_in_Font(item->Text.c_str(), item->Font) : Width_in_Font(item->Text.c_str(), item->Font);
    // For right alignment x names the right end: x = 200 and a width of 46 put the left edge at
    // 154, and the content becomes at least 210 wide.
    item->X1 = right ? x - width : x;
    item->Y1 = y;
    Grow_Text(area, item->X1, y, width);
}

void Add_Line_to_View_Area(int area_index, int x1, int y1, int x2, int y2, int colour)
{
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_LINE, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    item->Colour = colour;
    // Both corners are counted, so the line may be given from either end.
    Grow_Box(*View_Area(area_index), *item);
}

void Add_Picture_to_View_Area(int area_index, const char* file, int x1, int y1, int x2, int y2, int colour)
{
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_PICTURE, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    item->Text = file ? file : "";
    item->Colour = colour;
    Grow_Box(*View_Area(area_index), *item);
}

void Add_Drawing_Callback_to_View_Area(int area_index, int x1, int y1, int x2, int y2, void* user_data,
                                       VIEW_DRAW_FUNCTION function)
{
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_DRAWING, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    // The function and its data pointer are kept as given, so the data has to live as long as the
    // item can be drawn.
    item->Draw = function;
    item->User_Data = user_data;
    Grow_Box(*View_Area(area_index), *item);
}

void Add_Pattern_to_View_Area(int area_index, int x, int y, const VIEW_PATTERN_RECORD* pattern, int colour)
{
    // Tested before Append, so that a null pattern leaves no half-filled item in the list.
    if (!pattern) {
        return;
    }
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_PATTERN);
    if (!item) {
        return;
    }
    // The item points to the caller's record and does not copy it, so the record must outlive the
    // item.
    item->Pattern = pattern;
    item->Colour = colour;
    item->X1 = x;
    item->Y1 = y;
    // The corners are inclusive: a pattern 16 wide at x = 20 ends at 35.
    item->X2 = x + pattern->Width - 1;
    item->Y2 = y + pattern->Height - 1;
    Grow_Box(*View_Area(area_index), *item);
}

void Add_Rotated_Text_to_View_Area(int area_index, int x, int y, const char* text, int font, int colour, int angle)
{
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_ROTATED_TEXT);
    if (!item) {
        return;
    }
    SCROLLABLE_VIEW_AREA& area = *View_Area(area_index);
    item->Text = text ? text : "";
    item->Font = Plain_Font(font);
    item->Colour = colour;
    item->X1 = x;
    item->Y1 = y;
    item->X2 = Bold_Flag(font);
    // Y2 holds the direction instead of a coordinate. Only the exact values 90, 180 and 270 turn
    // the text; others, such as 45 or 360, leave it level.
    item->Y2 = angle == 90 ? DIRECTION_90 : angle == 180 ? DIRECTION_180 : angle == 270 ? DIRECTION_270 : DIRECTION_0;
    const int width = Width_in_Font(item->Text.c_str(), item->Font);
    if (item->Y2 == DIRECTION_0) {
        // The text is entered 10 px lower than its y, and Grow_Text adds its own margin, so y = 50
        // asks for a height of 70.
        Grow_Text(area, x, y + Content_Margin, width);
    } else if (item->Y2 == DIRECTION_270) {
        Grow_Width(area, x);
        // At 270 degrees the length of the text counts downwards: y = 50 and a length of 120 ask
        // for a height of 180. For 90 and 180 degrees only the starting point is counted.
        area.Content_Height = std::max(area.Content_Height, y + width + Content_Margin);
    } else {
        Grow_Point(area, x, y);
    }
}

namespace {

/// The common part of check boxes, radio buttons and the other labelled switches.
VIEW_AREA_ITEM* Add_Labelled(int area_index, VIEW_ITEM_KIND kind, int x, int y, const char* text, int font, int colour,
                             int* word, int* active)
{
    VIEW_AREA_ITEM* item = Append(area_index, kind);
    if (!item) {
        return nullptr;
    }
    item->Text = text ? text : "";
    item->Font = Plain_Font(font);
    item->Colour = colour;
    item->X1 = x;
    item->Y1 = y;
    item->X2 = Bold_Flag(font);
    // Both pointers are kept, not the values behind them, so the caller's variables must outlive
    // the item. Either may be null, as for link texts; without an activity word the item counts as
    // active.
    item->Value = word;
    item->Active = active;
    Grow_Text(*View_Area(area_index), x, y, Width_in_Font(item->Text.c_str(), item->Font));
    return item;
}

} // namespace

void Add_Check_Box_to_View_Area(int area_index, int x, int y, const char* text, int font, int colour, int* state,
                                int* active)
{
    Add_Labelled(area_index, VIEW_CHECK_BOX, x, y, text, font, colour, state, active);
}

void Add_Radio_Button_to_View_Area(int area_index, int x, int y, const char* text, int font, int colour, int own_value,
                                   int* selection, int* active)
{
    if (VIEW_AREA_ITEM* item =
            Add_Labelled(area_index, VIEW_RADIO_BUTTON, x, y, text, font, colour, selection, active)) {
        // The value that stands for this button in the selection variable.
        item->Number_A = own_value;
    }
}

void Add_Link_Text_to_View_Area(int area_index, int x, int y, const char* text, int font, int colour, int align,
                                int highlight_colour, VALUE_WORD value, VALUE_WORD* target)
{
    // Add_Labelled adds up the same width again from the left edge found here, so a right-aligned
    // link asks for a content width of x + 10: x = 300 and a width of 80 start at 220 and need
    // 310.
    const int width = Width_in_Font(text, Plain_Font(font));
    const int left = align == Align_Right_End ? x - width : x;
    if (VIEW_AREA_ITEM* item =
            Add_Labelled(area_index, VIEW_LINK_TEXT, left, y, text, font, colour, nullptr, nullptr)) {
        item->Number_B = highlight_colour;
        item->Word = value;
        item->Target = target;
    }
}

void Add_Float_Field_to_View_Area(int area_index, int x, int y, double* value, const char* format, int font, int colour,
                                  int* active)
{
    if (!value) {
        return;
    }
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_FLOAT_FIELD);
    if (!item) {
        return;
    }
    // The address is also the field's identity: correction notes are looked up by it after the
    // page has been rebuilt. The double must therefore stay in place from one build to the next.
    item->Number = value;
    // Text holds the format and not the shown digits, which are made from the value when needed.
    item->Text = format ? format : "%g";
    item->Font = Plain_Font(font) & ~VIEW_FONT_FIELD_CLEARED;
    item->Colour = colour;
    item->X1 = x;
    item->Y1 = y;
    item->X2 = Bold_Flag(font);
    item->Active = active;
    FIELD_TEXTS& texts = Field_Texts(item->Text);
    // The length comes from the format alone, not from the present value: "%.1f" gives 3 even when
    // the value is 1250.5. The content width below does use the present value's text.
    item->Number_A = texts.Shown_Length;
    Grow_Text(*View_Area(area_index), x, y, Width_in_Font(Field_Text(texts, item->Text, *value).c_str(), item->Font));
}

void Add_Filled_Box_to_View_Area(int area_index, int x1, int y1, int x2, int y2, int colour)
{
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_FILLED_BOX, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    item->Colour = colour;
    SCROLLABLE_VIEW_AREA& area = *View_Area(area_index);
    // No margin is added, so a box that ends at 400 asks for exactly 400 and can underlay the page
    // without enlarging it. Both corners are compared, in whichever order they come.
    area.Content_Width = std::max({area.Content_Width, x1, x2});
    area.Content_Height = std::max({area.Content_Height, y1, y2});
}

void Add_Hot_Spot_to_View_Area(int area_index, int x1, int y1, int x2, int y2, VALUE_WORD value, VALUE_WORD* target)
{
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_HOT_SPOT, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    item->Word = value;
    item->Target = target;
    // The height grows by the top edge only, as the pages place hot spots over texts.
    Grow_Point(*View_Area(area_index), x2, y1);
}

void Add_View_Marker(int area_index, int number)
{
    // A marker has no place on the page and leaves the content size alone. It only marks a
    // position in the list, from which Remove_View_Items_from_Marker cuts.
    if (VIEW_AREA_ITEM* item = Append(area_index, VIEW_MARKER)) {
        item->Number_A = number;
    }
}

void Add_Tree_Image_to_View_Area(int area_index, const TREE_IMAGE* image, int x1, int y1, int x2, int y2, int colour)
{
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_TREE_IMAGE, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    item->Image = image;
    item->Colour = colour;
    Grow_Box(*View_Area(area_index), *item);
}

void Add_Text_Field_to_View_Area(int area_index, int x, int y, char* buffer, int font, int colour, int* active)
{
    if (!buffer) {
        return;
    }
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_TEXT_FIELD);
    if (!item) {
        return;
    }
    // The field works on the caller's buffer itself, which must be zero-terminated now and stay
    // valid as long as the item.
    item->Buffer = buffer;
    item->Font = Plain_Font(font) & ~VIEW_FONT_FIELD_CLEARED;
    item->Colour = colour;
    item->X1 = x;
    item->Y1 = y;
    item->X2 = Bold_Flag(font);
    item->Active = active;
    item->Number_A = static_cast<int>(std::strlen(buffer));
    // Both lengths start as that of the present text, 4 for "Beam". Set_Text_Field_Width may then
    // replace Y2 alone, for example by 20, while Number_A stays 4.
    item->Y2 = item->Number_A;
    Grow_Text(*View_Area(area_index), x, y, Width_in_Font(buffer, item->Font));
}

void Add_Choice_List_to_View_Area(int area_index, int x, int y, const CHOICE_ENTRY* entries, int font, int width_chars,
                                  int count, int* index, int* active)
{
    if (!entries || !index || count < 1) {
        return;
    }
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_CHOICE_LIST);
    if (!item) {
        return;
    }
    item->Entries = entries;
    item->Font = Plain_Font(font);
    // Choice lists take no colour, and this field carries their width in characters instead.
    item->Colour = width_chars;
    // The width is reckoned in blanks of the fixed font, whatever font the entries use: 12
    // characters at 8 px each give 96.
    item->Number_A = width_chars * Width_in_Font(" ", FONT_FIXED);
    item->Number_B = count;
    item->X1 = x;
    item->Y1 = y;
    item->X2 = Bold_Flag(font);
    item->Value = index;
    item->Active = active;
    // An index outside 0 to count - 1 is put back to the first entry in the caller's own variable,
    // without a change callback: index 5 of 5 entries becomes 0. When the area does not exist, the
    // variable has been left untouched by the return above.
    if (*index < 0 || *index >= count) {
        *index = 0;
    }
    Grow_Text(*View_Area(area_index), x, y, item->Number_A);
}

void Add_List_Box_to_View_Area(int area_index, int x, int y, const char* strip_bitmap, int width, int height, int count,
                               int /*spare*/, int* index, int* active)
{
    if (!index || count < 1) {
        return;
    }
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_PICTURE_CHOICE);
    if (!item) {
        return;
    }
    SCROLLABLE_VIEW_AREA& area = *View_Area(area_index);
    item->Text = strip_bitmap ? strip_bitmap : "";
    item->X1 = x;
    item->Y1 = y;
    // X2 and Y2 hold the size here, not the opposite corner.
    item->X2 = width;
    item->Y2 = height;
    item->Number_B = count;
    item->Value = index;
    item->Active = active;
    if (*index < 0 || *index >= count) {
        *index = 0;
    }
    // Room of 31 px is kept on the right and 16 px below, in place of the usual margin: x = 10 and
    // a width of 100 need a content width of 141.
    if (x + width + 30 >= area.Content_Width) {
        area.Content_Width = x + width + 31;
    }
    if (y + height + 15 >= area.Content_Height) {
        area.Content_Height = y + height + 16;
    }
}

void Add_Bitmap_Button_to_View_Area(int area_index, int x, int y, int width, int height, const char* strip_bitmap,
                                    int source_y, int transparent_colour, int cursor, const char* comment,
                                    int result_value, int* result, int* active)
{
    VIEW_AREA_ITEM* item = Append(area_index, VIEW_BITMAP_BUTTON);
    if (!item) {
        return;
    }
    item->X1 = x;
    item->Y1 = y;
    item->X2 = x + width;
    item->Y2 = y + height;
    item->Text = strip_bitmap ? strip_bitmap : "";
    item->Number_A = source_y;
    item->Number_B = transparent_colour;
    item->Colour = cursor;
    // The flag keeps a null comment apart from an empty one, since both leave the same empty
    // string.
    item->Has_Second_Text = comment != nullptr;
    item->Second_Text = comment ? comment : "";
    // Buttons have no font or text colour: Font carries the value for the result variable, and
    // Colour above carries the cursor.
    item->Font = result_value;
    item->Value = result;
    item->Active = active;
    SCROLLABLE_VIEW_AREA& area = *View_Area(area_index);
    area.Content_Width = std::max(area.Content_Width, item->X2);
    area.Content_Height = std::max(area.Content_Height, item->Y2);
}

void Add_Text_Box_to_View_Area(int area_index, int x1, int y1, int x2, int y2, char* buffer, int maximum_length,
                               int text_colour, int background_colour, int frame, int* active)
{
    if (!buffer) {
        return;
    }
    VIEW_AREA_ITEM* item = Append_Box(area_index, VIEW_TEXT_BOX, x1, y1, x2, y2);
    if (!item) {
        return;
    }
    item->Buffer = buffer;
    item->Colour = text_colour;
    item->Number_A = frame;
    item->Number_B = background_colour;
    item->Active = active;
    // The item owns this editing state, which goes when the item is destroyed or reused. The text
    // itself remains in the caller's buffer.
    item->Text_Box = std::make_unique<TEXT_BOX_STATE>();
    item->Text_Box->Text = buffer;
    item->Text_Box->Maximum_Length = maximum_length;
    item->Text_Box->Length = static_cast<int>(std::strlen(buffer));
    item->Text_Box->Text_Colour = text_colour;
    item->Text_Box->Background = background_colour;
    // The pointer back to the item holds because list items keep their address. Moving the state
    // to another item would require setting it anew.
    item->Text_Box->Item = item;
    SCROLLABLE_VIEW_AREA& area = *View_Area(area_index);
    // Text boxes keep a margin of 4 px: x2 = 200 asks for a width of 204.
    if (x2 + 3 >= area.Content_Width) {
        area.Content_Width = x2 + 4;
    }
    if (y2 + 3 >= area.Content_Height) {
        area.Content_Height = y2 + 4;
    }
}

void Set_Check_Box_Images(int area_index, const TREE_IMAGE* set_image, const TREE_IMAGE* clear_image)
{
    if (VIEW_AREA_ITEM* item = Last_of_Kind(area_index, VIEW_CHECK_BOX)) {
        item->Image = set_image;
        item->Image_Clear = clear_image;
    }
}

void Set_Hot_Spot_Style(int area_index, int cursor)
{
    if (VIEW_AREA_ITEM* item = Last_of_Kind(area_index, VIEW_HOT_SPOT)) {
        item->Number_A = cursor;
    }
}

void Set_Hot_Spot_Comment(int area_index, const char* text, int font, int colour, int align)
{
    if (VIEW_AREA_ITEM* item = Last_of_Kind(area_index, VIEW_HOT_SPOT)) {
        item->Text = text ? text : "";
        item->Font = Plain_Font(font);
        item->Colour = colour;
        // Two flags packed into one number: 1 for bold and 16 for right alignment, so a bold
        // comment aligned to the right gives 17.
        item->Number_B = ((font & VIEW_FONT_BOLD) ? 1 : 0) + (align == Align_Right_End ? 16 : 0);
    }
}

void Set_Text_Field_Width(int area_index, int characters)
{
    if (VIEW_AREA_ITEM* item = Last_of_Kind(area_index, VIEW_TEXT_FIELD)) {
        item->Y2 = characters;
    }
}

void Set_Typing_Callback_of_Last_View_Item(int area_index, VIEW_TYPING_FUNCTION function, void* user_data)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Items.empty() || area->Items.back().Kind != VIEW_TEXT_FIELD) {
        return;
    }
    area->Items.back().Typing = function;
    area->Items.back().User_Data = user_data;
}

void Set_Field_Empty_Text(int area_index, const char* text)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Items.empty()) {
        return;
    }
    VIEW_AREA_ITEM& item = area->Items.back();
    // The empty text applies to number and text fields alone; a null text takes it away again.
    if (item.Kind == VIEW_FLOAT_FIELD || item.Kind == VIEW_TEXT_FIELD) {
        item.Has_Second_Text = text != nullptr;
        item.Second_Text = text ? text : "";
    }
}

void Set_Callback_of_Last_View_Item(int area_index, VIEW_CHANGE_FUNCTION function)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area || area->Items.empty()) {
        return;
    }
    VIEW_AREA_ITEM& item = area->Items.back();
    // Only these kinds take a change callback; for others the call is ignored. Text fields have
    // their own, set by Set_Typing_Callback_of_Last_View_Item.
    switch (item.Kind) {
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
    case VIEW_FLOAT_FIELD:
    case VIEW_CHOICE_LIST:
    case VIEW_PICTURE_CHOICE:
        item.Change = function;
        break;
    default:
        break;
    }
}

void Set_Text_Box_Font(int area_index, int font)
{
    if (VIEW_AREA_ITEM* item = Last_of_Kind(area_index, VIEW_TEXT_BOX)) {
        // The font is stored as given, style bits included, unlike in the builders that strip
        // them.
        item->Text_Box->Font = font;
    }
}

void Fix_Last_Picture_of_View_Area(int area_index)
{
    if (VIEW_AREA_ITEM* item = Last_of_Kind(area_index, VIEW_PICTURE)) {
        item->Number_A = 1;
    }
}

void Remove_View_Items_from_Marker(int area_index, int number)
{
    SCROLLABLE_VIEW_AREA* area = View_Area(area_index);
    if (!area) {
        return;
    }
    const auto marker = std::find_if(area->Items.begin(), area->Items.end(), [number](const VIEW_AREA_ITEM& item) {
        return item.Kind == VIEW_MARKER && item.Number_A == number;
    });
    // The marker goes together with everything added after it. If no marker has the number, the
    // search ends at the end of the list and nothing is erased. With several of one number the
    // first counts. The content size stays as it had grown, and pointers to the erased items
    // become invalid.
    area->Items.erase(marker, area->Items.end());
}
