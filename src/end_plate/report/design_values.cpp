// The line "Bemessungsgrößen": the design forces of one combination as the checks use them.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/result_summary.h"
#include "end_plate/report/utilisation_limits.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <array>
#include <cmath>

namespace {

constexpr double kN_per_N = 0.001;
constexpr double kNm_per_Nmm = 1e-6;
/// Items of the first line; further items go on a second line.
constexpr int Items_on_First_Line = 4;

struct DESIGN_ITEM
{
    const char* Symbol;
    const char* Unit;
    double Value; ///< in the unit
};

/// The items in their printed order: the bolt tension extremes, then N, M_y, V_z, M_z, V_y, M_x.
std::array<DESIGN_ITEM, 8> Collect_Items(const LOAD_COMBINATION& c, int kind, double F_t_min, double F_t_max)
{
    const bool plate = kind != DESIGN_VALUES_SHEAR;
    const bool shear = kind != DESIGN_VALUES_PLATE;
    return {{
        {"min F╬\\t╬r", "kN", F_t_min * kN_per_N},
        {"max F╬\\t╬r", "kN", F_t_max * kN_per_N},
        {"N", "kN", plate ? c.N * kN_per_N : 0.0},
        {"M╬\\y╬r", "kNm", plate ? c.M_y * kNm_per_Nmm : 0.0},
        {"V╬\\z╬r", "kN", shear ? c.V_z * kN_per_N : 0.0},
        {"M╬\\z╬r", "kNm", plate ? c.M_z * kNm_per_Nmm : 0.0},
        {"V╬\\y╬r", "kN", shear ? c.V_y * kN_per_N : 0.0},
        {"M╬\\x╬r", "kNm", shear ? c.M_x * kNm_per_Nmm : 0.0},
    }};
}

/// The moments reduced by κ1·κ2 for the uneven temperature of the member (EN 1993-1-2, 4.2.3.3).
void Write_Uneven_Temperature(std::FILE* list, const END_PLATE& joint, double M_y, double M_z)
{
    const double kappa = joint.Fire.kappa_1 * joint.Fire.kappa_2;
    if (joint.Design_Situation_Used != SITUATION_FIRE || M_y <= Utilisation_Present_Limit || kappa >= 1.0) {
        return;
    }
    Write_OLI_Text(list, "%sungleichmäßige Temperaturverteilung: ", OLI_Line_Prefix);
    Write_OLI_Text(list, "M╬\\y╬r%sı╬\\1╬r%sı╬\\2╬r = %.2lf kNm", OLI_Times_Sign, OLI_Times_Sign, M_y * kappa);
    if (M_z > Utilisation_Present_Limit) {
        Write_OLI_Text(list, ", M╬\\z╬r%sı╬\\1╬r%sı╬\\2╬r = %.2lf kNm", OLI_Times_Sign, OLI_Times_Sign, M_z * kappa);
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

void Write_Design_Values(const END_PLATE& joint, const LOAD_COMBINATION& combination, int kind, double F_t_min,
                         double F_t_max, std::FILE* list)
{
    if (!list) {
        return;
    }
    const std::array<DESIGN_ITEM, 8> items = Collect_Items(combination, kind, F_t_min, F_t_max);
    Write_OLI_Text(list, "%sBemessungsgrößen: ", OLI_Line_Prefix);
    int written = 0;
    for (const DESIGN_ITEM& item : items) {
        if (std::fabs(item.Value) <= Utilisation_Present_Limit) {
            continue;
        }
        if (written > 0) {
            Write_OLI_Text(list, ", ");
            if (written == Items_on_First_Line) {
                Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
            }
        }
        Write_OLI_Text(list, "%s = %.2lf %s", item.Symbol, item.Value, item.Unit);
        ++written;
    }
    Write_OLI_Text(list, "\n");
    const double M_y = items[3].Value;
    const double M_z = items[5].Value;
    Write_Uneven_Temperature(list, joint, M_y, M_z);
}
