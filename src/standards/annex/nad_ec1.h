#pragma once
// The EN 1991 block of a national annex: up to ten numeric tables of the actions standard
// (snow and wind), each a grid of values with a title, and twelve integer settings.
//
// The block is not part of the annex file. The table structure is the same for every
// annex and comes from "%DATA%\NAD\KLIM-Tabs.def" ("#TAB<n>" blocks); the values come per
// annex from "#NAD" entries: the shipped annexes' and the built-in values from
// "%DATA%\NAD\KLIM-Tabs.val", the user annexes' from "%DRAM%\KLIM-NADs.def". An entry is
//     "#NAD", the annex name, the kind,
//     "~DATA" and "1 <data 1> <data 2>",
//     per table with values "~TAB<n>", its data name and its rows (" %6.3f" each),
//     "~TAB99" and " 10 0" followed by the ten table integers.
// No operation of the program interprets the values; they travel with the annex.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

constexpr int EC1_Table_Count = 10;
constexpr int EC1_Layout_Size = 4;
/// The largest table the definitions may give; larger ones end the definitions.
constexpr int EC1_Max_Columns = 1000;
constexpr int EC1_Max_Rows = 1000;
constexpr int EC1_Max_Values = 100000;

/// The kinds of an EN 1991 block.
enum EC1_KIND : int
{
    EC1_KIND_PLAIN = 1,        ///< an annex without the German additional rules
    EC1_KIND_GERMAN_RULES = 2, ///< with them
};

struct NAD_EC1_TABLE
{
    std::string Title_1;
    std::string Title_2;
    std::optional<std::string> Data_Name; ///< the name line of the values read
    std::string Word;                     ///< the word ending the size line of the definition
    int Columns = 0;
    int Rows = 0;
    int Values_Present = 0;
    int Layout_1[EC1_Layout_Size] = {};
    int Layout_2[EC1_Layout_Size] = {}; ///< the first two as width and height (differences to Layout_1)
    std::vector<double> Values;         ///< row by row: column k of row j at k + j * Columns
};

struct NAD_EC1 // NOLINT(bugprone-reserved-identifier): the analyser names an array initialiser "__i0"
{
    int Kind = 0;
    int Data_1 = 0;
    int Data_2 = 0;
    int Table_Integers[EC1_Table_Count] = {};
    std::optional<NAD_EC1_TABLE> Tables[EC1_Table_Count]; ///< table n at index n - 1
};

/// Reads the table definitions; the number of tables defined completely (0 when the file
/// cannot be opened, the block then untouched).
int Read_NAD_EC1_Table_Definitions(NAD_EC1* block);
/// Clears the values, sets both data integers to 2 and reads the entry "EC-Standardparameter".
int Set_NAD_EC1_Defaults(NAD_EC1* block);
/// Reads the entry of the annex: from the user values when user_number is nonzero, else
/// from the shipped values. 1 when the file was read, else 0.
int Load_NAD_EC1_Values(int user_number, const char* annex_name, NAD_EC1* block);
/// The entry search of a values file (the first entry whose name begins with annex_name
/// and those after it that match); 0 when the file cannot be opened.
int Read_NAD_EC1_Entry(const char* path, const char* annex_name, NAD_EC1* block);
/// Reads the value part of one entry, up to the next "#NAD" line (consumed) or the end.
void Read_NAD_EC1_Values(std::FILE* stream, NAD_EC1* block);
/// Kind 2 and table 9 without values under the rules flag, else kind 1 and table 8 without
/// values; returns that table, or null when it is not defined.
NAD_EC1_TABLE* Apply_NAD_EC1_Rules_Flag(NAD_EC1* block, int rules_flag);
/// Writes the value part; 0 written, 1 on a write error or null arguments.
int Write_NAD_EC1_Values(std::FILE* stream, const NAD_EC1* block);
/// Writes a user entry to "%DRAM%\KLIM-NADs.def" (appending or replacing the file): 1 written, 0 not.
int Save_User_NAD_EC1_Values(int append, const char* annex_name, const NAD_EC1* block);
/// 1 when the blocks differ in their values or integers (the kind is not compared), else 0.
int Compare_NAD_EC1(const NAD_EC1* a, const NAD_EC1* b);
/// Copies the values of the tables both define, and the integers; not the kind.
void Copy_NAD_EC1(NAD_EC1* destination, const NAD_EC1* source);
/// Forgets every table.
void Free_NAD_EC1_Tables(NAD_EC1* block);
