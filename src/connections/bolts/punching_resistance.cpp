/*
 * Computes the force at which a fastener punches through a plate and writes it as a formula line.
 * Calc_Punching_Resistance first asks Punching_Applies, then gathers the inputs from the joint,
 * forms the terms, writes them and stores the result in the joint. The terms carry a copy of their
 * inputs, so the writer needs nothing else, and the text and the stored value rest on the same
 * numbers.
 */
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
    // The product f_u · t decides, not t alone: 360 · 12 = 4320 is chosen over 510 · 10 = 5100,
    // although that plate is thinner.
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

PUNCHING_TERMS Punching_Terms(const PUNCHING_INPUTS& in)
{
    PUNCHING_TERMS t;
    t.Inputs = in;
    t.Cone = in.Countersunk && in.Later_Edition;
    t.D_m = in.D_m;
    if (t.Cone) {
        // For d0 = 22, t_p = 10, f_u = 360 and γ_M2 = 1.25 this is 0.3 · π · 32 · 10 · 360 / 1.25
        // = 86859 N, printed as 86.86 kN.
        t.B_p_Rd = Divide_by_Gamma(0.3 * std::numbers::pi * (in.D0 + in.T_p) * in.T_p * in.F_u, in.Gamma_M2);
        return t;
    }
    // A countersunk head gets here only under the earlier edition, since the cone has returned
    // above. A countersunk rivet keeps D_m as given.
    if (in.Countersunk && in.Kind == FASTENER_BOLT) {
        t.D_m = std::min(t.D_m, in.D_ks);
    }
    t.B_p_Rd = Divide_by_Gamma(0.6 * std::numbers::pi * t.D_m * in.T_p * in.F_u, in.Gamma_M2);
    return t;
}

void Write_Punching_Terms(const PUNCHING_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const PUNCHING_INPUTS& in = t.Inputs;
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "B╬\\p,Rd╬r");
        Write_OLI_Text(list, " = %.2lf kN\n", t.B_p_Rd * Kilo);
        return;
    }
    Write_OLI_Text(list, "Durchstanztragfähigkeit %s%s ", in.Kind == FASTENER_BOLT ? "einer Schraube" : "eines Niets",
                   Detail_Colon(detail));
    Write_OLI_Text(list, "B╬\\p,Rd╬r");
    if (t.Cone) {
        Write_OLI_Text(list, " = (0.3%s╔%s(d╬\\0╬r+t╬\\p╬r)%st╬\\p╬r%sf╬\\u╬r) / └╬\\M2╬r", OLI_Times_Sign,
                       OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
    } else {
        Write_OLI_Text(list, " = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r) / └╬\\M2╬r", OLI_Times_Sign, OLI_Times_Sign,
                       OLI_Times_Sign, OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf kN", t.B_p_Rd * Kilo);
    if (detail >= DETAIL_INPUTS) {
        if (t.Cone) {
            Write_OLI_Text(list, ",  d╬\\0╬r = %.1lf mm", in.D0);
        } else {
            Write_OLI_Text(list, ",  d╬\\m╬r = %.3lf mm", t.D_m); // as B_p,Rd takes it
        }
        Write_OLI_Text(list, ",  t╬\\p╬r = %.1lf mm", in.T_p);
    }
    Write_OLI_Text(list, "\n");
}

PUNCHING_INPUTS Punching_Inputs(const BOLTED_LAP_JOINT& joint, bool later_edition)
{
    const FASTENER& f = joint.Fastener;
    const STEEL_PLATE& plate = Punched_Plate(joint);
    PUNCHING_INPUTS in;
    in.Kind = f.Kind;
    in.Countersunk = f.Countersunk != 0;
    in.Later_Edition = later_edition;
    // The mean of the width across flats and the limited width across corners: S = 30 with a
    // limited 33 gives 31.5.
    in.D_m = (f.S + Limit_Width_Across_Corners(f.S, f.E_corner)) / 2.0;
    in.D_ks = f.D_ks;
    in.D0 = f.Kind == FASTENER_BOLT ? f.D + f.Clearance : f.Plate.T;
    in.T_p = plate.T;
    in.F_u = plate.Material.Fu;
    // Without factors γ_M2 becomes 0, which Divide_by_Gamma turns into a resistance of 0 instead
    // of dividing by zero.
    in.Gamma_M2 = joint.Factors != nullptr ? joint.Factors->Gamma_M2 : 0.0;
    return in;
}

int Calc_Punching_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    if (!Punching_Applies(joint->Fastener)) {
        return 0;
    }
    const PUNCHING_TERMS terms = Punching_Terms(Punching_Inputs(*joint, EC3_NAD_Version != 0));
    Write_Punching_Terms(terms, list, detail);
    joint->Results.B_p_Rd = terms.B_p_Rd;
    return terms.B_p_Rd < Negative_Resistance ? 1 : 0;
}
