// Modes 1, 2 and 3 of a T-stub with prying forces (EN 1993-1-8 Table 6.2): method 1 and the alternative method 2,
// backing plates, and the three procedures of four bolts per row.

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "connections/components/t_stub_tension_state.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

using components_detail::TENSION_STATE;
using components_detail::To_kN;
using components_detail::Write_At;

namespace {

// Finds the resistance of each failure mode of a T-stub with prying forces and keeps the smallest.
// Calc_Prying_Modes is the entry; it first prepares the eccentricities and weighting factors,
// since the mode formulas read them from the shared TENSION_STATE. Modes 1 to 3 then store F_1 to
// F_3 there, and the textbook procedure adds F_4 as an extra limit. Lever arms, plastic moments
// and bolt resistances must already be in the state. The governing force, the effective length for
// the later weld and flange checks and φ_F go back to the T_STUB.
constexpr double Min_Value = 0.001;

/// e_w of the alternative method (EN 1993-1-8 Table 6.2, method 2): a quarter of the washer diameter (two bolts)
/// or of the head's width across corners (four bolts); e' of the thesis from hole, head and nut.
void Alternative_Method_Terms(TENSION_STATE& s)
{
    const FASTENER& f = s.t.fastener;
    Write_At(s, DETAIL_INPUTS, "%sBerechnung mit dem %sVerfahren\n", OLI_Line_Prefix,
             s.alternative ? "alternativen " : "Standard-");
    // The standard method needs neither e_w nor e', so both are left as they are.
    if (!s.alternative) {
        return;
    }
    // A washer diameter of 37 mm gives e_w = 37 / 4 = 9.25 mm.
    const double d_w = s.four_bolts ? f.E_corner : f.D_p;
    s.e_w = d_w / 4.0;
    Write_At(
        s, DETAIL_INPUTS,
        s.four_bolts
            ? "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"
            : "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf "
              "mm\n",
        OLI_Line_Prefix, d_w, s.e_w);
    if (s.thesis) {
        // The hole diameter is the bolt diameter plus its nominal clearance. With d_0 = 22, S = 30
        // and E_corner = 33 mm, e' = 5.5 + 63 / 8 = 13.375 mm. The thesis forms of mode 1 use e'
        // in place of e_w.
        const double d_0 = f.D + Nominal_Clearance(f);
        s.e_prime = d_0 / 4.0 + (f.S + f.E_corner) / 8.0;
        Write_At(s, DETAIL_INPUTS, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n", OLI_Line_Prefix,
                 s.e_prime);
    }
}

/// The thesis splits the row next to the flange into a flange part and a web part (φ_F, φ_S) and the flange part
/// into an inner and an outer region (η_Fi, η_Fa).
void Thesis_Weighting_Factors(TENSION_STATE& s)
{
    // The extension is not split into a flange and a web part, so it needs no weights.
    if (!s.thesis || s.extension) {
        return;
    }
    const T_STUB& t = s.t;
    constexpr double tab_stops[] = {8.0, 12.0};
    // The tab stops are set and cleared under the same condition at both ends of the function. A
    // return placed in between would leave them active for later text.
    if (s.list != nullptr && s.detail >= DETAIL_LINE) {
        Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, tab_stops, 2);
    }
    // Each distance is cubed in a denominator below, so missing ones skip the weights.
    if (t.m2 > Min_Value && t.w > Min_Value && s.m > Min_Value) {
        const double l_1 = t.m2;
        const double l_3 = s.m + t.w;
        const double l_4 = s.m;
        // Each support attracts load in proportion to 1/l³, as a strip of that span would by its
        // stiffness. The two flange spans are both m2, hence the 2. With m2 = 30, m = 30 and w =
        // 60 mm the ratio of flange to web is 54 to 28, so φ_F = 0.659 and φ_S = 0.341. The two
        // add up to 1.
        const double flange = 2.0 / (l_1 * l_1 * l_1);
        const double web = 1.0 / (l_3 * l_3 * l_3) + 1.0 / (l_4 * l_4 * l_4);
        s.phi_F = flange / (flange + web);
        s.phi_S = web / (flange + web);
        Write_At(
            s, DETAIL_LINE,
            "%sGewichtungsfaktoren für den ╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
            OLI_Line_Prefix, s.phi_F);
        Write_At(s, DETAIL_LINE,
                 "%sin Flanschrichtung ╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
                 OLI_Line_Prefix, s.phi_S);
        Write_At(s, DETAIL_LINE,
                 "%s╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm,  l╬\\4╬r = m = %.1lf mm\n",
                 OLI_Line_Prefix, l_1, l_3, l_4);
    }
    const double b_st = t.l_f;
    // The clear distance between the two inner bolts: the plate width less edge distance and bolt
    // spacing on both sides. For b_p = 300, e = 40 and w = 60 mm it is 100 mm.
    const double w_1 = t.b_p - 2.0 * (t.e + t.w);
    if (b_st > Min_Value && w_1 > Min_Value) {
        // With w_1 = 100, w = 60 and b_st = 250 mm the inner region takes 160 / 250 = 0.64 and the
        // outer one the remaining 0.36. Only the thesis form of mode 2 uses these shares.
        s.eta_Fi = (w_1 + t.w) / b_st;
        s.eta_Fa = 1.0 - s.eta_Fi;
        Write_At(s, DETAIL_LINE,
                 "%sGewichtungsfaktoren für den ╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n",
                 OLI_Line_Prefix, s.eta_Fi);
        Write_At(s, DETAIL_LINE, "%sin Stegrichtung ╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n",
                 OLI_Line_Prefix, s.eta_Fa);
        Write_At(s, DETAIL_LINE,
                 "%s╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  b╬\\st╬r = %.1lf mm\n",
                 OLI_Line_Prefix, OLI_Times_Sign, w_1, t.w, b_st);
    }
    if (s.list != nullptr && s.detail >= DETAIL_LINE) {
        Clear_OLI_Tabs();
    }
}

/// Mode 1 of the alternative method: ((8n − 2e_w) M_pl,1,Rd + 4n M_bp,Rd) / (2mn − e_w (m + n)).
double Alternative_Mode_1(const TENSION_STATE& s, double M_bp)
{
    const double n = s.n;
    const double m = s.m;
    // Spreading the bolt force over the washer shortens the effective lever, so the result exceeds
    // the standard one. With M = 4.7 kNm, m = 30, n = 37.5 and e_w = 9.25 mm it is 813.9 kN,
    // against 4M/m = 626.7 kN. For e_w = 0 and no backing plate the formula falls back to 4M/m.
    return ((8.0 * n - 2.0 * s.e_w) * s.M_pl_1 + 4.0 * n * M_bp) / (2.0 * m * n - s.e_w * (m + n));
}

/// The thesis form of the alternative method for one part: M (4 − e'/n) / (m − (m + n) e' / (2n)); 0 without a
/// lever (m or n zero), as for the flange part of a row that has no stiffener distance.
double Thesis_Alternative(double M, double m, double n, double e_prime)
{
    if (m <= Min_Value || n <= Min_Value) {
        return 0.0;
    }
    // For e' = 0 this is again 4M/m. With M = 4.7 kNm, m = 30, n = 37.5 and e' = 13.375 mm the
    // quotient is 4.7 · 3.643 / 17.96 mm, about 953 kN.
    return M * (4.0 - e_prime / n) / (m - (m + n) * e_prime / (2.0 * n));
}

// Adds two independent parts: the flange part with lever m_s and weight φ_F, and the web part with
// lever m and weight φ_S. Without a distance m2 the flange part stays zero and the web part stands
// alone.
void Thesis_Mode_1(TENSION_STATE& s)
{
    const char* x = OLI_Times_Sign;
    double F_F = 0.0;
    double F_S = 0.0;
    if (!s.alternative) {
        if (s.m_s > Min_Value) {
            if (s.M_pl_st_1 > Min_Value) {
                // Half of the yield lines lie where flange and stiffener meet, and there the
                // weaker of the two limits the moment. With 4.7 kNm in the flange and 3.0 kNm in
                // the stiffener the sum is 9.4 + 6.0 = 15.4 kNm instead of 18.8 kNm.
                F_F = (2.0 * s.M_pl_1 + 2.0 * std::min(s.M_pl_1, s.M_pl_st_1)) * s.phi_F / s.m_s;
                Write_At(
                    s, DETAIL_LINE,
                    "%sF╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r "
                    "= %.2lf kN\n",
                    OLI_Line_Prefix, x, x, x, F_F * To_kN);
            } else {
                F_F = 4.0 * s.M_pl_1 * s.phi_F / s.m_s;
                Write_At(s, DETAIL_LINE, "%sF╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN\n",
                         OLI_Line_Prefix, x, x, F_F * To_kN);
            }
        }
        F_S = 4.0 * s.M_pl_1 * s.phi_S / s.m;
        Write_At(s, DETAIL_LINE, "%sF╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN\n", OLI_Line_Prefix, x,
                 x, F_S * To_kN);
    } else {
        // The weight is applied to the moment beforehand, so the same helper serves both parts
        // with their own lever arms.
        F_F = Thesis_Alternative(s.M_pl_1 * s.phi_F, s.m_s, s.n_s, s.e_prime);
        F_S = Thesis_Alternative(s.M_pl_1 * s.phi_S, s.m, s.n, s.e_prime);
        Write_At(s, DETAIL_LINE,
                 "%sF╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - ((m╬\\s╬r+n╬\\s╬r)%se') / "
                 "(2%sn╬\\s╬r)) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, x, x, F_F * To_kN);
        Write_At(s, DETAIL_LINE,
                 "%sF╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, x, x, F_S * To_kN);
    }
    s.F_1 = F_F + F_S;
    Write_At(s, DETAIL_LINE, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", OLI_Line_Prefix,
             s.F_1 * To_kN);
}

// Chooses the formula from the most special case to the most general, and the order of the tests
// matters. Thesis rows outside the extension are split into parts; a thesis extension uses e' only
// with the alternative method. With the standard method that extension passes on to the plain 4M/m
// at the end.
void Mode_1(TENSION_STATE& s)
{
    const char* x = OLI_Times_Sign;
    Write_At(s, DETAIL_LINE, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", OLI_Line_Prefix);
    if (s.thesis && !s.extension) {
        Thesis_Mode_1(s);
        return;
    }
    if (s.thesis && s.alternative) {
        s.F_1 = Thesis_Alternative(s.M_pl_1, s.m, s.n, s.e_prime);
        Write_At(s, DETAIL_LINE, "%sF╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, x, s.F_1 * To_kN);
        return;
    }
    // The research-report procedure has no mode 1 of its own outside the extension: it is method 2 of
    // EN 1993-1-8 Table 6.2, which the check selects for it.
    const bool backing = !s.four_bolts && s.t.component == T_STUB_COLUMN_FLANGE && s.t_bp > 0.0;
    if (s.alternative) {
        s.F_1 = Alternative_Mode_1(s, backing ? s.M_bp : 0.0);
        if (backing) {
            Write_At(
                s, DETAIL_LINE,
                "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = "
                "%.2lf kN\n",
                OLI_Line_Prefix, x, x, x, x, x, x, x, x, s.F_1 * To_kN);
        } else {
            Write_At(s, DETAIL_LINE,
                     "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n",
                     OLI_Line_Prefix, x, x, x, x, x, x, s.F_1 * To_kN);
        }
        return;
    }
    if (backing) {
        // The backing plate adds to the yield lines at the bolts. With M = 4.7 kNm, M_bp = 1.175
        // kNm and m = 30 mm the result is (18.8 + 2.35) / 0.03 m = 705 kN, against 626.7 kN
        // without the plate.
        s.F_1 = (4.0 * s.M_pl_1 + 2.0 * s.M_bp) / s.m;
        Write_At(s, DETAIL_LINE, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n", OLI_Line_Prefix,
                 x, x, s.F_1 * To_kN);
    } else {
        s.F_1 = 4.0 * s.M_pl_1 / s.m;
        Write_At(s, DETAIL_LINE, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", OLI_Line_Prefix, x,
                 s.F_1 * To_kN);
    }
}

// Splits mode 2 like mode 1, but divides the flange moment once more between the inner and the
// outer region.
void Thesis_Mode_2(TENSION_STATE& s)
{
    const char* x = OLI_Times_Sign;
    // The web part also takes the inner share η_Fi of the flange moment, while the outer share
    // η_Fa goes to the flange part below. As η_Fi + η_Fa = 1 and φ_F + φ_S = 1, no moment is
    // counted twice. Each part has two of the four bolts.
    const double F_S = (2.0 * s.M_pl_2 * (s.eta_Fi * s.phi_F + s.phi_S) + 2.0 * s.n * s.F_t_Rd) / (s.m + s.n);
    double F_F = 0.0;
    const bool stiffener = s.M_pl_st_2 > Min_Value;
    // Without flange-side lever arms this part, including its two bolts, contributes nothing.
    if (s.m_s > Min_Value && s.n_s > Min_Value) {
        const double M = stiffener ? std::min(s.M_pl_2, s.M_pl_st_2) : s.M_pl_2;
        F_F = (2.0 * M * s.eta_Fa * s.phi_F + 2.0 * s.n_s * s.F_t_Rd) / (s.m_s + s.n_s);
    }
    Write_At(
        s, DETAIL_LINE,
        stiffener
            ? "%sF╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) "
              "/ (m╬\\s╬r+n╬\\s╬r) = %.2lf kN\n"
            : "%sF╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / "
              "(m╬\\s╬r+n╬\\s╬r) = %.2lf kN\n",
        OLI_Line_Prefix, x, x, x, x, x, F_F * To_kN);
    Write_At(
        s, DETAIL_LINE,
        "%sF╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN\n",
        OLI_Line_Prefix, x, x, x, x, x, F_S * To_kN);
    s.F_2 = F_F + F_S;
    Write_At(s, DETAIL_LINE, "%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n", OLI_Line_Prefix,
             s.F_2 * To_kN);
}

// Picks the formula by procedure; each one weighs the yield lines at the web against the bolt
// forces acting on their lever arms. Four-bolt rows that are neither textbook nor research report
// go to the thesis form.
void Mode_2(TENSION_STATE& s)
{
    const char* x = OLI_Times_Sign;
    Write_At(s, DETAIL_LINE, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n",
             OLI_Line_Prefix);
    const double sum = s.Sum_F_t_Rd;
    if (!s.four_bolts || s.extension) {
        // Example: M_pl,2 = 4.7 kNm, n = 37.5 mm, m = 30 mm and 360 kN in the bolts give (9.4 +
        // 13.5) kNm / 67.5 mm = 339.3 kN.
        s.F_2 = (2.0 * s.M_pl_2 + s.n * sum) / (s.m + s.n);
        Write_At(s, DETAIL_LINE, "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, s.F_2 * To_kN);
    } else if (s.textbook) {
        const double n_12 = s.n_1 + s.n_2;
        // The last factor accounts for the unequal share of inner and outer bolts. With n_1 = 50
        // and n_2 = 40 mm it is 3.6 - 1.6 · 50 / 90 = 2.711; for 720 kN in the bolts, M_pl,2 = 4.7
        // kNm and m = 30 mm, F_2 = 444.3 kN.
        s.F_2 = (2.0 * s.M_pl_2 + n_12 * 0.25 * sum * (3.6 - 1.6 * s.n_1 / n_12)) / (s.m + n_12);
        Write_At(s, DETAIL_LINE,
                 "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - "
                 "1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, x, x, x, s.F_2 * To_kN);
    } else if (s.research) {
        const double n_1 = s.n_1;
        const double n_2 = s.n_2;
        const double F_p =
            (2.0 * s.M_pl_2 + 0.5 * sum * (n_1 * n_1 + 2.0 * n_2 * n_2 + 2.0 * n_1 * n_2) / (n_1 + n_2)) /
            (s.m + n_1 + n_2);
        // The second candidate assumes no prying and so uses the moment of mode 1 and only the
        // lever n_1. With n_1 = 50, n_2 = 40, m = 30 mm, both moments 4.7 kNm and 720 kN in the
        // bolts, F_p = 401.7 kN and F_np = 342.5 kN, so the latter governs.
        const double F_np = (2.0 * s.M_pl_1 + 0.5 * sum * n_1) / (s.m + n_1);
        s.F_2 = std::min(F_p, F_np);
        Write_At(s, DETAIL_LINE,
                 "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + "
                 "0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / "
                 "(m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, x, x, x, x, F_p * To_kN);
        Write_At(s, DETAIL_LINE,
                 "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = %.2lf kN\n",
                 OLI_Line_Prefix, x, x, x, F_np * To_kN);
        Write_At(s, DETAIL_LINE, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n", OLI_Line_Prefix,
                 s.F_2 * To_kN);
    } else {
        Thesis_Mode_2(s);
    }
}

// Sets the pure bolt resistance F_3 and, for the textbook procedure, the extra value F_4. F_4 is
// only recorded and printed here; Calc_Prying_Modes decides whether it applies.
void Mode_3(TENSION_STATE& s)
{
    const char* x = OLI_Times_Sign;
    Write_At(s, DETAIL_LINE, "%sModus 3: Schraubenversagen\n", OLI_Line_Prefix);
    // Four bolts in a row do not all reach their resistance together: 0.9 ΣF_t,Rd outside the extension.
    constexpr double four_bolt_share = 0.9;
    const bool reduced = s.four_bolts && !s.extension && !s.thesis;
    // For 720 kN in the bolts the reduced value is 648 kN. The thesis procedure keeps the full
    // sum.
    s.F_3 = reduced ? four_bolt_share * s.Sum_F_t_Rd : s.Sum_F_t_Rd;
    char factor[16] = "";
    if (reduced) {
        std::snprintf(factor, sizeof factor, "0.9%s", x);
    }
    Write_At(s, DETAIL_LINE, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN", OLI_Line_Prefix, factor, s.F_3 * To_kN);
    if (s.textbook) {
        if (s.extension) {
            s.F_4 = 2.0 * s.M_pl_1 / s.m;
            Write_At(s, DETAIL_LINE, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", x, s.F_4 * To_kN);
        } else {
            // With M_pl,1 = 4.7 kNm, m = 30 and n_1 = 50 mm this is 16.92 kNm / 94 mm = 180 kN.
            s.F_4 = 3.6 * s.M_pl_1 / (1.8 * s.m + 0.8 * s.n_1);
            Write_At(s, DETAIL_LINE, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN", x,
                     x, x, s.F_4 * To_kN);
        }
    }
    Write_At(s, DETAIL_LINE, "\n");
}

} // namespace

namespace components_detail {

// Runs the preparation, the three modes and the choice of the governing one, then reduces an
// L-stub. The terms and weights must come before the modes that read them.
void Calc_Prying_Modes(TENSION_STATE& s)
{
    T_STUB& t = s.t;
    Alternative_Method_Terms(s);
    Thesis_Weighting_Factors(s);
    Mode_1(s);
    Mode_2(s);
    Mode_3(s);
    t.F_T_Rd = std::min({s.F_1, s.F_2, s.F_3});
    // On a tie mode 2 is taken as governing. This matters only for the thesis procedure, where it
    // selects Σl_eff,2 as the length for the later web and weld checks; otherwise Σl_eff,1 is
    // used.
    const bool mode_2_governs = s.F_2 <= s.F_1 && s.F_2 <= s.F_3;
    t.leff_weld = s.thesis && mode_2_governs ? s.leff_2 : s.leff_1;
    t.phi_F = s.phi_F;
    const bool mode_3_governs = s.F_3 < s.F_1 && s.F_3 < s.F_2;
    // F_4 counts only when the bolts alone govern strictly, and the test against Min_Value skips
    // procedures that do not set it. Modes of 900, 700 and 648 kN with F_4 = 400 kN give 400 kN.
    if (mode_3_governs && s.F_4 > Min_Value && s.F_4 < s.F_3) {
        s.F_3 = s.F_4;
        t.F_T_Rd = s.F_3;
        Write_At(s, DETAIL_LINE,
                 "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n",
                 OLI_Line_Prefix, s.F_3 * To_kN);
    }
    if (s.l_stub) {
        constexpr double halving_limit = 0.51;
        // Scaling the minimum gives the same result as scaling each mode, so F_1 to F_3 in the
        // state stay unreduced. The limit below only selects the wording: a ratio of 0.6 is
        // reported as 60 %, a ratio of 0.5 as halved.
        t.F_T_Rd *= t.l_stub_ratio;
        if (t.l_stub_ratio >= halving_limit) {
            Write_At(s, DETAIL_LINE, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden auf %.0lf%% reduziert\n",
                     OLI_Line_Prefix, t.l_stub_ratio * 100.0);
        } else {
            Write_At(s, DETAIL_LINE, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", OLI_Line_Prefix);
        }
    }
    Write_At(s, DETAIL_LINE, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", OLI_Line_Prefix);
    Write_At(s, DETAIL_INPUTS, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)");
    Write_At(s, DETAIL_LINE, " = %.2lf kN\n", t.F_T_Rd * To_kN);
}

} // namespace components_detail
