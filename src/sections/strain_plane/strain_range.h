#pragma once
// How far a strain plane is from failure, and strain planes on the failure boundary.
//
// Material class 1: groups whose line has law type 1 (compression-only, e.g. concrete); class 2: law
// type 2 (two-sided, e.g. steel). The section's material limits give L_cu (compression limit of
// class 1, e.g. -3.5), L_c (its strength strain, e.g. -2), L_cs and L_ts (compression and tension
// limits of class 2). The ultimate plane of a direction runs with a parameter t from 0 (uniform
// compression) over 16 (both limits reached) to 33 (uniform tension), as the strain domains of
// reinforced-concrete design do.

#include "sections/strain_plane/section.h"

/// Smallest and largest strain of each class and their first frame coordinates (frame turned by alpha).
struct STRAIN_RANGE
{
    double alpha = 0.0;
    double class1_min = No_Strain_Limit;
    double class1_max = -No_Strain_Limit;
    double class2_min = No_Strain_Limit;
    double class2_max = -No_Strain_Limit;
    double y_class1_min = 0.0;
    double y_class1_max = 0.0;
    double y_class2_min = 0.0;
    double y_class2_max = 0.0;
};

/// Direction and parameter of an ultimate strain plane.
struct LIMIT_PARAMETER
{
    double angle = 0.0;
    double parameter = 0.0;
};

/// Target of Make_Strain_Plane_through_Fibres: direction, strain at the first and at the second fibre.
struct FIBRE_STRAINS
{
    double alpha = 0.0;
    double eps1 = 0.0;
    double eps2 = 0.0;
};
enum FIBRE_SWITCH : int
{
    Fibre_First_Class2 = 0x2,   ///< first fibre: smallest class-2 coordinate (else class 1)
    Fibre_Second_Class1 = 0x10, ///< second fibre: largest class-1 coordinate (else class 2)
};

int Calc_Section_Strain_Range(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, STRAIN_RANGE* out);
int Get_Group_Extent(const XMASQUE_GROUP* group, double* min, double* max);
/// out[0] the most negative ratio of a strain to its limit, out[1] the largest positive one (the
/// utilisation), out[2] = out[1].
int Calc_Strain_Utilisation(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double out[3]);
int Make_Strain_Plane_through_Fibres(XMASQUE_SECTION* section, const FIBRE_STRAINS* target, int switches,
                                     STRAIN_PLANE* out);
int Get_Ultimate_Strain_Plane(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, STRAIN_PLANE* out);
int Integrate_Ultimate_Strain_Plane_Forces(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, double x,
                                           FORCE_VECTOR* out);
int Calc_Ultimate_Strain_Range(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, STRAIN_RANGE* out);
/// out = (0, ∂t/∂eps0, ∂t/∂kappa, 0) by central differences of the ultimate planes.
int Calc_Ultimate_Parameter_Gradient(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, double h,
                                     double out[4]);
/// (y min, y max, z min, z max) over the nodes, in section coordinates (frame_switch 0) or frame ones.
int Get_Section_Bounding_Box(const XMASQUE_SECTION* section, double out[4], int frame_switch);

/// Material class of a group: 1, 2, or 0 when it takes no part.
int Get_Group_Material_Class(const XMASQUE_GROUP& group);
