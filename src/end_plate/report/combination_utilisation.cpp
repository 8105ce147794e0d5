// The overall utilisation of one combination and of the joint over all combinations.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/result_summary.h"
#include "end_plate/report/summary_scan.h"
#include "end_plate/report/utilisation_limits.h"

#include <algorithm>
#include <array>
#include <cmath>

double Max_Combination_Utilisation(const COMBINATION_RESULT& result)
{
    // The plate first: a failed plate evaluation (or FE analysis) decides at once.
    const std::array<double, 7> parts = {result.Plate,       result.Min_Plastic, result.Plastic_Bolt_Forces,
                                         result.Bolt_Strain, result.Bolts,       result.Section,
                                         result.Welds};
    double maximum = 0.0;
    for (double u : parts) {
        if (Is_Failed_Utilisation(u)) {
            return std::isfinite(u) ? u : -1.0;
        }
        if (u > maximum) {
            maximum = u;
        }
    }
    return maximum;
}

namespace {

/// The Total of a combination as its check forms it: the parts, then the c/t utilisation of the beam when it is
/// larger or failed. A Total that the check already marked failed stays failed.
void Renew_Combination_Total(COMBINATION_RESULT& result)
{
    if (Is_Failed_Utilisation(result.Total)) {
        result.Total = std::isfinite(result.Total) ? result.Total : -1.0;
        return;
    }
    double total = Max_Combination_Utilisation(result);
    if (!Is_Failed_Utilisation(total) && (result.Section_c_t > total || result.Section_c_t < -0.1)) {
        total = result.Section_c_t;
    }
    result.Total = total;
}

/// Running maximum with failure: a failed value is taken and then never replaced.
bool Take_into_Maximum(double value, double& maximum)
{
    if (Is_Failed_Utilisation(maximum)) {
        return false;
    }
    if (value > maximum || Is_Failed_Utilisation(value)) {
        // A NaN or infinite value is kept as the failure code, which every reader of the maximum knows.
        maximum = std::isfinite(value) ? value : -1.0;
        return true;
    }
    return false;
}

} // namespace

int Find_First_Failed_Combination(const END_PLATE& joint)
{
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        const COMBINATION_RESULT& r = joint.Combination_Results[c];
        if (r.Error != 0 || Is_Failed_Utilisation(r.Total)) {
            return c;
        }
    }
    return -1;
}

bool Any_Resistance_Checked(const END_PLATE& joint)
{
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        const COMBINATION_RESULT& r = joint.Combination_Results[c];
        for (double u : {r.Plate, r.Min_Plastic, r.Plastic_Bolt_Forces, r.Bolts, r.Section, r.Section_c_t, r.Welds}) {
            if (u > Utilisation_Present_Limit || Is_Failed_Utilisation(u)) {
                return true;
            }
        }
    }
    return false;
}

void Find_Overall_Maximum(END_PLATE& joint)
{
    joint.Max_Utilisation = 0.0;
    joint.Governing_Combination = -1;
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        COMBINATION_RESULT& r = joint.Combination_Results[c];
        Renew_Combination_Total(r);
        if (Take_into_Maximum(r.Total, joint.Max_Utilisation)) {
            joint.Governing_Combination = c + 1;
        }
        if (Take_into_Maximum(r.Section_c_t, joint.Max_Utilisation)) {
            joint.Governing_Combination = c + 1;
        }
        if (r.Error != 0) {
            joint.Max_Utilisation = -1.0;
            joint.Governing_Combination = c + 1;
        }
        if (Is_Failed_Utilisation(joint.Max_Utilisation)) {
            break;
        }
    }
    // A failed combination makes the results unusable, with or without a list; a failure found anywhere else (a
    // group, the geometry check, the driver, an abort) keeps the maximum failed.
    if (Is_Failed_Utilisation(joint.Max_Utilisation)) {
        joint.Results_Error = 1;
    } else if (joint.Results_Error != 0) {
        joint.Max_Utilisation = -1.0;
        const int failed = Find_First_Failed_Combination(joint);
        joint.Governing_Combination = failed >= 0 ? failed + 1 : -1;
    }
}

void Find_Load_Increase_Maximum(END_PLATE& joint)
{
    joint.Max_Load_Increase_Utilisation = 0.0;
    joint.Governing_Load_Increase_Combination = -1;
    if (!joint.Load_Increase) {
        return;
    }
    const int n = std::min(Summary_Combination_Count(joint), static_cast<int>(joint.Load_Increase_Results.size()));
    for (int c = 0; c < n; ++c) {
        const double u = joint.Load_Increase_Results[c].Utilisation;
        if (Take_into_Maximum(u, joint.Max_Load_Increase_Utilisation)) {
            joint.Governing_Load_Increase_Combination = c + 1;
        }
        if (Is_Failed_Utilisation(joint.Max_Load_Increase_Utilisation)) {
            break;
        }
    }
}
