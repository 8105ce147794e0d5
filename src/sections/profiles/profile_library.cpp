/*
 * Answers questions about rolled profiles from two binary files in the DATA folder, a sorted
 * library and a larger database, and turns the answers into steel profiles in mm. Which file
 * serves a look-up depends on whether the profile manager has been enabled and found. State holds
 * that decision, the lists loaded on first use and the last section found; a reset starts it
 * afresh while loaded records stay in memory. Library look-ups hand out one shared record,
 * Cur_Library_Profile, so a caller has to use a result before the next look-up replaces it.
 */
#include "sections/profiles/profile_library.h"

#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "report/text/text_records.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_check.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

LIBRARY_PROFILE Cur_Library_Profile;

namespace {

/// The sibling editor's model program, in its folder under the program folder.
constexpr const char* Editor_Model_Program = "K7-PRYM\\PRYMModel.exe";

// Marks an installation answer that has not been worked out yet, as distinct from 0 for no and 1
// for yes.
constexpr int Unknown = -1;
constexpr int Longest_Library_Key = 15;
constexpr int Section_Cache_Name_Size = 37;
constexpr double Degrees_per_Radian = 57.29577951308232;
constexpr double Minus_Two_Radians_per_Degree = -0.03490658503988659;
constexpr float Database_Tenth = 0.1f;
// Indices of database values that are multiplied by Database_Tenth while decoding, so a stored 125
// reads as 12.5. Code working on a DATABASE_PROFILE must not scale them again.
constexpr int Database_Scaled_Values[] = {12, 13};

// What one run has read. The loaded flags mean that reading was tried, not that it succeeded: a
// file that cannot be opened leaves an empty list and is not tried again before a reset.
struct LOADED_FILES
{
    bool library_loaded = false;
    std::vector<LIBRARY_RECORD> library;
    bool database_loaded = false;
    /// Records live until the end of the run: pointers handed out stay valid across a reset.
    std::vector<std::unique_ptr<DATABASE_PROFILE>> database;
};

// The default values are the starting state, since Reset_Profile_Library_State simply assigns a
// fresh object. The cache fields describe one successful section look-up, and an empty
// section_cache_name means that there is none.
struct LIBRARY_STATE
{
    int manager_enabled = 0;
    int manager_installed = Unknown;
    int manager_linked = Unknown;
    LOADED_FILES* files = nullptr; ///< the files of this run; earlier runs' stay alive (records are pointed to)
    char section_cache_name[Section_Cache_Name_Size] = {};
    float section_cache_values[Library_Value_Count] = {};
    char section_cache_trailer[Library_Trailer_Size + 1] = {};
    int section_cache_result = 0;
};

LIBRARY_STATE State;

// Without the DATA variable the path is empty. File_Exists reports that as missing and fopen fails
// on it, so callers need no separate check.
std::string Data_File_Path(const char* file_name)
{
    const char* data = NVOGetEnv("DATA");
    if (data == nullptr)
        return {};
    return Resolve_Host_Path(std::string(data) + "\\" + file_name);
}

bool File_Exists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

// Changes a to z only; the other bytes, such as code page letters, keep their value, whatever the
// locale.
char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

std::string Upper_Text(std::string text)
{
    for (char& c : text)
        c = Upper(c);
    return text;
}

bool Equal_without_Case(const std::string& a, const char* b)
{
    const std::size_t length = std::strlen(b);
    if (a.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

/// The spelling Normalize_HE_Profile_Name gives a name ("HEB 300" → "HE 300B").
std::string HE_Spelling(const std::string& name)
{
    char spelled[Profile_Name_Size] = {};
    // The name is cut to fit and the zeroed buffer keeps its terminator, which
    // Normalize_HE_Profile_Name relies on for work in place.
    std::memcpy(spelled, name.data(), std::min(name.size(), sizeof spelled - 1));
    Normalize_HE_Profile_Name(spelled);
    std::string text(spelled);
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Reads at most longest characters, so the text may be a blank-padded field without a terminator.
// A text of blanks gives an empty string.
std::string Trimmed(const char* text, std::size_t longest)
{
    std::string value(text, strnlen(text, longest));
    const auto first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = value.find_last_not_of(' ');
    return value.substr(first, last - first + 1);
}

LOADED_FILES& Files()
{
    // Owns the lists of every run and is only added to. Each list sits behind its own pointer, so
    // growth of the vector does not move the lists that earlier callers still refer to.
    static std::vector<std::unique_ptr<LOADED_FILES>> runs;
    if (State.files == nullptr) {
        runs.push_back(std::make_unique<LOADED_FILES>());
        State.files = runs.back().get();
    }
    return *State.files;
}

/// A record of a damaged file may hold NaN or infinity; such a record is taken for missing, never for a profile.
bool All_Finite(const float* values, int count)
{
    return std::all_of(values, values + count, [](float v) { return std::isfinite(v); });
}

void Load_Library()
{
    LOADED_FILES& files = Files();
    // Set before the file is opened, so that a missing file costs one attempt and not one per
    // look-up.
    files.library_loaded = true;
    std::FILE* file = std::fopen(Data_File_Path(Profile_Library_File).c_str(), "rb");
    if (file == nullptr)
        return;
    std::array<std::uint8_t, Library_Record_Size> bytes{};
    // A truncated record at the end stops the loop and is dropped.
    while (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) {
        LIBRARY_RECORD record = Decode_Library_Record(bytes);
        if (All_Finite(record.values.data(), Library_Value_Count))
            files.library.push_back(std::move(record));
    }
    std::fclose(file);
}

void Decode_Database_Values(std::span<const std::uint8_t, Database_Record_Size> bytes, DATABASE_PROFILE* profile)
{
    for (int i = 0; i < Database_Value_Count; ++i)
        profile->values[i] = Decode_Float(bytes.subspan(Database_Values_Offset + 4 * i, 4));
    for (const int index : Database_Scaled_Values)
        profile->values[index] *= Database_Tenth;
    // A Z gets the overall width across both flanges: b = 10 and t_w = 1 become 19.
    // Calc_Profile_Flange_Width expects this form for a Z, as (19 − 1) / 2 gives back the arm of
    // 9.
    if (profile->shape == 'Z')
        profile->values[LIB_B] = 2.0f * profile->values[LIB_B] - profile->values[LIB_TW];
}

/// Decodes one database record; false for a record whose lengths do not fit its name bytes or whose values are not
/// all finite.
bool Decode_Database_Profile(std::span<const std::uint8_t, Database_Record_Size> bytes, DATABASE_PROFILE* profile)
{
    DATABASE_RECORD record;
    if (!Decode_Database_Header(bytes.first<Database_Header_Size + Database_Name_Bytes>(), &record))
        return false;
    profile->name = record.name;
    profile->alternative_name = record.alternative_name;
    // A shape code outside the letter table becomes 0, which matches no shape letter. The letter
    // has to be set before Decode_Database_Values runs, because the width of a Z depends on it.
    profile->shape = record.shape_code < Database_Shape_Code_Count ? Database_Shape_Letters[record.shape_code] : 0;
    profile->series = record.series;
    // The flag byte splits into 1, 1, 3 and 3 bits: 0xA9 gives flag_7 = 1, flag_6 = 0, flags_3_5 =
    // 5 and flags_0_2 = 1.
    profile->flag_7 = (record.flags >> 7) & 1;
    profile->flag_6 = (record.flags >> 6) & 1;
    profile->flags_3_5 = (record.flags >> 3) & 7;
    profile->flags_0_2 = record.flags & 7;
    Decode_Database_Values(bytes, profile);
    return All_Finite(profile->values, Database_Value_Count);
}

void Load_Database()
{
    LOADED_FILES& files = Files();
    files.database_loaded = true;
    std::FILE* file = std::fopen(Data_File_Path(Profile_Database_File).c_str(), "rb");
    if (file == nullptr)
        return;
    std::array<std::uint8_t, Database_Record_Size> bytes{};
    while (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) {
        auto profile = std::make_unique<DATABASE_PROFILE>();
        if (Decode_Database_Profile(bytes, profile.get()))
            files.database.push_back(std::move(profile));
    }
    std::fclose(file);
}

const std::vector<LIBRARY_RECORD>& Library()
{
    if (!Files().library_loaded)
        Load_Library();
    return Files().library;
}

const std::vector<std::unique_ptr<DATABASE_PROFILE>>& Database()
{
    if (!Files().database_loaded)
        Load_Database();
    return Files().database;
}

void Copy_Name(char* target, std::size_t size, const std::string& name)
{
    const std::size_t length = std::min(name.size(), size - 1);
    std::memcpy(target, name.data(), length);
    target[length] = 0;
}

bool Database_in_Use()
{
    return State.manager_enabled != 0 && Is_Profile_Manager_Installed() == 1;
}

/// Library form of the database values: f0..f8 = w0..w8, f9..f26 = w10..w27, f27 = w29, f29..f33 = w30..w34;
/// negative values of f24..f27 and f29..f33 become 0.
void Database_to_Library_Form(const DATABASE_PROFILE& profile, float values[Library_Value_Count])
{
    constexpr int Library_Form_Source[Library_Value_Count] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                              25, 26, 27, 29, -1, 30, 31, 32, 33, 34, -1};
    constexpr int First_Non_Negative = 24;
    constexpr int Unused_Slot = 28;
    for (int f = 0; f < Library_Value_Count; ++f) {
        // −1 marks the slots 28 and 34, which have no source in the database and are set to 0.
        const int w = Library_Form_Source[f];
        float value = w < 0 ? 0.0f : profile.values[w];
        if (f >= First_Non_Negative && f != Unused_Slot && value < 0.0f)
            value = 0.0f;
        values[f] = value;
    }
}

// The result of a failed search: zeros and the trailer "ERR", so that values of an earlier profile
// cannot be taken for this one.
void Set_Not_Found(float values[Library_Value_Count], char trailer[Library_Trailer_Size + 1])
{
    std::fill(values, values + Library_Value_Count, 0.0f);
    std::snprintf(trailer, Library_Trailer_Size + 1, "%s", "ERR");
}

// Reads just the name bytes at the start of record index. A failed read gives an empty name, which
// sorts before any key and equals none, so the bisection ends without a match.
std::string Read_Record_Name(std::FILE* file, long index)
{
    std::array<std::uint8_t, Library_Name_Size> bytes{};
    if (std::fseek(file, index * Library_Record_Size, SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return {};
    return Decode_Library_Name(bytes);
}

/// Order of the library: the upper-cased name against the record's bytes as stored.
int Compare_Library_Names(const std::string& upper_name, const std::string& record_name)
{
    return upper_name.compare(record_name);
}

} // namespace

void Enable_Profile_Manager()
{
    State.manager_enabled = 1;
    VIRE_Extended_Mode = 1;
}

// Either the program, with or without ".exe", or the database file alone counts as installed. The
// answer is kept until a reset; the 0 given before Enable_Profile_Manager is not kept, so enabling
// later still leads to a real check.
int Is_Profile_Manager_Installed()
{
    if (State.manager_enabled == 0)
        return 0;
    if (State.manager_installed == Unknown) {
        const char* exec = NVOGetEnv("EXEC");
        const bool program =
            exec != nullptr &&
            (File_Exists(Resolve_Host_Path(std::string(exec) + "\\" + Profile_Manager_Program)) ||
             File_Exists(Resolve_Host_Path(std::string(exec) + "\\" + Profile_Manager_Program + ".exe")));
        State.manager_installed = (program || File_Exists(Data_File_Path(Profile_Database_File))) ? 1 : 0;
    }
    return State.manager_installed;
}

// The first call after a reset enables the manager and the editor link; later calls repeat the
// stored answer. The reference is cleared on each call, so a name has to be looked up after this
// call and not before it.
int Init_Profile_Manager_Link(LIBRARY_PROFILE_REF* ref)
{
    if (State.manager_linked == Unknown) {
        Enable_Profile_Manager();
        State.manager_linked = Is_Profile_Manager_Installed();
        VIRE_Extended_Mode = 1;
        Enable_Editor_Link();
    }
    if (ref != nullptr)
        *ref = LIBRARY_PROFILE_REF{};
    return State.manager_linked;
}

// Clears State alone. Cur_Library_Profile, VIRE_Extended_Mode and the answer kept by
// Is_Editor_Model_Program_Installed survive. Records handed out earlier stay valid, and the next
// look-up reads the files again.
void Reset_Profile_Library_State()
{
    State = LIBRARY_STATE{};
}

const std::vector<LIBRARY_RECORD>& Get_Library_Records()
{
    if (!Files().library_loaded)
        Load_Library();
    return Files().library;
}

// Reads on from the current file position and skips records that cannot be decoded, so repeated
// calls walk through the file. At the end it returns 0 and leaves the target untouched.
int Read_Database_Profile_Record(std::FILE* file, DATABASE_PROFILE* record)
{
    if (file == nullptr || record == nullptr)
        return 0;
    std::array<std::uint8_t, Database_Record_Size> bytes{};
    DATABASE_PROFILE decoded;
    while (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) {
        if (Decode_Database_Profile(bytes, &decoded)) {
            *record = decoded;
            return 1;
        }
    }
    return 0;
}

// Reads the file from the start on every call and gives the caller a record of its own,
// independent of the loaded list. The first record in file order matching by either name wins; HE
// respellings are not tried here.
std::unique_ptr<DATABASE_PROFILE> Search_Database_Profile(const char* name)
{
    if (name == nullptr || *name == 0)
        return nullptr;
    std::FILE* file = std::fopen(Data_File_Path(Profile_Database_File).c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    auto record = std::make_unique<DATABASE_PROFILE>();
    bool found = false;
    while (!found && Read_Database_Profile_Record(file, record.get()) == 1) {
        found = (!record->name.empty() && Equal_without_Case(record->name, name)) ||
                (!record->alternative_name.empty() && Equal_without_Case(record->alternative_name, name));
    }
    std::fclose(file);
    return found ? std::move(record) : nullptr;
}

int Is_Editor_Model_Program_Installed()
{
    // Kept for the whole process, so a program installed or removed meanwhile goes unnoticed.
    static int installed = Unknown;
    if (installed == Unknown) {
        const char* exec = NVOGetEnv("EXEC");
        installed =
            exec != nullptr && File_Exists(Resolve_Host_Path(std::string(exec) + "\\" + Editor_Model_Program)) ? 1 : 0;
    }
    return installed;
}

const std::vector<std::unique_ptr<DATABASE_PROFILE>>& Get_Database_Profiles()
{
    return Database();
}

// Expects a name without surrounding blanks. An exact main name found by bisection wins over an
// alternative name elsewhere in the file. The pointer belongs to the loaded list and must not be
// freed.
const DATABASE_PROFILE* Find_Database_Profile(const char* name)
{
    if (name == nullptr || *name == 0)
        return nullptr;
    const auto& records = Database();
    // Sorted by name without regard to case: bisect, then fall back to a scan (alternative names, unsorted files).
    const std::string key = Upper_Text(name);
    const auto hit =
        std::lower_bound(records.begin(), records.end(), key,
                         [](const auto& record, const std::string& k) { return Upper_Text(record->name) < k; });
    // In an unsorted file the bisection may stop anywhere, so its hit counts only if the name
    // really agrees.
    if (hit != records.end() && Equal_without_Case((*hit)->name, name))
        return hit->get();
    for (const auto& record : records) {
        if ((!record->name.empty() && Equal_without_Case(record->name, name)) ||
            (!record->alternative_name.empty() && Equal_without_Case(record->alternative_name, name)))
            return record.get();
    }
    // The section check spells a wide-flange beam found by its table name ("HEB 300") as "HE 300B", and data files
    // keep that spelling: it names the same record.
    for (const auto& record : records) {
        if (!record->alternative_name.empty() && Equal_without_Case(HE_Spelling(record->alternative_name), name))
            return record.get();
    }
    return nullptr;
}

int Copy_Database_to_Library_Profile(const char* name, LIBRARY_PROFILE* target)
{
    const DATABASE_PROFILE* record = Find_Database_Profile(name);
    if (record == nullptr || target == nullptr)
        return 0;
    target->shape = char(record->shape);
    for (int f = 0; f < Library_Profile_Value_Count; ++f)
        target->values[f] = record->values[Database_Index_of_Library_Value(f)];
    // The copy carries the alternative name, not the main one; a record without it gets a fixed
    // placeholder.
    Copy_Name(target->name, sizeof target->name,
              record->alternative_name.empty() ? std::string("neues Profil   ") : record->alternative_name);
    return 1;
}

// With the database in use the whole name must match; in the library file a prefix is enough and
// the first match in file order wins, so "HEB1" finds whichever HEB1… record comes first. The
// result is the shared Cur_Library_Profile, which a miss leaves as it was.
LIBRARY_PROFILE* Read_Library_Profile(const char* name)
{
    if (name == nullptr)
        return nullptr;
    if (Database_in_Use())
        return Copy_Database_to_Library_Profile(name, &Cur_Library_Profile) == 1 ? &Cur_Library_Profile : nullptr;
    std::string key = Upper_Text(Trimmed(name, Profile_Name_Size - 1));
    if (key.empty())
        return nullptr;
    // A longer name is cut to this many characters before comparison, so what follows them does
    // not influence the match.
    key.resize(std::min<std::size_t>(key.size(), Longest_Library_Key));
    for (const LIBRARY_RECORD& record : Library()) {
        if (Upper_Text(record.name).compare(0, key.size(), key) != 0)
            continue;
        Cur_Library_Profile = LIBRARY_PROFILE{};
        // The last byte of the trailer holds the shape letter.
        Cur_Library_Profile.shape = record.trailer[Library_Trailer_Size - 1];
        Copy_Name(Cur_Library_Profile.name, sizeof Cur_Library_Profile.name, record.name);
        std::copy_n(record.values.begin(), Library_Profile_Value_Count, Cur_Library_Profile.values);
        return &Cur_Library_Profile;
    }
    return nullptr;
}

// Fills both pointers; the database record is sought even while the library file serves the
// look-up, since the copy takes y_M from it. When nothing is found, ref->name keeps its text and
// is merely padded.
void Look_Up_Library_Profile(LIBRARY_PROFILE_REF* ref, const char* name)
{
    if (ref == nullptr || name == nullptr)
        return;
    const std::string trimmed = Trimmed(name, Profile_Name_Size - 1);
    ref->library = Read_Library_Profile(trimmed.c_str());
    ref->database = Find_Database_Profile(trimmed.c_str());
    if (ref->library != nullptr) {
        // The name that was found, in its stored spelling: a prefix or a different letter case does not survive.
        std::string found = Trimmed(ref->library->name, Library_Profile_Name_Size - 1);
        if (ref->database != nullptr) {
            // A name found through its HE spelling takes the stored one: "HE 300B" matches the
            // alternative name "HEB 300", differs from the main name, and so ref->name becomes
            // "HEB 300".
            found = Equal_without_Case(ref->database->name, trimmed.c_str()) || ref->database->alternative_name.empty()
                        ? ref->database->name
                        : ref->database->alternative_name;
        }
        Copy_Name(ref->name, sizeof ref->name, found);
    }
    Pad_String(ref->name, Profile_Name_Size);
}

// Has side effects: it enables the profile manager on first use and may replace
// Cur_Library_Profile, so a pointer from an earlier look-up then shows the other profile.
bool Is_Missing_Library_Name(const char* name)
{
    if (name == nullptr)
        return true;
    LIBRARY_PROFILE_REF ref;
    Init_Profile_Manager_Link(&ref);
    Look_Up_Library_Profile(&ref, name);
    return ref.library == nullptr;
}

// Converts cm-based table values to mm and fills both flanges alike. Without a library record it
// first looks up ref->name. If ref was filled earlier, no other look-up may come between, because
// ref->library points to the shared record.
void Copy_Library_Profile(LIBRARY_PROFILE_REF* ref, STEEL_PROFILE* profile)
{
    if (ref == nullptr || profile == nullptr)
        return;
    if (ref->library == nullptr) {
        char name[Profile_Name_Size];
        std::memcpy(name, ref->name, sizeof name);
        Look_Up_Library_Profile(ref, name);
    }
    PROFILE_VALUES& values = profile->values;
    if (ref->library == nullptr) {
        profile->h = profile->t_w = profile->b_o = profile->t_fo = profile->b_u = profile->t_fu = 0.0;
        profile->r_o = profile->r_u = profile->r2_o = profile->r2_u = 0.0;
        // A to W_pl,z and the rolled flag become 0; d_w to A_vz and W_ep wait for the next check.
        values.A = values.U = values.y_s = values.z_s = values.y_M = values.z_M = 0.0;
        values.I_y = values.I_z = values.I_yz = values.I_T = values.I_w = values.alpha = 0.0;
        values.W_pl_y = values.W_pl_z = 0.0;
        profile->rolled = 0;
        std::strcpy(profile->name, "???");
        Pad_String(profile->name, Profile_Name_Size);
        return;
    }
    const float* f = ref->library->values;
    constexpr double cm = 10.0, cm2 = 100.0, cm3 = 1000.0, cm4 = 1e4, cm6 = 1e6, Small = 0.001;
    profile->h = cm * f[LIB_H];
    profile->b_o = profile->b_u = cm * f[LIB_B];
    profile->t_w = cm * f[LIB_TW];
    profile->t_fo = profile->t_fu = cm * f[LIB_TF];
    profile->rolled = 1;
    // A record without a first radius gets the flange thickness instead: t_f = 1.5 cm gives r_o =
    // 15 mm. A negative second radius counts as 0.
    profile->r_o = profile->r_u = cm * (f[LIB_R1] < Small ? f[LIB_TF] : f[LIB_R1]);
    profile->r2_o = profile->r2_u = f[LIB_R2] < 0.0f ? 0.0 : cm * f[LIB_R2];
    std::memcpy(profile->name, ref->name, sizeof profile->name);
    Pad_String(profile->name, Profile_Name_Size);
    values.A = cm2 * f[LIB_A];
    values.y_s = -cm * f[LIB_EY];
    // The table measures the centroid from the bottom, the profile from the top edge: h = 20 cm
    // and 14 cm from the bottom give z_s = 60 mm.
    values.z_s = cm * (f[LIB_H] - f[LIB_ZS_FROM_BOTTOM]);
    values.I_y = cm4 * f[LIB_IY];
    values.I_z = cm4 * f[LIB_IZ];
    values.alpha = std::atan(f[LIB_TAN_ALPHA]) * Degrees_per_Radian;
    // I_yz = −sin(2α)·(I_u − I_v) / 2. With α = 45° and I_u − I_v = 200 cm⁴ this is −1e6 mm⁴.
    // Below 0.01° the axes count as principal axes and I_yz is exactly 0.
    values.I_yz = std::fabs(values.alpha) > 0.01 ? std::sin(Minus_Two_Radians_per_Degree * values.alpha) *
                                                       (double(f[LIB_IU]) - f[LIB_IV]) * cm4 / 2.0
                                                 : 0.0;
    values.I_T = cm4 * f[LIB_IT];
    values.I_w = cm6 * f[LIB_IW];
    values.W_pl_y = cm3 * f[LIB_WPL_Y];
    values.W_pl_z = cm3 * f[LIB_WPL_Z];
    values.y_M = ref->database != nullptr ? cm * ref->database->values[DB_Y_M] : 0.0;
    values.z_M = 0.0;
}

// Counts whole records and ignores a remainder. The file position is left at the end, so a caller
// has to seek before reading.
long Count_Profile_File_Records(std::FILE* file, int record_size)
{
    if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long length = std::ftell(file);
    return length > 0 ? length / record_size : 0;
}

// Returns the record number counted from 1, which leaves 0 free for "not found". The names in the
// file must ascend in byte order. The text in name is cut at its first blank, so the caller has to
// pass a buffer it can spare.
int Search_Profil_File(char* name, std::FILE* file, long record_count, float values[Library_Value_Count],
                       char trailer[Library_Trailer_Size + 1])
{
    Set_Not_Found(values, trailer);
    if (name == nullptr || file == nullptr)
        return 0;
    if (char* blank = std::strchr(name, ' '))
        *blank = 0;
    const std::string key = Upper_Text(name);
    // The file's real length limits the caller's count, so the search does not run past the end.
    const long count = std::min(record_count, Count_Profile_File_Records(file, Library_Record_Size));
    if (key.empty() || count <= 0)
        return 0;
    long lo = 0, hi = count; // bisection over [lo, hi): at most log2(count) + 1 reads
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (Compare_Library_Names(key, Read_Record_Name(file, mid)) > 0) {
            lo = mid + 1;
        } else {
            // An equal name also moves the upper end down, so among duplicates the first record is
            // found.
            hi = mid;
        }
    }
    if (lo >= count || Upper_Text(Read_Record_Name(file, lo)) != key)
        return 0;
    std::array<std::uint8_t, Library_Record_Size> bytes{};
    if (std::fseek(file, lo * Library_Record_Size, SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return 0;
    const LIBRARY_RECORD record = Decode_Library_Record(bytes);
    if (!All_Finite(record.values.data(), Library_Value_Count))
        return 0;
    std::copy(record.values.begin(), record.values.end(), values);
    std::memcpy(trailer, record.trailer.data(), Library_Trailer_Size);
    trailer[Library_Trailer_Size] = 0;
    return int(lo + 1);
}

namespace {

// Serves a repeated name from the one-entry cache, compared with regard to case. The outputs are
// meaningful only with a result above 0: a record number from the library file, or
// Section_Profile_in_Database.
int Look_Up_Section_Profile_Named(const char* name, float values[Library_Value_Count],
                                  char trailer[Library_Trailer_Size + 1])
{
    if (name == nullptr)
        return 0;
    char key[Section_Cache_Name_Size];
    Copy_Name(key, sizeof key, Trimmed(name, Section_Cache_Name_Size - 1));
    if (key[0] != 0 && std::strcmp(key, State.section_cache_name) == 0) {
        std::copy_n(State.section_cache_values, Library_Value_Count, values);
        std::memcpy(trailer, State.section_cache_trailer, sizeof State.section_cache_trailer);
        return State.section_cache_result;
    }
    int result = 0;
    if (Is_Profile_Manager_Installed() == 1) {
        const DATABASE_PROFILE* record = Find_Database_Profile(key);
        if (record == nullptr) {
            Set_Not_Found(values, trailer);
        } else {
            Database_to_Library_Form(*record, values);
            std::snprintf(trailer, Library_Trailer_Size + 1, "%s", "0   ");
            result = Section_Profile_in_Database;
        }
    } else {
        std::FILE* file = std::fopen(Data_File_Path(Profile_Library_File).c_str(), "rb");
        if (file != nullptr) {
            char cut[Section_Cache_Name_Size];
            // Search_Profil_File cuts its argument at the first blank; the copy keeps key whole
            // for the cache entry below.
            std::memcpy(cut, key, sizeof cut);
            result =
                Search_Profil_File(cut, file, Count_Profile_File_Records(file, Library_Record_Size), values, trailer);
            std::fclose(file);
        }
    }
    if (result <= 0) {
        // A miss is not cached and also drops the previous entry.
        State.section_cache_name[0] = 0;
        return 0;
    }
    std::memcpy(State.section_cache_name, key, sizeof key);
    std::copy_n(values, Library_Value_Count, State.section_cache_values);
    std::memcpy(State.section_cache_trailer, trailer, sizeof State.section_cache_trailer);
    State.section_cache_result = result;
    return result;
}

} // namespace

// Tries the name as given, then once more without blanks, so "HE 200B" is also sought as "HE200B".
// The second attempt overwrites the outputs of the first.
int Look_Up_Section_Profile(const char* name, float values[Library_Value_Count], char trailer[Library_Trailer_Size + 1])
{
    const int result = Look_Up_Section_Profile_Named(name, values, trailer);
    if (result > 0 || name == nullptr || std::strchr(name, ' ') == nullptr) {
        return result;
    }
    // The profile check writes HE names as "HE 200B" (from "HEB 200"); the library and the database spell them
    // without the blank.
    std::string compact(name);
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    return compact.empty() ? result : Look_Up_Section_Profile_Named(compact.c_str(), values, trailer);
}

// The database letter decides if there is a record with a known shape; otherwise the first one or
// two characters of the name do. These are read untrimmed, so a leading blank leads to
// SHAPE_CLASS_NONE.
int Get_Profile_Shape_Class(const char* name)
{
    if (name == nullptr)
        return SHAPE_CLASS_NONE;
    if (Is_Profile_Manager_Installed() == 1) {
        if (const DATABASE_PROFILE* record = Find_Database_Profile(Trimmed(name, 35).c_str())) {
            switch (record->shape) {
            case 'D':
                return SHAPE_CLASS_DOUBLE_TEE;
            case 'F':
                return SHAPE_CLASS_FLAT;
            case 'K':
                return SHAPE_CLASS_CHS;
            case 'L':
                return SHAPE_CLASS_ANGLE;
            case 'O':
                return SHAPE_CLASS_ROUND_BAR;
            case 'R':
                return SHAPE_CLASS_RHS;
            case 'T':
                return SHAPE_CLASS_TEE;
            case 'U':
                return SHAPE_CLASS_CHANNEL;
            case 'Z':
                return SHAPE_CLASS_ZED;
            default:
                break;
            }
        }
    }
    constexpr char One_Half = char(0xAB); // '½' in code page 850
    const char first = Upper(name[0]);
    // The second character is read only if the first is not the terminator, which keeps an empty
    // name within its buffer.
    const char second = first != 0 ? Upper(name[1]) : 0;
    switch (first) {
    case '1':
    case 'T':
    case One_Half:
        return SHAPE_CLASS_TEE;
    case 'C':
    case 'U':
        return SHAPE_CLASS_CHANNEL;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W':
        return SHAPE_CLASS_DOUBLE_TEE;
    case 'F':
        return SHAPE_CLASS_FLAT;
    case 'L':
        return SHAPE_CLASS_ANGLE;
    case 'M':
        return SHAPE_CLASS_RHS;
    case 'Q':
        return second == 'R' ? SHAPE_CLASS_RHS : SHAPE_CLASS_NONE;
    case 'R':
        // "RR" is a rectangular tube, any other R name a circular one; a Q name needs the second R
        // to be recognised at all.
        return second == 'R' ? SHAPE_CLASS_RHS : SHAPE_CLASS_CHS;
    case 'Z':
        return SHAPE_CLASS_ZED;
    default:
        return SHAPE_CLASS_NONE;
    }
}

int Get_Descriptor_Shape_of_Profile_Name(const char* name)
{
    // Classes 1 to 13 map to the descriptor shapes 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12.
    constexpr int Shape_of_Class[] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const int shape_class = Get_Profile_Shape_Class(name);
    // Classes count from 1 and the table from 0: class 2 reads entry 1 and gives shape 3, class 4
    // gives 1. A class outside the table gives −1.
    if (shape_class < 1 || shape_class > int(std::size(Shape_of_Class)))
        return -1;
    return Shape_of_Class[shape_class - 1];
}
