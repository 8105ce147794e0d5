#include "standards/materials/preload_texts.h"

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

namespace materials_detail {
namespace {

/// EN 1993-1-8 (3.7): F_p,C = 0.7 f_ub A_s; the German annex's F_p,C* uses f_yb in its place.
constexpr double Preload_Factor = 0.7;
constexpr double Half = 0.5;
constexpr double Gamma_Given = 0.001;
constexpr double kN = 0.001;
/// A given preload may reach F_p,C within this (N): the value is typed in kN with one decimal.
constexpr double Given_Preload_Tolerance = 0.1;

} // namespace

double Preload_Fp_C_Value(double f_ub, double A_s, double gamma_M7)
{
    const bool design = gamma_M7 > Gamma_Given;
    return Preload_Factor * f_ub * A_s / (design ? gamma_M7 : 1.0);
}

void Write_Preload_Fp_C(double f_ub, double A_s, double gamma_M7, double F, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const bool design = gamma_M7 > Gamma_Given;
    Write_OLI_Text(list, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r", design ? "d" : "", OLI_Times_Sign, OLI_Times_Sign);
    if (design) {
        Write_OLI_Text(list, " / └╬\\M7╬r");
    }
    // To the newton: the slip resistance 0.5·(F_p,C - 0.8·F_t,Ed)/1.25 that takes it then follows to 0.01 kN.
    Write_OLI_Text(list, " = %.3lf kN", F * kN);
    if (detail >= 2) {
        Write_OLI_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_ub, A_s);
    }
}

double Preload_Fp_C(double f_ub, double A_s, double gamma_M7, std::FILE* list, int detail)
{
    const double F = Preload_Fp_C_Value(f_ub, A_s, gamma_M7);
    Write_Preload_Fp_C(f_ub, A_s, gamma_M7, F, list, detail);
    return F;
}

GIVEN_PRELOAD_TERMS Given_Preload_Terms(double F_p, double f_ub, double A_s)
{
    GIVEN_PRELOAD_TERMS t;
    t.F_p = F_p;
    t.F_ub = f_ub;
    t.A_s = A_s;
    t.F_p_C = Preload_Fp_C_Value(f_ub, A_s, 0.0);
    t.Within = F_p < t.F_p_C + Given_Preload_Tolerance;
    return t;
}

void Write_Given_Preload_Terms(const GIVEN_PRELOAD_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const double limit = t.F_p_C + Given_Preload_Tolerance;
    // The limit is named by its formula alone: F_p,C names the force the bolts are tightened to, and one symbol is
    // not given two values in one line.
    Write_OLI_Text(list, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  0.7%sf╬\\ub╬r%sA╬\\s╬r = %.1lf kN",
                   OLI_Line_Prefix, t.F_p * kN, Get_Compare_Sign_LE(float(t.F_p), float(limit)), OLI_Times_Sign,
                   OLI_Times_Sign, t.F_p_C * kN);
    if (detail >= 2) {
        Write_OLI_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", t.F_ub, t.A_s);
    }
    Write_OLI_Text(list, "  %s", t.Within ? Get_Purple_Ok_Mark() : Get_Not_Ok_Mark());
}

PRELOAD_STAR_TERMS Preload_Star_Terms(double f_yb, double A_s)
{
    PRELOAD_STAR_TERMS t;
    t.F_yb = f_yb;
    t.A_s = A_s;
    t.F_p_C_Star = Preload_Factor * f_yb * A_s;
    t.Half = Half * t.F_p_C_Star;
    return t;
}

void Write_Preload_Fp_C_Star(const PRELOAD_STAR_TERMS& t, std::FILE* list)
{
    if (list == nullptr) {
        return;
    }
    // No-break spaces (U+00A0): the formula and its value stay on the line of their name.
    Write_OLI_Text(list, "F╬\\p,C╬r*\u00a0=\u00a00.7%sf╬\\yb╬r%sA╬\\s╬r", OLI_Times_Sign, OLI_Times_Sign);
    Write_OLI_Text(list, "\u00a0=\u00a0%.1lf\u00a0kN", t.F_p_C_Star * kN);
}

void Write_Half_Preload_Fp_C_Star(const PRELOAD_STAR_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    Write_OLI_Text(list, "0.5%sF╬\\p,C╬r*", OLI_Times_Sign);
    Write_OLI_Text(list, " = %.1lf kN", t.Half * kN);
    if (detail >= 1) {
        Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
        Write_Preload_Fp_C_Star(t, list);
    }
}

double Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int /*detail*/)
{
    const PRELOAD_STAR_TERMS t = Preload_Star_Terms(f_yb, A_s);
    Write_Preload_Fp_C_Star(t, list);
    return t.F_p_C_Star;
}

double Half_Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail)
{
    const PRELOAD_STAR_TERMS t = Preload_Star_Terms(f_yb, A_s);
    Write_Half_Preload_Fp_C_Star(t, list, detail);
    return t.Half;
}

} // namespace materials_detail
