#pragma once
// The EN 1993 block of a national annex: partial factors and the other nationally
// determined parameters of EN 1993-1-1 and -1-2 (NAD_EC3_1) and of EN 1993-1-8, -1-5,
// -1-9 and -6 (NAD_EC3_8), with a copy of the annex's rules flag.
//
// The active annex's block is reached through Get_NAD_EC3 (nad_record.h). All values are
// dimensionless.
//
// Text form inside an annex file (behind "#EC3"), version 5 of both sub-blocks, every
// real " %lf":
//     " EC3-1 Parameter"
//     " 5" γM0 γM1 γM2 γM0,acc γM1,acc γM2,acc  f-to-χLT  γM,fi
//     λLT,0 β  f-given f  kc-from-table kc
//     e0/L elastic a0 a b c d  e0/L plastic a0 a b c d
//     " EC3-8 Parameter"
//     " 5" γM3 γM4 γM5 γM6,ser γM7 γM3,ser
//     shear-lag-note η
//     γMf (4 values)
//     γM,ser γMu
// The rules flag is not part of the block's text; the annex file's head line carries it.

#include <cstdio>

/// The buckling curves of EN 1993-1-1 Table 6.1, indexing the imperfection tables.
enum BUCKLING_CURVE : int
{
    CURVE_A0 = 0,
    CURVE_A = 1,
    CURVE_B = 2,
    CURVE_C = 3,
    CURVE_D = 4,
    BUCKLING_CURVE_COUNT = 5,
};

/// The newest version of both sub-blocks; the writers write it.
constexpr int NAD_EC3_Version = 5;

/// EN 1993-1-1 and EN 1993-1-2 parameters.
struct NAD_EC3_1
{
    int Version = 0;                                        ///< version of the values read (0 until read)
    double Gamma_M0 = 0;                                    ///< 6.1(1), persistent and transient: cross-section failure
    double Gamma_M1 = 0;                                    ///< instability
    double Gamma_M2 = 0;                                    ///< fracture in tension; bolts, welds, plates in bearing
    double Gamma_M0_Accidental = 0;                         ///< accidental situation
    double Gamma_M1_Accidental = 0;                         ///< accidental situation
    double Gamma_M2_Accidental = 0;                         ///< accidental situation
    int Apply_F_to_Chi_LT = 0;                              ///< 6.3.2.2(2): 1 the modification factor f applies to χLT
    double Gamma_M_fi = 0;                                  ///< EN 1993-1-2 2.3(1): material factor in fire
    double Lambda_LT_0 = 0;                                 ///< 6.3.2.3(1): plateau length of the LTB curves
    double Beta_LT = 0;                                     ///< 6.3.2.3(1): correction factor of equation (6.57)
    int F_Given = 0;                                        ///< 1: the factor f of 6.3.2.3(2) is F
    double F = 0;                                           ///< the given factor f
    int Kc_from_Table = 0;                                  ///< 1: kc from Table 6.6; 0: Kc
    double Kc = 0;                                          ///< the given correction factor kc
    double Imperfection_Elastic[BUCKLING_CURVE_COUNT] = {}; ///< Table 5.1, L/e0 for elastic analysis
    double Imperfection_Plastic[BUCKLING_CURVE_COUNT] = {}; ///< Table 5.1, L/e0 for plastic analysis
};

/// EN 1993-1-8, -1-5, -1-9 and -6 parameters.
struct NAD_EC3_8
{
    int Version = 0;                    ///< version of the values read (0 until read)
    double Gamma_M3 = 0;                ///< 1-8: slip resistance at ULS ("Gleitfestigkeit (Kat.C, GZT)")
    double Gamma_M4 = 0;                ///< 1-8: injection bolts
    double Gamma_M5 = 0;                ///< 1-8: joints of hollow sections in lattice girders
    double Gamma_M6_ser = 0;            ///< 1-8: pins at the serviceability limit state
    double Gamma_M7 = 0;                ///< 1-8: preload of high-strength bolts
    double Gamma_M3_ser = 0;            ///< 1-8: slip resistance at SLS ("Gleitfestigkeit (Kat.B, GZG)")
    int Shear_Lag_Note = 0;             ///< 1-5 3.1(1): the note by which shear lag is taken into account
    double Eta = 0;                     ///< 1-5 5.1(2): factor for shear buckling
    double Gamma_Mf_Tolerant_Low = 0;   ///< 1-9 3(7): damage tolerant, low consequence
    double Gamma_Mf_Safe_Life_Low = 0;  ///< safe life, low consequence
    double Gamma_Mf_Tolerant_High = 0;  ///< damage tolerant, high consequence
    double Gamma_Mf_Safe_Life_High = 0; ///< safe life, high consequence
    double Gamma_M_ser = 0;             ///< EN 1993-6 7.5(1): serviceability limit state
    double Gamma_Mu = 0;                ///< 1-8: anchorage
};

/// The steel block.
struct NAD_EC3
{
    int Rules_Flag = 0; ///< copy of the annex's rules flag: nonzero, the German annex's additional rules apply
    NAD_EC3_1 Part_1;   ///< EN 1993-1-1 and -1-2
    NAD_EC3_8 Part_8;   ///< EN 1993-1-8, -1-5, -1-9 and -6
};

/// The recommended values (rules flag 0) and the German annex's values (rules flag 1),
/// version 5. A null pointer does nothing.
void Set_NAD_EC3_Recommended(NAD_EC3* block);
void Set_NAD_EC3_German(NAD_EC3* block);
void Set_EC3_1_Recommended(NAD_EC3_1* part);
void Set_EC3_1_German(NAD_EC3_1* part);
void Set_EC3_8_Recommended(NAD_EC3_8* part);
void Set_EC3_8_German(NAD_EC3_8* part);

/// Stores the annex's rules flag.
void Set_NAD_EC3_Rules_Flag(NAD_EC3* block, int flag);

/// Writes the block's text form (newest version). Returns 0 when written, 1 on a write
/// error or a null file or block.
int Write_NAD_EC3_Block(std::FILE* stream, const NAD_EC3* block);
int Write_EC3_1_Parameters(std::FILE* stream, const NAD_EC3_1* part);
int Write_EC3_8_Parameters(std::FILE* stream, const NAD_EC3_8* part);

/// Reads a sub-block; first all its fields take the recommended values with version 0.
/// 0 when read, 1 when a value is missing (the values read so far are kept; for the
/// EN 1993-1-8 part the version then stays 0).
int Read_EC3_1_Parameters(std::FILE* stream, NAD_EC3_1* part);
int Read_EC3_8_Parameters(std::FILE* stream, NAD_EC3_8* part);

/// Which text form Read_NAD_EC3_Block reads.
enum NAD_EC3_FORM : int
{
    EC3_OLDER_FORMS = 0, ///< the old annex list and old position data
    EC3_ANNEX_FILE = 1,  ///< what Write_NAD_EC3_Block writes
};

/// Reads the block from the current position: the rules flag becomes 0 and both parts
/// their recommended values with version 0, then what the text holds replaces them.
/// 0 after a complete read, 1 otherwise; nothing for a null file or block.
int Read_NAD_EC3_Block(std::FILE* stream, NAD_EC3* block, int form);

/// Nonzero when the blocks differ: in the rules flag or in either part.
int Compare_NAD_EC3(const NAD_EC3* a, const NAD_EC3* b);
/// 0 (equal) when either version is below 2; else 1 when a real differs by more than
/// 0.0001 or a switch differs.
int Compare_EC3_1_Parameters(const NAD_EC3_1* a, const NAD_EC3_1* b);
/// 1 for a null argument; 0 when either version is below 1; else 1 when a real differs by
/// more than 0.0001 or the shear-lag note differs.
int Compare_EC3_8_Parameters(const NAD_EC3_8* a, const NAD_EC3_8* b);

/// Copy all values but the versions (and, for the whole block, the rules flag); null
/// arguments do nothing.
void Copy_NAD_EC3(NAD_EC3* destination, const NAD_EC3* source);
void Copy_EC3_1_Parameters(NAD_EC3_1* destination, const NAD_EC3_1* source);
void Copy_EC3_8_Parameters(NAD_EC3_8* destination, const NAD_EC3_8* source);
