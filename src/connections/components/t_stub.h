#pragma once
// One equivalent T-stub in tension (EN 1993-1-8 6.2.4): a column flange, the part of an end plate between the beam
// flanges, or the end plate's extension, with its bolt rows, plates, fastener, the options of the check and its
// results. Lengths mm, forces N.
//
// The distances follow EN 1993-1-8 Figure 6.2 and 6.11: e edge distance, m distance to the web, m2 distance to the
// stiffener or the beam flange, e1 distance to the free end (e_x of the extension), m1 distance of the extension row
// to the beam flange (m_x), p row pitch.

#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// Most bolt rows that a T-stub holds (one design tension per row).
inline constexpr int T_Stub_Max_Rows = 20;

/// The part of the joint that the T-stub models (stored as an int).
enum T_STUB_COMPONENT : int
{
    T_STUB_COLUMN_FLANGE = 0,
    T_STUB_END_PLATE = 1, ///< end plate between the beam flanges
    T_STUB_EXTENSION = 2, ///< end-plate extension beyond the tension flange
};

/// EN 1993-1-8 Table 6.2: method 1, or the alternative method 2 with the washer's spread of the bolt force.
enum T_STUB_PROCEDURE : int
{
    T_STUB_PROCEDURE_STANDARD = 0,
    T_STUB_PROCEDURE_ALTERNATIVE = 1,
};

/// The published procedures for four bolts per row, which EN 1993-1-8 does not cover.
enum FOUR_BOLT_METHOD : int
{
    FOUR_BOLT_RESEARCH_REPORT = 0,
    FOUR_BOLT_THESIS = 1,
    FOUR_BOLT_TEXTBOOK = 2,
};

/// How the distance checks against the washer diameter count.
enum T_STUB_DISTANCE_CHECK : int
{
    DISTANCE_CHECK_NONE = 0,
    DISTANCE_CHECK_ERRORS = 1,
    DISTANCE_CHECK_WARNINGS = 2, ///< written to the list only, the check passes
};

/// Bits of T_STUB::result_flags.
inline constexpr int T_STUB_NOT_VERIFIED = 0x1;

/// Versions of the text record and of its geometry block.
inline constexpr int T_Stub_Version = 9;
inline constexpr int T_Stub_Geometry_Version = 6;

struct T_STUB
{
    // Geometry block (stored with its own version).
    int bolts_per_row = 0;       ///< n_sr, 2 or 4
    int rows = 1;                ///< n_b, 1 .. T_Stub_Max_Rows
    int rows_individually = 0;   ///< 1: each row on its own; 0: the rows as a group
    int inner_row = 0;           ///< 1 inner row, 0 end row
    int beside_stiffener = 0;    ///< the row lies next to a stiffener or the beam's tension flange
    int free_tension_edge = 0;   ///< end row at the free tension edge
    int extension_stiffener = 0; ///< extra stiffener in the end-plate extension
    double e = 0.0;              ///< edge distance
    double p = 0.0;              ///< row pitch
    double m = 0.0;              ///< distance to the web
    double m2 = 0.0;             ///< distance to the stiffener or the tension flange
    double e1 = 0.0;             ///< distance to the free end (e_x)
    double m1 = 0.0;             ///< distance of the extension row to the flange (m_x)
    double w_ext = 0.0;          ///< bolt spacing of the extension row; 0 means b_p − 2e
    double b_p = 0.0;            ///< plate width
    double w = 0.0;              ///< spacing of the bolt axes on one side of the web (four bolts)
    double l_f = 0.0;            ///< flange length; four bolts with the thesis method: stiffener width b_st
    double a_st = 0.0;           ///< weld throat at the tension flange
    int four_bolt_method = FOUR_BOLT_TEXTBOOK;
    int given_lengths = 0; ///< 1: leff_1 and leff_2 are input
    int distance_check = DISTANCE_CHECK_ERRORS;
    double leff_1 = 0.0; ///< Σl_eff,1 (mode 1)
    double leff_2 = 0.0; ///< Σl_eff,2 (mode 2)

    STEEL_PLATE flange;    ///< the T-stub flange: t_f and its steel
    STEEL_PLATE stub;      ///< the stub's web or tension stiffener: t_st, length b_st, steel
    int backing_plate = 0; ///< backing plate present (column flange)
    double t_bp = 0.0;     ///< backing plate thickness
    FASTENER fastener;
    int component = T_STUB_COLUMN_FLANGE;
    int procedure = T_STUB_PROCEDURE_STANDARD;
    double t_2 = 0.0;                    ///< thickness of the connected plate (bolt length)
    double t_w = 0.0;                    ///< thickness of the stub's web
    int ih2 = 0;                         ///< four bolts: 1 IH2 connection, 0 IH4
    int weld_check_off = 0;              ///< 1: the stub's web welds are left out of the check
    int l_stub = 0;                      ///< calculate as an L-stub
    double l_stub_ratio = 0.5;           ///< resistance of the L-stub as a share of the T-stub's, 0.5 .. 0.9
    int one_bolt_in_extension = 0;       ///< check one bolt only in the extension
    double F_t_Ed[T_Stub_Max_Rows] = {}; ///< design tension per bolt, one value per row

    // Run time: set by the holder before a check, not stored.
    int holder_mode = 0;                              ///< copied from the holding record, not used here
    int loads_given = 0;                              ///< the check computes U
    int write_verdict = 0;                            ///< the verdict lines are written
    const PARTIAL_FACTORS* partial_factors = nullptr; ///< owned by the joint record
    double e_min = 0.0;                               ///< e_min of the tension check (Calc_T_Stub_e_min)
    double m_check = 0.0;                             ///< m of the tension check (Calc_T_Stub_m)
    int use_ultimate = 0;                             ///< f_u/γ_M2 for the plastic moments and k2 = 1
    int weld_kind = 1;                                ///< 1 double fillet welds, else single
    double weld_parameter = 0.0;                      ///< handed to the weld strength functions

    // Results of Calc_T_Stub_Tension_Resistance.
    int result_flags = 0;   ///< T_STUB_NOT_VERIFIED
    double F_T_Rd = 0.0;    ///< N
    double leff_weld = 0.0; ///< effective length used for the web welds
    double phi_F = 0.0;     ///< weighting factor of the flange part (four bolts, thesis)
    double U = 0.0;         ///< F_T,Ed / F_T,Rd; −1 when no resistance was determined
};

/// The geometry block to its defaults.
void Reset_T_Stub_Geometry(T_STUB* t_stub);
/// Everything to its defaults: plates and fastener through their resets, run-time fields and results 0.
void Reset_T_Stub(T_STUB* t_stub);
/// Resets the destination, then copies every field up to weld_parameter; results are not copied. Nothing for a
/// null destination, only the reset for a null source.
void Copy_T_Stub(const T_STUB* source, T_STUB* destination);
/// 1 when calculated as an L-stub: l_stub set and either the lengths given or the extension.
int Is_L_Stub(const T_STUB& t_stub);
/// Prepares a T-stub that a joint record holds: writes the verdict, yield strengths, double fillet welds, the
/// holder's load switch and mode, and the holder's partial factors.
void Set_T_Stub_Links(T_STUB* t_stub, int loads_given, int holder_mode, const PARTIAL_FACTORS* factors);

/// The text record (version 9 with the geometry block at version 6); 0, or 1 on a null argument or a write error.
int Write_T_Stub(std::FILE* stream, const T_STUB* t_stub);
/// Reads versions 0 to 9; the geometry block is reset first, the other fields keep their values where an older
/// version has none. 0, or 1 on a null argument, a refused version, a missing or damaged field, or a row count
/// outside 1 .. T_Stub_Max_Rows. Afterwards weld_check_off is 1, and in edition 1 one_bolt_in_extension is 0.
int Read_T_Stub(std::FILE* stream, T_STUB* t_stub);
