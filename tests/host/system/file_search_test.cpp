/*
 * Matches names against DOS wildcards, then searches real folders with them through a find record.
 * A search opens with the first call, moves on with DOSFindNext while the answer is FIND_FOUND,
 * and ends with DOSFindClose. Results come back in byte order, and files and folders can be asked
 * for apart.
 */
#include "host/system/file_search.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using test_support::SCRATCH_DIR;
using test_support::Write_File;
using Names = std::vector<std::string>;

namespace {

// Runs one whole search and copies each name into a string before the next step changes the
// record. The close is reached even when nothing was found.
Names Find_All(const std::string& pattern, int kinds)
{
    Names names;
    DOS_FIND_RECORD found;
    if (DOSFindFirst(pattern.c_str(), kinds, &found) == FIND_FOUND) {
        do {
            names.emplace_back(found.Name);
        } while (DOSFindNext(&found) == FIND_FOUND);
    }
    DOSFindClose(&found);
    return names;
}

} // namespace

TEST(File_Search, WildcardNames)
{
    struct CASE
    {
        const char* Pattern;
        const char* Name;
        bool Matches;
    };
    // The pattern "*.*" also takes names without a dot, a star may stand for nothing (APP.DEF),
    // and a question mark needs exactly one character, so POS_01.INP fails.
    const CASE cases[] = {
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"APP*.DEF", "app164.def", true},
        {"APP*.DEF", "APP.DEF", true},
        {"APP*.DEF", "APP164.DEFX", false},
        {"POS?_01.INP", "POS1_01.INP", true},
        {"POS?_01.INP", "POS_01.INP", false},
        {"*_TMP.XPR", "Halle 3_01_TMP.XPR", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"", "", true},
        {"x", "", false},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Match_Wildcard_Name(c.Pattern, c.Name), c.Matches) << c.Pattern << " / " << c.Name;
    }
}

TEST(File_Search, FilesAndFoldersAreFoundApartInByteOrder)
{
    SCRATCH_DIR scratch;
    std::filesystem::create_directories(scratch.Path() / "Exec" / "K7-EC3NO");
    std::filesystem::create_directories(scratch.Path() / "Exec" / "Stahl");
    Write_File(scratch.Path() / "Exec" / "K7-EC3NO" / "APP164.DEF", "#NADS 1\n");
    Write_File(scratch.Path() / "Exec" / "K7-EC3NO" / "app12.def", "#NADS 1\n");
    Write_File(scratch.Path() / "Exec" / "K7-EC3NO" / "README", "");
    Write_File(scratch.Path() / "Exec" / "VERSION", "");
    // The folder on disk is "Exec"; the searches below must find it by a name in capitals.
    const std::string exec = scratch.Path().string() + "\\EXEC";

    EXPECT_EQ(Find_All(exec + "\\*.*", FIND_DIRECTORIES), (Names{"K7-EC3NO", "Stahl"}));
    EXPECT_EQ(Find_All(exec + "\\*.*", FIND_FILES), (Names{"VERSION"}));
    EXPECT_EQ(Find_All(exec + "\\*.*", FIND_ANY), (Names{"K7-EC3NO", "Stahl", "VERSION"}));
    // Byte order puts "A" (0x41) before "a" (0x61), so APP164.DEF comes first; an order blind to
    // case would start with app12.def.
    EXPECT_EQ(Find_All(exec + "\\k7-ec3no\\APP*.DEF", FIND_FILES), (Names{"APP164.DEF", "app12.def"}));
    EXPECT_TRUE(Find_All(exec + "\\Missing\\*.*", FIND_ANY).empty());

    DOS_FIND_RECORD found;
    ASSERT_EQ(DOSFindFirstDirectory((exec + "\\*.*").c_str(), &found), FIND_FOUND);
    EXPECT_TRUE(found.Is_Directory);
    DOSFindClose(&found);
    // Closing clears the name, and a closed record answers FIND_NONE instead of going on with the
    // old search.
    EXPECT_EQ(found.Name, nullptr);
    EXPECT_EQ(DOSFindNext(&found), FIND_NONE);
    EXPECT_EQ(DOSFindFirstFile(nullptr, &found), FIND_NONE);
}
