#pragma once
// Plain cross-section values of parts of a section selected by material class: area, centroid,
// second moments and principal axes, and ∫g² dA of the groups' own strain states. The engine's
// stress kernels do the geometry, with fixed unit and linear stress laws.

#include "sections/strain_plane/section.h"

/// Values in frame coordinates, each group's contribution times its weight.
struct SECTION_INTEGRALS
{
    double area = 0.0;
    double y_c = 0.0; ///< centroid
    double z_c = 0.0;
    double I_zz = 0.0;  ///< ∫z² dA about the frame origin
    double I_yy = 0.0;  ///< ∫y² dA about the frame origin
    double I_yz = 0.0;  ///< ∫yz dA about the frame origin
    double I_1 = 0.0;   ///< principal value of the axis near y (near ∫z² about the centroid)
    double I_2 = 0.0;   ///< the other principal value
    double angle = 0.0; ///< of the principal axes, within [-π/4, π/4]
    double I_gg = 0.0;  ///< ∫g² dA of the groups' own strain states
};

/// Selection of groups by their line's law type and class switch.
enum INTEGRAL_SELECTION : int
{
    Select_Compression_Only = 0x1,   ///< law type 1
    Select_Switched_Two_Sided = 0x2, ///< law type 2 with the class switch set
    Select_Plain_Two_Sided = 0x4,    ///< law type 2 without the class switch
    Select_Other_Laws = 0x10000,     ///< any other law type
    Select_All_Groups = 0x10007,
};

/// Levels of Calc_Section_Integrals.
enum INTEGRAL_LEVEL : int
{
    Level_Area = 1,           ///< area and centroid
    Level_Second_Moments = 2, ///< also second moments and principal values
    Level_All = 1000,         ///< also ∫g² dA
};

int Calc_Section_Integrals(XMASQUE_SECTION* section, int mask, int level, SECTION_INTEGRALS* out);
int Integrate_Group_Integrals(XMASQUE_SECTION* section, XMASQUE_GROUP* group, int level, SECTION_INTEGRALS* out);
/// Area-mean pre-strain of the selected groups with the direction and size of its mean first moment.
int Calc_Mean_Pre_Strain_Plane(XMASQUE_SECTION* section, int mask, STRAIN_PLANE* out);
/// True when the group is selected by the mask.
bool Is_Group_Selected(const XMASQUE_GROUP& group, int mask);
