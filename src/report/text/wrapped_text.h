#pragma once
// Free texts written into the list wrapped to a printed width: the preliminary remarks and user comments.
//
// The width is measured as the screen measures a text in the sheet font, in pixels. Start-up may install the
// screen's own measure; without one a text is measured at 6.5 px a character (the sheet font's average width),
// which is also what a run without screen uses.

#include <cstdio>
#include <string_view>

/// The printed width of a text in pixels.
using OLI_TEXT_MEASURE = double (*)(std::string_view text);
/// Installs the measure (null: the built-in one); returns the previous one.
OLI_TEXT_MEASURE Install_OLI_Text_Measure(OLI_TEXT_MEASURE measure);
double Measure_OLI_Wrap_Text(std::string_view text);

inline constexpr double OLI_SHEET_FONT_CHAR_WIDTH_PX = 6.5;
inline constexpr int OLI_COMMENT_WRAP_WIDTH = 600;       // beside the logo
inline constexpr int OLI_PLAIN_COMMENT_WRAP_WIDTH = 675; // the full width

/// The wrap width in pixels; the comment writers set it and the remarks writer uses the last one set.
extern int OLI_Wrap_Width;

/// Writes the text one Write_OLI_Text call per printed line, wrapped at OLI_Wrap_Width behind the last blank that
/// fits (a word wider than the width is cut). Line breaks of the text end lines; an empty line stays empty.
void Write_OLI_Wrapped_Text(std::FILE* file, const char* text);
/// A comment block with the logo picture at its left, the text 1.4 cm in.
void Write_OLI_User_Comment(std::FILE* file, const char* text);
/// A comment block over the full width.
void Write_OLI_User_Comment_Plain(std::FILE* file, const char* text);
