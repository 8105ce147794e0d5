#pragma once
// The stress distribution over the plate parts of a profile for the c/t classification: for the top part (top
// flange, leg 2 of an angle), the bottom part (bottom flange) and the web part (web, leg 1 of an angle, the single
// part of a flat bar or tube) the compressed fraction α and the stress σ at the most compressed point.
//
// Each part is its mid-plane line; the linear elastic stress field of N, M_y and M_z is evaluated at its ends.
// α follows the conventions of plate_classification.h; σ is positive for compression. Units: N and Nmm with the
// profile's mm, so that σ comes out in N/mm².

#include <cstdio>

struct STEEL_PROFILE;

struct PART_STRESS
{
    double Alpha = 0.0;
    double Sigma = 0.0; ///< N/mm², compression positive
    /// The compressed fraction under the plastic stress distribution, for the limits of classes 1 and 2
    /// (EN 1993-1-1, Table 5.2); 0 when not determined: Alpha serves all three classes.
    double Plastic_Alpha = 0.0;
};

struct PROFILE_PART_STRESSES
{
    PART_STRESS Top;
    PART_STRESS Bottom;
    PART_STRESS Web;
    bool Elastic_Table_Used = false; ///< the general elastic path ran through the parts of the type
};

/// N positive for compression, M_y and M_z in Nmm.
PROFILE_PART_STRESSES Calc_Part_Stress_Distribution(const STEEL_PROFILE& profile, double N, double M_y, double M_z);

/// The same through out-arguments (the top and bottom ones may be null; the web's α is the plastic one where it was
/// determined); writes the note on the elastic α to file.
void Calc_Profile_Part_Stresses(const STEEL_PROFILE* profile, double* alpha_top, double* alpha_bottom, double N,
                                double M_y, double M_z, double* alpha_web, double* sigma_top, double* sigma_bottom,
                                double* sigma_web, std::FILE* file);
