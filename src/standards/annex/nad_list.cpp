/*
 * Keeps the annexes that can be chosen, the choice among them and the reason when a user annex
 * could not be loaded. The choice is held as a name; activation looks it up in the list, resets
 * Cur_NAD and loads the file over it. Setting a name alone therefore changes no values until the
 * next activation. The queries for the current name and id first build the list and activate the
 * German annex when nothing has been chosen.
 */
#include "standards/annex/nad_list.h"

#include "exchange/quoted_strings.h"
#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_old_list.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"
#include "standards/annex/nad_scan.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace {

/// The annex list of the run.
struct NAD_LIST
{
    std::vector<NAD_LIST_ENTRY> Entries;
    // No value means that nothing was chosen yet, which differs from an empty name. A name, unlike
    // an index, stays valid when the list is rebuilt.
    std::optional<std::string> Current_Name;
    int Current_Id = 0;
};

NAD_LIST NAD_List;

/// The user annex of the last activation whose file could not be read.
std::optional<NAD_LOAD_FAILURE> Load_Failure;

/// The longest line skipped at the head of a user annex file.
constexpr int Head_Line_Limit = 199;
constexpr const char* Shipped_Name_Recommended = "Standard";
constexpr const char* Shipped_Name_Germany = "Deutschland";
enum BUILTIN_ENTRY : int
{
    ENTRY_RECOMMENDED = 0,
    ENTRY_GERMANY = 1,
    BUILTIN_ENTRY_COUNT = 2,
};

// The order must match BUILTIN_ENTRY, because activation recognises these two entries by their
// index.
void Ensure_Builtin_Entries()
{
    if (NAD_List.Entries.empty()) {
        NAD_List.Entries.push_back({NAD_ID_RECOMMENDED, 0, NAD_Name_Recommended});
        NAD_List.Entries.push_back({NAD_ID_GERMANY, 0, NAD_Name_Germany});
    }
}

/// Reads the id and the name of user annex n; false when its file cannot be opened.
bool Read_User_Entry(int file_number, NAD_LIST_ENTRY& entry)
{
    const std::string path = NAD_File_Path(file_number, nullptr);
    std::FILE* stream = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    int c = std::fgetc(stream);
    for (int length = 0; c != EOF && c != '\n' && length < Head_Line_Limit; ++length) {
        c = std::fgetc(stream);
    }
    int id = 0;
    char name[Quoted_String_Buffer_Size] = {};
    // An unreadable id becomes 0 but the entry stays in the list, so the files numbered after it
    // are still found. Damage to the file shows when the annex is activated.
    if (Scan_NAD_Int(stream, &id) != 1) {
        id = 0;
    }
    Read_Quoted_String(stream, name);
    std::fclose(stream);
    entry = {id, file_number, name};
    return true;
}

/// The built-in values of an annex whose file could not be read.
void Set_Builtin_Values_of(int entry_index)
{
    // Other entries keep what Reset_NAD_to_Builtin set just before.
    if (entry_index == ENTRY_GERMANY) {
        Set_NAD_Record_German(&Cur_NAD);
        Load_NAD_EC1_of_Annex(0, &Cur_NAD);
    }
}

/// Makes the current name the active annex; a user annex whose file cannot be read is kept as the failure.
int Activate_Current_Name()
{
    Ensure_Builtin_Entries();
    Load_Failure.reset();
    int index = -1;
    // The first match wins: of two user annexes with the same name, the one with the lower file
    // number is taken.
    for (int i = 0; i < static_cast<int>(NAD_List.Entries.size()) && NAD_List.Current_Name; ++i) {
        if (NAD_List.Entries[i].Name == *NAD_List.Current_Name) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        NAD_List.Current_Name = NAD_Name_Germany;
        index = ENTRY_GERMANY;
    }
    const NAD_LIST_ENTRY& entry = NAD_List.Entries[index];
    NAD_List.Current_Id = entry.Id;
    const char* shipped = index == ENTRY_RECOMMENDED ? Shipped_Name_Recommended : Shipped_Name_Germany;
    // A file may lack blocks, and those keep the record's values; without this reset they would
    // come from the annex active before.
    Reset_NAD_to_Builtin();
    if (Load_NAD(entry.File_Number, shipped, &Cur_NAD) == 1) {
        return 1;
    }
    Set_Builtin_Values_of(index);
    // The built-in entries have built-in values of their own; a user annex has none, and its values are unknown.
    if (entry.File_Number > 0) {
        Load_Failure = NAD_LOAD_FAILURE{entry.Name, Last_NAD_Read_Error()};
    }
    return 0;
}

} // namespace

const char* Load_NAD_List()
{
    // May convert the old list into numbered files, so it must run before those files are counted.
    Safeguard_Proper_Version();
    Ensure_Builtin_Entries();
    // Drops the user entries of an earlier call, which would otherwise appear twice.
    NAD_List.Entries.resize(BUILTIN_ENTRY_COUNT);
    if (NVOGetEnv("DRAM") == nullptr) {
        return nullptr;
    }
    // The built-in entries count towards the capacity of 300, which leaves room for 298 user
    // annexes.
    for (int n = 1; static_cast<int>(NAD_List.Entries.size()) < NAD_List_Capacity; ++n) {
        NAD_LIST_ENTRY entry;
        if (!Read_User_Entry(n, entry)) {
            break;
        }
        NAD_List.Entries.push_back(std::move(entry));
    }
    if (!NAD_List.Current_Name) {
        NAD_List.Current_Name = NAD_Name_Germany;
    }
    return NAD_List.Current_Name->c_str();
}

int Activate_NAD()
{
    const int loaded = Activate_Current_Name();
    Report_NAD_Load_Failure();
    return loaded;
}

int Activate_NAD_Quietly()
{
    return Activate_Current_Name();
}

void Note_Missing_NAD(const char* name)
{
    // Activation clears the failure, so call this after activating, not before.
    Load_Failure = NAD_LOAD_FAILURE{name != nullptr ? name : "", NAD_Missing_Reason};
}

const NAD_LOAD_FAILURE* NAD_Load_Failure()
{
    // The pointer holds only until the failure is replaced or cleared, at the latest by the next
    // activation.
    return Load_Failure ? &*Load_Failure : nullptr;
}

void Report_NAD_Load_Failure()
{
    if (!Load_Failure) {
        return;
    }
    Init_Message();
    Set_Message_Title("Nationaler Anhang");
    Fill_Message(("Der nationale Anhang \"" + Load_Failure->Name + "\" konnte nicht gelesen werden:").c_str());
    Fill_Message((Load_Failure->Reason + ".").c_str());
    Fill_Message("Ohne seine Werte gilt kein Nachweis.");
    Draw_Message();
}

void Set_Current_NAD_Name(const char* name)
{
    if (name == nullptr) {
        // Without a name, the next Ensure_NAD_Chosen rebuilds the list and activates the German
        // annex.
        NAD_List.Current_Name.reset();
    } else {
        NAD_List.Current_Name = name;
    }
}

void Ensure_NAD_Chosen()
{
    if (!NAD_List.Current_Name) {
        Load_NAD_List();
        // Load_NAD_List leaves the name unset when "DRAM" is missing, so it is set here in any
        // case.
        NAD_List.Current_Name = NAD_Name_Germany;
        Activate_NAD();
    }
}

const char* Current_NAD_Name()
{
    Scan_Program_Definitions();
    Ensure_NAD_Chosen();
    return NAD_List.Current_Name->c_str();
}

const char* NAD_Display_Name()
{
    // Shared by all calls: the next call for a user annex overwrites the text. With the suffix of
    // 20 characters, 64 - 1 - 20 leaves 43 for the name.
    static char buffer[NAD_Display_Name_Capacity];
    const char* name = Current_NAD_Name();
    if (*NAD_List.Current_Name == NAD_Name_Germany || *NAD_List.Current_Name == NAD_Name_Recommended) {
        return name;
    }
    // A long name is cut so that the suffix always shows.
    const int room = NAD_Display_Name_Capacity - 1 - static_cast<int>(std::char_traits<char>::length(NAD_User_Suffix));
    std::snprintf(buffer, sizeof(buffer), "%.*s%s", room, name, NAD_User_Suffix);
    return buffer;
}

int Current_NAD_Id()
{
    Scan_Program_Definitions();
    Ensure_NAD_Chosen();
    return NAD_List.Current_Id;
}

const NAD_LIST_ENTRY* NAD_List_Entry(int index)
{
    if (index < 0 || index >= static_cast<int>(NAD_List.Entries.size())) {
        return nullptr;
    }
    return &NAD_List.Entries[index];
}

int NAD_List_Count()
{
    return static_cast<int>(NAD_List.Entries.size());
}

void Reset_NAD_State()
{
    NAD_List = NAD_LIST{};
    Load_Failure.reset();
    Cur_NAD = NAD_PARAMETERS{};
    Reset_NAD_EC1_Definitions();
}
