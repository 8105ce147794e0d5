#pragma once
// The EN 1992 parameter page of a national annex: the NAD_EC2 block in three foldable
// sections (EN 1992-1-1 buildings, EN 1992-1-2 fire, EN 1992-2 bridges). Which groups of
// rows appear follows the running program (NAD_EC2_Groups). A parameter that may be a
// value or the clause's formula shows both forms as two radio buttons, the coefficient x
// in a field and a picture of the two forms ("NAD\NAD_Func*.bmp") in the explanation
// column.
//
// The fields point into the block given, which must outlive the page; a change goes
// straight into it. With edit 0 every field and radio button is shown but cannot be
// changed; some are never changed here (the torsion rows repeat the shear row's form
// choice, γM,fi, and k and k_m under the German rules). After Edit_View_Area reports a
// change, build the page again.

struct NAD_EC2;

/// Fills the area with the page for the block and refreshes it.
void Build_NAD_EC2_Sheet(int area, NAD_EC2* block, int edit);

/// One row: when the height is not 0, two boxes in the row colour from (4, y - 5) to
/// (56, y + height) and from (200, y - 5) to (382, y + height), then the clause at x 10, the
/// symbol at x 67 and the explanation at x 206 (each only when not empty) in the font given
/// and black. Answers y + height.
int Add_NAD_EC2_Sheet_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                          int font);

/// The sections and their fold flags, 1 while unfolded; they live for the run.
enum NAD_EC2_SECTION : int
{
    EC2_SECTION_BUILDINGS = 0,
    EC2_SECTION_FIRE = 1,
    EC2_SECTION_BRIDGES = 2,
    EC2_SECTION_COUNT = 3,
};
extern int NAD_EC2_Section_Unfolded[EC2_SECTION_COUNT];
