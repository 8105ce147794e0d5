#pragma once
// The design tension resistance F_T,Rd of an equivalent T-stub (EN 1993-1-8 6.2.4, Table 6.2): modes 1, 2 and 3
// with and without prying forces, method 1 and the alternative method 2, backing plates, the procedures of four
// bolts per row, the L-stub reduction, the capacity of the beam flange and of the stub's web welds, and with design
// forces the utilisation U = F_T,Ed / F_T,Rd with its verdict.
//
// Reads Σl_eff,1 and Σl_eff,2 (Calc_T_Stub_Eff_Lengths or given), e_min and m_check (Calc_T_Stub_e_min,
// Calc_T_Stub_m) and the partial factors that t_stub.partial_factors points to.

#include "connections/components/t_stub.h"

#include <cstdio>

/// Fills result_flags, F_T_Rd, leff_weld, phi_F and U and writes the derivation (detail below 1 computes only, 1 one
/// line per step, 2 and above also the inputs). A refused input, missing lengths or distances and missing partial
/// factors set T_STUB_NOT_VERIFIED and U = −1; with stop_on_error a refused input returns 1 at once and leaves the
/// results untouched. Returns T_STUB_NOT_VERIFIED when the T-stub is not verified, else 0.
int Calc_T_Stub_Tension_Resistance(T_STUB* t_stub, std::FILE* list, int detail, int stop_on_error);
