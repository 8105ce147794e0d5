// Writers of the outline polygon set: picture records, the extruded member solid, and a dump of the work lists.

#include "sections/profiles/outline_polygons.h"

#include <algorithm>
#include <cstdio>

namespace outline {
namespace {

// Scales the section offsets and also the directions written with the faces, so a normal in the
// output is not of unit length. The start and end points are added as given.
constexpr double Model_Scale = 0.01; ///< section coordinates (cm) to member coordinates (m)
constexpr int Bridge_Flag = 999;     ///< first vertex after a bridge into or out of a hole

struct PICTURE_FIT
{
    double x1 = 0.0, y1 = 0.0, scale = 0.0;
};

// Maps y_max to x1 and z_max to y1, so both section axes run against the picture axes. The format
// must take exactly two doubles.
void Write_Picture_Point(FILE* file, const PICTURE_FIT& fit, const OUTLINE_POINT& p, const char* format)
{
    const auto& set = Outline_Polygon_Set;
    std::fprintf(file, format, fit.x1 + fit.scale * (set.y_max - p.y), fit.y1 + fit.scale * (set.z_max - p.z));
}

void Plot_Loop(FILE* file, const PICTURE_FIT& fit, const OUTLINE_LOOP& loop)
{
    // The closing point repeats the first and is left out; the modulo below joins the last point
    // back to the first.
    const int n = std::min(loop.edge_count, int(loop.points.size()));
    std::fprintf(file, " 60\n 18 %d\n", n);
    for (int k = 0; k < n; ++k)
        Write_Picture_Point(file, fit, loop.points[k], " %f %f\n");
    std::fputs(" 61\n 50 0 0 0\n 60\n", file);
    for (int k = 0; k < n; ++k) {
        Write_Picture_Point(file, fit, loop.points[k], "1 %f %f");
        Write_Picture_Point(file, fit, loop.points[(k + 1) % n], " %f %f\n");
    }
}

struct VECTOR_3
{
    double x = 0.0, y = 0.0, z = 0.0;
};

VECTOR_3 Section_Point(const double base[3], const AXIS_FRAME& frame, const OUTLINE_POINT& p)
{
    return {base[0] + Model_Scale * (p.y * frame.e_y[0] + p.z * frame.e_z[0]),
            base[1] + Model_Scale * (p.y * frame.e_y[1] + p.z * frame.e_z[1]),
            base[2] + Model_Scale * (p.y * frame.e_y[2] + p.z * frame.e_z[2])};
}

void Write_Vertex(FILE* file, int flag, const VECTOR_3& v, const VECTOR_3& direction)
{
    std::fprintf(file, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, v.x, v.y, v.z, direction.x, direction.y,
                 direction.z);
}

// Sweeps each edge of a closed loop from start to end as one four-sided face. Holes run clockwise,
// so the same right turn of the edge points into their void, and one rule serves both kinds of
// loop.
void Write_Side_Faces(FILE* file, const OUTLINE_LOOP& loop, int colour, const double start[3], const double end[3],
                      const AXIS_FRAME& frame)
{
    for (int k = 0; k + 1 < int(loop.points.size()); ++k) {
        const OUTLINE_POINT &p = loop.points[k], &q = loop.points[k + 1];
        // Outward normal of an edge of a counter-clockwise loop: the edge direction turned to the right.
        const double ny = q.z - p.z, nz = -(q.y - p.y);
        std::fprintf(file, "4 %d 1\n", colour);
        // The normal is as long as the edge after scaling: from (0, 0) to (10, 0), ny = 0 and nz =
        // -10 give (0, 0, -0.1) in the default frame.
        std::fprintf(file, "%.5f %.5f %.5f\n", Model_Scale * (ny * frame.e_y[0] + nz * frame.e_z[0]),
                     Model_Scale * (ny * frame.e_y[1] + nz * frame.e_z[1]),
                     Model_Scale * (ny * frame.e_y[2] + nz * frame.e_z[2]));
        const VECTOR_3 zero{};
        // The corners go round the face, p and q at the start, then q and p at the end; swapping
        // one pair would make the face cross itself.
        Write_Vertex(file, 0, Section_Point(start, frame, p), zero);
        Write_Vertex(file, 0, Section_Point(start, frame, q), zero);
        Write_Vertex(file, 0, Section_Point(end, frame, q), zero);
        Write_Vertex(file, 0, Section_Point(end, frame, p), zero);
    }
}

// Writes a polygon with its holes as one vertex chain, each hole reached from the outer loop and
// left again over a bridge. The sign turns only the normal; the vertex order is the same at both
// ends.
void Write_End_Face(FILE* file, const OUTLINE_POLYGON& polygon, int colour, const double base[3], double sign,
                    const AXIS_FRAME& frame)
{
    const auto& loops = Outline_Polygon_Set.loops;
    // The count precedes the vertices and must match the lines written below. A square with a
    // square hole has 5 + 5 stored points, 2 bridge vertices and the final vertex: 13.
    int count = 1;
    for (int index : polygon.loops)
        count += int(loops[index].points.size());
    count += 2 * polygon.hole_count;
    std::fprintf(file, "%d %d 0\n", count, colour);
    std::fprintf(file, "%.5f %.5f %.5f\n", sign * Model_Scale * frame.e_x[0], sign * Model_Scale * frame.e_x[1],
                 sign * Model_Scale * frame.e_x[2]);
    const VECTOR_3 in_plane{Model_Scale * frame.e_y[0], Model_Scale * frame.e_y[1], Model_Scale * frame.e_y[2]};
    const VECTOR_3 zero{};
    const OUTLINE_LOOP& outer = loops[polygon.loops.front()];
    for (const OUTLINE_POINT& p : outer.points)
        Write_Vertex(file, 1, Section_Point(base, frame, p), in_plane);
    for (std::size_t h = 1; h < polygon.loops.size(); ++h) {
        const OUTLINE_LOOP& hole = loops[polygon.loops[h]];
        Write_Vertex(file, 0, Section_Point(base, frame, hole.points.front()), zero); // bridge in
        for (std::size_t k = 0; k < hole.points.size(); ++k)
            Write_Vertex(file, k == 0 ? Bridge_Flag : 1, Section_Point(base, frame, hole.points[k]), in_plane);
        Write_Vertex(file, 0, Section_Point(base, frame, outer.points.front()), zero); // bridge back
    }
    // Written for a polygon without holes too; it is the 1 that the count starts from.
    Write_Vertex(file, Bridge_Flag, Section_Point(base, frame, outer.points.front()), in_plane);
}

} // namespace

void Plot_Outline_Polygons(FILE* file, double x1, double y1, double x2, double y2)
{
    const auto& set = Outline_Polygon_Set;
    const double dy = set.y_max - set.y_min, dz = set.z_max - set.z_min;
    // The negated comparisons also reject NaN, and they keep zero extents out of the divisions
    // below.
    if (file == nullptr || set.polygons.empty() || !(dy > 0.0) || !(dz > 0.0) || !(x2 > x1) || !(y2 > y1))
        return;
    // One scale for both directions keeps the proportions: extents 20 by 50 in a box of 100 by 100
    // allow 5 and 2, so 2 is used.
    const PICTURE_FIT fit{x1, y1, std::min((x2 - x1) / dy, (y2 - y1) / dz)};
    std::fputs(" 4 2\n", file);
    for (const OUTLINE_POLYGON& polygon : set.polygons) {
        std::fputs(" 61\n 50 104 156 104\n 59\n 20 33\n", file);
        // The outer loop is first in the list; the white holes must be painted after its fill or
        // it would cover them.
        for (std::size_t n = 0; n < polygon.loops.size(); ++n) {
            if (n > 0)
                std::fputs(" 61\n 50 255 255 255\n 59\n 20  0\n", file); // holes filled white
            Plot_Loop(file, fit, set.loops[polygon.loops[n]]);
        }
    }
}

// Form_Outline_Polygons clears the work lists, so after it only the dashed line is printed.
void Dump_Work_Polygons()
{
    const auto& lists = Outline_Polygon_Set.work_lists;
    std::fputs("---------------------------------------------------------\n", stdout);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::printf("TMP POLY %d:\n", int(i));
        for (std::size_t k = 0; k < lists[i].size(); ++k)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", int(k), lists[i][k].y, lists[i][k].z, lists[i][k].arc);
    }
}

int Write_Member_Surface_Model(SHEET_LINE_MODEL* model, FILE* file, int colour, int mode, const double start[3],
                               const double end[3], const AXIS_FRAME& frame)
{
    // A null model writes the set as it stands. Otherwise the set is rebuilt before the stream is
    // checked, so it changes even when nothing is written.
    if (model != nullptr)
        Build_Outline_Polygons(model, mode);
    const auto& set = Outline_Polygon_Set;
    if (file == nullptr || start == nullptr || end == nullptr || set.polygons.empty())
        return 0;
    for (const OUTLINE_POLYGON& polygon : set.polygons) {
        for (int index : polygon.loops)
            Write_Side_Faces(file, set.loops[index], colour, start, end, frame);
    }
    // The signs turn the end normals away from the body, provided that e_x points from start to
    // end.
    for (const OUTLINE_POLYGON& polygon : set.polygons)
        Write_End_Face(file, polygon, colour, start, -1.0, frame);
    for (const OUTLINE_POLYGON& polygon : set.polygons)
        Write_End_Face(file, polygon, colour, end, 1.0, frame);
    return 1;
}

} // namespace outline
