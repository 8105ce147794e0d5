/*
 * Guards the pin check, forms its findings, writes them and reads the governing situation from the
 * same findings.
 */
#include "connections/bolts/pin_connection_check.h"

#include "connections/bolts/lap_joint_findings.h"

void Check_Pin_Connection(BOLTED_LAP_JOINT* joint, int* governing_situation, std::FILE* list, int detail)
{
    // Set ahead of the guards, so that a joint turned away below still yields -1.
    if (governing_situation != nullptr) {
        *governing_situation = -1;
    }
    if (joint == nullptr || joint->Factors == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return;
    }
    const LAP_JOINT_FINDINGS findings = Find_Pin_Joint_Proofs(*joint);
    Write_Lap_Joint_Findings(findings, list, detail);
    if (governing_situation != nullptr) {
        *governing_situation = Governing_Pin_Situation(findings);
    }
}
