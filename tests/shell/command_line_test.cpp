// The desktop's command line: which road it asks for and the names of the position's files.

#include "report/text/list_file.h"
#include "report/text/position_header.h"
#include "report/text/text_records.h"
#include "shell/command_line.h"
#include "shell/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

COMMAND_LINE Parse(const std::vector<std::string>& words)
{
    std::vector<const char*> arguments{"stirnplatte"};
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    return Parse_Command_Line(static_cast<int>(arguments.size()), arguments.data());
}

TEST(COMMAND_LINE, FourArgumentsNameThePositionFiles)
{
    const COMMAND_LINE line = Parse({"POS123", "1", "3", "12"});
    ASSERT_EQ(line.Status, COMMAND_LINE_STATUS::Ok);
    Apply_Command_Line(line);
    EXPECT_EQ(Batch_Mode, 0);
    EXPECT_EQ(Data_File_Name, "_03.INP");
    EXPECT_EQ(Output_List_File_Name, "_03.OLI");
    // The header's name is joined to four characters of the key by its reader.
    EXPECT_EQ(Position_Text_File_Name, "_03.TXT");
    // The calculation and the pages receive the number too: the FE working files and the import log are "_03".
    EXPECT_EQ(Open_Position_Context().File_Number, 3);
    EXPECT_EQ(Plot_File_Name, "POS1230012.SPF");
    EXPECT_EQ(Component_Key, "POS123");
}

TEST(COMMAND_LINE, OnlyTheWordRefreshAsksForTheBatchRoad)
{
    struct CASE
    {
        std::vector<std::string> Words;
        bool Batch;
    };
    const CASE cases[] = {
        {{"K", "1", "3", "12", "-refresh"}, true},
        {{"K", "1", "3", "12", "-refresh more words"}, true}, // only its first word counts
        {{"K", "1", "3", "12", "  -refresh"}, true},
        {{"K", "1", "3", "12", "-Refresh"}, false},
        {{"K", "1", "3", "12", "-refreshed"}, false},
        {{"K", "1", "3", "12", " "}, false},
        {{"K", "1", "3", "12", "x", "-refresh"}, false}, // further arguments are ignored
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Parse(c.Words).Batch, c.Batch) << c.Words[4];
    }
}

TEST(COMMAND_LINE, FewerThanFourArgumentsAskForTheUsageLine)
{
    EXPECT_EQ(Parse({"K", "1", "3"}).Status, COMMAND_LINE_STATUS::Usage);
    EXPECT_EQ(Parse({}).Status, COMMAND_LINE_STATUS::Usage);
    testing::internal::CaptureStdout();
    Print_Usage("stirnplatte");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: stirnplatte Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(COMMAND_LINE, NumbersReadAsTheDesktopWritesThem)
{
    struct CASE
    {
        const char* Text;
        int Value;
    };
    const CASE cases[] = {{"7", 7},   {" 7", 7}, {"+7", 7}, {"07x", 7},
                          {"-2", -2}, {"x7", 0}, {"", 0},   {"99999999999", 0}};
    for (const CASE& c : cases) {
        EXPECT_EQ(Read_Number_Argument(c.Text), c.Value) << '"' << c.Text << '"';
    }
    Apply_Command_Line(Parse({"K", "1", "drei", "12"}));
    EXPECT_EQ(Data_File_Name, "_00.INP");
}

TEST(COMMAND_LINE, ALongKeyIsCutToThePathLimit)
{
    const std::string key(COMPONENT_KEY_LIMIT + 40, 'k');
    Apply_Command_Line(Parse({key, "1", "3", "12"}));
    EXPECT_EQ(Component_Key, key.substr(0, COMPONENT_KEY_LIMIT));
}

} // namespace
