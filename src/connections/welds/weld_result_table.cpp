// The result table of a welded connection: the forces and utilisations of each load case.

#include "connections/welds/weld_connection_output.h"
#include "connections/welds/weld_table_columns.h"

#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <array>
#include <cmath>
#include <string>

using namespace weld_tables;

namespace {

// Prints the result table of a weld connection to a list file, one row per load case with its
// internal forces and utilisations. A first pass over the results decides which columns hold
// anything worth showing. Those flags and counts then steer the caption, the column positions, the
// head, the rows and the legend, so they must be settled before anything is written. Head and rows
// walk the columns in the same order and use the same character widths; a change to one has to be
// made in the others.
constexpr float Result_Symbol_Left_cm = 14.5F;
constexpr double Result_Symbol_Height_cm = 3.5;

// The order is the print order from left to right and also indexes the head and legend arrays
// below, so a new column needs an entry at the same place in both. The two section columns stay
// next to each other because one column position is calculated for their common right edge.
enum UTILISATION_COLUMN : int
{
    COLUMN_SECTION = 0,
    COLUMN_C_T,
    COLUMN_WELDS,
    Utilisation_Column_Count
};

// Any column other than the first two falls through to the weld utilisation, so a new enumerator
// needs its own branch here.
double Utilisation_of(const WELD_CONNECTION_RESULT& r, int column)
{
    return column == COLUMN_SECTION ? r.U_section : column == COLUMN_C_T ? r.U_c_t : r.U_welds;
}

// Serves both as the limit below which a utilisation counts as nothing and as the zero limit of
// the forces, in whichever unit the caller compares.
constexpr double Shown_Utilisation = 0.001;
constexpr double Excess_Band = 1.0; ///< above: exceeded, as Judged_Utilisation leaves it
// The maximum is matched within a tolerance rather than by equality, well below the three decimals
// printed. With a maximum of 0.85003, a cell of 0.85 differs by 0.00003 and is marked as
// governing.
constexpr double Maximum_Match = 1e-4;

// Each branch fills eight visible characters: seven for the number and one for a blank or a mark,
// or the dashes padded to the same width. Otherwise the columns to the right would shift.
void Write_Utilisation_Cell(std::FILE* list, double U, double maximum, int column)
{
    if (U <= Shown_Utilisation) {
        std::fprintf(list, "   ---  ");
        return;
    }
    // The c/t value leaves here without colour or mark, even above 1 or when it equals the
    // maximum.
    if (column == COLUMN_C_T) {
        std::fprintf(list, "%7.3lf ", U);
        return;
    }
    // Excess decides the colour first, but governing decides the mark first. With a maximum of
    // 1.2, a cell of 1.2 is red with a star; with a maximum of 1.5 the same cell is red with an
    // exclamation mark. A governing 0.85 is blue with a star.
    const bool governing = std::fabs(U - maximum) < Maximum_Match;
    const char* colour = U > Excess_Band ? Get_Red_Colour_Markup() : governing ? Get_Blue_Colour_Markup() : "";
    std::fprintf(list, "%s%7.3lf%s%s", colour, U,
                 governing          ? "╬H*╬r"
                 : U <= Excess_Band ? " "
                                    : "╬H!╬r",
                 Get_Colour_Reset_Markup());
}

/// The columns of the result table: a force column when a case shows it, a utilisation column when a case has one.
struct RESULT_COLUMNS
{
    std::array<bool, Force_Column_Count> forces{};
    std::array<bool, Utilisation_Column_Count> utilisations{};
    int force_count = 0;
    int section_count = 0; ///< the section's stress and c/t columns in use
    int weld_count = 0;
};

// One load case above the limit is enough to switch a column on for the whole table. The caller
// must pass no more cases than there are results, since the index is not checked here.
RESULT_COLUMNS Result_Columns(const WELD_CONNECTION& c, const LOADS_DISPLAY& d, int cases)
{
    RESULT_COLUMNS shown;
    for (int i = 0; i < cases; ++i) {
        const WELD_CONNECTION_RESULT& r = c.results[static_cast<std::size_t>(i)];
        for (int k = 0; k < Force_Column_Count; ++k) {
            // The absolute value lets a negative force open its column too, and the factor
            // converts to the unit of the table before the comparison.
            shown.forces[static_cast<std::size_t>(k)] |=
                std::fabs(Value_of(r, k) * Factor_of(d, k)) > Shown_Utilisation;
        }
        for (int k = 0; k < Utilisation_Column_Count; ++k) {
            shown.utilisations[static_cast<std::size_t>(k)] |= Utilisation_of(r, k) > Shown_Utilisation;
        }
    }
    for (const bool u : shown.forces) {
        shown.force_count += u ? 1 : 0;
    }
    // Section and weld columns are counted apart because the table start needs the edge after the
    // section columns as well as the edge after the last column.
    shown.section_count = (shown.utilisations[COLUMN_SECTION] ? 1 : 0) + (shown.utilisations[COLUMN_C_T] ? 1 : 0);
    shown.weld_count = shown.utilisations[COLUMN_WELDS] ? 1 : 0;
    return shown;
}

/// The caption and the column ends of the result table (characters, see the printf widths of the rows).
void Write_Result_Table_Start(std::FILE* list, const RESULT_COLUMNS& shown, int cases)
{
    constexpr double Force_Column_Chars = 10.0;
    constexpr double Utilisation_Column_Chars = 8.0;
    constexpr unsigned Table_Flags = 640; // the table may break where the page ends
    constexpr int Many_Cases = 20;
    constexpr int Repeated_Head_Lines = 2; // over each further page of a long table
    const int nF = shown.force_count, nU = shown.section_count, nW = shown.weld_count;
    // The first five characters are the case number. With two forces, both section columns and the
    // weld column: p1 = 10·2 + 4.5 = 24.5, p2 = 24.5 + 8·2 = 40.5, p3 = 8·3 + 20 + 4.4 = 48.4 and
    // p4 = 48.6.
    const double p1 = Force_Column_Chars * nF + 4.5, p2 = p1 + Utilisation_Column_Chars * nU,
                 p3 = Utilisation_Column_Chars * (nU + nW) + Force_Column_Chars * nF + 4.4, p4 = p3 + 0.2;
    OLI_setFlags(list, Table_Flags);
    const bool any_utilisation = nU + nW > 0;
    std::fprintf(list, "#SHOWTABLE\n0 1 0\n ╬H%s%s%s\n", nF > 0 ? "Schnittgrößen" : "",
                 nF > 0 && any_utilisation ? " und " : "", any_utilisation ? "Ausnutzungen" : "");
    std::fprintf(list, "1 1 -1 -1 6");
    // Applies from 21 cases on; a table of 20 is written without the repeated head.
    if (cases > Many_Cases) {
        std::fprintf(list, " 0 0 0 0 0 0 0 %d", Repeated_Head_Lines);
    }
    if (cases > 0) {
        std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", p1, p2, p3, p4);
    } else {
        // The same positions the formulas give when no column is shown.
        std::fprintf(list, "\n4.4 4.6 4.5 4.5 4.4 4.6\n");
    }
}

/// The head line of the symbols and the line of the units.
void Write_Result_Table_Head(std::FILE* list, const RESULT_COLUMNS& shown, const LOADS_DISPLAY& d)
{
    constexpr const char* Force_Heads[Force_Column_Count] = {"      N╬\\Ed╬r ", "     M╬\\y,Ed╬r", "     V╬\\z,Ed╬r",
                                                             "     M╬\\z,Ed╬r", "     V╬\\y,Ed╬r", "     M╬\\x,Ed╬r"};
    constexpr const char* Utilisation_Heads[Utilisation_Column_Count] = {"   U╬\\╠╬r   ", "   U╬\\c/t╬r ",
                                                                         "   U╬\\w╬r   "};
    std::fprintf(list, " Lk  ");
    for (int k = 0; k < Force_Column_Count; ++k) {
        if (shown.forces[static_cast<std::size_t>(k)]) {
            std::fprintf(list, "%s", Force_Heads[k]);
        }
    }
    for (int k = 0; k < Utilisation_Column_Count; ++k) {
        if (shown.utilisations[static_cast<std::size_t>(k)]) {
            std::fprintf(list, "%s", Utilisation_Heads[k]);
        }
    }
    std::fprintf(list, "\n --  ");
    for (int k = 0; k < Force_Column_Count; ++k) {
        if (shown.forces[static_cast<std::size_t>(k)]) {
            std::fprintf(list, "     %4s ", Is_Moment(k) ? d.moment_table : d.force_table);
        }
    }
    for (int k = 0; k < Utilisation_Column_Count; ++k) {
        if (shown.utilisations[static_cast<std::size_t>(k)]) {
            std::fprintf(list, "        ");
        }
    }
    std::fprintf(list, "\n");
}

void Write_Result_Row(std::FILE* list, const WELD_CONNECTION& c, const LOADS_DISPLAY& d, const RESULT_COLUMNS& shown,
                      int i)
{
    constexpr double kN_per_N = 0.001, kNm_per_Nmm = 1e-6;
    const WELD_CONNECTION_RESULT& r = c.results[static_cast<std::size_t>(i)];
    std::fprintf(list, " %-4d", i + 1);
    for (int k = 0; k < Force_Column_Count; ++k) {
        if (!shown.forces[static_cast<std::size_t>(k)]) {
            continue;
        }
        // Zero is judged in kN and kNm, whatever the unit shown.
        const double in_kilo = Value_of(r, k) * (Is_Moment(k) ? kNm_per_Nmm : kN_per_N);
        // A force of 0.8 N is 0.0008 kN and prints as dashes, even in a table that shows N.
        if (std::fabs(in_kilo) <= Shown_Utilisation) {
            std::fprintf(list, "     ---  ");
        } else {
            std::fprintf(list, "%9.2lf ", Value_of(r, k) * Factor_of(d, k));
        }
    }
    for (int k = 0; k < Utilisation_Column_Count; ++k) {
        if (shown.utilisations[static_cast<std::size_t>(k)]) {
            Write_Utilisation_Cell(list, Utilisation_of(r, k), c.max_utilisation, k);
        }
    }
    // The list of load cases may be shorter than the results; a row without a case, or with an
    // empty name, simply ends after its numbers.
    const std::string name = i < static_cast<int>(c.load_cases.size())
                                 ? Trimmed_Name(c.load_cases[static_cast<std::size_t>(i)].name)
                                 : std::string();
    if (!name.empty()) {
        std::fprintf(list, "  %s", name.c_str());
    }
    std::fprintf(list, "\n");
}

/// What the symbols and the marks of the table mean, below it.
void Write_Result_Legend(std::FILE* list, const RESULT_COLUMNS& shown)
{
    constexpr int Items_per_Line = 3;
    OLI_setYPositionCM(list, 1, -0.5F);
    Set_OLI_Text_Style(3);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    int item = 0;
    if (shown.force_count > 0) {
        std::string symbols;
        for (int k = 0; k < Force_Column_Count; ++k) {
            if (shown.forces[static_cast<std::size_t>(k)]) {
                symbols += (symbols.empty() ? "" : ",") + std::string(Column_Symbols[k]);
            }
        }
        Write_OLI_List_Item(list, 0, Items_per_Line, (symbols + ": Schnittgrößen").c_str());
        // With three items per line, index 3 is the first place of the second line. Without forces
        // the utilisations start at 0.
        item = Items_per_Line; // the utilisations begin a line of their own
    }
    constexpr const char* Legends[Utilisation_Column_Count] = {"U╬\\╠╬r: Spannungsausnutzung des Querschnitts",
                                                               "U╬\\c/t╬r: c/t-Ausnutzung des Querschnitts",
                                                               "U╬\\w╬r: Spannungsausnutzung der Schweißnähte"};
    for (int k = 0; k < Utilisation_Column_Count; ++k) {
        if (shown.utilisations[static_cast<std::size_t>(k)]) {
            // The index advances only for columns shown, so a hidden one leaves no gap in the
            // legend.
            Write_OLI_List_Item(list, item++, Items_per_Line, Legends[k]);
        }
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "╬H*╬r) maximale Ausnutzung\n");
    Set_OLI_Text_Style(4);
    Add_OLI_Vertical_Space(0.3);
}

} // namespace

void Write_Weld_Connection_Result_Table(const WELD_CONNECTION* connection, std::FILE* list)
{
    if (connection == nullptr || list == nullptr) {
        return;
    }
    const WELD_CONNECTION& c = *connection;
    const LOADS_DISPLAY d = Display_of(c.loads_unit);
    // Takes the smaller of the stated count and the stored results, so that no row reads past the
    // results. With none, the caption, head and legend are still written.
    const int cases = std::min<int>(c.load_case_count, static_cast<int>(c.results.size()));
    const RESULT_COLUMNS shown = Result_Columns(c, d, cases);
    if (c.print_options.sketches != 0) {
        Write_Symbol_Beside(list, shown.forces[COLUMN_M_X], Result_Symbol_Left_cm, Result_Symbol_Height_cm);
    }
    Write_Result_Table_Start(list, shown, cases);
    Write_Result_Table_Head(list, shown, d);
    for (int i = 0; i < cases; ++i) {
        Write_Result_Row(list, c, d, shown, i);
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    Write_Result_Legend(list, shown);
}
