// The conversion file: every listed section's kind, text size, name and whole exchange text, in list order, so that
// a later run restores the list and with it the section numbers that descriptors and the editor input file use.

#include "exchange/line_readers.h"
#include "exchange/quoted_strings.h"
#include "host/sheets/message_box.h"
#include "host/system/file_search.h"
#include "sections/profiles/editor_files.h"

#include <cstring>
#include <string>

namespace {

// Shared by every path built here; changing it between writing and reading makes the reader look
// for a different file.
char Conversion_File_Extension[Editor_Setting_Length + 1] = ".DVP";

std::string Folder_of(const std::string& path)
{
    // The separator stays in the result, so a file name can be appended directly; a path without a
    // folder gives an empty string and stays relative.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Measures by seeking to the end and then returns to the old position, so that reading can go on.
// A failed seek counts as nothing left.
long Bytes_Left(std::FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) {
        return 0;
    }
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? end - here : 0;
}

/// The section c of the open file, appended to the list; false when its marker or header is missing or its kind is
/// none of the section kinds.
bool Read_Section(std::FILE* file, int c)
{
    char marker[32];
    // The closing @ keeps the marker of section 1 from matching that of section 10.
    std::snprintf(marker, sizeof marker, "@SYNC%d@", c);
    int kind = 0, size = 0;
    char name[Quoted_String_Buffer_Size] = {};
    // All checks come before the section is created, so a damaged header leaves no half-filled
    // entry in the list.
    if (Find_Line_Starting_with(file, marker, 0) != 1 || std::fscanf(file, "%d%d", &kind, &size) != 2 ||
        kind < EDITOR_SECTION_EMPTY || kind > EDITOR_SECTION_THICK_WALLED ||
        Read_Quoted_String(file, name) != Editor_Section_Name_Length) {
        return false;
    }
    EDITOR_SECTION_PTR section = New_Editor_Section();
    section->kind = kind;
    std::memcpy(section->name, name, Editor_Section_Name_Length);
    // The size counts the terminating zero; a size below 1 is a section without text. The text cannot be longer
    // than what is left of the file.
    const long wanted = size > 1 ? std::min<long>(size - 1, Bytes_Left(file)) : 0;
    section->text.resize(static_cast<std::size_t>(wanted));
    const std::size_t read = wanted > 0 ? std::fread(section->text.data(), 1, section->text.size(), file) : 0;
    // A short read shortens the text to the bytes that really arrived.
    section->text.resize(read);
    return true;
}

void Show_Conversion_File_Error()
{
    Init_Message();
    // The literal is split after the hex escape because the two letters f that follow would be
    // read as further hex digits.
    Fill_Message("Dateier\xf6"
                 "ffnungsfehler:");
    Fill_Message("Die aus K7-PRYM importierten");
    Fill_Message("Querschnitte k\xf6nnen nicht");
    Fill_Message("gesichert werden!");
    Draw_Message();
}

} // namespace

const char* Set_Conversion_File_Extension(const char* extension)
{
    if (extension == nullptr) {
        return nullptr;
    }
    // A longer extension is cut to the buffer. The returned pointer refers to that buffer, so its
    // content changes with the next call.
    std::snprintf(Conversion_File_Extension, sizeof Conversion_File_Extension, "%s", extension);
    return Conversion_File_Extension;
}

const char* Get_Conversion_File_Extension()
{
    return Conversion_File_Extension;
}

std::string Get_Conversion_File_Path(int n)
{
    // With the prefix K and the extension .DVP, 3 gives K3.DVP and any negative number gives the
    // plain K.DVP.
    return Get_Editor_File_Prefix() + (n >= 0 ? std::to_string(n) : std::string()) + Conversion_File_Extension;
}

int Write_Conversion_File(int n)
{
    const std::string path = Get_Conversion_File_Path(n);
    // The old file goes first, so an empty list leaves no file behind, which Read_Conversion_File
    // then reads as no sections.
    std::remove(path.c_str());
    if (Editor_Sections.empty()) {
        return 0;
    }
    // Binary mode keeps line ends unconverted, so the stored sizes match the bytes in the file.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Show_Conversion_File_Error();
        return 1;
    }
    bool written = std::fprintf(file, "%s\n", Conversion_File_Title) >= 0;
    int number = 0;
    for (const EDITOR_SECTION_PTR& section : Editor_Sections) {
        // A text of 5 characters is recorded as 6 and an empty one as 0, but the terminating zero
        // itself is not written; Read_Section subtracts it again.
        const int size = section->text.empty() ? 0 : static_cast<int>(section->text.size()) + 1;
        // After the first failure the chain writes nothing more. The text follows the name with no
        // separator added here, since Read_Section reads it from the position where the name
        // ended.
        written = written && std::fprintf(file, "\n@SYNC%d@\n%d %d ", ++number, section->kind, size) >= 0 &&
                  Write_Quoted_String(file, section->name) == 0 &&
                  std::fwrite(section->text.data(), 1, section->text.size(), file) == section->text.size() &&
                  std::fputc('\n', file) != EOF;
    }
    // The close comes first in the condition, so the file is closed even after a failed write, and
    // an error on flushing the last data is noticed as well.
    return std::fclose(file) == 0 && written ? 0 : 1;
}

int Read_Conversion_File(int n)
{
    // The list is emptied before the file is opened, so a missing file leaves it empty.
    Editor_Sections.clear();
    const std::string path = Get_Conversion_File_Path(n);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return 0;
    }
    int count = 0;
    // Sections are sought by consecutive numbers from 1, and reading ends at the first one that
    // fails. Each text is consumed by its length, so a marker inside it is not mistaken for the
    // next section.
    while (Read_Section(file, count + 1)) {
        ++count;
    }
    std::fclose(file);
    return count;
}

void Remove_Numbered_Conversion_Files()
{
    const std::string prefix = Get_Editor_File_Prefix();
    const std::string folder = Folder_of(prefix);
    // The plain file's name without its folder, for comparison with the names found. The pattern
    // matches this file too, because * can stand for nothing, and it has to be kept.
    const std::string own = prefix.substr(folder.size()) + Conversion_File_Extension;
    const std::string pattern = prefix + "*" + Conversion_File_Extension;
    DOS_FIND_RECORD record{};
    for (int found = DOSFindFirstFile(pattern.c_str(), &record); found == FIND_FOUND; found = DOSFindNext(&record)) {
        if (record.Name != nullptr && own != record.Name) {
            std::remove((folder + record.Name).c_str());
        }
    }
    DOSFindClose(&record);
}

int Restore_Numbered_Conversion_File(int n)
{
    const std::string numbered = Get_Conversion_File_Path(n), plain = Get_Conversion_File_Path(-1);
    // Opening the numbered file proves that it exists before the plain one is deleted; without it
    // the plain file stays as it was.
    std::FILE* probe = std::fopen(numbered.c_str(), "rb");
    if (probe == nullptr) {
        return 1;
    }
    // The probe is closed first because Windows does not rename an open file, and the plain file
    // is removed because a rename there fails when the target exists.
    std::fclose(probe);
    std::remove(plain.c_str());
    return std::rename(numbered.c_str(), plain.c_str()) == 0 ? 0 : 1;
}
