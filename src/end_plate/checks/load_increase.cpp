/*
 * Connects the factor search to the complete check of a joint: a trial scales one combination's
 * forces in place, reruns the check and condenses the stored result into one utilisation. The
 * unscaled forces sit in a file-wide backup that the search entry fills before the first trial and
 * copies back after the last. Trials write to both the joint and this shared state, so searches
 * must not overlap.
 */
#include "end_plate/checks/load_increase.h"

#include "end_plate/checks/combination_check.h"
#include "end_plate/checks/load_increase_search.h"
#include "end_plate/model/end_plate.h"

#include <algorithm>
#include <cmath>

namespace {

/// The unscaled combination while a search runs (one search at a time).
LOAD_COMBINATION Load_Increase_Backup;

/// The trial utilisation of a checked combination: the search utilisation, at least U_pl,min, and above 1 for a
/// failed check.
double Trial_Utilisation(const COMBINATION_RESULT& r, int check_result, double factor, int* status)
{
    double U = Load_Increase_Utilisation(r);
    // A plastic bound of zero or less counts as absent. Otherwise it is a floor: U 0.4 with a
    // bound of 0.7 gives 0.7.
    if (r.Min_Plastic > 0.0) {
        U = std::max(U, r.Min_Plastic);
    }
    return Lift_Failed_Trial_Utilisation(U, check_result, (r.Error & COMBINATION_ALL_BOLTS_PLASTIC) != 0, factor,
                                         status);
}

void Restore_Combination(END_PLATE& joint, int index)
{
    Copy_Load_Combination(&Load_Increase_Backup, &joint.Combinations[index]);
}

} // namespace

double Load_Increase_Utilisation(const COMBINATION_RESULT& r)
{
    constexpr double present = Load_Increase_No_Utilisation;
    double m = r.Plate_Stress > present ? r.Plate_Stress : -1.0;
    if (r.Contact_Pressure > present) {
        m = std::max(m, r.Contact_Pressure);
    }
    // The logarithm can fall below what is already found, hence the second maximum: a strain of
    // 2.0 counts as 1.69, so a plate stress of 1.8 still governs.
    const double b = r.Bolt_Strain;
    if (b > m && b > present) {
        m = b <= 1.0 ? b : std::max(m, 1.0 + std::log(b));
    }
    for (const double u : {r.Bolts, r.Section, r.Welds}) {
        if (u > present) {
            m = std::max(m, u);
        }
    }
    return m;
}

int Scale_and_Check_Combination(END_PLATE& joint, int index, int* first_of_run, int* progress_request,
                                int take_snapshot, int close_progress, double factor, double* utilisation, int* status,
                                const POSITION_CONTEXT& position)
{
    LOAD_COMBINATION& c = joint.Combinations[index];
    // Each trial starts from the backup, not from the forces left by the last one; otherwise
    // factors 0.5 and 0.8 would compound to 0.4. The backup must therefore already hold this
    // combination, and the forces stay scaled on return.
    Copy_Load_Combination(&Load_Increase_Backup, &c);
    Scale_Load_Combination(&c, factor);
    const int result = Check_Load_Combination(joint, index, first_of_run, progress_request, take_snapshot,
                                              close_progress, nullptr, 0, position);
    if (status != nullptr) {
        *status = result;
    }
    if (result < 0) {
        *utilisation = -1.0;
        return result;
    }
    // The lifting writes its status unconditionally, while the caller's pointer may be null, so a
    // local takes it first.
    int lifted = 0;
    *utilisation = Trial_Utilisation(joint.Combination_Results[index], result, factor, &lifted);
    if (status != nullptr) {
        *status = lifted;
    }
    // A failed check also returns 0; it shows only in the utilisation and the status.
    return 0;
}

int Find_Load_Increase_Factor(END_PLATE& joint, int index, int previous_result, const POSITION_CONTEXT& position)
{
    if (index < 0 || index >= static_cast<int>(joint.Combinations.size()) ||
        index >= static_cast<int>(joint.Load_Increase_Results.size()) ||
        index >= static_cast<int>(joint.Combination_Results.size())) {
        return previous_result < 0 ? previous_result : 0;
    }
    joint.Load_Increase_Results[index] = LOAD_INCREASE_RESULT{};
    Copy_Load_Combination(&joint.Combinations[index], &Load_Increase_Backup);
    const COMBINATION_RESULT& present = joint.Combination_Results[index];
    // Both start values are copied out before the first trial, because trials read their results
    // from the same slot that the reference names.
    const double U0 = Load_Increase_Utilisation(present);
    const double p = present.Min_Plastic;
    const LOAD_INCREASE_CHECK trial = [&joint, index, &position](double factor) {
        int first = 0, progress = 0, status = 0;
        LOAD_INCREASE_TRIAL t;
        t.Abort = Scale_and_Check_Combination(joint, index, &first, &progress, 0, 0, factor, &t.Utilisation, &status,
                                              position);
        t.Status = status;
        return t;
    };
    const LOAD_INCREASE_OUTCOME outcome = Search_Load_Increase_Factor(trial, previous_result, U0, p);
    // Reached after an abort too, since the search hands the abort code back as a value.
    Restore_Combination(joint, index);
    joint.Load_Increase_Results[index] = {outcome.Factor, outcome.Utilisation, outcome.Found};
    return outcome.Result;
}
