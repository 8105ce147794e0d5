// The line intensities that the stiffeners carry, recovered from a solution, and the springs that pull the
// stiffener midpoints to a plane: on a 4 x 4 mesh of 1 cm cells.

#include "base/text_output.h"
#include "plate_fe/solver/fe_run.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

class LineRecovery : public ::testing::Test
{
  protected:
    /// A 4 x 4 cm plate, 1 cm thick, with one line of wall thickness 0.5 cm from (xa, ya) to (xb, yb); the depth of
    /// its stiffener is the wall thickness.
    void Build(double xa, double ya, double xb, double yb)
    {
        FE_MODEL_FILE& m = run.Model;
        m.Lx = m.Ly = 4.0, m.Ndx = m.Ndy = 4, m.Thickness = 1.0, m.E = 21000.0;
        m.Load_Nodes = {{xa, ya}, {xb, yb}};
        m.Line_Loads = {{0, 1, 1.0, 1.0, 0.0, 0.0, 0.5, 0.0}};
        m.Stiffener_Kind = 1, m.Stiffener_Depth_Factor = 1.0;
        run.Material = {m.E, 0.3, m.Thickness, 0.0, 0.0};
        Build_Plate_Mesh(run);
        Number_Equations(run);
        const std::size_t dofs = std::size_t(DOFS_PER_NODE) * run.Mesh.Node_Count;
        run.Load.assign(dofs, 0.0);
        run.Solution.assign(dofs, 0.0);
        run.Deflection.assign(std::size_t(run.Mesh.Node_Count), 0.0);
        run.Matrix.Values.assign(std::size_t(run.Matrix.Stored_Count()), 0.0);
    }
    FE_RUN run;
};

TEST_F(LineRecovery, PiecesAreCutAsForTheLoadsAndCheckedAgainstTheLine)
{
    // Along x at y = 1.5 dy: four pieces of 1 cm in the second row of cells, no message.
    Build(0.0, 1.5, 4.0, 1.5);
    ASSERT_EQ(run.Mesh.Active_Node_Count, 25);
    std::vector<RECOVERED_PIECE> pieces;
    testing::internal::CaptureStdout();
    EXPECT_EQ(llschn(run, pieces), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(pieces.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pieces[i].Element, i * 4 + 1);
        EXPECT_DOUBLE_EQ(pieces[i].Length, 1.0);
    }

    // A line from x = -1: the part outside the mesh yields no piece and the check names the missing centimetre
    // (a numeric diagnostic, on the console only when asked for).
    FE_RUN fresh;
    run = fresh;
    Build(-1.0, 1.5, 3.0, 1.5);
    setenv(Numeric_Diagnostics_Variable, "1", 1);
    testing::internal::CaptureStdout();
    llschn(run, pieces);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "*** llschn, Linie  1: abs(   3.000 -   4.000) =   1.0000>  0.0004\n");
    unsetenv(Numeric_Diagnostics_Variable);
    EXPECT_EQ(pieces.size(), 3u);
}

TEST_F(LineRecovery, ARigidPlateCarriesNothingAndIntensitiesFollowTheDeflections)
{
    Build(0.0, 1.5, 4.0, 1.5);
    std::vector<RECOVERED_PIECE> pieces;
    // A plate lifted as a whole bends no stiffener.
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        run.Solution[run.Dof(n, W_DOF)] = 0.2;
    }
    llschn(run, pieces);
    ASSERT_EQ(pieces.size(), 4u);
    for (const RECOVERED_PIECE& p : pieces) {
        EXPECT_NEAR(p.Q_Start, 0.0, 1e-9);
        EXPECT_NEAR(p.Q_End, 0.0, 1e-9);
    }
    // A sag along the line: the stiffener's forces, and so the intensities, grow with the deflections.
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const double x = run.Mesh.X[n];
        run.Solution[run.Dof(n, W_DOF)] = 0.001 * x * (4.0 - x);
    }
    llschn(run, pieces);
    const std::vector<RECOVERED_PIECE> single = pieces;
    for (double& v : run.Solution) {
        v *= 2.0;
    }
    llschn(run, pieces);
    ASSERT_EQ(pieces.size(), single.size());
    double largest = 0.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(pieces[i].Q_Start, 2.0 * single[i].Q_Start, 1e-9 * (1.0 + std::abs(single[i].Q_Start)));
        EXPECT_NEAR(pieces[i].Q_End, 2.0 * single[i].Q_End, 1e-9 * (1.0 + std::abs(single[i].Q_End)));
        largest = std::max({largest, std::abs(single[i].Q_Start), std::abs(single[i].Q_End)});
    }
    EXPECT_GT(largest, 0.0);
}

TEST_F(LineRecovery, MidpointsOffThePlaneArePulledBackBySprings)
{
    Build(0.0, 1.5, 4.0, 1.5);
    ASSERT_EQ(Distribute_Line_Loads(run), 0);
    ASSERT_EQ(run.Stiffeners.size(), 4u); // A = 1 cm x 0.5 cm each
    std::vector<double> forces;
    // The plate 0.01 cm above the plane w = 0: springs of 2 kN/cm per cm² of stiffener pull with
    // -2 · 0.01 · (4 · 0.5) = -0.04 kN in all, on the w entries only.
    std::fill(run.Deflection.begin(), run.Deflection.end(), 0.01);
    Calc_Plane_Deviation_Forces(run, {0.0, 0.0, 0.0}, 2.0, forces);
    ASSERT_EQ(forces.size(), run.Solution.size());
    double w_sum = 0.0, other = 0.0;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        w_sum += forces[run.Dof(n, W_DOF)];
        other += std::abs(forces[run.Dof(n, THETA_1_DOF)]) + std::abs(forces[run.Dof(n, THETA_2_DOF)]);
    }
    EXPECT_NEAR(w_sum, -0.04, 1e-12);
    EXPECT_EQ(other, 0.0);
    // A plate lying in the plane feels nothing: w = 0.01 + 0.002 x.
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        run.Deflection[n] = 0.01 + 0.002 * run.Mesh.X[n];
    }
    Calc_Plane_Deviation_Forces(run, {0.002, 0.0, 0.01}, 2.0, forces);
    for (const double f : forces) {
        EXPECT_NEAR(f, 0.0, 1e-15);
    }
}

} // namespace
