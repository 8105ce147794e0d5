#pragma once
// The EN 1993 parameter page of a national annex: the NAD_EC3 block shown in foldable
// sections (EN 1993-1-1, -1-2, -1-8, -1-5, -1-9 and -6), one row per parameter with its
// clause, symbol, number field and explanation. Which sections and rows appear follows the
// running program (NAD_EC3_Output_Groups), and the clause numbers follow the EN 1993
// edition of the host variable of Eurocode 3.
//
// The fields point into the block given: it must outlive the page. With edit 0 the fields
// are shown greyed and cannot be changed. The fold states live for the run. After
// Edit_View_Area reports a change, build the page again: a fold, the f switch and the kc
// choice change which rows and fields the page offers.

struct NAD_EC3;
struct NAD_EC3_1;
struct NAD_EC3_8;

/// Clears the area, builds both sheets from y = 20 and refreshes the area.
void Build_NAD_EC3_Page(int area, NAD_EC3* block, int edit);

/// The EN 1993-1-1 and -1-2 sections below *y; *y becomes the next free y.
void Build_NAD_EC3_Sheet(int area, int* y, NAD_EC3_1* part, int edit);
/// The EN 1993-1-8, -1-5, -1-9 and -6 sections below *y; *y becomes the next free y.
void Build_NAD_EC3_Parts_Sheet(int area, int* y, NAD_EC3_8* part, int edit);

/// One row: when the height is not 0, the two row boxes from 10 pixels above y (8 in the
/// small font 0x1002) to y + height (2 more for a height of 1); the clause at x 10, the
/// parameter at x 67 and the explanation at x 206, each only when not empty. Answers the y
/// below the row.
int Add_NAD_EC3_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font);

/// The fold flags of the sections, 1 while a section is unfolded (for tests and callers
/// that open a page on a section).
enum NAD_EC3_SECTION : int
{
    EC3_SECTION_BASIC = 0, ///< EN 1993-1-1
    EC3_SECTION_FIRE = 1,  ///< EN 1993-1-2
    EC3_SECTION_JOINTS = 2,
    EC3_SECTION_PLATES = 3,
    EC3_SECTION_FATIGUE = 4,
    EC3_SECTION_CRANES = 5,
    EC3_SECTION_COUNT = 6,
};
extern int NAD_EC3_Section_Unfolded[EC3_SECTION_COUNT];
