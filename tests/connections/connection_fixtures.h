#pragma once
// Fixtures of the bolt and weld tests: checked bolts and plates, streams over bytes, and a run that starts from the
// recommended annex in edition 0 without message boxes.

#include "connections/bolts/bolted_lap_joint.h"
#include "connections/welds/welded_lap_joint.h"
#include "report/text/text_records.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"

#include "support/record_streams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace connections_test {

using test_support::Contents_of;
using test_support::STREAM;
using test_support::Stream_of;
using test_support::Written;

/// Every prefix of a record that ends between two of its words and lacks at least its last word.
inline std::vector<std::string> Truncations_of(const std::string& record)
{
    const std::size_t end = record.find_last_not_of(" \r\n");
    const std::size_t last_word = record.find_last_of(" \r\n", end);
    std::vector<std::string> prefixes;
    for (std::size_t length = 0; length <= last_word && last_word != std::string::npos; ++length) {
        if (length == 0 || record[length] == ' ' || record[length] == '\n') {
            prefixes.push_back(record.substr(0, length));
        }
    }
    return prefixes;
}

/// A checked bolt of the given size and class in a normal hole.
inline FASTENER Bolt(int size, int grade)
{
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    bolt.Size_Index = size;
    bolt.Grade_Index = grade;
    Check_Fastener(&bolt, nullptr, 0);
    return bolt;
}

/// A plate of the default steel (S235) with its strengths for the thickness t (mm).
inline STEEL_PLATE Plate(double t)
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    plate.T = t;
    Reset_and_Check_Steel_Material(&plate.Material);
    Check_Plate(&plate, nullptr, 0, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "");
    return plate;
}

/// A plate with the given strengths (N/mm²) for every thickness.
inline STEEL_PLATE Plate(double t, double f_y, double f_u)
{
    STEEL_PLATE plate = Plate(t);
    STEEL_MATERIAL& m = plate.Material;
    m.Fy = m.Fy_Range1 = m.Fy_Range2 = m.Fy_Range3 = f_y;
    m.Fu = m.Fu_Range1 = m.Fu_Range2 = m.Fu_Range3 = f_u;
    return plate;
}

class CONNECTION_TEST : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Batch_Mode = 1;
        EC3_NAD_Version = 0;
        Get_NAD_EC3();
        Reset_NAD_to_Builtin();
        Reset_Partial_Factors(&factors);
        factors.Gamma_M0 = 1.0;
        factors.Gamma_M2 = 1.25;
        factors.Gamma_M3 = 1.25;
        Init_Bolted_Lap_Joint(&joint);
        joint.Factors = &factors;
        joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_10_9);
        joint.Plate_1 = Plate(20.0);
        joint.Plate_2 = Plate(20.0);
    }
    void TearDown() override
    {
        EC3_NAD_Version = 0;
        Reset_NAD_to_Builtin();
    }
    PARTIAL_FACTORS factors;
    BOLTED_LAP_JOINT joint;
};

} // namespace connections_test
