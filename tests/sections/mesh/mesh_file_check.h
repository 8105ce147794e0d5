#pragma once
// Reading a mesh file back and checking it as a whole: every triangle counter-clockwise, every inner edge shared
// by exactly two triangles in opposite directions, the boundary edges forming the region's outline, and the
// triangles summing to a given area; the quality of the worst element.

#include <string>
#include <vector>

namespace mesh_test {

struct MESH_FILE
{
    struct NODE
    {
        int number = 0;
        double x = 0.0, y = 0.0;
    };
    struct ELEMENT
    {
        int number = 0;
        int node[3] = {};
        int area = 0;
    };
    std::vector<NODE> nodes;
    std::vector<ELEMENT> elements;
    bool read = false;
};

MESH_FILE Read_Mesh_File(const std::string& path);

struct MESH_SUMMARY
{
    std::string fault; ///< empty when the mesh is conforming and counter-clockwise
    double area = 0.0; ///< sum of the element areas
    double boundary_length = 0.0;
    double worst_quality = 0.0;  ///< smallest 2·A / Σ edge², 0.2887 for an equilateral triangle
    double smallest_angle = 0.0; ///< degrees
};

MESH_SUMMARY Check_Mesh(const MESH_FILE& mesh);

/// The length of the element edges that lie on the segment (each edge counted once).
double Edge_Length_on_Segment(const MESH_FILE& mesh, double x1, double y1, double x2, double y2);

/// Twice the area of the polygon through the nodes within 1e-5 of the circle, taken in the order of their angle.
double Polygon_Area_of_Nodes_on_Circle(const MESH_FILE& mesh, double cx, double cy, double r);

/// Writes the mesh as a PNG of about size pixels (for a look by eye).
void Write_Mesh_Picture(const MESH_FILE& mesh, const std::string& path, int size);
/// The same, of the window (x0, y0)-(x1, y1) only.
void Write_Mesh_Picture(const MESH_FILE& mesh, const std::string& path, int size, double x0, double y0, double x1,
                        double y1);

} // namespace mesh_test
