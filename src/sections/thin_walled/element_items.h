#pragma once
// Element items of the calculated section for the plastic method of partial internal forces: one item per line,
// with a point, a weight (its area) and the line's share of the unit shear forces, of the unit warping shear and
// of unit torsion as force pairs; an arc of larger opening also carries sub-items along the arc, so that its
// forces act at several points. Also the recursive sums over items and sub-items. Lengths in cm.

struct VIRE_LINE;
struct VIRE_SIDE_ENTRY;
struct VIRE_ELEMENT_SUBTABLE;

/// Unit load cases of the element table.
enum VIRE_ELEMENT_LOAD_CASE : int
{
    Element_Case_V_y = 0,
    Element_Case_V_z = 1,
    Element_Case_Warping = 2,
    Element_Case_Torsion = 3,
    Element_Case_Count = 4,
};

struct VIRE_ELEMENT_ITEM
{
    int line_id; ///< the sort key
    int line_kind;
    double y, z;                   ///< the element's point
    double theta;                  ///< direction, rad
    double F_y1, F_y2, F_z1, F_z2; ///< force pairs of unit V_y (1) and unit V_z (2)
    double F_y3, F_z3;             ///< force pair of load case 3 (unit warping shear)
    double M_4;                    ///< own moment of load case 4 (unit torsion)
    double F_y4, F_z4;             ///< force pair of load case 4
    double w;                      ///< weight: the element's area, cm2
    double c_1, c_2, c_3;          ///< stiffness factors
    double omega;                  ///< warping ordinate about the shear centre, cm2
    double t;                      ///< mean thickness, cm
    double L;                      ///< length, cm
    VIRE_ELEMENT_SUBTABLE* sub_items;
};

/// Sub-items of an item, in one allocation: the header, then the items (without sub-items of their own).
struct VIRE_ELEMENT_SUBTABLE
{
    VIRE_ELEMENT_ITEM* items; ///< directly behind the header
    int count;
    int capacity;
};

/// Moment sums of the element table: M[0] to M[2] for load cases 1 to 3, the torsion case in its own slot.
constexpr int Element_Moment_Torsion = 7;
constexpr int Element_Moment_Count = 8;

/// The element table: one allocation, the header followed by its item places.
struct VIRE_ELEMENT_TABLE
{
    VIRE_ELEMENT_ITEM* items; ///< directly behind the header
    int count;
    int capacity;
    int cell_count;
    double y_ref, z_ref; ///< reference point of the moments: the shear centre
    double Fy[Element_Case_Count], Fz[Element_Case_Count];
    double M[Element_Moment_Count]; ///< cases 1 to 3, and case 4 with the own moments at Element_Moment_Torsion
};

/// Fills a cleared item from the line and its result item. Returns 1.
int Fill_VIRE_Element_Item(const VIRE_LINE* line, VIRE_ELEMENT_ITEM* item);
/// Clears the item (when given) and fills it; 0 for a null line or item.
int Make_VIRE_Element_Item(const VIRE_LINE* line, VIRE_ELEMENT_ITEM* item);
/// per_entry callback: fills the next item of the table (a VIRE_ELEMENT_TABLE). 1, also for an entry without a
/// line or no table; 0 when the table has no item places or is full.
int Add_VIRE_Element_Item(VIRE_SIDE_ENTRY* entry, void* table);
/// Frees a sub-item table; null is ignored.
void Free_VIRE_Element_Subtable(VIRE_ELEMENT_SUBTABLE* subtable);

/// Adds the item, or all leaf items below it, to the header sums and w_total, with moments about (y_ref, z_ref).
void Sum_Element_Table_Integrals(VIRE_ELEMENT_TABLE* header, double* w_total, const VIRE_ELEMENT_ITEM* item,
                                 double y_ref, double z_ref);
/// Adds c1 w, c2 w to F_y of cases 1, 2 and c3 w, c4 w to F_z of cases 1, 2 of the item and of all its
/// sub-items, each with its own weight.
void Add_Element_Table_Load(VIRE_ELEMENT_ITEM* item, double c1, double c2, double c3, double c4);
