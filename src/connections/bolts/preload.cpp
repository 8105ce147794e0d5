/*
 * Returns preload forces of bolts and writes their texts, leaving the formulas to
 * materials_detail. For the two F_p,C* values a terms record is formed first, then written, and
 * the returned number is read from it, so text and result agree.
 */
#include "connections/bolts/preload.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "standards/materials/preload_texts.h"

// The formulas and their texts live with the fastener record; these are the entries of the fastener resistances.

double Calc_Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail)
{
    const materials_detail::PRELOAD_STAR_TERMS t = materials_detail::Preload_Star_Terms(f_yb, A_s);
    materials_detail::Write_Preload_Fp_C_Star(t, list);
    // The inputs continue the line just written, hence the leading comma and no line end.
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", t.F_yb, t.A_s);
    }
    return t.F_p_C_Star;
}

double Calc_Half_Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail)
{
    const materials_detail::PRELOAD_STAR_TERMS t = materials_detail::Preload_Star_Terms(f_yb, A_s);
    materials_detail::Write_Half_Preload_Fp_C_Star(t, list, detail);
    return t.Half;
}

double Calc_Preload_Fp_C(double f_ub, double A_s, double gamma_M7, std::FILE* list, int detail)
{
    return materials_detail::Preload_Fp_C(f_ub, A_s, gamma_M7, list, detail);
}
