// Point-wise weld check of editor sections: the points are tested first, the list is written from what they gave.

#include "connections/weld_lines/editor_section_welds.h"

#include "geometry/scalar_routines.h"
#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/section_point_stresses.h"
#include "standards/materials/partial_factors.h"

#include <cmath>

namespace {

/// kN/cm² to N/mm², cm to mm.
constexpr double Stress_to_N_mm2 = 10.0;
constexpr double Length_to_mm = 10.0;
constexpr double mm_to_cm = 0.1;
/// The forces come in N and N·mm; the section's stresses take kN and kNcm.
constexpr double kN_per_N = 0.001;
constexpr double kNcm_per_Nmm = 1e-4;
/// The utilisation of a point whose weld check failed.
constexpr double Failed_Utilisation = -1.0;

bool Is_Unloaded(const WELD_LINE_CHECK& r)
{
    constexpr double Force_Limit = 0.01, Moment_Limit = 1e-4; // N, N·mm
    return std::fabs(r.N) <= Force_Limit && std::fabs(r.M_y) <= Moment_Limit && std::fabs(r.M_z) <= Moment_Limit &&
           std::fabs(r.V_y) <= Force_Limit && std::fabs(r.V_z) <= Force_Limit && std::fabs(r.M_x) <= Moment_Limit;
}

/// What the weld check of one point found, and whether it failed.
struct POINT_WELD_CHECK
{
    bool failed = false;
    WELDED_LAP_JOINT_CHECK_FINDINGS found;
};

/// One point as a welded lap joint under the weld stress sigma_w [N/mm²], throat a and member plate t2 [mm]
/// (EN 1993-1-8 4.5.3.3); raises U_max with the design values of the point.
POINT_WELD_CHECK Find_Weld_Point_Check(WELD_LINE_CHECK& rec, const STEEL_MATERIAL* steel, double a, double t2,
                                       double sigma_w)
{
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = rec.gamma_M2;
    factors.Gamma_M0 = rec.gamma_M0;
    WELDED_LAP_JOINT joint;
    Init_Welded_Lap_Joint(&joint);
    joint.Partial_Factors = &factors;
    joint.Weld.Kind = rec.weld_kind;
    joint.Weld.Full_Penetration = rec.full_penetration;
    joint.Weld.Full_Length = rec.ends_reduce_length == 0 ? 1 : 0;
    joint.Weld.Opening_Angle = rec.opening_angle;
    joint.Weld.Throat = a;
    joint.Edition = rec.edition;
    if (rec.edition != 0 && rec.filler_strength > 0.01) {
        joint.Weld.Use_Filler_Metal = 1;
        joint.Weld.Filler_Metal = rec.filler_metal;
        joint.Weld.Filler_Strength_Given = Get_Filler_Metal(rec.filler_metal) == nullptr ? 1 : 0;
        joint.Weld.Filler_Strength = rec.filler_strength;
    }
    Copy_Plate(&rec.plate, &joint.Plate_1);
    Copy_Steel_Material(steel, &joint.Plate_2.Material);
    joint.Plate_2.T = t2;
    joint.Verify_Loads = 1;
    joint.Force_Input = WELD_STRESSES;
    joint.Skip_Validation = rec.skip_weld_checks;
    if (rec.directional_method != 0) {
        joint.Options = WELD_DIRECTIONAL_METHOD | WELD_VALIDATED_BY_CALLER;
        joint.Sigma_Perp = sigma_w; // the stress-point check itself always uses the simplified form
    } else {
        joint.Options = WELD_VALIDATED_BY_CALLER;
        joint.f_w_Ed_Input = sigma_w;
    }
    POINT_WELD_CHECK c;
    c.found = Find_Welded_Lap_Joint_Check(joint);
    c.failed = c.found.Invalid || c.found.Failed;
    if (joint.U_Max > rec.U_max) {
        rec.U_max = joint.U_Max;
        if (rec.directional_method != 0) {
            rec.gov_sigma_1 = joint.Sigma_1_w_Ed;
            rec.gov_f_1wd = joint.f_1w_d;
            rec.gov_sigma_2 = joint.Sigma_2_w_Ed;
            rec.gov_f_2wd = joint.f_2w_d;
        } else {
            rec.gov_F_wEd = joint.F_w_Ed;
            rec.gov_F_wRd = joint.F_w_Rd;
        }
    }
    return c;
}

/// A failed point governs for good; otherwise the larger U, and among equal ones the larger sigma_w.
void Take_Governing(EDITOR_SECTION_WELD_FINDINGS& f, const EDITOR_WELD_POINT& point, const POINT_WELD_CHECK& check)
{
    if (f.Governing_Failed) {
        return;
    }
    const double best = f.Governing.U;
    bool replace = check.failed || point.U > best - Negligible_Value;
    if (!check.failed && point.U > Negligible_Value && std::fabs(point.U - best) < Negligible_Value) {
        replace = point.sigma_w > f.Governing.sigma_w + Negligible_Value;
    }
    if (replace) {
        f.Governing = point;
        f.Governing_Failed = check.failed;
        f.Governing_Check = check.found;
    }
}

/// Each stress point of the section as a weld of the plate thickness t2 there: the von Mises stress
/// sigma_w = (sigma² + 3 tau²)^1/2 on throat a (t2 for a full butt weld, t2/2 for a fillet pair), compression reduced
/// by the share carried by contact. Points without weld stress or thickness are not tested.
void Test_Stress_Points(WELD_LINE_CHECK& rec, EDITOR_SECTION_WELD_FINDINGS& f)
{
    for (int i = 0; i < Cur_Section_Work.point_count; ++i) {
        const SECTION_POINT& p = Cur_Section_Work.points[i];
        EDITOR_WELD_POINT point;
        point.Number = i + 1;
        point.y = Length_to_mm * p.y;
        point.z = Length_to_mm * p.z;
        point.sigma = Stress_to_N_mm2 * p.sigma;
        point.tau = Stress_to_N_mm2 * p.tau;
        if (point.sigma < 0.0) {
            point.sigma *= 1.0 - rec.contact_share;
        }
        point.sigma_w = std::sqrt(point.sigma * point.sigma + 3.0 * point.tau * point.tau);
        point.t2 = Length_to_mm * p.t;
        point.a = f.Full_Butt ? point.t2 : point.t2 / 2.0;
        if (point.sigma_w <= Negligible_Value || point.t2 <= Negligible_Value || point.a <= Negligible_Value) {
            continue;
        }
        rec.U_max = 0.0;
        const POINT_WELD_CHECK check = Find_Weld_Point_Check(rec, &rec.profile.steel, point.a, point.t2, point.sigma_w);
        point.U = check.failed ? Failed_Utilisation : rec.U_max;
        Take_Governing(f, point, check);
        f.Points.push_back(point);
    }
}

/// The section of the welds and its point stresses under the record's forces; false when they cannot be formed.
/// Fillet and partial butt welds: every plate line becomes a weld of throat a, a line of thickness 2a; with no welds
/// across the plate ends the throats follow the plate thicknesses, the thickest taking a.
bool Form_Point_Stresses(const WELD_LINE_CHECK& rec, EDITOR_SECTION_WELD_FINDINGS& f)
{
    if (Build_Section_from_Profile(&rec.profile, 1, 0) == nullptr) {
        return false;
    }
    if (!f.Full_Butt) {
        double max_t2 = 0.0; // cm
        f.Rebuild_Failed =
            Rebuild_Section_with_Uniform_Thickness(2.0 * rec.throat[0] * mm_to_cm, rec.no_end_welds, &max_t2) != 0;
        f.Max_t2 = Length_to_mm * max_t2;
    }
    return Calc_Section_Point_Stresses(rec.N * kN_per_N, rec.V_y * kN_per_N, rec.V_z * kN_per_N, rec.M_x * kNcm_per_Nmm,
                                       rec.M_y * kNcm_per_Nmm, rec.M_z * kNcm_per_Nmm, 0.0, 0.0) == 0;
}

void Clear_Results(WELD_LINE_CHECK& rec)
{
    rec.U_max = 0.0;
    rec.gov_sigma_1 = rec.gov_f_1wd = rec.gov_sigma_2 = rec.gov_f_2wd = rec.gov_F_wEd = rec.gov_F_wRd = 0.0;
}

} // namespace

EDITOR_SECTION_WELD_FINDINGS Find_Editor_Section_Welds(WELD_LINE_CHECK& rec)
{
    EDITOR_SECTION_WELD_FINDINGS f;
    if (rec.profile.kind != PROFILE_EDITOR) {
        return f;
    }
    Clear_Results(rec);
    if (Is_Unloaded(rec)) {
        return f;
    }
    rec.contact_share = std::fmin(rec.contact_share, Max_Contact_Share);
    f.Full_Butt = rec.weld_kind == WELD_BUTT && rec.full_penetration != 0;
    f.Stage = EDITOR_WELDS_NO_STRESSES;
    f.Result = 1;
    // A fillet weld of no throat carries nothing.
    if ((!f.Full_Butt && rec.throat[0] <= Not_Given_Throat) || !Form_Point_Stresses(rec, f)) {
        rec.U_max = Failed_Utilisation;
        return f;
    }
    f.Stage = EDITOR_WELDS_TESTED;
    rec.directional_method = 0;
    Test_Stress_Points(rec, f);
    rec.U_max = f.Governing.U;
    if (f.Governing_Failed || f.Rebuild_Failed) {
        rec.U_max = Failed_Utilisation;
        return f;
    }
    f.Result = 0;
    return f;
}

namespace {

/// Shares and percentages below this are not mentioned.
constexpr double Least_Contact_Share = 0.01;
constexpr double Percent = 100.0;
/// Layout flags around the point table: a long table may break and repeats its head; after it, tables are kept on
/// one page again where they fit.
constexpr unsigned Breaking_Table_Flags = 640;
constexpr unsigned Kept_Table_Flags = Breaking_Table_Flags | print::FLAG_KEEP_TABLES;
constexpr int Legend_Style = 3, Text_Style = 4;
/// Layout of the point table: room kept for its head, the gaps before and after it and the space before the
/// governing point (cm); its five column ends in characters; the last option word of its head.
constexpr float Table_Reserve = 3.0f, Gap_Before_Table = 0.3f, Gap_After_Table = -0.5f;
constexpr double Space_Before_Maximum = 0.3;
constexpr double Column_Ends[] = {4.4, 4.6, 21.0, 37.0, 53.0};
constexpr int Table_Head_Option = 2;

void Write_Stresses_Not_Computed(std::FILE* list)
{
    Write_OLI_Text(list, "%sDie Spannungen können nicht berechnet werden %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
}

void Write_Table_Utilisation(std::FILE* list, double U)
{
    constexpr double Zero = 1e-4, Over = 1.001;
    if (U > Zero) {
        std::fputs(" ", list);
        if (U > Over)
            std::fputs(Get_Red_Colour_Markup(), list);
        if (std::fabs(1.0 - U) < Zero) {
            std::fprintf(list, "╬u%7.3lf╬r", U);
        } else {
            std::fprintf(list, "%7.3lf", U);
        }
        if (U > Over)
            std::fputs(Get_Colour_Reset_Markup(), list);
    } else if (U >= -Zero) {
        std::fputs("   ---  ", list);
    } else {
        std::fprintf(list, "%s  Fehler%s", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
    }
}

/// The heading with the share carried by contact and the throats that follow the plates.
void Write_Table_Heading(const WELD_LINE_CHECK& rec, const EDITOR_SECTION_WELD_FINDINGS& f, std::FILE* list)
{
    Write_OLI_Text(list, "%sAusnutzung je Berechnungspunkt", OLI_Line_Prefix);
    const bool share = rec.contact_share > Least_Contact_Share;
    if (share || rec.no_end_welds != 0) {
        Write_OLI_Text(list, "\n%s╬S", OLI_Line_Prefix);
        if (share)
            Write_OLI_Text(list, "%.0lf%% Abtrag der Spannungen über Druckkontakt", rec.contact_share * Percent);
        if (!f.Full_Butt && rec.no_end_welds != 0) {
            if (share)
                Write_OLI_Text(list, ",  ");
            Write_OLI_Text(list, "Nahtdicke proportional zur Blechdicke (max a = %.1lf mm / max t╬\\2╬r╬S = %.1lf mm)",
                           rec.throat[0], f.Max_t2);
        }
    }
    Write_OLI_Text(list, "\n");
}

/// The heading, the table of every tested point and its legend.
void Write_Point_Table(const WELD_LINE_CHECK& rec, const EDITOR_SECTION_WELD_FINDINGS& f, std::FILE* list)
{
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Table_Reserve);
    OLI_setYPositionCM(list, print::YPOS_MOVE, Gap_Before_Table);
    Write_Table_Heading(rec, f, list);
    End_OLI_Paragraph(list);
    OLI_setFlags(list, Breaking_Table_Flags);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5", list);
    std::fprintf(list, " 0 0 0 0 0 0 0 %d", Table_Head_Option);
    std::fprintf(list, "\n%.1lf %.1lf %.1lf %.1lf %.1lf\n", Column_Ends[0], Column_Ends[1], Column_Ends[2],
                 Column_Ends[3], Column_Ends[4]);
    std::fputs(" Pkt      y╬\\p╬r      z╬\\p╬r     ╠╬\\x╬r      Í       ╠╬\\w╬r       t╬\\2╬r ", list);
    std::fputs("    U╬\\w╬r  \n", list);
    std::fputs("          mm      mm    N/mm²   N/mm²   N/mm²     mm ", list);
    std::fputs("    -   \n", list);
    for (const EDITOR_WELD_POINT& p : f.Points) {
        std::fprintf(list, " %-4d%8.1lf%8.1lf%8.1lf%8.1lf%8.1lf", p.Number, p.y, p.z, p.sigma, p.tau, p.sigma_w);
        std::fprintf(list, "%8.1lf", p.t2);
        if (p.a > Negligible_Value && p.t2 > Negligible_Value)
            Write_Table_Utilisation(list, p.U);
        std::fputs("\n", list);
    }
    std::fputs("#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, print::YPOS_MOVE, Gap_After_Table);
    OLI_setFlags(list, Kept_Table_Flags);
    Set_OLI_Text_Style(Legend_Style);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    Write_OLI_Text(list,
                   "Pkt: Berechnungspunkt;  y╬\\p╬r,z╬\\p╬r: Punktkoordinaten;  ╠╬\\x╬r,Í: Querschnittsspannungen;  "
                   "╠╬\\w╬r: Schweißnahtspannung\n");
    Write_OLI_Text(list, f.Full_Butt ? "t╬\\2╬r: Blechdicke" : "t╬\\2╬r: Blechdicke = doppelte Nahtdicke");
    Write_OLI_Text(list, ";  U╬\\w╬r: Schweißnahtausnutzung\n");
    Set_OLI_Text_Style(Text_Style);
    Add_OLI_Vertical_Space(Space_Before_Maximum);
}

/// "für σ_w,Ed = …, t1 = …, t2 = …, a = …" after the heading of the maximum.
void Write_Result_Tail(const WELD_LINE_CHECK& rec, const EDITOR_WELD_POINT& best, std::FILE* list)
{
    Write_OLI_Text(list, "  für  ╠╬\\w,Ed╬r = %.1lf N/mm²", best.sigma_w);
    Write_OLI_Text(list, ",  t╬\\1╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm", rec.plate.T, best.t2);
    Write_OLI_Text(list, ",  a = %.1lf mm\n", best.a);
}

/// The governing point's result, below the table with its number, and its weld check written out in full.
void Write_Governing_Point(const WELD_LINE_CHECK& rec, const EDITOR_SECTION_WELD_FINDINGS& f, bool with_table,
                           std::FILE* list, int detail)
{
    const EDITOR_WELD_POINT& best = f.Governing;
    Write_OLI_Text(list, "%s%sMaximale Ausnutzung╬r", OLI_Line_Prefix, with_table ? "╬H" : "");
    if (with_table) {
        Write_OLI_Text(list, " [Pkt. %d]", best.Number);
    }
    Write_Result_Tail(rec, best, list);
    if (best.a > Negligible_Value && best.sigma_w > Negligible_Value && best.t2 > Negligible_Value) {
        Write_Welded_Lap_Joint_Check(f.Governing_Check, list, detail, 0, "w");
    }
}

} // namespace

void Write_Editor_Section_Welds(const WELD_LINE_CHECK& rec, const EDITOR_SECTION_WELD_FINDINGS& f, std::FILE* list,
                                int detail, int point_table)
{
    if (list == nullptr || f.Stage == EDITOR_WELDS_NOT_TESTED) {
        return;
    }
    if (f.Stage == EDITOR_WELDS_NO_STRESSES) {
        Write_Stresses_Not_Computed(list);
        return;
    }
    const bool with_table = detail >= 2 && point_table != 0;
    if (with_table) {
        Write_Point_Table(rec, f, list);
    }
    if (f.Governing_Failed) {
        return; // the point's failure stands in the table; the check has no maximum
    }
    if (detail >= 1) {
        Write_Governing_Point(rec, f, with_table, list, detail);
    }
    if (f.Rebuild_Failed) {
        Write_Stresses_Not_Computed(list);
    }
}

int Check_Editor_Section_Welds(WELD_LINE_CHECK* record, std::FILE* list, int detail, int point_table)
{
    if (record == nullptr) {
        return 0;
    }
    const EDITOR_SECTION_WELD_FINDINGS findings = Find_Editor_Section_Welds(*record);
    Write_Editor_Section_Welds(*record, findings, list, detail, point_table);
    return findings.Result;
}
