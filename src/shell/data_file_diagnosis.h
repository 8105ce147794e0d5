#pragma once
// What a data or exchange file holds before it is read, and why it could not be read: the cause and the line, in
// the user's words, for the messages of the loader and the imports.

#include <cstdio>
#include <string>

/// The record version that the file begins with, the stream left where it was: true when the first word is an
/// integer, which then stands in *version.
bool Peek_Record_Version(std::FILE* file, int* version);

/// Why a record reader refused the file, given where it stopped reading (its offset; call it before anything else
/// moves the stream, as its end-of-file flag tells a cut file): a byte-order mark, a version newer than
/// `program_version`, a file that ends too early, or the unreadable word with its line.
std::string Describe_Read_Failure(std::FILE* file, long stopped, int program_version);
