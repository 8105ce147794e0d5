// The section region from the exchange file's polygons: outer contours and holes with straight and arc edges,
// near points merged, holes assigned to the contour that holds them, every contour written in the direction the
// mesh generator needs.

#include "sections/mesh/section_fe_exchange.h"

#include "base/file_copy.h"
#include "base/text_stream.h"
#include "exchange/quoted_strings.h"
#include "host/screen/input.h"
#include "sections/mesh/mesh_generator.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace mesh {

namespace {

enum POLYGON_KIND : int
{
    Outer_Contour = 1, ///< every other kind is a hole
};

/// Points of a ring closer than 0.01 are one point.
constexpr double Merge_Distance_Squared = 1.0e-4;
/// The containment test works on a grid of 1/1000 unit.
constexpr double Containment_Grid = 1000.0;
/// An arc gets one polygon segment per 5 degrees of its central angle, at least two.
constexpr double Arc_Segments_per_Degree = 0.2;

struct FILE_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;

/// The polygon points of the arc from a ring point to the next, both ends included.
struct SECTION_ARC
{
    std::vector<double> y, z;
};

struct SECTION_POLYGON_POINT
{
    int number = 0;
    int index = 0; ///< position in the "POINTS" block written
    double y = 0.0, z = 0.0;
    double bulge = 0.0; ///< of the arc to the next point of the ring, 0 straight
    SECTION_ARC arc;    ///< empty for a straight edge
};

struct SECTION_POLYGON
{
    int kind = 0;
    std::string name;
    std::vector<SECTION_POLYGON_POINT> points; ///< a closed ring
};

/// The name between the quote bytes; empty (and nothing read but blanks) when no quote follows.
std::string Read_Polygon_Name(std::FILE* file)
{
    const int next = Skip_White_Space(file);
    if (next == EOF) {
        return {};
    }
    std::ungetc(next, file);
    if (next != Quote_Open) {
        return {};
    }
    char name[Quoted_String_Buffer_Size] = {};
    Read_Quoted_String(file, name);
    return name;
}

int Read_Polygons(std::FILE* file, std::vector<SECTION_POLYGON>* polygons)
{
    if (Find_Keyword_in_File("NEWPOLYS", file, nullptr) == 0) {
        return Polygons_Missing;
    }
    for (;;) {
        SECTION_POLYGON polygon;
        int count = 0;
        if (std::fscanf(file, "%d", &polygon.kind) != 1 || polygon.kind < 0) {
            return Section_FE_Done;
        }
        int unused = 0;
        if (std::fscanf(file, "%d", &count) != 1 || count < 0) {
            return Polygons_Bad_Record;
        }
        polygon.name = Read_Polygon_Name(file);
        if (std::fscanf(file, "%d", &unused) != 1) {
            return Polygons_Bad_Record;
        }
        for (int i = 0; i < count; ++i) {
            SECTION_POLYGON_POINT p;
            if (std::fscanf(file, "%d %lf %lf %lf %d", &p.number, &p.y, &p.z, &p.bulge, &unused) != 5 ||
                !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(p.bulge)) {
                return Polygons_Bad_Record;
            }
            polygon.points.push_back(p);
        }
        polygons->push_back(std::move(polygon));
    }
}

/// Drops each point that lies within 0.01 of its successor (the last point's successor is the first).
void Merge_Near_Points(SECTION_POLYGON& polygon)
{
    auto& ring = polygon.points;
    for (std::size_t i = 0; i < ring.size() && ring.size() > 1;) {
        const auto& p = ring[i];
        const auto& q = ring[(i + 1) % ring.size()];
        if ((q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z) < Merge_Distance_Squared) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

/// The arc from the point to the next: its polygon points, pushed slightly outward so that the polygon keeps
/// about the arc's area. False for an arc whose end points coincide.
bool Calc_Arc_Points(SECTION_POLYGON_POINT& p1, const SECTION_POLYGON_POINT& p2)
{
    const double c = std::hypot(p2.y - p1.y, p2.z - p1.z);
    if (c == 0.0) {
        return false;
    }
    const double my = 0.5 * (p1.y + p2.y), mz = 0.5 * (p1.z + p2.z);
    const double ny = (p1.z - p2.z) / c, nz = (p2.y - p1.y) / c;
    const double s = p1.bulge * c;
    const double r = (4.0 * s * s + c * c) / (8.0 * s);
    double angle = 2.0 * std::atan2(0.5 * c, r - s);
    if (s < 0.0) {
        angle = 2.0 * std::numbers::pi - angle;
    }
    const double cy = my + ny * (s - r), cz = mz + nz * (s - r);
    const int k = std::max(1, static_cast<int>(Arc_Segments_per_Degree * angle * 180.0 / std::numbers::pi + 1.0));
    const double step = (s > 0.0 ? -1.0 : 1.0) * angle / (k + 1);
    // A chord of angle Δ at the radius scaled by (1 + Δ/sin Δ)/2 cuts off as much as it adds.
    const double scale = 0.5 * (1.0 + step / std::sin(step));
    p1.arc.y = {p1.y};
    p1.arc.z = {p1.z};
    double u = (p1.y - cy) * scale, v = (p1.z - cz) * scale;
    for (int i = 0; i < k; ++i) {
        const double turned = u * std::cos(step) - v * std::sin(step);
        v = u * std::sin(step) + v * std::cos(step);
        u = turned;
        p1.arc.y.push_back(cy + u);
        p1.arc.z.push_back(cz + v);
    }
    p1.arc.y.push_back(p2.y);
    p1.arc.z.push_back(p2.z);
    return true;
}

/// All ring points with the arc points (an arc's points but its last stand for its point).
void Collect_Polygon_Points(const SECTION_POLYGON& polygon, std::vector<double>* y, std::vector<double>* z)
{
    for (const auto& p : polygon.points) {
        if (p.arc.y.empty()) {
            y->push_back(p.y);
            z->push_back(p.z);
        } else {
            y->insert(y->end(), p.arc.y.begin(), p.arc.y.end() - 1);
            z->insert(z->end(), p.arc.z.begin(), p.arc.z.end() - 1);
        }
    }
}

/// Twice the signed area of the ring with its arc points, positive counter-clockwise.
double Calc_Polygon_Area2(const SECTION_POLYGON& polygon)
{
    std::vector<double> y, z;
    Collect_Polygon_Points(polygon, &y, &z);
    double twice = 0.0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const std::size_t j = (i + 1) % y.size();
        twice += y[i] * z[j] - y[j] * z[i];
    }
    return twice;
}

/// Whether the point lies inside the ring on the grid of 1/1000: a point within one grid unit of a vertex is not.
bool Is_inside_Ring(const std::vector<double>& ry, const std::vector<double>& rz, double y, double z)
{
    const auto grid = [](double v) { return std::trunc(Containment_Grid * v); };
    const double xq = grid(y), yq = grid(z) + 0.5;
    int crossings = 0;
    const std::size_t n = ry.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t from = (k + n - 1) % n; // the edges from the last point to the first, then in order
        const double x1 = grid(ry[from]), y1 = grid(rz[from]), x2 = grid(ry[k]), y2 = grid(rz[k]);
        if (std::fabs(xq - x1) <= 1.0 && std::fabs(yq - 0.5 - y1) <= 1.0) {
            return false;
        }
        if ((y1 < yq) != (y2 < yq) && xq > x1 + (yq - y1) * (x2 - x1) / (y2 - y1)) {
            ++crossings;
        }
    }
    return crossings % 2 == 1;
}

bool Contains(const SECTION_POLYGON& outer, const SECTION_POLYGON& hole)
{
    std::vector<double> oy, oz, hy, hz;
    Collect_Polygon_Points(outer, &oy, &oz);
    Collect_Polygon_Points(hole, &hy, &hz);
    for (std::size_t i = 0; i < hy.size(); ++i) {
        if (!Is_inside_Ring(oy, oz, hy[i], hz[i])) {
            return false;
        }
    }
    return !hy.empty();
}

/// The ring's lines: forward with direction 0, or backward (first point, last, …) with direction 1.
void Write_Contour_Lines(std::FILE* file, const SECTION_POLYGON& polygon, bool forward)
{
    const auto& ring = polygon.points;
    const std::size_t n = ring.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = forward ? k : (n - k) % n;
        std::fprintf(file, "  %d %d\n", ring[i].index, forward ? 0 : 1);
    }
}

int Write_Region_File(const char* path, const std::vector<SECTION_POLYGON>& polygons)
{
    FILE_HANDLE file(std::fopen(path, "wb"));
    if (file == nullptr) {
        return Polygons_File_Not_Created;
    }
    int total = 0;
    for (const auto& polygon : polygons) {
        total += static_cast<int>(polygon.points.size());
    }
    std::fprintf(file.get(), "\nPOINTS %d\n", total);
    for (const auto& polygon : polygons) {
        for (const auto& p : polygon.points) {
            std::fprintf(file.get(), " %d %f %f\n", p.index + 1, p.y, p.z);
        }
    }
    std::fprintf(file.get(), "\nLINES %d\n", total);
    for (const auto& polygon : polygons) {
        const std::size_t n = polygon.points.size();
        for (std::size_t k = 0; k < n; ++k) {
            const auto& p = polygon.points[k];
            std::fprintf(file.get(), " %d %d %d %f\n", p.index + 1, p.index, polygon.points[(k + 1) % n].index,
                         p.bulge);
        }
    }
    // Every hole belongs to the last outer contour in the file that holds all of its points.
    std::vector<std::vector<const SECTION_POLYGON*>> holes(polygons.size());
    for (const auto& hole : polygons) {
        if (hole.kind == Outer_Contour) {
            continue;
        }
        for (std::size_t g = polygons.size(); g-- > 0;) {
            if (polygons[g].kind == Outer_Contour && Contains(polygons[g], hole)) {
                holes[g].push_back(&hole);
                break;
            }
        }
    }
    int outer_count = 0;
    for (const auto& polygon : polygons) {
        outer_count += polygon.kind == Outer_Contour ? 1 : 0;
    }
    std::fprintf(file.get(), "\nAREAS %d\n", outer_count);
    int number = 0;
    for (std::size_t g = 0; g < polygons.size(); ++g) {
        const SECTION_POLYGON& outer = polygons[g];
        if (outer.kind != Outer_Contour) {
            continue;
        }
        std::fprintf(file.get(), " %d %d %d 0 0 0\n", ++number, static_cast<int>(outer.points.size()),
                     static_cast<int>(holes[g].size()));
        Write_Contour_Lines(file.get(), outer, Calc_Polygon_Area2(outer) > 0.0);
        for (const SECTION_POLYGON* hole : holes[g]) {
            std::fprintf(file.get(), " %d\n", static_cast<int>(hole->points.size()));
            Write_Contour_Lines(file.get(), *hole, Calc_Polygon_Area2(*hole) < 0.0);
        }
    }
    return std::fclose(file.release()) == 0 ? Section_FE_Done : Polygons_File_Not_Created;
}

} // namespace

int Write_Polygon_Region(std::FILE* file)
{
    Read_Section_Values(file);
    std::vector<SECTION_POLYGON> polygons;
    if (const int status = Read_Polygons(file, &polygons); status != Section_FE_Done) {
        return status;
    }
    int index = 0;
    for (auto& polygon : polygons) {
        Merge_Near_Points(polygon);
        const std::size_t n = polygon.points.size();
        for (std::size_t k = 0; k < n; ++k) {
            auto& p = polygon.points[k];
            p.index = index++;
            if (p.bulge != 0.0 && !Calc_Arc_Points(p, polygon.points[(k + 1) % n])) {
                return Polygons_Bad_Record;
            }
        }
    }
    const std::string net = Section_FE_File(Analysis_Mesh_File);
    const std::string ref = Section_FE_File(Reference_Mesh_File);
    if (const int status = Write_Region_File(net.c_str(), polygons); status != Section_FE_Done) {
        return status;
    }
    if (Copy_File_Replacing(net.c_str(), ref.c_str(), 0) == 0) {
        return Polygons_File_Not_Created;
    }
    const int display = getkeymask() == MODIFIER_CONTROL ? 1 : 0;
    const bool reference = Generate_Net(ref.c_str(), Reference_Mesh_Size, 0) == Net_Written;
    const bool analysis = Generate_Net(net.c_str(), Analysis_Mesh_Size(Reference_Mesh_Size), display) == Net_Written;
    return reference && analysis ? Section_FE_Done : Polygons_Mesh_Failed;
}

} // namespace mesh
