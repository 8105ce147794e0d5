#pragma once
// The load combinations of an end-plate splice: the design internal forces for which the joint is checked, held
// in calculation units (N, N·mm) in the order N, V_z, M_y, V_y, M_z, M_x in memory and in the data file. The output
// texts show them in the order N, M_y, V_z, M_z, V_y, M_x and in the unit of the loads table (Loads_Unit).

#include <cstdio>

struct END_PLATE;

/// Room of a name: at most 40 characters and the terminator, with a little slack kept from the file layout.
inline constexpr int Load_Combination_Name_Size = 48;
/// Characters of a name in the file; a longer word is refused by the reader.
inline constexpr int Load_Combination_Name_Length = 40;
/// Version of the combinations section of the data file.
inline constexpr int Load_Combinations_Version = 1;
/// Most combinations that a data file may hold; a larger count is refused, never allocated.
inline constexpr int Max_Load_Combinations = 10000;

struct LOAD_COMBINATION
{
    char Name[Load_Combination_Name_Size] = {}; ///< empty when the combination has no name
    double N = 0.0;                             ///< N, axial force N_Ed (tension positive)
    double V_z = 0.0;                           ///< N, shear force V_z,Ed
    double M_y = 0.0;                           ///< N·mm, bending moment M_y,Ed
    double V_y = 0.0;                           ///< N, shear force V_y,Ed
    double M_z = 0.0;                           ///< N·mm, bending moment M_z,Ed
    double M_x = 0.0;                           ///< N·mm, torsional moment M_x,Ed
    double F_t_Min = 0.0;                       ///< N, smallest bolt tension force of the last check
    double F_t_Max = 0.0;                       ///< N, largest bolt tension force of the last check
};

/// The largest forces a combination may hold: what the loads table's fields ("%9.2f" in kN and kNm) can show,
/// 999999.99 kN and kNm. A file with more is refused, not shown cut.
inline constexpr double Largest_Combination_Force = 1.0e9;   ///< N
inline constexpr double Largest_Combination_Moment = 1.0e12; ///< N·mm

/// True when every force and moment of the combination is finite and within the largest ones.
bool Forces_within_Table(const LOAD_COMBINATION& combination);

/// Unit of the loads table and of the force texts of the output list.
enum LOADS_UNIT : int
{
    LOADS_KN_KNM = 0,  ///< "kN / kNm "
    LOADS_KN_KNCM = 1, ///< "kN / kNcm"
    LOADS_N_NM = 2,    ///< "N / Nm   "
};
inline constexpr int Loads_Unit_Count = 3;

/// Factors from calculation units (N, N·mm) to the shown unit; another unit shows the stored numbers (factor 1).
double Get_Loads_Force_Factor(int loads_unit);
double Get_Loads_Moment_Factor(int loads_unit);
/// "kN", "N" and "kNm", "kNcm", "Nm"; "" for another unit.
const char* Get_Loads_Force_Unit(int loads_unit);
const char* Get_Loads_Moment_Unit(int loads_unit);

/// Frees the combinations, sets Loads_Unit 0 and Combination_Count max(n, 1), and allocates that many cleared
/// combinations with empty names; returns Combination_Count. With no record returns n and does nothing.
int Alloc_Load_Combinations(END_PLATE* record, int n);
/// Multiplies the six forces by the factor; nothing for null.
void Scale_Load_Combination(LOAD_COMBINATION* combination, double factor);

/// The range of Force_Factor, the factor on every force of the combinations: above 0 (a factor of 0 or below would
/// check no load or the reversed one) and up to a thousandfold; a stored factor outside is damage and refused.
inline constexpr double Largest_Force_Factor = 1000.0;
bool Force_Factor_within_Range(double factor);
/// True when the factor changes the forces: every factor but exactly 1 is applied and printed.
bool Force_Factor_Applies(double factor);
/// The factor as it is taken: at least two decimals, and as many more (up to six) as it holds, so that 1.745 reads
/// "1.745" and 2.002 "2.002", never "1.75" or "2.00".
const char* Format_Force_Factor(double factor);
/// Copies every field; nothing when either is null.
void Copy_Load_Combination(const LOAD_COMBINATION* source, LOAD_COMBINATION* destination);
/// Allocates the destination's list with the source's count (its Loads_Unit becomes 0), then copies each
/// combination whole.
void Copy_Load_Combinations(const END_PLATE* source, END_PLATE* destination);
/// 1 when the six forces differ by at most 0.01 each (names and bolt forces are not compared); 0 otherwise or for
/// null.
int Compare_Load_Combination(const LOAD_COMBINATION* a, const LOAD_COMBINATION* b);
/// A force below 10 N or a moment below 100 N·mm needs no check: the section checks take less than 0.01 kN and
/// 0.0001 kNm for noise and would refuse to check it. One rule for every check of a combination.
inline constexpr double Negligible_Force = 10.0;   ///< N
inline constexpr double Negligible_Moment = 100.0; ///< N·mm
bool Is_Negligible_Force(double force);
bool Is_Negligible_Moment(double moment);
/// 1 when some force or moment of the combination is not negligible: the combination needs a check. A combination
/// of negligible forces is skipped as one of zeros.
int Has_Load(const LOAD_COMBINATION& combination);
/// 1 when any combination of the record carries a load (Has_Load), else 0.
int Check_Loads_Present(const END_PLATE* record);

/// The combinations section: version, count and unit, the names as one word of 40 characters ('~' for blanks),
/// then the six forces of each combination. 0, or 1 on a write error or a null argument.
int Write_Load_Combinations(std::FILE* file, END_PLATE* record);
/// Reads the section of versions 0 and 1. 0, or 1 on a missing or malformed value, a newer version, a count above
/// Max_Load_Combinations, a unit outside the table or a name longer than 40 characters; the combinations read so
/// far stay in the record. A count of 0 or below leaves one empty combination.
int Read_Load_Combinations(std::FILE* file, END_PLATE* record);

/// The present forces of one combination, multiplied by factor, as paragraph text of the output list in the order
/// N, M_y, V_z, M_z, V_y, M_x; nothing when none is present.
void Write_Load_Combination_Forces(const LOAD_COMBINATION& combination, int loads_unit, double factor,
                                   std::FILE* output);
/// The forces of all loaded combinations: a list table for more than four combinations, else one line each.
/// Nothing without an output or, for a single combination, when it carries no load.
void Write_Load_Combination_Table(END_PLATE* record, std::FILE* output);
