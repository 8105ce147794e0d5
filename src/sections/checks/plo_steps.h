#pragma once
// The shear-level solution of the plastic limit-stress method. Internal to the method.

#include "sections/checks/plo_limit_stresses.h"
#include "sections/strain_plane/limit_plane.h"

/// What every limit-load evaluation of one calculation shares.
struct PLO_LEVEL_CONTEXT
{
    const PLO_MATERIAL& Material;
    const TSV_FORCES& Forces; ///< section axes, moments about the section origin
    const EQUILIBRIUM_OPTIONS& Options;
    bool With_Bimoment;
    const TSG_RESULT* Shear;
    int Search_Flags;
};

/// The accepted shear level: f_τ,pl, the limit state of the shear-reduced section (its load factor is f_σ,pl)
/// and the flags of the evaluations (PLO_RESULT_FLAG).
struct PLO_SHEAR_LEVEL
{
    double f_tau = 0.0;
    LIMIT_LOAD_RESULT Limit;
    int Flags = 0;
};

/// Solves λ = f_σ(λ) for the largest shear utilisation u_max and the tolerance tol, or with no_iteration takes
/// one reduced section at a fixed level. 1 ok, 0 when an evaluation fails.
int Solve_PLO_Shear_Level(const PLO_LEVEL_CONTEXT& context, double u_max, double tol, bool no_iteration,
                          PLO_SHEAR_LEVEL& out);

/// Limit load at one shear level λ: F = (N, M_y·0.01, M_z·0.01, B·0.0001 with the bimoment, else 0) in kN and
/// kNm. A zero F gives the load factor 1000000 without calling the engine. out_flags gains PLO_Done | PLO_Valid
/// (and PLO_No_Normal_Part for a zero F). 1 ok.
int Calc_PLO_Limit_Load(const TSV_FORCES& forces, const PLO_MATERIAL& material, const EQUILIBRIUM_OPTIONS& options,
                        double lambda, bool with_bimoment, const TSG_RESULT* lines, LIMIT_LOAD_RESULT* limit,
                        int search_flags, int* out_flags);

/// The engine's strain plane and the result's record of it.
inline PLO_STRAIN_STATE To_PLO_Strain_State(const STRAIN_PLANE& p)
{
    return {p.alpha, p.eps0, p.kappa, p.omega};
}
inline STRAIN_PLANE To_Strain_Plane(const PLO_STRAIN_STATE& s)
{
    return {s.alpha, s.eps0, s.kappa, s.omega};
}
