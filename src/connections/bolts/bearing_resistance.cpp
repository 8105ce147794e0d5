#include "connections/bolts/bearing_resistance.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_resistance.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>

namespace {

constexpr double Given_Distance = 0.1; ///< mm: an end distance or pitch at or below this is not given
constexpr double Given_Across = 0.001; ///< mm: an edge distance or spacing across the force

/// The factors of the two rule sets; K_Alpha is k · α_b after the single-row limit.
struct BEARING_FACTORS
{
    double Alpha_b = 0.0;
    double K = 0.0;
    double K_Alpha = 0.0;
    bool Single_Row_Limited = false;
};

const STEEL_PLATE& Selected_Plate(const BOLTED_LAP_JOINT& joint, int plate)
{
    return plate == LAP_PLATE_2 ? joint.Plate_2 : joint.Plate_1;
}

/// Half the countersink depth is no bearing thickness: of the head in plate 1, of the nut in plate 2, and in a
/// double-lap joint the larger one in the middle plate (plate 2).
double Countersink_Deduction(const FASTENER& f, int plate, int shear_planes)
{
    const bool applies = (f.Kind == FASTENER_BOLT && f.Countersunk != 0) ||
                         (f.Kind == FASTENER_ANCHOR && f.Countersunk != 0) ||
                         (f.Kind == FASTENER_RIVET && f.Countersunk != 0 && EC3_NAD_Version != 0);
    if (!applies) {
        return 0.0;
    }
    if (shear_planes == 2) {
        return plate == LAP_PLATE_2 ? 0.5 * std::max(f.T_ks, f.T_ms) : 0.0;
    }
    return 0.5 * (plate == LAP_PLATE_2 ? f.T_ms : f.T_ks);
}

BEARING_INPUTS Bearing_Inputs(const BOLTED_LAP_JOINT& joint, int plate)
{
    const FASTENER& f = joint.Fastener;
    const STEEL_PLATE& p = Selected_Plate(joint, plate);
    BEARING_INPUTS in;
    in.E1 = plate == LAP_PLATE_2 ? joint.E1_2 : joint.E1_1;
    in.E2 = plate == LAP_PLATE_2 ? joint.E2_2 : joint.E2_1;
    in.P1 = joint.P1;
    in.P2 = joint.P2;
    in.T = p.T;
    if (plate == LAP_PLATE_2 && f.Kind == FASTENER_BOLT && f.Threaded_Hole != 0) {
        in.T = f.Thread_Length;
    }
    in.Fy = p.Material.Fy;
    in.Fu = p.Material.Fu;
    const bool rivet = f.Kind == FASTENER_RIVET;
    in.Fub = rivet ? f.Plate.Material.Fu : f.F_ub;
    in.D = rivet ? f.Plate.T : f.D;
    in.D0 = Get_Fastener_Hole_Diameter(f);
    in.Label = rivet ? "r Niet" : " Schraube";
    in.Stainless = f.Kind == FASTENER_BOLT && f.Grade_Index > BOLT_CLASS_10_9;
    if (in.Stainless) {
        in.Fu = std::min(in.Fu, 0.5 * in.Fy + 0.6 * in.Fu);
    }
    const double deduction = Countersink_Deduction(f, plate, joint.Shear_Planes);
    in.T -= deduction;
    in.Countersunk_Deducted = deduction > 0.0;
    return in;
}

void Write_Stainless_Line(const BEARING_INPUTS& in, std::FILE* list)
{
    Write_OLI_Text(list, "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n",
                   OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, in.Fu);
}

/// The ratio f_ub/f_u, 0 without a plate strength.
double Strength_Ratio(const BEARING_INPUTS& in)
{
    return in.Fu > 0.0 ? in.Fub / in.Fu : 0.0;
}

void Write_Alpha_Terms_2005(const BEARING_INPUTS& in, const BEARING_TERMS_2005& t, std::FILE* list)
{
    if (t.Inner) {
        Write_OLI_Text(list,
                       "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  (innen "
                       "liegende%s)\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.Alpha_d_Inner, in.Label);
    }
    if (t.End) {
        Write_OLI_Text(list,
                       "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand "
                       "liegende%s)\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.Alpha_d_End, in.Label);
    }
    if (!t.Inner && !t.End) {
        Write_OLI_Text(list, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n", OLI_Line_Prefix, t.Alpha_b);
    } else {
        Write_OLI_Text(list,
                       "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  "
                       "oder  1.0)\n",
                       OLI_Line_Prefix, t.Alpha_b, t.Strength_Ratio);
    }
    if (in.Stainless) {
        Write_Stainless_Line(in, list);
    }
}

void Write_K1_Terms_2005(const BEARING_INPUTS& in, const BEARING_TERMS_2005& t, std::FILE* list)
{
    if (t.Spacing) {
        Write_OLI_Text(list,
                       "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  (innen "
                       "liegende%s)\n",
                       OLI_Line_Prefix, OLI_Times_Sign, t.K1_Inner, in.Label);
    }
    if (t.Edge) {
        // The minimum only where the spacing gives a second term.
        char terms[160];
        std::snprintf(terms, sizeof terms, "%s2.8%se╬\\2╬r/d╬\\0╬r-1.7%s%s%s%s", t.Spacing ? "min(" : "",
                      OLI_Times_Sign, t.Spacing ? ", 1.4" : "", t.Spacing ? OLI_Times_Sign : "",
                      t.Spacing ? "p╬\\2╬r/d╬\\0╬r-1.7" : "", t.Spacing ? ")" : "");
        Write_OLI_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = %s = %.2lf  (am Rand liegende%s)\n",
                       OLI_Line_Prefix, terms, t.Spacing ? std::min(t.K1_Inner, t.K1_Edge) : t.K1_Edge, in.Label);
    }
    if (in.P2 > Given_Distance || in.E2 > Given_Distance) {
        Write_OLI_Text(list, "%s  ê  k╬\\1╬r = %.2lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n", OLI_Line_Prefix,
                       t.K1);
    } else {
        Write_OLI_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.2lf\n", OLI_Line_Prefix, t.K1);
    }
}

/// EN 1993-1-8:2005 Table 3.4 from its terms, their text from detail 2.
BEARING_FACTORS Earlier_Edition_Factors(const BEARING_INPUTS& in, std::FILE* list, int detail)
{
    const BEARING_TERMS_2005 t = Bearing_Terms_2005(in);
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_Alpha_Terms_2005(in, t, list);
        Write_K1_Terms_2005(in, t, list);
    }
    BEARING_FACTORS f;
    f.Alpha_b = t.Alpha_b;
    f.K = t.K1;
    return f;
}

/// The slot factor k_b of slotted holes across the force (1 for other holes).
double Slot_Factor(const FASTENER& fastener, double alpha_b, std::FILE* list, bool text)
{
    if (fastener.Hole_Type == HOLE_SHORT_SLOT_ACROSS) {
        constexpr double k_b = 0.9;
        if (text) {
            Write_OLI_Text(list, "%skurzes Langloch  ê  k╬\\b╬r = %.1lf", OLI_Line_Prefix, k_b);
        }
        return k_b;
    }
    if (fastener.Hole_Type == HOLE_LONG_SLOT_ACROSS) {
        constexpr double k_b_max = 0.9, alpha_limit = 2.0;
        const double k_b = alpha_b <= alpha_limit ? 0.375 * alpha_b + 0.15 : k_b_max;
        if (text) {
            Write_OLI_Text(list, "%slanges Langloch  ê  k╬\\b╬r = 0.375%s║╬\\b╬r+0.15 = %.3lf", OLI_Line_Prefix,
                           OLI_Times_Sign, 0.375 * alpha_b + 0.15);
            if (k_b < k_b_max) {
                Write_OLI_Text(list, " ¾ 0.9");
            } else {
                Write_OLI_Text(list, " > 0.9  ê  k╬\\b╬r = %.1lf", k_b);
            }
        }
        return k_b;
    }
    return 1.0;
}

/// The later edition of EN 1993-1-8 Table 3.4: α_b = min(e1/d0, p1/d0 − 0.5, 3 f_ub/f_u, 3.0), k_m for high-strength
/// plates, k_b for slots across the force and the limit α_b <= 2.0 with the deformation limit.
BEARING_FACTORS Later_Edition_Factors(const BOLTED_LAP_JOINT& joint, const BEARING_INPUTS& in, std::FILE* list,
                                      int detail)
{
    const FASTENER& fastener = joint.Fastener;
    const bool text = list != nullptr && detail >= DETAIL_INPUTS;
    constexpr double alpha_max = 3.0;
    const double ratio = 3.0 * Strength_Ratio(in);
    BEARING_FACTORS f;
    f.Alpha_b = std::min(alpha_max, ratio);
    const bool inner = in.P1 > Given_Distance, end = in.E1 > Given_Distance;
    if (text && fastener.Kind == FASTENER_BOLT && Is_Slot_Across_Force(fastener)) {
        Write_OLI_Text(list, "%sSchraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                       OLI_Line_Prefix, in.D0);
    } else if (text && fastener.Hole_Type == HOLE_OVERSIZE) {
        Write_OLI_Text(list, "%sSchraube mit übergro▀em Loch: Lochdurchmesser d╬\\0╬r = %.1lf mm\n", OLI_Line_Prefix,
                       in.D0);
    }
    if (inner) {
        const double alpha = in.P1 / in.D0 - 0.5;
        f.Alpha_b = std::min(f.Alpha_b, alpha);
        if (text) {
            Write_OLI_Text(list, "%sinnen liegende%s:  ║╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = %.2lf\n", OLI_Line_Prefix,
                           in.Label, alpha);
        }
    }
    if (end) {
        const double alpha = in.E1 / in.D0;
        f.Alpha_b = std::min(f.Alpha_b, alpha);
        if (text) {
            Write_OLI_Text(list, "%sam Rand liegende%s:  ║╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = %.2lf\n", OLI_Line_Prefix,
                           in.Label, alpha);
        }
    }
    if (text) {
        if (!inner && !end) {
            Write_OLI_Text(list, "%s║╬\\b╬r = %.1lf\n", OLI_Line_Prefix, f.Alpha_b);
        } else {
            Write_OLI_Text(list,
                           "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d,i╬r, ║╬\\d,a╬r  oder  "
                           "3%sf╬\\ub╬r/f╬\\u╬r = %.2lf  oder  3.0)\n",
                           OLI_Line_Prefix, f.Alpha_b, OLI_Times_Sign, ratio);
        }
        if (in.Stainless) {
            Write_Stainless_Line(in, list);
        }
    }
    const bool high_strength = Is_High_Strength_Steel(in.Fy) != 0;
    if (joint.Bearing_Deformation_Limit != 0) {
        constexpr double deformation_factor = 0.8, alpha_deformation = 2.0;
        if (!high_strength) {
            f.Alpha_b *= deformation_factor;
        }
        f.Alpha_b = std::min(f.Alpha_b, alpha_deformation);
        if (text) {
            Write_OLI_Text(list, "%sBegrenzung der Lochleibungsverformung: ║╬\\b╬r = %.1lf\n", OLI_Line_Prefix,
                           f.Alpha_b);
        }
    }
    const double k_m = high_strength ? 0.9 : 1.0;
    if (text) {
        Write_OLI_Text(list,
                       high_strength ? "%shochfestes Material  ê  k╬\\m╬r = %.1lf\n"
                                     : "%snormale Schraube k╬\\m╬r = %.1lf\n",
                       OLI_Line_Prefix, k_m);
    }
    const double k_b = Slot_Factor(fastener, f.Alpha_b, list, text);
    f.K = k_m * k_b;
    if (text && Is_Slot_Across_Force(fastener)) {
        Write_OLI_Text(list, "  ê  k╬\\m╬r = %.1lf\n", f.K);
    }
    return f;
}

/// The factor beside α_b by its edition's name: k1 of EN 1993-1-8:2005 Table 3.4, k_m of the later edition.
const char* Bearing_Factor_Name()
{
    return EC3_NAD_Version == 0 ? "k╬\\1╬r" : "k╬\\m╬r";
}

/// EN 1993-1-8 3.6.1(10): single-lap joints with one bolt row get k · α_b <= 1.5.
void Apply_Single_Row_Limit(const BOLTED_LAP_JOINT& joint, const BEARING_INPUTS& in, BEARING_FACTORS& f,
                            std::FILE* list, int detail)
{
    f.K_Alpha = f.K * f.Alpha_b;
    const int kind = joint.Fastener.Kind;
    constexpr double single_row_limit = 1.5, no_pitch = 0.001;
    if ((kind != FASTENER_BOLT && kind != FASTENER_INJECTION_BOLT) || in.P1 >= no_pitch || joint.Shear_Planes != 1 ||
        (joint.Options & LAP_SINGLE_LAP_ONE_ROW) == 0) {
        return;
    }
    const double product = f.K_Alpha;
    f.Single_Row_Limited = true;
    f.K_Alpha = std::min(product, single_row_limit);
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  %s%s║╬\\b╬r = "
                       "%.2lf %s 1.5",
                       OLI_Line_Prefix, Bearing_Factor_Name(), OLI_Times_Sign, product,
                       Get_Compare_Sign_LE(float(product), 1.5f));
        if (product > single_row_limit) {
            Write_OLI_Text(list, "  ê  %s%s║╬\\b╬r = %.2lf", Bearing_Factor_Name(), OLI_Times_Sign, single_row_limit);
        }
        Write_OLI_Text(list, "\n");
    }
}

void Write_Bearing_Line(const BEARING_INPUTS& in, const BEARING_FACTORS& f, double F, std::FILE* list, int detail)
{
    Write_OLI_Text(list,
                   "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (%s%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.2lf kN",
                   OLI_Line_Prefix, Detail_Colon(detail), Bearing_Factor_Name(), OLI_Times_Sign, OLI_Times_Sign,
                   OLI_Times_Sign, OLI_Times_Sign, F * Kilo);
    if (detail == DETAIL_LINE) {
        if (f.Single_Row_Limited) {
            Write_OLI_Text(list, ",  %s%s║╬\\b╬r = %.2lf", Bearing_Factor_Name(), OLI_Times_Sign, f.K_Alpha);
        } else {
            Write_OLI_Text(list, ",  %s = %.2lf,  ║╬\\b╬r = %.2lf", Bearing_Factor_Name(), f.K, f.Alpha_b);
        }
    } else {
        Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm", in.Fu, in.Stainless ? " (s.o.)" : "", in.T);
        if (in.Countersunk_Deducted) {
            Write_OLI_Text(list, " (Senkschraube)");
        } else {
            Write_OLI_Text(list, ",  d = %.1lf mm", in.D);
        }
    }
    Write_OLI_Text(list, "\n");
}

/// The hole reductions of the earlier edition, the edge bolt of the later one.
double Apply_Hole_Reductions(const BOLTED_LAP_JOINT& joint, const BEARING_INPUTS& in, double F, std::FILE* list,
                             int detail)
{
    const FASTENER& fastener = joint.Fastener;
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    if (EC3_NAD_Version == 0) {
        if (Is_Slot_Across_Force(fastener)) {
            constexpr double slot_factor = 0.6;
            F *= slot_factor;
            if (text) {
                Write_OLI_Text(list,
                               "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 "
                               "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                               OLI_Line_Prefix, F * Kilo);
            }
        } else if (Has_Large_Clearance(fastener) && Calc_Shear_Reduction_Factor(fastener, nullptr) == 0) {
            constexpr double oversize_factor = 0.8;
            F *= oversize_factor;
            if (text) {
                Write_OLI_Text(list,
                               "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert "
                               "(F╬\\b,Rd╬r = %.2lf kN)\n",
                               OLI_Line_Prefix, F * Kilo);
            }
        }
        return F;
    }
    const bool round_hole = fastener.Hole_Type == HOLE_NORMAL || fastener.Hole_Type == HOLE_OVERSIZE;
    if (!round_hole || in.E2 <= Given_Across) {
        return F;
    }
    // An edge bolt may tear out across the force: N_u,Rd = 2 (e2 − d0/2) t f_u / γ_M2.
    const double N_u_Rd =
        std::max(0.0, Divide_by_Gamma(2.0 * (in.E2 - in.D0 / 2.0) * in.T * in.Fu, joint.Factors->Gamma_M2));
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(
            list,
            "%sRandschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2%s(e╬\\2╬r-d╬\\0╬r/2)%st%sf╬\\u╬r/└╬\\M2╬r "
            "= %.2lf kN",
            OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, N_u_Rd * Kilo);
        Write_OLI_Text(list, " %s F╬\\b,Rd╬r", Get_Compare_Sign_LE(float(N_u_Rd), float(F)));
        if (F <= N_u_Rd) {
            Write_OLI_Text(list, "  %s", Get_Purple_Ok_Mark());
        } else {
            Write_OLI_Text(list, "  ê  F╬\\b,Rd╬r = %.2lf kN", N_u_Rd * Kilo);
        }
        Write_OLI_Text(list, "\n");
    }
    return std::min(F, N_u_Rd);
}

/// EN 1993-1-8 3.6.1(12) for the bearing resistance.
double Apply_Bearing_Packing(const BOLTED_LAP_JOINT& joint, double F, std::FILE* list, int detail)
{
    if (joint.Has_Packing == 0) {
        return F;
    }
    const double d = joint.Fastener.D, t_p = joint.Packing_Thickness;
    if (!Packing_Reduces(d, t_p)) {
        if (list != nullptr && detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sFutterblech mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n", OLI_Line_Prefix,
                           d / 3.0);
        }
        return F;
    }
    const double beta_p = Packing_Factor(d, t_p);
    const double reduced = F * beta_p;
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  ╗╬\\p╬r", OLI_Line_Prefix, t_p,
                       d / 3.0);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, " = 9%sd/(8%sd+3%st╬\\p╬r)", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
        }
        Write_OLI_Text(list, " = %.3lf  ê  F╬\\b,Rd╬r = %.2lf kN\n", beta_p, reduced * Kilo);
    }
    return reduced;
}

/// EN 1993-1-8 Table 3.10: F_b,Rd = 1.5 t d f_y / γ_M0 with the smaller yield strength of plate and pin.
double Pin_Bearing(const BOLTED_LAP_JOINT& joint, int plate, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    const STEEL_PLATE& p = Selected_Plate(joint, plate);
    const double fy_min = std::min(p.Material.Fy, f.Plate.Material.Fy);
    const double t = p.T;
    const double F = Divide_by_Gamma(1.5 * t * f.Plate.B * fy_min, joint.Factors->Gamma_M0);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list,
                       "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN",
                       OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, F * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", fy_min, t);
        }
        Write_OLI_Text(list, "\n");
    }
    return F;
}

double& Bearing_Result(BOLTED_LAP_JOINT& joint, int plate)
{
    return plate == LAP_PLATE_2 ? joint.Results.F_b_Rd_2 : joint.Results.F_b_Rd;
}

} // namespace

BEARING_TERMS_2005 Bearing_Terms_2005(const BEARING_INPUTS& in)
{
    BEARING_TERMS_2005 t;
    t.Strength_Ratio = Strength_Ratio(in);
    // The ratio f_ub/f_u limits α_b also where neither e1 nor p1 is given.
    t.Alpha_b = std::min(1.0, t.Strength_Ratio);
    t.Inner = in.P1 > Given_Distance;
    t.End = in.E1 > Given_Distance;
    if (t.Inner) {
        t.Alpha_d_Inner = in.P1 / (3.0 * in.D0) - 0.25;
        t.Alpha_b = std::min(t.Alpha_b, t.Alpha_d_Inner);
    }
    if (t.End) {
        t.Alpha_d_End = in.E1 / (3.0 * in.D0);
        t.Alpha_b = std::min(t.Alpha_b, t.Alpha_d_End);
    }
    constexpr double k1_max = 2.5;
    t.Spacing = in.P2 > Given_Across;
    t.Edge = in.E2 > Given_Across;
    t.K1_Inner = 1.4 * in.P2 / in.D0 - 1.7;
    t.K1_Edge = 2.8 * in.E2 / in.D0 - 1.7;
    double k1 = k1_max;
    if (t.Spacing) {
        k1 = t.K1_Inner;
    }
    if (t.Edge) {
        k1 = t.Spacing ? std::min(k1, t.K1_Edge) : t.K1_Edge;
    }
    const bool given = in.P2 > Given_Distance || in.E2 > Given_Distance;
    t.K1 = given ? std::min(k1, k1_max) : k1_max;
    return t;
}

int Calc_Bearing_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int plate)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const FASTENER& fastener = j.Fastener;
    if (fastener.Kind < FASTENER_BOLT || fastener.Kind > FASTENER_ANCHOR) {
        return 0;
    }
    double& result = Bearing_Result(j, plate);
    if (fastener.Kind == FASTENER_PIN) {
        result = Pin_Bearing(j, plate, list, detail);
        return result < Negative_Resistance ? 1 : 0;
    }
    if (fastener.Kind == FASTENER_BOLT && Is_Slot_Along_Force(fastener)) {
        if (list != nullptr && detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n",
                           OLI_Line_Prefix);
        }
        result = 0.0;
        return 0;
    }
    const BEARING_INPUTS in = Bearing_Inputs(j, plate);
    BEARING_FACTORS factors =
        EC3_NAD_Version == 0 ? Earlier_Edition_Factors(in, list, detail) : Later_Edition_Factors(j, in, list, detail);
    Apply_Single_Row_Limit(j, in, factors, list, detail);
    double F = Divide_by_Gamma(factors.K_Alpha * in.Fu * in.D * in.T, j.Factors->Gamma_M2);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Bearing_Line(in, factors, F, list, detail);
    }
    if (fastener.Kind != FASTENER_RIVET) {
        F = Apply_Hole_Reductions(j, in, F, list, detail);
    }
    if (fastener.Kind != FASTENER_ANCHOR) {
        F = Apply_Bearing_Packing(j, F, list, detail);
    }
    F = Calc_Long_Joint_Factor("b", list, detail, in.P1, j.Joint_Length, fastener.D, F);
    result = F;
    return F < Negative_Resistance ? 1 : 0;
}
