#pragma once
// Material laws: the bilinear steel law, the normalised curves of the compiled pieces, the stress
// and tangent modulus of a piece and of a compiled law, and the strain-zone factors that may
// scale strains and stresses by the sign of the strain.

#include "sections/strain_plane/section_elements.h"

/// Elastic - linearly hardening law, equal in tension and compression, reaching 1000 f_y exactly at
/// the limit strain. E and f_y in N/mm², eps_u in mm/m (150 when not positive), hardening slope in
/// N/mm² (cut to 0 ... 0.9999 E). Returns 0 for a null out, and 0 with out cleared when the hardening slope times
/// the limit strain reaches 1000 f_y (no elastic range: the knee would not be positive); else 1.
int Make_Bilinear_Material_Law(double E, double f_y, double eps_u, double hardening, MATERIAL_LAW* out);

/// The normalised curve f_c(u, n) of kind c and its slope df_c/du. Curves 3 to 6 are capped at 1
/// for u >= 1; kinds 1 and 2 run on.
double Calc_Law_Curve_Value(int c, double u, double n);
double Calc_Law_Curve_Slope(int c, double u, double n);

/// Stress and tangent of one piece at strain eps, times the scale s, with the zone factors.
int Calc_Segment_Stress(const STRESS_STRAIN_SEGMENT* segment, double s, double eps, double* stress, double* tangent);

/// Stress and tangent of a compiled law: the first piece whose bound holds the strain. Nothing is
/// written when no piece serves the strain.
int Calc_Compiled_Law_Stress(const COMPILED_LAW* law, double s, double eps, double* stress, double* tangent);

/// The first piece of the law whose upper bound is at or above eps, or null.
const STRESS_STRAIN_SEGMENT* Find_Law_Segment(const COMPILED_LAW& law, double eps);

/// Stress of a stress-strain line at eps, compiled afresh with the default options on a copy.
/// Returns 0 when the law cannot be compiled (stress 0).
int Calc_Stress_Strain_Line_Stress(const XMASQUE_STRESS_STRAIN_LINE* line, double eps, double* stress);

/// Factors by strain zone: compression zone eps <= threshold, tension zone above.
struct STRAIN_ZONE_FACTORS
{
    double threshold = 0.0;
    double compression[3] = {1.0, 1.0, 1.0}; ///< strain, stress, tangent factor
    double tension[3] = {1.0, 1.0, 1.0};
    int switches = 0; ///< Zone_Compression_On, Zone_Tension_On
    int spare = 0;
};
enum STRAIN_ZONE_SWITCH : int
{
    Zone_Compression_On = 1,
    Zone_Tension_On = 2,
};

extern STRAIN_ZONE_FACTORS Strain_Zone_Factors;

void Get_Strain_Zone_Factors(STRAIN_ZONE_FACTORS* out);
void Set_Strain_Zone_Factors(const STRAIN_ZONE_FACTORS* factors);
/// The strain factor of eps's zone; the stress and tangent factors go to the outputs given.
double Get_Strain_Zone_Factor(double eps, double* stress_factor, double* tangent_factor);
