// The tension check of a T-stub: preparation, plastic moments, bolts, prying forces, the modes, the caps of the
// beam flange and the web welds, and the utilisation with its verdict.

#include "connections/components/t_stub_tension.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "connections/components/t_stub_check.h"
#include "connections/components/t_stub_tension_state.h"
#include "connections/welds/weld_strengths.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using components_detail::INDENTED_BLOCK;
using components_detail::TENSION_STATE;
using components_detail::To_kN;
using components_detail::To_kNm;
using components_detail::Write_At;

namespace {

// Turns the geometry, materials and bolts of one T-stub into its design tension resistance and,
// when loads are given, a utilisation with verdict. Calc_T_Stub_Tension_Resistance runs the steps
// in a fixed order. Inputs are checked and copied into a TENSION_STATE, then lever arms, plastic
// moments and bolt resistance are filled in. Next, one of two mode calculations sets F_T_Rd and
// leff_weld. The two caps that follow can only lower F_T_Rd, and the utilisation reads what is
// left. Intermediate values stay in the state, while results go to the caller's T_STUB through its
// member t. Forces are in N and lengths in mm until they are printed.
constexpr double Min_Value = 0.001;
constexpr double Min_Thickness = 0.1; ///< mm: a thinner connected plate or weld counts as not given
// Stored in U as a mark for "no usable resistance". Verdict recognises it because it lies below
// -Min_Value, which a real utilisation cannot do.
constexpr double No_Resistance = -1.0;

// Copies the inputs into the state and turns the choice of procedure into flags that the later
// steps branch on. It dereferences partial_factors without a test, so it may run only after the
// entry function has refused a null pointer. The three method flags need four bolts per row; with
// any other count they are all false, whatever four_bolt_method holds.
void Classify(TENSION_STATE& s)
{
    const T_STUB& t = s.t;
    s.four_bolts = t.bolts_per_row == 4;
    s.thesis = s.four_bolts && t.four_bolt_method == FOUR_BOLT_THESIS;
    s.textbook = s.four_bolts && t.four_bolt_method == FOUR_BOLT_TEXTBOOK;
    s.research = s.four_bolts && t.four_bolt_method == FOUR_BOLT_RESEARCH_REPORT;
    s.extension = t.component == T_STUB_EXTENSION;
    s.alternative = t.procedure == T_STUB_PROCEDURE_ALTERNATIVE;
    s.l_stub = Is_L_Stub(t) != 0;
    s.t_f = t.flange.T;
    // A connected plate of 0.1 mm or less counts as not given and is taken as thick as the flange.
    // The value matters for the clamped length in Prying_Forces_Develop.
    s.t_2 = t.t_2 > Min_Thickness ? t.t_2 : s.t_f;
    // Zero for four bolts per row even if a backing plate is entered, so the plate then adds
    // neither to the clamped length nor to mode 1.
    s.t_bp = !s.four_bolts && t.backing_plate != 0 ? t.t_bp : 0.0;
    s.leff_1 = t.leff_1;
    s.leff_2 = t.leff_2;
    s.m = t.m_check;
    s.e_min = t.e_min;
    s.gamma_M0 = t.partial_factors->Gamma_M0;
    s.gamma_M2 = t.partial_factors->Gamma_M2;
    s.gamma_M7 = t.partial_factors->Gamma_M7;
}

// At the one-line level the title is plain text ending in a colon; at other levels it carries the
// heading mark instead.
void Write_Title(const TENSION_STATE& s)
{
    if (s.detail == DETAIL_LINE) {
        Write_At(s, DETAIL_LINE, "%sGrenzzugkraft des T-Stummelflanschs:\n", OLI_Line_Prefix);
    } else {
        Write_At(s, DETAIL_LINE, "%s╬HGrenzzugkraft des T-Stummelflanschs\n", OLI_Line_Prefix);
    }
}

/// The lever arms n of the modes with bolt failure (EN 1993-1-8 Table 6.2: n = e_min <= 1.25 m).
void Lever_Arms(TENSION_STATE& s)
{
    const char* x = OLI_Times_Sign;
    const T_STUB& t = s.t;
    if (!s.four_bolts || s.extension) {
        // With e_min = 40 mm and m = 30 mm the limit 1.25 m = 37.5 mm governs, so n = 37.5 mm. The
        // extension of a four-bolt plate takes this branch too.
        s.n = std::min(s.e_min, 1.25 * s.m);
        Write_At(s, DETAIL_INPUTS, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n",
                 OLI_Line_Prefix, x, s.n, s.e_min, s.m);
    } else if (s.thesis) {
        // The thesis procedure does not limit n by e_min.
        s.n = 1.25 * s.m;
        Write_At(s, DETAIL_INPUTS, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", OLI_Line_Prefix, x, s.n, s.m);
        // The second pair of lever arms belongs to the flange or stiffener side. Without a
        // distance m2 it is not set here, and the thesis formulas test m_s before they divide by
        // it.
        if (t.m2 > Min_Value) {
            s.m_s = t.m2;
            s.n_s = 1.25 * s.m_s;
            Write_At(s, DETAIL_INPUTS, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n",
                     OLI_Line_Prefix, x, s.n_s, s.m_s);
        }
    } else {
        // With two bolts on each side of the web, n_1 is the distance between them and n_2 the
        // lever arm beyond the outer one. For w = 50, e_min = 40 and m = 30 mm: n = min(90, 37.5)
        // = 37.5 mm and n_2 = min(40, 87.5) = 40 mm.
        s.n_1 = t.w;
        s.n = std::min(t.w + s.e_min, 1.25 * s.m);
        s.n_2 = std::min(s.e_min, 1.25 * s.m + s.n_1);
        Write_At(s, DETAIL_INPUTS, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n", OLI_Line_Prefix, s.m,
                 x, s.n);
        Write_At(
            s, DETAIL_INPUTS,
            "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  e╬\\min╬r = %.1lf mm\n",
            OLI_Line_Prefix, s.n_1, x, s.n_2, s.e_min);
    }
}

/// One pair of plastic moments 0.25 Σl_eff t² f/γ for the two modes, with the lines of the flange or the stiffener.
void Plastic_Moment_Pair(const TENSION_STATE& s, const STEEL_PLATE& plate, bool stiffener, double& M_1, double& M_2)
{
    // Strength and partial factor are switched together: f_u goes with γ_M2, f_y with γ_M0.
    // Changing one choice without the other would mix two design concepts, and the symbols printed
    // below follow the same switch.
    const bool ultimate = s.t.use_ultimate != 0;
    const double f = ultimate ? plate.Material.Fu : plate.Material.Fy;
    const double gamma = ultimate ? s.gamma_M2 : s.gamma_M0;
    const double t = plate.T;
    // The lengths are already sums over the rows, so no row count appears here. Example: 0.25 ·
    // 200 mm · (20 mm)² · 235 N/mm² / 1.0 = 4,700,000 Nmm = 4.7 kNm.
    M_1 = Divide_by_Gamma(0.25 * s.leff_1 * t * t * f, gamma);
    M_2 = Divide_by_Gamma(0.25 * s.leff_2 * t * t * f, gamma);
    // The moments are set before this return because callers need them without a list as well. The
    // lines below write straight to the list and rely on this test for a non-null pointer.
    if (s.list == nullptr || s.detail < DETAIL_LINE) {
        return;
    }
    const char* x = OLI_Times_Sign;
    const char* st = stiffener ? "st," : "";
    const char* t_name = stiffener ? "st" : "f";
    const char* f_name = ultimate ? (stiffener ? "u,st" : "u") : (stiffener ? "y,st" : "y");
    const char* g_name = ultimate ? "M2" : "M0";
    constexpr double same_length = 0.1; // mm: equal lengths give one line for both modes
    // Appends thickness, strength and factor to the line just written, which is why the mode 1
    // texts end without a line break. Mode 2 shares these values and does not repeat them.
    const auto write_inputs = [&] {
        if (s.detail >= DETAIL_INPUTS) {
            Write_OLI_Text(s.list, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf", t_name, t,
                           f_name, f, g_name, gamma);
        }
    };
    // Lengths that differ by less than 0.1 mm share one printed line showing M_1. Only the text is
    // merged; M_2 keeps the value from its own length.
    if (std::fabs(s.leff_1 - s.leff_2) >= same_length) {
        Write_OLI_Text(
            s.list,
            "%sfür Modus 1:  M╬\\pl,%s1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = %.2lf kNm",
            OLI_Line_Prefix, st, x, x, t_name, x, f_name, g_name, M_1 * To_kNm);
        write_inputs();
        Write_OLI_Text(s.list,
                       "\n%sfür Modus 2:  M╬\\pl,%s2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = "
                       "%.2lf kNm\n",
                       OLI_Line_Prefix, st, x, x, t_name, x, f_name, g_name, M_2 * To_kNm);
    } else {
        Write_OLI_Text(
            s.list,
            "%sfür Modus 1+2:  M╬\\pl,%sRd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = %.2lf kNm",
            OLI_Line_Prefix, st, x, x, t_name, x, f_name, g_name, M_1 * To_kNm);
        write_inputs();
        Write_OLI_Text(s.list, "\n");
    }
}

// Fills the moments of the flange and, where they apply, those of the stiffener and the backing
// plate. The lengths from Classify must be in place. The mode formulas read the results.
void Plastic_Moments(TENSION_STATE& s)
{
    const T_STUB& t = s.t;
    Write_At(s, DETAIL_INPUTS, "%saufnehmbare plastische Momente:\n", OLI_Line_Prefix);
    Plastic_Moment_Pair(s, t.flange, false, s.M_pl_1, s.M_pl_2);
    // Stiffener moments exist only for the inner row beside the stiffener in the thesis procedure.
    // They use the same effective lengths as the flange, but thickness and steel of the stub
    // plate. The thesis formulas test them against Min_Value to see whether the stiffener takes
    // part.
    if (s.thesis && t.inner_row != 0 && t.beside_stiffener != 0 && t.ih2 != 0) {
        Plastic_Moment_Pair(s, t.stub, true, s.M_pl_st_1, s.M_pl_st_2);
    }
    // Under the same limits as in Mode_1 (column flange, not four bolts per row) the backing plate
    // gets its own moment. It enters mode 1 only; mode 2 does not use it.
    if (!s.four_bolts && t.component == T_STUB_COLUMN_FLANGE && t.backing_plate != 0) {
        const bool ultimate = t.use_ultimate != 0;
        const double f = ultimate ? t.flange.Material.Fu : t.flange.Material.Fy;
        const double gamma = ultimate ? s.gamma_M2 : s.gamma_M0;
        s.M_bp = Divide_by_Gamma(0.25 * s.leff_1 * s.t_bp * s.t_bp * f, gamma);
        const char* x = OLI_Times_Sign;
        Write_At(s, DETAIL_LINE,
                 ultimate ? "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\u╬r) / "
                            "└╬\\M2╬r = %.2lf kNm"
                          : "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\y╬r) / "
                            "└╬\\M0╬r = %.2lf kNm",
                 OLI_Line_Prefix, x, x, x, s.M_bp * To_kNm);
        Write_At(s, DETAIL_INPUTS,
                 ultimate ? ",  f╬\\u╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"
                          : ",  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf",
                 f, gamma);
        Write_At(s, DETAIL_LINE, "\n");
    }
}

// Gets the resistance of one bolt and multiplies it up to the whole group. Both values are kept:
// the sum serves mode 3 and most forms of mode 2, the single bolt serves the thesis form of mode
// 2.
void Bolt_Resistances(TENSION_STATE& s)
{
    const T_STUB& t = s.t;
    Write_At(s, DETAIL_INPUTS, "%sBemessungswert der Zugtragfähigkeit:\n", OLI_Line_Prefix);
    Write_At(s, DETAIL_LINE, "%sZugtragfähigkeit einer Schraube:  ", OLI_Line_Prefix);
    // The bolt routine gets a null list below the one-line level, and its detail is one step lower
    // than here because its text sits inside a line of this derivation.
    std::FILE* bolt_text = s.list != nullptr && s.detail >= DETAIL_LINE ? s.list : nullptr;
    s.F_t_Rd =
        Calc_Bolt_Tension_Resistance(t.fastener, t.use_ultimate, s.gamma_M2, s.gamma_M7, bolt_text, s.detail - 1);
    Write_At(s, DETAIL_LINE, "\n");
    // Two bolts per row in two rows at 90 kN each give 2 · 2 · 90 = 360 kN. In the printed formula
    // n_b is the number of rows, not of bolts.
    s.Sum_F_t_Rd = t.bolts_per_row * t.rows * s.F_t_Rd;
    const char* x = OLI_Times_Sign;
    Write_At(s, DETAIL_LINE, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN", OLI_Line_Prefix,
             t.bolts_per_row, x, x, s.Sum_F_t_Rd * To_kN);
    Write_At(s, DETAIL_INPUTS, ",  n╬\\b╬r = %d", t.rows);
    Write_At(s, DETAIL_LINE, "\n");
}

/// False when no prying forces develop: a bolt longer than L_b* (EN 1993-1-8 Table 6.2, footnote) lets the flange
/// lift off, so modes 1 and 2 combine.
bool Prying_Forces_Develop(const TENSION_STATE& s)
{
    const T_STUB& t = s.t;
    const bool preloaded = t.fastener.Preloaded != 0;
    // Four bolts per row and preloaded bolts skip the length comparison altogether, so no
    // elongation length is worked out or printed for them.
    if (s.four_bolts || preloaded) {
        Write_At(s, DETAIL_INPUTS,
                 preloaded ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                           : "%sAbstützkräfte treten immer auf !\n",
                 OLI_Line_Prefix);
        return true;
    }
    std::FILE* elongation_text = s.list != nullptr && s.detail >= DETAIL_INPUTS ? s.list : nullptr;
    // The clamped package is the connected plate, the flange and the backing plate; the last is
    // zero when there is none.
    const double L_b = Calc_Bolt_Elongation_Length(t.fastener, s.t_2 + s.t_f + s.t_bp, elongation_text, s.detail);
    const double m = s.m;
    // The flange thickness enters with its third power and decides most cases. With m = 30 mm, A_s
    // = 245 mm², one row and Σl_eff,1 = 200 mm, a 20 mm flange gives L_b* = 36.4 mm and a 15 mm
    // flange 86.2 mm. A bolt length of 60 mm therefore means no prying for the first and prying
    // for the second.
    const double L_b_star = 8.8 * m * m * m * t.fastener.A_s * t.rows / (s.leff_1 * s.t_f * s.t_f * s.t_f);
    const char* x = OLI_Times_Sign;
    Write_At(
        s, DETAIL_INPUTS,
        "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm, "
        " n╬\\b╬r = %d\n",
        OLI_Line_Prefix, x, x, x, x, L_b_star, t.rows);
    // The small margin makes equal lengths count as prying. An elongation length of zero also ends
    // here and returns true, only without the comparison line.
    if (L_b < L_b_star + Min_Value) {
        if (L_b > Min_Value) {
            Write_At(s, DETAIL_LINE,
                     "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n",
                     OLI_Line_Prefix, L_b, L_b_star);
        }
        return true;
    }
    if (L_b_star > Min_Value) {
        Write_At(s, DETAIL_LINE, "%sL╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  keine Abstützkräfte !\n",
                 OLI_Line_Prefix, L_b, L_b_star);
    }
    return false;
}

/// Modes 1 and 2 without prying forces: 2 M_pl,1,Rd / m against the bolts.
void No_Prying_Modes(TENSION_STATE& s)
{
    T_STUB& t = s.t;
    const char* x = OLI_Times_Sign;
    Write_At(s, DETAIL_LINE,
             "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n",
             OLI_Line_Prefix);
    // Without contact at the flange edge there is no second yield line at the bolts, so the factor
    // is 2 instead of the 4 of ordinary mode 1. Example: 2 · 4.7 kNm / 30 mm = 313.3 kN; against
    // 360 kN from the bolts this governs.
    s.F_1 = 2.0 * s.M_pl_1 / s.m;
    Write_At(s, DETAIL_LINE, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", OLI_Line_Prefix, x,
             s.F_1 * To_kN);
    Write_At(s, DETAIL_LINE, "%sModus 3: Schraubenversagen\n", OLI_Line_Prefix);
    s.F_3 = s.Sum_F_t_Rd;
    Write_At(s, DETAIL_LINE, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, s.F_3 * To_kN);
    t.F_T_Rd = std::min(s.F_1, s.F_3);
    if (s.l_stub) {
        t.F_T_Rd *= 0.5;
        Write_At(s, DETAIL_LINE, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", OLI_Line_Prefix);
    }
    Write_At(s, DETAIL_LINE, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", OLI_Line_Prefix);
    Write_At(s, DETAIL_INPUTS, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
    Write_At(s, DETAIL_LINE, " = %.2lf kN\n", t.F_T_Rd * To_kN);
    // Web_Weld_Cap needs this length, so this path has to set it just as Calc_Prying_Modes does.
    t.leff_weld = s.leff_1;
}

/// Four bolts with the thesis method: the beam flange (and for the row beside it the web) must carry F_T,Rd.
void Beam_Flange_Cap(TENSION_STATE& s)
{
    T_STUB& t = s.t;
    if (!s.thesis) {
        return;
    }
    const char* x = OLI_Times_Sign;
    // An L-stub has only one half of the T, so flange and web areas are both halved here, matching
    // the already reduced F_T,Rd they are compared with.
    const double share = s.l_stub ? 0.5 : 1.0;
    const double b_st = t.l_f;
    const double t_st = t.stub.T;
    const double f_y_st = t.stub.Material.Fy;
    // Flange area from width and thickness: 200 mm · 15 mm = 3000 mm², which carries 705 kN at 235
    // N/mm² and γ_M0 = 1.0. An L-stub gets 1500 mm² and 352.5 kN.
    const double A_F = share * b_st * t_st;
    double cap = 0.0;
    if (s.extension) {
        // Without a flange area the comparison is left out with a message. F_T,Rd keeps its value
        // and no result flag is set.
        if (A_F < Min_Value) {
            Write_At(s, DETAIL_LINE,
                     "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht "
                     "durchgeführt werden!\n",
                     OLI_Line_Prefix);
            return;
        }
        cap = Divide_by_Gamma(A_F * f_y_st, s.gamma_M0);
        Write_At(s, DETAIL_LINE,
                 "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kN",
                 OLI_Line_Prefix, x, cap * To_kN);
    } else if (t.inner_row != 0 && t.beside_stiffener != 0) {
        // The web contributes over the effective length, weighted with its share φ_S. Both
        // leff_weld and φ_S come from Calc_Prying_Modes, so this cap has to run after it.
        const double A_S = share * t.leff_weld * s.phi_S * t.t_w;
        if (A_F < Min_Value || A_S < Min_Value) {
            Write_At(s, DETAIL_LINE,
                     "%s%s = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht "
                     "durchgeführt werden!\n",
                     OLI_Line_Prefix, A_F < Min_Value ? "A╬\\F╬r" : "A╬\\S╬r");
            return;
        }
        cap = Divide_by_Gamma((A_F + A_S) * f_y_st, s.gamma_M0);
        Write_At(s, DETAIL_LINE,
                 "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r = "
                 "%.2lf kN",
                 OLI_Line_Prefix, x, cap * To_kN);
    } else {
        // Rows that are neither in the extension nor beside the stiffener have no beam flange to
        // check and keep their resistance.
        return;
    }
    Write_At(s, DETAIL_LINE, " %s F╬\\T,Rd╬r",
             Get_Compare_Sign_GE(static_cast<float>(cap), static_cast<float>(t.F_T_Rd)));
    // The cap can only lower F_T,Rd. The relation sign has already been written at this point and
    // shows the comparison with the uncapped value.
    if (cap < t.F_T_Rd) {
        t.F_T_Rd = cap;
        Write_At(s, DETAIL_LINE, "  ê  F╬\\T,Rd╬r = %.1lf kN", t.F_T_Rd * To_kN);
    }
    Write_At(s, DETAIL_INPUTS, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²", "", x, s.l_stub ? "/2" : "", A_F);
    Write_At(s, DETAIL_INPUTS, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²", b_st, t_st,
             f_y_st);
    Write_At(s, DETAIL_LINE, "\n");
}

/// The welds of the stub's web, when the check includes them: butt weld, double or single fillet weld.
void Web_Weld_Cap(TENSION_STATE& s)
{
    T_STUB& t = s.t;
    // A web weld of 0.1 mm or less counts as not given; the resistance then stays without a weld
    // limit.
    if (t.weld_check_off != 0 || t.a_st <= Min_Thickness) {
        return;
    }
    const char* x = OLI_Times_Sign;
    const double a = t.a_st;
    const double l = t.leff_weld;
    double F_w = 0.0;
    const char* formula = "";
    // A throat as thick as the web, within 0.001 mm, is treated as a butt weld: a = 10 mm on a 10
    // mm web is one, a = 5 mm is not.
    if (a >= t.stub.T - Min_Value) {
        F_w = a * l * Calc_Butt_Weld_Strength(t.flange, t.stub, s.gamma_M0);
        formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r";
    } else if (t.weld_kind == 1) {
        F_w = 2.0 * a * l * Calc_Fillet_Weld_Shear_Strength(t.flange, t.stub, t.weld_parameter, s.gamma_M2);
        formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r";
    } else {
        // This form multiplies a different strength by √2 · a · l. With a = 5 mm and l = 200 mm
        // that is about 1414 mm², against 2000 mm² in the branch above, so area and strength
        // function must be kept in their pairs.
        F_w = std::numbers::sqrt2 * a * l *
              Calc_Fillet_Weld_Strength_Cond1(t.flange, t.stub, t.weld_parameter, s.gamma_M2);
        formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r";
    }
    Write_At(s, DETAIL_LINE, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", OLI_Line_Prefix);
    // The chosen formula is itself the format string, filled with three multiplication signs. The
    // butt weld text uses only two and the surplus argument is ignored. A new formula must not
    // contain more than three %s.
    Write_At(s, DETAIL_INPUTS, formula, x, x, x);
    Write_At(s, DETAIL_LINE, " = %.2lf kN", F_w * To_kN);
    constexpr double equal_force = 0.01; // N
    // A difference up to 0.01 N counts as equal, so rounding does not make the weld govern.
    if (t.F_T_Rd <= F_w + equal_force) {
        Write_At(s, DETAIL_LINE, "  (‗ %.2lf kN, nicht maßgebend)\n", t.F_T_Rd * To_kN);
        return;
    }
    Write_At(s, DETAIL_INPUTS, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, l);
    Write_At(s, DETAIL_LINE,
             "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN %s\n",
             OLI_Line_Prefix, F_w * To_kN, Get_Purple_Alarm_Mark());
    t.F_T_Rd = F_w;
}

/// U = F_T,Ed / F_T,Rd over the rows; the stored U is the largest so far. False when there is no design force.
bool Utilisation(TENSION_STATE& s)
{
    T_STUB& t = s.t;
    double F_Ed = 0.0;
    // The second condition keeps the index below T_Stub_Max_Rows even if rows holds a larger
    // number.
    for (int row = 0; row < t.rows && row < T_Stub_Max_Rows; ++row) {
        F_Ed += t.F_t_Ed[row];
    }
    // The entered forces are per bolt. Rows with 50 kN and 30 kN and two bolts each give (50 + 30)
    // · 2 = 160 kN.
    F_Ed *= t.bolts_per_row;
    // A sum that is zero or negative means no tension to verify. U keeps the 0 from Clear_Results,
    // and the caller writes no verdict.
    if (F_Ed <= Min_Value) {
        return false;
    }
    double F_Rd = t.F_T_Rd;
    const bool one_bolt = s.extension && !s.four_bolts && t.one_bolt_in_extension != 0;
    // Halving both sides leaves U unchanged; only the printed forces refer to a single bolt.
    if (one_bolt) {
        F_Ed *= 0.5;
        F_Rd *= 0.5;
    }
    Write_At(s, DETAIL_LINE, "%s╬HNachweis%s\n", OLI_Line_Prefix,
             one_bolt ? " für nur eine Schraube im Überstand" : "");
    // Negative and zero resistance are sorted out before the division below. Both still return
    // true, so that the verdict is written and reports the failure.
    if (F_Rd < -Min_Value) {
        Write_At(s, DETAIL_LINE, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        t.result_flags |= T_STUB_NOT_VERIFIED;
        t.U = No_Resistance;
        return true;
    }
    if (std::fabs(F_Rd) < Min_Value) {
        Write_At(s, DETAIL_LINE, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix,
                 Get_Purple_Alarm_Mark());
        t.result_flags |= T_STUB_NOT_VERIFIED;
        t.U = No_Resistance;
        return true;
    }
    const double U = F_Ed / F_Rd;
    constexpr double U_tolerance = 1.001;
    Write_At(s, DETAIL_LINE, "%sF╬\\T,Ed╬r = ", OLI_Line_Prefix);
    if (t.rows > 1) {
        Write_At(s, DETAIL_LINE, "%d%s%sF╬\\t,Ed╬r = ", t.bolts_per_row, OLI_Times_Sign, "▓");
    }
    Write_At(s, DETAIL_LINE, "%.1lf kN", F_Ed * To_kN);
    Write_At(s, DETAIL_LINE, "  %s  F╬\\T,Rd╬r",
             Get_Compare_Sign_LE(static_cast<float>(F_Ed), static_cast<float>(F_Rd)));
    Write_At(s, DETAIL_LINE, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1", F_Rd * To_kN, U,
             Get_Compare_Sign_LE(static_cast<float>(U), 1.0f));
    Write_At(s, DETAIL_LINE, "  %s\n", U < U_tolerance ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    t.U = std::max(t.U, U);
    if (U >= U_tolerance) {
        t.result_flags |= T_STUB_NOT_VERIFIED;
    }
    return true;
}

// Writes the closing lines from U and the result flags, which must be final by then. It changes no
// result, and it needs write_verdict, a list and at least the one-line level.
void Verdict(const TENSION_STATE& s)
{
    const T_STUB& t = s.t;
    if (t.write_verdict == 0 || s.list == nullptr || s.detail < DETAIL_LINE) {
        return;
    }
    constexpr double space = 0.3;
    constexpr double U_shown_limit = 999.999;
    // The figure is shown only in a meaningful range. The mark -1 and values of 999.999 or more
    // leave this line out, but not the verdict below.
    if (t.U > Min_Value && t.U < U_shown_limit) {
        Add_OLI_Vertical_Space(space);
        Write_OLI_Text(s.list, "%smaximale Ausnutzung U╬\\max╬r = %.3lf  %s  1  %s\n", OLI_Line_Prefix, t.U,
                       Get_Compare_Sign_LE(static_cast<float>(t.U), 1.0f),
                       t.U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    Add_OLI_Vertical_Space(space);
    // The first test catches the mark -1; the flag catches failures that are recorded apart from
    // U.
    const bool failed = t.U < -Min_Value || t.U > 1.0 || (t.result_flags & T_STUB_NOT_VERIFIED) != 0;
    Write_OLI_Text(s.list, "%s╬B%s\n", OLI_Line_Prefix,
                   failed ? Get_Capacity_Not_Ensured_Text() : Get_Proof_Fulfilled_Text());
    Write_OLI_EC3_Condition_Note(s.list);
}

/// The T-stub is not verified: flag, U = −1 and, with loads, the verdict alone.
int Refuse(TENSION_STATE& s)
{
    s.t.result_flags |= T_STUB_NOT_VERIFIED;
    s.t.U = No_Resistance;
    if (s.t.loads_given != 0) {
        Verdict(s);
    }
    return T_STUB_NOT_VERIFIED;
}

// Resets the output fields. This has to happen before a calculation because result_flags only
// gains bits later and U is raised through a maximum, so old values would carry over.
void Clear_Results(T_STUB& t)
{
    t.result_flags = 0;
    t.F_T_Rd = 0.0;
    t.leff_weld = 0.0;
    t.phi_F = 0.0;
    t.U = 0.0;
}

} // namespace

// Guards the input, runs the steps and returns only the not-verified bit of the flags. Other bits
// stay readable in result_flags.
int Calc_T_Stub_Tension_Resistance(T_STUB* t_stub, std::FILE* list, int detail, int stop_on_error)
{
    if (t_stub == nullptr) {
        return T_STUB_NOT_VERIFIED;
    }
    T_STUB& t = *t_stub;
    // The null test comes first, so Check_T_Stub is not called without partial factors.
    const bool refused = t.partial_factors == nullptr || Check_T_Stub(&t, list, Batch_Mode == 0, 0) != 0;
    // This return must stay ahead of Clear_Results, as the caller is promised untouched results in
    // this case.
    if (refused && stop_on_error != 0) {
        return T_STUB_NOT_VERIFIED;
    }
    Clear_Results(t);
    TENSION_STATE s{t, list, detail};
    if (refused) {
        return Refuse(s);
    }
    Classify(s);
    Write_Title(s);
    // The object needs its name: it then lives until the function returns, and the lines of the
    // later steps, including a refusal or the verdict, are written during its lifetime.
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_LINE);
    // These values end up in denominators: m in the mode formulas and Σl_eff,1 in the limit length
    // L_b*. Missing ones are therefore refused before any step uses them.
    if (s.leff_1 < Min_Value || s.leff_2 < Min_Value || s.e_min < Min_Value || s.m < Min_Value) {
        return Refuse(s);
    }
    Lever_Arms(s);
    Plastic_Moments(s);
    Bolt_Resistances(s);
    // Exactly one of the two branches runs, and each sets F_T_Rd and leff_weld for the caps that
    // follow.
    if (Prying_Forces_Develop(s)) {
        components_detail::Calc_Prying_Modes(s);
    } else {
        No_Prying_Modes(s);
    }
    Beam_Flange_Cap(s);
    // The welds come last and are compared with the resistance already limited by the beam flange,
    // so the smallest value remains.
    Web_Weld_Cap(s);
    if (t.loads_given != 0 && Utilisation(s)) {
        Verdict(s);
    }
    return t.result_flags & T_STUB_NOT_VERIFIED;
}
