#pragma once
// What a validation found, as the sentences it reports: the list lines with their marks, the space after a note and
// the message boxes, in the order found. A validation forms its notes without printing; the writer gives the lines
// to a list and the boxes to the user.

#include <cstdio>
#include <string>
#include <vector>

/// The mark at the end of a list line.
enum VALIDATION_MARK : int
{
    VALIDATION_NO_MARK = 0,
    VALIDATION_NOT_OK,      ///< Get_Not_Ok_Mark
    VALIDATION_RED_ALARM,   ///< Get_Red_Alarm_Mark
    VALIDATION_PURPLE_MARK, ///< Get_Purple_Alarm_Mark
};

enum VALIDATION_NOTE_KIND : int
{
    NOTE_LIST_LINE = 0, ///< a line of the list
    NOTE_LIST_SPACE,    ///< a vertical space in the list
    NOTE_MESSAGE_BOX,   ///< a message box
};

struct VALIDATION_NOTE
{
    int Kind = NOTE_LIST_LINE;
    std::string Text; ///< the line after the line prefix, or the box
    int Mark = VALIDATION_NO_MARK;
    const char* Separator = " "; ///< between the text and its mark
    double Space = 0.0;          ///< cm
};

struct VALIDATION_NOTES
{
    std::vector<VALIDATION_NOTE> Notes;
    void Add_Line(std::string text, int mark = VALIDATION_NO_MARK, const char* separator = " ");
    void Add_Space(double cm);
    void Add_Box(std::string text);
    void Append(const VALIDATION_NOTES& other);
};

/// The lines and spaces into the list (none without one) and, with show_messages, the boxes, in their order.
void Write_Validation_Notes(const VALIDATION_NOTES& notes, std::FILE* list, int show_messages);
