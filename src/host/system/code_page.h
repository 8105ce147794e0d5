#pragma once
// Code page 850, the code page of every text inside the program, and UTF-8 at the edges.
//
// Literals are compiled to code page 850 and the data files hold it; only where a text
// leaves the program for the console, Pango or the clipboard (and comes back from the
// clipboard) is it converted.

#include <string>
#include <string_view>

/// The Unicode code point of one byte of code page 850.
char32_t CP850_Code_Point(unsigned char byte);

/// Each byte of code page 850 as UTF-8. Never fails: every byte has a character.
std::string Convert_CP850_to_UTF8(std::string_view text);

/// A byte of the family's texts: the symbols of engineering texts (alpha 0xBA, epsilon 0xBE, per mille 0x89,
/// cubed 0xFA, ...) where the family puts them, code page 850 otherwise. Lists and screen texts show them alike.
char32_t Family_Text_Code_Point(unsigned char byte);
/// A text of the family as UTF-8, its symbol bytes as their symbols.
std::string Convert_Family_Text_to_UTF8(std::string_view text);

/// UTF-8 as code page 850. A character that the code page lacks, and every byte that is
/// not part of a well-formed UTF-8 sequence, becomes `replacement`.
std::string Convert_UTF8_to_CP850(std::string_view text, char replacement = '?');
