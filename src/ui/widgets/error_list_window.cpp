// The error-list window.

#include "ui/widgets/error_list_window.h"

#include "host/print/table_files.h"
#include "host/screen/colours.h"
#include "host/screen/screen.h"
#include "host/viewer/table_sheet.h"

#include <cstdio>

void Set_Error_List_Colours()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    OLI_TABLE_COLOURS colours;
    if (getOLITableColours(&colours)) {
        // The two faces in light grey (the texts stay dark), the rules in the button colour.
        colours.Head_Background = Nearest_Color_Index(240, 240, 240);
        colours.Body_Background = Nearest_Color_Index(240, 240, 240);
        colours.Rule = BUTTON_CI;
        setOLITableColours(&colours);
    }
}

void Show_Error_List(std::FILE* file)
{
    if (file == nullptr) {
        return;
    }
    Set_Error_List_Colours();
    std::fseek(file, 0, SEEK_END);
    std::fputs("#END_OF_TEXT\n", file);
    std::rewind(file);
    OLI_TABLE* table = readOLITableFromFILE(file);
    if (table == nullptr) {
        return;
    }
    OLI_TABLE_GEOMETRY geometry; // flags 512, margins 5 and 5, the screen less 12, about its centre
    OLITablePropSheet("Fehlermeldungen", 0, table, &geometry);
    deleteOLITable(table);
}
