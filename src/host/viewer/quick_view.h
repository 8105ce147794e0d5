#pragma once
// The output list on the screen and on paper: Quick_OLI_View shows the typeset pages of a
// list (or a plot file) in the page viewer; Quick_OLI_Print writes them as a PDF file beside
// the list and tells the user where.

#include <string>
#include <string_view>

/// The viewer's title for the file at `path` holding `bytes`: "Druckliste NAME" for a list, "Plan TITLE (NAME)"
/// for a plot file with its drawing's title; the component key (the last part of a path) and " - " before it.
std::string Viewer_Window_Title(const char* component_key, const std::string& path, std::string_view bytes);

/// The PDF written for a list: the list's path with its extension replaced by ".pdf".
std::string PDF_Path_for_List(const std::string& list_path);

/// Shows the list at `list_path` in a window until the user closes it. The component key
/// names the program in the window's title. Answers 1 when shown; 0 when no screen is open
/// or the file cannot be read (the user is told why).
int Quick_OLI_View(const char* component_key, const char* list_path);

/// Writes the list's PDF beside it and tells the user its path (a message box). Answers 1
/// when a PDF was written, also one with damaged parts marked; 0 otherwise.
int Quick_OLI_Print(const char* component_key, const char* list_path);

/// The same without the message box: answers the message for the user (code page 850) and
/// sets *written.
std::string Write_List_PDF_Beside(const std::string& list_path, bool* written);
