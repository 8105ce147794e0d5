#pragma once
// The main check of one member cross-section under eight internal forces to DIN 18800, EN 1993-1-1 (2005 and
// 2025 editions) or EN 1999-1-1: the current thin-walled section is built from a section request, the elastic
// stresses are evaluated at all its stress points, the plastic method that the check mask selects runs, the
// elastic stresses are checked, the plate parts are classified by c/t and flexural buckling is checked
// (EN 1993-1-1, 6.3.1). Forces in kN, kNm and kNm² (tension positive); stresses in MN/m².

#include <cstdio>

#include "sections/checks/check_kinds.h"
#include "sections/checks/section_forces.h"
#include "sections/checks/section_method_state.h"
#include "sections/checks/shape_interaction.h"
#include "sections/checks/tsv_forces.h"
#include "sections/checks/tsv_partial_forces.h"
#include "sections/profiles/section_descriptor.h"

/// The report stream of the check; null (nothing is written) unless a report is wanted.
extern std::FILE* Check_Output_File;

/// What the main check reads besides the section request: the builder's parameters and the named values of the
/// check. Areas m², lengths m, moduli m³, strengths kN/m².
struct SECTION_CHECK_PARAMETERS
{
    SECTION_PARAMETERS Section;       ///< handed to the section builder
    float Options[Option_Count] = {}; ///< method, c/t, stress, extra, each two 16-bit halves (check_kinds.h)
    INTERACTION_SHAPE_VALUES Shape;   ///< p0..p3 and the elastic modulus of the analytic interaction
    double Shape_f_y = 0.0;           ///< yield strength of the analytic interaction, kN/m²
    double A = 0.0;                   ///< sections without thin-walled model: area
    double W_top = 0.0, W_bottom = 0.0;
    SECTION_METHOD_STATE Method; ///< state word and block of the plastic methods
    double alpha_pl_y = 0.0, alpha_pl_z = 0.0;
    double beta_in = 1.0, L_in = 0.0;   ///< buckling in the plane: coefficient and system length (m)
    double beta_out = 1.0, L_out = 0.0; ///< out of the plane
    double Iteration_Tolerance = 0.001; ///< strain iteration
    double Iteration_Factors[3] = {1.0, 1.0, 1.0};
    double Fire_Temperature = 20.0;     ///< °C, for the texts
    double Fire_Strength_Factor = 1.0;  ///< k_y,θ (EN 1993-1-2, Table 3.1)
    double Fire_Stiffness_Factor = 1.0; ///< k_E,θ
};

/// One governing stress point: coordinates relative to the centroid (cm) and its stresses (kN/cm²).
/// Where a stress point lies across its plate: on the plate's centreline or on one of its two faces.
enum SECTION_POINT_PLACE : int
{
    Point_Place_Unknown = 0, ///< closed-form values: the extreme fibres of the shape
    Point_Place_Centreline,
    Point_Place_Face,
};

struct SECTION_CHECK_POINT
{
    double y = 0.0, z = 0.0;
    double sigma = 0.0, tau = 0.0, sigma_v = 0.0;
    int place = Point_Place_Unknown; ///< SECTION_POINT_PLACE
    /// What τ is formed of, τ = V_v'·S_u'/(I_u'·t) + V_u'·S_v'/(I_v'·t) + τ_T, in the principal axes u', v' of
    /// the point's part of the centreline model (the section's own axes for a section of one part whose axes
    /// they are): the wall thickness t, the shear forces V_u, V_v in the section's axes and the part's shares of
    /// them V' = m·V in its axes, the part's second moments I' and the point's static moments S' = q·I'/V' of its
    /// unit shear flows q (with the circulating flow of closed cells), and the torsion's part τ_T (cm, kN, cm⁴,
    /// cm³, kN/cm²). I' 0 where no centreline model was analysed.
    double t = 0.0, V_u = 0.0, V_v = 0.0, I_u = 0.0, I_v = 0.0, S_u = 0.0, S_v = 0.0, tau_T = 0.0;
    double V_u_part = 0.0, V_v_part = 0.0;
    double m_uu = 1.0, m_uv = 0.0, m_vu = 0.0, m_vv = 1.0;
    double alpha_part = 0.0; ///< rad: the part's principal angle, from the y axis
    int part = 0, part_count = 0;
    /// A point of closed-form section values: τ = V_v·t_Vv + V_u·t_Vu + T·t_T with its unit shear stresses, per kN
    /// (1.5/A of a solid bar, 1/A_v else) and per kNcm (1/W_t), and the torsion moment T the check takes.
    bool closed_form = false;
    double t_Vu = 0.0, t_Vv = 0.0, t_T = 0.0, T = 0.0;
    /// A point of the centreline model: τ_T = T·t_T + τ_Tw, t_T the closed cells' flow per kNcm over t (Bredt) plus
    /// its St. Venant part t_T_open, linear across the plate (±t/I_T at the faces), with the model's I_T (1/cm³,
    /// cm⁴) and the warping torsion's part τ_Tw (kN/cm²).
    double t_T_open = 0.0, I_T = 0.0, tau_Tw = 0.0;
};

/// The governing points in the record's order.
enum SECTION_CHECK_POINT_INDEX : int
{
    Point_Sigma_Max = 0,
    Point_Sigma_Min = 1,
    Point_Tau_Max = 2,
    Point_Tau_Min = 3,
    Point_Sigma_v_Max = 4,
    Point_Sigma_Abs_Max = 5,
    Point_Tau_Abs_Max = 6,
    Check_Point_Count = 7,
};

/// Required class of the record: 2 elastic-elastic, 1 elastic-plastic, 0 plastic-plastic, −1 not classified.
inline constexpr int Required_Class_Unknown = -1;

struct SECTION_CHECK_RESULT
{
    int Mask = 0;       ///< check mask as derived
    int Final_Mask = 0; ///< as obeyed
    int Status = 0;     ///< SECTION_CHECK_STATUS bits
    int Required_Class = Required_Class_Unknown;
    int Kind_Word = 0, Situation_Word = 0;
    TSV_SECTION_RESULT Partial_Forces; ///< partial internal forces
    TSV_RESULT Extended = {};          ///< extended partial internal forces
    SECTION_CHECK_POINT Points[Check_Point_Count];
    double f_d = 0.0, tau_Rd = 0.0, sigma_v_Rd = 0.0; ///< kN/cm²
    double U_sigma = 0.0, U_tau = 0.0, U_v = 0.0, U_el = 0.0;
    double U_ct_internal = 0.0, U_ct_outstand = 0.0;
    double U = 0.0, U_ct = 0.0, U_b = 0.0;
    double U_overall = 0.0; ///< largest of U_ct, U and U_b
};

/// Bits of the status word.
enum SECTION_CHECK_STATUS : int
{
    Status_Given_Values = 0x100, ///< elastic check of a section without thin-walled model
    Status_Given_Values_Stress = 0x2900,
    Status_Section_Evaluated = 0x700,
    Status_Interaction = 0x4F00,
    Status_Elastic = 0x800,
    Status_Plastic_Valid = 0x4800,
    Status_Governing_Elastic = 0x2000,
    Status_c_t = 0x1000,
    Status_Buckling_In_Plane = 0x10000,
    Status_Buckling_Out_of_Plane = 0x20000,
    Status_Plastic_Failed = 0x11008000,     ///< added
    Status_Interaction_Failed = 0x11008700, ///< replaces the word
    Status_Not_Built = 0x1F008000,          ///< replaces the word
};

/// Flags of the check.
inline constexpr int Check_Flag_Plastic_Plastic = 0x4; ///< a plastic U above 0.999 asks for class 1

/// The nine outputs of the check, MN/m² and kNm.
struct SECTION_CHECK_OUTPUTS
{
    double sigma_1 = 0.0, sigma_2 = 0.0; ///< extreme normal stresses (order: see Check_Section_Core)
    double tau_max = 0.0, sigma_v_max = 0.0;
    double governing = 0.0; ///< governing stress
    double M_gr = 0.0;      ///< limit moment, kNm
    double U_ct_internal = 0.0, U_ct_outstand = 0.0;
    double U = 0.0;
};

/// What the check hands on to the section builder.
struct SECTION_BUILD_PASS
{
    std::FILE* Editor_Source = nullptr;
    std::FILE* Log = nullptr;
};

/// The check (kind null: DIN 18800). Plane checks take N, V_z and M_y; in plane checks the first stress output is
/// σ_min when M_y > 0, in spatial checks σ_max. Returns the status word; the record, when given, receives the
/// details.
int Check_Section_Core(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces, const SECTION_REQUEST& request,
                       const char* name, SECTION_CHECK_PARAMETERS& parameters, double gamma_M0,
                       SECTION_CHECK_OUTPUTS* outputs, double gamma_M1, double* U_b, int flags, int spatial,
                       const SECTION_BUILD_PASS& pass, SECTION_CHECK_RESULT* result);
/// γ as γ_M0 and γ_M1; the buckling utilisation only in the record.
int Check_Section_with_Result(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces,
                              const SECTION_REQUEST& request, const char* name, SECTION_CHECK_PARAMETERS& parameters,
                              double gamma, SECTION_CHECK_OUTPUTS* outputs, int flags, int spatial,
                              const SECTION_BUILD_PASS& pass, SECTION_CHECK_RESULT* result);
int Check_Section(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces, const SECTION_REQUEST& request,
                  const char* name, SECTION_CHECK_PARAMETERS& parameters, double gamma, SECTION_CHECK_OUTPUTS* outputs,
                  int flags, int spatial, const SECTION_BUILD_PASS& pass);
/// Without warping torsion (T_w = 0).
int Check_Section_Simple(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces, const SECTION_REQUEST& request,
                         const char* name, SECTION_CHECK_PARAMETERS& parameters, double gamma,
                         SECTION_CHECK_OUTPUTS* outputs, int flags, int spatial, const SECTION_BUILD_PASS& pass);

/// Normal stresses at the four corners of the section (MN/m²; N kN, moments kNm). 0 unless the request kind is
/// 2, 5 or 8 (outputs 0), or when the section cannot be built; 1 otherwise.
int Calc_Section_Corner_Stresses(double N, double M_y, double M_z, const SECTION_REQUEST& request, const char* name,
                                 const SECTION_CHECK_PARAMETERS& parameters, double corners[4], int spatial,
                                 const SECTION_BUILD_PASS& pass);
