#include "host/print/table_files.h"

#include "host/print/list_reader.h"
#include "host/print/text_lines.h"

#include <string>

namespace {

// A table block longer than this is not read (a damaged file without its end).
constexpr size_t MAX_TABLE_BYTES = 16 * 1024 * 1024;

OLI_TABLE_COLOURS Viewer_Colours;

/// One line from the file, without its line end; false at the end of the file.
bool Read_File_Line(std::FILE* file, std::string& line)
{
    line.clear();
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
        line.push_back(char(c));
    }
    return c != EOF || !line.empty();
}

} // namespace

OLI_TABLE* readOLITableFromFILE(std::FILE* file)
{
    if (!file) {
        return nullptr;
    }
    std::string block;
    std::string line;
    while (Read_File_Line(file, line) && block.size() < MAX_TABLE_BYTES) {
        block += line;
        block += '\n';
        if (print::Trim(line) == "#END_OF_TEXT") {
            break;
        }
    }
    print::LIST_READ_RESULT read = print::Read_List(block);
    if (read.Status != print::LIST_READ_STATUS::Ok || read.Document.Tables.size() != 1) {
        return nullptr;
    }
    return new OLI_TABLE{std::move(read.Document.Tables.front())};
}

void deleteOLITable(OLI_TABLE* table)
{
    delete table;
}

int getOLITableColours(OLI_TABLE_COLOURS* colours)
{
    if (!colours) {
        return 0;
    }
    *colours = Viewer_Colours;
    return 1;
}

void setOLITableColours(const OLI_TABLE_COLOURS* colours)
{
    if (colours) {
        Viewer_Colours = *colours;
    }
}
