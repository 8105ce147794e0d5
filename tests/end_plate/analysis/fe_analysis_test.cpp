// The FE analysis of one combination of an end-plate record: statics of the results in the record, the records
// of failed analyses, and the mesh laid into the records.

#include "end_plate/analysis/fe_analysis.h"

#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

class FeAnalysis : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Set_Base_Path(dir.File("Pos 3").c_str());
        Default_Joint();
    }
    /// The default joint with a parametric square hollow section 60 x 4 centred on its 120 x 120 x 10 plate with
    /// four bolts, on a 20 x 20 mesh.
    void Default_Joint()
    {
        Set_End_Plate_Defaults(&ep);
        STEEL_PROFILE& p = ep.Profile;
        p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_RHS;
        p.h = p.b_o = p.b_u = 60.0;
        p.t_w = p.t_fo = p.t_fu = 4.0;
        ep.Mesh_Auto = 0;
        ep.Elements_X = ep.Elements_Y = 20;
        Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
        p.values.y_s = -30.0, p.values.z_s = 30.0;
    }
    void TearDown() override
    {
        Set_Base_Path(nullptr);
        Enable_Messages();
    }
    /// Two combinations; the result arrays for the clamped mesh.
    void Load(double n_1, double m_y_2)
    {
        Alloc_Load_Combinations(&ep, 2);
        ep.Combinations[0].N = n_1;
        ep.Combinations[1].M_y = m_y_2;
        Size_Results(Clamp_FE_Element_Count(ep.Elements_X), Clamp_FE_Element_Count(ep.Elements_Y));
    }
    void Size_Results(int nx, int ny)
    {
        ep.FE_Results.Result_Mesh_X = nx, ep.FE_Results.Result_Mesh_Y = ny;
        Alloc_Result_Arrays(ep.FE_Results, ep.Combination_Count, ep.Bolt_Count);
    }
    int Flags_of(int combination) const
    {
        const auto nodes = Combination_Node_Values(ep.FE_Results, combination);
        const auto bolts = Combination_Bolt_Values(ep.FE_Results, combination);
        return nodes.empty() || bolts.empty() ? -1 : nodes[0].Flags | bolts[0].Flags;
    }
    test_support::SCRATCH_DIR dir;
    END_PLATE ep;
    /// The position analysed: its working files are "Pos 3_02.*".
    const POSITION_CONTEXT Position{2};
};

TEST_F(FeAnalysis, BoltForcesLessBeddingCarryTheTension)
{
    Load(30e3, 2e6);
    ASSERT_GT(ep.Bolt_Count, 0);
    int code = -5;
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 0, ep, 0, nullptr, 0, 0, &code, Position), FE_ANALYSED);
    EXPECT_EQ(code, 0);
    double bolts = 0.0;
    for (const BOLT_VALUES& b : Combination_Bolt_Values(ep.FE_Results, 0)) {
        EXPECT_EQ(b.Flags, FE_VALUES_PRESENT);
        bolts += b.F_t; // the preload included: it presses the plate onto the bedding
    }
    const FE_COMBINATION_SUMMARY& s = ep.FE_Results.FE_Combination_Results[0];
    EXPECT_NEAR(bolts - s.Bedding_Sum, 30.0, 0.3);
    EXPECT_NEAR(s.Bolt_Sum, bolts, 1e-6);
    EXPECT_GT(s.Iterations, 0);
    // Lifting under tension: the plate rises at the profile.
    EXPECT_GT(s.U_z_m, 0.0);

    ASSERT_EQ(Run_End_Plate_FE_Analysis(0, 1, ep, 1, nullptr, 0, 0, &code, Position), FE_ANALYSED);
    const FE_COMBINATION_SUMMARY& bending = ep.FE_Results.FE_Combination_Results[1];
    EXPECT_NEAR(bending.Bolt_Sum - bending.Bedding_Sum, 0.0, 0.3);
    // The FE files of the position exist only during the analysis.
    EXPECT_FALSE(std::filesystem::exists(FE_Working_Base(Position.File_Number) + ".fin"));
    EXPECT_FALSE(std::filesystem::exists(FE_Working_Base(Position.File_Number) + ".kne"));
}

TEST_F(FeAnalysis, MeshIsLaidIntoTheRecordsWithBoltAndLoadMarks)
{
    Load(30e3, 0.0);
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, nullptr), FE_ANALYSED);
    const END_PLATE_FE_RESULTS& r = ep.FE_Results;
    int near_anchor = 0, near_load = 0, corner_count = 0;
    for (const FE_NODE_RESULT& n : r.Node_Results) {
        near_anchor += n.Near_Anchor, near_load += n.Near_Load;
        EXPECT_GE(n.Element_Count, 1);
        EXPECT_LE(n.Element_Count, 4);
        corner_count += n.Element_Count == 1;
    }
    EXPECT_EQ(corner_count, 4);
    EXPECT_GE(near_anchor, ep.Bolt_Count);
    EXPECT_GT(near_load, 0);
    // A second run lays the same mesh again and keeps the counts.
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, nullptr), FE_ANALYSED);
    EXPECT_EQ(r.Node_Results[0].Element_Count, 1);
}

TEST_F(FeAnalysis, RefusedOrUnfittingAnalysesFailAndSaySoInTheirRecords)
{
    Load(30e3, 0.0);
    ep.Plate.T = 0.5; // under 1 mm: no plate to mesh
    int code = -5;
    EXPECT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_NOT_ANALYSED);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Flags_of(0), FE_VALUES_FAILED);

    Default_Joint();
    Load(30e3, 0.0);
    Size_Results(Clamp_FE_Element_Count(ep.Elements_X) + 1, Clamp_FE_Element_Count(ep.Elements_Y));
    EXPECT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_NOT_ANALYSED);
    EXPECT_EQ(code, 0); // solved, but the mesh does not fit the records
    EXPECT_EQ(Flags_of(0), FE_VALUES_FAILED);

    ep.Profile.type = PROFILE_ROUND_BAR;
    Size_Results(Clamp_FE_Element_Count(ep.Elements_X), Clamp_FE_Element_Count(ep.Elements_Y));
    EXPECT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_NOT_ANALYSED);
    EXPECT_EQ(Flags_of(0), FE_VALUES_FAILED);
}

TEST_F(FeAnalysis, PlasticBoltWithoutReserveAboveItsPreloadIsNotSolved)
{
    Load(30e3, 0.0);
    ep.Plastic_Bolts = 1;
    ep.Bolt_Utilisation_Factor = 0.9;
    ep.Bolts[1].Preload = 0.9 * ep.Bolts[1].Ft_Rd_Gamma; // nothing left to yield
    int code = -5;
    EXPECT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_NOT_ANALYSED);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Flags_of(0), FE_VALUES_FAILED);
}

/// Bolt forces of combination 0, kN.
std::vector<double> Bolt_Forces(const END_PLATE& ep)
{
    std::vector<double> forces;
    for (const BOLT_VALUES& b : Combination_Bolt_Values(ep.FE_Results, 0)) {
        forces.push_back(b.F_t);
    }
    return forces;
}

TEST_F(FeAnalysis, FireSoftensEveryStiffnessAlikeAndLeavesTheBoltForces)
{
    // A thin plate under tension pries: the bolt forces depend on how stiff the plate is against bolts and bedding.
    ep.Plate.T = 6.0;
    // Elastic bolts: the yield force of a plastic bolt falls with k_b,θ, which is a strength and not a stiffness.
    ep.Plastic_Bolts = 0;
    Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
    ep.Profile.values.y_s = -30.0, ep.Profile.values.z_s = 30.0;
    Load(40e3, 0.0);
    int code = -5;
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_ANALYSED) << code;
    const std::vector<double> cold = Bolt_Forces(ep);
    const double cold_bedding = ep.FE_Results.FE_Combination_Results[0].Bedding_Sum;
    ASSERT_GT(cold_bedding, 1.0); // prying forces press the plate's edges onto the bedding

    // The joint at 500 °C: k_E,θ = 0.60 (EN 1993-1-2, Table 3.1) for the plate, the bolts and the bedding. Scaling
    // every stiffness of a linear-elastic model by one factor leaves its forces as they were; contact and the
    // tension-only bolts follow the same forces, so the bolt forces must be the cold ones.
    ep.Design_Situation = SITUATION_FIRE;
    Copy_Profile(&ep.Profile, &ep.Fire.profile);
    ep.Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    ep.Fire.steel_temperature = 500.0;
    ep.Joint_Temperature_Ratio = 1.0;
    Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
    ep.Profile.values.y_s = -30.0, ep.Profile.values.z_s = 30.0;
    ASSERT_NEAR(ep.Fire_Factor_E, 0.60, 1e-9);
    Load(40e3, 0.0);
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_ANALYSED) << code;
    const std::vector<double> hot = Bolt_Forces(ep);
    ASSERT_EQ(hot.size(), cold.size());
    for (std::size_t i = 0; i < cold.size(); ++i) {
        EXPECT_NEAR(hot[i], cold[i], 0.005 * std::abs(cold[i])) << "bolt " << i + 1;
    }
    EXPECT_NEAR(ep.FE_Results.FE_Combination_Results[0].Bedding_Sum, cold_bedding, 0.01 * cold_bedding);
}

TEST_F(FeAnalysis, InFireThePlasticPlateYieldsAtItsReducedStrength)
{
    // The plastic plate: scaling E, the bedding, the bolt springs and the yield strength by one factor k, and the
    // loads by k as well, leaves every deflection, strain and utilisation as it was and scales the forces by k.
    // At 872.7 °C k_y,θ and k_E,θ of EN 1993-1-2 Table 3.1 meet: 0.11 - 0.05 f = 0.09 - 0.0225 f at f = 0.727 of
    // the step from 800 to 900 °C, k = 0.073636.
    ep.Plate.T = 6.0;
    ep.Check_Mode = CHECK_MODE_PLASTIC;
    ep.Template_Preload_Auto = 0, ep.Template_Preload = 0.0; // a preload is a force that would not scale with k
    Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
    ep.Profile.values.y_s = -30.0, ep.Profile.values.z_s = 30.0;
    ep.Plastic_Bolts = 0; // the bolts stay elastic: their yield force falls with k_b,θ, not with k
    ep.Gamma_Plate_Used = 1.0;
    const double cold_load = 60e3;
    Load(cold_load, 0.0);
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, nullptr), FE_ANALYSED);
    const std::vector<double> cold_bolts = Bolt_Forces(ep);
    const std::vector<FE_NODE_VALUES> cold_nodes(Combination_Node_Values(ep.FE_Results, 0).begin(),
                                                 Combination_Node_Values(ep.FE_Results, 0).end());
    double largest_strain = 0.0;
    for (const FE_NODE_VALUES& v : cold_nodes) {
        largest_strain = std::max(largest_strain, v.Eps_pl);
    }
    ASSERT_GT(largest_strain, 0.0); // the plate yields

    const double k = 0.09 - 0.0225 * (0.02 / 0.0275);
    ep.Design_Situation = SITUATION_FIRE;
    Copy_Profile(&ep.Profile, &ep.Fire.profile);
    ep.Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    ep.Fire.steel_temperature = 800.0 + 100.0 * (0.02 / 0.0275);
    ep.Joint_Temperature_Ratio = 1.0;
    Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
    ep.Profile.values.y_s = -30.0, ep.Profile.values.z_s = 30.0;
    ep.Plastic_Bolts = 0;
    ep.Gamma_Plate_Used = 1.0;
    ASSERT_NEAR(ep.Fire_Factor_E, k, 1e-6);
    ASSERT_NEAR(ep.Fire_Factor_fy, k, 1e-6);
    Load(k * cold_load, 0.0);
    int code = -5;
    ASSERT_EQ(Run_End_Plate_FE_Analysis(1, 1, ep, 0, nullptr, 0, 0, &code), FE_ANALYSED) << code;
    const std::vector<double> hot_bolts = Bolt_Forces(ep);
    for (std::size_t i = 0; i < cold_bolts.size(); ++i) {
        EXPECT_NEAR(hot_bolts[i], k * cold_bolts[i], 0.01 * k * std::abs(cold_bolts[i])) << "bolt " << i + 1;
    }
    const auto hot_nodes = Combination_Node_Values(ep.FE_Results, 0);
    ASSERT_EQ(hot_nodes.size(), cold_nodes.size());
    for (std::size_t n = 0; n < cold_nodes.size(); ++n) {
        EXPECT_NEAR(hot_nodes[n].Eps_pl, cold_nodes[n].Eps_pl, 0.02 * largest_strain) << "node " << n;
        EXPECT_NEAR(hot_nodes[n].U_q_pl, cold_nodes[n].U_q_pl, 0.02) << "node " << n;
    }
}

} // namespace
