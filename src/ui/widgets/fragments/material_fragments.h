#pragma once
// Sheet fragments of the partial factors, a steel plate and a steel or aluminium material. A fragment lays the
// items that edit one record into the view area of the page being built and hands back the next free y; the edits
// happen later, when the shell runs Edit_View_Area, and take effect at the next page build. A fragment corrects
// its record while it lays it out (for example a grade without a list position becomes S235).
//
// Arguments common to every fragment, in this order: the record; the view area; x of the fragment's left edge;
// *y in and out (the first row's top in, the next free y out); the line height; an extra vertical gap between
// groups of rows; one integer that is not read; the active flag (1 editable, 0 greyed and locked); the label colour
// while active; an option mask.
//
// Each editable item takes its active flag from the ring of enable flags (Take_Widget_State), so items sharing a
// flag are locked together; each fragment claims one last flag before it returns.

struct PARTIAL_FACTORS;
struct STEEL_MATERIAL;
struct STEEL_PLATE;

/// Rows of Add_Partial_Factor_Fields: a row is shown when the mask is 0 or shares a bit with the row's bits.
enum PARTIAL_FACTOR_MASK : int
{
    FACTORS_NORMAL = 0x7, ///< γ_M0 and γ_M2 (the standards page, normal design situation)
    FACTORS_FIRE = 0x800, ///< γ_M,fi (fire design situation)
};

/// Heading "Materialsicherheit", the switch "genormt" (Use_Eurocode_Values) and one row per selected factor.
/// long_labels: 0 compact layout with short labels, above 0 long labels, below 0 short labels in the wide layout.
void Add_Partial_Factor_Fields(PARTIAL_FACTORS* factors, int area, int x, int* y, int line_height, int gap, int unused,
                               int active, int label_colour, int mask, int long_labels);

/// Option bits of Add_Plate_Fields (also passed on to Add_Steel_Grade_Fields).
enum PLATE_FIELDS_MASK : int
{
    PLATE_FIELDS_MATERIAL = 0x1,
    PLATE_FIELDS_BETA_W = 0x2,
    PLATE_FIELDS_E = 0x4,
    PLATE_FIELDS_LENGTH = 0x10,
    PLATE_FIELDS_WIDTH = 0x20,
    PLATE_FIELDS_THICKNESS = 0x40,
    PLATE_FIELDS_ALPHA_T = 0x80,
    PLATE_FIELDS_ROUND = 0x100, ///< width and length become one diameter row
};

/// Label mode of Add_Plate_Fields: 0 long labels (110 px), 1 short (80 px), 2 none (30 px); others count as 0.
/// Answers the label width. The mode stays until it is set again.
int Set_Plate_Fields_Layout(int mode);
/// Thickness, width, length or diameter rows, then the material when asked. `index` is written after each symbol
/// (for example "p"). A mask of 0 adds nothing.
void Add_Plate_Fields(STEEL_PLATE* plate, int area, int x, int* y, int line_height, int gap, int unused, int active,
                      int label_colour, int mask, const char* index);

/// The grade list (steel, the DIN list or the aluminium alloys by Kind), "Vorgabe" with the user strengths, the
/// identifier and the constants of the mask (E, β_w, α_T). Advances the list slot.
void Add_Steel_Grade_Fields(STEEL_MATERIAL* material, int area, int x, int* y, int line_height, int gap, int unused,
                            int active, int label_colour, int mask);
/// The same with the user strengths by thickness range (t ≤ 40, 40 < t ≤ 80, t > 80 mm).
void Add_Steel_Grade_Fields_by_Thickness(STEEL_MATERIAL* material, int area, int x, int* y, int line_height, int gap,
                                         int unused, int active, int label_colour, int mask);
/// The list slot of the next call: each grade list of a page has its own slot, so a pick survives the rebuild.
void Set_Steel_Grade_Fields_Slot(int slot);
/// Forgets every pending pick: the next call reads Grade_Index of every material afresh (after an import).
void Reset_Steel_Grade_Fields_Slots();

/// A concrete grade on a material of the steel layout (Grade_Index the class, Fy holding f_ck): "Betongüte", the
/// list and "Vorgabe". Not used by the pages of this program.
void Add_Concrete_Grade_Fields(STEEL_MATERIAL* material, int area, int x, int* y, int label_width, int line_height,
                               int unused, int active);
