#pragma once
// The load cases of a joint: three parallel lists of cases, one for each way the sibling joint programs give the
// internal forces at the joint. Variant says which list counts. The forces are stored in N and Nmm, four groups of
// (N, M, V): the beam of side 0, the beam of side 1, the column ends c1 and c2.

#include <array>
#include <cstdio>
#include <vector>

/// Characters of a load-case name in the file; the field keeps the terminator and some slack.
inline constexpr int Joint_Load_Case_Name_Length = 40;
inline constexpr int Joint_Load_Case_Name_Size = 48;
/// The number of values of one case: four groups of three.
inline constexpr int Joint_Load_Case_Value_Count = 12;
/// The most load cases a joint record may hold; a larger count in a file is refused.
inline constexpr int Joint_Load_Case_Limit = 10000;
/// Version of the text record.
inline constexpr int Joint_Load_Cases_Version = 6;

/// Groups of the values of a case: the index of the group's normal force; M and V follow.
inline constexpr int LOAD_GROUP_BEAM_0 = 0;   ///< beam of side 0
inline constexpr int LOAD_GROUP_BEAM_1 = 3;   ///< beam of side 1
inline constexpr int LOAD_GROUP_COLUMN_1 = 6; ///< column end c1 (below)
inline constexpr int LOAD_GROUP_COLUMN_2 = 9; ///< column end c2 (above)
/// Offsets within a group.
inline constexpr int LOAD_N = 0;
inline constexpr int LOAD_M = 1;
inline constexpr int LOAD_V = 2;

/// The three lists.
enum JOINT_LOAD_ARRAY : int
{
    LOADS_AT_FACE_SYSTEM_AXES = 0,  ///< at the face of the connection, in the directions of the system axes
    LOADS_AT_AXIS_INTERSECTION = 1, ///< at the intersection of the system axes
    LOADS_AT_FACE_NORMAL_PLANE = 2, ///< at the face, normal to the connection plane
};
inline constexpr int Joint_Load_Array_Count = 3;

/// Values of JOINT_LOAD_LIST::Variant. 0 and 4 select list 0, 1 list 1, 2 list 2; 3 reads list 2 with the normal
/// and shear forces of opposite sign.
enum JOINT_LOAD_VARIANT : int
{
    LOAD_VARIANT_FACE_SYSTEM_AXES = 0,
    LOAD_VARIANT_AXIS_INTERSECTION = 1,
    LOAD_VARIANT_FACE_NORMAL_PLANE = 2,
    LOAD_VARIANT_FACE_NORMAL_OPPOSITE = 3,
    LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS = 4, ///< list 0 under the sign rule of statics
};

struct JOINT_LOAD_CASE
{
    char Name[Joint_Load_Case_Name_Size] = {};
    double Value[Joint_Load_Case_Value_Count] = {}; ///< N and Nmm, by JOINT_LOAD_GROUP + JOINT_LOAD_COMPONENT
};

struct JOINT_LOAD_LIST
{
    int Count = 0;   ///< cases in each list, at least 1 once allocated
    int Variant = 0; ///< JOINT_LOAD_VARIANT
    std::array<std::vector<JOINT_LOAD_CASE>, Joint_Load_Array_Count> Cases;
    int List_Option_1 = 0; ///< stored option of the list
    int List_Option_2 = 0; ///< forces normal to the connection plane are taken without turning; 0 at level 0
};

/// The list a variant selects (0 for 0 and 4, 1, 2 for 2 and 3), -1 outside 0 .. 4.
int Get_Joint_Load_Array(int variant);

/// Options 0, the variant, max(n, 1) blank cases (name " ") in each of the three lists. Null: nothing.
void Alloc_Joint_Load_Cases(JOINT_LOAD_LIST* list, int n, int variant);
/// Allocates the destination like the source, then copies options, names and values. Null: nothing.
void Copy_Joint_Load_Cases(const JOINT_LOAD_LIST* source, JOINT_LOAD_LIST* destination);
/// Refills list `to` (zeroed first) from list `from`: the values, and the names, except that list 2 always takes
/// its names from list 0. Nothing when either index lies outside 0 .. 2 or they are equal.
void Convert_Joint_Load_Cases(JOINT_LOAD_LIST* list, int from, int to);
/// The text record, version 6; 0, or 1 for a missing file or list or a failed write.
int Write_Joint_Load_Cases(std::FILE* file, const JOINT_LOAD_LIST* list);
/// Reads versions 0 to 6 into the list (reallocated by the stored count). 0, or 1 for a missing file or list, a
/// refused version, a variant outside 0 .. 4, a count outside 0 .. Joint_Load_Case_Limit, a name longer than 40
/// characters or a missing or damaged value; the cases read so far stay.
int Read_Joint_Load_Cases(std::FILE* file, JOINT_LOAD_LIST* list);
/// 1 when a value of case i in the variant's list exceeds 0.001 in magnitude; 0 otherwise, for an index outside
/// the list, and always for variant 3 or a variant outside 0 .. 4.
int Is_Joint_Load_Case_Nonzero(const JOINT_LOAD_LIST* list, int i);
/// Removes the zero cases of the variant's list (the other two lists are not moved); at least one case stays.
/// Variant 3: nothing; a variant outside 0 .. 4: Count becomes 1.
void Remove_Zero_Joint_Load_Cases(JOINT_LOAD_LIST* list);
