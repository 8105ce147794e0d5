/*
 * Tests the load combinations of an end plate record on their way through file, memory and output
 * list. Sections are written to and read from text in memory, so names, units and limits need no
 * data file. Allocation, comparison and scaling work on the records directly, and the last cases
 * look for exact strings in the printed output. Forces are held in N and moments in N·mm; the
 * output converts them to the chosen unit.
 */
#include "end_plate_fixture.h"
#include "record_text.h"

#include "end_plate/model/load_combinations.h"
#include "report/text/paragraph_writer.h"

#include <cstring>
#include <string>

namespace {

using end_plate_test::Write_to_Text;
using LOAD_COMBINATIONS = END_PLATE_TEST;

int Read_Section(const std::string& text, END_PLATE& record)
{
    std::string copy = text;
    // fmemopen takes a writable buffer, hence the copy. The size leaves out the terminating null,
    // so the reader meets the end of the file right after the last character.
    std::FILE* f = fmemopen(copy.data(), copy.size(), "r");
    const int result = Read_Load_Combinations(f, &record);
    std::fclose(f);
    return result;
}

TEST_F(LOAD_COMBINATIONS, NamesAreOneWordOfFortyCharactersInTheFile)
{
    END_PLATE record;
    Alloc_Load_Combinations(&record, 2);
    std::strcpy(record.Combinations[0].Name, "Lk eins");
    record.Combinations[0].M_y = 2.5e7;
    const std::string text = Write_to_Text([&](std::FILE* f) { Write_Load_Combinations(f, &record); });
    // A name is padded to forty characters and its blanks become tildes, so an empty name still
    // fills its place as a word. Reading turns the tildes back and drops the padding.
    EXPECT_NE(text.find(" Lk~eins~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" " + std::string(40, '~') + "\n"), std::string::npos);
    // The substitution must not show in the record that was written.
    EXPECT_STREQ(record.Combinations[0].Name, "Lk eins");

    END_PLATE read;
    ASSERT_EQ(Read_Section(text, read), 0);
    ASSERT_EQ(read.Combination_Count, 2);
    EXPECT_STREQ(read.Combinations[0].Name, "Lk eins");
    EXPECT_STREQ(read.Combinations[1].Name, "");
    EXPECT_DOUBLE_EQ(read.Combinations[0].M_y, 2.5e7);
    EXPECT_EQ(read.Combination_Results.size(), 2u);
}

TEST_F(LOAD_COMBINATIONS, SectionsOfEveryVersionAndTheirLimits)
{
    struct CASE
    {
        // The version, then count and unit, then the names, then one row of six forces per
        // combination.
        const char* text;
        int result;
        int count;
        int unit;
    };
    const std::string long_name = std::string(41, 'a');
    const CASE cases[] = {
        {" 0\n 1\n ab\n 1 2 3 4 5 6\n", 0, 1, LOADS_KN_KNM}, // version 0 has no unit
        {" 1\n 1 2\n ab\n 1 2 3 4 5 6\n", 0, 1, LOADS_N_NM},
        {" 1\n 0 1\n", 0, 1, LOADS_KN_KNCM},                   // no combination: one empty one
        {" 2\n 1 0\n", 1, 1, LOADS_KN_KNM},                    // newer than the program
        {" 1\n 1 3\n ab\n 1 2 3 4 5 6\n", 1, 1, LOADS_KN_KNM}, // no such unit
        {" 1\n 10001 0\n", 1, 1, LOADS_KN_KNM},                // more than a file may hold
        {" 1\n 2 0\n ab\n 1 2 3 4 5 6\n", 1, 2, LOADS_KN_KNM}, // the second combination is missing
        {" 1\n 2 0\n ab\n cd\n 1 2 3 4 5 6\n 7 8 9 10 11 12\n", 0, 2, LOADS_KN_KNM}, // all names first
    };
    for (const CASE& c : cases) {
        END_PLATE read;
        EXPECT_EQ(Read_Section(c.text, read), c.result) << c.text;
        EXPECT_EQ(read.Combination_Count, c.count) << c.text;
        // The list must match the count after a refused section too: an unacceptable header leaves
        // one combination, whereas a row missing after a good header leaves both.
        EXPECT_EQ(read.Combinations.size(), static_cast<std::size_t>(read.Combination_Count));
        if (c.result == 0) {
            EXPECT_EQ(read.Loads_Unit, c.unit) << c.text;
        }
    }
    END_PLATE names_first;
    ASSERT_EQ(Read_Section(" 1\n 3 0\n a\n b~c\n d\n 1 2 3 4 5 6\n 7 8 9 10 11 12\n 13 14 15 16 17 18\n", names_first),
              0);
    EXPECT_STREQ(names_first.Combinations[1].Name, "b c");
    // The second row starts with 7 and the third ends with 18, so N is a row's first force and M_x
    // its last.
    EXPECT_DOUBLE_EQ(names_first.Combinations[1].N, 7.0);
    EXPECT_DOUBLE_EQ(names_first.Combinations[2].M_x, 18.0);
    END_PLATE read;
    EXPECT_EQ(Read_Section(" 1\n 1 0\n " + long_name + "\n 1 2 3 4 5 6\n", read), 1);
    // Reads into the record that the refused section has just gone through, so a failure must not
    // spoil the next reading.
    EXPECT_EQ(Read_Section(" 1\n 1 0\n " + std::string(40, 'a') + "\n 1 2 3 4 5 6\n", read), 0);
    EXPECT_EQ(std::strlen(read.Combinations[0].Name), 40u);
}

TEST_F(LOAD_COMBINATIONS, ForcesCompareWithinOneHundredth)
{
    LOAD_COMBINATION a, b;
    a.M_y = 1000.0;
    b.M_y = 1000.01;
    b.Name[0] = 'x';
    b.F_t_Max = 5.0;
    // A difference of 0.01 still counts as equal and 0.011 does not; the differing name and
    // F_t_Max are ignored.
    EXPECT_EQ(Compare_Load_Combination(&a, &b), 1);
    b.M_y = 1000.011;
    EXPECT_EQ(Compare_Load_Combination(&a, &b), 0);
    EXPECT_EQ(Compare_Load_Combination(&a, nullptr), 0);
    Scale_Load_Combination(&a, 1.5);
    EXPECT_DOUBLE_EQ(a.M_y, 1500.0);
}

TEST_F(LOAD_COMBINATIONS, AllocatingNothingLeavesOneEmptyCombination)
{
    END_PLATE record;
    record.Loads_Unit = LOADS_N_NM;
    // A request for none returns 1, the count allocated, and puts the unit back to kN and kNm.
    EXPECT_EQ(Alloc_Load_Combinations(&record, 0), 1);
    EXPECT_EQ(record.Loads_Unit, LOADS_KN_KNM);
    EXPECT_EQ(Check_Loads_Present(&record), 0);
    // Below 10 N and 100 N·mm a force is noise to the section checks: no load. From there on it is one.
    record.Combinations[0].V_y = 9.99;
    record.Combinations[0].M_x = 99.9;
    EXPECT_EQ(Check_Loads_Present(&record), 0);
    record.Combinations[0].V_y = 10.0;
    EXPECT_EQ(Check_Loads_Present(&record), 1);
    // With the shear removed the moment decides alone, and its sign does not matter.
    record.Combinations[0].V_y = 0.0;
    record.Combinations[0].M_x = -100.0;
    EXPECT_EQ(Check_Loads_Present(&record), 1);
    // Without a record the requested count comes back unchanged.
    EXPECT_EQ(Alloc_Load_Combinations(nullptr, 7), 7);
}

std::string Table_of(END_PLATE& record)
{
    return Write_to_Text([&](std::FILE* f) {
        Write_Load_Combination_Table(&record, f);
        End_OLI_Paragraph(f);
    });
}

TEST_F(LOAD_COMBINATIONS, TheOutputShowsTheLoadedCombinationsInTheTablesUnit)
{
    END_PLATE record;
    record.Print_Options.sketches = 0;
    Alloc_Load_Combinations(&record, 1);
    // One combination without loads gives no output, not even from the closing of the paragraph.
    EXPECT_EQ(Table_of(record), "");

    // Up to four combinations: one line each; N = 125 kN, M_y = 30 kNm.
    Alloc_Load_Combinations(&record, 4);
    record.Combinations[1].N = 125000.0;
    record.Combinations[1].M_y = 3.0e7;
    std::strcpy(record.Combinations[1].Name, "Schnee");
    const std::string lines = Table_of(record);
    EXPECT_NE(lines.find("Lk 2"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Lk 1"), std::string::npos);
    EXPECT_NE(lines.find("N╬\\Ed╬r = 125.00 kN, M╬\\y,Ed╬r = 30.00 kNm"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("#SHOWTABLE"), std::string::npos);

    Alloc_Load_Combinations(&record, 5);
    record.Loads_Unit = LOADS_KN_KNCM;
    record.Combinations[4].M_z = 1.0e6;
    const std::string table = Table_of(record);
    EXPECT_NE(table.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n"), std::string::npos) << table;
    EXPECT_NE(table.find(" 5        100.00\n"), std::string::npos) << table; // 1 kNm = 100 kNcm
    EXPECT_NE(table.find("kNcm"), std::string::npos);

    Alloc_Load_Combinations(&record, 21);
    // One load is set, as a list without loads may print nothing. At 21 combinations the line
    // looked for carries eight more numbers than at five.
    record.Combinations[0].N = 1000.0;
    EXPECT_NE(Table_of(record).find("1 1 -1 -1 1 0 0 0 0 0 0 0 2\n"), std::string::npos);
}

TEST_F(LOAD_COMBINATIONS, TheForceLineBreaksAfterEveryThirdForce)
{
    LOAD_COMBINATION c;
    c.N = 1000.0;
    c.V_z = 2000.0;
    c.M_y = 3.0e6;
    c.V_y = 4000.0;
    const std::string text = Write_to_Text([&](std::FILE* f) {
        // The factor 2 doubles each force shown: 3.0e6 N·mm gives 6.00 kNm. Forces of zero are
        // left out, so V_y is the fourth and starts the new line.
        Write_Load_Combination_Forces(c, LOADS_KN_KNM, 2.0, f);
        End_OLI_Paragraph(f);
    });
    // The paragraph writer begins each line with a blank.
    EXPECT_NE(text.find("N╬\\Ed╬r = 2.00 kN, M╬\\y,Ed╬r = 6.00 kNm, V╬\\z,Ed╬r = 4.00 kN\n  ╬tV╬\\y,Ed╬r = 8.00 kN"),
              std::string::npos)
        << text;
}

} // namespace
