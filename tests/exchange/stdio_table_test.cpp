/*
 * Checks that the table of stdio functions is handed to the host by address and that its print,
 * scan and put entries work on strings and on a stream opened by the test.
 */
#include "exchange/stdio_table.h"

#include "host/system/stdio_table.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange_test;

TEST(Stdio_Table, HandedToTheDesktopAndFormatsWithTheProgramsRunTime)
{
    Set_Host_Stdio_Table();
    ASSERT_EQ(NVO_STDIO_FCT, &Program_Stdio_Table());
    const HOST_STDIO_TABLE& table = *NVO_STDIO_FCT;
    EXPECT_EQ(table.Count, 18);

    char text[32];
    EXPECT_EQ(table.Print_String(text, "%g|%d", 1e-5, 42), 8);
    EXPECT_EQ(std::string(text), "1e-05|42");
    int number = 0;
    double value = 0;
    EXPECT_EQ(table.Scan_String(" 7 2.5", "%d%lf", &number, &value), 2);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(value, 2.5);

    STREAM stream = Empty_Stream();
    table.Print(stream.get(), " %.6e\n", 2.5);
    table.Put_String("x", stream.get());
    EXPECT_EQ(Contents_of(stream.get()), " 2.500000e+00\nx");
    // Going from writing to reading on one stream needs a reposition; Contents_of also left it at
    // the end.
    std::rewind(stream.get());
    EXPECT_EQ(table.Scan(stream.get(), "%lf", &value), 1);
    EXPECT_EQ(value, 2.5);
}
