/*
 * The painter switches on these numbers to change its drawing state, draw, or skip a record.
 */
#pragma once
// The codes of the records of a picture (see docs/formats.md).

namespace print {

enum PICTURE_RECORD_CODE : int
{
    Line_Record = 1,
    Text_Record = 2,
    Angled_Text_Record = 3,
    Line_Width_Number = 4,
    Line_Width_cm = 6,
    Text_Style_Record = 7,
    Aligned_Text_Record = 9,
    Aligned_Angled_Text_Record = 10,
    Text_Size_Record = 12,
    Text_Height_Record = 13,
    Text_Angle_Record = 14,
    // The point count comes first, so a triangle needs 1 + 2 * 3 = 7 numbers.
    Polygon_Record = 18,
    Fill_Pattern_Record = 20,
    Rectangle_Record = 24,
    Symbol_Record = 27,
    Save_State_Record = 30,
    Restore_State_Record = 31,
    Node_Symbol_Record = 34,
    Dash_Record = 38,
    Fill_Colour_Record = 50,
    Line_Colour_Record = 51,
    Group_Colour_Record = 62,
    // Must precede its cells, which are classed by the range then in force.
    Contour_Range_Record = 72,
    Contour_Cell_Record = 74,
};

} // namespace print
