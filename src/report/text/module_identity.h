#pragma once
// The family's module numbers and suffixes by host application number. This module is application 164, module
// number "14", suffix "NO". Each getter stores two characters, without terminator; "??" for an unknown number.

/// This module's row.
inline constexpr int OLI_MODULE_APPLICATION_NUMBER = 164;

void Get_Application_Suffix(char* out);
void Get_Application_Module_Number(char* out);
/// The same for the family's EN 1992 line (application numbers 125 to 128).
void Get_Sibling_Line_Suffix(char* out);
void Get_Sibling_Line_Module_Number(char* out);
/// True for an application number of the EN 1992 line.
bool Is_Sibling_Line_Application(int application_number);
