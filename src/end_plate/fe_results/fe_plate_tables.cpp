// The plate tables of the FE results.

#include "end_plate/fe_results/fe_plate_tables.h"

#include "end_plate/fe_results/fe_result_access.h"
#include "end_plate/fe_results/fe_result_tables.h"
#include "end_plate/fe_results/fe_table_parts.h"
#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace fe_tables {

namespace {

constexpr double Presence_Limit = 0.001; // a value counts as present above this magnitude
constexpr double Survey_Start = 1e20;
constexpr double Lift_Limit = 0.001; // a smaller minimum of u_z or b_z marks no cell
constexpr double Mark_Tolerance = 0.001;
constexpr double Fine_Mark_Tolerance = 0.0001;
constexpr double Smallest_Envelope_U_p = 0.01;
constexpr int Most_Governing_Rows = 15; // a governing list of more rows may break into page columns
constexpr int Widest_Single_Column = 9; // value columns + 3 up to this fit one page column
constexpr double Mm_per_cm = 10.0;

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
    No_Group = -1,
    Group_1 = 0,
    Group_2,
    Group_3,
    Group_4,
    Group_5,
    Group_6,
    Group_Count,
};

struct PLATE_COLUMN
{
    int value; ///< value number of the site
    int bit;   ///< FE_TABLE_FLAG of the column
    bool intermediate_only;
    const char* symbol;
    const char* header;
    const char* unit;
    CELL cell;
    MARKS marks;
    GROUP group;
    bool value_column;  ///< counts for the page-column line
    bool overload_mark; ///< "> 1" behind the cell
};

using enum CELL;
using enum MARKS;

constexpr const char* Unit_None = "        ";

// clang-format off
constexpr PLATE_COLUMN Node_Columns[] = {
    {Node_u_z, FE_Table_Deflection, false, "u╬\\z╬r", "     u╬\\z╬r  ", "     mm  ", Extreme_3, Min_Max, Group_1, true, false},
    {Node_b_z, FE_Table_Contact_Pressure, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Extreme_2, Min_Max, Group_1, true, false},
    {Node_m_xx, FE_Table_Moments, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_m_yy, FE_Table_Moments, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_m_xy, FE_Table_Moments, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_q_x, FE_Table_Shear, false, "q╬\\x╬r", "     q╬\\x╬r  ", "     kN/m", Extreme_2, Min_Max, Group_2, true, false},
    {Node_q_y, FE_Table_Shear, false, "q╬\\y╬r", "     q╬\\y╬r  ", "     kN/m", Extreme_2, Min_Max, Group_2, true, false},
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

constexpr PLATE_COLUMN Element_Columns[] = {
    {Element_u_z, FE_Table_Deflection, false, "u╬\\z╬r", "     u╬\\z╬r  ", "      mm ", Extreme_3, Min_Max, Group_1, true, false},
    {Element_m_xx, FE_Table_Moments, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_m_yy, FE_Table_Moments, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_m_xy, FE_Table_Moments, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_q_x, FE_Table_Shear, false, "q╬\\x╬r", "     q╬\\x╬r  ", "     kN/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_q_y, FE_Table_Shear, false, "q╬\\y╬r", "     q╬\\y╬r  ", "     kN/m", Extreme_2, Min_Max, Group_1, true, false},
    {Element_b_z, FE_Table_Contact_Pressure, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Extreme_2, Min_Max, Group_2, true, false},
    {Element_Sigma_x, FE_Table_Stresses, false, "╠╬\\x╬r", "     ╠╬\\x╬r  ", "    N/mm²", Plain_2, None, Group_3, true, false},
    {Element_Tau, FE_Table_Stresses, false, "Í", "     Í   ", "    N/mm²", Plain_2, None, Group_3, true, false},
    {Element_Sigma_v, FE_Table_Stresses, false, "╠╬\\v╬r", "     ╠╬\\v╬r  ", "    N/mm²", Plain_2, None, Group_3, true, false},
    {Element_U_p, FE_Table_Plate_Utilisation, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, No_Group, false, true},
};

/// The envelope tables: fixed columns, never underlined but U_p.
constexpr PLATE_COLUMN Envelope_Node_Columns[] = {
    {Node_u_z, 0, false, "u╬\\z╬r", "     u╬\\z╬r  ", "     mm  ", Plain_3, None, No_Group, false, false},
    {Node_b_z, 0, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Plain_2, None, No_Group, false, false},
    {Node_m_xx, 0, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Node_m_yy, 0, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Node_m_xy, 0, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Node_q_x, 0, false, "q╬\\x╬r", "     q╬\\x╬r  ", "     kN/m", Plain_2, None, No_Group, false, false},
    {Node_q_y, 0, false, "q╬\\y╬r", "     q╬\\y╬r  ", "     kN/m", Plain_2, None, No_Group, false, false},
    {Node_U_p, 0, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, No_Group, false, true},
};

constexpr PLATE_COLUMN Envelope_Element_Columns[] = {
    {Element_u_z, 0, false, "u╬\\z╬r", "     u╬\\z╬r  ", "     mm  ", Plain_3, None, No_Group, false, false},
    {Element_m_xx, 0, false, "m╬\\xx╬r", "     m╬\\xx╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Element_m_yy, 0, false, "m╬\\yy╬r", "     m╬\\yy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Element_m_xy, 0, false, "m╬\\xy╬r", "     m╬\\xy╬r ", "    kNm/m", Plain_2, None, No_Group, false, false},
    {Element_q_x, 0, false, "q╬\\x╬r", "     q╬\\x╬r  ", "     kN/m", Plain_2, None, No_Group, false, false},
    {Element_q_y, 0, false, "q╬\\y╬r", "     q╬\\y╬r  ", "     kN/m", Plain_2, None, No_Group, false, false},
    {Element_b_z, 0, false, "b╬\\z╬r", "     b╬\\z╬r  ", "    N/mm²", Plain_2, None, No_Group, false, false},
    {Element_U_p, 0, false, "U╬\\p╬r", "    U╬\\p╬r  ", Unit_None, Utilisation, U_p_Max, No_Group, false, true},
};
// clang-format on

/// The order in which the governing rows test the columns; the fine tolerance applies from ε_pl on.
constexpr int Node_Governing_Order[] = {
    Node_u_z, Node_m_xx, Node_m_yy,       Node_m_xy,  Node_q_x,   Node_q_y,       Node_m_1,     Node_m_2,
    Node_q_1, Node_b_z,  Node_Epsilon_pl, Node_Xi_pl, Node_U_Tau, Node_U_Epsilon, Node_U_Sigma, Node_U_p};
constexpr int Element_Governing_Order[] = {Element_u_z, Element_m_xx, Element_m_yy, Element_m_xy,
                                           Element_q_x, Element_q_y,  Element_b_z,  Element_U_p};

/// The columns and texts of one site.
struct SITE
{
    std::span<const PLATE_COLUMN> columns;
    std::span<const int> governing_order;
    int u_z, b_z, m_xx, q_x, u_p; ///< value numbers of the columns that decide whether a table is written
    int first_fine_column;        ///< value number from which the governing rows use the fine tolerance
};

constexpr SITE Node_Site = {Node_Columns, Node_Governing_Order, Node_u_z, Node_b_z, Node_m_xx, Node_q_x,
                            Node_U_p,     Node_Epsilon_pl};
constexpr SITE Element_Site = {
    Element_Columns, Element_Governing_Order, Element_u_z, Element_b_z, Element_m_xx, Element_q_x, Element_U_p, -1};

constexpr int Max_Values = FE_Node_Value_Count;

/// Presence and extremes of every value over the active items of one combination.
struct SURVEY
{
    std::array<bool, Max_Values> present{};
    std::array<double, Max_Values> min{};
    std::array<double, Max_Values> max{};
    SURVEY()
    {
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
    const VALUES* values = nullptr;
};

template <class ACCESS>
using ROWS = std::vector<ROW<typename ACCESS::VALUES>>;

/// The rows of the active items of combination c.
template <class ACCESS>
ROWS<ACCESS> Active_Rows(const END_PLATE_FE_RESULTS& r, int c)
{
    ROWS<ACCESS> rows;
    for (int k = 0; k < ACCESS::Count(r); ++k) {
        const auto* v = ACCESS::Values(r, c, k);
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
    for (int k = 0; k < ACCESS::Count(r); ++k)
        if (Has_FE_Values(ACCESS::Envelope(r, k)))
            rows.push_back({k, ACCESS::X(r, k), ACCESS::Y(r, k), &ACCESS::Envelope(r, k)});
    return rows;
}

template <class VALUES>
SURVEY Survey_of(const std::vector<ROW<VALUES>>& rows)
{
    SURVEY s;
    for (const ROW<VALUES>& row : rows)
        for (int v = 0; v < FE_Value_Count(row.values); ++v) {
            const double x = Get_FE_Value(*row.values, v);
            s.present[size_t(v)] = s.present[size_t(v)] || std::fabs(x) > Presence_Limit;
            s.min[size_t(v)] = std::min(s.min[size_t(v)], x);
            s.max[size_t(v)] = std::max(s.max[size_t(v)], x);
        }
    return s;
}

/// A minimum of u_z or b_z below 0.001 marks nothing: only a plate that lifts (or is pressed) everywhere has its
/// smallest value underlined.
void Lower_Small_Minimum(SURVEY& s, int value)
{
    if (s.min[size_t(value)] < Lift_Limit)
        s.min[size_t(value)] -= 1.0;
}

/// The columns shown: switched on and present.
std::vector<const PLATE_COLUMN*> Shown_Columns(const SITE& site, const SURVEY& s, const PLATE_TABLE_REQUEST& q)
{
    std::vector<const PLATE_COLUMN*> shown;
    for (const PLATE_COLUMN& c : site.columns)
        if ((q.flags & c.bit) != 0 && s.present[size_t(c.value)] && (!c.intermediate_only || q.intermediate))
            shown.push_back(&c);
    return shown;
}

bool Is_Shown(const std::vector<const PLATE_COLUMN*>& shown, int value)
{
    return std::any_of(shown.begin(), shown.end(), [value](const PLATE_COLUMN* c) { return c->value == value; });
}

/// The marks of a column: the extremes a cell is compared with.
struct COLUMN_MARKS
{
    double min, max;
};

COLUMN_MARKS Marks_of(const PLATE_COLUMN& c, const SURVEY& s, int u_p)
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

/// The governing rows: for each shown column in the test order the first row at each of its marks.
template <class VALUES>
std::vector<ROW<VALUES>> Governing_Rows(const std::vector<ROW<VALUES>>& rows, const SITE& site,
                                        const std::vector<const PLATE_COLUMN*>& shown, const SURVEY& s)
{
    struct OPEN_MARK
    {
        int value;
        double at;
        double tolerance;
        bool taken = false;
    };
    std::vector<OPEN_MARK> marks;
    bool fine = false;
    for (const int value : site.governing_order) {
        fine = fine || value == site.first_fine_column;
        const double tolerance = fine ? Fine_Mark_Tolerance : Mark_Tolerance;
        if (!Is_Shown(shown, value))
            continue;
        const PLATE_COLUMN& c =
            **std::find_if(shown.begin(), shown.end(), [value](const PLATE_COLUMN* x) { return x->value == value; });
        const COLUMN_MARKS m = Marks_of(c, s, site.u_p);
        if (c.marks == Min_Max)
            marks.push_back({value, m.min, tolerance});
        if (c.marks != None)
            marks.push_back({value, m.max, tolerance});
    }
    std::vector<ROW<VALUES>> listed;
    for (const ROW<VALUES>& row : rows)
        for (OPEN_MARK& mark : marks)
            if (!mark.taken && std::fabs(Get_FE_Value(*row.values, mark.value) - mark.at) < mark.tolerance) {
                mark.taken = true;
                listed.push_back(row);
                break;
            }
    return listed;
}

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

constexpr TABLE_FORM Node_Form = {" Kno  ", "    x  ", "    y  ", "      ", " %-5d", "x,y: Knotenkoordinaten"};
constexpr TABLE_FORM Element_Form = {" Ele ", "    x╬\\m╬r ", "    y╬\\m╬r ",
                                     "     ", " %-4d",        "x╬\\m╬r,y╬\\m╬r: Koordinaten des Elementmittelpunkts"};

void Write_Head_Rows(std::FILE* file, const TABLE_FORM& form, const std::vector<const PLATE_COLUMN*>& columns)
{
    Print_OLI_Record(file, "%s%s%s", form.number_header, form.x_header, form.y_header);
    for (const PLATE_COLUMN* c : columns)
        Print_OLI_Record(file, "%s", c->header);
    Print_OLI_Record(file, "\n%s    mm     mm ", form.number_unit);
    for (const PLATE_COLUMN* c : columns)
        Print_OLI_Record(file, "%s", c->unit);
    Print_OLI_Record(file, "\n");
}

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
            if (c->overload_mark)
                Write_Overload_Mark(file, v);
        }
        Print_OLI_Record(file, "\n");
    }
}

/// Positions after the item number, around the coordinates and after each group of value columns: 9 characters a
/// value column, 8 for the plastic and utilisation columns of the node table.
std::vector<double> Boundaries(bool at_nodes, const std::vector<const PLATE_COLUMN*>& shown)
{
    std::array<int, Group_Count> k{};
    for (const PLATE_COLUMN* c : shown)
        if (c->group != No_Group)
            ++k[size_t(c->group)];
    if (!at_nodes) {
        const double start = 18.5;
        return {4.5, 18.4, 18.6, start + 9 * k[0], start + 9 * (k[0] + k[1]), start + 9 * (k[0] + k[1] + k[2])};
    }
    const double start = 19.5;
    const double g = start + 9 * (k[0] + k[1] + k[2] + k[3]);
    return {5.5,
            19.4,
            19.6,
            start + 9 * k[0],
            start + 9 * (k[0] + k[1]),
            start + 9 * (k[0] + k[1] + k[2]),
            g,
            g + 8 * k[4],
            g + 8 * (k[4] + k[5])};
}

int Value_Column_Count(const std::vector<const PLATE_COLUMN*>& shown)
{
    return int(std::count_if(shown.begin(), shown.end(), [](const PLATE_COLUMN* c) { return c->value_column; }));
}

const char* Plate_Table_Title(const SITE& site, const std::vector<const PLATE_COLUMN*>& shown)
{
    if (Is_Shown(shown, site.u_p))
        return "Ausnutzung der Stirnplatte";
    const bool deflection_only =
        Is_Shown(shown, site.u_z) && std::none_of(shown.begin(), shown.end(), [&](const PLATE_COLUMN* c) {
            return c->value != site.u_z &&
                   (c->bit == FE_Table_Contact_Pressure || c->bit == FE_Table_Moments || c->bit == FE_Table_Shear);
        });
    return deflection_only ? "Verformung der Stirnplatte" : "Schnittgrößen in der Stirnplatte";
}

/// The symbols of the shown columns among the values.
std::vector<const char*> Shown_Symbols(const std::vector<const PLATE_COLUMN*>& shown, std::initializer_list<int> values)
{
    std::vector<const char*> symbols;
    for (const int v : values)
        for (const PLATE_COLUMN* c : shown)
            if (c->value == v)
                symbols.push_back(c->symbol);
    return symbols;
}

void Write_Node_Legend(std::FILE* file, const std::vector<const PLATE_COLUMN*>& shown)
{
    LEGEND legend(file);
    legend.Item(Node_Form.coordinates_legend);
    const auto single = [&](int value, const char* text) {
        if (Is_Shown(shown, value))
            legend.Item(text);
    };
    single(Node_u_z, "u╬\\z╬r: Verformungen (abhebend positiv)");
    single(Node_b_z, "b╬\\z╬r: Kontaktpressungen (Druck positiv)");
    legend.Item(Symbol_List(Shown_Symbols(shown, {Node_m_xx, Node_m_yy, Node_m_xy}), "Momente"));
    legend.Item(Symbol_List(Shown_Symbols(shown, {Node_q_x, Node_q_y}), "Querkräfte"));
    legend.Item(Symbol_List(Shown_Symbols(shown, {Node_m_1, Node_m_2, Node_q_1}), "Hauptschnittgrößen"));
    legend.Item(Symbol_List(Shown_Symbols(shown, {Node_Sigma_x, Node_Tau, Node_Sigma_v, Node_Sigma_z}), "Spannungen"));
    single(Node_Epsilon_pl, "¥╬\\pl╬r: plast. Randdehnung");
    single(Node_Xi_pl, "Ð╬\\pl╬r: plast. Querschnittsausnutzung");
    single(Node_U_Tau, "U╬\\Í╬r: plast. Querkraftausnutzung");
    single(Node_U_Epsilon, "U╬\\¥╬r: plast. Dehnungsausnutzung");
    single(Node_U_Sigma, "U╬\\╠╬r: Ausnutzung aus Moment mit Querkraft");
    single(Node_U_bz, "U╬\\bz╬r: Ausnutzung aus Kontaktpressung");
    single(Node_U_p, "U╬\\p╬r: Ausnutzung der Stirnplatte");
}

void Write_Element_Legend(std::FILE* file, const std::vector<const PLATE_COLUMN*>& shown)
{
    LEGEND legend(file);
    legend.Item(Element_Form.coordinates_legend);
    if (Is_Shown(shown, Element_u_z))
        legend.Item("u╬\\z╬r: Verformungen (abhebend positiv)");
    legend.Item(Symbol_List(Shown_Symbols(shown, {Element_m_xx, Element_m_yy, Element_m_xy}), "Momente"));
    legend.Item(Symbol_List(Shown_Symbols(shown, {Element_q_x, Element_q_y}), "Querkräfte"));
    if (Is_Shown(shown, Element_b_z))
        legend.Item("b╬\\z╬r: Kontaktpressungen (Druck positiv)");
    legend.Item(Symbol_List(Shown_Symbols(shown, {Element_Sigma_x, Element_Tau, Element_Sigma_v}), "Spannungen"));
    if (Is_Shown(shown, Element_U_p))
        legend.Item("U╬\\p╬r: Ausnutzung der Stirnplatte");
}

template <class ACCESS>
void Write_Combination_Table(std::FILE* file, const END_PLATE_FE_RESULTS& r, int c, const PLATE_TABLE_REQUEST& q,
                             const SITE& site, const TABLE_FORM& form)
{
    const ROWS<ACCESS> active = Active_Rows<ACCESS>(r, c);
    SURVEY s = Survey_of(active);
    Lower_Small_Minimum(s, site.u_z);
    Lower_Small_Minimum(s, site.b_z);
    const std::vector<const PLATE_COLUMN*> shown = Shown_Columns(site, s, q);
    if (!Is_Shown(shown, site.u_z) && !Is_Shown(shown, site.b_z) && !Is_Shown(shown, site.m_xx) &&
        !Is_Shown(shown, site.q_x) && !Is_Shown(shown, site.u_p))
        return;
    ROWS<ACCESS> rows = active;
    bool governing = false;
    if ((q.flags & FE_Table_Governing_Rows) != 0) {
        ROWS<ACCESS> listed = Governing_Rows(active, site, shown, s);
        governing = !listed.empty();
        if (governing)
            rows = std::move(listed);
    }
    const char* title = Plate_Table_Title(site, shown);
    if (q.at_nodes)
        Write_Table_Heading(file, title);
    Begin_Table_Layout(file);
    if (q.at_nodes)
        Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 9");
    else
        Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n ╬H%s\n1 1 -1 -1 6", title);
    const bool one_column =
        governing && int(rows.size()) <= Most_Governing_Rows && Value_Column_Count(shown) + 3 <= Widest_Single_Column;
    if (!one_column)
        Write_Page_Column_Line(file);
    Write_Boundary_Line(file, Boundaries(q.at_nodes, shown));
    Write_Head_Rows(file, form, shown);
    Write_Rows(file, form, rows, shown, s, site.u_p);
    End_Table_Block(file);
    if (q.at_nodes)
        Write_Node_Legend(file, shown);
    else
        Write_Element_Legend(file, shown);
}

template <class ACCESS>
void Write_Envelope_Table(std::FILE* file, const END_PLATE_FE_RESULTS& r, int count, const PLATE_TABLE_REQUEST& q,
                          std::span<const PLATE_COLUMN> columns, const TABLE_FORM& form, int u_p)
{
    const ROWS<ACCESS> all = Envelope_Rows<ACCESS>(r);
    SURVEY s;
    for (const auto& row : all)
        s.max[size_t(u_p)] = std::max(s.max[size_t(u_p)], Get_FE_Value(*row.values, u_p));
    const double largest = s.max[size_t(u_p)];
    if ((q.flags & FE_Table_Plate_Utilisation) == 0 || largest < Smallest_Envelope_U_p)
        return;
    ROWS<ACCESS> rows = all;
    if ((q.flags & FE_Table_Governing_Rows) != 0) {
        const auto first = std::find_if(all.begin(), all.end(), [&](const auto& row) {
            return std::fabs(Get_FE_Value(*row.values, u_p) - largest) < Fine_Mark_Tolerance;
        });
        if (first != all.end())
            rows = {*first};
    }
    char title[160];
    std::snprintf(title, sizeof title, "Maximale Ausnutzung der Stirnplatte aus %d Lk: max U╬\\p╬r╬H mit Zugehörigen",
                  count);
    std::vector<const PLATE_COLUMN*> shown;
    for (const PLATE_COLUMN& c : columns)
        shown.push_back(&c);
    if (q.at_nodes) {
        Write_Table_Heading(file, title);
        Begin_Table_Layout(file);
        Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
        Write_Page_Column_Line(file);
        Write_Boundary_Line(file, {5.5, 19.4, 19.6, 37.5, 82.5, 82.5});
    } else {
        Begin_Table_Layout(file);
        Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n ╬H%s\n1 1 -1 -1 6", title);
        Write_Page_Column_Line(file);
        Write_Boundary_Line(file, {4.5, 18.4, 18.6, 72.5, 81.5, 81.5});
    }
    Write_Head_Rows(file, form, shown);
    Write_Rows(file, form, rows, shown, s, u_p);
    End_Table_Block(file);
    LEGEND legend(file);
    legend.Item(form.coordinates_legend);
    legend.Item("u╬\\z╬r: Verformungen (abhebend positiv)");
    if (q.at_nodes) {
        legend.Item("b╬\\z╬r: Kontaktpressungen (Druck positiv)");
        legend.Item("m╬\\xx╬r,m╬\\yy╬r,m╬\\xy╬r: Momente");
        legend.Item("q╬\\x╬r,q╬\\y╬r: Querkräfte");
    } else {
        legend.Item("m╬\\xx╬r,m╬\\yy╬r,m╬\\xy╬r: Momente");
        legend.Item("q╬\\x╬r,q╬\\y╬r: Querkräfte");
        legend.Item("b╬\\z╬r: Kontaktpressungen (Druck positiv)");
    }
    legend.Item_Numbered(6, "U╬\\p╬r: Ausnutzung der Stirnplatte");
}

} // namespace

void Write_Plate_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int combination,
                       const PLATE_TABLE_REQUEST& request)
{
    if (request.at_nodes)
        Write_Combination_Table<NODE_ACCESS>(file, results, combination, request, Node_Site, Node_Form);
    else
        Write_Combination_Table<ELEMENT_ACCESS>(file, results, combination, request, Element_Site, Element_Form);
}

void Write_Envelope_Plate_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int count,
                                const PLATE_TABLE_REQUEST& request)
{
    if (request.at_nodes)
        Write_Envelope_Table<NODE_ACCESS>(file, results, count, request, Envelope_Node_Columns, Node_Form, Node_U_p);
    else
        Write_Envelope_Table<ELEMENT_ACCESS>(file, results, count, request, Envelope_Element_Columns, Element_Form,
                                             Element_U_p);
}

} // namespace fe_tables
