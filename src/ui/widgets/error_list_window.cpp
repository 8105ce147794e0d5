// The error-list window.

#include "ui/widgets/error_list_window.h"

#include "host/print/table_files.h"
#include "host/screen/colours.h"
#include "host/screen/screen.h"
#include "ui/widgets/page_sheet.h"
#include "ui/widgets/widget_text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int Line_Step = 16;
constexpr int Text_Left = 10, First_Baseline = 20;
const OLI_TABLE* Shown_Table = nullptr;

void Draw_Error_Lines(int /*area*/, int /*table*/)
{
    int y = First_Baseline;
    for (const std::string& line : Shown_Table->Table.Lines) {
        Add_Widget_Text(Text_Left, y, line.c_str(), nullptr);
        y += Line_Step;
    }
}

} // namespace

void Set_Error_List_Colours()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    OLI_TABLE_COLOURS colours;
    if (getOLITableColours(&colours)) {
        colours.Head_Background = Nearest_Color_Index(240, 240, 240);
        colours.Head_Text = Nearest_Color_Index(240, 240, 240);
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
    Shown_Table = table;
    PAGE_SHEET sheet;
    Init_Page_Sheet(&sheet);
    sheet.Kind = SHEET_OK_ONLY;
    std::strcpy(sheet.Title, "Fehlermeldungen");
    sheet.Content_Width = NPIXEL_X / 2;
    sheet.Content_Height = std::max(80, static_cast<int>(table->Table.Lines.size()) * Line_Step + 2 * Line_Step);
    SHEET_PAGE page;
    page.Draw = Draw_Error_Lines;
    page.Vertical_Slider = 1;
    Run_Single_Page_Sheet(&sheet, &page);
    Shown_Table = nullptr;
    deleteOLITable(table);
}
