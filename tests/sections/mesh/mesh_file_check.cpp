// Reading and checking mesh files in the tests, and their pictures.

#include "mesh_file_check.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace mesh_test {

// Reads a mesh file into memory, checks it as a whole, measures parts of it and draws it. The
// reader returns the records it could parse and sets the read flag only after both tables came in
// complete. The checker first establishes that node numbers run 1, 2, 3 ..., so that number - 1 is
// the index. The measuring and drawing functions use that index directly without a test of their
// own, so they need a mesh whose numbering and node references hold.
MESH_FILE Read_Mesh_File(const std::string& path)
{
    MESH_FILE mesh;
    std::ifstream in(path);
    std::string word;
    int n = 0;
    if (!(in >> word >> n) || word != "NODES") {
        return mesh;
    }
    for (int i = 0; i < n; ++i) {
        MESH_FILE::NODE node;
        if (!(in >> node.number >> node.x >> node.y)) {
            return mesh;
        }
        mesh.nodes.push_back(node);
    }
    if (!(in >> word >> n) || word != "ELEMENTS") {
        return mesh;
    }
    for (int i = 0; i < n; ++i) {
        MESH_FILE::ELEMENT e;
        if (!(in >> e.number >> e.node[0] >> e.node[1] >> e.node[2] >> e.area)) {
            return mesh;
        }
        mesh.elements.push_back(e);
    }
    mesh.read = true;
    return mesh;
}

MESH_SUMMARY Check_Mesh(const MESH_FILE& mesh)
{
    // The first fault ends the check, so the other values then cover only the elements seen so
    // far. The two minima start above what a triangle can reach; a mesh without elements keeps
    // these start values and reports no fault.
    MESH_SUMMARY s;
    s.worst_quality = 1.0;
    s.smallest_angle = 180.0;
    const auto node = [&](int number) -> const MESH_FILE::NODE* {
        if (number < 1 || number > static_cast<int>(mesh.nodes.size())) {
            return nullptr;
        }
        return &mesh.nodes[static_cast<std::size_t>(number - 1)];
    };
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
        if (mesh.nodes[i].number != static_cast<int>(i) + 1) {
            s.fault = "nodes not numbered 1, 2, 3 ...";
            return s;
        }
    }
    std::map<std::pair<int, int>, int> directed;
    for (const auto& e : mesh.elements) {
        const MESH_FILE::NODE* p[3] = {node(e.node[0]), node(e.node[1]), node(e.node[2])};
        if (p[0] == nullptr || p[1] == nullptr || p[2] == nullptr) {
            s.fault = "element " + std::to_string(e.number) + " names an unknown node";
            return s;
        }
        // Half the cross product of two sides, positive when the nodes run counter-clockwise.
        const double a = 0.5 * ((p[1]->x - p[0]->x) * (p[2]->y - p[0]->y) - (p[2]->x - p[0]->x) * (p[1]->y - p[0]->y));
        // Written as a negated comparison so that a NaN area is rejected too, along with zero and
        // negative ones.
        if (!(a > 0.0)) {
            s.fault = "element " + std::to_string(e.number) + " is not counter-clockwise";
            return s;
        }
        s.area += a;
        double squares = 0.0;
        for (int k = 0; k < 3; ++k) {
            const auto* u = p[k];
            const auto* v = p[(k + 1) % 3];
            const auto* w = p[(k + 2) % 3];
            squares += (v->x - u->x) * (v->x - u->x) + (v->y - u->y) * (v->y - u->y);
            const double ax = v->x - u->x, ay = v->y - u->y, bx = w->x - u->x, by = w->y - u->y;
            // With the cross product as first argument and the dot product as second, atan2 gives
            // 0 to 180 degrees, obtuse angles included, without normalising the sides.
            const double angle = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * 180.0 / std::numbers::pi;
            s.smallest_angle = std::min(s.smallest_angle, angle);
            // Neighbours that both run counter-clockwise pass their common edge in opposite
            // directions, so a second use in the same direction means two elements on the same
            // side of it.
            if (++directed[{e.node[k], e.node[(k + 1) % 3]}] > 1) {
                s.fault = "edge " + std::to_string(e.node[k]) + "-" + std::to_string(e.node[(k + 1) % 3]) +
                          " is used twice in one direction: elements overlap";
                return s;
            }
        }
        // A right triangle with legs 1 has a = 0.5 and squares = 1 + 2 + 1 = 4, which gives 0.25.
        s.worst_quality = std::min(s.worst_quality, 2.0 * a / squares);
    }
    // An edge without its reverse lies on the boundary; around every node the boundary edges must pair up
    // (as many leave as arrive), so that they form closed loops.
    std::map<int, int> balance;
    for (const auto& [edge, count] : directed) {
        // Edges of holes have no reverse either, so their outlines add to the boundary length.
        if (directed.count({edge.second, edge.first}) == 0) {
            ++balance[edge.first];
            --balance[edge.second];
            const auto* a = node(edge.first);
            const auto* b = node(edge.second);
            s.boundary_length += std::hypot(b->x - a->x, b->y - a->y);
        }
    }
    for (const auto& [number, b] : balance) {
        if (b != 0) {
            s.fault = "the boundary is not closed at node " + std::to_string(number);
            return s;
        }
    }
    return s;
}

double Edge_Length_on_Segment(const MESH_FILE& mesh, double x1, double y1, double x2, double y2)
{
    // The segment must have a length, because both distances below are divided by it.
    const double l = std::hypot(x2 - x1, y2 - y1);
    const auto on = [&](const MESH_FILE::NODE& n) {
        const double cross = ((x2 - x1) * (n.y - y1) - (y2 - y1) * (n.x - x1)) / l;
        const double along = ((x2 - x1) * (n.x - x1) + (y2 - y1) * (n.y - y1)) / l;
        // For the segment (6, 0)-(8, 2) the node (7, 1) gives cross = 0 and along = 4/2.828 =
        // 1.414, so it lies on it; the tolerance admits both end points.
        return std::fabs(cross) < 1e-9 && along > -1e-9 && along < l + 1e-9;
    };
    std::map<std::pair<int, int>, double> edges;
    for (const auto& e : mesh.elements) {
        for (int k = 0; k < 3; ++k) {
            const int a = e.node[k], b = e.node[(k + 1) % 3];
            const auto& p = mesh.nodes[static_cast<std::size_t>(a - 1)];
            const auto& q = mesh.nodes[static_cast<std::size_t>(b - 1)];
            if (on(p) && on(q)) {
                // The smaller number comes first in the key, so 4-7 and 7-4 from two neighbours
                // fill one entry and the edge counts once.
                edges[{std::min(a, b), std::max(a, b)}] = std::hypot(q.x - p.x, q.y - p.y);
            }
        }
    }
    double sum = 0.0;
    for (const auto& [edge, length] : edges) {
        sum += length;
    }
    return sum;
}

double Polygon_Area_of_Nodes_on_Circle(const MESH_FILE& mesh, double cx, double cy, double r)
{
    std::vector<std::pair<double, const MESH_FILE::NODE*>> on;
    for (const auto& n : mesh.nodes) {
        if (std::fabs(std::hypot(n.x - cx, n.y - cy) - r) < 1e-5) { // the file holds six decimals
            on.push_back({std::atan2(n.y - cy, n.x - cx), &n});
        }
    }
    // Sorting by angle puts the nodes in counter-clockwise order, which the cross products below
    // need to add up to a positive area.
    std::sort(on.begin(), on.end());
    double twice = 0.0;
    for (std::size_t i = 0; i < on.size(); ++i) {
        const auto* p = on[i].second;
        // The modulo joins the last node to the first. Four nodes at the axes of a circle of
        // radius 2 give 4 · 4 = 16, twice the area 8; fewer than three nodes give 0.
        const auto* q = on[(i + 1) % on.size()].second;
        twice += (p->x - cx) * (q->y - cy) - (q->x - cx) * (p->y - cy);
    }
    return twice;
}

void Write_Mesh_Picture(const MESH_FILE& mesh, const std::string& path, int size)
{
    // Without nodes the bounds below would keep their start values, so no picture is written.
    if (mesh.nodes.empty()) {
        return;
    }
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto& n : mesh.nodes) {
        x0 = std::min(x0, n.x), x1 = std::max(x1, n.x), y0 = std::min(y0, n.y), y1 = std::max(y1, n.y);
    }
    Write_Mesh_Picture(mesh, path, size, x0, y0, x1, y1);
}

void Write_Mesh_Picture(const MESH_FILE& mesh, const std::string& path, int size, double x0, double y0, double x1,
                        double y1)
{
    const double margin = 10.0;
    // The longer side of the window fills the size less both margins: 600 pixels for a 10 x 10
    // window give a scale of 58 and an image 601 pixels wide. The window must have an extent in at
    // least one direction.
    const double scale = (size - 2 * margin) / std::max(x1 - x0, y1 - y0);
    const int w = static_cast<int>((x1 - x0) * scale + 2 * margin) + 1;
    const int h = static_cast<int>((y1 - y0) * scale + 2 * margin) + 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.7);
    for (const auto& e : mesh.elements) {
        for (int k = 0; k < 3; ++k) {
            const auto& n = mesh.nodes[static_cast<std::size_t>(e.node[k] - 1)];
            // Image rows count downward while y in the mesh grows upward, hence the subtraction
            // from the height.
            const double x = margin + (n.x - x0) * scale, y = h - margin - (n.y - y0) * scale;
            k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.85, 0.89, 0.95);
        // The path is kept after filling so that the outline can be stroked from it.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.35);
        cairo_stroke(cr);
    }
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace mesh_test
