#include "report/text/paragraph_writer.h"

#include "base/text_format.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>
#include <string_view>

namespace {

struct OLI_TAB_STOPS
{
    int Count = 0; // 0 none, 1 to 100 stops, OLI_TAB_INTERVAL one interval
    std::array<double, OLI_MAX_TABS> Positions{};
    std::array<int, OLI_MAX_TABS> Units{};
    int Version = 0;
    int Written_Version = 0;
};

OLI_PARA_STATE OLI_Para_State = OLI_PARA_STATE::Uninitialised;
OLI_PARA_FORMAT Cur_OLI_Para_Format;
OLI_PARA_FORMAT Last_OLI_Para_Format;
OLI_TAB_STOPS OLI_Tab_Stops;

int Write_Current_Tabs_Callback(std::FILE* file, void*)
{
    return Write_OLI_Current_Tabs(file);
}

void Ensure_Initialised()
{
    if (OLI_Para_State != OLI_PARA_STATE::Uninitialised) {
        return;
    }
    Cur_OLI_Para_Format = OLI_PARA_FORMAT{};
    Last_OLI_Para_Format = Cur_OLI_Para_Format;
    OLI_Tab_Stops.Count = 0;
    OLI_Tab_Stops.Version = 0;
    OLI_Tab_Stops.Written_Version = 0;
    OLI_Para_State = OLI_PARA_STATE::No_Block;
}

void Note_Tab_Change()
{
    ++OLI_Tab_Stops.Version;
    Cur_OLI_Para_Format.Tab_Writer = Write_Current_Tabs_Callback;
}

/// The flag word of a header: the caller bits of the format, the others from its fields.
unsigned Header_Flags(const OLI_PARA_FORMAT& format)
{
    unsigned flags =
        format.Flags & ~(OLI_PARA_FIRST_WRITER | OLI_PARA_SECOND_WRITER | OLI_PARA_VERTICAL_SPACE | OLI_PARA_INDENTS |
                         OLI_PARA_TABS | OLI_PARA_INT_PAIR | OLI_PARA_LINE_SPACING | OLI_PARA_OFFSET);
    if (format.First_Writer) {
        flags |= OLI_PARA_FIRST_WRITER;
    }
    if (format.Second_Writer) {
        flags |= OLI_PARA_SECOND_WRITER;
    }
    if (format.Vertical_Space != 0.0) {
        flags |= OLI_PARA_VERTICAL_SPACE;
    }
    if (format.Left_Indent != 0.0 || format.Second_Indent != 0.0) {
        flags |= OLI_PARA_INDENTS;
    }
    if (format.Tab_Writer) {
        flags |= OLI_PARA_TABS;
    }
    if (format.Pair_First != 0 || format.Pair_Second != 0) {
        flags |= OLI_PARA_INT_PAIR;
    }
    if (format.Line_Spacing != 1.0) {
        flags |= OLI_PARA_LINE_SPACING;
    }
    if (format.Offset != 0.0) {
        flags |= OLI_PARA_OFFSET;
    }
    return flags;
}

int Print_Length(std::FILE* file, int unit_word, double value)
{
    return Print_OLI_Record(file, "%d %.6g\n", OLI_Unit_Code(unit_word), value);
}

/// The end record that closes the text just written, for a continuation or the final record.
OLI_END_RECORD Closing_End_Record(double space, bool continues)
{
    OLI_END_RECORD record;
    record.Space = space;
    if (continues) {
        record.Flags |= OLI_PARA_CONTINUES;
    }
    if (space != 0.0) {
        record.Flags |= OLI_PARA_END_SPACE;
    }
    if ((Last_OLI_Para_Format.Flags & OLI_PARA_RUN_MARK) && (Cur_OLI_Para_Format.Flags & OLI_PARA_RUN_MARK)) {
        record.Flags |= OLI_PARA_WITHIN_RUN;
    }
    if (Last_OLI_Para_Format.Flags & OLI_PARA_CLOSING) {
        record.Flags |= OLI_PARA_CLOSING;
    }
    return record;
}

/// Opens a block with the current format (its pending space included).
int Open_Block(std::FILE* file)
{
    if (Write_OLI_Para_Header(file, &Cur_OLI_Para_Format, true) != 0) {
        return -1;
    }
    Cur_OLI_Para_Format.Vertical_Space = 0.0;
    Last_OLI_Para_Format = Cur_OLI_Para_Format;
    OLI_Tab_Stops.Version = 0;
    OLI_Tab_Stops.Written_Version = 0;
    OLI_Para_State = OLI_PARA_STATE::Line_Start;
    return 0;
}

/// Ends the text part and writes the header of the changed format.
int Continue_Block(std::FILE* file)
{
    if (OLI_Para_State == OLI_PARA_STATE::Line_Open) {
        if (Print_OLI_Record(file, "\n") != 0) {
            return -1;
        }
        OLI_Para_State = OLI_PARA_STATE::Line_Start;
    }
    const double space = Cur_OLI_Para_Format.Vertical_Space;
    Cur_OLI_Para_Format.Vertical_Space = 0.0;
    const OLI_END_RECORD record = Closing_End_Record(space, true);
    if (Write_OLI_Para_Continuation(file, &record, &Cur_OLI_Para_Format) != 0) {
        return -1;
    }
    Last_OLI_Para_Format = Cur_OLI_Para_Format;
    OLI_Tab_Stops.Written_Version = OLI_Tab_Stops.Version;
    return 0;
}

/// Writes the text lines: each line starts with a blank; a text without a final line end leaves its line open.
int Write_Text_Lines(std::FILE* file, std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view piece = text.substr(0, end);
        if (OLI_Para_State != OLI_PARA_STATE::Line_Open) {
            if (std::fputc(' ', file) == EOF) {
                return -1;
            }
            OLI_Para_State = OLI_PARA_STATE::Line_Open;
        }
        if (!piece.empty() && std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) {
            return -1;
        }
        if (end == std::string_view::npos) {
            break;
        }
        if (std::fputc('\n', file) == EOF) {
            return -1;
        }
        OLI_Para_State = OLI_PARA_STATE::Line_Start;
        text.remove_prefix(end + 1);
    }
    return 0;
}

} // namespace

int OLI_Unit_Code(int unit_word)
{
    if (unit_word & 0x2) {
        return 2;
    }
    if (unit_word & 0x1) {
        return 1;
    }
    return 4;
}

int Print_OLI_Record(std::FILE* file, const char* format, ...)
{
    if (!file) {
        return -1;
    }
    va_list arguments;
    va_start(arguments, format);
    const int written = Vprint_Data_Text(file, format, arguments);
    va_end(arguments);
    return written < 0 ? -1 : 0;
}

int Write_OLI_Text(std::FILE* file, const char* format, ...)
{
    Ensure_Initialised();
    if (!file) {
        return -1;
    }
    char text[OLI_TEXT_LIMIT];
    va_list arguments;
    va_start(arguments, format);
    const int length = Vformat_Report_Text(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length < 0 || length >= OLI_TEXT_LIMIT) {
        return -1;
    }
    if (OLI_Para_State == OLI_PARA_STATE::No_Block) {
        if (Open_Block(file) != 0) {
            return -1;
        }
    } else if (!(Cur_OLI_Para_Format == Last_OLI_Para_Format) ||
               OLI_Tab_Stops.Version != OLI_Tab_Stops.Written_Version) {
        if (Continue_Block(file) != 0) {
            return -1;
        }
    }
    return Write_Text_Lines(file, std::string_view(text, std::size_t(length)));
}

int End_OLI_Paragraph(std::FILE* file)
{
    Ensure_Initialised();
    int result = -1;
    if (file && OLI_Para_State != OLI_PARA_STATE::No_Block) {
        result = 0;
        if (OLI_Para_State == OLI_PARA_STATE::Line_Open) {
            result = Print_OLI_Record(file, "\n");
        }
        if (result == 0) {
            const OLI_END_RECORD record = Closing_End_Record(Cur_OLI_Para_Format.Vertical_Space, false);
            result = Write_OLI_End_of_Text(file);
            if (result == 0) {
                result = Write_OLI_End_Record(file, &record, true);
            }
        }
    }
    Cur_OLI_Para_Format = OLI_PARA_FORMAT{};
    OLI_Tab_Stops.Count = 0;
    ++OLI_Tab_Stops.Version;
    OLI_Para_State = OLI_PARA_STATE::No_Block;
    return result;
}

void Reset_OLI_Para_Format()
{
    Ensure_Initialised();
    Cur_OLI_Para_Format = OLI_PARA_FORMAT{};
    OLI_Tab_Stops.Count = 0;
    ++OLI_Tab_Stops.Version;
}

void Set_OLI_Text_Style(int style)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Style = style;
}

int Get_OLI_Text_Style()
{
    Ensure_Initialised();
    return Cur_OLI_Para_Format.Style;
}

void Add_OLI_Vertical_Space(double cm)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Vertical_Space += cm;
}

void Set_OLI_Left_Indent(double cm)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Left_Indent = cm;
}

double Get_OLI_Left_Indent()
{
    Ensure_Initialised();
    return Cur_OLI_Para_Format.Left_Indent;
}

void Set_OLI_Second_Indent(double cm)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Second_Indent = cm;
}

double Get_OLI_Second_Indent()
{
    Ensure_Initialised();
    return Cur_OLI_Para_Format.Second_Indent;
}

void Set_OLI_Line_Spacing(double factor)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Line_Spacing = factor;
}

double Get_OLI_Line_Spacing()
{
    Ensure_Initialised();
    return Cur_OLI_Para_Format.Line_Spacing;
}

void Set_OLI_Para_Offset(double cm)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Offset = cm;
}

double Get_OLI_Para_Offset()
{
    Ensure_Initialised();
    return Cur_OLI_Para_Format.Offset;
}

void Set_OLI_Para_User_Flags(unsigned bits)
{
    Ensure_Initialised();
    Cur_OLI_Para_Format.Flags = (Cur_OLI_Para_Format.Flags & ~OLI_PARA_USER_BITS) | (bits & OLI_PARA_USER_BITS);
}

void Set_OLI_Para_Closing_Flag()
{
    Ensure_Initialised();
    Last_OLI_Para_Format.Flags |= OLI_PARA_CLOSING;
}

void Set_OLI_Tabs(int unit, const int* units, const double* positions, int n)
{
    Ensure_Initialised();
    if (n <= 0 || !positions) {
        Clear_OLI_Tabs();
        return;
    }
    const int count = std::min(n, OLI_MAX_TABS);
    for (int i = 0; i < count; ++i) {
        OLI_Tab_Stops.Positions[i] = positions[i];
        OLI_Tab_Stops.Units[i] = units ? units[i] : unit;
    }
    OLI_Tab_Stops.Count = count;
    Note_Tab_Change();
}

void Clear_OLI_Tabs()
{
    Ensure_Initialised();
    if (OLI_Tab_Stops.Count != 0) {
        OLI_Tab_Stops.Count = 0;
        Note_Tab_Change();
    }
}

void Set_OLI_Tab_Interval(int unit, double x)
{
    Ensure_Initialised();
    if (x <= 0.0) {
        Clear_OLI_Tabs();
        return;
    }
    OLI_Tab_Stops.Count = OLI_TAB_INTERVAL;
    OLI_Tab_Stops.Positions[0] = x;
    OLI_Tab_Stops.Units[0] = unit;
    Note_Tab_Change();
}

OLI_PARA_STATE Get_OLI_Para_State()
{
    Ensure_Initialised();
    return OLI_Para_State;
}

const OLI_PARA_FORMAT& Get_OLI_Para_Format()
{
    Ensure_Initialised();
    return Cur_OLI_Para_Format;
}

int Write_OLI_Para_Header(std::FILE* file, const OLI_PARA_FORMAT* format, bool keyword)
{
    if (!file) {
        return -1;
    }
    const OLI_PARA_FORMAT defaults;
    const OLI_PARA_FORMAT& f = format ? *format : defaults;
    const unsigned flags = Header_Flags(f);
    if (keyword && Print_OLI_Record(file, "\n#SHOWPARA\n") != 0) {
        return -1;
    }
    if (Print_OLI_Record(file, "0x%x\n", flags) != 0) {
        return -1;
    }
    if ((flags & OLI_PARA_FIRST_WRITER) && f.First_Writer(file, f.Writer_Data) == 0) {
        return -1;
    }
    if ((flags & OLI_PARA_SECOND_WRITER) && f.Second_Writer(file, f.Writer_Data) == 0) {
        return -1;
    }
    if (Print_OLI_Record(file, "%d\n", f.Style) != 0) {
        return -1;
    }
    if ((flags & OLI_PARA_VERTICAL_SPACE) && Print_Length(file, f.Vertical_Space_Unit, f.Vertical_Space) != 0) {
        return -1;
    }
    if ((flags & OLI_PARA_INDENTS) &&
        Print_OLI_Record(file, "%d %.6g %d %.6g\n", OLI_Unit_Code(f.Left_Indent_Unit), f.Left_Indent,
                         OLI_Unit_Code(f.Second_Indent_Unit), f.Second_Indent) != 0) {
        return -1;
    }
    if ((flags & OLI_PARA_TABS) && f.Tab_Writer(file, f.Writer_Data) == 0) {
        return -1;
    }
    if ((flags & OLI_PARA_LINE_SPACING) && Print_OLI_Record(file, "%.6g\n", f.Line_Spacing) != 0) {
        return -1;
    }
    if ((flags & OLI_PARA_OFFSET) && Print_Length(file, f.Offset_Unit, f.Offset) != 0) {
        return -1;
    }
    if ((flags & OLI_PARA_INT_PAIR) && Print_OLI_Record(file, "%d %d\n", f.Pair_First, f.Pair_Second) != 0) {
        return -1;
    }
    return Write_OLI_Header_End(file);
}

int Write_OLI_Para_Block_Start(std::FILE* file, const OLI_PARA_FORMAT* format)
{
    return Write_OLI_Para_Header(file, format, true);
}

int Write_OLI_End_Record(std::FILE* file, const OLI_END_RECORD* end_record, bool final)
{
    if (!file) {
        return -1;
    }
    const OLI_END_RECORD defaults;
    const OLI_END_RECORD& r = end_record ? *end_record : defaults;
    if (Print_OLI_Record(file, "0x%x\n", r.Flags) != 0) {
        return -1;
    }
    if ((r.Flags & OLI_PARA_END_SPACE) && Print_Length(file, r.Unit, r.Space) != 0) {
        return -1;
    }
    return final ? Write_OLI_Header_End(file) : 0;
}

int Write_OLI_Para_Continuation(std::FILE* file, const OLI_END_RECORD* end_record, const OLI_PARA_FORMAT* format)
{
    if (Write_OLI_End_of_Text(file) != 0 || Write_OLI_End_Record(file, end_record, false) != 0) {
        return -1;
    }
    return Write_OLI_Para_Header(file, format, false);
}

int Write_OLI_Para_Final_Record(std::FILE* file, const OLI_END_RECORD* end_record)
{
    return Write_OLI_End_Record(file, end_record, true);
}

int Write_OLI_Header_End(std::FILE* file)
{
    return Print_OLI_Record(file, "-1\n");
}

int Write_OLI_End_of_Text(std::FILE* file)
{
    return Print_OLI_Record(file, "#END_OF_TEXT\n");
}

int Write_OLI_Tab_List(std::FILE* file, int unit, const int* units, const double* positions, int n)
{
    const int count = std::max(n, 0);
    if (Print_OLI_Record(file, "0x%x %d\n", 0u, count) != 0) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (Print_Length(file, units ? units[i] : unit, positions[i]) != 0) {
            return 0;
        }
    }
    return 1;
}

int Write_OLI_Tab_Interval(std::FILE* file, int unit, double x)
{
    if (Print_OLI_Record(file, "0x2\n") != 0 || Print_Length(file, unit, x) != 0) {
        return 0;
    }
    return 1;
}

int Write_OLI_Current_Tabs(std::FILE* file)
{
    Ensure_Initialised();
    if (OLI_Tab_Stops.Count == OLI_TAB_INTERVAL) {
        return Write_OLI_Tab_Interval(file, OLI_Tab_Stops.Units[0], OLI_Tab_Stops.Positions[0]);
    }
    return Write_OLI_Tab_List(file, 0, OLI_Tab_Stops.Units.data(), OLI_Tab_Stops.Positions.data(), OLI_Tab_Stops.Count);
}
