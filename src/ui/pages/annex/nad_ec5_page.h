#pragma once
// The EN 1995 parameter page of a national annex: the NAD_EC5 block in foldable sections
// (material factors, modification and deformation factors, deflection limits, the crack and
// torsion factors, the net final deflection, the buckling factor and the clause table of
// EN 1995-1-1). The factors stand over explanatory pictures cut from "NAD\EC5DalvoNads.bmp";
// which sections appear follows the running program (NAD_EC5_Output_Groups).
//
// The fields point into the block given: it must outlive the page. With editable 0 the
// number fields are greyed. After Edit_View_Area reports a change, build the page again: a
// fold and the crack-factor method change which fields the page offers.

struct NAD_EC5;

/// Clears the area, builds the page and refreshes the area; answers the y below the page.
int Build_NAD_EC5_Sheet(int view_area, NAD_EC5* block, int editable);

/// The sections of the page in page order; their fold flags are 1 while unfolded and last
/// for the run.
enum NAD_EC5_SECTION : int
{
    EC5_SECTION_MATERIALS = 0,
    EC5_SECTION_MODIFICATION = 1,
    EC5_SECTION_DEFORMATION = 2,
    EC5_SECTION_DEFLECTION = 3,
    EC5_SECTION_CRACK = 4,
    EC5_SECTION_TORSION = 5,
    EC5_SECTION_NET_DEFLECTION = 6,
    EC5_SECTION_BUCKLING = 7,
    EC5_SECTION_CLAUSES = 8,
    EC5_SECTION_COUNT = 9,
};
extern int NAD_EC5_Section_Unfolded[EC5_SECTION_COUNT];

/// The pictures of the page: the bands of the picture file, 1 to 9.
enum NAD_EC5_PICTURE : int
{
    EC5_PICTURE_MODIFICATION = 1,
    EC5_PICTURE_TABLE_NA1 = 2,
    EC5_PICTURE_DEFORMATION = 3,
    EC5_PICTURE_DEFLECTION = 4,
    EC5_PICTURE_MATERIALS = 5,
    EC5_PICTURE_CRACK = 6,
    EC5_PICTURE_NET_DEFLECTION = 7,
    EC5_PICTURE_FIRE = 8,
    EC5_PICTURE_TORSION = 9,
};

/// Draws picture n of the picture file with its top left at (x, y), leaving out the page's
/// background colour; numbers outside 1 to 9 draw nothing. Answers 1 when drawn.
int Draw_NAD_EC5_Picture(int picture, int x, int y);
