/*
 * Lays out the header block of a page in blank lines of fixed width and prints it after a form
 * feed. Write_Page_Header places its fields through Put_Text and Put_Number, which both end in
 * Put_Text_Field; a later field overwrites an earlier one in the same columns. That copy takes raw
 * characters and looks for no terminator, so its sources must be long enough. The units text is
 * the only state kept between calls. The remaining functions fetch arguments, environment values
 * and the date or flush a stream, apart from the layout.
 */
#include "plate_fe/model/page_header.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <vector>

namespace {

constexpr int MAX_DIGITS = 5;
constexpr int HEADER_LINES = 9;
constexpr int UNITS_TEXT_LENGTH = 11;

/// The units text of a code; codes outside the table keep the text of the previous call.
const char* Units_Text(int code)
{
    // Blank until a code from the table has been used, then shared by all later calls in the
    // process, whichever stream they print to.
    static const char* previous = "           ";
    // Each text has to fill UNITS_TEXT_LENGTH characters, because that many are copied from it
    // without a check.
    static constexpr const char* TEXTS[] = {"           ", " (kN,m,sec)", " (N,cm,sec)", "(kN,cm,sec)",
                                            " (MN,m,sec)", " (N,mm,sec)", " (MN,m,sec)", "  ( MN,m ) "};
    if (code >= 0 && code < int(std::size(TEXTS))) {
        previous = TEXTS[code];
    }
    return previous;
}

std::string Blank_Line(int width = PAGE_LINE_WIDTH)
{
    return std::string(std::size_t(width), ' ');
}

void Put_Text(const std::string& text, std::string& line, int column, int length)
{
    // Cut or padded to exactly length characters, so the raw copy below cannot run past a short
    // text.
    std::string field = text.substr(0, std::size_t(std::max(length, 0)));
    field.resize(std::size_t(std::max(length, 0)), ' ');
    Put_Text_Field(field.c_str(), line, column, length);
}

void Put_Number(int value, std::string& line, int column)
{
    constexpr int PLACES = 4;
    char digits[PLACES];
    // The negative width asks for blanks in place of leading zeros: 12 becomes "  12". No
    // terminator is written, so digits needs just the four places.
    Int_to_Digits(value, digits, -PLACES);
    Put_Text_Field(digits, line, column, PLACES);
}

} // namespace

void Int_to_Digits(int value, char* text, int width)
{
    // At most five places are written, also for a larger width, and the rest of the caller's
    // buffer stays as it was.
    const int places = std::min(width < 0 ? -width : width, MAX_DIGITS);
    long rest = value;
    long power = 1;
    for (int k = 1; k < places; ++k) {
        power *= 10;
    }
    for (int k = 0; k < places; ++k, power /= 10) {
        // The first place takes the whole quotient, not one digit. With 4 places, 300000 / 1000 +
        // 48 is 348, beyond 255, so a "*" is written and the remaining places are "000".
        const long code = rest / power + '0';
        text[k] = code >= 0 && code <= 255 ? char(code) : '*';
        rest %= power;
    }
    if (width < 0) {
        // Stops before the last place, so 0 still shows one digit.
        for (int k = 0; k + 1 < places && text[k] == '0'; ++k) {
            text[k] = ' ';
        }
    }
}

void Put_Text_Field(const char* source, std::string& line, int column, int length)
{
    if (length < 1 || column < 1) {
        return;
    }
    // With column 50 and length 8 the end is 57; a shorter line is first extended with blanks up
    // to there.
    const std::size_t end = std::size_t(column - 1 + length);
    if (line.size() < end) {
        line.resize(end, ' ');
    }
    std::copy(source, source + length, line.begin() + (column - 1));
}

int Trimmed_Length(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : int(last + 1);
}

namespace {

/// The process's arguments, each ended by a zero byte in /proc/self/cmdline.
std::vector<std::string> Command_Arguments()
{
    std::vector<std::string> arguments;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string argument;
    // An empty argument still yields an entry, which keeps the numbering of those behind it.
    while (std::getline(in, argument, '\0')) {
        arguments.push_back(argument);
    }
    return arguments;
}

} // namespace

int Get_Command_Argument_Text(std::int16_t number, std::string& text, std::int16_t& length, int text_length)
{
    if (number == 0) {
        length = 0;
        return length;
    }
    const std::vector<std::string> arguments = Command_Arguments();
    if (number < 0 || std::size_t(number) >= arguments.size()) {
        length = -1;
        return length;
    }
    const std::string& argument = arguments[std::size_t(number)];
    const int width = std::max(text_length, 0);
    text.assign(std::size_t(width), ' ');
    const int copied = std::min(width, int(argument.size()));
    std::copy(argument.begin(), argument.begin() + copied, text.begin());
    // Limited so that the length fits 16 bits.
    length = std::int16_t(std::min(copied, int(INT16_MAX)));
    return length;
}

int Get_Environment_Text(const std::string& name, std::string& value, int value_length)
{
    const char* found = std::getenv(name.c_str());
    const std::string text = found != nullptr ? found : "";
    value.assign(std::size_t(std::max(value_length, 0)), ' ');
    std::copy(text.begin(), text.begin() + std::min(value.size(), text.size()), value.begin());
    // Measured on the padded and cut value, so a variable holding only blanks gives 0, just like
    // one that is not set.
    return Trimmed_Length(value);
}

int Flush_Unit(std::FILE* unit)
{
    // A null stream must not reach fflush, which would then flush every open output stream.
    return unit != nullptr && std::fflush(unit) == 0 ? 0 : -1;
}

PAGE_DATE Get_Date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int Write_Page_Header(std::FILE* out, const PAGE_HEADER& header, int units_code, int sheet, int page,
                      const PAGE_DATE& date)
{
    std::array<std::string, 4> top = {Blank_Line(), Blank_Line(), Blank_Line(), Blank_Line()};
    Put_Text(header.First_Lines[0], top[0], 1, PAGE_LINE_WIDTH);
    Put_Text(header.First_Lines[1], top[1], 1, PAGE_LINE_WIDTH);
    // Date dd.mm.yy at column 50 of the third line.
    char date_text[8];
    Int_to_Digits(date.Day, date_text, -2);
    date_text[2] = '.';
    Int_to_Digits(date.Month, date_text + 3, -2);
    date_text[5] = '.';
    Int_to_Digits(date.Year % 100, date_text + 6, -2);
    Put_Text_Field(date_text, top[2], 50, 8);
    // The order matters: the caller texts cover columns 31 to 46 even when empty, so only the
    // first 30 characters of the identification remain visible.
    Put_Text(header.Program_Identification, top[3], 1, 45);
    Put_Text(header.Caller_Texts[0], top[3], 31, 8);
    Put_Text(header.Caller_Texts[1], top[3], 39, 8);
    Put_Text_Field(Units_Text(units_code), top[3], 47, UNITS_TEXT_LENGTH);

    std::string position = Blank_Line();
    Put_Text("Pos. Nr: ", position, 1, 9);
    Put_Text("Blatt", position, 22, 5);
    Put_Text("Seite", position, 37, 5);
    if (sheet > 0) {
        Put_Number(sheet, position, 28);
    }
    if (page > 0) {
        Put_Number(page, position, 48);
    }
    std::string title = Blank_Line();
    Put_Text("Pos.Bez: ", title, 1, 9);
    Put_Text(header.Title_Continuation, title, 60, 12);

    std::string project = Blank_Line(PROJECT_LINE_WIDTH);
    const std::string& p = header.Project;
    // An empty project, or one starting with "@" or two blanks, leaves the line blank, but it is
    // still printed and the lines below keep their places.
    const bool has_project = !(p.size() >= 2 && p[0] == ' ' && p[1] == ' ') && !p.empty() && p[0] != '@';
    if (has_project) {
        Put_Text(" Projekt: ", project, 1, 10);
        Put_Text(p, project, 11, 48);
    }
    std::fprintf(out, "\f%s\n", top[0].c_str());
    for (int k = 1; k < 4; ++k) {
        std::fprintf(out, " %s\n", top[k].c_str());
    }
    std::fprintf(out, "%s\n %s\n %s\n", project.c_str(), position.c_str(), title.c_str());
    return HEADER_LINES;
}
