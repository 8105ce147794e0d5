/*
 * Turns a resistance into a flag, 1 below Zero_Resistance and 0 otherwise, with or without a list;
 * a list also gets a red line for a negative value or a purple one for zero.
 */
#include "connections/bolts/connection_verdict.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

int Write_Connection_Verdict(double resistance, std::FILE* list)
{
    if (list != nullptr && resistance < Negative_Resistance) {
        Write_OLI_Text(list, "%s╬HWiderstand < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    } else if (list != nullptr && resistance < Zero_Resistance) {
        Write_OLI_Text(list, "%s╬HWiderstand = 0 %s\n", OLI_Line_Prefix, Get_Purple_Alarm_Mark());
    }
    return resistance < Zero_Resistance ? 1 : 0;
}
