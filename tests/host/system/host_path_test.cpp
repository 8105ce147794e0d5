/*
 * Turns paths written with backslashes and in any case into the names present on disk. The path is
 * followed part by part: a part that exists takes its stored spelling, and what is missing stays
 * as written. The tests build small folder trees and compare whole strings, so separators count
 * too.
 */
#include "host/system/host_path.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

using test_support::SCRATCH_DIR;
using test_support::Write_File;

TEST(Host_Path, BackslashesBecomeSlashesAndCaseIsFound)
{
    SCRATCH_DIR scratch;
    std::filesystem::create_directories(scratch.Path() / "Projekt Halle 3" / "Positionen");
    Write_File(scratch.Path() / "Projekt Halle 3" / "Positionen" / "POS1_01.inp", "x");
    const std::string root = scratch.Path().string();

    EXPECT_EQ(Resolve_Host_Path(root + "\\projekt halle 3\\POSITIONEN\\pos1_01.INP"),
              root + "/Projekt Halle 3/Positionen/POS1_01.inp");
    // Written exactly: unchanged.
    EXPECT_EQ(Resolve_Host_Path(root + "/Projekt Halle 3/Positionen/POS1_01.inp"),
              root + "/Projekt Halle 3/Positionen/POS1_01.inp");
}

TEST(Host_Path, MissingPartsStayAsWrittenBehindTheFoundFolders)
{
    SCRATCH_DIR scratch;
    std::filesystem::create_directories(scratch.Path() / "Temp");
    const std::string root = scratch.Path().string();

    // "TEMP" is found as "Temp"; "Neu" does not exist, so it and the file name behind it keep
    // their spelling and only the separators change.
    EXPECT_EQ(Resolve_Host_Path(root + "\\TEMP\\Neu\\AAAA.EX2"), root + "/Temp/Neu/AAAA.EX2");
    // The closing slash is kept.
    EXPECT_EQ(Resolve_Host_Path(root + "/temp/"), root + "/Temp/");
    EXPECT_EQ(Resolve_Host_Path(""), "");
}

TEST(Host_Path, ExactNameWinsOverCaseMatchAndOtherBytesMustBeEqual)
{
    SCRATCH_DIR scratch;
    Write_File(scratch.Path() / "Profil", "a");
    Write_File(scratch.Path() / "PROFIL", "b");
    Write_File(scratch.Path() / "\x84nderung.txt", "c"); // code page 850 "ä"
    const std::string root = scratch.Path().string();

    EXPECT_EQ(Resolve_Host_Path(root + "/Profil"), root + "/Profil");
    // "PROFIL" and "Profil" both match; they first differ at the second letter, where "R" (0x52)
    // sorts before "r" (0x72).
    EXPECT_EQ(Resolve_Host_Path(root + "/profil"), root + "/PROFIL"); // first in byte order
    // Only ASCII letters fold: 0x8E (code page 850 "Ä") does not find 0x84.
    EXPECT_EQ(Resolve_Host_Path(root + "/\x8E"
                                       "NDERUNG.TXT"),
              root + "/\x8E"
                     "NDERUNG.TXT");
    // Here the first byte is equal and the remaining letters are ASCII, so the stored lower-case
    // name is found.
    EXPECT_EQ(Resolve_Host_Path(root + "/\x84"
                                       "NDERUNG.TXT"),
              root + "/\x84nderung.txt");
}

TEST(Host_Path, LongPathsPassWhole)
{
    SCRATCH_DIR scratch;
    // Three parts of 200 letters give a path of more than 600 characters, while each part stays
    // within the usual 255-byte limit for one name. Nothing of it exists, so it must come back
    // unchanged and uncut.
    const std::string part(200, 'a');
    const std::string written = scratch.Path().string() + "/" + part + "/" + part + "/" + part + "/x.inp";
    EXPECT_EQ(Resolve_Host_Path(written), written);
}
