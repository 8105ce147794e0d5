// Messages and export files of the exchanges.

#include "shell/exchange/exchange_files.h"

#include "base/base_path.h"
#include "base/data_set_backups.h"
#include "base/file_copy.h"
#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "shell/exchange/exchange.h"
#include "shell/position_files.h"

namespace exchange_detail {

// Holds what the exchanges share: the failure messages, the path in TEMP and the steps of a file
// export. Prepare_Export settles the target path and the section file; Open_Export_File then opens
// a stream beside the target, and Finish_Export_File closes it and puts it in the target's place.
// Failures come back as false or an empty string.
void Tell(const char* text)
{
    // The text goes in as an argument, so a percent sign in it is printed and not read as a
    // format.
    PrintMessage("%s", text);
}

void Tell_Export_Failed(const char* first_line)
{
    Init_Message();
    if (first_line != nullptr) {
        Fill_Message(first_line);
    }
    Fill_Message("Die Daten können nicht exportiert werden!");
    Draw_Message();
}

void Tell_Import_Failed(const char* first_line)
{
    Init_Message();
    if (first_line != nullptr) {
        Fill_Message(first_line);
    }
    Fill_Message("Die Daten können nicht importiert werden!");
    Draw_Message();
}

bool Open_Export_File(const std::string& target, EXPORT_FILE& file)
{
    // The reset drops an earlier stream pointer without closing it, so file must not hold an open
    // stream on entry.
    file = EXPORT_FILE{};
    file.Target = target;
    file.Beside = Create_File_Beside(target.c_str());
    if (file.Beside.empty()) {
        return false;
    }
    file.Stream = std::fopen(file.Beside.c_str(), "w");
    if (file.Stream == nullptr) {
        std::remove(file.Beside.c_str());
        return false;
    }
    return true;
}

bool Finish_Export_File(EXPORT_FILE& file, bool written)
{
    if (file.Stream == nullptr) {
        return false;
    }
    // ferror also catches a write that failed earlier, even when this last flush succeeds.
    const bool flushed = std::fflush(file.Stream) == 0 && std::ferror(file.Stream) == 0;
    // The stream is closed whatever the flush gave, and before the replacement, because Windows
    // may refuse to replace a file that is still open.
    const bool closed = std::fclose(file.Stream) == 0;
    file.Stream = nullptr;
    if (written && flushed && closed && Replace_File_by_Written(file.Beside.c_str(), file.Target.c_str()) != 0) {
        return true;
    }
    // Reached after a failed write, flush or close and also after a failed replacement.
    std::remove(file.Beside.c_str());
    return false;
}

std::string Position_Section_File()
{
    const char* path = Make_Base_Path(Exchange_File_Name().c_str());
    return path != nullptr ? Resolve_Host_Path(path) : std::string();
}

bool Export_Section_File(const std::string& target)
{
    const std::string source = Position_Section_File();
    // A position without a section file is a normal case and counts as success.
    if (source.empty() || Data_File_Exists(source.c_str()) == 0) {
        std::remove(target.c_str());
        return true;
    }
    return Copy_File_Replacing(source.c_str(), target.c_str(), 0) != 0;
}

std::string Prepare_Export(const char* name, const char* section_name)
{
    std::string target = Get_Exchange_Temp_Path(name);
    if (target.empty()) {
        Tell_Export_Failed(nullptr);
        return std::string();
    }
    // The section path needs no test of its own, since the call above has shown that TEMP is set.
    if (!Export_Section_File(Get_Exchange_Temp_Path(section_name))) {
        Tell_Export_Failed("Die Querschnittsdatei kann nicht kopiert werden.");
        return std::string();
    }
    return target;
}

} // namespace exchange_detail

std::string Get_Exchange_Temp_Path(const char* name)
{
    const char* temp = NVOGetEnv("TEMP");
    if (temp == nullptr || *temp == '\0' || name == nullptr) {
        return std::string();
    }
    // With TEMP as C:\Temp and the name LastWahl.res, the text to resolve is C:\Temp\LastWahl.res.
    return Resolve_Host_Path(std::string(temp) + "\\" + name);
}
