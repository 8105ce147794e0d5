#pragma once
// Method of partial internal forces for standard open and solid shapes: the section split into at most three
// rectangular plates (top flange, bottom flange, web), the forces distributed onto them, each plate's yield
// strength reduced for its shear, each flange's normal force limited by its own bending, and normal force and
// main bending compared with what the plates carry together. Circular sections and solid rectangles use closed
// interaction rules. The load factor search scales the forces until the section is just fully used.
// Units cm, kN, kNcm, kNcm2, kN/cm2; z points downwards (the top flange lies at negative z).

#include "sections/checks/tsv_forces.h"

#include <cstdio>

/// Section kinds of the method.
enum TSV_SECTION_KIND : int
{
    TSV_Kind_Tube = 1,
    TSV_Kind_Flange_and_Web = 2,
    TSV_Kind_Two_Flanges_and_Web = 3,
    TSV_Kind_Solid_Circle = 14,
    TSV_Kind_Rectangle = 15,
};

/// One rectangular plate: position of its centre, width (web: height) and thickness.
struct TSV_PLATE
{
    double y = 0.0, z = 0.0;
    double b = 0.0, t = 0.0;
};

struct TSV_SECTION
{
    int Tag = 0;
    int Kind = 0;
    double Alpha = 0.0;          ///< principal angle
    double y_S = 0.0, z_S = 0.0; ///< centroid
    double y_M = 0.0, z_M = 0.0; ///< shear centre
    double y_0 = 0.0, z_0 = 0.0; ///< reference point (the web position)
    TSV_PLATE Top, Bottom;
    TSV_PLATE Web; ///< circles: diameter and wall thickness
};

/// Bits of TSV_SECTION_RESULT::Flags.
enum TSV_SECTION_FLAG : int
{
    TSV_Stage_Shear = 0x1,
    TSV_Stage_Flanges = 0x2,
    TSV_Stage_Normal_Force = 0x4,
    TSV_Stage_Bending = 0x8,
    TSV_Stages = 0xF,
    TSV_Partial_Forces = 0x10,
    TSV_Rectangle = 0x80000,
    TSV_Top_Flange = 0x100000,
    TSV_Bottom_Flange = 0x200000,
    TSV_Web = 0x400000,
    TSV_Circle = 0x800000,
    TSV_Complete = 0x1000000, ///< utilisation U complete (or raised by the load factor)
};

struct TSV_SECTION_RESULT
{
    int Flags = 0;
    double V_o = 0, V_u = 0, V_s = 0;
    double T_o = 0, T_u = 0, T_w = 0;
    double M_Sa_o = 0, M_Sa_u = 0;
    double N = 0, M = 0, M_y_s = 0;
    double N_min_o = 0, N_max_o = 0, N_min_u = 0, N_max_u = 0, N_min_s = 0, N_max_s = 0;
    double N_min = 0, N_max = 0;
    double M_min = 0, M_max = 0, M_min_s = 0, M_max_s = 0;
    double f_y = 0, tau_R = 0;
    double rho_o = 0, rho_u = 0, rho_s = -1;
    double U_tau = -1, U_tau_o = -1, U_tau_u = -1, U_tau_s = -1;
    double U_MS = -1, U_MS_o = -1, U_MS_u = -1;
    double U_N = -1, U_My = -1;
    double U = 0;
};

/// Evaluates one force set; search flag 1 (0 for rectangles) allows the load factor search. 0 without result.
int Calc_TSV_Partial_Forces(const TSV_FORCES* forces, const double* yield_pair, const TSV_SECTION* section,
                            TSV_SECTION_RESULT* result, int* search_flag);
/// U when complete and U >= 0, else the largest partial utilisation (and 0).
double Effective_TSV_Utilisation(const TSV_SECTION_RESULT& result);
/// Evaluates the forces and searches the load factor lambda at which the section is just fully used; the result
/// describes the given forces, with U raised to 1/lambda where that governs. The last evaluation's result.
int Calc_TSV_Load_Factor(const TSV_FORCES* forces, const double* yield_pair, const TSV_SECTION* section,
                         TSV_SECTION_RESULT* result);
struct SECTION_METHOD_STATE;
/// The section that the preparation left in the method state (plates of the method block; angle, centroid and
/// shear centre of the current thin-walled section).
TSV_SECTION Make_TSV_Section(const SECTION_METHOD_STATE& state);
/// Evaluates the prepared section with its load factor search. 1 evaluated.
int Calc_TSV_Section(const TSV_FORCES* forces, const double* yield_pair, const SECTION_METHOD_STATE* state,
                     TSV_SECTION_RESULT* result);
/// Report texts; 0 without file or result.
int Write_TSV_Result(std::FILE* file, int unused, const char* prefix, const TSV_SECTION_RESULT* result);
/// Diagnostic line on standard output for a utilisation above 0.99e6.
void Report_TSV_Overflow();
