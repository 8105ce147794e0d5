/*
 * Builds the test input for the print tests as plain strings: output lists and one plot file. The
 * helpers in the unnamed namespace each return one block of a list, and the public functions join
 * these blocks in order. Joining needs no separators because each block begins with its own line
 * and ends with a newline, a rule that any new block must keep. Nothing is kept between calls and
 * all numbers come from fixed formulas, so equal arguments give equal bytes, and a test can build
 * a list twice and compare the results.
 */
#include "sample_lists.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace print_test {
namespace {

// Hands all four doubles to snprintf, whatever the format uses; surplus arguments are ignored.
// Every conversion must therefore be a floating-point one: whole numbers go through %.0f, since %d
// would read a double as an int.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0)
{
    // A longer result is cut off at 255 characters without notice, so long lines are put together
    // from several calls.
    char line[256];
    std::snprintf(line, sizeof line, format, a, b, c, d);
    return line;
}

// The title is built once and written twice, as the bookmark entry and as the paragraph on the
// page, so the two cannot differ. Heading(2, "X") puts "2. X" behind the mark-up in both places.
std::string Heading(int number, const std::string& text)
{
    const std::string title = "╬@" + std::to_string(number) + ". " + text;
    return "#BOOKMARK\n16\n " + title +
           "\n#SETMARGINS\n257 0 0\n#SETYPOS\n1 0.254\n#RESERVE\n3\n"
           "\n#SHOWPARA\n0x0\n5\n-1\n " +
           title + "\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n#SETYPOS\n1 0.1\n";
}

// The 768 record before the table and the 1024 record after it carry the same number, 1, and the
// left margin goes to 12 and back to 0 in between, so what follows starts beside the table with
// the margin restored.
std::string Title_Block()
{
    return "#CONTENTS\n POS. 12: Stirnplattensto\xE1 A\n"
           "#SETYPOS\n768 1\n#SETMARGINS\n257 12 0\n"
           "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SK7-EC3NO 2.1\n#END_OF_TEXT\n"
           "#SETYPOS\n1024 1\n#SETMARGINS\n257 0 0\n";
}

std::string Input_Paragraphs()
{
    // Some literals are split in mid-word on purpose. A hex escape takes in every hex digit that
    // follows, so a letter from a to f, or a digit, straight after one would become part of the
    // escape; closing and reopening the quotes ends it. Text lines begin with a blank, directives
    // with # in the first column, and one #SETYPOS stands between the text lines of the first
    // paragraph. The two verdicts agree with their numbers: 215.3 stays below 355.0 and is "ok",
    // 181.0 exceeds 176.4 and is "nicht ok".
    return "\n#SHOWPARA\n0x0\n4\n-1\n"
           " Tr\x84ger: ╬HHEA 300╬r, Stahl S 355, Stirnplatte t = 20 mm, Schrauben ╬bM 20╬r 10.9\n"
           " Schraubenbild: ╬u4 Reihen╬r zu je 2 Schrauben, Lochdurchmesser \x8C 22 mm, "
           "Schwei\xE1naht a = 5 mm, Gr\x94\xE1"
           "e und \x9A"
           "berpr\x81"
           "fung f\x81r alle Lastf\x84lle\n"
           "#SETYPOS\n1 0.1\n"
           " Diese Zeile folgt einer Steueranweisung mitten im Absatz und ist lang genug, um am rechten Rand "
           "umbrochen zu werden; der zweite Einzug h\x84lt die Fortsetzung von der ersten Zeile ab.\n"
           "#END_OF_TEXT\n0x4\n0x70\n7\n2 0.3\n2 0.3 2 0.6\n0x0 2\n2 28\n2 62\n-1\n"
           " \xCC╬\\Ed╬r╬t= 215.3 N/mm\xFD╬t\xF3 f╬\\y╬r/\xC0╬\\M0╬r = 355.0 N/mm\xFD  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
           " F╬\\t,Rd╬r = k╬\\2╬r╬/.╬r f╬\\ub╬r A╬\\s╬r / \xC0╬\\M2╬r╬t= 176.4 kN╬t\xF2 F╬\\t,Ed╬r = 181.0 kN"
           "  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n"
           " W = 1.35 cm\xFA, \xBA = 30\xF8, \xC1 \xF7 0.85, \xC5 = \xEC, \x88 Nachweis erf\x81llt\n"
           "#END_OF_TEXT\n0x4\n0x0\n3\n-1\n"
           " Hinweis: ╬_kursiver Programmname╬r, ╬sklein╬r, Einheit m╬/2╬r, Index M╬\\y,Rd╬r,"
           " Fl\x84"
           "che ╬{╬R 3860 0.55 0.75 0.2 0.8 }\n"
           "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
}

// Works like the title block: the picture stands at a left margin of 12.5 between the 768 and 1024
// records, then the margin returns to 0 for the text beside it.
std::string Symbol_Beside_Text()
{
    return "#SETYPOS\n768 1\n#SETMARGINS\n257 12.5 0\n"
           "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n27 0 2.500000 %FONT%\\schnittgroessen_0.ocm\n-1\n"
           "#SETYPOS\n1024 1\n#SETMARGINS\n257 0 0\n"
           "\n#SHOWPARA\n0x0\n4\n-1\n"
           " ╬HSchnittgr\x94\xE1"
           "en╬r bezogen auf die Querschnittsachsen\n"
           " N╬\\Ed╬r = -120.00 kN, M╬\\y,Ed╬r = 185.50 kNm, V╬\\z,Ed╬r = 95.20 kN\n"
           "#END_OF_TEXT\n0x0\n-1\n#SETYPOS\n4 0\n";
}

// Eighty computed rows make the table long enough to run over a page break. Every tenth row, 10 to
// 80, gets a line mark-up at its end.
std::string Long_Table()
{
    std::string table = "#SETFLAGS\n 640\n\n#SHOWTABLE\n0 1 0\n ╬HSchnittgr\x94\xE1"
                        "en und Ausnutzungen\n"
                        "1 1 -1 -1 3\n4.5 14.5 24.5\n"
                        " Lk        N╬\\Ed╬r     M╬\\y,Ed╬r      U╬\\w╬r\n"
                        " --        kN        kNm          \n";
    double sum = 0;
    for (int row = 1; row <= 80; ++row) {
        // Steps of 3.25 are exact in binary and show fully in two decimals, so the total below
        // equals the sum of the printed rows: from -53.25 in row 1 to -310.00 in row 80 it comes
        // to -14530.00.
        const double n = -50.0 - 3.25 * row;
        const double m = 100.0 + 17.5 * std::sin(row * 0.3);
        const double u = 0.4 + 0.007 * row;
        sum += n;
        std::string line = Format(" %-4.0f %10.2f %10.2f", row, n, m);
        line += u > 1.0 ? Format(" ╬{C 1 230 0 0}%7.3f╬{C 768}", u) : Format(" %7.3f", u);
        if (row % 10 == 0) {
            line += " ╬{╬L 0 -1 -1 1 1 }";
        }
        table += line + "\n";
    }
    table +=
        Format(" \xB2    %10.2f", sum) + " ╬{╬L 0 -1 -1 0 0 }\n#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SETFLAGS\n 896\n\n";
    return table;
}

std::string End_Plate_Picture()
{
    // Plate 200 x 400 mm at 1:4 (0.025 cm per mm), y upwards.
    std::string p = "#SHOWGRAFIC\n 1 0 0\n ╬HStirnplatte╬r 200 x 400 x 20 mm\n 0 1 0\n Ansicht von vorn\n-1\n"
                    "0.000000 5.000000 0.000000 10.000000\n 38 0   0\n 4 2\n";
    // Takes millimetres of the plate and writes picture centimetres: the corner (200, 400) becomes
    // 5.0 and 10.0, the extent given in the picture's header.
    const auto line = [&](double x1, double y1, double x2, double y2) {
        p += Format(" 1  %f %f %f %f\n", x1 * 0.025, y1 * 0.025, x2 * 0.025, y2 * 0.025);
    };
    line(0, 0, 0, 400);
    line(0, 400, 200, 400);
    line(200, 400, 200, 0);
    line(200, 0, 0, 0);
    p += " 4 1\n50 200 210 230\n 20  30\n";
    // The 0.15 is added after scaling, so it is in picture centimetres: the strip runs from 2.35
    // to 2.65, which is 12 mm of the plate.
    p += Format(" 24  %f %f %f %f\n", 100 * 0.025 - 0.15, 390 * 0.025, 100 * 0.025 + 0.15, 10 * 0.025);
    p += "50 60 60 60\n 20  55\n";
    for (const double y : {60.0, 160.0, 240.0, 340.0}) {
        for (const double x : {50.0, 150.0}) {
            std::string circle = " 18 32";
            // The 32 in the record is the number of coordinate pairs the loop appends, so both
            // must change together. The radius of 11 mm gives the 22 mm holes named in the input
            // paragraphs. These eight circles also supply most of a section's bytes: over 4,600
            // each time, about 138,000 in thirty sections, where the full-disk test needs more
            // than 65,536.
            for (int k = 0; k < 32; ++k) {
                const double t = k * M_PI / 16;
                circle += Format(" %f %f", (x + 11 * std::cos(t)) * 0.025, (y + 11 * std::sin(t)) * 0.025);
            }
            p += circle + "\n";
        }
    }
    p += " 38 2 0.1 0.1 0\n51 200 0 0\n";
    line(0, 200, 200, 200);
    p += " 38 0   0\n51 0 0 0\n 13 0.250000\n";
    p += Format(" 9 %f %f %f %f 210 \xAE"
                "e╬\\1╬r = 50\xAF\n",
                50 * 0.025, 20 * 0.025, 50 * 0.025, 20 * 0.025);
    // The x of 215 mm lies outside the 200 mm plate, at 5.375 cm against its edge at 5.0, so the
    // height is written beside the outline.
    p += Format(" 14 90.000000 0\n 10 %f %f %f %f 210 \xAEh = 400 mm\xAF\n", 215 * 0.025, 200 * 0.025, 215 * 0.025,
                200 * 0.025);
    p += Format(" 2 %f %f \xAEPlatte S 355\xAF\n", 10 * 0.025, 380 * 0.025);
    p += " 34 2.500000 5.000000 Global_Node_Mask\n -1\n#SETYPOS\n1 -0.5\n";
    return p;
}

std::string Contour_Picture()
{
    std::string p = "#SHOWTABLE\n1 1 0\n ╬HVergleichsspannung \xCC╬\\v╬r [N/mm\xFD]\n"
                    " min \xCC╬\\v╬r = 12.40 N/mm\xFD, max \xCC╬\\v╬r = 248.10 N/mm\xFD\n0 0 -1 -1\n#END_OF_TEXT\n"
                    "#SETYPOS\n1 -0.5\n#SETFLAGS\n 83888128\n\n"
                    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.000000 8.000000 0.000000\n 4 1\n 72 0.0000 250.0000\n";
    // A plate of 20 x 40 cm in 10 x 20 cells, at 0.2 picture cm per cm; y runs downwards.
    const auto value = [](double x, double y) {
        // A bell-shaped hill with its top at (10, 8). That point is a corner of the grid, so 250
        // is reached exactly, and no value leaves the range of 0 to 250 written in the header.
        return 250.0 * std::exp(-((x - 10) * (x - 10) + (y - 8) * (y - 8)) / 120.0);
    };
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 20; ++j) {
            // Neighbouring cells compute their common corners from the same coordinates, so
            // position and value agree there and the field has no seams.
            const double x0 = 2.0 * i, x1 = x0 + 2, y0 = 2.0 * j, y1 = y0 + 2;
            char cell[512];
            // Twelve numbers are more than Format takes, hence a buffer of its own. The corners go
            // round the cell, each as x, y and value; the first cell starts with 0, 0 and about
            // 63.7.
            std::snprintf(cell, sizeof cell, " 74 %.2f %.2f %.4f %.2f %.2f %.4f %.2f %.2f %.4f %.2f %.2f %.4f\n",
                          x0 * 0.2, y0 * 0.2, value(x0, y0), x1 * 0.2, y0 * 0.2, value(x1, y0), x1 * 0.2, y1 * 0.2,
                          value(x1, y1), x0 * 0.2, y1 * 0.2, value(x0, y1));
            p += cell;
        }
    }
    p += " 4 2\n 1  0 0 4 0\n 1  4 0 4 8\n 1  4 8 0 8\n 1  0 8 0 0\n -1\n#SETFLAGS\n 33554432\n\n"
         "#SETYPOS\n1 -0.3\n#SHOWTABLE\n0 0 1\n Werte in N/mm\xFD, Lastfallkombination 3\n0 0 -1 -1\n#END_OF_TEXT\n"
         "#SETYPOS\n1 -0.5\n";
    return p;
}

std::string Temperature_Diagram()
{
    const int n = 12;
    const double dt = 2.5;
    std::string p = "#SHOWXYPLOT\n0 1 0\n Temperaturentwicklung:\n";
    p += Format("0 %.2f %.2f 0\n", 2.5, 10.0) + Format("%.0f 0 %f\n", n, n * dt);
    for (int k = 0; k < n; ++k) {
        // One line for each time step, 0 to 2.5 up to 27.5 to 30 minutes. The curves below use the
        // same n and dt, so their pairs match these steps one to one.
        p += Format("-1 %f -1 %f\n", k * dt, (k + 1) * dt);
    }
    // The standard fire curve of ISO 834: 20 degrees at the start, about 842 after 30 minutes.
    const auto gas = [](double t) { return 20 + 345 * std::log10(8 * t + 1); };
    const auto steel = [](double t) { return 20 + 740 * (1 - std::exp(-t / 14)); };
    p += "64 1\n0 2 2\n Temperatur in \xF8"
         "C\n Brandzeit in min\n";
    // Both curves only rise, so the value at the last time is the maximum: about 673.2 for the
    // steel.
    p += Format(" max T╬\\a╬r = %.1f\xF8"
                "C\n",
                steel(n * dt)) +
         Format(" max t = %.0f min\n", n * dt);
    p += Format("34 3 %f %f\n", 0.0, gas(n * dt));
    // Writes each step with its start and end value, so an inner point appears twice, as the end
    // of one step and the start of the next. The parameter is auto because every lambda passed in
    // has its own type.
    const auto curve = [&](auto f) {
        p += "0 0 0\n0\n";
        for (int k = 0; k < n; ++k) {
            p += Format("%f %f\n", f(k * dt), f((k + 1) * dt));
        }
    };
    curve(steel);
    curve([](double) { return 0.0; });
    curve(gas);
    return p;
}

/// The symbol pictures side by side: each from the stored height, 4 cm further right.
std::string Symbol_Row()
{
    // The 768 record stands once before the loop, and each picture begins with a 1024 record of
    // the same number 8; that gives all four one height. The margins are 0, 4, 8 and 12. The
    // percent signs of the font path stay as they are because this text is joined and not passed
    // through Format.
    std::string row = "#SETYPOS\n768 8\n";
    const char* names[] = {"schnittgroessen_1", "schweissnaht_0", "kos_lasten2_0", "UserCommentLogo"};
    for (int i = 0; i < 4; ++i) {
        row += "#SETYPOS\n1024 8\n#SETMARGINS\n257 " + std::to_string(4 * i) + " 0\n" +
               "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 2.500000\n27 0 2.500000 %FONT%\\" + names[i] + ".ocm\n-1\n";
    }
    return row + "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
}

std::string Literature()
{
    // The conversion set to 1 for the list of references is set back to 0 at the end, so a block
    // added after this one does not inherit it.
    return "#RESERVE\n1.43\n#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
           "#SETYPOS\n1 -0.8\n#SETCONVERSION\n1\n#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8:2005, Bemessung von "
           "Anschl\x81ssen\n  [2] EN 1993-1-2:2005, Tragwerksbemessung f\x81r den Brandfall\n0 0 -1 -1\n"
           "#END_OF_TEXT\n#SETCONVERSION\n0\n";
}

} // namespace

std::string Full_Report_List()
{
    return Title_Block() + Heading(1, "Eingabe") + Input_Paragraphs() + Symbol_Beside_Text() +
           Heading(2, "Schnittgr\x94\xE1"
                      "en") +
           Long_Table() + Heading(3, "Stirnplatte") + End_Plate_Picture() + Contour_Picture() + "#NEWPAGE\n" +
           Heading(4, "Brandschutz") + Temperature_Diagram() + "#BOOKMARK\n17\n \n" + Symbol_Row() + Literature();
}

std::string Report_of_Pages(int pages)
{
    std::string list = Title_Block();
    for (int page = 0; page < pages; ++page) {
        // Every section opens with its own page break, the first included, so the title block
        // stands before it. With zero pages the title block alone is returned.
        list += "#NEWPAGE\n" + Heading(page + 1, "Abschnitt") + Input_Paragraphs() + End_Plate_Picture();
    }
    return list;
}

std::string Report_Title_Block()
{
    return Title_Block();
}

std::string Detailed_Combination(int number)
{
    // Beginning with a page break, the results can be appended in any number to the title block.
    // The paged list test joins twelve of them and requires more than 30 pages, so shortening a
    // block used here can break it.
    return "#NEWPAGE\n" + Heading(number, "Lastkombination " + std::to_string(number)) + Input_Paragraphs() +
           Long_Table() + Contour_Picture() + End_Plate_Picture();
}

std::string Sample_Plot_File()
{
    std::string p = "velk-Blattbox (1.0)A\nStirnplatte Pos. 12\n10.000000 20.000000\n0\n\n*TABLES\n-colors 5\n"
                    " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n-pens 42\n";
    const double widths[] = {0.18, 0.2, 0.35, 0.5, 0.75, 1.0, 0.02};
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j < 7; ++j) {
            // Pen numbers run through the widths within each colour: colour 2 with width 0.5 is
            // pen 7 * 2 + 3 = 17. Six colours with seven widths make the 42 announced above, a
            // literal that has to follow the loops.
            p += Format(" %.0f  %f %.0f\n", 7 * i + j, widths[j], i);
        }
    }
    p += "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n-fonts 12\n"
         " 0 \xAE 0.18  normal  \xAF 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
         " 1 \xAE 0.18  kursiv  \xAF 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
         " 2 \xAE 0.20  normal  \xAF 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
         " 3 \xAE 0.20  kursiv  \xAF 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
         " 4 \xAE 0.35  normal  \xAF 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
         " 5 \xAE 0.35  kursiv  \xAF 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
         " 6 \xAE 0.50  normal  \xAF 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
         " 7 \xAE 0.50  kursiv  \xAF 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
         " 8 \xAE 0.70  normal  \xAF 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
         " 9 \xAE 0.70  kursiv  \xAF 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
         " 10 \xAE 1.0   normal  \xAF 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
         " 11 \xAE 1.0   kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1\n-fillings 18\n";
    // Three fillings for each colour, numbered 3i to 3i + 2, make the 18 announced. The first two
    // draw with the thinnest pen of the colour, 7i + 6, the third with pen 7i.
    for (int i = 0; i <= 5; ++i) {
        p += Format(" %.0f -45.000000 1   0 1.000000 %.0f 0\n", 3 * i, 7 * i + 6);
        p += Format(" %.0f 45.000000 2   0 1.000000 %.0f 0    1 1.000000 %.0f 1 \n", 3 * i + 1, 7 * i + 6, 7 * i + 6);
        p += Format(" %.0f 0.000000 1   0 0.010000 %.0f 0\n", 3 * i + 2, 7 * i);
    }
    // Scale 0.05 (1:2000): the model of 200 x 400 units becomes 10 x 20 cm.
    p += "-coordinates 1\n 0 \xAE"
         "1:2000\xAF 2000 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0\n-layers 5\n"
         " 0 \xAE"
         "Folie 1\xAF 1 1 \xAESchnitt\xAF\n 1 \xAE"
         "Folie 2\xAF 1 1 \xAE"
         "Bewehrung\xAF\n"
         " 2 \xAE"
         "Folie 3\xAF 1 1 \xAEVerma\xE1ung\xAF\n 3 \xAE"
         "Folie 4\xAF 1 1 \xAESchraffur\xAF\n"
         " 4 \xAE"
         "Folie 5\xAF 1 1 \xAETexte\xAF\n*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
    int point = 1, entity = 1;
    const auto line = [&](double x1, double y1, double x2, double y2, int pen) {
        p += "-line @" + std::to_string(entity++) + Format(" ( @%.0f %f %f ) #%.0f", point, x1, y1, point + 1) + " " +
             std::to_string(pen) + " 0 1 0.0\n";
        p += Format("-point @%.0f %f %f\n", point + 1, x2, y2);
        point += 2;
    };
    line(0, 0, 200, 0, 3);
    line(200, 0, 200, 400, 3);
    line(200, 400, 0, 400, 3);
    line(0, 400, 0, 0, 3);
    // A filled rectangle (the web) and a circle (a bolt hole) of two arc edges.
    p += "-area / 0 4\n 4";
    const double rect[4][2] = {{92, 20}, {92, 380}, {108, 380}, {108, 20}};
    const int first = point;
    for (int i = 0; i < 4; ++i) {
        // Each edge declares its start and refers to the start of the next. The last has no next
        // and refers back to the first point, which closes the outline: 9, 10, 11, 12 and again 9.
        const int to = i == 3 ? first : point + 1;
        p += " 0 ( @" + std::to_string(entity++) + Format(" ( @%.0f %f %f ) #%.0f", point, rect[i][0], rect[i][1], to) +
             " 0 0 0 0.0 )\n";
        ++point;
    }
    p += "-opengroup\n-area / 0 11\n 2";
    // Two half circles of radius 11 about (50, 60), from y = 71 to y = 49 and back. Each refers to
    // the point the other declares, so the counter may move on only after both are written.
    p += " 0 ( @" + std::to_string(entity++) + Format(" ( @%.0f 50.000000 71.000000 ) #%.0f", point, point + 1) +
         " 14 0 0 11.000000 )\n";
    p += " 0 ( @" + std::to_string(entity++) + Format(" ( @%.0f 50.000000 49.000000 ) #%.0f", point + 1, point) +
         " 14 0 0 11.000000 )\n-closegroup\n";
    point += 2;
    p += "-text / 1 12 8 2 1 7 5.000000 390.000000 0. 1.2 0. 0.\n    \xAEStirnplatte\xAF\n";
    p += "-text / 1 9 4 2 1 5 210.000000 200.000000 90. 1.2 0. 0.\n    \xAEh = 400\xAF\n*EOI\n\n";
    return p;
}

} // namespace print_test
