// The FE solves of a joint's load combinations: each combination's results are those of the joint and that
// combination alone, whatever its place among the others.

#include "base/base_path.h"
#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/fe_result_records.h"
#include "end_plate/model/load_combinations.h"
#include "end_plate/report/output_list.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/partial_factors_annex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kN = 1000.0;

class COMBINATION_SOLVES : public END_PLATE_TEST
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

    /// The default joint with the plastic plate under the combinations (N in kN, M_y in kNm), in that order. The
    /// plastic plate starts every solve from the soft bedding unless an earlier end state of like loads is taken.
    std::unique_ptr<END_PLATE> Plastic_Joint_under(const std::vector<std::pair<double, double>>& loads) const
    {
        auto joint = Default_Joint();
        joint->Check_Mode = CHECK_MODE_PLASTIC;
        joint->FE_Expert = 1;
        joint->Mesh_Auto = 0; // a small mesh keeps the test quick
        joint->Elements_X = joint->Elements_Y = 20;
        joint->Print_Options.result_detail = OLI_RESULTS_STANDARD;
        Alloc_Load_Combinations(joint.get(), int(loads.size()));
        for (std::size_t i = 0; i < loads.size(); ++i) {
            joint->Combinations[i].N = loads[i].first * kN;
            joint->Combinations[i].M_y = loads[i].second * kN * kN;
        }
        Set_Partial_Factors_from_NAD(&joint->Partial_Factors);
        joint->Design_Situation_Used = joint->Design_Situation;
        joint->Gamma_Plate_Used = joint->Partial_Factors.Gamma_M0;
        joint->Gamma_Bolt_Used = joint->Partial_Factors.Gamma_M2;
        joint->Uniform_Steel_Used = joint->Uniform_Steel;
        joint->Uniform_Bolts_Used = joint->Uniform_Bolts;
        joint->Thread_in_Shear_Plane_Used = joint->Thread_in_Shear_Plane;
        Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        return joint;
    }
};

/// What a combination's solve gave: its deflections, moments and pressures at every node, its bolt forces, and the
/// plate's and bolts' utilisations.
struct COMBINATION_FIGURES
{
    std::vector<double> Values;

    bool operator==(const COMBINATION_FIGURES&) const = default;
};

COMBINATION_FIGURES Figures_of(const END_PLATE& joint, int combination)
{
    COMBINATION_FIGURES f;
    for (const FE_NODE_VALUES& v : Combination_Node_Values(joint.FE_Results, combination)) {
        f.Values.insert(f.Values.end(), {v.U_z, v.M_xx, v.M_yy, v.M_xy, v.B_z, v.U_p, v.Eps_pl});
    }
    for (const BOLT_VALUES& b : Combination_Bolt_Values(joint.FE_Results, combination)) {
        f.Values.push_back(b.F_t);
    }
    const COMBINATION_RESULT& r = joint.Combination_Results[std::size_t(combination)];
    f.Values.insert(f.Values.end(), {r.Plate, r.Bolts, r.Total});
    return f;
}

// Three combinations of one kind, the moment growing: the second's and third's loads lie within a few degrees of the
// first's, near enough for the plastic plate's solve to start from an earlier one's end state. Each must give, to the
// last bit, what it gives when calculated first or alone, else a position's figures hang on the order of its rows.
TEST_F(COMBINATION_SOLVES, A_Combination_Gives_the_Same_Figures_at_Every_Place_in_the_List)
{
    const std::vector<std::pair<double, double>> loads = {{20.0, 4.0}, {22.0, 4.8}, {18.0, 4.4}};
    auto in_order = Plastic_Joint_under(loads);
    Write_End_Plate_Output_List(in_order.get(), nullptr);
    auto reversed = Plastic_Joint_under({loads[2], loads[1], loads[0]});
    Write_End_Plate_Output_List(reversed.get(), nullptr);
    for (int i = 0; i < 3; ++i) {
        auto alone = Plastic_Joint_under({loads[std::size_t(i)]});
        Write_End_Plate_Output_List(alone.get(), nullptr);
        const COMBINATION_FIGURES first = Figures_of(*alone, 0);
        ASSERT_GT(first.Values.size(), 100u) << "combination " << i + 1 << " was not analysed";
        EXPECT_EQ(Figures_of(*in_order, i), first) << "combination " << i + 1 << " in order";
        EXPECT_EQ(Figures_of(*reversed, 2 - i), first) << "combination " << i + 1 << " in reverse order";
    }
}

} // namespace
