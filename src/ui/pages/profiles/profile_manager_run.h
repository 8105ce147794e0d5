#pragma once
// The profile manager: a separate program of the desktop with which the user browses the profile database and
// picks a profile. Run_Profile_Manager starts it with the current profile name and the shape letters the page
// accepts, shows a small animated wait box until its window has closed, and reads the chosen name from its answer
// file, the first line of "PROFIL" in the folder TEMP.
//
// Command line of the manager: its path, "TRANSFER", then "DEFAULT=<name>" (blanks as '~') and "FILTER=<letters>"
// when they are set. The manager writes the answer file only when the user chose a profile.

/// The window titles by which the desktop knows the two profile programs.
inline constexpr const char* Profile_Manager_Title = "NVO - Profilmanager 2.0";
inline constexpr const char* Old_Profile_Program_Title = "NVO - Profilmanager";
/// The desktop's older profile program in EXEC, started when the profile manager is not installed.
inline constexpr const char* Old_Profile_Program = "Profilwahl";
/// The answer file in TEMP.
inline constexpr const char* Profile_Manager_Answer_File = "PROFIL";
/// Characters of an answer.
inline constexpr int Profile_Manager_Answer_Size = 100;

/// The name the manager starts on (every blank becomes '~'); null clears it.
void Set_Profile_Manager_Default(const char* name);
/// The shape letters the manager offers ("ZKULTDR" for every type); null clears them.
void Set_Profile_Manager_Filter(const char* letters);

/// Runs the manager and waits for it (wait nonzero). The chosen profile name, valid until the next call, or null
/// when there is none: no choice, EXEC or TEMP unset, the manager already open (a message box says so), or wait 0
/// (the older program is started and not waited for).
const char* Run_Profile_Manager(int wait);
