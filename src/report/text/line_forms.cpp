/*
 * Formats single lines and writes each one either as a paragraph or as a small table block,
 * depending on the format level. The printf-style functions turn their arguments into one finished
 * line with Line_Text and pass it to Write_Line or, for formulas, through Prepare_OLI_Formula_Text
 * to Write_Formula. The tab form writes a paragraph at every format level. Functions that move the
 * left margin for a text at the right edge read it first and set it back afterwards, since the
 * margin is shared by the whole list.
 */
#include "report/text/line_forms.h"

#include "base/program_version.h"
#include "base/text_format.h"
#include "host/print/list_directives.h"
#include "report/pictures/picture_frame.h"
#include "report/text/list_layout.h"
#include "report/text/list_symbols.h"
#include "report/text/markup_edit.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

constexpr int LINE_TEXT_LIMIT = 255; // at most 254 characters
constexpr double TEXT_LINE_TABLE_MOVE_CM = -0.85;
constexpr double TITLE_LINE_TABLE_MOVE_CM = -0.9;
constexpr double FORMULA_TABLE_MOVE_CM = -0.60113335;
constexpr double LOW_CODE_MOVE_CM = -0.38; // a formula holding the low code takes one line more
constexpr double MARKED_FORMULA_RESERVE_CM = 0.76;
constexpr double VERSION_CHAR_WIDTH_CM = 0.13333;

// Asked anew for each line, so a change of the format level takes effect with the next line
// written.
bool Paragraph_Form()
{
    return Get_OLI_Format_Level() > OLI_LAST_PICTURE_HEADING_LEVEL;
}

std::string Line_Text(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

std::string Line_Text(const char* format, va_list arguments)
{
    char text[LINE_TEXT_LIMIT];
    Vformat_Report_Text(text, sizeof text, format, arguments);
    std::string line = text;
    // The line end is added after the text was cut to the buffer, so a text of full length still
    // gets one. A text that already ends in a line end does not get a second.
    if (line.empty() || line.back() != '\n') {
        line += '\n';
    }
    return line;
}

void Write_Paragraph_Line(std::FILE* file, int style, const std::string& line)
{
    Set_OLI_Text_Style(style);
    // The line goes through "%s" because it is already formatted; a percent sign in it would
    // otherwise be read as a conversion.
    Write_OLI_Text(file, "%s", line.c_str());
    End_OLI_Paragraph(file);
}

enum class LINE_KIND
{
    Text,
    Title,
};

void Write_Line(std::FILE* file, LINE_KIND kind, const std::string& line)
{
    if (!file) {
        return;
    }
    if (Paragraph_Form()) {
        Write_Paragraph_Line(file, kind == LINE_KIND::Title ? OLI_STYLE_TITLE : OLI_STYLE_NOTE, line);
        return;
    }
    Print_OLI_Record(file, kind == LINE_KIND::Title ? "#SHOWTABLE\n 1 0 0\n" : "#SHOWTABLE\n 0 0 1\n");
    Print_OLI_Record(file, " %s", line.c_str());
    Print_OLI_Record(file, " 0 0 0 0\n");
    // The upward move follows the block and differs between title and text, so it has to change
    // together with the table records above.
    OLI_setYPositionCM(file, print::YPOS_MOVE,
                       float(kind == LINE_KIND::Title ? TITLE_LINE_TABLE_MOVE_CM : TEXT_LINE_TABLE_MOVE_CM));
}

/// Drops the trailing zeros of every decimal number: 3.500 becomes 3.5, 2.000 becomes 2.
std::string Trim_Decimal_Zeros(const std::string& text)
{
    std::string out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // A point counts as decimal only between two digits, so the full stop of a sentence, "5."
        // and ".5" stay as they are. Whole numbers such as 100 keep their zeros, as only digits
        // behind such a point are examined.
        const bool decimal_point = text[i] == '.' && i > 0 && i + 1 < n &&
                                   std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                                   std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!decimal_point) {
            out += text[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < n && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        std::size_t last = end;
        // Steps back over the zeros but not past the point. For 3.500 it stops behind the 5 and
        // ".5" is appended; for 2.000 it reaches the point, nothing is appended and the point goes
        // as well. The digits before the point were copied earlier.
        while (last > i + 1 && text[last - 1] == '0') {
            --last;
        }
        if (last > i + 1) {
            out.append(text, i, last - i);
        }
        i = end;
    }
    return out;
}

void Write_Formula(std::FILE* file, const std::string& line)
{
    if (!file) {
        return;
    }
    if (Paragraph_Form()) {
        Write_Paragraph_Line(file, Get_OLI_Formula_Style(), line);
        return;
    }
    // Searched in the prepared line, which is the text that is printed.
    const bool low_code = line.find("╬_") != std::string::npos;
    Print_OLI_Record(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Print_OLI_Record(file, " %s", line.c_str());
    // The blank line gives the low code its extra room inside the table. The additional move of
    // -0.38 cm below belongs to it, so both depend on the same flag.
    if (low_code) {
        Print_OLI_Record(file, " \n");
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    if (low_code) {
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(LOW_CODE_MOVE_CM));
    }
    OLI_setYPositionCM(file, print::YPOS_MOVE, float(FORMULA_TABLE_MOVE_CM));
}

void Write_Formula_Text(std::FILE* file, const char* text)
{
    // Preparing keeps an existing line end, so the check comes afterwards and also covers a null
    // or empty text, which becomes a blank line.
    std::string line = Prepare_OLI_Formula_Text(text);
    if (line.empty() || line.back() != '\n') {
        line += '\n';
    }
    Write_Formula(file, line);
}

} // namespace

std::string Prepare_OLI_Formula_Text(const char* text)
{
    std::string line = text ? text : "";
    if (Get_OLI_Trim_Zeros()) {
        line = Trim_Decimal_Zeros(line);
    }
    const report::SYMBOL_TEXT squared(report::SYMBOL_SQUARED);
    const report::SYMBOL_TEXT cubed(report::SYMBOL_CUBED);
    // Room for every replacement: each raised digit takes five bytes for one.
    const std::size_t size = 5 * line.size() + 1;
    std::string buffer = line;
    // Filling up with zero bytes gives the replacements room to grow in place and keeps the text
    // terminated. A text of 10 characters gets 51 bytes: 50 for the case that every one is raised,
    // and one for the terminator.
    buffer.resize(size, '\0');
    Replace_in_OLI_Text(buffer.data(), squared.c_str(), "╬/2╬r", size);
    Replace_in_OLI_Text(buffer.data(), cubed.c_str(), "╬/3╬r", size);
    // Cuts the unused zero bytes off again; they would otherwise count as part of the string and
    // hide the line end from the check in Write_Formula_Text.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

void Write_OLI_Text_Line(std::FILE* file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = Line_Text(format, arguments);
    va_end(arguments);
    Write_Line(file, LINE_KIND::Text, line);
}

void Write_OLI_Text_Line_Always(std::FILE* file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = Line_Text(format, arguments);
    va_end(arguments);
    Write_Line(file, LINE_KIND::Text, line);
}

void Write_OLI_Title_Line(std::FILE* file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = Line_Text(format, arguments);
    va_end(arguments);
    Write_Line(file, LINE_KIND::Title, line);
}

void Write_OLI_Formula_Line(std::FILE* file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = Line_Text(format, arguments);
    va_end(arguments);
    // The limit of 254 characters applies to the text before the exponents are raised, so the
    // codes added later do not cost any of it.
    Write_Formula_Text(file, line.c_str());
}

void Write_OLI_Formula_Line_Marked(std::FILE* file, const char* text, int no_mark)
{
    if (!file) {
        return;
    }
    OLI_reserveSpaceCM(file, float(MARKED_FORMULA_RESERVE_CM));
    Write_Formula_Text(file, text);
    if (!no_mark) {
        const double left = Get_OLI_Left_Margin();
        // Goes back up by one line so that the mark stands beside the formula just written. The
        // left margin then moves to the page width, which puts the mark at the right edge.
        Move_OLI_Lines(file, -1.0);
        Set_OLI_Left_Margin(file, Get_OLI_Page_Width());
        Write_Formula_Text(file, "╬b!!");
        Set_OLI_Left_Margin(file, left);
    }
}

void Write_OLI_Text_at_Tab(std::FILE* file, double position, const char* text)
{
    if (!file) {
        return;
    }
    // Style and tab must be set before the text is written. The tab is cleared afterwards so that
    // it does not carry over to the next paragraph.
    Set_OLI_Text_Style(Get_OLI_Formula_Style());
    Set_OLI_Tabs(OLI_UNIT_TAB_CHARACTERS, nullptr, &position, 1);
    std::string line = text ? text : "";
    if (line.empty() || line.back() != '\n') {
        line += '\n';
    }
    Write_OLI_Text(file, "%s", line.c_str());
    Clear_OLI_Tabs();
    End_OLI_Paragraph(file);
}

void Write_OLI_Formatted_at_Tab(std::FILE* file, double position, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = Line_Text(format, arguments);
    va_end(arguments);
    Write_OLI_Text_at_Tab(file, position, line.c_str());
}

void Write_OLI_Program_Version_Line(std::FILE* file, const char* program_folder)
{
    if (!file) {
        return;
    }
    const char* version = Read_Program_Version(program_folder);
    std::string line;
    if (version) {
        line = version;
    } else {
        std::string folder = program_folder ? program_folder : "";
        Convert_to_Upper(folder.data());
        // When the version cannot be read, the line is built from the folder name in capitals; a
        // null folder leaves just the text behind it.
        line = folder + " Version: ???";
    }
    if (line.empty()) {
        return;
    }
    const double left = Get_OLI_Left_Margin();
    // Places the text by an estimated width of 0.13333 cm per character. A line of 21 characters
    // takes about 2.8 cm, so with a page width of 17 cm and no margin it starts at 17 + 1 - 2.8 =
    // 15.2 cm.
    Set_OLI_Left_Margin(file, left + Get_OLI_Page_Width() + 1.0 - VERSION_CHAR_WIDTH_CM * double(line.size()));
    Write_OLI_Text_Line(file, "%s", line.c_str());
    Set_OLI_Left_Margin(file, left);
}
