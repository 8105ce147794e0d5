#pragma once
// Resistances of the connected part: block tearing of a bolt group (EN 1993-1-8 3.10.2) and the tension resistance
// of an angle connected by one leg (3.10.3), each in the rules of the edition in force. Block tearing is a terms record
// and its writer; the angle takes plain values in mm and N/mm², returns N and writes its formula text.

#include <cstdio>

/// A block of the plate that tears out (EN 1993-1-8 3.10.2): its net length in tension L_nt and its net and gross
/// lengths in shear L_nv, L_gv (mm; the areas are these times t). A concentric block takes f_u A_nt (3.10.2(2)), an
/// eccentric one 0.5 f_u A_nt (3.10.2(3)).
struct BLOCK_TEARING_INPUTS
{
    bool Concentric = true;
    double T = 0.0, L_nt = 0.0, L_nv = 0.0, L_gv = 0.0; ///< mm
    double F_y = 0.0, F_u = 0.0;                        ///< N/mm²
    double Gamma_M0 = 0.0, Gamma_M2 = 0.0;
    /// The rule of the later edition, (A_nt f_u k + min(A_gv f_y, A_nv f_u)/√3)/γ_M2, in place of EN 1993-1-8:2005
    /// (3.9), (3.10): k A_nt f_u/γ_M2 + A_nv f_y/(√3 γ_M0).
    bool Later_Edition = false;
};

enum BLOCK_TEARING_STATUS : int
{
    BLOCK_FORMED = 0,
    BLOCK_NO_PARTIAL_FACTOR, ///< γ_M2 (or γ_M0 of the earlier edition) missing: no resistance
    BLOCK_NO_FACES,          ///< neither a tension nor a shear face: no block, no resistance
};

/// What V_eff,Rd is formed from, and the value (N).
struct BLOCK_TEARING_TERMS
{
    int Status = BLOCK_NO_FACES;
    BLOCK_TEARING_INPUTS Inputs;
    bool Concentric = true;                    ///< a block without shear faces is concentric whatever its load
    bool Shear_Part = false;                   ///< the resistance has a shear term
    double A_nt = 0.0, A_nv = 0.0, A_gv = 0.0; ///< mm²
    double V_eff_Rd = 0.0;                     ///< N, 0 unless formed
};

/// The terms of V_eff,Rd; it prints nothing.
BLOCK_TEARING_TERMS Block_Tearing_Terms(const BLOCK_TEARING_INPUTS& inputs);
/// The formula text of a formed block (nothing otherwise, at detail 0 or without a list). load_heading names the
/// load of the block at detail 2, before the formula; nullptr for none.
void Write_Block_Tearing_Terms(const BLOCK_TEARING_TERMS& terms, const char* load_heading, std::FILE* list, int detail);
/// The load headings of a bolt group's block (detail 2).
const char* Group_Block_Heading(bool concentric);

/// An angle connected by one leg with n bolts in the row along that leg (EN 1993-1-8 3.10.3; mm, mm², N/mm²).
struct ANGLE_LEG_INPUTS
{
    int N = 1;
    double E1 = 0.0, P1 = 0.0, E2 = 0.0, D0 = 0.0, T = 0.0;
    double A_net = 0.0; ///< net area of the angle
    double F_y = 0.0, F_u = 0.0, Gamma_M2 = 0.0;
    bool Block_Tearing = false; ///< the later edition limits N_t,Rd by the block tearing of the leg
    bool Later_Edition = false;
};

enum ANGLE_LEG_FORM : int
{
    ANGLE_ONE_BOLT = 0, ///< 2 (e2 − 0.5 d0) t f_u / γ_M2 (3.11)
    ANGLE_REDUCED,      ///< EN 1993-1-8:2005 (3.12), (3.13): β2 or β3 of Table 3.8 times A_net f_u / γ_M2
    ANGLE_NET,          ///< later edition: N_t,Rd = 0.75 A_net f_u / γ_M2
    ANGLE_NET_OR_BLOCK, ///< later edition: min(N_t,Rd, V_eff,Rd)
};

/// What N_u,Rd of the angle is formed from (N).
struct ANGLE_LEG_TERMS
{
    ANGLE_LEG_INPUTS Inputs;
    int Form = ANGLE_ONE_BOLT;
    double Beta = 0.0; ///< β2 or β3
    double N_t_Rd = 0.0;
    BLOCK_TEARING_TERMS Block;
    double N_u_Rd = 0.0;
};
/// The terms of N_u,Rd; it prints nothing.
ANGLE_LEG_TERMS Angle_Leg_Terms(const ANGLE_LEG_INPUTS& inputs);
/// The formula text (nothing at detail 0 or without a list).
void Write_Angle_Leg_Terms(const ANGLE_LEG_TERMS& terms, std::FILE* list, int detail);

/// N_u,Rd of an angle with n bolts in the row along the connected leg and the net area A_net (mm²);
/// block_tearing limits it by the block tearing of the leg under the later edition.
double Calc_Angle_One_Leg_Resistance(int n, double e1, double p1, double e2, double d0, double t, double A_net,
                                     double f_y, double f_u, double gamma_M2, int block_tearing, std::FILE* list,
                                     int detail);
