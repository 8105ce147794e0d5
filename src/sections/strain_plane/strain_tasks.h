#pragma once
// Task interface over the current section (section.h): one call answers one of five design
// questions for a reinforced section and lists strain and stress at the representative points.
//   1 forces of a strain state, 2 strain state of forces, 3 ultimate resistance along the forces,
//   4 required reinforcement factor, 5 inner lever arm of a strain state.
// Input values: tasks 1 and 5: plane angle (degrees), strain eps1, strain eps2 (mm/m), fibre mode
// (1.0: both fibres of class 1, else class 1 and class 2); tasks 2 to 4: N, My, Mz; task 4 also the
// safety factor (below 0.0001: from the steel strain), the minimum reinforcement ratio in % of the
// class-1 area and the upper-bound coefficient.

#include "sections/strain_plane/reinforcement.h"
#include "sections/strain_plane/section_integrals.h"

enum STRAIN_TASK : int
{
    Task_Forces_of_Strains = 1,
    Task_Strains_of_Forces = 2,
    Task_Ultimate_Resistance = 3,
    Task_Reinforcement = 4,
    Task_Inner_Forces = 5,
};

constexpr int Task_Input_Values = 6;
constexpr int Max_Task_Points = 256;

struct TASK_INPUT
{
    double value[Task_Input_Values] = {};
};

/// Strain directions and strains of tasks 1 and 5.
struct TASK_PLANE_PAIR
{
    double alpha = 0.0; ///< rad
    double eps1 = 0.0;
    double eps2 = 0.0;
};

/// Fibre modes of Make_Strain_Plane_through_Fibres used by the tasks.
constexpr int Task_Fibres_Class1 = 0x10;
constexpr int Task_Fibres_Class2 = 0x20;

struct STRAIN_TASK_RESULT
{
    double input_forces[3] = {}; ///< N, My, Mz about the centroid (tasks 2 to 4)
    double n = 0.0;              ///< N (task 5: the class-1 resultant F_c)
    double my = 0.0;             ///< My about the centroid (task 5: y of F_c)
    double mz = 0.0;             ///< Mz about the centroid (task 5: z of F_c)
    double factor = 0.0;         ///< load factor (tasks 3, 4; task 5: the class-2 resultant F_t)
    double aux = 0.0;            ///< task 5: y of F_t
    double plane_angle = 0.0;    ///< degrees (task 5: z of F_t)
    double axis_angle = 0.0;     ///< neutral axis, degrees (task 5: lever arm)
    double axis_y = 0.0;         ///< neutral axis point (task 5: compression depth)
    double axis_z = 0.0;         ///< (task 5: effective depth)
    double eps0 = 0.0;
    double strain_range[4] = {}; ///< smallest class 2, smallest class 1, largest class 1, largest class 2
    double group_factor = 0.0;   ///< task 4
    double centroid_y = 0.0;     ///< of the class-1 groups
    double centroid_z = 0.0;
    double stresses[Max_Task_Points] = {};
    double strains[Max_Task_Points] = {};
};

/// Always 1; a failed task or a type outside 1 to 5 leaves the result all zero.
int Run_Strain_Plane_Task(int type, const TASK_INPUT* input, STRAIN_TASK_RESULT* result);
int Run_Task_Forces_of_Strains(XMASQUE_SECTION* section, const TASK_PLANE_PAIR* pair, int mode,
                               STRAIN_TASK_RESULT* result);
int Run_Task_Strains_of_Forces(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, STRAIN_TASK_RESULT* result);
int Run_Task_Ultimate_Resistance(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, STRAIN_TASK_RESULT* result);
int Run_Task_Reinforcement(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, const DESIGN_PARAMETERS* design,
                           STRAIN_TASK_RESULT* result);
/// The minimum-reinforcement check of the reinforcement task alone, with the class-1 integrals given
/// and the moments about the origin; 0 when the minimum does not carry the load.
int Run_Task_Reinforcement_Plain(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, const DESIGN_PARAMETERS* design,
                                 const SECTION_INTEGRALS* class1, STRAIN_TASK_RESULT* result);
int Run_Task_Inner_Forces(XMASQUE_SECTION* section, const TASK_PLANE_PAIR* pair, int mode, STRAIN_TASK_RESULT* result);
int Fill_Task_Point_Values(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, STRAIN_TASK_RESULT* result);
/// out = (y, z) of the most compressed point and (y, z) of the most stretched reinforcement point.
int Find_Extreme_Strain_Points(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double out[4]);
