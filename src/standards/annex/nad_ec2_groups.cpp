/*
 * Works out which EN 1992 parameter groups are shown and stores the answer as 0 or 1 in one global
 * array that the table code reads. Select_NAD_EC2_Groups scans the program definitions, clears the
 * array and then follows one of two paths: an explicit group string, or defaults plus a list
 * chosen by application number. The show-all option is looked at on the second path only, so it
 * does not widen an explicit string. Select has to run before anything reads the switches.
 */
#include "standards/annex/nad_ec2_groups.h"

#include "standards/annex/nad_program_definitions.h"

#include <initializer_list>

int NAD_EC2_Groups[EC2_GROUP_COUNT];

namespace {

constexpr int Eurocode_2 = 2;
/// The bridge programs of the family: EN 1992-2 in place of EN 1992-1-1.
constexpr int Bridge_Programs[] = {114, 115};

/// The groups a program of the family shows besides 0, 2 and 30.
struct PROGRAM_GROUPS
{
    int Application;
    std::initializer_list<int> Groups;
};
// An application without an entry gets the defaults alone. The numbers index NAD_EC2_Groups
// unchecked, so each must stay below EC2_GROUP_COUNT.
const PROGRAM_GROUPS Program_Groups[] = {
    {32, {1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}},
    {33, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}},
    {84, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}},
    {50, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}},
    {54, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}},
    {56, {1, 3, 4, 10, 14, 18, 24, 26}},
    {58, {3, 4, 6, 10, 14, 18, 21, 24}},
    {94, {1, 3, 4, 8, 18, 25, 26}},
    {103, {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}},
    {104, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}},
    {105, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}},
    {114, {1, 3, 10, 11, 17, 18, 21, 24, 31}},
    {115, {1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
    {121, {1, 3, 4, 10, 14, 17, 18, 21, 24}},
    {220, {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}},
    {242, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}},
};

bool Is_Bridge_Program(int application)
{
    for (int program : Bridge_Programs) {
        if (application == program) {
            return true;
        }
    }
    return false;
}

void Set_All(int value)
{
    for (int& group : NAD_EC2_Groups) {
        group = value;
    }
}

/// An explicit group string; a program that names neither buildings nor bridges gets
/// the part of EN 1992 its application number stands for.
void Select_Explicit_Groups()
{
    for (int n = 0; n < EC2_GROUP_COUNT; ++n) {
        NAD_EC2_Groups[n] = NAD_Rule_Shown(Eurocode_2, n) != 0 ? 1 : 0;
    }
    if (NAD_EC2_Groups[EC2_GROUP_BUILDINGS] == 0 && NAD_EC2_Groups[EC2_GROUP_BRIDGES] == 0) {
        const int part = Is_Bridge_Program(Program_NAD_Group()) ? EC2_GROUP_BRIDGES : EC2_GROUP_BUILDINGS;
        NAD_EC2_Groups[part] = 1;
    }
}

void Select_Program_Groups(int application)
{
    NAD_EC2_Groups[EC2_GROUP_BUILDINGS] = 1;
    NAD_EC2_Groups[EC2_GROUP_ALPHA_CC] = 1;
    NAD_EC2_Groups[EC2_GROUP_PARTIAL_FACTORS] = 1;
    for (const PROGRAM_GROUPS& program : Program_Groups) {
        if (program.Application == application) {
            for (int group : program.Groups) {
                NAD_EC2_Groups[group] = 1;
            }
        }
    }
    // Comes after the defaults, which switch buildings on for everyone. Application 114 ends up
    // with group 30 off and 31 on.
    if (Is_Bridge_Program(application)) {
        NAD_EC2_Groups[EC2_GROUP_BUILDINGS] = 0;
    }
}

} // namespace

int Select_NAD_EC2_Groups()
{
    Scan_Program_Definitions();
    Set_All(0);
    if (NAD_Groups_Explicit() != 0) {
        Select_Explicit_Groups();
        return 0;
    }
    Select_Program_Groups(Program_NAD_Group());
    // Runs last, so it also turns the buildings switch back on for a bridge program.
    if (NAD_Show_All_Rules() != 0) {
        Set_All(1);
    }
    return 0;
}
