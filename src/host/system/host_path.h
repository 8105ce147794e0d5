#pragma once
// The one place where a path as the family's files write it becomes a path of this system.

#include <string>
#include <string_view>

/// Turns a path written the way the data files, exchange files and the desktop write it
/// ("C:\\Daten\\POS_01.INP", "%EXEC%\\LastWahl.exe") into a path of this system:
/// - every backslash becomes a slash;
/// - each part that does not exist as written is replaced by the entry of its folder that
///   matches it when ASCII letters are compared without case (every other byte must be
///   equal); an entry of exactly that name always wins, and of several case matches the
///   first in byte order is taken;
/// - the first part that matches nothing, and everything after it, stay as written, so the
///   result also names a file that is about to be created.
/// Paths are opaque bytes: blanks, long names and bytes above 127 pass unchanged, and
/// nothing is trimmed or limited. An empty path stays empty.
std::string Resolve_Host_Path(std::string_view path);
