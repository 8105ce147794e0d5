// The weld slots of each profile type with their default weld numbers and full edge lengths.

#include "connections/weld_lines/weld_line_check.h"

#include <algorithm>
#include <initializer_list>
#include <numbers>

namespace {

// One row of a profile's list. slot is the index into the lengths and numbers arrays, while number
// is the default weld number stored there, so the two need not run in the same order.
struct SLOT_ENTRY
{
    int slot;
    int number;
    double length;
};

// Writes just the listed slots and leaves gaps as the caller cleared them. The result is the
// highest slot plus one, not the number of rows: the angle lists six rows up to slot 9 and gives
// 10.
int Fill(const std::initializer_list<SLOT_ENTRY> entries, double lengths[], int numbers[])
{
    int count = 0;
    for (const SLOT_ENTRY& e : entries) {
        lengths[e.slot] = e.length;
        // The numbers are optional; Limit_Weld_Line_Lengths needs the lengths alone and passes
        // null.
        if (numbers != nullptr) {
            numbers[e.slot] = e.number;
        }
        count = std::max(count, e.slot + 1);
    }
    return count;
}

/// The slot table of the type into the cleared arrays; -1 for a type without weld slots.
int Fill_Slots(const STEEL_PROFILE& p, double lengths[], int numbers[])
{
    double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0;
    Get_Profile_Corner_Sizes(&p, &c1, &c2, &c3, &c4);
    const double h = p.h, tw = p.t_w, b = p.b_o, tf = p.t_fo;
    const double bu = p.b_u, tfu = p.t_fu;
    const double web = p.values.d_w, top = p.values.c_fo, bottom = p.values.c_fu;
    switch (p.type) {
    case PROFILE_FLAT:
        return Fill({{0, 1, tw}, {1, 2, h}, {2, 3, h}, {3, 4, tw}}, lengths, numbers);
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        // The whole circumference is one slot with h as the diameter: h = 100 gives about 314.16.
        return Fill({{0, 1, std::numbers::pi * h}}, lengths, numbers);
    case PROFILE_ANGLE:
        return Fill({{0, 4, b}, {1, 3, top}, {2, 1, h}, {6, 2, web}, {8, 5, tf - c3}, {9, 6, tw - c3}}, lengths,
                    numbers);
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        // Slots 0, 1, 5 and 8, 10 belong to the upper flange, 3, 4, 7 and 9, 11 to the lower one,
        // 2 and 6 to the web. Slots 12 and 13 get no length here and stay 0.
        return Fill({{0, 1, b},
                     {1, 2, top},
                     {2, 4, web},
                     {3, 8, bu},
                     {4, 6, bottom},
                     {5, 3, top},
                     {6, 5, web},
                     {7, 7, bottom},
                     {8, 9, tf - c3},
                     {9, 11, tfu - c4},
                     {10, 10, tf - c3},
                     {11, 12, tfu - c4}},
                    lengths, numbers);
    case PROFILE_C:
    case PROFILE_U:
        // Slots 5 and 7 stay empty. The web is uneven: slot 2 runs over the full h, slot 6 just
        // over the straight part d_w.
        return Fill(
            {{0, 1, b}, {1, 2, top}, {2, 3, h}, {3, 6, b}, {4, 5, top}, {6, 4, web}, {8, 7, tf - c3}, {9, 8, tf - c3}},
            lengths, numbers);
    case PROFILE_RHS:
        // Each side loses c1 at both ends: b = 100 with c1 = 10 leaves 80.
        return Fill({{0, 1, b - 2.0 * c1}, {1, 2, h - 2.0 * c1}, {2, 3, h - 2.0 * c1}, {3, 4, b - 2.0 * c1}}, lengths,
                    numbers);
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        // Slots 0 to 2, 5, 6, 8 and 10 keep their I-section places, so 3, 4 and 7 stay empty. Slot
        // 9 differs: it holds the web thickness.
        return Fill({{0, 1, b},
                     {1, 2, top},
                     {2, 4, web},
                     {5, 3, top},
                     {6, 5, web},
                     {8, 6, tf - c3},
                     {9, 8, tw},
                     {10, 7, tf - c3}},
                    lengths, numbers);
    case PROFILE_Z:
        return Fill({{0, 1, (b + tw) / 2.0},
                     {1, 2, top},
                     {2, 3, h - c1 - tf},
                     {3, 6, (b + tw) / 2.0},
                     {4, 5, top},
                     {6, 4, h - c1 - tf},
                     {8, 7, tf - c3},
                     {9, 8, tf - c3}},
                    lengths, numbers);
    default:
        // Distinct from the 0 that Setup_Profile_Weld_Lines returns for null arguments.
        return -1;
    }
}

} // namespace

int Setup_Profile_Weld_Lines(const STEEL_PROFILE* profile, double lengths[Weld_Slot_Count],
                             int numbers[Weld_Slot_Count])
{
    if (lengths == nullptr || profile == nullptr) {
        return 0;
    }
    // Must run before Fill_Slots, which skips unlisted slots; without it, values of a previous
    // profile would survive. A type without slots thus yields -1 and zeroed arrays.
    std::fill(lengths, lengths + Weld_Slot_Count, 0.0);
    if (numbers != nullptr) {
        std::fill(numbers, numbers + Weld_Slot_Count, 0);
    }
    return Fill_Slots(*profile, lengths, numbers);
}

// Cuts lengths down to the full edge and never raises them: 250 on an edge of 200 becomes 200, 150
// stays. Round bars and CHS are left as given, as are types without a table.
void Limit_Weld_Line_Lengths(const STEEL_PROFILE* profile, double lengths[Weld_Slot_Count])
{
    if (lengths == nullptr || profile == nullptr || profile->type == PROFILE_ROUND_BAR ||
        profile->type == PROFILE_CHS) {
        return;
    }
    double full[Weld_Slot_Count] = {};
    if (Fill_Slots(*profile, full, nullptr) < 0) {
        return;
    }
    for (int i = 0; i < Weld_Slot_Count; ++i) {
        // A full length of 0 means the table has no edge there, not a limit of 0. Without this
        // test, entries in slots such as 12 and 13 of an I-section would be wiped.
        if (full[i] > 0.0 && lengths[i] > full[i]) {
            lengths[i] = full[i];
        }
    }
}

namespace {

/// One plate element: the slots on its one face and on its other, and its thickness.
struct PLATE_ELEMENT
{
    std::initializer_list<int> face, other_face;
    double t;
};

// Takes the first element that holds the slot and returns its thickness with the slots of the
// opposite face. When no element matches, the result stays as default-constructed.
PLATE_ELEMENT_FACES Faces_of(int slot, std::initializer_list<PLATE_ELEMENT> elements)
{
    PLATE_ELEMENT_FACES found;
    const auto holds = [slot](std::initializer_list<int> slots) {
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    };
    for (const PLATE_ELEMENT& e : elements) {
        const bool on_face = holds(e.face);
        if (!on_face && !holds(e.other_face)) {
            continue;
        }
        found.found = true;
        found.t = e.t;
        // A slot listed on both faces counts as being on the first, so slot 0 of a round bar gets
        // itself as its opposite.
        for (const int other : on_face ? e.other_face : e.face) {
            found.other[found.other_count++] = other;
        }
        return found;
    }
    return found;
}

} // namespace

// The short flange edges, slots 8 and up in the table above, appear in no element and so find
// nothing.
PLATE_ELEMENT_FACES Get_Plate_Element_Faces(const STEEL_PROFILE& p, int slot)
{
    // The split halves 12 and 13 of the N/M-conform layout lie on the outer faces of the flanges.
    switch (p.type) {
    case PROFILE_FLAT:
        // Slots 0 and 3 are the narrow edges, a distance h apart; 1 and 2 are the wide sides, t_w
        // apart.
        return Faces_of(slot, {{{0}, {3}, p.h}, {{1}, {2}, p.t_w}});
    case PROFILE_ROUND_BAR:
        return Faces_of(slot, {{{0}, {0}, p.h}});
    case PROFILE_ANGLE:
        return Faces_of(slot, {{{0}, {1}, p.t_fo}, {{2}, {6}, p.t_w}});
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        // Slot 5, for example, yields t_fo with the opposite slots 0 and 12.
        return Faces_of(slot, {{{0, 12}, {1, 5}, p.t_fo}, {{2}, {6}, p.t_w}, {{3, 13}, {4, 7}, p.t_fu}});
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        return Faces_of(slot, {{{0}, {1}, p.t_fo}, {{2}, {6}, p.t_w}, {{3}, {4}, p.t_fo}});
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return Faces_of(slot, {{{0}, {1, 5}, p.t_fo}, {{2}, {6}, p.t_w}});
    case PROFILE_RHS:
        // Empty opposite lists: the slot is found and has a thickness, but other_count gains
        // nothing. CHS works the same way.
        return Faces_of(slot, {{{0, 3}, {}, p.t_fo}, {{1, 2}, {}, p.t_w}});
    case PROFILE_CHS:
        return Faces_of(slot, {{{0}, {}, p.t_w}});
    default:
        return {};
    }
}
