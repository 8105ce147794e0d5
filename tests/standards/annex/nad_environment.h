/*
 * Redirects the program's folders for the length of one test and undoes this at the end. SetUp
 * saves the variables before it overwrites them and resets the annex state last, so whatever is
 * loaded afterwards comes from the scratch folders. A test can call Reset_All in its middle to act
 * like a fresh program start on the same files.
 */
#pragma once
// A fixture for the annex state: fresh list and record, and the folders DATA, DRAM and EXEC
// in a scratch folder (restored afterwards).

#include "host/system/environment.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_old_list.h"
#include "standards/annex/nad_program_definitions.h"
#include "support/test_paths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace nad_test {

class NAD_FIXTURE : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        for (const char* name : {"DATA", "DRAM", "EXEC"}) {
            // The value is copied because the pointer may not survive the calls that set the
            // variable. An empty optional marks a variable that was not set, which differs from
            // one set to an empty text.
            const char* value = NVOGetEnv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        std::filesystem::create_directories(Data() / "NAD");
        std::filesystem::create_directories(Dram());
        std::filesystem::create_directories(Exec());
        NVOSetEnv("DATA", Data().string().c_str(), 1);
        NVOSetEnv("DRAM", Dram().string().c_str(), 1);
        NVOSetEnv("EXEC", Exec().string().c_str(), 1);
        Reset_All();
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                NVOSetEnv(name.c_str(), value->c_str(), 1);
            } else {
                NVOUnsetEnv(name.c_str());
            }
        }
        // State loaded from the scratch folder must not reach the next test.
        Reset_All();
    }

    static void Reset_All()
    {
        Reset_NAD_State();
        Reset_Old_NAD_List();
        Reset_Program_Definitions();
    }

    std::filesystem::path Data() const { return scratch_.Path() / "data"; }
    std::filesystem::path Dram() const { return scratch_.Path() / "dram"; }
    std::filesystem::path Exec() const { return scratch_.Path() / "exec"; }

  private:
    test_support::SCRATCH_DIR scratch_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace nad_test
