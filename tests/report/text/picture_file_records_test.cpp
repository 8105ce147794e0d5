// Picture-block headers, picture-file records with embedded bytes, and the picture information.

#include "report/text/picture_file_records.h"

#include "list_capture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using report_test::LIST_CAPTURE;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

TEST(Picture_File_Records, Headers)
{
    LIST_CAPTURE list;
    // A null header is accepted and gives the plain form: two empty caption records, a 1 and one
    // window line. Take() hands back what was written since the last Take(), so the next
    // expectation holds the second header alone.
    EXPECT_EQ(Write_OLI_Picture_Header(list.File(), nullptr), 0);
    EXPECT_EQ(list.Take(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    OLI_PICTURE_HEADER header;
    header.Flags = OLI_PICTURE_SECOND_WINDOW;
    header.Kind = OLI_PICTURE_KIND_WITH_VALUE;
    header.Second_Window[2] = 2.5;
    // The callback writes its own record in place of the first "0 0 0" and reports success with a
    // nonzero result. One that returns 0, as set further down, makes the whole header fail with
    // -1.
    header.First_Caption = [](std::FILE* f, void*) { return std::fputs("1 0 0\n Bild\n", f) >= 0 ? 1 : 0; };
    EXPECT_EQ(Write_OLI_Picture_Header(list.File(), &header), 0);
    EXPECT_EQ(list.Take(), "\n\n#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-999 65536 3\n0 0 2.5 0\n0 10 0 5\n50\n");
    header.Second_Caption = [](std::FILE*, void*) { return 0; };
    EXPECT_EQ(Write_OLI_Picture_Header(list.File(), &header), -1);
    EXPECT_EQ(Write_OLI_Zero_Record(nullptr), -1);
}

TEST(Picture_File_Records, Embedded_Bytes)
{
    SCRATCH_DIR scratch;
    // 128 bytes fill exactly two hex lines of 64, and the second still ends with a line break
    // before the brace. The three PNG bytes stay on the brace's line; 0xFF must come out as ff, so
    // bytes may not be sign-extended.
    Write_File(scratch.File("logo.bmp"), std::string(128, '\xAB'));
    Write_File(scratch.File("small.png"), "\x01\x02\xFF");
    LIST_CAPTURE list;
    OLI_PICTURE_FILE_OPTIONS options;
    // The flags are printed as one number: 4096 for embedding + 1 for the scales + 16 for 0x10 =
    // 4113.
    options.Flags = OLI_PICTURE_FILE_EMBEDDED | OLI_PICTURE_FILE_SCALES | 0x10;
    EXPECT_EQ(Write_OLI_Picture_File(list.File(), 1, 2.5, scratch.File("logo.bmp").c_str(), &options), 0);
    std::string hex_line;
    for (int i = 0; i < 64; ++i) {
        hex_line += "ab";
    }
    EXPECT_EQ(list.Take(), "75 4113 1 2.5 300 1 1 \xAE.bmp\xAF\n{" + hex_line + "\n" + hex_line + "\n}\n");
    options.Flags = OLI_PICTURE_FILE_EMBEDDED;
    EXPECT_EQ(Write_OLI_Picture_File(list.File(), 0, 0, scratch.File("small.png").c_str(), &options), 0);
    EXPECT_EQ(list.Take(), "75 4096 0 0 \xAE.png\xAF\n{0102ff}\n");
    // Without embedding the name is printed as given and the file need not exist; with it, the
    // name shrinks to its extension and a missing file gives -1.
    EXPECT_EQ(Write_OLI_Picture_File(list.File(), 0, 0, "plan.jpg", nullptr), 0);
    EXPECT_EQ(list.Take(), "75 0 0 0 \xAEplan.jpg\xAF\n");
    EXPECT_EQ(Write_OLI_Picture_File(list.File(), 0, 0, scratch.File("none.bmp").c_str(), &options), -1);
}

TEST(Picture_File_Records, Info_Round_Trip_And_Bad_Answers)
{
    LIST_CAPTURE list;
    OLI_PICTURE_INFO info;
    std::snprintf(info.Name, sizeof info.Name, "BMP");
    info.Value_1 = 640;
    info.Value_2 = 480;
    info.Real_1 = 16.93;
    EXPECT_EQ(Write_OLI_Picture_Info(list.File(), &info), 1);
    EXPECT_EQ(list.Text(), "OLI_GRAPHIC_Picture_Info\n\xAE"
                           "BMP\xAF\n640 480\n300\n16.9300 0.0000\n");
    // The reader starts at the current file position, and C streams need a repositioning between
    // writing and reading.
    std::rewind(list.File());
    OLI_PICTURE_INFO read;
    EXPECT_EQ(Read_OLI_Picture_Info(list.File(), &read), 1);
    EXPECT_STREQ(read.Name, "BMP");
    EXPECT_EQ(read.Value_2, 480);
    EXPECT_DOUBLE_EQ(read.Real_1, 16.93);

    // A wrong first line, an empty name and a missing second value must each be refused with 0.
    for (const char* bad : {"Picture_Info\n\xAE"
                            "BMP\xAF\n1 2\n3\n0 0\n",
                            "OLI_GRAPHIC_Picture_Info\n\xAE\xAF\n1 2\n",
                            "OLI_GRAPHIC_Picture_Info\n\xAE"
                            "BMP\xAF\n1\n"}) {
        LIST_CAPTURE answer;
        std::fputs(bad, answer.File());
        std::rewind(answer.File());
        EXPECT_EQ(Read_OLI_Picture_Info(answer.File(), &read), 0) << bad;
    }
    unsetenv("EXEC");
    EXPECT_EQ(Query_OLI_Picture_Info("plan.bmp", &read), 0);
    EXPECT_STREQ(read.Name, "???");
}

} // namespace
