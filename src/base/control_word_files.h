#pragma once
// Control-word ASCII files: the plain text form in which the user hands numbers to the program.
//
//     #Kommentar   anything
//     #S  internal forces, six values and a name per combination
//     1,5; 2 3 4 5 6 Kombi 1
//
// A line that begins with '#' starts the group of the letter right behind it (case counts; the rest of the line is
// ignored). Other lines belong to the group of the last control line; lines before the first belong to none. Data
// lines hold tokens separated by any number of blanks and semicolons; a comma is the decimal point; each token is read
// in single precision and must be a number as a whole ("3x" is none). A row is n numbers and may run over several
// lines. Without labels the
// next row may follow on the same line; with labels the rest of the line behind a row's last number (leading blanks
// and semicolons skipped) is its label, and the next row starts on the next line. Empty lines are allowed.
//
// Row r of the values starts at r * stride; its label at r * label_length, cut to label_length - 1 characters.
// Lines are at most Control_Word_Line_Limit characters; a longer line ends the group like a token that is no number,
// and the rows read before it count.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

constexpr std::size_t Control_Word_Line_Limit = 255;
/// The most numbers in one row.
constexpr int Control_Word_Row_Limit = 20;

/// How a group reading ended, for a caller that must not take the first part of a file for the whole of it.
enum CONTROL_WORD_END : int
{
    CONTROL_WORD_COMPLETE,     ///< at a control line behind the group, or at the end of the file
    CONTROL_WORD_NOT_A_NUMBER, ///< at a token that is no number
    CONTROL_WORD_LONG_LINE,    ///< at a line longer than Control_Word_Line_Limit
    CONTROL_WORD_FULL,         ///< the room for rows was full
};
struct CONTROL_WORD_REPORT
{
    CONTROL_WORD_END End = CONTROL_WORD_COMPLETE;
    int Line = 0;               ///< line (from 1, counted from where the reading began) at which it ended early
    std::string Token;          ///< the token that is no number
    int Unfinished_Row = 0;     ///< numbers of a last row that the group left incomplete (dropped)
    std::vector<int> Row_Lines; ///< for each row read, the line of its last number
};

/// Reads the rows of the first group with the letter from the current position and stores their number in rows.
/// A control line behind the group is left unread for the next call. 1 when at least one row was read, else 0; with
/// n of 0 or above Control_Word_Row_Limit or a null stream 0 without storing anything; with n above capacity (the
/// number of doubles in values) 0 rows. A report, when given, says how the reading ended.
int Read_Control_Word_Group(std::FILE* stream, double* values, int n, int stride, int capacity, char* labels,
                            int label_length, char letter, int* rows, CONTROL_WORD_REPORT* report = nullptr);

/// Lets the user choose a file (Open_File_by_Sheet for reading) and reads the group from its start with room for
/// max_rows rows. 1 and nothing stored when no file was chosen; else the reader's result.
int Import_Control_Word_File(double* values, int* rows, int n, int stride, int max_rows, char* labels, int label_length,
                             char letter, CONTROL_WORD_REPORT* report = nullptr);

/// Reads the group without labels and hands value k of each row to column k (n of 1 to 3 columns); the reader's
/// result.
int Read_Control_Word_Columns(std::FILE* stream, double* first, double* second, double* third, int n, int* rows,
                              int max_rows, char letter);

/// Writes the control line "#label", one line of the n values (" %f" each) per row, then an empty line. 1 on
/// success; 0 for a null stream, n outside 1 to 3, a missing column or a failed write.
int Write_Control_Word_Group(std::FILE* stream, const double* first, const double* second, const double* third, int n,
                             int rows, const char* label);

/// Reads one line of at most min(max_length, 255) characters without its line end (the rest of a longer line is
/// skipped), cuts trailing blanks and returns it in a static text; the empty text at the end of the file.
const char* Read_Trimmed_Line(std::FILE* stream, int max_length);

/// The host message "Lesen z.Zt. nicht möglich".
void Show_Reading_Unavailable();
