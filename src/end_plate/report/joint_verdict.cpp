#include "end_plate/report/joint_verdict.h"

#include "end_plate/report/utilisation_limits.h"
#include "report/print_options/accepted_excess.h"

JOINT_VERDICT Judge_Joint(const VERDICT_FACTS& facts)
{
    if (facts.Failed || !Utilisation_Holds(facts.Judged, facts.Tolerance_Percent)) {
        return VERDICT_NOT_ENSURED;
    }
    if (Held_by_Tolerance(facts.Judged, facts.Tolerance_Percent)) {
        return VERDICT_FULFILLED_WITH_TOLERANCE;
    }
    // A utilisation of 0 means that nothing was checked: that proves nothing, and the list must say so, also where
    // a plain pass is not printed (detail 0), lest an empty "Endergebnis" read as a silent pass.
    const bool something_held = facts.Checks_Made && facts.Judged > Utilisation_Present_Limit;
    return something_held ? VERDICT_FULFILLED : VERDICT_NO_PROOF;
}
