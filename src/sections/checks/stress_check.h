#pragma once
// The stress check of a member section on its thin-walled model: the section descriptor resolved at mid-length,
// the method chosen and prepared, the main section check run, the stresses on the triangulated outline, the
// utilisations handed to the caller and the report written. Forces in kN, kNm and kNm²; stresses in N/mm².

#include <cstdio>

#include "sections/checks/bar_stress_check.h"
#include "sections/checks/section_check.h"

/// Methods of the check.
enum STRESS_CHECK_METHOD : int
{
    Stress_Method_Elastic = 0,
    Stress_Method_Partial_Forces = 1,
    Stress_Method_Limit_Stresses = 2,
    Stress_Method_Extended = 3, ///< values above 3 are taken as the partial internal forces
};

/// Material of the check.
enum STRESS_CHECK_MATERIAL : int
{
    Stress_Material_Steel = 1,     ///< EN 1993-1-1 steel grade
    Stress_Material_Aluminium = 2, ///< EN 1999-1-1 aluminium or any other material
};

/// The switches of the check (the cross-section driver passes {method, 0, 0, 1, 0, 0, 0, 0, 1, 0}).
struct STRESS_CHECK_OPTIONS
{
    int Method = Stress_Method_Elastic;
    int A1 = 0; ///< extreme-fibre check of a section without thin-walled model
    int A2 = 0; ///< shear stresses
    int A3 = 1; ///< equivalent stresses (always for steel grades)
    int Group_B = 0;
    int B1 = 0, B2 = 0, B3 = 0; ///< extra option bits: 0x1, local plastification 0x2, simplified stresses 0x4
    int Extra_Flag = 1;         ///< no limitation of the plastic moments for other materials' partial forces
    int Extra_Value = 0;        ///< non-zero: the plate parts are classified by c/t
};

/// Check mode.
inline constexpr int Stress_Mode_Stresses_Only = 0;
inline constexpr int Stress_Mode_Check = 1;

/// Where the results go; each pointer may be null.
struct STRESS_CHECK_OUT
{
    double* U_max = nullptr;
    double* U_sigma = nullptr;
    double* U_ct = nullptr; ///< null: no c/t utilisation (0) and no c/t text
    double* sigma_max = nullptr;
    double* sigma_min = nullptr;
    double* tau_max = nullptr;
    double* sigma_v = nullptr;
    double* M_pl_N_Q = nullptr; ///< plastic limit moment, kNm
};

/// Bits of the result word that the callers read.
inline constexpr int Stress_Word_Checked = 0x100;
inline constexpr int Stress_Word_Plastic_Valid = 0x4000;
inline constexpr int Stress_Word_Not_Proved = 0x8000;

/// Set after the first check with the extended method has selected its evaluator.
extern int TSV_EX_Selected_Once;

/// The result word of the main check (0 when no check was made).
int Check_VIRE_Section_Stresses(int material, const SECTION_DESCRIPTOR* descriptor, const STRESS_CHECK_OPTIONS& options,
                                double gamma, int mode, int circular_tube, const MEMBER_FORCES& forces,
                                const STRESS_CHECK_OUT& out, std::FILE* file, int detail);
