#include "shell/position_files.h"

#include "base/base_path.h"
#include "base/file_copy.h"
#include "base/refused_field.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "host/system/file_copy.h"
#include "host/system/host_path.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "shell/command_line.h"
#include "shell/data_file_diagnosis.h"
#include "shell/program_state.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_position_data.h"

#include <array>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

/// What became of a file's backup at the last load; restoring depends on it.
enum class BACKUP_STATE
{
    None,      ///< nothing loaded since the last restore: restoring does nothing
    Absent,    ///< the file did not exist: restoring removes what the edit wrote
    Backed_Up, ///< the backup holds the file as loaded: restoring puts it back
    Kept,      ///< the file existed but has no backup: restoring keeps it as it is
};

struct BACKED_UP_FILE
{
    std::string (*Name)();
    std::string (*Backup_Name)();
    BACKUP_STATE State = BACKUP_STATE::None;
    bool Backup_Made_Here = false; ///< this run made the backup: only then does it remove it
};

/// The full path of a data file that was there but could not be read: the record holds the defaults, which must
/// never replace it. Empty when the last load read its file or opened a new position.
std::string Unreadable_Data_File;

/// The data file as Load and Save reach it: its path composed with the key.
std::string Composed_Data_File()
{
    const char* path = Make_Base_Path(Data_File_Name.c_str());
    return path ? std::string(path) : Get_Base_Path() + Data_File_Name;
}

BACKED_UP_FILE Exchange_File{Exchange_File_Name, Exchange_Backup_Name};
BACKED_UP_FILE Import_Log{Import_Log_Name, Import_Log_Backup_Name};

/// A path of the position as the user reads it in a message (the file system's UTF-8 in code page 850).
std::string Path_for_Message(const std::string& name)
{
    const char* path = Make_Base_Path(name.c_str());
    return Convert_UTF8_to_CP850(path ? path : (Get_Base_Path() + name).c_str());
}

void Back_Up(BACKED_UP_FILE& file)
{
    const std::string name = file.Name();
    if (!Test_Base_File_Exists(name.c_str())) {
        file.State = BACKUP_STATE::Absent;
        return;
    }
    // The batch road never changes the exchange files. A backup that is there already is an editor's, which it needs
    // to put the files back when it ends without saving: the batch road neither replaces nor removes it.
    if (Batch_Mode && !file.Backup_Made_Here && Test_Base_File_Exists(file.Backup_Name().c_str())) {
        file.State = BACKUP_STATE::Kept;
        return;
    }
    if (Copy_Base_File(name.c_str(), file.Backup_Name().c_str(), 0)) {
        file.State = BACKUP_STATE::Backed_Up;
        file.Backup_Made_Here = true;
        return;
    }
    file.State = BACKUP_STATE::Kept;
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message(("Die Sicherungskopie von " + Path_for_Message(name) + " kann nicht angelegt werden.").c_str());
    Fill_Message("Beim Beenden ohne Speichern bleibt die Datei, wie sie dann ist.");
    Draw_Message();
}

/// A new position makes no backups; a file that is there all the same is never removed at the end.
void Note_without_Backup(BACKED_UP_FILE& file)
{
    file.State = Test_Base_File_Exists(file.Name().c_str()) ? BACKUP_STATE::Kept : BACKUP_STATE::Absent;
}

void Restore(const BACKED_UP_FILE& file)
{
    const std::string name = file.Name();
    switch (file.State) {
    case BACKUP_STATE::Absent:
        Remove_Base_File(name.c_str());
        break;
    case BACKUP_STATE::Backed_Up:
        // Renaming over the file replaces it in one step: it is never missing in between.
        Rename_Base_File(file.Backup_Name().c_str(), name.c_str());
        break;
    case BACKUP_STATE::None:
    case BACKUP_STATE::Kept:
        break;
    }
}

/// What a file was when the run first loaded the position, so that the end removes it only when this run made or
/// changed it.
struct FILE_IDENTITY
{
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
};

FILE_IDENTITY Identity_of(const std::string& name)
{
    FILE_IDENTITY identity;
    const char* path = Make_Base_Path(name.c_str());
    struct stat status;
    if (path != nullptr && ::stat(Resolve_Host_Path(path).c_str(), &status) == 0) {
        identity = {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    return identity;
}

bool Same_File(const FILE_IDENTITY& a, const FILE_IDENTITY& b)
{
    return a.Exists == b.Exists && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
           a.Modified.tv_sec == b.Modified.tv_sec && a.Modified.tv_nsec == b.Modified.tv_nsec;
}

/// The cross-section editor's working files beside the position, as the first load found them.
struct EDITOR_WORKING_FILE
{
    std::string Extension;
    FILE_IDENTITY At_Start;
};
std::array<EDITOR_WORKING_FILE, 2> Editor_Working_Files = {{{".DVP", {}}, {".PYN", {}}}};
/// The position whose working files were noted (its prefix and file number); empty before the first load.
std::string Working_Files_Noted_For;

std::string Position_Identity()
{
    return std::string(Get_Base_Path()) + Get_File_Id_Suffix();
}

/// At the first load of the position; a reload after a temporary save keeps what the start found.
void Note_Editor_Working_Files()
{
    if (Working_Files_Noted_For == Position_Identity()) {
        return;
    }
    for (EDITOR_WORKING_FILE& file : Editor_Working_Files) {
        file.At_Start = Identity_of(Get_File_Id_Suffix() + file.Extension);
    }
    Working_Files_Noted_For = Position_Identity();
    Exchange_File.Backup_Made_Here = false;
    Import_Log.Backup_Made_Here = false;
}

void Remove_Backup_Made_Here(BACKED_UP_FILE& file)
{
    if (file.Backup_Made_Here) {
        Remove_Base_File(file.Backup_Name().c_str());
        file.Backup_Made_Here = false;
    }
}

/// The profile's reason for a refusal, where the cause does not already name the field beside its line.
void Tell_Profile_Refusal()
{
    if (*Get_Profile_Read_Refusal() != '\0' && Refused_Field().empty()) {
        Fill_Message(Get_Profile_Read_Refusal());
    }
}

void Show_Read_Error_and_Set_Defaults(const std::string& cause)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(("Die Daten können nicht gelesen werden: " + Path_for_Message(Data_File_Name)).c_str());
    Fill_Message(cause.c_str());
    Tell_Profile_Refusal();
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
    Set_End_Plate_Defaults(&Cur_End_Plate);
}

void Tell_Batch_Read_Error(const std::string& cause)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(("Die Daten können nicht gelesen werden: " + Path_for_Message(Data_File_Name)).c_str());
    Fill_Message(cause.c_str());
    Tell_Profile_Refusal();
    Draw_Message();
}

/// Set when the data file held no joint (a record version below 0): the default joint stands in for it until the
/// position is saved.
bool Held_No_Joint = false;

void Tell_No_Joint(int version)
{
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message(("Die Datei " + Path_for_Message(Data_File_Name) + " enthält keinen Anschluss (Version " +
                  std::to_string(version) + ").")
                     .c_str());
    Fill_Message("Es gilt der voreingestellte Anschluss.");
    Draw_Message();
}

/// Why the data file was not read: a path beyond the limit, a file that cannot be opened, or the reader's cause.
std::string Load_Failure_Cause(std::FILE* file, long stopped)
{
    if (Make_Base_Path(Data_File_Name.c_str()) == nullptr) {
        return "Der Pfad ist länger als " + std::to_string(Base_Path_Limit) + " Zeichen.";
    }
    if (file == nullptr) {
        return "Die Datei lässt sich nicht öffnen.";
    }
    // A value outside the range of its page names its field beside the line and the word.
    const std::string& field = Refused_Field();
    return Describe_Read_Failure(file, stopped, End_Plate_Data_Version) + (field.empty() ? "" : " (" + field + ")");
}

void Tell_Save_Failed()
{
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message(("Die Daten können nicht gesichert werden: " + Path_for_Message(Data_File_Name)).c_str());
    Fill_Message("Die Datei enthält weiter den zuletzt gesicherten Stand.");
    Draw_Message();
}

void Tell_Unreadable_File_Kept()
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(("Die Datei konnte beim Laden nicht gelesen werden: " + Path_for_Message(Data_File_Name)).c_str());
    Fill_Message("Sie wird nicht überschrieben, damit ihre Daten erhalten bleiben.");
    Fill_Message("Bitte ohne Speichern beenden und die Datei prüfen lassen.");
    Draw_Message();
}

void Tell_Write_Protected()
{
    Init_Message();
    Set_Message_Title("Schreibschutz");
    Fill_Message(("Die Datei ist schreibgeschützt: " + Path_for_Message(Data_File_Name)).c_str());
    Fill_Message("Die Daten werden nicht gesichert; die Datei bleibt unverändert.");
    Draw_Message();
}

/// The record in calculation units and its annex into the open file; 0 written, else 1.
int Write_Position(std::FILE* file)
{
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
    const int record_failed = Write_End_Plate_Record(file, &Cur_End_Plate);
    const int annex_failed = record_failed ? 1 : Save_NAD_with_Data(file, 0);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    return (record_failed || annex_failed) ? 1 : 0;
}

} // namespace

std::string Get_File_Id_Suffix()
{
    return Format_File_Id_Suffix(File_Id);
}

std::string Exchange_File_Name()
{
    return Get_File_Id_Suffix() + ".XPR";
}

std::string Import_Log_Name()
{
    return Get_File_Id_Suffix() + ".EXP";
}

std::string Exchange_Backup_Name()
{
    return Get_File_Id_Suffix() + "_TMP.XPR";
}

std::string Import_Log_Backup_Name()
{
    return Get_File_Id_Suffix() + "_TMP.EXP";
}

LOAD_RESULT Load_Position_Data()
{
    Data_Imported = 0;
    Note_Editor_Working_Files();
    Held_No_Joint = false;
    std::FILE* file = Open_Base_File(Data_File_Name.c_str(), "r");
    if (file == nullptr && !Test_Base_File_Exists(Data_File_Name.c_str()) &&
        Make_Base_Path(Data_File_Name.c_str()) != nullptr) {
        // The editor opens a new position on the default joint, which every page can draw and calculate; the batch
        // road has nothing to calculate and keeps the reset record.
        if (Batch_Mode) {
            Reset_End_Plate(&Cur_End_Plate);
        } else {
            Set_End_Plate_Defaults(&Cur_End_Plate);
        }
        Unreadable_Data_File.clear();
        Note_without_Backup(Exchange_File);
        Note_without_Backup(Import_Log);
        if (!Batch_Mode) {
            Convert_Position_to_Sheet_Units(&Cur_End_Plate);
        }
        return LOAD_RESULT::New_Position;
    }
    // A file that exists but cannot be opened (or a path that is too long) is a read error, never a new position:
    // saving the default joint would replace the user's data.
    int version = 0;
    Held_No_Joint = file != nullptr && Peek_Record_Version(file, &version) && version < 0;
    const bool read_failed = file == nullptr || Read_End_Plate_Record(file, &Cur_End_Plate) != 0;
    const std::string cause = read_failed ? Load_Failure_Cause(file, file ? std::ftell(file) : -1) : std::string();
    Back_Up(Exchange_File);
    Back_Up(Import_Log);
    if (read_failed && Batch_Mode) {
        if (file != nullptr) {
            std::fclose(file);
        }
        Tell_Batch_Read_Error(cause);
        return LOAD_RESULT::Read_Error;
    }
    Unreadable_Data_File = read_failed ? Composed_Data_File() : std::string();
    if (read_failed) {
        Show_Read_Error_and_Set_Defaults(cause);
    }
    if (Held_No_Joint) {
        Tell_No_Joint(version);
    }
    if (file != nullptr) {
        Read_NAD_Section_of_Data(file);
        std::fclose(file);
    }
    if (!Batch_Mode) {
        Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    }
    return read_failed ? LOAD_RESULT::Defaults_Set : LOAD_RESULT::Loaded;
}

bool Position_File_Held_No_Joint()
{
    return Held_No_Joint;
}

void Forget_No_Joint()
{
    Held_No_Joint = false;
}

int Save_Position_Data(int notify)
{
    const char* composed = Make_Base_Path(Data_File_Name.c_str());
    // Through a symbolic link the file it names is saved; the link stays.
    const std::string target = composed ? Replacement_Target(Resolve_Host_Path(composed)) : std::string();
    if (!target.empty() && Is_Write_Protected(target)) {
        Tell_Write_Protected();
        return 1;
    }
    if (!Unreadable_Data_File.empty() && Unreadable_Data_File == Composed_Data_File() &&
        Test_Base_File_Exists(Data_File_Name.c_str())) {
        Tell_Unreadable_File_Kept();
        return 1;
    }
    const std::string beside = target.empty() ? std::string() : Create_File_Beside(target.c_str());
    std::FILE* file = beside.empty() ? nullptr : std::fopen(beside.c_str(), "w");
    bool saved = false;
    if (file != nullptr) {
        const int write_failed = Write_Position(file);
        const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
        const bool closed = std::fclose(file) == 0;
        saved = write_failed == 0 && flushed && closed && Replace_File_by_Written(beside.c_str(), target.c_str());
    }
    if (!saved) {
        if (!beside.empty()) {
            std::remove(beside.c_str());
        }
        Tell_Save_Failed();
        return 1;
    }
    Held_No_Joint = false; // the file holds the joint on the screen now
    if (notify == 1) {
        // The file is written for good: ending without saving no longer takes it back, so it is no temporary save.
        PrintMessage("Der aktuelle Datenzustand wurde gesichert.");
    }
    return 0;
}

void Restore_Exchange_Backups()
{
    Restore(Exchange_File);
    Restore(Import_Log);
    Exchange_File.State = BACKUP_STATE::None;
    Import_Log.State = BACKUP_STATE::None;
}

void Remove_Temp_Files()
{
    // Only what this run made: another run's backups and working files are that run's to remove.
    Remove_Backup_Made_Here(Exchange_File);
    for (const EDITOR_WORKING_FILE& file : Editor_Working_Files) {
        const std::string name = Get_File_Id_Suffix() + file.Extension;
        if (Working_Files_Noted_For != Position_Identity() || !Same_File(Identity_of(name), file.At_Start)) {
            Remove_Base_File(name.c_str());
        }
    }
    Remove_Backup_Made_Here(Import_Log);
}
