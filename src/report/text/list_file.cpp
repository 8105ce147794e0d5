/*
 * Opens the output list, writes its opening records and closes it so that the old list is replaced
 * only by a completely written new one. Open_Replacing creates a file beside the target and
 * records both paths in Open_List. Close_OLI_File moves the written file over the target,
 * Finish_OLI_File leaves that step to its caller, and Abandon_OLI_File discards the new file. One
 * list can be open for replacement at a time. A failed close leaves its reason in Last_Write_Error
 * until the next list is opened.
 */
#include "report/text/list_file.h"

#include "base/base_path.h"
#include "base/file_copy.h"
#include "base/messages.h"
#include "base/program_version.h"
#include "host/print/list_directives.h"
#include "host/system/current_object.h"
#include "host/system/file_copy.h"
#include "host/system/host_path.h"
#include "report/text/headings.h"
#include "report/text/list_layout.h"
#include "report/text/module_identity.h"
#include "report/text/paragraph_writer.h"

#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>

FILE* Cur_OLI_File = nullptr;
std::string Output_List_File_Name;

namespace {

constexpr int BOOKMARK_ENTRY_DEPTH = 6; // every heading level gets an entry
constexpr int BOOKMARK_GROUP_DEPTH = 1; // only level 1 opens a group
constexpr int CONTENTS_FILE_FLAGS = 896;
constexpr int CONTENTS_FILE_LAYOUT = 4115;
constexpr int TITLE_SLOT = 1;
constexpr std::size_t SUFFIX_POSITION = 6; // the suffix replaces the 7th and 8th characters of the version line
constexpr double MIN_SYMBOL_WIDTH_CM = 1.0;
constexpr double MIN_SYMBOL_HEIGHT_CM = 0.5;
constexpr int DEFAULT_ITEMS_PER_LINE = 3;

/// The list being written: it goes to a file beside the list and replaces the list when it is closed complete.
struct OPEN_LIST
{
    std::FILE* File = nullptr;
    std::string Written_Path;
    std::string Target_Path;
};
// File is null while no list is open. The closing functions compare their stream with it to tell
// the list to be replaced from other streams.
OPEN_LIST Open_List;
/// Why the last list could not be written: its errno, 0 when not known.
int Last_Write_Error = 0;

std::FILE* Open_Replacing(const char* name)
{
    const char* base_path = Make_Base_Path(name);
    if (!base_path) {
        return nullptr;
    }
    // Through a symbolic link the list it names is replaced; a list marked read-only is not replaced.
    const std::string target = Replacement_Target(Resolve_Host_Path(base_path));
    if (Is_Write_Protected(target)) {
        Report_Error(Message_Mode_Current, "Die Druckliste %s ist schreibgeschützt", target.c_str());
        return nullptr;
    }
    const std::string written = Create_File_Beside(target.c_str());
    if (written.empty()) {
        return nullptr;
    }
    std::FILE* file = std::fopen(written.c_str(), "w");
    if (!file) {
        // Create_File_Beside has already created the file, so it must be removed when it cannot be
        // opened.
        std::remove(written.c_str());
        return nullptr;
    }
    // Done only after the new file is open: if any step before fails, the list already open stays
    // usable.
    if (Open_List.File) { // a list left open is abandoned; the old list stays
        std::fclose(Open_List.File);
        std::remove(Open_List.Written_Path.c_str());
    }
    Open_List = OPEN_LIST{file, written, target};
    Last_Write_Error = 0;
    return file;
}

std::FILE* Open_List_File()
{
    return Open_Replacing(Output_List_File_Name.c_str());
}

void Write_Contents_Block(std::FILE* file, const char* number, const char* title)
{
    Print_OLI_Record(file, "#CONTENTS\n%s\n", Build_OLI_Contents_Line(number, title).c_str());
}

} // namespace

// Number "12" and title "Dach" give " POS. 12: Dach", the number alone " POS. 12", the title alone
// " Dach", and neither an empty line. Null and empty texts count alike.
std::string Build_OLI_Contents_Line(const char* position_number, const char* position_title)
{
    const bool has_number = position_number && *position_number;
    const bool has_title = position_title && *position_title;
    std::string line;
    if (has_number) {
        line = std::string(" POS. ") + position_number;
        if (has_title) {
            line += std::string(": ") + position_title;
        }
    } else if (has_title) {
        line = std::string(" ") + position_title;
    }
    return line;
}

std::string Get_OLI_Program_Folder()
{
    char module_number[2];
    if (Is_Sibling_Line_Application(CurOb_Application_Number())) {
        Get_Sibling_Line_Module_Number(module_number);
        // The two characters carry no terminating zero, so the length must be given. In the other
        // branch the digits 1 and 4 give "K7-EC314".
        return std::string("K7-EC2") + std::string(module_number, 2);
    }
    Get_Application_Module_Number(module_number);
    return std::string("K7-EC3") + std::string(module_number, 2);
}

int Write_OLI_Title_Table(std::FILE* file, const char* version_line)
{
    std::string line = version_line ? version_line : "";
    // In "K7-EC314" positions 6 and 7 hold the "14" that is overwritten with the suffix. A line
    // shorter than 8 characters has no such place and is printed unchanged.
    if (line.size() >= SUFFIX_POSITION + 2) {
        char suffix[2];
        Get_Application_Suffix(suffix);
        line[SUFFIX_POSITION] = suffix[0];
        line[SUFFIX_POSITION + 1] = suffix[1];
    }
    // The position is stored before and restored after the table, so the title takes no height and
    // the following text starts where it would have without it. The margins go to 0, not to their
    // earlier values.
    OLI_storeYPosition(file, TITLE_SLOT);
    Set_OLI_Margins(file, OLI_TITLE_TABLE_LEFT_CM, 0.0);
    const int result = Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", line.c_str());
    OLI_restoreYPosition(file, TITLE_SLOT);
    Set_OLI_Margins(file, 0.0, 0.0);
    return result;
}

std::FILE* Open_OLI_File(const char* position_number, const char* position_title, int continue_list, double reserve_cm,
                         int suppress_numbering)
{
    std::FILE* file = Open_List_File();
    if (!file) {
        return nullptr;
    }
    // The numbering lives beyond a single file, so it is reset for each list; otherwise the
    // headings would count on from the list before. The numbers are compact in either case and are
    // dropped on request.
    Reset_OLI_Heading_Numbering(
        0, 0, suppress_numbering ? OLI_HEADINGS_COMPACT | OLI_HEADINGS_UNNUMBERED : OLI_HEADINGS_COMPACT);
    Set_OLI_Bookmark_Entry_Depth(BOOKMARK_ENTRY_DEPTH);
    Set_OLI_Bookmark_Group_Depth(BOOKMARK_GROUP_DEPTH);
    // Resets the margins kept in memory, which may still hold those of the previous list, before
    // anything is written to the new file.
    OLI_Margins = OLI_MARGINS{};
    if (!continue_list) {
        Write_OLI_Text(file, "#NEWPAGE\n");
    }
    // Ends the paragraph and resets its format before the space is reserved and the contents
    // record written, so that these start from a known state.
    End_OLI_Paragraph(file);
    Reset_OLI_Para_Format();
    OLI_reserveSpaceCM(file, float(reserve_cm));
    Write_Contents_Block(file, position_number, position_title);
    const char* version_line = Read_Program_Version(Get_OLI_Program_Folder().c_str());
    // Without a readable version the list simply has no title table; opening still succeeds.
    if (version_line) {
        Write_OLI_Title_Table(file, version_line);
    }
    return file;
}

std::FILE* Open_Contents_File(const char* position_number, const char* position_title, int continue_list)
{
    std::FILE* file = Open_List_File();
    if (!file) {
        return nullptr;
    }
    if (!continue_list) {
        Print_OLI_Record(file, "#NEWPAGE\n");
    }
    OLI_setFlags(file, CONTENTS_FILE_FLAGS);
    OLI_setLayout(file, CONTENTS_FILE_LAYOUT);
    Print_OLI_Record(file, "#CONTENTS\n");
    // The line always has this form, even with an empty number or title, unlike the one from
    // Build_OLI_Contents_Line. This way of opening leaves heading numbering and bookmark depths
    // untouched.
    Print_OLI_Record(file, " POS. %s: %s\n", position_number ? position_number : "",
                     position_title ? position_title : "");
    return file;
}

namespace {

/// The errno of a failed write of the list at path, when the stream lost it: a disk without room is told as such.
int Write_Error_of(const std::string& path, int error)
{
    if (error != 0) {
        return error;
    }
    struct statvfs disk;
    // An empty path, as passed for a stream that is not the open list, makes statvfs fail and
    // gives 0, meaning not known.
    return ::statvfs(path.c_str(), &disk) == 0 && disk.f_bavail == 0 ? ENOSPC : 0;
}

/// Closes the open list; true when every byte reached the file (else Last_Write_Error tells why). The list is no
/// longer the open one.
bool Close_Open_List(std::FILE* file, const std::string& path)
{
    // May still write to the stream, so it must come before the flush that checks the result.
    End_OLI_Paragraph(file);
    if (Cur_OLI_File == file) {
        Cur_OLI_File = nullptr;
    }
    // Successful calls do not clear errno, so an old value could otherwise be taken for the reason
    // of this failure.
    errno = 0;
    // The flush finds errors in data still buffered, and ferror those of earlier writes whose
    // results nobody looked at.
    const bool write_failed = std::fflush(file) != 0 || std::ferror(file) != 0;
    // Saved before fclose, which may change errno. The first error is kept, and that of fclose is
    // used only if there was none.
    int error = errno;
    const bool close_failed = std::fclose(file) != 0;
    error = error != 0 ? error : errno;
    if (file == Open_List.File) {
        // Empties both paths as well. A caller that needs them afterwards must hold a copy, and
        // path must not refer into Open_List, because it is read again below.
        Open_List = OPEN_LIST{};
    }
    if (write_failed || close_failed) {
        Last_Write_Error = Write_Error_of(path, error);
        return false;
    }
    return true;
}

void Report_Incomplete_List(const std::string& target_path)
{
    Report_Error(Message_Mode_Current, "Die Druckliste %s konnte nicht vollständig geschrieben werden%s",
                 target_path.c_str(), Write_Failure_Text(Last_Write_Error).c_str());
}

} // namespace

// Returns 0 on success and for a null file, otherwise 1. A stream that is not the open list is
// just closed, with no replacement and no message.
int Close_OLI_File(std::FILE* file)
{
    if (!file) {
        return 0;
    }
    if (file != Open_List.File) {
        return Close_Open_List(file, "") ? 0 : 1;
    }
    // A copy is needed because Close_Open_List empties Open_List, while the paths are still used
    // for removing, replacing and reporting.
    const OPEN_LIST list = Open_List;
    if (!Close_Open_List(file, list.Written_Path)) {
        // An incomplete file is dropped and the target is not touched, so the previous list
        // survives a full disk.
        std::remove(list.Written_Path.c_str());
        Report_Incomplete_List(list.Target_Path);
        return 1;
    }
    if (!Replace_File_by_Written(list.Written_Path.c_str(), list.Target_Path.c_str())) {
        Report_Error(Message_Mode_Current, "Die Druckliste %s konnte nicht ersetzt werden", list.Target_Path.c_str());
        return 1;
    }
    return 0;
}

// Closes and syncs the list but does not replace the target; the caller receives both paths for
// that. Unlike Close_OLI_File, a null file or a stream that is not the open list gives 1, and such
// a stream stays open. The result structure is filled only on success.
int Finish_OLI_File(std::FILE* file, FINISHED_LIST& finished)
{
    if (!file || file != Open_List.File) {
        return 1;
    }
    const OPEN_LIST list = Open_List;
    if (!Close_Open_List(file, list.Written_Path) ||
        !Sync_Written_File(list.Written_Path.c_str(), list.Target_Path.c_str())) {
        std::remove(list.Written_Path.c_str());
        Report_Incomplete_List(list.Target_Path);
        return 1;
    }
    finished = FINISHED_LIST{list.Written_Path, list.Target_Path};
    return 0;
}

int Last_OLI_Write_Error()
{
    return Last_Write_Error;
}

void Abandon_OLI_File(std::FILE* file)
{
    if (!file) {
        return;
    }
    if (Cur_OLI_File == file) {
        Cur_OLI_File = nullptr;
    }
    // No paragraph end is written and errors are not checked, since the content is thrown away.
    // The old list remains as it was.
    std::fclose(file);
    if (file == Open_List.File) {
        // Removal comes before the reset, which would clear the path.
        std::remove(Open_List.Written_Path.c_str());
        Open_List = OPEN_LIST{};
    }
}

void Write_OLI_Symbol_Picture(std::FILE* file, const char* symbol_name, double width, double height)
{
    // Pictures narrower than 1.0 cm or lower than 0.5 cm are left out without a message, as are
    // those without a name.
    if (!file || !symbol_name || !*symbol_name || width < MIN_SYMBOL_WIDTH_CM || height < MIN_SYMBOL_HEIGHT_CM) {
        return;
    }
    Print_OLI_Record(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    Print_OLI_Record(file, "-1\n");
    Print_OLI_Record(file, "0 %lf 0 %lf\n", width, height);
    Print_OLI_Record(file, "27 0 %lf %%FONT%%\\%s.ocm\n", height, symbol_name);
    Print_OLI_Record(file, "-1\n");
}

int Write_OLI_List_Item(std::FILE* file, int item_number, int items_per_line, const char* item_text)
{
    // An empty item writes nothing and gives the number back unchanged, so it takes no place in
    // the line.
    if (!file || !item_text || !*item_text) {
        return item_number;
    }
    if (items_per_line <= 0) {
        items_per_line = DEFAULT_ITEMS_PER_LINE;
    }
    if (item_number > 0) {
        // The separator is written before an item, so none trails after the last. With three per
        // line, item 0 has none, items 1 and 2 follow a semicolon, and item 3 starts a new line
        // because 3 % 3 is 0.
        Write_OLI_Text(file, item_number % items_per_line != 0 ? ";  " : "\n");
    }
    return Write_OLI_Text(file, "%s", item_text);
}
