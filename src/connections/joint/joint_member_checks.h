#pragma once
// Checks of the members of a joint that the data check runs before it looks at the connections.

#include "sections/profiles/steel_profile.h"

#include <cstdio>
#include <span>

/// Family codes of the profile family test (those of Match_Profile_Family).
enum JOINT_PROFILE_FAMILY : int
{
    FAMILY_FLAT_BARS = 1,
    FAMILY_ANGLES = 3,
    FAMILY_I_SECTIONS = 4,
};

/// 1 when the profile belongs to none of the families, else 0 (and the profile is completed by Check_Profile).
/// Editor sections and profiles without a type pass. The message "<label>Es sind nur ... zugelassen!" goes into
/// `list` when given and into a box with `show`.
int Check_Joint_Profile_Family(STEEL_PROFILE* profile, std::span<const int> families, std::FILE* list, int show,
                               const char* label);

struct JOINT_COLUMN_BLOCK;
/// The column of a joint with its stiffeners and web plates: cuts stiffeners to the clear web height, raises weld
/// throats below 3 mm to 3 mm (EN 1993-1-8 4.5.2), fits the web plate to the web and checks it (EN 1993-1-8
/// 6.2.6.1). 1 when the profile, a plate or the web plate rules failed; null: 0.
int Check_Joint_Column(JOINT_COLUMN_BLOCK* column, int weld_from_thickness, std::FILE* list, int detail, int show);

/// The stiffeners and supplementary web plates of a joint member (the column, or the beam of a side), as references
/// into its record. Beams differ from the column in three points: a stiffener too short for its cut-outs leaves the
/// full-height flag clear, the diagonal's welds are raised at every program level, and the texts name the beam.
struct STIFFENED_MEMBER
{
    const STEEL_PROFILE& Profile;
    int Stiffener_Count;
    STEEL_PLATE& Stiffener;
    STEEL_PLATE& Diagonal;
    double Cutout;
    double& Weld_Flange;
    double& Weld_Web;
    double& Diagonal_Weld_Flange;
    double& Diagonal_Weld_Web;
    int* Diagonal_Type; ///< the column's; null for a beam
    int& Full_Height;
    int& Web_Plate_Count;
    STEEL_PLATE& Web_Plate;
    double& Web_Plate_Weld;
    int& Single_Web_Plate;
    bool Beam;
};

/// Stiffeners cut to the clear web height and outstand, their welds raised to 3 mm (EN 1993-1-8 4.5.2), the
/// diagonal of a member with two stiffener kinds. 1 when a plate check failed.
int Check_Member_Stiffeners(STIFFENED_MEMBER& member, std::FILE* list, int show);
/// The supplementary web plate: its steel and weld, fitted to the web and checked (EN 1993-1-8 6.2.6.1). 1 on an
/// error; nothing without a web plate.
int Check_Member_Web_Plate(STIFFENED_MEMBER& member, int weld_from_thickness, std::FILE* list, int detail, int show);
