#pragma once
// The paragraph writer of the output list.
//
// Every text line of the list goes through Write_OLI_Text. The writer keeps one state for the run (one list at a time,
// main thread only): whether a "#SHOWPARA" block is open, the paragraph format of the next text and the format that
// the last block header carried. The report writers set the format between texts (style, indents, tab stops, a
// one-shot vertical space) and end a paragraph with End_OLI_Paragraph; when the format changes inside an open block,
// the next text first ends the text part ("#END_OF_TEXT") and writes a continuation record with the new header.
//
// Structure lines use the data formatter (two exponent digits); the texts themselves the report formatter (three
// exponent digits, as in 1e-005), as the stored lists carry them. Lengths are centimetres. docs/formats.md describes
// the block form.
//
// Results: 0 on success, -1 for a null file, a text of 1000 characters or more (nothing is written) or a failed
// write. After a failed write the state is what was reached before it.

#include <cstdio>

/// A writer of extra header lines; non-zero on success.
using OLI_LINE_WRITER = int (*)(std::FILE* file, void* data);

/// Bits of the header and end-record flag words.
inline constexpr unsigned OLI_PARA_FIRST_WRITER = 0x1;
inline constexpr unsigned OLI_PARA_SECOND_WRITER = 0x2;
inline constexpr unsigned OLI_PARA_CONTINUES = 0x4; // end record: a header follows
/// A caller's mark kept in the header; the list's reader passes it over.
inline constexpr unsigned OLI_PARA_CALLER_MARK = 0x8;
inline constexpr unsigned OLI_PARA_VERTICAL_SPACE = 0x10;
inline constexpr unsigned OLI_PARA_INDENTS = 0x20;
inline constexpr unsigned OLI_PARA_TABS = 0x40;
/// A caller's mark of a run of paragraphs: the end record between two paragraphs that carry it carries
/// OLI_PARA_WITHIN_RUN. The list's reader passes both over.
inline constexpr unsigned OLI_PARA_RUN_MARK = 0x80;
inline constexpr unsigned OLI_PARA_WITHIN_RUN = 0x100; // end record: both formats carry OLI_PARA_RUN_MARK
inline constexpr unsigned OLI_PARA_INT_PAIR = 0x200;
inline constexpr unsigned OLI_PARA_LINE_SPACING = 0x400;
inline constexpr unsigned OLI_PARA_OFFSET = 0x800;
inline constexpr unsigned OLI_PARA_END_SPACE = 0x1000; // end record: a space line follows
inline constexpr unsigned OLI_PARA_CLOSING = 0x2000;
/// Caller bits kept in the format; the other bits are computed when a header is written.
inline constexpr unsigned OLI_PARA_CALLER_BITS =
    OLI_PARA_CALLER_MARK | OLI_PARA_RUN_MARK | OLI_PARA_WITHIN_RUN | OLI_PARA_CLOSING;
inline constexpr unsigned OLI_PARA_USER_BITS = OLI_PARA_CALLER_MARK | OLI_PARA_RUN_MARK | OLI_PARA_WITHIN_RUN;

/// Text styles of the list; the typesetter gives them their look.
inline constexpr int OLI_STYLE_NOTE = 3;    // explanatory notes, coordinate lists, single lines
inline constexpr int OLI_STYLE_BODY = 4;    // body text, headings of level 2 and deeper
inline constexpr int OLI_STYLE_TITLE = 5;   // level-1 headings, title lines
inline constexpr int OLI_STYLE_FORMULA = 7; // formula and tabbed lines

/// Unit words of lengths. The code written is 2 when bit 1 is set, else 1 when bit 0 is set, else 4.
inline constexpr int OLI_UNIT_CODE_2 = 2;           // the system's lengths (and tab stops in characters)
inline constexpr int OLI_UNIT_TAB_CENTIMETRES = 17; // writes 1: tab stops in centimetres (numbered headings)
inline constexpr int OLI_UNIT_TAB_CHARACTERS = 50;  // writes 2: tab stops in characters of the style
int OLI_Unit_Code(int unit_word);

inline constexpr int OLI_MAX_TABS = 100;
inline constexpr int OLI_TAB_INTERVAL = -1; // tab count of one regular interval
inline constexpr int OLI_TEXT_LIMIT = 1000; // a formatted text must be shorter

struct OLI_PARA_FORMAT
{
    unsigned Flags = 0;
    OLI_LINE_WRITER First_Writer = nullptr;
    OLI_LINE_WRITER Second_Writer = nullptr;
    int Style = OLI_STYLE_BODY;
    double Vertical_Space = 0.0; // one-shot space before the next text, cm
    double Offset = 0.0;
    int Vertical_Space_Unit = OLI_UNIT_CODE_2;
    int Offset_Unit = OLI_UNIT_CODE_2;
    double Left_Indent = 0.0;
    double Second_Indent = 0.0;
    int Left_Indent_Unit = OLI_UNIT_CODE_2;
    int Second_Indent_Unit = OLI_UNIT_CODE_2;
    double Line_Spacing = 1.0;
    int Pair_First = 0;
    int Pair_Second = 0;
    OLI_LINE_WRITER Tab_Writer = nullptr;
    void* Writer_Data = nullptr;

    bool operator==(const OLI_PARA_FORMAT&) const = default;
};

/// The record after "#END_OF_TEXT".
struct OLI_END_RECORD
{
    unsigned Flags = 0;
    double Space = 0.0;
    int Unit = OLI_UNIT_CODE_2;
};

/// Writer states.
enum class OLI_PARA_STATE
{
    Uninitialised = 0,
    No_Block = 1,
    Line_Start = 2, // block open, at the start of a line
    Line_Open = 3,  // block open, the last text did not end its line
};

// Stateful interface -------------------------------------------------------------------------------------------------

int Write_OLI_Text(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Closes the open block. -1 when none was open (nothing written) or a write failed. In every case afterwards the
/// format is the default, the tab stops are cleared and no block is open.
int End_OLI_Paragraph(std::FILE* file);
/// Makes the default format current and clears the tab stops, without closing an open block.
void Reset_OLI_Para_Format();

void Set_OLI_Text_Style(int style);
int Get_OLI_Text_Style();
/// Adds cm to the one-shot vertical space before the next text.
void Add_OLI_Vertical_Space(double cm);
void Set_OLI_Left_Indent(double cm);
double Get_OLI_Left_Indent();

/// Raises the left indent by `cm` for its lifetime (when `active`), then restores the indent it found.
class OLI_INDENT
{
  public:
    explicit OLI_INDENT(double cm, bool active = true) : saved_(Get_OLI_Left_Indent()), active_(active)
    {
        if (active_) {
            Set_OLI_Left_Indent(saved_ + cm);
        }
    }
    ~OLI_INDENT()
    {
        if (active_) {
            Set_OLI_Left_Indent(saved_);
        }
    }
    OLI_INDENT(const OLI_INDENT&) = delete;
    OLI_INDENT& operator=(const OLI_INDENT&) = delete;

  private:
    double saved_;
    bool active_;
};
void Set_OLI_Second_Indent(double cm);
double Get_OLI_Second_Indent();
void Set_OLI_Line_Spacing(double factor);
double Get_OLI_Line_Spacing();
void Set_OLI_Para_Offset(double cm);
double Get_OLI_Para_Offset();
/// Replaces the bits 0x8, 0x80 and 0x100 of the current flags by those of bits.
void Set_OLI_Para_User_Flags(unsigned bits);
/// Marks the text already written as closing: the next end record carries OLI_PARA_CLOSING.
void Set_OLI_Para_Closing_Flag();

/// Tab stops: n > 0 with positions takes min(n, 100) stops, each with its unit word from units (or unit when units
/// is null); otherwise clears the stops when some were set. Every change makes the next text start a continuation.
void Set_OLI_Tabs(int unit, const int* units, const double* positions, int n);
void Clear_OLI_Tabs();
/// One regular interval x (> 0); otherwise as Clear_OLI_Tabs.
void Set_OLI_Tab_Interval(int unit, double x);

OLI_PARA_STATE Get_OLI_Para_State();
const OLI_PARA_FORMAT& Get_OLI_Para_Format();

// Record-level interface ---------------------------------------------------------------------------------------------

/// The header of format (null: the default), with keyword preceded by an empty line and "#SHOWPARA".
int Write_OLI_Para_Header(std::FILE* file, const OLI_PARA_FORMAT* format, bool keyword);
int Write_OLI_Para_Block_Start(std::FILE* file, const OLI_PARA_FORMAT* format);
/// The end record; final: followed by "-1".
int Write_OLI_End_Record(std::FILE* file, const OLI_END_RECORD* end_record, bool final);
int Write_OLI_Para_Continuation(std::FILE* file, const OLI_END_RECORD* end_record, const OLI_PARA_FORMAT* format);
int Write_OLI_Para_Final_Record(std::FILE* file, const OLI_END_RECORD* end_record);
int Write_OLI_Header_End(std::FILE* file);
int Write_OLI_End_of_Text(std::FILE* file);
/// Tab records; 1 on success, 0 on failure.
int Write_OLI_Tab_List(std::FILE* file, int unit, const int* units, const double* positions, int n);
int Write_OLI_Tab_Interval(std::FILE* file, int unit, double x);
int Write_OLI_Current_Tabs(std::FILE* file);

/// Data-formatter output of one structure line; 0 on success, -1 for a null file or a failed write.
int Print_OLI_Record(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
