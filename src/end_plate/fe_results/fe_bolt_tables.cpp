// The bolt tables of the FE results.

#include "end_plate/fe_results/fe_bolt_tables.h"

#include "end_plate/fe_results/fe_plate_tables.h"
#include "end_plate/fe_results/fe_result_access.h"
#include "end_plate/fe_results/fe_result_tables.h"
#include "end_plate/fe_results/fe_table_parts.h"
#include "report/tables/table_cells.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fe_tables {

namespace {

// Applies to magnitudes in the survey, so a value of -0.5 counts as present. Write_Group_Line uses
// the same limit for its two utilisations.
constexpr double Presence_Limit = 0.001;
// Negated, it is the start of the maxima. Without rows they stay at -1e20, far below any limit
// they are compared with.
constexpr double Survey_Start = 1e20;
constexpr double Smallest_Envelope_U_s = 0.01;
constexpr double Mm_per_cm = 10.0;

// One printed line of a table. The values pointer refers into the END_PLATE_FE_RESULTS object and
// owns nothing, so the results must outlive the rows and their bolt vector must not change while
// rows are in use.
struct BOLT_ROW
{
    // Zero-based place in Bolt_Results; the printed bolt number is one higher.
    int index = 0;
    double x = 0.0, y = 0.0; ///< cm
    const BOLT_VALUES* values = nullptr;
};

/// Presence and maxima of the bolt values over the rows.
struct BOLT_SURVEY
{
    bool present[Bolt_Value_Count] = {};
    double max[Bolt_Value_Count] = {};
    explicit BOLT_SURVEY(const std::vector<BOLT_ROW>& rows)
    {
        // Starting far below zero lets a column of negative values keep its true maximum: -0.4 and
        // -0.2 give -0.2, where a start at 0 would give 0.
        std::fill(std::begin(max), std::end(max), -Survey_Start);
        for (const BOLT_ROW& row : rows) {
            for (int v = 0; v < Bolt_Value_Count; ++v) {
                const double x = Get_FE_Value(*row.values, v);
                // Once one row has set the flag it stays set, so a single bolt with a value is
                // enough to show the column for all rows.
                present[v] = present[v] || std::fabs(x) > Presence_Limit;
                max[v] = std::max(max[v], x);
            }
        }
    }
};

int Bolt_Count(const END_PLATE_FE_RESULTS& r)
{
    // The stored count and the vector's size can differ; the smaller one keeps every index below
    // it valid.
    return std::min(r.Bolt_Result_Count, int(r.Bolt_Results.size()));
}

std::vector<BOLT_ROW> Combination_Rows(const END_PLATE_FE_RESULTS& r, int c)
{
    // Bolts without results in this combination are left out, but each row keeps its own index.
    // Printed numbers can therefore have gaps: with bolts 0 and 2 filled, the table shows 1 and 3.
    std::vector<BOLT_ROW> rows;
    for (int b = 0; b < Bolt_Count(r); ++b) {
        const BOLT_VALUES* v = Get_Bolt_Values(r, c, b);
        if (v != nullptr && Has_FE_Values(*v))
            rows.push_back({b, r.Bolt_Results[size_t(b)].X, r.Bolt_Results[size_t(b)].Y, v});
    }
    return rows;
}

std::vector<BOLT_ROW> Envelope_Rows(const END_PLATE_FE_RESULTS& r)
{
    std::vector<BOLT_ROW> rows;
    for (int b = 0; b < Bolt_Count(r); ++b) {
        // This must stay a reference: the row stores the address of its Envelope, which would
        // dangle if bolt were a copy local to the loop.
        const BOLT_RESULT& bolt = r.Bolt_Results[size_t(b)];
        if (Has_FE_Values(bolt.Envelope))
            rows.push_back({b, bolt.X, bolt.Y, &bolt.Envelope});
    }
    return rows;
}

void Write_Row_Start(std::FILE* file, const BOLT_ROW& row)
{
    Print_OLI_Record(file, " %-4d%7.1lf%7.1lf", row.index + 1, row.x * Mm_per_cm, row.y * Mm_per_cm);
}

/// The columns of the table of one combination.
struct BOLT_COLUMNS
{
    // Shown_Columns fills these by position, so a change of order here needs the same change
    // there.
    bool w_t, f_t, eps_wt, u_wt, u_s;
    // This count and the next one give the number of columns that Write_Bolt_Table turns into the
    // places of its boundary lines.
    int Count_Deformation() const { return int(w_t) + int(f_t); }
    int Count_Strain() const { return int(eps_wt) + int(u_wt); }
};

BOLT_COLUMNS Shown_Columns(const BOLT_SURVEY& s, int flags)
{
    // One flag governs three columns: deformation, strain and the utilisation from strain. Each
    // still needs a present value of its own.
    const bool strain = (flags & FE_Table_Bolt_Strain) != 0;
    return {strain && s.present[Bolt_w_t], (flags & FE_Table_Bolt_Force) != 0 && s.present[Bolt_F_t],
            strain && s.present[Bolt_Epsilon_wt], strain && s.present[Bolt_U_wt],
            (flags & FE_Table_Bolt_Utilisation) != 0 && s.present[Bolt_U_s]};
}

/// U_wt beside a U_s column: plain, in red emphasis where it is exceeded.
void Write_Strain_Utilisation_beside_U_s(std::FILE* file, double u)
{
    // Both branches print the number seven wide with one blank, so the visible column keeps its
    // width; the colour has to be reset before the next cell.
    if (Is_Exceeded_Utilisation(u)) {
        Print_OLI_Record(file, "%s╬H%7.3lf ╬r%s", Get_Red_Colour_Markup(), u, Get_Colour_Reset_Markup());
    } else {
        Print_OLI_Record(file, "%7.3lf ", u);
    }
}

void Write_Combination_Row(std::FILE* file, const BOLT_ROW& row, const BOLT_COLUMNS& shown, const BOLT_SURVEY& s)
{
    const BOLT_VALUES& v = *row.values;
    Write_Row_Start(file, row);
    // Both limits lie 1.0 above the column's maximum, so no deformation reaches them: with a
    // maximum of 2.5 they are 3.5.
    if (shown.w_t)
        Write_Cell(file, CELL::Extreme_3, s.max[Bolt_w_t] + 1.0, s.max[Bolt_w_t] + 1.0, v.W_t);
    if (shown.f_t) {
        // The largest force is underlined only while no utilisation column marks the governing bolt.
        const double mark = s.max[Bolt_F_t] + (shown.u_s ? 1.0 : 0.0);
        Write_Cell(file, CELL::Extreme_2, mark, mark, v.F_t);
    }
    if (shown.eps_wt)
        Write_Cell(file, CELL::Plain_3, 0.0, 0.0, v.Eps_wt);
    // U_wt gets the utilisation cell and the mark only when it is the last column. Beside U_s the
    // mark at the end of the row belongs to U_s.
    if (shown.u_wt && !shown.u_s) {
        Write_Cell(file, CELL::Utilisation, 0.0, s.max[Bolt_U_wt], v.U_wt);
        Write_OLI_Utilisation_Mark(file, v.U_wt);
    } else if (shown.u_wt) {
        Write_Strain_Utilisation_beside_U_s(file, v.U_wt);
    }
    if (shown.u_s) {
        Write_Cell(file, CELL::Utilisation, 0.0, s.max[Bolt_U_s], v.U_s);
        Write_OLI_Utilisation_Mark(file, v.U_s);
    }
    Print_OLI_Record(file, "\n");
}

void Write_Combination_Head(std::FILE* file, const BOLT_COLUMNS& shown)
{
    Print_OLI_Record(file, "%s%s%s", "     ", "    x  ", "    y  ");
    // The order and conditions of these columns must match the units below and
    // Write_Combination_Row, or headings stand over the wrong numbers.
    Print_OLI_Record(file, "%s%s%s%s%s", shown.w_t ? "     w╬\\t╬r  " : "", shown.f_t ? "     F╬\\t╬r  " : "",
                     shown.eps_wt ? "    ¥╬\\wt╬r " : "", shown.u_wt ? "    U╬\\wt╬r " : "",
                     shown.u_s ? "    U╬\\s╬r  " : "");
    Print_OLI_Record(file, "\n%s%s%s", "     ", "    mm ", "    mm ");
    // The per cent sign is an argument of %s and not part of the format, so it is not doubled.
    Print_OLI_Record(file, "%s%s%s%s%s\n", shown.w_t ? "     mm  " : "", shown.f_t ? "     kN  " : "",
                     shown.eps_wt ? "     %  " : "", shown.u_wt ? "        " : "", shown.u_s ? "        " : "");
}

void Write_Combination_Legend(std::FILE* file, const BOLT_COLUMNS& shown)
{
    LEGEND legend(file);
    legend.Item("x,y: Schraubenkoordinaten");
    if (shown.w_t)
        legend.Item("w╬\\t╬r: Verformung (Zug positiv)");
    if (shown.f_t)
        legend.Item("F╬\\t╬r: Schraubenkraft");
    if (shown.eps_wt)
        legend.Item("¥╬\\wt╬r: Dehnung");
    if (shown.u_wt)
        legend.Item("U╬\\wt╬r: Ausnutzung aus Dehnung");
    if (shown.u_s)
        legend.Item("U╬\\s╬r: Ausnutzung der Schrauben");
}

/// The plastic utilisations of the whole bolt group, each at the combination where it is largest: they are part of
/// the bolts' utilisation but of no single bolt's row.
void Write_Group_Line(std::FILE* file, const END_PLATE_FE_RESULTS& results, int count)
{
    // Both start at 0 and are replaced only by a greater value, so of equal maxima the first
    // combination is named: 0.8 in the second and fifth gives Lk 2.
    struct LARGEST
    {
        double U = 0.0;
        int Combination = 0;
    } u_pl_min, u_pl_s;
    const int n = std::min(count, static_cast<int>(results.FE_Combination_Results.size()));
    for (int c = 0; c < n; ++c) {
        const FE_COMBINATION_SUMMARY& s = results.FE_Combination_Results[static_cast<std::size_t>(c)];
        if (s.Group_U_pl_Min > u_pl_min.U)
            u_pl_min = {s.Group_U_pl_Min, c + 1};
        if (s.Group_U_pl_s > u_pl_s.U)
            u_pl_s = {s.Group_U_pl_s, c + 1};
    }
    if (u_pl_min.U < Presence_Limit && u_pl_s.U < Presence_Limit)
        return;
    Write_OLI_Text(file, "%sAusnutzung der ganzen Schraubengruppe (in keiner Zeile enthalten):", OLI_Line_Prefix);
    if (u_pl_min.U >= Presence_Limit)
        Write_OLI_Text(file, "  U╬\\pl,min╬r = %.3lf [Lk %d]", u_pl_min.U, u_pl_min.Combination);
    if (u_pl_s.U >= Presence_Limit)
        Write_OLI_Text(file, "  U╬\\pl,s╬r = %.3lf [Lk %d]", u_pl_s.U, u_pl_s.Combination);
    // One mark serves both values and is judged on the larger.
    Write_OLI_Text(file, "%s\n", Is_Exceeded_Utilisation(std::max(u_pl_min.U, u_pl_s.U)) ? " !!" : "");
    End_OLI_Paragraph(file);
}

} // namespace

void Write_Bolt_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int c, int flags)
{
    const std::vector<BOLT_ROW> rows = Combination_Rows(results, c);
    const BOLT_SURVEY s(rows);
    const BOLT_COLUMNS shown = Shown_Columns(s, flags);
    // Strain columns alone do not make a table. Without rows nothing is present, so this return
    // also keeps the survey's start values out of the cells.
    if (!shown.w_t && !shown.f_t && !shown.u_s)
        return;
    Write_Table_Heading(file, shown.u_s || shown.u_wt ? "Ausnutzung der Schrauben╬r" : "Zugkraft in den Schrauben╬r");
    Begin_Table_Layout(file);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
    // Each deformation column takes 9 places and each strain column 8. With all of them shown g =
    // 18.5 + 18 = 36.5 and h = 36.5 + 16 = 52.5; without strain columns h equals g.
    const double g = 18.5 + 9 * shown.Count_Deformation();
    const double h = g + 8 * shown.Count_Strain();
    Write_Boundary_Line(file, {4.5, 18.4, 18.6, g, h, h});
    Write_Combination_Head(file, shown);
    for (const BOLT_ROW& row : rows)
        Write_Combination_Row(file, row, shown, s);
    End_Table_Block(file);
    Write_Combination_Legend(file, shown);
}

void Write_Envelope_Bolt_Table(std::FILE* file, const END_PLATE_FE_RESULTS& results, int count, int flags,
                               bool plastic_bolts)
{
    const std::vector<BOLT_ROW> rows = Envelope_Rows(results);
    const BOLT_SURVEY s(rows);
    const double largest = s.max[Bolt_U_s];
    // An envelope without rows has a largest value of -1e20 and ends here too. The return also
    // skips the group line at the end.
    if ((flags & FE_Table_Bolt_Utilisation) == 0 || largest < Smallest_Envelope_U_s)
        return;
    char title[160];
    std::snprintf(title, sizeof title, "Maximale Ausnutzung der Schrauben aus %d Lk: max U╬\\s╬r╬H mit Zugehörigen",
                  count);
    Write_Table_Heading(file, title);
    Begin_Table_Layout(file);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
    // Plastic bolts show their strain beside tension with punching: U_s is the largest of the row's columns.
    Write_Boundary_Line(file, plastic_bolts ? std::vector<double>{4.5, 18.4, 18.6, 36.5, 60.5, 60.5}
                                            : std::vector<double>{4.5, 18.4, 18.6, 27.5, 51.5, 51.5});
    // The heading, the units and the rows each branch on plastic_bolts for the additional U_wt
    // column and must stay in step.
    Print_OLI_Record(file, "%s%s%s%s%s%s%s%s%s\n", "     ", "    x  ", "    y  ", "     F╬\\t╬r  ",
                     plastic_bolts ? "   U╬\\wt╬r  " : "", plastic_bolts ? "  U╬\\t,tp╬r " : "   U╬\\tp╬r  ",
                     "   U╬\\vt╬r  ", "   U╬\\b╬r   ", "   U╬\\s╬r   ");
    Print_OLI_Record(file, "%s%s%s%s%s%s%s%s%s\n", "     ", "    mm ", "    mm ", "     kN  ",
                     plastic_bolts ? "        " : "", "        ", "        ", "        ", "        ");
    for (const BOLT_ROW& row : rows) {
        const BOLT_VALUES& v = *row.values;
        Write_Row_Start(file, row);
        Write_Cell(file, CELL::Plain_2, 0.0, 0.0, v.F_t);
        if (plastic_bolts)
            Write_Cell(file, CELL::Utilisation, 0.0, largest, v.U_wt);
        // All these cells are compared with the largest U_s of the table, not with their own
        // column's maximum. At a largest U_s of 0.84 a U_vt of 0.84 meets the limit, while a U_b
        // of 0.61 does not, even if it is the highest U_b.
        for (const double u : {v.U_t, v.U_vt, v.U_b, v.U_s})
            Write_Cell(file, CELL::Utilisation, 0.0, largest, u);
        Write_OLI_Utilisation_Mark(file, v.U_s);
        Print_OLI_Record(file, "\n");
    }
    End_Table_Block(file);
    {
        // The enclosing braces end the legend's lifetime before Write_Group_Line writes to the
        // same file.
        LEGEND legend(file);
        legend.Item("x,y: Schraubenkoordinaten");
        legend.Item("F╬\\t╬r: Schraubenkraft");
        if (plastic_bolts)
            legend.Item("U╬\\wt╬r: Ausnutzung aus Dehnung");
        // A plastic bolt's column holds the larger of punching and the bolt's own tension, which the combination's
        // list gives apart as U_tp and U_t.
        if (plastic_bolts)
            legend.Item("U╬\\t,tp╬r = max(U╬\\t╬r, U╬\\tp╬r): Ausnutzung aus Zug der Schraube und Durchstanzen");
        else
            legend.Item("U╬\\tp╬r: Ausnutzung aus Zug/Durchstanzen");
        legend.Item("U╬\\vt╬r: Ausnutzung aus Abscheren");
        legend.Item("U╬\\b╬r: Ausnutzung aus Lochleibung");
        legend.Item("U╬\\s╬r: Ausnutzung der Schrauben");
    }
    Write_Group_Line(file, results, count);
}

} // namespace fe_tables
