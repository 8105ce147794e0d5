#pragma once
// The run of the joint tests: this module's family switches (level 2, flag 2 set), application 164, the
// recommended annex, no message boxes. Tests that play a sibling program set its application number and level.

#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_record.h"
#include "exchange/family_switches.h"
#include "host/system/current_object.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/steel_material.h"

#include "support/record_streams.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace joint_test {

using test_support::Contents_of;
using test_support::STREAM;
using test_support::Stream_of;

class JOINT_TEST : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const std::string data = (test_support::Binary_Dir() / "data").string();
        NVOSetEnv("DATA", data.c_str(), 1);
        Reset_Profile_Library_State();
        Batch_Mode = 1;
        Data_Imported = 0;
        EC3_NAD_Version = 0;
        Reset_NAD_to_Builtin();
        Program_Variant_Level = 2;
        Program_Variant_Flag_1 = 1;
        Program_Variant_Flag_2 = 1;
        Play_Application(Module_Application_Number);
    }
    void TearDown() override
    {
        Play_Application(Module_Application_Number);
        Reset_Profile_Library_State();
        Program_Variant_Level = 0;
        Program_Variant_Flag_1 = 0;
        Program_Variant_Flag_2 = 0;
        Data_Imported = 0;
        EC3_NAD_Version = 0;
        Reset_NAD_to_Builtin();
    }
    static void Play_Application(int number)
    {
        CURRENT_OBJECT object = Get_Current_Object();
        object.Application_Number = number;
        Set_Current_Object(object);
    }
};

/// A welded I-beam of height h, flanges 200 × t_f, web 10 mm and 5 mm welds between them, of a checked S235.
inline void Make_Welded_I_Beam(STEEL_PROFILE& b, double h, double t_f)
{
    Init_Profile(&b);
    b.type = PROFILE_I;
    b.h = h;
    b.t_w = 10.0;
    b.b_o = b.b_u = 200.0;
    b.t_fo = b.t_fu = t_f;
    b.a_o = b.a_u = 5.0;
    Reset_and_Check_Steel_Material(&b.steel);
}

/// The joint data check's list text of a joint (detail 0, no messages); *result takes its answer when given.
inline std::string Checked(JOINT_GEOMETRY& g, int* result = nullptr)
{
    STREAM stream(std::tmpfile());
    const int failed = Check_Joint_Data(&g, 0, stream.get(), 0, 0);
    if (result != nullptr) {
        *result = failed;
    }
    return Contents_of(stream.get());
}

inline bool Has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace joint_test
