// The shell's services of the editor's pages.

#include "shell/exchange/exchange.h"

#include "shell/exchange/forces_selection.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/widgets/file_name_sheet.h"

void Install_Exchange_Services()
{
    LOADS_IMPORT_SERVICES services;
    services.Import_from_Component = Import_Component_Forces_for_Loads;
    Set_Loads_Import_Services(services);
    // The loads tab's text-file import names its file on this sheet.
    Install_File_Name_Sheet();
}
