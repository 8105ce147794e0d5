/*
 * Builds, fills, searches and tears down a polygon section, and keeps one section as the current
 * one for the task interface. The public container functions only guard against a null section and
 * pass the matching array to a template that does the work for all four element kinds. The section
 * holds raw pointers: adding hands an element over, removing hands it back, and teardown frees
 * what is still in the arrays. The current section is a plain pointer without ownership, which
 * teardown resets when it points to the section being freed.
 */
#include "sections/strain_plane/section.h"

#include "sections/strain_plane/strain_hull.h"

#include <algorithm>
#include <new>

int Section_Flag_Default = 0;
XMASQUE_SECTION* Current_XMASQUE_Section = nullptr;

namespace {

int Current_Section_Set = 0;
// Starts at 1 and is changed only by setting a current section; clearing that section leaves it as
// it was.
int Current_Section_Centroid_Switch = 1;

// Numbers below 1 ask for the next free number, while a given number is kept and lifts the counter
// if it is larger. With the counter at 5, an element numbered 0 becomes 6; one numbered 9 stays 9
// and the next unnumbered one gets 10. Returns 0 for a null element and changes nothing.
template <typename T>
int Add_Element(XMASQUE_SECTION* section, std::vector<T*>& array, T* element)
{
    if (element == nullptr) {
        return 0;
    }
    if (element->number < 1) {
        element->number = ++section->largest_number;
    } else {
        section->largest_number = std::max(section->largest_number, element->number);
    }
    array.push_back(element);
    return 1;
}

// The caller owns the returned element afterwards, because teardown walks only the arrays. Later
// elements move down by one: after removing index 1 of three, the former index 2 is index 1. The
// number counter is not lowered, so automatic numbering does not hand out the removed number
// again.
template <typename T>
T* Remove_Element(std::vector<T*>& array, int index)
{
    if (index < 0 || index >= static_cast<int>(array.size())) {
        return nullptr;
    }
    T* element = array[index];
    array.erase(array.begin() + index);
    return element;
}

// Compares pointers, not ids or numbers, so an equal copy of an element is not found.
template <typename T>
int Index_of(const std::vector<T*>& array, const T* element)
{
    if (element == nullptr) {
        return -1;
    }
    const auto it = std::find(array.begin(), array.end(), element);
    return it == array.end() ? -1 : static_cast<int>(it - array.begin());
}

template <typename T>
T* Get_Element(const std::vector<T*>& array, int index)
{
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : nullptr;
}

// Linear search in the order of adding; with duplicate ids the earliest element wins.
template <typename T>
T* Find_Id(const std::vector<T*>& array, int id)
{
    for (T* element : array) {
        if (Has_XMASQUE_Id(element, &id)) {
            return element;
        }
    }
    return nullptr;
}

// Searches the array of one kind only, although numbers are drawn from a counter shared by all
// kinds.
template <typename T>
T* Find_Number(const std::vector<T*>& array, int number)
{
    for (T* element : array) {
        if (Has_XMASQUE_Number(element, &number)) {
            return element;
        }
    }
    return nullptr;
}

} // namespace

// Returns null when the section cannot be allocated. A negative extra_size counts as 0, and the
// caller bytes start zeroed.
XMASQUE_SECTION* New_XMASQUE_Section(int id, int extra_size)
{
    auto* section = new (std::nothrow) XMASQUE_SECTION{};
    if (section == nullptr) {
        return nullptr;
    }
    Init_XMASQUE_Header(section, Get_XMASQUE_Kind_Descriptor(Kind_Section), id, 0);
    section->flags = Section_Flag_Default;
    section->extra_size = std::max(extra_size, 0);
    section->user_data.assign(section->extra_size, 0);
    return section;
}

// Section_Keep is honoured here only; calling Free_XMASQUE_Section_Contents directly frees a kept
// section too.
void Free_XMASQUE_Section(XMASQUE_SECTION* section)
{
    if (section == nullptr || (section->flags & Section_Keep) != 0) {
        return;
    }
    Free_XMASQUE_Section_Contents(section);
}

// Frees the elements and then the section object itself, so the pointer is dead afterwards. Users
// go before what they refer to: groups point to lines, edges and nodes, and edges point to their
// end nodes.
void Free_XMASQUE_Section_Contents(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return;
    }
    for (XMASQUE_GROUP* group : section->groups) {
        Free_XMASQUE_Group(group);
    }
    section->groups.clear();
    // A line may refer to a line before it: drop the references while all lines still exist.
    for (XMASQUE_STRESS_STRAIN_LINE* line : section->lines) {
        Set_XMASQUE_Stress_Strain_Reference(line, nullptr, 0.0);
    }
    for (XMASQUE_STRESS_STRAIN_LINE* line : section->lines) {
        Free_XMASQUE_Stress_Strain_Line(line);
    }
    section->lines.clear();
    for (XMASQUE_EDGE* edge : section->edges) {
        Free_XMASQUE_Edge(edge);
    }
    section->edges.clear();
    for (XMASQUE_NODE* node : section->nodes) {
        Free_XMASQUE_Node(node);
    }
    section->nodes.clear();
    // The hull is a raw pointer, which deleting the section would not release.
    Free_Hull_Buffer(section);
    // Without this reset the task interface would keep a pointer to freed memory.
    if (Current_XMASQUE_Section == section) {
        Current_XMASQUE_Section = nullptr;
        Current_Section_Set = 0;
    }
    delete section;
}

// Points into the section's own vector, so it must not be freed by the caller and ends with the
// section.
void* Get_XMASQUE_Section_User_Data(XMASQUE_SECTION* section)
{
    if (section == nullptr || section->extra_size == 0) {
        return nullptr;
    }
    return section->user_data.data();
}

// Returns the earlier mode as 0 or 1, so a caller can restore it later; a null section also gives
// 0.
int Set_XMASQUE_Hull_Mode(XMASQUE_SECTION* section, int on)
{
    if (section == nullptr) {
        return 0;
    }
    const int previous = (section->flags & Section_Hull_Mode) != 0 ? 1 : 0;
    if (on != 0) {
        section->flags |= Section_Hull_Mode;
    } else {
        section->flags &= ~Section_Hull_Mode;
    }
    // The hull is marked stale even when the mode does not change, so the next use cannot rely on
    // an old one.
    section->flags &= ~Section_Hull_Valid;
    return previous;
}

// A null section returns 0 and leaves the current one in place. The section set before is not
// freed.
int Set_Current_XMASQUE_Section(int, int, int, XMASQUE_SECTION* section, int mode, int replace)
{
    if (section == nullptr) {
        return 0;
    }
    if (Current_XMASQUE_Section != nullptr && replace != 0) {
        Current_XMASQUE_Section = nullptr;
    }
    Current_XMASQUE_Section = section;
    Current_Section_Set = 1;
    // Only mode 1 selects the centroid; 0, 2 or any other value selects the origin.
    Current_Section_Centroid_Switch = mode == 1 ? 1 : 0;
    return 1;
}

int Clear_Current_XMASQUE_Section()
{
    const int was_set = Current_XMASQUE_Section != nullptr ? 1 : 0;
    Current_XMASQUE_Section = nullptr;
    Current_Section_Set = 0;
    return was_set;
}

XMASQUE_SECTION* Get_Current_XMASQUE_Section()
{
    return Current_XMASQUE_Section;
}

int Get_Current_Section_Centroid_Switch()
{
    return Current_Section_Centroid_Switch;
}

// clang-format off
int Add_XMASQUE_Node(XMASQUE_SECTION* s, XMASQUE_NODE* e) { return s ? Add_Element(s, s->nodes, e) : 0; }
// For a null section the functions below return the same value as for a failed lookup: null for
// elements, -1 for an index and 0 for counts and adding.
XMASQUE_NODE* Remove_XMASQUE_Node(XMASQUE_SECTION* s, int i) { return s ? Remove_Element(s->nodes, i) : nullptr; }
int Count_XMASQUE_Nodes(const XMASQUE_SECTION* s) { return s ? static_cast<int>(s->nodes.size()) : 0; }
int Index_of_XMASQUE_Node(const XMASQUE_SECTION* s, const XMASQUE_NODE* e) { return s ? Index_of(s->nodes, e) : -1; }
XMASQUE_NODE* Get_XMASQUE_Node(const XMASQUE_SECTION* s, int i) { return s ? Get_Element(s->nodes, i) : nullptr; }
XMASQUE_NODE* Find_XMASQUE_Node(const XMASQUE_SECTION* s, int id) { return s ? Find_Id(s->nodes, id) : nullptr; }
XMASQUE_NODE* Find_XMASQUE_Node_by_Number(const XMASQUE_SECTION* s, int n) { return s ? Find_Number(s->nodes, n) : nullptr; }

// Adds the edge alone; its end nodes must be added separately to be owned by the section. The
// shared counter gives an unnumbered edge 2 if the node before it got 1.
int Add_XMASQUE_Edge(XMASQUE_SECTION* s, XMASQUE_EDGE* e) { return s ? Add_Element(s, s->edges, e) : 0; }
XMASQUE_EDGE* Remove_XMASQUE_Edge(XMASQUE_SECTION* s, int i) { return s ? Remove_Element(s->edges, i) : nullptr; }
int Count_XMASQUE_Edges(const XMASQUE_SECTION* s) { return s ? static_cast<int>(s->edges.size()) : 0; }
int Index_of_XMASQUE_Edge(const XMASQUE_SECTION* s, const XMASQUE_EDGE* e) { return s ? Index_of(s->edges, e) : -1; }
XMASQUE_EDGE* Get_XMASQUE_Edge(const XMASQUE_SECTION* s, int i) { return s ? Get_Element(s->edges, i) : nullptr; }
XMASQUE_EDGE* Find_XMASQUE_Edge(const XMASQUE_SECTION* s, int id) { return s ? Find_Id(s->edges, id) : nullptr; }
XMASQUE_EDGE* Find_XMASQUE_Edge_by_Number(const XMASQUE_SECTION* s, int n) { return s ? Find_Number(s->edges, n) : nullptr; }

int Add_XMASQUE_Stress_Strain_Line(XMASQUE_SECTION* s, XMASQUE_STRESS_STRAIN_LINE* e) { return s ? Add_Element(s, s->lines, e) : 0; }
XMASQUE_STRESS_STRAIN_LINE* Remove_XMASQUE_Stress_Strain_Line(XMASQUE_SECTION* s, int i) { return s ? Remove_Element(s->lines, i) : nullptr; }
int Count_XMASQUE_Stress_Strain_Lines(const XMASQUE_SECTION* s) { return s ? static_cast<int>(s->lines.size()) : 0; }
int Index_of_XMASQUE_Stress_Strain_Line(const XMASQUE_SECTION* s, const XMASQUE_STRESS_STRAIN_LINE* e) { return s ? Index_of(s->lines, e) : -1; }
XMASQUE_STRESS_STRAIN_LINE* Get_XMASQUE_Stress_Strain_Line(const XMASQUE_SECTION* s, int i) { return s ? Get_Element(s->lines, i) : nullptr; }
XMASQUE_STRESS_STRAIN_LINE* Find_XMASQUE_Stress_Strain_Line(const XMASQUE_SECTION* s, int id) { return s ? Find_Id(s->lines, id) : nullptr; }
XMASQUE_STRESS_STRAIN_LINE* Find_XMASQUE_Stress_Strain_Line_by_Number(const XMASQUE_SECTION* s, int n) { return s ? Find_Number(s->lines, n) : nullptr; }

int Add_XMASQUE_Group(XMASQUE_SECTION* s, XMASQUE_GROUP* e) { return s ? Add_Element(s, s->groups, e) : 0; }
XMASQUE_GROUP* Remove_XMASQUE_Group(XMASQUE_SECTION* s, int i) { return s ? Remove_Element(s->groups, i) : nullptr; }
int Count_XMASQUE_Groups(const XMASQUE_SECTION* s) { return s ? static_cast<int>(s->groups.size()) : 0; }
int Index_of_XMASQUE_Group(const XMASQUE_SECTION* s, const XMASQUE_GROUP* e) { return s ? Index_of(s->groups, e) : -1; }
XMASQUE_GROUP* Get_XMASQUE_Group(const XMASQUE_SECTION* s, int i) { return s ? Get_Element(s->groups, i) : nullptr; }
XMASQUE_GROUP* Find_XMASQUE_Group(const XMASQUE_SECTION* s, int id) { return s ? Find_Id(s->groups, id) : nullptr; }
XMASQUE_GROUP* Find_XMASQUE_Group_by_Number(const XMASQUE_SECTION* s, int n) { return s ? Find_Number(s->groups, n) : nullptr; }
// clang-format on
