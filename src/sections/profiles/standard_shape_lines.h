#pragma once

#include <vector>
// Standard shapes of the current section laid out as nodes and plate lines on their mid-lines (cm), with the
// part code and c/t ratio of every plate line for the classification of EN 1993-1-1, Table 5.2.

/// Shape codes of the current-section builder.
enum STANDARD_SHAPE : int
{
    Shape_I = 1,
    Shape_T = 2,
    Shape_Channel = 3,
    Shape_RHS = 4,
    Shape_Angle = 5,
    Shape_Z = 6,
    Shape_CHS = 7,
    Shape_Box = 8,          ///< "Q31": box with overhanging equal flanges
    Shape_Open_Box = 9,     ///< "Q23": open box with two top plates
    Shape_Lowered_Box = 10, ///< "Q24": box with a lowered top plate
    Shape_Flat = 11,
    Shape_Round_Bar = 12,
    Shape_Unequal_I = 13,
    Shape_I_Turned = 14,
};

/// Adds the nodes and lines of the shape (dimension values f: f0..f3 h, b, t_w, t_f; the box shapes f0..f7 as the
/// section descriptor hands them; a library profile's values with its root radii, a parametric shape's corners in
/// the slots of SHAPE_CORNER_PARAMETER) to Cur_VIRE_Section, fills its packed copy and the part data of
/// Cur_Section_Work. standard becomes 1 for a recognised shape; an unknown one adds nothing. Returns 0.
int Build_Standard_Shape_Lines(int library_record, const char* name, const float f[], int* standard);

/// h/t and b/t of the two legs of an angle laid out in the packed copy of Cur_VIRE_Section (two plate lines on their
/// mid-lines meeting at one node) into Cur_Section_Work; nothing for another layout.
void Store_Angle_Leg_Ratios();

/// The c/t of one plate part and the thickness t it takes (cm).
struct STANDARD_PART_RATIO
{
    int part_code = 0; ///< SECTION_PART_CODE
    double t = 0.0, c_t = 0.0;
};

/// The plate parts of the shape that Build_Standard_Shape_Lines lays out (same arguments), in the order of its
/// lines, with c measured as EN 1993-1-1, Table 5.2 does (from the root radius of a rolled shape) and t the
/// plate's nominal thickness; empty for an unknown shape.
std::vector<STANDARD_PART_RATIO> Get_Standard_Shape_Part_Ratios(int library_record, const char* name, const float f[]);
