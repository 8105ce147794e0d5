/*
 * Reads and writes annex files as text and finds their paths. Reading checks the version line and
 * the head, then works through File_Blocks on a copy, which replaces the caller's record only when
 * the blocks present were read and lie in range. Load_NAD joins the path, the reading, the EN 1991
 * values and the rules flag. Writing goes to a temporary file that is renamed onto the target. The
 * reason of a failed read lies in Read_Error, which the next read clears, so take it before
 * loading again.
 */
#include "standards/annex/nad_files.h"

#include "base/text_copy.h"
#include "base/text_stream.h"
#include "exchange/quoted_strings.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_ranges.h"
#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr const char* Version_Line_Format = "NAD/Version %d";
constexpr const char* Version_Line_Prefix = "NAD/Version";
constexpr int File_Version = 1;

/// A block of the annex file: its keyword and how it is read.
struct NAD_FILE_BLOCK
{
    const char* Keyword;
    int (*Read)(std::FILE* stream, NAD_PARAMETERS& record); ///< 0 read completely
};

// The EC2 reader reports failure by a negative result, so its lambda turns that into 1 and
// anything else into 0. There is no EN 1991 entry, since those values come by annex name in
// Load_NAD_EC1_of_Annex. A new block needs an entry here and a matching section in Write_NAD_File.
constexpr NAD_FILE_BLOCK File_Blocks[] = {
    {"#EC0", [](std::FILE* stream, NAD_PARAMETERS& record) { return Read_NAD_EC0_Block(stream, &record.EC0, 1); }},
    {"#EC2",
     [](std::FILE* stream, NAD_PARAMETERS& record) { return Read_NAD_EC2_Block(stream, &record.EC2) < 0 ? 1 : 0; }},
    {"#EC3",
     [](std::FILE* stream, NAD_PARAMETERS& record) { return Read_NAD_EC3_Block(stream, &record.EC3, EC3_ANNEX_FILE); }},
    {"#EC5", [](std::FILE* stream, NAD_PARAMETERS& record) { return Read_NAD_EC5_Block(stream, &record.EC5, 1); }},
    {"#EC6", [](std::FILE* stream, NAD_PARAMETERS& record) { return Read_NAD_EC6_Block(stream, &record.EC6); }},
    {"#EC9", [](std::FILE* stream, NAD_PARAMETERS& record) { return Read_NAD_EC9_Block(stream, &record.EC9); }},
};

/// Why the last annex file could not be read; empty after a successful read.
std::string Read_Error;

/// The line (from 1) of a file offset.
int Line_at(std::FILE* stream, long offset)
{
    std::rewind(stream);
    int line = 1;
    for (long i = 0; i < offset; ++i) {
        const int c = std::fgetc(stream);
        if (c == EOF) {
            break;
        }
        line += c == '\n' ? 1 : 0;
    }
    return line;
}

void Set_Read_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Set_Read_Error(const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Read_Error = text;
}

/// The first line: "NAD/Version" and a number (the number is not interpreted further).
bool Read_Version_Line(std::FILE* stream)
{
    char word[sizeof("NAD/Version") + 1] = {};
    if (Scan_NAD_Word(stream, word, sizeof(word)) != 1 || std::strcmp(word, Version_Line_Prefix) != 0) {
        return false;
    }
    int version = 0;
    return Scan_NAD_Int(stream, &version) == 1;
}

/// The head line: id, quoted name, rules flag.
bool Read_Head_Line(std::FILE* stream, int& id, char (&name)[NAD_Name_Capacity], int& rules_flag)
{
    char quoted[Quoted_String_Buffer_Size] = {};
    if (Scan_NAD_Int(stream, &id) != 1) {
        return false;
    }
    Read_Quoted_String(stream, quoted);
    if (Scan_NAD_Int(stream, &rules_flag) != 1) {
        return false;
    }
    Copy_String_Zero_Filled(name, quoted, sizeof(name)); // a longer name is cut to the record's field
    return true;
}

} // namespace

int Write_NAD_File(std::FILE* stream, const NAD_PARAMETERS* record)
{
    if (stream == nullptr || record == nullptr) {
        return 1;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, Version_Line_Format, File_Version);
    Put_NAD_Text(out, "\n\n %d ", record->Id);
    // The quoted name and the blocks go straight to the stream, so the writer's text is ended and
    // checked before each of them. A failure returns at once and leaves the stream partly written;
    // Write_NAD_File_to_Path then discards its temporary file.
    if (End_NAD_Text(out) != 0 || Write_Quoted_String(stream, record->Name) != 0) {
        return 1;
    }
    Put_NAD_Text(out, " %d\n", record->Rules_Flag);
    Put_NAD_Text(out, "\n\n#EC0\n");
    if (End_NAD_Text(out) != 0 || Write_NAD_EC0_Block(stream, &record->EC0) != 0) {
        return 1;
    }
    Put_NAD_Text(out, "\n\n#EC2\n");
    if (End_NAD_Text(out) != 0 || Write_NAD_EC2_Block(stream, &record->EC2) != 0) {
        return 1;
    }
    Put_NAD_Text(out, "\n\n#EC3\n");
    if (End_NAD_Text(out) != 0 || Write_NAD_EC3_Block(stream, &record->EC3) != 0) {
        return 1;
    }
    Put_NAD_Text(out, "\n\n#EC5\n");
    if (End_NAD_Text(out) != 0 || Write_NAD_EC5_Block(stream, &record->EC5) != 0) {
        return 1;
    }
    Put_NAD_Text(out, "\n\n#EC6\n");
    if (End_NAD_Text(out) != 0 || Write_NAD_EC6_Block(stream, &record->EC6) != 0) {
        return 1;
    }
    Put_NAD_Text(out, "\n\n#EC9\n");
    if (End_NAD_Text(out) != 0 || Write_NAD_EC9_Block(stream, &record->EC9) != 0) {
        return 1;
    }
    return 0;
}

int Read_NAD_File(std::FILE* stream, NAD_PARAMETERS* record)
{
    Read_Error.clear();
    if (stream == nullptr || record == nullptr) {
        Set_Read_Error("keine Datei");
        return 0;
    }
    std::rewind(stream);
    int id = 0;
    int rules_flag = 0;
    char name[NAD_Name_Capacity] = {};
    if (!Read_Version_Line(stream)) {
        Set_Read_Error("die erste Zeile ist nicht \"NAD/Version\" mit einer Nummer");
        return 0;
    }
    if (!Read_Head_Line(stream, id, name, rules_flag)) {
        Set_Read_Error("die Kopfzeile (Nummer, Name, Regelkennung) ist beschädigt");
        return 0;
    }
    // Read into a copy: a block that is present but cut off or damaged refuses the whole
    // file, so that a damaged annex never passes for a loaded one with partly default factors.
    NAD_PARAMETERS work = *record;
    work.Id = id;
    work.Rules_Flag = rules_flag;
    std::memcpy(work.Name, name, sizeof(name));
    for (const NAD_FILE_BLOCK& block : File_Blocks) {
        if (Find_Keyword_in_File(block.Keyword, stream, nullptr) != 1) {
            continue;
        }
        const long block_start = std::ftell(stream);
        if (block.Read(stream, work) != 0) {
            // A refused offset before the block's start cannot belong to this block. With a block
            // starting at 400, an offset of 120 is passed over and the line of 400 is named; an
            // offset of 450 names its own line.
            const long refused = Last_Refused_Number_Offset();
            const int line = Line_at(stream, refused >= block_start ? refused : block_start);
            Set_Read_Error("der Block %s ist unvollständig oder beschädigt (Zeile %d)", block.Keyword, line);
            return 0;
        }
        // A block can be read completely and still hold values out of range; that refuses the file
        // too, before the record is touched.
        const std::string fault = NAD_Block_Range_Fault(block.Keyword, work);
        if (!fault.empty()) {
            Set_Read_Error("im Block %s: %s", block.Keyword, fault.c_str());
            return 0;
        }
    }
    *record = work;
    return 1;
}

const std::string& Last_NAD_Read_Error()
{
    return Read_Error;
}

std::string NAD_File_Path(int file_number, const char* file_name)
{
    const char* folder = NVOGetEnv(file_number > 0 ? "DRAM" : "DATA");
    if (folder == nullptr) {
        return {};
    }
    char tail[64] = {};
    if (file_number > 0) {
        std::snprintf(tail, sizeof(tail), "\\NADS\\%d.NAD", file_number);
        return Resolve_Host_Path(std::string(folder) + tail);
    }
    return Resolve_Host_Path(std::string(folder) + "\\NAD\\" + (file_name != nullptr ? file_name : "") + ".NAD");
}

void Load_NAD_EC1_of_Annex(int file_number, NAD_PARAMETERS* record)
{
    if (record == nullptr) {
        return;
    }
    // Both calls use fields of the record, so its name and rules flag must be set before.
    Load_NAD_EC1_Values(file_number, record->Name, &record->EC1);
    Apply_NAD_EC1_Rules_Flag(&record->EC1, record->Rules_Flag);
}

int Load_NAD(int file_number, const char* file_name, NAD_PARAMETERS* record)
{
    Read_Error.clear();
    if (record == nullptr) {
        return 0;
    }
    const std::string path = NAD_File_Path(file_number, file_name);
    if (path.empty()) {
        Set_Read_Error("die Umgebungsvariable %s ist nicht gesetzt", file_number > 0 ? "DRAM" : "DATA");
        return 0;
    }
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        // The path is limited to 200 bytes so that the words behind it still fit into the 256
        // bytes of Set_Read_Error.
        Set_Read_Error("die Datei %.200s lässt sich nicht öffnen", path.c_str());
        return 0;
    }
    const int read = Read_NAD_File(stream, record);
    std::fclose(stream);
    if (read != 1) {
        return 0;
    }
    record->User_Flag = file_number > 0 ? 1 : 0;
    // The file has just supplied the name and rules flag on which the EN 1991 values depend;
    // before Read_NAD_File they would still be those of the record's former annex.
    Load_NAD_EC1_of_Annex(file_number, record);
    Set_NAD_Record_Rules_Flag(record, record->Rules_Flag);
    return 1;
}

int Write_NAD_File_to_Path(const std::string& path, const NAD_PARAMETERS* record)
{
    if (path.empty() || record == nullptr) {
        return 0;
    }
    const std::string temporary = path + ".tmp";
    std::FILE* stream = std::fopen(temporary.c_str(), "wb");
    if (stream == nullptr) {
        return 0;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the target
    // name on an incomplete file.
    bool ok = Write_NAD_File(stream, record) == 0 && std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // fclose stands first so that the stream is closed even when an earlier step failed; its own
    // failure counts as well.
    ok = std::fclose(stream) == 0 && ok;
    // The temporary file lies in the target's folder, so the rename replaces an existing annex in
    // one step, and the old file stays whole until then.
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return 0;
    }
    return 1;
}

int Save_User_NAD(int file_number, const NAD_PARAMETERS* record)
{
    if (file_number <= 0) {
        return 0;
    }
    const std::string path = NAD_File_Path(file_number, nullptr);
    if (path.empty()) {
        return 0;
    }
    if (record == nullptr) {
        // Deleting a file can leave a gap in the numbering, where Load_NAD_List stops: of files 1,
        // 2 and 3, removing only 2 hides 3 as well. A file that does not exist gives 0.
        return std::remove(path.c_str()) == 0 ? 1 : 0;
    }
    return Write_NAD_File_to_Path(path, record);
}

int Write_Current_NAD_File(const char* prefix)
{
    if (prefix == nullptr) {
        return 0;
    }
    // Cur_NAD holds a chosen annex only after an activation, so one is ensured before writing.
    Ensure_NAD_Chosen();
    return Write_NAD_File_to_Path(Resolve_Host_Path(std::string(prefix) + "_EC2.NAD"), &Cur_NAD);
}
