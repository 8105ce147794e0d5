#pragma once
// The EN 1990 block of a national annex: partial factors for actions and combination
// factors for buildings and for road, foot and railway bridges. All factors are
// dimensionless.
//
// Text form inside an annex file (behind "#EC0"), every number with two decimals: the 28
// building pairs (γF,sup γF,inf) one a line, the twelve building triples (ψ0 ψ1 ψ2), the
// version 5 on a line of its own, the 60 bridge pairs, the 14 road, 7 footbridge and 31
// railway triples and the track factors as a last triple, and the twelve ψ2,E on one line.

#include <cstdio>

/// Design situations: persistent and transient, accidental, seismic, serviceability and fatigue.
constexpr int EC0_Situations = 4;
constexpr int EC0_Building_Actions = 7;
constexpr int EC0_Building_Categories = 12;
constexpr int EC0_Bridge_Actions = 15;
constexpr int EC0_Road_Rows = 14;
constexpr int EC0_Foot_Rows = 7;
constexpr int EC0_Rail_Rows = 31;
constexpr int EC0_Track_Factors = 3;
/// The version the writer writes.
constexpr int NAD_EC0_Version = 5;

/// The bridge action kind "Fußgängerverkehr" (missing before version 4) and "Straßenverkehr".
constexpr int EC0_Bridge_Road_Traffic = 6;
constexpr int EC0_Bridge_Foot_Traffic = 7;

struct EC0_GAMMA_PAIR
{
    double Sup = 0; ///< γF,sup, unfavourable
    double Inf = 0; ///< γF,inf, favourable
};

struct EC0_PSI
{
    double Psi_0 = 0;
    double Psi_1 = 0;
    double Psi_2 = 0;
};

struct NAD_EC0
{
    int Version = 0; ///< the version of the text read; 0 built in
    EC0_GAMMA_PAIR Building_Gamma[EC0_Situations][EC0_Building_Actions];
    EC0_PSI Building_Psi[EC0_Building_Categories];
    double Building_Psi_2_E[EC0_Building_Categories] = {}; ///< ψ2 in the seismic design situation
    EC0_GAMMA_PAIR Bridge_Gamma[EC0_Situations][EC0_Bridge_Actions];
    EC0_PSI Road_Psi[EC0_Road_Rows];
    EC0_PSI Foot_Psi[EC0_Foot_Rows];
    EC0_PSI Rail_Psi[EC0_Rail_Rows];
    double Track_Factor[EC0_Track_Factors] = {}; ///< a for one, two, three or more loaded tracks
};

/// Zeroes the block, then sets the built-in values (version 0).
void Set_NAD_EC0_Defaults(NAD_EC0* block);
/// Writes the text form; 0 written, 1 on a write error or null arguments.
int Write_NAD_EC0_Block(std::FILE* stream, const NAD_EC0* block);
/// Reads the text form over the values in the block. in_annex_file 0: inside an entry of
/// the old annex list, where the line " Lastfaktoren" with its version starts the block.
/// 0 when read; 1 when values are missing (those keep what the block held).
int Read_NAD_EC0_Block(std::FILE* stream, NAD_EC0* block, int in_annex_file);
/// 1 when a factor differs by more than 0.0001 (the version is not compared), else 0.
int Compare_NAD_EC0(const NAD_EC0* a, const NAD_EC0* b);
/// Copies every factor, not the version.
void Copy_NAD_EC0(NAD_EC0* destination, const NAD_EC0* source);
