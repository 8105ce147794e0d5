/*
 * Picks one tension-row count of a joint side, testing for a null result before the override and
 * the stored counts are read.
 */
#include "connections/joint/joint_side_result.h"

int Get_Tension_Row_Count(const JOINT_GEOMETRY& geometry, const JOINT_SIDE_RESULT* result)
{
    if (result == nullptr) {
        return 0;
    }
    if (result->Tension_Row_Override > 0) {
        return result->Tension_Row_Override;
    }
    return result->Tension_Row_Count[geometry.Rows_Individually ? TENSION_ROWS_INDIVIDUAL : TENSION_ROWS_IN_GROUPS];
}
