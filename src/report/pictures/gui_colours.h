#pragma once
// The colours and font codes with which every sheet page is drawn.
//
// The host draws with indices into its own colour table, so the table holds, for each colour,
// the host index nearest to the RGB value of GUI_Colour_Sources (or the host's own colour for a
// negative host code). Start-up fills it once, after the host graphics are started.

#include "report/pictures/picture_colours.h"

/// Host colour indices and font codes of the sheet pages.
struct GUI_COLOUR_TABLE
{
    int enabled = 1; ///< the active flag of sheet items
    int disabled = 0;
    int font_heading_large = 0x11001;
    int font_heading = 0x11000;
    int font_normal = 0x1000;
    int font_small = 0x1002;
    int black = 0, white = 0, grey = 0, sheet_background = 0, host_colour_minus1 = 0, silver = 0, brown_1 = 0, blue = 0,
        brown_2 = 0, red = 0, green = 0, orange = 0, dark_red_1 = 0, dark_red_2 = 0, light_violet = 0, violet = 0,
        light_green_grey = 0, green_grey = 0, pale_green = 0, paler_green = 0, light_orange = 0, light_red = 0,
        pale_red = 0, salmon = 0, light_yellow = 0, khaki = 0, light_grey = 0, mid_grey = 0, pale_grey = 0,
        lavender_grey = 0, apricot = 0, dark_grey = 0;
};
extern GUI_COLOUR_TABLE GUI_Colour_Table;

/// Where one colour member comes from: an RGB value, or a host colour code (negative).
struct GUI_COLOUR_SOURCE
{
    int GUI_COLOUR_TABLE::*member;
    OLI_RGB rgb;
    int host_code; ///< 0: use rgb; below 0: the host's own colour of that code
};
/// The colour members in the order they are looked up.
extern const GUI_COLOUR_SOURCE GUI_Colour_Sources[];
extern const int GUI_Colour_Source_Count;

/// Replaces the sheet background's host colour index.
void Set_Sheet_Background_Colour(int host_colour_index);
