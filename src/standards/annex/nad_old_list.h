#pragma once
// The old annex list "NADs-EC2.DEF" in the user data folder ("DRAM"), its one-time
// conversion into numbered user annex files, and the annex sections of old position data.
//
// An entry of the old list begins at a line starting with "#NAD", followed by the id, the
// quoted name, the EN 1992 block, the EN 1993 block in an older form, the EN 1995 block in
// its older form and the old load factors: the word "Lastfaktoren" at the start of a line
// (behind one blank), a count, 7 pairs (γF,sup, γF,inf) of the persistent situation, when
// the count is above 0 the 21 pairs of the accidental, seismic and serviceability
// situations, then ψ0, ψ1, ψ2 of twelve action categories.

#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_ec5.h"

#include <cstdio>
#include <list>
#include <string>

/// Old load factors: four situations of seven action kinds, twelve categories.
constexpr int Old_Load_Situations = 4;
constexpr int Old_Load_Action_Kinds = 7;
constexpr int Old_Load_Categories = 12;

struct OLD_GAMMA_PAIR
{
    double Sup = 0;
    double Inf = 0;
};

struct OLD_PSI_TRIPLE
{
    double Psi_0 = 0;
    double Psi_1 = 0;
    double Psi_2 = 0;
};

struct OLD_LOAD_FACTORS
{
    OLD_GAMMA_PAIR Gamma[Old_Load_Situations][Old_Load_Action_Kinds];
    OLD_PSI_TRIPLE Psi[Old_Load_Categories];
};

/// Where an old entry comes from.
enum OLD_NAD_ORIGIN : int
{
    OLD_ORIGIN_BUILTIN = 0,
    OLD_ORIGIN_LIST_FILE = 1,
    OLD_ORIGIN_POSITION = 2,
};

/// The longest name of an entry of the old list file.
constexpr int Old_NAD_Name_Limit = 25;

struct OLD_NAD_ENTRY
{
    int Id = 0;
    int Origin = OLD_ORIGIN_LIST_FILE;
    std::string Name;
    NAD_EC2 EC2;
    NAD_EC3 EC3;
    NAD_EC5 EC5;
    OLD_LOAD_FACTORS Load_Factors;
};

/// The default old load factors.
void Set_Old_Load_Factors_Default(OLD_LOAD_FACTORS* factors);

/// Reads old load factors over the values in *factors; nothing unless the next word is
/// "Lastfaktoren". Read failures leave the remaining values.
void Read_Old_Load_Factors(std::FILE* stream, OLD_LOAD_FACTORS* factors);

/// Converts the old annex list into user annexes once: nothing when "DRAM" is not set or
/// its folder "NADS" exists. Returns the number of annexes written.
int Safeguard_Proper_Version();

/// Loads the old list (once per run) and returns the current old entry.
const OLD_NAD_ENTRY* Load_Old_NAD_List();

/// Appends a new entry with the recommended values; it becomes the current one.
OLD_NAD_ENTRY* New_Old_NAD_Entry();

/// Reads the old annex section of position data (the stream stands behind the line
/// "ACTIV_NAD_EC2") and makes the matching old entry current; returns 1.
int Read_Old_NAD_Entry_of_Data(std::FILE* stream);

/// The name of the current old entry, or "*** unbekannt ***".
const char* Current_Old_NAD_Name();

/// Forgets the old list (tests).
void Reset_Old_NAD_List();
