#pragma once
// Versioned data-set files: text data sets whose readers stay compatible with older files.
//
// A file carries its data version and, for every nested structure, a structure version. Each field is read only
// when the stored version is at least the version that introduced it; otherwise it takes its default and the input
// is left alone. The state of the reading and writing (the streams, a stack of Data_Set_Level_Limit stored versions
// and the current level: 0 for the data set, one more per open structure) is one static record, so one data set is
// read or written at a time, on the main thread.
//
// File form:
//     1.000000  # Datenversionsnummer
//     2.000000 # Strukturversionsnummer
//     A  1.500000e+00  42  IPE300  Stahl\x8CS235  17 ...17 bytes...
// Before each value the reader skips every byte up to the blank and every comment ('#' to the end of its line).
// Value types: 'c' one character, 'd' a double (" %e"), 'i' an int, 's' one word without blanks, 't' a text whose
// blanks are written as the byte 0x8C and whose empty form is the marker "!º$%&/()=?". Words and texts are at most
// Data_Word_Limit characters; a long text is its length, one separating byte and that many bytes (at most
// Long_Text_Limit). Numbers are written with the data formatter (two exponent digits).
//
// Results: 0 success, 1 a failed read or write (also for a word that is too long, a bad length, an unknown type, a
// structure opened beyond the deepest level), 2 a version newer than the program's (after the message "Alte
// Programmversion -> kann Daten nicht lesen!"; the caller must stop reading).

#include <cstdio>

constexpr int Data_Set_Level_Limit = 20;
constexpr int Data_Word_Limit = 254;
constexpr long Long_Text_Limit = 1024L * 1024L;

/// The value types.
constexpr char Data_Type_Char = 'c';
constexpr char Data_Type_Double = 'd';
constexpr char Data_Type_Int = 'i';
constexpr char Data_Type_Word = 's';
constexpr char Data_Type_Text = 't';

/// The stored form of the empty 't' text and the byte that stands for a blank inside a 't' text.
constexpr const char* Empty_Text_Marker = "!º$%&/()=?";
constexpr char Text_Blank_Byte = static_cast<char>(0x8C);

constexpr int Data_Read_Ok = 0;
constexpr int Data_Read_Failed = 1;
constexpr int Data_Version_Newer = 2;
constexpr int Data_Version_Unset = -1;

// Reading.

/// Starts reading at level 0 and reads the data version: 0, 1 when none can be read, -1 when it is -1, 2 when it is
/// newer than the program's.
int Begin_Data_Set_Read(std::FILE* stream, double program_version);

/// Opens the next level and reads its structure version: 0, 1 (also beyond the deepest level) or 2; the level stays
/// open in every case but the first failure.
int Read_Structure_Version(double program_version);

/// Opens the next level with the version given, without reading: for data written before the structure carried a
/// version of its own (version 0). 0, or 1 beyond the deepest level.
int Push_Structure_Version(double version);

/// Closes the current level.
void End_Structure_Version();

/// The current level: 0 for the data set, one more per open structure.
int Get_Data_Set_Level();

double Get_Stored_Version();
void Set_Stored_Version(double version);

/// Reads a value of the type into destination (a char, double, int or a text of Data_Word_Limit + 1 bytes), or, when
/// since is above the current level's version, sets it to its default: the empty text for 'c', 's' and 't', the
/// default for 'd', the default rounded half away from zero for 'i'.
int Read_Versioned_Value(void* destination, char type, double since, double default_value);

/// Read a value and drop it; Skip_Value reads it whatever its version.
int Skip_Versioned_Value(char type, double since);
int Skip_Value(char type);

/// A 't' text when the current version minus since is 0 or more at 2 decimals, else the default (or the empty text).
int Read_Versioned_Text(char* text, double since, const char* default_text);

/// Releases the counted text in place and, for a new enough version, reads a long text into a new counted block
/// (length 0 gives null), else copies the default into one (null without a default). A length above Long_Text_Limit
/// or a short read gives 1 and null.
int Read_Versioned_Long_Text(char** place, double since, const char* default_text);

/// Reads an integer and returns it; 1 when none can be read.
int Read_Versioned_Int();

/// The default rounded half away from zero when since is above the current version, else the integer read (1 when
/// none can be read).
int Read_Versioned_Int_or_Default(double since, double default_value);

/// The position of the read stream, and a seek from its start; the seek answers 0 on success.
long Tell_Data_File();
int Seek_Data_File(long offset);

std::FILE* Get_Data_Set_Read_File();
std::FILE* Get_Data_Set_Write_File();

/// The 't' conversions in place; both return the length. Blanks_to_Marker writes the marker for the empty text, so
/// the text needs room for it.
int Marker_to_Blanks(char* text);
int Blanks_to_Marker(char* text);

// Writing.

/// Stores the stream and writes the data version line.
int Begin_Data_Set_Write(std::FILE* stream, double data_version);
int Write_Structure_Version(double version);
int End_Structure_Write();

/// Writes the value in place by its type, with a blank before and after. 1 for an unknown type, a failed write, and
/// for values that could not be read back: a character or a word holding a blank or a control byte, an empty word, a
/// word or text longer than Data_Word_Limit.
int Write_Typed_Value(const void* place, char type);

/// Writes a placeholder of the type: "*", -1.0, 0 or "***".
int Write_Placeholder_Value(char type);

/// Writes the long text (a null text has length 0); 1 without a write stream.
int Write_Long_Text(const char* text);

int End_Data_Line();
int Write_Data_Comment(const char* comment);
