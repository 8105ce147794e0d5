#pragma once
// The result side of the joint's output list: the overall utilisation of one combination, the summary of every
// check group over all combinations with the final verdict, the table of all utilisations in the tabular print
// mode, and the line of the design forces of one combination.
//
// A failure is never erased here: a failed or impossible check keeps Results_Error set and Max_Utilisation at -1,
// and the positive verdict "Nachweis erbracht" is printed only when checks were made and all of them held.

#include <cstdio>

struct END_PLATE;
struct COMBINATION_RESULT;
struct LOAD_COMBINATION;

/// Kind of Write_Design_Values.
enum DESIGN_VALUES_KIND : int
{
    DESIGN_VALUES_ALL = 0,
    DESIGN_VALUES_PLATE = 1, ///< the forces of the plate model: N, M_y, M_z
    DESIGN_VALUES_SHEAR = 2, ///< the shear forces and the torsion: V_z, V_y, M_x
};

/// The overall utilisation of one combination: the largest of the plate, the plastic connection, the plastic bolt
/// forces, the bolt strain, the bolts, the section and the welds (0 when none was checked); the first of these
/// that is a failure code is returned at once.
double Max_Combination_Utilisation(const COMBINATION_RESULT& result);

/// Computes Max_Utilisation, Governing_Combination, the load-increase maxima and the Total of every combination;
/// with a list it also writes the maxima of the check groups, the overall line and the verdict. Sets
/// Results_Error when a group shows a failed check; never clears it.
void Write_Result_Summary(END_PLATE& joint, std::FILE* list);

/// The table "Ausnutzungen" of every combination's utilisations; nothing without a list or without any value.
void Write_Utilisation_Table(const END_PLATE& joint, std::FILE* list);

/// The line "Bemessungsgrößen" with the bolt tension extremes F_t_min, F_t_max (N) and the forces of the kind;
/// in the fire situation also the moments reduced for the uneven temperature. Nothing without a list.
void Write_Design_Values(const END_PLATE& joint, const LOAD_COMBINATION& combination, int kind, double F_t_min,
                         double F_t_max, std::FILE* list);
