#pragma once
// The state of the dialog widget kit: the view area the adders write into (the widget area),
// the font, text colour and background they use, and the registry of widget areas that the
// kit's own sheets fill with their pages. One instance for the whole run; valid only inside
// the event handling of the sheet that selected the area (main thread only).

/// Font flags of the kit (the host's meaning, host/screen/fonts.h).
enum WIDGET_FONT : int
{
    WIDGET_FONT_FIXED = 0,
    WIDGET_FONT_BASE = 0x1000,
    WIDGET_FONT_SMALL = 0x1002,
    WIDGET_FONT_SMALL_BIT = 2,
    WIDGET_FONT_BOLD = 0x10000,
    WIDGET_FONT_SHADOW = 0x20000,
    WIDGET_FONT_STYLE_3 = 0x40000,
    WIDGET_FONT_STYLE_MASK = 0x70000,
};

/// Mouse cursor of every hot spot and bitmap button of the kit (the hand).
constexpr int Widget_Hot_Spot_Cursor = 18;

/// A page area of a kit sheet: the sheet's answer for the area, the view area and its
/// rectangle on the sheet, and where the sheet keeps its displacement on screen.
struct WIDGET_AREA
{
    int Escape_Code = 0;
    int View_Area = -1;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int* Displacement_X = nullptr;
    int* Displacement_Y = nullptr;
};

constexpr int Widget_Area_Capacity = 20;
struct WIDGET_AREA_REGISTRY
{
    WIDGET_AREA Entries[Widget_Area_Capacity];
    int Count = 0;
};
extern WIDGET_AREA_REGISTRY Widget_Area_Registry;

/// Fills the next entry (ignored when 20 are registered); the first entry starts the hover
/// tracker (widget_hover.h).
void Register_Widget_Area(int escape_code, int view_area, int x1, int y1, int x2, int y2, int* displacement_x,
                          int* displacement_y);
/// Gives one entry back (the last); the tracker stops with the last. Answers the new count.
int Unregister_Widget_Area();
/// 1 while at least one widget area is registered: hover buttons and tooltips need it.
int Widget_Hover_On();
/// The last registry entry of a view area, or null.
const WIDGET_AREA* Find_Widget_Area(int view_area);

/// The bounding rectangle and state of the last input widget (tooltips attach to it).
struct WIDGET_RECT
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int State = 0;
};
extern WIDGET_RECT Last_Widget_Rect;

/// Makes a view area current and resets font, colours and the tooltip and hover lists; the
/// origin, escape code and displacement pointers come from the area's registry entry (the
/// origin is (-1000, -1000) when it has none). The answer carries no meaning.
int Select_Widget_Area(int area);
/// The current widget area; negative when none is selected.
int Get_Widget_Area();
void Set_Widget_Font(int flags);
int Get_Widget_Font();
int Set_Widget_Text_Colour(int colour);
int Widget_Text_Colour();
void Set_Widget_Background(int colour);
int Widget_Background();
/// The background of display-only fields; computed from (220, 220, 220) on first use.
int Set_Widget_Field_Shade(int colour);
int Widget_Field_Shade();

/// The current area's origin on the sheet, escape code and displacement pointers.
struct WIDGET_AREA_ORIGIN
{
    int Escape_Code = 0;
    int X = -1000, Y = -1000;
    int* Displacement_X = nullptr;
    int* Displacement_Y = nullptr;
};
const WIDGET_AREA_ORIGIN& Widget_Area_Origin();

/// The grey of inactive texts and widgets, nearest to (198, 195, 198).
int Widget_Inactive_Colour();
/// The colour of a text for an active flag: the text colour when set, else the grey.
int Widget_Colour_for(int active);

/// Rounds half away from zero (x + 0.5 truncated for positive values, x - 0.5 for negative).
int Round_Half_Away(double x);
