/*
 * Builds the face structure of the plane line graph and walks its cells. The steps run in a fixed
 * order: clear the fields, link the lines around each node, collect the parts, walk around each
 * face not yet visited, and copy the face kind to its other sides. The winged-edge fields of the
 * lines carry the result from step to step. A face is named by its face line together with a side
 * code, and the cell walkers find the bordering lines by comparing both.
 */
#include "sections/thin_walled/topology.h"

#include "sections/thin_walled/outline_integrals.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Two_Pi = 2 * std::numbers::pi;
/// Most lines linked at one node; further lines stay unlinked there.
constexpr int Node_Link_Capacity = 100;

/// The node of the running angular sort.
const VIRE_NODE* Sort_Node = nullptr;

// Null has a meaning in the later steps: a side still to be walked, a line without a part, or a
// free end. Each rebuild therefore starts with this.
void Clear_Winged_Edge_Fields(VIRE_LINE& L)
{
    L.left_flags = L.right_flags = 0;
    L.start_next = L.start_prev = L.end_prev = L.end_next = nullptr;
    L.left_face = L.right_face = nullptr;
    L.part_line = nullptr;
}

/// Direction of the line leaving the node, reduced into [0, 2 pi).
double Leaving_Direction(const VIRE_LINE& L, const VIRE_NODE* node)
{
    const VIRE_LINE_GEOMETRY& g = L.geometry;
    // phi turns the two leaving directions in opposite senses, so an arc is not sorted by its
    // chord: theta = 0 and phi = 0.3 give 0.3 at the start node and pi - 0.3 at the end node.
    double key = L.start_node == node ? g.theta + g.phi : g.theta + std::numbers::pi - g.phi;
    key = std::fmod(key, Two_Pi);
    return key < 0.0 ? key + Two_Pi : key;
}

void Link_Lines_at_Node(const VIRE_NODE* node)
{
    if (node->use_count < 2) {
        return;
    }
    std::vector<VIRE_LINE*> lines;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr && lines.size() < Node_Link_Capacity; L = L->next) {
        if (L->start_node == node || L->end_node == node) {
            lines.push_back(L);
        }
    }
    // The comparison takes just the two lines, so the node reaches it through this variable, which
    // has to be set before the sort.
    Sort_Node = node;
    std::sort(lines.begin(), lines.end(),
              [](const VIRE_LINE* a, const VIRE_LINE* b) { return Compare_Line_Directions_at_Node(a, b) < 0; });
    const std::size_t n = lines.size();
    for (std::size_t j = 0; j < n; ++j) {
        VIRE_LINE* L = lines[j];
        VIRE_LINE* prev = lines[(j + n - 1) % n];
        VIRE_LINE* next = lines[(j + 1) % n];
        if (L->start_node == node) {
            L->start_prev = prev;
            L->start_next = next;
        } else if (L->end_node == node) {
            L->end_prev = prev;
            L->end_next = next;
        } else {
            Print_VIRE_Message("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->id, L->id);
        }
    }
}

bool Share_Node(const VIRE_LINE& a, const VIRE_LINE& b)
{
    return a.start_node == b.start_node || a.start_node == b.end_node || a.end_node == b.start_node ||
           a.end_node == b.end_node;
}

/// Gives every line connected to the line its part line; returns the number of parts.
int Find_Parts()
{
    int parts = 0;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->part_line != nullptr) {
            continue;
        }
        L->part_line = L;
        ++parts;
        // A line may be reachable only through one later in the list, so the sweeps repeat until
        // one adds nothing. With list order A, C, B, where A meets B and B meets C, the first
        // sweep adds B and the second C.
        for (bool added = true; added;) {
            added = false;
            for (VIRE_LINE* M = L->next; M != nullptr; M = M->next) {
                if (M->part_line != nullptr) {
                    continue;
                }
                for (const VIRE_LINE* K = L; K != nullptr; K = K->next) {
                    if (K->part_line == L && Share_Node(*K, *M)) {
                        M->part_line = L;
                        added = true;
                        break;
                    }
                }
            }
        }
    }
    return parts;
}

int Add_Chord_Area(double y0, double z0, double y1, double z1, double, double, void* sum)
{
    *static_cast<double*>(sum) += Edge_Integral_zk(0, y0, z0, y1, z1);
    return 1;
}

/// Signed area term of the line's centre-line polyline from its start to its end.
double Line_Area_Term(const VIRE_LINE& L)
{
    double sum = 0.0;
    Walk_VIRE_Geometry_Segments(&L.geometry, -1, Add_Chord_Area, &sum);
    return sum;
}

/// The side word and face of the walked side of L.
int& Side_Flags(VIRE_LINE& L, int flags)
{
    return (flags & Side_Walk_Left) != 0 ? L.left_flags : L.right_flags;
}

VIRE_LINE*& Side_Face(VIRE_LINE& L, int flags)
{
    return (flags & Side_Walk_Left) != 0 ? L.left_face : L.right_face;
}

/// Steps to the next line of the face; false (with the messages printed) for a neighbour that does not touch
/// the arrival node.
bool Next_Winged_Outline_Line(VIRE_LINE*& L, int& flags, const VIRE_LINE* start)
{
    const bool on_left = (flags & Side_Walk_Left) != 0;
    const VIRE_NODE* arrival = on_left ? L->end_node : L->start_node;
    // The neighbour with the next smaller leaving direction keeps the face on the left. With lines
    // leaving at 0, 90 and 180 degrees, a walk arriving on the 180 degree line goes on along the
    // 90 degree one.
    VIRE_LINE* candidate = on_left ? L->end_prev : L->start_prev;
    // The side code of the start side travels on unchanged, so each visited side records from
    // which side of the face line its face was started.
    const int kept = flags & ~Side_Walk_Mask;
    if (candidate == nullptr) {
        // At a free end the walk goes back along the other side of the same line, so both sides
        // get the same face.
        flags = kept | (on_left ? Side_Walk_Right | Side_Sense_Right : Side_Walk_Left | Side_Sense_Left);
        return true;
    }
    if (candidate->start_node == arrival) {
        flags = kept | Side_Walk_Left | Side_Sense_Left;
    } else if (candidate->end_node == arrival) {
        flags = kept | Side_Walk_Right | Side_Sense_Right;
    } else {
        Print_VIRE_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->id, flags);
        Print_VIRE_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
        return false;
    }
    L = candidate;
    return true;
}

void Spread_Face_Kind(int& side_flags, const VIRE_LINE* face)
{
    if (face == nullptr) {
        return;
    }
    // The kind bits were set only on the start side of the face, and the code tells which word of
    // the face line that is.
    const int face_flags = (side_flags & Side_Code_Left) != 0 ? face->left_flags : face->right_flags;
    side_flags |= face_flags & (Side_Cell | Side_Outer);
}

} // namespace

int Compare_Line_Directions_at_Node(const VIRE_LINE* a, const VIRE_LINE* b)
{
    const double ka = Leaving_Direction(*a, Sort_Node);
    const double kb = Leaving_Direction(*b, Sort_Node);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// Expects a start side without a face and all nodes linked. A walk that breaks off leaves the
// sides passed so far with their face line but without a cell or outline mark.
void _Winged_Edge_Outline(VIRE_LINE* start, int start_flags)
{
    VIRE_LINE* L = start;
    int flags = start_flags;
    int bordering = 0;
    double area = 0.0;
    // Every line side is visited at most once, so a proper face ends within twice the line count.
    long steps_left = 0;
    for (const VIRE_LINE* K = VIRE_State.line_head; K != nullptr; K = K->next) {
        steps_left += 2;
    }
    // Line and flags must both match the start, since a line can be passed on both sides. A single
    // free line starts with 0x29, turns to 0x26 at its end node and is back at 0x29 after its
    // start node.
    do {
        if ((flags & (Side_Walk_Left | Side_Walk_Right)) == 0 || Side_Face(*L, flags) != nullptr || steps_left-- <= 0) {
            Print_VIRE_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            return;
        }
        Side_Flags(*L, flags) = flags;
        Side_Face(*L, flags) = start;
        const int other = (flags & Side_Walk_Left) != 0 ? Side_Walk_Right : Side_Walk_Left;
        // The codes must agree as well, because one line can be the face line of two faces, one on
        // each side.
        const bool same_face =
            Side_Face(*L, other) == start && (Side_Flags(*L, other) & Side_Code_Mask) == (flags & Side_Code_Mask);
        // A line passed on both sides adds 1 and takes it off again. A tree of lines thus ends at
        // 0 and becomes an outline, even if rounding leaves its area slightly positive.
        bordering += same_face ? -1 : 1;
        area += (flags & Side_Walk_Left) != 0 ? Line_Area_Term(*L) : -Line_Area_Term(*L);
        if (!Next_Winged_Outline_Line(L, flags, start)) {
            return;
        }
    } while (L != start || flags != start_flags);
    Side_Flags(*start, start_flags) |= bordering != 0 && area >= 0.0 ? Side_Cell : Side_Outer;
}

int _Winged_Edge_Structure()
{
    int n_lines = 0;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        Clear_Winged_Edge_Fields(*L);
        ++n_lines;
    }
    int n_nodes = 0;
    for (const VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        ++n_nodes;
        Link_Lines_at_Node(N);
    }
    const int n_parts = Find_Parts();
    int n_cells = 0;
    // With lines tried in list order, the face line is the first in the list that borders its
    // face. Cells are counted here, while just the start side of a face carries the mark.
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->left_face == nullptr) {
            _Winged_Edge_Outline(L, Face_Start_Left);
            n_cells += (L->left_flags & Side_Cell) != 0 ? 1 : 0;
        }
        if (L->right_face == nullptr) {
            _Winged_Edge_Outline(L, Face_Start_Right);
            n_cells += (L->right_flags & Side_Cell) != 0 ? 1 : 0;
        }
    }
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        Spread_Face_Kind(L->left_flags, L->left_face);
        Spread_Face_Kind(L->right_flags, L->right_face);
        if (L->right_face == nullptr) {
            Print_VIRE_Message("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n", L->id);
        }
        if (L->left_face == nullptr) {
            Print_VIRE_Message("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n", L->id);
        }
    }
    // Four lines in a closed square give 4 + 1 - 4 - 1 = 0. A node without lines is counted but
    // lies in no part, so it raises the difference by 1.
    const int difference = n_nodes + n_cells - n_lines - n_parts;
    if (difference != 0) {
        Print_VIRE_Message("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d "
                           "!= 0\n",
                           n_nodes, n_cells, n_lines, n_parts, difference);
    }
    return n_parts;
}

int Walk_Cell_Lines(VIRE_RESULT_ITEM** children, int count, VIRE_LINE* face, int side_flags,
                    const VIRE_CELL_WALKER* walker)
{
    if (walker->pre_cell != nullptr && walker->pre_cell(face, side_flags, walker->user_cell) == 0) {
        return 0;
    }
    const int code = side_flags & Side_Code_Mask;
    for (int i = 0; walker->per_line != nullptr && children != nullptr && i < count; ++i) {
        VIRE_LINE* L = Is_VIRE_Line_Item(children[i]) ? children[i]->line : nullptr;
        if (L == nullptr) {
            continue;
        }
        // A strip reaching into the cell has both sides on it, so per_line is called twice for
        // that line, once with each side word.
        if (L->left_face == face && (L->left_flags & Side_Code_Mask) == code && Is_Cell_Side(L->left_flags, face) &&
            walker->per_line(L, face, L->left_flags, walker->user_line) == 0) {
            return 0;
        }
        if (L->right_face == face && (L->right_flags & Side_Code_Mask) == code && Is_Cell_Side(L->right_flags, face) &&
            walker->per_line(L, face, L->right_flags, walker->user_line) == 0) {
            return 0;
        }
    }
    return walker->post_cell == nullptr || walker->post_cell(face, side_flags, walker->user_cell) != 0 ? 1 : 0;
}

int Walk_Part_Cells(VIRE_RESULT_ITEM* part, const VIRE_CELL_WALKER* walker)
{
    if (!Is_VIRE_Group(part) || walker == nullptr) {
        return 0;
    }
    for (int i = 0; part->children != nullptr && i < part->count; ++i) {
        VIRE_LINE* L = Is_VIRE_Line_Item(part->children[i]) ? part->children[i]->line : nullptr;
        if (L == nullptr) {
            continue;
        }
        const bool left_cell = L->left_face == L && Is_Cell_Side(L->left_flags, L);
        const bool right_cell = L->right_face == L && Is_Cell_Side(L->right_flags, L);
        if (left_cell) {
            if (Walk_Cell_Lines(part->children, part->count, L, L->left_flags, walker) == 0) {
                return 0;
            }
            // Equal codes mean that both sides lie on the same cell, which a second walk would
            // visit again.
            const bool other_face = (L->left_flags & Side_Code_Mask) != (L->right_flags & Side_Code_Mask);
            if (right_cell && other_face &&
                Walk_Cell_Lines(part->children, part->count, L, L->right_flags, walker) == 0) {
                return 0;
            }
        } else if (right_cell && Walk_Cell_Lines(part->children, part->count, L, L->right_flags, walker) == 0) {
            return 0;
        }
    }
    return 1;
}

int Find_Part_Face_Code(VIRE_SIDE_ENTRY* entry, void* search)
{
    VIRE_FACE_CODE_SEARCH& s = *static_cast<VIRE_FACE_CODE_SEARCH*>(search);
    if (entry->line != s.line) {
        ++s.code;
        return 1;
    }
    s.sign = (entry->flags & Chain_Backward) != 0 ? -1 : 1;
    // The shift turns Chain_Start into 1 and Chain_End into 2. Counting from 0, a third entry that
    // ends a chain gives 2 + 1 + 2000 = 2003, and -2003 when walked backward.
    s.code = s.code + 1 + 1000 * ((entry->flags >> 17) & 3) + ((entry->flags & Chain_Inner_Start) != 0 ? 10000 : 0);
    s.code *= s.sign;
    return 0;
}
