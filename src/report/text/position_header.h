#pragma once
// The position's number and title from the small header file beside the position's files, and the small table-file
// functions around the error list.
//
// The header file holds either one line "number:title" or three lines (anything, the number, the title).

#include <cstdio>
#include <string>

inline constexpr std::size_t POSITION_NUMBER_LIMIT = 6;
inline constexpr std::size_t POSITION_TITLE_LIMIT = 50;

/// The position's number (at most 6 characters) and title (at most 50); empty until read.
extern std::string Position_Number;
extern std::string Position_Title;
/// The position's plot file, the component key and "%04d.SPF" of the position id, a whole path; start-up builds it.
/// The pictures of the output lists write it when it is not empty.
extern std::string Plot_File_Name;
/// The header file's name behind the key's first four characters, "_%02d.TXT" with the file number; start-up builds
/// it.
extern std::string Position_Text_File_Name;

/// Reads the header named by the first four characters of the key's file name (in the key's folder) followed by
/// Position_Text_File_Name. 0 ok, 1 error.
int Read_Position_Header(const char* component_key);
/// 0 ok; 1 when the file cannot be opened or is too short (the texts then hold what was found).
int Read_Position_Header_File(const char* path);

/// Opens prefix + name for writing and reading and writes the table head; null when it cannot be opened.
std::FILE* Open_Error_List(const char* name);
/// Writes " text" as a line of the error list when there is a file; returns code unchanged.
int Add_Error_List_Line(std::FILE* file, int code, const char* text);
/// Copies every line of source from its start to file, then "#END_OF_TEXT". 0, or 1 for a missing file.
int Append_File_Lines(std::FILE* file, std::FILE* source);
/// The bold note that the proof cannot be given, then the lines of source. 0, or 1 for no file.
int Append_Proof_Failed_Block(std::FILE* file, std::FILE* source);
/// Reads a text of at most 100 characters between « and ». 0 ok, 1 error or missing argument.
int Read_Quoted_Text(std::FILE* file, char* buffer);
/// Writes «text» and a line end. 0, -1 on a write error, 1 for a missing argument.
int Write_Quoted_Text(std::FILE* file, const char* text);

void Show_Message_Box(const char* text);
/// Message boxes "Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!"; return 101, 102, 103.
int Show_Read_Error_Box();
int Show_Write_Error_Box();
int Show_Data_Error_Box();
