#include "end_plate/model/load_combinations.h"

#include "base/messages.h"
#include "base/refused_field.h"
#include "base/rounding.h"
#include "end_plate/model/end_plate.h"
#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Word_Field;
using materials_detail::Write_Fields;

namespace {

/// Two forces within this (N or N·mm) compare equal.
constexpr double Force_Compare_Tolerance = 0.01;

struct LOADS_UNIT_ROW
{
    double Force_Factor;
    double Moment_Factor;
    const char* Force_Unit;
    const char* Moment_Unit;
};
constexpr LOADS_UNIT_ROW Loads_Units[Loads_Unit_Count] = {
    {0.001, 1e-6, "kN", "kNm"},
    {0.001, 1e-4, "kN", "kNcm"},
    {1.0, 0.001, "N", "Nm"},
};

bool Is_Known_Unit(int loads_unit)
{
    return loads_unit >= 0 && loads_unit < Loads_Unit_Count;
}

/// Room for one word of the section: a name of 40 characters or a number.
constexpr std::size_t Word_Size = 64;

/// True when the whole word reads as a number, also one that is not finite ("nan", "inf", "1e999"): it stands where
/// a force stands, and is refused there.
bool Is_Number_Word(const char* word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word, &end);
    return end != word && *end == '\0';
}

/// A name word: at most 40 characters, '~' for blanks; the trailing blanks are dropped.
bool Take_Name(const char* word, LOAD_COMBINATION& combination)
{
    if (std::strlen(word) > static_cast<std::size_t>(Load_Combination_Name_Length)) {
        return false;
    }
    char name[Load_Combination_Name_Length + 1] = {};
    std::memcpy(name, word, std::strlen(word) + 1);
    Tilde_to_Blank(name);
    Neutralise_OLI_Markup(name);
    Trim_Blanks(name);
    std::memcpy(combination.Name, name, sizeof name);
    return true;
}

/// A force of a combination in the order of the file, and the largest value it may hold.
struct FORCE_FIELD
{
    double LOAD_COMBINATION::*Force;
    double Largest;
    const char* Name; ///< with the unit of the file (N, N·mm)
    const char* Unit;
};
constexpr FORCE_FIELD Force_Fields[] = {
    {&LOAD_COMBINATION::N, Largest_Combination_Force, "Lastkombination N", "N"},
    {&LOAD_COMBINATION::V_z, Largest_Combination_Force, "Lastkombination V_z", "N"},
    {&LOAD_COMBINATION::M_y, Largest_Combination_Moment, "Lastkombination M_y", "Nmm"},
    {&LOAD_COMBINATION::V_y, Largest_Combination_Force, "Lastkombination V_y", "N"},
    {&LOAD_COMBINATION::M_z, Largest_Combination_Moment, "Lastkombination M_z", "Nmm"},
    {&LOAD_COMBINATION::M_x, Largest_Combination_Moment, "Lastkombination M_x", "Nmm"},
};

/// False, with the name word noted as the refused field.
bool Refuse_Name()
{
    Note_Refused_Field_Kind("Name der Lastkombination", "ein Wort ohne Leerzeichen (~ für Blanks)");
    return false;
}

/// The six forces; the first may already have been read. Each is checked as it is read, so that a refused one is
/// the last word read (the read error names it and its line).
bool Read_Forces(std::FILE* file, LOAD_COMBINATION& c, const double* first)
{
    for (const FORCE_FIELD& field : Force_Fields) {
        double& force = c.*field.Force;
        if (first != nullptr) {
            force = *first;
            first = nullptr;
        } else if (!Read_Double_Field(file, force)) {
            Note_Refused_Field(field.Name, -field.Largest, field.Largest, field.Unit);
            return false;
        }
        if (!(std::fabs(force) <= field.Largest)) {
            Note_Refused_Field(field.Name, -field.Largest, field.Largest, field.Unit);
            return false;
        }
    }
    return true;
}

/// The names and forces of count combinations. The program writes each name followed by its forces; a file that
/// holds all names first and then all forces is read as well (a name is never a number, so the word after the
/// first name tells the two apart).
bool Read_Names_and_Forces(std::FILE* file, END_PLATE& record, int count)
{
    if (count < 1) {
        return true;
    }
    char word[Word_Size] = {};
    if (!Read_Word_Field(file, word, sizeof word) || !Take_Name(word, record.Combinations[0])) {
        return Refuse_Name();
    }
    if (count == 1) {
        return Read_Forces(file, record.Combinations[0], nullptr);
    }
    if (!Read_Word_Field(file, word, sizeof word)) {
        return Refuse_Name();
    }
    double first = 0.0;
    if (Is_Number_Word(word, first)) {
        if (!Read_Forces(file, record.Combinations[0], &first)) {
            return false;
        }
        for (int i = 1; i < count; ++i) {
            LOAD_COMBINATION& c = record.Combinations[static_cast<std::size_t>(i)];
            if (!Read_Word_Field(file, word, sizeof word) || !Take_Name(word, c)) {
                return Refuse_Name();
            }
            if (!Read_Forces(file, c, nullptr)) {
                return false;
            }
        }
        return true;
    }
    if (!Take_Name(word, record.Combinations[1])) {
        return Refuse_Name();
    }
    for (int i = 2; i < count; ++i) {
        if (!Read_Word_Field(file, word, sizeof word) ||
            !Take_Name(word, record.Combinations[static_cast<std::size_t>(i)])) {
            return Refuse_Name();
        }
    }
    for (LOAD_COMBINATION& c : record.Combinations) {
        if (!Read_Forces(file, c, nullptr)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Forces_within_Table(const LOAD_COMBINATION& c)
{
    for (const double force : {c.N, c.V_z, c.V_y}) {
        if (!(std::fabs(force) <= Largest_Combination_Force)) {
            return false;
        }
    }
    for (const double moment : {c.M_y, c.M_z, c.M_x}) {
        if (!(std::fabs(moment) <= Largest_Combination_Moment)) {
            return false;
        }
    }
    return true;
}

double Get_Loads_Force_Factor(int loads_unit)
{
    return Is_Known_Unit(loads_unit) ? Loads_Units[loads_unit].Force_Factor : 1.0;
}

double Get_Loads_Moment_Factor(int loads_unit)
{
    return Is_Known_Unit(loads_unit) ? Loads_Units[loads_unit].Moment_Factor : 1.0;
}

const char* Get_Loads_Force_Unit(int loads_unit)
{
    return Is_Known_Unit(loads_unit) ? Loads_Units[loads_unit].Force_Unit : "";
}

const char* Get_Loads_Moment_Unit(int loads_unit)
{
    return Is_Known_Unit(loads_unit) ? Loads_Units[loads_unit].Moment_Unit : "";
}

int Alloc_Load_Combinations(END_PLATE* record, int n)
{
    if (record == nullptr) {
        return n;
    }
    record->Loads_Unit = LOADS_KN_KNM;
    record->Combination_Count = n > 1 ? n : 1;
    const auto count = static_cast<std::size_t>(record->Combination_Count);
    // Released first, so that the old and the new list never exist together.
    std::vector<LOAD_COMBINATION>().swap(record->Combinations);
    record->Combinations.assign(count, LOAD_COMBINATION{});
    // The results belong to the combinations: a new list has none yet, and the arrays keep its length.
    record->Combination_Results.assign(count, COMBINATION_RESULT{});
    record->Load_Increase_Results.assign(count, LOAD_INCREASE_RESULT{});
    return record->Combination_Count;
}

void Scale_Load_Combination(LOAD_COMBINATION* combination, double factor)
{
    if (combination == nullptr) {
        return;
    }
    combination->N *= factor;
    combination->V_z *= factor;
    combination->M_y *= factor;
    combination->V_y *= factor;
    combination->M_z *= factor;
    combination->M_x *= factor;
}

void Copy_Load_Combination(const LOAD_COMBINATION* source, LOAD_COMBINATION* destination)
{
    if (source != nullptr && destination != nullptr) {
        *destination = *source;
    }
}

void Copy_Load_Combinations(const END_PLATE* source, END_PLATE* destination)
{
    if (source == nullptr || destination == nullptr || source == destination) {
        return;
    }
    Alloc_Load_Combinations(destination, source->Combination_Count);
    const std::size_t count = std::min(source->Combinations.size(), destination->Combinations.size());
    for (std::size_t i = 0; i < count; ++i) {
        destination->Combinations[i] = source->Combinations[i];
    }
}

int Compare_Load_Combination(const LOAD_COMBINATION* a, const LOAD_COMBINATION* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const double differences[] = {a->N - b->N,     a->V_z - b->V_z, a->M_y - b->M_y,
                                  a->V_y - b->V_y, a->M_z - b->M_z, a->M_x - b->M_x};
    for (const double difference : differences) {
        // A small allowance for the binary representation keeps a difference of exactly 0.01 equal.
        if (std::fabs(difference) > Force_Compare_Tolerance * (1.0 + 1e-9)) {
            return 0;
        }
    }
    return 1;
}

bool Is_Negligible_Force(double force)
{
    return std::fabs(force) < Negligible_Force;
}

bool Is_Negligible_Moment(double moment)
{
    return std::fabs(moment) < Negligible_Moment;
}

int Has_Load(const LOAD_COMBINATION& combination)
{
    const LOAD_COMBINATION& c = combination;
    const bool negligible = Is_Negligible_Force(c.N) && Is_Negligible_Force(c.V_z) && Is_Negligible_Force(c.V_y) &&
                            Is_Negligible_Moment(c.M_y) && Is_Negligible_Moment(c.M_z) && Is_Negligible_Moment(c.M_x);
    return negligible ? 0 : 1;
}

int Check_Loads_Present(const END_PLATE* record)
{
    if (record == nullptr) {
        return 0;
    }
    for (const LOAD_COMBINATION& combination : record->Combinations) {
        if (Has_Load(combination) != 0) {
            return 1;
        }
    }
    return 0;
}

int Write_Load_Combinations(std::FILE* file, END_PLATE* record)
{
    if (file == nullptr || record == nullptr) {
        return 1;
    }
    // The reader takes at most Max_Load_Combinations: a longer list would be saved and then never read again.
    if (record->Combinations.size() > static_cast<std::size_t>(Max_Load_Combinations)) {
        Report_Error(Message_Mode_Current, "Es können höchstens %d Lastkombinationen gespeichert werden, nicht %zu",
                     Max_Load_Combinations, record->Combinations.size());
        return 1;
    }
    if (!Write_Fields(file, " %d\n", Load_Combinations_Version) ||
        !Write_Fields(file, " %d %d\n", static_cast<int>(record->Combinations.size()), record->Loads_Unit)) {
        return 1;
    }
    for (const LOAD_COMBINATION& c : record->Combinations) {
        // One word of 40 characters in the file: the name padded, its blanks written as '~'.
        char word[Load_Combination_Name_Length + 1] = {};
        std::memcpy(word, c.Name, strnlen(c.Name, Load_Combination_Name_Length));
        Pad_String(word, sizeof word);
        Blank_to_Tilde(word);
        if (!Write_Fields(file, " %s\n", word) ||
            !Write_Fields(file, " %lf %lf %lf %lf %lf %lf\n", c.N, c.V_z, c.M_y, c.V_y, c.M_z, c.M_x)) {
            return 1;
        }
    }
    return 0;
}

int Read_Load_Combinations(std::FILE* file, END_PLATE* record)
{
    if (file == nullptr || record == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Int_Field(file, version, 0, INT_MAX) || Check_Data_Version(version, Load_Combinations_Version, 0) == 0) {
        Note_Refused_Field("Version des Datensatzes", 0, Load_Combinations_Version, "");
        return 1;
    }
    int count = 0;
    if (!Read_Int_Field(file, count, INT_MIN, Max_Load_Combinations)) {
        Note_Refused_Field("Anzahl Lastkombinationen", 0, Max_Load_Combinations, "");
        return 1;
    }
    Alloc_Load_Combinations(record, count);
    int loads_unit = LOADS_KN_KNM;
    if (version > 0 && !Read_Int_Field(file, loads_unit, 0, Loads_Unit_Count - 1)) {
        Note_Refused_Field("Einheit der Schnittgrößen", 0, Loads_Unit_Count - 1, "");
        return 1;
    }
    record->Loads_Unit = loads_unit;
    return Read_Names_and_Forces(file, *record, count) ? 0 : 1;
    return 0;
}

bool Force_Factor_within_Range(double factor)
{
    return factor > 0.0 && factor <= Largest_Force_Factor;
}

bool Force_Factor_Applies(double factor)
{
    return factor != 1.0;
}

const char* Format_Force_Factor(double factor)
{
    constexpr int Least_Decimals = 2, Most_Decimals = 6;
    constexpr double Exact = 1e-9;
    static char text[64];
    int decimals = Least_Decimals;
    while (decimals < Most_Decimals && std::fabs(Round_to_Decimals(factor, decimals) - factor) > Exact) {
        ++decimals;
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, factor);
    return text;
}
