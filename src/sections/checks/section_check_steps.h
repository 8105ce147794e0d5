#pragma once
// The steps of the main section check and the state they share during one check. Internal to the check.

#include "sections/checks/section_check.h"
#include "sections/checks/section_check_texts.h"

struct SECTION_CHECK_RUN
{
    const SECTION_CHECK_KIND* Kind = nullptr;
    SECTION_FORCES Forces; ///< kN, kNm, kNm²
    const SECTION_REQUEST* Request = nullptr;
    const char* Name = "";         ///< the name text with its four leading characters
    const char* Profile_Name = ""; ///< behind them
    SECTION_CHECK_PARAMETERS* Parameters = nullptr;
    double gamma_M0 = 1.0, gamma_M1 = 1.0;
    int Flags = 0;
    bool Spatial = false;
    int Family = Family_DIN_18800;
    int Grade = 0; ///< 16-bit grade of the request
    int Elastic_Mask = 0;
    int Mask = 0;
    int Status = 0;
    int Level = 0;                        ///< 0 elastic-elastic, 1 elastic-plastic, 2 plastic-plastic
    double f_y = 0.0, E = 0.0, f_d = 0.0; ///< MN/m²
    double c_t_Factor = 1.0;
    double U_pl = 0.0;
    bool Plastic_Valid = false;
    bool Library_Profile = false;
    double sigma_min = 0.0, sigma_max = 0.0, sigma_abs = 0.0, tau_max = 0.0, sigma_v_max = 0.0; ///< MN/m²
    double W_y_inv = 0.0, W_z_inv = 0.0, Warping_inv = 0.0; ///< 10⁶/W* (1/m³) and 10⁸·ω/I_w
    SECTION_CHECK_TEXT_CONTEXT Text;
    SECTION_CHECK_OUTPUTS Out;
    SECTION_CHECK_RESULT Result;
    double U_b = 0.0;
};

/// Raises the required level from a plastic utilisation (never lowers it).
void Raise_Check_Level(SECTION_CHECK_RUN& run, double U_pl);
/// The plastic methods that the mask selects (strain iteration, extended and plain partial internal forces).
void Run_Plastic_Methods(SECTION_CHECK_RUN& run);
/// The elastic stress checks; U = max(U_σ, U_v, U_τ, U_pl).
void Run_Elastic_Checks(SECTION_CHECK_RUN& run);
/// The c/t classification of the plate parts at the required level.
void Run_c_t_Check(SECTION_CHECK_RUN& run);
/// Flexural buckling about both directions (EN 1993-1-1, 6.3.1).
void Run_Buckling_Check(SECTION_CHECK_RUN& run);
