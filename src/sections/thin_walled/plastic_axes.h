#pragma once
// Plastic neutral axes of the centreline model: the area-halving axis parallel to z (y = y_pl) and the one
// parallel to y (z = z_pl), and the plastic values about them, every line a strip of its mean thickness along
// its centre line. cm, cm3.

/// Finds y_pl and z_pl from the start values (y0, z0) (the centroid) for the centreline area A and stores them
/// with W_pl_u = integral of |z - z_pl| dA and W_pl_v = integral of |y - y_pl| dA in the section values.
void Calc_VIRE_Plastic_Axes(double A, double y0, double z0);

/// Area of the lines below and above the cut at c, in y (axis 0) or in z (axis 1).
enum VIRE_CUT_AXIS : int
{
    Cut_in_y = 0,
    Cut_in_z = 1,
};
void Split_VIRE_Area_at(int axis, double c, double* below, double* above);
