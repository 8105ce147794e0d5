#pragma once
// Fixtures of the joint-component tests: the T-stub of a column flange with two M20 10.9 bolts in a row, the
// partial factors of EN 1993-1-8 (γ_M0 = 1.0, γ_M2 = 1.25), and a run in edition 0 without message boxes.

#include "connections/components/t_stub.h"
#include "report/text/text_records.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"

#include "support/record_streams.h"

#include <gtest/gtest.h>

namespace components_test {

using test_support::Contents_of;
using test_support::STREAM;
using test_support::Stream_of;
using test_support::Written;

/// A plate of S235 with its strengths for the thickness t and the length l (mm).
inline STEEL_PLATE S235_Plate(double t, double l)
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    plate.T = t;
    plate.L = l;
    Reset_and_Check_Steel_Material(&plate.Material);
    Check_Plate(&plate, nullptr, 0, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "");
    return plate;
}

/// A preloadable M20 10.9 bolt with the tensile stress area of the published design examples, A_s = 245 mm² (the
/// bolt table holds 244.8 mm²).
inline FASTENER Example_M20_Bolt()
{
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    bolt.User_Size = 1;
    bolt.A_s = 245.0;
    Check_Fastener(&bolt, nullptr, 0);
    return bolt;
}

/// An individual inner row of a column flange: m 40, e 50, t_f 15 mm, S235, two preloadable M20 10.9 bolts.
inline T_STUB Column_Flange_Row(const PARTIAL_FACTORS* factors)
{
    T_STUB t;
    Reset_T_Stub(&t);
    t.bolts_per_row = 2;
    t.rows = 1;
    t.rows_individually = 1;
    t.inner_row = 1;
    t.m = 40.0;
    t.e = 50.0;
    t.flange = S235_Plate(15.0, 200.0);
    t.fastener = Example_M20_Bolt();
    Set_T_Stub_Links(&t, 0, 0, factors);
    t.e_min = t.e;
    t.m_check = t.m;
    return t;
}

class COMPONENT_TEST : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Batch_Mode = 1;
        EC3_NAD_Version = 0;
        Reset_NAD_to_Builtin();
        Reset_Partial_Factors(&factors);
        factors.Gamma_M0 = 1.0;
        factors.Gamma_M1 = 1.1;
        factors.Gamma_M2 = 1.25;
        factors.Gamma_M7 = 1.1;
    }
    void TearDown() override { EC3_NAD_Version = 0; }
    PARTIAL_FACTORS factors;
};

} // namespace components_test
