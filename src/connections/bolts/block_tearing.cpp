/*
 * Computes how much load the connected steel part can carry where bolts pull through it: tearing
 * out of a whole block around the bolts, and tension in an angle bolted by one leg. The work is
 * split in two: pure functions fill a terms record, and writers turn that record into German
 * formula text without computing the resistance again. The angle calculation builds on the block
 * calculation, since under the later edition it describes the leg as a block and takes the smaller
 * of net tension and block tearing. Resistances stay in N and are scaled only when printed.
 */
#include "connections/bolts/block_tearing.h"

#include "connections/bolts/resistance_conventions.h"
#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Given_Length = Negligible_Value; ///< mm: a shorter face is none
// Both editions take the shear strength as the tensile strength divided by √3, the von Mises
// relation.
const double Sqrt_3 = std::sqrt(3.0);

} // namespace

const char* Group_Block_Heading(bool concentric)
{
    return concentric ? "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung"
                      : "Schraubengruppe unter exzentrischer Belastung";
}

// Forms the areas first, so that a record returned early still carries inputs and areas, with
// V_eff_Rd left at 0 and Status giving the reason.
BLOCK_TEARING_TERMS Block_Tearing_Terms(const BLOCK_TEARING_INPUTS& in)
{
    constexpr double min_gamma = 0.001;
    BLOCK_TEARING_TERMS terms;
    terms.Inputs = in;
    terms.A_nt = in.L_nt * in.T;
    terms.A_nv = in.L_nv * in.T;
    terms.A_gv = in.L_gv * in.T;
    const bool tension = in.L_nt >= Given_Length;
    const bool net_shear = in.L_nv >= Given_Length;
    // The gross shear face counts only under the later edition, because the earlier formula has no
    // A_gv term; a block given by L_gv alone has no faces there.
    const bool gross_shear = in.Later_Edition && in.L_gv >= Given_Length;
    // Must come before the formulas, which divide by these factors. γ_M0 is required only by the
    // earlier edition, so later-edition callers such as Angle_Leg_Terms may leave it at 0.
    if (in.Gamma_M2 < min_gamma || (!in.Later_Edition && in.Gamma_M0 < min_gamma)) {
        terms.Status = BLOCK_NO_PARTIAL_FACTOR;
        return terms;
    }
    if (!tension && !net_shear && !gross_shear) {
        terms.Status = BLOCK_NO_FACES;
        return terms;
    }
    // A block in tension alone has no lever between its faces: concentric.
    terms.Concentric = in.Concentric || (tension && !net_shear && !gross_shear);
    // Halves only the tension term of an eccentric block; the shear term is the same for both.
    const double k = terms.Concentric ? 1.0 : 0.5;
    if (in.Later_Edition) {
        // With A_nt = 192, A_gv = 1440 and A_nv = 1000 mm², f_y = 235, f_u = 360 N/mm², γ_M2 =
        // 1.25 and k = 1, gross yielding governs the shear (338400 against 360000 N). The result
        // is (69120 + 338400/√3)/1.25, about 211.6 kN.
        terms.V_eff_Rd =
            (k * terms.A_nt * in.F_u + std::min(terms.A_gv * in.F_y, terms.A_nv * in.F_u) / Sqrt_3) / in.Gamma_M2;
    } else {
        // EN 1993-1-8:2005 (3.9) and (3.10).
        terms.V_eff_Rd = k * terms.A_nt * in.F_u / in.Gamma_M2 + terms.A_nv * in.F_y / (Sqrt_3 * in.Gamma_M0);
    }
    // An eccentric block that gets this far has a shear face, so this is false only for tension
    // alone. The writer relies on it to choose between the two formula texts.
    terms.Shear_Part = !terms.Concentric || net_shear || gross_shear;
    terms.Status = BLOCK_FORMED;
    return terms;
}

namespace {

// Needs no factor k in the text, because a block in tension alone has been made concentric and k
// is 1.
void Write_Tension_Only(const BLOCK_TEARING_TERMS& terms, std::FILE* list, int detail)
{
    Write_OLI_Text(list, "%sZugwiderstand (ohne Schubanteil) ", OLI_Line_Prefix);
    Write_OLI_Text(list, "V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign,
                   terms.V_eff_Rd * Kilo);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  A╬\\nt╬r = %.1lf mm²", terms.A_nt);
        Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", terms.Inputs.F_u);
    }
    Write_OLI_Text(list, "\n");
}

void Write_Tension_and_Shear(const BLOCK_TEARING_TERMS& terms, std::FILE* list, int detail)
{
    const bool later = terms.Inputs.Later_Edition;
    char K[32];
    // The factor and its multiplication sign appear together or not at all, so a concentric block
    // prints the plain product.
    std::snprintf(K, sizeof K, "%s%s", terms.Concentric ? "" : "0.5", terms.Concentric ? "" : OLI_Times_Sign);
    Write_OLI_Text(list, "%sZug-Schubwiderstand ", OLI_Line_Prefix);
    if (later) {
        Write_OLI_Text(list,
                       "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r + min(A╬\\gv╬r%sf╬\\y╬r, A╬\\nv╬r%sf╬\\u╬r)/3╬/1/2╬r) / "
                       "└╬\\M2╬r = %.2lf kN",
                       K, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, terms.V_eff_Rd * Kilo);
    } else {
        Write_OLI_Text(list,
                       "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = "
                       "%.2lf kN",
                       K, OLI_Times_Sign, OLI_Times_Sign, terms.V_eff_Rd * Kilo);
    }
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
        Write_OLI_Text(list, "  A╬\\nt╬r = %.1lf mm²", terms.A_nt);
        Write_OLI_Text(list, ",  A╬\\nv╬r = %.1lf mm²", terms.A_nv);
        if (later) {
            Write_OLI_Text(list, ",  A╬\\gv╬r = %.1lf mm²", terms.A_gv);
        }
        Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", terms.Inputs.F_u);
        if (terms.A_nv >= Given_Length || (later && terms.A_gv >= Given_Length)) {
            Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", terms.Inputs.F_y);
        }
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

// Prints nothing for a block that was not formed, so a caller that needs a message for a missing
// partial factor or missing faces must look at Status itself.
void Write_Block_Tearing_Terms(const BLOCK_TEARING_TERMS& terms, const char* load_heading, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE || terms.Status != BLOCK_FORMED) {
        return;
    }
    if (detail >= DETAIL_INPUTS && load_heading != nullptr) {
        Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, load_heading);
    }
    if (terms.Shear_Part) {
        Write_Tension_and_Shear(terms, list, detail);
    } else {
        Write_Tension_Only(terms, list, detail);
    }
}

namespace {

/// EN 1993-1-8:2005 Table 3.8: β2 (two bolts) or β3 (three and more), 0.7 from p1 = 5 d0, linear from 2.5 d0.
double Angle_Reduction_Factor(int n, double p1, double d0)
{
    constexpr double tolerance = 0.001, beta_high = 0.7;
    // Every n other than 2 gets the value for three and more bolts; the caller has already dealt
    // with a single bolt.
    const double beta_low = n == 2 ? 0.4 : 0.5;
    const double x1 = 2.5 * d0, x2 = 5.0 * d0;
    // The two cut-offs keep β constant outside the range and leave the interpolation a segment of
    // non-zero length. For two bolts with d0 = 22 mm the range is 55 to 110 mm, and p1 = 82.5 mm
    // gives 0.55.
    if (p1 < x1 + tolerance) {
        return beta_low;
    }
    if (p1 > x2 - tolerance) {
        return beta_high;
    }
    double beta = beta_low;
    Interpolate_on_Segment(x1, beta_low, x2, beta_high, p1, beta);
    return beta;
}

void Write_Net_Tension_Formula(std::FILE* list, double N_t, double A_net, double f_u, int detail)
{
    Write_OLI_Text(list, "N╬\\t,Rd╬r = (0.75%sA╬\\net,L╬r%sf╬\\u╬r / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign,
                   OLI_Times_Sign, N_t * Kilo);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  A╬\\net,L╬r = %.1lf mm²,  f╬\\u╬r = %.1lf N/mm²", A_net, f_u);
    }
}

} // namespace

// Chooses one of four forms and records it in Form, from which the writer selects its text. The
// order of the tests matters: the single bolt comes first in both editions, then the earlier
// edition, then the later one with or without block tearing.
ANGLE_LEG_TERMS Angle_Leg_Terms(const ANGLE_LEG_INPUTS& in)
{
    ANGLE_LEG_TERMS t;
    t.Inputs = in;
    // Several bolts without a usable pitch are also treated as one bolt, since the other forms
    // need p1.
    if (in.N <= 1 || in.P1 < Given_Length) {
        // EN 1993-1-8 (3.11): one bolt.
        t.Form = ANGLE_ONE_BOLT;
        // The net width beside the hole is counted twice: e2 = 35, d0 = 22, t = 8 mm, f_u = 360
        // N/mm² and γ_M2 = 1.25 give 2·24·8·360/1.25 = 110592 N.
        t.N_u_Rd = Divide_by_Gamma(2.0 * (in.E2 - 0.5 * in.D0) * in.T * in.F_u, in.Gamma_M2);
        return t;
    }
    if (!in.Later_Edition) {
        t.Form = ANGLE_REDUCED;
        t.Beta = Angle_Reduction_Factor(in.N, in.P1, in.D0);
        t.N_u_Rd = Divide_by_Gamma(t.Beta * in.A_net * in.F_u, in.Gamma_M2);
        return t;
    }
    t.N_t_Rd = Divide_by_Gamma(0.75 * in.A_net * in.F_u, in.Gamma_M2);
    if (!in.Block_Tearing) {
        t.Form = ANGLE_NET;
        t.N_u_Rd = t.N_t_Rd;
        return t;
    }
    t.Form = ANGLE_NET_OR_BLOCK;
    // Concentric keeps its initial value true, so the tension face counts in full, and Gamma_M0
    // stays 0 because the later edition does not use it.
    BLOCK_TEARING_INPUTS block;
    block.T = in.T;
    // The block runs from the leg's edge to the bolt row and along the row to the leg's end. The
    // last bolt takes away half a hole in each direction, the other N - 1 bolts a full hole in
    // shear. For N = 3, e1 = 40, p1 = 70 and d0 = 22 mm, L_gv is 180 and L_nv is 125 mm.
    block.L_nt = in.E2 - 0.5 * in.D0;
    block.L_gv = in.E1 + (in.N - 1) * in.P1;
    block.L_nv = block.L_gv - (in.N - 1) * in.D0 - 0.5 * in.D0;
    block.F_y = in.F_y;
    block.F_u = in.F_u;
    block.Gamma_M2 = in.Gamma_M2;
    block.Later_Edition = true;
    t.Block = Block_Tearing_Terms(block);
    // A block that was not formed enters with V_eff_Rd = 0.
    t.N_u_Rd = std::min(t.N_t_Rd, t.Block.V_eff_Rd);
    return t;
}

void Write_Angle_Leg_Terms(const ANGLE_LEG_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    const ANGLE_LEG_INPUTS& in = t.Inputs;
    switch (t.Form) {
    case ANGLE_ONE_BOLT:
        Write_OLI_Text(
            list, "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
            OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, t.N_u_Rd * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", in.F_u);
        }
        Write_OLI_Text(list, "\n");
        return;
    case ANGLE_REDUCED: {
        // Has to follow the same split by bolt count as Angle_Reduction_Factor, or the symbol
        // would not match the printed β.
        const char* symbol = in.N == 2 ? "╗╬\\2╬r" : "╗╬\\3╬r";
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sAbminderungsbeiwert %s = %.2lf für p╬\\1╬r = %.1lf mm\n", OLI_Line_Prefix, symbol,
                           t.Beta, in.P1);
        }
        Write_OLI_Text(list, "%sTragfähigkeit N╬\\u,Rd╬r = (%s%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                       OLI_Line_Prefix, symbol, OLI_Times_Sign, OLI_Times_Sign, t.N_u_Rd * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", in.F_u);
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    case ANGLE_NET:
        Write_OLI_Text(list, "%sTragfähigkeit N╬\\u,Rd╬r = ", OLI_Line_Prefix);
        Write_Net_Tension_Formula(list, t.N_t_Rd, in.A_net, in.F_u, detail);
        Write_OLI_Text(list, "\n");
        return;
    default:
        // ANGLE_NET_OR_BLOCK leaves the switch here; its text has three parts: net tension, block
        // tearing and the governing minimum.
        break;
    }
    Write_OLI_Text(list, "%sZugwiderstand ", OLI_Line_Prefix);
    Write_Net_Tension_Formula(list, t.N_t_Rd, in.A_net, in.F_u, detail);
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list, "%sBlockversagen: ", OLI_Line_Prefix);
    // At detail 1 the block writer prints no load heading, so the caption ends its own line here;
    // at higher detail the heading follows the caption and ends it.
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "\n");
    }
    Write_Block_Tearing_Terms(t.Block, Group_Block_Heading(t.Block.Concentric), list, detail);
    Write_OLI_Text(list, "%sTragfähigkeit N╬\\u,Rd╬r = min(N╬\\t,Rd╬r,V╬\\eff,Rd╬r) / └╬\\M2╬r = %.2lf kN",
                   OLI_Line_Prefix, t.N_u_Rd * Kilo);
    Write_OLI_Text(list, "\n");
}

// Packs the plain arguments into the inputs record, computes and writes. The edition comes from
// the global EC3_NAD_Version, where any value but 0 means the later one. The result is returned
// even when no list is given.
double Calc_Angle_One_Leg_Resistance(int n, double e1, double p1, double e2, double d0, double t, double A_net,
                                     double f_y, double f_u, double gamma_M2, int block_tearing, std::FILE* list,
                                     int detail)
{
    ANGLE_LEG_INPUTS in;
    in.N = n;
    in.E1 = e1;
    in.P1 = p1;
    in.E2 = e2;
    in.D0 = d0;
    in.T = t;
    in.A_net = A_net;
    in.F_y = f_y;
    in.F_u = f_u;
    in.Gamma_M2 = gamma_M2;
    in.Block_Tearing = block_tearing != 0;
    in.Later_Edition = EC3_NAD_Version != 0;
    const ANGLE_LEG_TERMS terms = Angle_Leg_Terms(in);
    Write_Angle_Leg_Terms(terms, list, detail);
    return terms.N_u_Rd;
}
