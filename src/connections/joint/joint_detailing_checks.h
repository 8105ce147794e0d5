#pragma once
// The detailing rules of EN 1993-1-8 that a joint's member checks apply: supplementary column web plates
// (6.2.6.1), bolt rows at the height of a stiffener or flange, the minimum length of a stiffener or rib, plates too
// thin to count, and the positions of bolt rows. Lengths mm, strengths N/mm², forces N.

#include "standards/materials/steel_plate.h"

#include <cstdio>
#include <vector>

/// The most bolt rows and stiffeners the row tests take.
inline constexpr int Detailing_Max_Rows = 20;

/// The rules for a supplementary web plate (EN 1993-1-8 6.2.6.1 (8) to (13)), by the annex edition. Lines go into
/// `list` when given: every line with `print_all`, else the failing ones; with `marks` each line ends with its
/// verdict. 1 when the plate is wider than the clear web height h_wc (it cannot be fitted), else 0; the other rules
/// only warn as constructive conditions.
int Check_Web_Plate_Dimensions(const STEEL_PLATE& plate, double a_s, double t_wc, double d_c, double h_wc,
                               const STEEL_MATERIAL* column, int marks, std::FILE* list, int print_all);
/// What Find_Bolt_Rows_at_Stiffeners finds of the bolt rows.
enum STIFFENER_ROW_KIND : int
{
    STIFFENER_ROW_FIRST_IN_ZONE, ///< the first row lies in the zone of the first stiffener, its edges included
    STIFFENER_ROW_SEVERAL_ABOVE, ///< more than one row lies above the first stiffener
    STIFFENER_ROW_IN_ZONE,       ///< the row lies inside the zone of a stiffener
};
struct STIFFENER_ROW_FINDING
{
    STIFFENER_ROW_KIND Kind = STIFFENER_ROW_IN_ZONE;
    int Row = 0; ///< from 1, for STIFFENER_ROW_IN_ZONE
};
/// The bolt rows that lie in the zone of a stiffener or flange (its thickness, half the bolt diameter and its weld on
/// each side of its centre), and more than one row above the first stiffener. Stiffener positions are counted from
/// the first row's position. It prints nothing.
std::vector<STIFFENER_ROW_FINDING> Find_Bolt_Rows_at_Stiffeners(const int* rows, const double* row_pitches,
                                                                double first_row, int stiffeners,
                                                                const double* stiffener_pitches, double first_stiffener,
                                                                const double* thicknesses, const double* welds,
                                                                double d);
/// The line of one finding, with the not-ok mark.
void Write_Bolt_Row_Finding(const STIFFENER_ROW_FINDING& finding, std::FILE* list);
/// The box of one finding.
void Show_Bolt_Row_Finding(const STIFFENER_ROW_FINDING& finding);
/// 1 when Find_Bolt_Rows_at_Stiffeners finds something; its lines go into `list` and, with `show`, into boxes.
int Check_Bolt_Rows_at_Stiffeners(const int* rows, const double* row_pitches, double first_row, int stiffeners,
                                  const double* stiffener_pitches, double first_stiffener, const double* thicknesses,
                                  const double* welds, double d, std::FILE* list, int show);
/// Replaces *rows by the number of rows above the last stiffener (its zone taken off). Needs a stiffener.
void Limit_Bolt_Rows_to_Last_Stiffener(int* rows, const double* row_pitches, double first_row, int stiffeners,
                                       const double* stiffener_pitches, double first_stiffener,
                                       const double* thicknesses, const double* welds, double d);
/// l_min = 0.5 F_Ed / (t τ_Rd) + r with τ_Rd = f_y / (√3 γ_M0): the length a stiffener (`stiffener` set) or rib
/// needs to pass half the force into the web by shear. 1 when l_min exceeds the plate's length or an input is
/// missing, else 0; l_min into *l_min when given.
int Check_Min_Stiffener_Length(int stiffener, const STEEL_PLATE& plate, double r, double t, double F_Ed, double f_y,
                               double gamma_M0, const char* subscript, double* l_min, std::FILE* list, int detail);
/// 1 for a plate thinner than 2.5 mm that is not zero: the data check drops it.
int Is_Negligible_Thickness(double t);
/// positions[0] = first_row, then each next one a pitch further; nothing for n < 1.
void Calc_Bolt_Row_Positions(int n, double* positions, double first_row, const double* row_pitches);
