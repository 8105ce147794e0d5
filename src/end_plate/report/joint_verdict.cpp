#include "end_plate/report/joint_verdict.h"

#include "end_plate/report/utilisation_limits.h"

JOINT_VERDICT Judge_Joint(const VERDICT_FACTS& facts)
{
    const bool exceeded = Is_Failed_Utilisation(facts.Judged) || facts.Judged > 1.0;
    if (facts.Failed || exceeded) {
        const double accepted = 1.0 + facts.Tolerance_Percent / 100.0;
        if (!facts.Failed && facts.Judged > 1.0 && facts.Judged < accepted) {
            return VERDICT_FULFILLED_WITH_TOLERANCE;
        }
        return VERDICT_NOT_ENSURED;
    }
    // A utilisation of 0 means that nothing was checked: that proves nothing.
    const bool something_held = facts.Checks_Made && facts.Judged > Utilisation_Present_Limit;
    if (something_held && facts.Detail >= 1) {
        return VERDICT_FULFILLED;
    }
    return VERDICT_NONE;
}
