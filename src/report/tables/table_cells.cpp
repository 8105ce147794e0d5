#include "report/tables/table_cells.h"

#include "report/print_options/accepted_excess.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double ZERO_BAND = 0.0001;     // a value this close to zero counts as "not used"
constexpr double MAXIMUM_MATCH = 0.0001; // a value this close to the column maximum is underlined

struct LEVEL_CELL
{
    const char* Plain_Format; // cells of a plain column
    const char* Value_Format; // the value itself
    const char* Zero_Text;    // about zero
    bool Red_Overload;        // utilisations above 1.0 are red
};

constexpr LEVEL_CELL UTILISATION_CELL = {" %7.3lf", "%7.3lf", "   ---  ", true};
constexpr LEVEL_CELL RATIO_CELL = {" %7.2lf", "%7.2lf", "    --- ", false};

void Write_Level_Cell(std::FILE* file, const LEVEL_CELL& cell, double column_maximum, double value)
{
    if (column_maximum < OLI_PLAIN_CELL_MAXIMUM) {
        Print_OLI_Record(file, cell.Plain_Format, value);
        return;
    }
    if (value > ZERO_BAND) {
        const bool red = cell.Red_Overload && Is_Exceeded_Utilisation(value);
        const bool underlined = std::fabs(column_maximum - value) < MAXIMUM_MATCH;
        Print_OLI_Record(file, " ");
        if (red) {
            Print_OLI_Record(file, "%s", Get_Red_Colour_Markup());
        }
        Print_OLI_Record(file, underlined ? "╬u" : "");
        Print_OLI_Record(file, cell.Value_Format, value);
        Print_OLI_Record(file, underlined ? "╬r" : "");
        if (red) {
            Print_OLI_Record(file, "%s", Get_Colour_Reset_Markup());
        }
        return;
    }
    if (value > -ZERO_BAND) {
        Print_OLI_Record(file, "%s", cell.Zero_Text);
        return;
    }
    Print_OLI_Record(file, "%s  Fehler%s", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
}

void Write_Extreme_Cell(std::FILE* file, const char* format, double tolerance, double minimum, double maximum,
                        double value)
{
    const bool underlined = std::fabs(value - minimum) < tolerance || std::fabs(value - maximum) < tolerance;
    Print_OLI_Record(file, underlined ? " ╬u" : " ");
    Print_OLI_Record(file, format, value);
    Print_OLI_Record(file, underlined ? "╬r" : "");
}

} // namespace

bool Is_Exceeded_Utilisation(double value)
{
    // Anything above 1.0 in a table is over its resistance unless the accepted excess holds it, as the verdict
    // judges it (the checks store a value just above 1 as 1.001, Judged_Utilisation of base/rounding.h).
    return value > 1.0 && !Held_by_Tolerance(value, Get_Accepted_Excess());
}

void Write_OLI_Utilisation_Mark(std::FILE* file, double value)
{
    const double tolerance = Get_Accepted_Excess();
    if (Held_by_Tolerance(value, tolerance)) {
        // The short form of the check lines' "≤  1 + 5% Toleranz", to fit behind the last column.
        char limit[32];
        std::snprintf(limit, sizeof limit, "1+%g%%", tolerance);
        Print_OLI_Record(file, " %s %s", Get_Utilisation_Sign(value), limit);
    } else if (value > 1.0) {
        Print_OLI_Record(file, " %s╬H> 1╬r%s", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
    }
}

void Write_OLI_Utilisation_Cell(std::FILE* file, double column_maximum, double value)
{
    Write_Level_Cell(file, UTILISATION_CELL, column_maximum, value);
}

void Write_OLI_Ratio_Cell(std::FILE* file, double column_maximum, double value)
{
    Write_Level_Cell(file, RATIO_CELL, column_maximum, value);
}

void Write_OLI_Extreme_Cell_2(std::FILE* file, double minimum, double maximum, double value)
{
    Write_Extreme_Cell(file, "%8.2lf", 0.001, minimum, maximum, value);
}

void Write_OLI_Extreme_Cell_3(std::FILE* file, double minimum, double maximum, double value)
{
    Write_Extreme_Cell(file, "%8.3lf", 0.0001, minimum, maximum, value);
}

void Write_OLI_Cell_8_1(std::FILE* file, double value)
{
    Print_OLI_Record(file, " %8.1lf", value);
}

void Write_OLI_Cell_7_1(std::FILE* file, double value)
{
    Print_OLI_Record(file, " %7.1lf", value);
}

void Write_OLI_Cell_6_1(std::FILE* file, double value)
{
    Print_OLI_Record(file, " %6.1lf", value);
}

void Write_OLI_Cell_4_1(std::FILE* file, double value)
{
    Print_OLI_Record(file, " %4.1lf", value);
}

void Write_OLI_Cell_9_2(std::FILE* file, double value)
{
    Print_OLI_Record(file, " %9.2lf", value);
}
