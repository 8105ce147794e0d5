#pragma once
// The output list as read: a sequence of blocks in the order of the file.
//
// The reader (list_reader.h) fills these records from the bytes of a list; the
// layout (page_layout.h) sets them on pages. Texts stay code page 850 with
// their mark-up; lengths are as written in the list (cm unless noted).

#include <array>
#include <string>
#include <vector>

namespace print {

/// Unit codes of lengths in paragraph headers.
enum class LENGTH_UNIT : int
{
    Centimetre = 1,
    Character = 2, // tab stops: characters of the paragraph's style; other lengths: cm
    Other = 4,
};

struct TAB_STOP
{
    LENGTH_UNIT Unit = LENGTH_UNIT::Character;
    double Position = 0;
};

/// The format of a run of paragraph lines (one header of a "#SHOWPARA" block).
struct PARA_FORMAT
{
    int Style = 4;
    double Space_Before = 0;   // cm
    double Left_Indent = 0;    // cm
    double Second_Indent = 0;  // cm, further for wrapped lines
    double Line_Spacing = 1.0; // factor
    double Offset = 0;         // cm, kept as read
    std::vector<TAB_STOP> Tabs;
    double Tab_Interval = 0; // > 0: regular stops every Tab_Interval in Tab_Interval_Unit
    LENGTH_UNIT Tab_Interval_Unit = LENGTH_UNIT::Character;
};

/// A layout directive (list_directives.h) as it stands in the list.
enum class DIRECTIVE_KIND
{
    Y_Position,
    Reserve,
    Margins,
    Push_Margins,
    Pop_Margins,
    Reset_Max_Margin,
    Flags,
    Layout,
    Bookmark,
    Conversion,
    New_Page,
};

struct DIRECTIVE
{
    DIRECTIVE_KIND Kind = DIRECTIVE_KIND::New_Page;
    int Mode = 0;                   // mode word, flag word, bookmark kind
    std::array<double, 4> Values{}; // the numbers after the mode
    std::string Text;               // bookmark text
};

/// One line of a paragraph, or a directive that arrived inside the paragraph.
struct PARA_LINE
{
    bool Is_Directive = false;
    std::string Text; // without the leading blank
    DIRECTIVE Directive;
};

struct PARA_SEGMENT
{
    PARA_FORMAT Format;
    std::vector<PARA_LINE> Lines;
    double Space_After = 0; // cm, from the end record
};

struct PARAGRAPH
{
    std::vector<PARA_SEGMENT> Segments;
};

/// Three caption groups: titles, subtitles and plain lines.
using CAPTION_GROUPS = std::array<std::vector<std::string>, 3>;

struct LIST_TABLE
{
    CAPTION_GROUPS Captions;
    int Head_Line_Count = 0;         // header lines that repeat after a page break
    std::vector<double> Column_Ends; // characters
    std::vector<std::string> Lines;  // head lines first, without the leading blank
};

/// One record of a picture: its code, its numbers and its quoted text.
struct PICTURE_RECORD
{
    int Code = 0;
    std::vector<double> Numbers;
    std::string Text;
    bool Has_Text = false;
};

struct PICTURE
{
    CAPTION_GROUPS Captions_Above; // three lines above, each group 0 or 1 line
    CAPTION_GROUPS Captions_Below;
    double X1 = 0, X2 = 1, Y1 = 0, Y2 = 1; // window in picture units (cm on paper)
    std::vector<PICTURE_RECORD> Records;
};

/// A diagram of curves over x intervals (the temperature-time diagram).
struct XY_PLOT
{
    std::vector<std::string> Captions;
    std::vector<double> Interval_Starts, Interval_Ends;
    double X_Max = 0;
    std::vector<std::string> Axis_Texts; // y axis, x axis
    std::vector<std::string> Notes;
    double Y_Min = 0, Y_Max = 0;
    std::vector<std::vector<double>> Curves; // per curve: start and end value of each interval
};

/// A part of the list that could not be read; the page shows a marked gap.
struct LIST_GAP
{
    int Line = 0;
    std::string Reason; // German, shown on the page
};

enum class BLOCK_KIND
{
    Contents,
    Paragraph,
    Table,
    Picture,
    XY_Plot,
    Directive,
    Gap,
};

struct LIST_BLOCK
{
    BLOCK_KIND Kind = BLOCK_KIND::Gap;
    int Index = 0; // into the vector of its kind in LIST_DOCUMENT
};

struct LIST_DOCUMENT
{
    std::vector<LIST_BLOCK> Blocks;
    std::vector<std::string> Contents; // entries of the table of contents
    std::vector<PARAGRAPH> Paragraphs;
    std::vector<LIST_TABLE> Tables;
    std::vector<PICTURE> Pictures;
    std::vector<XY_PLOT> Plots;
    std::vector<DIRECTIVE> Directives;
    std::vector<LIST_GAP> Gaps;
};

} // namespace print
