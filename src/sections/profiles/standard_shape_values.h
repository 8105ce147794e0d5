#pragma once
// Closed-form section values and torsion constants of the parametric standard shapes (cm, cm², cm⁴), which the
// current-section builder may give the thin-walled analysis instead of letting it compute them.

/// Flags of Calc_Standard_Shape_Values and of STANDARD_SHAPE_VALUES::flags.
enum STANDARD_SHAPE_VALUE_FLAG : int
{
    Shape_Values_Section = 0x2, ///< width, height, A, centroid, alpha, principal moments, elastic moduli
    Shape_Values_Torsion = 0x4, ///< I_T
    Shape_Values_Warping = 0x8, ///< accepted, nothing computed
    Shape_Values_Shear = 0x10,  ///< accepted, nothing computed
};

struct STANDARD_SHAPE_VALUES
{
    int flags = 0; ///< what was filled
    double width = 0.0, height = 0.0, A = 0.0, y_s = 0.0, z_s = 0.0, I_T = 0.0, alpha = 0.0;
    double I_1 = 0.0, I_2 = 0.0, W_1_pos = 0.0, W_1_neg = 0.0, W_2_pos = 0.0, W_2_neg = 0.0;
    double shear_1 = 0.0, shear_2 = 0.0, I_w = 0.0;
};

/// The values of shape code 1 to 7 or 13 from its Section_Parameter_Count dimension values f (standard_shape_lines.h;
/// the fillets of a rolled shape from the corner slots, section_descriptor.h), in a frame with
/// the origin at the centre of the bounding box. 1 when the code is handled, else 0 (also for missing records).
int Calc_Standard_Shape_Values(int code, const float f[], int flags, STANDARD_SHAPE_VALUES* out);
