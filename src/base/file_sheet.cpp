#include "base/file_sheet.h"

#include "base/base_path.h"
#include "host/sheets/message_box.h"
#include "host/system/host_path.h"

#include <array>
#include <string>

namespace {

/// The name last used, kept padded with blanks for the sheet's text field.
std::array<char, Base_Path_Limit + 1> Remembered_Name = [] {
    std::array<char, Base_Path_Limit + 1> name{};
    name.fill(' ');
    name[Base_Path_Limit] = '\0';
    return name;
}();

FILE_SHEET File_Sheet = nullptr;

} // namespace

void Set_File_Sheet(FILE_SHEET sheet)
{
    File_Sheet = sheet;
}

std::FILE* Open_File_by_Sheet(int write)
{
    if (File_Sheet == nullptr || !File_Sheet(write, Remembered_Name.data(), Remembered_Name.size())) {
        return nullptr;
    }
    // The field is padded with blanks; a path typed behind some of them must still open.
    std::string name(Remembered_Name.data());
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    std::FILE* stream = std::fopen(Resolve_Host_Path(name).c_str(), write != 0 ? "w" : "r");
    if (stream == nullptr) {
        PrintMessage("Die Datei: %s kann nicht geöffnet werden.", name.c_str());
    }
    return stream;
}
