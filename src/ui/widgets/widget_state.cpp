// The widget kit's state and the registry of widget areas.

#include "ui/widgets/widget_state.h"

#include "host/screen/colours.h"
#include "ui/widgets/widget_hover.h"

#include <cmath>

WIDGET_AREA_REGISTRY Widget_Area_Registry;
WIDGET_RECT Last_Widget_Rect;

namespace {

/// Field shade not yet computed.
constexpr int Shade_Unset = -1;

// Settings of the area selected last, shared by all widgets; Select_Widget_Area resets them except
// for the field shade.
struct WIDGET_STATE
{
    int Area = -1;
    int Font = WIDGET_FONT_BASE;
    int Text_Colour = 0;
    int Background = 0xFFFFFF;
    int Field_Shade = Shade_Unset;
    WIDGET_AREA_ORIGIN Origin;
};
WIDGET_STATE State;

} // namespace

// The displacement pointers are stored, not their values, and the tracker reads through them on
// each run, so the ints must outlive the area's use. The first entry starts the tracker.
void Register_Widget_Area(int escape_code, int view_area, int x1, int y1, int x2, int y2, int* displacement_x,
                          int* displacement_y)
{
    if (Widget_Area_Registry.Count >= Widget_Area_Capacity) {
        return;
    }
    Widget_Area_Registry.Entries[Widget_Area_Registry.Count++] = {escape_code,    view_area,     x1, y1, x2, y2,
                                                                  displacement_x, displacement_y};
    if (Widget_Area_Registry.Count == 1) {
        Install_Widget_Hover_Tracker(1);
    }
}

// Entries leave in reverse order: the newest goes first, and removing the last one stops the
// tracker. Answers how many remain.
int Unregister_Widget_Area()
{
    if (Widget_Area_Registry.Count > 0) {
        --Widget_Area_Registry.Count;
        if (Widget_Area_Registry.Count == 0) {
            Install_Widget_Hover_Tracker(0);
        }
    }
    return Widget_Area_Registry.Count;
}

int Widget_Hover_On()
{
    return Widget_Area_Registry.Count > 0 ? 1 : 0;
}

// Searches to the end, so the newest entry wins when a view area is registered twice. The address
// points into the registry, whose slots are reused.
const WIDGET_AREA* Find_Widget_Area(int view_area)
{
    const WIDGET_AREA* found = nullptr;
    for (int i = 0; i < Widget_Area_Registry.Count; ++i) {
        if (Widget_Area_Registry.Entries[i].View_Area == view_area) {
            found = &Widget_Area_Registry.Entries[i];
        }
    }
    return found;
}

// Begins a drawing pass, so it comes before the widgets are added; called later it would drop
// their tooltips and hover records. The entry is copied, so the area must be registered before it
// is selected.
int Select_Widget_Area(int area)
{
    Clear_Widget_Hover_Lists();
    State.Area = area;
    State.Font = WIDGET_FONT_BASE;
    State.Text_Colour = Nearest_Color_Index(0, 0, 0);
    State.Background = Nearest_Color_Index(255, 255, 255);
    State.Origin.X = -1000;
    State.Origin.Y = -1000;
    if (const WIDGET_AREA* entry = Find_Widget_Area(area)) {
        State.Origin.Escape_Code = entry->Escape_Code;
        State.Origin.X = entry->X1;
        State.Origin.Y = entry->Y1;
        State.Origin.Displacement_X = entry->Displacement_X;
        State.Origin.Displacement_Y = entry->Displacement_Y;
    }
    return area;
}

int Get_Widget_Area()
{
    return State.Area;
}
void Set_Widget_Font(int flags)
{
    State.Font = flags;
}
int Get_Widget_Font()
{
    return State.Font;
}
int Set_Widget_Text_Colour(int colour)
{
    return State.Text_Colour = colour;
}
int Widget_Text_Colour()
{
    return State.Text_Colour;
}
void Set_Widget_Background(int colour)
{
    State.Background = colour;
}
int Widget_Background()
{
    return State.Background;
}
int Set_Widget_Field_Shade(int colour)
{
    return State.Field_Shade = colour;
}

// Computed on the first request and then kept; setting the shade to -1 makes the next request
// compute it again.
int Widget_Field_Shade()
{
    if (State.Field_Shade == Shade_Unset) {
        State.Field_Shade = Nearest_Color_Index(220, 220, 220);
    }
    return State.Field_Shade;
}

const WIDGET_AREA_ORIGIN& Widget_Area_Origin()
{
    return State.Origin;
}

int Widget_Inactive_Colour()
{
    return Nearest_Color_Index(198, 195, 198);
}

int Widget_Colour_for(int active)
{
    return active != 0 ? State.Text_Colour : Widget_Inactive_Colour();
}

// The cast cuts toward zero, so the half is added away from zero first: 2.5 gives 3, -2.5 gives -3
// and -2.4 gives -2. The result must fit an int.
int Round_Half_Away(double x)
{
    return static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5);
}
