#pragma once
// The sheet on which the user names a file to read or write ("DATEI ÖFFNEN ZUM LESEN" / "... SCHREIBEN").
//
// The sheet itself belongs to the screen layer, which installs it; this module keeps the name last used (for the
// whole run), opens the file the user named and reports a file that cannot be opened. Without a screen no sheet is
// installed and no file can be chosen.

#include <cstddef>
#include <cstdio>

constexpr int File_Sheet_Read = 0;
constexpr int File_Sheet_Write = 1;

/// The installed sheet: shows the name (a text of capacity bytes, padded with blanks) for editing, lets the user
/// browse for a file, and returns true with the edited name on OK, false when the user broke off.
using FILE_SHEET = bool (*)(int write, char* name, std::size_t capacity);
void Set_File_Sheet(FILE_SHEET sheet);

/// Shows the sheet with the name last used; on OK opens the named file (the blanks around it cut) with "r", or "w" when
/// write is set. A file that cannot be opened gives the host message "Die Datei: %s kann nicht geöffnet werden." and
/// null; a break, or no sheet, gives null.
std::FILE* Open_File_by_Sheet(int write);
