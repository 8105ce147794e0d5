// Captions and value range of one FE result picture.

#include "end_plate/fe_results/fe_plot_quantities.h"
#include "end_plate/fe_results/fe_result_output.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct EXTREMES
{
    double min = FE_Plot_Bound_from_Data;
    double max = -FE_Plot_Bound_from_Data;
    void Add(double v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

/// Each item's largest value over the descriptor's combinations, as the picture shows it, into the extremes; an
/// item that a combination holds no values of is left out. Combination by combination, so that each combination's
/// values are asked for once.
template <class GET>
void Add_Largest_Values(GET get, int count, int value, const FE_PLOT_SPAN& span, EXTREMES& e)
{
    if (span.count <= 0 || count <= 0)
        return;
    std::vector<double> largest(static_cast<std::size_t>(count), 0.0);
    std::vector<char> found(static_cast<std::size_t>(count), 1);
    for (int c = span.first; c < span.first + span.count; ++c) {
        for (int i = 0; i < count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            const auto* record = get(c, i);
            if (record == nullptr || !Has_FE_Values(*record)) {
                found[k] = 0;
                continue;
            }
            const double x = Get_FE_Value(*record, value);
            largest[k] = c == span.first ? x : std::max(largest[k], x);
        }
    }
    for (std::size_t k = 0; k < largest.size(); ++k) {
        if (found[k])
            e.Add(largest[k]);
    }
}

EXTREMES Extremes_of(const END_PLATE_FE_RESULTS& results, const FE_PLOT_QUANTITY& q, const FE_PLOT_SPAN& span)
{
    EXTREMES e;
    if (q.site == FE_PLOT_SITE::Node) {
        Add_Largest_Values([&](int c, int k) { return Get_Node_Values(results, c, k); }, results.Node_Result_Count,
                           q.value, span, e);
    } else {
        Add_Largest_Values([&](int c, int k) { return Get_Element_Values(results, c, k); },
                           results.Element_Result_Count, q.value, span, e);
    }
    return e;
}

void Write_Extremes_Caption(char* line, const FE_PLOT_QUANTITY& q, const EXTREMES& e)
{
    if (q.form == FE_CAPTION_FORM::Max_Only) {
        std::snprintf(line, OLI_Caption_Size, "max %s = %.*lf%s", q.symbol, q.decimals, e.max, q.unit);
    } else {
        // The unit once, behind both: two pictures stand side by side, and each caption keeps within its own.
        std::snprintf(line, OLI_Caption_Size, "min %s = %.*lf, max %s = %.*lf%s", q.symbol, q.decimals, e.min, q.symbol,
                      q.decimals, e.max, q.unit);
    }
}

void Write_Captions(FE_PLOT_DESCRIPTOR& d, const FE_PLOT_QUANTITY& q, const EXTREMES& e)
{
    std::snprintf(FE_Plot_Caption(d, 2), OLI_Caption_Size, "%s", q.heading);
    Write_Extremes_Caption(FE_Plot_Caption(d, 3), q, e);
    if (q.sign_note != nullptr)
        std::snprintf(FE_Plot_Caption(d, 6), OLI_Caption_Size, "%s", q.sign_note);
}

} // namespace

void Write_FE_Result_Summary(FE_PLOT_DESCRIPTOR& descriptor, const END_PLATE_FE_RESULTS& results, int code)
{
    Clear_FE_Plot_Captions(descriptor);
    const FE_PLOT_QUANTITY* q = Find_FE_Plot_Quantity(code);
    EXTREMES e;
    if (q != nullptr)
        e = Extremes_of(results, *q, Get_FE_Plot_Span(descriptor));
    if (q != nullptr && e.min <= e.max)
        Write_Captions(descriptor, *q, e);
    const FE_PLOT_RANGE range = Calc_FE_Plot_Range(e.min, e.max, q != nullptr ? q->range_rule : FE_RANGE_RULE::General);
    descriptor.lower = range.lower;
    descriptor.upper = range.upper;
}
