#pragma once
// Small sections for the engine's tests: polygons of one material, built counter-clockwise.

#include "sections/strain_plane/material_law.h"
#include "sections/strain_plane/section.h"

#include <utility>
#include <vector>

namespace strain_plane_test {

constexpr double E_Steel = 210000.0; // N/mm²

/// Elastic - ideally plastic steel with limit strain eps_u (mm/m).
inline MATERIAL_LAW Steel_Law(double f_y, double eps_u = 150.0)
{
    MATERIAL_LAW law;
    Make_Bilinear_Material_Law(E_Steel, f_y, eps_u, 0.0, &law);
    return law;
}

/// Adds a polygon (counter-clockwise for a solid area) as one edge group on `line`.
inline XMASQUE_GROUP* Add_Polygon(XMASQUE_SECTION* s, XMASQUE_STRESS_STRAIN_LINE* line,
                                  const std::vector<std::pair<double, double>>& points, int id = 1)
{
    XMASQUE_GROUP* group = New_XMASQUE_Group(id, line);
    Add_XMASQUE_Group(s, group);
    std::vector<XMASQUE_NODE*> nodes;
    for (const auto& [y, z] : points) {
        nodes.push_back(New_XMASQUE_Node(0, y, z));
        Add_XMASQUE_Node(s, nodes.back());
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        XMASQUE_EDGE* e = New_XMASQUE_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
        Add_XMASQUE_Edge(s, e);
        Add_Edge_to_XMASQUE_Group(group, e);
    }
    return group;
}

/// A section of one polygon of one law (type 2, two-sided unless given).
inline XMASQUE_SECTION* Make_Polygon_Section(const std::vector<std::pair<double, double>>& points,
                                             const MATERIAL_LAW& law, int law_type = Law_Two_Sided)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    XMASQUE_STRESS_STRAIN_LINE* line = New_XMASQUE_Stress_Strain_Line(1, law_type, "Stahl", &law);
    Add_XMASQUE_Stress_Strain_Line(s, line);
    Add_Polygon(s, line, points);
    return s;
}

/// Rectangle b (along y) x h (along z) centred at (yc, zc).
inline std::vector<std::pair<double, double>> Rectangle(double b, double h, double yc = 0.0, double zc = 0.0)
{
    return {{yc - b / 2, zc - h / 2}, {yc + b / 2, zc - h / 2}, {yc + b / 2, zc + h / 2}, {yc - b / 2, zc + h / 2}};
}

/// Doubly symmetric I section of height h, flange width b, web t_w and flange t_f (no fillets),
/// centred at the origin, web along z.
inline std::vector<std::pair<double, double>> I_Section(double h, double b, double t_w, double t_f)
{
    const double y1 = b / 2, y2 = t_w / 2, z1 = h / 2, z2 = h / 2 - t_f;
    return {{-y1, -z1}, {y1, -z1}, {y1, -z2}, {y2, -z2}, {y2, z2},   {y1, z2},
            {y1, z1},   {-y1, z1}, {-y1, z2}, {-y2, z2}, {-y2, -z2}, {-y1, -z2}};
}

} // namespace strain_plane_test
