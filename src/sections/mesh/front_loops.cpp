// The initial front of an area: loops from its contours and inner lines, joined and split where they touch, and
// the search grid.

#include "sections/mesh/front.h"

#include "sections/mesh/size_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mesh {

CURRENT_AREA Net_Current;

namespace {

/// The search grid has at most this many cells a direction.
constexpr double Max_Search_Cells = 256.0;
/// A loop of positive shoelace sum encloses area.
constexpr double Min_Loop_Shoelace = 1.0e-6;

/// The loop table: the first front node of every loop, null for an empty slot.
using LOOP_TABLE = std::vector<PLYNOD*>;

void Link(PLYNOD* a, PLYNOD* b)
{
    a->ply_next = b;
    b->ply_prev = a;
}

PLYNOD* Add_Boundary_Front_Node(const FIXNODE& entry, LINE& line, AREA& area, POINT* start_point)
{
    PLYNOD* p = New_Front_Node();
    p->node_number = entry.node_number;
    p->node = entry.node;
    p->area = &area;
    p->line = &line;
    p->start_point = start_point;
    // The line's nodes already stand at their positions (points where they are, the others from the size walk).
    p->x = entry.node->x;
    p->y = entry.node->y;
    Set_Front_Node_Cell(*p);
    Register_Front_Node(*p);
    return p;
}

/// Appends the front nodes of a line in the contour's direction (the far end is the next line's first node).
void Append_Line(LINE& line, int direction, AREA& area, std::vector<PLYNOD*>& loop)
{
    const int n = static_cast<int>(line.fixnode.size());
    for (int k = 0; k + 1 < n; ++k) {
        const int entry = direction == Along_Line ? k : n - 1 - k;
        POINT* start = k == 0 ? (direction == Along_Line ? line.start : line.end) : nullptr;
        loop.push_back(Add_Boundary_Front_Node(line.fixnode[static_cast<std::size_t>(entry)], line, area, start));
    }
}

PLYNOD* Close_Front_Loop(const std::vector<PLYNOD*>& loop)
{
    if (loop.empty()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < loop.size(); ++i) {
        Link(loop[i], loop[(i + 1) % loop.size()]);
    }
    return loop.front();
}

PLYNOD* Build_Contour_Loop(const EDGE& edge, AREA& area)
{
    std::vector<PLYNOD*> loop;
    for (std::size_t i = 0; i < edge.line.size(); ++i) {
        Append_Line(*edge.line[i], edge.swit[i], area, loop);
    }
    return Close_Front_Loop(loop);
}

PLYNOD* Build_Inner_Line_Loop(LINE& line, AREA& area)
{
    std::vector<PLYNOD*> loop;
    Append_Line(line, Along_Line, area, loop);
    Append_Line(line, Against_Line, area, loop);
    return Close_Front_Loop(loop);
}

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

bool Is_Strictly_Left(const PLYNOD& from, const PLYNOD& to, const PLYNOD& p)
{
    return Cross(to.x - from.x, to.y - from.y, p.x - from.x, p.y - from.y) > 0.0;
}

/// Whether t lies inside the front's angle at p (the unmeshed side between p's two front edges).
bool Is_inside_Front_Angle(const PLYNOD& p, const PLYNOD& t)
{
    const PLYNOD& s = *p.ply_prev;
    const PLYNOD& r = *p.ply_next;
    if (s.node_number == r.node_number) {
        return true;
    }
    const bool left_of_in = Is_Strictly_Left(s, p, t);
    const bool left_of_out = Is_Strictly_Left(p, r, t);
    const bool convex = Cross(p.x - s.x, p.y - s.y, r.x - p.x, r.y - p.y) >= 0.0;
    return convex ? left_of_in && left_of_out : left_of_in || left_of_out;
}

void Exchange_Successors(PLYNOD* p, PLYNOD* q)
{
    PLYNOD* p_next = p->ply_next;
    PLYNOD* q_next = q->ply_next;
    Link(p, q_next);
    Link(q, p_next);
}

void Store_Loop(LOOP_TABLE& loops, PLYNOD* first)
{
    const auto empty = std::find(loops.begin(), loops.end(), nullptr);
    if (empty != loops.end()) {
        *empty = first;
    } else {
        loops.push_back(first);
    }
}

/// Joins loop j into loop i at a shared vertex; true when it did.
bool Join_at_Shared_Vertex(PLYNOD* first_i, PLYNOD* first_j)
{
    PLYNOD* p = first_i;
    do {
        if (p->start_point != nullptr) {
            PLYNOD* q = first_j;
            do {
                if (q->start_point != nullptr && q->node_number == p->node_number &&
                    Is_inside_Front_Angle(*p, *q->ply_next)) {
                    Exchange_Successors(p, q);
                    return true;
                }
                q = q->ply_next;
            } while (q != first_j);
        }
        p = p->ply_next;
    } while (p != first_i);
    return false;
}

void Join_Loops(LOOP_TABLE& loops)
{
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (loops[i] == nullptr) {
            continue;
        }
        bool joined = true;
        while (joined) {
            joined = false;
            for (std::size_t j = i + 1; j < loops.size() && !joined; ++j) {
                if (loops[j] != nullptr && Join_at_Shared_Vertex(loops[i], loops[j])) {
                    loops[j] = nullptr;
                    joined = true;
                }
            }
        }
    }
}

/// A spike: a vertex whose two neighbours are one mesh node. When the loop meets the vertex's mesh node again
/// further on, the loop is cut there; true when it was.
bool Split_Spike(PLYNOD* p, LOOP_TABLE& loops)
{
    if (p->start_point == nullptr || p->ply_prev->node_number != p->ply_next->node_number) {
        return false;
    }
    PLYNOD* other = p->ply_next;
    while (other != p && other->node_number != p->node_number) {
        other = other->ply_next;
    }
    if (other == p) {
        return false;
    }
    Exchange_Successors(p, other);
    Store_Loop(loops, other);
    return true;
}

/// A vertex met again further on its loop: the loop is cut there when both parts enclose area.
bool Split_Self_Touch(PLYNOD* p, LOOP_TABLE& loops)
{
    if (p->start_point == nullptr) {
        return false;
    }
    for (PLYNOD* q = p->ply_next; q != p; q = q->ply_next) {
        if (q->node_number != p->node_number) {
            continue;
        }
        Exchange_Successors(p, q);
        if (Is_Front_Loop_Positive(*p) && Is_Front_Loop_Positive(*q)) {
            Store_Loop(loops, q);
            return true;
        }
        Exchange_Successors(p, q);
    }
    return false;
}

/// Runs a split over every vertex of every loop, starting again after each split; each split adds a loop, so the
/// number of restarts is bounded by the number of front nodes.
template <typename SPLIT>
void Split_Loops(LOOP_TABLE& loops, SPLIT split)
{
    const std::size_t bound = Net_Front.size() + 1;
    for (std::size_t restarts = 0; restarts < bound; ++restarts) {
        bool changed = false;
        for (std::size_t i = 0; i < loops.size() && !changed; ++i) {
            PLYNOD* first = loops[i];
            if (first == nullptr) {
                continue;
            }
            PLYNOD* p = first;
            do {
                changed = split(p, loops);
                p = p->ply_next;
            } while (!changed && p != first);
        }
        if (!changed) {
            return;
        }
    }
}

} // namespace

void Set_Current_Area(AREA& area)
{
    Net_Current = CURRENT_AREA{};
    Net_Current.area = &area;
    Net_Current.x_min = area.outer->x_min;
    Net_Current.x_max = area.outer->x_max;
    Net_Current.y_min = area.outer->y_min;
    Net_Current.y_max = area.outer->y_max;
}

void Init_Search_Grid_for_Area(AREA& area)
{
    Set_Current_Area(area);
    Init_Search_Grid();
}

void Init_Search_Grid()
{
    CURRENT_AREA& c = Net_Current;
    const auto& m = c.area->grid.matrix;
    const double h_min = m.empty() ? 0.0 : *std::min_element(m.begin(), m.end()) / Net_Size_Factor;
    // Cells of the smallest element size, so that a front step looks at few front nodes also where the sizes are
    // graded; at most Max_Search_Cells a direction.
    const double cell = std::max(h_min, std::max(c.x_max - c.x_min, c.y_max - c.y_min) / Max_Search_Cells);
    const auto cells = [&](double extent, int* count, double* size) {
        *count = cell > 0.0 ? static_cast<int>(std::ceil(extent / cell)) : 0;
        if (*count < 1) {
            *count = 1;
            *size = extent > 0.0 ? extent : 1.0;
        } else {
            *size = extent / *count;
        }
    };
    cells(c.x_max - c.x_min, &c.columns, &c.cell_width);
    cells(c.y_max - c.y_min, &c.rows, &c.cell_height);
    c.cells.assign(static_cast<std::size_t>(c.columns) * static_cast<std::size_t>(c.rows), {});
    if (Net_Trace_Level != 0) {
        std::printf("%d Planquadrate in X-Richtung: dx = %f\n", c.columns, c.cell_width);
        std::printf("%d Planquadrate in Y-Richtung: dy = %f\n", c.rows, c.cell_height);
    }
}

namespace {

int Cell_of(double u, int count)
{
    if (!(u < count)) {
        return count;
    }
    return std::max(1, static_cast<int>(u + 1.0));
}

} // namespace

int Search_Cell_Column(double x)
{
    return Cell_of((x - Net_Current.x_min) / Net_Current.cell_width, Net_Current.columns);
}

int Search_Cell_Row(double y)
{
    return Cell_of((y - Net_Current.y_min) / Net_Current.cell_height, Net_Current.rows);
}

void Set_Front_Node_Cell(PLYNOD& p)
{
    p.column = Search_Cell_Column(p.x);
    p.row = Search_Cell_Row(p.y);
}

void Register_Front_Node(PLYNOD& p)
{
    CURRENT_AREA& c = Net_Current;
    const auto index = static_cast<std::size_t>((p.column - 1) * c.rows + (p.row - 1));
    if (index < c.cells.size()) {
        c.cells[index].push_back(&p);
    }
}

void Purge_Search_Cells()
{
    for (auto& cell : Net_Current.cells) {
        std::erase_if(cell, [](const PLYNOD* p) { return !Is_on_Front(*p); });
    }
}

double Front_Loop_Shoelace(const PLYNOD& first)
{
    double sum = 0.0;
    const PLYNOD* p = &first;
    do {
        const PLYNOD* q = p->ply_next;
        sum += p->x * q->y - p->y * q->x;
        p = q;
    } while (p != &first);
    return sum;
}

bool Is_Front_Loop_Positive(const PLYNOD& first)
{
    return Front_Loop_Shoelace(first) > Min_Loop_Shoelace;
}

void Build_Front(AREA& area)
{
    LOOP_TABLE loops;
    loops.push_back(Build_Contour_Loop(*area.outer, area));
    for (const EDGE& hole : area.holes) {
        loops.push_back(Build_Contour_Loop(hole, area));
    }
    for (LINE* line : area.inner_lines) {
        if (line->active != 0) {
            loops.push_back(Build_Inner_Line_Loop(*line, area));
        }
    }
    std::erase(loops, nullptr);
    double twice_area = 0.0;
    for (const PLYNOD* first : loops) {
        twice_area += Front_Loop_Shoelace(*first);
    }
    Net_Current.front_area = 0.5 * twice_area;
    Join_Loops(loops);
    Split_Loops(loops, Split_Spike);
    Split_Loops(loops, Split_Self_Touch);
}

PLYNOD* Add_Front_Node(POINT* start_point, LINE* line, AREA* area, double x, double y)
{
    PLYNOD* p = New_Front_Node();
    p->node_number = Net_Node_Counter++;
    p->x = x;
    p->y = y;
    p->start_point = start_point;
    p->line = line;
    p->area = area;
    Set_Front_Node_Cell(*p);
    Register_Front_Node(*p);
    NODE* node = New_Net_Node();
    node->number = p->node_number;
    node->x = x;
    node->y = y;
    node->area = area;
    p->node = node;
    if (area != nullptr && area->first_node < 0) {
        area->first_node = static_cast<int>(Net_Nodes.size()) - 1;
    }
    return p;
}

} // namespace mesh
