#include "sections/profiles/profile_section.h"

#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_editor_export.h"
#include "sections/profiles/profile_section_values.h"
#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/current_section_store.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "standards/materials/steel_grade_library.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>

SECTION_DESCRIPTOR Section_Library_Descriptor;
int Section_Descriptor_Ready = 0;

namespace {

constexpr double cm_per_mm = 0.1;
/// Member code the profile module hands to the descriptor.
constexpr int Profile_Member_Code = 100;
/// Ids of the user grades that carry a profile's own steel values.
constexpr int User_Grade_Id_Base = 0x18000, User_DIN_Grade_Id_Base = 0x8000;
constexpr int First_User_Grade = 101, First_User_DIN_Grade = 100;
constexpr int Low_Word = 0xFFFF;
constexpr double Alpha_T_Unit = 1e-5; ///< the material keeps 1.2 for 1.2e-5 1/K
constexpr double Mid_Length = 0.5;
constexpr int Rebuild_Capacity = 100;          ///< nodes and lines a rebuilt section may hold
constexpr double Min_Rebuild_Thickness = 0.01; ///< cm

/// Descriptor shapes of the parametric profile types.
enum DESCRIPTOR_SHAPE : int
{
    Descriptor_I = 0,
    Descriptor_Channel = 2,
    Descriptor_Tee = 3,
    Descriptor_Angle = 4,
    Descriptor_Z = 5,
    Descriptor_Unequal_I = 12,
};

/// The descriptor shape and generic dimensions (cm) of a parametric profile; -1 for a type without a shape.
int Parametric_Shape(const STEEL_PROFILE& p, SECTION_DIMENSIONS* g)
{
    const double h = cm_per_mm * p.h, b = cm_per_mm * p.b_o, tw = cm_per_mm * p.t_w, tf = cm_per_mm * p.t_fo;
    g->g[0] = h, g->g[1] = b, g->g[2] = tw, g->g[3] = tf;
    switch (p.type) {
    case PROFILE_ANGLE:
        return Descriptor_Angle;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        if (p.b_o == p.b_u && p.t_fo == p.t_fu) {
            return Descriptor_I;
        }
        *g = SECTION_DIMENSIONS{};
        g->g[0] = h, g->g[2] = tw, g->g[4] = b, g->g[5] = cm_per_mm * p.b_u;
        g->g[8] = tf, g->g[9] = cm_per_mm * p.t_fu;
        return Descriptor_Unequal_I;
    case PROFILE_C:
    case PROFILE_U:
        return Descriptor_Channel;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return Descriptor_Tee;
    case PROFILE_Z:
        g->g[1] = (b + tw) / 2;
        return Descriptor_Z;
    default:
        return -1;
    }
}

/// The corners of a parametric profile as its shape has them (cm): the corner sizes of the record, the bottom
/// corners of a channel or a zed being those of the top, as the record's own values take them.
SHAPE_CORNERS Shape_Corners(const STEEL_PROFILE& p)
{
    double top = 0.0, bottom = 0.0, top_toe = 0.0, bottom_toe = 0.0;
    Get_Profile_Corner_Sizes(&p, &top, &bottom, &top_toe, &bottom_toe);
    if (p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_Z) {
        bottom = top, bottom_toe = top_toe;
    }
    SHAPE_CORNERS c;
    c.root_top = cm_per_mm * top, c.root_bottom = cm_per_mm * bottom;
    c.toe_top = cm_per_mm * top_toe, c.toe_bottom = cm_per_mm * bottom_toe;
    c.rolled = p.rolled != 0 ? 1 : 0;
    return c;
}

/// The profile last described by its lines, so that an unchanged profile is not exported again for every check.
struct EXPORTED_PROFILE
{
    bool valid = false;
    STEEL_PROFILE profile;
    std::string input_file; ///< the editor input file the section was saved to
};
EXPORTED_PROFILE Last_Exported;

/// A parametric profile by its nodes and plate lines as an editor section; 1 described.
int Describe_by_Lines(const STEEL_PROFILE& profile, SECTION_DESCRIPTOR* d, int code)
{
    if (Last_Exported.valid && d->shape == Descriptor_Editor_Shape && d->editor_section != nullptr &&
        Get_Editor_Section_Index(d->editor_section.get()) > 0 &&
        Compare_Profiles(&Last_Exported.profile, &profile) == 1 && Last_Exported.profile.type == profile.type &&
        Last_Exported.input_file == Get_Editor_Input_File_Path() && std::filesystem::exists(Last_Exported.input_file)) {
        // The section is read back from the editor input file: one of another position's folder, or one removed
        // since, is written anew.
        d->material = code;
        return 1;
    }
    Last_Exported.valid = false;
    d->name[0] = '\0';
    if (Write_Profile_as_Editor_Section(d, code, Profile_Member_Code, &profile) != 0) {
        return 0;
    }
    Copy_Profile(&profile, &Last_Exported.profile);
    Last_Exported.input_file = Get_Editor_Input_File_Path();
    Last_Exported.valid = true;
    return 1;
}

int Describe_Profile(const STEEL_PROFILE& profile, bool by_lines, int code)
{
    SECTION_DESCRIPTOR* d = &Section_Library_Descriptor;
    if (profile.kind == PROFILE_LIBRARY && profile.type == PROFILE_RHS && profile.rolled != 0 && !by_lines) {
        // For the plastic methods a rectangular hollow section of the library is built as the parametric one of its
        // dimensions, whose rounded corners are mid-line arcs: the library's outline lines meet at sharp mid-line
        // corners, on which the partial internal forces overstate W_pl (RHS 200 × 100 × 8 cold-formed: 272.4
        // against 267.3 cm³). The elastic check keeps the library's section with the record's values.
        STEEL_PROFILE parametric;
        Copy_Profile(&profile, &parametric);
        parametric.kind = PROFILE_PARAMETRIC;
        return Describe_by_Lines(parametric, d, code);
    }
    if (profile.kind == PROFILE_LIBRARY) {
        std::string name(profile.name);
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
        return Set_Named_Section_Descriptor(d, code, Profile_Member_Code, name.c_str());
    }
    if (profile.kind == PROFILE_PARAMETRIC) {
        SECTION_DIMENSIONS g;
        const int shape = by_lines ? -1 : Parametric_Shape(profile, &g);
        if (shape < 0) {
            return Describe_by_Lines(profile, d, code);
        }
        d->name[0] = '\0';
        if (Set_Parametric_Section_Descriptor(d, code, Profile_Member_Code, shape, 0, &g, &g) == 0) {
            return 0;
        }
        d->corners = Shape_Corners(profile);
        return 1;
    }
    if (profile.kind == PROFILE_EDITOR && profile.object_type == 0 && profile.editor_section != nullptr) {
        return Set_Editor_Section_Descriptor(d, code, Profile_Member_Code, profile.editor_section);
    }
    return 0;
}

/// A profile's steel given by values becomes a user grade of the section library, so that the checks take its
/// strengths and not those of a grade of the list.
void Register_User_Grade(const STEEL_MATERIAL& steel)
{
    const bool by_values = steel.Kind == MATERIAL_STEEL ? Steel_Given_by_Values(steel) : steel.User_Values != 0;
    if (!by_values ||
        (steel.Kind != MATERIAL_STEEL && steel.Kind != MATERIAL_STEEL_DIN && steel.Kind != MATERIAL_ALUMINIUM)) {
        return;
    }
    STEEL_GRADE row;
    if (steel.Kind == MATERIAL_STEEL_DIN) {
        if (Section_User_Grade_Id_2 < 0) {
            Section_User_Grade_Id_2 = First_User_DIN_Grade;
            row.Id = User_DIN_Grade_Id_Base | First_User_DIN_Grade;
            row.Name = "frei", row.T_Limit = 40, row.T_Max = 80;
        } else {
            row = Get_Steel_Grade(User_DIN_Grade_Id_Base | (Section_User_Grade_Id_2 & Low_Word));
        }
    } else if (steel.Kind == MATERIAL_STEEL && Section_User_Grade_Id < 0) {
        Section_User_Grade_Id = First_User_Grade;
        row.Id = User_Grade_Id_Base | First_User_Grade;
        row.Name = "frei", row.T_Limit = 40, row.T_Max = 80;
    } else {
        row = Get_Steel_Grade(User_Grade_Id_Base | (Section_User_Grade_Id & Low_Word));
    }
    row.E = steel.E, row.G = steel.G, row.Nu = steel.Nu, row.Alpha_T = steel.Alpha_T * Alpha_T_Unit;
    row.Fy = row.Fy_Thick = steel.Fy;
    row.Fu = steel.Fu;
    row.Alpha_w = steel.Beta_w;
    Add_User_Steel_Grade(row);
}

} // namespace

SECTION_DESCRIPTOR* Build_Section_from_Profile(const STEEL_PROFILE* profile, int thin_walled, int no_shape)
{
    if (profile == nullptr) {
        return nullptr;
    }
    Register_User_Grade(profile->steel);
    Section_Value_Sources = Source_Profile_Default;
    if (Section_Descriptor_Ready == 0) {
        Init_Section_Descriptor(&Section_Library_Descriptor);
        Section_Descriptor_Ready = 1;
    }
    const int code = Get_Section_Material_Code(&profile->steel);
    if (Describe_Profile(*profile, thin_walled != 0 || no_shape != 0, code) == 0) {
        return nullptr;
    }
    if (Build_Current_Section_of_Descriptor(&Section_Library_Descriptor, Mid_Length, nullptr, Axis_y_z_Turned) == 0) {
        return nullptr;
    }
    return &Section_Library_Descriptor;
}

int Rebuild_Section_with_Uniform_Thickness(double t, int proportional, double* t_max)
{
    if (t_max != nullptr) {
        *t_max = 0.0;
    }
    if (t < Min_Rebuild_Thickness) {
        return 0;
    }
    std::array<int, Rebuild_Capacity> node_ids{}, line_ids{}, kinds{}, starts{}, ends{};
    std::array<double, Rebuild_Capacity> y{}, z{};
    std::array<VIRE_LINE_PROPS, Rebuild_Capacity> props{};
    const int nodes = Get_VIRE_Node_Arrays(node_ids.data(), y.data(), z.data(), Rebuild_Capacity);
    const int lines =
        Get_VIRE_Line_Arrays(line_ids.data(), kinds.data(), starts.data(), ends.data(), props.data(), Rebuild_Capacity);
    if (nodes < 0 || lines < 0) {
        return 1;
    }
    double factor = 1.0;
    if (proportional != 0) {
        double largest = 0.0;
        for (int i = 0; i < lines; ++i) {
            largest = std::max(largest, (props[i].t_start + props[i].t_end) / 2.0);
        }
        if (t_max != nullptr) {
            *t_max = largest;
        }
        if (!(largest > 0.0)) {
            return 1; // no line carries a thickness to scale
        }
        factor = t / largest;
    }
    for (int i = 0; i < lines; ++i) {
        VIRE_LINE_PROPS& p = props[i];
        if (proportional != 0) {
            p.t_start *= factor, p.t_end *= factor;
        } else {
            p.t_start = p.t_end = t;
        }
        p.r_start_left = p.r_start_right = p.r_end_left = p.r_end_right = 0.0;
    }
    Reset_VIRE_Section();
    Reset_Current_Section();
    for (int i = 0; i < nodes; ++i) {
        Add_VIRE_Node(node_ids[i], y[i], z[i]);
    }
    for (int i = 0; i < lines; ++i) {
        Add_VIRE_Line(line_ids[i], kinds[i], starts[i], ends[i], &props[i]);
    }
    Pack_VIRE_Section_Arrays();
    const int analysis = Calc_VIRE_Section();
    Cur_Section_Axis_Type = Axis_y_z_Turned;
    const int stored = Store_VIRE_Results_in_Current_Section();
    return analysis > 0 || stored > 0 ? 1 : 0;
}
