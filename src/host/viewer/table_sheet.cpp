/*
 * Measures a table's lines, builds a modal sheet around one scrollable area and loops until the
 * user closes it. The area is given Draw_Table and the address of a static TABLE_VIEW, through
 * which the table and its colours reach the drawing. That one view is shared by all calls, so it
 * describes one table at a time. The area must be added before its content size and slider are
 * set, as both calls take the number it returned.
 */
#include "host/viewer/table_sheet.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/scrollable_area.h"

#include <algorithm>

namespace {

constexpr int Line_Height = 16, Text_Inset = 6, Baseline = 12;
constexpr int Button_Row = 40, Title_Room = 40, Slider_Width = 17;
constexpr int Close_Code = 1;

struct TABLE_VIEW
{
    const OLI_TABLE* Table = nullptr;
    OLI_TABLE_COLOURS Colours;
};

void Draw_Table(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record)
{
    const TABLE_VIEW& view = *static_cast<const TABLE_VIEW*>(record);
    const print::LIST_TABLE& t = view.Table->Table;
    pxFgc(view.Colours.Body_Background);
    pxRect(x1, y1, x2, y2);
    // The same font is chosen when OLITablePropSheet measures the lines; with another one the
    // widest line would no longer match the scroll width.
    Pop_RFont(FONT_FIXED);
    for (std::size_t i = 0; i < t.Lines.size(); ++i) {
        const int y = y1 + static_cast<int>(i) * Line_Height - scroll_y;
        // Skips only lines wholly above or below the area; one cut by an edge is still drawn.
        if (y + Line_Height < y1 || y > y2) {
            continue;
        }
        const bool head = static_cast<int>(i) < t.Head_Line_Count;
        if (head) {
            pxFgc(view.Colours.Head_Background);
            // The shading spans the full visible width, while only the text moves with scroll_x.
            pxRect(x1, y, x2, y + Line_Height - 1);
        }
        pxFgc(head ? view.Colours.Head_Text : view.Colours.Body_Text);
        const std::string& line = t.Lines[i];
        pxText(x1 + Text_Inset - scroll_x, y + Baseline, line.c_str(), static_cast<int>(line.size()));
    }
    Push_RFont();
}

} // namespace

int OLITablePropSheet(const char* title, int /*flags*/, const OLI_TABLE* table, const OLI_TABLE_GEOMETRY* geometry)
{
    if (table == nullptr || !Grafik_Mode_Active()) {
        return -1;
    }
    const OLI_TABLE_GEOMETRY g = geometry ? *geometry : OLI_TABLE_GEOMETRY{};
    static TABLE_VIEW view;
    view.Table = table;
    getOLITableColours(&view.Colours);
    const int lines = static_cast<int>(table->Table.Lines.size());
    int widest = 0;
    Pop_RFont(FONT_FIXED);
    for (const std::string& line : table->Table.Lines) {
        widest = std::max(widest, pxQTxX(line.c_str(), static_cast<int>(line.size())));
    }
    Push_RFont();
    const int room_x = g.Width > 0 ? g.Width : NPIXEL_X - 12, room_y = g.Height > 0 ? g.Height : NPIXEL_Y - 12;
    // The sheet is as wide as its content needs, up to the room: a widest line of 300 pixels with
    // default margins gives 300 + 12 + 17 + 10 + 20 = 359.
    const int width = std::min(room_x, widest + 2 * Text_Inset + Slider_Width + 2 * g.Margin_X + 20);
    const int height = std::min(room_y, lines * Line_Height + Title_Room + Button_Row + 2 * g.Margin_Y + 10);
    // A centre of 0 is a real position; only negative values mean the screen centre.
    const int cx = g.Centre_X >= 0 ? g.Centre_X : NPIXEL_X / 2, cy = g.Centre_Y >= 0 ? g.Centre_Y : NPIXEL_Y / 2;
    int x1 = cx - width / 2, y1 = cy - height / 2, x2 = x1 + width - 1, y2 = y1 + height - 1;
    // Takes the corners by address and may change them, so it must run before the sheet, area and
    // button are placed from them.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 0, 10);
    const int area = Add_Scrollable_Area_to_PS(x1 + g.Margin_X + 5, y1 + Title_Room, x2 - g.Margin_X - 5,
                                               y2 - Button_Row, 1, 0, 0, 0, Draw_Table, &view, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, widest + 2 * Text_Inset, lines * Line_Height);
    Add_VSlider_to_Scrollable_Area(area, Slider_Width, Line_Height, 1, 0);
    Add_Single_Button_to_PS(x2 - 100, y2 - Button_Row + 8, 1, Close_Code, 0, SYMBOLIC_OK_RASTER, 0);
    // The button, the OK key and the break key share one code, so the loop below needs a single
    // test for them.
    Set_Windows_OK_Button(Close_Code);
    Set_Windows_Break_Button(Close_Code);
    Activate_Prop_Sheet();
    while (true) {
        const int code = Edit_Prop_Sheet();
        // No_Sheet has to end the loop too, or it would go on asking for a sheet that is not
        // there.
        if (code == Close_Code || code == Sheet_Escaped || code == No_Sheet) {
            break;
        }
    }
    Undefine_Prop_Sheet();
    // The static view outlives this call, the caller's table perhaps not.
    view.Table = nullptr;
    return 0;
}
