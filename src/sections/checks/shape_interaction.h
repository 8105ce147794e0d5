#pragma once
// Closed-form plastic interaction of N, one bending moment and its shear force for five standard shapes
// (DIN 18800-1, Table 16 for doubly symmetric I sections bent about y, and the stress-block solutions of the
// other shapes). N and V in kN, M in kNm, the shape values in m, m², m³ and the design strength f in kN/m².

/// The shape values of one type (see Interaction_Shape_Type); Design_Strength is f = f_y/γ_M in kN/m² and
/// Elastic_Modulus W in cm³ (only the cap 1.25·f·W of types 4 and 5 reads it).
struct INTERACTION_SHAPE_VALUES
{
    double p0 = 0.0, p1 = 0.0, p2 = 0.0, p3 = 0.0;
    double Design_Strength = 0.0;
    double Elastic_Modulus = 0.0;
};

/// Shape types and the meaning of p0 to p3.
enum INTERACTION_SHAPE_TYPE : int
{
    Shape_I_Doubly_Symmetric_y = 1, ///< A, h_S, s (web), W_pl
    Shape_Singly_Symmetric_y = 2,   ///< A_1, A_2, A_3 (web), h_S
    Shape_Doubly_Symmetric_y = 3,   ///< A, A_S (web), h_S
    Shape_Doubly_Symmetric_z = 4,   ///< A_G (one flange), A_S (web), b
    Shape_Circular_Ring = 5,        ///< d_M (mean diameter), t
};

/// Result codes.
enum INTERACTION_RESULT : int
{
    Interaction_Computed = 0,
    Interaction_Normal_Force_Exceeded = 1,
    Interaction_Shear_Exceeded = 2,
    Interaction_Tension_Exceeded = 3, ///< type 2: |N|/N_pl above 1
    Interaction_Moment_Exceeded = 4,  ///< type 5: M/M_pl above 1
    Interaction_Unknown_Type = -1,
};

/// The ratio that exceeded its limit, and that limit.
struct INTERACTION_LIMITS
{
    double Ratio = 0.0;
    double Limit = 0.0;
};

/// The reduced plastic moment M_red (with the sign of M), U = max(v, n, |M/M_red|) and exceeded = 1 when
/// |M| > |M_red| or U >= 1. For results 1 to 4, U is the exceeded ratio and limits (when given) gets it.
int Calc_Standard_Shape_Interaction(int unused, double N, double M, double V, const INTERACTION_SHAPE_VALUES& shape,
                                    int type, double* M_red, int* exceeded, double* U, INTERACTION_LIMITS* limits);

/// |a| when b >= 0, −|a| otherwise.
double Transfer_Sign(double a, double b);

/// The check-context hook: (id, out section request, out section parameters, out name) → result.
using CHECK_CONTEXT_HOOK = int (*)(int id, void* request, void* parameters, char* name);
CHECK_CONTEXT_HOOK Install_Check_Context_Hook(CHECK_CONTEXT_HOOK hook);
/// The installed hook's result; 0 without writing when none is installed.
int Call_Check_Context_Hook(int id, void* request, void* parameters, char* name);
/// Clears the per-run globals of the check library (the context hook).
void Reset_Check_Library_Globals();
