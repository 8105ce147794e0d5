/*
 * Sums integrals up a small result tree and walks its groups with callbacks. The tree is assembled
 * by hand from a part with two line items under a root, so no section has to be built or analysed.
 * Geometry and warping are summed in two separate passes, and the walker's return value tells
 * whether the walk ran to its end.
 */
#include "sections/thin_walled/result_tree.h"

#include <gtest/gtest.h>

namespace {

/// A root with one part of two line items: a plate line and an auxiliary line.
struct SMALL_TREE
{
    // The child arrays point at members of this same object, so a copied tree would still refer to
    // the items of the original. Build it in place.
    VIRE_RESULT_ITEM plate{}, auxiliary{}, part{}, root{};
    VIRE_RESULT_ITEM* part_children[2] = {&plate, &auxiliary};
    VIRE_RESULT_ITEM* root_children[1] = {&part};

    SMALL_TREE()
    {
        plate.kind = Result_Line;
        plate.count = 1;
        plate.outline.A = 2;
        plate.outline.y_min = -1;
        plate.outline.y_max = 3;
        plate.A_l = 2;
        plate.It_open = 0.5;
        auxiliary.kind = Result_Auxiliary_Line;
        auxiliary.count = 1;
        auxiliary.outline.A = 7; // not an outline: must not be summed
        auxiliary.outline.y_max = 99;
        auxiliary.A_l = 1;
        auxiliary.It_open = 0.25;
        auxiliary.Iw1 = 4;
        plate.Iw1 = 1;
        part.kind = root.kind = Result_Group;
        part.count = 2;
        part.children = part_children;
        root.count = 1;
        root.children = root_children;
    }
};

TEST(ResultTree, AuxiliaryLinesAddCentreLineTermsButNoOutline)
{
    SMALL_TREE t;
    Sum_VIRE_Result_Integrals(&t.root);
    for (const VIRE_RESULT_ITEM* g : {&t.part, &t.root}) {
        // The plate alone gives the outline values: A is 2, not 2 + 7. The centre-line terms take
        // both lines: A_l = 2 + 1 and It_open = 0.5 + 0.25.
        EXPECT_EQ(g->outline.A, 2);
        EXPECT_EQ(g->outline.y_max, 3);
        EXPECT_EQ(g->outline.y_min, -1);
        EXPECT_EQ(g->A_l, 3);
        EXPECT_EQ(g->It_open, 0.75);
        EXPECT_EQ(g->Iw1, 0); // warping is summed on its own
    }
    Sum_VIRE_Warping_Integrals(&t.root);
    // 1 from the plate and 4 from the auxiliary line, which does count for warping; the root takes
    // over the sum of its part.
    EXPECT_EQ(t.part.Iw1, 5);
    EXPECT_EQ(t.root.Iw1, 5);
}

int Stop_at_First(VIRE_LINE*, int, void* calls)
{
    ++*static_cast<int*>(calls);
    return 0;
}

int Count_Post(VIRE_RESULT_ITEM*, void* calls)
{
    ++*static_cast<int*>(calls);
    return 1;
}

TEST(ResultTree, CallbackResultZeroStopsTheWalk)
{
    SMALL_TREE t;
    int child_calls = 0, post_calls = 0;
    VIRE_RESULT_WALKER walker{};
    walker.per_child = Stop_at_First;
    walker.group_post = Count_Post;
    walker.user_child = &child_calls;
    walker.user_group = &post_calls;
    // The part has two children, but the 0 from the first call ends the walk before the second
    // child and before group_post.
    EXPECT_EQ(Walk_VIRE_Result_Group(&t.part, &walker), 0);
    EXPECT_EQ(child_calls, 1);
    EXPECT_EQ(post_calls, 0);
    // A walker without a child callback is allowed: the walk goes on to group_post and returns 1.
    walker.per_child = nullptr;
    EXPECT_EQ(Walk_VIRE_Result_Group(&t.part, &walker), 1);
    EXPECT_EQ(post_calls, 1);
    EXPECT_EQ(Walk_VIRE_Result_Group(&t.plate, &walker), 0); // not a group
}

} // namespace
