// The applied tension of slip-resistant bolts through the FE analysis of a real joint: the tension that the load
// applies to a bolt (EN 1993-1-8 3.9.2) is its force in the combination analysed without preloads, not the rise of
// the preloaded bolt's force, and the slip resistance F_s,Rd = k_s n μ (F_p,C - 0.8 F_t,Ed) / γ_M3 (3.8a) is formed
// with it. The bolt's own tension check keeps the force with preload.
//
// The joint: HEB 240 of S355 on a plate 240 × 440 × 20 mm, the profile centred; 8 × M24 8.8 (A_s = 352.5 mm²),
// preloadable and slip-resistant (category C, class A: μ = 0.5, normal holes: k_s = 1, one friction surface),
// in two columns 140 mm apart (edge 50 mm) and four rows at 50, 150, 290 and 390 mm, i.e. at z = -170, -70, 70 and
// 170 mm from the profile's centroid. Preload F_p,C = 0.7 f_yb A_s = 0.7 · 640 · 352.5 = 157.9 kN, γ_M3 = 1.25.

#include "end_plate/checks/combination_check.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/load_combinations.h"
#include "fire/fire_design.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "standards/materials/steel_material.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double kN = 1000.0, kNm = 1.0e6;
constexpr int Bolt_Count = 8;
constexpr double F_p_C = 0.7 * 640.0 * 352.5; // N
constexpr double Gamma_M3 = 1.25;
constexpr int S355 = 2;

/// F_s,Rd of one bolt of the joint under the applied tension F_t_Ed (N), EN 1993-1-8 (3.8a).
double Slip_Resistance(double F_t_Ed)
{
    return 1.0 * 1 * 0.5 * (F_p_C - 0.8 * F_t_Ed) / Gamma_M3;
}

class SlipAppliedTension : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Batch_Mode = 1;
        const std::string data = (test_support::Binary_Dir() / "data").string();
        NVOSetEnv("DATA", data.c_str(), 1);
        Reset_Profile_Library_State();
        Set_Base_Path(folder.File("Pos 7").c_str());
    }
    void TearDown() override
    {
        Enable_Messages();
        Batch_Mode = 0;
        Set_Base_Path(nullptr);
    }

    /// The joint under one combination (kN, kNm), checked as the output list does; its list at full detail.
    std::string Check(int edition, double N, double V_z, double M_y)
    {
        Build(edition, N, V_z, M_y);
        return Check_Again(1);
    }
    void Build(int edition, double N, double V_z, double M_y, double fire_temperature = 0.0)
    {
        joint = std::make_unique<END_PLATE>();
        END_PLATE& j = *joint;
        Single_Welds_Enabled = 1;
        Set_End_Plate_Defaults(&j);
        EXPECT_EQ(Set_Library_Profile(&j.Profile, "HEB 240"), 0);
        j.Edition = edition;
        j.Profile_Position = POSITION_CENTRED;
        j.Uniform_Steel = 1;
        j.Steel.Grade_Index = S355;
        j.Weld_Layout = WELD_ALL_ROUND;
        j.Weld.Kind = WELD_FILLET;
        j.Weld.Throat = 6.0;
        j.Plate.T = 20.0, j.Plate.B = 240.0, j.Plate.L = 440.0;
        j.Uniform_Bolts = 1;
        j.Bolt_Template.Size_Index = BOLT_M24;
        j.Bolt_Template.Grade_Index = BOLT_CLASS_8_8;
        j.Bolt_Template.Preloadable = 1;
        j.Bolt_Template.Slip_Resistant = 1;
        j.Template_Preload_Auto = 1;
        j.Bolt_Arrangement = BOLTS_REGULAR;
        j.Distribute_Evenly = 0;
        j.Bolts_X = 2, j.Bolts_Y = 4;
        j.Edge_Left = 50.0, j.Edge_Top = 50.0;
        j.Spacing_X[0] = 140.0;
        j.Spacing_Y[0] = 100.0, j.Spacing_Y[1] = 140.0, j.Spacing_Y[2] = 100.0;
        if (fire_temperature > 0.0) {
            j.Design_Situation = SITUATION_FIRE;
            Copy_Profile(&j.Profile, &j.Fire.profile);
            j.Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
            j.Fire.steel_temperature = fire_temperature;
            j.Joint_Temperature_Ratio = 1.0;
        }
        Alloc_Load_Combinations(&j, 1);
        j.Combinations[0].N = N * kN;
        j.Combinations[0].V_z = V_z * kN;
        j.Combinations[0].M_y = M_y * kNm;
        // The factors, steel and bolts in use, as the recalculation of a position sets them.
        j.Design_Situation_Used = j.Design_Situation;
        j.Gamma_Plate_Used = fire_temperature > 0.0 ? j.Partial_Factors.Gamma_M_fi : j.Partial_Factors.Gamma_M0;
        j.Gamma_Bolt_Used = fire_temperature > 0.0 ? j.Partial_Factors.Gamma_M_fi : j.Partial_Factors.Gamma_M2;
        Check_Steel_Material(&j.Steel, 0.0, nullptr, 0, "");
        Copy_Steel_Material_for_Thickness(&j.Steel, &j.Profile.steel, Get_Max_Profile_Thickness(&j.Profile));
        Copy_Steel_Material_for_Thickness(&j.Steel, &j.Plate.Material, j.Plate.T);
        j.Uniform_Steel_Used = 1;
        Check_Fastener(&j.Bolt_Template, nullptr, 0);
        for (END_PLATE_BOLT& bolt : j.Bolts) {
            Copy_Fastener(&j.Bolt_Template, &bolt.Fastener);
        }
        j.Uniform_Bolts_Used = 1;
        j.Thread_in_Shear_Plane_Used = j.Thread_in_Shear_Plane;
        Check_End_Plate_Geometry(&j, nullptr, 0, 0);
        EXPECT_NEAR(j.Gamma_Bolt_Used, fire_temperature > 0.0 ? 1.0 : 1.25, 1e-9);
        EXPECT_EQ(j.Bolt_Count, Bolt_Count);
        EXPECT_NEAR(j.Bolts[0].Preload, F_p_C, 0.01 * kN);
        EXPECT_NEAR(j.Partial_Factors.Gamma_M3, Gamma_M3, 1e-9);
    }
    /// Checks the combination; first 0 takes the FE results that an earlier check stored, when they still hold.
    std::string Check_Again(int first)
    {
        char* bytes = nullptr;
        std::size_t size = 0;
        std::FILE* list = open_memstream(&bytes, &size);
        int progress = 1;
        status = Check_Load_Combination(*joint, 0, &first, &progress, 1, 1, list, 2);
        std::fclose(list);
        std::string text(bytes, size);
        std::free(bytes);
        return text;
    }
    const BOLT_VALUES& Bolt(int i) const { return *Get_Bolt_Values(joint->FE_Results, 0, i); }
    double Applied_Sum() const
    {
        double sum = 0.0;
        for (int i = 0; i < Bolt_Count; ++i) {
            sum += Bolt(i).F_t_Applied;
        }
        return sum;
    }

    test_support::SCRATCH_DIR folder;
    std::unique_ptr<END_PLATE> joint;
    int status = 0;
};

// N = 800 kN tension and V_z = 280 kN, both editions. Statics: the unpreloaded bolts carry the whole of N, prying
// on top, so Σ F_t,Ed >= N; some bolt carries at least N/n = 100 kN. By hand (EN 1993-1-8 3.9.2, 3.9.1):
// F_s,Rd = 1 · 1 · 0.5 · (157.9 - 0.8 · 100) / 1.25 = 31.2 kN, F_v,Ed = 280/8 = 35.0 kN, U_v = 1.12: the joint
// fails. The rise of the preloaded bolt force (a few kN) took as F_t,Ed passed it at 0.66.
TEST_F(SlipAppliedTension, AxialTensionIsAppliedToTheBoltsInFull)
{
    for (const int edition : {EDITION_FIRST_GENERATION, EDITION_2025}) {
        const std::string text = Check(edition, 800.0, 280.0, 0.0);
        EXPECT_GE(Applied_Sum(), 0.98 * 800.0) << edition;
        EXPECT_LE(Applied_Sum(), 1.25 * 800.0) << edition;
        double largest = 0.0;
        for (int i = 0; i < Bolt_Count; ++i) {
            const BOLT_VALUES& b = Bolt(i);
            largest = std::max(largest, b.F_t_Applied);
            // The bolt's own force keeps its preload: the tension check takes that.
            EXPECT_GE(b.F_t, F_p_C / kN - 0.01) << i;
            char line[160];
            // The bolts are preloaded: the list names the second FE solve without preloads that gave the force.
            std::snprintf(line, sizeof line,
                          "angreifende Zugkraft aus einer zweiten FE-Berechnung ohne Vorspannung: ╬tF╬\\t,Ed,%d╬r = "
                          "%.2lf kN",
                          i + 1, b.F_t_Applied);
            EXPECT_NE(text.find(line), std::string::npos) << line;
            std::snprintf(line, sizeof line, "Zug der Schraube: ╬tU╬\\t,%d╬r = F╬\\t,%d╬r / F╬\\t,Rd╬r = %.3lf / ",
                          i + 1, i + 1, b.F_t);
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
        EXPECT_GE(largest, 800.0 / Bolt_Count);
        ASSERT_GE(Slip_Resistance(100.0 * kN), 31.0 * kN);
        const COMBINATION_RESULT& r = joint->Combination_Results[0];
        EXPECT_GE(r.Shear_Tension, 35.0 / 31.2) << text;
        EXPECT_GT(r.Total, 1.0);
        EXPECT_EQ(text.find("F╬\\t,1╬r - F╬\\p,C╬r"), std::string::npos);
    }
}

// M_y = 90 kNm with V_z = 300 kN. By hand, lever arms about the compression flange's centre (h/2 - t_f/2 = 120 -
// 8.5 = 111.5 mm below the centroid): h = 281.5 mm for the rows at z = 170 mm and 181.5 mm for those at 70 mm; with
// forces in proportion to h, F_t,Ed = M h / Σ h² = 90000 · 281.5 / (2 · (281.5² + 181.5²)) = 112.9 kN on the outer
// row, F_s,Rd = 0.4 · (157.9 - 0.8 · 112.9) = 27.0 kN; its shear, 300/8 = 37.5 kN less the share its tension
// takes off it (the weights of the bolt group), is 33.4 kN: U_v = 33.4 / 27.0 = 1.24.
// The FE model shares the tension otherwise between the rows, but its bolts must hold the moment: Σ F_t,Ed,i h_i >=
// M_y, prying adding to it. Bolts on the compression side carry next to nothing.
TEST_F(SlipAppliedTension, BendingIsAppliedByLeverArms)
{
    const std::string text = Check(EDITION_2025, 0.0, 300.0, 90.0);
    const double z[Bolt_Count] = {-170.0, -170.0, -70.0, -70.0, 70.0, 70.0, 170.0, 170.0};
    double moment = 0.0, largest = 0.0;
    for (int i = 0; i < Bolt_Count; ++i) {
        moment += Bolt(i).F_t_Applied * (z[i] + 111.5); // kN · mm
        largest = std::max(largest, Bolt(i).F_t_Applied);
        if (z[i] < 0.0) {
            EXPECT_LT(Bolt(i).F_t_Applied, 20.0) << i;
        }
    }
    EXPECT_GE(moment / 1000.0, 0.98 * 90.0);
    EXPECT_LE(moment / 1000.0, 1.4 * 90.0);
    EXPECT_GE(largest, 0.98 * 112.9);
    const COMBINATION_RESULT& r = joint->Combination_Results[0];
    EXPECT_GE(r.Shear_Tension, 1.24) << text;
    EXPECT_GT(r.Total, 1.0);
}

// The FE results of a combination are kept and taken again while the inputs of the plate model hold; switching the
// bolt checks on is no such input. The results stored without the bolt checks must hold the applied tension.
TEST_F(SlipAppliedTension, StoredResultsKeepTheAppliedTension)
{
    Build(EDITION_2025, 800.0, 280.0, 0.0);
    joint->Check_Bolts = 0;
    Check_Again(1);
    joint->Check_Bolts = 1;
    Check_Again(0);
    EXPECT_GE(Applied_Sum(), 0.98 * 800.0);
    EXPECT_GE(joint->Combination_Results[0].Shear_Tension, 35.0 / 31.2);
}

// In fire the slip-resistant bolts have slipped (EN 1993-1-2, D.1.1): bearing-type bolts, whose shear is checked with
// the tension interaction of EN 1993-1-8 Table 3.4 on the bolt's own force and no applied tension in a slip
// resistance, so no second analysis is made. At 200 °C (k_b,θ = 0.935, Table D.1) the plastic bolts keep a reserve
// above their preload.
TEST_F(SlipAppliedTension, InFireTheBoltsCarryAsBearingTypeBolts)
{
    Build(EDITION_2025, 200.0, 100.0, 0.0, 200.0);
    const std::string text = Check_Again(1);
    for (int i = 0; i < Bolt_Count; ++i) {
        EXPECT_DOUBLE_EQ(Bolt(i).F_t_Applied, 0.0) << i;
    }
    EXPECT_EQ(text.find("angreifende Zugkraft"), std::string::npos);
    EXPECT_EQ(text.find("F╬\\s"), std::string::npos) << text;
    EXPECT_NE(text.find("Interaktion: ╬tU╬\\vt,1╬r"), std::string::npos) << text;
}

// Shear alone: the bolts carry their preloads and nothing else, F_t,Ed = 0 and no second analysis is needed;
// F_s,Rd = 0.5 · 157.9 / 1.25 = 63.2 kN.
TEST_F(SlipAppliedTension, ShearAloneAppliesNoTension)
{
    const std::string text = Check(EDITION_2025, 0.0, 150.0, 0.0);
    for (int i = 0; i < Bolt_Count; ++i) {
        EXPECT_DOUBLE_EQ(Bolt(i).F_t_Applied, 0.0) << i;
        EXPECT_GE(Bolt(i).F_t, F_p_C / kN - 0.01) << i;
    }
    char resistance[96];
    std::snprintf(resistance, sizeof resistance, "= %.2lf kN", Slip_Resistance(0.0) / kN);
    EXPECT_NE(text.find(resistance), std::string::npos) << resistance << "\n" << text;
    EXPECT_EQ(status, 0);
}

} // namespace
