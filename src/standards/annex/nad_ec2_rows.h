#pragma once
// Rows that the EN 1992 building and bridge tables share. Each writes whole lines of
// the output list; `form` is the row's form choice (EC2_FORM).

#include <cstdio>

/// Whether switch n of NAD_EC2_Groups is on.
bool EC2_Group_On(int group);

/// The 2.4.2.4(1) heading and the situation rows: persistent and transient, and with
/// switch 1 fatigue, earthquake and accidental.
void Write_EC2_Situation_Rows(std::FILE* file, const double* gamma_c, const double* gamma_s);
/// 6.2.2: ν_min (value or x/γc k^3/2 f_ck^1/2) and k1.
void Write_EC2_V_min_Rows(std::FILE* file, double v_min, int form, double k1);
/// 6.2.3(2): the limits of the strut inclination.
void Write_EC2_Cot_Theta_Rows(std::FILE* file, double cot_min, double cot_max);
/// 6.2.3(3): ν1 (value or x (1 - f_ck/250)).
void Write_EC2_Nu_1_Row(std::FILE* file, double nu_1, int form);
/// 9.5.2(2): As,min of columns (value or x N_Ed/f_yd) with its lower limit x A_c.
void Write_EC2_Column_Row(std::FILE* file, double as_min, int form, double lower);
