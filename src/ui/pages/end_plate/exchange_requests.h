#pragma once
// The exchange requests that the buttons of the standards page raise. The page only sets the flags; the shell runs
// and clears them after the sheet returned (in the order import own data, export own data, import a joint, export
// the welded connection). The flags are click targets of the page's action buttons, hence pointer-sized words.

#include "ui/toolkit/view_area.h"

struct EXCHANGE_REQUESTS
{
    VALUE_WORD Export_Own_Data = 0;        ///< "Daten exportieren"
    VALUE_WORD Import_Own_Data = 0;        ///< "Daten importieren"
    VALUE_WORD Import_Joint = 0;           ///< "Daten aus K7-EC3GW importieren"
    VALUE_WORD Export_Weld_Connection = 0; ///< "Daten nach K7-EC3KA exportieren"
};
extern EXCHANGE_REQUESTS Exchange_Requests;
