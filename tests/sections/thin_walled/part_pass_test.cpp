#include "sections/thin_walled/part_pass.h"

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/element_items.h"
#include "sections/thin_walled/line_material_model.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "sections/thin_walled/warping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct OUTLINE_MODEL
{
    OUTLINE_MODEL() { VIRE_Extended_Mode = 1; }
    ~OUTLINE_MODEL()
    {
        VIRE_Extended_Mode = 0;
        Reset_VIRE_Section();
    }
};

/// A 20 cm strip along y, t = 1, analysed; returns its one side entry.
VIRE_SIDE_ENTRY* Analysed_Strip()
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -10, 0);
    Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    if (Calc_VIRE_Section() != VIRE_Analysed || VIRE_Result_Root == nullptr) {
        return nullptr;
    }
    return &VIRE_Result_Root->children[0]->entries[0];
}

TEST(PartPass, StaticMomentsOfAStripFromEitherEnd)
{
    OUTLINE_MODEL model;
    VIRE_SIDE_ENTRY* entry = Analysed_Strip();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->flags & ~Entry_Done, Chain_Start | Chain_Forward | Chain_End);
    VIRE_PART_PASS pass{};
    pass.part.y_s = -10; // moments about the start: Q(y) = (y + 10)^2 / 2, 200 at the end
    Reset_VIRE_Pass_Nodes(nullptr, &pass);
    Calc_VIRE_Line_Static_Moments(entry, &pass);
    const VIRE_LINE_RESULT& r = entry->line->result_item->line_fields;
    EXPECT_NEAR(r.qy_a, 0, 1e-12);
    EXPECT_NEAR(r.qy_e, 200, 1e-9);
    // Deviations from the straight line: the parabola (y + 10)^2 / 2 - 10 (y + 10), symmetric about the middle.
    const double expected[4] = {-32, -48, -48, -32};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.qy_dev[i], expected[i], 1e-9) << i;
        EXPECT_NEAR(r.qz_dev[i], 0, 1e-12) << i;
    }
    EXPECT_NEAR(entry->line->end_node->outline_values[Node_S_u], 200, 1e-9);
    // Walked backwards from the end node.
    entry->flags = Chain_Start | Chain_Backward | Chain_End;
    Reset_VIRE_Pass_Nodes(nullptr, &pass);
    Calc_VIRE_Line_Static_Moments(entry, &pass);
    EXPECT_NEAR(r.qy_e, 0, 1e-12);
    EXPECT_NEAR(r.qy_a, -200, 1e-9);
    EXPECT_NEAR(entry->line->start_node->outline_values[Node_S_u], 200, 1e-9);
}

TEST(ElementItems, StraightLineHasOnePointAndArcsAreSplit)
{
    OUTLINE_MODEL model;
    VIRE_SIDE_ENTRY* entry = Analysed_Strip();
    ASSERT_NE(entry, nullptr);
    VIRE_ELEMENT_ITEM item{};
    ASSERT_EQ(Make_VIRE_Element_Item(entry->line, &item), 1);
    EXPECT_EQ(item.sub_items, nullptr);
    EXPECT_NEAR(item.y, 0, 1e-9);
    EXPECT_NEAR(item.w, 20, 1e-9);
    EXPECT_NEAR(item.c_1, 1.0 / 20, 1e-12);
    // Without cells the torsion is carried by the own moment.
    EXPECT_EQ(item.F_y4, 0);
    EXPECT_NEAR(item.M_4, 1.0, 1e-12);

    // A half circle of radius 10 (phi = pi/2): eight pieces of 22.5 degrees.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 10, 0);
    Add_VIRE_Node(2, -10, 0);
    const VIRE_LINE_PROPS half = {1, 1, 10, 0, 0, 0, 0, 0, 0};
    Add_VIRE_Line(1, Line_Plate, 1, 2, &half);
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    VIRE_ELEMENT_ITEM arc{};
    ASSERT_EQ(Make_VIRE_Element_Item(Find_VIRE_Line(1), &arc), 1);
    ASSERT_NE(arc.sub_items, nullptr);
    ASSERT_EQ(arc.sub_items->count, 8);
    double w = 0;
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(arc.sub_items->items[k].w, arc.w / 8, 1e-12);
        // Centroid of a 22.5 degree piece of the centre line: R sin(a) / a with the half angle a = pi / 16.
        const double a = std::numbers::pi / 16;
        EXPECT_NEAR(std::hypot(arc.sub_items->items[k].y, arc.sub_items->items[k].z), 10 * std::sin(a) / a, 1e-3) << k;
        w += arc.sub_items->items[k].w;
    }
    EXPECT_NEAR(w, arc.w, 1e-9);
    // The header sums count the leaves: the sub-items, not the item.
    VIRE_ELEMENT_TABLE header{};
    double w_total = 0;
    Sum_Element_Table_Integrals(&header, &w_total, &arc, 0, 0);
    EXPECT_NEAR(w_total, arc.w, 1e-9);
    // A load correction moves the item and every sub-item, each by its own weight.
    const double item_before = arc.F_y1, sub_before = arc.sub_items->items[3].F_y1;
    Add_Element_Table_Load(&arc, 1.0, 0, 0, 0);
    EXPECT_NEAR(arc.F_y1 - item_before, arc.w, 1e-12);
    EXPECT_NEAR(arc.sub_items->items[3].F_y1 - sub_before, arc.w / 8, 1e-12);
    Free_VIRE_Element_Subtable(arc.sub_items);
}

TEST(LineMaterialModel, StripBecomesAClosedPolygonInMetres)
{
    OUTLINE_MODEL model;
    VIRE_SIDE_ENTRY* entry = Analysed_Strip();
    ASSERT_NE(entry, nullptr);
    VIRE_MATERIAL_BUILD build{};
    build.section = New_XMASQUE_Section(1, 0);
    ASSERT_NE(build.section, nullptr);
    ASSERT_EQ(Add_VIRE_Line_to_Material_Section(entry, &build), 1);
    ASSERT_EQ(Count_XMASQUE_Groups(build.section), 1);
    const XMASQUE_GROUP* group = Get_XMASQUE_Group(build.section, 0);
    const int edges = Count_XMASQUE_Group_Edges(group);
    ASSERT_GE(edges, 4);
    double area = 0, y_max = -1;
    for (int i = 0; i < edges; ++i) {
        const XMASQUE_EDGE* e = Get_XMASQUE_Group_Edge(group, i);
        area += (e->start->y * e->end->z - e->end->y * e->start->z) / 2;
        y_max = std::max(y_max, e->start->y);
    }
    EXPECT_NEAR(std::fabs(area), 20e-4, 1e-12); // 20 cm2 in m2
    EXPECT_NEAR(y_max, 0.1, 1e-12);
    EXPECT_EQ(Add_VIRE_Line_to_Material_Section(nullptr, &build), 1);
    Free_XMASQUE_Section(build.section);
}

} // namespace
