/*
 * Keeps temporary backups of the current data set and compares files with it. A single
 * Backup_State holds the paths, the reader and the writer, so one of the two naming functions has
 * to run before anything is written or compared. Current data reaches a file only through the
 * writer; a comparison writes it to the ".cmp" file and then compares bytes. Most operations also
 * depend on the enabled flag. At the start of work, Offer_Temporary_Backup decides what becomes of
 * a backup left behind.
 */
#include "base/data_set_backups.h"

#include "base/base_path.h"
#include "base/file_copy.h"
#include "base/messages.h"
#include "host/sheets/message_box.h"

#include <string>
#include <unistd.h>

namespace {

constexpr int Result_Ok = 0;
constexpr int Result_Failed = 1;
/// The host message-box symbol of a question.
constexpr int Question_Symbol = 3;

struct BACKUP_STATE
{
    DATA_SET_READER reader = nullptr;
    DATA_SET_WRITER writer = nullptr;
    // An empty path means that no name has been set: Exists reports it as missing, and writing to
    // it fails.
    std::string backup_path;
    std::string calc_backup_path;
    std::string compare_path;
    std::string reference_path;
    std::string second_path;
    bool enabled = true;
};

BACKUP_STATE Backup_State;

bool Exists(const std::string& path)
{
    // Asks only whether the path exists, not whether it can be read; a folder counts too.
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

/// Writes the current data into path through the writer, beside the file first and then renamed over it.
int Write_Current_Data(const std::string& path)
{
    if (Backup_State.writer == nullptr || path.empty()) {
        return Result_Failed;
    }
    // Writing beside the target keeps the previous file intact until the new one is complete, so a
    // failure in the writer or on closing costs nothing already saved.
    const std::string beside = Create_File_Beside(path.c_str());
    std::FILE* stream = beside.empty() ? nullptr : std::fopen(beside.c_str(), "w");
    if (stream == nullptr) {
        if (!beside.empty()) {
            std::remove(beside.c_str());
        }
        return Result_Failed;
    }
    const int result = Backup_State.writer(stream);
    // fclose stands first so that the stream is closed even when the writer failed. It also
    // reports buffered data that could not be written, which the writer may not have noticed. The
    // writer must leave the stream open.
    if (std::fclose(stream) != 0 || result != Result_Ok) {
        std::remove(beside.c_str());
        return result != Result_Ok ? result : Result_Failed;
    }
    return Replace_File_by_Written(beside.c_str(), path.c_str()) != 0 ? Result_Ok : Result_Failed;
}

int Read_with(DATA_SET_READER reader, const std::string& path)
{
    if (reader == nullptr || !Exists(path)) {
        return Result_Failed;
    }
    std::FILE* stream = std::fopen(path.c_str(), "r");
    return stream != nullptr ? reader(stream) : Result_Failed;
}

int Compare_with_Current(const std::string& path)
{
    // The comparison is only as good as the writer is repeatable: equal data must give equal
    // bytes. Result_Failed covers a difference, a missing file and a failed write alike. The
    // ".cmp" file remains until Remove_All_Backups.
    if (Write_Current_Data(Backup_State.compare_path) != Result_Ok) {
        return Result_Failed;
    }
    return Compare_Files(path.c_str(), Backup_State.compare_path.c_str());
}

void Store_Names(DATA_SET_READER reader, DATA_SET_WRITER writer, const char* folder, const char* name)
{
    // Folder and name are joined without a separator, so the folder must end with one: "pos/" and
    // "A1" give "pos/A1.bak".
    const std::string base = std::string(folder != nullptr ? folder : "") + (name != nullptr ? name : "");
    Backup_State.reader = reader;
    Backup_State.writer = writer;
    Backup_State.backup_path = base + ".bak";
    Backup_State.calc_backup_path = base + ".clcbak";
    Backup_State.compare_path = base + ".cmp";
}

/// The question of Offer_Temporary_Backup; true for yes.
bool Ask_to_Load_Backup()
{
    Init_Message();
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der");
    Fill_Message("älteren regulären Sicherung geladen werden?");
    Set_Message_Symbol(Question_Symbol, 1, 0, 0);
    return Answer_is_Yes(ANSWER_YES) == ANSWER_YES;
}

/// Reads the temporary backup through the stored reader, closing it afterwards.
int Load_Backup()
{
    std::FILE* stream = Open_Backup();
    // The stream may be open although no reader is stored, hence the close inside the failure
    // branch.
    if (stream == nullptr || Backup_State.reader == nullptr) {
        if (stream != nullptr) {
            std::fclose(stream);
        }
        return Result_Failed;
    }
    const int result = Backup_State.reader(stream);
    std::fclose(stream);
    return result;
}

} // namespace

void Set_Backup_Names(DATA_SET_READER reader, DATA_SET_WRITER writer, const char* folder, const char* name,
                      const char* reference_path, const char* second_path)
{
    Store_Names(reader, writer, folder, name);
    // Null keeps the path of an earlier call rather than clearing it; pass an empty text to drop
    // it. The two paths are taken as they stand, whereas Set_Backup_Names_in_Dir puts the folder
    // in front.
    if (reference_path != nullptr) {
        Backup_State.reference_path = reference_path;
    }
    if (second_path != nullptr) {
        Backup_State.second_path = second_path;
    }
}

void Set_Backup_Names_in_Dir(DATA_SET_READER reader, DATA_SET_WRITER writer, const char* folder, const char* name,
                             const char* reference_name, const char* second_name)
{
    Store_Names(reader, writer, folder, name);
    const std::string in_folder = folder != nullptr ? folder : "";
    if (reference_name != nullptr) {
        Backup_State.reference_path = in_folder + reference_name;
    }
    if (second_name != nullptr) {
        Backup_State.second_path = in_folder + second_name;
    }
}

void Disable_Backups()
{
    // Final for the run of the program: no function in this file sets the flag back to true.
    Backup_State.enabled = false;
}

void Stop_Backups()
{
    Backup_State.enabled = false;
}

int Backup_Exists()
{
    return Backup_State.enabled && Exists(Backup_State.backup_path) ? 1 : 0;
}

int Data_File_Exists(const char* path)
{
    // Independent of the enabled flag, unlike Backup_Exists.
    return path != nullptr && Exists(path) ? 1 : 0;
}

int Write_Backup()
{
    // Switched-off backups give the same result as a failed write, so a caller cannot tell the two
    // apart from the return value.
    return Backup_State.enabled ? Write_Current_Data(Backup_State.backup_path) : Result_Failed;
}

int Write_Calc_Backup()
{
    return Backup_State.enabled ? Write_Current_Data(Backup_State.calc_backup_path) : Result_Failed;
}

int Write_Backup_to_Path(const char* path)
{
    return Backup_State.enabled && path != nullptr ? Write_Current_Data(path) : Result_Failed;
}

// The caller owns the returned stream and must close it.
std::FILE* Open_Backup()
{
    if (!Backup_State.enabled || !Exists(Backup_State.backup_path)) {
        return nullptr;
    }
    return std::fopen(Backup_State.backup_path.c_str(), "r");
}

int Read_Backup_with_Reader(DATA_SET_READER reader)
{
    return Backup_State.enabled ? Read_with(reader, Backup_State.backup_path) : Result_Failed;
}

int Read_Calc_Backup_with_Reader(DATA_SET_READER reader)
{
    return Backup_State.enabled ? Read_with(reader, Backup_State.calc_backup_path) : Result_Failed;
}

int Read_File_with_Reader(DATA_SET_READER reader, const char* path)
{
    return Backup_State.enabled && path != nullptr ? Read_with(reader, path) : Result_Failed;
}

int Compare_Files(const char* path_a, const char* path_b)
{
    if (path_a == nullptr || path_b == nullptr) {
        return Result_Failed;
    }
    std::FILE* a = std::fopen(path_a, "rb");
    std::FILE* b = std::fopen(path_b, "rb");
    int result = Result_Failed;
    if (a != nullptr && b != nullptr) {
        int byte_a = 0;
        int byte_b = 0;
        // Stops at the first difference or when both files end together. With "ab" and "abc" the
        // third step reads EOF against 'c', so they differ; two empty files are equal.
        do {
            byte_a = std::fgetc(a);
            byte_b = std::fgetc(b);
        } while (byte_a == byte_b && byte_a != EOF);
        // fgetc returns EOF for a read error as well, so without ferror two files that broke off
        // at the same place would pass as equal.
        result = byte_a == byte_b && std::ferror(a) == 0 && std::ferror(b) == 0 ? Result_Ok : Result_Failed;
    }
    if (a != nullptr) {
        std::fclose(a);
    }
    if (b != nullptr) {
        std::fclose(b);
    }
    return result;
}

int Files_Differ(const char* path_a, const char* path_b)
{
    // The nonzero result also covers a null path and a file that cannot be opened, not just
    // differing contents.
    return Compare_Files(path_a, path_b);
}

int Compare_File_with_Current_Data(const char* path)
{
    return Backup_State.enabled && path != nullptr ? Compare_with_Current(path) : Result_Failed;
}

int Compare_Backup_with_Current_Data()
{
    return Backup_State.enabled ? Compare_with_Current(Backup_State.backup_path) : Result_Failed;
}

int Compare_Reference_with_Current_Data()
{
    return Backup_State.enabled ? Compare_with_Current(Backup_State.reference_path) : Result_Failed;
}

int Compare_Calc_Backup_with_Current_Data()
{
    // When a second path has been set, its file must exist for the comparison to count; with an
    // empty second path this condition is dropped.
    if (!Backup_State.enabled || (!Backup_State.second_path.empty() && !Exists(Backup_State.second_path))) {
        return Result_Failed;
    }
    return Compare_with_Current(Backup_State.calc_backup_path);
}

int Remove_Backup()
{
    if (Backup_State.enabled && !Backup_State.backup_path.empty()) {
        // The result of remove is ignored, so a backup that does not exist is no error.
        std::remove(Backup_State.backup_path.c_str());
    }
    return Result_Ok;
}

int Remove_Calc_Backup()
{
    if (Backup_State.enabled && !Backup_State.calc_backup_path.empty()) {
        std::remove(Backup_State.calc_backup_path.c_str());
    }
    return Result_Ok;
}

int Remove_All_Backups()
{
    Remove_Backup();
    Remove_Calc_Backup();
    // The reference and second files are not backups and stay untouched.
    if (Backup_State.enabled && !Backup_State.compare_path.empty()) {
        std::remove(Backup_State.compare_path.c_str());
    }
    return Result_Ok;
}

int Offer_Temporary_Backup()
{
    if (!Exists(Backup_State.backup_path)) {
        return Result_Ok;
    }
    // A backup equal to the current data holds nothing to recover and is removed without a
    // question. The current data must therefore be in place before this call, since the comparison
    // writes it out.
    if (Backup_State.enabled && Compare_Backup_with_Current_Data() == Result_Ok) {
        Remove_All_Backups();
        return Result_Ok;
    }
    int result = Result_Ok;
    if (Ask_to_Load_Backup() && Load_Backup() != Result_Ok) {
        Report_Error_in_Current_Mode("Datensatz der temporären Sicherung nicht lesbar");
        result = Result_Failed;
    }
    // Reached after yes and no alike, so a backup the user has declined is not offered again.
    Remove_All_Backups();
    return result;
}

int Copy_Data_File(const char* target_path, const char* source_path)
{
    if (target_path == nullptr || source_path == nullptr) {
        return Result_Failed;
    }
    // The arguments change places here: this function takes the target first, Copy_File_Replacing
    // the source. Its nonzero success becomes Result_Ok, which is 0.
    return Copy_File_Replacing(source_path, target_path, 0) != 0 ? Result_Ok : Result_Failed;
}

int Copy_Base_Data_File(const char* target_name, const char* source_name)
{
    const char* composed = Make_Base_Path(target_name);
    if (composed == nullptr) {
        return Result_Failed;
    }
    // Copied before Make_Base_Path is called again, so that the target does not depend on how long
    // the first returned text stays valid.
    const std::string target = composed;
    composed = Make_Base_Path(source_name);
    if (composed == nullptr) {
        return Result_Failed;
    }
    return Copy_Data_File(target.c_str(), composed);
}
