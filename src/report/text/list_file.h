#pragma once
// The output list of a position: opening with its first blocks (the contents line and the title table), closing, the
// list that picture records go to, and small framing writers (an inline symbol picture, items of a run-on list).
//
// The list is a code page 850 text file named by the position's prefix and Output_List_File_Name; only one is open
// at a time. docs/formats.md describes its blocks.

#include <cstdio>
#include <string>

/// The output list that picture records go to; null writes nothing. Begin_OLI_Picture sets it, reports may too.
extern FILE* Cur_OLI_File;

/// The list's name relative to the position prefix, "_%02d.OLI" with the file number; start-up builds it.
extern std::string Output_List_File_Name;

/// Reserves of the first page, cm: with the input record echoed, and without.
inline constexpr double OLI_RESERVE_WITH_INPUT_CM = 16.0;
inline constexpr double OLI_RESERVE_WITHOUT_INPUT_CM = 6.0;
/// Left edge of the title table, cm.
inline constexpr double OLI_TITLE_TABLE_LEFT_CM = 12.0;

/// Opens the list (replacing an old one), resets the heading numbering and the paragraph format, reserves room and
/// writes the contents line and, when the program's version text can be read, the title table. continue_list 0
/// first requests a new page. Null when the list cannot be created.
std::FILE* Open_OLI_File(const char* position_number, const char* position_title, int continue_list, double reserve_cm,
                         int suppress_numbering);

/// Ends the open paragraph and closes the list. 0 on success; 1 when a write or the close failed, which is also
/// reported as an error message (the list on disk is then incomplete). A null file does nothing and gives 0.
int Close_OLI_File(std::FILE* file);

/// A whole list written beside the list that it is to replace, and not yet in its place.
struct FINISHED_LIST
{
    std::string Written_Path; ///< the new list, synced, with the permissions of the one it replaces
    std::string Target_Path;  ///< the list it replaces: where a symbolic link of the position's name ends
};

/// Closes the list as Close_OLI_File does, but leaves the finished list beside its target, for a caller that puts
/// it in place together with another file (the report's PDF) or removes it. 0 and `finished` set on success; 1 when
/// a write, the close or the sync failed (reported as for Close_OLI_File; nothing is left beside the list). Only for
/// the list that Open_OLI_File opened, under the position's lock (the finished file is not locked).
int Finish_OLI_File(std::FILE* file, FINISHED_LIST& finished);

/// The errno of the last list that could not be written whole (ENOSPC for a full disk), 0 when it is not known.
int Last_OLI_Write_Error();

/// Closes the list without putting it in place: the list on disk stays as it was before Open_OLI_File (a run that
/// was interrupted leaves the last whole list, never a part of a new one). A null file does nothing.
void Abandon_OLI_File(std::FILE* file);

/// The older opener: a new page unless continuing, layout words, the contents line; no numbering reset and no title.
std::FILE* Open_Contents_File(const char* position_number, const char* position_title, int continue_list);

/// The contents line: " POS. 12: Stoss A", " POS. 12" without a title, " Stoss A" without a number.
std::string Build_OLI_Contents_Line(const char* position_number, const char* position_title);

/// The title table: the version line, with the module suffix over its 7th and 8th characters, in a one-line table
/// 12 cm from the left at the height where the contents block ended. 0 on success, -1 on a failed write.
int Write_OLI_Title_Table(std::FILE* file, const char* version_line);

/// The program folder whose version text heads the list ("K7-EC314" for this module).
std::string Get_OLI_Program_Folder();

/// A picture block of one symbol file (width at least 1 cm, height at least 0.5 cm).
void Write_OLI_Symbol_Picture(std::FILE* file, const char* symbol_name, double width, double height);

/// One item of a run-on list, items_per_line to a line (0 or less: 3), separated by ";  ". The result of the text
/// writer, or the item number when nothing was written.
int Write_OLI_List_Item(std::FILE* file, int item_number, int items_per_line, const char* item_text);
