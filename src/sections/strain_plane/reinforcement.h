#pragma once
// Design of the reinforcement of a section for a load F: the smallest factor x of the class-2
// groups in [x_min, x_max] for which the limit load factor λ(x) divided by the safety factor γ is 1.
// γ is given or follows the steel strain: 2.1 when the largest reinforcement strain is not positive,
// 1.75 above 3 mm/m, linear in between (the global safety factor of DIN 1045 for bending with axial
// force).

#include "sections/strain_plane/limit_plane.h"
#include "sections/strain_plane/strain_range.h"

struct DESIGN_PARAMETERS
{
    double x_min = 0.0;      ///< smallest allowed group factor (negative counts as 0)
    double x_max = 0.0;      ///< largest allowed group factor (below x_min counts as x_min)
    double steel_area = 0.0; ///< area of the class-2 groups at x = 1
    double gamma = 0.0;      ///< safety factor; <= 0: from the steel strain
};

enum DESIGN_STATUS : int
{
    Design_Found = 0,
    Design_Lower_Bound = 1,  ///< the required factor is at or below x_min
    Design_Insufficient = 2, ///< even x_max gives λ/γ below 0.999
    Design_Search_Failed = 4096,
};

struct REINFORCEMENT_DESIGN_RESULT
{
    LIMIT_LOAD_RESULT limit;
    double group_factor = 0.0;
    int design_status = Design_Search_Failed;
};

/// Safety factor used by the simultaneous residuals (initially 1).
extern double Design_Safety_Factor;

/// γ for the plane: gamma when > 0, else by the steel-strain rule on the plane's strain range.
int Get_Strain_Safety_Factor(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double gamma, double* out_gamma,
                             STRAIN_RANGE* out_range);
/// The steel-strain rule for the largest class-2 strain (mm/m).
double Strain_Safety_Factor(double steel_strain);

int Search_Required_Group_Factor(XMASQUE_SECTION* section, const FORCE_VECTOR* F, const DESIGN_PARAMETERS* parameters,
                                 const EQUILIBRIUM_OPTIONS* options, REINFORCEMENT_DESIGN_RESULT* result);

void Design_Residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int& flag);
