/*
 * Holds the state that section builds share and turns a standard shape's parameters into key
 * values. Fill_Key calls Make_Standard_Shape_Key before Build_Current_Section compares the new key
 * with the cached one. On a mismatch the key is stored before the geometry is built, so a failed
 * request leaves its key with Axis_None and fails again without a rebuild.
 */
#include "sections/profiles/current_section.h"

#include "sections/profiles/section_descriptor.h"

#include <cstring>

CUR_SECTION_WORK Cur_Section_Work;
int Cur_Section_Axis_Type = Axis_None;
int Section_Value_Sources =
    Source_Library_Values | Source_Library_Torsion | Source_Library_Warping | Source_Library_Shear;
SECTION_KEY Cached_Section_Descriptor = Section_Key_Template;

// Leaves the cached key alone: after this call by itself, an equal request meets Axis_None and
// returns 1.
int Reset_Current_Section()
{
    Cur_Section_Axis_Type = Axis_None;
    Cur_Section_Work = CUR_SECTION_WORK{};
    return 0;
}

void Invalidate_Section_Cache()
{
    Cached_Section_Descriptor.kind = Section_Key_Invalid;
}

namespace {

/// The corners of the shape belong to its identity: the same dimensions with other radii are another section.
void Copy_Shape_Corners(float key_values[], const float parameters[])
{
    for (int i = Parameter_Root_Top; i <= Parameter_Rolled_Corners; ++i) {
        key_values[i] = parameters[i];
    }
}

} // namespace

int Make_Standard_Shape_Key(int shape, float key_values[], const float parameters[], char key_name[], char* turn_mark)
{
    struct KEY_RULE
    {
        int shape;
        int count;
        const char* name;
    };
    // The names are those the standard-shape lines select the layout by (15 characters each).
    static constexpr KEY_RULE Rules[] = {
        {8, 8, "Q31"},
        {9, 8, "Q23"},
        {10, 8, "Q24"},
        {13, 6, "Q22"},
        {1, 4, "I-Querschnitt  "},
        {14, 4, "I-Querschnitt  "},
        {2, 4, "T-Querschnitt  "},
        {3, 4, "U-Querschnitt  "},
        {4, 4, "M-Querschnitt  "},
        {5, 4, "L-Querschnitt  "},
        {7, 4, "R-Querschnitt  "},
    };
    constexpr int Z_Shape = 6;
    constexpr int Turned_I_Shape = 14;
    constexpr int Default_Count = 4;
    if (shape == Z_Shape) {
        // The Z-section's overall width from its parameters: 2 b - t_w.
        key_values[0] = parameters[0];
        // With b = 8 and t_w = 1 this gives 15, as both flange widths include the web.
        key_values[1] = 2 * parameters[1] - parameters[2];
        key_values[2] = parameters[2];
        key_values[3] = parameters[3];
        Copy_Shape_Corners(key_values, parameters);
        // Clears what a longer designation from Fill_Key would leave behind the terminator.
        std::memset(key_name, 0, Section_Key_Name_Size);
        std::snprintf(key_name, Section_Key_Name_Size, "%s", "Z-Querschnitt  ");
        return Default_Count;
    }
    // A shape not in the table keeps its incoming name and copies four values; the corners never
    // enter the count.
    int count = Default_Count;
    for (const KEY_RULE& rule : Rules) {
        if (rule.shape == shape) {
            count = rule.count;
            std::memset(key_name, 0, Section_Key_Name_Size);
            std::snprintf(key_name, Section_Key_Name_Size, "%s", rule.name);
            break;
        }
    }
    for (int i = 0; i < count; ++i) {
        key_values[i] = parameters[i];
    }
    Copy_Shape_Corners(key_values, parameters);
    // Shape 14 shares name and count with shape 1; the mark makes Centre_Section turn it by 90
    // degrees.
    if (shape == Turned_I_Shape && turn_mark != nullptr) {
        *turn_mark = '-';
    }
    return count;
}
