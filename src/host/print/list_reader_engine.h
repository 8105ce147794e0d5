#pragma once
// The list reader, shared by its parts: list_reader.cpp (blocks, directives,
// paragraphs) and block_readers.cpp (tables, pictures, diagrams). Not part of
// the interface of host/print.

#include "host/print/list_reader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/text_lines.h"

namespace print::reading {

/// A flag word read as a number is taken as an unsigned 32-bit word.
inline constexpr double MAX_FLAG_WORD = 4294967295.0;

/// Reads the blocks of a list in order; a damaged block becomes a gap and
/// reading goes on at the next block keyword.
class LIST_READER
{
  public:
    explicit LIST_READER(std::string_view bytes) : cursor_(Split_Lines(bytes)) {}
    /// A source that begins after `lines_before` lines of the list, at the line of a block keyword or of what
    /// comes between blocks: its gaps name the lines of the whole list.
    explicit LIST_READER(BYTE_SOURCE source, int lines_before = 0) : cursor_(std::move(source), lines_before) {}
    /// The number of the last line read (from 1; 0 before the first).
    int Lines_Read() const { return cursor_.Line_Number(); }
    /// Reads the whole list.
    LIST_READ_RESULT Read();
    /// Reads on to the end of the next block, which goes into Document() with a gap that stood before it; false
    /// when the list has ended (a gap at its end may still have been added). The lines read before are let go of.
    bool Read_Next();
    /// The blocks read and not yet taken: the caller may move out of them and clear them.
    LIST_DOCUMENT& Document() { return document_; }
    LIST_READ_STATUS Status() const;
    int Gap_Count() const { return gap_count_; }
    bool Read_Failed() const { return cursor_.Read_Failed(); }

  private:
    /// How reading a paragraph goes on after one of its lines; Damaged leaves the reason in error_.
    enum class PARAGRAPH_STEP
    {
        Goes_On,
        Ended,
        Damaged,
    };

    void Read_Block(std::string_view keyword_line);
    bool Read_Paragraph();
    PARAGRAPH_STEP Read_Paragraph_Line(PARAGRAPH& paragraph);
    /// The end record of a paragraph: it ends the paragraph or opens its next format.
    PARAGRAPH_STEP Read_Segment_End(PARAGRAPH& paragraph);
    PARAGRAPH_STEP Read_Text_Line(PARAGRAPH& paragraph, std::string_view line);
    bool Read_Table();
    bool Read_Picture();
    /// Gathers the points of a polygon record that gave only its count from the lines that follow it.
    void Read_Polygon_Point_Lines(PICTURE_RECORD& record);
    bool Read_XY_Plot();
    std::optional<DIRECTIVE> Read_Directive(std::string_view keyword);

    std::optional<PARA_FORMAT> Read_Para_Header();
    bool Read_Tabs(PARA_FORMAT& format);
    bool Read_Caption_Groups(CAPTION_GROUPS& groups, bool& one_line_form);
    std::optional<std::vector<double>> Read_Numbers(size_t at_least);
    std::optional<std::string_view> Read_Line();

    void Add_Gap(int line, const std::string& reason);
    void Skip_To_Next_Block();

    LINE_CURSOR cursor_;
    LIST_DOCUMENT document_;
    bool found_block_ = false;
    int gap_count_ = 0;
    int stray_line_ = 0; // first of the unreadable lines outside a block not yet marked, 0 when none
    std::string error_;
};

/// Block keywords that start a block at the beginning of a line.
bool Is_Block_Keyword(std::string_view word);
std::string_view First_Word(std::string_view line);
bool Is_Directive_Keyword(std::string_view word);
/// Text lines of blocks begin with one blank, which is not printed.
std::string Without_Leading_Blank(std::string_view line);

} // namespace print::reading
