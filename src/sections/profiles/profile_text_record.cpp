#include "sections/profiles/profile_text_record.h"

#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

int Manager_Available_Note_Shown = 0;
int Manager_Missing_Note_Shown = 0;

namespace {

/// Versions that added fields.
enum PROFILE_RECORD_VERSION : int
{
    Version_Name = 1,
    Version_Renumbered_Types = 2,
    Version_Toe_Radius = 3,
    Version_Manager_Flag = 4,
    Version_Overhangs = 5,
    Version_Butt_Welds = 6,
    Version_Editor_Section = 7,
    Version_Sagittas = 8,
    Version_Perimeter = 9,
    Version_Hot_Formed = 10,
    Version_Bottom_Radii = 11,
};

constexpr int Nodes_per_Line = 4;
constexpr int Lines_per_Line = 2;

bool Ok(int written)
{
    return written >= 0;
}

bool Write_Editor_Part(std::FILE* file, const STEEL_PROFILE& p)
{
    const int node_count = int(p.nodes.size()), line_count = int(p.lines.size());
    if (!Ok(std::fprintf(file, " %d %d %d %d %d\n", p.object_type, node_count, line_count, p.object_number,
                         p.object_flag)))
        return false;
    for (int i = 0; i < node_count; ++i) {
        const PROFILE_NODE& n = p.nodes[i];
        if (!Ok(std::fprintf(file, " %d %d %lf %lf %lf", n.id, n.polygon, n.y, n.z, n.sagitta)))
            return false;
        const bool break_line = (i + 1) % Nodes_per_Line == 0 ? i + 1 < node_count : i + 1 == node_count;
        if (break_line && !Ok(std::fprintf(file, "\n")))
            return false;
    }
    for (int i = 0; i < line_count; ++i) {
        const PROFILE_LINE& l = p.lines[i];
        if (!Ok(std::fprintf(file, " %d %d %d %lf", l.id, l.start_node, l.end_node, l.sagitta)) ||
            !Ok(std::fprintf(file, " %lf %lf %lf %lf %lf %lf", l.t_start, l.t_end, l.r_start_left, l.r_start_right,
                             l.r_end_left, l.r_end_right)))
            return false;
        const bool break_line = (i + 1) % Lines_per_Line == 0 ? i + 1 < line_count : i + 1 == line_count;
        if (break_line && !Ok(std::fprintf(file, "\n")))
            return false;
    }
    const EDITOR_VALUES& e = p.editor;
    const double values[] = {e.A,     e.e_y, e.e_z, e.y_M,   e.z_M,    e.I_1,   e.I_2,
                             e.alpha, e.I_T, e.C_M, e.width, e.height, e.y_max, e.z_min};
    for (const double value : values) {
        if (!Ok(std::fprintf(file, " %lf", value)))
            return false;
    }
    return Ok(std::fprintf(file, " %lf\n", e.U));
}

bool Read_Count(std::FILE* file, int* count)
{
    return std::fscanf(file, "%d", count) == 1 && *count >= 0 && *count <= Profile_Record_Item_Limit;
}

bool Read_Editor_Part(std::FILE* file, int version, STEEL_PROFILE& p)
{
    int node_count = 0, line_count = 0;
    if (std::fscanf(file, "%d", &p.object_type) != 1 || !Read_Count(file, &node_count) ||
        !Read_Count(file, &line_count) || std::fscanf(file, "%d%d", &p.object_number, &p.object_flag) != 2)
        return false;
    p.nodes.assign(node_count, PROFILE_NODE{});
    for (PROFILE_NODE& n : p.nodes) {
        if (std::fscanf(file, "%d%d%lf%lf", &n.id, &n.polygon, &n.y, &n.z) != 4)
            return false;
        if (version >= Version_Sagittas && std::fscanf(file, "%lf", &n.sagitta) != 1)
            return false;
    }
    p.lines.assign(line_count, PROFILE_LINE{});
    for (PROFILE_LINE& l : p.lines) {
        if (std::fscanf(file, "%d%d%d", &l.id, &l.start_node, &l.end_node) != 3)
            return false;
        if (version >= Version_Sagittas && std::fscanf(file, "%lf", &l.sagitta) != 1)
            return false;
        if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf", &l.t_start, &l.t_end, &l.r_start_left, &l.r_start_right,
                        &l.r_end_left, &l.r_end_right) != 6)
            return false;
    }
    EDITOR_VALUES& e = p.editor;
    double* values[] = {&e.A,     &e.e_y, &e.e_z, &e.y_M,   &e.z_M,    &e.I_1,   &e.I_2,
                        &e.alpha, &e.I_T, &e.C_M, &e.width, &e.height, &e.y_max, &e.z_min};
    for (double* value : values) {
        if (std::fscanf(file, "%lf", value) != 1)
            return false;
    }
    return version < Version_Perimeter || std::fscanf(file, "%lf", &e.U) == 1;
}

/// The stored profile-manager flag against the run's: a vanished manager makes library profiles parametric.
void Reconcile_Manager_Flag(STEEL_PROFILE& p, int version, int stored_flag)
{
    const int current = Init_Profile_Manager_Link(nullptr);
    if (version >= Version_Manager_Flag) {
        if (current == 0 && stored_flag == 1 && p.kind == PROFILE_LIBRARY) {
            p.kind = PROFILE_PARAMETRIC;
            if (Batch_Mode == 0 && Manager_Missing_Note_Shown == 0) {
                PrintMessage("!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen Profile "
                             "werden parametrisiert angezeigt.");
                Manager_Missing_Note_Shown = 1;
            }
        }
    } else if (current == 1 && p.kind == PROFILE_LIBRARY && Batch_Mode == 0 && Manager_Available_Note_Shown == 0) {
        PrintMessage("!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");
        Manager_Available_Note_Shown = 1;
    }
    p.manager_flag = current;
}

} // namespace

int Write_Profile(std::FILE* file, const STEEL_PROFILE* profile)
{
    if (file == nullptr || profile == nullptr)
        return 1;
    const STEEL_PROFILE& p = *profile;
    char name[Profile_Name_Size];
    std::memcpy(name, p.name, sizeof name);
    name[Profile_Name_Size - 1] = 0;
    Pad_String(name, Profile_Name_Size);
    Blank_to_Tilde(name);
    if (!Ok(std::fprintf(file, " %d\n", Profile_Record_Version)) ||
        !Ok(std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p.kind, p.type, p.h, p.t_w, p.b_o,
                         p.t_fo, p.b_u, p.t_fu, p.rolled, p.r_o, p.a_o, p.a_u)) ||
        !Ok(std::fprintf(file, " %s\n", name)))
        return 1;
    if (Write_Steel_Material(file, &p.steel) != 0)
        return 1;
    if (!Ok(std::fprintf(file, " %lf %d\n", p.r2_o, p.manager_flag)) ||
        !Ok(std::fprintf(file, " %lf %lf %d %d\n", p.u_o, p.u_u, p.butt_weld_o, p.butt_weld_u)))
        return 1;
    if (p.kind == PROFILE_EDITOR && !Write_Editor_Part(file, p))
        return 1;
    if (!Ok(std::fprintf(file, " %d", p.hot_formed)) || !Ok(std::fprintf(file, " %lf %lf\n", p.r_u, p.r2_u)))
        return 1;
    return 0;
}

namespace {

/// The largest dimension the profile page takes (its fields hold six characters with one decimal), mm.
constexpr double Largest_Dimension = 9999.9;
/// Dimensions of a library profile that differ by more than this from the library's were changed in the file.
constexpr double Dimension_Tolerance = 0.01;

struct DIMENSION_FIELD
{
    const char* name;
    double STEEL_PROFILE::*field;
};

constexpr DIMENSION_FIELD Dimension_Fields[] = {
    {"h", &STEEL_PROFILE::h},       {"t_w", &STEEL_PROFILE::t_w}, {"b_o", &STEEL_PROFILE::b_o},
    {"t_fo", &STEEL_PROFILE::t_fo}, {"b_u", &STEEL_PROFILE::b_u}, {"t_fu", &STEEL_PROFILE::t_fu},
    {"r_o", &STEEL_PROFILE::r_o},   {"r_u", &STEEL_PROFILE::r_u}, {"r2_o", &STEEL_PROFILE::r2_o},
    {"r2_u", &STEEL_PROFILE::r2_u}, {"a_o", &STEEL_PROFILE::a_o}, {"a_u", &STEEL_PROFILE::a_u},
    {"ü_o", &STEEL_PROFILE::u_o},   {"ü_u", &STEEL_PROFILE::u_u},
};

std::string Read_Refusal;

/// Every dimension as the profile page takes it: a number from 0 to 9999.9 mm (fscanf also takes "nan", "inf" and
/// 1e308, with which a section would compare false with every limit or overflow). The first one outside is named.
bool Dimensions_in_Range(const STEEL_PROFILE& p)
{
    if (p.kind < PROFILE_PARAMETRIC || p.kind > PROFILE_EDITOR || p.type < 0 || p.type >= Profile_Type_Count) {
        char text[160];
        std::snprintf(text, sizeof text, "Profil: Art %d, Typ %d gibt es nicht", p.kind, p.type);
        Read_Refusal = text;
        return false;
    }
    for (const DIMENSION_FIELD& d : Dimension_Fields) {
        const double v = p.*d.field;
        if (!std::isfinite(v) || v < 0.0 || v > Largest_Dimension) {
            char text[160];
            std::snprintf(text, sizeof text, "Profil: %s = %g mm liegt nicht zwischen 0 und %.1f mm", d.name, v,
                          Largest_Dimension);
            Read_Refusal = text;
            return false;
        }
    }
    return true;
}

/// Editor-section values need only be numbers: the editor delivered them.
bool Finite_Editor_Values(const STEEL_PROFILE& p)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    for (const PROFILE_NODE& node : p.nodes) {
        if (!finite(node.y) || !finite(node.z) || !finite(node.sagitta)) {
            Read_Refusal = "Profil: Knotenkoordinate ist keine Zahl";
            return false;
        }
    }
    for (const PROFILE_LINE& line : p.lines) {
        const double values[] = {line.t_start,       line.t_end,      line.sagitta,    line.r_start_left,
                                 line.r_start_right, line.r_end_left, line.r_end_right};
        if (!std::all_of(std::begin(values), std::end(values), finite)) {
            Read_Refusal = "Profil: Linienwert ist keine Zahl";
            return false;
        }
    }
    return true;
}

/// A library profile is what the library holds under its name: the section check builds it from the library, so
/// the plate, the welds and the drawing must not take other dimensions from the file. A name the library does not
/// know keeps the stored values (the section check then refuses the profile by its name).
void Take_Library_Dimensions(STEEL_PROFILE& p)
{
    if (p.kind != PROFILE_LIBRARY || p.type == PROFILE_DEFAULT)
        return;
    STEEL_PROFILE library;
    Copy_Profile(&p, &library);
    char name[Profile_Name_Size];
    std::memcpy(name, p.name, sizeof name);
    name[Profile_Name_Size - 1] = 0;
    Trim_Blanks(name);
    if (Set_Library_Profile(&library, name) != 0)
        return;
    // A type that fits the name stays (a cut tee may be a tee or a half I).
    int stored_type = p.type;
    if (stored_type != library.type && Match_Profile_Type_to_Name(library.name, &stored_type) == 1) {
        library.type = p.type;
        Check_Profile(&library, nullptr, 0, "");
    }
    bool differed = library.type != p.type || library.rolled != p.rolled;
    for (const DIMENSION_FIELD& d : Dimension_Fields) {
        differed = differed || std::fabs(library.*d.field - p.*d.field) > Dimension_Tolerance;
    }
    const int manager_flag = p.manager_flag;
    std::memcpy(library.name, p.name, sizeof library.name);
    p = library;
    p.manager_flag = manager_flag;
    p.library_dimensions_taken = differed ? 1 : 0;
}

int Read_Profile_Fields(std::FILE* file, STEEL_PROFILE* profile)
{
    STEEL_PROFILE& p = *profile;
    Init_Profile(&p);
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1 || Check_Data_Version(version, Profile_Record_Version, 0) == 0)
        return 1;
    if (std::fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &p.kind, &p.type, &p.h, &p.t_w, &p.b_o, &p.t_fo, &p.b_u,
                    &p.t_fu, &p.rolled, &p.r_o, &p.a_o, &p.a_u) != 12)
        return 1;
    if (version >= Version_Name) {
        // A stored name longer than the field is cut to its 39 characters.
        char token[256];
        if (std::fscanf(file, "%255s", token) != 1)
            return 1;
        const std::size_t length = std::min<std::size_t>(std::strlen(token), Profile_Name_Size - 1);
        std::memcpy(p.name, token, length);
        p.name[length] = 0;
        Tilde_to_Blank(p.name);
        Neutralise_OLI_Markup(p.name);
        Pad_String(p.name, Profile_Name_Size);
    }
    if (Read_Steel_Material(file, &p.steel) != 0)
        return 1;
    if (version < Version_Renumbered_Types) {
        if (p.kind == PROFILE_LIBRARY) {
            Set_Library_Profile(&p, p.name);
        } else if (p.type >= PROFILE_ROUND_BAR) {
            ++p.type;
        }
    }
    if (version >= Version_Toe_Radius && std::fscanf(file, "%lf", &p.r2_o) != 1)
        return 1;
    int stored_flag = 0;
    if (version >= Version_Manager_Flag && std::fscanf(file, "%d", &stored_flag) != 1)
        return 1;
    Reconcile_Manager_Flag(p, version, stored_flag);
    if (version >= Version_Overhangs && std::fscanf(file, "%lf%lf", &p.u_o, &p.u_u) != 2)
        return 1;
    if (version >= Version_Butt_Welds && std::fscanf(file, "%d%d", &p.butt_weld_o, &p.butt_weld_u) != 2)
        return 1;
    if (version >= Version_Editor_Section && p.kind == PROFILE_EDITOR) {
        if (!Read_Editor_Part(file, version, p))
            return 1;
        Attach_Position_Section_File(&p);
    }
    if (version >= Version_Hot_Formed && std::fscanf(file, "%d", &p.hot_formed) != 1)
        return 1;
    if (version >= Version_Bottom_Radii)
        return std::fscanf(file, "%lf %lf", &p.r_u, &p.r2_u) == 2 ? 0 : 1;
    p.r_u = p.r_o;
    p.r2_u = p.r2_o;
    return 0;
}

} // namespace

int Read_Profile(std::FILE* file, STEEL_PROFILE* profile)
{
    Read_Refusal.clear();
    if (file == nullptr || profile == nullptr) {
        return 1;
    }
    if (Read_Profile_Fields(file, profile) != 0 || !Dimensions_in_Range(*profile) || !Finite_Editor_Values(*profile))
        return 1;
    Take_Library_Dimensions(*profile);
    return 0;
}

const char* Get_Profile_Read_Refusal()
{
    return Read_Refusal.c_str();
}
