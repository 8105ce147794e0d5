#pragma once
// Report lines of the main section check, written to Check_Output_File. Each takes what the check computed.

#include <cstdio>

#include "sections/checks/check_settings.h"
#include "sections/checks/section_check.h"

/// The labels of a check family and the line prefix.
struct SECTION_CHECK_TEXT_CONTEXT
{
    std::FILE* File = nullptr;
    const CHECK_LABELS* Labels = nullptr;
    int Family = Family_DIN_18800;
};

void Write_Check_Forces_Text(const SECTION_CHECK_TEXT_CONTEXT& c, const SECTION_FORCES& f, bool spatial, int situation,
                             double gamma_M0);
void Write_Given_Values_Stress_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double sigma_top, double sigma_bottom,
                                    double governing, double f_d, double U);
void Write_Point_Stress_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double sigma_max, double sigma_min, double sigma_abs,
                             double tau_max, double sigma_v_max);
void Write_Interaction_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double M_gr, double U);
void Write_Interaction_Error_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int code, double ratio, double limit);
void Write_Plastic_Method_Failure_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int method_bit);
void Write_Partial_Forces_Failure_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int result_flags, int section_kind);
/// The elastic line: σ, τ and σ_v against their design values with the local-plastification notes.
void Write_Elastic_Check_Line(const SECTION_CHECK_TEXT_CONTEXT& c, int mask, double sigma, double tau, double sigma_v,
                              const SECTION_CHECK_RESULT& r);
void Write_c_t_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int level, bool newer, double epsilon, double internal,
                    double outstand);
void Write_No_Buckling_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double N);

/// One direction of the flexural buckling check (EN 1993-1-1, 6.3.1.2).
struct BUCKLING_DIRECTION
{
    int Direction = 0; ///< 0 in the plane, 1 out of the plane
    const char* Axis = "";
    double beta = 1.0, L = 0.0, L_cr = 0.0; ///< cm
    double lambda_bar = 0.0, alpha = 0.0;
    const char* Curve = "?";
    double Phi = 0.0, chi = 1.0, N_pl_d = 0.0, N_b_Rd = 0.0, U = 0.0;
};
void Write_Buckling_Text(const SECTION_CHECK_TEXT_CONTEXT& c, const BUCKLING_DIRECTION& d, bool spatial);
