/*
 * Shows a fixed notice in the host box and ends the process with status 0, never returning to the
 * caller.
 */
#include "base/out_of_memory.h"

#include "host/sheets/message_box.h"

#include <cstdlib>

void Abort_Out_of_Memory()
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    std::exit(0);
}
