#pragma once
// The header block of a printed page of the plate solver's protocol, and the small text
// routines that put digits and texts into fixed columns. Lines are 72 characters wide.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr int PAGE_LINE_WIDTH = 72;
inline constexpr int PROJECT_LINE_WIDTH = 59;

/// Writes min(|width|, 5) characters of the value's decimal digits from the most significant
/// place down; a place whose code would leave 0..255 becomes "*"; for a negative width leading
/// zeros become blanks (the last place stays). text must hold that many characters.
void Int_to_Digits(int value, char* text, int width);

/// Copies length characters of source into line from the 1-based column; nothing when length < 1.
void Put_Text_Field(const char* source, std::string& line, int column, int length);

/// Length of text without trailing blanks.
int Trimmed_Length(const std::string& text);

/// Argument number of the running program (0 its name) into text, blank-padded to text_length.
/// Number 0 gives length 0 and reads nothing; a positive number gives the argument, length the
/// smaller of text_length and the argument's length; a missing argument or a negative number
/// gives -1. Returns length. Read from the process's own argument list.
int Get_Command_Argument_Text(std::int16_t number, std::string& text, std::int16_t& length, int text_length);

/// The value of the environment variable into value, blank-padded to value_length (cut when
/// longer); returns its length without trailing blanks (0 when the variable is not set).
int Get_Environment_Text(const std::string& name, std::string& value, int value_length);

/// Flushes an output unit; 0, or -1 on failure.
int Flush_Unit(std::FILE* unit);

struct PAGE_DATE
{
    int Year = 0, Month = 0, Day = 0;
};
PAGE_DATE Get_Date();

/// What the caller puts into the header.
struct PAGE_HEADER
{
    std::array<std::string, 2> First_Lines;  ///< the first two lines of the block
    std::string Program_Identification;      ///< 45 characters at column 1 of the fourth line
    std::array<std::string, 2> Caller_Texts; ///< 8 characters each at columns 31 and 39
    std::string Project;                     ///< 48 characters
    std::string Title_Continuation;          ///< its first 12 characters end the title line
};

/// Units texts by code: 1 kN,m,sec; 2 N,cm,sec; 3 kN,cm,sec; 4 and 6 MN,m,sec; 5 N,mm,sec; 7 MN,m.
/// Writes a new page and the header block to out; returns the number of lines it takes (9).
int Write_Page_Header(std::FILE* out, const PAGE_HEADER& header, int units_code, int sheet, int page,
                      const PAGE_DATE& date);
