// Editor sections as sheet-line models, line and polygon caches, the screen picture and the member solid.

#include "sections/profiles/editor_section_geometry.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

/// Counts above this in a section's blocks are refused (nodes, lines, points of a polygon).
constexpr int Max_Items = 10000;
// Scales the sum of two perpendicular unit vectors, whose length is √2, back to length 1.
constexpr double Diagonal = 0.7071067811865475; ///< 1/√2
/// A corner whose bisector is shorter than this (squared) is taken as straight.
constexpr double Straight_Corner = 0.04;
/// The rise of an arc edge is at least this share of its chord.
constexpr double Min_Rise = 0.00001;

// Coordinates are held after the centroid has been subtracted, so users of the cache must not
// shift them again.
struct CACHED_NODE
{
    int id = 0;
    double y = 0.0, z = 0.0;
};

// The indices point into LINE_CACHE::nodes and are not the node ids of the block. The loader
// refuses a line whose ids are not found, so both can be used without another range check.
struct CACHED_LINE
{
    int id = 0;
    double t = 0.0;
    int a = 0, b = 0; ///< node indices
};

// A null section marks an empty cache. The address is compared and not the content, and it is set
// last, once all nodes and lines have been read.
struct LINE_CACHE
{
    const EDITOR_SECTION* section = nullptr;
    std::vector<CACHED_NODE> nodes;
    std::vector<CACHED_LINE> lines;
};

// The arc value belongs to the edge from this point to the next, as rise divided by chord; 0 is a
// straight edge. Once Replace_Arcs has run, all arc values of the polygon are 0.
struct POLYGON_POINT
{
    double y = 0.0, z = 0.0, arc = 0.0;
};

struct POLYGON_CACHE
{
    const EDITOR_SECTION* section = nullptr;
    std::vector<std::vector<POLYGON_POINT>> polygons;
};

// Both caches are replaced as a whole by their load functions. Pointers into them, as Cached_Line
// and Cached_Polygon hand out, must not be kept across a load.
LINE_CACHE Lines;
POLYGON_CACHE Polygons;

// Takes no section: it continues from the block last found, so a second Find_Editor_Section_Block
// between two reads changes what comes next. The result of the read is not tested here; callers
// notice the end by the number of values sscanf converts.
std::string Next_Line()
{
    std::string line;
    Next_Editor_Section_Line(&line);
    return line;
}

// Both values are set to 0 first and the return values are ignored, so a key that is missing
// leaves its coordinate unshifted.
void Centroid_of(const EDITOR_SECTION* section, double& e_y, double& e_z)
{
    e_y = e_z = 0.0;
    Get_Editor_Section_Value(section, ".EY_", &e_y);
    Get_Editor_Section_Value(section, ".EZ_", &e_z);
}

/// The NODES block shifted by the centroid; false when missing, too long or unreadable.
bool Read_Nodes(const EDITOR_SECTION* section, double e_y, double e_z, std::vector<CACHED_NODE>& nodes)
{
    int count = 0;
    // The count comes from the section's text and sizes the vector below, so it is bounded before
    // anything is allocated.
    if (Find_Editor_Section_Block(section, "NODES", &count) == 0 || count < 0 || count > Max_Items) {
        return false;
    }
    nodes.assign(static_cast<std::size_t>(count), CACHED_NODE{});
    for (CACHED_NODE& node : nodes) {
        // All three values are needed. A bad row ends the reading with the vector partly filled;
        // callers drop it when they get false.
        if (std::sscanf(Next_Line().c_str(), "%d%lf%lf", &node.id, &node.y, &node.z) != 3) {
            return false;
        }
        node.y -= e_y;
        node.z -= e_z;
    }
    return true;
}

// Linear search; with duplicate ids the first node wins. −1 means not found, which one caller
// turns into index 0 and the other into a failed load.
int Index_of(const std::vector<CACHED_NODE>& nodes, int id)
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The defaults matter: id −1 ends the reading loops when nothing could be converted, and the zeros
// stand for fields that a short row leaves out.
struct NEW_LINE
{
    int id = -1, a = 0, b = 0, type = 0;
    double t_a = 0.0, t_b = 0.0, sagitta = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0, angle_1 = 0.0, angle_2 = 0.0;
};

// Reads up to 16 fields, but only the id must be there. The caller has to pass a fresh NEW_LINE
// for each row, otherwise a short row would keep values of the row before it.
bool Read_New_Line(NEW_LINE& l)
{
    int unused = 0, flag = 0;
    const int read = std::sscanf(Next_Line().c_str(), "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &l.id, &l.a, &l.b,
                                 &unused, &unused, &l.t_a, &l.t_b, &l.sagitta, &l.type, &l.r1, &l.r2, &l.r3, &l.r4,
                                 &flag, &l.angle_1, &l.angle_2);
    // False for an empty row (sscanf gives −1), an unreadable one and the negative id that closes
    // the block.
    return read >= 1 && l.id >= 0;
}

// Shared check of the line getters. dy and dz are the full vector from node a to node b, not yet
// of unit length. False for a zero length lets callers divide by length without a test of their
// own.
bool Cached_Line(const EDITOR_SECTION* section, int line, const CACHED_LINE** out, double& dy, double& dz,
                 double& length)
{
    if (section == nullptr || section != Lines.section || line < 0 || line >= static_cast<int>(Lines.lines.size())) {
        return false;
    }
    const CACHED_LINE& l = Lines.lines[static_cast<std::size_t>(line)];
    const CACHED_NODE& a = Lines.nodes[static_cast<std::size_t>(l.a)];
    const CACHED_NODE& b = Lines.nodes[static_cast<std::size_t>(l.b)];
    dy = b.y - a.y;
    dz = b.z - a.z;
    length = std::hypot(dy, dz);
    *out = &l;
    return length > 0.0;
}

// The pointer leads into the cache and holds until Load_Editor_Polygon_Cache next replaces it.
// Null covers a section that is not cached as well as an index out of range.
const std::vector<POLYGON_POINT>* Cached_Polygon(const EDITOR_SECTION* section, int polygon)
{
    if (section == nullptr || section != Polygons.section || polygon < 0 ||
        polygon >= static_cast<int>(Polygons.polygons.size())) {
        return nullptr;
    }
    return &Polygons.polygons[static_cast<std::size_t>(polygon)];
}

/// The chords of an arc edge from p to q: the arc lies left of p→q for a positive arc value (the outline
/// convention), its rise is arc · chord.
std::vector<POLYGON_POINT> Arc_Points(const POLYGON_POINT& p, const POLYGON_POINT& q)
{
    // Example: p (0, 0), q (2, 0), arc 0.5 give chord 2 and rise 1. The centre is then (1, 0),
    // theta is π and n is 15; the eighth point is (1, 1), on the left of p→q.
    const double dy = q.y - p.y, dz = q.z - p.z, c = std::hypot(dy, dz);
    if (c <= 0.0) {
        return {};
    }
    double h = p.arc * c;
    // The centre distance below divides by h, so a tiny rise is lifted to the minimum with its
    // sign kept. The sign decides on which side the arc lies.
    if (std::fabs(h) < Min_Rise * c) {
        h = h < 0.0 ? -Min_Rise * c : Min_Rise * c;
    }
    // The centre on the bisector of the chord, h/2 − c²/(8h) from its middle towards the arc.
    const double ny = -dz / c, nz = dy / c;
    // The distance is 0 for a half circle (h = c/2), negative for a flatter arc, whose centre lies
    // on the far side of the chord, and positive for more than a half circle.
    const double d = h / 2.0 - c * c / (8.0 * h);
    const double cy = (p.y + q.y) / 2.0 + d * ny, cz = (p.z + q.z) / 2.0 + d * nz;
    // The angle the arc spans at its centre; a rise of half the chord gives 4 · atan(1) = π.
    const double theta = 4.0 * std::atan(2.0 * std::fabs(h) / c);
    // At least 3 inner points, otherwise about five per radian: a quarter circle (1.57) gives 7
    // points and 8 chords. As n + 1 exceeds 5 · theta, neighbouring chords turn by less than 0.2
    // radians. Get_Editor_Polygon_Corner therefore takes these inner points as straight, so this
    // factor and Straight_Corner must be changed together.
    const int n = std::max(3, static_cast<int>(5.0 * theta));
    // Turning p about the centre towards q: with the arc on the left of p→q the turn is clockwise in (y, z).
    const double sense = h > 0.0 ? -1.0 : 1.0;
    // n inner points divide the arc into n + 1 chords. The ends p and q are left out because the
    // polygon holds them already.
    const double step = sense * theta / (n + 1);
    const double ry = p.y - cy, rz = p.z - cz;
    std::vector<POLYGON_POINT> points;
    for (int k = 1; k <= n; ++k) {
        const double a = k * step;
        points.push_back({cy + ry * std::cos(a) - rz * std::sin(a), cz + ry * std::sin(a) + rz * std::cos(a), 0.0});
    }
    return points;
}

// Puts the inner points of each arc behind its start point. The result is built apart, because the
// edges are found by index in the unchanged polygon. The last edge runs back to the first point,
// and a single point gives a chord of 0 and so no arc points.
void Replace_Arcs(std::vector<POLYGON_POINT>& polygon)
{
    std::vector<POLYGON_POINT> result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        POLYGON_POINT p = polygon[i];
        const POLYGON_POINT& q = polygon[(i + 1) % polygon.size()];
        const std::vector<POLYGON_POINT> arc = p.arc != 0.0 ? Arc_Points(p, q) : std::vector<POLYGON_POINT>{};
        // Cleared after the arc has been computed, since the point now starts a straight chord.
        p.arc = 0.0;
        result.push_back(p);
        result.insert(result.end(), arc.begin(), arc.end());
    }
    polygon = std::move(result);
}

// The section lies in the (y, z) plane, so the first component, along the member, is 0.
void Set_Vector(double vector[3], double y, double z)
{
    vector[0] = 0.0;
    vector[1] = y;
    vector[2] = z;
}

} // namespace

// Reads NEWLINES twice: first to count the sheet lines, as the model is created with its final
// size, then to fill it. NODES is read in between and gives the node order of the model.
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_of_Editor_Section(const EDITOR_SECTION* section)
{
    if (section == nullptr || Find_Editor_Section_Block(section, "NEWLINES", nullptr) == 0) {
        return nullptr;
    }
    int sheet_lines = 0;
    // Only rows of type 0 count towards the limit. The loop stops one above Max_Items, which the
    // test below then refuses.
    for (NEW_LINE l; Read_New_Line(l) && sheet_lines <= Max_Items; l = NEW_LINE{}) {
        sheet_lines += l.type == 0 ? 1 : 0;
    }
    double e_y = 0.0, e_z = 0.0;
    Centroid_of(section, e_y, e_z);
    std::vector<CACHED_NODE> nodes;
    if (sheet_lines > Max_Items || !Read_Nodes(section, e_y, e_z, nodes)) {
        return nullptr;
    }
    auto model = New_Sheet_Line_Model(static_cast<int>(nodes.size()), sheet_lines);
    if (model == nullptr) {
        return nullptr;
    }
    // Model node i is nodes[i], so the result of Index_of serves directly as a node index of the
    // model.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Set_Sheet_Line_Node(model.get(), static_cast<int>(i), nodes[i].y, nodes[i].z);
    }
    // Reading NODES has moved the reading position, so the block is found anew to start at its
    // first row.
    Find_Editor_Section_Block(section, "NEWLINES", nullptr);
    int n = 0;
    // The bound on n keeps the second pass within the size the model was created with.
    for (NEW_LINE l; n < sheet_lines && Read_New_Line(l); l = NEW_LINE{}) {
        if (l.type != 0) {
            continue;
        }
        const int a = std::max(Index_of(nodes, l.a), 0), b = std::max(Index_of(nodes, l.b), 0);
        // The second and third r values change places on the way into the model: r1, r3, r2, r4.
        // The thicknesses and angles keep the order in which they were read.
        Set_Sheet_Line(model.get(), n++, a, b, l.sagitta, l.t_a, l.t_b, l.angle_1, l.angle_2, l.r1, l.r3, l.r2, l.r4);
    }
    return model;
}

// A hit returns the count without reading anything. Otherwise a local cache is built and moved
// into Lines only when complete, so the getters don't see a half-read section. A section with 0
// lines is cached too and also returns 0.
int Load_Editor_Line_Cache(const EDITOR_SECTION* section)
{
    if (section != nullptr && section == Lines.section) {
        return static_cast<int>(Lines.lines.size());
    }
    // Emptied before reading, so each failure below leaves no section cached and the getters
    // answer 0.
    Lines = LINE_CACHE{};
    double e_y = 0.0, e_z = 0.0;
    Centroid_of(section, e_y, e_z);
    LINE_CACHE cache;
    int count = 0;
    if (section == nullptr || !Read_Nodes(section, e_y, e_z, cache.nodes) ||
        Find_Editor_Section_Block(section, "LINES", &count) == 0 || count < 0 || count > Max_Items) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        CACHED_LINE line;
        int a = 0, b = 0;
        if (std::sscanf(Next_Line().c_str(), "%d%d%d%lf", &line.id, &a, &b, &line.t) != 4) {
            return 0;
        }
        // Ids become indices here. A line with an unknown node fails the whole load, unlike
        // Build_Sheet_Line_Model_of_Editor_Section, which falls back to index 0.
        line.a = Index_of(cache.nodes, a);
        line.b = Index_of(cache.nodes, b);
        if (line.a < 0 || line.b < 0) {
            return 0;
        }
        cache.lines.push_back(line);
    }
    cache.section = section;
    Lines = std::move(cache);
    return static_cast<int>(Lines.lines.size());
}

// Counts the corners without looking at the length, so a line of zero length also gives 4, while
// Get_Editor_Line_Stress_Point returns 0 for it.
int Get_Editor_Line_Point_Count(const EDITOR_SECTION* section, int line)
{
    constexpr int Corners = 4;
    return section != nullptr && section == Lines.section && line >= 0 && line < static_cast<int>(Lines.lines.size())
               ? Corners
               : 0;
}

// Kind n is the outward normal of the plate side from corner n to corner n + 1 of
// Get_Editor_Line_Stress_Point: first side, end face, second side, start face. Example: a line
// from (0, 0) to (3, 4) has d = (0.6, 0.8); kind 0 gives (0.8, −0.6) and kind 2 gives (−0.8, 0.6).
int Get_Editor_Line_Normal(const EDITOR_SECTION* section, int line, int kind, double vector[3])
{
    const CACHED_LINE* l = nullptr;
    double dy = 0.0, dz = 0.0, length = 0.0;
    if (kind < 0 || kind > 4 || vector == nullptr || !Cached_Line(section, line, &l, dy, dz, length)) {
        return 0;
    }
    dy /= length;
    dz /= length;
    switch (kind) {
    case 1:
        Set_Vector(vector, dy, dz);
        break;
    case 2:
        Set_Vector(vector, -dz, dy);
        break;
    case 3:
        Set_Vector(vector, -dy, -dz);
        break;
    default:
        Set_Vector(vector, dz, -dy);
        break;
    }
    return 1;
}

// Example: a line from (0, 0) to (10, 0) with t = 2 has its first side at z = −1. Kind 0 gives the
// point (0, −1) with direction (−0.71, −0.71), kind 2 the point (10, 1) with (0.71, 0.71). Nothing
// is written when 0 is returned.
int Get_Editor_Line_Stress_Point(const EDITOR_SECTION* section, int line, int kind, int* flag, double point[3],
                                 double vector[3])
{
    const CACHED_LINE* l = nullptr;
    double dy = 0.0, dz = 0.0, length = 0.0;
    if (kind < 0 || kind > 4 || point == nullptr || vector == nullptr ||
        !Cached_Line(section, line, &l, dy, dz, length)) {
        return 0;
    }
    dy /= length;
    dz /= length;
    // The first side lies along the normal (d_z, −d_y), the second opposite.
    const double ny = dz, nz = -dy;
    // Going from kind 0 to 3 the corners run once round the plate; kind 4 falls through both tests
    // and repeats corner 0, which closes the loop.
    const bool at_end = kind == 1 || kind == 2;
    const double side = kind == 2 || kind == 3 ? -1.0 : 1.0;
    const CACHED_NODE& node = Lines.nodes[static_cast<std::size_t>(at_end ? l->b : l->a)];
    Set_Vector(point, node.y + side * ny * l->t / 2.0, node.z + side * nz * l->t / 2.0);
    // Diagonally out of the plate at the corner: outwards along the line and to the corner's side.
    const double along = at_end ? 1.0 : -1.0;
    // The line direction and the normal are perpendicular unit vectors, so their signed sum has
    // length √2 for each corner and Diagonal makes it a unit vector.
    Set_Vector(vector, Diagonal * (along * dy + side * ny), Diagonal * (along * dz + side * nz));
    if (flag != nullptr) {
        *flag = 1;
    }
    return 1;
}

// Fills a local cache and moves it into Polygons at the end, so a failure on any row leaves the
// cache empty. The arcs are resolved here once; point numbers of the getters count the added chord
// points and can differ from the rows of the block.
int Load_Editor_Polygon_Cache(const EDITOR_SECTION* section)
{
    if (section != nullptr && section == Polygons.section) {
        return static_cast<int>(Polygons.polygons.size());
    }
    Polygons = POLYGON_CACHE{};
    // The number in the POLYS header is the highest polygon index, not a count: 2 means the three
    // polygons 0, 1 and 2. Polygons beyond Max_Editor_Polygons are left unread.
    int highest = 0;
    if (section == nullptr || Find_Editor_Section_Block(section, "POLYS", &highest) == 0) {
        return 0;
    }
    double e_y = 0.0, e_z = 0.0;
    Centroid_of(section, e_y, e_z);
    // Found a second time so that reading starts at the first polygon, whatever the value lookups
    // did to the reading position.
    Find_Editor_Section_Block(section, "POLYS", &highest);
    POLYGON_CACHE cache;
    cache.section = section;
    const int last = std::min(highest, Max_Editor_Polygons - 1);
    for (int k = 0; k <= last; ++k) {
        int count = 0;
        if (std::sscanf(Next_Line().c_str(), "%d", &count) != 1 || count < 0 || count > Max_Items) {
            return 0;
        }
        std::vector<POLYGON_POINT> polygon(static_cast<std::size_t>(count));
        for (POLYGON_POINT& p : polygon) {
            int id = 0;
            if (std::sscanf(Next_Line().c_str(), "%d%lf%lf%lf", &id, &p.y, &p.z, &p.arc) != 4) {
                return 0;
            }
            p.y -= e_y;
            p.z -= e_z;
        }
        Replace_Arcs(polygon);
        // A polygon with 0 points is kept as an empty entry, so the cache index stays equal to the
        // index in the block.
        cache.polygons.push_back(std::move(polygon));
    }
    Polygons = std::move(cache);
    return static_cast<int>(Polygons.polygons.size());
}

int Get_Editor_Polygon_Point_Count(const EDITOR_SECTION* section, int polygon)
{
    const std::vector<POLYGON_POINT>* points = Cached_Polygon(section, polygon);
    return points != nullptr ? static_cast<int>(points->size()) : 0;
}

// The normal lies to the right of the way from p to q: an edge from (0, 0) to (1, 0) gives (0,
// −1). The last edge, n = count − 1, ends at point 0.
int Get_Editor_Polygon_Edge_Normal(const EDITOR_SECTION* section, int polygon, int n, double vector[3])
{
    const std::vector<POLYGON_POINT>* points = Cached_Polygon(section, polygon);
    if (points == nullptr || vector == nullptr || n < 0 || n >= static_cast<int>(points->size())) {
        return 0;
    }
    const POLYGON_POINT& p = (*points)[static_cast<std::size_t>(n)];
    const POLYGON_POINT& q = (*points)[static_cast<std::size_t>(n + 1) % points->size()];
    const double length = std::hypot(q.y - p.y, q.z - p.z);
    if (length <= 0.0) {
        return 0;
    }
    Set_Vector(vector, (q.z - p.z) / length, (p.y - q.y) / length);
    return 1;
}

// n may equal the point count, so a caller can run round the polygon and close it. An empty
// polygon is refused before the modulo, which would otherwise divide by 0.
int Get_Editor_Polygon_Corner(const EDITOR_SECTION* section, int polygon, int n, int* flag, double point[3],
                              double vector[3])
{
    const std::vector<POLYGON_POINT>* points = Cached_Polygon(section, polygon);
    const int count = points != nullptr ? static_cast<int>(points->size()) : 0;
    if (points == nullptr || count == 0 || flag == nullptr || point == nullptr || vector == nullptr || n < 0 ||
        n > count) {
        return 0;
    }
    const int i = n % count;
    const POLYGON_POINT& c = (*points)[static_cast<std::size_t>(i)];
    const POLYGON_POINT& previous = (*points)[static_cast<std::size_t>((i + count - 1) % count)];
    const POLYGON_POINT& next = (*points)[static_cast<std::size_t>((i + 1) % count)];
    Set_Vector(point, c.y, c.z);
    // With a neighbour on the same spot there is no bisector: the point is given with flag 0 and
    // result 1, and vector stays as the caller left it.
    const double l1 = std::hypot(c.y - previous.y, c.z - previous.z), l2 = std::hypot(c.y - next.y, c.z - next.z);
    if (l1 <= 0.0 || l2 <= 0.0) {
        *flag = 0;
        return 1;
    }
    // Unit vectors from each neighbour towards the corner. Their sum points away from both
    // neighbours along the bisector and shrinks to 0 as the corner straightens.
    const double e1y = (c.y - previous.y) / l1, e1z = (c.z - previous.z) / l1;
    const double e2y = (c.y - next.y) / l2, e2z = (c.z - next.z) / l2;
    // The expression tested for the flag equals twice the cross product of e1 and e2, so its sign
    // tells the turning direction. Example: (0, 0), (1, 0), (1, 1) at the middle point has e1 =
    // (1, 0), e2 = (0, −1), sum (1, −1) and value −2, so flag 1.
    const double sy = e1y + e2y, sz = e1z + e2z;
    *flag = sz * (e1y - e2y) - sy * (e1z - e2z) > 0.0 ? -1 : 1;
    // The sum has length 2 · sin(turn/2), so the limit 0.04 corresponds to a turn of about 11.5
    // degrees.
    const double s2 = sy * sy + sz * sz;
    if (s2 > Straight_Corner) {
        // Dividing by the signed length also turns the vector for flag −1. It thus points to the
        // same side of the outline as the edge normals, at corners of either turning direction.
        const double s = std::sqrt(s2) * *flag;
        Set_Vector(vector, sy / s, sz / s);
    } else {
        *flag = 0;
    }
    return 1;
}

int Write_Editor_Section_Surface_Model(std::FILE* file, const EDITOR_SECTION* section, int colour, int mode,
                                       const double start[3], const double end[3], const outline::AXIS_FRAME& frame)
{
    if (section == nullptr) {
        return 0;
    }
    if (section->kind == EDITOR_SECTION_THIN_WALLED) {
        auto model = Build_Sheet_Line_Model_of_Editor_Section(section);
        if (model == nullptr) {
            return 0;
        }
        outline::Write_Member_Surface_Model(model.get(), file, colour, mode, start, end, frame);
        return 1;
    }
    if (Find_Editor_Section_Block(section, "NEWPOLYS", nullptr) != 0) {
        double e_y = 0.0, e_z = 0.0;
        Centroid_of(section, e_y, e_z);
        // First the polygons are counted, then handed to the outline input one by one.
        int loops = 0;
        // The number of loops must be known before Begin_Outline_Input, hence this counting pass.
        // Point rows are skipped with the same bounds the second pass applies by clamp, so both
        // passes step through the rows alike. A negative type or an unreadable row ends it.
        for (int type = 0, count = 0; std::sscanf(Next_Line().c_str(), "%d%d", &type, &count) == 2 && type >= 0;) {
            ++loops;
            for (int k = 0; k < count && k < Max_Items; ++k) {
                Next_Line();
            }
        }
        Find_Editor_Section_Block(section, "NEWPOLYS", nullptr);
        outline::Begin_Outline_Input(loops, mode);
        for (int loop = 0; loop < loops; ++loop) {
            int type = 0, count = 0;
            std::sscanf(Next_Line().c_str(), "%d%d", &type, &count);
            count = std::clamp(count, 0, Max_Items);
            // The whole loop is read before any point is handed over, because the rise of an edge
            // needs the following point too.
            std::vector<POLYGON_POINT> points(static_cast<std::size_t>(count));
            for (POLYGON_POINT& p : points) {
                int id = 0;
                std::sscanf(Next_Line().c_str(), "%d%lf%lf%lf", &id, &p.y, &p.z, &p.arc);
            }
            outline::Next_Outline_Loop();
            // Example: an arc value of 0.5 on a chord of 4 cm is passed as a rise of 2 cm. The
            // chord doesn't depend on the centroid shift, so that is applied to the point alone.
            for (std::size_t k = 0; k < points.size(); ++k) {
                const POLYGON_POINT& p = points[k];
                const POLYGON_POINT& q = points[(k + 1) % points.size()];
                // The outline input takes the arc as the rise over the edge, the editor as a share of the chord.
                outline::Add_Outline_Point(p.y - e_y, p.z - e_z, p.arc * std::hypot(q.y - p.y, q.z - p.z));
            }
            outline::End_Outline_Loop(type == 1 ? 1 : -1);
        }
        outline::Finish_Outline_Input();
    }
    // No sheet-line model is passed here; the section was handed over through the outline input
    // above.
    outline::Write_Member_Surface_Model(nullptr, file, colour, mode, start, end, frame);
    return 1;
}

void Draw_Editor_Section_Picture(const EDITOR_SECTION* section, int x1, int y1, int x2, int y2, int margin, int mode)
{
    // The background is painted before any check, so a section that can't be drawn leaves an empty
    // field and not the old picture.
    pxFgc(Nearest_Color_Index(255, 251, 240));
    pxRect(x1, y1, x2, y2);
    constexpr int Any_Kind = 3;
    if (section == nullptr || section->text.empty() || (mode != Any_Kind && mode != section->kind)) {
        return;
    }
    int count = 0;
    if (Find_Editor_Section_Block(section, "PICTURE", &count) == 0) {
        return;
    }
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    // The viewport is saved here and restored at the end. The loops below leave with break and not
    // return, so that the restoring call is reached.
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    // One scale for both directions keeps the proportions. In a 200 by 100 field with margin 10 it
    // is 80 pixels per unit, so y = 0.5 lies 40 pixels right of the middle and z = 0.5 lies 40
    // pixels below it.
    const double scale = std::min(x2 - x1 - 2 * margin, y2 - y1 - 2 * margin);
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    auto X = [&](double y) { return static_cast<int>(scale * y + cx); };
    auto Y = [&](double z) { return static_cast<int>(scale * z + cy); };
    if (section->kind == EDITOR_SECTION_THIN_WALLED) {
        const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
        for (int i = 0; i < std::min(count, Max_Items); ++i) {
            double ya = 0, za = 0, yb = 0, zb = 0, t = 0;
            if (std::sscanf(Next_Line().c_str(), "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t) != 5) {
                break;
            }
            const double l = std::hypot(yb - ya, zb - za);
            // Half the thickness across the plate; a plate of zero length gets no offset, which
            // avoids the division by 0.
            const double ny = l > 0.0 ? -(zb - za) / l * t / 2.0 : 0.0, nz = l > 0.0 ? (yb - ya) / l * t / 2.0 : 0.0;
            const int xs[4] = {X(ya + ny), X(yb + ny), X(yb - ny), X(ya - ny)};
            const int ys[4] = {Y(za + nz), Y(zb + nz), Y(zb - nz), Y(za - nz)};
            pxFgc(fill);
            pxFill(4, xs, ys);
            pxFgc(edge);
            for (int k = 0; k < 4; ++k) {
                pxLine(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
            }
        }
    } else {
        const int first = Nearest_Color_Index(200, 200, 170), background = Nearest_Color_Index(255, 251, 240);
        // As in POLYS, the header number is the highest index, so the loop includes it.
        for (int polygon = 0; polygon <= std::min(count, Max_Items); ++polygon) {
            int points = 0;
            if (std::sscanf(Next_Line().c_str(), "%d", &points) != 1 || points < 0 || points > Max_Items) {
                break;
            }
            std::vector<int> xs, ys;
            for (int k = 0; k < points; ++k) {
                double y = 0, z = 0;
                std::sscanf(Next_Line().c_str(), "%lf%lf", &y, &z);
                xs.push_back(X(y));
                ys.push_back(Y(z));
            }
            if (points == 0) {
                continue;
            }
            // The first polygon is filled with the section colour and the later ones with the
            // background, so they appear as openings. This depends on drawing them in the order of
            // the block.
            pxFgc(polygon == 0 ? first : background);
            pxFill(points, xs.data(), ys.data());
            pxFgc(BLACK_CI);
            for (int k = 0; k < points; ++k) {
                pxLine(xs[k], ys[k], xs[(k + 1) % points], ys[(k + 1) % points]);
            }
        }
    }
    pxView(vx1, vy1, vx2, vy2);
}
