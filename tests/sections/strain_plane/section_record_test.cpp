/*
 * Writes sections to text, reads them back and checks that damaged text is refused. The helpers
 * run the reader and writer on memory streams, so no files are needed. Full_Section supplies a
 * section with many kinds of element for the round trip and for the truncation test. A record that
 * cannot be read completely must yield null and not a partly filled section. The dump is a
 * separate listing for people and is compared as plain text.
 */
#include "sections/strain_plane/section_record.h"

#include "section_fixtures.h"
#include "sections/strain_plane/builtin_lines.h"
#include "sections/strain_plane/section_dump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace strain_plane_test;

namespace {

// The stream must be closed before buffer and size are used, since open_memstream only guarantees
// them after a flush or close. The buffer then belongs to the caller and is released with free.
std::string Written(const XMASQUE_SECTION* s)
{
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_XMASQUE_Section(f, s), 1);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::string Dumped(const XMASQUE_SECTION* s)
{
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* f = open_memstream(&buffer, &size);
    Dump_XMASQUE_Section(f, s);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// fmemopen reads straight from copy, so the string has to live until the stream is closed. An
// empty text still passes size 0; some C libraries refuse that and return null, which counts here
// as a refused record.
XMASQUE_SECTION* Read(const std::string& text)
{
    std::string copy = text.empty() ? std::string(" ") : text;
    std::FILE* f = fmemopen(copy.data(), text.size(), "r");
    if (f == nullptr) {
        return nullptr;
    }
    XMASQUE_SECTION* s = Read_XMASQUE_Section(f);
    std::fclose(f);
    return s;
}

/// A section with every kind of element: a polygon, a built-in line, a bar line referring to the
/// concrete with -1, a point group, a circle and a line group.
XMASQUE_SECTION* Full_Section()
{
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.3, 0.5), Steel_Law(235.0));
    XMASQUE_STRESS_STRAIN_LINE* concrete =
        Clone_XMASQUE_Stress_Strain_Line(Find_Predefined_Stress_Strain_Line("C30/37"));
    Add_XMASQUE_Stress_Strain_Line(s, concrete);
    MATERIAL_LAW steel = Steel_Law(500.0, 25.0);
    auto* bars = New_XMASQUE_Stress_Strain_Line(7, Law_Two_Sided, "Betonstahl mit Leerzeichen", &steel);
    // The reference is a pointer to another line of the same section, so the record has to store
    // it in a form from which the reader can find that line again.
    Set_XMASQUE_Stress_Strain_Reference(bars, concrete, -1.0);
    Add_XMASQUE_Stress_Strain_Line(s, bars);
    XMASQUE_NODE* n = New_XMASQUE_Node(20, 0.1, -0.2);
    Add_XMASQUE_Node(s, n);
    XMASQUE_GROUP* points = New_XMASQUE_Point_Group(2, bars);
    // The point group and the circle below share this node, which tests that sharing survives the
    // round trip.
    Add_Point_to_XMASQUE_Group(points, n, 0.000314);
    Add_XMASQUE_Group(s, points);
    Add_XMASQUE_Group(s, New_XMASQUE_Circle_Group(3, concrete, n, -0.01));
    XMASQUE_GROUP* lines = New_XMASQUE_Line_Group(4, bars);
    // Uses an edge that already belongs to the polygon's group, so one edge serves two groups.
    Add_Line_to_XMASQUE_Group(lines, Get_XMASQUE_Edge(s, 0), 0.002);
    Add_XMASQUE_Group(s, lines);
    return s;
}

TEST(SectionRecord, OneNodeSection)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(0, 0);
    Add_XMASQUE_Node(s, New_XMASQUE_Node(5, 0.1, 0.2));
    // After the head line come four blocks, each led by its count: nodes, edges, stress-strain
    // lines and groups. The single node is written with its id 5 and its number 1, then its
    // coordinates; the three zeros are the empty blocks.
    EXPECT_EQ(Written(s), "Q 0 0\n1\nN 5 1\n0.1 0.2\n0\n0\n0\n");
    Free_XMASQUE_Section(s);
}

TEST(SectionRecord, RoundTripKeepsEveryElement)
{
    XMASQUE_SECTION* s = Full_Section();
    const std::string text = Written(s);
    // Names stand between the bytes AE and AF because they may contain spaces. The literal is
    // split after the escape, since the C of the name is itself a hex digit and would be read as
    // part of it.
    EXPECT_NE(text.find("\xAE"
                        "C30/37"
                        "\xAF"),
              std::string::npos);
    XMASQUE_SECTION* back = Read(text);
    ASSERT_NE(back, nullptr);
    // Writing the copy again must give the same text, which covers every value in the record
    // without comparing the fields one by one.
    EXPECT_EQ(Written(back), text);
    EXPECT_EQ(Count_XMASQUE_Groups(back), 4);
    const XMASQUE_STRESS_STRAIN_LINE* bars = Find_XMASQUE_Stress_Strain_Line(back, 7);
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(bars->reference, nullptr);
    // The reference points to a line of the newly read section, found again with its negative
    // built-in id.
    EXPECT_EQ(bars->reference->id, -3037);
    EXPECT_EQ(bars->reference_value, -1.0);
    EXPECT_EQ(*bars->name, "Betonstahl mit Leerzeichen");
    Free_XMASQUE_Section(back);
    Free_XMASQUE_Section(s);
}

TEST(SectionRecord, OlderLinesAndBuiltinLines)
{
    // Without bit 22 exactly ten values follow; a built-in line takes the built-in law whatever follows.
    const std::string text = "Q 1 0\n0\n0\n2\n"
                             "M 1 1\n2 \xAE"
                             "alt\xAF 1 2 3 4 5 6 7 8 9 10\n"
                             "M 2 2\n32769 \xAE"
                             "C30/37\xAF\n"
                             "0\n";
    XMASQUE_SECTION* s = Read(text);
    ASSERT_NE(s, nullptr);
    const XMASQUE_STRESS_STRAIN_LINE* old = Get_XMASQUE_Stress_Strain_Line(s, 0);
    // The ten values fill the law up to this field, which takes the last one, 10. The fields after
    // it stay at 0.
    EXPECT_EQ(old->law.Pre_Curvature_Angle, 10.0);
    EXPECT_EQ(old->law.Softening_Factor, 0.0);
    EXPECT_EQ(old->law.Spare_2, 0.0);
    // The second line has no values at all: 32769 is 32768 + 1, the built-in mark on a type 1 law,
    // and the strength comes from the built-in line of that name.
    EXPECT_EQ(Get_XMASQUE_Stress_Strain_Line(s, 1)->law.betaD, 30000.0);
    Free_XMASQUE_Section(s);
}

TEST(SectionRecord, DamagedRecordsAreRefused)
{
    // The type words 4194306 and 8388610 are 2 with bit 22 and bit 23 added. The first announces a
    // counted list of law values, the second a reference after the ten values.
    const char* bad[] = {
        "Q 0 0\n0\n1\nE 1 1\n0 4 5 0\n0\n0\n",              // edge to an unknown node
        "Q 0 0\n2000000000\n",                              // a count beyond every bound
        "Q 0 0\n-1\n",                                      // a negative count
        "X 0 0\n0\n0\n0\n0\n",                              // the wrong kind
        "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ 0 0\n0\n0\n0\n0\n", // a kind word beyond 20 bytes
        "Q 0 0\n1\nN 1 1\nnan 0\n0\n0\n0\n",                // a coordinate that is no number
        "Q 0 0\n0\n0\n1\nM 1 1\n4194306 \xAE"
        "x\xAF 1000000 1\n0\n",                                        // too many law values
        "Q 0 0\n0\n0\n1\nM 1 1\n2 \xAE\xAF 1 2 3 4 5 6 7 8 9 10\n0\n", // an empty name
        "Q 0 0\n0\n0\n1\nM 1 1\n32769 \xAE"
        "C31\xAF\n0\n",                       // an unknown built-in line
        "Q 0 0\n0\n0\n0\n1\nG 1 1\n1 3\n0\n", // a group on an unknown line
        "Q 0 0\n0\n0\n1\nM 1 1\n8388610 \xAE"
        "x\xAF 1 2 3 4 5 6 7 8 9 10 -1 5\n0\n", // reference to nothing
    };
    for (const char* text : bad) {
        XMASQUE_SECTION* s = Read(text);
        EXPECT_EQ(s, nullptr) << text;
        // The expected result is null, so this call only has something to free when the check
        // above has failed.
        Free_XMASQUE_Section(s);
    }
    const std::string long_name = "Q 0 0\n0\n0\n1\nM 1 1\n2 \xAE" + std::string(100, 'a') + "\xAF 0\n0\n";
    EXPECT_EQ(Read(long_name), nullptr);
}

TEST(SectionRecord, EveryTruncationFailsCleanly)
{
    XMASQUE_SECTION* s = Full_Section();
    const std::string text = Written(s);
    Free_XMASQUE_Section(s);
    // Cut anywhere before the last value: every shorter record misses at least one value.
    const size_t last_value = text.find_last_of(" \n", text.find_last_not_of(" \n")) + 1;
    // Length 0 is included, so the empty record is tested too.
    for (size_t n = 0; n < last_value; ++n) {
        XMASQUE_SECTION* cut = Read(text.substr(0, n));
        EXPECT_EQ(cut, nullptr) << "length " << n;
        Free_XMASQUE_Section(cut);
    }
    // CRLF line ends read the same.
    std::string crlf;
    for (char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    XMASQUE_SECTION* back = Read(crlf);
    ASSERT_NE(back, nullptr);
    // The copy is written with plain line feeds, so it must match the original text and not the
    // CRLF version.
    EXPECT_EQ(Written(back), text);
    Free_XMASQUE_Section(back);
}

TEST(SectionDump, EmptySectionAndBuiltinLine)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(4, 0);
    EXPECT_EQ(Dumped(s), " Querschnitt 4 (0, R0)\n Groesste interne Elementnummer: 0\n"
                         " *** 0 Querschnittsknoten ***\n *** 0 Querschnittskanten ***\n"
                         " *** 0 Spannungsdehnungslinien ***\n *** 0 Querschnittsgruppen ***\n");
    Add_XMASQUE_Stress_Strain_Line(s, Clone_XMASQUE_Stress_Strain_Line(Find_Predefined_Stress_Strain_Line("B25")));
    // The listing splits the type word into type and curve function and marks a built-in line as
    // extern.
    EXPECT_NE(Dumped(s).find("     typ = 1, fkt = 0 (extern)\n     name = B25\n"), std::string::npos);
    Free_XMASQUE_Section(s);
}

} // namespace
