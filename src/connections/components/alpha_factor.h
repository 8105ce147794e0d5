#pragma once
// The factor α of EN 1993-1-8 6.2.6.4 (Figure 6.11) for a bolt row next to a stiffener of a column flange or next
// to the tension flange of the beam in an end plate: l_eff,nc = α m.
//
// Edition 1 (EC3_NAD_Version 1) uses the closed formula α = 4 + 1.67 (e/m) (m/m2)^(2/3) with its bounds; edition 0
// evaluates the curves of Figure 6.11 analytically, falls back on a digitised copy of the figure and, outside the
// figure, on a step search along the curve family.

#include <cstdio>

/// α for the row distances m, e and m2 (mm). −1 when m or e is below 0.001 mm (nothing is written) or when no value
/// is found; in edition 1, 0 when m or m2 is not above 0.001 mm. Callers take a result below 0.001 as no α.
/// detail below 1 computes only, 1 writes one result line, 2 and above also the inputs and the formula.
double Calc_Alpha_Stiffened_Flange(std::FILE* list, int detail, double m, double e, double m2);
