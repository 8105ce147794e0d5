/*
 * Before each test, points DATA at the data folder under the binary directory and EXEC at the
 * test's own scratch directory, and resets the profile library state again afterwards.
 */
#include "end_plate_fixture.h"

#include "host/system/environment.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_library.h"

void END_PLATE_TEST::SetUp()
{
    const std::string data = (test_support::Binary_Dir() / "data").string();
    NVOSetEnv("DATA", data.c_str(), 1);
    NVOSetEnv("EXEC", scratch.Path().string().c_str(), 1);
    Reset_Profile_Library_State();
    // TearDown leaves both globals at 1.
    Batch_Mode = 1;
    Single_Welds_Enabled = 1;
}

void END_PLATE_TEST::TearDown()
{
    Reset_Profile_Library_State();
    Reset_OLI_Para_Format();
}

// Each call builds a new record that the caller owns, so a test may change it freely.
std::unique_ptr<END_PLATE> END_PLATE_TEST::Default_Joint() const
{
    auto record = std::make_unique<END_PLATE>();
    Set_End_Plate_Defaults(record.get());
    return record;
}
