/*
 * Resets the result block, validates the joint and, if the input holds, sends it to the pin proofs
 * or to the general lap joint proofs. The findings are written first; the summary then judges
 * Result_Flags and Results.U_max, so it has to come last. An input error skips the proofs but
 * still reaches the summary and the return value through LAP_FAILED.
 */
#include "connections/bolts/bolted_lap_joint_check.h"

#include "connections/bolts/bolted_lap_joint_validation.h"
#include "connections/bolts/lap_joint_findings.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

namespace {

constexpr double Verdict_Space = 0.3; ///< cm
constexpr double Tolerance = 0.001;
// From this value on the summary treats the utilisation as not determinable and writes "nicht
// ermittelbar" instead of a number.
constexpr double Largest_Shown_U = 999.999;

void Write_Summary(const LAP_CHECK_RUN& run, int governing_situation)
{
    const BOLTED_LAP_JOINT& j = run.J;
    std::FILE* list = run.List;
    const double U_max = j.Results.U_max;
    const bool failed = (j.Result_Flags & LAP_FAILED) != 0;
    if (U_max > Tolerance || failed) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s%sMaximale Ausnutzung", OLI_Line_Prefix, run.Detail >= DETAIL_INPUTS ? "╬H" : "");
        if (U_max > Tolerance && U_max < Largest_Shown_U) {
            if (j.Fastener.Kind == FASTENER_PIN && EC3_NAD_Version == 1 && governing_situation >= 0) {
                Write_OLI_Text(list, " (Situation %d)", governing_situation + 1);
            }
            Write_OLI_Text(list, " U╬\\max╬r = %.3lf  %s\n", U_max, Utilisation_Comparison(U_max).c_str());
            // The mask removes LAP_FAILED, so the message depends on the pin geometry's own bit
            // and not on the general failure mark.
            if ((j.Result_Flags & LAP_PIN_GEOMETRY & ~LAP_FAILED) != 0) {
                Write_OLI_Red_Message_Line(list, "Voraussetzungen nicht erfüllt (Geometrie)");
            }
            if ((j.Result_Flags & LAP_THREAD_ENGAGEMENT & ~LAP_FAILED) != 0) {
                Write_OLI_Red_Message_Line(list, "Voraussetzungen nicht erfüllt (Einschraubtiefe)");
            }
        } else {
            Write_OLI_Text(list, " nicht ermittelbar\n");
        }
    }
    // Failure is written at every detail level, fulfilment only from DETAIL_LINE on. U_max = 1.0
    // still passes, 1.2 does not, and LAP_FAILED overrides even a small U_max.
    if (U_max < -Tolerance || U_max > 1.0 || failed) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix, Get_Capacity_Not_Ensured_Text());
    } else if (run.Detail >= DETAIL_LINE) {
        Add_OLI_Vertical_Space(Verdict_Space);
        Write_OLI_Text(list, "%s╬B%s\n", OLI_Line_Prefix, Get_Proof_Fulfilled_Text());
    }
    Write_OLI_EC3_Condition_Note(list);
}

} // namespace

int Check_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    // Returns ahead of the reset below, so a joint without Factors keeps the results of an earlier
    // run.
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    j.Result_Flags = 0;
    j.Results = LAP_JOINT_RESULTS{};
    const LAP_CHECK_RUN run{j, list, detail};
    // -1 means no governing situation and suppresses its number in the summary; index 0 is printed
    // as situation 1.
    int governing = -1;
    if (Validate_Bolted_Lap_Joint(&j, list, 0) != 0) {
        j.Result_Flags |= LAP_FAILED;
        j.Results.U_max = Undetermined_Utilisation;
    } else {
        // A pin's terms refuse negative design forces as the other proofs do.
        const LAP_JOINT_FINDINGS findings =
            j.Fastener.Kind == FASTENER_PIN ? Find_Pin_Joint_Proofs(j) : Find_Lap_Joint_Proofs(j);
        Write_Lap_Joint_Findings(findings, list, detail);
        governing = Governing_Pin_Situation(findings);
    }
    if (j.Has_Loads != 0 && j.Write_Summary != 0 && list != nullptr) {
        Write_Summary(run, governing);
    }
    return (j.Result_Flags & LAP_FAILED) != 0 ? 1 : 0;
}
