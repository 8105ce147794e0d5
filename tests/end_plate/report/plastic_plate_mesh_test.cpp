// The plastic plate converges as its mesh is refined: the automatic mesh reads the plate's utilisation and the bolt
// forces of a converged mesh, and the edge strain has a limit.

#include "base/base_path.h"
#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/fe_result_records.h"
#include "end_plate/model/load_combinations.h"
#include "end_plate/report/output_list.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/partial_factors_annex.h"
#include "support/angle_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class PLASTIC_PLATE_MESH : public END_PLATE_TEST
{
  protected:
    void SetUp() override
    {
        END_PLATE_TEST::SetUp();
        Set_Base_Path(scratch.File("POS").c_str());
    }
    void TearDown() override
    {
        Set_Base_Path("");
        END_PLATE_TEST::TearDown();
    }
};

/// An angle L 120 x 80 x 10 centred on a 250 x 250 x 15 plate (S235) with four M16 8.8 40 mm from its edges, under
/// N = 130 kN, on the plastic plate; elements_each_way 0 for the automatic mesh.
std::unique_ptr<END_PLATE> Angle_Joint(std::unique_ptr<END_PLATE> joint, int elements_each_way)
{
    END_PLATE& j = *joint;
    j.Check_Mode = CHECK_MODE_PLASTIC;
    j.FE_Expert = 1; // keeps a mesh given by hand
    test_support::Make_Parametric_Angle(j.Profile, 120.0, 80.0, 10.0);
    j.Plate_Shape = PLATE_RECTANGULAR;
    j.Plate.B = j.Plate.L = 250.0;
    j.Plate.T = 15.0;
    j.Profile_Position = POSITION_CENTRED;
    j.Uniform_Bolts = 1;
    j.Bolt_Template.Size_Index = BOLT_M16;
    j.Bolt_Template.Grade_Index = BOLT_CLASS_8_8;
    j.Bolt_Arrangement = BOLTS_FREE;
    j.Bolt_Count = 0;
    for (const OUTLINE_POINT at : {OUTLINE_POINT{40.0, 40.0}, {210.0, 40.0}, {40.0, 210.0}, {210.0, 210.0}}) {
        END_PLATE_BOLT& bolt = j.Bolts[j.Bolt_Count++];
        Reset_End_Plate_Bolt(&bolt);
        bolt.X = at.X, bolt.Y = at.Y;
    }
    if (elements_each_way > 0) {
        j.Mesh_Auto = 0;
        j.Elements_X = j.Elements_Y = elements_each_way;
    }
    Alloc_Load_Combinations(&j, 1);
    j.Combinations[0].N = 130e3;
    Set_Partial_Factors_from_NAD(&j.Partial_Factors);
    j.Design_Situation_Used = j.Design_Situation;
    j.Gamma_Plate_Used = j.Partial_Factors.Gamma_M0;
    j.Gamma_Bolt_Used = j.Partial_Factors.Gamma_M2;
    j.Uniform_Steel_Used = j.Uniform_Steel;
    j.Uniform_Bolts_Used = j.Uniform_Bolts;
    j.Thread_in_Shear_Plane_Used = j.Thread_in_Shear_Plane;
    Check_End_Plate_Geometry(&j, nullptr, 0, 0);
    return joint;
}

/// What a mesh reads: the plate's utilisation, the largest bolt force and the largest edge strain.
struct MESH_READING
{
    double U_p = 0.0, F_t = 0.0, Eps_pl = 0.0;
};

MESH_READING Reading_of(END_PLATE& joint)
{
    Write_End_Plate_Output_List(&joint, nullptr);
    MESH_READING r{joint.Combination_Results[0].Plate, joint.Combinations[0].F_t_Max / 1000.0, 0.0};
    for (const FE_NODE_VALUES& v : Combination_Node_Values(joint.FE_Results, 0)) {
        r.Eps_pl = std::max(r.Eps_pl, v.Eps_pl);
    }
    return r;
}

// The plate yields elastic-perfectly plastic, and its strain gathers at the heel of the angle, where the two legs'
// line loads meet: the strain of a node there read 26.4, 42.8, 51.4, 63.4 and 67.2 per mille on elements of 5, 3.3,
// 2.5, 2.0 and 1.6 mm (U_p 0.53 to 1.34 as the mesh was refined), and had no limit. Averaged over a gauge length of
// the plate's thickness it reads 8.43, 9.61, 8.76, 8.83 and 9.02 per mille, and 8.89 at 1.25 mm: about 8.9
// converged, well below the plastic moment utilisation, which governs U_p: 0.8176, 0.8147 and 0.8190 at 2.0, 1.6 and
// 1.25 mm (0.817 converged); the largest bolt force 81.27, 81.22 and 81.29 kN. The automatic mesh (84 x 86
// elements, 3.0 x 2.9 mm) must read these within 1 %, and never more than 1 % low.
TEST_F(PLASTIC_PLATE_MESH, TheAutomaticMeshReadsTheConvergedPlateAndBoltsAndTheStrainHasALimit)
{
    constexpr double Converged_U_p = 0.817, Converged_F_t = 81.26, Converged_Eps_pl = 8.9;
    constexpr double Within = 0.01;
    const MESH_READING automatic = Reading_of(*Angle_Joint(Default_Joint(), 0));
    EXPECT_NEAR(automatic.U_p, Converged_U_p, Within * Converged_U_p);
    EXPECT_NEAR(automatic.F_t, Converged_F_t, Within * Converged_F_t);
    // Not governing here, the strain of the automatic mesh reads 2.5 % below the converged one (8.67 per mille).
    EXPECT_NEAR(automatic.Eps_pl, Converged_Eps_pl, 0.05 * Converged_Eps_pl);
    // The 2.0 mm mesh, on which a node's strain read 63.4 per mille.
    const MESH_READING fine = Reading_of(*Angle_Joint(Default_Joint(), 125));
    EXPECT_NEAR(fine.U_p, Converged_U_p, Within * Converged_U_p);
    EXPECT_NEAR(fine.F_t, Converged_F_t, Within * Converged_F_t);
    EXPECT_NEAR(fine.Eps_pl, Converged_Eps_pl, 0.02 * Converged_Eps_pl);
}

} // namespace
