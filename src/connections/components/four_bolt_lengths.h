#pragma once
// Effective lengths of a T-stub row with four bolts (two on each side of the web of a wide end plate). EN 1993-1-8
// covers two bolts per row only; the row follows one of three published procedures (FOUR_BOLT_METHOD): the final
// report of a research project, a doctoral thesis or a textbook. The results fill the same fields of T_STUB_ROW as
// the two-bolt row functions.
//
// Terms: w2 = row.w (spacing of the two bolts on one side of the web), w3 = row.e (edge distance of the outer
// bolt), w1 = b_p − 2 (w2 + w3) (spacing of the two inner bolts), e_x = row.e1, m_x, b_p, b_st (width of the tension
// stiffener or flange), a_st (its weld throat).

#include "connections/components/effective_lengths.h"

#include <cstdio>

/// The lengths of the row by the method (FOUR_BOLT_METHOD). A case that the method does not cover leaves every
/// length 0 and writes nothing. detail as for the two-bolt row functions.
void Calc_Eff_Lengths_Four_Bolts(T_STUB_ROW* row, int method, std::FILE* list, int detail);

/// Connection kinds of the method note.
inline constexpr int FOUR_BOLT_IH4 = 0; ///< with extension, four bolts in each of two rows
inline constexpr int FOUR_BOLT_IH2 = 1; ///< without extension, four bolts in one row
inline constexpr int FOUR_BOLT_KIND_NONE = 2;

/// The note that EN 1993-1-8 does not cover four bolts per row, naming the procedure; nothing without a list.
void Write_Four_Bolt_Method_Note(int method, int connection_kind, std::FILE* list, int detail);
/// The source of the procedure as the method note and the T-stub listing name it.
const char* Get_Four_Bolt_Method_Source(int method);
