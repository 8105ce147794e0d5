#pragma once
// The program folder's own profile manager: a window over the shipped profile database with a list by profile
// family, a filter on the name that the list follows as it is typed, the main dimensions and a drawing of the profile
// chosen. "Übernehmen" writes the chosen name as the first line of the answer file "PROFIL" in TEMP, which the profile
// block reads; "abbrechen" writes nothing.
//
// Command line: PROGRAM TRANSFER [DEFAULT=<name, blanks as '~'>] [FILTER=<shape letters>]. The filter keeps the
// profiles whose database shape letter it holds (D double tee, U channel, T tee, L angle, R rectangular hollow,
// K circular hollow, Z zed); without it every profile is offered.

#include <span>
#include <string>
#include <vector>

struct DATABASE_PROFILE;

struct PROFILE_MANAGER_REQUEST
{
    bool transfer = false;    ///< "TRANSFER": the choice goes into the answer file
    std::string default_name; ///< the profile shown first, blanks restored
    std::string filter;       ///< shape letters; empty: every shape
};

/// The request of the command line (the program's path first).
PROFILE_MANAGER_REQUEST Parse_Profile_Manager_Arguments(std::span<const char* const> arguments);

/// The family a profile name belongs to in the manager's list: the letters before its first number, with the
/// grade letter of wide-flange beams ("HE A") and the finish of hollow sections ("(w)" hot, "(k)" cold); angles
/// split into equal and unequal legs.
std::string Profile_Family_of(const std::string& name);

/// The families of the database profiles that pass the filter, in database order of their first profile.
std::vector<std::string> Profile_Families(const std::string& filter);
/// The profiles of one family whose name holds the text (without regard to case), by size: height, width, web
/// and flange thickness.
std::vector<const DATABASE_PROFILE*> Family_Profiles(const std::string& family, const std::string& filter,
                                                     const std::string& name_part);

/// Results of Run_Profile_Manager_Window.
enum PROFILE_MANAGER_RESULT : int
{
    PROFILE_MANAGER_CHOSEN = 0,
    PROFILE_MANAGER_CANCELLED = 1,
    PROFILE_MANAGER_NO_ANSWER_FILE = 2, ///< chosen, but the answer file could not be written
};

/// The window's size in pixels; the program opens a screen of this size for it.
constexpr int Profile_Manager_Window_Width = 720, Profile_Manager_Window_Height = 540;

/// Runs the window on the screen already open, in its middle; writes the answer file when the user takes a profile and
/// the request asks for a transfer. The answer file is never written over the shipped profile library.
int Run_Profile_Manager_Window(const PROFILE_MANAGER_REQUEST& request);
