/*
 * Feeds small hand-set result sets to the summary, picture and output writers, then checks the
 * list text and the values left in the picture descriptor. The tests write node or element values
 * straight into a combination, so no analysis runs. The descriptor carries state between calls:
 * the summary puts captions and range limits into it, and the picture writer fits its width and
 * height to the plate. Taking the captured list also empties it, so a count covers just the calls
 * since the last take. Drawn cells are counted by their records that begin with 74.
 */
#include "end_plate/fe_results/fe_plot_quantities.h"
#include "end_plate/fe_results/fe_result_output.h"
#include "end_plate/fe_results/fe_result_plot.h"

#include "fe_results_fixture.h"
#include "host/print/list_directives.h"
#include "report/pictures/palette.h"

#include <gtest/gtest.h>

namespace {

using namespace fe_results_test;

class FeResultPlot : public ::testing::Test
{
  protected:
    void SetUp() override { Init_Plot_Palette(); }

    // The 4.5 x 8 cm box is what the picture has to fit into. Plotting may overwrite both sizes,
    // so a test that checks them needs a new descriptor for each plot.
    FE_PLOT_DESCRIPTOR Standard_Box(int combination = 0) const
    {
        FE_PLOT_DESCRIPTOR d;
        Init_FE_Plot_Descriptor(&d);
        d.width = 4.5;
        d.height = 8.0;
        d.combination = combination;
        return d;
    }

    report_test::LIST_CAPTURE list;
};

TEST_F(FeResultPlot, BoxFollowsThePlateProportions)
{
    struct CASE
    {
        int nx, ny;
        double w_cm;
        // The space reserved is the fitted height plus 2 cm: 8 + 2 = 10 and 3 + 2 = 5.
        double width, height, reserve;
    };
    // 200 x 400 mm: the height fits, the width shrinks to 4 cm; 600 x 100 mm: the height would be 0.75 cm, 3 at least.
    const CASE cases[] = {{2, 4, 10.0, 4.0, 8.0, 10.0}, {6, 1, 10.0, 4.5, 3.0, 5.0}};
    for (const CASE& c : cases) {
        END_PLATE_FE_RESULTS r = Make_Results(c.nx, c.ny, c.w_cm, 1, 0);
        // Element widths are in cm and plate sizes in mm, hence the factor 10: 2 elements of 10 cm
        // give 200 mm. Mesh and plate must agree in size.
        auto plate = Make_Plate(c.nx * c.w_cm * 10, c.ny * c.w_cm * 10);
        FE_PLOT_DESCRIPTOR d = Standard_Box();
        Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
        EXPECT_NEAR(d.width, c.width, 1e-12);
        EXPECT_NEAR(d.height, c.height, 1e-12);
        // The expected text comes from the directive writer itself, so the test does not depend on
        // its format. It must stand at position 0, because the space has to be reserved before
        // anything of the picture is written.
        const std::string reserve =
            report_test::Directive_Text([&](std::FILE* f) { OLI_reserveSpaceCM(f, float(c.reserve)); });
        EXPECT_EQ(list.Take().find(reserve), 0u);
    }
}

TEST_F(FeResultPlot, ContactPressureLeavesOutCellsWithoutContact)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    // Node 0 belongs to one element only. One pressed corner is enough to draw that element's
    // cell, although its other three corners have no pressure.
    Combination_Node_Values(r, 0)[0].B_z = 3.0; // only the top-left element touches
    auto plate = Make_Plate(100, 100);
    FE_PLOT_DESCRIPTOR d = Standard_Box();
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_b_z, *plate);
    const std::string text = list.Take();
    EXPECT_EQ(Count_of(text, "\n 74 "), 1);
    // The same results drawn as deflection show all four cells, so leaving cells out depends on
    // the quantity and not on the mesh.
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
    EXPECT_EQ(Count_of(list.Take(), "\n 74 "), 4);
}

TEST_F(FeResultPlot, ElementValuesAreMeanedAtTheNodes)
{
    // The centre node of 2 x 2 elements gets the mean of all four, also of the one without plate material; a node
    // that only that element holds is not valid, so its cell is not drawn.
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    std::span<FE_ELEMENT_VALUES> v = Combination_Element_Values(r, 0);
    // The elements get 1, 2, 3 and 4, so the centre node's mean is 10 / 4 = 2.5. Without the last
    // element it would be 6 / 3 = 2, which tells the two rules apart.
    for (int e = 0; e < 4; ++e)
        v[size_t(e)].M_xx = e + 1.0;
    v[3].Flags |= FE_VALUES_NOT_CHECKED;
    auto plate = Make_Plate(100, 100);
    FE_PLOT_DESCRIPTOR d = Standard_Box();
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Element_m_xx, *plate);
    const std::string text = list.Take();
    EXPECT_EQ(Count_of(text, "\n 74 "), 3);
    EXPECT_DOUBLE_EQ(First_Cell_Value(text, 2), 2.5); // corner 2 of element 0 is the centre node
    EXPECT_DOUBLE_EQ(First_Cell_Value(text, 0), 1.0);
}

TEST_F(FeResultPlot, NegativeIndexShowsEachNodesMaximum)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 4, 0);
    // Index -3 covers combinations 0 to 2, whose largest value is 0.4. Counting the fourth as well
    // would give 9.
    const double u_z[] = {0.1, 0.4, 0.2, 9.0}; // the fourth combination lies outside -3
    for (int c = 0; c < 4; ++c)
        Set_All_Nodes(r, c, Node_u_z, u_z[c]);
    auto plate = Make_Plate(50, 50);
    FE_PLOT_DESCRIPTOR d = Standard_Box(-3);
    Write_FE_Result_Summary(d, r, FE_Plot_Node_u_z);
    // Minimum and maximum are both taken over the nodes' largest values. All nodes are equal
    // within a combination, so both are 0.4, and the 0.1 of the first combination does not appear.
    EXPECT_STREQ(d.captions.Above[2], "min u╬\\z╬r = 0.4000, max u╬\\z╬r = 0.4000 mm");
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
    EXPECT_DOUBLE_EQ(First_Cell_Value(list.Take(), 0), 0.4);
}

TEST_F(FeResultPlot, SummaryWritesTheCaptionsOfTheQuantity)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 0);
    std::span<FE_NODE_VALUES> v = Combination_Node_Values(r, 0);
    v[0].U_z = -0.1;
    v[3].U_z = 0.2;
    FE_PLOT_DESCRIPTOR d = Standard_Box();
    // A leftover caption shows that the summary also clears the lines for which the quantity has
    // no text.
    std::snprintf(d.captions.Below[0], OLI_Caption_Size, "old");
    Write_FE_Result_Summary(d, r, FE_Plot_Node_u_z);
    EXPECT_STREQ(d.captions.Above[1], "╬HVerformungen u╬\\z╬r [mm]");
    EXPECT_STREQ(d.captions.Above[2], "min u╬\\z╬r = -0.1000, max u╬\\z╬r = 0.2000 mm");
    EXPECT_STREQ(d.captions.Below[0], "");
    EXPECT_STREQ(d.captions.Below[2], "Verformungen abhebend positiv");
    EXPECT_NEAR(d.lower, -0.1, 1e-12);
    EXPECT_NEAR(d.upper, 0.2, 1e-12);
    // The legend ends at the stated maximum, not at a rounded class boundary above it (0.0518 for 0.0514).
    v[0].U_z = -0.012;
    v[3].U_z = 0.0514;
    Write_FE_Result_Summary(d, r, FE_Plot_Node_u_z);
    EXPECT_STREQ(d.captions.Above[2], "min u╬\\z╬r = -0.0120, max u╬\\z╬r = 0.0514 mm");
    EXPECT_NEAR(d.lower, -0.012, 1e-12);
    EXPECT_NEAR(d.upper, 0.0514, 1e-12);

    // The descriptor still holds the captions and the limits -0.012 and 0.0514 of the last call.
    // An unknown code must reset them, or the old legend would stand with no matching picture.
    Write_FE_Result_Summary(d, r, 12); // no picture of that code
    EXPECT_FALSE(Has_FE_Plot_Captions(d, 1));
    EXPECT_EQ(d.lower, 0.0);
    EXPECT_EQ(d.upper, 0.0);
}

TEST_F(FeResultPlot, AFailedAnalysisShowsNoValues)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    // The flag is assigned, not added, so failure is the only state each node has. The same mesh
    // with valid nodes would draw four cells.
    for (FE_NODE_VALUES& v : Combination_Node_Values(r, 0))
        v.Flags = FE_VALUES_FAILED;
    auto plate = Make_Plate(100, 100);
    FE_PLOT_DESCRIPTOR d = Standard_Box();
    Write_FE_Result_Summary(d, r, FE_Plot_Node_u_z);
    EXPECT_FALSE(Has_FE_Plot_Captions(d, 1));
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
    EXPECT_EQ(Count_of(list.Take(), "\n 74 "), 0);
}

TEST_F(FeResultPlot, ARoundBarGetsNoSketchButAFinishedPicture)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    auto plate = Make_Plate(100, 100);
    plate->Profile.type = PROFILE_ROUND_BAR;
    plate->Profile.h = 40.0;
    FE_PLOT_DESCRIPTOR d = Standard_Box();
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
    // A profile without a sketch must not cut the drawing short: the block is opened once and
    // still gets its closing -1 line.
    const std::string text = list.Take();
    EXPECT_EQ(Count_of(text, " 22 16\n"), 0);
    EXPECT_EQ(Count_of(text, "#SHOWGRAFIC"), 1);
    EXPECT_NE(text.find("\n -1\n"), std::string::npos);
}

// An editor section's opening of a shape other than round is the polygon of its corners for the geometry check and
// the FE model, whatever the stored shape (a file may hold 0): the plot draws it as well.
TEST_F(FeResultPlot, AnOpeningTheModelTakesIsDrawnWhateverItsStoredShape)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    auto plate = Make_Plate(100, 100);
    plate->Profile.kind = PROFILE_EDITOR;
    plate->Cut_Out = 1;
    plate->Cut_Out_Outline.Count = 3;
    plate->Cut_Out_Outline.Points[0] = {40.0, 40.0};
    plate->Cut_Out_Outline.Points[1] = {60.0, 40.0};
    plate->Cut_Out_Outline.Points[2] = {50.0, 60.0};
    // The braced list needs entries of one type, hence the cast beside the plain 0. Both passes
    // must draw the outline exactly once.
    for (const int shape : {static_cast<int>(CUT_OUT_POLYGONAL), 0}) {
        plate->Cut_Out_Shape = shape;
        FE_PLOT_DESCRIPTOR d = Standard_Box();
        Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
        EXPECT_EQ(Count_of(list.Take(), " 18 3 "), 1) << "shape " << shape;
    }
}

TEST_F(FeResultPlot, DegenerateMeshWritesNothing)
{
    // Two cases share one capture: a mesh of almost no size, and a result set without any
    // contents. Neither may leave even a reserved space or an opened block in the list.
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 0.0001, 1, 0);
    auto plate = Make_Plate(1, 1);
    FE_PLOT_DESCRIPTOR d = Standard_Box();
    Write_FE_Result_Plot(list.File(), d, r, FE_Plot_Node_u_z, *plate);
    END_PLATE_FE_RESULTS empty;
    Write_FE_Result_Plot(list.File(), d, empty, FE_Plot_Node_u_z, *plate);
    EXPECT_EQ(list.Take(), "");
}

TEST_F(FeResultPlot, TwoStandardPicturesStandSideBySide)
{
    const std::string beside = report_test::Directive_Text([](std::FILE* f) { OLI_setMarginsCM(f, 1, 8.0f, 0.0f); });
    const std::string below =
        report_test::Directive_Text([](std::FILE* f) { OLI_setYPositionCM(f, print::YPOS_BELOW_LOWEST, 0.0f); });
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    auto plate = Make_Plate(100, 100);
    // The output writer takes its results from the plate, so the deflections are set there and not
    // in the local set.
    plate->FE_Results = r;
    Set_All_Nodes(plate->FE_Results, 0, Node_u_z, 0.5);
    Write_FE_Result_Output(0, 1, plate.get(), FE_Output_Wanted | FE_Output_Deflection | FE_Output_Moments, list.File());
    const std::string text = list.Take();
    EXPECT_EQ(Count_of(text, "#SHOWGRAFIC"), 4);
    // Four pictures make two rows of two, and only the right-hand picture of a row moves the
    // margin to 8 cm.
    EXPECT_EQ(Count_of(text, beside), 2); // the second and the fourth picture
    EXPECT_NE(text.find(below), std::string::npos);
}

TEST_F(FeResultPlot, ElementResultsDrawNoNodeOnlyQuantities)
{
    auto plate = Make_Plate(100, 100);
    plate->FE_Results = Make_Results(2, 2, 5.0, 1, 0);
    // With this option at 0 the pictures come from the element results, which have none of the
    // quantities gathered in the flags below.
    plate->FE_Option_1 = 0;
    const int node_only = FE_Output_Stresses | FE_Output_Principal_Moments | FE_Output_Principal_Shear |
                          FE_Output_Plastic_Strain | FE_Output_Plastic_Section;
    Write_FE_Result_Output(0, 1, plate.get(), FE_Output_Wanted | node_only, list.File());
    EXPECT_EQ(Count_of(list.Take(), "#SHOWGRAFIC"), 0);
    // Adding the deflection gives exactly one picture: the flags that cannot be drawn are passed
    // over without stopping the one that can.
    Write_FE_Result_Output(0, 1, plate.get(), FE_Output_Wanted | FE_Output_Deflection | node_only, list.File());
    EXPECT_EQ(Count_of(list.Take(), "#SHOWGRAFIC"), 1);
    // The deflection flag that drew a picture for combination 0 draws nothing for the negative
    // index.
    Write_FE_Result_Output(-1, 1, plate.get(), FE_Output_Wanted | FE_Output_Deflection, list.File());
    EXPECT_EQ(list.Take(), "");
}

} // namespace
