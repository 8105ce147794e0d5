// The PDF on a disk that fills up: every write is checked, the old PDF stays, nothing half written is left, and the
// message names the disk. A limit on the size of the files the writer may make stands for the full disk: the system
// then fails a write as it does on a full disk, without needing a disk of its own.

#include "sample_lists.h"
#include "support/test_paths.h"

#include "host/print/pdf_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Room for the writer: far less than the many-page list needs, far more than the PDF's first objects.
constexpr rlim_t Room_Bytes = 64 * 1024;

/// What the child reports by its exit code.
enum CHILD_RESULT : int
{
    Refused_and_Said_So = 10,
    Written_Anyway = 11,
    Refused_Silently = 12,
    Old_PDF_Lost = 13,
    Left_a_File = 14,
    No_Small_Disk = 15, ///< no disk of its own can be made here (not allowed to mount)
};

enum class TOO_LITTLE_ROOM
{
    File_Size_Limit, ///< the system fails writes beyond a size (EFBIG)
    Small_Disk,      ///< a disk of Room_Bytes of its own, in a mount namespace of the child (ENOSPC)
};

/// In the child: the old PDF in the folder, then the list written over it, then what became of both.
[[noreturn]] void Write_over_Old_PDF(const std::string& list, const fs::path& folder)
{
    const std::string pdf = (folder / "Bericht_01.pdf").string();
    const std::string old_pdf = "%PDF-1.5 the old report\n%%EOF\n";
    test_support::Write_File(pdf, old_pdf);
    const print::PDF_RESULT result = print::Write_List_PDF(list, pdf);
    if (result.Status != print::PDF_STATUS::Cannot_Write) {
        ::_exit(Written_Anyway);
    }
    if (test_support::Read_File(pdf) != old_pdf) {
        ::_exit(Old_PDF_Lost);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != "Bericht_01.pdf") {
            ::_exit(Left_a_File);
        }
    }
    const bool said =
        result.Message.find(pdf) != std::string::npos && result.Message.find("Datenträger") != std::string::npos;
    ::_exit(said ? Refused_and_Said_So : Refused_Silently);
}

int Write_in_Too_Little_Room(const std::string& list, const fs::path& folder, TOO_LITTLE_ROOM room)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (room == TOO_LITTLE_ROOM::File_Size_Limit) {
            std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the process
            const rlimit limit{Room_Bytes, Room_Bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        } else {
            const std::string size = "size=" + std::to_string(Room_Bytes);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) {
                ::_exit(No_Small_Disk);
            }
        }
        Write_over_Old_PDF(list, folder);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The writer trusted cairo's status, which does not see every failed write: on a full disk a cut PDF without its
// trailer replaced the old one and counted as written.
TEST(PDF_WRITE_FAILURE, AFullDiskKeepsTheOldPdfAndSaysWhy)
{
    const std::string list = print_test::Report_of_Pages(30);
    ASSERT_GT(list.size(), Room_Bytes);
    for (const TOO_LITTLE_ROOM room : {TOO_LITTLE_ROOM::File_Size_Limit, TOO_LITTLE_ROOM::Small_Disk}) {
        const test_support::SCRATCH_DIR scratch;
        const int result = Write_in_Too_Little_Room(list, scratch.Path(), room);
        if (result == No_Small_Disk) {
            continue; // without the right to mount, the size limit alone stands for the full disk
        }
        EXPECT_EQ(result, Refused_and_Said_So) << (room == TOO_LITTLE_ROOM::Small_Disk ? "small disk" : "limit");
    }
    // With room enough the same list is written whole.
    const test_support::SCRATCH_DIR scratch;
    const std::string pdf = scratch.File("Bericht_01.pdf");
    EXPECT_EQ(print::Write_List_PDF(list, pdf).Status, print::PDF_STATUS::Ok);
    const std::string written = test_support::Read_File(pdf);
    EXPECT_TRUE(written.starts_with("%PDF"));
    EXPECT_NE(written.find("%%EOF", written.size() - 64), std::string::npos);
}

// A writer killed half way leaves its file beside the PDF; the next writer removes it, but not one still at work.
TEST(PDF_WRITE_FAILURE, TheNextWriterRemovesWhatAKilledOneLeft)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string pdf = scratch.File("Bericht_01.pdf");
    for (const char* left : {"Bericht_01.pdf.part", "Bericht_01.pdf.k1L2m3.part"}) {
        test_support::Write_File(scratch.Path() / left, "%PDF-1.5 halb");
    }
    test_support::Write_File(scratch.Path() / "Bericht_02.pdf.k1L2m3.part", "%PDF-1.5 fremd");
    ASSERT_EQ(print::Write_List_PDF(print_test::Report_of_Pages(1), pdf).Status, print::PDF_STATUS::Ok);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(scratch.Path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Bericht_01.pdf", "Bericht_02.pdf.k1L2m3.part"}));
}

// A PDF through a symbolic link replaced the link; a PDF marked read-only was replaced all the same.
TEST(PDF_WRITE_FAILURE, APdfIsWrittenThroughALinkAndAReadOnlyOneIsKept)
{
    const test_support::SCRATCH_DIR scratch;
    const fs::path real = scratch.Path() / "Ablage" / "Bericht_01.pdf";
    fs::create_directories(real.parent_path());
    test_support::Write_File(real, "%PDF-1.5 old");
    const std::string link = scratch.File("Bericht_01.pdf");
    fs::create_symlink(real, link);
    ASSERT_EQ(print::Write_List_PDF(print_test::Report_of_Pages(1), link).Status, print::PDF_STATUS::Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(test_support::Read_File(real), "%PDF-1.5 old");
    const std::string kept = scratch.File("Geprueft_01.pdf");
    test_support::Write_File(kept, "%PDF-1.5 signed");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const print::PDF_RESULT result = print::Write_List_PDF(print_test::Report_of_Pages(1), kept);
    EXPECT_EQ(result.Status, print::PDF_STATUS::Cannot_Write);
    EXPECT_NE(result.Message.find("schreibgeschützt"), std::string::npos) << result.Message;
    EXPECT_EQ(test_support::Read_File(kept), "%PDF-1.5 signed");
}

// A report told to stop while its list is set or its pages are drawn: nothing is left beside the old PDF, which stays.
// Set whole before the first question, a long list answered a stop only once all its pages were set.
TEST(PDF_WRITE_FAILURE, TypesettingToldToStopLeavesNothingBesideTheOldPdf)
{
    const std::string list = print_test::Report_of_Pages(20);
    const test_support::SCRATCH_DIR scratch;
    const std::string pdf = scratch.File("Bericht_01.pdf");
    const std::string old_pdf = "%PDF-1.5 the old report\n%%EOF\n";
    // Asked once before the layout, before each block and before each page.
    int asked_all = 0;
    print::FINISHED_PDF whole_pdf;
    const print::PDF_RESULT whole = print::Finish_List_PDF(list, pdf, whole_pdf, [&] { return ++asked_all < 0; });
    ASSERT_EQ(whole.Status, print::PDF_STATUS::Ok);
    print::Drop_Finished_PDF(whole_pdf);
    ASSERT_GT(asked_all, 2 * whole.Pages);
    // Stopped at the first question, in the layout, at the first page drawn and at the last.
    for (const int stop_at : {1, asked_all / 4, asked_all - whole.Pages + 1, asked_all}) {
        SCOPED_TRACE(stop_at);
        test_support::Write_File(pdf, old_pdf);
        print::FINISHED_PDF finished;
        int asked = 0;
        const print::PDF_RESULT result =
            print::Finish_List_PDF(list, pdf, finished, [&] { return ++asked >= stop_at; });
        EXPECT_EQ(result.Status, print::PDF_STATUS::Stopped);
        EXPECT_EQ(asked, stop_at) << "the question stops the typesetting at once";
        EXPECT_EQ(finished.Fd, -1);
        EXPECT_EQ(test_support::Read_File(pdf), old_pdf);
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
    }
}

} // namespace

namespace {

// A list that cannot be read, or is not there, gives no PDF: the old one stays and the message names the list.
TEST(PDF_WRITE_FAILURE, AListThatCannotBeReadWritesNothingAndSaysSo)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string pdf = scratch.File("Bericht_01.pdf");
    const std::string old_pdf = "%PDF-1.5 the old report\n%%EOF\n";
    test_support::Write_File(pdf, old_pdf);
    fs::create_directory(scratch.Path() / "Ordner.OLI"); // opens, but is read with an error
    for (const std::string name : {"Fehlt.OLI", "Ordner.OLI"}) {
        SCOPED_TRACE(name);
        const std::string list = scratch.File(name);
        for (const print::PDF_RESULT& result :
             {print::Write_File_PDF(list, pdf), print::Write_List_File_PDF(list, pdf)}) {
            EXPECT_EQ(result.Status, print::PDF_STATUS::Cannot_Read);
            EXPECT_NE(result.Message.find(list), std::string::npos) << result.Message;
        }
        EXPECT_EQ(test_support::Read_File(pdf), old_pdf);
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 2);
    }
}

// The footer counts the pages of the first pass: a list that changes before the second pass has other pages, and
// gives no PDF rather than one whose footers are wrong.
TEST(PDF_WRITE_FAILURE, AListChangedWhileItIsSetGivesNoPdf)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string list = scratch.File("Bericht_01.OLI");
    const std::string pdf = scratch.File("Bericht_01.pdf");
    const std::string bytes = print_test::Report_of_Pages(4);
    test_support::Write_File(list, bytes);
    // The first pass asks once before each block; before its last, the list is written anew in its place, shorter.
    const int blocks = int(print::Read_List(bytes).Document.Blocks.size());
    int asked = 0;
    print::FINISHED_PDF finished;
    const print::PDF_RESULT result = print::Finish_List_File_PDF(list, pdf, finished, [&] {
        if (++asked == blocks) {
            std::ofstream(list, std::ios::binary | std::ios::trunc) << print_test::Report_of_Pages(1);
        }
        return false;
    });
    EXPECT_EQ(result.Status, print::PDF_STATUS::Cannot_Read);
    EXPECT_NE(result.Message.find("ge\x84ndert"), std::string::npos) << result.Message;
    EXPECT_EQ(finished.Fd, -1);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
}

} // namespace
