/*
 * Holds the current section as two linked lists, nodes and lines, and builds, searches, exports
 * and releases them. Nodes have to be added before the lines that use them, since a line looks up
 * its end nodes by id when it is added. Released records go to free lists and are handed out again
 * by later additions, so a pointer to a node or line must not be used past a release. The last
 * line found is cached, and the packed arrays are a single-precision copy that holds the state of
 * the latest packing.
 */
#include "sections/thin_walled/thin_walled_section.h"

#include "base/memory.h"
#include "base/out_of_memory.h"
#include "sections/thin_walled/evaluator_slot.h"
#include "sections/thin_walled/material_section.h"
#include "sections/thin_walled/result_tree.h"

#include <cstring>

VIRE_SECTION Cur_VIRE_Section = {};
VIRE_SECTION_STATE VIRE_State = {};
int VIRE_Extended_Mode = 0;
int VIRE_Rectangle_Mode = 0;

namespace {

// Takes a record from the free list, or a zeroed one from the allocator. A recycled record still
// has its old contents and links, so the caller has to clear it.
template <typename RECORD>
RECORD* Take_Record(RECORD*& free_list)
{
    RECORD* record = free_list;
    if (record != nullptr) {
        free_list = record->next;
        return record;
    }
    record = static_cast<RECORD*>(Calloc_Tagged(__FILE__, __LINE__, "null", 1, sizeof(RECORD)));
    if (record == nullptr) {
        Abort_Out_of_Memory();
    }
    return record;
}

// Adds at the tail, so the list keeps the order of addition; searches and exports follow that
// order. Both links are overwritten, so the record must not be in a list any more.
template <typename RECORD>
void Append_Record(RECORD* record, RECORD*& head, RECORD*& tail)
{
    record->previous = tail;
    record->next = nullptr;
    if (tail != nullptr) {
        tail->next = record;
    } else {
        head = record;
    }
    tail = record;
}

/// Moves a whole list onto its free list in one step.
template <typename RECORD>
void Splice_onto_Free_List(RECORD*& head, RECORD*& tail, RECORD*& free_list)
{
    if (head == nullptr) {
        tail = nullptr;
        return;
    }
    // Only the last link changes, whatever the length of the list, and the order is kept: the old
    // head is the next record to be taken. The back links go stale, which does no harm because
    // Append_Record sets them anew. A present head needs a valid tail here.
    tail->next = free_list;
    free_list = head;
    head = nullptr;
    tail = nullptr;
}

// Free lists are chained through next alone. This overwrites it, so a caller walking a list must
// have read the successor beforehand.
template <typename RECORD>
void Push_Free(RECORD* record, RECORD*& free_list)
{
    record->next = free_list;
    free_list = record;
}

/// A list whose tail is lost while its head is present: walk it line by line, hand back nodes whose use
/// count drops to 0, and every line.
void Release_Damaged_Lists()
{
    VIRE_SECTION_STATE& state = VIRE_State;
    VIRE_LINE* line = state.line_head;
    while (line != nullptr) {
        VIRE_LINE* next = line->next;
        // The use count tells when the last line has let go of a node: one shared by three lines
        // is handed back with the third. A line that starts and ends at the same node counted it
        // twice and gives it back on the second turn.
        for (VIRE_NODE* node : {line->start_node, line->end_node}) {
            if (node != nullptr && node->use_count > 0 && --node->use_count == 0) {
                Push_Free(node, state.node_free);
            }
        }
        Push_Free(line, state.line_free);
        line = next;
    }
    state.line_head = state.line_tail = nullptr;
    state.node_head = state.node_tail = nullptr;
}

// Finds both end nodes in one walk and counts each use. The walk does not stop at a match, so
// among nodes with the same id the last one added stays bound. An id without a node leaves the
// pointer null, which Add_VIRE_Line checks.
void Bind_Line_Nodes(VIRE_LINE& line, int start_id, int end_id)
{
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        if (node->id == start_id) {
            line.start_node = node;
            ++node->use_count;
        }
        if (node->id == end_id) {
            line.end_node = node;
            ++node->use_count;
        }
    }
}

VIRE_LINE* Search_Line(int id)
{
    VIRE_SECTION_STATE& state = VIRE_State;
    // The pointer is tested as well as the id, because the cleared cache has id 0, which a line
    // may also carry. Among lines with equal ids a fresh search finds the first; a failed search
    // leaves the cache as it was.
    if (state.cache_line != nullptr && state.cache_id == id) {
        return state.cache_line;
    }
    for (VIRE_LINE* line = state.line_head; line != nullptr; line = line->next) {
        if (line->id == id) {
            state.cache_id = id;
            state.cache_line = line;
            return line;
        }
    }
    return nullptr;
}

} // namespace

bool Is_VIRE_Outline_Model()
{
    return (Cur_VIRE_Section.flags & VIRE_Flag_Outline_Model) != 0 || VIRE_Extended_Mode != 0;
}

// Returns the section to its empty state: name a single blank, identification words -1, no flags.
// Clearing the flags also switches off the given values, which are read only under their flags. Of
// the packed arrays just the counts are reset, so entries beyond the counts mean nothing.
int Reset_VIRE_Section()
{
    Release_VIRE_Nodes_and_Lines();
    VIRE_SECTION& section = Cur_VIRE_Section;
    std::memset(section.name, 0, sizeof section.name);
    section.name[0] = ' ';
    section.values = VIRE_SECTION_VALUES{};
    for (int& word : section.identification) {
        word = -1;
    }
    section.flags = 0;
    section.packed_line_count = 0;
    section.packed_node_count = 0;
    section.cell_count = 0;
    return 0;
}

void Release_VIRE_Nodes_and_Lines()
{
    VIRE_SECTION_STATE& state = VIRE_State;
    state.build_state = 0;
    // A head without its tail cannot be spliced, since the splice writes through the tail; such
    // lists are walked instead.
    const bool damaged = (state.line_head != nullptr && state.line_tail == nullptr) ||
                         (state.node_head != nullptr && state.node_tail == nullptr);
    if (damaged) {
        Release_Damaged_Lists();
    } else {
        Splice_onto_Free_List(state.line_head, state.line_tail, state.line_free);
        Splice_onto_Free_List(state.node_head, state.node_tail, state.node_free);
    }
    // The cached line now lies on the free list and may come back under another id, so the cache
    // must be emptied with the lists.
    state.cache_id = 0;
    state.cache_line = nullptr;
    // With the root gone, Store_VIRE_Summary_in_Section_Values returns 0 until an analysis has set
    // a new one.
    VIRE_Result_Root = nullptr;
    VIRE_Shear_Root = nullptr;
    Free_VIRE_Material_Sections();
    Release_VIRE_Evaluator_Handle();
}

VIRE_NODE* Add_VIRE_Node(int id, double y, double z)
{
    VIRE_NODE* node = Take_Record(VIRE_State.node_free);
    // w_in outlives the clearing. The ordinary release keeps the order of the records, so a
    // section rebuilt with its nodes in the same order finds the w_in of each earlier node again;
    // a newly allocated node starts with 0.
    const double kept_warping = node->w_in;
    *node = VIRE_NODE{};
    node->w_in = kept_warping;
    // Must follow the clearing above, which would otherwise wipe the links just set.
    Append_Record(node, VIRE_State.node_head, VIRE_State.node_tail);
    node->id = id;
    node->y = y;
    node->z = z;
    return node;
}

// Appends a line and works out its geometry from its end nodes. Null props stand for default
// properties. The id is not checked against existing lines, and the result is not null even when a
// node is missing, so success has to be read from VIRE_State.build_state.
VIRE_LINE* Add_VIRE_Line(int id, int kind, int start_id, int end_id, const VIRE_LINE_PROPS* props)
{
    const VIRE_LINE_PROPS p = props != nullptr ? *props : VIRE_LINE_PROPS{};
    VIRE_LINE* line = Take_Record(VIRE_State.line_free);
    *line = VIRE_LINE{};
    Append_Record(line, VIRE_State.line_head, VIRE_State.line_tail);
    // These defaults are all the geometry a line has when one of its nodes is missing.
    line->geometry.cos_theta = 1.0;
    line->geometry.tol = Line_Straightness_Tolerance;
    for (VIRE_OUTLINE_PIECE& piece : line->outline) {
        piece = Unset_Outline_Piece;
    }
    line->id = id;
    line->kind = kind;
    line->t_start = p.t_start;
    line->t_end = p.t_end;
    line->face_angle_start = p.face_angle_start;
    line->face_angle_end = p.face_angle_end;
    line->r_start_left = p.r_start_left;
    line->r_start_right = p.r_start_right;
    line->r_end_left = p.r_end_left;
    line->r_end_right = p.r_end_right;
    line->t_mean = (p.t_start + p.t_end) * 0.5;
    Bind_Line_Nodes(*line, start_id, end_id);
    // The line stays in the list with one or both ends null, so every walk over the lines has to
    // allow for null nodes.
    if (line->start_node == nullptr || line->end_node == nullptr) {
        VIRE_State.build_state = VIRE_Missing_Node;
        return line;
    }
    Set_VIRE_Line_Geometry(line->start_node->y, line->start_node->z, line->end_node->y, line->end_node->z, p.sagitta,
                           p.t_start, p.t_end, Line_Straightness_Tolerance, &line->geometry);
    return line;
}

VIRE_LINE* Add_VIRE_Line_of_Thickness(int id, int start_id, int end_id, double t)
{
    VIRE_LINE_PROPS props{};
    props.t_start = t;
    props.t_end = t;
    return Add_VIRE_Line(id, Line_Plate, start_id, end_id, &props);
}

// Returns the number of nodes written in list order, 0 for an empty section. A capacity equal to
// the node count is enough; with a smaller one the result is -1, though the arrays already hold
// the first entries.
int Get_VIRE_Node_Arrays(int ids[], double y[], double z[], int capacity)
{
    if (ids == nullptr || y == nullptr || z == nullptr) {
        return -1;
    }
    int count = 0;
    for (const VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        if (count >= capacity) {
            return -1;
        }
        ids[count] = node->id;
        y[count] = node->y;
        z[count] = node->z;
        ++count;
    }
    return count;
}

// Writes the lines in list order with the properties Add_VIRE_Line takes, so nodes and lines can
// be added again from the two exports. On -1 for lack of capacity the arrays are already partly
// filled.
int Get_VIRE_Line_Arrays(int ids[], int kinds[], int start_ids[], int end_ids[], VIRE_LINE_PROPS props[], int capacity)
{
    if (ids == nullptr || kinds == nullptr || start_ids == nullptr || end_ids == nullptr || props == nullptr) {
        return -1;
    }
    int count = 0;
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        if (count >= capacity) {
            return -1;
        }
        ids[count] = line->id;
        kinds[count] = line->kind;
        // -1 marks an end without a node.
        start_ids[count] = line->start_node != nullptr ? line->start_node->id : -1;
        end_ids[count] = line->end_node != nullptr ? line->end_node->id : -1;
        VIRE_LINE_PROPS& p = props[count];
        p = VIRE_LINE_PROPS{};
        p.t_start = line->t_start;
        p.t_end = line->t_end;
        // The sagitta lives in the geometry; without it a rebuilt section would lose its arcs.
        p.sagitta = line->geometry.f;
        p.face_angle_start = line->face_angle_start;
        p.face_angle_end = line->face_angle_end;
        p.r_start_left = line->r_start_left;
        p.r_start_right = line->r_start_right;
        p.r_end_left = line->r_end_left;
        p.r_end_right = line->r_end_right;
        ++count;
    }
    return count;
}

// Nodes are packed first because the lines refer to them by packed index, not by id: nodes 7, 9
// and 12 get 0, 1 and 2, and a line from 9 to 12 is stored as 1 and 2. Returns 0 when everything
// fits, 1 when the capacity is exceeded.
int Pack_VIRE_Section_Arrays()
{
    VIRE_SECTION& section = Cur_VIRE_Section;
    section.packed_line_count = 0;
    section.packed_node_count = 0;
    int index = 0;
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        // The first node that does not fit gets the capacity itself as its index, which no packed
        // node can have. Returning here leaves the packed line count at 0.
        if (index >= VIRE_Packed_Capacity) {
            node->packed_index = VIRE_Packed_Capacity;
            return 1;
        }
        node->packed_index = index;
        section.packed_node_ids[index] = node->id;
        section.packed_node_y[index] = static_cast<float>(node->y);
        section.packed_node_z[index] = static_cast<float>(node->z);
        section.packed_node_count = ++index;
    }
    int count = 0;
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        if (count >= VIRE_Packed_Capacity) {
            return 1;
        }
        section.packed_line_ids[count] = line->id;
        section.packed_line_start[count] = line->start_node != nullptr ? line->start_node->packed_index : -1;
        section.packed_line_end[count] = line->end_node != nullptr ? line->end_node->packed_index : -1;
        section.packed_line_t[count] = static_cast<float>(line->t_mean);
        section.packed_line_count = ++count;
    }
    return 0;
}

VIRE_LINE* Find_VIRE_Line(int id)
{
    return Search_Line(id);
}

// The pointer leads into the line's own record, so it holds the line's results only until the
// lines are released.
const VIRE_OUTLINE_PIECE* Get_VIRE_Line_Results(int id)
{
    const VIRE_LINE* line = Search_Line(id);
    return line != nullptr ? line->outline : nullptr;
}

// Walks the list itself and leaves the cache of Search_Line alone. For an unknown id it returns 0
// and does not touch the outputs.
int Get_VIRE_Line_End_Warping(int id, double* first, double* second)
{
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        if (line->id == id) {
            if (first != nullptr) {
                *first = line->w_a;
            }
            if (second != nullptr) {
                *second = line->w_e;
            }
            return 1;
        }
    }
    return 0;
}

// Maps s = -1 ... +1 onto the piece from its first to its second point. A null piece gives (0, 0),
// and either output may be null.
void Get_VIRE_Line_Point(double s, const VIRE_OUTLINE_PIECE* piece, double* y, double* z)
{
    double py = 0.0;
    double pz = 0.0;
    if (piece != nullptr) {
        if (!Is_Arc_Outline_Piece(*piece)) {
            // For y1 = 2, y2 = 6 and s = 0.5 this is (2 + 8) / 2 = 5.
            py = ((piece->y2 - piece->y1) * s + piece->y1 + piece->y2) * 0.5;
            pz = ((piece->z2 - piece->z1) * s + piece->z1 + piece->z2) * 0.5;
        } else if (piece->line != nullptr) {
            // The piece covers a stretch of its line, so s is first turned into the line's own
            // coordinates: with s1 = -1 and s2 = 0 the middle of the piece lies at -0.5 on the
            // line.
            const double along = ((piece->s2 - piece->s1) * s + piece->s1 + piece->s2) * 0.5;
            const double across = ((piece->q2 - piece->q1) * s + piece->q1 + piece->q2) * 0.5;
            Get_VIRE_Geometry_Point(along, across, &piece->line->geometry, &py, &pz);
        } else {
            // Without a line the arc is rebuilt from its end points and sagitta with zero
            // thickness, and the point is taken at q = 0.
            VIRE_LINE_GEOMETRY arc{};
            Set_VIRE_Line_Geometry(piece->y1, piece->z1, piece->y2, piece->z2, piece->sagitta, 0.0, 0.0,
                                   Line_Straightness_Tolerance, &arc);
            Get_VIRE_Geometry_Point(s, 0.0, &arc, &py, &pz);
        }
    }
    if (y != nullptr) {
        *y = py;
    }
    if (z != nullptr) {
        *z = pz;
    }
}
