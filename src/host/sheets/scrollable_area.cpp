/*
 * Keeps scrollable areas and their sliders as items of a sheet, reached by handle. The calls look
 * the item up anew, since adding an item may move the others, and an unknown handle changes
 * nothing. Area and sliders are linked both ways: the area holds the slider handles, a slider
 * holds its area as parent. Resizing, reshaping and the frame flag change only stored values;
 * scrolling and redrawing also paint, once the sheet has been drawn.
 */
#include "host/sheets/scrollable_area.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>

using namespace sheets;

namespace {

ITEM* Area(int handle, SHEET** sheet = nullptr)
{
    ITEM* item = Find_Item(handle, sheet);
    // The handle of another kind of item, such as a slider, counts as unknown.
    return item && item->Kind == ITEM_AREA ? item : nullptr;
}

int Add_Slider(int area, ITEM_KIND kind, int activity)
{
    ITEM* owner = Area(area);
    if (!owner) {
        return 0;
    }
    // The edges are copied out because `owner` may dangle once New_Item has run.
    const int x1 = owner->X1, y1 = owner->Y1, x2 = owner->X2, y2 = owner->Y2;
    ITEM* slider = New_Item(kind);
    if (!slider) {
        return 0;
    }
    slider->Parent = area;
    // Only a negative value makes the slider inactive; 0 counts as active.
    slider->Activity = activity < 0 ? INACTIVE : ACTIVE;
    // The slider's own rectangle, for clicks: the strip along the area's right or bottom edge.
    if (kind == ITEM_VSLIDER) {
        slider->X1 = x2 - Slider_Width;
        slider->Y1 = y1;
        slider->X2 = x2;
        slider->Y2 = y2;
    } else {
        slider->X1 = x1;
        slider->Y1 = y2 - Slider_Width;
        slider->X2 = x2;
        slider->Y2 = y2;
    }
    owner = Area(area); // the new item may have moved the sheet's items
    if (!owner) {
        return 0;
    }
    (kind == ITEM_VSLIDER ? owner->VSlider : owner->HSlider) = slider->Handle;
    return slider->Handle;
}

} // namespace

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int frame, int /*unused1*/, int /*unused2*/,
                              int /*unused3*/, SCROLL_DRAW draw, void* record, int /*unused4*/)
{
    ITEM* item = New_Item(ITEM_AREA);
    if (!item) {
        return 0;
    }
    Set_Item_Box(*item, x1, y1, x2, y2);
    item->Frame = frame != 0;
    item->Draw = draw;
    item->Record = record;
    return item->Handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int /*width*/, int /*step*/, int activity, int /*unused*/)
{
    return Add_Slider(area, ITEM_VSLIDER, activity);
}

int Add_HSlider_to_Scrollable_Area(int area, int /*width*/, int /*step*/, int activity, int /*unused*/)
{
    return Add_Slider(area, ITEM_HSLIDER, activity);
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height)
{
    if (ITEM* item = Area(area)) {
        item->Content_Width = std::max(content_width, 0);
        item->Content_Height = std::max(content_height, 0);
        // Shrinking content can leave the position past the end: with a view 200 high, a cut from
        // 500 to 300 moves Scroll_Y from 250 to 100. Nothing is drawn here.
        Clamp_Scroll(*item);
    }
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y)
{
    if (ITEM* item = Area(area)) {
        // An unchanged position draws nothing, so a caller whose content has changed must use
        // Redraw_Scrollable_Area_PS. The values are stored unchecked below; the redraw clamps
        // them.
        if (item->Scroll_X == scroll_x && item->Scroll_Y == scroll_y) {
            return;
        }
        item->Scroll_X = scroll_x;
        item->Scroll_Y = scroll_y;
        Redraw_Scrollable_Area_PS(area);
    }
}

void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y)
{
    const ITEM* item = Area(area);
    if (scroll_x) {
        *scroll_x = item ? item->Scroll_X : 0;
    }
    if (scroll_y) {
        *scroll_y = item ? item->Scroll_Y : 0;
    }
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int /*u1*/, int /*u2*/, int /*u3*/,
                                int /*u4*/)
{
    ITEM* item = Area(area);
    if (!item) {
        return;
    }
    Set_Item_Box(*item, x1, y1, x2, y2);
    // The click rectangles of the sliders must follow the area's edges by the same rule as in
    // Add_Slider.
    for (const int handle : {item->VSlider, item->HSlider}) {
        if (ITEM* slider = Find_Item(handle)) {
            const bool vertical = slider->Kind == ITEM_VSLIDER;
            slider->X1 = vertical ? item->X2 - Slider_Width : item->X1;
            slider->Y1 = vertical ? item->Y1 : item->Y2 - Slider_Width;
            slider->X2 = item->X2;
            slider->Y2 = item->Y2;
        }
    }
    Clamp_Scroll(*item);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int frame)
{
    if (ITEM* item = Area(area)) {
        item->Frame = frame != 0;
    }
}

void Redraw_Scrollable_Area_PS(int area)
{
    SHEET* sheet = nullptr;
    ITEM* item = Area(area, &sheet);
    if (!item) {
        return;
    }
    // Clamped even before the sheet is drawn, so that Inquire_Scrollable_Area_PS answers a
    // position within the content.
    Clamp_Scroll(*item);
    if (sheet->Drawn) {
        int x1, y1, x2, y2;
        Area_View(*item, &x1, &y1, &x2, &y2);
        // The old content is wiped first; the callback run by Draw_Item need not fill its ground.
        pxFgc(look::Field);
        pxRect(x1, y1, x2, y2);
        Draw_Item(*sheet, *item);
        pxFlsh();
    }
}
