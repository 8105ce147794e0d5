#pragma once
// The cross-section check of a member to EN 1993-1-1, 6.2 (EN 1999-1-1 for aluminium grades): flat and round bars
// under the elastic method in closed form, every other admitted case on the thin-walled model, elastically or by
// a plastic method, with the c/t check on request. Forces in kN, kNm and kNm² in the section's y-z axes.

#include <cstdio>

#include "sections/checks/bar_stress_check.h"
#include "sections/checks/stress_check.h"

struct STEEL_MATERIAL;
struct STEEL_PROFILE;

/// The switches of the check.
struct CROSS_SECTION_SWITCHES
{
    double gamma_M = 1.0; ///< partial factor on f_y (γ_M0 in the persistent situation)
    int rule_switch = 0;  ///< handed to the c/t and class checks
    int fire_switch = 0;  ///< handed to the closed-form c/t check
    /// ε of the shear buckling limit 72ε/η (EN 1993-1-5, 5.1(2)); 0: that of the profile's steel. In fire, that of
    /// the classification at 20 °C (EN 1993-1-2, 4.2.2), as the profile carries the steel at its temperature.
    double shear_epsilon = 0.0;
    /// In fire, the member's steel at 20 °C: ε of the c/t limits and of the shear buckling limit take its f_y, each
    /// part that of its own thickness range (EN 1993-1-2, 4.2.2; EN 1993-1-1, Table 3.1). Null: the profile's steel.
    const STEEL_MATERIAL* steel_20 = nullptr;
    int check_switch = 1; ///< all forces zero: nothing checked; the closed-form report shows f_yd
    int method = Stress_Method_Elastic;
};

/// Bits of the result word besides those of Check_VIRE_Section_Stresses.
inline constexpr int Cross_Section_Grade_Unsupported = 0x80000; ///< returned alone: nothing checked

/// The road the check takes, decided before any stress is computed.
enum CROSS_SECTION_ROAD : int
{
    CROSS_SECTION_FORCES_ZERO = 0,     ///< every force below its noise: nothing to check
    CROSS_SECTION_REFUSED_EDITOR = 1,  ///< an editor section under the partial-forces method
    CROSS_SECTION_REFUSED_PLASTIC = 2, ///< no plastic method for this profile type
    CROSS_SECTION_CLOSED_FORM = 3,     ///< flat and round bars, elastically in closed form
    CROSS_SECTION_WEB_NOT_PROVED = 4,  ///< the web buckles in shear (EN 1993-1-5, 5.1(2)): checked, not proved
    CROSS_SECTION_CLASS_ABOVE_2 = 5,   ///< a plastic method on a class 3 or 4 section: checked, not plastically
    CROSS_SECTION_THIN_WALLED = 6,     ///< the thin-walled stress check, then the class check on request
};

/// What the driver decides before the lower checks run.
struct CROSS_SECTION_FINDINGS
{
    CROSS_SECTION_ROAD Road = CROSS_SECTION_FORCES_ZERO;
    MEMBER_FORCES Forces;         ///< as checked: without noise, and without warping where it is left out
    bool Warping_Dropped = false; ///< M_w or B of a hollow section or bar left out (EN 1993-1-1, 6.2.7(7))
    int Section_Class = 0;        ///< the class under a plastic method (EN 1993-1-1, 5.5); 0 when not classified
};
/// The road of the check for the profile, switches and forces; prints nothing and changes nothing.
CROSS_SECTION_FINDINGS Find_Cross_Section_Road(const STEEL_PROFILE& profile, const CROSS_SECTION_SWITCHES& switches,
                                               const MEMBER_FORCES& forces);
/// The driver's lines of the findings (from detail 1): forces zero, a refusal, the warping note, the web's
/// slenderness with its refusal, the class above 2.
void Write_Cross_Section_Road(const CROSS_SECTION_FINDINGS& findings, const STEEL_PROFILE& profile,
                              const CROSS_SECTION_SWITCHES& switches, std::FILE* list, int detail);

/// The result word: 0x100 checked, 0x4000 a plastic result is valid, 0x8000 the section cannot be proved, 0x80000
/// the grade is not supported by the section library. The results go to out (U_ct given: the class check runs).
int Check_Cross_Section_Resistance(STEEL_PROFILE* profile, const CROSS_SECTION_SWITCHES& switches,
                                   const MEMBER_FORCES& forces, const STRESS_CHECK_OUT& out, std::FILE* list,
                                   int detail);

/// EN 1993-1-1, 5.5 and 6.2: a plastic resistance needs a section of class 1 or 2. The class of the section under
/// these forces (c/t of its parts, classes 1 and 2 by the plastic stress distribution; in fire 0.85 ε with f_y at
/// 20 °C of switches.steel_20); 0 when not classified.
int Get_Section_Class_under(const STEEL_PROFILE& profile, const CROSS_SECTION_SWITCHES& switches,
                            const MEMBER_FORCES& forces);
