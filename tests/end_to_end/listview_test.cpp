// build/listview: exit codes and the PDF it writes.

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

/// Runs listview with the arguments; its exit code, -1 when it did not end normally.
int Run_Listview(const std::vector<std::string>& arguments)
{
    const std::string program = (test_support::Binary_Dir() / "listview").string();
    const pid_t child = ::fork();
    if (child == 0) {
        // execv does no shell parsing, so a path with a blank arrives as one argument. argv
        // borrows its pointers from program and arguments, which outlive the call.
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, and a failed execv gives 127; no expectation below
    // accepts either.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Listview, Exit_Codes_Tell_What_Became_Of_The_File)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string list = "#CONTENTS\n POS. 1: Platte\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";
    test_support::Write_File(scratch.File("liste mit blank.lst"), list);
    // Dropping 12 characters removes "TEXT\n0x0\n-1\n" (5 + 4 + 3), so the file breaks off inside
    // the end marker, at "#END_OF_".
    test_support::Write_File(scratch.File("cut.lst"), list.substr(0, list.size() - 12));
    test_support::Write_File(scratch.File("garbage.lst"), std::string(500, '\x07'));
    const std::string pdf = scratch.File("aus gabe.pdf");

    EXPECT_EQ(Run_Listview({scratch.File("liste mit blank.lst")}), 1); // no window yet
    EXPECT_EQ(Run_Listview({}), 1);
    EXPECT_EQ(Run_Listview({scratch.File("liste mit blank.lst"), "--pdf", pdf}), 0);
    EXPECT_TRUE(test_support::Read_File(pdf).starts_with("%PDF"));
    // Only the exit code is checked here, since pdf already exists from the successful run above.
    EXPECT_EQ(Run_Listview({scratch.File("cut.lst"), "--pdf", pdf}), 3);
    // A fresh output name: pdf still holds earlier output and would spoil the emptiness check.
    EXPECT_EQ(Run_Listview({scratch.File("garbage.lst"), "--pdf", scratch.File("g.pdf")}), 2);
    EXPECT_TRUE(test_support::Read_File(scratch.File("g.pdf")).empty());
    EXPECT_EQ(Run_Listview({scratch.File("missing.lst"), "--pdf", pdf}), 2);
    EXPECT_EQ(Run_Listview({scratch.Path().string(), "--pdf", scratch.File("d.pdf")}), 2); // opens, cannot be read
    EXPECT_TRUE(test_support::Read_File(scratch.File("d.pdf")).empty());
    // The list is readable and the target folder is absent, which separates a failed output (4)
    // from a failed input (2).
    EXPECT_EQ(Run_Listview({scratch.File("liste mit blank.lst"), "--pdf", scratch.File("no/such/dir.pdf")}), 4);
}

} // namespace
