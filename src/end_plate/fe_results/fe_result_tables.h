#pragma once
// The FE result tables of the end plate and its bolts in the output list.
//
// Per combination: a plate table (at the mesh nodes or at the plate elements) and a bolt table with the values of
// that combination. Envelope mode: the tables of the largest utilisation over all combinations "mit Zugehörigen",
// one row per node, element or bolt from its envelope record (the values of its governing combination).
//
// A table shows only the columns that are switched on and hold a value above 0.001 in magnitude somewhere; with
// FE_Table_Governing_Rows a plate table lists only the rows that hold a column's extreme. Rows without values (an
// item without plate material, or an envelope that no combination entered) are left out. Each table is followed
// by a legend of the columns shown.

#include "end_plate/model/end_plate.h"

#include <cstdio>

/// Bits of the flags of Write_End_Plate_Force_Tables; the column bits are those of the end plate's output sets.
enum FE_TABLE_FLAG : int
{
    FE_Table_Wanted = 0x2,
    FE_Table_Envelope = 0x4, ///< either envelope bit selects the envelope tables
    FE_Table_Envelope_2 = 0x8,
    FE_Table_Deflection = 0x10,             ///< u_z
    FE_Table_Moments = 0x20,                ///< m_xx, m_yy, m_xy
    FE_Table_Shear = 0x40,                  ///< q_x, q_y
    FE_Table_Stresses = 0x200,              ///< σ_x, τ, σ_v, σ_z
    FE_Table_Bolt_Force = 0x800,            ///< F_t
    FE_Table_Plate_Utilisation = 0x1000,    ///< U_p, and with the intermediate results U_τ, U_ε, U_σ, U_bz
    FE_Table_Bolt_Utilisation = 0x2000,     ///< U_s
    FE_Table_Governing_Rows = 0x4000,       ///< the optimised table
    FE_Table_Bolt_Strain = 0x8000,          ///< w_t, ε_wt, U_wt
    FE_Table_Contact_Pressure = 0x10000,    ///< b_z
    FE_Table_Plastic_Strain = 0x800000,     ///< ε_pl
    FE_Table_Plastic_Section = 0x2000000,   ///< the plastic cross-section utilisation
    FE_Table_Principal_Moments = 0x4000000, ///< m_1, m_2
    FE_Table_Principal_Shear = 0x8000000,   ///< q_1
};

/// The tables of combination `index` (0-based), or with an envelope bit the envelope tables over `count`
/// combinations (count printed in the headings). at_nodes selects the node tables (else the element tables);
/// plastic_bolts selects the strain utilisation U_wt in the envelope bolt table instead of U_t; intermediate
/// enables the columns U_τ, U_ε, U_σ and U_bz. Nothing for a null file or result block, without
/// FE_Table_Wanted, for a negative index per combination or a count below 1 in envelope mode.
void Write_End_Plate_Force_Tables(int index, int count, const END_PLATE_FE_RESULTS* results, int flags, std::FILE* file,
                                  int at_nodes, int plastic_bolts, int intermediate);
