#include "connections/bolts/punching_resistance.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <algorithm>
#include <numbers>

namespace {

/// The plate that punches: the middle plate of a double-lap joint, otherwise the one with the smaller f_u · t
/// (plate 2 on a tie).
const STEEL_PLATE& Punched_Plate(const BOLTED_LAP_JOINT& joint)
{
    if (joint.Shear_Planes == 2) {
        return joint.Plate_2;
    }
    const double first = joint.Plate_1.Material.Fu * joint.Plate_1.T;
    const double second = joint.Plate_2.Material.Fu * joint.Plate_2.T;
    return first < second ? joint.Plate_1 : joint.Plate_2;
}

} // namespace

bool Punching_Applies(const FASTENER& f)
{
    return !((f.Kind == FASTENER_RIVET && f.Countersunk == 0) || (f.Kind == FASTENER_BOLT && f.Threaded_Hole != 0) ||
             f.Kind == FASTENER_ANCHOR);
}

int Calc_Punching_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const FASTENER& f = j.Fastener;
    if (!Punching_Applies(f)) {
        return 0;
    }
    const STEEL_PLATE& plate = Punched_Plate(j);
    const double t_p = plate.T, f_u = plate.Material.Fu;
    const double gamma_M2 = j.Factors->Gamma_M2;
    double d_m = (f.S + Limit_Width_Across_Corners(f.S, f.E_corner)) / 2.0;
    const bool countersunk_later = f.Countersunk != 0 && EC3_NAD_Version != 0;
    double d0 = 0.0;
    double B = 0.0;
    if (countersunk_later) {
        // A countersunk head punches through the cone: B_p,Rd = 0.3 π (d0 + t_p) t_p f_u / γ_M2.
        d0 = f.Kind == FASTENER_BOLT ? f.D + f.Clearance : f.Plate.T;
        B = Divide_by_Gamma(0.3 * std::numbers::pi * (d0 + t_p) * t_p * f_u, gamma_M2);
    } else {
        if (f.Countersunk != 0 && f.Kind == FASTENER_BOLT) {
            d_m = std::min(d_m, f.D_ks);
        }
        B = Divide_by_Gamma(0.6 * std::numbers::pi * d_m * t_p * f_u, gamma_M2);
    }
    j.Results.B_p_Rd = B;
    if (list != nullptr) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        if (detail < DETAIL_LINE) {
            Write_OLI_Text(list, "B╬\\p,Rd╬r");
            Write_OLI_Text(list, " = %.2lf kN", B * Kilo);
        } else {
            Write_OLI_Text(list, "Durchstanztragfähigkeit %s%s ",
                           f.Kind == FASTENER_BOLT ? "einer Schraube" : "eines Niets", Detail_Colon(detail));
            Write_OLI_Text(list, "B╬\\p,Rd╬r");
            if (countersunk_later) {
                Write_OLI_Text(list, " = (0.3%s╔%s(d╬\\0╬r+t╬\\p╬r)%st╬\\p╬r%sf╬\\u╬r) / └╬\\M2╬r", OLI_Times_Sign,
                               OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
            } else {
                Write_OLI_Text(list, " = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r) / └╬\\M2╬r", OLI_Times_Sign,
                               OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
            }
            Write_OLI_Text(list, " = %.2lf kN", B * Kilo);
            if (detail >= DETAIL_INPUTS) {
                if (countersunk_later) {
                    Write_OLI_Text(list, ",  d╬\\0╬r = %.1lf mm", d0);
                } else {
                    Write_OLI_Text(list, ",  d╬\\m╬r = %.3lf mm", d_m); // as B_p,Rd takes it
                }
                Write_OLI_Text(list, ",  t╬\\p╬r = %.1lf mm", t_p);
            }
        }
        Write_OLI_Text(list, "\n");
    }
    return B < Negative_Resistance ? 1 : 0;
}
