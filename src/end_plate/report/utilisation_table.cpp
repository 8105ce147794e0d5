// The table "Ausnutzungen": every combination's utilisations in the tabular print mode.

#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/fe_result_records.h"
#include "end_plate/report/result_summary.h"
#include "end_plate/report/summary_scan.h"
#include "end_plate/report/utilisation_limits.h"
#include "host/print/list_directives.h"
#include "report/tables/table_cells.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

/// Groups of columns; the table draws a rule behind each.
enum TABLE_GROUP : int
{
    GROUP_PLATE,
    GROUP_BOLTS,
    GROUP_BEAM,
    GROUP_WELDS,
};

struct TABLE_COLUMN
{
    double COMBINATION_RESULT::*Field;
    const char* Symbol;
    const char* Legend;
    TABLE_GROUP Group;
};

constexpr std::array<TABLE_COLUMN, 12> Columns = {{
    {&COMBINATION_RESULT::Plate, "   U╬\\p╬r   ", "U╬\\p╬r: Ausnutzung der Stirnplatte", GROUP_PLATE},
    {&COMBINATION_RESULT::Plate_Stress, "   U╬\\╠╬r   ", "U╬\\╠╬r: Ausnutzung der Stirnplatte aus Spannung",
     GROUP_PLATE},
    {&COMBINATION_RESULT::Contact_Pressure, "   U╬\\bz╬r  ", "U╬\\bz╬r: Ausnutzung der Stirnplatte aus Kontaktpressung",
     GROUP_PLATE},
    {&COMBINATION_RESULT::Min_Plastic, "   U╬\\pl╬r  ", "U╬\\pl╬r: min. plast. Ausnutzung der Verbindung", GROUP_PLATE},
    {&COMBINATION_RESULT::Plastic_Bolt_Forces, "   U╬\\pl,s╬r", "U╬\\pl,s╬r: plast. Ausnutzung der Schraubenzugkräfte",
     GROUP_PLATE},
    {&COMBINATION_RESULT::Bolt_Strain, "   U╬\\wt,s╬r", "U╬\\wt,s╬r: Ausnutzung der Schrauben aus Dehnung",
     GROUP_BOLTS},
    {&COMBINATION_RESULT::Tension_Punching, "   U╬\\tp,s╬r",
     "U╬\\tp,s╬r: Ausnutzung der Schrauben aus Zug/Durchstanzen", GROUP_BOLTS},
    {&COMBINATION_RESULT::Shear_Tension, "   U╬\\vt,s╬r", "U╬\\vt,s╬r: Ausnutzung der Schrauben aus Abscheren",
     GROUP_BOLTS},
    {&COMBINATION_RESULT::Bearing, "   U╬\\b,s╬r ", "U╬\\b,s╬r: Ausnutzung der Schrauben aus Lochleibung", GROUP_BOLTS},
    {&COMBINATION_RESULT::Section, "   U╬\\q╬r   ", "U╬\\q╬r: Spannungsausnutzung des Trägers", GROUP_BEAM},
    {&COMBINATION_RESULT::Section_c_t, "   U╬\\c/t╬r ", "U╬\\ct╬r: c/t-Ausnutzung des Trägers", GROUP_BEAM},
    {&COMBINATION_RESULT::Welds, "   U╬\\w╬r   ", "U╬\\w╬r: Ausnutzung der Schweißnähte", GROUP_WELDS},
}};

constexpr const char* Total_Symbol = "   U    ";
constexpr const char* Total_Legend = "U: Gesamtausnutzung";
constexpr const char* Load_Increase_Symbol = "   U╬\\f╬r   ";
constexpr const char* Load_Increase_Legend = "U╬\\f╬r: Ausnutzung aus Laststeigerung";

/// Characters of one cell; the first column (" Lk  ") ends at 4.5.
constexpr double Cell_Width = 8.0;
constexpr double First_Column_End = 4.5;
/// Above this many value columns, or combinations, the table may break over pages.
constexpr int Wide_Table_Columns = 6;
constexpr int Long_Table_Rows = 20;
/// Values that equal a maximum within this are marked as it.
constexpr double Maximum_Match = 0.0001;

/// What the table shows, found before anything is written.
struct TABLE_LAYOUT
{
    std::array<bool, Columns.size()> Present = {};
    int Present_Count = 0;
    bool Load_Increase = false;
    double Largest = 0.0;       ///< of every Total and load-increase value
    double Largest_Total = 0.0; ///< of every Total
    bool Any_Failure = false;
};

/// The cell of column k in the row of combination c. With plastic bolts the bolt checks keep U_tp = F_t / B_p,Rd
/// (punching) apart from the bolt's own tension U_t = F_t / F_t,Rd (EN 1993-1-8, Table 3.4), and both enter the
/// bolts' utilisation: the tension column takes each bolt's max(U_t, U_tp), kept with the bolt's values as the bolt
/// table shows it, so that the row's total follows from its cells.
double Column_Value(const END_PLATE& joint, int c, std::size_t k)
{
    const COMBINATION_RESULT& r = joint.Combination_Results[std::size_t(c)];
    double u = r.*Columns[k].Field;
    if (Columns[k].Field == &COMBINATION_RESULT::Tension_Punching && joint.Plastic_Bolts != 0 &&
        joint.Check_Bolts != 0 && joint.Check_Mode != CHECK_MODE_FE_ONLY) {
        for (const BOLT_VALUES& bolt : Combination_Bolt_Values(joint.FE_Results, c)) {
            u = Running_Maximum(u, bolt.U_t, Bolt_Failure_Threshold);
        }
    }
    return u;
}

/// A column is shown when it holds a value, and also when it holds a failure: failures are never hidden.
bool Shows(double u)
{
    return u > Utilisation_Present_Limit || Is_Failed_Utilisation(u);
}

double Load_Increase_Value(const END_PLATE& joint, int c)
{
    return c < static_cast<int>(joint.Load_Increase_Results.size()) ? joint.Load_Increase_Results[c].Utilisation : 0.0;
}

TABLE_LAYOUT Plan_Table(const END_PLATE& joint)
{
    TABLE_LAYOUT t;
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        const COMBINATION_RESULT& r = joint.Combination_Results[c];
        for (std::size_t k = 0; k < Columns.size(); ++k) {
            t.Present[k] = t.Present[k] || Shows(Column_Value(joint, c, k));
        }
        t.Largest_Total = std::max(t.Largest_Total, r.Total);
        t.Any_Failure = t.Any_Failure || Is_Failed_Utilisation(r.Total);
        if (joint.Load_Increase) {
            const double u = Load_Increase_Value(joint, c);
            t.Load_Increase = t.Load_Increase || Shows(u);
            t.Largest = std::max(t.Largest, u);
        }
    }
    t.Largest = std::max(t.Largest, t.Largest_Total);
    for (bool p : t.Present) {
        t.Present_Count += p ? 1 : 0;
    }
    // A single group column says nothing that the total does not.
    if (t.Present_Count == 1) {
        t.Present.fill(false);
        t.Present_Count = 0;
    }
    return t;
}

/// Right edges of the column groups, in characters: plate, bolts, beam, welds, total, load increase.
void Write_Group_Edges(std::FILE* list, const TABLE_LAYOUT& t)
{
    std::array<int, 4> group_end = {};
    int columns = 0;
    for (std::size_t k = 0; k < Columns.size(); ++k) {
        columns += t.Present[k] ? 1 : 0;
        group_end[Columns[k].Group] = columns;
    }
    const int total = columns + 1;
    const int load_increase = total + (t.Load_Increase ? 1 : 0);
    std::fprintf(list, "\n4.4 4.6");
    for (int n : {group_end[GROUP_PLATE], group_end[GROUP_BOLTS], group_end[GROUP_BEAM], group_end[GROUP_WELDS], total,
                  load_increase}) {
        std::fprintf(list, " %.1lf", Cell_Width * n + First_Column_End);
    }
    std::fprintf(list, "\n");
}

void Write_Table_Head(std::FILE* list, const TABLE_LAYOUT& t, int rows)
{
    OLI_setFlags(list, 0x280);
    std::fprintf(list, "#SHOWTABLE\n0 1 %d\n ╬HAusnutzungen\n", 0);
    std::fprintf(list, "1 1 -1 -1 8");
    const int value_columns = t.Present_Count + (t.Load_Increase ? 1 : 0);
    if (value_columns > Wide_Table_Columns || rows > Long_Table_Rows) {
        std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    }
    Write_Group_Edges(list, t);
    std::fprintf(list, " Lk  ");
    int printed = 0;
    for (std::size_t k = 0; k < Columns.size(); ++k) {
        if (t.Present[k]) {
            std::fputs(Columns[k].Symbol, list);
            ++printed;
        }
    }
    std::fputs(Total_Symbol, list);
    ++printed;
    if (t.Load_Increase) {
        std::fputs(Load_Increase_Symbol, list);
        ++printed;
    }
    std::fprintf(list, "\n --  ");
    for (int k = 0; k < printed; ++k) {
        std::fputs("   -    ", list);
    }
    std::fprintf(list, "\n");
}

/// The cell of a Total or a load-increase value: red and marked "!" where it is exceeded (above 1.0 and not held by
/// the accepted excess, as every utilisation cell), blue and starred at the maximum, the red word "Fehler" for a
/// failed value.
void Write_Maximum_Cell(std::FILE* list, double value, bool blue, bool starred)
{
    if (Is_Failed_Utilisation(value)) {
        Write_OLI_Utilisation_Cell(list, value, value);
        return;
    }
    if (value <= Utilisation_Present_Limit) {
        std::fputs("  ---   ", list);
        return;
    }
    const bool exceeded = Is_Exceeded_Utilisation(value);
    std::fputs(exceeded ? Get_Red_Colour_Markup() : blue ? Get_Blue_Colour_Markup() : "", list);
    std::fprintf(list, "%7.3lf", value);
    std::fputs(starred ? "╬H*╬r" : exceeded ? "╬H!╬r" : " ", list);
    std::fputs(exceeded || blue ? Get_Colour_Reset_Markup() : "", list);
}

void Write_Table_Row(std::FILE* list, const END_PLATE& joint, const TABLE_LAYOUT& t, int c)
{
    const COMBINATION_RESULT& r = joint.Combination_Results[c];
    std::fprintf(list, " %-4d", c + 1);
    for (std::size_t k = 0; k < Columns.size(); ++k) {
        if (t.Present[k]) {
            Write_OLI_Utilisation_Cell(list, r.Total, Column_Value(joint, c, k));
        }
    }
    const bool at_largest = std::fabs(r.Total - t.Largest) < Maximum_Match;
    const bool at_largest_total = std::fabs(r.Total - t.Largest_Total) < Maximum_Match;
    Write_Maximum_Cell(list, r.Total, at_largest || at_largest_total, at_largest);
    if (t.Load_Increase) {
        const double u = Load_Increase_Value(joint, c);
        const bool starred = std::fabs(u - t.Largest) < Maximum_Match;
        Write_Maximum_Cell(list, u, starred, starred);
    }
    std::fprintf(list, "\n");
}

void Write_Table_Legend(std::FILE* list, const TABLE_LAYOUT& t)
{
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, 0x380);
    Set_OLI_Text_Style(3);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    constexpr int Items_per_Line = 3;
    int item = 0;
    for (std::size_t k = 0; k < Columns.size(); ++k) {
        if (t.Present[k]) {
            Write_OLI_List_Item(list, item++, Items_per_Line, Columns[k].Legend);
        }
    }
    Write_OLI_List_Item(list, item++, Items_per_Line, Total_Legend);
    if (t.Load_Increase) {
        Write_OLI_List_Item(list, item++, Items_per_Line, Load_Increase_Legend);
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "╬H*╬r) maximale Ausnutzung\n");
    Set_OLI_Text_Style(4);
    Add_OLI_Vertical_Space(0.3);
}

} // namespace

void Write_Utilisation_Table(const END_PLATE& joint, std::FILE* list)
{
    if (!list) {
        return;
    }
    const TABLE_LAYOUT t = Plan_Table(joint);
    if (t.Largest < Utilisation_Present_Limit && !t.Any_Failure) {
        return;
    }
    const int n = Summary_Combination_Count(joint);
    Write_Table_Head(list, t, n);
    for (int c = 0; c < n; ++c) {
        Write_Table_Row(list, joint, t, c);
    }
    Write_Table_Legend(list, t);
}
