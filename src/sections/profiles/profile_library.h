#pragma once
// Rolled profiles by name ("IPE200", "HE280A", "L 150 X 100 X 10"). Two shipped files in the folder DATA serve:
// the profile database "ProfilData.bin" of the profile manager and the older profile library "PROFIL"
// (layouts in library_records.h). The profile manager counts as installed when its program (Stabkat) is in EXEC
// or its database is shipped in DATA; the first Init_Profile_Manager_Link of a run then decides for the whole run
// that every lookup goes to the database. Each file is read once a run and kept in memory; nothing here writes.

#include "sections/profiles/library_records.h"
#include "sections/profiles/steel_profile.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* Profile_Library_File = "PROFIL";
inline constexpr const char* Profile_Database_File = "ProfilData.bin";
inline constexpr const char* Profile_Manager_Program = "Stabkat";

/// Characters of the name of a LIBRARY_PROFILE.
inline constexpr int Library_Profile_Name_Size = 19;
/// Values of a LIBRARY_PROFILE: f0..f26.
inline constexpr int Library_Profile_Value_Count = 27;
/// Result of Look_Up_Section_Profile for a hit in the database.
inline constexpr int Section_Profile_in_Database = 65536;

/// The library profile of the latest lookup (one instance, Cur_Library_Profile).
struct LIBRARY_PROFILE
{
    char shape = 0; ///< shape letter D, U, T, L, R, K, Z, E, F, O
    char name[Library_Profile_Name_Size] = {};
    float values[Library_Profile_Value_Count] = {};
};

/// A record of the profile database, kept for the whole run.
struct DATABASE_PROFILE
{
    std::string name;             ///< empty when the record has none
    std::string alternative_name; ///< empty when the record has none
    int shape = 0;                ///< shape letter, 0 for a shape code above 9
    int series = 0;
    int flag_7 = 0, flag_6 = 0, flags_3_5 = 0, flags_0_2 = 0;
    float values[Database_Value_Count] = {}; ///< w12, w13 scaled by 0.1; for "Z" w1 = 2·w1 − w2
};

/// What a caller keeps per profile block.
struct LIBRARY_PROFILE_REF
{
    char name[Profile_Name_Size] = {};
    LIBRARY_PROFILE* library = nullptr;
    const DATABASE_PROFILE* database = nullptr;
};

extern LIBRARY_PROFILE Cur_Library_Profile;

/// 1 when the profile manager and its database serve the run. The first call of a run decides and switches on
/// the extended mode of the thin-walled section. A given ref is cleared.
int Init_Profile_Manager_Link(LIBRARY_PROFILE_REF* ref);
void Enable_Profile_Manager();
int Is_Profile_Manager_Installed();
/// Forgets the decisions and loaded files of the run, as a new run would (tests, a changed DATA folder).
void Reset_Profile_Library_State();

/// Looks the trimmed name up in the library and the database; ref takes the name that was found, blank-padded.
void Look_Up_Library_Profile(LIBRARY_PROFILE_REF* ref, const char* name);
/// True for a name that neither the library nor the database holds: a profile kept by such a name cannot be checked
/// on its library section.
bool Is_Missing_Library_Name(const char* name);
/// Converts the looked-up values into the profile (mm); "???" and zeros when nothing was found.
void Copy_Library_Profile(LIBRARY_PROFILE_REF* ref, STEEL_PROFILE* profile);
/// The first library profile whose name begins with the upper-cased name; null when none.
LIBRARY_PROFILE* Read_Library_Profile(const char* name);
/// 1 when the database has the name; the target then holds its values and its name.
int Copy_Database_to_Library_Profile(const char* name, LIBRARY_PROFILE* target);
/// Every record of the library file in file order (loaded on first use; empty without the file). Here and below, a
/// record with a value that is not finite counts as missing.
const std::vector<LIBRARY_RECORD>& Get_Library_Records();
/// Every record of the profile database in file order (loaded on first use; empty without the file).
const std::vector<std::unique_ptr<DATABASE_PROFILE>>& Get_Database_Profiles();
/// The database record whose name or alternative name equals the name without regard to case, or null.
const DATABASE_PROFILE* Find_Database_Profile(const char* name);
/// A new copy of the database record of that name (or alternative name), read from the file; null when the file
/// cannot be opened or no record matches.
std::unique_ptr<DATABASE_PROFILE> Search_Database_Profile(const char* name);
/// The next whole record of the database file: 1, or 0 at its end or on a short read (the record unchanged).
int Read_Database_Profile_Record(std::FILE* file, DATABASE_PROFILE* record);
/// 1 when the sibling editor's model program is installed under the program folder; tested once a run.
int Is_Editor_Model_Program_Installed();
/// Number of whole records of a file of profiles.
long Count_Profile_File_Records(std::FILE* file, int record_size);
/// Bisection in the open library file over its first record_count records (at most those the file holds): the
/// record number from 1, or 0 (values 0, trailer "ERR"). The name is cut at its first blank in place.
int Search_Profil_File(char* name, std::FILE* file, long record_count, float values[Library_Value_Count],
                       char trailer[Library_Trailer_Size + 1]);
/// 35 values in library form: 65536 from the database, the record number from the library, 0 when not found.
/// Repeats of the same name are answered from a one-entry cache.
int Look_Up_Section_Profile(const char* name, float values[Library_Value_Count],
                            char trailer[Library_Trailer_Size + 1]);

/// Shape classes of names.
enum PROFILE_SHAPE_CLASS : int
{
    SHAPE_CLASS_NONE = 0,
    SHAPE_CLASS_DOUBLE_TEE = 1,
    SHAPE_CLASS_TEE = 2,
    SHAPE_CLASS_CHANNEL = 3,
    SHAPE_CLASS_RHS = 4,
    SHAPE_CLASS_ANGLE = 5,
    SHAPE_CLASS_ZED = 6,
    SHAPE_CLASS_CHS = 7,
    SHAPE_CLASS_FLAT = 11,
    SHAPE_CLASS_ROUND_BAR = 12,
};
int Get_Profile_Shape_Class(const char* name);
/// The parametric section shape of the class of the name (0 double tee, 1 rectangular hollow, 2 channel, 3 tee,
/// 4 angle, 5 zed, 6 round tube ...), -1 for none.
int Get_Descriptor_Shape_of_Profile_Name(const char* name);

/// Shear areas of a database profile by its series: 1 for the series listed, 0 otherwise (outputs 0).
int Calc_Database_Profile_Shear_Areas(const DATABASE_PROFILE* record, double* a1, double* a2, double* a3);

/// Profiles registered for the cross-section library under ids 0x20000 + their number from 1.
inline constexpr int User_Profile_Id_Base = 0x20000;
inline constexpr int User_Profile_Name_Length = 35;
/// The id of the listed profile of that name, or of the profile just appended after its lookup; 0 when unknown.
int Register_User_Profile(const char* name);
/// The id of the listed profile of that name (0 when absent); copies min(count, 35) values, the rest of count 0.
int Get_User_Profile_by_Name(const char* name, float* values, int count, int* shape_class);
/// The id when listed (0 otherwise); the name into a buffer of size bytes, values and class as above.
int Get_User_Profile_by_Id(int id, char* name, int size, float* values, int count, int* shape_class);

/// 1 when Search_Profil_File finds nothing.
int Profil_Search_Failed(char* name, std::FILE* file, long record_count, float values[Library_Value_Count],
                         char trailer[Library_Trailer_Size + 1]);
/// Forms for callers that pass fixed-length texts by reference (not zero-terminated, cut to 35 characters).
void Look_Up_Section_Profile_by_Ref(int* result, float* values, const char* name, int length);
void Register_User_Profile_by_Ref(int* id, const char* name, int length);
void Get_User_Profile_by_Name_by_Ref(int* id, float* values, int* count, int* shape_class, const char* name,
                                     int length);
/// The name comes back in the caller's text, blank-padded to its length.
void Get_User_Profile_by_Id_by_Ref(int* id_out, const int* id, float* values, int* count, int* shape_class, char* name,
                                   int length);
