// The steel or aluminium material fragment: the grade list, "Vorgabe" with the user strengths, "Kennung" and the
// constants E, β_w and α_T.

#include "report/pictures/gui_colours.h"
#include "report/text/text_records.h"
#include "standards/materials/aluminium_grades.h"
#include "standards/materials/steel_grades.h"
#include "standards/materials/steel_material.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fragment_pen.h"
#include "ui/widgets/fragments/list_picks.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int Grade_Slots = 30;
// The choice list edits Shown in place after the build has returned, so the picks need storage
// that outlives the call.
std::array<LIST_PICK, Grade_Slots> Grade_Picks;
// The slot the next grade fragment uses; each call moves it on by one.
int Steel_Grade_Fields_Slot = 0;
// True only while Add_Steel_Grade_Fields_by_Thickness runs; User_Strength_Rows reads it to choose
// between one pair of strengths and three.
bool By_Thickness = false;

// Build_Steel_List fills as many entries as Steel_List_Length gives and does not compare with this
// capacity, so it has to grow with the grade groups.
constexpr int Steel_List_Capacity = 40;
constexpr int Aluminium_Rows = 97;
// Sizes include the terminating zero: 16 characters remain for a steel name and 20 for an alloy,
// and longer names are cut by snprintf.
constexpr int Steel_Name_Size = 17, Aluminium_Name_Size = 21;
// The entries point into the name buffers, so both are static and are rebuilt in place for each
// list.
CHOICE_ENTRY Steel_Entries[Steel_List_Capacity];
char Steel_Names[Steel_List_Capacity][Steel_Name_Size];
CHOICE_ENTRY Aluminium_Entries[Aluminium_Rows];
char Aluminium_Names[Aluminium_Rows][Aluminium_Name_Size];

constexpr const char* Separator = "-----";
constexpr int List_X = 80, Default_X = 242, Note_X = 307;
constexpr int Label_X = 20, Symbol_X = 145, Index_X = 151, Field_X = 180, Unit_X = 245;

/// A group of the steel list behind the carbon-steel grades.
struct GROUP
{
    int Start, Count;
};
// The order here is the order in the list. Length, grade to position and position to grade all
// walk this array, so a change made here keeps the three in step.
std::array<GROUP, 3> Further_Groups()
{
    const STEEL_GRADE_GROUPS& g = Steel_Grade_Groups;
    return {GROUP{g.Q_Start, g.Q_Count}, GROUP{g.Stainless_Start, g.Stainless_Count},
            GROUP{g.Thin_Start, g.Thin_Count}};
}

/// Carbon grades, then for each further non-empty group a separator and its grades (26 + 1 + 4 = 31 here).
int Steel_List_Length()
{
    int length = Steel_Grade_Groups.Carbon_Count;
    for (const GROUP& group : Further_Groups()) {
        if (group.Count > 0) {
            length += 1 + group.Count;
        }
    }
    return length;
}

// Turns a grade index into its row in the list, or -1 when no group holds it. With 26 carbon
// grades and one group of 4 starting at grade S, the separator takes row 26 and grade S + 2 lands
// on 26 + 1 + 2 = 29.
int Steel_Grade_List_Position(int grade)
{
    // Carbon grades are numbered from 0 and open the list, so here index and position are the
    // same.
    if (grade >= 0 && grade < Steel_Grade_Groups.Carbon_Count) {
        return grade;
    }
    int position = Steel_Grade_Groups.Carbon_Count;
    for (const GROUP& group : Further_Groups()) {
        if (group.Count <= 0) {
            continue;
        }
        if (grade >= group.Start && grade < group.Start + group.Count) {
            return position + 1 + grade - group.Start;
        }
        position += 1 + group.Count;
    }
    return -1;
}

/// The grade of a list position; a separator stands for the first grade behind it.
int Steel_Grade_of_Position(int position)
{
    if (position >= 0 && position < Steel_Grade_Groups.Carbon_Count) {
        return position;
    }
    int start = Steel_Grade_Groups.Carbon_Count;
    for (const GROUP& group : Further_Groups()) {
        if (group.Count <= 0) {
            continue;
        }
        // The upper bound is inclusive because a group takes Count + 1 rows with its separator.
        // With start 26 and Count 4, row 26 gives max(-1, 0) = 0 and so the group's first grade,
        // and row 30 gives its fourth.
        if (position >= start && position <= start + group.Count) {
            return group.Start + std::max(position - start - 1, 0);
        }
        start += 1 + group.Count;
    }
    return -1;
}

// Tests the grade index, not the list position. Grades outside these ranges are drawn green, so
// renumbering the grade table means adjusting the ranges too.
bool Is_Brown_Steel(int grade)
{
    return (grade >= 4 && grade <= 7) || (grade >= 12 && grade <= 14) || (grade >= 18 && grade <= 21) ||
           (grade >= 31 && grade <= 34);
}

bool Is_Brown_Aluminium(int row)
{
    static constexpr std::array<std::array<int, 2>, 15> Ranges = {{{4, 7},
                                                                   {12, 16},
                                                                   {21, 23},
                                                                   {30, 35},
                                                                   {39, 44},
                                                                   {47, 50},
                                                                   {54, 54},
                                                                   {57, 63},
                                                                   {68, 74},
                                                                   {80, 80},
                                                                   {89, 91},
                                                                   {93, 94}}};
    for (const auto& range : Ranges) {
        // The array has room for 15 pairs and 12 are given; the others are zero and would match
        // row 0 without the test of the upper bound.
        if (range[1] > 0 && row >= range[0] && row <= range[1]) {
            return true;
        }
    }
    return false;
}

void Build_Steel_List(bool active)
{
    const int length = Steel_List_Length();
    for (int p = 0; p < length; ++p) {
        // Every row starts as a separator and the grades then overwrite theirs, so the rows that
        // no grade claims remain as the dividers between the groups.
        Steel_Entries[p] = {GUI_Colour_Table.silver, Separator};
    }
    for (int grade = 0; grade < Steel_Grade_Count; ++grade) {
        const int p = Steel_Grade_List_Position(grade);
        // Grades outside all groups have position -1 and are left out of the list.
        if (p < 0 || p >= length) {
            continue;
        }
        std::snprintf(Steel_Names[p], Steel_Name_Size, "%s", Steel_Grade_Names[grade]);
        const int colour = Is_Brown_Steel(grade) ? GUI_Colour_Table.brown_1 : GUI_Colour_Table.green;
        Steel_Entries[p] = {active ? colour : GUI_Colour_Table.silver, Steel_Names[p]};
    }
}

// Here the row is the alloy's Grade_Index itself, so this list needs neither a position mapping
// nor a LIST_PICK.
void Build_Aluminium_List(bool active)
{
    for (int row = 0; row < Aluminium_Rows; ++row) {
        std::snprintf(Aluminium_Names[row], Aluminium_Name_Size, "%s", Get_Aluminium_Grade_Name(row));
        const int colour = Is_Brown_Aluminium(row) ? GUI_Colour_Table.brown_1 : GUI_Colour_Table.green;
        Aluminium_Entries[row] = {active ? colour : GUI_Colour_Table.silver, Aluminium_Names[row]};
    }
}

/// The steel list over the list position of the current slot; the record follows the position.
void Steel_List(const FRAGMENT_PEN& pen, STEEL_MATERIAL* material, int x, int y, int* flag)
{
    LIST_PICK& pick = Grade_Picks[Steel_Grade_Fields_Slot];
    // The pick has to be read before Show_List_Position runs, since that sets Shown and Derived to
    // the same value and would wipe it out.
    if (const int picked = Take_List_Pick(pick, material); picked >= 0) {
        // A pick on a separator becomes the first grade of its group, and the position shown next
        // moves down to that grade.
        material->Grade_Index = Steel_Grade_of_Position(picked);
    }
    Show_List_Position(pick, material, Steel_Grade_List_Position(material->Grade_Index));
    Build_Steel_List(pen.Active != 0);
    // The further groups stand behind the carbon grades, so a smaller count is enough to hide them
    // when EC3_NAD_Version is not 1; the entries themselves are still built.
    const int shown = EC3_NAD_Version == 1 ? Steel_List_Length() : Steel_Grade_Groups.Carbon_Count;
    Add_Choice_List_to_View_Area(pen.Area, x + List_X, y, Steel_Entries, Font_Normal(), 12, shown, &pick.Shown, flag);
    // A grade without a shown position (the list put it to the first entry) becomes that grade now.
    material->Grade_Index = Steel_Grade_of_Position(pick.Shown);
    // Stored again so that Shown equals Derived; otherwise the corrected position would look like
    // a pick of the user at the next build.
    Show_List_Position(pick, material, Steel_Grade_List_Position(material->Grade_Index));
}

// Writes a remark on the grade's family right of the "Vorgabe" switch; the first matching group
// wins, and other grades get none. S460 class grades count as high-strength only when
// EC3_NAD_Version is 1.
void Grade_Note(const FRAGMENT_PEN& pen, const STEEL_MATERIAL& m, int x, int y)
{
    const STEEL_GRADE_GROUPS& g = Steel_Grade_Groups;
    const int brown = pen.Or_Grey(GUI_Colour_Table.brown_1);
    const int grade = m.Grade_Index;
    if (grade >= g.Stainless_Start && grade < g.Stainless_Start + g.Stainless_Count) {
        pen.Note(x + Note_X, y, "Edelstahl", brown);
    } else if (Is_Q_Group_Grade(grade) || (EC3_NAD_Version == 1 && Is_S460_Class_Grade(grade))) {
        pen.Note(x + Note_X, y - 5, "hochfester", brown);
        pen.Note(x + Note_X, y + 4, "Stahl", brown);
    } else if (grade >= g.Thin_Start && grade < g.Thin_Start + g.Thin_Count) {
        pen.Note(x + Note_X, y, "Flacherzeugnis", brown);
    }
}

// The three arrays run in parallel: entry r of each belongs to thickness range r.
struct RANGE_TEXTS
{
    const char* Fy_Index[3];
    const char* Fu_Index[3];
    const char* Caption[3];
};
constexpr RANGE_TEXTS Plate_Ranges = {
    {"y,40", "y,80", "y,\xEC"},
    {"u,40", "u,80", "u,\xEC"},
    {"für Blechdicke max t \xF3 40 mm", "für Blechdicke 40 mm < max t \xF3 80 mm", "für Blechdicke max t > 80 mm"}};
// Thin products use the same three value pairs of the record, but their ranges split at 8 and 20
// mm instead of 40 and 80 mm.
constexpr RANGE_TEXTS Thin_Ranges = {
    {"y,8", "y,20", "y,\xEC"},
    {"u,8", "u,20", "u,\xEC"},
    {"für Blechdicke max t \xF3 8 mm", "für Blechdicke 8 mm < max t \xF3 20 mm", "für Blechdicke max t > 20 mm"}};

// What the strength rows have in common. Y points to the caller's running y, so each Row call
// moves the whole fragment down; Pen is a reference, so this must not outlive the pen.
struct STRENGTH_ROWS
{
    const FRAGMENT_PEN& Pen;
    int X;
    int* Y;
    int Line;
    int* Flag;
    int Colour;
    // The field colour is separate from the row colour, so a warning reddens the number and leaves
    // label and symbol as they are.
    void Row(const char* label, const char* index, double* value, int field_colour) const
    {
        Pen.Text(X + Label_X, *Y, label, Colour);
        Pen.Text(X + Symbol_X, *Y, "f", Colour);
        Pen.Note(X + Index_X, *Y + 2, index, Colour);
        Pen.Number(X + Field_X, *Y, value, "%6.1f", Flag,
                   Clamp_to_Field_Range<steel_material_field_ranges::Range_Strength>, field_colour);
        Pen.Text(X + Unit_X, *Y, "N/mm²", Pen.Unit());
        *Y += Line;
    }
};

// Red marks a yield strength above the tensile strength, but the value is still accepted. With fy
// = 360 and fu = 355 the number is red; with equal values it keeps its colour.
int Tensile_Colour(double fy, double fu, int colour)
{
    constexpr double Strength_Tolerance = 0.001; ///< N/mm²
    return fy > fu + Strength_Tolerance ? GUI_Colour_Table.red : colour;
}

void User_Strength_Rows(const FRAGMENT_PEN& pen, STEEL_MATERIAL* m, int x, int* y, int line, int gap)
{
    int* flag = Take_Enable_Flag(pen.Active != 0);
    const int colour = pen.Active ? pen.Label() : GUI_Colour_Table.grey;
    const STRENGTH_ROWS rows{pen, x, y, line, flag, colour};
    const STEEL_GRADE_GROUPS& g = Steel_Grade_Groups;
    const bool thin = m->Grade_Index >= g.Thin_Start && m->Grade_Index < g.Thin_Start + g.Thin_Count;
    // Three ranges need the call by thickness, a steel kind and a carbon, Q group or thin grade.
    // Other grades, stainless ones among them, get a single pair of strengths.
    const bool ranges = By_Thickness && m->Kind <= MATERIAL_STEEL_DIN &&
                        (Is_Carbon_Group_Grade(m->Grade_Index) || Is_Q_Group_Grade(m->Grade_Index) || thin);
    if (ranges) {
        const RANGE_TEXTS& texts = thin ? Thin_Ranges : Plate_Ranges;
        // Pointers rather than values, because the number fields edit the record itself.
        double* fy[3] = {&m->Fy_Range1, &m->Fy_Range2, &m->Fy_Range3};
        double* fu[3] = {&m->Fu_Range1, &m->Fu_Range2, &m->Fu_Range3};
        for (int r = 0; r < 3; ++r) {
            rows.Row("char. Streckgrenze", texts.Fy_Index[r], fy[r], colour);
            rows.Row("char. Zugfestigkeit", texts.Fu_Index[r], fu[r], Tensile_Colour(*fy[r], *fu[r], colour));
            // Row has already moved *y on by a line, so this puts the caption 12 px below the top
            // of the tensile row. The step after it adds the same 12 px plus the gap before the
            // next range.
            pen.Note(x + Label_X, *y - line + 12, texts.Caption[r], pen.Or_Grey(GUI_Colour_Table.blue));
            *y += gap + 12;
        }
    } else if (m->Kind <= MATERIAL_ALUMINIUM) {
        const bool aluminium = m->Kind == MATERIAL_ALUMINIUM;
        rows.Row(aluminium ? "0,2%-Dehngrenze" : "char. Streckgrenze", aluminium ? "o" : "y", &m->Fy_Range1, colour);
        rows.Row("char. Zugfestigkeit", "u", &m->Fu_Range1, Tensile_Colour(m->Fy, m->Fu, colour));
        // Only the first range is edited here, so its value is copied to the other ranges and to
        // Fy, and all of them agree whatever the thickness. The three-range branch above leaves Fy
        // and Fu untouched.
        m->Fy_Range2 = m->Fy_Range3 = m->Fy = m->Fy_Range1;
        m->Fu_Range2 = m->Fu_Range3 = m->Fu = m->Fu_Range1;
    }
}

/// E, β_w and α_T: a grade's table values are the check's, which sets them anew on every check, so their fields take
/// input only with the user's values ("Vorgabe"); a value typed over a table value was lost without a word.
void Constant_Rows(const FRAGMENT_PEN& pen, STEEL_MATERIAL* m, int x, int* y, int line, int mask)
{
    // Kinds above MATERIAL_ALUMINIUM do not count as having table values, so their constants stay
    // editable without "Vorgabe".
    const bool table_values = m->User_Values == 0 && m->Kind <= MATERIAL_ALUMINIUM;
    int* flag = Take_Enable_Flag(pen.Active != 0 && !table_values);
    if (mask & PLATE_FIELDS_E) {
        pen.Text(x + Label_X, *y, "E-Modul", pen.Label());
        pen.Text(x + Symbol_X, *y, "E", pen.Label());
        // Starts 16 px left of Field_X, as the format is two characters wider than that of the
        // other constants.
        pen.Number(x + 164, *y, &m->E, "%8.1f", flag,
                   Clamp_to_Field_Range<steel_material_field_ranges::Elastic_Modulus>, pen.Label());
        pen.Text(x + Unit_X, *y, "N/mm²", pen.Unit());
        *y += line;
    }
    if (mask & PLATE_FIELDS_BETA_W) {
        pen.Text(x + Label_X, *y, "Korrelationsbeiwert", pen.Label());
        pen.Symbol(x + Symbol_X, *y, "\xBB", "w", 6);
        pen.Number(x + Field_X, *y, &m->Beta_w, "%6.2f", flag, Clamp_Zero_to_One, pen.Label());
        *y += line;
    }
    if (mask & PLATE_FIELDS_ALPHA_T) {
        pen.Text(x + Label_X, *y, "Temperaturkoeffizient", pen.Label());
        pen.Symbol(x + Symbol_X, *y, "\xBA", "T", 6);
        pen.Number(x + Field_X, *y, &m->Alpha_T, "%6.2f", flag,
                   Clamp_to_Field_Range<steel_material_field_ranges::Expansion>, pen.Label());
        // The value is entered in units of 10^-5 per kelvin, so 1.20 means 0.000012 1/K. The
        // blanks after "10" leave room for the exponent, which the next item sets 6 px higher in
        // the small font.
        pen.Text(x + Unit_X, *y, "10   1/K", pen.Unit());
        pen.Note(x + 258, *y - 6, "-5", pen.Unit());
        *y += line;
    }
}

} // namespace

void Set_Steel_Grade_Fields_Slot(int slot)
{
    // Clamping keeps the slot a valid index into Grade_Picks: -1 becomes 0 and 35 becomes 29.
    Steel_Grade_Fields_Slot = std::clamp(slot, 0, Grade_Slots - 1);
}

void Reset_Steel_Grade_Fields_Slots()
{
    // An empty pick has no owner, so it matches no material and Take_List_Pick answers -1.
    Grade_Picks.fill(LIST_PICK{});
}

// Lays out the grade row and the "Kennung" row, then the user strengths when "Vorgabe" is on, then
// the constants of the mask. A page should make these calls in the same order at each build: a
// pick whose slot falls to another material is dropped by the owner test.
void Add_Steel_Grade_Fields(STEEL_MATERIAL* material, int area, int x, int* y, int line_height, int gap, int unused,
                            int active, int label_colour, int mask)
{
    (void)unused;
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, active, label_colour);
    STEEL_MATERIAL& m = *material;
    pen.Text(x, *y, m.Kind == MATERIAL_ALUMINIUM ? "Legierung" : "Stahlsorte", pen.Label());
    // The grade list is locked while user values are in force; its slot is separate from the one
    // for the switch and the name.
    int* list_flag = Take_Enable_Flag(active != 0 && m.User_Values == 0);
    if (m.Kind == MATERIAL_STEEL) {
        Steel_List(pen, material, x, *y, list_flag);
    } else if (m.Kind == MATERIAL_ALUMINIUM) {
        Build_Aluminium_List(active != 0);
        // The list edits Grade_Index directly, so a chosen alloy is in the record as soon as the
        // edit has run.
        Add_Choice_List_to_View_Area(area, x + List_X, *y, Aluminium_Entries, Font_Normal(), 16, Aluminium_Rows,
                                     &m.Grade_Index, list_flag);
    }
    // Depends on the active flag only, so "Vorgabe" can be switched off again while it locks the
    // grade list.
    int* rest = Take_Enable_Flag(active != 0);
    if (m.Kind <= MATERIAL_STEEL_DIN) {
        pen.Check_Box(x + Default_X, *y, "Vorgabe", &m.User_Values, rest);
        // The remark describes the table grade, so it is dropped once the user gives own
        // strengths.
        if (m.User_Values == 0) {
            Grade_Note(pen, m, x, *y);
        }
    } else {
        pen.Check_Box(x + 265, *y, "Vorgabe", &m.User_Values, rest);
    }
    pen.Text(x, *y + line_height, "Kennung", pen.Label());
    Add_Text_Field_to_View_Area(area, x + List_X, *y + line_height, m.Name, Font_Normal(), pen.Label(), rest);
    Set_Text_Field_Width(area, Steel_Material_Name_Length);
    *y += 2 * line_height;
    if (m.User_Values == 1 && m.Kind <= MATERIAL_ALUMINIUM) {
        User_Strength_Rows(pen, material, x, y, line_height, gap);
    }
    Constant_Rows(pen, material, x, y, line_height, mask);
    Take_Enable_Flag(active != 0);
    // Every call uses up a slot, whatever the kind of material. After slot 29 the count returns to
    // 0, so up to 30 fragments in a row have slots of their own.
    Steel_Grade_Fields_Slot = (Steel_Grade_Fields_Slot + 1) % Grade_Slots;
}

void Add_Steel_Grade_Fields_by_Thickness(STEEL_MATERIAL* material, int area, int x, int* y, int line_height, int gap,
                                         int unused, int active, int label_colour, int mask)
{
    // The setting travels through a file variable, not an argument; restoring the earlier value
    // keeps later plain calls on the single pair of strengths.
    const bool previous = By_Thickness;
    By_Thickness = true;
    Add_Steel_Grade_Fields(material, area, x, y, line_height, gap, unused, active, label_colour, mask);
    By_Thickness = previous;
}

namespace {

// Must equal the number of names below, which also sets the range of Grade_Index for concrete.
constexpr int Concrete_Grade_Count = 20;
CHOICE_ENTRY Concrete_Entries[Concrete_Grade_Count];

void Build_Concrete_List()
{
    static bool built = false;
    // The list is filled once and its colours come from that first call; it is not greyed for an
    // inactive fragment, where only the flag locks it.
    if (built) {
        return;
    }
    // The old DIN grades first, in leader grey, then the classes of EN 1992-1-1 Table 3.1.
    static const char* const Names[Concrete_Grade_Count] = {" B15",    " B25",    " B35",    " B45",     " B55",
                                                            " C12/15", " C16/20", " C20/25", " C25/30",  " C30/37",
                                                            " C35/45", " C40/50", " C45/55", " C50/60",  " C55/67",
                                                            " C60/75", " C70/85", " C80/95", " C90/105", " C100/115"};
    constexpr int Old_Grades = 5;
    for (int i = 0; i < Concrete_Grade_Count; ++i) {
        Concrete_Entries[i] = {i < Old_Grades ? GUI_Colour_Table.grey : GUI_Colour_Table.black, Names[i]};
    }
    built = true;
}

} // namespace

// Uses Grade_Index directly as the list position: 0 to 4 are the old grades, 5 is C12/15 and 8 is
// C25/30. *y moves on by one line, or by two when the user's strength is shown.
void Add_Concrete_Grade_Fields(STEEL_MATERIAL* material, int area, int x, int* y, int label_width, int line_height,
                               int unused, int active)
{
    (void)unused;
    Build_Concrete_List();
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, active, GUI_Colour_Table.black);
    STEEL_MATERIAL& m = *material;
    pen.Text(x, *y, "Betongüte", pen.Label());
    Add_Choice_List_to_View_Area(area, x + label_width, *y, Concrete_Entries, Font_Normal(), 7, Concrete_Grade_Count,
                                 &m.Grade_Index, Take_Enable_Flag(active != 0 && m.User_Values != 1));
    // The switch has a slot of its own, so it stays usable while it locks the list.
    pen.Check_Box(x + label_width + 130, *y, "Vorgabe", &m.User_Values, Take_Enable_Flag(active != 0));
    if (m.User_Values == 1) {
        *y += line_height;
        pen.Text(x + 20, *y, "char. Druckfestigkeit", pen.Label());
        pen.Symbol(x + Symbol_X, *y, "f", "ck", 6);
        pen.Number(x + Field_X, *y, &m.Fy, "%6.1f", Take_Enable_Flag(active != 0),
                   Clamp_to_Field_Range<steel_material_field_ranges::Yield_Strength>, pen.Label());
        pen.Text(x + Unit_X, *y, "N/mm²", pen.Unit());
    }
    *y += line_height;
}
