#include "end_plate_fixture.h"

#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/geometry_bolt_spacing.h"
#include "standards/materials/steel_grades.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using END_PLATE_BOLT_SPACING_TEST = END_PLATE_TEST;
using namespace end_plate_geometry;

int Grade_Index(const char* name)
{
    for (int i = 0; i < Steel_Grade_Count; ++i) {
        if (std::strcmp(Get_Steel_Grade_Name(0, i), name) == 0) {
            return i;
        }
    }
    return -1;
}

/// "senkrecht e 350.0 > 80.0" for each maximum exceeded, with "shown" where the bolt's spacing line shows it.
std::vector<std::string> Excess_Texts(const BOLT_SPACING_FINDING& bolt)
{
    std::vector<std::string> texts;
    for (const SPACING_EXCESS_FINDING& found : bolt.Excesses) {
        char text[80];
        std::snprintf(text, sizeof text, "%s %s %.1f > %.1f%s", found.Excess.Direction, found.Excess.Symbol,
                      found.Excess.Value, found.Excess.Maximum, found.Shown ? " shown" : "");
        texts.emplace_back(text);
    }
    return texts;
}

// EN 1993-1-8 Table 3.3 on a plate 200 × 400 × 10, read from the findings alone: e ≤ 4 · 10 + 40 = 80 mm, of
// weathering steel e ≤ max(8 · 10, 125) = 125 mm, p ≤ min(14 · 10, 200) = 140 mm. A bolt at (100, 50) lies 50 mm
// from the lower edge, 100 mm from the sides and 350 mm from the upper edge; a pair 150 mm apart exceeds the pitch,
// which the bolt's own spacing line already shows.
TEST_F(END_PLATE_BOLT_SPACING_TEST, TheMaximaExceededAreFoundInEachDirectionWithoutAList)
{
    struct CASE
    {
        const char* What;
        const char* Grade;
        int Hole_Type;
        std::vector<double> X;
        std::vector<std::string> Excesses; ///< of bolt 1
    };
    const CASE cases[] = {
        {"plain steel",
         "S235",
         HOLE_NORMAL,
         {100.0},
         {"waagerecht e 100.0 > 80.0", "senkrecht e 350.0 > 80.0", "waagerecht e 100.0 > 80.0"}},
        {"weathering steel", "S235 W", HOLE_NORMAL, {100.0}, {"senkrecht e 350.0 > 125.0"}},
        // Table 3.3 sets no maximum edge distance for slotted holes
        {"slotted hole", "S235", HOLE_LONG_SLOT_ACROSS, {100.0}, {}},
        {"pair", "S235", HOLE_NORMAL, {25.0, 175.0}, {"waagerecht p 150.0 > 140.0 shown", "senkrecht e 350.0 > 80.0"}},
    };
    for (const CASE& c : cases) {
        auto joint = Default_Joint();
        joint->Plate.T = 10.0;
        joint->Plate.B = 200.0;
        joint->Plate.L = 400.0;
        joint->Uniform_Steel = 0;
        joint->Plate.Material.Grade_Index = Grade_Index(c.Grade);
        ASSERT_GE(joint->Plate.Material.Grade_Index, 0) << c.Grade;
        joint->Bolt_Template.Hole_Type = c.Hole_Type;
        joint->Bolt_Template.Hole_Extra = c.Hole_Type == HOLE_NORMAL ? 0.0 : 20.0;
        joint->Bolt_Arrangement = BOLTS_FREE;
        joint->Bolt_Count = static_cast<int>(c.X.size());
        for (std::size_t i = 0; i < c.X.size(); ++i) {
            joint->Bolts[i].X = c.X[i];
            joint->Bolts[i].Y = 50.0;
        }
        Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        WORK_POLYGON plate;
        Load_Polygon(joint->Plate_Outline, plate);

        const END_PLATE_BOLT_SPACING spacing = Find_End_Plate_Bolt_Spacing(*joint, plate);
        ASSERT_EQ(spacing.Bolts.size(), c.X.size()) << c.What;
        const BOLT_SPACING_FINDING& bolt = spacing.Bolts[0];
        EXPECT_NEAR(bolt.Edge, c.X.size() == 1 ? 50.0 : 25.0, 1e-9) << c.What;
        EXPECT_EQ(Excess_Texts(bolt), c.Excesses) << c.What;
        EXPECT_FALSE(spacing.Minimum_Missed) << c.What;
        EXPECT_EQ(spacing.Maximum_Exceeded, !c.Excesses.empty()) << c.What;
        // The record keeps the first maximum exceeded, the one the list names beside the verdict.
        EXPECT_EQ(joint->Spacing_Excess.Bolt, c.Excesses.empty() ? 0 : 1) << c.What;
        if (!c.Excesses.empty()) {
            EXPECT_EQ(spacing.First_Excess.Value, bolt.Excesses.front().Excess.Value) << c.What;
            EXPECT_EQ(joint->Spacing_Excess.Value, spacing.First_Excess.Value) << c.What;
        }
    }
}

} // namespace
