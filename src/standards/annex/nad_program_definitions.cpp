/*
 * Collects the definition files from the sub-folders of the program folder and selects the entry
 * that belongs to the running program. The list, the selection and the cached application number
 * live together in Program_Definitions, which the functions here read or change. The scan has to
 * run before a selection can succeed; until then the queries answer as if no program were
 * selected, and every rule is shown. A selection made through the display options replaces the
 * automatic one.
 */
#include "standards/annex/nad_program_definitions.h"

#include "base/text_stream.h"
#include "exchange/line_readers.h"
#include "exchange/quoted_strings.h"
#include "host/system/current_object.h"
#include "host/system/environment.h"
#include "host/system/file_search.h"
#include "host/system/host_path.h"
#include "standards/annex/nad_scan.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Selected_Index is 0 both for the first entry and for no selection, so it counts only while
// Selected is true. Selected_Application also remembers a search without a match, which is why
// "not yet determined" needs its own value.
struct DEFINITIONS
{
    std::vector<PROGRAM_DEFINITION> Entries;
    bool Scanned = false;
    bool Selected = false;
    int Selected_Index = 0;
    int Selected_Application = -1; ///< -1 until determined, 0 when no program matched
    int Show_All_Rules = 1;
};

DEFINITIONS Program_Definitions;

constexpr const char* Default_Service = "Bauteil";
/// The digits of the number behind "APP" in a definition's file name.
constexpr int File_Number_Digits = 4;
/// The longest group string kept; longer words are cut.
constexpr int Group_Word_Limit = 255;

/// The number behind "APP" in a file name ("%4d"); 0 when there is none.
int File_Number_of(const char* name)
{
    // Relies on the name being at least three characters long, which the search pattern in
    // Scan_Folder ensures. "APP12.DEF" gives 12, "APP.DEF" gives 0 and "APP12345.DEF" gives 1234,
    // because reading stops after four digits.
    const char* p = name + std::strlen("APP");
    int number = 0;
    int digits = 0;
    while (digits < File_Number_Digits && std::isdigit(static_cast<unsigned char>(p[digits]))) {
        number = number * 10 + (p[digits] - '0');
        ++digits;
    }
    return digits > 0 ? number : 0;
}

/// The quoted text behind the keyword line; false without the keyword.
bool Read_Quoted_After(std::FILE* stream, const char* keyword, std::string& text)
{
    if (Find_Keyword_in_File(keyword, stream, nullptr) != 1) {
        return false;
    }
    // Starts as an empty string, so a keyword with nothing readable behind it yields an empty
    // text. The result is still true, and the caller's default is then not used.
    char buffer[Quoted_String_Buffer_Size] = {};
    Read_Quoted_String(stream, buffer);
    text = buffer;
    return true;
}

/// "#NADS" and its groups; false when the file is to be ignored.
bool Read_Groups(std::FILE* stream, PROGRAM_DEFINITION& definition)
{
    int nads = 0;
    if (Find_Keyword_in_File("#NADS", stream, &nads) != 1 || nads == 0) {
        return false;
    }
    if (nads > 0) {
        // A plain mask brings no group strings, so NAD_Rule_Shown shows every item for such a
        // definition.
        definition.Group_Mask = nads;
        return true;
    }
    definition.Explicit_Groups = 1;
    // The position of a word decides its Eurocode. When the words run out early, the definition
    // still counts and the remaining Eurocodes stay without a string.
    for (int n = 0; n < Eurocode_Count; ++n) {
        char word[Group_Word_Limit + 1] = {};
        if (Scan_NAD_Word(stream, word, sizeof(word)) != 1) {
            break;
        }
        // A single character other than "1" only holds the place. The word "101" in third place
        // sets bit 2, which adds 4 to the mask, and later shows items 0 and 2 but hides item 1.
        if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
            definition.Group_Mask |= 1 << n;
            definition.Group_Strings[n] = word;
            definition.Has_Group_String[n] = true;
        }
    }
    return true;
}

/// Reads one definition file; false when it does not count.
bool Read_Definition(const std::string& path, const char* folder_name, int number, PROGRAM_DEFINITION& definition)
{
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    const bool counts = Read_Groups(stream, definition);
    if (counts) {
        if (!Read_Quoted_After(stream, "#NAME", definition.Name)) {
            definition.Name = folder_name;
        }
        if (!Read_Quoted_After(stream, "#SERVICE", definition.Service)) {
            definition.Service = Default_Service;
        }
        // Comes after "#SERVICE" so that the group text overwrites both the service text and its
        // default.
        if (Find_Keyword_in_File("#GROUP", stream, nullptr) == 1) {
            Skip_Rest_of_Line(stream);
            char buffer[Quoted_String_Buffer_Size] = {};
            Read_Quoted_String(stream, buffer);
            definition.Service = buffer;
        }
        definition.Application_Number = number;
        // Covers the folder name as well when it stands in for a missing "#NAME".
        for (char& c : definition.Name) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    std::fclose(stream);
    return counts;
}

void Scan_Folder(const std::string& exec, const char* folder_name)
{
    DOS_FIND_RECORD files;
    const std::string folder = exec + "\\" + folder_name;
    if (DOSFindFirstFile((folder + "\\APP*.DEF").c_str(), &files) == FIND_FOUND) {
        do {
            // The limit holds over all folders together; further files are ignored. Leaving the
            // loop here still reaches the DOSFindClose below.
            if (static_cast<int>(Program_Definitions.Entries.size()) >= Program_Definition_Capacity) {
                break;
            }
            const int number = File_Number_of(files.Name);
            // Created anew for each file, so that no mask or group string is carried over from the
            // one before.
            PROGRAM_DEFINITION definition;
            // The number is tested first, so a file without one is not even opened.
            if (number > 0 &&
                Read_Definition(Resolve_Host_Path(folder + "\\" + files.Name), folder_name, number, definition)) {
                Program_Definitions.Entries.push_back(std::move(definition));
            }
        } while (DOSFindNext(&files) == FIND_FOUND);
    }
    DOSFindClose(&files);
}

const PROGRAM_DEFINITION* Selected_Definition()
{
    // The index is checked against the list as well, so the address returned below always belongs
    // to an existing entry.
    if (!Program_Definitions.Selected ||
        Program_Definitions.Selected_Index >= static_cast<int>(Program_Definitions.Entries.size())) {
        return nullptr;
    }
    return &Program_Definitions.Entries[Program_Definitions.Selected_Index];
}

} // namespace

void Scan_Program_Definitions()
{
    if (Program_Definitions.Scanned) {
        return;
    }
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr) {
        return;
    }
    DOS_FIND_RECORD folders;
    const std::string exec_path = exec;
    if (DOSFindFirstDirectory((exec_path + "\\*.*").c_str(), &folders) == FIND_FOUND) {
        do {
            Scan_Folder(exec_path, folders.Name);
        } while (DOSFindNext(&folders) == FIND_FOUND);
    }
    DOSFindClose(&folders);
    // An earlier call of Program_NAD_Group may have stored 0 while the list was still empty.
    // Without this line the call below would return that 0 and select nothing.
    Program_Definitions.Selected_Application = -1;
    Program_NAD_Group();
    Program_Definitions.Scanned = true;
}

int Program_NAD_Group()
{
    // The first result is kept, including 0 for no match. A later change of the current object has
    // no effect until the selection is determined anew.
    if (Program_Definitions.Selected_Application >= 0) {
        return Program_Definitions.Selected_Application;
    }
    const int application = CurOb_Application_Number();
    // An application number of 0 skips the search. When several definitions carry the same number,
    // the first one read wins.
    for (int i = 0; application != 0 && i < static_cast<int>(Program_Definitions.Entries.size()); ++i) {
        if (Program_Definitions.Entries[i].Application_Number == application) {
            Program_Definitions.Selected_Index = i;
            Program_Definitions.Selected = true;
            Program_Definitions.Selected_Application = application;
            Program_Definitions.Show_All_Rules = 0;
            return application;
        }
    }
    Program_Definitions.Selected = false;
    Program_Definitions.Selected_Index = 0;
    Program_Definitions.Selected_Application = 0;
    Program_Definitions.Show_All_Rules = 1;
    return 0;
}

int NAD_Rule_Shown(int eurocode, int item)
{
    const PROGRAM_DEFINITION* definition = Selected_Definition();
    if (definition == nullptr || eurocode < 0 || eurocode >= Eurocode_Count ||
        !definition->Has_Group_String[eurocode]) {
        return 1;
    }
    const std::string& groups = definition->Group_Strings[eurocode];
    // A string also hides the items beyond its end: with "101", item 3 is not shown.
    return item >= 0 && item < static_cast<int>(groups.size()) && groups[item] != '0' ? 1 : 0;
}

int NAD_Groups_Explicit()
{
    const PROGRAM_DEFINITION* definition = Selected_Definition();
    return definition == nullptr ? 1 : definition->Explicit_Groups;
}

int Selected_Program_Definition()
{
    return Selected_Definition() ? Program_Definitions.Selected_Index : -1;
}

void Set_NAD_Display_Options(int index)
{
    DEFINITIONS& d = Program_Definitions;
    const bool selected = index >= 0 && index < static_cast<int>(d.Entries.size());
    d.Selected = selected;
    d.Selected_Index = selected ? index : 0;
    // The stored number is never negative here, so Program_NAD_Group returns it and does not go
    // back to the host's program, even after "show every rule" was chosen.
    d.Selected_Application = selected ? d.Entries[index].Application_Number : 0;
    d.Show_All_Rules = selected ? 0 : 1;
}

int NAD_Show_All_Rules()
{
    return Program_Definitions.Show_All_Rules;
}

// The pointer leads into the list itself and must not be kept across a scan or a reset.
const PROGRAM_DEFINITION* Program_Definition(int index)
{
    if (index < 0 || index >= static_cast<int>(Program_Definitions.Entries.size())) {
        return nullptr;
    }
    return &Program_Definitions.Entries[index];
}

int Program_Definition_Count()
{
    return static_cast<int>(Program_Definitions.Entries.size());
}

void Reset_Program_Definitions()
{
    // Clears the Scanned mark too, so the next scan reads the files again.
    Program_Definitions = DEFINITIONS{};
}
