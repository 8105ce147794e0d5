// The input widgets of the widget area.

#include "ui/widgets/input_widgets.h"

#include "base/messages.h"
#include "base/rounding.h"
#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "ui/widgets/colour_lightness.h"
#include "ui/widgets/value_registries.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"
#include "ui/widgets/world_drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

/// The words the items read to know whether they may be edited; they never change.
int Editable_Word = 1;
int Locked_Word = 0;

/// Widget rectangles reach 13 px above and 5 px below the baseline.
constexpr int Rect_Above = 13, Rect_Below = 5;
/// Fields start 7 px right of x; check boxes and radio buttons put their text 20 px right.
constexpr int Field_Indent = 7, Switch_Text_Indent = 20;
/// The kit's work buffer for padded texts.
constexpr int Padded_Text_Capacity = 266;
/// Picture check boxes and radio buttons are 12 px pictures.
constexpr int Picture_Size = 12;
/// Densities of the density field, kg/m3.
constexpr double Lightest_Density = 500, Heaviest_Density = 2200;
constexpr int Density_Field_Width = 79;

// The flag is read once, while the widget is built, so a later change of the caller's word shows
// when the page is drawn again. A null flag counts as editable.
int Flag_of(const int* flag)
{
    return flag == nullptr ? WIDGET_EDITABLE : *flag;
}
// Answers the address of one of the two static words, so the item can go on reading it after the
// caller's own variables are gone. Display-only and greyed items are locked alike; they differ
// only in how they are drawn.
int* Edit_Word_for(int state)
{
    return state == WIDGET_EDITABLE ? &Editable_Word : &Locked_Word;
}
bool Has_Style(int font)
{
    return (font & WIDGET_FONT_STYLE_MASK) != 0;
}
int Style_of(int font)
{
    return font & WIDGET_FONT_STYLE_MASK;
}

// Takes the baseline, not a corner: x 100, y 50 and width 79 give the rectangle (100, 37) to (179,
// 55).
void Record_Rect(int x, int y, int width, int state)
{
    Last_Widget_Rect = {x, y - Rect_Above, x + width, y + Rect_Below, state};
}

/// The colour of a number field or choice list in a state.
int Field_Colour(int state)
{
    switch (state) {
    case WIDGET_EDITABLE:
        return Widget_Text_Colour();
    case WIDGET_DISPLAY_ONLY:
        return Adjust_Colour_Lightness(Widget_Text_Colour(), Display_Only_Lightening);
    default:
        return Widget_Inactive_Colour();
    }
}

/// The shade box behind a display-only number field or choice list; it stays the background.
void Shade_Box(int x, int y, int width)
{
    // The callers draw the box before they add the item that stands on it. The box is as high as
    // the recorded rectangle and ends one pixel before its right edge: width 79 at x 100 fills 100
    // to 178.
    Set_Widget_Background(Widget_Field_Shade());
    Fill_World_Rectangle(x, y + Rect_Below, x + width - 1, y - Rect_Above);
}

std::string Number_Format(int width, int decimals)
{
    // Width 8 and 1 decimal give "%8.1f". Two ints of 11 characters each, the three signs and the
    // terminator need 26 bytes, so 32 hold any pair of arguments.
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    return format;
}

// Of the 15 px beyond the characters, 7 are the indent to the left of the number; the rest lies to
// the right of it.
int Float_Field_Width(int width)
{
    return width * Fixed_Char_Width + 15;
}

/// The number field item over a double in a state's colour.
void Add_Number_Field(int x, int y, double* value, const std::string& format, int colour, int state)
{
    Add_Float_Field_to_View_Area(Get_Widget_Area(), x + Field_Indent, y, value, format.c_str(),
                                 Style_of(Get_Widget_Font()), colour, Edit_Word_for(state));
}

// The common end of the number fields whose width is given in characters. The callers have already
// checked the widget area, the width and the pointer, and the value is in display units by now.
int Add_Plain_Field(int x, int y, double* value, int width, int decimals, int colour, int state)
{
    const int field_width = Float_Field_Width(width);
    if (state == WIDGET_DISPLAY_ONLY) {
        Shade_Box(x, y, field_width);
    }
    Add_Number_Field(x, y, value, Number_Format(width, decimals), colour, state);
    Record_Rect(x, y, field_width, state);
    return field_width;
}

/// The entries of choice lists, kept by the kit while an item points at them.
std::list<std::vector<CHOICE_ENTRY>> Choice_Entries;

// A list is in use while some choice item of some view area still points at its first entry. The
// test compares addresses, so a vector must not grow once its data pointer has been handed to an
// item.
bool Entries_In_Use(const std::vector<CHOICE_ENTRY>& entries)
{
    for (const SCROLLABLE_VIEW_AREA& area : Scrollable_View_Areas) {
        for (const VIEW_AREA_ITEM& item : area.Items) {
            if (item.Kind == VIEW_CHOICE_LIST && item.Entries == entries.data()) {
                return true;
            }
        }
    }
    return false;
}

/// The hint for a value beyond a limit: the limit is formatted here, so a name holding a
/// percent sign stays plain text.
/// Mode of Report_Hint: a message box.
constexpr int Hint_Box_Mode = 0;

// The verb closes the German sentence: name "Breite", limit 2200 and 0 decimals read "Breite darf
// den Wert 2200 nicht überschreiten". The limit is written with the decimals of the field, so the
// user sees it in the form he types.
void Hint_Limit(const char* name, const char* verb, double limit, int decimals)
{
    char number[64];
    std::snprintf(number, sizeof number, "%.*f", decimals, limit);
    Report_Hint(Hint_Box_Mode, "%s darf den Wert %s nicht %s", name, number, verb);
}

} // namespace

int Add_Widget_Check_Box(int x, int y, const char* text, int* value, const int* flag)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int state = Flag_of(flag);
    const int area = Get_Widget_Area();
    const bool shown = state == WIDGET_EDITABLE || state == WIDGET_DISPLAY_ONLY;
    // On this one background colour the box of a check box that is not greyed gets a white square
    // of 10 px put under it, standing on the baseline.
    if (shown && Widget_Background() == Nearest_Color_Index(255, 251, 240)) {
        Add_Filled_Box_to_View_Area(area, x, y, x + 10, y - 10, Nearest_Color_Index(255, 255, 255));
    }
    // A set box shows its text in bold. The choice is made while building, so the weight follows a
    // click when the page is drawn again.
    int font = Get_Widget_Font();
    if (value != nullptr && *value != 0 && state != WIDGET_GREYED) {
        font |= WIDGET_FONT_BOLD;
    }
    const int colour = shown ? Widget_Text_Colour() : Widget_Inactive_Colour();
    Add_Check_Box_to_View_Area(area, x + Switch_Text_Indent, y, text, font, colour, value, Edit_Word_for(state));
    // The item is locked in this state; its text is added once more as plain text at the same
    // place, which does not depend on the edit word.
    if (state == WIDGET_DISPLAY_ONLY && text != nullptr) {
        Add_Text_to_View_Area(area, x + Switch_Text_Indent, y, text, font, colour, 0);
    }
    int width = 13;
    if (text != nullptr && *text != 0) {
        // Measured with the font as selected, without the bold bit, so the width stays the same
        // whether the box is set or not and the neighbours do not move.
        const int t = Plain_Text_Width(text, Get_Widget_Font());
        // A text of 40 px gives 65 px with a font style and 63 without. A text that measures
        // nothing gives 22 or 20; no text at all leaves the 13 px of the bare box.
        width = (t < 1 ? 22 : t + 25) - (Has_Style(Get_Widget_Font()) ? 0 : 2);
    }
    Record_Rect(x, y, width, state);
    return width;
}

int Add_Widget_Radio_Button(int x, int y, const char* text, int own_value, int* selection, int* flag)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int state = Flag_of(flag);
    int font = Get_Widget_Font();
    // The button is selected while the shared selection word equals its own value, so the buttons
    // of a group need different values and the same selection pointer.
    if (selection != nullptr && *selection == own_value && state != WIDGET_GREYED) {
        font |= WIDGET_FONT_BOLD;
    }
    const int colour = state == WIDGET_GREYED ? Widget_Inactive_Colour() : Widget_Text_Colour();
    // Unlike the other widgets, the item gets the caller's flag word itself rather than one of the
    // static words, so that word has to outlive the item.
    Add_Radio_Button_to_View_Area(Get_Widget_Area(), x + Switch_Text_Indent, y, text, font, colour, own_value,
                                  selection, flag);
    int width = 13;
    if (text != nullptr && *text != 0) {
        const int t = Plain_Text_Width(text, Get_Widget_Font());
        const int styled = Has_Style(Get_Widget_Font()) ? 2 : 0;
        // Comes to the same widths as the check box: 40 px of text give 65 with a font style and
        // 63 without.
        width = t < 1 ? 20 + styled : t + 23 + styled;
    }
    Record_Rect(x, y, width, state);
    return width;
}

namespace {

// The picture reaches from 10 px above the baseline to 2 px below it. The rectangle is recorded
// even without a picture, and its state is left as the widget before set it, since no three-state
// flag is known here.
void Add_Switch_Picture(int area, int x, int y, const char* picture)
{
    if (picture != nullptr) {
        Add_Picture_to_View_Area(area, picture, x, y - 10, x + Picture_Size, y + 2, Nearest_Color_Index(255, 255, 255));
    }
    Last_Widget_Rect = {x, y - 10, x + Picture_Size, y + 2, Last_Widget_Rect.State};
}

} // namespace

// The active word has two states only: null or any value other than 0 is active, so -1 does not
// mean display only here.
void Add_Widget_Picture_Check_Box(int area, double x, double y, int* value, const char* set_active,
                                  const char* clear_active, const char* set_inactive, const char* clear_inactive,
                                  int* active)
{
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const bool on = active == nullptr || *active != 0;
    const bool set = value != nullptr && *value != 0;
    // The item with the empty text does the switching; the picture only shows the state. It is
    // chosen from the value at this moment, so another picture appears when the page is drawn
    // again.
    Add_Check_Box_to_View_Area(area, ix + Switch_Text_Indent, iy, "", 0, Nearest_Color_Index(255, 255, 255), value,
                               active);
    Add_Switch_Picture(area, ix, iy, on ? (set ? set_active : clear_active) : (set ? set_inactive : clear_inactive));
}

void Add_Widget_Picture_Radio_Button(int area, double x, double y, int own_value, int* selection,
                                     const char* selected_active, const char* clear_active,
                                     const char* selected_inactive, const char* clear_inactive, int* active)
{
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const bool on = active == nullptr || *active != 0;
    const bool selected = selection != nullptr && *selection == own_value;
    // Same division of work as in the picture check box: the item changes the selection, the
    // picture added after it shows the state found while building.
    Add_Radio_Button_to_View_Area(area, ix + Switch_Text_Indent, iy, "", 0, Nearest_Color_Index(255, 255, 255),
                                  own_value, selection, active);
    Add_Switch_Picture(area, ix, iy,
                       on ? (selected ? selected_active : clear_active)
                          : (selected ? selected_inactive : clear_inactive));
}

int Add_Widget_Choice_List(int x, int y, const char* entries, const int* colours, int stride, int count, int* index,
                           const int* flag)
{
    // A stride below 2 would leave no room for a character and its terminator.
    if (Get_Widget_Area() < 0 || count < 1 || stride < 2 || entries == nullptr) {
        return 0;
    }
    const int state = Flag_of(flag);
    // Lists whose items are gone are dropped here, before the new one is added. The other way
    // round the sweep would remove the new list as well, because no item points at it yet.
    Choice_Entries.remove_if([](const std::vector<CHOICE_ENTRY>& list) { return !Entries_In_Use(list); });
    std::vector<CHOICE_ENTRY>& list = Choice_Entries.emplace_back();
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const char* text = entries + static_cast<std::ptrdiff_t>(i) * stride;
        list.push_back({colours != nullptr ? colours[i] : Field_Colour(state), text});
        widest = std::max(widest, Styled_Text_Width(text, Get_Widget_Font()));
    }
    // The widest entry is cut down to whole characters. If Fixed_Char_Width were 8, 85 px would
    // give 10 characters and a width of 113 px.
    const int characters = widest / Fixed_Char_Width;
    const int width = characters * Fixed_Char_Width + 33;
    if (state == WIDGET_DISPLAY_ONLY) {
        Shade_Box(x, y, width);
    }
    // The item keeps the address of the entries, which is why the list is complete before this
    // call and stays in Choice_Entries afterwards.
    Add_Choice_List_to_View_Area(Get_Widget_Area(), x + Field_Indent, y, list.data(), Get_Widget_Font(), characters,
                                 count, index, Edit_Word_for(state));
    Record_Rect(x, y, width, state);
    return width;
}

int Add_Widget_Text_Field(int x, int y, char* buffer, int /*unused*/, const int* flag)
{
    if (Get_Widget_Area() < 0 || buffer == nullptr) {
        return 0;
    }
    const int state = Flag_of(flag);
    const int colour = state == WIDGET_GREYED ? Widget_Inactive_Colour() : Widget_Text_Colour();
    Add_Text_Field_to_View_Area(Get_Widget_Area(), x + Field_Indent, y, buffer, WIDGET_FONT_FIXED, colour,
                                Edit_Word_for(state));
    // The text is always shown and measured in the fixed font, whatever font is selected. The
    // width follows the present content: 80 px of text give 96, an empty buffer gives 13.
    const int t = Plain_Text_Width(buffer, WIDGET_FONT_FIXED);
    const int width = t < 1 ? 13 : t + 16;
    Last_Widget_Rect.X1 = x;
    Last_Widget_Rect.Y1 = y - Rect_Above;
    Last_Widget_Rect.X2 = x + width;
    Last_Widget_Rect.Y2 = y + Rect_Below;
    return width;
}

namespace {

/// Pads the buffer with blanks or cuts it to exactly n characters.
void Pad_Buffer(char* buffer, int n)
{
    // With n 5, "ab" becomes "ab" and three blanks, and "abcdefg" becomes "abcde". The text is
    // formatted into a second buffer because snprintf must not read and write the same memory; the
    // copy back includes the terminator, so the caller's buffer needs length + 1 bytes.
    const int length = std::min(n, Padded_Text_Capacity);
    char padded[Padded_Text_Capacity + 1];
    std::snprintf(padded, sizeof padded, "%-*.*s", length, length, buffer);
    std::memcpy(buffer, padded, static_cast<std::size_t>(length) + 1);
}

} // namespace

int Add_Widget_Padded_Text_Field(int x, int y, char* buffer, int n, const int* flag)
{
    if (Get_Widget_Area() < 0 || buffer == nullptr) {
        return 0;
    }
    Pad_Buffer(buffer, n);
    return Add_Widget_Text_Field(x, y, buffer, n, flag);
}

int Add_Widget_Sized_Text_Field(int x, int y, char* buffer, int length, int n, const int* flag)
{
    if (Get_Widget_Area() < 0 || buffer == nullptr) {
        return 0;
    }
    // With length 20 and n 8 the buffer is rewritten to 20 characters, so it must hold 21 bytes,
    // while 8 characters are visible.
    Pad_Buffer(buffer, std::max(length, n));
    Add_Widget_Text_Field(x, y, buffer, n, flag);
    // Names only the area and no item, so it has to follow the call that adds the field.
    Set_Text_Field_Width(Get_Widget_Area(), n);
    const int width = n * Fixed_Char_Width + 19;
    // The text field recorded a rectangle for the whole padded text; the right edge is moved back
    // to the visible width.
    Last_Widget_Rect.X2 = x + width;
    return width;
}

int Add_Widget_Float_Field(int x, int y, double* value, int width, int decimals, const int* flag)
{
    if (Get_Widget_Area() < 0 || width < 1 || value == nullptr) {
        return 0;
    }
    const int state = Flag_of(flag);
    return Add_Plain_Field(x, y, value, width, decimals, Field_Colour(state), state);
}

int Add_Widget_Coloured_Float_Field(int x, int y, double* value, int width, int decimals, int colour, const int* flag)
{
    if (Get_Widget_Area() < 0 || width < 1 || value == nullptr) {
        return 0;
    }
    const int saved = Widget_Text_Colour();
    // The colour goes in by way of the widget text colour because Field_Colour derives the lighter
    // display-only colour from it. A greyed field keeps the inactive colour. The former colour is
    // put back for the widgets that follow.
    Set_Widget_Text_Colour(colour);
    const int state = Flag_of(flag);
    const int used = Add_Plain_Field(x, y, value, width, decimals, Field_Colour(state), state);
    Set_Widget_Text_Colour(saved);
    return used;
}

int Add_Widget_Scaled_Float_Field(int x, int y, double* value, double factor, int width, int decimals, const int* flag)
{
    if (Get_Widget_Area() < 0 || width < 1 || value == nullptr) {
        return 0;
    }
    // From here on the caller's variable holds display units: 25000 kN/m² with the factor 0.001
    // reads 25 MN/m². Code that uses the value while the sheet is open has to allow for that. A
    // factor of 1 needs no entry in the registry.
    if (factor != 1) {
        Scale_Registered_Value(value, factor);
    }
    const int state = Flag_of(flag);
    return Add_Plain_Field(x, y, value, width, decimals, Field_Colour(state), state);
}

// The limits are in display units, so they are applied after the scaling. If minimum were greater
// than maximum, maximum would win.
int Add_Widget_Limited_Float_Field(int x, int y, double* value, double factor, int width, int decimals, double minimum,
                                   double maximum, const char* name, const int* flag)
{
    if (value == nullptr) {
        return 0;
    }
    const int used = Add_Widget_Scaled_Float_Field(x, y, value, factor, width, decimals, flag);
    if (name != nullptr) {
        // The excess is rounded, so nobody is warned of a difference the field cannot show: with
        // maximum 50 and 1 decimal, 50.04 is pulled back silently and 50.06 brings the hint. The
        // hint comes before the value is changed.
        if (Round_to_Decimals(*value - maximum, decimals) > 0) {
            Hint_Limit(name, "überschreiten", maximum, decimals);
        } else if (Round_to_Decimals(*value - minimum, decimals) < 0) {
            Hint_Limit(name, "unterschreiten", minimum, decimals);
        }
    }
    *value = std::min(std::max(*value, minimum), maximum);
    return used;
}

int Add_Widget_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                                    const char* unit, const int* flag)
{
    if (Get_Widget_Area() < 0 || width < 1 || value == nullptr) {
        return 0;
    }
    int field_x = x;
    if (label != nullptr && *label != 0) {
        Add_Widget_Text(x, y, label, flag);
        const int t = Plain_Text_Width(label, Get_Widget_Font());
        // A label of 30 px puts the field 38 px to the right of x with a font style and 36 px
        // without.
        field_x = x + (t < 1 ? 5 : t + 8) - (Has_Style(Get_Widget_Font()) ? 0 : 2);
    }
    const int field_width = Add_Widget_Float_Field(field_x, y, value, width, decimals, flag);
    const int unit_x = field_x + field_width + 3;
    const int unit_width = unit != nullptr ? Add_Widget_Text(unit_x, y, unit, flag) : 0;
    // Measured from x to the end of the unit. The gap of 3 px before the unit is counted even when
    // there is none.
    return unit_x + unit_width - x;
}

int Add_Widget_Indexed_Float_Field(int x, int y, const char* label, const char* index, double* value, double factor,
                                   int width, int decimals, const char* unit, const int* flag)
{
    if (Get_Widget_Area() < 0 || width < 1 || value == nullptr) {
        return 0;
    }
    const int field_x = x + Add_Widget_Indexed_Text(x, y, label, index, flag) + 3;
    const int field_width = Add_Widget_Scaled_Float_Field(field_x, y, value, factor, width, decimals, flag);
    const int unit_x = field_x + field_width + 3;
    const int unit_width = unit != nullptr ? Add_Widget_Text(unit_x, y, unit, flag) : 0;
    return unit_x + unit_width - x;
}

namespace {

// An int is edited through a double that stands in for it. Each build brings the double back into
// the limits and rounds it into the int, so the int follows an edit when the page is built again.
// The limits come as a pair: only minimum is tested for null.
int Add_Bridged_Field(int x, int y, int* value, int width, const int* flag, const double* minimum,
                      const double* maximum)
{
    if (Get_Widget_Area() < 0 || width < 1 || value == nullptr) {
        return 0;
    }
    double* edited = Bridge_Int_Field(value);
    if (edited == nullptr) {
        return 0;
    }
    if (minimum != nullptr) {
        *edited = std::min(std::max(*edited, *minimum), *maximum);
    }
    *value = Round_Half_Away(*edited);
    const int state = Flag_of(flag);
    return Add_Plain_Field(x, y, edited, width, 0, Field_Colour(state), state);
}

// The callback argument is the address of the edited double, under which its limits were
// registered.
void Clamp_Callback(std::intptr_t value)
{
    Clamp_Registered_Value(reinterpret_cast<double*>(value));
}

} // namespace

int Add_Widget_Int_Field(int x, int y, int* value, int width, const int* flag)
{
    return Add_Bridged_Field(x, y, value, width, flag, nullptr, nullptr);
}

int Add_Widget_Limited_Int_Field(int x, int y, int* value, int width, int minimum, int maximum, const int* flag)
{
    // Locals are enough, since the limits are read before the call returns.
    const double low = minimum, high = maximum;
    return Add_Bridged_Field(x, y, value, width, flag, &low, &high);
}

int Add_Widget_Density_Field(int x, int y, double* value, const int* active)
{
    if (Get_Widget_Area() < 0 || value == nullptr) {
        return 0;
    }
    const bool on = active == nullptr || *active != 0;
    // The callback carries nothing but the address of the value, so the limits have to be
    // registered under that address before the user can edit the field.
    Register_Clamped_Value(value, Lightest_Density, Heaviest_Density);
    Add_Float_Field_to_View_Area(Get_Widget_Area(), x + Field_Indent, y, value, "%8.1f", Style_of(Get_Widget_Font()),
                                 on ? Widget_Text_Colour() : Widget_Inactive_Colour(),
                                 on ? &Editable_Word : &Locked_Word);
    // Applies to the item added last, so no other item may be added between the field and this
    // call.
    Set_Callback_of_Last_View_Item(Get_Widget_Area(), Clamp_Callback);
    Record_Rect(x, y, Density_Field_Width, on ? WIDGET_EDITABLE : WIDGET_GREYED);
    return Density_Field_Width;
}
