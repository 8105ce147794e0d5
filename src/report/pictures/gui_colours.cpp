// The colours and font codes of the sheet pages.

#include "report/pictures/gui_colours.h"

// Before Init_GUI_Colours has run, every colour member holds 0, while the flags and font codes
// already have their values from the member initialisers.
GUI_COLOUR_TABLE GUI_Colour_Table;

namespace {

/// Host colour codes: the sheet background and the host's colour -1.
constexpr int Host_Sheet_Background = -21;
constexpr int Host_Colour_Minus_1 = -1;

using T = GUI_COLOUR_TABLE;

} // namespace

// Each row names its target through a pointer to member, so a loop can fill the table without
// knowing the colours. A new colour member needs a row here as well, otherwise it stays 0. brown_1
// and brown_2 share one RGB value and so ask the host for the same colour.
const GUI_COLOUR_SOURCE GUI_Colour_Sources[] = {
    {&T::black, {0, 0, 0}, 0},
    {&T::white, {255, 255, 255}, 0},
    {&T::grey, {130, 130, 130}, 0},
    {&T::sheet_background, {}, Host_Sheet_Background},
    {&T::host_colour_minus1, {}, Host_Colour_Minus_1},
    {&T::silver, {192, 192, 192}, 0},
    {&T::brown_1, {128, 64, 0}, 0},
    {&T::blue, {4, 2, 252}, 0},
    {&T::brown_2, {128, 64, 0}, 0},
    {&T::red, {255, 0, 0}, 0},
    {&T::green, {0, 128, 0}, 0},
    {&T::orange, {255, 128, 0}, 0},
    {&T::dark_red_1, {170, 0, 0}, 0},
    {&T::dark_red_2, {177, 0, 0}, 0},
    {&T::light_violet, {213, 213, 255}, 0},
    {&T::violet, {196, 196, 255}, 0},
    {&T::light_green_grey, {196, 217, 196}, 0},
    {&T::green_grey, {125, 172, 125}, 0},
    {&T::pale_green, {219, 232, 219}, 0},
    {&T::paler_green, {230, 238, 230}, 0},
    {&T::light_orange, {255, 231, 206}, 0},
    {&T::light_red, {255, 196, 196}, 0},
    {&T::pale_red, {255, 231, 231}, 0},
    {&T::salmon, {255, 100, 100}, 0},
    {&T::light_yellow, {255, 255, 196}, 0},
    {&T::khaki, {228, 228, 196}, 0},
    {&T::light_grey, {224, 224, 224}, 0},
    {&T::mid_grey, {180, 180, 180}, 0},
    {&T::pale_grey, {233, 233, 233}, 0},
    {&T::lavender_grey, {192, 192, 214}, 0},
    {&T::apricot, {255, 219, 183}, 0},
    {&T::dark_grey, {160, 160, 160}, 0},
};
const int GUI_Colour_Source_Count = sizeof GUI_Colour_Sources / sizeof GUI_Colour_Sources[0];

void Set_Sheet_Background_Colour(int host_colour_index)
{
    // Stored as given, with no colour lookup. A later Init_GUI_Colours would overwrite it, because
    // sheet_background has a row of its own in the sources.
    GUI_Colour_Table.sheet_background = host_colour_index;
}
