#pragma once
// The EN 1996 block (masonry partial factors of EN 1996-1-1) and the EN 1999 block
// (aluminium partial factors and the yield-criterion constant of EN 1999-1-1) of a
// national annex.
//
// Text forms inside an annex file:
//     behind "#EC6": " 1\n" (version), " %d\n" rules flag, γM persistent, accidental,
//                    earthquake, serviceability (" %lf" each, a line end after the last)
//     behind "#EC9": " 5\n" (version), " %d\n" rules flag, γM0 γM2 γMp γMw γMs,ser γMs,ult
//                    γMa γMp,ser C γM1 (" %lf" each, a line end after the last)

#include <cstdio>

/// The versions the writers write.
constexpr int NAD_EC6_Version = 1;
constexpr int NAD_EC9_Version = 5;

/// EN 1996-1-1 partial factors for masonry.
struct NAD_EC6
{
    int Rules_Flag = 0;                ///< copy of the annex's rules flag
    double Gamma_M_Persistent = 0;     ///< 2.4.3(1): persistent and transient design situation
    double Gamma_M_Accidental = 0;     ///< accidental design situation
    double Gamma_M_Earthquake = 0;     ///< seismic design situation
    double Gamma_M_Serviceability = 0; ///< 2.4.4: serviceability limit state
};

/// EN 1999-1-1 partial factors for aluminium.
struct NAD_EC9
{
    int Rules_Flag = 0;            ///< copy of the annex's rules flag
    int Version = NAD_EC9_Version; ///< version of the values read
    double Gamma_M0 = 0;           ///< 6.1.3(1): "Querschnittsversagen"
    double Gamma_M1 = 0;           ///< "Stabilitätsversagen"
    double Gamma_M2 = 0;           ///< "Bruchversagen infolge Zug"
    double Gamma_Mp = 0;           ///< 8.1.1(2): "Bolzenverbindungen"
    double Gamma_Mw = 0;           ///< "Schweißverbindungen"
    double Gamma_Ms_ser = 0;       ///< slip resistance at the serviceability limit state
    double Gamma_Ms_ult = 0;       ///< slip resistance at the ultimate limit state
    double Gamma_Ma = 0;           ///< "Geklebte Verbindungen"
    double Gamma_Mp_ser = 0;       ///< pins at the serviceability limit state
    double Yield_Constant = 0;     ///< 6.2.1(5), constant C of equation (6.15)
};

/// Fill a block with the recommended or the German values; null does nothing.
void Set_NAD_EC6_Recommended(NAD_EC6* block);
void Set_NAD_EC6_German(NAD_EC6* block);
void Set_NAD_EC9_Recommended(NAD_EC9* block);
void Set_NAD_EC9_German(NAD_EC9* block);

/// Store the annex's rules flag.
void Set_NAD_EC6_Rules_Flag(NAD_EC6* block, int flag);
void Set_NAD_EC9_Rules_Flag(NAD_EC9* block, int flag);

/// Write the text form; 0 written, 1 on a write error or a null file or block (writing
/// stops at the first failed write).
int Write_NAD_EC6_Block(std::FILE* stream, const NAD_EC6* block);
int Write_NAD_EC9_Block(std::FILE* stream, const NAD_EC9* block);

/// Read the text form; 0 after a complete read, 1 otherwise. NAD_EC6 starts from zeros
/// and keeps 0 for what it cannot read; NAD_EC9 starts from the recommended values and
/// reads the values its version has.
int Read_NAD_EC6_Block(std::FILE* stream, NAD_EC6* block);
int Read_NAD_EC9_Block(std::FILE* stream, NAD_EC9* block);

/// 1 when both blocks exist, the rules flags agree and every real within 0.0001 (the
/// version is not compared), else 0.
int Equal_NAD_EC6(const NAD_EC6* a, const NAD_EC6* b);
int Equal_NAD_EC9(const NAD_EC9* a, const NAD_EC9* b);

/// Copy the rules flag and the reals, not the version; null arguments do nothing.
void Copy_NAD_EC6(NAD_EC6* destination, const NAD_EC6* source);
void Copy_NAD_EC9(NAD_EC9* destination, const NAD_EC9* source);
