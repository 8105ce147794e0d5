#pragma once
// The proofs of the lap-joint check that are computed inside it: the bearing of the resin of an injection bolt
// (EN 1993-1-8 3.6.2, Table 3.5) and, for an anchor bolt in concrete, pry-out, concrete cone and the interaction of
// shear and tension for concrete failure (simplified EN 1992-4).

#include "connections/bolts/lap_joint_proof.h"

/// F_b,Rd,resin = k_t k_s β f_b,resin d t_b,resin / γ_M4 into Results.F_b_Rd_resin, with its proof.
void Check_Resin_Bearing(const LAP_CHECK_RUN& run);
/// V_Rd,cp = k8 N_Rk,c / γ_Mc (EN 1992-4) into Results.V_Rd_cp, with its proof; none for a zero V_Rk,cp.
void Check_Anchor_Pry_Out(const LAP_CHECK_RUN& run);
/// N_Rd,c = N_Rk,c / γ_Mc into Results.N_Rd_c, with its proof.
void Check_Anchor_Concrete_Cone(const LAP_CHECK_RUN& run);
/// (V/V_Rd,cp)^1.5 + (N/N_Rd,c)^1.5 <= 1 or (V/V_Rd,cp + N/N_Rd,c)/1.2 <= 1, the smaller (EN 1992-4).
void Check_Anchor_Concrete_Interaction(const LAP_CHECK_RUN& run);

/// The resin bearing factors: k_s of the hole, β and t_b,resin of the plate ratio t1/t2.
struct RESIN_BEARING
{
    double k_t = 0.0, k_s = 0.0, Beta = 0.0, t_b = 0.0, L_b = 0.0;
    bool k_s_Negative = false; ///< 1 − 0.1 (Δd_large − Δd) fell below 0 and was taken as 0
    bool Long_Bolt = false;
    double F = 0.0;
};
RESIN_BEARING Calc_Resin_Bearing(const BOLTED_LAP_JOINT& joint);
