/*
 * Collects the closed cells of one part, sets up the linear system for their circulating flows and
 * adds the solution back to the part's lines. The two Solve_Part functions drive the sequence:
 * fill the shared table through the cell walk, clear the system, assemble it in a line walk,
 * eliminate, and spread the flows in a second line walk. The matrix lies directly behind the cell
 * entries of the current count, so assembly can start only after the last cell has been appended.
 * The elimination works on plain arrays and also serves the centreline model.
 */
#include "sections/thin_walled/cell_systems.h"

#include "base/memory.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "sections/thin_walled/topology.h"
#include "sections/thin_walled/warping.h"

#include <algorithm>
#include <cstddef>

VIRE_CELL_TABLE VIRE_Cell_Table = {0, 0, nullptr, nullptr, nullptr, nullptr, 0};

namespace {

/// Spare cells the table grows by beyond the one it needs.
constexpr int Growth_Cells = 10;
constexpr int Shear_Cases = 3;
constexpr const char* Memory_Tag = "vire_cells";

std::size_t Entry_Bytes(int cells)
{
    // Rounded up to whole doubles, so that the matrix behind the cells stays aligned.
    const std::size_t bytes = static_cast<std::size_t>(cells) * sizeof(VIRE_CELL_ENTRY);
    // With 8-byte doubles, 20 bytes would become 24.
    return (bytes + sizeof(double) - 1) / sizeof(double) * sizeof(double);
}

std::size_t Block_Bytes(int capacity)
{
    const std::size_t c = static_cast<std::size_t>(capacity);
    // Sized for the full capacity: 11 cells need 11 * 11 + 3 * 11 = 154 doubles behind the
    // entries. A smaller count has its matrix nearer the front and still fits.
    return Entry_Bytes(capacity) + (c * c + Shear_Cases * c) * sizeof(double);
}

/// Places the matrix and the vectors for the current cell count.
void Lay_Out(VIRE_CELL_TABLE& t)
{
    auto* bytes = static_cast<unsigned char*>(t.block);
    t.entries = reinterpret_cast<VIRE_CELL_ENTRY*>(bytes);
    // Placed by n and not by capacity, so the matrix moves with each append and its earlier
    // contents lose their meaning. For n = 2 the vectors start at K + 4 and cleared_length is 4 +
    // 6 = 10.
    t.K = reinterpret_cast<double*>(bytes + Entry_Bytes(t.n));
    t.rhs = t.K + static_cast<std::size_t>(t.n) * t.n;
    t.cleared_length = t.n * t.n + Shear_Cases * t.n;
}

/// Index of the cell bordering the side, or -1.
int Find_Cell(const VIRE_LINE* face, int side_flags)
{
    // With -1 the assembly and the flow callbacks leave this side of the line out.
    if (face == nullptr || (side_flags & Side_Cell) == 0) {
        return -1;
    }
    const VIRE_CELL_TABLE& t = VIRE_Cell_Table;
    for (int i = 0; i < t.n; ++i) {
        // Face and side code identify a cell together: the same face line with another side code
        // is a different entry.
        if (t.entries[i].face == face && (t.entries[i].side_flags & Side_Code_Mask) == (side_flags & Side_Code_Mask)) {
            return i;
        }
    }
    return -1;
}

struct LINE_CELLS
{
    int right, left;
};

LINE_CELLS Cells_of(const VIRE_LINE& L)
{
    return {Find_Cell(L.right_face, L.right_flags), Find_Cell(L.left_face, L.left_flags)};
}

double& K_at(int i, int j)
{
    return VIRE_Cell_Table
        .K[static_cast<std::size_t>(i) * static_cast<std::size_t>(VIRE_Cell_Table.n) + static_cast<std::size_t>(j)];
}

double& Rhs(int k, int i)
{
    return VIRE_Cell_Table
        .rhs[static_cast<std::size_t>(k) * static_cast<std::size_t>(VIRE_Cell_Table.n) + static_cast<std::size_t>(i)];
}

// A line with the same cell on both sides cancels out, because the same diagonal element gets +f
// twice and -f twice.
void Add_Flexibility(const LINE_CELLS& c, double f)
{
    if (c.right >= 0) {
        K_at(c.right, c.right) += f;
    }
    if (c.left >= 0) {
        K_at(c.left, c.left) += f;
    }
    if (c.right >= 0 && c.left >= 0) {
        K_at(c.right, c.left) -= f;
        K_at(c.left, c.right) -= f;
    }
}

// The vectors are carried along, so one elimination serves m cases. Example: K = [4 -1; -1 4] and
// r = (3, 3) give d = -0.25, a second pivot of 3.75 and a second right-hand side of 3.75, hence x
// = (1, 1).
void Eliminate(double* K, double* const* r, int n, int m)
{
    const auto diagonal = [&](int i) { return K[static_cast<std::size_t>(i) * n + i]; };
    for (int i = 0; i < n - 1; ++i) {
        // Leaving out a row with a zero pivot, here and in the back substitution, avoids the
        // division by 0.
        if (diagonal(i) == 0.0) {
            continue;
        }
        for (int j = i + 1; j < n; ++j) {
            if (diagonal(j) == 0.0) {
                continue;
            }
            const double d = K[static_cast<std::size_t>(j) * n + i] / diagonal(i);
            // Begins right of the pivot column: the entries below the diagonal keep stale values,
            // which nothing reads again.
            for (int k = i + 1; k < n; ++k) {
                if (diagonal(k) != 0.0) {
                    K[static_cast<std::size_t>(j) * n + k] -= d * K[static_cast<std::size_t>(i) * n + k];
                }
            }
            for (int c = 0; c < m; ++c) {
                r[c][j] -= d * r[c][i];
            }
        }
    }
    for (int j = n - 1; j >= 0; --j) {
        for (int c = 0; c < m; ++c) {
            if (diagonal(j) == 0.0) {
                r[c][j] = 0.0;
                continue;
            }
            double sum = r[c][j];
            // Runs from the last row upwards, so the r[c][k] read here are already solutions.
            for (int k = j + 1; k < n; ++k) {
                if (diagonal(k) != 0.0) {
                    sum -= K[static_cast<std::size_t>(j) * n + k] * r[c][k];
                }
            }
            r[c][j] = sum / diagonal(j);
        }
    }
}

int Collect_Part_Cells(VIRE_RESULT_ITEM* part)
{
    Reset_VIRE_Cell_Table();
    VIRE_CELL_WALKER cells{};
    cells.post_cell = REALLOC_VIRE_CELLS_BUFFER;
    if (Walk_Part_Cells(part, &cells) == 0 || VIRE_Cell_Table.n < 1) {
        return 0;
    }
    // Has to follow the walk: the cleared range depends on the final count, and appended entries
    // can write over the area where the matrix lay before.
    Clear_VIRE_Cell_System();
    return VIRE_Cell_Table.n;
}

int Walk_Part_Lines(VIRE_RESULT_ITEM* part, int (*per_child)(VIRE_LINE*, int, void*))
{
    VIRE_RESULT_WALKER walker{};
    walker.per_child = per_child;
    return Walk_VIRE_Result_Group(part, &walker);
}

} // namespace

void Reset_VIRE_Cell_Table()
{
    VIRE_CELL_TABLE& t = VIRE_Cell_Table;
    t.n = 0;
    // Without a block the pointers are still null, and Clear_VIRE_Cell_System then does nothing.
    if (t.block != nullptr) {
        Lay_Out(t);
    }
}

void Clear_VIRE_Cell_System()
{
    VIRE_CELL_TABLE& t = VIRE_Cell_Table;
    if (t.K != nullptr) {
        std::fill(t.K, t.K + t.cleared_length, 0.0);
    }
}

int REALLOC_VIRE_CELLS_BUFFER(VIRE_LINE* face, int side_flags, void*)
{
    VIRE_CELL_TABLE& t = VIRE_Cell_Table;
    if (t.n + 1 > t.capacity) {
        // An empty table without a block reserves 0 + 1 + 10 = 11 cells with its first append; the
        // twelfth cell makes it grow again.
        const int capacity = t.n + 1 + Growth_Cells;
        void* grown = Realloc_Tagged(__FILE__, __LINE__, Memory_Tag, t.block, Block_Bytes(capacity));
        if (grown == nullptr) {
            Print_VIRE_Message("REALLOC_VIRE_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", t.n + 1);
            return 0;
        }
        // Taken over only on success, so a failure leaves the block pointer, the capacity and the
        // count as they were.
        t.block = grown;
        t.capacity = capacity;
    }
    // The cells stay at the front of the block; the matrix behind them moves with the count.
    Lay_Out(t);
    // The layout before this line makes entries point into the block, which may have moved; the
    // one after it places the matrix behind the new last cell.
    t.entries[t.n] = {face, side_flags};
    ++t.n;
    Lay_Out(t);
    return 1;
}

int Add_Line_to_Cell_Shear_System(VIRE_LINE* line, int, void*)
{
    const VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (item == nullptr) {
        return 1;
    }
    const VIRE_LINE_RESULT& r = item->line_fields;
    const LINE_CELLS c = Cells_of(*line);
    // These terms enter with + for the cell on the right and - for the one on the left, opposite
    // to the signs in Add_Cell_Flows_to_Line, so that the solved flow cancels the mismatch around
    // the cell.
    const double terms[Shear_Cases] = {r.ry_cell, r.rz_cell, r.w_a - r.w_e};
    for (int k = 0; k < Shear_Cases; ++k) {
        if (c.right >= 0) {
            Rhs(k, c.right) += terms[k];
        }
        if (c.left >= 0) {
            Rhs(k, c.left) -= terms[k];
        }
    }
    Add_Flexibility(c, r.f_cell);
    return 1;
}

int Add_Line_to_Cell_Warping_System(VIRE_LINE* line, int, void*)
{
    const VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (item == nullptr) {
        return 1;
    }
    const LINE_CELLS c = Cells_of(*line);
    if (c.right >= 0) {
        Rhs(0, c.right) += item->line_fields.rw_cell;
    }
    if (c.left >= 0) {
        Rhs(0, c.left) -= item->line_fields.rw_cell;
    }
    // The matrix terms equal those of the shear system; only right-hand side 0 is used here.
    Add_Flexibility(c, item->line_fields.f_cell);
    return 1;
}

void Solve_Cell_System(double* K, double* r1, double* r2, double* r3, int n, int m)
{
    double* r[Shear_Cases] = {r1, r2, r3};
    // An m other than 3 solves r1 alone and leaves r2 and r3 unchanged.
    Eliminate(K, r, n, m == Shear_Cases ? Shear_Cases : 1);
}

void Solve_Cell_System_1(double* K, double* r, int n)
{
    double* vectors[1] = {r};
    Eliminate(K, vectors, n, 1);
}

int Add_Cell_Flows_to_Line(VIRE_LINE* line, int, void*)
{
    VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (item == nullptr) {
        return 1;
    }
    VIRE_LINE_RESULT& r = item->line_fields;
    const LINE_CELLS c = Cells_of(*line);
    const auto add = [&](int cell, double sign) {
        // The vectors hold the solutions by now, so this callback must run after the solve.
        const double x1 = Rhs(0, cell), x2 = Rhs(1, cell), x3 = Rhs(2, cell);
        r.qy_a += sign * x1;
        r.qy_e += sign * x1;
        r.qz_a += sign * x2;
        r.qz_e += sign * x2;
        r.qc_a += sign * x3;
        r.qc_e += sign * x3;
        // The third flow also corrects the warping difference along the line. Example: a cell on
        // the left of four lines with f_cell = 10 and a total w_e - w_a of 80 gets x3 = 80 / 40 =
        // 2; each w_e drops by 20, and the differences around the cell add up to 0.
        r.w_e -= sign * r.f_cell * x3;
    };
    if (c.right >= 0) {
        add(c.right, -1.0);
    }
    if (c.left >= 0) {
        add(c.left, 1.0);
    }
    return 1;
}

int Add_Cell_Warping_Flow_to_Line(VIRE_LINE* line, int, void*)
{
    VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (item == nullptr) {
        return 1;
    }
    VIRE_LINE_RESULT& r = item->line_fields;
    const LINE_CELLS c = Cells_of(*line);
    // Start and end value shift by the same amount, because a circulating flow is constant along a
    // line.
    if (c.right >= 0) {
        r.sw_a -= Rhs(0, c.right);
        r.sw_e -= Rhs(0, c.right);
    }
    if (c.left >= 0) {
        r.sw_a += Rhs(0, c.left);
        r.sw_e += Rhs(0, c.left);
    }
    return 1;
}

int Solve_Part_Cell_Shear_System(VIRE_RESULT_ITEM* part)
{
    const int n = Collect_Part_Cells(part);
    // With no cells to solve, the lines keep the flows of the open part.
    if (n < 1) {
        return 0;
    }
    Walk_Part_Lines(part, Add_Line_to_Cell_Shear_System);
    VIRE_CELL_TABLE& t = VIRE_Cell_Table;
    Solve_Cell_System(t.K, &Rhs(0, 0), &Rhs(1, 0), &Rhs(2, 0), n, Shear_Cases);
    Walk_Part_Lines(part, Add_Cell_Flows_to_Line);
    // The cell flows changed w_e but not w_a, so the ordinates of lines that meet at a node may
    // disagree until this call.
    _Calc_Part_Warping(part);
    return n;
}

int Solve_Part_Cell_Warping_System(VIRE_RESULT_ITEM* part)
{
    // The cells are collected again, because the table serves one part at a time and a solve
    // destroys its matrix.
    const int n = Collect_Part_Cells(part);
    if (n < 1) {
        return 0;
    }
    Walk_Part_Lines(part, Add_Line_to_Cell_Warping_System);
    Solve_Cell_System_1(VIRE_Cell_Table.K, &Rhs(0, 0), n);
    Walk_Part_Lines(part, Add_Cell_Warping_Flow_to_Line);
    return n;
}
