/*
 * Collects the findings of a validation as an ordered vector of notes and later writes them out in
 * that same order. Collecting prints nothing: marks are kept as numbers and turned into text only
 * when a line is written. Either output can be left out, by passing no list or a zero
 * show_messages.
 */
#include "report/text/validation_notes.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <utility>

void VALIDATION_NOTES::Add_Line(std::string text, int mark, const char* separator)
{
    VALIDATION_NOTE& note = Notes.emplace_back();
    note.Kind = NOTE_LIST_LINE;
    note.Text = std::move(text);
    note.Mark = mark;
    // Only the pointer is kept, so the separator must outlive the notes; a string literal does.
    note.Separator = separator;
}

void VALIDATION_NOTES::Add_Space(double cm)
{
    VALIDATION_NOTE& note = Notes.emplace_back();
    note.Kind = NOTE_LIST_SPACE;
    note.Space = cm;
}

void VALIDATION_NOTES::Add_Box(std::string text)
{
    VALIDATION_NOTE& note = Notes.emplace_back();
    note.Kind = NOTE_MESSAGE_BOX;
    note.Text = std::move(text);
}

void VALIDATION_NOTES::Append(const VALIDATION_NOTES& other)
{
    // The argument must be a different object, as vector insert does not allow a range taken from
    // the vector itself.
    Notes.insert(Notes.end(), other.Notes.begin(), other.Notes.end());
}

namespace {

const char* Mark_Text(int mark)
{
    switch (mark) {
    case VALIDATION_NOT_OK:
        return Get_Not_Ok_Mark();
    case VALIDATION_RED_ALARM:
        return Get_Red_Alarm_Mark();
    case VALIDATION_PURPLE_MARK:
        return Get_Purple_Alarm_Mark();
    default:
        return nullptr;
    }
}

void Write_Line(const VALIDATION_NOTE& note, std::FILE* list)
{
    // Fetching the not-ok or red mark also sets OLI_Error_Printed, so that happens on writing and
    // not when the note is added.
    const char* mark = Mark_Text(note.Mark);
    if (mark != nullptr) {
        Write_OLI_Text(list, "%s%s%s%s\n", OLI_Line_Prefix, note.Text.c_str(), note.Separator, mark);
    } else {
        Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, note.Text.c_str());
    }
}

} // namespace

void Write_Validation_Notes(const VALIDATION_NOTES& notes, std::FILE* list, int show_messages)
{
    for (const VALIDATION_NOTE& note : notes.Notes) {
        switch (note.Kind) {
        case NOTE_LIST_LINE:
            if (list != nullptr) {
                Write_Line(note, list);
            }
            break;
        case NOTE_LIST_SPACE:
            if (list != nullptr) {
                Add_OLI_Vertical_Space(note.Space);
            }
            break;
        default:
            if (show_messages != 0) {
                PrintMessage("%s", note.Text.c_str());
            }
            break;
        }
    }
}
