#pragma once
// A steel profile with longitudinal stiffeners on its plates, openings in them and points at which stresses are
// wanted. Plate group k holds the stiffeners and openings of one plate: 0 the web or main plate (both webs of hollow
// shapes), 1 the top flange, 2 the bottom flange. Lengths mm, stresses N/mm².

#include "sections/profiles/steel_profile.h"

#include <cstdio>

inline constexpr int Plate_Group_Count = 3;
inline constexpr int Most_Stiffeners = 199;
inline constexpr int Opening_Field_Count = Most_Stiffeners + 2; ///< fields before, between and after stiffeners
inline constexpr int Most_Stress_Points = 49;
inline constexpr int Stress_Point_Slots = 50;
/// An opening narrower than this (mm) is none.
inline constexpr double Least_Opening_Width = 0.001;

enum PLATE_GROUP : int
{
    Plate_Group_Web = 0,
    Plate_Group_Top_Flange = 1,
    Plate_Group_Bottom_Flange = 2,
};

/// Plates a stress point may lie on.
enum STRESS_POINT_PLATE : int
{
    Point_on_Top_Flange = 0x20,
    Point_on_Bottom_Flange = 0x40,
    Point_on_Web = 0x80,         ///< web or main plate; the web at +y of a rectangular hollow section
    Point_on_Second_Web = 0x100, ///< the web at -y of a rectangular hollow section
};

/// The plate group of a stress point's plate flags.
constexpr int Plate_Group(int plate_flags)
{
    return (plate_flags & Point_on_Top_Flange) != 0      ? Plate_Group_Top_Flange
           : (plate_flags & Point_on_Bottom_Flange) != 0 ? Plate_Group_Bottom_Flange
                                                         : Plate_Group_Web;
}

/// Side codes of the stiffeners of an I-section web.
enum STIFFENER_SIDE : int
{
    Stiffener_Side_Positive = 0, ///< towards +y
    Stiffener_Side_Negative = 1, ///< towards -y
    Stiffener_Side_Both = 2,     ///< both sides, +y first
};

/// The stiffeners of one plate: one profile for all, at positions that add up the spacings from the plate's
/// reference point.
struct STIFFENER_SET
{
    int count = 0;
    STEEL_PROFILE profile;
    double spacing[Most_Stiffeners] = {};
    int side = Stiffener_Side_Positive;
};

/// Opening i lies in field i of the plate, centred at an absolute position from the plate's reference edge.
struct OPENING_SET
{
    double width[Opening_Field_Count] = {};
    double centre[Opening_Field_Count] = {};
};

struct PROFILE_STRESS_POINT
{
    int id = -1;         ///< negative: an empty slot
    int plate_flags = 0; ///< STRESS_POINT_PLATE
    int line_id = 0;     ///< set by the model: the plate line the point lies on, 0 none
    double y = 0.0, z = 0.0;
    double sigma = 0.0, tau = 0.0, sigma_v = 0.0;
};

struct STIFFENED_PROFILE // NOLINT(bugprone-reserved-identifier): the analyser names an array initialiser "__i0"
{
    STEEL_PROFILE profile;
    STIFFENER_SET stiffeners[Plate_Group_Count];
    OPENING_SET openings[Plate_Group_Count];
    int mirror = 0;
    int point_count = 0;
    PROFILE_STRESS_POINT points[Stress_Point_Slots];
};

/// Internal forces in the order of a load combination: N (N), M_y (Nmm), V_z (N), M_z (Nmm), V_y (N), M_x (Nmm).
struct PROFILE_FORCES
{
    double N = 0.0, M_y = 0.0, V_z = 0.0, M_z = 0.0, V_y = 0.0, M_x = 0.0;
};

/// Every profile reset, every count, spacing, side, opening, point and the mirror flag 0.
void Init_Stiffened_Profile(STIFFENED_PROFILE* stiffened);
void Clear_Profile_Forces(PROFILE_FORCES* forces);

/// The profile's section values with the stiffeners and openings of the stiffened profile, as an output-list line
/// (detail 1) or block (2 and more); with plastic, W_pl,y and W_pl,z as well. 0, 1 when the values cannot be
/// determined (the text says so), or the non-zero result of the profile's check.
int Write_Section_Values_Text(STIFFENED_PROFILE* stiffened, STEEL_PROFILE* profile, std::FILE* text, int detail,
                              int plastic);

struct VIRE_STRESS_POINT;
/// The unit stresses of the points of the stiffened profile last prepared, one record per point.
extern VIRE_STRESS_POINT Profile_Stress_Point_Table[Stress_Point_Slots];

/// Without forces: builds and analyses the stiffened model and prepares every stress point (1 for more than 49
/// points, more than 199 stiffeners in a set, values that cannot be determined or a point off the plates; the text
/// says why). With forces: the stresses σ, τ, σ_v (N/mm²) at the points last prepared; forces all below 0.001 leave
/// them as they are. 0 on success.
int Calc_Profile_Stress_Points(STIFFENED_PROFILE* stiffened, const PROFILE_FORCES* forces, std::FILE* text);
