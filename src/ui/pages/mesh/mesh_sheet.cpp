// The mesh run's sheet, progress bar and display of finished areas.

#include "ui/pages/mesh/mesh_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "sections/mesh/mesh_model.h"
#include "sections/mesh/mesh_progress.h"
#include "ui/toolkit/screen_services.h"

#include <algorithm>

namespace mesh_screen {

namespace {

constexpr const char* Progress_Title = "Netzgenerierung";
constexpr const char* Display_Title = "Hit any key to quit";
constexpr int Sheet_Style = 18; // style and capacity carry no meaning for our sheets; kept at the usual values
constexpr int Sheet_Capacity = 1;
constexpr int Sunken_Frame = 1;   // Draw_Funny_Area_to_PS style
constexpr int Box_Inset = 4;      // px left, right and bottom of the drawing box
constexpr int Box_Inset_Top = 30; // px: below the title strip
constexpr int Net_Margin = 18;    // px round the picture
constexpr int No_Slot = -1;

// The one sheet this module can have on screen, shared by the functions below. Bar_Slot differs
// from No_Slot only while a progress bar is open. Opening sets Open and Frame, progress calls
// depend on Bar_Slot, drawing depends on Open, and closing puts back the defaults.
struct SHEET_STATE
{
    bool Open = false;
    MESH_SHEET_FRAME Frame;
    int Bar_Slot = No_Slot;
};
SHEET_STATE Sheet;

int Drawing_Background()
{
    return Nearest_Color_Index(255, 251, 240);
}

int Element_Colour()
{
    return Nearest_Color_Index(130, 130, 130);
}

// Right and Bottom belong to the frame, hence the - 1: a width of 400 on a 1000 px wide screen
// gives Left 300 and Right 699.
MESH_SHEET_FRAME Centred_Frame(int width, int height)
{
    MESH_SHEET_FRAME frame;
    frame.Left = (NPIXEL_X - width) / 2;
    frame.Top = (NPIXEL_Y - height) / 2;
    frame.Right = frame.Left + width - 1;
    frame.Bottom = frame.Top + height - 1;
    return frame;
}

// Net_Mapping divides by this, so an empty or reversed range counts as 1.0 (from 5 to 5 gives 1.0,
// not 0).
double Extent(double low, double high)
{
    const double extent = high - low;
    return extent > 0.0 ? extent : 1.0;
}

// The fill comes before the outline, which it would otherwise partly cover. The flush after each
// triangle lets the net appear element by element.
void Draw_Element(const mesh::ELEMENT& element, const NET_MAPPING& mapping)
{
    int xs[3] = {}, ys[3] = {};
    for (int k = 0; k < 3; ++k) {
        const SCREEN_POINT p = Map_Net_Point(mapping, element.node[k]->x, element.node[k]->y);
        xs[k] = p.X;
        ys[k] = p.Y;
    }
    pxFgc(Element_Colour());
    pxFill(3, xs, ys);
    pxFgc(BLACK_CI);
    for (int k = 0; k < 3; ++k) {
        pxLine(xs[k], ys[k], xs[(k + 1) % 3], ys[(k + 1) % 3]);
    }
    pxFlsh();
}

// Operations handed to the mesh generator.
void Open_Op(int display)
{
    Open_Mesh_Sheet(display);
}

void Progress_Op(double fraction)
{
    Show_Mesh_Progress(fraction);
}

void Show_Area_Op(const mesh::AREA& area)
{
    mesh_screen::Show_Net(area); // qualified: mesh::Show_Net is found by argument lookup
}

void Close_Op()
{
    Close_Mesh_Sheet();
}

} // namespace

void Install_Mesh_Sheet()
{
    mesh::MESH_PROGRESS_OPS ops;
    ops.Open = Open_Op;
    ops.Show_Progress = Progress_Op;
    ops.Show_Area = Show_Area_Op;
    ops.Close = Close_Op;
    mesh::Set_Mesh_Progress_Ops(ops);
}

void Remove_Mesh_Sheet()
{
    Close_Mesh_Sheet();
    mesh::Set_Mesh_Progress_Ops(mesh::MESH_PROGRESS_OPS{});
}

void Open_Mesh_Sheet(int display)
{
    // Sheet holds one frame and one slot, so a sheet still open is closed before its values are
    // overwritten.
    Close_Mesh_Sheet();
    // Any value other than 1 gives the small progress sheet.
    const bool large = display == 1;
    Sheet.Frame = large ? Centred_Frame(static_cast<int>(Display_Sheet_Share * NPIXEL_X),
                                        static_cast<int>(Display_Sheet_Share * NPIXEL_Y))
                        : Centred_Frame(Progress_Sheet_Width, Progress_Sheet_Height);
    Define_Prop_Sheet(Sheet.Frame.Left, Sheet.Frame.Top, Sheet.Frame.Right, Sheet.Frame.Bottom, 1, 0,
                      large ? Display_Title : Progress_Title, Sheet_Style, Sheet_Capacity);
    Activate_Prop_Sheet();
    // Must be set before Open_Mesh_Progress, which returns at once while no sheet is open.
    Sheet.Open = true;
    pxFlsh();
    Open_Mesh_Progress();
}

void Open_Mesh_Progress()
{
    // A second call keeps the existing bar; opening another would lose the slot needed to close
    // the first.
    if (!Sheet.Open || Sheet.Bar_Slot != No_Slot) {
        return;
    }
    Sheet.Bar_Slot = Open_Progress_Bar(NPIXEL_X / 2 - Progress_Bar_Width / 2, Sheet.Frame.Top + Progress_Bar_Offset_Y,
                                       Progress_Bar_Width, 0);
}

void Show_Mesh_Progress(double fraction)
{
    if (Sheet.Bar_Slot != No_Slot) {
        Set_Progress_Bar(Sheet.Bar_Slot, std::clamp(fraction, 0.0, 1.0));
    }
}

// Blocks in getkey after drawing, so the caller goes on only after a key press.
void Show_Net(const mesh::AREA& area)
{
    if (!Sheet.Open || area.outer == nullptr) {
        return;
    }
    const MESH_SHEET_FRAME box = Net_Drawing_Box(Sheet.Frame);
    pxFgc(Drawing_Background());
    pxRect(box.Left, box.Top, box.Right, box.Bottom);
    Draw_Funny_Area_to_PS(Sunken_Frame, box.Left, box.Top, box.Right, box.Bottom, 0);
    const mesh::EDGE& outer = *area.outer;
    const NET_MAPPING mapping = Net_Mapping(box, outer.x_min, outer.x_max, outer.y_min, outer.y_max);
    // The current viewport is saved here and put back after the loop, so that later drawing is not
    // confined to this box. The temporary one lies 1 px inside the box to spare its frame.
    int clip[4] = {};
    pxQVwp(&clip[0], &clip[1], &clip[2], &clip[3]);
    pxView(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1);
    // A negative first_element means there is nothing to draw: the start becomes the list's size
    // and the loop does not run.
    const std::size_t first =
        area.first_element < 0 ? mesh::Net_Elements.size() : static_cast<std::size_t>(area.first_element);
    for (std::size_t i = first; i < mesh::Net_Elements.size(); ++i) {
        const mesh::ELEMENT& element = *mesh::Net_Elements[i];
        if (!element.removed && element.area == &area) {
            Draw_Element(element, mapping);
        }
    }
    pxView(clip[0], clip[1], clip[2], clip[3]);
    pxFlsh();
    getkey();
}

void Close_Mesh_Sheet()
{
    // The bar goes before the sheet it stands on. Both steps are guarded, so the function may be
    // called with nothing open, as Open_Mesh_Sheet does on a first run.
    if (Sheet.Bar_Slot != No_Slot) {
        Close_Progress_Bar(Sheet.Bar_Slot);
        Sheet.Bar_Slot = No_Slot;
    }
    if (Sheet.Open) {
        Undefine_Prop_Sheet();
        pxFlsh();
    }
    Sheet = SHEET_STATE{};
}

MESH_SHEET_FRAME Mesh_Sheet_Frame()
{
    return Sheet.Open ? Sheet.Frame : MESH_SHEET_FRAME{};
}

MESH_SHEET_FRAME Net_Drawing_Box(const MESH_SHEET_FRAME& sheet)
{
    return MESH_SHEET_FRAME{sheet.Left + Box_Inset, sheet.Top + Box_Inset_Top, sheet.Right - Box_Inset,
                            sheet.Bottom - Box_Inset};
}

NET_MAPPING Net_Mapping(const MESH_SHEET_FRAME& box, double x_min, double x_max, double y_min, double y_max)
{
    // The box must be wider than 36 px and higher than 54 px, or the scale is not positive. Of the
    // three vertical margins one lies above the picture and two below: a height of 336 leaves 282,
    // centred at Top + 18 + 141, so 36 px stay free at the bottom.
    const double usable_width = (box.Right - box.Left) - 2.0 * Net_Margin;
    const double usable_height = (box.Bottom - box.Top) - 3.0 * Net_Margin;
    NET_MAPPING mapping;
    // The smaller ratio keeps the proportions and fits both directions: 300 by 200 px for a net of
    // 10 by 4 gives min(30, 50) = 30, so the net takes 300 by 120 px.
    mapping.Scale = std::min(usable_width / Extent(x_min, x_max), usable_height / Extent(y_min, y_max));
    mapping.Screen_Centre_X = box.Left + Net_Margin + usable_width / 2.0;
    mapping.Screen_Centre_Y = box.Top + Net_Margin + usable_height / 2.0;
    mapping.World_Centre_X = 0.5 * (x_min + x_max);
    mapping.World_Centre_Y = 0.5 * (y_min + y_max);
    return mapping;
}

SCREEN_POINT Map_Net_Point(const NET_MAPPING& mapping, double x, double y)
{
    // The world centre lands on the screen centre, and y is not mirrored: a larger y gives a
    // larger screen row. The casts drop the fraction. With scale 30, world centre 5 and screen
    // centre 200, x = 6 maps to 230.
    return SCREEN_POINT{static_cast<int>(mapping.Screen_Centre_X + mapping.Scale * (x - mapping.World_Centre_X)),
                        static_cast<int>(mapping.Screen_Centre_Y + mapping.Scale * (y - mapping.World_Centre_Y))};
}

} // namespace mesh_screen
