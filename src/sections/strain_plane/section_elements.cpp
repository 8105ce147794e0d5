/*
 * Creates, edits, counts and frees the nodes, edges, stress-strain lines and groups of a section
 * model. Elements refer to one another by raw pointers, and use_count records those references
 * without ever causing a deletion. A new element starts with use count 0 and raises the counts of
 * what it points to; its Free function lowers them again, so an element has to be freed before the
 * ones it refers to. Edits of laws and node positions change only the input values and leave
 * compiled pieces and frame coordinates as they were.
 */
#include "sections/strain_plane/section_elements.h"

#include "sections/strain_plane/section.h"
#include "sections/strain_plane/strain_plane.h"

#include <cmath>
#include <new>

namespace {

// The position in the table is the kind number, because Get_XMASQUE_Kind_Descriptor uses that
// number as the index. A new kind must stand at the position of its enum value.
constexpr XMASQUE_KIND Kinds[] = {
    {"Spannungsdehnungslinie", "M", Kind_Stress_Strain_Line},
    {"Querschnittsknoten", "N", Kind_Node},
    {"Querschnittskante", "E", Kind_Edge},
    {"Querschnittsgruppe", "G", Kind_Group},
    {"Querschnitt", "Q", Kind_Section},
};

/// Class switch and weight of a new group.
const GROUP_VALUES Default_Group_Values{};

void Set_Reference(XMASQUE_STRESS_STRAIN_LINE& line, XMASQUE_STRESS_STRAIN_LINE* referenced)
{
    // The counts move only when the pointer changes, so setting the same reference twice does not
    // count it twice. Either pointer may be null.
    if (line.reference != referenced) {
        Release_XMASQUE_Object(line.reference);
        Use_XMASQUE_Object(referenced);
    }
    line.reference = referenced;
}

// Common part of the four group constructors. A group cannot exist without a line, and the line is
// counted as used once per group; on a null line or a failed allocation no count has been touched.
XMASQUE_GROUP* New_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line, int type)
{
    if (line == nullptr) {
        return nullptr;
    }
    auto* group = new (std::nothrow) XMASQUE_GROUP{};
    if (group == nullptr) {
        return nullptr;
    }
    Init_XMASQUE_Header(group, Get_XMASQUE_Kind_Descriptor(Kind_Group), id, 0);
    group->type = type;
    group->line = line;
    group->values = Default_Group_Values;
    Use_XMASQUE_Object(line);
    return group;
}

XMASQUE_GROUP_ITEM* Add_Item(XMASQUE_GROUP* group, int type, XMASQUE_HEADER* element, double value)
{
    // Point groups and line groups share the items vector, so the type check is what keeps areas
    // and thicknesses apart.
    if (group == nullptr || group->type != type || element == nullptr) {
        return nullptr;
    }
    auto item = std::unique_ptr<XMASQUE_GROUP_ITEM>(new (std::nothrow) XMASQUE_GROUP_ITEM{element, value});
    if (!item) {
        return nullptr;
    }
    XMASQUE_GROUP_ITEM* result = item.get();
    // The group owns the item. When the vector grows, it moves the owning pointers and not the
    // items, so the returned address stays valid while the group holds the item. Adding the same
    // element twice gives two items and two uses.
    group->items.push_back(std::move(item));
    Use_XMASQUE_Object(element);
    return result;
}

XMASQUE_GROUP_ITEM* Get_Item(const XMASQUE_GROUP* group, int type, int index)
{
    // Asking with the wrong group type is treated like an index out of range.
    if (group == nullptr || group->type != type || index < 0 || index >= static_cast<int>(group->items.size())) {
        return nullptr;
    }
    return group->items[index].get();
}

int Count_Items(const XMASQUE_GROUP* group, int type)
{
    return group != nullptr && group->type == type ? static_cast<int>(group->items.size()) : 0;
}

} // namespace

const XMASQUE_KIND* Get_XMASQUE_Kind_Descriptor(int kind_number)
{
    // The range check uses the first and last enum values, so -1 or 5 gives null. The result
    // points into the static table and must not be freed.
    return kind_number >= Kind_Stress_Strain_Line && kind_number <= Kind_Section ? &Kinds[kind_number] : nullptr;
}

int Get_Law_Type(const XMASQUE_STRESS_STRAIN_LINE& line)
{
    // The mask drops the built-in flag and the curve function: a type word of 0x03008002 gives
    // type 2.
    return line.type_word & Law_Type_Mask;
}

int Get_Law_Curve_Function(const XMASQUE_STRESS_STRAIN_LINE& line)
{
    // Shifting as unsigned keeps a set bit 31 from being extended as a sign. The type word
    // 0x03008002 gives 3.
    return (static_cast<unsigned>(line.type_word) >> Law_Curve_Shift) & 0xff;
}

bool Is_Compression_Only_Law(const XMASQUE_STRESS_STRAIN_LINE& line)
{
    const int type = Get_Law_Type(line);
    if (type == Law_Compression_Only) {
        return true;
    }
    // The sign of epsu decides only for types other than 1 and 2: type 0 with epsu -0.0035 is
    // compression-only, type 2 with the same epsu is not.
    return type != Law_Two_Sided && line.law.epsu < 0.0;
}

// Replaces the whole header and so puts the internal number back to 0, the value for an object
// that has not been numbered.
void Init_XMASQUE_Header(XMASQUE_HEADER* object, const XMASQUE_KIND* kind, int id, int use_count)
{
    if (object != nullptr) {
        *object = XMASQUE_HEADER{kind, id, 0, use_count};
    }
}

// Number and use count are copied along with kind and id, so the target takes over counts that
// describe references to the source. Fields after the header stay as they are.
void Copy_XMASQUE_Header(XMASQUE_HEADER* object, const XMASQUE_HEADER* header)
{
    if (object != nullptr && header != nullptr) {
        *object = *header;
    }
}

void Set_XMASQUE_Number(XMASQUE_HEADER* object, int number)
{
    if (object != nullptr) {
        object->number = number;
    }
}

int Get_XMASQUE_Number(const XMASQUE_HEADER* object)
{
    return object != nullptr ? object->number : 0;
}

int Get_XMASQUE_Id(const XMASQUE_HEADER* object)
{
    return object != nullptr ? object->id : 0;
}

int Get_XMASQUE_Use_Count(const XMASQUE_HEADER* object)
{
    return object != nullptr ? object->use_count : 0;
}

const XMASQUE_KIND* Get_XMASQUE_Kind(const XMASQUE_HEADER* object)
{
    return object != nullptr ? object->kind : nullptr;
}

void Use_XMASQUE_Object(XMASQUE_HEADER* object)
{
    if (object != nullptr) {
        ++object->use_count;
    }
}

void Release_XMASQUE_Object(XMASQUE_HEADER* object)
{
    // Each call has to pair with an earlier Use_XMASQUE_Object, since the count is not held at
    // zero. An object whose count reaches zero stays allocated.
    if (object != nullptr) {
        --object->use_count;
    }
}

int Is_Same_XMASQUE_Object(const XMASQUE_HEADER* element, const void* key)
{
    // Compares addresses only, so two different elements with equal ids are not the same.
    return element == key ? 1 : 0;
}

int Has_XMASQUE_Id(const XMASQUE_HEADER* element, const int* key)
{
    // Compares the caller's id, whereas Has_XMASQUE_Number compares the internal number. A null
    // key matches nothing.
    return element != nullptr && key != nullptr && element->id == *key ? 1 : 0;
}

int Has_XMASQUE_Number(const XMASQUE_HEADER* element, const int* key)
{
    return element != nullptr && key != nullptr && element->number == *key ? 1 : 0;
}

XMASQUE_NODE* New_XMASQUE_Node(int id, double y, double z)
{
    auto* node = new (std::nothrow) XMASQUE_NODE{};
    if (node != nullptr) {
        Init_XMASQUE_Header(node, Get_XMASQUE_Kind_Descriptor(Kind_Node), id, 0);
        // Both positions start equal, which is correct for a frame at the origin with angle 0.
        node->y = node->frame_y = y;
        node->z = node->frame_z = z;
    }
    return node;
}

void Free_XMASQUE_Node(XMASQUE_NODE* node)
{
    // The use count is not consulted. Edges and groups holding this node must be freed earlier,
    // because their Free functions still write to its count.
    delete node;
}

int Set_XMASQUE_Node_Position(XMASQUE_NODE* node, double y, double z)
{
    if (node == nullptr) {
        return 0;
    }
    // The frame coordinates keep their old values until Apply_XMASQUE_Section_Frame computes them
    // again.
    node->y = y;
    node->z = z;
    return 1;
}

XMASQUE_EDGE* New_XMASQUE_Edge(int id, XMASQUE_NODE* start, XMASQUE_NODE* end, double sagitta)
{
    if (start == nullptr || end == nullptr) {
        return nullptr;
    }
    auto* edge = new (std::nothrow) XMASQUE_EDGE{};
    if (edge == nullptr) {
        return nullptr;
    }
    Init_XMASQUE_Header(edge, Get_XMASQUE_Kind_Descriptor(Kind_Edge), id, 0);
    edge->start = start;
    edge->end = end;
    // Start and end are counted separately, so an edge that begins and ends at one node uses it
    // twice, and Free_XMASQUE_Edge releases it twice.
    Use_XMASQUE_Object(start);
    Use_XMASQUE_Object(end);
    Set_XMASQUE_Edge_Sagitta(edge, sagitta);
    return edge;
}

void Free_XMASQUE_Edge(XMASQUE_EDGE* edge)
{
    if (edge == nullptr) {
        return;
    }
    Release_XMASQUE_Object(edge->start);
    Release_XMASQUE_Object(edge->end);
    delete edge;
}

int Set_XMASQUE_Edge_Sagitta(XMASQUE_EDGE* edge, double sagitta)
{
    if (edge == nullptr) {
        return 0;
    }
    edge->sagitta = sagitta;
    // The type is derived here so that it cannot disagree with the sagitta. The comparison is
    // exact: a rise of -0.1 makes an arc just as 0.1 does.
    edge->type = sagitta != 0.0 ? Edge_Arc : Edge_Straight;
    return 1;
}

int Set_XMASQUE_Edge_Start_Node(XMASQUE_EDGE* edge, XMASQUE_NODE* node)
{
    if (edge == nullptr || node == nullptr) {
        return 0;
    }
    // With an unchanged node the counts are left alone; otherwise the use moves from the old node
    // to the new one.
    if (edge->start != node) {
        Release_XMASQUE_Object(edge->start);
        edge->start = node;
        Use_XMASQUE_Object(node);
    }
    return 1;
}

XMASQUE_STRESS_STRAIN_LINE* New_XMASQUE_Stress_Strain_Line(int id, int type_word, const char* name,
                                                           const MATERIAL_LAW* law)
{
    if (law == nullptr) {
        return nullptr;
    }
    auto* line = new (std::nothrow) XMASQUE_STRESS_STRAIN_LINE{};
    if (line == nullptr) {
        return nullptr;
    }
    Init_XMASQUE_Header(line, Get_XMASQUE_Kind_Descriptor(Kind_Stress_Strain_Line), id, 0);
    line->type_word = type_word;
    // Without a name the optional stays empty, which is distinct from an empty string.
    if (name != nullptr) {
        line->name = name;
    }
    line->law = *law;
    return line;
}

void Free_XMASQUE_Stress_Strain_Line(XMASQUE_STRESS_STRAIN_LINE* line)
{
    if (line == nullptr) {
        return;
    }
    // The referenced line must still exist at this point, so lines that refer to others are freed
    // first.
    Release_XMASQUE_Object(line->reference);
    delete line;
}

int Set_XMASQUE_Stress_Strain_Law(XMASQUE_SECTION* section, XMASQUE_STRESS_STRAIN_LINE* line, const MATERIAL_LAW* law)
{
    if (line == nullptr || law == nullptr) {
        return 0;
    }
    line->law = *law;
    if (section != nullptr) {
        // The compiled pieces were built from the old law. Clearing the flag marks them as
        // outdated; with a null section the caller has to see to that.
        section->flags &= ~Section_Segments_Valid;
    }
    return 1;
}

int Copy_XMASQUE_Stress_Strain_Line(XMASQUE_STRESS_STRAIN_LINE* target, const XMASQUE_STRESS_STRAIN_LINE* source)
{
    if (target == nullptr || source == nullptr) {
        return 0;
    }
    // Copies the input values only. The target keeps its own id, number and use count as well as
    // its compiled pieces.
    target->type_word = source->type_word;
    target->name = source->name;
    target->law = source->law;
    // Going through Set_Reference moves the use from the old referenced line to the new one; a
    // plain pointer copy would leave both counts wrong.
    Set_Reference(*target, source->reference);
    target->reference_value = source->reference_value;
    target->reference_number = source->reference_number;
    return 1;
}

int Set_XMASQUE_Stress_Strain_Reference(XMASQUE_STRESS_STRAIN_LINE* line, XMASQUE_STRESS_STRAIN_LINE* referenced,
                                        double value)
{
    if (line == nullptr) {
        return 0;
    }
    Set_Reference(*line, referenced);
    line->reference_value = value;
    // The number is a snapshot. If the referenced line has not been numbered yet, 0 is stored and
    // does not follow a later numbering.
    line->reference_number = referenced != nullptr ? referenced->number : 0;
    return 1;
}

int Get_Stress_Strain_Limit_Strains(const XMASQUE_STRESS_STRAIN_LINE* line, double* compression, double* tension)
{
    if (line == nullptr || compression == nullptr || tension == nullptr) {
        return 0;
    }
    // The sign of epsu does not matter for the size of the limits. An epsu of -0.0035 gives
    // -0.0035 and 0.0035 for type 2, but -0.0035 and No_Strain_Limit for type 1.
    const double limit = std::abs(line->law.epsu);
    *compression = -limit;
    if (Is_Compression_Only_Law(*line)) {
        *tension = No_Strain_Limit;
        return 1;
    }
    *tension = limit;
    return 2;
}

int Set_Stress_Strain_Law_Pair(XMASQUE_STRESS_STRAIN_LINE* line, const double pair[2])
{
    if (line == nullptr || pair == nullptr) {
        return 0;
    }
    // The pair holds Pre_Curvature first and steigung second, in the same order as
    // Get_Stress_Strain_Law_Pair returns them.
    line->law.steigung = pair[1];
    line->law.Pre_Curvature = pair[0];
    return 1;
}

void Get_Stress_Strain_Law_Pair(double pair[2], const XMASQUE_STRESS_STRAIN_LINE* line)
{
    if (pair == nullptr) {
        return;
    }
    // Without a line the caller receives 1.0 and 0.1, so a non-null pair is filled in either case.
    pair[0] = line != nullptr ? line->law.Pre_Curvature : 1.0;
    pair[1] = line != nullptr ? line->law.steigung : 0.1;
}

XMASQUE_GROUP* New_XMASQUE_Point_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line)
{
    return New_Group(id, line, Group_Points);
}

XMASQUE_GROUP* New_XMASQUE_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line)
{
    return New_Group(id, line, Group_Edges);
}

XMASQUE_GROUP* New_XMASQUE_Line_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line)
{
    return New_Group(id, line, Group_Lines);
}

XMASQUE_GROUP* New_XMASQUE_Circle_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line, XMASQUE_NODE* centre, double radius)
{
    // Checked before the group is made, so a missing centre leaves the line's use count unchanged.
    if (centre == nullptr) {
        return nullptr;
    }
    XMASQUE_GROUP* group = New_Group(id, line, Group_Circle);
    if (group != nullptr) {
        group->centre = centre;
        group->radius = radius;
        Use_XMASQUE_Object(centre);
    }
    return group;
}

XMASQUE_GROUP_ITEM* Add_Point_to_XMASQUE_Group(XMASQUE_GROUP* group, XMASQUE_NODE* node, double area)
{
    return Add_Item(group, Group_Points, node, area);
}

int Add_Edge_to_XMASQUE_Group(XMASQUE_GROUP* group, XMASQUE_EDGE* edge)
{
    if (group == nullptr || edge == nullptr || group->type != Group_Edges) {
        return 0;
    }
    // Edge groups keep plain pointers without a value and do not own the edges. An edge added
    // twice is listed and counted twice.
    group->edges.push_back(edge);
    Use_XMASQUE_Object(edge);
    return 1;
}

XMASQUE_GROUP_ITEM* Add_Line_to_XMASQUE_Group(XMASQUE_GROUP* group, XMASQUE_EDGE* edge, double thickness)
{
    return Add_Item(group, Group_Lines, edge, thickness);
}

int Count_XMASQUE_Group_Points(const XMASQUE_GROUP* group)
{
    return Count_Items(group, Group_Points);
}

XMASQUE_GROUP_ITEM* Get_XMASQUE_Group_Point(const XMASQUE_GROUP* group, int index)
{
    return Get_Item(group, Group_Points, index);
}

int Count_XMASQUE_Group_Edges(const XMASQUE_GROUP* group)
{
    return group != nullptr && group->type == Group_Edges ? static_cast<int>(group->edges.size()) : 0;
}

XMASQUE_EDGE* Get_XMASQUE_Group_Edge(const XMASQUE_GROUP* group, int index)
{
    // The count is 0 for a null group or another group type, so this one test covers those cases
    // too.
    if (index < 0 || index >= Count_XMASQUE_Group_Edges(group)) {
        return nullptr;
    }
    return group->edges[index];
}

int Count_XMASQUE_Group_Lines(const XMASQUE_GROUP* group)
{
    return Count_Items(group, Group_Lines);
}

XMASQUE_GROUP_ITEM* Get_XMASQUE_Group_Line(const XMASQUE_GROUP* group, int index)
{
    return Get_Item(group, Group_Lines, index);
}

int Set_XMASQUE_Group_Item_Value(XMASQUE_GROUP_ITEM* item, double value)
{
    if (item == nullptr) {
        return 0;
    }
    item->value = value;
    return 1;
}

int Set_XMASQUE_Circle_Radius(XMASQUE_GROUP* group, double radius)
{
    if (group == nullptr || group->type != Group_Circle) {
        return 0;
    }
    group->radius = radius;
    return 1;
}

void Set_XMASQUE_Group_Values(GROUP_VALUES* out, XMASQUE_GROUP* group, const GROUP_VALUES* new_values)
{
    if (group != nullptr && new_values != nullptr) {
        // The old values are saved before the write, so out and new_values may be the same struct;
        // the call then swaps the values, and repeating it restores the group.
        const GROUP_VALUES old = group->values;
        group->values = *new_values;
        if (out != nullptr) {
            *out = old;
        }
    } else if (out != nullptr) {
        *out = Default_Group_Values;
    }
}

void Get_XMASQUE_Group_Values(GROUP_VALUES* out, const XMASQUE_GROUP* group)
{
    if (out != nullptr) {
        *out = group != nullptr ? group->values : Default_Group_Values;
    }
}

int Set_XMASQUE_Group_Strain(XMASQUE_GROUP* group, const GROUP_STRAIN_PLANE* plane)
{
    if (group == nullptr) {
        return 0;
    }
    // The plane is read only if it counts as active; otherwise a default plane replaces the
    // earlier state, so nothing of it lingers.
    group->own_strain = Is_Strain_Plane_Active(plane) ? *plane : GROUP_STRAIN_PLANE{};
    return 1;
}

void Free_XMASQUE_Group(XMASQUE_GROUP* group)
{
    if (group == nullptr) {
        return;
    }
    // Gives back one use per list entry, matching the adding functions even for duplicates. The
    // elements themselves are not deleted; the items go with the group.
    for (const auto& item : group->items) {
        Release_XMASQUE_Object(item->element);
    }
    for (XMASQUE_EDGE* edge : group->edges) {
        Release_XMASQUE_Object(edge);
    }
    // Null except in circle groups, where it undoes the use taken by the constructor.
    Release_XMASQUE_Object(group->centre);
    Release_XMASQUE_Object(group->line);
    delete group;
}
