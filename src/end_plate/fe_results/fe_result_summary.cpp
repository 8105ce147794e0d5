// Captions and value range of one FE result picture.

#include "end_plate/fe_results/fe_plot_quantities.h"
#include "end_plate/fe_results/fe_result_output.h"

#include <algorithm>
#include <cstdio>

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

/// The item's largest value over the descriptor's combinations, as the picture shows it; false when a combination
/// holds no values of it.
template <class GET>
bool Value_over(GET get, int item, int value, const FE_PLOT_SPAN& span, double& v)
{
    for (int c = span.first; c < span.first + span.count; ++c) {
        const auto* record = get(c, item);
        if (record == nullptr || !Has_FE_Values(*record))
            return false;
        const double x = Get_FE_Value(*record, value);
        v = c == span.first ? x : std::max(v, x);
    }
    return span.count > 0;
}

EXTREMES Extremes_of(const END_PLATE_FE_RESULTS& results, const FE_PLOT_QUANTITY& q, const FE_PLOT_SPAN& span)
{
    EXTREMES e;
    const bool at_nodes = q.site == FE_PLOT_SITE::Node;
    const int count = at_nodes ? results.Node_Result_Count : results.Element_Result_Count;
    for (int i = 0; i < count; ++i) {
        double v = 0.0;
        const bool found =
            at_nodes ? Value_over([&](int c, int k) { return Get_Node_Values(results, c, k); }, i, q.value, span, v)
                     : Value_over([&](int c, int k) { return Get_Element_Values(results, c, k); }, i, q.value, span, v);
        if (found)
            e.Add(v);
    }
    return e;
}

void Write_Extremes_Caption(char* line, const FE_PLOT_QUANTITY& q, const EXTREMES& e)
{
    if (q.form == FE_CAPTION_FORM::Max_Only) {
        std::snprintf(line, OLI_Caption_Size, "max %s = %.*lf%s", q.symbol, q.decimals, e.max, q.unit);
    } else {
        std::snprintf(line, OLI_Caption_Size, "min %s = %.*lf%s, max %s = %.*lf%s", q.symbol, q.decimals, e.min, q.unit,
                      q.symbol, q.decimals, e.max, q.unit);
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
