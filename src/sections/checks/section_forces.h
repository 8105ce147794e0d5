#pragma once
// The eight internal forces of the main section check, by name. Units at the section check: kN, kNm and kNm².

struct SECTION_FORCES
{
    double N = 0.0;   ///< normal force, tension positive
    double V_y = 0.0; ///< shear force in y
    double V_z = 0.0; ///< shear force in z
    double T_t = 0.0; ///< St-Venant torsion
    double M_y = 0.0;
    double M_z = 0.0;
    double T_w = 0.0; ///< warping torsion
    double B = 0.0;   ///< bimoment
};

/// Multiplies the eight forces by factor; nothing for null.
void Scale_Section_Forces(SECTION_FORCES* forces, double factor);
