#pragma once
// The header block of a printed page of the plate solver's protocol, and the small text
// routines that put digits and texts into fixed columns. Lines are 72 characters wide.

#include <array>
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
