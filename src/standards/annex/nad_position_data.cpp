/*
 * Stores the name of a position's national annex in its data file and makes the named annex
 * current again on loading. Loading looks for the old section first and for the new one after it;
 * a name found in either goes through Set_NAD_of_Data, which falls back to the German annex when
 * the name is not there. Two function pointers are shared by the loading calls: once installed,
 * they take the place of the plain messages and may answer with the result of another choice. The
 * remaining functions keep annex versions in host variables and use groups of check codes to
 * decide which parameter tables are printed.
 */
#include "standards/annex/nad_position_data.h"

#include "base/text_stream.h"
#include "base/timing.h"
#include "exchange/quoted_strings.h"
#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "standards/annex/nad_ec0_output.h"
#include "standards/annex/nad_ec2_output.h"
#include "standards/annex/nad_ec3_output.h"
#include "standards/annex/nad_ec5_output.h"
#include "standards/annex/nad_ec6_ec9_output.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_old_list.h"
#include "standards/annex/nad_record.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>

namespace {

// The writer and the reader share this constant; changing it would leave the sections of existing
// data files unfound.
constexpr const char* Section_Keyword = "ACTIV_NADNAME";
constexpr const char* Old_Section_Keyword = "ACTIV_NAD_EC2";
constexpr const char* Local_Name = "lokale Definitionen";
/// The name read from the section keeps at most this many characters.
constexpr int Section_Name_Limit = 58;
/// Eurocodes with a host variable, and the largest version it takes.
constexpr unsigned Version_Variable_Count = 10;
constexpr unsigned Version_Max = 99;
// Two characters are enough for Version_Max; this limit must grow together with it.
constexpr std::size_t Version_Text_Limit = 2;

MISSING_NAD_SHEET Missing_NAD_Sheet = nullptr;
UNREADABLE_NAD_QUESTION Unreadable_NAD_Question = nullptr;

/// A user annex whose file could not be read: the installed question, which may let the user choose another
/// annex, or else the message. Answers what the question answers, else 0.
int Tell_Unreadable_Annex()
{
    // No recorded failure means that the annex was read, and the answer is then 0.
    const NAD_LOAD_FAILURE* failure = NAD_Load_Failure();
    if (failure == nullptr) {
        return 0;
    }
    if (Unreadable_NAD_Question != nullptr) {
        return Unreadable_NAD_Question(failure->Name.c_str(), failure->Reason.c_str());
    }
    Report_NAD_Load_Failure();
    return 0;
}

// Must run after the switch, because the message names the annex that is current at that moment as
// the replacement.
void Warn_Annex_Missing(const std::string& requested)
{
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Das mit dem Programm verknüpfte NAD");
    Fill_Message(requested.c_str());
    Fill_Message("kann nicht gefunden werden.");
    Fill_Message("Um die Stabilität des Programms zu");
    Fill_Message("gewährleisten, wird auf das NAD");
    Fill_Message(Current_NAD_Name());
    Fill_Message("umgeschaltet.");
    Fill_Message("Ohne seine Werte gilt kein Nachweis.");
    Draw_Message();
}

/// Adds up the program's answers over the check codes of a group.
int Count_Used_Checks(std::span<const int> codes)
{
    int used = 0;
    for ([[maybe_unused]] const int code : codes) {
        used += Is_Always_True();
    }
    return used;
}

} // namespace

int Write_NAD_of_Data(std::FILE* stream)
{
    if (stream == nullptr) {
        return 1;
    }
    // The name is taken from the current annex, so one has to be chosen before anything is
    // written.
    Ensure_NAD_Chosen();
    if (std::fprintf(stream, "\n\n%s\n", Section_Keyword) < 0) {
        return 1;
    }
    if (Write_Quoted_String(stream, Current_NAD_Name()) != 0) {
        return 1;
    }
    return std::fputc('\n', stream) == EOF ? 1 : 0;
}

int Save_NAD_with_Data(std::FILE* stream, [[maybe_unused]] int unused)
{
    return Write_NAD_of_Data(stream);
}

int Read_NAD_of_Data(std::FILE* stream)
{
    char name[Quoted_String_Buffer_Size] = {};
    // The conditions depend on their order: a null stream is never searched, and the quoted name
    // is read from where the keyword search left the stream.
    if (stream != nullptr && Find_Keyword_in_File(Section_Keyword, stream, nullptr) == 1 &&
        Read_Quoted_String(stream, name) > 0) {
        // Cuts a name of 60 characters to its first 58; a shorter name already ends earlier and
        // stays as it is.
        name[Section_Name_Limit] = '\0';
        return Set_NAD_of_Data(name);
    }
    // Without a section no annex was asked for, so the German one is activated directly and not
    // noted as a replacement for a missing one.
    Load_NAD_List();
    Set_Current_NAD_Name(NAD_Name_Germany);
    return Activate_NAD();
}

int Set_NAD_of_Data(const char* name)
{
    Load_NAD_List();
    Set_Current_NAD_Name(nullptr);
    if (name == nullptr) {
        Set_Current_NAD_Name(NAD_Name_Germany);
        return Activate_NAD();
    }
    const bool local = std::strcmp(name, Local_Name) == 0;
    // The text is needed after the activation, while the caller's pointer may lead into annex
    // state, as Old_NAD_Name does in Read_NAD_Section_of_Data. The copy keeps the comparison and
    // the warning independent of it.
    const std::string requested = name;
    Set_Current_NAD_Name(local ? NAD_Name_Germany : name);
    Activate_NAD_Quietly();
    // The current name after the activation shows whether the requested annex was found: a
    // different name means that another one took its place. The local name has to be excepted,
    // since it was replaced by the German one above and would never compare equal.
    if (local || requested == Current_NAD_Name()) {
        return Tell_Unreadable_Annex();
    }
    // The position was designed with values that are not here: the German ones serve the editor, and no verdict
    // holds until the user chooses an annex (the sheet's choice activates it, which clears the failure).
    Note_Missing_NAD(requested.c_str());
    if (Missing_NAD_Sheet != nullptr) {
        return Missing_NAD_Sheet(requested.c_str(), Current_NAD_Name());
    }
    Warn_Annex_Missing(requested);
    return 0;
}

void Install_Missing_NAD_Sheet(MISSING_NAD_SHEET sheet)
{
    Missing_NAD_Sheet = sheet;
}

void Install_Unreadable_NAD_Question(UNREADABLE_NAD_QUESTION question)
{
    Unreadable_NAD_Question = question;
}

int Read_Old_NAD_of_Data(std::FILE* stream)
{
    Load_Old_NAD_List();
    // The answer 0 tells Read_NAD_Section_of_Data to go on with the new section.
    if (stream == nullptr || Find_Keyword_in_File(Old_Section_Keyword, stream, nullptr) != 1) {
        return 0;
    }
    return Read_Old_NAD_Entry_of_Data(stream);
}

const char* Old_NAD_Name()
{
    return Current_Old_NAD_Name();
}

int Read_NAD_Section_of_Data(std::FILE* stream)
{
    // An old section wins over a new one in the same file. After a failed search the new section
    // is looked for on the same stream.
    if (Read_Old_NAD_of_Data(stream) != 0) {
        return Set_NAD_of_Data(Old_NAD_Name());
    }
    return Read_NAD_of_Data(stream);
}

void Init_NAD() {}

int Set_NAD_Version_Env(unsigned eurocode, unsigned version)
{
    // Eurocode 9 with version 99 is still accepted; 10 or 100 gives 0 and sets no variable.
    if (eurocode >= Version_Variable_Count || version > Version_Max) {
        return 0;
    }
    char name[32];
    char value[8];
    // Get_NAD_Version_Env builds the same name, so both formats must change together. Eurocode 3
    // with version 5 sets "NVO_EC3_NAD_Version" to "5".
    std::snprintf(name, sizeof(name), "NVO_EC%u_NAD_Version", eurocode);
    std::snprintf(value, sizeof(value), "%u", version);
    NVOSetEnv(name, value, 1);
    return 1;
}

int Get_NAD_Version_Env(unsigned eurocode)
{
    if (eurocode >= Version_Variable_Count) {
        return 0;
    }
    char name[32];
    std::snprintf(name, sizeof(name), "NVO_EC%u_NAD_Version", eurocode);
    const char* value = NVOGetEnv(name);
    int version = 0;
    // The null test must come before strlen. "12" gives 12, while "100" is too long and gives 0,
    // the same answer as for a variable that is not set.
    if (value == nullptr || std::strlen(value) > Version_Text_Limit || std::sscanf(value, "%d", &version) != 1) {
        return 0;
    }
    return version;
}

void Set_All_NAD_Version_Env(unsigned version)
{
    if (version > Version_Max) {
        return;
    }
    for (unsigned n = 0; n < Version_Variable_Count; ++n) {
        Set_NAD_Version_Env(n, version);
    }
}

int Uses_NAD_EC2_Group()
{
    static constexpr int codes[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
    return Count_Used_Checks(codes);
}

int Uses_NAD_EC3_Group()
{
    static constexpr int codes[] = {211, 212, 213, 214};
    return Count_Used_Checks(codes);
}

int Uses_NAD_EC5_Group()
{
    static constexpr int codes[] = {221, 222, 224, 225};
    return Count_Used_Checks(codes);
}

int Uses_NAD_EC6_Group()
{
    return 0; // no check of the program reads the masonry factors
}

int Uses_NAD_EC9_Group()
{
    static constexpr int codes[] = {261, 262};
    return Count_Used_Checks(codes);
}

int Uses_NAD_Extra_Group()
{
    static constexpr int codes[] = {988, 989, 998, 999};
    return Count_Used_Checks(codes);
}

int Print_NAD_EC0_if_Used(std::FILE* file)
{
    // The extra group is not asked here, so it alone does not bring the load factors into the
    // output.
    const bool used = Uses_NAD_EC2_Group() != 0 || Uses_NAD_EC3_Group() != 0 || Uses_NAD_EC5_Group() != 0 ||
                      Uses_NAD_EC6_Group() != 0 || Uses_NAD_EC9_Group() != 0;
    return used ? Print_NAD_EC0_Parameters(file) : 0;
}

void Print_Used_NAD_Parameters(std::FILE* file)
{
    if (Uses_NAD_EC2_Group() != 0) {
        Print_NAD_EC2_Parameters(file);
    }
    if (Uses_NAD_EC3_Group() != 0) {
        Print_NAD_EC3_Parameters(file);
    }
    if (Uses_NAD_EC5_Group() != 0) {
        Print_NAD_EC5_Parameters(file);
    }
    if (Uses_NAD_EC6_Group() != 0) {
        Print_NAD_EC6_Parameters(file);
    }
    if (Uses_NAD_EC9_Group() != 0) {
        Print_NAD_EC9_Parameters(file);
    }
}
