// Point-wise weld check of editor sections.

#include "connections/weld_lines/editor_section_welds.h"

#include "connections/welds/welded_lap_joint_check.h"
#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/section_point_stresses.h"
#include "standards/materials/partial_factors.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Tiny = 0.001;
/// kN/cm² to N/mm², cm to mm.
constexpr double Stress_to_N_mm2 = 10.0;
constexpr double Length_to_mm = 10.0;
constexpr double mm_to_cm = 0.1;
/// The forces come in N and N·mm; the section's stresses take kN and kNcm.
constexpr double kN_per_N = 0.001;
constexpr double kNcm_per_Nmm = 1e-4;
constexpr double Percent = 100.0;
/// Layout flags around the point table: keep it with its heading, then back to the report's paragraphs.
constexpr unsigned Table_Flags = 640, After_Table_Flags = 896;
constexpr int Legend_Style = 3, Text_Style = 4;
/// Layout of the point table: room kept for its head, the gaps before and after it and the space before the
/// governing point (cm); its five column ends in characters; the last option word of its head.
constexpr float Table_Reserve = 3.0f, Gap_Before_Table = 0.3f, Gap_After_Table = -0.5f;
constexpr double Space_Before_Maximum = 0.3;
constexpr double Column_Ends[] = {4.4, 4.6, 21.0, 37.0, 53.0};
constexpr int Table_Head_Option = 2;
constexpr double Least_Contact_Share = 0.01;

bool Is_Unloaded(const WELD_LINE_CHECK& r)
{
    constexpr double Force_Limit = 0.01, Moment_Limit = 1e-4; // N, N·mm
    return std::fabs(r.N) <= Force_Limit && std::fabs(r.M_y) <= Moment_Limit && std::fabs(r.M_z) <= Moment_Limit &&
           std::fabs(r.V_y) <= Force_Limit && std::fabs(r.V_z) <= Force_Limit && std::fabs(r.M_x) <= Moment_Limit;
}

struct GOVERNING_POINT
{
    int number = 0;
    double U = 0.0, a = 0.0, t2 = 0.0, sigma_w = 0.0;
    bool failed = false;
    WELDED_LAP_JOINT_CHECK_FINDINGS found; ///< its weld check, for the list
};

/// A failed point governs for good; otherwise the larger U, and among equal ones the larger sigma_w.
void Take_Governing(GOVERNING_POINT& best, int number, double U, double a, double t2, double sigma_w,
                    const WELDED_LAP_JOINT_CHECK_FINDINGS& found)
{
    if (best.failed) {
        return;
    }
    const bool failed = U < -Tiny;
    bool replace = failed || U > best.U - Tiny;
    if (!failed && U > Tiny && std::fabs(U - best.U) < Tiny) {
        replace = sigma_w > best.sigma_w + Tiny;
    }
    if (replace) {
        best = {number, U, a, t2, sigma_w, failed, found};
    }
}

int Error_End(WELD_LINE_CHECK& rec, std::FILE* list)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%sDie Spannungen können nicht berechnet werden %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
    }
    rec.U_max = -1.0;
    return 1;
}

/// One tested stress point of the table.
struct POINT_ROW
{
    int number;
    double y, z, sigma, tau, sigma_w, t2, a, U; ///< mm, N/mm²; U -1 for a failed check
};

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

/// The heading, the table of every tested point and its legend.
void Write_Point_Table(const WELD_LINE_CHECK& rec, const std::vector<POINT_ROW>& rows, bool full_butt, double max_a,
                       double max_t2, std::FILE* list)
{
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Table_Reserve);
    OLI_setYPositionCM(list, print::YPOS_MOVE, Gap_Before_Table);
    Write_OLI_Text(list, "%sAusnutzung je Berechnungspunkt", OLI_Line_Prefix);
    const bool share = rec.contact_share > Least_Contact_Share;
    if (share || rec.no_end_welds != 0) {
        Write_OLI_Text(list, "\n%s╬S", OLI_Line_Prefix);
        if (share)
            Write_OLI_Text(list, "%.0lf%% Abtrag der Spannungen über Druckkontakt", rec.contact_share * Percent);
        if (!full_butt && rec.no_end_welds != 0) {
            if (share)
                Write_OLI_Text(list, ",  ");
            Write_OLI_Text(list, "Nahtdicke proportional zur Blechdicke (max a = %.1lf mm / max t╬\\2╬r╬S = %.1lf mm)",
                           max_a, max_t2);
        }
    }
    Write_OLI_Text(list, "\n");
    End_OLI_Paragraph(list);
    OLI_setFlags(list, Table_Flags);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5", list);
    std::fprintf(list, " 0 0 0 0 0 0 0 %d", Table_Head_Option);
    std::fprintf(list, "\n%.1lf %.1lf %.1lf %.1lf %.1lf\n", Column_Ends[0], Column_Ends[1], Column_Ends[2],
                 Column_Ends[3], Column_Ends[4]);
    std::fputs(" Pkt      y╬\\p╬r      z╬\\p╬r     ╠╬\\x╬r      Í       ╠╬\\w╬r       t╬\\2╬r ", list);
    std::fputs("    U╬\\w╬r  \n", list);
    std::fputs("          mm      mm    N/mm²   N/mm²   N/mm²     mm ", list);
    std::fputs("    -   \n", list);
    for (const POINT_ROW& r : rows) {
        std::fprintf(list, " %-4d%8.1lf%8.1lf%8.1lf%8.1lf%8.1lf", r.number, r.y, r.z, r.sigma, r.tau, r.sigma_w);
        std::fprintf(list, "%8.1lf", r.t2);
        if (r.a > Tiny && r.t2 > Tiny)
            Write_Table_Utilisation(list, r.U);
        std::fputs("\n", list);
    }
    std::fputs("#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, print::YPOS_MOVE, Gap_After_Table);
    OLI_setFlags(list, After_Table_Flags);
    Set_OLI_Text_Style(Legend_Style);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    Write_OLI_Text(list,
                   "Pkt: Berechnungspunkt;  y╬\\p╬r,z╬\\p╬r: Punktkoordinaten;  ╠╬\\x╬r,Í: Querschnittsspannungen;  "
                   "╠╬\\w╬r: Schweißnahtspannung\n");
    Write_OLI_Text(list, full_butt ? "t╬\\2╬r: Blechdicke" : "t╬\\2╬r: Blechdicke = doppelte Nahtdicke");
    Write_OLI_Text(list, ";  U╬\\w╬r: Schweißnahtausnutzung\n");
    Set_OLI_Text_Style(Text_Style);
    Add_OLI_Vertical_Space(Space_Before_Maximum);
}

/// "für σ_w,Ed = …, t1 = …, t2 = …, a = …" after the heading of the maximum.
void Write_Result_Tail(const WELD_LINE_CHECK& rec, const GOVERNING_POINT& best, std::FILE* list)
{
    Write_OLI_Text(list, "  für  ╠╬\\w,Ed╬r = %.1lf N/mm²", best.sigma_w);
    Write_OLI_Text(list, ",  t╬\\1╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm", rec.plate.T, best.t2);
    Write_OLI_Text(list, ",  a = %.1lf mm\n", best.a);
}

void Write_Result_Line(const WELD_LINE_CHECK& rec, const GOVERNING_POINT& best, std::FILE* list)
{
    Write_OLI_Text(list, "%s%sMaximale Ausnutzung╬r", OLI_Line_Prefix, "");
    Write_Result_Tail(rec, best, list);
}

} // namespace

namespace {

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

} // namespace

namespace {

/// Each stress point of the section as a weld of the plate thickness t2 there: the von Mises stress
/// sigma_w = (sigma² + 3 tau²)^1/2 on throat a (t2 for a full butt weld, t2/2 for a fillet pair), compression reduced
/// by the share carried by contact. Answers the rows of the point table and finds the governing point.
std::vector<POINT_ROW> Check_Stress_Points(WELD_LINE_CHECK& rec, bool full_butt, GOVERNING_POINT& best)
{
    std::vector<POINT_ROW> rows;
    for (int i = 0; i < Cur_Section_Work.point_count; ++i) {
        const SECTION_POINT& p = Cur_Section_Work.points[i];
        double sigma = Stress_to_N_mm2 * p.sigma;
        const double tau = Stress_to_N_mm2 * p.tau;
        if (sigma < 0.0) {
            sigma *= 1.0 - rec.contact_share;
        }
        const double sigma_w = std::sqrt(sigma * sigma + 3.0 * tau * tau);
        const double t2 = Length_to_mm * p.t;
        const double a = full_butt ? t2 : t2 / 2.0;
        if (sigma_w <= Tiny || t2 <= Tiny || a <= Tiny) {
            continue;
        }
        rec.U_max = 0.0;
        const POINT_WELD_CHECK check = Find_Weld_Point_Check(rec, &rec.profile.steel, a, t2, sigma_w);
        const double U = check.failed ? -1.0 : rec.U_max;
        Take_Governing(best, i + 1, U, a, t2, sigma_w, check.found);
        rows.push_back({i + 1, Length_to_mm * p.y, Length_to_mm * p.z, sigma, tau, sigma_w, t2, a, U});
    }
    return rows;
}

/// The governing point's result, and its check written out in full as it was found.
void Write_Governing_Point(const WELD_LINE_CHECK& rec, const GOVERNING_POINT& best, bool with_table, std::FILE* list,
                           int detail)
{
    if (with_table) {
        Write_OLI_Text(list, "%s%sMaximale Ausnutzung╬r", OLI_Line_Prefix, "╬H");
        Write_OLI_Text(list, " [Pkt. %d]", best.number);
        Write_Result_Tail(rec, best, list);
    } else {
        Write_Result_Line(rec, best, list);
    }
    if (best.a > Tiny && best.sigma_w > Tiny && best.t2 > Tiny) {
        Write_Welded_Lap_Joint_Check(best.found, list, detail, 0, "w");
    }
}

} // namespace

int Check_Editor_Section_Welds(WELD_LINE_CHECK* record, std::FILE* list, int detail, int table)
{
    if (record == nullptr || record->profile.kind != PROFILE_EDITOR) {
        return 0;
    }
    WELD_LINE_CHECK& rec = *record;
    rec.U_max = 0.0;
    rec.gov_sigma_1 = rec.gov_f_1wd = rec.gov_sigma_2 = rec.gov_f_2wd = rec.gov_F_wEd = rec.gov_F_wRd = 0.0;
    if (Is_Unloaded(rec)) {
        return 0;
    }
    rec.contact_share = std::fmin(rec.contact_share, Max_Contact_Share);
    const bool full_butt = rec.weld_kind == WELD_BUTT && rec.full_penetration != 0;
    if (!full_butt && rec.throat[0] <= Not_Given_Throat) {
        return Error_End(rec, list); // a fillet weld of no throat carries nothing
    }
    if (Build_Section_from_Profile(&rec.profile, 1, 0) == nullptr) {
        return Error_End(rec, list);
    }
    // Fillet and partial butt welds: every plate line becomes a weld of throat a, a line of thickness 2a; with no
    // welds across the plate ends the throats follow the plate thicknesses, the thickest taking a.
    double max_t2 = 0.0;
    bool rebuild_failed = false;
    if (!full_butt) {
        rebuild_failed =
            Rebuild_Section_with_Uniform_Thickness(2.0 * rec.throat[0] * mm_to_cm, rec.no_end_welds, &max_t2) != 0;
        max_t2 *= Length_to_mm;
    }
    if (Calc_Section_Point_Stresses(rec.N * kN_per_N, rec.V_y * kN_per_N, rec.V_z * kN_per_N, rec.M_x * kNcm_per_Nmm,
                                    rec.M_y * kNcm_per_Nmm, rec.M_z * kNcm_per_Nmm, 0.0, 0.0) != 0) {
        return Error_End(rec, list);
    }
    rec.directional_method = 0;
    GOVERNING_POINT best;
    const std::vector<POINT_ROW> rows = Check_Stress_Points(rec, full_butt, best);
    rec.U_max = best.U;
    const bool with_table = list != nullptr && detail >= 2 && table != 0;
    if (with_table) {
        Write_Point_Table(rec, rows, full_butt, rec.throat[0], max_t2, list);
    }
    if (list != nullptr && detail >= 1 && !best.failed) {
        Write_Governing_Point(rec, best, with_table, list, detail);
    }
    if (best.failed) {
        rec.U_max = -1.0;
        return 1;
    }
    if (rebuild_failed) {
        return Error_End(rec, list);
    }
    return 0;
}
