// The envelope plate table: the largest plate utilisation over all combinations with its companion values.

#include "end_plate/fe_results/fe_plate_table_layout.h"

namespace fe_tables {

namespace {

// Writes one table of the envelope rows, for nodes or for elements, with the plate utilisation as
// the governing column. The public function only picks the matching set of access type, columns,
// form and column index; the template finds the largest utilisation, decides whether a table is
// due, narrows the rows if asked and then writes title, head, rows and legend in that order.
constexpr double Smallest_Envelope_U_p = 0.01;

// u_p must be the utilisation's index for the same ACCESS, since it selects both the value read
// and the slot in the survey. The count appears only in the title and does not limit the rows.
template <class ACCESS>
void Write_Envelope_Table(std::FILE* file, const END_PLATE_FE_RESULTS& r, int count, const PLATE_TABLE_REQUEST& q,
                          std::span<const PLATE_COLUMN> columns, const TABLE_FORM& form, int u_p)
{
    const ROWS<ACCESS> all = Envelope_Rows<ACCESS>(r);
    SURVEY s;
    // Only the utilisation's maximum is surveyed; Write_Rows gets the same survey and index.
    for (const auto& row : all)
        s.max[size_t(u_p)] = std::max(s.max[size_t(u_p)], Get_FE_Value(*row.values, u_p));
    const double largest = s.max[size_t(u_p)];
    // Leaves before anything is written, so a largest value of 0.009 gives neither title nor
    // legend.
    if ((q.flags & FE_Table_Plate_Utilisation) == 0 || largest < Smallest_Envelope_U_p)
        return;
    ROWS<ACCESS> rows = all;
    // Keeps a single row: of several within the tolerance of the largest value the first wins. The
    // tolerance spares an exact comparison of doubles, and all rows stay if none matches.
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
    // Holds pointers into the caller's column array, which must outlive the writing below.
    std::vector<const PLATE_COLUMN*> shown;
    for (const PLATE_COLUMN& c : columns)
        shown.push_back(&c);
    // The node table puts its title in a heading before the layout begins, whereas the element
    // table carries it inside the table block.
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

void Write_Envelope_Plate_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int count,
                                const PLATE_TABLE_REQUEST& request)
{
    if (request.at_nodes) {
        Write_Envelope_Table<NODE_ACCESS>(file, results, count, request, Envelope_Node_Columns, Node_Form, Node_U_p);
    } else {
        Write_Envelope_Table<ELEMENT_ACCESS>(file, results, count, request, Envelope_Element_Columns, Element_Form,
                                             Element_U_p);
    }
}

} // namespace fe_tables
