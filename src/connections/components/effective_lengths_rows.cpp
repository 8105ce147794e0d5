// The row functions of two bolts per row: column flanges (EN 1993-1-8 Tables 6.4 and 6.5) and end plates
// (Table 6.6). Each case writes its label, then (for the rows next to a stiffener or flange) the derivation of α,
// then the circular and the non-circular length.

#include "connections/components/alpha_factor.h"
#include "connections/components/component_text.h"
#include "connections/components/effective_lengths.h"
#include "connections/components/length_text.h"

#include "report/text/text_records.h"

#include <algorithm>
#include <numbers>

using components_detail::INDENTED_BLOCK;
using components_detail::Write_Case_Label;
using components_detail::Write_Formula;

namespace {

constexpr double Pi = std::numbers::pi;
/// An e1 up to this counts as not given: the row has no free end nearby (mm).
constexpr double E1_Not_Given = 0.1;
/// α below this counts as not found.
constexpr double Alpha_Missing = 0.001;

/// The lengths of the inner row patterns shared by both components.
void Individual_Inner(T_STUB_ROW& r, std::FILE* list, int detail)
{
    r.leff_cp_i = 2.0 * Pi * r.m;
    r.leff_nc_i = 4.0 * r.m + 1.25 * r.e;
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n", x, x, r.leff_cp_i);
    Write_Formula(list, detail, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n", x, x, r.leff_nc_i);
}

void Group_Inner(T_STUB_ROW& r, std::FILE* list, int detail)
{
    r.leff_cp_i = 2.0 * r.p;
    r.leff_nc_i = r.p;
    Write_Formula(list, detail, "%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n", OLI_Times_Sign, r.leff_cp_i);
    Write_Formula(list, detail, "%sl╬\\eff,nc,i╬r = p = %.1lf mm\n", r.leff_nc_i);
}

void Individual_End_with_e1(T_STUB_ROW& r, std::FILE* list, int detail)
{
    r.leff_cp_a = std::min(2.0 * Pi * r.m, Pi * r.m + 2.0 * r.e1);
    r.leff_nc_a = std::min(4.0 * r.m + 1.25 * r.e, 2.0 * r.m + 0.625 * r.e + r.e1);
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", x, x, x, x,
                  r.leff_cp_a);
    Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n", x, x, x, x,
                  r.leff_nc_a);
}

void Group_End_with_e1(T_STUB_ROW& r, std::FILE* list, int detail)
{
    r.leff_cp_a = std::min(Pi * r.m + r.p, 2.0 * r.e1 + r.p);
    r.leff_nc_a = std::min(2.0 * r.m + 0.625 * r.e + 0.5 * r.p, r.e1 + 0.5 * r.p);
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n", x, x, r.leff_cp_a);
    Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n", x, x, x, x,
                  r.leff_nc_a);
}

/// The end row of a group without a free end nearby, as EN 1993-1-8 first gave it: πm + p and 2m + 0.625e + 0.5p.
void Group_End_Open(T_STUB_ROW& r, std::FILE* list, int detail, const char* infinite_note)
{
    r.leff_cp_a = Pi * r.m + r.p;
    r.leff_nc_a = 2.0 * r.m + 0.625 * r.e + 0.5 * r.p;
    const char* x = OLI_Times_Sign;
    Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm%s\n", x, r.leff_cp_a, infinite_note);
    Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n", x, x, x, r.leff_nc_a,
                  infinite_note);
}

/// The inner row next to the stiffener or flange, on its own: 2πm and α m.
void Individual_Inner_Beside(T_STUB_ROW& r, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    r.leff_cp_si = 2.0 * Pi * r.m;
    r.leff_nc_si = r.alpha * r.m;
    Write_Formula(list, detail, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n", x, x, r.leff_cp_si);
    Write_Formula(list, detail, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n", x, r.leff_nc_si);
}

/// The inner row next to the stiffener or flange in a group: πm + p and α m + 0.5p − (2m + 0.625e).
void Group_Inner_Beside(T_STUB_ROW& r, std::FILE* list, int detail)
{
    const char* x = OLI_Times_Sign;
    r.leff_cp_si = Pi * r.m + r.p;
    r.leff_nc_si = r.alpha * r.m + 0.5 * r.p - (2.0 * r.m + 0.625 * r.e);
    Write_Formula(list, detail, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n", x, r.leff_cp_si);
    Write_Formula(list, detail, "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n", x, x, x, x,
                  r.leff_nc_si);
}

void Not_Relevant_End_Beside(T_STUB_ROW& r, std::FILE* list, int detail)
{
    r.leff_cp_sa = r.leff_nc_sa = 0.0;
    Write_Formula(list, detail, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n");
}

/// α of the row; false (and a note in the list through α's own text) when none is found.
bool Find_Alpha(T_STUB_ROW& r, std::FILE* list, int detail, double m2)
{
    r.alpha = Calc_Alpha_Stiffened_Flange(list, detail, r.m, r.e, m2);
    return r.alpha >= Alpha_Missing;
}

// ---- Column flange ----------------------------------------------------------------------------------------------

void Column_Individual_End_Beside(T_STUB_ROW& r, std::FILE* list, int detail, bool e1_given, int edition)
{
    const char* x = OLI_Times_Sign;
    if (edition != 0 || e1_given) {
        if (!Find_Alpha(r, list, detail, r.m2)) {
            return;
        }
    }
    const double alpha_m = r.alpha * r.m;
    if (e1_given) {
        r.leff_cp_sa = std::min(2.0 * Pi * r.m, Pi * r.m + 2.0 * r.e1);
        const double with_end = r.e1 + alpha_m - (2.0 * r.m + 0.625 * r.e);
        r.leff_nc_sa = edition != 0 ? std::min(alpha_m, with_end) : with_end;
        Write_Formula(list, detail, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", x, x, x, x,
                      r.leff_cp_sa);
        if (edition != 0) {
            Write_Formula(list, detail, "%sl╬\\eff,nc,sa╬r = min(║%sm, e╬\\1╬r+║%sm-(2%sm+0.625%se)) = %.1lf mm\n", x,
                          x, x, x, r.leff_nc_sa);
        } else {
            Write_Formula(list, detail, "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n", x, x, x,
                          r.leff_nc_sa);
        }
        return;
    }
    r.leff_cp_sa = 2.0 * Pi * r.m;
    Write_Formula(list, detail, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm\n", x, x, r.leff_cp_sa);
    if (edition != 0) {
        r.leff_nc_sa = alpha_m;
        Write_Formula(list, detail, "%sl╬\\eff,nc,sa╬r = ║%sm = %.1lf mm\n", x, r.leff_nc_sa);
    } else {
        r.leff_nc_sa = r.leff_cp_sa;
        Write_Formula(list, detail, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r\n");
    }
}

void Column_Individual(T_STUB_ROW& r, std::FILE* list, int detail, bool e1_given, int edition)
{
    const char* x = OLI_Times_Sign;
    if (r.beside_stiffener != 0 && r.inner != 0) {
        Write_Case_Label(list, detail, "%sinnere Schraubenreihe neben einer Steife\n",
                         "%säußere Schraubenreihe neben einer Quersteife\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        if (Find_Alpha(r, list, detail, r.m2)) {
            Individual_Inner_Beside(r, list, detail);
        }
    } else if (r.beside_stiffener != 0) {
        Write_Case_Label(list, detail, "%säußere Schraubenreihe neben einer Steife\n",
                         e1_given ? "%sSchraubenreihe am Ende der Stütze neben einer Quersteife\n"
                                  : "%säußere Schraubenreihe neben einer Quersteife\n",
                         edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Column_Individual_End_Beside(r, list, detail, e1_given, edition);
    } else if (r.inner != 0) {
        Write_Case_Label(list, detail, "%s(andere) innere Schraubenreihe\n", "%s(äußere oder) innere Schraubenreihe\n",
                         edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Individual_Inner(r, list, detail);
    } else if (e1_given) {
        Write_Case_Label(list, detail, "%s(andere) äußere Schraubenreihe\n", "%sSchraubenreihe am Ende der Stütze\n",
                         edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Individual_End_with_e1(r, list, detail);
    } else {
        Write_Case_Label(list, detail, "%s(andere) äußere Schraubenreihe\n", "%säußere (oder innere) Schraubenreihe\n",
                         edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        r.leff_cp_a = 2.0 * Pi * r.m;
        r.leff_nc_a = 4.0 * r.m + 1.25 * r.e;
        Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n", x, x, r.leff_cp_a);
        Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm  (e╬\\1╬r = ý)\n", x, x, r.leff_nc_a);
    }
}

void Column_Group(T_STUB_ROW& r, std::FILE* list, int detail, bool e1_given, int edition)
{
    if (r.beside_stiffener != 0 && r.inner != 0) {
        Write_Case_Label(list, detail, "%sinnere Schraubenreihe neben einer Steife\n",
                         "%säußere Schraubenreihe neben einer Quersteife\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        if (Find_Alpha(r, list, detail, r.m2)) {
            Group_Inner_Beside(r, list, detail);
        }
    } else if (r.beside_stiffener != 0) {
        Write_Case_Label(list, detail, "%säußere Schraubenreihe neben einer Steife\n",
                         "%säußere Schraubenreihe neben einer Steife\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Not_Relevant_End_Beside(r, list, detail);
    } else if (r.inner != 0) {
        Write_Case_Label(list, detail, "%s(andere) innere Schraubenreihe\n", "%sinnere Schraubenreihe\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Group_Inner(r, list, detail);
    } else if (e1_given) {
        Write_Case_Label(list, detail, "%säußere Schraubenreihe\n", "%sSchraubenreihe am Ende der Stütze\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Group_End_with_e1(r, list, detail);
    } else {
        Write_Case_Label(list, detail, "%s(andere) äußere Schraubenreihe\n", "%säußere Schraubenreihe\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Group_End_Open(r, list, detail, "  (e╬\\1╬r = ý)");
    }
}

// ---- End plate --------------------------------------------------------------------------------------------------

void Write_Extension_Data(const T_STUB_ROW& r, std::FILE* list, int detail, double w, bool w_given)
{
    if (list == nullptr || detail < DETAIL_INPUTS) {
        return;
    }
    Write_OLI_Text(list, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm", OLI_Line_Prefix,
                   r.e1, r.m_x);
    if (r.extension_stiffened != 0) {
        Write_OLI_Text(list, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", r.e, r.m);
    } else {
        if (w_given) {
            Write_OLI_Text(list, ",  w = %.1lf mm,  ", w);
        } else {
            Write_OLI_Text(list, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", OLI_Times_Sign, w);
        }
        Write_OLI_Text(list, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", r.b_p, r.e);
    }
    Write_OLI_Text(list, "\n");
}

/// The extension row (Table 6.6, the row outside the tension flange), with or without its stiffener.
void Extension_Row(T_STUB_ROW& r, std::FILE* list, int detail, int edition)
{
    const char* x = OLI_Times_Sign;
    const double e_x = r.e1;
    const double m_x = r.m_x;
    const bool w_given = r.w_ext > E1_Not_Given;
    const double w = w_given ? r.w_ext : r.b_p - 2.0 * r.e;
    Write_Extension_Data(r, list, detail, w, w_given);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%säußere Schraubenreihe neben dem Trägerzugflansch, %s Stirnblechsteife%s\n",
                       OLI_Line_Prefix, r.extension_stiffened != 0 ? "mit" : "ohne",
                       edition == 0 ? " (nicht genormt)" : "");
    }
    const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
    if (r.extension_stiffened == 0) {
        r.leff_cp_sa = std::min({2.0 * Pi * m_x, Pi * m_x + w, Pi * m_x + 2.0 * r.e});
        r.leff_nc_sa = std::min(
            {4.0 * m_x + 1.25 * e_x, r.e + 2.0 * m_x + 0.625 * e_x, 0.5 * r.b_p, 0.5 * w + 2.0 * m_x + 0.625 * e_x});
        Write_Formula(list, detail,
                      "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", x, x, x, x,
                      x, r.leff_cp_sa);
        Write_Formula(list, detail,
                      "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, "
                      "0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
                      x, x, x, x, x, x, x, x, r.leff_nc_sa);
    } else if (edition == 0) {
        r.leff_cp_sa = std::min(2.0 * Pi * m_x, Pi * m_x + 2.0 * r.e);
        r.leff_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, r.e + 2.0 * m_x + 0.625 * e_x);
        Write_Formula(list, detail, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", x, x, x, x,
                      r.leff_cp_sa);
        Write_Formula(list, detail,
                      "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n", x,
                      x, x, x, r.leff_nc_sa);
    } else {
        if (!Find_Alpha(r, list, detail, m_x)) {
            return;
        }
        const double alpha_m = r.alpha * r.m;
        r.leff_cp_sa = std::min(2.0 * Pi * r.m, Pi * r.m + 2.0 * e_x);
        r.leff_nc_sa = std::min(alpha_m - (2.0 * r.m + 0.625 * r.e) + e_x, alpha_m);
        Write_Formula(list, detail, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\x╬r) = %.1lf mm\n", x, x, x, x,
                      r.leff_cp_sa);
        Write_Formula(list, detail, "%sl╬\\eff,nc,sa╬r = min(║%sm-(2%sm+0.625%se)+e╬\\x╬r, ║%sm) = %.1lf mm\n", x, x, x,
                      x, r.leff_nc_sa);
    }
}

void End_Plate_Individual(T_STUB_ROW& r, std::FILE* list, int detail, bool e1_given, int edition)
{
    const char* x = OLI_Times_Sign;
    if (r.beside_stiffener != 0 && r.inner == 0) {
        Extension_Row(r, list, detail, edition);
        return;
    }
    if (r.beside_stiffener != 0) {
        Write_Case_Label(list, detail, "%sinnere Schraubenreihe neben dem Trägerzugflansch\n",
                         "%säußere Schraubenreihe zwischen den Trägerflanschen\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        if (Find_Alpha(r, list, detail, r.m2)) {
            Individual_Inner_Beside(r, list, detail);
        }
    } else if (r.inner != 0) {
        Write_Case_Label(list, detail, "%s(andere) innere Schraubenreihe\n",
                         "%sinnere Schraubenreihe zwischen den Trägerflanschen\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Individual_Inner(r, list, detail);
    } else if (e1_given) {
        Write_Case_Label(list, detail, "%sSchraubenreihe am freien Rand\n", "%sSchraubenreihe am freien Rand\n",
                         edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Individual_End_with_e1(r, list, detail);
    } else {
        Write_Case_Label(list, detail, "%s(andere) äußere Schraubenreihe\n",
                         "%sinnere Schraubenreihe zwischen den Trägerflanschen\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        r.leff_cp_a = 2.0 * Pi * r.m;
        r.leff_nc_a = 4.0 * r.m + 1.25 * r.e;
        Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm\n", x, x, r.leff_cp_a);
        Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm\n", x, x, r.leff_nc_a);
    }
}

void End_Plate_Group(T_STUB_ROW& r, std::FILE* list, int detail, bool e1_given, int edition)
{
    if (r.beside_stiffener != 0 && r.inner != 0) {
        Write_Case_Label(list, detail, "%sinnere Schraubenreihe neben dem Trägerzugflansch\n",
                         "%säußere Schraubenreihe zwischen den Trägerflanschen\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        if (Find_Alpha(r, list, detail, r.m2)) {
            Group_Inner_Beside(r, list, detail);
        }
    } else if (r.beside_stiffener != 0) {
        Write_Case_Label(list, detail, "%säußere Schraubenreihe neben dem Trägerzugflansch\n",
                         "%säußere Schraubenreihe neben dem Trägerzugflansch\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Not_Relevant_End_Beside(r, list, detail);
    } else if (r.inner != 0) {
        Write_Case_Label(list, detail, "%s(andere) innere Schraubenreihe\n", "%sinnere Schraubenreihe\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Group_Inner(r, list, detail);
    } else if (e1_given) {
        Write_Case_Label(list, detail, "%sSchraubenreihe am freien Rand\n", "%sSchraubenreihe am freien Rand\n",
                         edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        Group_End_with_e1(r, list, detail);
    } else {
        Write_Case_Label(list, detail, "%s(andere) äußere Schraubenreihe\n", "%sinnere Schraubenreihe\n", edition);
        const INDENTED_BLOCK block(list != nullptr && detail >= DETAIL_INPUTS);
        if (edition != 0) {
            // EN 1993-1-8:2005 Table 6.6 treats an end row far from a free end as an inner row of the group.
            r.leff_cp_a = 2.0 * r.p;
            r.leff_nc_a = r.p;
            Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = 2%sp = %.1lf mm\n", OLI_Times_Sign, r.leff_cp_a);
            Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = p = %.1lf mm\n", r.leff_nc_a);
        } else {
            Group_End_Open(r, list, detail, "");
        }
    }
}

} // namespace

void Clear_T_Stub_Row_Results(T_STUB_ROW* row)
{
    if (row == nullptr) {
        return;
    }
    row->alpha = 0.0;
    row->leff_nc_i = row->leff_cp_i = 0.0;
    row->leff_nc_si = row->leff_cp_si = 0.0;
    row->leff_nc_a = row->leff_cp_a = 0.0;
    row->leff_nc_sa = row->leff_cp_sa = 0.0;
}

void Calc_Eff_Lengths_Column_Flange(T_STUB_ROW* row, std::FILE* list, int detail)
{
    if (row == nullptr) {
        return;
    }
    Clear_T_Stub_Row_Results(row);
    const bool e1_given = row->e1 > E1_Not_Given;
    if (row->individual != 0) {
        Column_Individual(*row, list, detail, e1_given, EC3_NAD_Version);
    } else {
        Column_Group(*row, list, detail, e1_given, EC3_NAD_Version);
    }
}

void Calc_Eff_Lengths_End_Plate(T_STUB_ROW* row, std::FILE* list, int detail)
{
    if (row == nullptr) {
        return;
    }
    Clear_T_Stub_Row_Results(row);
    const bool e1_given = row->e1 > E1_Not_Given;
    if (row->individual != 0) {
        End_Plate_Individual(*row, list, detail, e1_given, EC3_NAD_Version);
    } else {
        End_Plate_Group(*row, list, detail, e1_given, EC3_NAD_Version);
    }
}
