#include "shell/tab_pages.h"

#include "end_plate/model/end_plate.h"
#include "shell/output_list_driver.h"
#include "ui/pages/editor/results_page.h"

#include <cstdio>

void Draw_Tab_Results(int area, int /*dx*/, int /*dy*/, int /*w*/)
{
    Build_Results_Page(Cur_End_Plate, area);
    if (Show_Governing_Request == 1) {
        Show_Governing_Combination_List();
    }
    Show_Governing_Request = 0;
}

const char* Get_Forces_Import_Caption()
{
    static char caption[160];
    std::snprintf(
        caption, sizeof caption, "%s",
        "Schnittgrößenimport aus\nK7-TOLA² (2D-Rahmen)\nK7-MUNT² (3D-Stabtragwerk)\nK7-VERDO (Durchlaufträger)");
    return caption;
}

TAB_PAGE_BUILDER Tab_Page_Builder(int tab)
{
    switch (tab) {
    case TAB_RESULTS:
        return Draw_Tab_Results;
    default:
        return nullptr;
    }
}

bool Tab_Rebuilt_after_Change(int tab)
{
    return tab != TAB_LOADS && tab != TAB_RESULTS && Tab_Page_Builder(tab) != nullptr;
}
