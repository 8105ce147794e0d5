/*
 * Handles the older annex list, one file with several "#NAD" entries, in two ways.
 * Safeguard_Proper_Version turns its entries into numbered annex files when the folder for these
 * does not exist yet. Load_Old_NAD_List keeps them in memory instead, with their load factors, and
 * Read_Old_NAD_Entry_of_Data adds the entry found in position data or finds an equal one. Both
 * ways share the search for the mark and the block readers, which take the parts of an entry
 * strictly in file order. Old_NAD_List holds the entries in memory and points to the current one.
 */
#include "standards/annex/nad_old_list.h"

#include "exchange/quoted_strings.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "standards/annex/nad_compare.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_record.h"
#include "standards/annex/nad_scan.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

struct OLD_LIST
{
    // A std::list, because Current and the pointers handed out must stay valid while further
    // entries are appended.
    std::list<OLD_NAD_ENTRY> Entries;
    // Points into Entries and owns nothing; it must be moved before its entry is removed.
    OLD_NAD_ENTRY* Current = nullptr;
    bool Loaded = false;
};

OLD_LIST Old_NAD_List;

constexpr const char* Old_List_File = "NADs-EC2.DEF";
constexpr const char* Entry_Mark = "#NAD";
constexpr const char* Load_Factor_Word = "Lastfaktoren";
constexpr const char* Local_Entry_Name = "lokale Definitionen";
constexpr const char* Unknown_Name = "*** unbekannt ***";
/// The longest lines the old list readers look at.
constexpr int Conversion_Line_Limit = 299;
constexpr int List_Line_Limit = 199;

// The first index is the load situation, the second the kind of action. The later rows matter even
// for entries that bring factors of their own, since Read_Old_Load_Factors may replace the first
// row only.
constexpr OLD_GAMMA_PAIR Default_Gamma[Old_Load_Situations][Old_Load_Action_Kinds] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};
constexpr OLD_PSI_TRIPLE Default_Psi[Old_Load_Categories] = {
    {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0, 0, 0},
    {0.5, 0.2, 0},   {0.7, 0.5, 0.2}, {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
};

std::string Old_List_Path(const char* dram)
{
    return Resolve_Host_Path(std::string(dram) + "\\" + Old_List_File);
}

/// Reads lines of at most `limit` characters until one begins with "#NAD"; false at the end.
bool Find_Next_Entry(std::FILE* stream, int limit)
{
    std::string line;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        if (c != '\n') {
            // Characters beyond the limit are dropped but still read, so the rest of a long line
            // is never taken for a new line: of 500 characters with a limit of 299, the last 201
            // are skipped.
            if (static_cast<int>(line.size()) < limit) {
                line.push_back(static_cast<char>(c));
            }
            continue;
        }
        if (line.compare(0, std::strlen(Entry_Mark), Entry_Mark) == 0) {
            return true;
        }
        line.clear();
    }
    // A mark on a last line without a line break still counts.
    return line.compare(0, std::strlen(Entry_Mark), Entry_Mark) == 0 && !line.empty();
}

/// The entry's id and quoted name behind its "#NAD" line.
void Read_Entry_Head(std::FILE* stream, int& id, std::string& name, int name_limit)
{
    id = 0;
    Scan_NAD_Int(stream, &id);
    char buffer[Quoted_String_Buffer_Size] = {};
    Read_Quoted_String(stream, buffer);
    // The limit counts characters without a terminator, which is why the conversion passes
    // NAD_Name_Capacity - 1.
    name.assign(buffer, std::min<std::size_t>(std::strlen(buffer), name_limit));
}

/// Reads the blocks of one old entry into the record.
void Read_Old_Entry_Blocks(std::FILE* stream, NAD_PARAMETERS& record)
{
    // No keywords are searched here: each reader starts where the one before stopped, so the order
    // must be that of the file. Callers fill the record with recommended values first, and these
    // stand wherever a block sets nothing.
    Read_NAD_EC2_Block(stream, &record.EC2);
    Read_NAD_EC3_Block(stream, &record.EC3, EC3_OLDER_FORMS);
    Read_NAD_EC5_Block(stream, &record.EC5, 0);
}

/// Takes the blocks of a record into an old entry.
void Take_Blocks(OLD_NAD_ENTRY& entry, const NAD_PARAMETERS& blocks)
{
    // An old entry holds just these three blocks; the record's other parts are dropped.
    entry.EC2 = blocks.EC2;
    entry.EC3 = blocks.EC3;
    entry.EC5 = blocks.EC5;
}

bool Same_Load_Factors(const OLD_LOAD_FACTORS& a, const OLD_LOAD_FACTORS& b)
{
    for (int s = 0; s < Old_Load_Situations; ++s) {
        for (int k = 0; k < Old_Load_Action_Kinds; ++k) {
            if (!Same_NAD_Value(a.Gamma[s][k].Sup, b.Gamma[s][k].Sup) ||
                !Same_NAD_Value(a.Gamma[s][k].Inf, b.Gamma[s][k].Inf)) {
                return false;
            }
        }
    }
    for (int c = 0; c < Old_Load_Categories; ++c) {
        if (!Same_NAD_Value(a.Psi[c].Psi_0, b.Psi[c].Psi_0) || !Same_NAD_Value(a.Psi[c].Psi_1, b.Psi[c].Psi_1) ||
            !Same_NAD_Value(a.Psi[c].Psi_2, b.Psi[c].Psi_2)) {
            return false;
        }
    }
    return true;
}

/// Whether an existing entry stands for the entry read from position data.
bool Entry_Matches(const OLD_NAD_ENTRY& existing, const OLD_NAD_ENTRY& read)
{
    // Equal values in the three blocks and the load factors make a match. Failing that, one block
    // whose rules flag is set on both sides is enough, even if numbers differ. A flag in EC2 on
    // one side and in EC3 on the other does not match.
    if (Compare_NAD_EC2(&existing.EC2, &read.EC2) == 0 && Compare_NAD_EC3(&existing.EC3, &read.EC3) == 0 &&
        Compare_NAD_EC5(&existing.EC5, &read.EC5) == 0 && Same_Load_Factors(existing.Load_Factors, read.Load_Factors)) {
        return true;
    }
    // Both carry the German annex's rules: the same annex.
    return (existing.EC2.Rules_Flag != 0 && read.EC2.Rules_Flag != 0) ||
           (existing.EC3.Rules_Flag != 0 && read.EC3.Rules_Flag != 0) ||
           (existing.EC5.Rules_Flag != 0 && read.EC5.Rules_Flag != 0);
}

void Convert_Old_List(std::FILE* stream, const char* dram, int& written)
{
    static NAD_PARAMETERS conversion;
    for (int n = 1; Find_Next_Entry(stream, Conversion_Line_Limit); ++n) {
        // The record is static and reused, so it must be reset for each entry, or values of the
        // entry before would remain.
        Set_NAD_Record_Recommended(&conversion);
        int id = 0;
        std::string name;
        Read_Entry_Head(stream, id, name, NAD_Name_Capacity - 1);
        Read_Old_Entry_Blocks(stream, conversion);
        // Read directly behind the EC5 block, the place where Load_Old_NAD_List reads the load
        // factors.
        Read_NAD_EC0_Block(stream, &conversion.EC0, 0);
        conversion.Id = id;
        conversion.Rules_Flag = 0;
        std::snprintf(conversion.Name, sizeof(conversion.Name), "%s", name.c_str());
        char tail[32] = {};
        std::snprintf(tail, sizeof(tail), "\\NADS\\%d.NAD", n);
        // The file number is the entry's place in the old list, so the third entry becomes
        // "3.NAD". The call gives 1 or 0, so the sum counts the files written.
        written += Write_NAD_File_to_Path(Resolve_Host_Path(std::string(dram) + tail), &conversion);
    }
}

} // namespace

void Set_Old_Load_Factors_Default(OLD_LOAD_FACTORS* factors)
{
    if (factors == nullptr) {
        return;
    }
    for (int s = 0; s < Old_Load_Situations; ++s) {
        for (int k = 0; k < Old_Load_Action_Kinds; ++k) {
            factors->Gamma[s][k] = Default_Gamma[s][k];
        }
    }
    for (int c = 0; c < Old_Load_Categories; ++c) {
        factors->Psi[c] = Default_Psi[c];
    }
}

void Read_Old_Load_Factors(std::FILE* stream, OLD_LOAD_FACTORS* factors)
{
    char word[sizeof("Lastfaktoren") + 1] = {};
    if (factors == nullptr || stream == nullptr) {
        return;
    }
    // Another word (the next entry's "#NAD") is left for the caller.
    const long start = std::ftell(stream);
    if (Scan_NAD_Word(stream, word, sizeof(word)) != 1 || std::strcmp(word, Load_Factor_Word) != 0) {
        // The scan may have reached the end of the file, as behind the last entry. The stream's
        // state is cleared and the position restored, so that Find_Next_Entry still sees a mark
        // which the scan has consumed.
        std::clearerr(stream);
        std::fseek(stream, start, SEEK_SET);
        return;
    }
    int count = 0;
    Scan_NAD_Int(stream, &count);
    // The number only selects between one row and all of them: 2 reads every situation just as 4
    // does, while 0 or an unreadable number reads the first row and leaves the others as the
    // caller set them.
    const int situations = count > 0 ? Old_Load_Situations : 1;
    for (int s = 0; s < situations; ++s) {
        for (OLD_GAMMA_PAIR& pair : factors->Gamma[s]) {
            Scan_NAD_Double(stream, &pair.Sup);
            Scan_NAD_Double(stream, &pair.Inf);
        }
    }
    for (OLD_PSI_TRIPLE& psi : factors->Psi) {
        Scan_NAD_Double(stream, &psi.Psi_0);
        Scan_NAD_Double(stream, &psi.Psi_1);
        Scan_NAD_Double(stream, &psi.Psi_2);
    }
}

int Safeguard_Proper_Version()
{
    const char* dram = NVOGetEnv("DRAM");
    if (dram == nullptr) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return 0;
    }
    const std::filesystem::path folder = Resolve_Host_Path(std::string(dram) + "\\NADS");
    std::error_code error;
    // An existing folder means that there is nothing to convert, so user annexes made since are
    // not overwritten by old entries.
    if (std::filesystem::is_directory(folder, error)) {
        return 0;
    }
    // Creates one level only, so the "DRAM" folder itself must exist.
    if (!std::filesystem::create_directory(folder, error)) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return 0;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return 0;
    }
    // Without an old list the new folder stays empty, and later calls end at the check above.
    std::FILE* stream = std::fopen(Old_List_Path(dram).c_str(), "rb");
    if (stream == nullptr) {
        return 0;
    }
    int written = 0;
    Convert_Old_List(stream, dram, written);
    std::fclose(stream);
    return written;
}

OLD_NAD_ENTRY* New_Old_NAD_Entry()
{
    OLD_NAD_ENTRY& entry = Old_NAD_List.Entries.emplace_back();
    entry.Id = NAD_ID_RECOMMENDED;
    entry.Origin = OLD_ORIGIN_LIST_FILE;
    entry.Name = NAD_Name_Recommended;
    Set_NAD_EC2_Recommended(&entry.EC2);
    Set_NAD_EC3_Recommended(&entry.EC3);
    Set_NAD_EC5_Defaults(&entry.EC5);
    Set_Old_Load_Factors_Default(&entry.Load_Factors);
    // Each new entry becomes the current one, so callers that append several must choose again
    // afterwards.
    Old_NAD_List.Current = &entry;
    return &entry;
}

const OLD_NAD_ENTRY* Load_Old_NAD_List()
{
    // Reading again would append the entries a second time and discard the current choice.
    if (Old_NAD_List.Loaded) {
        return Old_NAD_List.Current;
    }
    // Gives the list an entry even when "DRAM" is not set or the old file is missing.
    New_Old_NAD_Entry()->Origin = OLD_ORIGIN_BUILTIN;
    const char* dram = NVOGetEnv("DRAM");
    std::FILE* stream = dram != nullptr ? std::fopen(Old_List_Path(dram).c_str(), "rb") : nullptr;
    while (stream != nullptr && Find_Next_Entry(stream, List_Line_Limit)) {
        OLD_NAD_ENTRY* entry = New_Old_NAD_Entry();
        Read_Entry_Head(stream, entry->Id, entry->Name, Old_NAD_Name_Limit);
        NAD_PARAMETERS blocks;
        Set_NAD_Record_Recommended(&blocks);
        Read_Old_Entry_Blocks(stream, blocks);
        Take_Blocks(*entry, blocks);
        Read_Old_Load_Factors(stream, &entry->Load_Factors);
    }
    if (stream != nullptr) {
        std::fclose(stream);
    }
    // Current still points to the entry added last. The first entry with the German id is taken,
    // or the front one if there is none.
    Old_NAD_List.Current = &Old_NAD_List.Entries.front();
    for (OLD_NAD_ENTRY& entry : Old_NAD_List.Entries) {
        if (entry.Id == NAD_ID_GERMANY) {
            Old_NAD_List.Current = &entry;
            break;
        }
    }
    Old_NAD_List.Loaded = true;
    return Old_NAD_List.Current;
}

int Read_Old_NAD_Entry_of_Data(std::FILE* stream)
{
    OLD_NAD_ENTRY& read = Old_NAD_List.Entries.emplace_back();
    read.Id = NAD_ID_LOCAL;
    read.Origin = OLD_ORIGIN_POSITION;
    read.Name = Local_Entry_Name;
    NAD_PARAMETERS blocks;
    Set_NAD_Record_Recommended(&blocks);
    Read_Old_Entry_Blocks(stream, blocks);
    Take_Blocks(read, blocks);
    // The defaults come first, because the position data may hold no load factors or just the
    // first row.
    Set_Old_Load_Factors_Default(&read.Load_Factors);
    Read_Old_Load_Factors(stream, &read.Load_Factors);
    Old_NAD_List.Current = &read;
    for (OLD_NAD_ENTRY& entry : Old_NAD_List.Entries) {
        // The entry just read is itself in the list; stopping at it limits the comparison to the
        // entries before it.
        if (&entry == &read) {
            break;
        }
        if (Entry_Matches(entry, read)) {
            // Current must leave the new entry before pop_back destroys it. The reference "read"
            // is dead from then on, so the loop has to end here.
            Old_NAD_List.Current = &entry;
            Old_NAD_List.Entries.pop_back();
            break;
        }
    }
    return 1;
}

const char* Current_Old_NAD_Name()
{
    const OLD_NAD_ENTRY* entry = Load_Old_NAD_List();
    return entry != nullptr ? entry->Name.c_str() : Unknown_Name;
}

void Reset_Old_NAD_List()
{
    // Pointers and names handed out before become invalid; the next Load_Old_NAD_List reads the
    // file again.
    Old_NAD_List = OLD_LIST{};
}
