#pragma once
// The graphic state of a picture (line, fill, text) and the looks the list
// gives to line width numbers, fill patterns and contour classes.

#include "host/print/list_model.h"
#include "host/print/styled_text.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace print {

struct GRAPHIC_STATE
{
    double Line_Width_pt = 0.5;
    RGB Line_Colour;
    RGB Fill_Colour;
    int Fill_Pattern = 64; // solid in the fill colour
    std::vector<double> Dash_pt;
    double Font_Size_pt = 8.0;
    bool Bold = false;
    double Text_Angle_deg = 0;
};

/// A coordinate on the page (points) kept within what Cairo can draw: a
/// damaged file can place points anywhere, and a drawing must not fail for it.
double Page_Coordinate(double points);

/// Line width of the width numbers of record 4, in points.
double Line_Width_of_Number(int number);

/// Font size of a text whose capital letters are `height_pt` high.
double Font_Size_of_Text_Height(double height_pt);

/// Dash record: count, the dash and gap lengths in cm, 0. A count of 0 is solid.
void Set_Dash(GRAPHIC_STATE& state, const std::vector<double>& numbers);

/// Sets colour, width and dash of lines on the context.
void Set_Line_Source(cairo_t* cr, const GRAPHIC_STATE& state);

/// Fills the current path with the state's pattern: 0 white, 1 to 8 hatchings,
/// 9 to 63 lighter to darker tints of the fill colour, 64 and above solid. Clears the path.
void Fill_Path_with_Pattern(cairo_t* cr, const GRAPHIC_STATE& state);

/// A packed colour red + 256 green + 65536 blue.
RGB Unpack_Colour(int packed);

/// The class (0 to 9) of a value between the lower and the upper bound.
int Contour_Class(double value, double lower, double upper);
/// The colour of a class: blue for the lowest, over green and yellow to red.
RGB Contour_Class_Colour(int value_class);

/// The labels of a contour legend from the top (upper) to the bottom (lower): eleven class boundaries, each the
/// exact fraction of the range, with the given decimals (a negative count takes as many as the class width needs),
/// "-0" written as "0". A range that these decimals cannot split gives the one label of its lower bound.
std::vector<std::string> Contour_Legend_Labels(double lower, double upper, int decimals);

/// Takes a record that only changes how the records after it look (line width,
/// text style, size and angle, fill pattern, dash, colours) into the state; false
/// for any other record. `scale` is points per picture unit, for text heights.
bool Apply_Style_Record(GRAPHIC_STATE& state, const PICTURE_RECORD& record, double scale);

} // namespace print
