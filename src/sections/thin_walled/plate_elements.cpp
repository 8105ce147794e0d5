#include "sections/thin_walled/plate_elements.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
/// Lines within this angle (rad) of each other continue one plate element.
constexpr double Straightness = 0.1;
/// Smallest element thickness, cm.
constexpr double Min_Thickness = 1e-6;
/// Visit mark of an auxiliary line outside every element.
constexpr int Outside_Elements = -1;

/// Direction of the chord folded into (0, pi].
double Folded_Direction(const VIRE_LINE& L)
{
    double d = std::atan2(L.end_node->y - L.start_node->y, L.end_node->z - L.start_node->z);
    return d <= 0.0 ? d + Pi : d;
}

bool Same_Nodes(const VIRE_LINE& a, const VIRE_LINE& b)
{
    return (a.start_node == b.start_node && a.end_node == b.end_node) ||
           (a.start_node == b.end_node && a.end_node == b.start_node);
}

VIRE_NODE* Far_Node(const VIRE_LINE& L, const VIRE_NODE* node)
{
    return L.start_node == node ? L.end_node : L.start_node;
}

int List_Position(const VIRE_LINE* line)
{
    int position = 0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr && L != line; L = L->next) {
        ++position;
    }
    return position;
}

/// One end of an element: its end node and its end line.
struct ELEMENT_END
{
    VIRE_NODE* node;
    VIRE_LINE* line;
};

struct ELEMENT
{
    int number;
    std::vector<VIRE_LINE*> lines;
    double S, T; ///< total length and sum of length times mean thickness
};

void Add_Line(ELEMENT& e, VIRE_LINE* L)
{
    L->element = e.number;
    e.lines.push_back(L);
    e.S += L->length;
    e.T += L->length * L->t_mean;
}

/// Follows the chain from the node of the first line; a chain that comes back into the element (a smooth
/// closed ring) ends there.
ELEMENT_END Follow_Chain(ELEMENT& e, VIRE_LINE* first, VIRE_NODE* node)
{
    VIRE_LINE* current = first;
    const VIRE_LINE* previous = first;
    while (node != nullptr && node->use_count == 2) {
        VIRE_LINE* next = Next_Chain_Line(current, previous, node);
        if (next == nullptr || std::find(e.lines.begin(), e.lines.end(), next) != e.lines.end()) {
            break;
        }
        Add_Line(e, next);
        previous = current;
        current = next;
        node = Far_Node(*next, node);
    }
    return {node, current};
}

/// Corner fraction of the end of line E at the node, from its two body pieces.
double Corner_Fraction(const VIRE_LINE& E, const VIRE_NODE* node, bool negative_mode)
{
    double fraction = 0.0;
    bool first = true;
    for (const int index : {Outline_K2, Outline_K7}) {
        const VIRE_OUTLINE_PIECE& p = E.outline[index];
        if (!Is_Valid_Outline_Piece(p)) {
            continue;
        }
        // Face q = +1 runs from the end node back to the start: its along values fall.
        const double low = std::min(p.s1, p.s2), high = std::max(p.s1, p.s2);
        double q = node == E.start_node ? (low + 1) / 2 : (1 - high) / 2;
        q = negative_mode ? std::min(q, 0.0) : std::max(q, 0.0);
        fraction = first ? q : (negative_mode ? std::min(fraction, q) : std::max(fraction, q));
        first = false;
    }
    return fraction;
}

double Thickness_at_Node(const VIRE_LINE& E, const VIRE_NODE* node)
{
    return node == E.start_node ? E.t_start : E.t_end;
}

/// Removes the part of the end line next to the node from the element's length and thickness sum.
double Reduce_End(ELEMENT& e, const ELEMENT_END& end, bool negative_mode, double whole_length)
{
    const VIRE_LINE& E = *end.line;
    const double Q = Corner_Fraction(E, end.node, negative_mode);
    if (Q == 0.0) {
        return 0.0;
    }
    const double reduced = Q * E.length;
    const double t_n = Thickness_at_Node(E, end.node);
    const double t_f = Thickness_at_Node(E, Far_Node(E, end.node));
    e.S -= reduced;
    e.T -= reduced * (t_n * (2 - Q) + Q * t_f) / 2;
    return whole_length > 0.0 ? reduced / whole_length : 0.0;
}

void Write_Element(ELEMENT& e, const ELEMENT_END& start, const ELEMENT_END& end, bool outline_mode, bool negative_mode)
{
    VIRE_LINE& L = *e.lines.front();
    const bool start_supported = start.node != nullptr && start.node->use_count >= 2;
    const bool end_supported = end.node != nullptr && end.node->use_count >= 2;
    L.support = (start_supported ? Support_Start : 0) | (end_supported ? Support_End : 0);
    L.first_index = List_Position(start.line);
    L.last_index = List_Position(end.line);
    L.start_flip = start.node == start.line->end_node ? 1 : 0;
    L.end_flip = end.node == end.line->end_node ? 1 : 0;
    L.red_start = L.red_end = 0.0;
    L.t_elem = 0.0;
    if (outline_mode && e.S > 0.0) {
        const double whole = e.S;
        if (start_supported) {
            L.red_start = Reduce_End(e, start, negative_mode, whole);
        }
        if (end_supported) {
            L.red_end = Reduce_End(e, end, negative_mode, whole);
        }
    }
    L.c_elem = std::max(e.S, 0.0);
    if (e.S > 0.0) {
        L.t_elem = e.T / e.S;
    }
    L.t_elem = std::max(L.t_elem, Min_Thickness);
    for (VIRE_LINE* other : e.lines) {
        if (other == &L) {
            continue;
        }
        other->support = -L.support;
        other->first_index = L.first_index;
        other->last_index = L.last_index;
        other->start_flip = L.start_flip;
        other->end_flip = L.end_flip;
        other->red_start = L.red_start;
        other->red_end = L.red_end;
        other->t_elem = L.t_elem;
        other->c_elem = L.c_elem;
    }
}

} // namespace

VIRE_LINE* Next_Chain_Line(const VIRE_LINE* line, const VIRE_LINE* skip, const VIRE_NODE* node)
{
    const double direction = Folded_Direction(*line);
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L == skip || L == line || L->start_node == nullptr || L->end_node == nullptr || Same_Nodes(*L, *line) ||
            (L->start_node != node && L->end_node != node)) {
            continue;
        }
        const double difference = std::fabs(Folded_Direction(*L) - direction);
        if (difference < Straightness || std::fabs(difference - Pi) < Straightness) {
            return L;
        }
    }
    return nullptr;
}

int Build_VIRE_Plate_Elements(int outline_mode, int negative_reduction_mode)
{
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->element = 0;
    }
    int number = 1;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->element != 0 || L->start_node == nullptr || L->end_node == nullptr) {
            continue;
        }
        if (outline_mode != 0 && L->kind == Line_Auxiliary) {
            L->support = Support_Excluded;
            L->element = Outside_Elements;
            continue;
        }
        ELEMENT e{number, {}, 0.0, 0.0};
        Add_Line(e, L);
        const ELEMENT_END start = Follow_Chain(e, L, L->start_node);
        const ELEMENT_END end = Follow_Chain(e, L, L->end_node);
        Write_Element(e, start, end, outline_mode != 0, negative_reduction_mode != 0);
        ++number;
    }
    return number - 1;
}
