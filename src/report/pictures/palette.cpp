// The plot palette, its slots, the widget-state ring and pixel rounding.

#include "report/pictures/palette.h"

#include <cmath>

OLI_RGB Plot_Palette[Plot_Palette_Size];
PLOT_PALETTE_SLOTS Plot_Palette_Slots;
int Widget_States[Widget_State_Count];
// One before the first slot, so that the first Take_Widget_State uses slot 0.
int Widget_Index = -1;

namespace {

constexpr int Palette_Set_Entries = 21;
constexpr int Palette_Last_Unset = 28;
constexpr OLI_RGB Unset_Entry = {-1, -1, -1};

/// The colours of pictures, entries 0 to 20.
constexpr OLI_RGB Palette_Colours[Palette_Set_Entries] = {
    {0, 0, 0},     {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},   {125, 125, 255}, {30, 30, 255},
    {30, 30, 150}, {100, 255, 100}, {0, 98, 0},      {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},
    {128, 128, 0}, {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},  {171, 12, 36}};

// Filled by position: the order must follow the members of PLOT_PALETTE_SLOTS, or a slot silently
// gets another's number. The first 21 values are palette indices equal to their own position.
constexpr PLOT_PALETTE_SLOTS Default_Slots = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                              11, 12, 13, 14, 15, 16, 17, 18, 19, 20, // one slot per set entry
                                              1,                                      // Label_Background_Slot: white
                                              0,                                      // Label_Pattern_Slot: plain
                                              13,                                     // extra_colour: brown
                                              59, 26, 43, 34};

bool Is_Set(const OLI_RGB& c)
{
    return c.red >= 0 && c.green >= 0 && c.blue >= 0;
}

} // namespace

void Init_Plot_Palette()
{
    for (int i = 0; i < Palette_Set_Entries; ++i)
        Plot_Palette[i] = Palette_Colours[i];
    for (int i = Palette_Set_Entries; i <= Palette_Last_Unset; ++i)
        Plot_Palette[i] = Unset_Entry;
    // Entry 29 keeps its start value, black.
    Plot_Palette_Slots = Default_Slots;
}

void Set_Plot_Colour_Slots(int colour_index, int pattern)
{
    Plot_Palette_Slots.Label_Background_Slot = colour_index;
    Plot_Palette_Slots.Label_Pattern_Slot = pattern;
}

int Get_Palette_RGB(int index, int* red, int* green, int* blue)
{
    OLI_RGB c;
    // The range test comes first, so an index outside the palette never reaches the array.
    const bool found = index >= 0 && index < Plot_Palette_Size && Is_Set(Plot_Palette[index]);
    if (found)
        c = Plot_Palette[index];
    if (red)
        *red = c.red;
    if (green)
        *green = c.green;
    if (blue)
        *blue = c.blue;
    return found ? 0 : 1;
}

void Set_OLI_Fill_Colour_by_Palette(int index)
{
    OLI_RGB c;
    if (Get_Palette_RGB(index, &c.red, &c.green, &c.blue) == 0)
        Set_OLI_Fill_Colour_RGB(c.red, c.green, c.blue);
}

int Round_to_Int(double x)
{
    // The double nearest to 5/9, added in extended precision.
    constexpr long double Five_Ninths = 0.5555555555555556;
    // Working on the magnitude makes both signs round alike. 2.45 becomes 3.0056 and gives 3,
    // -2.45 gives -3, while 2.44 becomes 2.9956 and gives 2.
    const long double magnitude = std::fabs(static_cast<long double>(x)) + Five_Ninths;
    const int whole = static_cast<int>(magnitude);
    return x >= 0 ? whole : -whole;
}

double Snap_Unit_Value(double x)
{
    constexpr double Tolerance = 0.001;
    // The bounds are exclusive: 0.9995 becomes 1, while 0.998 comes back unchanged.
    if (std::fabs(x) < Tolerance)
        return 0.0;
    if (std::fabs(x - 1) < Tolerance)
        return 1.0;
    if (std::fabs(x + 1) < Tolerance)
        return -1.0;
    return x;
}

void Reset_Widget_States()
{
    // Pointers handed out earlier still point into the array but now read 0.
    for (int& state : Widget_States)
        state = 0;
    Widget_Index = -1;
}

int* Take_Widget_State(int value)
{
    // From -1 the index goes to 0, and from 999 back to 0. The 1001st call since a reset therefore
    // overwrites the first slot, and an earlier pointer to it then reads the new value, so one
    // page can hold at most 1000 separate flags.
    Widget_Index = Widget_Index >= Widget_State_Count - 1 ? 0 : Widget_Index + 1;
    Widget_States[Widget_Index] = value;
    return &Widget_States[Widget_Index];
}
