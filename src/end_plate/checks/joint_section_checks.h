#pragma once
// The beam cross-section directly at the joint (EN 1993-1-1, 6.2, with its c/t classification, 5.5) and the welds
// between the beam and the end plate as a line cross-section (EN 1993-1-8, 4.5.3), both under the six internal
// forces of one load combination. In the fire situation both take M_y and M_z times κ1·κ2 of the member's fire
// data when that product is below 1 (EN 1993-1-2, 4.2.3.3).
//
// The utilisations go into the combination's Section, Section_c_t and Welds. A check that cannot be made stores
// -1 and gives a nonzero result; a weld check that ran and found the welds overloaded keeps its utilisation above
// 1 and gives 0 (it shows as "nicht ok").

#include <cstdio>

struct END_PLATE;
struct LOAD_COMBINATION;
struct COMBINATION_RESULT;

/// 0 when both checks were made (or the combination carries no force), nonzero when one failed.
int Check_Beam_Section_at_Joint(const END_PLATE& joint, const LOAD_COMBINATION& combination, COMBINATION_RESULT& result,
                                std::FILE* list, int detail);
/// 0 when the weld check ran to its end, nonzero when it could not be made (Welds -1).
int Check_Welds_at_Joint(const END_PLATE& joint, const LOAD_COMBINATION& combination, COMBINATION_RESULT& result,
                         std::FILE* list, int full_detail);
