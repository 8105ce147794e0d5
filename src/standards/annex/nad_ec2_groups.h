#pragma once
// Which EN 1992 parameter groups the running program shows on the parameter page and in
// the output tables. Switch n is also character n of Eurocode 2's group string in the
// program definition.

/// The 33 switches of the EN 1992 groups.
enum NAD_EC2_GROUP : int
{
    EC2_GROUP_PARTIAL_FACTORS = 0,      ///< 2.4.2.4 γc, γs; on bridges also EN 1992-2 5.10.9
    EC2_GROUP_SITUATIONS = 1,           ///< fatigue, earthquake and accidental rows; bonded post-tensioning
    EC2_GROUP_ALPHA_CC = 2,             ///< 3.1.6(1)P; on bridges 3.1.6(101)P and the stress limits of 7.2
    EC2_GROUP_ALPHA_CT = 3,             ///< 3.1.6(2)P; on bridges 3.1.6(102)P
    EC2_GROUP_LIGHTWEIGHT = 4,          ///< 11.3.5
    EC2_GROUP_PLAIN = 5,                ///< 12.3.1
    EC2_GROUP_COVER = 6,                ///< 4.4.1.2 and 4.4.1.3
    EC2_GROUP_REDISTRIBUTION = 7,       ///< 5.5
    EC2_GROUP_SLENDERNESS = 8,          ///< 5.8.3.1
    EC2_GROUP_GAMMA_CE = 9,             ///< 5.8.6
    EC2_GROUP_SHEAR = 10,               ///< 6.2.2 to 6.2.5, 6.3.2; on bridges 6.2.2(101), 6.2.3
    EC2_GROUP_TORSION = 11,             ///< 6.3.2(4)
    EC2_GROUP_LIGHTWEIGHT_TORSION = 12, ///< 11.6.1(2) for torsion
    EC2_GROUP_PLAIN_SHEAR = 13,         ///< 12.6.3
    EC2_GROUP_LIGHTWEIGHT_SHEAR = 14,   ///< 11.6.1, 11.6.2
    EC2_GROUP_FLANGES = 15,             ///< 6.2.4
    EC2_GROUP_JOINTS = 16,              ///< 6.2.5
    EC2_GROUP_FATIGUE = 17,             ///< 6.8.4, 6.8.7; on bridges 6.8.7(101)
    EC2_GROUP_CRACKS = 18,              ///< 7.3.4
    EC2_GROUP_DEFLECTION = 19,          ///< 7.4.2
    EC2_GROUP_BAR_SPACING = 20,         ///< 8.2
    EC2_GROUP_BEAMS_MIN = 21,           ///< 9.2.1.1
    EC2_GROUP_BETA_1 = 22,              ///< 9.2.1.2
    EC2_GROUP_BETA_2 = 23,              ///< 9.2.1.4
    EC2_GROUP_SHEAR_MIN = 24,           ///< 9.2.2
    EC2_GROUP_COLUMNS_MIN = 25,         ///< 9.5.2, buildings and bridges
    EC2_GROUP_WALLS_MIN = 26,           ///< 9.6.2
    EC2_GROUP_FIRE = 27,                ///< EN 1992-1-2
    EC2_GROUP_FIRE_K = 28,              ///< EN 1992-1-2 6.4.2.1(3)
    EC2_GROUP_FIRE_K_M = 29,            ///< EN 1992-1-2 6.4.2.2(2)
    EC2_GROUP_BUILDINGS = 30,           ///< EN 1992-1-1; some groups need it besides their own switch
    EC2_GROUP_BRIDGES = 31,             ///< EN 1992-2
    EC2_GROUP_IMPERFECTION = 32,        ///< 5.2
    EC2_GROUP_COUNT = 33,
};

/// The switches, recomputed at the start of every page and output.
extern int NAD_EC2_Groups[EC2_GROUP_COUNT];

/// Sets NAD_EC2_Groups from the running program's definition or application number (and
/// the show-all-rules option); the result carries no meaning.
int Select_NAD_EC2_Groups();
