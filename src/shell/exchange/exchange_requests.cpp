// Carrying out the exchange requests of the standards page.

#include "shell/exchange/exchange.h"

#include "ui/pages/end_plate/exchange_requests.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/material_fragments.h"

namespace {

/// Tests and clears one request flag.
bool Take_Request(VALUE_WORD& flag)
{
    const bool requested = flag == 1;
    flag = 0;
    return requested;
}

/// After an import the sheet fragments reload the fastener and steel-grade values of the new record.
void Reload_Fragments()
{
    Reset_Fastener_Fields_Slots();
    Reset_Steel_Grade_Fields_Slots();
}

} // namespace

void Run_Exchange_Requests()
{
    if (Take_Request(Exchange_Requests.Import_Own_Data)) {
        Import_Own_Data();
        Reload_Fragments();
    }
    if (Take_Request(Exchange_Requests.Export_Own_Data)) {
        Export_Own_Data();
    }
    if (Take_Request(Exchange_Requests.Import_Joint)) {
        Import_Beam_Column_Joint();
        Reload_Fragments();
    }
    if (Take_Request(Exchange_Requests.Export_Weld_Connection)) {
        Export_to_Connection_Program();
    }
}
