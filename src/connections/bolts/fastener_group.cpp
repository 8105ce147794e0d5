#include "connections/bolts/fastener_group.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double Indent_Step = 0.3; ///< cm
constexpr double Tolerance = 0.001; ///< N

/// The heading of the group; returns the indent to restore.
double Write_Heading(bool slip_resistant, int n, std::FILE* list, int detail)
{
    const double saved = Get_OLI_Left_Indent();
    const char* suffix = slip_resistant ? " (gleitfest)" : "";
    if (detail >= DETAIL_INPUTS) {
        Set_OLI_Left_Indent(saved + Indent_Step);
    }
    const char* underline = detail >= DETAIL_LINE ? "╬_" : "";
    const char* end = detail == DETAIL_COMPUTE ? ": " : "\n";
    Write_OLI_Text(list, "%s%sVerbindungsmittelgruppe mit %d Verbindungsmitteln%s%s", OLI_Line_Prefix, underline, n,
                   suffix, end);
    if (detail >= DETAIL_INPUTS) {
        Set_OLI_Left_Indent(saved + 2.0 * Indent_Step);
    }
    return saved;
}

} // namespace

FASTENER_GROUP_RESISTANCE Calc_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                                         const double* F_t_Rd, int plastic_allowed)
{
    FASTENER_GROUP_RESISTANCE r;
    if (n < 1) {
        return r;
    }
    const bool shear = F_v_Rd != nullptr && F_b_Rd != nullptr;
    // EN 1993-1-8 3.7(1): plastic redistribution when the shear resistance is not below the bearing resistance;
    // the later edition allows 0.8 of it for steels up to S460.
    const double f = EC3_NAD_Version == 1 && Is_High_Strength_Steel(f_y) == 0 ? 0.8 : 1.0;
    r.Plastic = plastic_allowed != 0 && shear;
    for (int i = 0; r.Plastic && i < n; ++i) {
        r.Plastic = F_v_Rd[i] >= f * F_b_Rd[i] - Tolerance;
    }
    if (shear) {
        double sum = 0.0, smallest = std::numeric_limits<double>::max();
        for (int i = 0; i < n; ++i) {
            const double R = std::min(F_b_Rd[i], F_v_Rd[i]);
            sum += R;
            smallest = std::min(smallest, R);
        }
        r.Shear = r.Plastic ? sum : n * smallest;
    }
    if (F_t_Rd != nullptr) {
        double sum = 0.0, smallest = std::numeric_limits<double>::max();
        for (int i = 0; i < n; ++i) {
            sum += F_t_Rd[i];
            smallest = std::min(smallest, F_t_Rd[i]);
        }
        r.Tension = r.Plastic ? sum : n * smallest;
    }
    return r;
}

void Write_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                     const double* F_t_Rd, int plastic_allowed, std::FILE* list, int detail)
{
    const bool shear = F_v_Rd != nullptr && F_b_Rd != nullptr;
    if (list == nullptr || n < 2 || (!shear && F_t_Rd == nullptr)) {
        return;
    }
    const double saved = Write_Heading(false, n, list, detail);
    const FASTENER_GROUP_RESISTANCE r = Calc_Fastener_Group_Resistance(n, f_y, F_v_Rd, F_b_Rd, F_t_Rd, plastic_allowed);
    if (shear) {
        if (detail >= DETAIL_LINE && r.Plastic) {
            Write_OLI_Text(list,
                           "%splastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = %.2lf kN\n",
                           OLI_Line_Prefix, r.Shear * Kilo);
        } else if (detail >= DETAIL_LINE) {
            Write_OLI_Text(
                list, "%selastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                OLI_Line_Prefix, OLI_Times_Sign, r.Shear * Kilo);
        }
        Write_OLI_Text(list, "%sTragfähigkeit%s ▓F╬\\v,Rd╬r", OLI_Line_Prefix, Detail_Colon(detail));
        Write_OLI_Text(list, " = %.2lf kN\n", r.Shear * Kilo);
    }
    if (F_t_Rd != nullptr && r.Tension > Tolerance && detail >= DETAIL_LINE) {
        if (r.Plastic) {
            Write_OLI_Text(list, "%splastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = %.2lf kN\n",
                           OLI_Line_Prefix, r.Tension * Kilo);
        } else {
            Write_OLI_Text(list, "%selastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                           OLI_Line_Prefix, OLI_Times_Sign, r.Tension * Kilo);
        }
    }
    Set_OLI_Left_Indent(saved);
}

void Write_Slip_Resistant_Group_Resistance(int n, const double* F_s_Rd, std::FILE* list, int detail)
{
    if (list == nullptr || n < 2 || F_s_Rd == nullptr) {
        return;
    }
    const double saved = Write_Heading(true, n, list, detail);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += F_s_Rd[i];
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sgleitfest:  ▓F╬\\t,Rd╬r = ▓F╬\\s,Rd,i╬r = %.2lf kN\n", OLI_Line_Prefix, sum * Kilo);
    }
    Set_OLI_Left_Indent(saved);
}
