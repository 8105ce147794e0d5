#pragma once
// Effective lengths of the yield-line patterns of a T-stub (EN 1993-1-8 6.2.6.4 and 6.2.6.5, Tables 6.4 to 6.6):
// circular (cp) and non-circular (nc) lengths per bolt row, and their sums Σl_eff,1 (mode 1) and Σl_eff,2 (mode 2)
// for a single row or a group of rows. Rows with four bolts (outside EN 1993-1-8) follow one of three published
// procedures (four_bolt_lengths.h). Lengths in mm.

#include "connections/components/t_stub.h"

#include <cstdio>

/// The working record of one row: its flags and distances, and the lengths that a row function fills.
struct T_STUB_ROW
{
    int individual = 0;          ///< 1 the row on its own, 0 as part of a group
    int beside_stiffener = 0;    ///< next to a stiffener (column flange) or the beam's tension flange (end plate)
    int inner = 0;               ///< 1 inner row, 0 end row
    int extension_stiffened = 0; ///< the end-plate extension carries a stiffener
    int free_edge = 0;           ///< end row at the free tension edge (end plate)
    double m = 0.0, e = 0.0, e1 = 0.0, m2 = 0.0, p = 0.0;
    double m_x = 0.0;                       ///< distance of the extension row to the flange weld
    double b_p = 0.0;                       ///< plate width
    double w_ext = 0.0;                     ///< spacing of the two bolts of the extension row; 0 = not given
    double w = 0.0, b_st = 0.0, a_st = 0.0; ///< four bolts: spacing on one side of the web, stiffener width, weld

    // Results, set to 0 on entry of every row function.
    double alpha = 0.0;
    double leff_nc_i = 0.0, leff_cp_i = 0.0;   ///< inner row
    double leff_nc_si = 0.0, leff_cp_si = 0.0; ///< inner row next to a stiffener or the flange
    double leff_nc_a = 0.0, leff_cp_a = 0.0;   ///< end row
    double leff_nc_sa = 0.0, leff_cp_sa = 0.0; ///< end row next to a stiffener, or the extension row
};

/// Sets the results of the row to 0.
void Clear_T_Stub_Row_Results(T_STUB_ROW* row);

/// The lengths of one row of a column flange (Tables 6.4 and 6.5) and of an end plate (Table 6.6) with two bolts,
/// by the row's flags. detail below 1 computes only, 1 writes the label and the formulas, 2 and above indents the
/// formulas under the label and writes the derivation of α. A row that needs α and gets none keeps lengths 0.
void Calc_Eff_Lengths_Column_Flange(T_STUB_ROW* row, std::FILE* list, int detail);
void Calc_Eff_Lengths_End_Plate(T_STUB_ROW* row, std::FILE* list, int detail);

/// Σl_eff,1 and Σl_eff,2 of the T-stub for the component (T_STUB_COMPONENT) into leff_1 and leff_2; d_p is the
/// washer diameter of the distance checks. quiet (a single row only) writes nothing and takes the circular length
/// as Σl_eff,1. 0 after computing; non-zero when the lengths are given (nothing is done) or when the geometry was
/// refused (both sums are then −1).
int Calc_T_Stub_Eff_Lengths(T_STUB* t_stub, int component, double d_p, std::FILE* list, int detail, int quiet);
