#include "shell/output_list_driver.h"

#include "base/base_path.h"
#include "end_plate/model/end_plate.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "host/viewer/quick_view.h"
#include "report/print_options/print_options.h"
#include "report/text/list_file.h"
#include "report/text/position_header.h"
#include "report/text/text_records.h"
#include "shell/program_state.h"
#include "shell/unit_drivers.h"

#include <cstdio>

namespace {

constexpr int Continue_List = 1; ///< no page break before the contents block

/// The joint's output list is not part of the program yet: nothing is calculated, no list is written, and the
/// batch road says so on stderr.
int Write_List_with_Reserve(double)
{
    Init_Message();
    Set_Message_Title("Ausgabeliste");
    Fill_Message("Die Ausgabeliste der Stirnplatte ist in diesem Programmstand noch nicht enthalten.");
    Draw_Message();
    return 1;
}

void Set_Governing_List_Options(OLI_PROPS& options)
{
    options.graphics = 0;
    options.extra_info = 0;
    options.safety_factors = 0;
    options.input_params = 0;
    options.nad_params = 0;
    options.regulations = 0;
    options.design_values = 1;
    options.intermediate_results = 1;
    options.sketches = 1;
    options.result_detail = OLI_RESULTS_GOVERNING_COMBINATION;
}

} // namespace

int Write_Output_List()
{
    const bool picture = Cur_End_Plate.Print_Options.graphics != 0;
    return Write_List_with_Reserve(picture ? LIST_RESERVE_WITH_PICTURE_CM : LIST_RESERVE_WITHOUT_PICTURE_CM);
}

void Show_Governing_Combination_List()
{
    OLI_PROPS kept;
    Copy_OLI_Props(Cur_End_Plate.Print_Options, kept);
    Set_Governing_List_Options(Cur_End_Plate.Print_Options);
    Write_List_with_Reserve(LIST_RESERVE_WITHOUT_PICTURE_CM);
    Copy_OLI_Props(kept, Cur_End_Plate.Print_Options);
    char path[Base_Path_Limit + 1];
    Build_Base_Path(path, Output_List_File_Name.c_str(), sizeof path);
    Quick_OLI_View(Component_Key.c_str(), path);
}
