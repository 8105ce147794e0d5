/*
 * Copies and removes files in a scratch folder and checks both the answer, 1 or 0, and what is on
 * disk afterwards. Counting the folder's entries shows that neither a finished nor a failed copy
 * leaves an extra file.
 */
#include "host/system/file_copy.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

TEST(File_Copy, CopiesWholeAndReplacesTheTarget)
{
    SCRATCH_DIR scratch;
    // The length is given because the text holds a null byte: 11 letters, CR, LF, the null, two
    // high bytes and the literal's own closing null make 17. A copy that stopped at a null or
    // translated line ends would differ.
    const std::string bytes = std::string("Stirnplatte\r\n\0\xAE\xAF", 17) + std::string(200000, 'x');
    Write_File(scratch.Path() / "Pos 1_01.XPR", bytes);
    Write_File(scratch.Path() / "Pos 1_01_TMP.XPR", "old");

    // The source is written in lower case but stored as "Pos 1_01.XPR". The last argument 0 lets
    // the copy replace the target; 1 keeps an existing one and answers 0.
    EXPECT_EQ(NVOCopyFile(scratch.File("pos 1_01.xpr").c_str(), scratch.File("Pos 1_01_TMP.XPR").c_str(), 0), 1);
    EXPECT_EQ(Read_File(scratch.Path() / "Pos 1_01_TMP.XPR"), bytes);

    // Nothing but the two files is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 2);
}

TEST(File_Copy, KeepsAnExistingTargetWhenAskedAndFailsCleanly)
{
    SCRATCH_DIR scratch;
    Write_File(scratch.Path() / "a", "new");
    Write_File(scratch.Path() / "b", "old");

    EXPECT_EQ(NVOCopyFile(scratch.File("a").c_str(), scratch.File("b").c_str(), 1), 0);
    EXPECT_EQ(Read_File(scratch.Path() / "b"), "old");
    EXPECT_EQ(NVOCopyFile(scratch.File("a").c_str(), scratch.File("c").c_str(), 1), 1);
    EXPECT_EQ(Read_File(scratch.Path() / "c"), "new");

    EXPECT_EQ(NVOCopyFile(scratch.File("missing").c_str(), scratch.File("d").c_str(), 0), 0);
    EXPECT_EQ(NVOCopyFile(scratch.File("a").c_str(), scratch.File("no folder/d").c_str(), 0), 0);
    EXPECT_EQ(NVOCopyFile(scratch.Path().string().c_str(), scratch.File("d").c_str(), 0), 0);
    EXPECT_EQ(NVOCopyFile(nullptr, scratch.File("d").c_str(), 0), 0);
    // Only a, b and c exist: none of the failed copies created d.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 3);
}

TEST(File_Copy, RemoveFindsTheNameWhateverItsCase)
{
    SCRATCH_DIR scratch;
    Write_File(scratch.Path() / "PROFIL", "HEA 200\n");
    EXPECT_EQ(NVORemoveFile((scratch.Path().string() + "\\profil").c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "PROFIL"));
    // The file is already gone, so a second removal answers 0.
    EXPECT_EQ(NVORemoveFile(scratch.File("PROFIL").c_str()), 0);
    EXPECT_EQ(NVORemoveFile(nullptr), 0);
}
