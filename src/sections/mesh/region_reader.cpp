// Reading the region file into the generator's tables, and the arcs of its lines.

#include "sections/mesh/region_reader.h"

#include "base/text_stream.h"
#include "sections/mesh/mesh_model.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace mesh {

namespace {

/// The length of a straight line whose two points coincide, so that its size vector has a step.
constexpr double Zero_Line_Length = 0.01;
/// An arc flatter than this is a straight line: its sagitta would vanish beside the chord.
constexpr double Min_Arc_Bulge = 1.0e-9;
/// An arc gets one polygon segment per 5 degrees of its central angle, at least two.
constexpr double Arc_Segments_per_Degree = 0.2;
constexpr double Degrees_per_Radian = 180.0 / std::numbers::pi;
constexpr double Radians_per_Degree = std::numbers::pi / 180.0;

// The finite test is needed because %lf also accepts "nan" and "inf". A value exactly at the limit
// still passes.
bool Is_Region_Value(double v, double limit)
{
    return std::isfinite(v) && std::fabs(v) <= limit;
}

/// The count behind a block's keyword: 0 when the block is missing, -1 when its count cannot be read.
int Find_Block(const char* keyword, std::FILE* file)
{
    int count = -1;
    if (Find_Keyword_in_File(keyword, file, &count) == 0) {
        return 0;
    }
    return count;
}

// fscanf skips blanks and line ends before a number, so a record may be spread over several lines.
bool Read_Int(std::FILE* file, int* value)
{
    return std::fscanf(file, "%d", value) == 1;
}

bool Read_Double(std::FILE* file, double* value)
{
    return std::fscanf(file, "%lf", value) == 1;
}

bool Read_Point_Record(std::FILE* file, POINT* point)
{
    // The chain stops at the first failed read, so the range tests see only coordinates that were
    // really read.
    return Read_Int(file, &point->number) && Read_Double(file, &point->x) && Read_Double(file, &point->y) &&
           Is_Region_Value(point->x, Max_Region_Coordinate) && Is_Region_Value(point->y, Max_Region_Coordinate);
}

// The sign is tested before the cast, so only values that size_t can hold are converted. With an
// empty table no index passes.
bool Is_Index(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Net_Points must be complete before this runs: the indices are checked against its size and
// turned into addresses of its elements.
int Read_Line_Record(std::FILE* file, LINE* line)
{
    int start = 0;
    int end = 0;
    double bulge = 0.0;
    if (!Read_Int(file, &line->number) || !Read_Int(file, &start) || !Read_Int(file, &end) ||
        !Read_Double(file, &bulge) || !Is_Region_Value(bulge, Max_Region_Bulge)) {
        return Region_Damaged;
    }
    if (!Is_Index(start, Net_Points.size()) || !Is_Index(end, Net_Points.size())) {
        std::printf("Linie %d bezieht sich auf unbekannte(n) Knoten!\n", line->number);
        return Region_Bad_Point_Index;
    }
    // These are addresses inside the vector's storage, so Net_Points must not grow or be cleared
    // while lines refer to it.
    line->start = &Net_Points[static_cast<std::size_t>(start)];
    line->end = &Net_Points[static_cast<std::size_t>(end)];
    // Taking the flat case here also keeps a bulge of 0 away from Calc_Net_Circle, which divides
    // by the sagitta.
    if (std::fabs(bulge) < Min_Arc_Bulge) {
        line->length = std::hypot(line->end->x - line->start->x, line->end->y - line->start->y);
        if (line->length == 0.0) {
            line->length = Zero_Line_Length;
        }
        return Region_Read_Ok;
    }
    line->circle = std::make_unique<CIRCLE>();
    line->circle->bulge = bulge;
    return Calc_Net_Circle(*line);
}

/// One contour of k lines; the lines must join end to end into a closed ring.
int Read_Contour(std::FILE* file, int k, EDGE* edge)
{
    // Element i of line and of swit belong together: the line and the direction in which the
    // contour runs through it.
    for (int i = 0; i < k; ++i) {
        int index = 0;
        int direction = 0;
        if (!Read_Int(file, &index) || !Read_Int(file, &direction) ||
            (direction != Along_Line && direction != Against_Line)) {
            return Region_Damaged;
        }
        if (!Is_Index(index, Net_Lines.size())) {
            return Region_Bad_Line_Index;
        }
        edge->line.push_back(&Net_Lines[static_cast<std::size_t>(index)]);
        edge->swit.push_back(direction);
    }
    // The joints are tested after all pairs are read, because the last line must meet the first:
    // with k = 3, i = 2 gives j = 0. With k = 0 neither loop runs and the result is
    // Region_Read_Ok, so callers deal with an empty contour themselves.
    for (int i = 0; i < k; ++i) {
        const int j = (i + 1) % k;
        const LINE* a = edge->line[static_cast<std::size_t>(i)];
        const LINE* b = edge->line[static_cast<std::size_t>(j)];
        // A line run against its direction is left at its start and entered at its end. The
        // comparison is by address, so two table points with equal coordinates do not join.
        const POINT* far_end = edge->swit[static_cast<std::size_t>(i)] == Along_Line ? a->end : a->start;
        const POINT* near_end = edge->swit[static_cast<std::size_t>(j)] == Along_Line ? b->start : b->end;
        if (far_end != near_end) {
            return Region_Open_Contour;
        }
    }
    return Region_Read_Ok;
}

bool Read_Count(std::FILE* file, int* count)
{
    return Read_Int(file, count) && *count >= 0;
}

// Reads strictly in file order, since the five counts at the head tell how many numbers each later
// part holds. Net_Points and Net_Lines must already be filled.
int Read_Area_Record(std::FILE* file, AREA* area)
{
    int m = 0, h = 0, t = 0, l = 0, p = 0;
    if (!Read_Int(file, &area->number) || !Read_Count(file, &m) || !Read_Count(file, &h) || !Read_Count(file, &t) ||
        !Read_Count(file, &l) || !Read_Count(file, &p)) {
        return Region_Damaged;
    }
    if (m == 0) {
        return Region_No_Outer_Contour;
    }
    area->outer = std::make_unique<EDGE>();
    if (const int status = Read_Contour(file, m, area->outer.get()); status != Region_Read_Ok) {
        return status;
    }
    // Holes and the contours that follow them, counted wide: two counts from a file may sum beyond an int.
    const std::int64_t contours = std::int64_t(h) + std::int64_t(t);
    // With h = 2 and t = 1 three contours are read: 0 and 1 become holes, 2 is a third contour.
    // That one must still be read, or the inner-line indices would start at the wrong number.
    for (std::int64_t i = 0; i < contours; ++i) {
        int k = 0;
        if (!Read_Count(file, &k)) {
            return Region_Damaged;
        }
        EDGE edge;
        if (const int status = Read_Contour(file, k, &edge); status != Region_Read_Ok) {
            return status;
        }
        if (k == 0) {
            return Region_Open_Contour;
        }
        if (i < h) {
            area->holes.push_back(std::move(edge));
        }
    }
    for (int i = 0; i < l; ++i) {
        int index = 0;
        if (!Read_Int(file, &index)) {
            return Region_Damaged;
        }
        if (!Is_Index(index, Net_Lines.size())) {
            return Region_Bad_Line_Index;
        }
        area->inner_lines.push_back(&Net_Lines[static_cast<std::size_t>(index)]);
    }
    // The indices are not stored, but one outside Net_Points still refuses the area.
    for (int i = 0; i < p; ++i) {
        int index = 0;
        if (!Read_Int(file, &index)) {
            return Region_Damaged;
        }
        if (!Is_Index(index, Net_Points.size())) {
            return Region_Bad_Point_Index;
        }
    }
    return Region_Read_Ok;
}

} // namespace

// Clearing the table ends the life of the points that lines refer to, so the lines have to be read
// again after the points.
int Read_Net_Points(std::FILE* file)
{
    Net_Points.clear();
    const int n = Find_Block("POINTS", file);
    if (n < 0) {
        return Region_Damaged;
    }
    // No reserve by the count read: a damaged count must not allocate; the records end the block.
    for (int i = 0; i < n; ++i) {
        POINT point;
        if (!Read_Point_Record(file, &point)) {
            Net_Points.clear();
            return Region_Damaged;
        }
        Net_Points.push_back(point);
    }
    return Region_Read_Ok;
}

int Read_Net_Lines(std::FILE* file)
{
    Net_Lines.clear();
    const int n = Find_Block("LINES", file);
    if (n < 0) {
        return Region_Damaged;
    }
    // Collected in a local vector, so that a return on a bad record leaves Net_Lines as empty as
    // the clear above made it.
    std::vector<LINE> lines;
    for (int i = 0; i < n; ++i) {
        LINE line;
        if (const int status = Read_Line_Record(file, &line); status != Region_Read_Ok) {
            return status;
        }
        lines.push_back(std::move(line));
    }
    Net_Lines = std::move(lines); // moved whole: the areas' pointers are taken afterwards
    return Region_Read_Ok;
}

// Areas store addresses of Net_Lines elements, so the line table must be final before this runs.
int Read_Net_Areas(std::FILE* file)
{
    Net_Areas.clear();
    const int n = Find_Block("AREAS", file);
    if (n < 0) {
        return Region_Damaged;
    }
    for (int i = 0; i < n; ++i) {
        AREA area;
        if (const int status = Read_Area_Record(file, &area); status != Region_Read_Ok) {
            Net_Areas.clear();
            return status;
        }
        Net_Areas.push_back(std::move(area));
    }
    return Region_Read_Ok;
}

int Read_Net_Region(std::FILE* file)
{
    if (const int status = Read_Net_Points(file); status != Region_Read_Ok) {
        return status;
    }
    if (const int status = Read_Net_Lines(file); status != Region_Read_Ok) {
        return status;
    }
    return Read_Net_Areas(file);
}

// Needs line.circle set with a bulge other than 0, and both end points. Example used below: chord
// 8 and bulge 0.25.
int Calc_Net_Circle(LINE& line)
{
    CIRCLE& c = *line.circle;
    const double x1 = line.start->x, y1 = line.start->y;
    const double x2 = line.end->x, y2 = line.end->y;
    c.xm = 0.5 * (x1 + x2);
    c.ym = 0.5 * (y1 + y2);
    c.chord = std::hypot(y1 - y2, x2 - x1);
    if (c.chord == 0.0) {
        std::printf("Linie %d: Sehnenl\xE4nge = 0", line.number); // Windows-1252, as every reader message
        return Region_Zero_Chord_Arc;
    }
    const double s = c.bulge * c.chord;
    c.sagitta = s;
    // (nx, ny) is the unit normal to the left of the direction start to end, the side on which a
    // positive sagitta lies.
    c.nx = (y1 - y2) / c.chord;
    c.ny = (x2 - x1) / c.chord;
    // In the example s = 2 and r = (16 + 64) / 16 = 5. The radius takes the sign of s, which the
    // angle and the centre below rely on.
    const double r = (4.0 * s * s + c.chord * c.chord) / (8.0 * s); // signed radius from chord and sagitta
    c.radius = std::fabs(r);
    c.clockwise = s > 0.0;
    // atan2 keeps arcs beyond a half circle right: there r - s is negative and the half angle
    // exceeds 90 degrees. The example gives 2·atan2(4, 3), about 106.3 degrees.
    c.angle = 2.0 * std::atan2(0.5 * c.chord, r - s);
    // With bulge -0.25, r - s is -3 and atan2 yields the complement, about 253.7 degrees; the
    // subtraction brings back 106.3.
    if (s < 0.0) {
        c.angle = 2.0 * std::numbers::pi - c.angle;
    }
    // In the example s - r = -3, so the centre lies 3 to the right of the chord, opposite the
    // arc's middle.
    c.cx = c.xm + c.nx * (s - r);
    c.cy = c.ym + c.ny * (s - r);
    c.angle_degrees = Degrees_per_Radian * c.angle;
    // k counts the points between the two ends. For 106.3 degrees it is int(22.25) = 22, which
    // makes 24 points and 23 segments of about 4.6 degrees.
    const int k = std::max(1, static_cast<int>(Arc_Segments_per_Degree * c.angle_degrees + 1.0));
    c.point_count = k + 2;
    const double step = (c.clockwise ? -1.0 : 1.0) * c.angle / (k + 1);
    c.x.assign(static_cast<std::size_t>(c.point_count), 0.0);
    c.y.assign(static_cast<std::size_t>(c.point_count), 0.0);
    c.x.front() = x1;
    c.y.front() = y1;
    double u = x1 - c.cx, v = y1 - c.cy;
    const double cos_step = std::cos(step), sin_step = std::sin(step);
    // Each step turns the vector from the centre by the same angle, so sine and cosine are
    // computed once. Both ends are copied from the line's points instead, so rounding cannot part
    // the arc from its neighbours.
    for (int i = 1; i < c.point_count - 1; ++i) {
        const double turned_u = u * cos_step - v * sin_step;
        v = u * sin_step + v * cos_step;
        u = turned_u;
        c.x[static_cast<std::size_t>(i)] = c.cx + u;
        c.y[static_cast<std::size_t>(i)] = c.cy + v;
    }
    c.x.back() = x2;
    c.y.back() = y2;
    line.length = c.radius * Radians_per_Degree * c.angle_degrees;
    return Region_Read_Ok;
}

} // namespace mesh
