/*
 * Turns a steel or aluminium material into the integer code of the cross-section library, and
 * gives a profile's area less its bolt holes. The code lookup branches on the material kind and
 * asks for entered values before it looks up a grade index. The user grade ids are globals that
 * are only read here.
 */
#include "sections/profiles/profile_section_values.h"

#include "sections/profiles/profile_check.h"
#include "standards/materials/aluminium_grades.h"
#include "standards/materials/steel_grades.h"

int Section_User_Grade_Id = -1;
int Section_User_Grade_Id_2 = -1;

namespace {

// Confines an id to 16 bits: an id of -1 becomes 0xFFFF instead of making the whole code negative.
constexpr int Low_Word = 0xFFFF;
/// The grade index after the 48 names of the list: a grade given by values.
constexpr int Values_Grade_Index = 48;

} // namespace

bool Steel_Given_by_Values(const STEEL_MATERIAL& material)
{
    return material.User_Values != 0 || material.Grade_Index == Values_Grade_Index - Steel_Grade_Groups.Stainless_Count;
}

int Get_Section_Material_Code(const STEEL_MATERIAL* material)
{
    if (material == nullptr)
        return Section_Material_None;
    switch (material->Kind) {
    case MATERIAL_STEEL: {
        if (Steel_Given_by_Values(*material))
            return Section_Material_User_Steel | (Section_User_Grade_Id & Low_Word);
        const int id = Steel_Grade_to_Library_Id(material->Grade_Index);
        // Library id 5 gives 0x10005 here, while the DIN and aluminium branches return the bare 5.
        return id < 0 ? Section_Material_None : Section_Material_Table_Base + (id & Low_Word);
    }
    case MATERIAL_STEEL_DIN: {
        if (material->User_Values != 0)
            return Section_Material_User_DIN | (Section_User_Grade_Id_2 & Low_Word);
        const int id = Steel_Grade_to_Library_Id(material->Grade_Index);
        return id < 0 ? Section_Material_None : (id & Low_Word);
    }
    case MATERIAL_ALUMINIUM: {
        if (material->User_Values != 0 || material->Grade_Index == Values_Grade_Index)
            return Section_Material_User_Aluminium;
        const int id = Aluminium_Grade_to_Library_Id(material->Grade_Index);
        return id < 0 ? Section_Material_None : (id & Low_Word);
    }
    default:
        return Section_Material_None;
    }
}

double Calc_Net_Profile_Area(const STEEL_PROFILE* profile, int leg_flag, int n, double d, double t)
{
    constexpr double Leg_Tolerance = 0.1; // mm
    if (profile == nullptr)
        return 0.0;
    double area = profile->values.A;
    if (profile->type == PROFILE_ANGLE) {
        // With h = 100, b_o = 50 and leg_flag set, both legs become 50 with the thickness t_fo;
        // with leg_flag 0 the full area stays, as the first leg is the longer one.
        const bool second_shorter = leg_flag != 0 && profile->b_o < profile->h - Leg_Tolerance;
        const bool first_shorter = leg_flag == 0 && profile->h < profile->b_o - Leg_Tolerance;
        if (second_shorter || first_shorter) {
            STEEL_PROFILE equal_legs;
            Copy_Profile(profile, &equal_legs);
            if (second_shorter) {
                equal_legs.h = equal_legs.b_o, equal_legs.t_w = equal_legs.t_fo;
            } else {
                equal_legs.b_o = equal_legs.h, equal_legs.t_fo = equal_legs.t_w;
            }
            // The copy still carries the area of the unequal angle, so it is checked again before
            // A is read.
            Check_Profile(&equal_legs, nullptr, 0, "");
            area = equal_legs.values.A;
        }
    }
    return area - n * d * t;
}
