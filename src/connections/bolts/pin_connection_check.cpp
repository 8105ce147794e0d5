#include "connections/bolts/pin_connection_check.h"

#include "connections/bolts/pin_connection_terms.h"
#include "report/text/text_records.h"

void Check_Pin_Connection(BOLTED_LAP_JOINT* joint, int* governing_situation, std::FILE* list, int detail)
{
    if (governing_situation != nullptr) {
        *governing_situation = -1;
    }
    if (joint == nullptr || joint->Factors == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return;
    }
    const PIN_CONNECTION_TERMS terms = Pin_Connection_Terms(*joint, EC3_NAD_Version != 0);
    Write_Pin_Connection_Terms(terms, list, detail);
    joint->Results = terms.Joint.Results;
    joint->Result_Flags = terms.Joint.Result_Flags;
    if (governing_situation != nullptr) {
        *governing_situation = terms.Governing_Situation;
    }
}
