#pragma once
// The sheet "DATEI ÖFFNEN ZUM LESEN" / "... SCHREIBEN" on which the user types or browses for
// a file name; installed into the base layer's file opening by Install_File_Name_Sheet.

#include <cstddef>

/// Shows the name (capacity bytes with the zero) for editing: true with the edited name on
/// OK, false when the user broke off.
bool Run_File_Name_Sheet(int write, char* name, std::size_t capacity);
void Install_File_Name_Sheet();
