/*
 * Holds the plate tables as constant column lists and carries FE results through to printed lines.
 * Active_Rows or Envelope_Rows gather items through an access struct, Survey_of condenses them,
 * and Write_Head_Rows and Write_Rows print the columns a caller has picked. One value number links
 * these stages: it selects the value in a record, its place in the SURVEY arrays and the column
 * that shows it. The survey has to be taken before columns are chosen or cells written, and the
 * results must stay unchanged while rows point into them.
 */
#pragma once
// The layout of the plate tables of the FE results: their columns at the nodes and at the elements, the survey of
// a set of rows (presence and extremes of every value), the marks of a column and the head and value rows.

#include "end_plate/fe_results/fe_plate_tables.h"
#include "end_plate/fe_results/fe_result_access.h"
#include "end_plate/fe_results/fe_result_tables.h"
#include "end_plate/fe_results/fe_table_parts.h"
#include "report/tables/table_cells.h"
#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace fe_tables {

inline constexpr double Presence_Limit = 0.001; // a value counts as present above this magnitude
inline constexpr double Survey_Start = 1e20;
// Separates close values of the plastic and utilisation columns: with a maximum of 0.8500, a row
// at 0.8495 would still count as the maximum under a tolerance of 0.001, but not under this one.
inline constexpr double Fine_Mark_Tolerance = 0.0001;
inline constexpr double Mm_per_cm = 10.0;

/// Which extremes mark a cell of the column.
enum class MARKS
{
    None,
    Min_Max,  ///< the survey's minimum (lowered for u_z and b_z) and maximum
    Zero_Max, ///< 0 and the maximum
    U_p_Max,  ///< the largest U_p
};

/// Boundary groups of the node table (k1 to k6) and of the element table (k1 to k3).
enum GROUP : int
{
    // Such a column adds nothing to the boundaries. The negative number cannot index the group
    // counters, so it has to be tested first, as Boundaries does.
    No_Group = -1,
    Group_1 = 0,
    Group_2,
    Group_3,
    Group_4,
    Group_5,
    Group_6,
    Group_Count,
};

// One entry steers a column from choice to print: value, bit and intermediate_only decide in
// Shown_Columns whether it appears, header, unit and cell print it, and symbol names it in the
// legend. The lists below are filled by position, so the order of the fields must match them.
struct PLATE_COLUMN
{
    int value; ///< value number of the site
    int bit;   ///< FE_TABLE_FLAG of the column
    bool intermediate_only;
    const char* symbol;
    // Header and unit are printed with no separator between columns, so their padding alone keeps
    // the two head rows in line with the cells.
    const char* header;
    const char* unit;
    CELL cell;
    MARKS marks;
    GROUP group;
    bool value_column;  ///< counts for the page-column line
    bool overload_mark; ///< the utilisation mark behind the cell ("> 1", or the tolerance)
};

using enum CELL;
using enum MARKS;

// Eight blanks, the width Boundaries reckons for a plastic or utilisation column of the node
// table; a shorter text would shift the units to its right.
inline constexpr const char* Unit_None = "        ";

// clang-format off
inline constexpr PLATE_COLUMN Node_Columns[] = {
    {Node_u_z, FE_Table_Deflection, false, "u╬\\z╬r", "     u╬\\z╬r  ", "     mm  ", Extreme_3, Min_Max, Group_1, true, false},
    {Node_b_z, FE_Table_Contact_Pressure, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Extreme_2, Min_Max, Group_1, true, false},
    {Node_m_xx, FE_Table_Moments, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_m_yy, FE_Table_Moments, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_m_xy, FE_Table_Moments, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_q_x, FE_Table_Shear, false, "q╬\\x╬r", "      q╬\\x╬r  ", "      kN/m", Wide_Extreme_2, Min_Max, Group_2, true, false},
    {Node_q_y, FE_Table_Shear, false, "q╬\\y╬r", "      q╬\\y╬r  ", "      kN/m", Wide_Extreme_2, Min_Max, Group_2, true, false},
    {Node_m_1, FE_Table_Principal_Moments, false, "m╬\\1╬r", "     m╬\\1╬r  ", "    kNm/m", Extreme_2, Min_Max, Group_3, true, false},
    {Node_m_2, FE_Table_Principal_Moments, false, "m╬\\2╬r", "     m╬\\2╬r  ", "    kNm/m", Extreme_2, Min_Max, Group_3, true, false},
    {Node_q_1, FE_Table_Principal_Shear, false, "q╬\\1╬r", "     q╬\\1╬r  ", "     kN/m", Extreme_2, Zero_Max, Group_3, true, false},
    {Node_Sigma_x, FE_Table_Stresses, false, "╠╬\\x╬r", "     ╠╬\\x╬r  ", "    N/mm²", Plain_2, None, Group_4, true, false},
    {Node_Tau, FE_Table_Stresses, false, "Í", "     Í   ", "    N/mm²", Plain_2, None, Group_4, true, false},
    {Node_Sigma_v, FE_Table_Stresses, false, "╠╬\\v╬r", "     ╠╬\\v╬r  ", "    N/mm²", Plain_2, None, Group_4, true, false},
    {Node_Sigma_z, FE_Table_Stresses, false, "╠╬\\z╬r", "     ╠╬\\z╬r  ", "    N/mm²", Plain_2, None, Group_4, true, false},
    {Node_Epsilon_pl, FE_Table_Plastic_Strain, false, "¥╬\\pl╬r", "    ¥╬\\pl╬r ", "    \x89   ", Plain_3, None, Group_5, true, false},
    {Node_Xi_pl, FE_Table_Plastic_Section, false, "Ð╬\\pl╬r", "    Ð╬\\pl╬r ", Unit_None, Plain_3, None, Group_5, true, false},
    {Node_U_Tau, FE_Table_Plate_Utilisation, true, "U╬\\Í╬r", "    U╬\\Í╬r  ", Unit_None, Utilisation, U_p_Max, Group_6, true, false},
    {Node_U_Epsilon, FE_Table_Plate_Utilisation, true, "U╬\\¥╬r", "    U╬\\¥╬r  ", Unit_None, Utilisation, U_p_Max, Group_6, true, false},
    {Node_U_Sigma, FE_Table_Plate_Utilisation, true, "U╬\\╠╬r", "    U╬\\╠╬r  ", Unit_None, Utilisation, U_p_Max, Group_6, true, false},
    {Node_U_bz, FE_Table_Plate_Utilisation, true, "U╬\\bz╬r", "    U╬\\bz╬r ", Unit_None, Utilisation, U_p_Max, No_Group, false, false},
    {Node_U_p, FE_Table_Plate_Utilisation, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, Group_6, true, true},
};

// Here b_z stands behind the shear forces in a group of its own, while the node table pairs it
// with u_z. U_p belongs to no group and is no value column, so it changes neither the boundaries
// nor the page-column decision.
inline constexpr PLATE_COLUMN Element_Columns[] = {
    {Element_u_z, FE_Table_Deflection, false, "u╬\\z╬r", "     u╬\\z╬r  ", "      mm ", Extreme_3, Min_Max, Group_1, true, false},
    {Element_m_xx, FE_Table_Moments, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_m_yy, FE_Table_Moments, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_m_xy, FE_Table_Moments, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_q_x, FE_Table_Shear, false, "q╬\\x╬r", "      q╬\\x╬r  ", "      kN/m", Wide_Extreme_2, Min_Max, Group_1, true, false},
    {Element_q_y, FE_Table_Shear, false, "q╬\\y╬r", "      q╬\\y╬r  ", "      kN/m", Wide_Extreme_2, Min_Max, Group_1, true, false},
    {Element_b_z, FE_Table_Contact_Pressure, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Extreme_2, Min_Max, Group_2, true, false},
    {Element_Sigma_x, FE_Table_Stresses, false, "╠╬\\x╬r", "     ╠╬\\x╬r  ", "    N/mm²", Plain_2, None, Group_3, true, false},
    {Element_Tau, FE_Table_Stresses, false, "Í", "     Í   ", "    N/mm²", Plain_2, None, Group_3, true, false},
    {Element_Sigma_v, FE_Table_Stresses, false, "╠╬\\v╬r", "     ╠╬\\v╬r  ", "    N/mm²", Plain_2, None, Group_3, true, false},
    {Element_U_p, FE_Table_Plate_Utilisation, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, No_Group, false, true},
};

/// The envelope tables: fixed columns, never underlined but U_p.
inline constexpr PLATE_COLUMN Envelope_Node_Columns[] = {
    {Node_u_z, 0, false, "u╬\\z╬r", "     u╬\\z╬r  ", "     mm  ", Plain_3, None, No_Group, false, false},
    {Node_b_z, 0, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Plain_2, None, No_Group, false, false},
    {Node_m_xx, 0, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Node_m_yy, 0, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Node_m_xy, 0, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Node_q_x, 0, false, "q╬\\x╬r", "      q╬\\x╬r  ", "      kN/m", Wide_Plain_2, None, No_Group, false, false},
    {Node_q_y, 0, false, "q╬\\y╬r", "      q╬\\y╬r  ", "      kN/m", Wide_Plain_2, None, No_Group, false, false},
    {Node_U_p, 0, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, No_Group, false, true},
};

// With bit 0 these columns fail the flag test of Shown_Columns for any request, so that selection
// cannot be applied to the envelope lists.
inline constexpr PLATE_COLUMN Envelope_Element_Columns[] = {
    {Element_u_z, 0, false, "u╬\\z╬r", "     u╬\\z╬r  ", "     mm  ", Plain_3, None, No_Group, false, false},
    {Element_m_xx, 0, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Element_m_yy, 0, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Element_m_xy, 0, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Element_q_x, 0, false, "q╬\\x╬r", "      q╬\\x╬r  ", "      kN/m", Wide_Plain_2, None, No_Group, false, false},
    {Element_q_y, 0, false, "q╬\\y╬r", "      q╬\\y╬r  ", "      kN/m", Wide_Plain_2, None, No_Group, false, false},
    {Element_b_z, 0, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Plain_2, None, No_Group, false, false},
    {Element_U_p, 0, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, No_Group, false, true},
};
// clang-format on

/// The order in which the governing rows test the columns; the fine tolerance applies from ε_pl on.
inline constexpr int Node_Governing_Order[] = {
    Node_u_z, Node_m_xx, Node_m_yy,       Node_m_xy,  Node_q_x,   Node_q_y,       Node_m_1,     Node_m_2,
    Node_q_1, Node_b_z,  Node_Epsilon_pl, Node_Xi_pl, Node_U_Tau, Node_U_Epsilon, Node_U_Sigma, Node_U_p};
// The stresses are left out because they carry no marks and could never bring a row into the
// governing list.
inline constexpr int Element_Governing_Order[] = {Element_u_z, Element_m_xx, Element_m_yy, Element_m_xy,
                                                  Element_q_x, Element_q_y,  Element_b_z,  Element_U_p};

/// The columns and texts of one site.
struct SITE
{
    std::span<const PLATE_COLUMN> columns;
    std::span<const int> governing_order;
    int u_z, b_z, m_xx, q_x, u_p; ///< value numbers of the columns that decide whether a table is written
    int first_fine_column;        ///< value number from which the governing rows use the fine tolerance
};

// Filled by position, and the six numbers share one type: two swapped entries would still compile
// and test the wrong column.
inline constexpr SITE Node_Site = {Node_Columns, Node_Governing_Order, Node_u_z, Node_b_z, Node_m_xx, Node_q_x,
                                   Node_U_p,     Node_Epsilon_pl};
// -1 equals no value number, so Governing_Rows keeps the coarse tolerance for all element columns.
inline constexpr SITE Element_Site = {
    Element_Columns, Element_Governing_Order, Element_u_z, Element_b_z, Element_m_xx, Element_q_x, Element_U_p, -1};

// Sizes the survey arrays for both sites. Survey_of indexes them unchecked, so the element records
// must not hold more values than the node records.
inline constexpr int Max_Values = FE_Node_Value_Count;

/// Texts that differ between the node and the element tables.
struct TABLE_FORM
{
    const char* number_header;
    const char* x_header;
    const char* y_header;
    const char* number_unit;
    const char* number_format;
    const char* coordinates_legend;
};

// Number header, unit and format must have equal widths: 6 characters for nodes, 5 for elements.
// With two coordinates of 7 characters the value columns start after 6 + 7 + 7 = 20 or 5 + 7 + 7 =
// 19 characters, which is where the starts 19.5 and 18.5 in Boundaries come from.
inline constexpr TABLE_FORM Node_Form = {" Kno  ", "    x  ", "    y  ", "      ", " %-5d", "x,y: Knotenkoordinaten"};
inline constexpr TABLE_FORM Element_Form = {
    " Ele ", "    x╬\\m╬r ", "    y╬\\m╬r ", "     ", " %-4d", "x╬\\m╬r,y╬\\m╬r: Koordinaten des Elementmittelpunkts"};

/// Presence and extremes of every value over the active items of one combination.
struct SURVEY
{
    std::array<bool, Max_Values> present{};
    std::array<double, Max_Values> min{};
    std::array<double, Max_Values> max{};
    SURVEY()
    {
        // Any value of usual size replaces these starts. Without rows the minimum stays at 1e20
        // and the maximum at -1e20, but present is false everywhere, so Shown_Columns picks no
        // column and the starts are never printed.
        min.fill(Survey_Start);
        max.fill(-Survey_Start);
    }
};

/// Reads one site of the result block: the nodes or the elements.
struct NODE_ACCESS
{
    using VALUES = FE_NODE_VALUES;
    static int Count(const END_PLATE_FE_RESULTS& r)
    {
        // The smaller of the stored count and the real size keeps the row loops inside the vector
        // when the two disagree. The accessors below that take k do not check it again.
        return std::min(r.Node_Result_Count, int(r.Node_Results.size()));
    }
    static const VALUES* Values(const END_PLATE_FE_RESULTS& r, int c, int k) { return Get_Node_Values(r, c, k); }
    static const VALUES& Envelope(const END_PLATE_FE_RESULTS& r, int k) { return r.Node_Results[size_t(k)].Envelope; }
    static double X(const END_PLATE_FE_RESULTS& r, int k) { return r.Node_Results[size_t(k)].X; }
    static double Y(const END_PLATE_FE_RESULTS& r, int k) { return r.Node_Results[size_t(k)].Y; }
};

struct ELEMENT_ACCESS
{
    using VALUES = FE_ELEMENT_VALUES;
    static int Count(const END_PLATE_FE_RESULTS& r)
    {
        return std::min(r.Element_Result_Count, int(r.Element_Results.size()));
    }
    static const VALUES* Values(const END_PLATE_FE_RESULTS& r, int c, int k) { return Get_Element_Values(r, c, k); }
    static const VALUES& Envelope(const END_PLATE_FE_RESULTS& r, int k)
    {
        return r.Element_Results[size_t(k)].Envelope;
    }
    static double X(const END_PLATE_FE_RESULTS& r, int k) { return r.Element_Results[size_t(k)].X; }
    static double Y(const END_PLATE_FE_RESULTS& r, int k) { return r.Element_Results[size_t(k)].Y; }
};

/// One row of a table: the item (0-based), its position in cm and its values.
template <class VALUES>
struct ROW
{
    int index = 0;
    double x = 0.0, y = 0.0;
    // Points into the result block and is not owned, so copying a row into a governing list is
    // cheap, but no row may outlive the results.
    const VALUES* values = nullptr;
};

// ACCESS cannot be deduced through this alias, hence the explicit argument in calls such as
// Active_Rows<ACCESS>; the functions taking vectors of ROW<VALUES> deduce VALUES instead.
template <class ACCESS>
using ROWS = std::vector<ROW<typename ACCESS::VALUES>>;

/// The rows of the active items of combination c.
template <class ACCESS>
ROWS<ACCESS> Active_Rows(const END_PLATE_FE_RESULTS& r, int c)
{
    ROWS<ACCESS> rows;
    for (int k = 0; k < ACCESS::Count(r); ++k) {
        const auto* v = ACCESS::Values(r, c, k);
        // The null test has to come first because the second test dereferences. An accepted item
        // keeps its k, so if the second item is skipped the printed numbers run 1, 3.
        if (v != nullptr && Is_FE_Record_Active(*v))
            rows.push_back({k, ACCESS::X(r, k), ACCESS::Y(r, k), v});
    }
    return rows;
}

/// The rows of the envelope records that hold values.
template <class ACCESS>
ROWS<ACCESS> Envelope_Rows(const END_PLATE_FE_RESULTS& r)
{
    ROWS<ACCESS> rows;
    for (int k = 0; k < ACCESS::Count(r); ++k) {
        if (Has_FE_Values(ACCESS::Envelope(r, k)))
            rows.push_back({k, ACCESS::X(r, k), ACCESS::Y(r, k), &ACCESS::Envelope(r, k)});
    }
    return rows;
}

template <class VALUES>
SURVEY Survey_of(const std::vector<ROW<VALUES>>& rows)
{
    SURVEY s;
    for (const ROW<VALUES>& row : rows) {
        // Covers the values no column shows as well, since the U_p maximum also serves as the mark
        // of the other utilisation columns.
        for (int v = 0; v < FE_Value_Count(row.values); ++v) {
            const double x = Get_FE_Value(*row.values, v);
            s.present[size_t(v)] = s.present[size_t(v)] || std::fabs(x) > Presence_Limit;
            s.min[size_t(v)] = std::min(s.min[size_t(v)], x);
            s.max[size_t(v)] = std::max(s.max[size_t(v)], x);
        }
    }
    return s;
}

/// The marks of a column: the extremes a cell is compared with.
struct COLUMN_MARKS
{
    double min, max;
};

// The utilisation columns are all measured against the largest U_p, not against their own maximum.
// If that is 0.87, a partial utilisation of 0.87 lies at the mark and shows which part governs,
// while a column whose own maximum is 0.45 has no value at it. Unmarked columns get 0 and 0, which
// Governing_Rows does not use.
inline COLUMN_MARKS Marks_of(const PLATE_COLUMN& c, const SURVEY& s, int u_p)
{
    switch (c.marks) {
    case Min_Max:
        return {s.min[size_t(c.value)], s.max[size_t(c.value)]};
    case Zero_Max:
        return {0.0, s.max[size_t(c.value)]};
    case U_p_Max:
        return {s.max[size_t(u_p)], s.max[size_t(u_p)]};
    case None:
        break;
    }
    return {0.0, 0.0};
}

inline void Write_Head_Rows(std::FILE* file, const TABLE_FORM& form, const std::vector<const PLATE_COLUMN*>& columns)
{
    Print_OLI_Record(file, "%s%s%s", form.number_header, form.x_header, form.y_header);
    for (const PLATE_COLUMN* c : columns)
        Print_OLI_Record(file, "%s", c->header);
    // The leading line break ends the header row, which is left open because its columns are
    // printed one by one.
    Print_OLI_Record(file, "\n%s    mm     mm ", form.number_unit);
    for (const PLATE_COLUMN* c : columns)
        Print_OLI_Record(file, "%s", c->unit);
    Print_OLI_Record(file, "\n");
}

// The survey need not belong to the rows given: for a governing list it still covers all active
// items, so the marks stay those of the whole plate. u_p is the value number of U_p, not a
// utilisation.
template <class VALUES>
void Write_Rows(std::FILE* file, const TABLE_FORM& form, const std::vector<ROW<VALUES>>& rows,
                const std::vector<const PLATE_COLUMN*>& columns, const SURVEY& s, int u_p)
{
    for (const ROW<VALUES>& row : rows) {
        Print_OLI_Record(file, form.number_format, row.index + 1);
        Print_OLI_Record(file, "%7.1lf%7.1lf", row.x * Mm_per_cm, row.y * Mm_per_cm);
        for (const PLATE_COLUMN* c : columns) {
            const double v = Get_FE_Value(*row.values, c->value);
            const COLUMN_MARKS m = Marks_of(*c, s, u_p);
            Write_Cell(file, c->cell, m.min, m.max, v);
            // Has to follow its cell before the next column is printed; in the lists above only
            // U_p asks for it.
            if (c->overload_mark)
                Write_OLI_Utilisation_Mark(file, v);
        }
        Print_OLI_Record(file, "\n");
    }
}

} // namespace fe_tables
