#pragma once
// An equivalent T-stub in compression on concrete or grout (EN 1993-1-8 6.2.5 and 6.2.6.9): a base plate or a flange
// whose bearing area extends beyond the stub's web by c = t √(f_y / (3 f_jd γ_M0)), with the resistance
// F_c,Rd = f_jd b_eff l_eff and the joint strength f_jd = β_j f_cd √(A_c1/A_c0), the spreading factor from EN 1992-1-1
// 6.7 (at most 3) by iteration or given. Lengths mm, strengths N/mm², forces N.
//
// c2 = 0 is the foot-plate mode: the column plate of width b_s stands on a foot plate, and c2 follows from the
// plate's length.

#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// The version of the text record.
inline constexpr int T_Stub_Compression_Version = 2;
/// Bits of T_STUB_COMPRESSION::error_flags.
inline constexpr int T_STUB_COMPRESSION_NOT_VERIFIED = 0x2;

struct T_STUB_COMPRESSION
{
    STEEL_PLATE plate;          ///< the T-stub flange or foot plate: t_p, width b_p, length l_p, steel
    double beta_j = 2.0 / 3.0;  ///< joint coefficient β_j
    double spread_factor = 0.0; ///< A_c1/A_c0 given; 0 = from EN 1992-1-1
    STEEL_MATERIAL concrete;    ///< concrete form: class index, user switch, f_ck as the strength, E
    double f_ck = 0.0;          ///< characteristic concrete strength used
    double c1 = 0.0, c2 = 0.0;  ///< available projections on both sides of the stub's web; c2 = 0: foot plate
    double t_s = 0.0;           ///< thickness of the stub's web (column plate or web)
    double b_s = 0.0;           ///< width of the column plate (foot-plate mode)
    double F_c_Ed = 0.0;        ///< design compression force

    // Run time, not stored.
    int holder_mode = 0;
    int loads_given = 0;
    int write_verdict = 0;
    const PARTIAL_FACTORS* partial_factors = nullptr;

    // Results.
    double l_eff = 0.0, b_eff = 0.0;
    int error_flags = 0;
    double F_c_Rd = 0.0;
    double c_max = 0.0;
    double U = 0.0;
};

/// Plate reset, β_j = 2/3, no spreading factor, concrete C20/25 with its f_ck, everything else 0.
void Reset_T_Stub_Compression(T_STUB_COMPRESSION* record);
/// Resets the destination, then copies every stored and run-time field.
void Copy_T_Stub_Compression(const T_STUB_COMPRESSION* source, T_STUB_COMPRESSION* destination);
/// Prepares a record that a joint record holds: writes the verdict, takes the holder's load switch, mode and partial
/// factors; in T-stub mode l_eff = b_p and b_eff = c1 + c2 + t_s, else both 0.
void Set_T_Stub_Compression_Links(T_STUB_COMPRESSION* record, int loads_given, int holder_mode,
                                  const PARTIAL_FACTORS* factors);

/// Bounds the spreading factor, checks plate, geometry and concrete; list lines and (with show_messages) boxes,
/// labelled as the T-stub in compression when label is set. 1 on an error.
int Check_T_Stub_Compression(T_STUB_COMPRESSION* record, std::FILE* list, int show_messages, int label);
/// F_c,Rd, c_max, l_eff, b_eff and with loads U; returns T_STUB_COMPRESSION_NOT_VERIFIED when not verified.
int Calc_T_Stub_Compression_Resistance(T_STUB_COMPRESSION* record, std::FILE* list, int detail);

/// The text record, version 2; 0, or 1 on a null argument or a write error.
int Write_T_Stub_Compression(std::FILE* stream, const T_STUB_COMPRESSION* record);
/// Reads versions 0 to 2 over the record as it is; 0, or 1 on a refused version or a missing or damaged field.
int Read_T_Stub_Compression(std::FILE* stream, T_STUB_COMPRESSION* record);
