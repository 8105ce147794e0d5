// Starting the forces selection tool on a component's export and reading its answer.

#include "shell/exchange/forces_selection.h"

#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "shell/exchange/exchange.h"
#include "ui/pages/editor/host_tools.h"
#include "ui/pages/editor/tool_wait_box.h"
#include "ui/pages/end_plate/loads_table.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

/// The component selection's mode for choosing a component whose forces are taken.
constexpr int Component_Selection_for_Forces = 3;
/// The order of the six forces in a set of the tool.
enum IMPORTED_FORCE : int
{
    // The numbers are indexes into a set's values, so IMPORTED_M_Y picks the fifth. The loads
    // import loops from IMPORTED_N to IMPORTED_M_Z and needs them to run without a gap.
    IMPORTED_N = 0,
    IMPORTED_V_Y = 1,
    IMPORTED_V_Z = 2,
    IMPORTED_M_X = 3,
    IMPORTED_M_Y = 4,
    IMPORTED_M_Z = 5,
};

// Copy of the component chosen last, kept between imports. Choose_Component sets it and hands out
// pointers to it, so a later choice changes what those pointers show.
std::optional<COMPONENT_CHOICE> Last_Component;

/// A text field of the component choice without its trailing blanks.
std::string Trimmed_Text(const char* text, std::size_t size)
{
    // strnlen stops at the field size, so a field filled to its last byte without a terminator is
    // still read within its bounds.
    std::string s(text, strnlen(text, size));
    const std::size_t last = s.find_last_not_of(' ');
    // For "AB  " the last non-blank is at index 1 and two characters are kept; a field of blanks
    // gives the empty string.
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

void Tell_Tool_Open()
{
    Init_Message();
    Fill_Message("Das NVO-Werkzeug zur Auswahl von Schnittgrößen-");
    Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
}

/// The component whose forces are taken: the one given, the last one again, or a new choice; null on a break.
const COMPONENT_CHOICE* Choose_Component(const COMPONENT_CHOICE* component)
{
    if (component != nullptr) {
        Last_Component = *component;
        return &*Last_Component;
    }
    if (Last_Component.has_value()) {
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(("(" + std::string(Last_Component->Name) + ")").c_str());
        Fill_Message("wie zuvor?");
        // Any other answer goes on to the component selection below.
        if (Answer_is_Yes(ANSWER_YES) == ANSWER_YES) {
            return &*Last_Component;
        }
    }
    const COMPONENT_CHOICE* chosen = Run_Component_Selection(Component_Selection_for_Forces);
    // A break leaves Last_Component as it was, so the next import can still offer it.
    if (chosen == nullptr) {
        return nullptr;
    }
    Last_Component = *chosen;
    return &*Last_Component;
}

/// The component's export file for the tool; for an archived component it is taken out of the archive into TEMP
/// (removed again by the caller). Empty when the archive cannot give it (the user is told).
std::string Export_File_of(const COMPONENT_CHOICE& component, bool& extracted)
{
    extracted = false;
    if (component.Archived == 0) {
        return std::string(component.Path) + ".EX2";
    }
    const char* temp = NVOGetEnv("TEMP");
    if (temp == nullptr ||
        Extract_from_Archive(component.Archive_Path, Archived_Export_Name, temp) != ARCHIVE_EXTRACTED) {
        Init_Message();
        Fill_Message("Die Exportdatei des Bauteils kann nicht aus seinem Archiv");
        Fill_Message("entnommen werden. Es werden keine Schnittgrößen importiert.");
        Draw_Message();
        return std::string();
    }
    // Set only after a successful extraction, because the caller deletes the file when the flag is
    // true; the component's own .EX2 file must not be deleted.
    extracted = true;
    return Get_Exchange_Temp_Path(Archived_Export_Name);
}

using ANSWER_READER = int (*)(std::FILE* answer, int cuts, int max_sets);

// Drops the cut count so that the single-cut reader fits ANSWER_READER and both imports can share
// Import_with_Reader.
int Read_Single_Cut(std::FILE* answer, int, int max_sets)
{
    return Read_Forces_Selection_Answer(answer, max_sets);
}

/// Runs the tool for the component and reads its answer with the reader.
int Import_with_Reader(const COMPONENT_CHOICE* component, int a, int b, int c, int d,
                       const std::vector<std::string>& extra, ANSWER_READER read)
{
    // Clearing first means that each early return below leaves no valid sets from an earlier
    // import.
    Free_Imported_Forces();
    const std::string answer_path = Get_Exchange_Temp_Path(Forces_Selection_Answer_Name);
    // Tested before the choice, so the user is not asked for a component when the answer could not
    // be found anyway.
    if (answer_path.empty()) {
        return 0;
    }
    const COMPONENT_CHOICE* chosen = Choose_Component(component);
    if (chosen == nullptr) {
        return 0;
    }
    bool extracted = false;
    const std::string export_file = Export_File_of(*chosen, extracted);
    if (export_file.empty()) {
        return 0;
    }
    // If the tool ends without writing an answer, the open below then fails and the import gives 0
    // sets.
    std::remove(answer_path.c_str());
    const int ran = Run_Forces_Selection(export_file, a, b, c, d, extra);
    // The extracted copy can go only now, since the tool reads it while it runs; it is removed as
    // well when the tool did not start.
    if (extracted) {
        std::remove(export_file.c_str());
    }
    if (ran == 0) {
        return 0;
    }
    std::FILE* answer = std::fopen(answer_path.c_str(), "r");
    if (answer == nullptr) {
        return 0;
    }
    // a does double duty: the tool gets it as its first number, and the reader refuses an answer
    // with more sets than that. With a = 10, an answer of 11 sets gives 0, not the first 10.
    const int count = read(answer, static_cast<int>(extra.size()), a);
    std::fclose(answer);
    return count;
}

} // namespace

int Run_Forces_Selection(const std::string& export_file, int a, int b, int c, int d,
                         const std::vector<std::string>& extra)
{
    // The tool is recognised by its window title, and the wait below watches for the same title,
    // so a second instance could not be told from the first.
    if (FindNVOWindow(Forces_Selection_Window, Forces_Selection_Window_Length) != 0) {
        Tell_Tool_Open();
        return 0;
    }
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr || *exec == '\0') {
        return 0;
    }
    SPAWN_REQUEST request;
    request.Mode = SPAWN_NO_WAIT;
    request.Program = std::string(exec) + "\\LastWahl.exe";
    // The program path comes first as the program's own name, then the export file and a to d. For
    // two cuts, the text "2" and the two cut texts follow; without cuts the list ends after d.
    request.Arguments = {request.Program,   export_file,       std::to_string(a),
                         std::to_string(b), std::to_string(c), std::to_string(d)};
    if (!extra.empty()) {
        request.Arguments.push_back(std::to_string(extra.size()));
        request.Arguments.insert(request.Arguments.end(), extra.begin(), extra.end());
    }
    // Flushes every open output stream, so that data still buffered here is in the files before
    // the other program starts.
    std::fflush(nullptr);
    if (Spawn_Program(request) == SPAWN_FAILED) {
        return 0;
    }
    // The program was started without waiting, so this call is what holds the import back until
    // the answer can be read.
    Run_Tool_Wait_Box("Bitte wählen Sie Schnittgrößen aus", Forces_Selection_Window, Forces_Selection_Window_Length);
    return 1;
}

int Import_Forces_from_Component(const COMPONENT_CHOICE* component, int a, int b, int c, int d)
{
    return Import_with_Reader(component, a, b, c, d, {}, Read_Single_Cut);
}

// The null component makes Choose_Component offer the last one again or open the selection.
int Import_Forces_from_Chosen_Component(int a, int b, int c, int d)
{
    return Import_Forces_from_Component(nullptr, a, b, c, d);
}

// The number of cuts goes to the tool and also to Read_Multi_Cut_Answer, which refuses an answer
// for a different number of cuts.
int Import_BeamCutMultiResults0(const COMPONENT_CHOICE* component, int a, int b, int c, int d,
                                const std::vector<std::string>& cuts)
{
    if (cuts.size() > static_cast<std::size_t>(Max_Multi_Cuts)) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", static_cast<int>(cuts.size()));
        Free_Imported_Forces();
        return 0;
    }
    if (cuts.empty()) {
        return 0;
    }
    return Import_with_Reader(component, a, b, c, d, cuts, Read_Multi_Cut_Answer);
}

// The text belongs to Last_Component, so use it before the next choice of a component.
const char* Get_Last_Component_Path()
{
    return Last_Component.has_value() ? Last_Component->Path : nullptr;
}

// Runs the single-cut import, copies the result from the shared list into sets and then empties
// that list. On failure sets stays empty, except that a null sets is refused before the tool
// starts.
int Import_Forces_of_Component_for_Loads(const COMPONENT_CHOICE& component, int max_sets, COMPONENT_FORCE_SETS* sets)
{
    // The numbers behind the set limit are the tool's own (its selection mode, 0x103F, 1 and 0x3A).
    constexpr int Tool_Mode = 4159, Tool_Cut_Count = 1, Tool_Columns = 58;
    if (sets == nullptr) {
        return 0;
    }
    *sets = COMPONENT_FORCE_SETS{};
    const int count = Import_Forces_from_Component(&component, max_sets, Tool_Mode, Tool_Cut_Count, Tool_Columns);
    const int values = Get_Imported_Values_per_Set();
    // Fewer than Forces_per_Cut values would make the copy loop below read past the end of the
    // buffer.
    if (count <= 0 || values < Forces_per_Cut) {
        Free_Imported_Forces();
        return 0;
    }
    // A positive count proves that Choose_Component has filled Last_Component, so it can be
    // dereferenced here.
    sets->Component_Name = Trimmed_Text(Last_Component->Name, sizeof Last_Component->Name);
    sets->Last_Action = Trimmed_Text(Last_Component->Last_Action, sizeof Last_Component->Last_Action);
    // The text belongs to the first imported set and is gone after Free_Imported_Forces, so it is
    // taken before that call.
    const char* control_point = Get_Imported_Force_Info(0);
    sets->Control_Point = control_point != nullptr ? control_point : "";
    // Sized for a whole set, because Get_Imported_Force_Values copies all its values. With 12
    // values per set the buffer holds 12, though only the first six are used.
    std::vector<float> buffer(static_cast<std::size_t>(values));
    for (int i = 0; i < count; ++i) {
        Get_Imported_Force_Values(i, buffer.data());
        std::array<double, Forces_per_Cut> set{};
        for (int k = IMPORTED_N; k <= IMPORTED_M_Z; ++k) {
            set[static_cast<std::size_t>(k)] = buffer[static_cast<std::size_t>(k)];
        }
        sets->Sets.push_back(set);
    }
    Free_Imported_Forces();
    return count;
}

// Opens the selection directly and passes on a given component, so the question about taking the
// last one again does not come up. A break leaves sets empty.
int Import_Component_Forces_for_Loads(int max_sets, COMPONENT_FORCE_SETS* sets)
{
    if (sets == nullptr) {
        return 0;
    }
    *sets = COMPONENT_FORCE_SETS{};
    const COMPONENT_CHOICE* chosen = Run_Component_Selection(Component_Selection_for_Forces);
    return chosen != nullptr ? Import_Forces_of_Component_for_Loads(*chosen, max_sets, sets) : 0;
}
