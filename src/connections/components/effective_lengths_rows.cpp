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

// ---- Both components --------------------------------------------------------------------------------------------

/// The parts of the joint with their own rows in Tables 6.4 to 6.6.
enum class COMPONENT : int
{
    Column_Flange = 0,
    End_Plate = 1,
};

/// The cases of a row, in the order the tables tell them apart. An end row beside the stiffener is told by whether
/// it also has a free end nearby, which only the label of the single row of a column flange depends on.
enum ROW_CASE : int
{
    Row_Inner_Beside,
    Row_End_Beside_Free,
    Row_End_Beside_Open,
    Row_Inner,
    Row_End_Free,
    Row_End_Open,
    Row_Case_Count,
};

ROW_CASE Case_of(const T_STUB_ROW& r, bool e1_given)
{
    if (r.beside_stiffener != 0) {
        if (r.inner != 0) {
            return Row_Inner_Beside;
        }
        return e1_given ? Row_End_Beside_Free : Row_End_Beside_Open;
    }
    if (r.inner != 0) {
        return Row_Inner;
    }
    return e1_given ? Row_End_Free : Row_End_Open;
}

/// The label of a case before (edition 0) and since the 2005 edition (edition 1).
struct CASE_LABEL
{
    const char* Edition_0;
    const char* Edition_1;
};

/// The labels by component, arrangement (group, single row) and case. The extension row of a single row of an end
/// plate writes its own label (Extension_Row).
constexpr CASE_LABEL Case_Labels[2][2][Row_Case_Count]{
    {
        // Column flange, group.
        {
            {"%sinnere Schraubenreihe neben einer Steife\n", "%säußere Schraubenreihe neben einer Quersteife\n"},
            {"%säußere Schraubenreihe neben einer Steife\n", "%säußere Schraubenreihe neben einer Steife\n"},
            {"%säußere Schraubenreihe neben einer Steife\n", "%säußere Schraubenreihe neben einer Steife\n"},
            {"%s(andere) innere Schraubenreihe\n", "%sinnere Schraubenreihe\n"},
            {"%säußere Schraubenreihe\n", "%sSchraubenreihe am Ende der Stütze\n"},
            {"%s(andere) äußere Schraubenreihe\n", "%säußere Schraubenreihe\n"},
        },
        // Column flange, single row.
        {
            {"%sinnere Schraubenreihe neben einer Steife\n", "%säußere Schraubenreihe neben einer Quersteife\n"},
            {"%säußere Schraubenreihe neben einer Steife\n",
             "%sSchraubenreihe am Ende der Stütze neben einer Quersteife\n"},
            {"%säußere Schraubenreihe neben einer Steife\n", "%säußere Schraubenreihe neben einer Quersteife\n"},
            {"%s(andere) innere Schraubenreihe\n", "%s(äußere oder) innere Schraubenreihe\n"},
            {"%s(andere) äußere Schraubenreihe\n", "%sSchraubenreihe am Ende der Stütze\n"},
            {"%s(andere) äußere Schraubenreihe\n", "%säußere (oder innere) Schraubenreihe\n"},
        },
    },
    {
        // End plate, group.
        {
            {"%sinnere Schraubenreihe neben dem Trägerzugflansch\n",
             "%säußere Schraubenreihe zwischen den Trägerflanschen\n"},
            {"%säußere Schraubenreihe neben dem Trägerzugflansch\n",
             "%säußere Schraubenreihe neben dem Trägerzugflansch\n"},
            {"%säußere Schraubenreihe neben dem Trägerzugflansch\n",
             "%säußere Schraubenreihe neben dem Trägerzugflansch\n"},
            {"%s(andere) innere Schraubenreihe\n", "%sinnere Schraubenreihe\n"},
            {"%sSchraubenreihe am freien Rand\n", "%sSchraubenreihe am freien Rand\n"},
            {"%s(andere) äußere Schraubenreihe\n", "%sinnere Schraubenreihe\n"},
        },
        // End plate, single row.
        {
            {"%sinnere Schraubenreihe neben dem Trägerzugflansch\n",
             "%säußere Schraubenreihe zwischen den Trägerflanschen\n"},
            {nullptr, nullptr},
            {nullptr, nullptr},
            {"%s(andere) innere Schraubenreihe\n", "%sinnere Schraubenreihe zwischen den Trägerflanschen\n"},
            {"%sSchraubenreihe am freien Rand\n", "%sSchraubenreihe am freien Rand\n"},
            {"%s(andere) äußere Schraubenreihe\n", "%sinnere Schraubenreihe zwischen den Trägerflanschen\n"},
        },
    },
};

/// The note of a column-flange end row that has no free end nearby.
constexpr const char* Infinite_e1_Note = "  (e╬\\1╬r = ý)";

/// The end row far from a free end, on its own: 2πm and 4m + 1.25e.
void Individual_End_Open(T_STUB_ROW& r, std::FILE* list, int detail, COMPONENT component)
{
    const char* x = OLI_Times_Sign;
    r.leff_cp_a = 2.0 * Pi * r.m;
    r.leff_nc_a = 4.0 * r.m + 1.25 * r.e;
    if (component == COMPONENT::Column_Flange) {
        Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm%s\n", x, x, r.leff_cp_a, Infinite_e1_Note);
        Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm%s\n", x, x, r.leff_nc_a,
                      Infinite_e1_Note);
    } else {
        Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm\n", x, x, r.leff_cp_a);
        Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm\n", x, x, r.leff_nc_a);
    }
}

/// The end row of an end-plate group far from a free end. EN 1993-1-8:2005 Table 6.6 treats it as an inner row of
/// the group; the edition before gave πm + p and 2m + 0.625e + 0.5p.
void End_Plate_Group_End_Open(T_STUB_ROW& r, std::FILE* list, int detail, int edition)
{
    if (edition == 0) {
        Group_End_Open(r, list, detail, "");
        return;
    }
    r.leff_cp_a = 2.0 * r.p;
    r.leff_nc_a = r.p;
    Write_Formula(list, detail, "%sl╬\\eff,cp,a╬r = 2%sp = %.1lf mm\n", OLI_Times_Sign, r.leff_cp_a);
    Write_Formula(list, detail, "%sl╬\\eff,nc,a╬r = p = %.1lf mm\n", r.leff_nc_a);
}

/// The lengths of a row by its case, single or in a group. The extension row of an end plate has its own heading
/// and data lines.
void Row_Lengths(T_STUB_ROW& r, std::FILE* list, int detail, bool e1_given, int edition, COMPONENT component)
{
    const bool single = r.individual != 0;
    const ROW_CASE row_case = Case_of(r, e1_given);
    const bool end_beside = row_case == Row_End_Beside_Free || row_case == Row_End_Beside_Open;
    if (component == COMPONENT::End_Plate && single && end_beside) {
        Extension_Row(r, list, detail, edition);
        return;
    }
    const CASE_LABEL& label = Case_Labels[static_cast<int>(component)][single ? 1 : 0][row_case];
    Write_Case_Label(list, detail, label.Edition_0, label.Edition_1, edition);
    const INDENTED_BLOCK block(components_detail::Writes(list, detail, DETAIL_INPUTS));
    switch (row_case) {
    case Row_Inner_Beside:
        if (Find_Alpha(r, list, detail, r.m2)) {
            if (single) {
                Individual_Inner_Beside(r, list, detail);
            } else {
                Group_Inner_Beside(r, list, detail);
            }
        }
        break;
    case Row_End_Beside_Free:
    case Row_End_Beside_Open:
        if (single) {
            Column_Individual_End_Beside(r, list, detail, e1_given, edition);
        } else {
            Not_Relevant_End_Beside(r, list, detail);
        }
        break;
    case Row_Inner:
        if (single) {
            Individual_Inner(r, list, detail);
        } else {
            Group_Inner(r, list, detail);
        }
        break;
    case Row_End_Free:
        if (single) {
            Individual_End_with_e1(r, list, detail);
        } else {
            Group_End_with_e1(r, list, detail);
        }
        break;
    case Row_End_Open:
    case Row_Case_Count:
        if (single) {
            Individual_End_Open(r, list, detail, component);
        } else if (component == COMPONENT::Column_Flange) {
            Group_End_Open(r, list, detail, Infinite_e1_Note);
        } else {
            End_Plate_Group_End_Open(r, list, detail, edition);
        }
        break;
    }
}

/// Clears the row's results and writes its lengths by the row's flags and the annex edition.
void Calc_Eff_Lengths(T_STUB_ROW* row, std::FILE* list, int detail, COMPONENT component)
{
    if (row == nullptr) {
        return;
    }
    Clear_T_Stub_Row_Results(row);
    Row_Lengths(*row, list, detail, row->e1 > E1_Not_Given, EC3_NAD_Version, component);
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
    Calc_Eff_Lengths(row, list, detail, COMPONENT::Column_Flange);
}

void Calc_Eff_Lengths_End_Plate(T_STUB_ROW* row, std::FILE* list, int detail)
{
    Calc_Eff_Lengths(row, list, detail, COMPONENT::End_Plate);
}
