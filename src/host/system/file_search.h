#pragma once
// Searching a folder for names that match a wildcard pattern, the way the family's
// programs list files ("%EXEC%\\*.*", "...\\APP*.DEF").
//
//     DOS_FIND_RECORD found;
//     if (DOSFindFirstFile(pattern, &found) == 0) {
//         do {
//             use(found.Name);
//         } while (DOSFindNext(&found) == 0);
//     }
//     DOSFindClose(&found);
//
// The pattern is a folder and a last part with '*' (any run of bytes) and '?' (one
// byte); ASCII letters match without case, and a last part ending in ".*" also matches
// names without a dot ("*.*" matches every name). The folder goes through
// Resolve_Host_Path; a pattern without a folder searches the working folder. Names
// come in byte order; "." and ".." are never found.

#include <cstddef>
#include <string>
#include <vector>

/// What a search finds.
enum DOS_FIND_KIND : int
{
    FIND_FILES = 1,       ///< everything that is not a folder
    FIND_DIRECTORIES = 2, ///< folders only
    FIND_ANY = FIND_FILES | FIND_DIRECTORIES,
};

/// Result of the search calls.
enum DOS_FIND_RESULT : int
{
    FIND_FOUND = 0,
    FIND_NONE = -1,
};

/// One search. Name is the first field: the found name (the last part only, without the
/// folder), valid until the next call on the record; null when nothing is found.
struct DOS_FIND_RECORD
{
    const char* Name = nullptr;
    bool Is_Directory = false;      ///< the found name is a folder
    std::vector<std::string> Names; ///< every match, in byte order
    std::vector<bool> Directories;  ///< per match: a folder
    std::size_t Next = 0;           ///< index of the match that DOSFindNext gives
};

/// Starts a search for the given kinds; FIND_FOUND with the first match in the record,
/// else FIND_NONE (also for a null pattern or record, or a folder that cannot be read).
int DOSFindFirst(const char* pattern, int kinds, DOS_FIND_RECORD* record);
/// DOSFindFirst for FIND_FILES.
int DOSFindFirstFile(const char* pattern, DOS_FIND_RECORD* record);
/// DOSFindFirst for FIND_DIRECTORIES.
int DOSFindFirstDirectory(const char* pattern, DOS_FIND_RECORD* record);
/// The next match: FIND_FOUND while there is one, else FIND_NONE.
int DOSFindNext(DOS_FIND_RECORD* record);
/// Ends the search and releases what it holds; a closed record finds nothing.
void DOSFindClose(DOS_FIND_RECORD* record);

/// Whether `name` matches the wildcard `pattern` as the search above matches names.
bool Match_Wildcard_Name(const char* pattern, const char* name);
