#pragma once
// The table of load combinations with their factored load cases.

#include <cstdio>
#include <string>
#include <vector>

/// Names a load case (by its index) for the factored texts; null: "Lf<number>".
using OLI_LOAD_CASE_NAMER = const char* (*)(int load_case);

struct OLI_COMBINATION
{
    int Situation = 0; // the design situation, printed as its number
    int Kind = 0;
    std::vector<double> Factors; // one per load case, default 1.0
    std::vector<double> Factors_2;
    std::string Name;
};

struct OLI_COMBINATION_TABLE
{
    unsigned Flags = 0;
    int Name_Column = 0;                // 1: a column "Bezeichnung"
    std::vector<int> Load_Case_Numbers; // printed as "Lf%d"
    std::vector<OLI_COMBINATION> Combinations;
    OLI_LOAD_CASE_NAMER Load_Case_Name = nullptr;
};

inline constexpr std::size_t OLI_COMBINATION_TEXT_LIMIT = 75;

void Init_OLI_Combination_Table(int load_cases, int combinations, OLI_COMBINATION_TABLE& record);
void Free_OLI_Combination_Table(OLI_COMBINATION_TABLE& record);
/// The factored text of a combination: load cases of equal factors grouped, "1.35╬/.╬r(Lf1+Lf2)+1.50╬/.╬rLf3".
std::string Build_OLI_Combination_Text(const OLI_COMBINATION_TABLE& record, int combination);
void Write_OLI_Combination_Table(std::FILE* file, const OLI_COMBINATION_TABLE& record);
/// The text of combination i of the last table written, cut to 75 characters.
const char* Get_OLI_Combination_Text(int i);
