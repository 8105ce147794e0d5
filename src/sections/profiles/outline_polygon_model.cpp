// Outline polygons of a sheet-line model: the two long sides of every line as open chains, chained around the
// nodes into closed loops.

#include "sections/profiles/outline_polygons.h"
#include "sections/profiles/sheet_line_model.h"
#include "sections/thin_walled/outline_piece.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/shear_integrals.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace outline {
namespace {

constexpr double Join_Squared_Distance = 1.0e-6;       ///< chain ends closer than 0.001 unit meet
constexpr double Duplicate_Squared_Distance = 1.0e-10; ///< consecutive points closer than this are one
constexpr double Mid_Edge_Marker = 1.0;
constexpr int Quadratic_Long_Edge_Points = 6; ///< three arc edges along a long side

using CHAIN = std::vector<OUTLINE_POINT>;

/// Points of one outline piece: their count m and the step of the relative position s = -1 + k step.
struct PIECE_SAMPLING
{
    int m = 0;
    double step = 0.0;
};

PIECE_SAMPLING Sample_Piece(const VIRE_OUTLINE_PIECE& piece, int index, int mode)
{
    const int n = piece.count;
    if (!Is_Arc_Outline_Piece(piece) || n <= 1)
        return {1, 0.0};
    if (index == Outline_K2 || index == Outline_K7) {
        if (mode == Mode_Finer_Arcs)
            return {2 * n, 1.0 / n};
        if (mode == Mode_Quadratic)
            return {Quadratic_Long_Edge_Points, 1.0 / 3.0};
        return {n, 2.0 / n};
    }
    if (mode == Mode_Finer_Arcs)
        return {n, 2.0 / n};
    return {2, 1.0}; // a fillet by its start and middle
}

void Append_Piece(CHAIN& chain, const VIRE_OUTLINE_PIECE& piece, int index, int mode, double y_s, double z_s)
{
    const PIECE_SAMPLING sampling = Sample_Piece(piece, index, mode);
    for (int k = 0; k < sampling.m; ++k) {
        double y = 0.0, z = 0.0;
        Get_VIRE_Line_Point(-1.0 + k * sampling.step, &piece, &y, &z);
        const double marker = mode == Mode_Quadratic && k % 2 == 1 ? Mid_Edge_Marker : 0.0;
        chain.push_back({y - y_s, z - z_s, marker});
    }
}

double Squared_Distance(const OUTLINE_POINT& p, const OUTLINE_POINT& q)
{
    return (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
}

/// The node at which work list `list` ends: node b of its line for a left side, node a for a right side.
int End_Node(const SHEET_LINE_MODEL& model, int list)
{
    const SHEET_LINE& line = model.lines[list / 2];
    return list % 2 == 0 ? line.b : line.a;
}

/// Direction angle of line j leaving `node` (its tangent for an arc line).
double Leaving_Angle(const SHEET_LINE_MODEL& model, int j, bool starts_here)
{
    const SHEET_LINE& line = model.lines[j];
    const SHEET_NODE &a = model.nodes[line.a], &b = model.nodes[line.b];
    const double dy = b.y - a.y, dz = b.z - a.z, chord = std::hypot(dy, dz);
    // The tangent turns from the chord by a quarter of the central angle's double: tan(theta/4) = 2 f / c.
    const double turn = chord > 0.0 ? 2.0 * std::atan(2.0 * line.sagitta / chord) : 0.0;
    if (starts_here)
        return std::atan2(dz, dy) + turn;
    return std::atan2(-dz, -dy) - turn;
}

struct LINE_END
{
    double angle = 0.0;
    int line = 0;
    bool starts_here = false;
};

/// The work list that continues the outline after the side of `line` that ends at `node`.
int Following_List(const SHEET_LINE_MODEL& model, int node, int line)
{
    std::vector<LINE_END> ends;
    for (int j = 0; j < int(model.lines.size()); ++j) {
        if (model.lines[j].a == node)
            ends.push_back({Leaving_Angle(model, j, true), j, true});
        if (model.lines[j].b == node)
            ends.push_back({Leaving_Angle(model, j, false), j, false});
    }
    std::stable_sort(ends.begin(), ends.end(), [](const LINE_END& p, const LINE_END& q) { return p.angle < q.angle; });
    const auto own = std::find_if(ends.begin(), ends.end(), [line](const LINE_END& e) { return e.line == line; });
    if (own == ends.end())
        return -1;
    const LINE_END& next = std::next(own) == ends.end() ? ends.front() : *std::next(own);
    return next.starts_here ? 2 * next.line : 2 * next.line + 1;
}

/// Walks from work list `start` around the nodes until the outline returns to it. The walk visits every list at
/// most once; a walk that cannot go on is closed where it stands.
CHAIN Walk_Loop(const SHEET_LINE_MODEL& model, std::vector<CHAIN>& lists, int start)
{
    CHAIN loop = std::move(lists[start]);
    lists[start].clear();
    const int list_count = int(lists.size());
    int current = start;
    for (int steps = 0; steps <= list_count; ++steps) {
        int next = Following_List(model, End_Node(model, current), current / 2);
        for (int tries = 0; next >= 0 && next != start && lists[next].empty() && tries <= list_count; ++tries)
            next = Following_List(model, End_Node(model, next), next / 2);
        if (next < 0 || next >= list_count || (next != start && lists[next].empty()))
            break;
        if (next == start) {
            if (Squared_Distance(loop.front(), loop.back()) < Join_Squared_Distance) {
                loop.back() = OUTLINE_POINT{loop.front().y, loop.front().z, loop.back().arc};
            } else {
                loop.push_back(loop.front());
            }
            return loop;
        }
        CHAIN& piece = lists[next];
        const bool joins = Squared_Distance(piece.front(), loop.back()) < Join_Squared_Distance;
        loop.insert(loop.end(), piece.begin() + (joins ? 1 : 0), piece.end());
        piece.clear();
        current = next;
    }
    loop.push_back(loop.front());
    return loop;
}

CHAIN Without_Duplicates(const CHAIN& chain)
{
    CHAIN out;
    for (const OUTLINE_POINT& p : chain) {
        if (out.empty() || Squared_Distance(out.back(), p) >= Duplicate_Squared_Distance)
            out.push_back(p);
    }
    if (out.size() > 1 && !chain.empty())
        out.back() = OUTLINE_POINT{out.front().y, out.front().z, out.back().arc};
    return out;
}

/// Mid-edge points become the arc value of the point before: its signed distance from the chord.
CHAIN With_Arc_Edges(const CHAIN& chain)
{
    CHAIN out;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const OUTLINE_POINT& p = chain[k];
        if (p.arc == Mid_Edge_Marker && !out.empty() && k + 1 < chain.size()) {
            const OUTLINE_POINT &prev = out.back(), &next = chain[k + 1];
            const double c = std::hypot(next.y - prev.y, next.z - prev.z);
            out.back().arc =
                c > 0.0 ? ((next.y - prev.y) * (p.z - prev.z) - (next.z - prev.z) * (p.y - prev.y)) / c : 0.0;
            continue;
        }
        out.push_back({p.y, p.z, 0.0});
    }
    return out;
}

} // namespace

int Build_Work_Polygons(SHEET_LINE_MODEL* model, int mode)
{
    auto& set = Outline_Polygon_Set;
    set.work_lists.clear();
    if (model == nullptr || model->lines.empty())
        return 0;
    Calc_Sheet_Line_Outlines(model);
    VIRE_SUMMARY_BLOCK summary{};
    if (Fill_VIRE_Summary_Block(&summary) == 0)
        return 0;
    // Two lists for every line, also for a line without outline pieces, so that the lists stay paired with lines.
    set.work_lists.assign(2 * model->lines.size(), CHAIN{});
    for (int i = 0; i < int(model->lines.size()); ++i) {
        const VIRE_OUTLINE_PIECE* pieces = Get_VIRE_Line_Results(i);
        if (pieces == nullptr)
            continue;
        for (int k = 0; k < Outline_Piece_Count; ++k) {
            // The end caps (pieces at the nodes' outer faces) close the loop by straight edges.
            if (k == Outline_K0 || k == Outline_K5 || !Is_Valid_Outline_Piece(pieces[k]))
                continue;
            CHAIN& chain = set.work_lists[2 * i + (k > Outline_K5 ? 1 : 0)];
            Append_Piece(chain, pieces[k], k, mode, summary.y_s, summary.z_s);
        }
    }
    return int(set.work_lists.size());
}

int Merge_Work_Polygons(const SHEET_LINE_MODEL& model)
{
    auto& set = Outline_Polygon_Set;
    std::vector<CHAIN>& lists = set.work_lists;
    if (lists.size() != 2 * model.lines.size())
        return 0;
    std::vector<CHAIN> loops;
    for (int s = 0; s + 1 < int(lists.size()); ++s) {
        if (!lists[s].empty())
            loops.push_back(Walk_Loop(model, lists, s));
    }
    set.loops.clear();
    for (CHAIN& chain : loops) {
        OUTLINE_LOOP loop;
        loop.points = Without_Duplicates(chain);
        if (loop.points.size() >= 4) // three distinct points and the closing one
            set.loops.push_back(std::move(loop));
    }
    Update_Outline_Bounding_Box(); // mid-edge points included: they lie on the arcs
    for (OUTLINE_LOOP& loop : set.loops) {
        if (set.mode == Mode_Quadratic)
            loop.points = With_Arc_Edges(loop.points);
        loop.area = Calc_Outline_Loop_Area(loop.points);
        loop.edge_count = int(loop.points.size()) - 1;
    }
    return Form_Outline_Polygons();
}

int Build_Outline_Polygons(SHEET_LINE_MODEL* model, int mode)
{
    Free_Outline_Polygons();
    Outline_Polygon_Set.mode = mode;
    if (Build_Work_Polygons(model, mode) == 0)
        return 0;
    return Merge_Work_Polygons(*model);
}

} // namespace outline
