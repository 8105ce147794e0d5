// Σl_eff,1 and Σl_eff,2 of a T-stub: one row, or a group of rows formed from its end row, the inner row next to
// the stiffener or flange and the other inner rows (EN 1993-1-8 6.2.6.4 and 6.2.6.5).

#include "connections/components/effective_lengths.h"

#include "connections/components/component_text.h"
#include "connections/components/four_bolt_lengths.h"
#include "connections/components/length_text.h"
#include "connections/components/t_stub_check.h"

#include <algorithm>

using components_detail::INDENTED_BLOCK;
using components_detail::Write_Formula;

namespace {

// Stands in both lengths from the start of a calculation until results replace it, and stays there
// when the geometry or the number of rows is refused.
constexpr double Refused = -1.0;

// Translates the T-stub into the input of the pattern functions; some names change on the way, m1
// to m_x and l_f to b_st. The four-bolt fields are filled only for four bolts per row, the
// extension stiffener and free edge only for other components than the column flange. The flags
// individual, beside_stiffener and inner are left to the callers, which must set them before
// Run_Row.
T_STUB_ROW Row_of(const T_STUB& t, int component)
{
    T_STUB_ROW row;
    row.m = t.m;
    row.e = t.e;
    row.e1 = t.e1;
    row.m2 = t.m2;
    row.p = t.p;
    row.m_x = t.m1;
    row.b_p = t.b_p;
    row.w_ext = t.w_ext;
    if (t.bolts_per_row == 4) {
        row.w = t.w;
        row.b_st = t.l_f;
        row.a_st = t.a_st;
    }
    if (component != T_STUB_COLUMN_FLANGE) {
        row.extension_stiffened = t.extension_stiffener;
        row.free_edge = t.free_tension_edge;
    }
    return row;
}

// Four bolts per row take precedence over the component, which is not passed on in that case. The
// results come back in the leff fields of the same row, so a second run may replace those of the
// first.
void Run_Row(T_STUB_ROW& row, int component, int bolts_per_row, int method, std::FILE* list, int detail)
{
    if (bolts_per_row == 4) {
        Calc_Eff_Lengths_Four_Bolts(&row, method, list, detail);
    } else if (component == T_STUB_COLUMN_FLANGE) {
        Calc_Eff_Lengths_Column_Flange(&row, list, detail);
    } else {
        Calc_Eff_Lengths_End_Plate(&row, list, detail);
    }
}

void Write_Title(std::FILE* list, int detail, int component)
{
    // The first letter is missing on purpose: the branches below put a small w or a capital W in
    // front, depending on the detail level.
    const char* words = component == T_STUB_COLUMN_FLANGE ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"
                                                          : "irksame Länge des T-Stummelflanschs (Stirnblech)";
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, "%sw%s:\n", OLI_Line_Prefix, words);
    } else {
        Write_OLI_Text(list, "%s╬HW%s\n", OLI_Line_Prefix, words);
    }
}

/// One row: the pattern of its kind, Σl_eff,1 = min(nc, cp) (cp in quiet mode) and Σl_eff,2 = nc.
void Single_Row(T_STUB& t, T_STUB_ROW& row, int component, std::FILE* list, int detail, bool quiet)
{
    row.individual = t.rows_individually;
    row.beside_stiffener = t.beside_stiffener;
    row.inner = t.inner_row;
    Run_Row(row, component, t.bolts_per_row, t.four_bolt_method, list, detail);
    double nc = row.leff_nc_a;
    double cp = row.leff_cp_a;
    // The end-row values are the default. The combined case has to be tested first, since an inner
    // row beside a stiffener also satisfies both simpler conditions and would otherwise get the
    // wrong pattern.
    if (row.inner != 0 && row.beside_stiffener != 0) {
        nc = row.leff_nc_si;
        cp = row.leff_cp_si;
    } else if (row.inner != 0) {
        nc = row.leff_nc_i;
        cp = row.leff_cp_i;
    } else if (row.beside_stiffener != 0) {
        nc = row.leff_nc_sa;
        cp = row.leff_cp_sa;
    }
    // With nc = 140 and cp = 150, leff_1 is 140 normally but 150 in quiet mode, so a quiet caller
    // must not rely on leff_1 ≤ leff_2.
    t.leff_1 = quiet ? cp : std::min(nc, cp);
    t.leff_2 = nc;
    if (quiet) {
        return;
    }
    Write_Formula(list, detail,
                  "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm", t.leff_1);
    // The line for mode 1 has no line end yet, so the circular value can still be added; the line
    // break comes with the text for mode 2.
    if (list != nullptr && detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  l╬\\eff,cp╬r = %.1lf mm", cp);
    }
    Write_Formula(list, detail, "\n%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n", t.leff_2);
}

/// The sum line of one pattern kind ("cp" or "nc").
void Write_Group_Sum(std::FILE* list, const char* kind, int inner_rows, bool beside, bool beside_first, double sum)
{
    // Only prints; the sum arrives ready from the caller, and the terms must match how it was
    // formed. With two other inner rows and beside_first set, the line reads a + si + 2 × i; with
    // no other inner rows the i term is dropped.
    Write_OLI_Text(list, "%s ê  ▓l╬\\eff,%s╬r = l╬\\eff,%s,a╬r", OLI_Line_Prefix, kind, kind);
    if (beside && beside_first) {
        Write_OLI_Text(list, " + l╬\\eff,%s,si╬r", kind);
    }
    if (inner_rows == 1) {
        Write_OLI_Text(list, " + l╬\\eff,%s,i╬r", kind);
    } else if (inner_rows > 1) {
        Write_OLI_Text(list, " + %d%sl╬\\eff,%s,i╬r", inner_rows, OLI_Times_Sign, kind);
    }
    if (beside && !beside_first) {
        Write_OLI_Text(list, " + l╬\\eff,%s,si╬r", kind);
    }
    Write_OLI_Text(list, " = %.1lf mm\n", sum);
}

/// A group of n_b >= 2 rows: end row + row beside the stiffener or flange + the other inner rows.
void Group_of_Rows(T_STUB& t, T_STUB_ROW& row, int component, std::FILE* list, int detail)
{
    const int n = t.rows;
    const bool beside = t.beside_stiffener != 0;
    const bool writes = list != nullptr && detail >= DETAIL_INPUTS;
    if (writes) {
        Write_OLI_Text(list, "%sGruppe von %d Schraubenreihen:\n", OLI_Line_Prefix, n);
        if (t.rows_individually != 0) {
            Write_OLI_Text(list,
                           "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                           "einzelnen Schraubenreihen ermittelt.\n",
                           OLI_Line_Prefix);
        }
    }
    // First run: the end row of the group, with no stiffener. Its values are copied at once
    // because the same row object is used again for the inner rows.
    row.individual = t.rows_individually;
    row.beside_stiffener = 0;
    row.inner = 0;
    Run_Row(row, component, t.bolts_per_row, t.four_bolt_method, list, detail);
    const double cp_a = row.leff_cp_a;
    const double nc_a = row.leff_nc_a;
    // Second run: an inner row with the stiffener setting of the T-stub. It supplies the si values
    // if there is such a row, otherwise the i values for all inner rows.
    row.inner = 1;
    row.beside_stiffener = t.beside_stiffener;
    Run_Row(row, component, t.bolts_per_row, t.four_bolt_method, list, detail);
    double cp_i = row.leff_cp_i;
    double nc_i = row.leff_nc_i;
    const double cp_si = row.leff_cp_si;
    const double nc_si = row.leff_nc_si;
    // From three rows on, a group with a row beside the stiffener also has ordinary inner rows,
    // which need a third run with the flag cleared. With two rows inner_rows is 0, so the i values
    // drop out of the sums.
    if (beside && n >= 3) {
        row.beside_stiffener = 0;
        Run_Row(row, component, t.bolts_per_row, t.four_bolt_method, list, detail);
        cp_i = row.leff_cp_i;
        nc_i = row.leff_nc_i;
    }
    const int inner_rows = beside ? n - 2 : n - 1;
    const double sum_cp = cp_a + (beside ? cp_si : 0.0) + inner_rows * cp_i;
    const double sum_nc = nc_a + (beside ? nc_si : 0.0) + inner_rows * nc_i;
    // The minimum is taken of the two sums, not row by row. Two rows with cp 150 and 180 and nc
    // 170 and 150 give min(330, 320) = 320, not 150 + 150 = 300.
    t.leff_1 = std::min(sum_nc, sum_cp);
    t.leff_2 = sum_nc;
    if (writes) {
        if (beside) {
            Write_OLI_Text(list,
                           component == T_STUB_COLUMN_FLANGE
                               ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                               : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem Trägerzugflansch\n",
                           OLI_Line_Prefix);
        }
        const bool beside_first = component == T_STUB_COLUMN_FLANGE;
        Write_Group_Sum(list, "cp", inner_rows, beside, beside_first, sum_cp);
        Write_Group_Sum(list, "nc", inner_rows, beside, beside_first, sum_nc);
    }
    Write_Formula(list, detail, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm",
                  t.leff_1);
    if (list != nullptr && detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  ▓l╬\\eff,cp╬r = %.1lf mm", sum_cp);
    }
    Write_Formula(list, detail, "\n%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", t.leff_2);
}

} // namespace

// Returns 0 once the lengths are set, the code of the geometry check if that refuses, and 1 for a
// null pointer, given lengths or a row count outside 1 to T_Stub_Max_Rows.
int Calc_T_Stub_Eff_Lengths(T_STUB* t_stub, int component, double d_p, std::FILE* list, int detail, int quiet)
{
    if (t_stub == nullptr) {
        return 1;
    }
    T_STUB& t = *t_stub;
    // Has to come before the reset below, so that lengths given by the caller survive; the return
    // value 1 is then no sign of refused lengths.
    if (t.given_lengths != 0) {
        return 1;
    }
    t.leff_1 = t.leff_2 = Refused;
    const int refused = Check_T_Stub_Geometry(&t, component, d_p, nullptr, 0);
    if (refused != 0) {
        return refused;
    }
    if (t.rows < 1 || t.rows > T_Stub_Max_Rows) {
        return 1;
    }
    // Quiet mode applies to a single row only; a group ignores the flag, writes its text and takes
    // the minimum as usual.
    const bool silent = quiet != 0 && t.rows == 1;
    std::FILE* text = silent ? nullptr : list;
    const bool titled = text != nullptr && detail >= DETAIL_LINE;
    if (titled) {
        Write_Title(text, detail, component);
    }
    const INDENTED_BLOCK block(titled);
    T_STUB_ROW row = Row_of(t, component);
    // Several rows with four bolts each get zero lengths together with return value 0, which
    // differs from the −1 of a refusal. A caller has to look at the lengths as well as the return
    // value.
    if (t.bolts_per_row == 4 && t.rows > 1) {
        t.leff_1 = t.leff_2 = 0.0;
    } else if (t.rows == 1) {
        Single_Row(t, row, component, text, detail, silent);
    } else {
        Group_of_Rows(t, row, component, text, detail);
    }
    return 0;
}
