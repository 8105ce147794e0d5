#pragma once
// The working state of the bolt checks of one combination, shared by the checks and their list texts.

#include "end_plate/checks/combination_bolt_checks.h"
#include "end_plate/checks/plate_edges.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "report/text/point_group_forces.h"

#include <cstdio>
#include <vector>

struct COMBINATION_RESULT;
struct LOAD_COMBINATION;

struct GROUP_CHECK
{
    bool S = false; ///< shear present
    bool T = false; ///< bolt tension present
    bool failed = false;
    BOLT_CHECK_SETTINGS settings;
    PLATE_EDGES edges;
    std::vector<BOLT_CHECK_VALUES> bolts;
    std::vector<TWO_MM_CLEARANCE_RULE> clearance; ///< of each bolt, EN 1993-1-8 3.6.1(5)
    POINT_GROUP_FORCES shear;                     ///< the shear's distribution over the bolts, as the checks took it
    double min_U_t_s = 0.0;
    double max_U_t = 0.0; ///< plastic bolts: the largest F_t / F_t,Rd
};

/// V_y and V_z turned into the section's axes by the profile's rotation on the plate.
struct ROTATED_SHEAR
{
    double V_y = 0.0, V_z = 0.0;
};
ROTATED_SHEAR Rotate_Shear(const END_PLATE& joint, const LOAD_COMBINATION& c);

/// The plastic contributions that enter the bolts' utilisation.
struct PLASTIC_PARTS
{
    bool Elastic = false, Min_Plastic = false, Bolt_Forces = false;
};

// The list texts, from the results.
/// The points of the section; with shear and tension the formula of the weights f_vt,i with the F_t,Rd,i they take.
void Write_Point_Section(const END_PLATE& joint, const GROUP_CHECK& check, std::FILE* list);
void Write_Shear_Distribution(const GROUP_CHECK& check, std::FILE* list, int detail);
/// The utilisation lines of the detailed checks; in the fire situation each is preceded by the reduced resistance it
/// divides by (EN 1993-1-2, D.1: k_b,θ times the resistance that the connection text printed).
/// "F_t,Ed,k = ... kN": the tension that the load applies to a slip-resistant bolt, its force without preloads;
/// unpreloaded_solve names the second FE solve without preloads that gave it.
void Write_Applied_Tension(int k, double F_t_Ed, bool unpreloaded_solve, std::FILE* list);
void Write_Shear_Lines(int k, const BOLT_SHEAR_RESULT& shear, const BOLT_CHECK_SETTINGS& settings, std::FILE* list);
/// Names the part of bolt k's shear that its governing bearing check takes, where it is not the whole shear.
void Write_Bearing_Force(int k, const BOLT_BEARING_RESULT& bearing, std::FILE* list);
void Write_Bearing_Lines(int k, const BOLT_BEARING_RESULT& bearing, const BOLT_CHECK_SETTINGS& settings,
                         std::FILE* list);
void Write_Tension_Lines(int k, const BOLT_TENSION_RESULT& tension, double U_tp, const BOLT_CHECK_SETTINGS& settings,
                         std::FILE* list);
void Write_Bolt_Lines(const END_PLATE& joint, const GROUP_CHECK& check, std::FILE* list, int detail);
void Write_Combination_Lines(const END_PLATE& joint, int index, const GROUP_CHECK& check, std::FILE* list, int detail);
void Write_Plastic_Contributions(const COMBINATION_RESULT& r, double min_U_t_s, const PLASTIC_PARTS& parts,
                                 std::FILE* list);
void Write_Result_Line(const END_PLATE& joint, int index, const GROUP_CHECK& check, std::FILE* list, int detail);
