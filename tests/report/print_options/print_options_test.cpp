// The print options: defaults, the text form and its older versions, damaged records.

#include "report/print_options/print_options.h"

#include "base/refused_field.h"

#include "host/system/current_object.h"
#include "report/text/text_records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

/// A stream holding the given text, positioned at its start.
std::FILE* Stream_of(const std::string& text)
{
    std::FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    return file;
}

std::string Written(OLI_PROPS& record)
{
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(Write_OLI_Props(file, &record), 0);
    std::string text(std::size_t(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

int Read(const std::string& text, OLI_PROPS& record)
{
    std::FILE* file = Stream_of(text);
    const int result = Read_OLI_Props(file, &record);
    std::fclose(file);
    return result;
}

class Print_Options : public ::testing::Test
{
  protected:
    void SetUp() override { Batch_Mode = 1; }
    void TearDown() override
    {
        Batch_Mode = 0;
        Set_Current_Object(CURRENT_OBJECT{});
    }
};

TEST_F(Print_Options, Defaults_Depend_On_The_Application_Number)
{
    OLI_PROPS record;
    record.remarks = "old";
    Init_OLI_Props(record);
    EXPECT_EQ(record.result_detail, OLI_RESULTS_TABULAR);
    EXPECT_EQ(record.reserved_flag, 0);
    EXPECT_EQ(record.graphics, 1);
    EXPECT_EQ(record.combination_detail, 1);
    EXPECT_TRUE(record.remarks.empty());
    for (const auto& [number, detail, reserved] : {std::tuple{150, 1, 0}, {162, 1, 0}, {157, 3, 1}, {170, 3, 1}}) {
        CURRENT_OBJECT object;
        object.Application_Number = number;
        Set_Current_Object(object);
        Init_OLI_Props(record);
        EXPECT_EQ(record.result_detail, detail) << number;
        EXPECT_EQ(record.reserved_flag, reserved) << number;
    }
}

TEST_F(Print_Options, Text_Form_Survives_Writing_And_Reading)
{
    OLI_PROPS record;
    record.graphics = 0;
    record.extra_info = 1;
    record.nad_params = 1;
    record.result_detail = OLI_RESULTS_GOVERNING_COMBINATION;
    record.combination_detail = -3;
    record.suppress_numbering = 1;
    record.reserved_flag = 1;
    record.scale_denominator = 20.0;
    record.tolerance_percent = 2.5;
    record.remarks = "Vorbemerkung zum Sto~\xe1\nzweite Zeile ";
    const std::string text = Written(record);
    EXPECT_EQ(text, " 7\n 0 1 1 1 4 20.000000 1 1 1 1 1 -3 1 1 2.500000\n"
                    " 36 Vorbemerkung~zum~Sto~\xe1\nzweite~Zeile~\n");
    // The '~' the remarks held is a blank now, as after reading.
    EXPECT_EQ(record.remarks, "Vorbemerkung zum Sto \xe1\nzweite Zeile ");

    OLI_PROPS read;
    Init_OLI_Props(read);
    ASSERT_EQ(Read(text, read), 0);
    EXPECT_EQ(read.graphics, 0);
    EXPECT_EQ(read.extra_info, 1);
    EXPECT_EQ(read.result_detail, OLI_RESULTS_GOVERNING_COMBINATION);
    EXPECT_EQ(read.combination_detail, -3);
    EXPECT_EQ(read.reserved_flag, 1);
    EXPECT_DOUBLE_EQ(read.scale_denominator, 20.0);
    EXPECT_DOUBLE_EQ(read.tolerance_percent, 2.5);
    EXPECT_EQ(read.remarks, record.remarks);
}

TEST_F(Print_Options, Empty_Remarks_Are_Written_With_Length_0)
{
    OLI_PROPS record;
    EXPECT_EQ(Written(record), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
    OLI_PROPS read;
    read.remarks = "keep";
    ASSERT_EQ(Read(" 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0\n 0\n", read), 0);
    EXPECT_EQ(read.remarks, "keep");
}

TEST_F(Print_Options, Older_Versions_Leave_Later_Members_As_Reset)
{
    struct CASE
    {
        const char* Text;
        int Intermediate, Sketches, Combination, Numbering, Reserved;
        double Tolerance;
        const char* Remarks;
    };
    const CASE cases[] = {
        {" 0\n 0 0 0 0 1 5.0 1 0 0\n", 1, 1, 1, 0, 0, 0.0, ""},
        {" 3\n 0 0 0 0 1 5.0 1 0 0 0 0 -2\n", 0, 0, -2, 0, 0, 0.0, ""},
        {" 4\n 0 0 0 0 1 5.0 1 0 0 0 0 -2 1\n", 0, 0, -2, 1, 0, 0.0, ""},
        {" 5\n 0 0 0 0 1 5.0 1 0 0 0 0 -2 1\n 3 a~b\n", 0, 0, -2, 1, 0, 0.0, "a b"},
        {" 6\n 0 0 0 0 1 5.0 1 0 0 0 0 -2 1 1\n 2 ab\n", 0, 0, -2, 1, 1, 0.0, "ab"},
        {"9999 0 0 0 0 1 5.0 1 0 0 0 0 -2 1 1 3.5 0\r\n", 0, 0, -2, 1, 1, 3.5, ""},
    };
    for (const CASE& c : cases) {
        OLI_PROPS read;
        ASSERT_EQ(Read(c.Text, read), 0) << c.Text;
        EXPECT_EQ(read.graphics, 0);
        EXPECT_EQ(read.result_detail, OLI_RESULTS_STANDARD);
        EXPECT_DOUBLE_EQ(read.scale_denominator, 5.0);
        EXPECT_EQ(read.nad_params, 1);
        EXPECT_EQ(read.intermediate_results, c.Intermediate) << c.Text;
        EXPECT_EQ(read.sketches, c.Sketches) << c.Text;
        EXPECT_EQ(read.combination_detail, c.Combination) << c.Text;
        EXPECT_EQ(read.suppress_numbering, c.Numbering) << c.Text;
        EXPECT_EQ(read.reserved_flag, c.Reserved) << c.Text;
        EXPECT_DOUBLE_EQ(read.tolerance_percent, c.Tolerance) << c.Text;
        EXPECT_EQ(read.remarks, c.Remarks) << c.Text;
    }
}

TEST_F(Print_Options, Damaged_Records_Give_The_Error_Result)
{
    const char* damaged[] = {
        "",                                                    // no version
        " 8\n 0 0 0 0 1 5.0 1 0 0\n",                          // newer than this program
        " 9998\n 0 0 0 0 1 5.0 1 0 0\n",                       // newer than this program
        " 7\n 0 0 0 0 1 5.0 1 0\n",                            // eight values of version 0
        " 7\n 0 0 0 0 1 x 1 0 0\n",                            // not a number
        " 7\n 0 0 0 0 1 5.0 1 0 0 1 1 1 0 0\n",                // tolerance missing
        " 7\n 0 0 0 0 1 5.0 1 0 0 1 1 1 0 0 0\n",              // remarks length missing
        " 7\n 0 0 0 0 1 5.0 1 0 0 1 1 1 0 0 0\n 5 abcd",       // one character short
        " 7\n 0 0 0 0 1 5.0 1 0 0 1 1 1 0 0 0\n 2000000000 a", // a length far beyond the file
    };
    for (const char* text : damaged) {
        OLI_PROPS read;
        EXPECT_EQ(Read(text, read), 1) << text;
    }
    OLI_PROPS record;
    EXPECT_EQ(Read_OLI_Props(nullptr, &record), 1);
    EXPECT_EQ(Write_OLI_Props(nullptr, &record), 1);
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    record.remarks = "a b~c";
    EXPECT_EQ(Write_OLI_Props(full, &record), 1);
    EXPECT_EQ(record.remarks, "a b c");
    std::fclose(full);
}

// The print-control sheet allows a tolerance of 0 to 10 %, a scale denominator of 0 or more, check boxes that are
// on or off and the radio values 0 to 4; a file holds whatever someone wrote into it.
TEST_F(Print_Options, Stored_Values_Are_Brought_Into_The_Sheet_Ranges)
{
    OLI_PROPS read;
    ASSERT_EQ(Read(" 7\n 5 -1 2 0 9 -20.000000 1 1 1 1 1 7 3 0 10.000000\n 0\n", read), 0);
    EXPECT_EQ(read.tolerance_percent, 10.0);
    EXPECT_EQ(read.scale_denominator, 0.0);
    EXPECT_EQ(read.graphics, 1);
    EXPECT_EQ(read.extra_info, 1);
    EXPECT_EQ(read.safety_factors, 1);
    EXPECT_EQ(read.input_params, 0);
    EXPECT_EQ(read.result_detail, OLI_RESULTS_GOVERNING_COMBINATION);
    EXPECT_EQ(read.combination_detail, 1);
    EXPECT_EQ(read.suppress_numbering, 1);
    ASSERT_EQ(Read(" 7\n 1 0 1 1 -2 25.000000 0 1 1 1 1 -4 0 0 0.000000\n 0\n", read), 0);
    EXPECT_EQ(read.tolerance_percent, 0.0);
    EXPECT_EQ(read.scale_denominator, 25.0);
    EXPECT_EQ(read.result_detail, OLI_RESULTS_MINIMAL);
    EXPECT_EQ(read.combination_detail, -4);
}

// The tolerance is the accepted excess of the verdict: 0 to 10 % is taken as it stands; outside, clamped to 10 % it
// would still pass a joint at 1.046, so the value is damage and the record is refused with the field named.
TEST_F(Print_Options, A_Tolerance_Outside_the_Sheet_Refuses_the_Record)
{
    for (const char* tolerance : {"500.000000", "10.000001", "-3.000000", "-0.000001"}) {
        OLI_PROPS read;
        const std::string text = std::string(" 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 ") + tolerance + "\n 0\n";
        EXPECT_EQ(Read(text, read), 1) << tolerance;
        EXPECT_EQ(Refused_Field(), "Toleranz: 0 bis 10 %") << tolerance;
        EXPECT_EQ(read.tolerance_percent, 0.0) << tolerance;
    }
    OLI_PROPS read;
    ASSERT_EQ(Read(" 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.400000\n 0\n", read), 0);
    EXPECT_EQ(read.tolerance_percent, 0.4);
}

TEST_F(Print_Options, Malformed_Numbers_Refuse_The_Record)
{
    // A real in an int field would be read as 0 and shift every later value of the line; a non-finite scale or
    // tolerance has no place in a picture or a verdict.
    for (const char* text :
         {" 7\n 1 0.1 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n",
          " 7\n 1 0 1 1 3 nan 0 1 1 1 1 1 0 0 0.000000\n 0\n", " 7\n 1 0 1 1 3 inf 0 1 1 1 1 1 0 0 0.000000\n 0\n",
          " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 1e400\n 0\n",
          " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 -nan\n 0\n"}) {
        OLI_PROPS read;
        EXPECT_EQ(Read(text, read), 1) << text;
    }
}

TEST_F(Print_Options, Copy_Duplicates_The_Remarks)
{
    OLI_PROPS source;
    source.sketches = 0;
    source.remarks = "Text";
    OLI_PROPS destination;
    destination.remarks = "alt";
    Copy_OLI_Props(source, destination);
    EXPECT_EQ(destination.sketches, 0);
    EXPECT_EQ(destination.remarks, "Text");
    source.remarks.clear();
    Copy_OLI_Props(source, destination);
    EXPECT_TRUE(destination.remarks.empty());
}

} // namespace
