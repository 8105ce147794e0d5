/*
 * Reads a position's number and title from a small text file into globals, and offers helpers for
 * error lists, copying between open files, quoted texts and message boxes. Reading by component
 * key builds the path from a global file name, which must be set beforehand. The reader clears
 * number and title first, so nothing remains from an earlier position. Files passed in by a caller
 * stay open.
 */
#include "report/text/position_header.h"

#include "base/base_path.h"
#include "base/text_stream.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"

#include <cstring>

std::string Position_Number;
std::string Position_Title;
std::string Position_Text_File_Name;
std::string Plot_File_Name;

namespace {

constexpr int FIRST_LINE_SIZE = 101; // at most 100 characters
constexpr int NUMBER_LINE_SIZE = 11; // at most 10 characters
constexpr int TITLE_LINE_SIZE = 101;
constexpr std::size_t KEY_NAME_CHARACTERS = 4;
constexpr int COPY_LINE_SIZE = 200; // lines are copied in pieces of at most 199 characters
constexpr int QUOTED_TEXT_LIMIT = 100;
constexpr int READ_ERROR = 101;
constexpr int WRITE_ERROR = 102;
constexpr int DATA_ERROR = 103;

/// The text cut to the limit; the number and title of a position are text, never mark-up of the list.
std::string Cut(const char* text, std::size_t limit)
{
    // Converted before the cut, so the limit applies to the text as it is stored.
    std::string value = OLI_Plain_Text(text);
    if (value.size() > limit) {
        value.resize(limit);
    }
    return value;
}

/// The one-line form: number, colon and title.
void Split_Number_and_Title(const char* line)
{
    // The first colon splits, so a title may contain more of them: "12:Hall: roof" gives "12" and
    // "Hall: roof". Without a colon the line is the number and the title stays empty.
    const char* colon = std::strchr(line, ':');
    if (!colon) {
        Position_Number = Cut(line, POSITION_NUMBER_LIMIT);
        return;
    }
    Position_Number = Cut(std::string(line, colon).c_str(), POSITION_NUMBER_LIMIT);
    Position_Title = Cut(colon + 1, POSITION_TITLE_LIMIT);
}

} // namespace

int Read_Position_Header(const char* component_key)
{
    const std::string key = component_key ? component_key : "";
    // A key "dir/ABCDEF" with the file name "_03.TXT" gives "dir/ABCD_03.TXT". A name shorter than
    // four characters is used whole.
    const std::size_t name_start = key.find_last_of("/\\") == std::string::npos ? 0 : key.find_last_of("/\\") + 1;
    const std::string path =
        key.substr(0, name_start) + key.substr(name_start, KEY_NAME_CHARACTERS) + Position_Text_File_Name;
    return Read_Position_Header_File(path.c_str());
}

int Read_Position_Header_File(const char* path)
{
    Position_Number.clear();
    Position_Title.clear();
    std::FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) {
        return 1;
    }
    char first[FIRST_LINE_SIZE];
    char number[NUMBER_LINE_SIZE];
    char title[TITLE_LINE_SIZE];
    int result = 0;
    // Trying a second line tells the two forms apart. If there is one, the first line is dropped;
    // if not, the first line holds number and title. A second line without a third keeps the
    // number but returns 1.
    if (!Read_Text_Line(first, sizeof first, file)) {
        result = 1;
    } else if (Read_Text_Line(number, sizeof number, file)) {
        Position_Number = Cut(number, POSITION_NUMBER_LIMIT);
        if (Read_Text_Line(title, sizeof title, file)) {
            Position_Title = Cut(title, POSITION_TITLE_LIMIT);
        } else {
            result = 1;
        }
    } else {
        Split_Number_and_Title(first);
    }
    std::fclose(file);
    return result;
}

std::FILE* Open_Error_List(const char* name)
{
    // Mode w+ empties an existing file and allows reading the list back through the same handle.
    std::FILE* file = Open_Base_File(name, "w+");
    if (file) {
        Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    }
    return file;
}

int Add_Error_List_Line(std::FILE* file, int code, const char* text)
{
    if (file) {
        Print_OLI_Record(file, " %s\n", text ? text : "");
    }
    return code;
}

int Append_File_Lines(std::FILE* file, std::FILE* source)
{
    if (!file || !source) {
        return 1;
    }
    // Copies from the start even when source was just written or partly read, and leaves it at its
    // end.
    std::rewind(source);
    char piece[COPY_LINE_SIZE];
    // Pieces are joined without added line ends, so a line of 450 characters, copied in three
    // pieces, arrives unbroken.
    while (std::fgets(piece, sizeof piece, source)) {
        std::fputs(piece, file);
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    return 0;
}

int Append_Proof_Failed_Block(std::FILE* file, std::FILE* source)
{
    if (!file) {
        return 1;
    }
    Print_OLI_Record(file, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    Print_OLI_Record(file, "#END_OF_TEXT\n");
    if (source) {
        Append_File_Lines(file, source);
    }
    return 0;
}

int Read_Quoted_Text(std::FILE* file, char* buffer)
{
    if (!file || !buffer) {
        return 1;
    }
    // buffer must hold 101 characters. It is emptied first, so a failed read leaves an empty text;
    // empty quotes also fail, since the pattern needs at least one character.
    buffer[0] = 0;
    char text[QUOTED_TEXT_LIMIT + 1];
    if (std::fscanf(file, " «%100[^»]»", text) != 1) {
        return 1;
    }
    std::snprintf(buffer, QUOTED_TEXT_LIMIT + 1, "%s", text);
    return 0;
}

int Write_Quoted_Text(std::FILE* file, const char* text)
{
    if (!file || !text) {
        return 1;
    }
    return std::fprintf(file, "«%s»\n", text) < 0 ? -1 : 0;
}

void Show_Message_Box(const char* text)
{
    // Passed through "%s" so that percent signs in the text are not taken as format codes.
    PrintMessage("%s", text ? text : "");
}

int Show_Read_Error_Box()
{
    Show_Message_Box("Lesefehler !!!");
    return READ_ERROR;
}

int Show_Write_Error_Box()
{
    Show_Message_Box("Schreibfehler !!!");
    return WRITE_ERROR;
}

int Show_Data_Error_Box()
{
    Show_Message_Box("Datenfehler !!!");
    return DATA_ERROR;
}
