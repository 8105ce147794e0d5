#pragma once
// Points "TEMP" at a folder of its own while a test runs: the profile manager answers there. The test folders
// themselves are made under the TEMP of the run, so it is put back when the guard goes.

#include "host/system/environment.h"
#include "support/test_paths.h"

#include <string>

class TEMP_FOLDER
{
  public:
    TEMP_FOLDER()
    {
        const char* saved = NVOGetEnv("TEMP");
        was_set_ = saved != nullptr;
        saved_ = was_set_ ? saved : "";
        NVOSetEnv("TEMP", folder_.Path().string().c_str(), 1);
    }
    ~TEMP_FOLDER()
    {
        if (was_set_) {
            NVOSetEnv("TEMP", saved_.c_str(), 1);
        } else {
            NVOUnsetEnv("TEMP");
        }
    }
    TEMP_FOLDER(const TEMP_FOLDER&) = delete;
    TEMP_FOLDER& operator=(const TEMP_FOLDER&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::string File(const std::string& name) const { return folder_.File(name); }

  private:
    test_support::SCRATCH_DIR folder_;
    bool was_set_ = false;
    std::string saved_;
};
