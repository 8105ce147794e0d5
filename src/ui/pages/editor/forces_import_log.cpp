/*
 * Opens, deletes, counts and shows the text log of force imports that belongs to a position. Every
 * access goes through Open_Forces_Export_File, which forms the name from the position's file
 * number, so readers and writers meet the same file. The two readers hold the file in a handle
 * that closes it on every way out.
 */
#include "ui/pages/editor/forces_import_log.h"

#include "base/base_path.h"
#include "report/pictures/gui_colours.h"
#include "ui/toolkit/view_area.h"

#include <cstring>
#include <memory>

namespace {

/// The line buffer of the log's readers: a longer line is read, and counted, in pieces.
constexpr int Line_Buffer_Size = 200;
constexpr int Heading_Step = 22;
constexpr int Line_Step = 18;

// Closes the file when its handle ends; unique_ptr does not call it for a null file, so a failed
// opening needs no extra care.
struct FILE_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;

/// The line without its line end (LF or CRLF).
void Cut_Line_End(char* line)
{
    std::size_t length = std::strlen(line);
    // Works backwards, so "abc\r\n" loses both characters, as do several line ends in a row.
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) {
        line[--length] = '\0';
    }
}

} // namespace

std::string Forces_Import_Log_Name(const POSITION_CONTEXT& position)
{
    char name[16];
    // File number 3 gives "_03.EXP"; a number of three digits is written in full.
    std::snprintf(name, sizeof name, "_%02d.EXP", position.File_Number);
    return name;
}

std::FILE* Open_Forces_Export_File(bool remove, bool read, const POSITION_CONTEXT& position)
{
    const std::string name = Forces_Import_Log_Name(position);
    if (remove) {
        Remove_Base_File(name.c_str());
        return nullptr;
    }
    // Appending creates a missing log, while reading answers null for it.
    return Open_Base_File(name.c_str(), read ? "r" : "a+");
}

int Count_Forces_Export_Lines(const POSITION_CONTEXT& position)
{
    FILE_HANDLE log(Open_Forces_Export_File(false, true, position));
    if (!log) {
        return 0;
    }
    int count = 0;
    char line[Line_Buffer_Size];
    while (std::fgets(line, sizeof line, log.get()) != nullptr) {
        // fgets delivers at most 199 characters at a time, so a line of 450 counts as three.
        ++count;
    }
    return count;
}

void Draw_Forces_Export_Info(int area, int x, int* y, void* user_data)
{
    const POSITION_CONTEXT position =
        user_data != nullptr ? *static_cast<const POSITION_CONTEXT*>(user_data) : POSITION_CONTEXT{};
    FILE_HANDLE log(Open_Forces_Export_File(false, true, position));
    if (!log) {
        // Leaves before *y is changed, so without a log no gap appears in the dialog.
        return;
    }
    const GUI_COLOUR_TABLE& look = GUI_Colour_Table;
    Add_Text_to_View_Area(
        area, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:", look.font_normal, look.black, 0);
    *y += Heading_Step;
    char line[Line_Buffer_Size];
    // With *y at 100 and two lines, the heading stands at 100, the lines at 122 and 140, and *y
    // ends at 158.
    while (std::fgets(line, sizeof line, log.get()) != nullptr) {
        Cut_Line_End(line);
        Add_Text_to_View_Area(area, x, *y, line, look.font_normal, look.black, 0);
        *y += Line_Step;
    }
}
