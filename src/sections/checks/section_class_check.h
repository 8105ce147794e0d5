#pragma once
// The c/t check of the current thin-walled section of a profile (EN 1993-1-1, 5.5 and Table 5.2; EN 1993-1-2,
// 4.2.2 for the fire situation): every plate part of the section is classified from the elastic stresses of the
// eight internal forces, and the largest c/t ratio against the limit of the allowed class is the utilisation.

#include <cstdio>

#include "sections/checks/section_forces.h"
#include "sections/profiles/section_part_classes.h"

struct STEEL_MATERIAL;
struct STEEL_PROFILE;

/// Switches of the check.
struct SECTION_CLASS_OPTIONS
{
    double gamma_M0 = 1.0;
    int no_stress_rule = 0; ///< non-zero: the limits are not raised for σ_com,Ed below f_y/γ_M0 (EN 1993-1-1, 5.5.2(9))
    int fire = 0;           ///< fire situation: ε times the fire factor
    double fire_factor = 0.0; ///< below 0.001: 0.85 (EN 1993-1-2, 4.2.2)
    /// In fire, the steel at 20 °C (N/mm²) that ε takes: ε = 0.85 (235/f_y)^0.5 with f_y at 20 °C (EN 1993-1-2,
    /// 4.2.2), while the profile carries the steel at temperature. Below 0.001: the profile's.
    double fire_f_y_20 = 0.0, fire_E_20 = 0.0;
    int allowed_class = 0; ///< below 1: the check refers to class 3, otherwise to class 2
    /// The steel at 20 °C whose strengths by thickness give each part its f_y for ε; null: the profile's own steel,
    /// except in fire, where the profile carries the steel at temperature.
    const STEEL_MATERIAL* steel_by_thickness = nullptr;
};

/// The c/t utilisations of the section for the classes 1, 2 and 3.
struct SECTION_CLASS_RESULT
{
    double all[3] = {};         ///< whole section
    double outstand[3] = {};    ///< parts supported on one edge
    double internal[3] = {};    ///< parts supported on both edges
    double epsilon[3] = {};     ///< ε used for each class
    int reference_class = 2;    ///< 2 or 3: the class the utilisation refers to
    double U = 0.0;             ///< the whole-section utilisation for reference_class
    bool circular_wall = false; ///< a tube: its wall was classified by d/t
    /// The ratios behind the outstand and the internal utilisation of reference_class: c, t, c/t, limit and ε.
    CLASSIFY_GOVERNING outstand_governing, internal_governing;
};

/// The section class that the utilisations show: the lowest class whose limits all parts meet, 4 when none is met.
int Get_Section_Class_of_Utilisations(const SECTION_CLASS_RESULT& result);

/// Forces in kN, kNm and kNm² (tension positive). 0, or 1 when the section cannot be built or classified (then
/// nothing is written). The utilisation goes to U when given; 0 when every force is below 0.001 (with a list and
/// detail > 0 the line that no check is needed) or when no part is compressed.
int Check_Section_Class(const STEEL_PROFILE* profile, const SECTION_CLASS_OPTIONS& options,
                        const SECTION_FORCES& forces, double* U, std::FILE* file, int detail);

/// The report of a check that found a utilisation above 0.001.
void Write_Section_Class_Check(const STEEL_PROFILE& profile, const SECTION_CLASS_OPTIONS& options,
                               const SECTION_CLASS_RESULT& result, std::FILE* file, int detail);
