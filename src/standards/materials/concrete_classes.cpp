/*
 * Fills concrete and reinforcing steel records from built-in DIN 1045-1, EC2 and DIN 1045 (7.88)
 * values, stores and reads them in versioned data sets, and computes derived material values. The
 * tables hold N/mm² and strain magnitudes in per mille; the records hold kN/m² and plain strains,
 * negative for concrete. The readers open a level with Open_Record_Level, fill a local copy and
 * hand it over once the last field was read, so they and the writers must keep the same field
 * order. Readers and writers return 0 on success and 1 on failure.
 */
#include "standards/materials/concrete_classes.h"

#include "base/data_set_files.h"
#include "base/rounding.h"
#include "standards/materials/concrete_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

/// DIN 1045-1 Table 9 (N/mm², ‰ as magnitudes).
struct CLASS_ROW
{
    const char* Normal;
    const char* Lightweight;
    double F_ck, Eps_c1, Eps_c1u, Eps_c2, Eps_c2u, N;
};
constexpr int Class_Count = 15;
// Rows must rise in F_ck, as Interpolate_Concrete_Strains walks them in order and takes the first
// and last as its limits. Strains are positive here and get their sign when a record is filled.
constexpr CLASS_ROW Classes[Class_Count] = {
    {"C12/15", "LC12/13", 12, 1.8, 3.5, 2.0, 3.5, 2.0},  {"C16/20", "LC16/18", 16, 1.9, 3.5, 2.0, 3.5, 2.0},
    {"C20/25", "LC20/22", 20, 2.1, 3.5, 2.0, 3.5, 2.0},  {"C25/30", "LC25/28", 25, 2.2, 3.5, 2.0, 3.5, 2.0},
    {"C30/37", "LC30/33", 30, 2.3, 3.5, 2.0, 3.5, 2.0},  {"C35/45", "LC35/38", 35, 2.4, 3.5, 2.0, 3.5, 2.0},
    {"C40/50", "LC40/44", 40, 2.5, 3.5, 2.0, 3.5, 2.0},  {"C45/55", "LC45/50", 45, 2.55, 3.5, 2.0, 3.5, 2.0},
    {"C50/60", "LC50/55", 50, 2.6, 3.5, 2.0, 3.5, 2.0},  {"C55/67", "LC55/60", 55, 2.65, 3.4, 2.03, 3.1, 2.0},
    {"C60/75", "LC60/66", 60, 2.7, 3.3, 2.06, 2.7, 1.9}, {"C70/85", "", 70, 2.8, 3.2, 2.1, 2.5, 1.8},
    {"C80/95", "", 80, 2.9, 3.1, 2.14, 2.4, 1.7},        {"C90/105", "", 90, 2.95, 3.0, 2.17, 2.3, 1.6},
    {"C100/115", "", 100, 3.0, 3.0, 2.2, 2.2, 1.55},
};

/// "DIN 1045 (7.88)", N/mm².
constexpr int DIN_Class_Count = 5;
// Stresses and moduli are still in N/mm² here; code that copies a value into a record must
// multiply it by kN_per_N.
constexpr DIN1045_CONCRETE DIN_Classes[DIN_Class_Count] = {
    {"B15", 15, 10.5, 0.25, 0.35, 1.2, 1.4, 0.7, 26000}, {"B25", 25, 17.5, 0.35, 0.50, 1.8, 1.8, 0.9, 30000},
    {"B35", 35, 23.0, 0.40, 0.60, 2.4, 2.2, 1.1, 34000}, {"B45", 45, 27.0, 0.50, 0.70, 2.7, 2.6, 1.3, 37000},
    {"B55", 55, 30.0, 0.55, 0.80, 3.0, 3.0, 1.5, 39000},
};
// The four steel arrays below share one index, so a new grade needs an entry in each of them.
constexpr int DIN_Steel_Count = 3;
constexpr const char* DIN_Steel_Names[DIN_Steel_Count] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
constexpr double DIN_Steel_Beta_S[DIN_Steel_Count] = {220, 420, 500};
constexpr double DIN_Steel_Factors[DIN_Steel_Count] = {1.01, 1.3, 1.4};
constexpr double Old_Steel_F_tk[DIN_Steel_Count] = {340, 420, 500};
constexpr int DIN_B25 = 1;
constexpr int DIN_BSt_500_S = 2;

constexpr double kN_per_N = 1000.0; // kN/m² per N/mm²
constexpr double Per_Mille = 0.001;
constexpr double Alpha_Normal = 0.85;
constexpr double Alpha_Lightweight = 0.80;
/// DIN 1045-1: α_i = 0.8 + 0.2 f_cm/88 below C80/95, else 1.0.
constexpr double Alpha_i_Limit_f_ck = 80000.0; // kN/m²
/// DIN 1045 (7.88) to DIN 1045-1: f_ck = 0.78125 β_WN.
constexpr double Beta_WN_to_f_ck = 0.78125;
constexpr double Current_Steel_F_yk = 500.0;
constexpr double Current_Steel_k = 1.05;
constexpr double Current_Steel_Eps_uk = 0.025;
constexpr double Current_Steel_E_s = 200000.0;
constexpr double Old_Steel_Eps_uk = 0.005;
constexpr double Old_Steel_E_s = 210000.0;
constexpr double DIN_Steel_Strain_Limit = 0.005;

// The level the writer stamps on a concrete record. The two constants after it tell from which
// level on a record contains the flag and the modulus; Read_Concrete_Class substitutes them for
// lower levels.
constexpr double Concrete_Structure_Version = 1.2;
constexpr double Concrete_Version_Flag = 1.2;
constexpr double Concrete_Version_Modulus = 1.1;
constexpr double Steel_Structure_Version = 1.0;
// Levels such as 1.1 have no exact binary form, so a version that was read is compared with a
// small margin.
constexpr double Version_Tolerance = 1e-6;

double Alpha_i(double f_ck)
{
    const double f_cm = f_ck / kN_per_N + 8.0;
    // 0.2 / 88 is written as 1 / 440. At C80/95 f_cm is 88 and the formula itself reaches 1.0, so
    // the branches meet without a jump; C30/37 gives 0.8 + 38 / 440 = 0.886.
    return f_ck < Alpha_i_Limit_f_ck ? 0.8 + f_cm / 440.0 : 1.0;
}

// Cuts a name that is too long and still terminates it, so size must be that of the whole target
// array.
void Copy_Name(char* target, std::size_t size, const char* name)
{
    std::snprintf(target, size, "%s", name);
}

// Serves the DIN 1045-1 and the EC2 setter, which differ in the modulus formula. An index outside
// the table still sets Lightweight, Density and Alpha, then returns with the name, strength,
// strains, modulus and flag as they were.
void Fill_Class(CONCRETE_CLASS* r, int index, int lightweight, double density, bool eurocode)
{
    r->Lightweight = lightweight;
    const bool light = lightweight != 0;
    // The density argument counts for lightweight concrete only; normal concrete gets the fixed
    // value whatever the caller passes.
    r->Density = light ? density : Normal_Concrete_Density;
    r->Alpha = light ? Alpha_Lightweight : Alpha_Normal;
    if (index < 0 || index >= Class_Count) {
        return;
    }
    const CLASS_ROW& row = Classes[index];
    Copy_Name(r->Name, sizeof r->Name, light ? row.Lightweight : row.Normal);
    r->F_ck = row.F_ck * kN_per_N;
    // Lightweight concrete skips the tabulated ε_c1 and ε_c1u, because they are computed from f_cm
    // further down.
    if (!light) {
        r->Eps_c1 = -row.Eps_c1 * Per_Mille;
        r->Eps_c1u = -row.Eps_c1u * Per_Mille;
    }
    r->Eps_c2 = -row.Eps_c2 * Per_Mille;
    r->Eps_c2u = -row.Eps_c2u * Per_Mille;
    r->N = row.N;
    r->Flag = 1;
    const double f_cm = r->F_ck / kN_per_N + 8.0; // N/mm²
    // C30/37 has f_cm = 38 N/mm²: EC2 gives 32.8 million kN/m², DIN 1045-1 gives 9500000 · 0.886 ·
    // 3.362 = 28.3 million.
    r->E_cm = eurocode ? Calc_Concrete_E_cm_EC2(r->F_ck) : 9500000.0 * Alpha_i(r->F_ck) * std::cbrt(f_cm);
    // Both branches express the same formula in different units; f_cm = 38 N/mm² comes to -1.43
    // per mille either way. Peak and ultimate strain are set equal.
    if (light) {
        // The peak strain of lightweight concrete, ε_c1 = 1.2 f_cm / E_c0 (E_c0 of normal concrete).
        r->Eps_c1 = r->Eps_c1u = eurocode ? Calc_Strain_Ratio(1.2, f_cm * kN_per_N, Calc_Concrete_E_c0m(r->F_ck))
                                          : -1.2 * f_cm / (9500.0 * std::cbrt(f_cm));
        // The modulus falls with the square of the density ratio: 0.8 of the normal density leaves
        // 0.64 of E_cm.
        const double ratio = density / Normal_Concrete_Density;
        r->E_cm *= ratio * ratio;
    }
}

bool Is_Finite(double value)
{
    return std::isfinite(value);
}

/// A double field of the current level; false on a failed read or a value that is not finite.
bool Read_Double(double& value, double since)
{
    // Reads into a local first, so value keeps its content when the read fails or yields infinity
    // or NaN.
    double read = 0.0;
    if (Read_Versioned_Value(&read, Data_Type_Double, since, value) != Data_Read_Ok || !Is_Finite(read)) {
        return false;
    }
    value = read;
    return true;
}

/// The name as a text of the data set, refused when longer than the record holds.
bool Read_Name(char* name, std::size_t size)
{
    // The text goes into a buffer of its own so that a name too long for the record is refused;
    // Copy_Name alone would cut it without notice.
    char text[Data_Word_Limit + 1] = {};
    if (Read_Versioned_Value(text, Data_Type_Text, Get_Stored_Version(), 0.0) != Data_Read_Ok ||
        std::strlen(text) >= size) {
        return false;
    }
    Copy_Name(name, size, text);
    return true;
}

/// Opens the record's level: a data set written before structure versions begins with the name itself. The name is
/// read in both cases.
bool Open_Record_Level(char* name, std::size_t size, double structure_version)
{
    // The position is kept because the first word has to be read to learn which form the record
    // has, and may have to be read again as a version.
    const long start = Tell_Data_File();
    if (start < 0 || !Read_Name(name, size)) {
        return false;
    }
    // A leading digit means a version number. Otherwise the word was already the name and the
    // level is opened with version 0.0, so a record without a version cannot have a name that
    // begins with a digit.
    if (!std::isdigit(static_cast<unsigned char>(name[0]))) {
        return Push_Structure_Version(0.0) == Data_Read_Ok;
    }
    if (Seek_Data_File(start) != 0) {
        return false;
    }
    // A failed version read may already have raised the level; the comparison with the level
    // before tells whether it must be closed here.
    const int level = Get_Data_Set_Level();
    if (Read_Structure_Version(structure_version) != Data_Read_Ok) {
        if (Get_Data_Set_Level() > level) {
            End_Structure_Version();
        }
        return false;
    }
    if (!Read_Name(name, size)) {
        End_Structure_Version();
        return false;
    }
    // On success the level stays open, and the caller must end it with End_Structure_Version after
    // the last field.
    return true;
}

bool Stored_At_Least(double version)
{
    return Get_Stored_Version() >= version - Version_Tolerance;
}

} // namespace

void Set_Concrete_Class_Values(CONCRETE_CLASS* record, int index, int lightweight, double density)
{
    if (record != nullptr) {
        Fill_Class(record, index, lightweight, density, false);
    }
}

void Set_Concrete_Class_Values_EC2(CONCRETE_CLASS* record, int index, int lightweight, double density)
{
    if (record != nullptr) {
        Fill_Class(record, index, lightweight, density, true);
    }
}

void Set_Concrete_from_DIN1045_Class(CONCRETE_CLASS* record, int index)
{
    if (record == nullptr) {
        return;
    }
    // The index is clamped, so -1 gives B15 and 9 gives B55; Fill_Class instead leaves the class
    // values alone.
    const DIN1045_CONCRETE& c = DIN_Classes[std::clamp(index, 0, DIN_Class_Count - 1)];
    std::snprintf(record->Name, sizeof record->Name, "%s (nicht mehr genormt!)", c.Name);
    // B25 gives 0.78125 · 25 = 19.53 N/mm², stored as 19531.25 kN/m².
    record->F_ck = Beta_WN_to_f_ck * c.Beta_WN * kN_per_N;
    record->Alpha = Alpha_Normal;
    // Needs the F_ck set above. For B25 it lies between C16/20 and C20/25, and ε_c1 becomes -2.08
    // per mille.
    Interpolate_Concrete_Strains(&record->Eps_c1, &record->Eps_c1u, record->F_ck);
    record->Eps_c2 = -2.0 * Per_Mille;
    record->Eps_c2u = -3.5 * Per_Mille;
    record->N = 2.0;
    record->Lightweight = 0;
    record->Density = Normal_Concrete_Density;
    record->Flag = 1;
    // Taken from the table instead of computed from f_ck, so B25 keeps its 30000 N/mm².
    record->E_cm = c.E_b * kN_per_N;
}

void Copy_Concrete_Class(CONCRETE_CLASS* destination, const CONCRETE_CLASS* source)
{
    if (destination != nullptr && source != nullptr) {
        *destination = *source;
        // Clearing the field first leaves zeros behind the copied name rather than whatever
        // followed the terminator in the source.
        std::memset(destination->Name, 0, sizeof destination->Name);
        Copy_Name(destination->Name, sizeof destination->Name, source->Name);
    }
}

void Interpolate_Concrete_Strains(double* eps_c1, double* eps_c1u, double f_ck)
{
    double c1 = 0.0;
    double c1u = 0.0;
    const double first = Classes[0].F_ck * kN_per_N;
    const double last = Classes[Class_Count - 1].F_ck * kN_per_N;
    // Beyond the table the strains stay at the end values: 1.8 and 3.5 per mille up to C12/15, 3.0
    // for both above C100/115.
    if (f_ck <= first) {
        c1 = Classes[0].Eps_c1, c1u = Classes[0].Eps_c1u;
    } else if (f_ck > last) {
        c1 = c1u = Classes[Class_Count - 1].Eps_c1;
    } else {
        // Finds the first row with F_ck at or above f_ck; since f_ck exceeds the first row here,
        // row upper - 1 exists. For 32.5 N/mm² the rows 30 and 35 give w = 0.5 and ε_c1 = 2.35 per
        // mille.
        int upper = 1;
        while (upper < Class_Count - 1 && Classes[upper].F_ck * kN_per_N < f_ck) {
            ++upper;
        }
        const CLASS_ROW& a = Classes[upper - 1];
        const CLASS_ROW& b = Classes[upper];
        const double w = (f_ck - a.F_ck * kN_per_N) / ((b.F_ck - a.F_ck) * kN_per_N);
        c1 = a.Eps_c1 + w * (b.Eps_c1 - a.Eps_c1);
        c1u = a.Eps_c1u + w * (b.Eps_c1u - a.Eps_c1u);
    }
    // Either output may be null when the caller needs just one strain. The magnitudes become
    // negative strains here.
    if (eps_c1 != nullptr) {
        *eps_c1 = -c1 * Per_Mille;
    }
    if (eps_c1u != nullptr) {
        *eps_c1u = -c1u * Per_Mille;
    }
}

namespace {

void Set_Current_Steel(REBAR_STEEL* record, int index, const char* const names[2])
{
    // An index other than 0 or 1 leaves the record as it is, without a report to the caller.
    if (record == nullptr || index < 0 || index > 1) {
        return;
    }
    Copy_Name(record->Name, sizeof record->Name, names[index]);
    record->F_yk = Current_Steel_F_yk * kN_per_N;
    // 1.05 · 500 gives 525 N/mm² for both indices; the two grades differ in their names only.
    record->F_tk = Current_Steel_k * record->F_yk;
    record->Eps_uk = Current_Steel_Eps_uk;
    record->E_s = Current_Steel_E_s * kN_per_N;
}

} // namespace

void Reset_Reinforcing_Steel(REBAR_STEEL* record, int index)
{
    constexpr const char* Names[2] = {"BSt 500 (A)", "BSt 500 (B)"};
    Set_Current_Steel(record, index, Names);
}

void Reset_Reinforcing_Steel_EC2(REBAR_STEEL* record, int index)
{
    constexpr const char* Names[2] = {"B500A", "B500B"};
    Set_Current_Steel(record, index, Names);
}

void Set_Old_Reinforcing_Steel(REBAR_STEEL* record, int index)
{
    // An index out of range changes nothing, whereas Set_DIN1045_Steel clamps it.
    if (record == nullptr || index < 0 || index >= DIN_Steel_Count) {
        return;
    }
    std::snprintf(record->Name, sizeof record->Name, "%s (nicht mehr genormt!)", DIN_Steel_Names[index]);
    record->F_yk = DIN_Steel_Beta_S[index] * kN_per_N;
    record->F_tk = Old_Steel_F_tk[index] * kN_per_N;
    record->Eps_uk = Old_Steel_Eps_uk;
    record->E_s = Old_Steel_E_s * kN_per_N;
}

int Set_DIN1045_Concrete(DIN1045_CONCRETE* record, int index)
{
    const int i = std::clamp(index, 0, DIN_Class_Count - 1);
    if (record != nullptr) {
        const DIN1045_CONCRETE& c = DIN_Classes[i];
        *record = c;
        // Converts the stresses and the modulus in place after the copy, so Beta_R of B25 becomes
        // 17500 kN/m². A new stress field must join this list, or it stays 1000 times too small.
        for (double* value : {&record->Beta_WN, &record->Beta_R, &record->Tau_011_Slabs, &record->Tau_011,
                              &record->Tau_02, &record->Bond_Good, &record->Bond_Poor, &record->E_b}) {
            *value *= kN_per_N;
        }
    }
    // Built from the clamped index and returned even for a null record, so the call can also serve
    // just to get the class number.
    return i + Concrete_First_C_Class;
}

void Set_DIN1045_Steel(DIN1045_STEEL* record, int index)
{
    if (record == nullptr) {
        return;
    }
    const int i = std::clamp(index, 0, DIN_Steel_Count - 1);
    Copy_Name(record->Name, sizeof record->Name, DIN_Steel_Names[i]);
    record->Beta_S = DIN_Steel_Beta_S[i] * kN_per_N;
    record->Strain_Limit = DIN_Steel_Strain_Limit;
    record->Factor = DIN_Steel_Factors[i];
    record->E_s = Old_Steel_E_s * kN_per_N;
}

int Reset_DIN1045_Concrete_Free(DIN1045_CONCRETE* record)
{
    // A free definition is not offered for this standard: the call prints a German notice to
    // standard output, fills in B25 and returns 1 in every case.
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)", "B25");
    Set_DIN1045_Concrete(record, DIN_B25);
    return 1;
}

int Reset_DIN1045_Steel_Free(DIN1045_STEEL* record)
{
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)", "BSt 500 S");
    Set_DIN1045_Steel(record, DIN_BSt_500_S);
    return 1;
}

int Read_Concrete_Class(CONCRETE_CLASS* record)
{
    if (record == nullptr || Get_Data_Set_Read_File() == nullptr) {
        return 1;
    }
    // Working on a copy keeps the caller's record intact until the last field was read. Eps_c1 and
    // Eps_c1u are not part of the stored record, so they keep the values the caller had.
    CONCRETE_CLASS r = *record;
    if (!Open_Record_Level(r.Name, sizeof r.Name, Concrete_Structure_Version)) {
        return 1;
    }
    const double now = Get_Stored_Version();
    double dropped = 0.0;
    // The order is that of Write_Concrete_Class, and && stops at the first failure. The last
    // number has no field and is read just to move past it; the writer puts a 0 there.
    bool ok = Read_Double(r.F_ck, now) && Read_Double(r.Alpha, now) && Read_Double(r.Eps_c2, now) &&
              Read_Double(r.Eps_c2u, now) && Read_Double(r.N, now) &&
              Read_Versioned_Value(&r.Lightweight, Data_Type_Int, now, 0.0) == Data_Read_Ok &&
              Read_Double(r.Density, now) && Read_Double(dropped, now);
    // Normal concrete has one fixed density, which overrules a stored value that differs.
    if (ok && r.Lightweight == 0) {
        r.Density = Normal_Concrete_Density;
    }
    if (ok) {
        r.Flag = 1;
        // Records below level 1.2 contain no flag and keep the 1 set above. In the data set the
        // flag stands before the modulus, so this step must come first.
        if (Stored_At_Least(Concrete_Version_Flag)) {
            ok = Read_Versioned_Value(&r.Flag, Data_Type_Int, now, 1.0) == Data_Read_Ok;
        }
    }
    if (ok) {
        // The computed modulus stands for records below level 1.1, which carry none. It follows
        // DIN 1045-1, with the same squared density ratio as in Fill_Class.
        double modulus = Calc_Concrete_E_Modulus(r.F_ck);
        if (r.Lightweight != 0) {
            const double ratio = r.Density / Normal_Concrete_Density;
            modulus *= ratio * ratio;
        }
        r.E_cm = modulus;
        if (Stored_At_Least(Concrete_Version_Modulus)) {
            ok = Read_Double(r.E_cm, now);
        }
    }
    // Closed before the result is judged, so a failed field does not leave the level open for the
    // next record.
    End_Structure_Version();
    if (!ok) {
        return 1;
    }
    *record = r;
    return 0;
}

int Write_Concrete_Class(const CONCRETE_CLASS* record)
{
    if (record == nullptr) {
        return 1;
    }
    const CONCRETE_CLASS& r = *record;
    const double zero = 0.0;
    // Each step runs only if the one before succeeded, so a failure can leave a partly written
    // record behind. A new field needs a higher Concrete_Structure_Version and a matching version
    // test in the reader.
    const bool ok =
        Write_Structure_Version(Concrete_Structure_Version) == 0 && Write_Typed_Value(r.Name, Data_Type_Text) == 0 &&
        Write_Typed_Value(&r.F_ck, Data_Type_Double) == 0 && Write_Typed_Value(&r.Alpha, Data_Type_Double) == 0 &&
        Write_Typed_Value(&r.Eps_c2, Data_Type_Double) == 0 && Write_Typed_Value(&r.Eps_c2u, Data_Type_Double) == 0 &&
        Write_Typed_Value(&r.N, Data_Type_Double) == 0 && Write_Typed_Value(&r.Lightweight, Data_Type_Int) == 0 &&
        Write_Typed_Value(&r.Density, Data_Type_Double) == 0 && Write_Typed_Value(&zero, Data_Type_Double) == 0 &&
        Write_Typed_Value(&r.Flag, Data_Type_Int) == 0 && Write_Typed_Value(&r.E_cm, Data_Type_Double) == 0 &&
        End_Data_Line() == 0 && End_Structure_Write() == 0;
    return ok ? 0 : 1;
}

int Read_Reinforcing_Steel(REBAR_STEEL* record)
{
    if (record == nullptr || Get_Data_Set_Read_File() == nullptr) {
        return 1;
    }
    REBAR_STEEL r = *record;
    if (!Open_Record_Level(r.Name, sizeof r.Name, Steel_Structure_Version)) {
        return 1;
    }
    const double now = Get_Stored_Version();
    // Takes the 0 that Write_Reinforcing_Steel puts after E_s; skipping that read would leave the
    // position one value short.
    double dropped = 0.0;
    const bool ok = Read_Double(r.F_yk, now) && Read_Double(r.F_tk, now) && Read_Double(r.Eps_uk, now) &&
                    Read_Double(r.E_s, now) && Read_Double(dropped, now);
    End_Structure_Version();
    if (!ok) {
        return 1;
    }
    *record = r;
    return 0;
}

int Write_Reinforcing_Steel(const REBAR_STEEL* record)
{
    if (record == nullptr) {
        return 1;
    }
    const REBAR_STEEL& r = *record;
    const double zero = 0.0;
    const bool ok =
        Write_Structure_Version(Steel_Structure_Version) == 0 && Write_Typed_Value(r.Name, Data_Type_Text) == 0 &&
        Write_Typed_Value(&r.F_yk, Data_Type_Double) == 0 && Write_Typed_Value(&r.F_tk, Data_Type_Double) == 0 &&
        Write_Typed_Value(&r.Eps_uk, Data_Type_Double) == 0 && Write_Typed_Value(&r.E_s, Data_Type_Double) == 0 &&
        Write_Typed_Value(&zero, Data_Type_Double) == 0 && End_Data_Line() == 0 && End_Structure_Write() == 0;
    return ok ? 0 : 1;
}

double Calc_Concrete_f_ctm_kN(double f_ck, double density)
{
    // Rounding to whole kN/m² keeps a value such as 54999.9999 from falling into the formula for
    // the classes below C55/67.
    const double f = std::round(f_ck) / kN_per_N;
    // DIN 1045-1 Table 9: f_ctm = 0.30 f_ck^(2/3), from C55/67 on 2.12 ln(1 + f_cm/10).
    const double f_ctm = f < 55.0 ? 0.30 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    // The mean strength is rounded to one decimal before the density factor acts on it: C30/37
    // gives 0.30 · 30^(2/3) = 2.896, rounded to 2.9 N/mm².
    return Round_to_Decimals(f_ctm, 1) * Calc_Concrete_Density_Factor(density) * kN_per_N;
}

double Calc_Concrete_f_ctk005_kN(double f_ck, double density)
{
    constexpr double Fractile_Factor = 0.7;
    // Builds on the rounded mean value, so C30/37 gives 0.7 · 2.9 = 2.03 N/mm² before the density
    // factor.
    return Calc_Concrete_f_ctm_kN(f_ck, density) * Fractile_Factor;
}

double Calc_Concrete_E_c0m(double f_ck)
{
    // The constant is 9500 N/mm² in kN/m², while the cube root needs f_cm in N/mm². C30/37 gives
    // 31.9 million kN/m².
    return 9500000.0 * std::cbrt(f_ck / kN_per_N + 8.0);
}

double Calc_Concrete_E_Modulus(double f_ck)
{
    // α_i lowers the modulus for classes below C80/95: C30/37 gives 31.9 million · 0.886 = 28.3
    // million kN/m². The density is not considered, so callers scale the result for lightweight
    // concrete.
    return Calc_Concrete_E_c0m(f_ck) * Alpha_i(f_ck);
}

double Calc_Concrete_E_cm_EC2(double f_ck)
{
    return 22000000.0 * std::pow((f_ck / kN_per_N + 8.0) / 10.0, 0.3);
}

double Calc_Concrete_beta_cc(double t, int cement)
{
    if (t <= 1.0) {
        return 1.0;
    }
    // s by cement class: 0.38 slow (1), 0.25 normal (2), 0.20 rapid (3).
    const double s = cement == 1 ? 0.38 : cement == 2 ? 0.25 : cement == 3 ? 0.20 : 0.21;
    // At 28 days the exponent is 0 and the factor 1. Normal cement after 7 days gives exp(0.25 ·
    // (1 - 2)) = 0.78.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// f_ck is in kN/m², so 0.000002 · f_ck equals f_ck/500 in N/mm². Up to C50/60 the maximum holds
// the extra factor at 1; C70/85 gives 1.5 / 0.96 = 1.5625.
double Calc_Concrete_gamma_c(double f_ck, int situation)
{
    constexpr int Accidental = 1;
    constexpr int Situation_Without_Factor = 4;
    // Situation 4 takes away the base factor only; the increase for high-strength concrete still
    // applies to it.
    const double base = situation == Accidental ? 1.3 : situation == Situation_Without_Factor ? 1.0 : 1.5;
    // DIN 1045-1: γ_c' = 1 / (1.1 - f_ck/500) >= 1 for high-strength concrete (f_ck in N/mm²).
    return base * std::max(1.0, 1.0 / (1.1 - 0.000002 * f_ck));
}

double Calc_Steel_gamma_s(int situation)
{
    // Situation 1 is the accidental one, as in Calc_Concrete_gamma_c; other values give 1.15.
    return situation == 1 ? 1.0 : 1.15;
}

double Calc_Strain_Ratio(double a, double b, double d)
{
    // The minus sign turns positive input into a compressive strain. A denominator close to 0
    // gives 0 instead of an infinite result.
    return std::fabs(d) < 1e-5 ? 0.0 : -(a * b) / d;
}
