// The walk by Tab through a view area: its order, and the switches and lists that it holds while a key decides.

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "ui/toolkit/view_area.h"
#include "ui/toolkit/view_area_internal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Items whose baselines lie this close stand in one row (a picture choice is placed by its top).
constexpr int Row_Tolerance = 6;
constexpr int Picture_Choice_Baseline = 13;
constexpr int Focus_Colour_R = 0, Focus_Colour_G = 80, Focus_Colour_B = 150;

struct FOCUS_BOX
{
    int X1, Y1, X2, Y2;
};

int Baseline(const VIEW_AREA_ITEM& item)
{
    return item.Kind == VIEW_PICTURE_CHOICE ? item.Y1 + Picture_Choice_Baseline : item.Y1;
}

/// The screen box that frames a held item.
FOCUS_BOX Focus_Box(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const int X = o.Screen_X(item.X1), Y = o.Screen_Y(item.Y1);
    switch (item.Kind) {
    case VIEW_CHOICE_LIST:
        return {X - 9, Y - 15, X + Even_Up(item.Number_A) + 27, Y + 7};
    case VIEW_PICTURE_CHOICE:
        return {X - 2, Y - 2, X + Even_Up(item.X2) + 22, Y + item.Y2 + ((item.Y2 & 1) ? 0 : 1) + 7};
    default: {
        const int right = item.Text.empty() ? X - 7 : X + View_Text_Width(item.Text, item.Font) + 3;
        return {X - 23, Y - 13, right, Y + 5};
    }
    }
}

void Draw_Focus_Frame(const FOCUS_BOX& box)
{
    pxFgc(Nearest_Color_Index(Focus_Colour_R, Focus_Colour_G, Focus_Colour_B));
    pxFrame(box.X1, box.Y1, box.X2, box.Y2);
    pxFrame(box.X1 + 1, box.Y1 + 1, box.X2 - 1, box.Y2 - 1);
    pxFlsh();
}

/// What a held item does with the keys, said when another key comes.
const char* Hold_Hint(const VIEW_AREA_ITEM& item)
{
    switch (item.Kind) {
    case VIEW_CHECK_BOX:
        return "Leertaste: ein/aus, Tab: weiter";
    case VIEW_RADIO_BUTTON:
        return "Leertaste: wählen, Tab: weiter";
    default:
        return "Leertaste oder Pfeiltaste: Liste öffnen, Tab: weiter";
    }
}

void Draw_Slip(int x, int y, const std::string& text)
{
    const int w = View_Text_Width(text, FONT_BASE);
    constexpr int Height = 18;
    pxFgc(Nearest_Color_Index(255, 250, 200));
    pxRect(x, y, x + w + 10, y + Height);
    pxFgc(Nearest_Color_Index(200, 0, 0));
    pxFrame(x, y, x + w + 10, y + Height);
    Pop_RFont(FONT_BASE);
    pxText(x + 5, y + 13, text.c_str(), static_cast<int>(text.size()));
    Push_RFont();
    pxFlsh();
}

} // namespace

bool Is_Walk_Stop(const VIEW_AREA_ITEM& item)
{
    switch (item.Kind) {
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
    case VIEW_CHOICE_LIST:
    case VIEW_PICTURE_CHOICE:
        return true;
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON:
        return item.Value != nullptr;
    default:
        return false;
    }
}

std::vector<ITEM_ITERATOR> Walk_Order(SCROLLABLE_VIEW_AREA& area)
{
    std::vector<ITEM_ITERATOR> order;
    for (auto it = area.Items.begin(); it != area.Items.end(); ++it) {
        if (Is_Walk_Stop(*it)) {
            order.push_back(it);
        }
    }
    // Columns left to right, within a column from the top; then each row, as its first item starts it, from the left.
    std::stable_sort(order.begin(), order.end(), [](ITEM_ITERATOR a, ITEM_ITERATOR b) {
        return a->Walk_Column != b->Walk_Column ? a->Walk_Column < b->Walk_Column : Baseline(*a) < Baseline(*b);
    });
    for (auto row = order.begin(); row != order.end();) {
        const int column = (*row)->Walk_Column, top = Baseline(**row);
        const auto end = std::find_if(row, order.end(), [&](ITEM_ITERATOR it) {
            return it->Walk_Column != column || Baseline(*it) - top > Row_Tolerance;
        });
        std::stable_sort(row, end, [](ITEM_ITERATOR a, ITEM_ITERATOR b) { return a->X1 < b->X1; });
        row = end;
    }
    return order;
}

int Hold_Focus(SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o)
{
    const FOCUS_BOX box = Focus_Box(item, o);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(o.X, o.Y, o.X + (area.X2 - area.X1), o.Y + (area.Y2 - area.Y1));
    Draw_Focus_Frame(box);
    pxView(cx1, cy1, cx2, cy2);
    const bool list = item.Kind == VIEW_CHOICE_LIST || item.Kind == VIEW_PICTURE_CHOICE;
    for (;;) {
        INPUT_EVENT event;
        Wait_Input_Event(&event, -1);
        if (event.Kind == INPUT_SCRIPT_END) {
            return KEY_ESCAPE;
        }
        if (event.Kind == INPUT_BUTTON_DOWN) {
            Unget_Input_Event(event); // the click is the sheet's: it ends the walk where the user clicked
            return 0;
        }
        if (event.Kind != INPUT_KEY) {
            continue;
        }
        switch (event.Key) {
        case KEY_TAB:
        case KEY_SHIFT_TAB:
        case KEY_ENTER:
        case KEY_ESCAPE:
            return event.Key;
        case KEY_SPACE:
            return list ? Hold_Opens_List : Hold_Toggles;
        case KEY_DOWN:
        case KEY_UP:
            if (list) {
                return Hold_Opens_List;
            }
            break;
        default:
            break;
        }
        // Any other key is no answer here: the slip beside the item says which keys are.
        Draw_Slip(box.X2 + 4, box.Y1 + 1, Hold_Hint(item));
    }
}

void Draw_Key_Note(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o)
{
    if (area.Key_Note.empty()) {
        return;
    }
    constexpr int Margin = 10, Height = 18;
    Draw_Slip(o.X + Margin, o.Y + (area.Y2 - area.Y1) - Margin - Height, area.Key_Note);
}

void Set_View_Area_Walk_Column(int area_index, int column)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Walk_Column = column;
    }
}

std::vector<const VIEW_AREA_ITEM*> View_Area_Walk_Order(int area_index)
{
    std::vector<const VIEW_AREA_ITEM*> items;
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        for (ITEM_ITERATOR it : Walk_Order(*area)) {
            if (Item_Active(*it)) {
                items.push_back(&*it);
            }
        }
    }
    return items;
}

void Set_View_Area_Note(int area_index, const char* text)
{
    if (SCROLLABLE_VIEW_AREA* area = View_Area(area_index)) {
        area->Key_Note = text != nullptr ? text : "";
        if (area->Active == 1 && area->Handle >= 0 && area->Handle != View_Area_Reserved) {
            Refresh_View_Area(area_index);
        }
    }
}
