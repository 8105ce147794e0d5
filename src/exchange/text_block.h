#pragma once
// Text blocks: free texts of any length (remarks, comments of exchange objects) in text
// files, as a length line followed by quoted pieces:
//
//     TXB250
//     «first 100 characters»
//     «next 100 characters»
//     «last 50 characters»
//
// A line feed inside the text is stored as the byte 0x01. The texts these functions make
// are owned by the caller and freed with Free_Text.

#include <cstddef>
#include <cstdio>

/// Characters of the text in one piece.
constexpr int Text_Block_Piece_Length = 100;
/// The longest text a block may announce (and Read_Text_Block accepts); a longer length
/// marks a damaged file.
constexpr int Text_Block_Max_Length = 100000 * Text_Block_Piece_Length;

/// Writes the block of the text (null or empty: the line "TXB0" alone). Returns the
/// result of the last formatted write: negative on a write error.
int Write_Text_Block(std::FILE* stream, const char* text);

/// Reads a block after any line ends and blanks: a new text, or null when no block stands
/// there (the first other character is consumed), its length is below 1 or above
/// Text_Block_Max_Length, or memory runs out. Pieces are read until the stated length is
/// reached, no further piece opens, or after 100000 pieces; the text never grows beyond
/// the stated length.
char* Read_Text_Block(std::FILE* stream);

/// A new zero-filled buffer of n + 1 bytes with at most the first n characters of the
/// text; a null text gives "\n" (the line break a text box needs). Null when memory runs
/// out or n is negative.
char* Copy_Text_Limited(const char* text, int n);

/// The length of the text plus one; 0 for null.
std::size_t Text_Block_Size(const char* text);

/// Frees a text made by the functions above; null does nothing.
void Free_Text(char* text);
