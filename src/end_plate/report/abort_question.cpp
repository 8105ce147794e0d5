/*
 * Drains the waiting keys in one loop; after a no it goes on with the rest, so a second waiting
 * Esc asks again.
 */
#include "end_plate/report/abort_question.h"

#include "host/screen/input.h"
#include "host/sheets/message_box.h"

namespace {

constexpr int Escape_Key = 27;

} // namespace

int Ask_Abort_Calculation()
{
    while (hitkey() >= 0) {
        if (getkey() != Escape_Key) {
            continue;
        }
        Init_Message();
        Fill_Message("Soll die Berechnung abgebrochen werden ?");
        if (Answer_is_Yes(0)) {
            return 1;
        }
    }
    return 0;
}
