#pragma once
// String functions of the text records (names as whitespace-free fields, trimming, padding), the data-version check
// of the record readers, the EN 1993 annex edition switch, and removing the list's mark-up from a text.

#include <cstddef>
#include <string>
#include <string_view>

/// 1 for a run without screen ("-refresh"): the version check then shows no message box. Start-up sets it.
extern int Batch_Mode;
/// 1 after an import from an export file, 0 after loading the position file; the version check then speaks of the
/// import file.
extern int Data_Imported;
/// The EN 1993 national-annex edition in force, 0 or 1.
extern int EC3_NAD_Version;

/// Every blank becomes '~'; 1.
int Blank_to_Tilde(char* text);
/// Every '~' becomes a blank; 0 for an empty text or one of '~' only (an empty stored name), else 1.
int Tilde_to_Blank(char* text);
/// Removes trailing, then leading blanks in place; 0 when the text was empty on entry, else 1.
int Trim_Blanks(char* text);
/// Trim_Blanks, then removes every blank; 0 when nothing is left.
int Remove_Blanks(char* text);
/// Pads with blanks to size - 1 characters (a longer text is cut there).
void Pad_String(char* text, std::size_t size);
void Convert_to_Upper(char* text);
/// Copies at most size - 1 characters and terminates; leaves the target as it is for an empty source or an empty
/// target text.
void Copy_String_Bounded(char* target, const char* source, std::size_t size);
/// A text of at most 99 characters in a buffer that the next call overwrites; empty when longer.
const char* Format_Message_Buffer(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// With strip, removes the mark-up in place; with convert, maps code page 850 to Windows code page 1252.
void Strip_OLI_Markup(char* text, int strip, int convert);
/// A text from outside (a name, a reason) made safe for the list: its mark-up escapes become '+', so that it
/// prints as it reads and opens no code.
std::string OLI_Plain_Text(std::string_view text);
/// The same in place, for a name as it is read from a file: a name is text, never mark-up.
void Neutralise_OLI_Markup(char* text);

/// 1 when a record of the stored version can be read by a program of program_version: the stored version is not
/// newer, or above 9998 (records of newer tools of the family). Otherwise 0 and, unless Batch_Mode, a message box.
int Check_Data_Version(int stored_version, int program_version, int import);

/// Who learns of the EN 1993 annex edition: the national-annex parameters (its designation edition and the host
/// variable of Eurocode 3). Start-up installs it; without one only EC3_NAD_Version changes.
using EC3_NAD_VERSION_LISTENER = void (*)(int version);
EC3_NAD_VERSION_LISTENER Install_EC3_NAD_Version_Listener(EC3_NAD_VERSION_LISTENER listener);
void Set_EC3_NAD_Version(int version);

/// Stores 18.0 and 24.0.
void Get_Fixed_Pair_18_24(int ignored, double* first, double* second);
