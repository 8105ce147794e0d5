// The shell's services of the editor's pages.

#include "shell/exchange/exchange.h"

#include "shell/exchange/forces_selection.h"
#include "ui/pages/end_plate/loads_table.h"

void Install_Exchange_Services()
{
    LOADS_IMPORT_SERVICES services;
    services.Import_from_Component = Import_Component_Forces_for_Loads;
    Set_Loads_Import_Services(services);
}
