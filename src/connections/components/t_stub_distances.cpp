// The distances m and e_min that the tension check of a T-stub reads (EN 1993-1-8 Figure 6.2).

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/t_stub_check.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace {
constexpr double Min_Distance = 0.001; ///< mm
}

double Calc_T_Stub_m(int component, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                     std::FILE* list, int detail)
{
    if (component == T_STUB_EXTENSION) {
        if (list != nullptr && detail > DETAIL_LINE) {
            Write_OLI_Text(list, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n",
                           OLI_Line_Prefix, m1);
        }
        return m1;
    }
    if (m_given >= Min_Distance) {
        return m_given;
    }
    double m = 0.5 * (b_f - t_w) - w_s - e;
    if (std::fabs(m) < Min_Distance) {
        m = 0.0;
    }
    if (list == nullptr || detail < DETAIL_LINE) {
        return m;
    }
    Write_OLI_Text(list, "%sAbstand der Schraubenachse vom Stummelsteg m = ", OLI_Line_Prefix);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "%.1lf mm\n", m);
    } else {
        Write_OLI_Text(list, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", OLI_Times_Sign);
        Write_OLI_Text(list, "%.1lf mm", m);
        Write_OLI_Text(list, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm\n", e, w_s);
    }
    if (m < Min_Distance) {
        Write_OLI_Text(list, "%sAbstand m ¾ 0  ê  Fehler %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    return m;
}

double Calc_T_Stub_e_min(int component, double b, double c, double e, double e1, std::FILE* list, int detail)
{
    if (component == T_STUB_EXTENSION) {
        if (list != nullptr && detail > DETAIL_LINE) {
            Write_OLI_Text(list, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n",
                           OLI_Line_Prefix, e1);
            if (e1 < Min_Distance) {
                Write_OLI_Text(list, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
            }
        }
        return e1;
    }
    double e_min = e;
    if (c >= Min_Distance && c < b) {
        e_min -= 0.5 * (b - c);
    }
    if (std::fabs(e_min) < Min_Distance) {
        e_min = 0.0;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", OLI_Line_Prefix);
        Write_OLI_Text(list, "%.1lf mm\n", e_min);
        if (detail >= DETAIL_INPUTS && e_min < Min_Distance) {
            Write_OLI_Text(list, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
    }
    return e_min;
}
