// Integrals of every line item of the outline model: the outline of the line with its fillets, its outline
// lengths, and the centre-line and torsion terms of the plate strip.

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/line_outlines.h"
#include "sections/thin_walled/line_torsion.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/outline_integrals.h"
#include "sections/thin_walled/result_tree.h"

#include <algorithm>
#include <cmath>

namespace {

/// Five-point Gauss-Legendre rule on [-1, 1] with its weights halved (they sum to 1).
constexpr double Gauss_Abscissa[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                      0.906179845938664};
constexpr double Gauss_Half_Weight[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                         0.1184634425280945};
/// Most Gauss pieces along an arc.
constexpr int Arc_Gauss_Pieces = 4;

/// Which outline length a piece adds to.
enum PIECE_SIDE
{
    Piece_No_Side,
    Piece_Right,
    Piece_Left,
    Piece_Outer,
};

bool Has_Start_Neighbour(const VIRE_LINE& line)
{
    return line.start_next != nullptr || line.start_prev != nullptr;
}

bool Has_End_Neighbour(const VIRE_LINE& line)
{
    return line.end_prev != nullptr || line.end_next != nullptr;
}

/// The side of the line a piece belongs to by its code. The pieces between node and corner of an end with
/// neighbours lie inside the section and count for no side.
PIECE_SIDE Side_of_Piece(const VIRE_LINE& line, int code)
{
    switch (code) {
    case Outline_K0:
    case Outline_K9:
        return Has_Start_Neighbour(line) ? Piece_No_Side : Piece_Right;
    case Outline_K1:
    case Outline_K2:
    case Outline_K3:
        return Piece_Right;
    case Outline_K4:
    case Outline_K5:
        return Has_End_Neighbour(line) ? Piece_No_Side : Piece_Left;
    case Outline_K6:
    case Outline_K7:
    case Outline_K8:
        return Piece_Left;
    default:
        return Piece_Outer;
    }
}

bool Faces_Cell(const VIRE_LINE& line, PIECE_SIDE side)
{
    if (side == Piece_Left) {
        return line.left_face != nullptr && (line.left_flags & Side_Cell) != 0;
    }
    if (side == Piece_Right) {
        return line.right_face != nullptr && (line.right_flags & Side_Cell) != 0;
    }
    return false;
}

struct PIECE_WALK
{
    VIRE_RESULT_ITEM* item;
    int first_point;
    bool has_previous;
    double y, z;
    double length;
};

/// Adds the edge terms of one outline piece (an arc piece as its chords) and returns its length.
double Add_Piece_Integrals(VIRE_RESULT_ITEM& item, int& first_point, const VIRE_OUTLINE_PIECE& piece)
{
    PIECE_WALK walk{&item, first_point, false, 0.0, 0.0, 0.0};
    Walk_VIRE_Outline_Piece_Points(
        piece,
        [](double y, double z, void* data) {
            auto& w = *static_cast<PIECE_WALK*>(data);
            if (w.has_previous) {
                Add_Edge_Integrals(&w.item->outline, &w.first_point, w.y, w.z, y, z);
                w.length += std::hypot(y - w.y, z - w.z);
            }
            w.has_previous = true;
            w.y = y;
            w.z = z;
        },
        &walk);
    first_point = walk.first_point;
    return walk.length;
}

void Add_Outline_Integrals(VIRE_RESULT_ITEM& item, const VIRE_LINE& line)
{
    int first_point = 0;
    for (const VIRE_OUTLINE_PIECE& piece : line.outline) {
        if (!Is_Valid_Outline_Piece(piece)) {
            continue;
        }
        const double length = Add_Piece_Integrals(item, first_point, piece);
        if (item.kind != Result_Line) {
            continue;
        }
        const PIECE_SIDE side = Side_of_Piece(line, static_cast<int>(piece.flags & Outline_Code_Mask));
        if (side == Piece_No_Side) {
            continue;
        }
        (Faces_Cell(line, side) ? item.u2 : item.u1) += length;
    }
}

/// Integrals of y3, y2 z, y z2 and z3 over the strip, dA = t ds along the centre line.
void Add_Third_Order_Integrals(VIRE_RESULT_ITEM& item, const VIRE_LINE_GEOMETRY& g)
{
    const int m = Is_Arc_Geometry(g) ? std::min(Arc_Gauss_Pieces, std::max(1, g.n_seg)) : 1;
    for (int k = 1; k <= m; ++k) {
        for (int i = 0; i < 5; ++i) {
            const double s = (2.0 * k - 1.0 + Gauss_Abscissa[i]) / m - 1.0;
            double y = 0.0;
            double z = 0.0;
            Get_VIRE_Geometry_Point(s, 0.0, &g, &y, &z);
            const double t = 2.0 * (g.h0 + g.h1 * s);
            const double dA = Gauss_Half_Weight[i] / m * g.length * t;
            item.T1_l += y * y * y * dA;
            item.T2_l += y * y * z * dA;
            item.T3_l += y * z * z * dA;
            item.T4_l += z * z * z * dA;
        }
    }
}

void Clear_Item_Integrals(VIRE_RESULT_ITEM& item)
{
    VIRE_RESULT_ITEM cleared{};
    cleared.kind = item.kind;
    cleared.count = item.count;
    cleared.line = item.line;
    cleared.entry = item.entry;
    item = cleared;
}

void Integrate_Line_Item(VIRE_RESULT_ITEM& item)
{
    Clear_Item_Integrals(item);
    if (!Is_VIRE_Line_Item(&item) || item.line == nullptr) {
        return;
    }
    VIRE_LINE& line = *item.line;
    Add_Outline_Integrals(item, line);
    item.range2_min = std::min(line.t_start, line.t_end);
    item.range2_max = std::max(line.t_start, line.t_end);
    Calc_Line_Part_Integrals(&line, 1.0, &item.A_l, &item.Iy1_l, &item.Iz1_l, &item.Iyy_l, &item.Izz_l, &item.Iyz_l);
    Add_Third_Order_Integrals(item, line.geometry);
    // Open torsion term (1/3) integral of t3 ds for t linear along the line.
    const double t_m = line.t_mean;
    const double dt = line.t_end - line.t_start;
    item.It_open = line.geometry.length / 3.0 * t_m * (t_m * t_m + dt * dt / 4.0);
    Calc_VIRE_Line_Torsion_Constant(&line, &item.It_line);
}

} // namespace

void Calc_VIRE_Line_Item_Integrals()
{
    if (VIRE_Shear_Root == nullptr) {
        return;
    }
    for (int i = 0; i < VIRE_Shear_Root->count; ++i) {
        if (VIRE_Shear_Root->children[i] != nullptr) {
            Integrate_Line_Item(*VIRE_Shear_Root->children[i]);
        }
    }
}
