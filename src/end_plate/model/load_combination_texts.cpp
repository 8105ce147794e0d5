// The forces of the load combinations in the output list: one combination's force line, and the table (or the
// lines) of all combinations, in the unit of the loads table.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <cstring>

namespace {

/// True when the joint's force factor turns the given forces into the design values.
bool Factored(const END_PLATE& record)
{
    return Force_Factor_Applies(record.Force_Factor);
}

/// The six forces in the order of the output texts.
enum SHOWN_FORCE : int
{
    SHOWN_N = 0,
    SHOWN_M_Y,
    SHOWN_V_Z,
    SHOWN_M_Z,
    SHOWN_V_Y,
    SHOWN_M_X,
    Shown_Force_Count
};

/// Design values: the forces as the checks take them.
constexpr const char* Force_Formats[Shown_Force_Count] = {
    "%sN╬\\Ed╬r = %.2lf %s",   "%sM╬\\y,Ed╬r = %.2lf %s", "%sV╬\\z,Ed╬r = %.2lf %s",
    "%sM╬\\z,Ed╬r = %.2lf %s", "%sV╬\\y,Ed╬r = %.2lf %s", "%sM╬\\x,Ed╬r = %.2lf %s",
};
constexpr const char* Column_Headers[Shown_Force_Count] = {
    "      N╬\\Ed╬r  ", "     M╬\\y,Ed╬r ", "     V╬\\z,Ed╬r ",
    "     M╬\\z,Ed╬r ", "     V╬\\y,Ed╬r ", "     M╬\\x,Ed╬r ",
};
/// The forces as given, before the joint's force factor makes them design values.
constexpr const char* Given_Formats[Shown_Force_Count] = {
    "%sN = %.2lf %s",       "%sM╬\\y╬r = %.2lf %s", "%sV╬\\z╬r = %.2lf %s",
    "%sM╬\\z╬r = %.2lf %s", "%sV╬\\y╬r = %.2lf %s", "%sM╬\\x╬r = %.2lf %s",
};
constexpr const char* Given_Column_Headers[Shown_Force_Count] = {
    "        N  ", "       M╬\\y╬r  ", "       V╬\\z╬r  ", "       M╬\\z╬r  ", "       V╬\\y╬r  ", "       M╬\\x╬r  ",
};
constexpr bool Is_Moment[Shown_Force_Count] = {false, true, false, true, false, true};
/// Unit texts of the table's unit line by Loads_Unit.
constexpr const char* Force_Unit_Columns[Loads_Unit_Count] = {" kN ", " kN ", " N  "};
constexpr const char* Moment_Unit_Columns[Loads_Unit_Count] = {"kNm ", "kNcm", " Nm "};
/// A value counts as present above this in the unit shown.
constexpr double Present_Threshold = 0.01;
/// Forces on one line of the force text.
constexpr int Forces_per_Line = 3;
/// Above this many combinations the forces are a list table, else one line each.
constexpr int Largest_Line_List = 4;
/// Above this many the list table repeats its header on every page.
constexpr int Largest_Plain_Table = 20;
/// Layout of the list, cm.
constexpr double Picture_Margin = 12.5;
constexpr double Picture_Width = 3.0;
constexpr double Picture_Height = 2.5;
constexpr double Line_Tab_Interval = 5.0;
constexpr double Table_Back_Space = -0.5;
/// Output flags of the list around a table written straight into the file.
constexpr unsigned Table_Flags = 640;
constexpr unsigned Text_Flags = 896;
/// The y position slot that the picture beside the text uses.
constexpr int Picture_Position_Slot = 1;

/// The six forces of a combination in the shown order and unit, times factor.
void Shown_Forces(const LOAD_COMBINATION& c, int unit, double factor, double values[Shown_Force_Count])
{
    const double f = Get_Loads_Force_Factor(unit) * factor;
    const double m = Get_Loads_Moment_Factor(unit) * factor;
    values[SHOWN_N] = c.N * f;
    values[SHOWN_M_Y] = c.M_y * m;
    values[SHOWN_V_Z] = c.V_z * f;
    values[SHOWN_M_Z] = c.M_z * m;
    values[SHOWN_V_Y] = c.V_y * f;
    values[SHOWN_M_X] = c.M_x * m;
}

bool Is_Present(double value)
{
    return std::fabs(value) > Present_Threshold;
}

const char* Unit_of(int force, int unit)
{
    return Is_Moment[force] ? Get_Loads_Moment_Unit(unit) : Get_Loads_Force_Unit(unit);
}

/// The chosen forces as paragraph text, three to a line.
void Write_Forces(std::FILE* output, const double values[Shown_Force_Count], const bool shown[Shown_Force_Count],
                  int unit, const char* const formats[Shown_Force_Count] = Force_Formats)
{
    int on_line = 0;
    for (int i = 0; i < Shown_Force_Count; ++i) {
        if (!shown[i]) {
            continue;
        }
        if (on_line == Forces_per_Line) {
            Write_OLI_Text(output, "\n%s ╬t", OLI_Line_Prefix);
            on_line = 0;
        }
        Write_OLI_Text(output, formats[i], on_line == 0 ? "" : ", ", values[i], Unit_of(i, unit));
        ++on_line;
    }
}

/// Columns shown in the table: the forces present in at least one loaded combination.
void Find_Columns(const END_PLATE& record, bool shown[Shown_Force_Count])
{
    for (int i = 0; i < Shown_Force_Count; ++i) {
        shown[i] = false;
    }
    for (const LOAD_COMBINATION& c : record.Combinations) {
        if (Has_Load(c) == 0) {
            continue;
        }
        double values[Shown_Force_Count];
        Shown_Forces(c, record.Loads_Unit, 1.0, values);
        for (int i = 0; i < Shown_Force_Count; ++i) {
            shown[i] = shown[i] || Is_Present(values[i]);
        }
    }
}

/// The picture of the force directions beside the text: torsion, forces across, or the plane forces.
void Write_Force_Picture(std::FILE* output, const bool shown[Shown_Force_Count])
{
    const char* picture = "schnittgroessen_2";
    if (shown[SHOWN_M_X]) {
        picture = "schnittgroessen_0";
    } else if (shown[SHOWN_V_Y] || shown[SHOWN_M_Z]) {
        picture = "schnittgroessen_1";
    }
    const double indent = Get_OLI_Left_Indent();
    End_OLI_Paragraph(output);
    OLI_storeYPosition(output, Picture_Position_Slot);
    OLI_setMarginsCM(output, 1, static_cast<float>(Picture_Margin), 0.0f);
    Write_OLI_Symbol_Picture(output, picture, Picture_Width, Picture_Height);
    OLI_restoreYPosition(output, Picture_Position_Slot);
    OLI_setMarginsCM(output, 1, static_cast<float>(indent), 0.0f);
}

void Write_List_Table(const END_PLATE& record, std::FILE* output, const bool shown[Shown_Force_Count])
{
    const int unit = record.Loads_Unit;
    const bool known_unit = unit >= 0 && unit < Loads_Unit_Count;
    End_OLI_Paragraph(output);
    OLI_setFlags(output, Table_Flags);
    std::fprintf(output, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1");
    if (record.Combination_Count > Largest_Plain_Table) {
        std::fprintf(output, " 0 0 0 0 0 0 0 %d", 2);
    }
    std::fprintf(output, "\n4.5\n Lk    ");
    for (int i = 0; i < Shown_Force_Count; ++i) {
        if (shown[i]) {
            std::fprintf(output, "%s", Factored(record) ? Given_Column_Headers[i] : Column_Headers[i]);
        }
    }
    std::fprintf(output, "\n       ");
    for (int i = 0; i < Shown_Force_Count; ++i) {
        if (shown[i]) {
            const char* text =
                !known_unit ? "    " : (Is_Moment[i] ? Moment_Unit_Columns[unit] : Force_Unit_Columns[unit]);
            std::fprintf(output, "     %4s  ", text);
        }
    }
    std::fprintf(output, "\n");
    for (std::size_t k = 0; k < record.Combinations.size(); ++k) {
        const LOAD_COMBINATION& c = record.Combinations[k];
        if (Has_Load(c) == 0) {
            continue;
        }
        double values[Shown_Force_Count];
        Shown_Forces(c, unit, 1.0, values);
        std::fprintf(output, " %-4d", static_cast<int>(k) + 1);
        for (int i = 0; i < Shown_Force_Count; ++i) {
            if (shown[i]) {
                std::fprintf(output, " %10.2lf", values[i]);
            }
        }
        if (c.Name[0] != '\0') {
            std::fprintf(output, "  %s", c.Name);
        }
        std::fprintf(output, "\n");
    }
    std::fprintf(output, "#END_OF_TEXT\n");
    OLI_setYPositionCM(output, 1, static_cast<float>(Table_Back_Space));
    OLI_setFlags(output, Text_Flags);
}

void Write_Line_List(const END_PLATE& record, std::FILE* output, const bool shown[Shown_Force_Count])
{
    Set_OLI_Tab_Interval(OLI_UNIT_CODE_2, Line_Tab_Interval);
    for (std::size_t k = 0; k < record.Combinations.size(); ++k) {
        const LOAD_COMBINATION& c = record.Combinations[k];
        if (Has_Load(c) == 0) {
            continue;
        }
        Write_OLI_Text(output, "%sLk %d", OLI_Line_Prefix, static_cast<int>(k) + 1);
        if (c.Name[0] != '\0') {
            Write_OLI_Text(output, ": ╬t%s\n", Format_Grey_Text(c.Name));
            Write_OLI_Text(output, "%s", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(output, ":");
        }
        Write_OLI_Text(output, " ╬t");
        double values[Shown_Force_Count];
        Shown_Forces(c, record.Loads_Unit, 1.0, values);
        Write_Forces(output, values, shown, record.Loads_Unit, Factored(record) ? Given_Formats : Force_Formats);
        Write_OLI_Text(output, "\n");
    }
}

/// With a force factor the combinations are the given forces: the design values are the factor times them.
void Write_Factor_Line(const END_PLATE& record, std::FILE* output)
{
    Write_OLI_Text(output, "%sgegebene Schnittgrößen, Bemessungswerte = %s%sgegebene Werte\n", OLI_Line_Prefix,
                   Format_Force_Factor(record.Force_Factor), OLI_Times_Sign);
}

} // namespace

void Write_Load_Combination_Forces(const LOAD_COMBINATION& combination, int loads_unit, double factor,
                                   std::FILE* output)
{
    double values[Shown_Force_Count];
    Shown_Forces(combination, loads_unit, factor, values);
    bool shown[Shown_Force_Count];
    bool any = false;
    for (int i = 0; i < Shown_Force_Count; ++i) {
        shown[i] = Is_Present(values[i]);
        any = any || shown[i];
    }
    if (any) {
        Write_Forces(output, values, shown, loads_unit);
    }
}

void Write_Load_Combination_Table(END_PLATE* record, std::FILE* output)
{
    if (record == nullptr || output == nullptr || record->Combination_Count < 1 || record->Combinations.empty()) {
        return;
    }
    if (record->Combination_Count == 1 && Has_Load(record->Combinations[0]) == 0) {
        return;
    }
    bool shown[Shown_Force_Count];
    Find_Columns(*record, shown);
    if (record->Print_Options.sketches != 0) {
        Write_Force_Picture(output, shown);
    }
    if (record->Combination_Count > Largest_Line_List) {
        Write_List_Table(*record, output, shown);
    } else {
        Write_Line_List(*record, output, shown);
    }
    if (Factored(*record)) {
        Write_Factor_Line(*record, output);
    }
}
