#pragma once
// The internal-force sets that the forces selection tool handed over: its answer file read into a list of sets,
// and the accessors through which the loads table takes them.
//
// Answer file (TEMP + "\\LastWahl.res"):
//   "V:%d"                 version, ignored
//   "%d %d"                number of sets n, values per set m
//   per set: m values, "%d %f" id and factor, two texts between the bytes 0xAE and 0xAF (name, text)
//   optional "%d Info" with the count n, then five such texts per set.
// Multi-cut answers carry a line "MULTICUT n", n export objects, and "RESULTS" with one set count per cut.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

struct NVO_EXPORT_OBJECT;

/// The most sets an answer may hold (the loads table takes at most this many combinations) and the most values of
/// a set (six internal forces for each of at most Max_Multi_Cuts cuts).
inline constexpr int Max_Imported_Force_Sets = 10000;
inline constexpr int Max_Multi_Cuts = 10;
inline constexpr int Forces_per_Cut = 6;
inline constexpr int Max_Values_per_Set = Forces_per_Cut * Max_Multi_Cuts;
inline constexpr int Imported_Info_Count = 5;

struct IMPORTED_FORCE_SET
{
    int id = 0;          ///< the set's number in the exporting component
    float factor = 0.0F; ///< the set's factor
    std::vector<float> values;
    std::string name; ///< empty: none
    std::string text;
    std::array<std::string, Imported_Info_Count> info;
};

/// Reads a single-cut answer: the number of sets read, 0 when the answer is missing, damaged, holds no sets, more
/// than max_sets sets or more than Max_Values_per_Set values a set (nothing is valid then).
int Read_Forces_Selection_Answer(std::FILE* answer, int max_sets);
/// Reads a multi-cut answer for cuts cuts: the number of sets, 0 as above, also when the cut count differs.
int Read_Multi_Cut_Answer(std::FILE* answer, int cuts, int max_sets);

/// 1 once a whole answer was read.
int Imported_Forces_Valid();
int Get_Imported_Force_Count();
int Get_Imported_Values_per_Set();
/// Copies the values of set i into buffer (Get_Imported_Values_per_Set floats) and answers 1; 0 when no answer is
/// valid, i is outside 0 .. count − 1 or buffer is null.
int Get_Imported_Force_Values(int i, float* buffer);
int Get_Imported_Force_Id(int i);
float Get_Imported_Force_Factor(int i);
/// Texts of set i; null when none, no answer is valid or i is outside.
const char* Get_Imported_Force_Name(int i);
const char* Get_Imported_Force_Text(int i);
const char* Get_Imported_Force_Info(int i);
const char* Get_Imported_Force_Info_2(int i);
const char* Get_Imported_Force_Info_3(int i);
const char* Get_Imported_Force_Info_4(int i);
const char* Get_Imported_Force_Info_5(int i);
/// Cut objects of a multi-cut answer; null or 0 outside.
const NVO_EXPORT_OBJECT* Get_Multi_Cut_Object(int i);
int Get_Multi_Cut_Set_Count(int i);
/// Frees every set and cut object; counts and the valid flag 0.
void Free_Imported_Forces();
