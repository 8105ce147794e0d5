#pragma once
// Closed-form section values (cm, cm², cm⁴) of solid rectangles and circles, of two or three stacked plates and of
// values given in metre units, and the St. Venant torsion of a solid rectangle by its series solution.

#include <array>

/// Positions in the output of Calc_Closed_Form_Section_Values.
enum CLOSED_FORM_VALUE : int
{
    Closed_A = 0,
    Closed_Wt = 1,     ///< torsional section modulus
    Closed_Wy_Pos = 2, ///< I_y / z+
    Closed_Wy_Neg = 3, ///< I_y / z- (negative)
    Closed_Wz_Pos = 4,
    Closed_Wz_Neg = 5,
    Closed_Av_z = 6, ///< shear area for V_z
    Closed_Av_y = 7,
    Closed_Iy = 8,
    Closed_Iz = 9,
    Closed_IT = 10,
    Closed_Top = 12,   ///< distance of the centroid from the top
    Closed_y_Min = 13, ///< minus half the largest width
    Closed_y_Max = 14,
    Closed_Height = 16,
    Closed_Value_Count = 17,
};

/// Kinds of Calc_Closed_Form_Section_Values.
enum CLOSED_FORM_KIND : int
{
    Closed_Rectangle = 1,        ///< in0 width b (along y), in1 height h
    Closed_Two_Plates = 2,       ///< top plate in0 wide, in3 high, on a plate in1 high, in2 wide
    Closed_Three_Plates = 3,     ///< from the top: in0 x in1, in2 x in3, in4 x in5 (height x width)
    Closed_Circle = 4,           ///< in0 outer diameter, in1 bore (0: solid)
    Closed_Given_in_Metres = 99, ///< in0 A, in1 I_y, in2 I_z, in3 I_T, in4 width, in5 height, in9..in12 moduli
};

/// The output of Calc_Closed_Form_Section_Values, indexed by CLOSED_FORM_VALUE.
using CLOSED_FORM_VALUES = std::array<double, Closed_Value_Count>;

/// The first count values (at most Closed_Value_Count; the rest of a longer output zeroed) of the kind; in holds
/// at least 13 values for Closed_Given_in_Metres. Any other kind gives A = 1e4 in0 and the moduli 1e6 in3, 1e6 in2
/// (m-based). Returns 0.
int Calc_Closed_Form_Section_Values(int kind, const float in[], double out[], int count);

/// Torsional section modulus W_t of a solid rectangle a x b; I_T through the third argument. 0 (and I_T 0)
/// unless both sides are above 0.
double Calc_Rectangle_Torsion(double a, double b, double* I_T);
