// The plate tables of one combination, at the nodes or at the elements.

#include "end_plate/fe_results/fe_plate_table_layout.h"

namespace fe_tables {

namespace {

constexpr double Lift_Limit = 0.001; // a smaller minimum of u_z or b_z marks no cell
// Distance below which a row counts as lying at a mark, for the columns tested before the fine
// tolerance takes over.
constexpr double Mark_Tolerance = 0.001;
constexpr int Most_Governing_Rows = 15; // a governing list of more rows may break into page columns
constexpr int Widest_Single_Column = 9; // value columns + 3 up to this fit one page column

/// A minimum of u_z or b_z below 0.001 marks nothing: only a plate that lifts (or is pressed) everywhere has its
/// smallest value underlined.
void Lower_Small_Minimum(SURVEY& s, int value)
{
    // Moves the mark a full 1.0 below the smallest row, far outside either tolerance, so no row
    // can match it. A minimum of 0 becomes -1 and one of -0.3 becomes -1.3, while 0.25 stays and
    // is marked. Presence is not touched, so the column is still shown.
    if (s.min[size_t(value)] < Lift_Limit)
        s.min[size_t(value)] -= 1.0;
}

/// The columns shown: switched on and present.
std::vector<const PLATE_COLUMN*> Shown_Columns(const SITE& site, const SURVEY& s, const PLATE_TABLE_REQUEST& q)
{
    std::vector<const PLATE_COLUMN*> shown;
    for (const PLATE_COLUMN& c : site.columns) {
        // A column needs its flag, a value above the presence limit in some active row and, for
        // the partial utilisations, the intermediate request. The pointers lead into the constant
        // lists and stay valid.
        if ((q.flags & c.bit) != 0 && s.present[size_t(c.value)] && (!c.intermediate_only || q.intermediate))
            shown.push_back(&c);
    }
    return shown;
}

bool Is_Shown(const std::vector<const PLATE_COLUMN*>& shown, int value)
{
    return std::any_of(shown.begin(), shown.end(), [value](const PLATE_COLUMN* c) { return c->value == value; });
}

/// ε_pl and Ð_pl: their cells are never underlined, yet the governing rows keep the row of each one's maximum.
bool Lists_Its_Maximum(int value, const SITE& site)
{
    // Value numbers count per site, so the site is tested too. It is compared by address, which
    // works only while the reference leads to Node_Site itself and not to a copy.
    return &site == &Node_Site && (value == Node_Epsilon_pl || value == Node_Xi_pl);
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
        // Stands before the test for shown columns on purpose: the switch to the fine tolerance
        // must happen even when ε_pl itself is not in the table.
        fine = fine || value == site.first_fine_column;
        const double tolerance = fine ? Fine_Mark_Tolerance : Mark_Tolerance;
        if (!Is_Shown(shown, value))
            continue;
        // The search cannot fail here, because Is_Shown has just found the column.
        const PLATE_COLUMN& c =
            **std::find_if(shown.begin(), shown.end(), [value](const PLATE_COLUMN* x) { return x->value == value; });
        const COLUMN_MARKS m = Marks_of(c, s, site.u_p);
        if (c.marks == Min_Max)
            marks.push_back({value, m.min, tolerance});
        if (c.marks != None)
            marks.push_back({value, m.max, tolerance});
        else if (Lists_Its_Maximum(value, site))
            marks.push_back({value, s.max[size_t(value)], tolerance}); // cells plain, but its largest row is listed
    }
    // The rows are walked in item order, so the list keeps that order whatever the order of the
    // marks. A row takes the first open mark it meets and then stops, which lists it once even if
    // it holds several extremes; its other marks stay open for later rows with an equal value. A
    // mark that no row reaches, such as a lowered minimum, adds nothing.
    std::vector<ROW<VALUES>> listed;
    for (const ROW<VALUES>& row : rows) {
        for (OPEN_MARK& mark : marks) {
            if (!mark.taken && std::fabs(Get_FE_Value(*row.values, mark.value) - mark.at) < mark.tolerance) {
                mark.taken = true;
                listed.push_back(row);
                break;
            }
        }
    }
    return listed;
}

/// Positions after the item number, around the coordinates and after each group of value columns: 9 characters a
/// value column, 8 for the plastic and utilisation columns of the node table.
std::vector<double> Boundaries(bool at_nodes, const std::vector<const PLATE_COLUMN*>& shown)
{
    std::array<int, Group_Count> k{};
    for (const PLATE_COLUMN* c : shown) {
        if (c->group != No_Group)
            ++k[size_t(c->group)];
    }
    // With six columns in the first group, b_z in the second and no stresses, the last three
    // positions are 18.5 + 54 = 72.5, then 81.5 and again 81.5: an empty group repeats the
    // position before it, so the number of positions never changes.
    if (!at_nodes) {
        const double start = 18.5;
        return {4.5, 18.4, 18.6, start + 9 * k[0], start + 9 * (k[0] + k[1]), start + 9 * (k[0] + k[1] + k[2])};
    }
    // With u_z and b_z, three moments and U_p shown, the groups end at 19.5 + 18 = 37.5, then
    // 64.5, which repeats for the empty groups, and finally 64.5 + 8 = 72.5.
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

// U_p takes precedence over everything else. Deflection gives the title only if no contact
// pressure, moment or shear column stands beside it; stresses or principal values do not count
// against it.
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
    // The symbols come in the order of the values asked for, and the result is empty when none of
    // them is shown.
    std::vector<const char*> symbols;
    for (const int v : values) {
        for (const PLATE_COLUMN* c : shown) {
            if (c->value == v)
                symbols.push_back(c->symbol);
        }
    }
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

// The items follow the column order of the element table, so b_z is explained after the shear
// forces here.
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
    // Leaves before anything is written, so a request for stresses alone, or a combination without
    // active items, puts no empty heading into the output.
    if (!Is_Shown(shown, site.u_z) && !Is_Shown(shown, site.b_z) && !Is_Shown(shown, site.m_xx) &&
        !Is_Shown(shown, site.q_x) && !Is_Shown(shown, site.u_p))
        return;
    ROWS<ACCESS> rows = active;
    bool governing = false;
    if ((q.flags & FE_Table_Governing_Rows) != 0) {
        ROWS<ACCESS> listed = Governing_Rows(active, site, shown, s);
        // If no row lies at a mark, all active rows are printed and governing stays false, so the
        // table is also laid out like a full one.
        governing = !listed.empty();
        if (governing)
            rows = std::move(listed);
    }
    const char* title = Plate_Table_Title(site, shown);
    if (q.at_nodes)
        Write_Table_Heading(file, title);
    Begin_Table_Layout(file);
    if (q.at_nodes) {
        Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 9");
    } else {
        Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n ╬H%s\n1 1 -1 -1 6", title);
    }
    // Only a short and narrow governing list does without the page-column line: 15 rows with 6
    // value columns pass, since 6 + 3 = 9, but 16 rows or 7 value columns do not.
    const bool one_column =
        governing && int(rows.size()) <= Most_Governing_Rows && Value_Column_Count(shown) + 3 <= Widest_Single_Column;
    if (!one_column)
        Write_Page_Column_Line(file);
    Write_Boundary_Line(file, Boundaries(q.at_nodes, shown));
    Write_Head_Rows(file, form, shown);
    Write_Rows(file, form, rows, shown, s, site.u_p);
    End_Table_Block(file);
    if (q.at_nodes) {
        Write_Node_Legend(file, shown);
    } else {
        Write_Element_Legend(file, shown);
    }
}

} // namespace

void Write_Plate_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int combination,
                       const PLATE_TABLE_REQUEST& request)
{
    if (request.at_nodes) {
        // Access struct, site and form must belong to the same kind of item; a mixed call could
        // compile, yet read values by the wrong numbers.
        Write_Combination_Table<NODE_ACCESS>(file, results, combination, request, Node_Site, Node_Form);
    } else {
        Write_Combination_Table<ELEMENT_ACCESS>(file, results, combination, request, Element_Site, Element_Form);
    }
}

} // namespace fe_tables
