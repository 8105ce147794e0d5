#pragma once
// The desktop's current object: the component whose module is running. Code shared with
// sibling programs asks it which application it serves, and the export header names the
// exporting component by it.
//
// The desktop starts this module alone, as application 164. What else it knows of the
// component (names, versions, its data folder) the module's start-up hands over with
// Set_Current_Object; what was never set answers null.

#include <string>

constexpr int Module_Application_Number = 164;

struct CURRENT_OBJECT
{
    int Application_Number = Module_Application_Number;
    int Object_Id = 0;
    std::string Filer_Name;        ///< the project's filer (folder) name
    std::string Basic_Name;        ///< the component's base name
    std::string Suffix_Name;       ///< the component's suffix name
    std::string Program_Name;      ///< the module's program name
    std::string Program_String;    ///< the module's title
    std::string Version_String;    ///< the module's version
    std::string Private_Data_Path; ///< the module's data folder; empty: "DATA"
};

/// Replaces the current object (start-up; tests).
void Set_Current_Object(const CURRENT_OBJECT& object);
/// The current object as set, with nothing set the defaults above.
const CURRENT_OBJECT& Get_Current_Object();

int CurOb_Application_Number();
int CurOb_Object_Id();
/// The texts: the value set, or null when it is empty.
const char* CurOb_Filername();
const char* CurOb_Basicname();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();
/// The module's data folder (help files, pictures): the path set, else the value of
/// the variable "DATA", else null.
const char* CurOb_Privat_Datapath();
