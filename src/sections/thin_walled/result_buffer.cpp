// The result tree of the outline model and its shear chains: the order in which static moments and shear
// flows are carried from line to line.

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/topology.h"

#include <set>
#include <utility>
#include <vector>

namespace {

/// Storage of the tree; kept between analyses so that it is only grown.
struct RESULT_BUFFER
{
    std::vector<VIRE_RESULT_ITEM> items; ///< section root, shear root, parts, lines
    std::vector<VIRE_RESULT_ITEM*> part_refs;
    std::vector<VIRE_RESULT_ITEM*> line_refs; ///< grouped by part, each part in line-list order
    std::vector<VIRE_SIDE_ENTRY> entries;
};

RESULT_BUFFER Buffer;

/// Score of a start line without any cell side.
constexpr int Score_No_Cell = 10000001;
/// Score penalty per cell side whose face is already reached by a placed line of the part.
constexpr int Score_Placed_Face = 1000000;

/// A line side: its face line with the side code bits.
using SIDE = std::pair<const VIRE_LINE*, int>;

struct LINE_SIDES
{
    int count;
    SIDE side[2];
};

/// The cell sides of a line (its left side first).
LINE_SIDES Cell_Sides(const VIRE_LINE* line)
{
    LINE_SIDES sides{};
    if (Is_Cell_Side(line->left_flags, line->left_face)) {
        sides.side[sides.count++] = {line->left_face, line->left_flags & Side_Code_Mask};
    }
    if (Is_Cell_Side(line->right_flags, line->right_face)) {
        sides.side[sides.count++] = {line->right_face, line->right_flags & Side_Code_Mask};
    }
    return sides;
}

bool Has_Side(const LINE_SIDES& sides, const SIDE& side)
{
    for (int i = 0; i < sides.count; ++i) {
        if (sides.side[i] == side) {
            return true;
        }
    }
    return false;
}

/// The other side of a line than the given one (its left or right side), as a side identity.
SIDE Other_Side(const VIRE_LINE* line, const SIDE& side)
{
    const SIDE left = {line->left_face, line->left_flags & Side_Code_Mask};
    const SIDE right = {line->right_face, line->right_flags & Side_Code_Mask};
    return side == left ? right : left;
}

/// Shear chains of one part.
class CHAIN_BUILDER
{
  public:
    CHAIN_BUILDER(VIRE_RESULT_ITEM& part, VIRE_SIDE_ENTRY* entries, int capacity)
        : part_(part), entries_(entries), capacity_(capacity)
    {}

    /// False when a line could not be placed.
    bool Build()
    {
        while (Placed() < part_.count) {
            VIRE_LINE* line = nullptr;
            VIRE_NODE* node = nullptr;
            int start_flag = Chain_Start;
            if (!Find_Free_End(line, node) && !Find_Best_Start(line, node, start_flag)) {
                return true;
            }
            if (!Walk_Chain(line, node, start_flag)) {
                return false;
            }
        }
        return true;
    }

    int Placed() const { return used_; }

  private:
    VIRE_LINE* Line(int i) const { return part_.children[i]->line; }

    bool Has_Entry(const VIRE_LINE* line) const
    {
        return line->result_item != nullptr && line->result_item->entry != nullptr;
    }

    static int Counter(const VIRE_NODE* node) { return node->packed_index; }

    bool Find_Free_End(VIRE_LINE*& line, VIRE_NODE*& node) const
    {
        for (int i = 0; i < part_.count; ++i) {
            VIRE_LINE* candidate = Line(i);
            if (Has_Entry(candidate)) {
                continue;
            }
            if (Counter(candidate->start_node) == 1 || Counter(candidate->end_node) == 1) {
                line = candidate;
                node = Counter(candidate->start_node) == 1 ? candidate->start_node : candidate->end_node;
                return true;
            }
        }
        return false;
    }

    /// True when a face line of a cell side of this line is one of a line placed in this part already.
    int Placed_Face_Count(const LINE_SIDES& sides) const
    {
        int count = 0;
        for (int k = 0; k < sides.count; ++k) {
            bool found = false;
            for (int i = 0; i < part_.count && !found; ++i) {
                const VIRE_LINE* other = Line(i);
                if (!Has_Entry(other)) {
                    continue;
                }
                const LINE_SIDES placed = Cell_Sides(other);
                for (int j = 0; j < placed.count; ++j) {
                    found = found || placed.side[j].first == sides.side[k].first;
                }
            }
            count += found ? 1 : 0;
        }
        return count;
    }

    /// 10 k + 1 with k the line's cell sides and the further sides reached through lines with two cell sides.
    int Score(const VIRE_LINE* line, std::set<SIDE>& counted) const
    {
        const LINE_SIDES sides = Cell_Sides(line);
        if (sides.count == 0) {
            return Score_No_Cell;
        }
        int k = sides.count;
        for (const VIRE_LINE* other = VIRE_State.line_head; other != nullptr; other = other->next) {
            const LINE_SIDES two = Cell_Sides(other);
            if (other == line || two.count != 2) {
                continue;
            }
            for (int j = 0; j < 2; ++j) {
                const SIDE& shared = two.side[j];
                const SIDE& further = two.side[1 - j];
                if (Has_Side(sides, shared) && further != Other_Side(line, shared) && counted.insert(further).second) {
                    ++k;
                }
            }
        }
        return 10 * k + 1 + Score_Placed_Face * Placed_Face_Count(sides);
    }

    bool Find_Best_Start(VIRE_LINE*& line, VIRE_NODE*& node, int& start_flag) const
    {
        std::set<SIDE> counted;
        int best_score = 0;
        line = nullptr;
        for (int i = 0; i < part_.count; ++i) {
            VIRE_LINE* candidate = Line(i);
            if (Has_Entry(candidate)) {
                continue;
            }
            const int score = Score(candidate, counted);
            for (VIRE_NODE* end : {candidate->start_node, candidate->end_node}) {
                if (Counter(end) < 1) {
                    continue;
                }
                if (line == nullptr || score < best_score || (score == best_score && Counter(end) < Counter(node))) {
                    line = candidate;
                    node = end;
                    best_score = score;
                }
            }
        }
        if (line == nullptr) {
            return false;
        }
        start_flag = Counter(node) < 2 ? Chain_Start : Chain_Start | Chain_Inner_Start;
        return true;
    }

    VIRE_LINE* Next_Line_at(const VIRE_NODE* node) const
    {
        for (int i = 0; i < part_.count; ++i) {
            VIRE_LINE* candidate = Line(i);
            if (!Has_Entry(candidate) && (candidate->start_node == node || candidate->end_node == node)) {
                return candidate;
            }
        }
        return nullptr;
    }

    bool Walk_Chain(VIRE_LINE* line, VIRE_NODE* node, int start_flag)
    {
        int flags = start_flag;
        VIRE_SIDE_ENTRY* last = nullptr;
        while (line != nullptr) {
            if (Counter(line->start_node) < 1 || Counter(line->end_node) < 1 || used_ >= capacity_) {
                Print_VIRE_Message("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                                   line->id);
                return false;
            }
            const bool backward = node == line->end_node;
            VIRE_SIDE_ENTRY& entry = entries_[used_++];
            entry.flags = flags | (backward ? Chain_Backward : Chain_Forward);
            entry.line = line;
            line->result_item->entry = &entry;
            last = &entry;
            --line->start_node->packed_index;
            --line->end_node->packed_index;
            node = backward ? line->start_node : line->end_node;
            flags = 0;
            line = Counter(node) == 1 ? Next_Line_at(node) : nullptr;
        }
        last->flags |= Chain_End;
        return true;
    }

    VIRE_RESULT_ITEM& part_;
    VIRE_SIDE_ENTRY* entries_;
    int capacity_;
    int used_ = 0;
};

VIRE_RESULT_ITEM Group_Item(VIRE_RESULT_ITEM** children, int count)
{
    VIRE_RESULT_ITEM item{};
    item.kind = Result_Group;
    item.count = count;
    item.children = children;
    return item;
}

} // namespace

int Init_VIRE_Result_Buffer()
{
    int L = 0;
    int P = 0;
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        ++L;
        P += line->part_line == line ? 1 : 0;
    }
    Buffer.items.assign(static_cast<std::size_t>(2 + P + L), VIRE_RESULT_ITEM{});
    Buffer.part_refs.assign(static_cast<std::size_t>(P), nullptr);
    Buffer.line_refs.assign(static_cast<std::size_t>(L), nullptr);
    Buffer.entries.assign(static_cast<std::size_t>(L), VIRE_SIDE_ENTRY{});
    VIRE_RESULT_ITEM* root = &Buffer.items[0];
    VIRE_RESULT_ITEM* shear = &Buffer.items[1];
    VIRE_RESULT_ITEM* parts = &Buffer.items[2];
    VIRE_RESULT_ITEM* lines = parts + P;
    *root = Group_Item(Buffer.part_refs.data(), P);
    *shear = Group_Item(Buffer.line_refs.data(), 0);
    VIRE_Result_Root = root;
    VIRE_Shear_Root = shear;

    // Parts in the list order of their first lines; each part's lines in list order.
    int p = 0;
    int n = 0;
    for (const VIRE_LINE* first = VIRE_State.line_head; first != nullptr; first = first->next) {
        if (first->part_line != first) {
            continue;
        }
        VIRE_RESULT_ITEM& part = parts[p];
        part = Group_Item(&Buffer.line_refs[static_cast<std::size_t>(n)], 0);
        Buffer.part_refs[static_cast<std::size_t>(p++)] = &part;
        for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
            if (line->part_line != first) {
                continue;
            }
            VIRE_RESULT_ITEM& item = lines[n];
            item = VIRE_RESULT_ITEM{};
            item.kind = line->kind == Line_Auxiliary ? Result_Auxiliary_Line : Result_Line;
            item.count = 1;
            item.line = line;
            line->result_item = &item;
            Buffer.line_refs[static_cast<std::size_t>(n++)] = &item;
            ++part.count;
        }
    }

    // Shear chains, part by part, in one array of side entries.
    int entries = 0;
    for (int i = 0; i < p; ++i) {
        VIRE_RESULT_ITEM& part = parts[i];
        part.entries = &Buffer.entries[static_cast<std::size_t>(entries)];
        CHAIN_BUILDER chains(part, part.entries, part.count);
        const bool placed = chains.Build();
        part.entry_count = chains.Placed();
        entries += part.entry_count;
        if (!placed) {
            return VIRE_Broken_Result_Tree;
        }
    }
    shear->count = n;
    shear->entry_count = entries;
    shear->entries = Buffer.entries.data();
    if (p != P || n != L || entries != L) {
        Print_VIRE_Message("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                           "Schub-Linien)\n",
                           p, n, entries, P, L, L);
        return VIRE_Broken_Result_Tree;
    }
    return 0;
}
