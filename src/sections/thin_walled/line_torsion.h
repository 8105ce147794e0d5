#pragma once
// St. Venant torsion constant of one line with the true outline at its nodes: the plain strip of linearly
// varying thickness plus a strip for each corner piece where the line meets other lines. cm4.

struct VIRE_LINE;

/// Writes the torsion constant of the line; 0 for a null line.
void Calc_VIRE_Line_Torsion_Constant(const VIRE_LINE* line, double* I_T);
