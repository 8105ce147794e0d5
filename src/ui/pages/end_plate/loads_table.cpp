// The loads table of the loads tab, its storing in calculation units and the three actions of the tab's buttons.

#include "ui/pages/end_plate/loads_table.h"

#include "base/control_word_files.h"
#include "base/file_sheet.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/sheets/message_box.h"
#include "report/pictures/gui_colours.h"
#include "report/text/text_records.h"
#include "ui/pages/editor/forces_import_log.h"
#include "ui/pages/editor/shell_dialogs.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/loads_picture.h"
#include "ui/toolkit/table_editor.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fragment_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

VALUE_WORD Forces_Component_Import_Request = 0;
VALUE_WORD Forces_File_Import_Request = 0;
VALUE_WORD Loads_Table_Clear_Request = 0;
int Loads_Table = -1;
int Loads_Table_Active = -1;

namespace {

constexpr int Row_Height = 22;
constexpr int Field_Y = 15;
constexpr int First_Field = 47, Field_Step = 82, Name_Field = 539;
constexpr int Table_Below_Picture = 70, Picture_Height = 65, Picture_Width = 890;
constexpr int Forces_per_Combination = 6;
constexpr int Name_Room = Loads_Name_Length + 1;
constexpr double Empty_Force = 0.01;
/// The largest force or moment in the shown unit: what the "%9.2f" fields show, and in every unit within what the
/// position file takes back (Largest_Combination_Force and _Moment).
constexpr double Largest_Table_Value = 999999.99;
struct RECTANGLE
{
    int X1, Y1, X2, Y2;
};
constexpr RECTANGLE Force_Picture = {570, 260, 940, 630};
constexpr int Force_Picture_Gap = 30; ///< a row whose six values all lie within this is overwritten by an import
int Loads_Row_Active = 1;
LOADS_IMPORT_SERVICES Services;

/// Where the table was built, so that clearing rebuilds it at the same place.
struct TABLE_PLACE
{
    int Unit = LOADS_KN_KNM;
    int X = 0, Y = 0;
    int Area = -1;
};
TABLE_PLACE Loads_Table_Place;

/// The description handed to the two question sheets: sections, values per combination, most combinations.
struct IMPORT_INFO
{
    int Sections = 1;
    int Values = Forces_per_Combination;
    int Max_Combinations = Max_Loads_Table_Rows;
};

void Pad_Name(char* name)
{
    Pad_String(name, Name_Room);
}

void Clamp_to_Table_Range(std::intptr_t field)
{
    if (auto* value = reinterpret_cast<double*>(field)) {
        *value = std::clamp(*value, -Largest_Table_Value, Largest_Table_Value);
    }
}

/// The first of the six values that the table cannot hold, or null when all fit.
const double* Value_beyond_Table(const double* values)
{
    for (int i = 0; i < Forces_per_Combination; ++i) {
        if (!(std::fabs(values[i]) <= Largest_Table_Value)) {
            return &values[i];
        }
    }
    return nullptr;
}

int Draw_Loads_Row(int mode, int area, int x, int y, void* data)
{
    if (mode != Table_Row_Add_Items) {
        return 0;
    }
    auto* row = static_cast<LOADS_TABLE_ROW*>(data);
    double* values[Forces_per_Combination] = {&row->N, &row->M_y, &row->V_z, &row->M_z, &row->V_y, &row->M_x};
    for (int i = 0; i < Forces_per_Combination; ++i) {
        Add_Float_Field_to_View_Area(area, x + First_Field + Field_Step * i, y + Field_Y, values[i], "%9.2f",
                                     Font_Normal(), GUI_Colour_Table.blue, &Loads_Row_Active);
        Set_Callback_of_Last_View_Item(area, Clamp_to_Table_Range);
    }
    Add_Text_Field_to_View_Area(area, x + Name_Field, y + Field_Y, row->Name, Font_Normal(), GUI_Colour_Table.black,
                                &Loads_Row_Active);
    return 0;
}

bool Confirm_Row_Delete(int number, const void* data);

int New_Table(const TABLE_PLACE& place)
{
    const int table = Create_Table(place.Area, place.Y, place.X + 5, place.X + 875, Row_Height, sizeof(LOADS_TABLE_ROW),
                                   Draw_Loads_Row);
    if (table < 0) {
        return table;
    }
    LOADS_TABLE_ROW fresh;
    Pad_Name(fresh.Name);
    Set_Table_New_Row(table, &fresh);
    Set_Table_Symbol_Position(table, TABLE_ROW_NUMBER, -3, 10);
    Set_Table_Symbol_Position(table, TABLE_DELETE, 0, -2);
    Set_Table_Symbol_Position(table, TABLE_DUPLICATE, 19, -2);
    Set_Table_Symbol_Position(table, TABLE_APPEND, 3, -2);
    Set_Table_Max_Rows(table, Max_Loads_Table_Rows);
    Set_Table_Delete_Question(table, Confirm_Row_Delete);
    return table;
}

LOADS_TABLE_ROW Row_of(const LOAD_COMBINATION& c, const LOADS_UNIT_FACTORS& f)
{
    LOADS_TABLE_ROW row;
    std::snprintf(row.Name, Name_Room, "%.*s", Loads_Name_Length, c.Name);
    Pad_Name(row.Name);
    row.N = c.N * f.Force;
    row.M_y = c.M_y * f.Moment;
    row.V_z = c.V_z * f.Force;
    row.M_z = c.M_z * f.Moment;
    row.V_y = c.V_y * f.Force;
    row.M_x = c.M_x * f.Moment;
    return row;
}

bool Is_Empty_Row(const LOADS_TABLE_ROW& row)
{
    for (double v : {row.N, row.M_y, row.V_z, row.M_z, row.V_y, row.M_x}) {
        if (std::fabs(v) > Empty_Force) {
            return false;
        }
    }
    return true;
}

/// A combination goes by its red cross only when the user says so, "Nein" the default; a row without forces and
/// without a name goes without a question, for nothing is lost with it.
bool Confirm_Row_Delete(int number, const void* data)
{
    const auto& row = *static_cast<const LOADS_TABLE_ROW*>(data);
    const std::string_view name(row.Name, strnlen(row.Name, Name_Room));
    if (Is_Empty_Row(row) && name.find_first_not_of(' ') == std::string_view::npos) {
        return true;
    }
    Init_Message();
    char text[120];
    std::snprintf(text, sizeof text, "Soll die Lastkombination %d gelöscht werden ?", number);
    Fill_Message(text);
    return Answer_is_Yes(0) != 0;
}

void Write_Import_Time(std::FILE* log)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fprintf(log, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", local.tm_mday, local.tm_mon + 1,
                 local.tm_year + 1900 - 2000, local.tm_hour, local.tm_min);
    std::fprintf(log, "----------------------\n");
}

/// The emphasised lines of the question sheets stand in the heading font.
struct INFO_LINE
{
    const char* Text;
    bool Emphasised;
    bool With_Count; ///< formatted with the number of values or combinations
};

void Draw_Info_Lines(int area, int x, int* y, const IMPORT_INFO& info, const INFO_LINE* lines, int n)
{
    for (int i = 0; i < n; ++i) {
        char text[160];
        const INFO_LINE& line = lines[i];
        if (std::strstr(line.Text, "%d Wert%s") != nullptr) {
            std::snprintf(text, sizeof text, line.Text, info.Values, info.Values > 1 ? "en" : "");
        } else if (line.With_Count) {
            std::snprintf(text, sizeof text, line.Text, info.Max_Combinations);
        } else {
            std::snprintf(text, sizeof text, "%s", line.Text);
        }
        Add_Text_to_View_Area(area, x, *y, text, line.Emphasised ? Font_Heading() : Font_Normal(),
                              GUI_Colour_Table.brown_1, 0);
        if (i + 1 < n) {
            *y += lines[i + 1].Emphasised || line.Emphasised ? 23 : 18;
        }
    }
}

/// Rows the table can still take: the data file's reader takes at most Max_Loads_Table_Rows combinations.
int Rows_Left(int table)
{
    return std::max(Max_Loads_Table_Rows - Table_Row_Count(table), 0);
}

/// A table of one row without forces is the start of a new position: an import replaces that row.
bool Only_an_Empty_Row(int table)
{
    const void* first = First_Table_Row(table);
    return Table_Row_Count(table) == 1 && first != nullptr && Is_Empty_Row(*static_cast<const LOADS_TABLE_ROW*>(first));
}

/// The rows of an import into the table: a lone row without forces goes first; no more rows than the table takes.
/// Answers how many were taken.
int Take_Imported_Rows(const std::vector<LOADS_TABLE_ROW>& rows)
{
    const int table = Loads_Table_Active;
    if (Only_an_Empty_Row(table)) {
        Clear_Table_Rows(table);
    }
    const int taken = std::min<int>(static_cast<int>(rows.size()), Rows_Left(table));
    for (int i = 0; i < taken; ++i) {
        Append_Table_Row(table, &rows[static_cast<std::size_t>(i)]);
    }
    return taken;
}

/// The sets of the forces selection tool (kN, kNm) in the shown unit; false, said, when one value is beyond the
/// table.
bool Component_Sets_Fit(const COMPONENT_FORCE_SETS& sets, int unit)
{
    const double force = unit == LOADS_N_NM ? 1000.0 : 1.0;
    const double moment = unit == LOADS_KN_KNCM ? 100.0 : unit == LOADS_N_NM ? 1000.0 : 1.0;
    for (std::size_t i = 0; i < sets.Sets.size(); ++i) {
        const std::array<double, 6>& w = sets.Sets[i];
        const double shown[Forces_per_Combination] = {force * w[0],  moment * w[4], force * w[2],
                                                      moment * w[5], force * w[1],  moment * w[3]};
        if (const double* beyond = Value_beyond_Table(shown)) {
            PrintMessage("Es wurden keine Schnittgrößenkombinationen übernommen.\nKombination %d: %.2f übersteigt "
                         "den Bereich der Tabelle (±%.2f).",
                         static_cast<int>(i) + 1, *beyond, Largest_Table_Value);
            return false;
        }
    }
    return true;
}

void Merge_Component_Sets(const COMPONENT_FORCE_SETS& sets, int unit)
{
    // kN and kNm of the forces selection tool to the display unit.
    const double force = unit == LOADS_N_NM ? 1000.0 : 1.0;
    const double moment = unit == LOADS_KN_KNCM ? 100.0 : unit == LOADS_N_NM ? 1000.0 : 1.0;
    void* existing = First_Table_Row(Loads_Table_Active);
    for (std::size_t i = 0; i < sets.Sets.size(); ++i) {
        const std::array<double, 6>& w = sets.Sets[i]; // N, V_y, V_z, M_x, M_y, M_z
        LOADS_TABLE_ROW row;
        std::snprintf(row.Name, Name_Room, "Import Lk %d", static_cast<int>(i) + 1);
        Pad_Name(row.Name);
        row.N = force * w[0];
        row.M_y = moment * w[4];
        row.V_z = force * w[2];
        row.M_z = moment * w[5];
        row.V_y = force * w[1];
        row.M_x = moment * w[3];
        if (existing != nullptr && Is_Empty_Row(*static_cast<LOADS_TABLE_ROW*>(existing))) {
            *static_cast<LOADS_TABLE_ROW*>(existing) = row;
            existing = Next_Table_Row(Loads_Table_Active);
        } else if (Rows_Left(Loads_Table_Active) > 0) {
            existing = nullptr;
            Append_Table_Row(Loads_Table_Active, &row);
        } else {
            PrintMessage("Es wurden nur %d von %d Schnittgrößenkombinationen übernommen:\ndie Tabelle fasst "
                         "höchstens %d Lastkombinationen.",
                         static_cast<int>(i), static_cast<int>(sets.Sets.size()), Max_Loads_Table_Rows);
            return;
        }
    }
}

void Draw_Component_Import_Info(int area, int x, int* y, void* data)
{
    static constexpr INFO_LINE Lines[] = {
        {"Es werden die im Träger wirkenden Schnittgrößen", false, false},
        {"importiert.", false, false},
        {"Dazu muss im exportierenden K7-Programm", false, false},
        {"ein Schnitt festgelegt sein.", true, false},
        {"Es können maximal %d Lastkombinationen", false, true},
        {"mit je %d Wert%s in die Tabelle übernommen werden.", true, true},
    };
    const auto* info = static_cast<const IMPORT_INFO*>(data);
    if (info == nullptr || info->Sections < 1) {
        return;
    }
    Draw_Info_Lines(area, x, y, *info, Lines, static_cast<int>(std::size(Lines)));
}

void Draw_File_Import_Info(int area, int x, int* y, void* data)
{
    static constexpr INFO_LINE Lines[] = {
        {"Es werden die im Träger wirkenden Schnittgrößen", false, false},
        {"importiert.", false, false},
        {"Die Schnittgrößen werden von einer Textdatei im Ascii-Format", false, false},
        {"eingelesen und an die bestehende Tabelle angehängt.", false, false},
        {"Die Datei muss zunächst das Steuerwort '#S' enthalten,", true, false},
        {"anschließend werden die Einlesewerte erwartet.", false, false},
        {"Es können maximal %d Lastkombinationen", false, true},
        {"mit genau %d Wert%s je Kombination eingelesen werden.", true, true},
        {"Die Trennung erfolgt durch Leerzeichen oder Semikola,", false, false},
        {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false, false},
        {"Hinter den Werten darf eine Bezeichnung folgen.", false, false},
    };
    const auto* info = static_cast<const IMPORT_INFO*>(data);
    if (info == nullptr || info->Sections < 1) {
        return;
    }
    Draw_Info_Lines(area, x, y, *info, Lines, static_cast<int>(std::size(Lines)));
}

void Import_from_Component(const POSITION_CONTEXT& position)
{
    IMPORT_INFO info;
    if (Services.Import_from_Component == nullptr ||
        Run_Query_Dialog(QUERY_OK_FIRST, 330, 140, nullptr, &info, Draw_Component_Import_Info) != 1) {
        return;
    }
    COMPONENT_FORCE_SETS sets;
    const int n = Services.Import_from_Component(Max_Loads_Table_Rows, &sets);
    if (n <= 0 || sets.Sets.empty()) {
        return;
    }
    if (!Component_Sets_Fit(sets, Loads_Table_Place.Unit)) {
        return;
    }
    if (std::FILE* log = Open_Forces_Export_File(false, false, position)) {
        std::fprintf(log, "NVO-Export-Bauteil: %s (letzte Aktion: %s)\n", sets.Component_Name.c_str(),
                     sets.Last_Action.c_str());
        if (!sets.Control_Point.empty()) {
            std::fprintf(log, "Kontrollpunkt: %s\n", sets.Control_Point.c_str());
        }
        Write_Import_Time(log);
        std::fclose(log);
    }
    Merge_Component_Sets(sets, Loads_Table_Place.Unit);
}

/// Where reading stopped before the end of the group, as the user is told it: a token that is no number (a footer
/// line such as "Ende der Daten" ends the data that way), a line too long, or a last combination left incomplete.
/// Empty when the group was read to its end.
std::string Stop_Note(const CONTROL_WORD_REPORT& report)
{
    constexpr int Token_Shown = 20;
    char note[160] = "";
    if (report.End == CONTROL_WORD_NOT_A_NUMBER) {
        std::snprintf(note, sizeof note, "Das Einlesen endete in Zeile %d: \"%.*s\" ist keine Zahl.", report.Line,
                      Token_Shown, report.Token.c_str());
    } else if (report.End == CONTROL_WORD_LONG_LINE) {
        std::snprintf(note, sizeof note, "Das Einlesen endete in Zeile %d: sie ist länger als %d Zeichen.", report.Line,
                      static_cast<int>(Control_Word_Line_Limit));
    } else if (report.Unfinished_Row > 0) {
        std::snprintf(note, sizeof note, "Die letzte Kombination hat nur %d von %d Werten und wurde nicht übernommen.",
                      report.Unfinished_Row, Forces_per_Combination);
    }
    return note;
}

/// Whether a name read behind a combination's values starts with a number: a seventh value on the line, which the
/// reader took as the start of the name.
bool Name_Starts_with_Number(const char* name)
{
    std::string first(name);
    first = first.substr(0, first.find_first_of(" ;\t"));
    std::replace(first.begin(), first.end(), ',', '.');
    if (first.empty()) {
        return false;
    }
    char* end = nullptr;
    std::strtod(first.c_str(), &end);
    return end == first.c_str() + first.size();
}

/// The lines whose seventh token is a number, as the user is told them; empty when there are none.
std::string Seventh_Value_Note(const std::vector<char>& names, const CONTROL_WORD_REPORT& report, int rows)
{
    std::string lines;
    int count = 0;
    for (int c = 0; c < rows; ++c) {
        if (Name_Starts_with_Number(&names[static_cast<std::size_t>(c) * Name_Room])) {
            const int line = c < static_cast<int>(report.Row_Lines.size()) ? report.Row_Lines[c] : 0;
            lines += (count++ == 0 ? "" : ", ") + std::to_string(line);
        }
    }
    if (count == 0) {
        return {};
    }
    return std::string(count == 1 ? "Zeile " : "Zeilen ") + lines +
           ": mehr als 6 Zahlen, die siebte wurde als Beginn der Bezeichnung gelesen.";
}

/// Whether the file holds a control line "#S" as the reader takes it: at the start of the line, in capitals.
bool Has_Group_Line(std::FILE* stream)
{
    std::rewind(stream);
    char line[Control_Word_Line_Limit + 2];
    while (std::fgets(line, sizeof line, stream) != nullptr) {
        if (line[0] == '#' && line[1] == 'S') {
            return true;
        }
    }
    return false;
}

void Import_from_Text_File()
{
    IMPORT_INFO info;
    if (Run_Query_Dialog(QUERY_OK_FIRST, 390, 228, nullptr, &info, Draw_File_Import_Info) != 1) {
        return;
    }
    // A file that cannot be opened is told by the file sheet, and a break needs no word.
    std::FILE* stream = Open_File_by_Sheet(File_Sheet_Read);
    if (stream == nullptr) {
        return;
    }
    // One row more than the table takes tells a file that holds more.
    const int capacity = Max_Loads_Table_Rows + 1;
    std::vector<double> values(static_cast<std::size_t>(capacity) * Forces_per_Combination);
    std::vector<char> names(static_cast<std::size_t>(capacity) * Name_Room);
    int k = 0;
    CONTROL_WORD_REPORT report;
    Read_Control_Word_Group(stream, values.data(), Forces_per_Combination, Forces_per_Combination,
                            capacity * Forces_per_Combination, names.data(), Name_Room, 'S', &k, &report);
    const bool group_found = k > 0 || Has_Group_Line(stream);
    std::fclose(stream);
    const std::string stop = Stop_Note(report);
    k = std::clamp(k, 0, capacity);
    if (k == 0) {
        const char* why = !stop.empty() ? stop.c_str()
                          : group_found ? "Die Gruppe '#S' der Datei enthält keine Werte."
                                        : "Die Datei enthält kein Steuerwort '#S'.";
        PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\n%s", why);
        return;
    }
    // The values are taken as read, in the table's column order and unit, when the table can hold them all.
    for (int c = 0; c < std::min(k, Max_Loads_Table_Rows); ++c) {
        if (const double* beyond = Value_beyond_Table(&values[static_cast<std::size_t>(c) * Forces_per_Combination])) {
            const int line = c < static_cast<int>(report.Row_Lines.size()) ? report.Row_Lines[c] : 0;
            PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\nZeile %d: %.2f übersteigt den "
                         "Bereich der Tabelle (±%.2f).\nBitte überprüfen Sie die Datei.",
                         line, *beyond, Largest_Table_Value);
            return;
        }
    }
    std::vector<LOADS_TABLE_ROW> rows(static_cast<std::size_t>(std::min(k, Max_Loads_Table_Rows)));
    for (std::size_t c = 0; c < rows.size(); ++c) {
        const double* v = &values[c * Forces_per_Combination];
        LOADS_TABLE_ROW& row = rows[c];
        std::snprintf(row.Name, Name_Room, "%s", &names[c * Name_Room]);
        Pad_Name(row.Name);
        row.N = v[0];
        row.M_y = v[1];
        row.V_z = v[2];
        row.M_z = v[3];
        row.V_y = v[4];
        row.M_x = v[5];
    }
    const int taken = Take_Imported_Rows(rows);
    std::string told = taken == 1 ? "Es wurde 1 Schnittgrößenkombination eingelesen und an die Tabelle angehängt."
                                  : "Es wurden " + std::to_string(taken) +
                                        " Schnittgrößenkombinationen eingelesen und an die Tabelle angehängt.";
    if (taken < k) {
        char full[160];
        std::snprintf(full, sizeof full,
                      "Die Tabelle fasst höchstens %d Lastkombinationen: %d%s der Datei blieben aus.",
                      Max_Loads_Table_Rows, k - taken, k > Max_Loads_Table_Rows ? " oder mehr" : "");
        told += "\n" + std::string(full);
    }
    if (!stop.empty()) {
        told += "\n" + stop;
    }
    if (const std::string seventh = Seventh_Value_Note(names, report, taken); !seventh.empty()) {
        told += "\n" + seventh;
    }
    PrintMessage("%s", told.c_str());
}

/// Clearing throws every combination away: asked first, "Nein" the default.
bool Confirm_Clearing()
{
    const int rows = Table_Row_Count(Loads_Table);
    if (rows == 0 || Only_an_Empty_Row(Loads_Table)) {
        return true;
    }
    Init_Message();
    char text[120];
    if (rows == 1) {
        std::snprintf(text, sizeof text, "Soll die Lastkombination der Tabelle gelöscht werden ?");
    } else {
        std::snprintf(text, sizeof text, "Sollen alle %d Lastkombinationen der Tabelle gelöscht werden ?", rows);
    }
    Fill_Message(text);
    return Answer_is_Yes(0) != 0;
}

void Clear_Table(const POSITION_CONTEXT& position)
{
    Delete_Table(Loads_Table);
    Loads_Table = New_Table(Loads_Table_Place);
    Loads_Table_Active = Loads_Table;
    Draw_Table(Loads_Table);
    Open_Forces_Export_File(true, false, position);
}

} // namespace

void Set_Loads_Import_Services(const LOADS_IMPORT_SERVICES& services)
{
    Services = services;
}

LOADS_UNIT_FACTORS Loads_Display_Factors(int unit)
{
    return {Get_Loads_Force_Factor(unit), Get_Loads_Moment_Factor(unit)};
}

LOADS_UNIT_FACTORS Loads_Storage_Factors(int unit)
{
    const LOADS_UNIT_FACTORS shown = Loads_Display_Factors(unit);
    return {1.0 / shown.Force, 1.0 / shown.Moment};
}

int Store_Loads_Table(int table, int unit, std::vector<LOAD_COMBINATION>* combinations)
{
    const int rows = Table_Row_Count(table);
    combinations->assign(std::max(rows, 1), LOAD_COMBINATION{});
    const LOADS_UNIT_FACTORS f = Loads_Storage_Factors(unit);
    int k = 0;
    for (void* data = First_Table_Row(table); data != nullptr && k < rows; data = Next_Table_Row(table), ++k) {
        const auto* row = static_cast<const LOADS_TABLE_ROW*>(data);
        LOAD_COMBINATION& c = (*combinations)[k];
        std::snprintf(c.Name, sizeof c.Name, "%.*s", Loads_Name_Length, row->Name);
        c.N = f.Force * row->N;
        c.M_y = f.Moment * row->M_y;
        c.V_z = f.Force * row->V_z;
        c.M_z = f.Moment * row->M_z;
        c.V_y = f.Force * row->V_y;
        c.M_x = f.Moment * row->M_x;
    }
    // The record holds names as the data file's reader gives them, without trailing blanks: the list of the
    // editor and of the batch run are then the same.
    for (LOAD_COMBINATION& c : *combinations) {
        Trim_Blanks(c.Name);
    }
    return static_cast<int>(combinations->size());
}

namespace {

/// The table into the record; the result arrays follow the new count (the next calculation fills them).
void Store_into_Record(END_PLATE* record)
{
    const int count = Store_Loads_Table(Loads_Table, Loads_Table_Place.Unit, &record->Combinations);
    record->Combination_Count = count;
    record->Combination_Results.assign(static_cast<std::size_t>(count), COMBINATION_RESULT{});
    record->Load_Increase_Results.assign(static_cast<std::size_t>(count), LOAD_INCREASE_RESULT{});
}

} // namespace

void Build_Loads_Sheet(END_PLATE* record, int area, int x, int* y)
{
    static const char* const Unit_Pictures[] = {"EC3_stirnlasten_1.bmp", "EC3_stirnlasten_2.bmp",
                                                "EC3_stirnlasten_3.bmp"};
    const int unit = record->Loads_Unit;
    const char* picture = unit >= 0 && unit < Loads_Unit_Count ? Unit_Pictures[unit] : "EC3_stirnlasten_0.bmp";
    Add_Picture_to_View_Area(area, picture, x, *y, x + Picture_Width, *y + Picture_Height, GUI_Colour_Table.white);
    if (Loads_Table >= 0) {
        Store_into_Record(record);
        Delete_Table(Loads_Table);
        Loads_Table = -1;
    }
    Loads_Table_Place = {unit, x, *y + Table_Below_Picture, area};
    const int table = New_Table(Loads_Table_Place);
    const LOADS_UNIT_FACTORS f = Loads_Display_Factors(unit);
    for (int i = 0; i < std::min<int>(record->Combination_Count, static_cast<int>(record->Combinations.size())); ++i) {
        const LOADS_TABLE_ROW row = Row_of(record->Combinations[i], f);
        Append_Table_Row(table, &row);
    }
    Loads_Table = table;
    *y = Loads_Table_Place.Y + (Table_Row_Count(table) + 1) * Row_Height;
    if (Force_Factor_Applies(record->Force_Factor)) {
        // The factor of the data file scales every combination in the calculation: said where the loads are typed,
        // as the standards and results tabs say it.
        constexpr int Note_Below = 16;
        *y += Note_Below;
        const std::string factor = Format_Force_Factor(record->Force_Factor);
        const std::string note = "Faktorisierung der Schnittgrößen mit " + factor +
                                 ": gerechnet wird mit den Werten der Tabelle mal " + factor;
        Add_Text_to_View_Area(area, x, *y, note.c_str(), GUI_Colour_Table.font_normal, GUI_Colour_Table.blue, 0);
    }
    // The directions of the forces beside the table's first rows, or below a longer table, never over its rows.
    // They are drawn on the joint's own plate and section, so that y' and z' read as on the end-plate page.
    const int picture_y = std::max(Force_Picture.Y1, *y + Force_Picture_Gap);
    Number_Outline_Points = 0;
    Add_Drawing_Callback_to_View_Area(area, Force_Picture.X1, picture_y, Force_Picture.X2,
                                      picture_y + Force_Picture.Y2 - Force_Picture.Y1, record, Draw_Loads_Picture_Item);
    *y = std::max(*y, picture_y + Force_Picture.Y2 - Force_Picture.Y1);
}

void Handle_Loads_Table_Event()
{
    Draw_Table(Loads_Table);
    Loads_Table_Active = Loads_Table;
}

int Import_Internal_Forces(const POSITION_CONTEXT& position)
{
    if (Loads_Table_Active < 0) {
        return 0;
    }
    if (Forces_Component_Import_Request) {
        Forces_Component_Import_Request = 0;
        Import_from_Component(position);
        return -1;
    }
    if (Forces_File_Import_Request) {
        Forces_File_Import_Request = 0;
        Import_from_Text_File();
        return -1;
    }
    if (Loads_Table_Clear_Request) {
        Loads_Table_Clear_Request = 0;
        if (Loads_Table_Active == Loads_Table && Confirm_Clearing()) {
            Clear_Table(position);
        }
        return -1;
    }
    if (Loads_Table_Active != Loads_Table) {
        return 0;
    }
    const int answer = Edit_Table(Loads_Table);
    return answer == TABLE_HANDLED ? -1 : answer;
}

int Close_Loads_Table(END_PLATE* record)
{
    if (Loads_Table < 0 || Loads_Table_Active < 0) {
        return -1;
    }
    const int deleted = Loads_Table;
    Store_into_Record(record);
    Delete_Table(Loads_Table);
    Loads_Table = -1;
    Loads_Table_Active = -1;
    return deleted;
}
