#include "sections/checks/web_shear_buckling.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "report/text/point_group_forces.h"
#include "sections/checks/section_class.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_material.h"

namespace {

bool Has_Web_Between_Flanges(int type)
{
    switch (type) {
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_RHS:
    case PROFILE_BOX:
        return true;
    default:
        return Match_Profile_Family(PROFILE_I, type) != 0;
    }
}

/// The flanges of a closed section: they span between its two webs and carry V_y as the webs carry V_z.
bool Has_Flanges_Between_Webs(const STEEL_PROFILE& profile)
{
    return profile.kind != PROFILE_EDITOR && (profile.type == PROFILE_RHS || profile.type == PROFILE_BOX);
}

/// The ε of the shear buckling limit: the caller's, else that of the profile's steel.
double Shear_Buckling_Epsilon(const STEEL_PROFILE& profile, const SECTION_SHEAR& shear)
{
    return shear.Epsilon > 0.0 ? shear.Epsilon : Calc_Epsilon(profile.steel.Fy, profile.steel.E, nullptr);
}

/// ε of one plate t mm thick: the ε taken for the steel of the thickest part, with the plate's own f_y (EN 1993-1-1
/// Table 3.1: a web of 8 mm between flanges of 45 mm in S355 has 355 N/mm², not 335, and the smaller ε).
double Plate_Epsilon(const STEEL_MATERIAL& steel, double epsilon, double t)
{
    const double f_y = Part_Yield_Strength(steel, t);
    return f_y > 0.0 && steel.Fy > 0.0 ? epsilon * std::sqrt(steel.Fy / f_y) : epsilon;
}

/// The steel whose thickness ranges set each plate's f_y: the caller's (the steel at 20 °C in fire), else the
/// profile's.
const STEEL_MATERIAL& Steel_by_Thickness(const STEEL_PROFILE& profile, const SECTION_SHEAR& shear)
{
    return shear.Steel_by_Thickness != nullptr ? *shear.Steel_by_Thickness : profile.steel;
}

/// EN 1993-1-5, 5.1(2) for one flange of a closed section under V_y: its clear width b − 2 t_w between the webs.
int Check_Flange_Shear_Buckling(const STEEL_PROFILE& profile, const STEEL_MATERIAL& steel, double b, double t_f,
                                double epsilon, std::FILE* file, int detail)
{
    const double width = b - 2.0 * profile.t_w;
    if (width <= 0.0 || t_f <= 0.0)
        return 0;
    return Check_Web_Shear_Buckling(width, t_f, Plate_Epsilon(steel, epsilon, t_f), file, detail);
}

/// A plate of an editor section's thin-walled model: straight lines in one direction joined end to end at nodes that
/// no other line meets, with its free ends (nodes that only it meets) counted.
struct EDITOR_PLATE
{
    double Length = 0.0;    ///< mm, along the mid-line
    double Thickness = 0.0; ///< mm, the least of its lines
    int Free_Ends = 0;
};

/// Lines whose directions differ by less than this (sine of the angle) continue one plate.
constexpr double Collinear_Sine = 1e-3;

const PROFILE_NODE* Find_Node(const STEEL_PROFILE& profile, int id)
{
    const int at = Find_Profile_Node_Index(&profile, id);
    return at >= 0 ? &profile.nodes[static_cast<std::size_t>(at)] : nullptr;
}

/// The plates of a thin-walled editor section: each straight line, merged with the collinear lines that continue it
/// through a node of no other line. Arcs stay lines of their own.
std::vector<EDITOR_PLATE> Editor_Plates(const STEEL_PROFILE& profile)
{
    std::map<int, int> degree;
    for (const PROFILE_LINE& l : profile.lines) {
        ++degree[l.start_node];
        ++degree[l.end_node];
    }
    const std::size_t n = profile.lines.size();
    std::vector<int> parent(n);
    for (std::size_t i = 0; i < n; ++i)
        parent[i] = static_cast<int>(i);
    const auto root = [&parent](int i) {
        while (parent[static_cast<std::size_t>(i)] != i)
            i = parent[static_cast<std::size_t>(i)];
        return i;
    };
    // The line's length in mm, with its extent along y and z.
    const auto span = [&profile](const PROFILE_LINE& l, double& dy, double& dz) {
        const PROFILE_NODE* a = Find_Node(profile, l.start_node);
        const PROFILE_NODE* b = Find_Node(profile, l.end_node);
        if (a == nullptr || b == nullptr)
            return 0.0;
        dy = b->y - a->y, dz = b->z - a->z;
        return std::hypot(dy, dz);
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const PROFILE_LINE& a = profile.lines[i];
            const PROFILE_LINE& b = profile.lines[j];
            int shared = 0;
            for (int node : {a.start_node, a.end_node})
                if ((node == b.start_node || node == b.end_node) && degree[node] == 2)
                    shared = 1;
            double ay = 0, az = 0, by = 0, bz = 0;
            const double la = span(a, ay, az), lb = span(b, by, bz);
            if (shared == 0 || a.sagitta != 0.0 || b.sagitta != 0.0 || la <= 0.0 || lb <= 0.0)
                continue;
            if (std::fabs(ay * bz - az * by) / (la * lb) < Collinear_Sine)
                parent[static_cast<std::size_t>(root(static_cast<int>(j)))] = root(static_cast<int>(i));
        }
    }
    std::map<int, EDITOR_PLATE> plates;
    for (std::size_t i = 0; i < n; ++i) {
        const PROFILE_LINE& l = profile.lines[i];
        double dy = 0, dz = 0;
        EDITOR_PLATE& plate = plates[root(static_cast<int>(i))];
        plate.Length += span(l, dy, dz);
        const double t = std::min(l.t_start, l.t_end);
        plate.Thickness = plate.Thickness > 0.0 ? std::min(plate.Thickness, t) : t;
        for (int node : {l.start_node, l.end_node})
            plate.Free_Ends += degree[node] == 1 ? 1 : 0;
    }
    std::vector<EDITOR_PLATE> list;
    for (const auto& [id, plate] : plates)
        list.push_back(plate);
    return list;
}

/// EN 1993-1-5, 5.1(2) on a thin-walled editor section, whose webs are not known by name: every plate supported at
/// both ends by other plates (a web, or a flange between two webs) is taken as loaded in shear, over its mid-line
/// length. On the safe side for the flanges of a box under V_z.
int Check_Editor_Plates_Shear_Buckling(const STEEL_PROFILE& profile, const STEEL_MATERIAL& steel, double epsilon,
                                       std::FILE* file, int detail)
{
    int buckles = 0;
    for (const EDITOR_PLATE& plate : Editor_Plates(profile)) {
        if (plate.Free_Ends == 0 && plate.Thickness > 0.0)
            buckles |= Check_Web_Shear_Buckling(plate.Length, plate.Thickness,
                                                Plate_Epsilon(steel, epsilon, plate.Thickness), file, detail);
    }
    return buckles;
}

} // namespace

double Get_Profile_Web_Depth(const STEEL_PROFILE& profile)
{
    if (profile.kind == PROFILE_EDITOR || !Has_Web_Between_Flanges(profile.type))
        return 0.0;
    return std::fmax(profile.h - profile.t_fo - profile.t_fu, 0.0);
}

int Check_Profile_Web_Shear_Buckling(const STEEL_PROFILE& profile, const SECTION_SHEAR& shear, std::FILE* file,
                                     int detail)
{
    const bool closed = Has_Flanges_Between_Webs(profile);
    // St Venant torsion of an open section varies across each plate's thickness and leaves no mean shear; round a
    // closed section it is a shear flow through every wall.
    const bool torsion = shear.Torsion && closed;
    if (profile.kind == PROFILE_EDITOR && profile.object_type == 0) {
        return shear.V_y || shear.V_z || shear.Torsion
                   ? Check_Editor_Plates_Shear_Buckling(profile, Steel_by_Thickness(profile, shear),
                                                        Shear_Buckling_Epsilon(profile, shear), file, detail)
                   : 0;
    }
    if (!shear.V_y && !shear.V_z && !torsion)
        return 0;
    int buckles = 0;
    const double epsilon = Shear_Buckling_Epsilon(profile, shear);
    const STEEL_MATERIAL& steel = Steel_by_Thickness(profile, shear);
    const double h_w = Get_Profile_Web_Depth(profile);
    if (h_w > 0.0 && profile.t_w > 0.0)
        buckles |= Check_Web_Shear_Buckling(h_w, profile.t_w, Plate_Epsilon(steel, epsilon, profile.t_w), file, detail);
    if (closed && (shear.V_y || torsion)) {
        buckles |= Check_Flange_Shear_Buckling(profile, steel, profile.b_o, profile.t_fo, epsilon, file, detail);
        buckles |= Check_Flange_Shear_Buckling(profile, steel, profile.b_u, profile.t_fu, epsilon, file, detail);
    }
    return buckles;
}
