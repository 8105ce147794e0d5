// Editor sections in the output list: line form, outline form and thick-walled form.

#include "sections/profiles/editor_section_print.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string Printed(void (*print)(std::FILE*, const EDITOR_SECTION*, int), const EDITOR_SECTION& s, int flags)
{
    std::FILE* file = std::tmpfile();
    print(file, &s, flags);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    return text;
}

/// A tee of two plates in cm: a flange 20 × 1.5 and a web 1.0 thick and 18.5 long below its middle.
EDITOR_SECTION Tee(bool with_centroid)
{
    EDITOR_SECTION s;
    s.kind = EDITOR_SECTION_THIN_WALLED;
    std::snprintf(s.name, sizeof s.name, "%-24s", "T 200");
    s.text = "OBJECT 1 0 1 \xAET 200\xAF\n"
             "NODES 4\n1 -10 0\n2 0 0\n3 10 0\n4 0 18.5\n"
             "LINES 3\n1 1 2 1.5\n2 2 3 1.5\n3 2 4 1.0\n"
             "NEWLINES\n1 1 2 0 0 1.5 1.5 0 0 0 0 0 0 1 0 0\n2 2 3 0 0 1.5 1.5 0 0 0 0 0 0 1 0 0\n"
             "3 2 4 0 0 1 1 0 0 0 0 0 0 1 0 0\n -1\n"
             "VALUES\n.A__ 48.5\n.W1- -123.4\n";
    if (with_centroid) {
        s.text += ".EY_ 0\n.EZ_ 4.1\n";
    }
    return s;
}

TEST(EDITOR_SECTION_PRINT, Line_form_with_tables_and_axes)
{
    const std::string text = Printed(Print_Editor_Section, Tee(true), 0);
    EXPECT_NE(text.find(" Sonderquerschnitt: T 200\n"), std::string::npos);
    EXPECT_NE(text.find("Typ: dünnwandig"), std::string::npos);
    EXPECT_NE(text.find(" ╬b   4╬r      0.0   185.0\n"), std::string::npos);  // node 4 in mm
    EXPECT_NE(text.find(" ╬b   3╬r     2    4   10.0\n"), std::string::npos); // the web, 10 mm thick
    EXPECT_NE(text.find("\xAEm\xAF"), std::string::npos);
    EXPECT_NE(text.find("\xAES\xAF"), std::string::npos);
    // Without the centroid there are no axes; without the heading flag no name.
    const std::string bare = Printed(Print_Editor_Section, Tee(false), EDITOR_PRINT_NO_HEADING);
    EXPECT_EQ(bare.find("\xAEm\xAF"), std::string::npos);
    EXPECT_EQ(bare.find("Sonderquerschnitt"), std::string::npos);

    // The picture: W = 20 + 1.5 = 21.5, H = 18.5 + 1.5 = 20 cm, widened by m to 1.5 W H: wider than 7:9, 7 cm wide.
    const double W = 21.5, H = 20.0, m = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
    const int size = static_cast<int>(1710 * 7.0 * 7.0 * (H + m) / (W + m));
    EXPECT_NE(text.find("\n" + std::to_string(size) + "\n"), std::string::npos) << size;
    if (std::FILE* look = std::fopen((test_support::Binary_Dir() / "screenshots" / "editor_section_print.OLI").c_str(),
                                     "wb")) { // for a look by eye: build/listview FILE --pdf OUT
        const std::string outline = Printed(Print_Editor_Section, Tee(true), EDITOR_PRINT_OUTLINE | EDITOR_PRINT_MM);
        std::fputs((text + outline).c_str(), look);
        std::fclose(look);
    }
}

TEST(EDITOR_SECTION_PRINT, Sections_without_lines_print_nothing)
{
    EDITOR_SECTION s = Tee(true);
    s.text = "OBJECT 1 0 1 \xAET 200\xAF\nNODES 1\n1 0 0\n";
    EXPECT_EQ(Printed(Print_Editor_Section, s, 0), "");
    EXPECT_EQ(Printed(Print_Editor_Section, s, EDITOR_PRINT_OUTLINE), ""); // falls back to the line form
}

TEST(EDITOR_SECTION_PRINT, Thick_walled_values_are_absolute)
{
    EDITOR_SECTION s = Tee(false);
    s.kind = EDITOR_SECTION_THICK_WALLED;
    std::FILE* file = std::tmpfile();
    Print_Thick_Walled_Editor_Section(file, &s);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    EXPECT_NE(text.find("dickwandig (ohne Abbildung)"), std::string::npos);
    EXPECT_NE(text.find("W┴- =       123.40"), std::string::npos);
    EXPECT_NE(text.find("A   =        48.50"), std::string::npos);
    EXPECT_EQ(text.find("WË+"), std::string::npos); // keys that are not there give no line
}

} // namespace
