#pragma once
// The fire record of one steel member: its cross-section with its steel, how the steel temperature is obtained
// (given, or computed for a fire duration under a nominal fire curve of EN 1991-1-2, 3.2), the surface and
// protection data of the heat transfer (EN 1993-1-2, 4.2.5) and, after a calculation, the temperature reached and
// the steel at that temperature. Lengths mm, times s, section factors 1/mm, perimeters mm²/mm.
//
// Life of a record: reset (Init_Fire_Design) or defaults, edited, completed by Validate_Fire_Design after every
// change, computed by Calc_Steel_Temperature (steel_heating.h), stored with Write_Fire_Design. It owns nothing on
// the heap beyond what its profile owns; copy it with Copy_Fire_Design.

#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"

#include <cstdio>
#include <string>

/// How the steel temperature is obtained.
enum FIRE_CURVE : int
{
    FIRE_TEMPERATURE_GIVEN = -1, ///< no calculation: the steel temperature is the input
    FIRE_CURVE_STANDARD = 0,     ///< standard temperature-time curve, EN 1991-1-2 (3.4)
    FIRE_CURVE_EXTERNAL = 1,     ///< external fire curve, EN 1991-1-2 (3.5)
    FIRE_CURVE_HYDROCARBON = 2,  ///< hydrocarbon curve, EN 1991-1-2 (3.6)
};

/// Emissivity of the steel surface (EN 1993-1-2, 2.2(2) and 4.2.5.1(3)).
enum FIRE_SURFACE : int
{
    SURFACE_UNTREATED = 0,
    SURFACE_GALVANISED = 1,
    SURFACE_STAINLESS = 2,
    SURFACE_GIVEN = 3, ///< the record's given emissivity
};

/// Sides of the profile shadowed by an adjacent wall or ceiling; bit 16 says the exposed perimeter is given.
enum FIRE_SHADOW_BITS : int
{
    SHADOW_TOP = 1,
    SHADOW_BOTTOM = 2,
    SHADOW_LEFT = 4,
    SHADOW_RIGHT = 8,
    SHADOW_PERIMETER_GIVEN = 16,
};

enum FIRE_PROTECTION : int
{
    PROTECTION_NONE = 0,
    PROTECTION_BOX = 1,     ///< box cladding; editor sections: clad
    PROTECTION_CONTOUR = 2, ///< profile-following cladding
};

enum FIRE_PROTECTION_MATERIAL : int
{
    PROTECTION_MATERIAL_GIVEN = 0,   ///< values given by the user
    PROTECTION_MATERIAL_PLASTER = 1, ///< plaster of the German annex's Annex AA
    PROTECTION_MATERIAL_BOARDS = 2,  ///< boards of the German annex's Annex AA
};

/// Characters of the protection material's name, without the terminator.
inline constexpr int Fire_Material_Name_Length = 40;
/// The version of the text record.
inline constexpr int Fire_Design_Version = 2;

/// Fixed values of a reset record.
inline constexpr double Fire_Steel_Density = 7850.0;     ///< ρ_a, kg/m³ (EN 1993-1-2, 3.2.2)
inline constexpr double Fire_Ambient_Temperature = 20.0; ///< °C
/// A given shadow factor k_sh up to this counts as not given: the calculation computes it (EN 1993-1-2, 4.2.5.1).
inline constexpr double Least_Taken_Shadow_Factor = 0.1;
/// s: a computed temperature needs a fire of at least this duration; without one there is no fire situation.
inline constexpr double Least_Fire_Duration = 0.06;
inline constexpr double Fire_Unprotected_Time_Step = 5.0; ///< s, the largest of EN 1993-1-2, 4.2.5.1(4)
inline constexpr double Fire_Protected_Time_Step = 30.0;  ///< s, the largest of EN 1993-1-2, 4.2.5.2(3)
inline constexpr double Fire_Smallest_Time_Step = 0.1;    ///< s
/// Default emissivity of carbon steel, EN 1993-1-2, 2.2(2); a given value below the threshold means it.
inline constexpr double Fire_Default_Emissivity = 0.7;
inline constexpr double Fire_Emissivity_Threshold = 0.01;
/// Tolerance of Compare_Fire_Design on every real field.
inline constexpr double Fire_Compare_Tolerance = 0.01;

struct FIRE_DESIGN
{
    STEEL_PROFILE profile; ///< the member with its steel
    int fire_curve = FIRE_CURVE_STANDARD;
    int surface_kind = SURFACE_UNTREATED;
    double given_emissivity = 0.0;        ///< ε_m for SURFACE_GIVEN; below 0.01: 0.7
    double steel_temperature = 0.0;       ///< T_a °C: input with FIRE_TEMPERATURE_GIVEN, else the last result
    double fire_duration = 0.0;           ///< s
    double given_section_factor = 0.0;    ///< A/V 1/mm; 0: computed
    double given_exposed_perimeter = 0.0; ///< A_m or A_p mm²/mm, see SHADOW_PERIMETER_GIVEN
    int shadow_bits = 0;
    int protection = PROTECTION_NONE;
    double given_shadow_factor = 0.0; ///< k_sh; 0: computed; at most 1
    double given_box_surface = 0.0;   ///< A_b mm²/mm; 0: computed
    int protection_material = PROTECTION_MATERIAL_GIVEN;
    double protection_thickness = 0.0; ///< d_p mm
    char material_name[Fire_Material_Name_Length + 1] = {};
    double lambda_p = 0.0;               ///< W/(m K)
    double c_p = 0.0;                    ///< J/(kg K)
    double rho_p = 0.0;                  ///< kg/m³
    double moisture = 0.0;               ///< p, per cent
    double kappa_1 = 0.0;                ///< always 1 after validation
    double kappa_2 = 0.0;                ///< always 1 after validation
    STEEL_MATERIAL steel_at_temperature; ///< result
    double f_p_theta = 0.0;              ///< result: proportional limit N/mm²
    double steel_density = 0.0;          ///< kg/m³
    double ambient_temperature = 0.0;    ///< °C at the start of the fire
    double time_step = 0.0;              ///< s
};

/// EN 1993-1-2, D.3(4) takes a joint below the member's temperature for a beam carrying a concrete floor: its top
/// is shadowed. A member heated on its top too has the joint at its own temperature (D.3(2)). A given member
/// temperature says nothing of the exposure: true.
bool Member_Carries_a_Floor(const FIRE_DESIGN& fire);

/// Clears the record: profile reset, standard fire curve, empty name, numbers 0, κ 1, ambient 20 °C, time step 5 s,
/// steel density 7850. Null: nothing.
void Init_Fire_Design(FIRE_DESIGN* record);
/// A new position's member: HE280M (when the library has it) under shadow from the top, 30 min of the standard
/// curve, boards 25 mm thick, validated.
void Set_Fire_Design_Defaults(FIRE_DESIGN* record);
/// What the validation of a fire record found: each rule that failed. Every rule is applied whatever the others find.
/// A refused fire value is found by the words that say it, in the list and beside its field on the fire page; empty
/// where the value is taken.
struct FIRE_DESIGN_FINDINGS
{
    /// The member's section check, whose lines the writer gives; Result 1: the section is refused.
    PROFILE_CHECK_FINDINGS Profile_Check;
    /// A fire curve without a duration: no fire, no fire situation; a temperature of 20 °C would pass every check
    /// of the joint unreduced.
    std::string No_Fire_Duration;
    std::string No_Section_Factor;       ///< an editor section with neither a section factor nor an exposed perimeter
    std::string No_Shadow_Factor;        ///< an unprotected editor section with neither shadow factor nor box surface
    std::string No_Conductivity;         ///< a cladding of a given material without λ_p
    std::string No_Heat_Capacity;        ///< a cladding of a given material without c_p
    std::string No_Protection_Thickness; ///< a cladding without thickness
    bool Valid() const;
};
/// Completes and normalises the record in place and says which rules failed; prints nothing. A record whose steel
/// temperature is given stops after the profile check.
FIRE_DESIGN_FINDINGS Find_Fire_Design_Errors(FIRE_DESIGN& record);
/// The findings' lines in the list and, with show, their message boxes: the profile check's own, then each refused
/// fire value's words. Either may be off.
void Write_Fire_Design_Findings(const FIRE_DESIGN_FINDINGS& findings, std::FILE* list, int show);
/// Find_Fire_Design_Errors with its findings written; 0 valid, 1 when any rule failed. Null: 1. The third argument
/// is not used.
int Validate_Fire_Design(FIRE_DESIGN* record, std::FILE* list, int unused, int show);
/// Resets the target and copies every field; nothing unless both are given.
void Copy_Fire_Design(const FIRE_DESIGN* source, FIRE_DESIGN* target);
/// 1 when equal (profiles, ints, doubles within 0.01; the material name is not compared), else 0, also for a
/// missing record. Hands the first record's results (steel at temperature, f_p,θ) to the second.
int Compare_Fire_Design(const FIRE_DESIGN* first, FIRE_DESIGN* second);

/// Profile types whose section is convex: no shadow applies and k_sh = 1.
bool Is_Convex_Fire_Profile_Type(int type);
