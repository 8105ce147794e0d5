// Parametric profiles as editor sections: the node-and-line layout of every type, the exchange file and its VALUES
// block of principal second moments.

#include "sections/profiles/profile_editor_export.h"

#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_thin_walled_model.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

EXCHANGE_NODE Profile_Node_Table[Profile_Table_Capacity];
EXCHANGE_LINE Profile_Line_Table[Profile_Table_Capacity];
double Profile_Line_Scale = 1.0;

namespace {

constexpr double cm_per_mm = 0.1;
constexpr const char* Export_Section_Name = "VIRE_QImport";
constexpr int Export_Object_Number = 14;
constexpr double Least_Principal_Angle = 0.001; ///< rad
constexpr double cm4_per_mm4 = 1e-4;

/// The thin-walled model of the profile (nodes on the plate mid-lines, sheet lines with their fillet radii, cm)
/// copied into the tables; false for a type without a model or one that does not fit them.
bool Lay_Out(const STEEL_PROFILE& p, int* node_count, int* line_count)
{
    Build_VIRE_Model_of_Profile(&p, 0);
    // The model replaced the current thin-walled section behind the builder's back.
    Invalidate_Section_Cache();
    int node_ids[Profile_Table_Capacity], line_ids[Profile_Table_Capacity], kinds[Profile_Table_Capacity];
    int starts[Profile_Table_Capacity], ends[Profile_Table_Capacity];
    double y[Profile_Table_Capacity], z[Profile_Table_Capacity];
    VIRE_LINE_PROPS props[Profile_Table_Capacity];
    *node_count = Get_VIRE_Node_Arrays(node_ids, y, z, Profile_Table_Capacity);
    *line_count = Get_VIRE_Line_Arrays(line_ids, kinds, starts, ends, props, Profile_Table_Capacity);
    if (*node_count <= 0 || *line_count <= 0) {
        return false;
    }
    for (int i = 0; i < *node_count; ++i) {
        Profile_Node_Table[i] = {node_ids[i], y[i], z[i]};
    }
    for (int i = 0; i < *line_count; ++i) {
        const VIRE_LINE_PROPS& q = props[i];
        EXCHANGE_LINE& line = Profile_Line_Table[i];
        line = EXCHANGE_LINE{};
        line.id = line_ids[i], line.node_a = starts[i], line.node_b = ends[i];
        line.t_a = q.t_start, line.t_b = q.t_end, line.sagitta = q.sagitta;
        line.r1 = q.r_start_left, line.r2 = q.r_start_right, line.r3 = q.r_end_left, line.r4 = q.r_end_right;
    }
    return true;
}

/// The VALUES block: principal second moments (cm⁴) and angle (rad) of the checked profile.
void Append_Values(const std::string& path, const STEEL_PROFILE& p)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        return;
    }
    const PROFILE_VALUES& v = p.values;
    const double w = p.values.alpha * std::numbers::pi / 180.0;
    double I_1 = v.I_y, I_2 = v.I_z, alpha = w;
    if (std::fabs(w) > Least_Principal_Angle) {
        alpha = 0.5 * std::atan(-2.0 * v.I_yz / (v.I_y - v.I_z));
        const double c = std::cos(2 * alpha), s = std::sin(2 * alpha);
        I_1 = (v.I_y + v.I_z) / 2 + (v.I_y - v.I_z) / 2 * c - v.I_yz * s;
        I_2 = (v.I_y + v.I_z) / 2 - (v.I_y - v.I_z) / 2 * c + v.I_yz * s;
    }
    std::fprintf(file, "\nVALUES\n.EY_ %lf\n.EZ_ %lf\n.I11 %lf\n.I22 %lf\n.ALF %lf\n\n", 0.0, 0.0, I_1 * cm4_per_mm4,
                 I_2 * cm4_per_mm4, alpha);
    std::fclose(file);
}

} // namespace

void Set_Profile_Line_Entry(int n, int node_a, int node_b, const VIRE_LINE_PROPS* props_mm)
{
    if (n > Profile_Table_Capacity) {
        return;
    }
    EXCHANGE_LINE& line = Profile_Line_Table[n < 1 ? 0 : n - 1];
    line = EXCHANGE_LINE{};
    if (props_mm == nullptr) {
        return;
    }
    const double k = Profile_Line_Scale;
    line.id = n;
    line.node_a = node_a;
    line.node_b = node_b;
    line.t_a = line.t_b = k * props_mm->t_start; // callers pass equal end thicknesses
    line.sagitta = k * props_mm->sagitta;
    line.r1 = k * props_mm->r_start_left;
    line.r2 = k * props_mm->r_start_right;
    line.r3 = k * props_mm->r_end_left;
    line.r4 = k * props_mm->r_end_right;
}

int Get_Profile_Node_Entry(int i, EXCHANGE_NODE* node)
{
    if (i < 0 || i >= Profile_Table_Capacity || node == nullptr) {
        return 0;
    }
    *node = Profile_Node_Table[i];
    return 1;
}

int Get_Profile_Line_Entry(int i, EXCHANGE_LINE* line)
{
    if (i < 0 || i >= Profile_Table_Capacity || line == nullptr) {
        return 0;
    }
    *line = Profile_Line_Table[i];
    return 1;
}

std::string Get_Section_File_Path()
{
    return Get_Editor_File_Prefix() + Get_Position_File_Suffix() + ".XPR";
}

int Write_Profile_as_Editor_Section(SECTION_DESCRIPTOR* descriptor, int material, int member,
                                    const STEEL_PROFILE* profile)
{
    if (profile == nullptr || profile->kind != PROFILE_PARAMETRIC) {
        return 1;
    }
    Profile_Line_Scale = cm_per_mm;
    for (int i = 0; i < Profile_Table_Capacity; ++i) {
        Profile_Node_Table[i] = {i + 1, 0.0, 0.0};
        Profile_Line_Table[i] = EXCHANGE_LINE{};
    }
    int node_count = 0, line_count = 0;
    if (!Lay_Out(*profile, &node_count, &line_count)) {
        return 1;
    }
    EXCHANGE_SOURCE source;
    source.name = Export_Section_Name;
    source.object_number = Export_Object_Number;
    source.nodes.assign(Profile_Node_Table, Profile_Node_Table + node_count);
    source.lines.assign(Profile_Line_Table, Profile_Line_Table + line_count);
    // The section takes the record's torsion constant, which the list prints: a rolled I's with its fillet
    // junctions, which the plate lines leave out (HEA 200: 20.98 against 14.98 cm⁴).
    source.given_I_T = profile->values.I_T * cm4_per_mm4;
    // Written beside the section file and put in its place only when complete.
    const std::string section_path = Get_Section_File_Path();
    const std::string& exchange = Get_Exchange_File_Path();
    const std::string written_path = exchange == section_path ? section_path + "~" : exchange;
    EDITOR_SECTION_PTR section = Write_Exchange_File(source, written_path);
    if (section == nullptr || section->kind == EDITOR_SECTION_EMPTY) {
        std::remove(written_path.c_str());
        if (section != nullptr) {
            Delete_Editor_Section(section);
        }
        return 1;
    }
    if (descriptor != nullptr) {
        Set_Editor_Section_Descriptor(descriptor, material, member, section);
        section.reset();
        Save_Editor_Sections();
    } else {
        section.reset();
        Purge_Unreferenced_Editor_Sections();
    }
    if (std::rename(written_path.c_str(), section_path.c_str()) != 0) {
        return 0; // the section is attached; the file is only kept for the editor
    }
    Append_Values(section_path, *profile);
    return 0;
}
