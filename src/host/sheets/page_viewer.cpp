/*
 * Runs a full-screen sheet that shows a document's pages in one tall column of pixels.
 * Run_Page_Viewer builds the sheet, then loops: Edit_Prop_Sheet returns a code, and Answer turns
 * it into a new zoom, a new scroll offset, another action or the end. The zoom and the view size
 * live in one VIEWER on the stack, whose address goes to the scrollable area and the bookmark
 * list, so the sheet must be gone before it is. The scroll offset is kept by the area and asked
 * for when needed. Drawing, jumps and content height take page positions from Viewer_Page_Top, so
 * they agree.
 */
#include "host/sheets/page_viewer.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/scrollable_area.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Page_Gap = 16;
constexpr int Margin = 8;
constexpr int Toolbar_Height = 34;
constexpr int Bookmark_Width = 250;
constexpr int Line_Step = 40;
constexpr int Bookmark_Max_Depth = 6; ///< deeper bookmarks stand at this indent
constexpr int Bookmark_Indent = 3;    ///< blanks per level
constexpr int Shadow_Offset = 3;
constexpr int Desk_Colour = 0xCDD3D9;
/// A zoom of 100 % shows a point as large as a 96 dpi screen does.
constexpr double Screen_Pixels_per_Point = 96.0 / 72.0;

enum VIEWER_CODE : int
{
    CODE_CLOSE = 1,
    CODE_ZOOM_OUT,
    CODE_ZOOM_IN,
    CODE_FIT_WIDTH,
    CODE_FIT_PAGE,
    CODE_PRINT,
    CODE_BOOKMARK,
    CODE_KEY = 1000, ///< keys end the edit with this plus the key
};

struct VIEWER
{
    const VIEWER_DOCUMENT* Document = nullptr;
    double Zoom = 1.0;
    int Area = 0;
    int View_Width = 0, View_Height = 0;
    int Status_X1 = 0, Status_Y1 = 0, Status_X2 = 0, Status_Y2 = 0;
    int Chosen_Bookmark = -1; ///< the list's answer, from 0
};

int Page_Pixels_Height(const VIEWER& viewer)
{
    return static_cast<int>(std::lround(viewer.Document->Page_Height_pt * viewer.Zoom));
}

int Page_Pixels_Width(const VIEWER& viewer)
{
    return static_cast<int>(std::lround(viewer.Document->Page_Width_pt * viewer.Zoom));
}

/// The page shown at the middle of the view, from 0.
int Current_Page(const VIEWER& viewer)
{
    int x, y;
    Inquire_Scrollable_Area_PS(viewer.Area, &x, &y);
    const int middle = y + viewer.View_Height / 2;
    const int pitch = Page_Pixels_Height(viewer) + Page_Gap;
    // The page number changes in the middle of a gap: with pages 800 pixels high the pitch is 816,
    // page 0 ends at 816, page 1 starts at 832, and the switch comes when the middle of the view
    // reaches 824. The clamp covers the space past the last page.
    return std::clamp(pitch > 0 ? (middle - Page_Gap / 2) / pitch : 0, 0, viewer.Document->Page_Count - 1);
}

void Draw_Status(const VIEWER& viewer)
{
    char text[96];
    // Zoom is in pixels per point, so it is divided by 96/72 for the percentage: a zoom of 1.0
    // shows as 75 %.
    std::snprintf(text, sizeof text, "Seite %d von %d    %.0f %%", Current_Page(viewer) + 1,
                  viewer.Document->Page_Count, viewer.Zoom * 100.0 / Screen_Pixels_per_Point);
    pxFgc(look::Background);
    pxRect(viewer.Status_X1, viewer.Status_Y1, viewer.Status_X2, viewer.Status_Y2);
    Pop_RFont(FONT_BASE);
    pxFgc(look::Text);
    pxBTxt(viewer.Status_X1, viewer.Status_Y1, viewer.Status_X2, viewer.Status_Y2, text, -1, PLACE_LEFT | PLACE_MIDDLE);
    Push_RFont();
    pxFlsh();
}

// Drawing callback of the scrollable area: x1 to y2 is the rectangle on the screen, scroll_x and
// scroll_y are the offset into the content, and `record` is the VIEWER given to
// Add_Scrollable_Area_to_PS.
void Draw_Pages(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record)
{
    const VIEWER& viewer = *static_cast<const VIEWER*>(record);
    const VIEWER_DOCUMENT& document = *viewer.Document;
    pxFgc(Desk_Colour);
    pxRect(x1, y1, x2, y2);
    const int width = Page_Pixels_Width(viewer), height = Page_Pixels_Height(viewer);
    const int view_width = x2 - x1 + 1;
    // Narrower pages are centred; wider ones start at the margin and scroll sideways.
    const int left = width + 2 * Page_Gap <= view_width ? x1 + (view_width - width) / 2 : x1 + Page_Gap - scroll_x;
    SCREEN_LOCK lock(Screen_Mutex());
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return;
    }
    for (int page = 0; page < document.Page_Count; ++page) {
        const int top = y1 + Viewer_Page_Top(document, page, viewer.Zoom) - scroll_y;
        if (top > y2 || top + height < y1) {
            continue;
        }
        pxFgc(look::Shadow);
        pxRect(left + Shadow_Offset, top + Shadow_Offset, left + width + Shadow_Offset - 1,
               top + height + Shadow_Offset - 1);
        pxFgc(WHITE_CI);
        pxRect(left, top, left + width - 1, top + height - 1);
        cairo_save(cr);
        // A path left over from earlier drawing would otherwise join the clip rectangle.
        cairo_new_path(cr);
        cairo_rectangle(cr, x1, y1, view_width, y2 - y1 + 1.0);
        cairo_clip(cr);
        // The second clip narrows the first: the page's drawing stays inside both the view and its
        // own sheet of paper.
        cairo_rectangle(cr, left, top, width, height);
        cairo_clip(cr);
        // Translate comes before scale, so that left and top count in pixels and are not
        // multiplied by the zoom.
        cairo_translate(cr, left, top);
        cairo_scale(cr, viewer.Zoom, viewer.Zoom);
        if (document.Draw_Page) {
            document.Draw_Page(cr, page);
        }
        // The path is not part of what cairo_restore puts back, so whatever the callback left is
        // dropped here.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    Mark_Screen_Changed();
    // The page number follows every scroll; it lies outside the area's clip.
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Status(viewer);
    pxView(cx1, cy1, cx2, cy2);
}

void Resize_Content(VIEWER& viewer)
{
    const int width = Page_Pixels_Width(viewer) + 2 * Page_Gap;
    // Asking for page Page_Count gives the top that a further page would have: three pages 800
    // pixels high give 16 + 3 * 816 = 2464, plus one more gap.
    const int height = Viewer_Page_Top(*viewer.Document, viewer.Document->Page_Count, viewer.Zoom) + Page_Gap;
    Resize_Origin_of_Scrollable_Area_PS(viewer.Area, width, height);
}

void Set_Zoom(VIEWER& viewer, double zoom)
{
    zoom = std::clamp(zoom, Viewer_Zoom_Min, Viewer_Zoom_Max);
    int x, y;
    Inquire_Scrollable_Area_PS(viewer.Area, &x, &y);
    // The point at the middle of the view stays there.
    const double ratio = zoom / viewer.Zoom;
    // Example: y = 100, a view 600 high and a ratio of 2 give (100 + 300) * 2 - 300 = 500. The
    // offset is worked out for the new content size, so Resize_Content has to run before it is
    // set.
    const int middle_y =
        static_cast<int>(std::lround((y + viewer.View_Height / 2.0) * ratio - viewer.View_Height / 2.0));
    const int middle_x = static_cast<int>(std::lround((x + viewer.View_Width / 2.0) * ratio - viewer.View_Width / 2.0));
    viewer.Zoom = zoom;
    Resize_Content(viewer);
    Set_Scrollable_Area_PS(viewer.Area, middle_x, middle_y);
}

void Scroll_By(VIEWER& viewer, int dx, int dy)
{
    int x, y;
    Inquire_Scrollable_Area_PS(viewer.Area, &x, &y);
    Set_Scrollable_Area_PS(viewer.Area, x + dx, y + dy);
}

// Puts the target one gap below the view's upper edge and keeps the sideways offset: with pages
// 800 pixels high, the top of page 1 lies at 832 and gives offset 816; page 0 gives 16 - 16 = 0.
void Jump_to(VIEWER& viewer, int page, double y_pt)
{
    int x, y;
    Inquire_Scrollable_Area_PS(viewer.Area, &x, &y);
    const int top =
        Viewer_Page_Top(*viewer.Document, page, viewer.Zoom) + static_cast<int>(std::lround(y_pt * viewer.Zoom));
    Set_Scrollable_Area_PS(viewer.Area, x, std::max(0, top - Page_Gap));
}

void Key(VIEWER& viewer, int key)
{
    const int page = Page_Pixels_Height(viewer) + Page_Gap;
    switch (key) {
    case KEY_DOWN:
        Scroll_By(viewer, 0, Line_Step);
        break;
    case KEY_UP:
        Scroll_By(viewer, 0, -Line_Step);
        break;
    case KEY_RIGHT:
        Scroll_By(viewer, Line_Step, 0);
        break;
    case KEY_LEFT:
        Scroll_By(viewer, -Line_Step, 0);
        break;
    case KEY_PAGE_DOWN:
    case KEY_SPACE:
        // One Line_Step less than the view, so the last 40 pixels remain visible as the first
        // ones.
        Scroll_By(viewer, 0, viewer.View_Height - Line_Step);
        break;
    case KEY_PAGE_UP:
        Scroll_By(viewer, 0, -(viewer.View_Height - Line_Step));
        break;
    case KEY_HOME:
        Jump_to(viewer, 0, 0);
        break;
    case KEY_END:
        // The height of all pages with their gaps, an amount that reaches the end from any offset.
        Scroll_By(viewer, 0, page * viewer.Document->Page_Count);
        break;
    case '+':
        Set_Zoom(viewer, viewer.Zoom * Viewer_Zoom_Step);
        break;
    case '-':
        Set_Zoom(viewer, viewer.Zoom / Viewer_Zoom_Step);
        break;
    default:
        break;
    }
}

// The result is in pixels per point and not yet limited; Add_Page_Area and Set_Zoom clamp it. The
// division needs a positive page width, which Run_Page_Viewer checks before anything else.
double Fit_Width(const VIEWER& viewer)
{
    return (viewer.View_Width - 2 * Page_Gap - sheets::Slider_Width) / viewer.Document->Page_Width_pt;
}

double Fit_Page(const VIEWER& viewer)
{
    return std::min(Fit_Width(viewer), (viewer.View_Height - 2 * Page_Gap) / viewer.Document->Page_Height_pt);
}

int Add_Text_Button(int x, int y, const char* text, int code)
{
    Add_Single_Button_to_PS(x, y, 1, code, 0, text, 0);
    return x + sheets::Button_Width(text, text) + Margin;
}

/// The row of buttons over the pages, with the status text between them and the close button on the right.
void Add_Toolbar(VIEWER& viewer)
{
    const int bar_y = sheets::Title_Height + Margin / 2;
    int x = Margin;
    x = Add_Text_Button(x, bar_y, "-", CODE_ZOOM_OUT);
    x = Add_Text_Button(x, bar_y, "+", CODE_ZOOM_IN);
    x = Add_Text_Button(x, bar_y, "Seitenbreite", CODE_FIT_WIDTH);
    x = Add_Text_Button(x, bar_y, "Ganze Seite", CODE_FIT_PAGE);
    if (viewer.Document->Print) {
        x = Add_Text_Button(x, bar_y, "PDF schreiben", CODE_PRINT);
    }
    // Split in two because a hex escape takes every hex digit that follows: the "e" of "en" would
    // become part of \xE1.
    const char* const close = "Schlie\xE1"
                              "en";
    const int close_width = sheets::Button_Width(close, close);
    Add_Single_Button_to_PS(NPIXEL_X - Margin - close_width, bar_y, 1, CODE_CLOSE, 0, close, 0);
    // The status text gets what is left between the last button of the row and the close button,
    // so both must be placed first.
    viewer.Status_X1 = x + Margin;
    viewer.Status_Y1 = bar_y;
    viewer.Status_X2 = NPIXEL_X - 2 * Margin - close_width;
    viewer.Status_Y2 = bar_y + sheets::Button_Height - 1;
}

/// The list of bookmarks left of the pages, when the document has any; answers where the pages begin.
int Add_Bookmark_List(VIEWER& viewer, int top)
{
    const std::vector<VIEWER_BOOKMARK>& bookmarks = viewer.Document->Bookmarks;
    if (bookmarks.empty()) {
        return Margin;
    }
    const int list = Add_Stringlist_to_PS(Margin, top, Margin + Bookmark_Width - 1, NPIXEL_Y - Margin,
                                          &viewer.Chosen_Bookmark, CODE_BOOKMARK);
    // One entry per bookmark in the same order, because the list's index is later used directly as
    // an index into Bookmarks. Depth 2 is indented by 6 blanks, depth 9 is held at 6 and gets 18,
    // and a negative depth gets none.
    for (const VIEWER_BOOKMARK& bookmark : bookmarks) {
        const int depth = std::clamp(bookmark.Depth, 0, Bookmark_Max_Depth);
        const std::string indent(static_cast<std::size_t>(depth * Bookmark_Indent), ' ');
        Fill_Stringlist_of_PS(0, list, (indent + bookmark.Title).c_str());
    }
    return Margin + Bookmark_Width + Margin;
}

/// The scrolled pages with their sliders, at the zoom that fits the page width.
void Add_Page_Area(VIEWER& viewer, int area_left, int top)
{
    viewer.Area = Add_Scrollable_Area_to_PS(area_left, top, NPIXEL_X - Margin, NPIXEL_Y - Margin, 1, 0, 10, 10,
                                            Draw_Pages, &viewer, 1);
    // Width and step of a slider are the sheets' own; the numbers only keep the call's form.
    Add_VSlider_to_Scrollable_Area(viewer.Area, 5, 10, 1, 0);
    Add_HSlider_to_Scrollable_Area(viewer.Area, 5, 10, 1, 0);
    // The order matters from here: Fit_Width reads the view size, and Resize_Content reads the
    // zoom.
    viewer.View_Width = NPIXEL_X - Margin - area_left - sheets::Slider_Width;
    viewer.View_Height = NPIXEL_Y - Margin - top - sheets::Slider_Width;
    viewer.Zoom = std::clamp(Fit_Width(viewer), Viewer_Zoom_Min, Viewer_Zoom_Max);
    Resize_Content(viewer);
}

void Show_Print_Answer(const std::string& said)
{
    Init_Message();
    Set_Message_Title("PDF");
    Fill_Message(said.c_str());
    Draw_Message();
}

void Jump_to_Chosen_Bookmark(VIEWER& viewer)
{
    const std::vector<VIEWER_BOOKMARK>& bookmarks = viewer.Document->Bookmarks;
    if (viewer.Chosen_Bookmark >= 0 && viewer.Chosen_Bookmark < static_cast<int>(bookmarks.size())) {
        const VIEWER_BOOKMARK& bookmark = bookmarks[static_cast<std::size_t>(viewer.Chosen_Bookmark)];
        Jump_to(viewer, bookmark.Page, bookmark.Y_pt);
    }
    Redraw_Prop_Sheet();
}

/// Does what the code of the ended edit asks; false when the user closed the viewer.
bool Answer(VIEWER& viewer, int code)
{
    switch (code) {
    case CODE_CLOSE:
        return false;
    case CODE_ZOOM_OUT:
        Set_Zoom(viewer, viewer.Zoom / Viewer_Zoom_Step);
        break;
    case CODE_ZOOM_IN:
        Set_Zoom(viewer, viewer.Zoom * Viewer_Zoom_Step);
        break;
    case CODE_FIT_WIDTH:
        Set_Zoom(viewer, Fit_Width(viewer));
        break;
    case CODE_FIT_PAGE:
        Set_Zoom(viewer, Fit_Page(viewer));
        // The new zoom is already in force, so the page in the middle is found with it and then
        // aligned at its top.
        Jump_to(viewer, Current_Page(viewer), 0);
        break;
    case CODE_PRINT:
        Show_Print_Answer(viewer.Document->Print());
        break;
    case CODE_BOOKMARK:
        Jump_to_Chosen_Bookmark(viewer);
        break;
    default:
        if (code > CODE_KEY) {
            Key(viewer, code - CODE_KEY);
        }
        break;
    }
    return true;
}

} // namespace

// The height is rounded before it is multiplied, so every page has the same whole number of
// pixels: 800 points at zoom 1 put page 0 at 16 and page 1 at 832.
int Viewer_Page_Top(const VIEWER_DOCUMENT& document, int page, double zoom)
{
    const int height = static_cast<int>(std::lround(document.Page_Height_pt * zoom));
    return Page_Gap + page * (height + Page_Gap);
}

int Run_Page_Viewer(const VIEWER_DOCUMENT& document)
{
    // Written as !(x > 0) so that a size that is not a number is turned away too. The divisions in
    // the fit functions and the clamp to Page_Count - 1 depend on these conditions.
    if (!Grafik_Mode_Active() || document.Page_Count < 1 || !(document.Page_Width_pt > 0) ||
        !(document.Page_Height_pt > 0)) {
        return 0;
    }
    VIEWER viewer;
    viewer.Document = &document;
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, document.Title.c_str(), 0, 1);
    Add_Toolbar(viewer);
    const int top = sheets::Title_Height + Toolbar_Height + Margin / 2;
    const int area_left = Add_Bookmark_List(viewer, top);
    Add_Page_Area(viewer, area_left, top);
    // The same code as the close button, so both end the loop.
    Set_Windows_Break_Button(CODE_CLOSE);
    Set_Keys_to_End_Edit_PS(CODE_KEY);
    Activate_Prop_Sheet();
    for (bool open = true; open;) {
        open = Answer(viewer, Edit_Prop_Sheet());
    }
    Undefine_Prop_Sheet();
    return 1;
}
