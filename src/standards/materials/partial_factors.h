#pragma once
// The partial safety factors γ_M that every resistance divides by (EN 1993-1-1 6.1, EN 1993-1-8 Table 2.1,
// EN 1993-1-2 2.3). The record is embedded by value in the position records; with Use_Eurocode_Values set its
// factors follow the active national annex, otherwise they are the user's and are never overwritten.

#include <cstdio>

/// Which annex block supplies Gamma_M0 .. Gamma_M3_ser.
enum PARTIAL_FACTOR_SOURCE : int
{
    FACTORS_FROM_EN1993 = 0,
    FACTORS_FROM_EN1999 = 2,
};

struct PARTIAL_FACTORS
{
    int Use_Eurocode_Values = 0;            ///< 1: from the active national annex; 0: user values
    double Gamma_M0 = 0.0;                  ///< resistance of cross-sections
    double Gamma_M1 = 0.0;                  ///< resistance of members to instability
    double Gamma_M2 = 0.0;                  ///< bolts, welds, plates in bearing, net sections
    double Gamma_M3 = 0.0;                  ///< slip resistance, category C
    double Gamma_M4 = 0.0;                  ///< bearing of injection bolts
    double Gamma_M5 = 0.0;                  ///< joints of hollow sections
    double Gamma_M6_ser = 0.0;              ///< pins at serviceability
    double Gamma_M7 = 0.0;                  ///< preload of high-strength bolts
    double Gamma_M3_ser = 0.0;              ///< slip resistance at serviceability, category B
    double Gamma_M_ser = 0.0;               ///< serviceability
    double Gamma_M_fi = 0.0;                ///< fire situation
    double Gamma_Mu = 0.0;                  ///< resistance of the anchorage
    int Annex_Source = FACTORS_FROM_EN1993; ///< not stored
};

/// The range of a user's own factor, the same as the national annex file's: a resistance is never raised by its
/// factor (EN 1990 6.3.3), and 10 only catches a slipped decimal point (the largest tabulated factor is 3.0).
inline constexpr double Least_User_Partial_Factor = 1.0;
inline constexpr double Largest_User_Partial_Factor = 10.0;

/// The number of factors that the annex block supplies by source (Gamma_M0 .. Gamma_M3_ser).
inline constexpr int Annex_Block_Factor_Count = 9;
/// The version of the text record.
inline constexpr int Partial_Factors_Version = 3;

/// All factors 0, Use_Eurocode_Values 0, Annex_Source 0; null is ignored.
void Reset_Partial_Factors(PARTIAL_FACTORS* record);

/// Refreshing the record from the national annex: partial_factors_annex.h.

/// Clears the destination, then copies every field; a null source leaves it cleared; null destination: nothing.
void Copy_Partial_Factors(const PARTIAL_FACTORS* source, PARTIAL_FACTORS* destination);
/// 1 when Use_Eurocode_Values is equal and each of the twelve factors differs by at most 0.01; 0 otherwise or for
/// null. Annex_Source is not compared.
int Compare_Partial_Factors(const PARTIAL_FACTORS* a, const PARTIAL_FACTORS* b);

/// The text record, version 3; 0, or 1 for a null argument or a failed write.
int Write_Partial_Factors(std::FILE* stream, const PARTIAL_FACTORS* record);
/// Reads versions 0 to 3; fields that an older version lacks keep their values. 0, or 1 for a null argument, a
/// refused version, a switch other than 0 or 1, a user's factor (switch 0) outside Least_User_Partial_Factor ..
/// Largest_User_Partial_Factor, or a missing or damaged field; the file stands behind the refused value and the
/// record may hold the fields read before it.
int Read_Partial_Factors(std::FILE* stream, PARTIAL_FACTORS* record);
