#pragma once
// The EN 1993 parameters of the active annex in the output list. Which tables and rows are
// printed follows the running program (its definition or its application number), and the
// clause numbers follow the EN 1993 edition in the host variable of Eurocode 3.

#include <cstdio>

/// The output groups of EN 1993.
enum NAD_EC3_GROUP : int
{
    EC3_GROUP_PARTIAL_FACTORS = 0, ///< EN 1993-1-1 partial factors
    EC3_GROUP_GAMMA_M2 = 1,        ///< the γM2 rows
    EC3_GROUP_JOINT_WORDING = 2,   ///< bolts, welds and bearing beside γM2
    EC3_GROUP_JOINTS = 3,          ///< EN 1993-1-8
    EC3_GROUP_ACCIDENTAL = 4,
    EC3_GROUP_LTB = 5,     ///< lateral-torsional buckling
    EC3_GROUP_PLATES = 6,  ///< EN 1993-1-5
    EC3_GROUP_FATIGUE = 7, ///< EN 1993-1-9
    EC3_GROUP_CRANES = 8,  ///< EN 1993-6
    EC3_GROUP_FIRE = 9,    ///< EN 1993-1-2
    EC3_GROUP_IMPERFECTIONS = 10,
    EC3_GROUP_COUNT = 11,
};

struct NAD_EC3_OUTPUT_GROUPS
{
    bool On[EC3_GROUP_COUNT] = {};
    bool Newer_Numbering = false; ///< the clause numbers of the 2022/2024 generation
};

/// The groups, recomputed before every table.
extern NAD_EC3_OUTPUT_GROUPS NAD_EC3_Output_Groups;

/// Sets NAD_EC3_Output_Groups; returns the EN 1993 annex version of the host (0 without).
int Select_NAD_EC3_Output_Groups();

/// The tables of EN 1993-1-1 and -1-2, -1-8, -1-5, -1-9 and -6 of the active annex.
void Print_NAD_EC3_1_Parameters(std::FILE* file);
void Print_NAD_EC3_8_Parameters(std::FILE* file);
void Print_NAD_EC3_5_Parameters(std::FILE* file);
void Print_NAD_EC3_9_Parameters(std::FILE* file);
void Print_NAD_EC3_6_Parameters(std::FILE* file);
/// The heading and all five EN 1993 outputs.
void Print_NAD_EC3_Parameters(std::FILE* file);
