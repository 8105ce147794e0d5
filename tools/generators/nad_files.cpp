// Writes the shipped national annexes with the program's own annex writer:
//     nad_files <data folder>
// gives <data folder>/NAD/Standard.NAD (the recommended values) and
// <data folder>/NAD/Deutschland.NAD (the German annex as far as its values are built in).

#include "standards/annex/nad_files.h"
#include "standards/annex/nad_record.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int Write_Annex(const std::filesystem::path& path, const NAD_PARAMETERS& record)
{
    if (Write_NAD_File_to_Path(path.string(), &record) != 1) {
        std::fprintf(stderr, "nad_files: cannot write %s\n", path.string().c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: nad_files DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "NAD";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    NAD_PARAMETERS recommended;
    Set_NAD_Record_Recommended(&recommended);
    NAD_PARAMETERS german;
    Set_NAD_Record_German(&german);
    return Write_Annex(folder / "Standard.NAD", recommended) + Write_Annex(folder / "Deutschland.NAD", german);
}
