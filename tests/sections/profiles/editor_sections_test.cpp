// Exchange files of the cross-section editor: written, read back, scanned by block, and the holders of a section.

#include "sections/profiles/editor_sections.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A single plate along z from (0, 0) to (0, 20). The exact lines expected by the tests below
// follow from these numbers, so a change here must be carried into them.
EXCHANGE_SOURCE Plate_Source()
{
    EXCHANGE_SOURCE source;
    // These are 33 characters, more than the 24 a section's name takes.
    source.name = "Blech mit einem sehr langen Namen";
    source.nodes = {{1, 0.0, 0.0}, {2, 0.0, 20.0}};
    EXCHANGE_LINE line;
    // Unequal ends tell the two line blocks apart: LINES carries the mean (1 + 2) / 2 = 1.5,
    // NEWLINES both 1 and 2.
    line.id = 1, line.node_a = 1, line.node_b = 2, line.t_a = 1.0, line.t_b = 2.0;
    source.lines = {line};
    source.with_values = true;
    // The count exceeds the ten values filled in below, 0.5 to 9.5.
    source.value_count = 12;
    for (int i = 0; i < 10; ++i)
        source.values[i] = i + 0.5;
    return source;
}

class EditorSections : public ::testing::Test
{
  protected:
    // The section list is global. Emptying it after each test lets the counts and indices in
    // ValuesAndHolders start from nothing, whatever ran before.
    void TearDown() override { Editor_Sections.clear(); }
    test_support::SCRATCH_DIR scratch;
};

TEST_F(EditorSections, WrittenFileReadsBackWithItsBlocks)
{
    // A path with blanks, longer than any fixed buffer: it is used whole.
    const std::string path = scratch.File(std::string(120, 'p') + " Stütze 1_03.XPR");
    const EDITOR_SECTION_PTR section = Write_Exchange_File(Plate_Source(), path);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->kind, EDITOR_SECTION_THIN_WALLED);
    EXPECT_EQ(std::string(section->name), "Blech mit einem sehr lan"); // cut to 24 characters
    int count = 0;
    // Find sets one shared read position and Next reads on from there without naming a section. A
    // block must therefore be found before its lines are read, and another Find gives up the
    // previous place.
    ASSERT_EQ(Find_Editor_Section_Block(section.get(), "LINES", &count), 1);
    EXPECT_EQ(count, 1);
    std::string line;
    ASSERT_TRUE(Next_Editor_Section_Line(&line));
    EXPECT_EQ(line, "1 1 2 1.5"); // the mean thickness
    ASSERT_EQ(Find_Editor_Section_Block(section.get(), "NEWLINES", nullptr), 1);
    ASSERT_TRUE(Next_Editor_Section_Line(&line));
    EXPECT_EQ(line, "1 1 2 0 0 1 2 0 0 0 0 0 0 1 0 0 0");
    // The end mark of the line entries does not end the block: the row of values behind it is
    // still delivered.
    ASSERT_TRUE(Next_Editor_Section_Line(&line));
    EXPECT_EQ(line, " -1");
    ASSERT_TRUE(Next_Editor_Section_Line(&line));
    EXPECT_EQ(line, "12 0.5 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5"); // count as given, at most ten values
    EXPECT_FALSE(Next_Editor_Section_Line(&line));
    EXPECT_EQ(Find_Editor_Section_Block(section.get(), "OBJECT", nullptr), 1);
    ASSERT_TRUE(Next_Editor_Section_Line(&line));
    EXPECT_EQ(line, "1 1000 1001");
}

TEST_F(EditorSections, UnreadableFilesLeaveTheSectionEmpty)
{
    const std::string path = scratch.File("bad.XPR");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is read. This OBJECT row has two numbers instead of three; the name has its full
    // 24 characters.
    std::ofstream(path) << "\nOBJECT\n1 1000\n\xAE" << std::string(24, 'x') << "\xAF\n";
    EDITOR_SECTION section;
    // Preset to another kind, so that EMPTY below can only come from the read.
    section.kind = EDITOR_SECTION_THICK_WALLED;
    Read_Exchange_Object(&section, path);
    EXPECT_EQ(section.kind, EDITOR_SECTION_EMPTY);
    EXPECT_TRUE(section.text.empty());
    // Now the three numbers are there, but the quoted name is one character short of 24.
    std::ofstream(path) << "\nOBJECT\n1 1000 1001\n\xAE" << std::string(23, 'x') << "\xAF\n";
    Read_Exchange_Object(&section, path);
    EXPECT_EQ(section.kind, EDITOR_SECTION_EMPTY);
    Read_Exchange_Object(&section, scratch.File("missing.XPR"));
    EXPECT_EQ(section.kind, EDITOR_SECTION_EMPTY);
}

TEST_F(EditorSections, ValuesAndHolders)
{
    const std::string path = scratch.File("values.XPR");
    std::ofstream(path) << "\nOBJECT\n2 1000 1001\n\xAE" << std::string(24, 'q') << "\xAF\nVALUES\n.A__ 12.5\n.IT_ 3\n";
    // A new section also enters the global list, which keeps it alive by itself. The holder count
    // leaves out the list's own reference, hence 1 for this pointer alone.
    EDITOR_SECTION_PTR held = New_Editor_Section();
    Read_Exchange_Object(held.get(), path);
    double value = 0.0;
    EXPECT_EQ(Get_Editor_Section_Value(held.get(), ".A__", &value), 1);
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(Get_Editor_Section_Value(held.get(), ".CM_", &value), 0);
    New_Editor_Section(); // nobody holds this one
    EXPECT_EQ(Count_Editor_Sections(), 2);
    EXPECT_EQ(Count_Editor_Section_Holders(held.get()), 1);
    const EDITOR_SECTION_PTR second_holder = held;
    EXPECT_EQ(Count_Editor_Section_Holders(held.get()), 2);
    Purge_Unreferenced_Editor_Sections();
    EXPECT_EQ(Count_Editor_Sections(), 1);
    // Indices start at 1, so 0 names no section.
    EXPECT_EQ(Get_Editor_Section_Index(held.get()), 1);
    EXPECT_EQ(Get_Editor_Section_by_Index(0), nullptr);
    // The copy joins the list behind its original.
    const EDITOR_SECTION_PTR copy = Copy_Editor_Section(held);
    EXPECT_EQ(Compare_Editor_Sections(copy.get(), held.get()), 0);
    EXPECT_EQ(Get_Editor_Section_Index(copy.get()), 2);
}

TEST_F(EditorSections, SimpleFileAndRenaming)
{
    const EDITOR_SECTION_PTR simple = Write_Simple_Exchange_File(Plate_Source(), scratch.File("simple.XPR"));
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(Get_Editor_Section_Kind(simple.get()), EDITOR_SECTION_THIN_WALLED);
    EXPECT_EQ(Find_Editor_Section_Block(simple.get(), "LINES", nullptr), 1);
    EXPECT_EQ(Find_Editor_Section_Block(simple.get(), "NEWLINES", nullptr), 0);
    // A new name goes into the record and between the quote marks of the text, padded to their width.
    ASSERT_EQ(Set_Editor_Section_Name(simple.get(), "Steg"), 1);
    // Four letters and 20 blanks make up the 24 characters.
    EXPECT_STREQ(Get_Editor_Section_Name(simple.get()), "Steg                    ");
    EXPECT_NE(simple->text.find("\xaeSteg                    \xaf"), std::string::npos);
    EDITOR_SECTION bare;
    // An empty text has no quote marks to write between, so renaming reports 0.
    EXPECT_EQ(Set_Editor_Section_Name(&bare, "Steg"), 0);
    EXPECT_EQ(Get_Editor_Section_Name(nullptr), nullptr);
}

} // namespace
