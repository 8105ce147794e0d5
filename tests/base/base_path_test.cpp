/*
 * Drives the base path, a process-wide prefix such as scratch/POS7 to which suffixes like _01.INP
 * are appended, and checks the composed names against real files on disk. The fixture sets the
 * prefix into a scratch folder before a test and clears it afterwards, so no test inherits the
 * prefix of another. Temporary files are tried with TEMP redirected into the same folder, where a
 * directory listing proves what was created and removed. The two tests at the end read number
 * files line by line or as a stream of tokens.
 */
#include "base/base_path.h"
#include "base/number_lines.h"
#include "base/temp_files.h"
#include "host/system/environment.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// Files in a folder, by name.
std::vector<std::string> Files_in(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is iterated in no specified order, so the names are sorted before tests compare
    // them with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

/// Points "TEMP" at a folder for the life of the guard.
class TEMP_FOLDER_GUARD
{
  public:
    explicit TEMP_FOLDER_GUARD(const std::string& folder)
    {
        const char* saved = NVOGetEnv("TEMP");
        // Remembers a missing variable apart from an empty one; saved_ is an empty string in both
        // cases.
        was_set_ = saved != nullptr;
        saved_ = was_set_ ? saved : "";
        NVOSetEnv("TEMP", folder.c_str(), 1);
    }
    ~TEMP_FOLDER_GUARD()
    {
        // A variable that did not exist before is removed again instead of being left behind
        // empty.
        if (was_set_) {
            NVOSetEnv("TEMP", saved_.c_str(), 1);
        } else {
            NVOUnsetEnv("TEMP");
        }
    }

  private:
    bool was_set_ = false;
    std::string saved_;
};

class BasePath : public ::testing::Test
{
  protected:
    // With this prefix the suffix "_01.INP" names the file POS7_01.INP directly inside the scratch
    // folder.
    void SetUp() override { Set_Base_Path((scratch.Path() / "POS7").c_str()); }
    void TearDown() override { Set_Base_Path(nullptr); }
    SCRATCH_DIR scratch;
};

TEST_F(BasePath, PrefixAndItsFolder)
{
    EXPECT_EQ(std::string(Get_Base_Dir()), scratch.Path().string());

    struct CASE
    {
        const char* key;
        const char* dir;
    };
    // The folder ends before the last separator, but a drive colon belongs to it: "D:POS7" has no
    // separator and gives "D:".
    for (const CASE& c :
         {CASE{"D:\\PROJ\\POS7", "D:\\PROJ"}, CASE{"D:POS7", "D:"}, CASE{"/proj/a b/POS7", "/proj/a b"}}) {
        Set_Base_Path(c.key);
        EXPECT_STREQ(Get_Base_Path(), c.key);
        EXPECT_STREQ(Get_Base_Dir(), c.dir);
    }

    Set_Base_Path("POS7");
    std::array<char, 4096> cwd{};
    ASSERT_NE(::getcwd(cwd.data(), cwd.size()), nullptr);
    EXPECT_STREQ(Get_Base_Dir(), cwd.data()) << "a bare key lies in the working folder";

    // A prefix that is too long is cut to Base_Path_Limit characters, unlike a composed path,
    // which is refused.
    const std::string long_key(300, 'k');
    Set_Base_Path(long_key.c_str());
    EXPECT_EQ(std::string(Get_Base_Path()), long_key.substr(0, Base_Path_Limit));
    Set_Base_Path(nullptr);
    EXPECT_STREQ(Get_Base_Path(), "");
}

TEST_F(BasePath, ComposedPathsAreRefusedBeyondTheLimit)
{
    Set_Base_Path("ABCDE");
    char small[16];
    // "ABCDE" and "_01.INP" make 12 characters, 13 bytes with the terminator. A capacity of 10
    // leaves the first 9 characters, terminated, in the buffer but answers null; 13 is the
    // smallest capacity that succeeds.
    EXPECT_EQ(Build_Base_Path(small, "_01.INP", 10), nullptr);
    EXPECT_STREQ(small, "ABCDE_01.");
    EXPECT_EQ(Build_Base_Path(small, "_01.INP", 13), small);
    EXPECT_STREQ(small, "ABCDE_01.INP");
    EXPECT_EQ(Build_Base_Path(nullptr, "_01.INP", 13), nullptr);
    EXPECT_STREQ(Make_Base_Path("_01.INP"), "ABCDE_01.INP");

    // A real folder chain, so that only the limit can refuse the path: prefix of 255 characters, name of 7.
    std::filesystem::path folder = scratch.Path();
    // A level adds 41 characters with its separator, so the folder ends up 200 to 240 long and
    // leaves at least 14 of the 255 for the file part of the prefix.
    while (folder.string().size() < 200) {
        folder /= std::string(40, 'd');
    }
    std::filesystem::create_directories(folder);
    const std::string prefix = (folder / std::string(255 - folder.string().size() - 1, 'p')).string();
    ASSERT_EQ(prefix.size(), 255u);
    Set_Base_Path(prefix.c_str());
    // 255 + 7 = 262 characters are refused before the mode "w" can create a file, while 255 + 4 =
    // 259 further down are accepted.
    EXPECT_EQ(Open_Base_File("_01.INP", "w"), nullptr);
    EXPECT_EQ(Make_Base_Path("_01.INP"), nullptr);
    // -1 tells a refused pattern from 0, which means that nothing matched.
    EXPECT_EQ(Remove_Base_Files_Matching("_*.INP"), -1);
    EXPECT_TRUE(Files_in(folder).empty()) << "nothing was created";
    std::FILE* fits = Open_Base_File("_01", "w");
    ASSERT_NE(fits, nullptr) << "259 characters fit";
    std::fclose(fits);
}

TEST_F(BasePath, FileOperationsOnPrefixedNames)
{
    // The results do not share one convention: removal answers 0 for success and 1 for failure,
    // whereas renaming and copying answer 1 for success and 0 for failure.
    EXPECT_EQ(Remove_Base_File("_01.INP"), 1) << "missing";
    EXPECT_EQ(Rename_Base_File("_01.INP", "_02.INP"), 0) << "missing";
    EXPECT_EQ(Test_Base_File_Exists("_01.INP"), 0);

    std::FILE* file = Open_Base_File("_01.INP", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("Daten\n", file);
    std::fclose(file);
    EXPECT_EQ(Test_Base_File_Exists("_01.INP"), 1);
    EXPECT_EQ(Test_Base_File_Exists("_01.inp"), 1) << "found whatever the case of its name";

    EXPECT_EQ(Copy_Base_File("_01.INP", "_01.BAK", 0), 1);
    EXPECT_EQ(Read_File(scratch.File("POS7_01.BAK")), "Daten\n");
    // The last argument set to 1 protects an existing target.
    EXPECT_EQ(Copy_Base_File("_01.INP", "_01.BAK", 1), 0) << "the target exists";
    EXPECT_EQ(Copy_Base_File("_09.INP", "_01.BAK", 0), 0) << "no source";

    EXPECT_EQ(Rename_Base_File("_01.BAK", "_02.INP"), 1);
    EXPECT_EQ(Remove_Base_File("_01.INP"), 0);
    EXPECT_EQ(Files_in(scratch.Path()), std::vector<std::string>{"POS7_02.INP"});
}

TEST_F(BasePath, WildcardRemovalCountsItsMatches)
{
    for (const char* name : {"POS7_01.TMP", "POS7_02.tmp", "POS7_01.INP", "POS8_01.TMP"}) {
        Write_File(scratch.Path() / name, "x");
    }
    // The folder and the link both carry names that fit the pattern, so it is their kind and not
    // their name that must spare them.
    std::filesystem::create_directory(scratch.Path() / "POS7_03.TMP");
    std::filesystem::create_symlink(scratch.Path() / "POS7_01.INP", scratch.Path() / "POS7_04.TMP");

    EXPECT_EQ(Remove_Base_Files_Matching("_*.XYZ"), 0);
    // POS7_01.TMP and POS7_02.tmp make the 2, since case is ignored; POS8_01.TMP fits the wildcard
    // but not the prefix.
    EXPECT_EQ(Remove_Base_Files_Matching("_0?.TMP"), 2) << "folders and links are not removed";
    EXPECT_EQ(Files_in(scratch.Path()),
              (std::vector<std::string>{"POS7_01.INP", "POS7_03.TMP", "POS7_04.TMP", "POS8_01.TMP"}));
}

TEST_F(BasePath, TemporaryFilesAreCreatedExclusivelyAndRemovedOnClose)
{
    // The temporary files now land in the scratch folder, where Files_in can count them.
    const TEMP_FOLDER_GUARD temp(scratch.Path().string());

    std::array<char, Base_Path_Limit + 1> first{};
    std::array<char, Base_Path_Limit + 1> second{};
    ASSERT_EQ(Make_Temp_File_Name(first.data()), first.data());
    ASSERT_EQ(Make_Temp_File_Name(second.data()), second.data());
    EXPECT_NE(std::string(first.data()), std::string(second.data()));
    const std::string name = std::filesystem::path(first.data()).filename().string();
    EXPECT_EQ(name.substr(0, 3), "NVO");
    EXPECT_EQ(name.substr(name.size() - 4), ".TMP");
    EXPECT_TRUE(std::filesystem::exists(first.data())) << "the name stays taken by its file";
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);
    // Making a name leaves a file behind that its caller has to delete. Without these two removals
    // the count of open files below would be 7 instead of 5.
    std::filesystem::remove(first.data());
    std::filesystem::remove(second.data());

    std::vector<std::FILE*> open;
    for (int i = 0; i < Temp_File_Slot_Count; ++i) {
        open.push_back(Open_Temp_File("w+"));
        ASSERT_NE(open.back(), nullptr);
    }
    EXPECT_EQ(Open_Temp_File("w+"), nullptr) << "a sixth while five are open";
    EXPECT_EQ(Files_in(scratch.Path()).size(), 5u);
    // One file gets contents, so that closing is shown to delete written files as well as empty
    // ones.
    std::fputs("x", open[0]);
    for (std::FILE* stream : open) {
        EXPECT_EQ(Close_Temp_File(stream), 1);
    }
    EXPECT_TRUE(Files_in(scratch.Path()).empty());
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
}

TEST(NumberLines, LinesOfNumbers)
{
    SCRATCH_DIR scratch;
    const std::string long_line(300, '7');
    Write_File(scratch.Path() / "numbers.txt",
               "1,5 2\nabc 2\n010 0x10 99999999999\n" + long_line + "\r\n4 5\n6\n7 x 8");
    std::FILE* file = std::fopen(scratch.File("numbers.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);

    double d[2];
    // From "1,5 2" come 1 and 2: the comma is no decimal sign here, and ",5" is dropped with its
    // token.
    EXPECT_EQ(Read_Double_Line(file, d, 2), 1);
    EXPECT_EQ(d[0], 1.0) << "the number stops at the comma and the rest of its token is skipped";
    EXPECT_EQ(d[1], 2.0);
    EXPECT_EQ(Read_Double_Line(file, d, 2), 1);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[1], 0.0) << "a text that is no number ends the line";

    int i[3];
    // The prefixes choose the base: 010 is octal 8 and 0x10 is hexadecimal 16. The value out of
    // range is stored as 0 without failing the line.
    EXPECT_EQ(Read_Int_Line(file, i, 3), 1);
    EXPECT_EQ(i[0], 8);
    EXPECT_EQ(i[1], 16);
    EXPECT_EQ(i[2], 0) << "beyond the int range";

    EXPECT_EQ(Read_Double_Line(file, d, 1), 1) << "an over-long line is read as one line";
    EXPECT_EQ(Read_Int_Line(file, i, 2), 1);
    EXPECT_EQ(i[0], 4) << "and its rest does not come back as a line of its own";
    EXPECT_EQ(i[1], 5);

    // Scanning ignores line ends: 6 and 7 come from two lines, then "x" stops it and the third
    // place is set to 0.
    EXPECT_EQ(Scan_Ints(file, i, 3), 2) << "across the line end, stopping at the token that is no number";
    EXPECT_EQ(i[0], 6);
    EXPECT_EQ(i[1], 7);
    EXPECT_EQ(i[2], 0);
    std::fclose(file);

    EXPECT_EQ(Read_Double_Line(nullptr, d, 2), 0);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(Scan_Doubles(nullptr, d, 2), 0);
}

TEST(NumberLines, ScanDoublesToTheEnd)
{
    SCRATCH_DIR scratch;
    Write_File(scratch.Path() / "numbers.txt", " 1.5\n-2e3 \n");
    std::FILE* file = std::fopen(scratch.File("numbers.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);
    // The 9s make visible that the place without a number is cleared and not just left alone.
    double d[3] = {9, 9, 9};
    EXPECT_EQ(Scan_Doubles(file, d, 3), 2);
    EXPECT_EQ(d[1], -2000.0);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(Read_Double_Line(file, d, 1), 0) << "the failed third value read the white space up to the end";
    std::fclose(file);
}

} // namespace
