// The plot file: header tables, entity numbering, attribute clamping and write errors.

#include "host/sheets/message_box_recorder.h"
#include "report/plot/plot_entities.h"
#include "report/plot/plot_file.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;

// Pins the plot file byte by byte and checks how its writer treats odd input. Tests open a file
// over an extent, draw or set attributes, close it and only then read it back, because buffered
// output reaches the disk at the close. The expected text for the colour header is put together
// from the constants and helper functions below, while the grey header is checked in excerpts. The
// current file, pen, filling, line type and font are global state, so each test that opens a file
// also closes it.
const std::string Colour_Header_Tables = "*TABLES\n"
                                         "-colors 5\n"
                                         " 1  0 0 194\n"
                                         " 2  255 0 0\n"
                                         " 3  68 255 0\n"
                                         " 4  255 101 255\n"
                                         " 5  255 255 0\n";

// Builds the 42 pens as six colours times seven widths, numbered 7 * colour + j. Colour 2 with the
// third width gives 7 * 2 + 2 = 16, the line " 16  0.350000 2". The last number, 7 * 5 + 6 = 41,
// is also the upper limit that Set_Plot_Pen clamps to.
std::string Expected_Pens()
{
    // The order is part of the numbering: 0.02 comes last although it is the thinnest, and
    // Expected_Fillings reaches it as pen 7 * i + 6. Sorting the widths would change every pen
    // that the fillings name.
    static const char* widths[] = {"0.180000", "0.200000", "0.350000", "0.500000", "0.750000", "1.000000", "0.020000"};
    std::string pens = "-pens 42\n";
    for (int colour = 0; colour <= 5; ++colour)
        for (int j = 0; j < 7; ++j)
            pens += " " + std::to_string(7 * colour + j) + "  " + widths[j] + " " + std::to_string(colour) + "\n";
    return pens;
}

// Gives three fillings to each of the six colours, numbered 3 * i to 3 * i + 2, so the last is 17.
// For i = 1 these are fillings 3, 4 and 5: the first two use pen 13, the 0.02 pen of that colour,
// and the third uses pen 7, its 0.18 pen.
std::string Expected_Fillings()
{
    std::string fillings = "-fillings 18\n";
    for (int i = 0; i <= 5; ++i) {
        const std::string hatch = std::to_string(7 * i + 6);
        fillings += " " + std::to_string(3 * i) + " -45.000000 1   0 1.000000 " + hatch + " 0\n";
        // This filling announces 2 and so carries two groups of values, the second starting with
        // 1. The blank before the line end belongs to the format and is compared like any other
        // byte.
        fillings += " " + std::to_string(3 * i + 1) + " 45.000000 2   0 1.000000 " + hatch + " 0    1 1.000000 " +
                    hatch + " 1 \n";
        fillings += " " + std::to_string(3 * i + 2) + " 0.000000 1   0 0.010000 " + std::to_string(7 * i) + " 0\n";
    }
    return fillings;
}

// Numbers start at 0, so four line types end at 3 and twelve fonts at 11, the limits of the
// matching setters. Even fonts are upright with 0.0 and odd ones "kursiv" with 15.0, in pairs of
// the same size.
const std::string Fixed_Line_Types_and_Fonts = "-linetypes 4\n"
                                               " 0 0 1\n"
                                               " 1 1 0 2.0 1.0\n"
                                               " 2 2 0 3.0 1.0 1.0 1.0\n"
                                               " 3 1 0 1.0 2.0\n"
                                               "-fonts 12\n"
                                               " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
                                               " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
                                               " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
                                               " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
                                               " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
                                               " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
                                               " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
                                               " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
                                               " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
                                               " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
                                               " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                                               " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n";

// Layer numbers run one below the names: 0 is "Folie 1" and 4 is "Folie 5". The entity section
// opens on layer 0, so a file has one "-setlayer 0" before any call to Set_Plot_Layer.
const std::string Layers_and_Entities_Start = "-layers 5\n"
                                              " 0 «Folie 1» 1 1 «Schnitt»\n"
                                              " 1 «Folie 2» 1 1 «Bewehrung»\n"
                                              " 2 «Folie 3» 1 1 «Vermaßung»\n"
                                              " 3 «Folie 4» 1 1 «Schraffur»\n"
                                              " 4 «Folie 5» 1 1 «Texte»\n"
                                              "*EOT\n"
                                              "\n"
                                              "*ENTITIES\n"
                                              "-setcoorsys 0\n"
                                              "-setlayer 0\n";

/// Opens a plot file in the scratch folder; the plot writer closes it.
FILE* Open_Scratch(const SCRATCH_DIR& dir)
{
    FILE* stream = std::fopen(dir.File("plot.spf").c_str(), "w");
    // An ASSERT cannot stand in a function that returns a value. A failed fopen has to be reported
    // here, because Open_Plot_File accepts the null stream and still answers PLOT_FILE_OK.
    EXPECT_NE(stream, nullptr);
    return stream;
}

TEST(Plot_File, Whole_File_With_One_Line)
{
    SCRATCH_DIR dir;
    // Scale 1:2000 (factor 0.05) over the extent 2..22 by 4..14: paper 1 by 0.5, origin -0.1, -0.2.
    // The corners come in reverse order: minima and maxima are used.
    ASSERT_EQ(Open_Plot_File(Open_Scratch(dir), 22, 14, 2, 4, 0.05, 0.0, "Position %d", 7), PLOT_FILE_OK);
    Write_Plot_Line(0, 0, 1, 2);
    Write_Plot_Line(1, 2, 3, 4);
    ASSERT_EQ(Close_Plot_File(), PLOT_FILE_OK);
    EXPECT_EQ(Cur_Plot_File, nullptr);

    // The title comes from "Position %d" and the trailing argument 7. The scale is 100 / 0.05 =
    // 2000, and the origin is the negated minimum times the factor: -2 * 0.05 = -0.1 and -4 * 0.05
    // = -0.2.
    const std::string expected = "velk-Blattbox (1.0)A\nPosition 7\n1.000000 0.500000\n0\n\n" + Colour_Header_Tables +
                                 Expected_Pens() + Fixed_Line_Types_and_Fonts + Expected_Fillings() +
                                 "-coordinates 1\n"
                                 " 0 «1:2000» 2000 0 -0.100000 -0.200000 0 0.0 0.0 0 0.0 0.0\n" +
                                 Layers_and_Entities_Start +
                                 "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
                                 "-point @2 1.000000 2.000000\n"
                                 "-line @2 ( @3 1.000000 2.000000 ) #4 0 0 1 0.0\n"
                                 "-point @4 3.000000 4.000000\n"
                                 "*EOI\n\n";
    EXPECT_EQ(Read_File(dir.File("plot.spf")), expected);
}

// Works without an open file, since the setters store their value in globals. The upper limits are
// the last numbers of the colour header tables: 41, 17, 3 and 11.
TEST(Plot_File, Attribute_Setters_Clamp)
{
    Set_Plot_Pen(-3);
    EXPECT_EQ(Plot_Pen, 0);
    Set_Plot_Pen(99);
    EXPECT_EQ(Plot_Pen, 41);
    // Fillings alone may go down to -1, one below the first table entry; the pen and font limits
    // tested here stop at 0.
    Set_Plot_Filling(-3);
    EXPECT_EQ(Plot_Filling, -1);
    Set_Plot_Filling(40);
    EXPECT_EQ(Plot_Filling, 17);
    Set_Plot_Line_Type(9);
    EXPECT_EQ(Plot_Line_Type, 3);
    Set_Plot_Font(-1);
    EXPECT_EQ(Plot_Font, 0);
    Set_Plot_Font(30);
    EXPECT_EQ(Plot_Font, 11);
}

TEST(Plot_File, Layer_Is_Clamped_And_Written_Only_To_A_Current_File)
{
    SCRATCH_DIR dir;
    Set_Plot_Layer(3); // no plot file: nothing happens
    ASSERT_EQ(Open_Plot_File(Open_Scratch(dir), 0, 0, 20, 10, 0.05, 0.0, "T"), PLOT_FILE_OK);
    Set_Plot_Layer(7);
    Set_Plot_Layer(-2);
    ASSERT_EQ(Close_Plot_File(), PLOT_FILE_OK);
    const std::string file = Read_File(dir.File("plot.spf"));
    // The first "-setlayer 0" comes from the header, 4 from the clamped 7 and the last 0 from the
    // clamped -2. As the lines must follow each other directly, the match also proves that the
    // early call with 3 left no trace.
    EXPECT_NE(file.find("-setlayer 0\n-setlayer 4\n-setlayer 0\n*EOI\n\n"), std::string::npos);
}

TEST(Plot_File, Null_Stream_Leaves_No_Plot_File_And_Close_Does_Nothing)
{
    EXPECT_EQ(Open_Plot_File(nullptr, 0, 0, 1, 1, 1, 0, "x"), PLOT_FILE_OK);
    // A null stream still gives PLOT_FILE_OK, so the result does not tell whether a plot file
    // exists; Cur_Plot_File does.
    EXPECT_EQ(Cur_Plot_File, nullptr);
    Write_Plot_Line(0, 0, 1, 1); // dropped
    EXPECT_EQ(Close_Plot_File(), PLOT_FILE_OK);
}

TEST(Plot_File, Turned_Extent_Gives_Paper_Size_And_Origin)
{
    SCRATCH_DIR dir;
    // A quarter turn makes the 20 by 10 extent 10 by 20; local x' = y, y' = -x.
    ASSERT_EQ(Open_Plot_File(Open_Scratch(dir), 0, 0, 20, 10, 1.0, 1.5707963267948966, "T"), PLOT_FILE_OK);
    ASSERT_EQ(Close_Plot_File(), PLOT_FILE_OK);
    const std::string file = Read_File(dir.File("plot.spf"));
    // The 45 characters are exactly the length of the expected start: 21 for the first line, 2 for
    // the title, 20 for the size and 2 for the "0" line. A longer title needs a larger count.
    EXPECT_EQ(file.substr(0, 45), "velk-Blattbox (1.0)A\nT\n10.000000 20.000000\n0\n");
    // x' runs from 0 to 10 and y' from -20 to 0. The negated minima are therefore -0 and 20, and
    // the minus sign of the zero is printed.
    EXPECT_NE(file.find(" 0 «1:100» 100 0 -0.000000 20.000000 0 0.0 0.0 0 0.0 0.0\n"), std::string::npos);
}

TEST(Plot_File, Grey_Header_Tables)
{
    SCRATCH_DIR dir;
    // The grey header has 43 pens, five line types and eight fillings instead of 42, four and 18.
    // Only the stretches around the joins between tables are compared, including uneven blanks and
    // the empty line before "-linetypes".
    ASSERT_EQ(Open_Plot_File_Grey(Open_Scratch(dir), 0, 0, 20, 10, 0.05, 0.0, "G"), PLOT_FILE_OK);
    ASSERT_EQ(Close_Plot_File(), PLOT_FILE_OK);
    const std::string file = Read_File(dir.File("plot.spf"));
    EXPECT_NE(file.find("-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                        " 5  230 230 230\n-pens 43\n 0  0.180000 0\n"),
              std::string::npos);
    EXPECT_NE(file.find(" 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n"
                        "2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n"
                        "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"),
              std::string::npos);
    EXPECT_NE(file.find(" 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n-fillings 8\n"
                        " 0 00.0 1 0 0.20000 2 0\n"),
              std::string::npos);
    // Fillings 0 and 5 name pens 2 and 37, which is 7 * i + 2 in both cases, so the pen numbering
    // of the colour header holds here too.
    EXPECT_NE(file.find(" 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
                        " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n"),
              std::string::npos);
}

TEST(Plot_File, Header_Writer_Gets_Negated_Minima_And_Paper_Size)
{
    // Static, so that the lambda can fill it without a capture; only a lambda without captures
    // converts to a plain function pointer.
    static double seen[4];
    const PLOT_HEADER_WRITER spy = [](FILE*, const char*, double ox, double oy, double w, double h) {
        seen[0] = ox, seen[1] = oy, seen[2] = w, seen[3] = h;
        return static_cast<int>(PLOT_FILE_OK);
    };
    SCRATCH_DIR dir;
    ASSERT_EQ(Open_Plot_File_with_Header_Writer(Open_Scratch(dir), 5, 8, -3, 2, 2.0, 0.0, "%d", spy), PLOT_FILE_OK);
    Close_Plot_File();
    // The extent is -3..5 by 2..8 with factor 2. The minima arrive negated but unscaled, 3 and -2,
    // while the paper size is already scaled: 8 * 2 = 16 and 6 * 2 = 12.
    EXPECT_DOUBLE_EQ(seen[0], 3.0);
    EXPECT_DOUBLE_EQ(seen[1], -2.0);
    EXPECT_DOUBLE_EQ(seen[2], 16.0);
    EXPECT_DOUBLE_EQ(seen[3], 12.0);
}

TEST(Plot_File, Write_Errors_Are_Reported_By_Open_And_Close)
{
    MESSAGE_BOX_RECORDER messages;
    // A full disk: unbuffered, the header write itself fails.
    FILE* unbuffered = std::fopen("/dev/full", "w");
    ASSERT_NE(unbuffered, nullptr);
    // The buffering must be set before the first write to the stream. Without it the header would
    // wait in the buffer and the open would succeed, as in the second case.
    std::setvbuf(unbuffered, nullptr, _IONBF, 0);
    EXPECT_EQ(Open_Plot_File(unbuffered, 0, 0, 1, 1, 1, 0, "x"), PLOT_FILE_FAILED);
    // Close is still called after a failed open and repeats the failure, whereas with no plot file
    // it answers PLOT_FILE_OK.
    EXPECT_EQ(Close_Plot_File(), PLOT_FILE_FAILED);

    // Buffered, the failure shows only when the stream is flushed and closed.
    FILE* buffered = std::fopen("/dev/full", "w");
    ASSERT_NE(buffered, nullptr);
    // The open succeeds only as long as the whole header fits into the stream's buffer; a longer
    // one would be flushed, and fail, during the open.
    EXPECT_EQ(Open_Plot_File(buffered, 0, 0, 1, 1, 1, 0, "x"), PLOT_FILE_OK);
    EXPECT_EQ(Close_Plot_File(), PLOT_FILE_FAILED);
    EXPECT_EQ(Cur_Plot_File, nullptr);
    // One message for each broken file, however many of its writes failed.
    ASSERT_EQ(messages.Lines().size(), 2u);
    EXPECT_NE(messages.Lines()[0].find("FEHLER: Die Plotdatei konnte nicht"), std::string::npos);

    // The failure does not stick to the next plot file.
    SCRATCH_DIR dir;
    ASSERT_EQ(Open_Plot_File(Open_Scratch(dir), 0, 0, 1, 1, 1, 0, "x"), PLOT_FILE_OK);
    EXPECT_EQ(Close_Plot_File(), PLOT_FILE_OK);
}

} // namespace
