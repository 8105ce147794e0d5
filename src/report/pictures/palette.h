#pragma once
// The plot palette of pictures, its named slots, the ring of active flags of sheet items and the
// pixel rounding of drawing coordinates.

#include "report/pictures/picture_colours.h"

/// Entries of Plot_Palette: 0 to 20 set by Init_Plot_Palette, 21 to 28 unset, 29 black.
inline constexpr int Plot_Palette_Size = 30;
/// Red, green and blue 0..255; an entry with a negative component is unset.
extern OLI_RGB Plot_Palette[Plot_Palette_Size];

/// Named palette indices and fill-pattern numbers the picture writers read, set by Init_Plot_Palette. One slot per
/// set palette entry, in entry order; the slots with a role in the pictures carry its name.
struct PLOT_PALETTE_SLOTS
{
    int Drawing_Colour_Slot; ///< 0, black: outlines and texts
    int White_Colour_Slot;   ///< 1
    int Grey_Colour_Slot;    ///< 2
    int colour_light_red, colour_red;
    int Profile_Fill_Colour_Slot; ///< 5, lilac: the section's fill
    int Blue_Colour_Slot;         ///< 6
    int colour_dark_blue, colour_light_green, colour_dark_green;
    int Bolt_Fill_Colour_Slot; ///< 10, green: bolt fills, axis crosses, the "S" and "M" marks
    int colour_light_yellow, colour_yellow;
    int Brown_Colour_Slot; ///< 13
    int colour_olive;
    int Light_Grey_Colour_Slot; ///< 15
    int colour_slate;
    int Pale_Grey_Colour_Slot; ///< 17
    int colour_near_white;
    int Mask_Line_Colour_Slot; ///< 19, purple
    int colour_crimson;
    int Label_Background_Slot;     ///< colour of area fills (default white, 1)
    int Label_Pattern_Slot;        ///< pattern of area fills (default plain, 0)
    int extra_colour;              ///< 13
    int Bolt_Fill_Pattern_Slot;    ///< fill pattern 59
    int pattern_b, pattern_c;      ///< fill patterns 26, 43
    int Profile_Fill_Pattern_Slot; ///< fill pattern 34
};
extern PLOT_PALETTE_SLOTS Plot_Palette_Slots;

/// Fills Plot_Palette (entries 0 to 28) and Plot_Palette_Slots; undoes Set_Plot_Colour_Slots.
void Init_Plot_Palette();
/// Sets the colour and pattern of area fills.
void Set_Plot_Colour_Slots(int colour_index, int pattern);
/// Sets the outputs to 0, then answers 1 for an index outside 0..29 or an unset entry, else stores
/// the entry's components and answers 0. Null outputs are skipped.
int Get_Palette_RGB(int index, int* red, int* green, int* blue);
/// Set_OLI_Fill_Colour_RGB of a set palette entry; any other index does nothing.
void Set_OLI_Fill_Colour_by_Palette(int index);

/// Pixel rounding of screen and picture coordinates: |x| + 5/9 truncated, with the sign of x, so
/// fractions from 4/9 on round away from zero.
int Round_to_Int(double x);
/// 0, 1 or -1 when x lies within 0.001 of it, else x (direction cosines of profile drawings).
double Snap_Unit_Value(double x);

/// Active flags of the items of one sheet page: a ring of 1000, the last slot used in Widget_Index.
inline constexpr int Widget_State_Count = 1000;
extern int Widget_States[Widget_State_Count];
extern int Widget_Index;
/// All flags 0 and Widget_Index -1; before each tab page is built.
void Reset_Widget_States();
/// Advances Widget_Index (999 wraps to 0), stores the value there and answers the slot, which
/// stays valid while the page is shown.
int* Take_Widget_State(int value);
